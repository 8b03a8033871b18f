#include "nuboapi/PublicKeyChecker.h"
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/pipeline/ProcessingSteps.h"
#include "plugin/pipeline/StepResults.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"
#include "testsupport/PluginTestSupport.h"

#include <gtest/gtest.h>
#include <tuple>

namespace nubo::jux2 {
namespace NUBO_TU {
namespace {

namespace iface = nubo::plugin2::iface;

// Besides 0, these are the two codes that the table for isContinuable below accepts.
constexpr int32_t FEHLER = 610001002;
constexpr int32_t HINWEISE = 610001003;

TEST(StepResults, CombineAndContinue) {
    // Each row is the result so far, the new code and the merged result. Among continuable codes
    // FEHLER outranks HINWEISE, which outranks 0, in either order. A hard code replaces a
    // continuable one, but the first hard code stays: 610001019 followed by 610001032 remains
    // 610001019.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> cases = {
        {0, 0, 0},
        {0, HINWEISE, HINWEISE},
        {0, FEHLER, FEHLER},
        {0, 610001017, 610001017},
        {HINWEISE, 0, HINWEISE},
        {HINWEISE, HINWEISE, HINWEISE},
        {HINWEISE, FEHLER, FEHLER},
        {HINWEISE, 610001865, 610001865},
        {FEHLER, 0, FEHLER},
        {FEHLER, HINWEISE, FEHLER},
        {FEHLER, FEHLER, FEHLER},
        {FEHLER, 610001019, 610001019},
        {610001019, 0, 610001019},
        {610001019, FEHLER, 610001019},
        {610001019, 610001032, 610001019},
    };
    for (const auto& [r, b, expected] : cases)
        EXPECT_EQ(combineResult(r, b), expected) << r << " " << b;
    // 610001001 lies right below FEHLER and is still refused, as are 1 and -1, so neither a range
    // nor a sign test would satisfy this table.
    const std::vector<std::pair<int32_t, bool>> continuable = {
        {0, true},          {FEHLER, true}, {HINWEISE, true}, {610001001, false},
        {610001032, false}, {-1, false},    {1, false}};
    for (const auto& [code, expected] : continuable)
        EXPECT_EQ(isContinuable(code), expected) << code;
}

// Steps that return given codes and count their calls.
struct Calls {
    int count = 0;
};

class FixedStep : public IProcessingStep {
public:
    FixedStep(int32_t code, Calls& calls) : code_(code), calls_(calls) {}
    int32_t process(iface::HostData*, ProcessingContext&, iface::ResultList*) override {
        ++calls_.count;
        return code_;
    }

private:
    int32_t code_;
    // A reference, because the composite owns the step while the test reads the count afterwards;
    // the counter must outlive the step.
    Calls& calls_;
};

// Returns the code listed for the block's ticket, 0 for other tickets.
class TicketStep : public INutzdatenProcessingStep {
public:
    TicketStep(std::map<std::string, int32_t> codes, std::vector<std::string>& seen)
        : codes_(std::move(codes)), seen_(seen) {}
    int32_t process(iface::TransferOptions*, JUXDaten& block, ProcessingContext&,
                    iface::ResultList*) override {
        // Recorded before the code is looked up, so a block whose code stops the loop still
        // appears in the list.
        seen_.push_back(block.getNutzdatenTicket());
        const auto it = codes_.find(block.getNutzdatenTicket());
        return it == codes_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, int32_t> codes_;
    std::vector<std::string>& seen_;
};

class ErklStep : public IErklProcessingStep {
public:
    int32_t process(iface::TransferOptions*, JUXErklDaten&, ProcessingContext&, iface::ResultList*) override {
        return HINWEISE;
    }
};

class CompareStep : public INutzdatenComparison {
public:
    CompareStep(int32_t code, std::vector<std::string>& seen) : code_(code), seen_(seen) {}
    int32_t compare(ProcessingContext&, JUXDaten& first, JUXDaten& other) override {
        // The joined text keeps the argument order, so "1-2" and "2-1" would be told apart.
        seen_.push_back(first.getNutzdatenTicket() + "-" + other.getNutzdatenTicket());
        return code_;
    }

private:
    int32_t code_;
    std::vector<std::string>& seen_;
};

struct StepFixture : ::testing::Test {
    test::LoggerScope scope{0};
    // Declared before context, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse.
    nubo::standin::StandInHostContext hostContext;
    ProcessingContext context{&hostContext, nullptr};
    nubo::standin::StandInHostData data;
    nubo::standin::StandInResultList results;

    // Builds a fresh list on each call, so a test can switch its input midway. An empty vector
    // still sets a list, one with no blocks, which the loop treats differently from data that has
    // no list at all.
    void blocks(const std::vector<std::string>& tickets) {
        auto* liste = new JUXNutzdatenListe();
        for (const std::string& t : tickets) {
            auto* b = new JUXEErklDaten();
            b->setNutzdatenTicket(t);
            liste->add(b);
        }
        data.setNutzdaten(liste);
    }
};

TEST_F(StepFixture, CompositeCombinesAndStopsAtTheFirstHardCode) {
    struct Case {
        std::vector<int32_t> codes;
        int32_t expected;
        int calls;
    };
    // The third number shows where the run ends: FEHLER, 610001865, 0 makes two calls, since
    // FEHLER lets the run go on and 610001865 stops it before the third step.
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{HINWEISE, FEHLER}, FEHLER, 2},
        {{FEHLER, HINWEISE}, FEHLER, 2},
        {{HINWEISE, 0}, HINWEISE, 2},
        {{610001017, 0, 0}, 610001017, 1},
        {{FEHLER, 610001865, 0}, 610001865, 2},
    };
    for (const Case& c : cases) {
        // The logger is shared by all cases and the check below compares its complete contents, so
        // lines from the previous case have to go.
        scope.logger.lines.clear();
        Calls calls;
        ProcessingSteps steps("Test");
        for (int32_t code : c.codes)
            steps.add(std::make_unique<FixedStep>(code, calls));
        EXPECT_EQ(steps.process(&data, context, &results), c.expected);
        EXPECT_EQ(calls.count, c.calls);
        // Both lines are expected in every case, including the empty composite and the runs cut
        // short by a hard code.
        const std::vector<std::pair<int, std::string>> lines = {{1, "Beginne Verarbeitung von Test"},
                                                                {1, "Beende Verarbeitung von Test"}};
        EXPECT_EQ(scope.logger.lines, lines);
    }
}

TEST_F(StepFixture, LoopRunsBlocksWithProgressAndStops) {
    blocks({"1", "2", "3"});
    std::vector<std::string> seen;
    auto inner = std::make_unique<NutzdatenProcessingSteps>("");
    inner->add(std::make_unique<TicketStep>(std::map<std::string, int32_t>{{"2", 610001032}}, seen));
    LoopNutzdaten loop(std::move(inner));
    EXPECT_EQ(loop.process(&data, context, &results), 610001032);
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
    // Block 2 returns a hard code, so block 3 is not visited, yet the last report jumps from 1 to
    // 3 of 3 and progress ends at the total.
    const std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> progress = {
        {30, 0, 3}, {30, 1, 3}, {30, 3, 3}};
    EXPECT_EQ(hostContext.progress, progress);
    EXPECT_EQ(hostContext.liveObjects, 0);
    EXPECT_TRUE(scope.logger.lines.empty());  // an unnamed composite writes nothing
}

TEST_F(StepFixture, LoopCombinesFindingsOfAllBlocks) {
    blocks({"1", "2"});
    std::vector<std::string> seen;
    auto inner = std::make_unique<NutzdatenProcessingSteps>("Block");
    inner->add(
        std::make_unique<TicketStep>(std::map<std::string, int32_t>{{"1", FEHLER}, {"2", HINWEISE}}, seen));
    LoopNutzdaten loop(std::move(inner));
    // Both codes are continuable, so block 2 still runs, and its HINWEISE does not weaken the
    // FEHLER from block 1. The inner composite runs once per block, hence two opening lines.
    EXPECT_EQ(loop.process(&data, context, &results), FEHLER);
    EXPECT_EQ(scope.logger.countStartingWith("Beginne Verarbeitung von Block", 1), 2u);

    // Data without a list is an error with a log entry, whereas a list without blocks, tested
    // further down, succeeds with a single report of 0 of 0.
    nubo::standin::StandInHostData empty;
    LoopNutzdaten again(std::make_unique<NutzdatenProcessingSteps>(""));
    EXPECT_EQ(again.process(&empty, context, &results), 610001017);
    EXPECT_TRUE(
        scope.logger.contains("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor", 4));
    blocks({});
    hostContext.progress.clear();
    EXPECT_EQ(again.process(&data, context, &results), 0);
    EXPECT_EQ(hostContext.progress, (std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{30, 0, 0}}));
}

class ThrowingStep : public INutzdatenProcessingStep {
public:
    int32_t process(iface::TransferOptions*, JUXDaten&, ProcessingContext&, iface::ResultList*) override {
        throw std::runtime_error("Abbruch");
    }
};

TEST_F(StepFixture, ExceptionsLeaveTheRunWithoutClosingLines) {
    blocks({"1", "2"});
    auto inner = std::make_unique<NutzdatenProcessingSteps>("Block");
    inner->add(std::make_unique<ThrowingStep>());
    auto root = std::make_unique<ProcessingSteps>("Root");
    root->add(std::make_unique<LoopNutzdaten>(std::move(inner)));
    EXPECT_THROW(root->process(&data, context, &results), std::runtime_error);
    // The throw happens in block 1, so only the report 0 of 2 exists; the closing report is
    // skipped just like the closing log lines. The live count checked next shows that host objects
    // are released during unwinding too.
    EXPECT_EQ(hostContext.progress, (std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{30, 0, 2}}));
    EXPECT_EQ(hostContext.liveObjects, 0);
    EXPECT_TRUE(scope.logger.contains("Beginne Verarbeitung von Root", 1));
    EXPECT_FALSE(scope.logger.contains("Beende Verarbeitung von Root", 1));
    EXPECT_FALSE(scope.logger.contains("Beende Verarbeitung von Block", 1));
}

TEST_F(StepFixture, ErklAdapterNeedsDeclarationBlocks) {
    auto erkl = std::make_unique<ErklProcessingSteps>("Erkl");
    erkl->add(std::make_unique<ErklStep>());
    ErklProcessingStepAdapter adapter(std::move(erkl));
    JUXEErklDaten declaration;
    EXPECT_EQ(adapter.process(&data.options, declaration, context, &results), HINWEISE);
    // A plain JUXDaten is not a declaration block, so the adapter answers with its own code and a
    // log entry instead of the HINWEISE that the inner step would return.
    JUXDaten plain("");
    EXPECT_EQ(adapter.process(&data.options, plain, context, &results), 610001017);
    EXPECT_TRUE(scope.logger.contains(
        "Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor", 4));
}

TEST_F(StepFixture, SammeldatenComparesWithTheFirstBlock) {
    std::vector<std::string> seen;
    auto comparisons = std::make_unique<NutzdatenComparisons>("Vergleich");
    comparisons->add(std::make_unique<CompareStep>(0, seen));
    CheckSammeldaten check(std::move(comparisons));

    // A single block has no partner, so no comparison runs and the check succeeds.
    blocks({"1"});
    EXPECT_EQ(check.process(&data, context, &results), 0);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(scope.logger.contains("Beende Sammeldaten-Checks, Rueckgabe: NUBO_OK", 1));

    blocks({"1", "2", "3"});
    EXPECT_EQ(check.process(&data, context, &results), 0);
    // Every later block is paired with the first one: three blocks give two comparisons, and "2-3"
    // is not among them.
    EXPECT_EQ(seen, (std::vector<std::string>{"1-2", "1-3"}));
    EXPECT_TRUE(scope.logger.contains("Beende Vergleich, Ergebnis: NUBO_OK", 1));

    blocks({});
    // Cleared so that the emptiness check below covers this run alone: with no blocks the check
    // returns its code without logging anything.
    scope.logger.lines.clear();
    EXPECT_EQ(check.process(&data, context, &results), 610001032);
    EXPECT_TRUE(scope.logger.lines.empty());

    std::vector<std::string> seen2;
    auto failing = std::make_unique<NutzdatenComparisons>("V");
    failing->add(std::make_unique<CompareStep>(610001866, seen2));
    CheckSammeldaten stops(std::move(failing));
    blocks({"1", "2", "3"});
    EXPECT_EQ(stops.process(&data, context, &results), 610001866);
    // The hard code from the pair 1-2 prevents 1-3, but the closing line is still written and
    // carries the name of the code.
    EXPECT_EQ(seen2.size(), 1u);
    EXPECT_TRUE(scope.logger.contains(
        "Beende Sammeldaten-Checks, Rueckgabe: NUBO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH", 1));
}

TEST_F(StepFixture, CountStepsOfType) {
    Calls calls;
    ProcessingSteps root("Root");
    root.add(std::make_unique<FixedStep>(0, calls));
    root.add(std::make_unique<FixedStep>(0, calls));
    auto inner = std::make_unique<NutzdatenProcessingSteps>("");
    auto erkl = std::make_unique<ErklProcessingSteps>("E");
    erkl->add(std::make_unique<ErklStep>());
    inner->add(std::make_unique<ErklProcessingStepAdapter>(std::move(erkl)));
    root.add(std::make_unique<LoopNutzdaten>(std::move(inner)));
    // Counting descends through the composite, the loop, the unnamed inner composite and the
    // adapter down to ErklStep. The composite on which the count is called leaves itself out, so
    // asking root for ProcessingSteps gives 0.
    EXPECT_EQ(root.countStepsOfType(stepTypeName(typeid(FixedStep))), 2u);
    EXPECT_EQ(root.countStepsOfType("nubo::jux2::LoopNutzdaten"), 1u);
    EXPECT_EQ(root.countStepsOfType("nubo::jux2::ErklProcessingStepAdapter"), 1u);
    EXPECT_EQ(root.countStepsOfType(stepTypeName(typeid(ErklStep))), 1u);
    EXPECT_EQ(root.countStepsOfType("nubo::jux2::ProcessingSteps"), 0u);
}

TEST_F(StepFixture, PublicKeyCheckerFromTheHost) {
    std::unique_ptr<iface::PublicKeyChecker> checker(createPublicKeyChecker(&hostContext));
    // ASSERT ends the test on null, as the live count would mean nothing without a checker.
    // Resetting the pointer must bring that count from 1 back to 0.
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(hostContext.liveObjects, 1);
    checker.reset();
    EXPECT_EQ(hostContext.liveObjects, 0);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::jux2
