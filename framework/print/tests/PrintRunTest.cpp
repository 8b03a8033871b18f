/*
 * Tests PrintUtils::createPdf, which prints a list of data blocks by calling the engine once per
 * block. PrintRunner supplies an EngineDouble that answers from a script and records its calls,
 * and a logger that records the messages. The tests compare return code, recorded calls and log
 * lines, so they show both what a run reports and how far it got. A runner used for several prints
 * keeps collecting calls, so later indices and counts include the earlier prints.
 */
#include "PrintTestSupport.h"

#include "plugin/datablocks/JUXIdentifier.h"
#include "print/PrintUtils.h"
#include "print2/ObjectFactory.h"
#include "standin/StandInTransfer.h"

#include <gtest/gtest.h>

#include <memory>

namespace nubo::print_test {
namespace NUBO_TU {
namespace {

namespace PrintUtils = nubo::jux2::PrintUtils;

// Host data with one block per ticket.
std::unique_ptr<nubo::standin::StandInHostData> hostData(const std::vector<std::string>& tickets) {
    // The directory in the name uses a slash, while the names expected at the engine have a
    // backslash.
    auto data = std::make_unique<nubo::standin::StandInHostData>();
    data->setNutzdaten(listOfBlocks(tickets));
    data->options.pdfDateiName = "out/d.pdf";
    return data;
}

struct PrintRunner {
    FakeMeta meta;
    FakeValidator validator{meta};
    EngineDouble engine;
    nubo::print2::ObjectFactory factory;
    LoggerScope log;

    // Takes a raw pointer so that a test can also pass null data. The page description is a fixed
    // text that the first test finds again in the engine's record.
    int print(iface::HostData* data, bool firstOnly = false) {
        return PrintUtils::createPdf(nullptr, data, &engine, &factory, nullptr, {}, "<vorlage/>", &validator,
                                     firstOnly, false);
    }
};

TEST(PrintRun, OnePdfPerBlockUnderItsName) {
    PrintRunner run;
    auto data = hostData({"T1", "T2", "T3"});
    EXPECT_EQ(run.print(data.get()), 0);
    // ASSERT and not EXPECT, because the loop indexes calls and would read past the end if one
    // were missing.
    ASSERT_EQ(run.engine.calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const EngineCall& call = run.engine.calls[i];
        EXPECT_EQ(call.blockIndex, i);
        EXPECT_EQ(call.blockCount, 3);
        // The ticket goes between stem and extension: block 0 with ticket T1 turns out/d.pdf into
        // out\d_T1.pdf.
        EXPECT_EQ(call.pdfFileName, "out\\d_T" + std::to_string(i + 1) + ".pdf");
        EXPECT_TRUE(call.severalBlocks);
        EXPECT_FALSE(call.withBuffer);
        EXPECT_EQ(call.pageDescription, "<vorlage/>");
    }
    EXPECT_TRUE(run.log.has(2, "Beginne PDF-Erstellung von 3 Nutzdatenbloecken"));
    EXPECT_TRUE(run.log.has(1, "Beginn PDF-Erstellung des 0-ten Nutzdatenblocks"));
    EXPECT_TRUE(run.log.has(1, "Beende PDF-Erstellung des 2-ten Nutzdatenblocks: Keine Fehler"));
    EXPECT_TRUE(run.log.has(2, "Beende PDF-Erstellung: Keine Fehler"));

    // One block: the ticket stays out of the name; with handover the name is the ticket.
    PrintRunner single;
    auto one = hostData({"T1"});
    EXPECT_EQ(single.print(one.get()), 0);
    EXPECT_EQ(single.engine.calls.at(0).pdfFileName, "out\\d.pdf");
    EXPECT_FALSE(single.engine.calls.at(0).severalBlocks);
    // The same data and runner are used again, so this print is the engine's second call, at index
    // 1. The name is then the bare ticket, without directory or extension.
    one->options.druckModus = 1;
    EXPECT_EQ(single.print(one.get()), 0);
    EXPECT_EQ(single.engine.calls.at(1).pdfFileName, "T1");
}

TEST(PrintRun, TheFirstFailingBlockEndsTheRun) {
    struct Case {
        const char* name;
        std::vector<int> script;
        int expected;
        std::size_t calls;
        const char* line;
    };
    // Each run has three blocks. In the first two cases block 0 succeeds and block 1 fails, so two
    // calls mean that block 2 was never tried. The -1 makes the engine throw, which the run turns
    // into 610001001. The last script has one entry and later calls would answer 0, so a single
    // call shows that the run stopped and did not run out of failures.
    const std::vector<Case> cases{
        {"engine code",
         {0, 610501002, 0},
         610501002,
         2,
         "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = NUBO_PRINT_DRUCKVORLAGE_NICHT_GEFUNDEN"},
        {"exception",
         {0, -1, 0},
         610001001,
         2,
         "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kaputt"},
        {"first block",
         {610501010},
         610501010,
         1,
         "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = NUBO_PRINT_ABBRUCH_GENERIERUNG"},
    };
    for (const Case& c : cases) {
        PrintRunner run;
        run.engine.script = c.script;
        auto data = hostData({"T1", "T2", "T3"});
        EXPECT_EQ(run.print(data.get()), c.expected) << c.name;
        EXPECT_EQ(run.engine.calls.size(), c.calls) << c.name;
        EXPECT_TRUE(run.log.has(4, c.line)) << c.name;
        EXPECT_TRUE(run.log.has(2, "Beende PDF-Erstellung: Fehler sind aufgetreten")) << c.name;
        EXPECT_FALSE(run.log.has(2, "Beende PDF-Erstellung: Keine Fehler")) << c.name;
    }
}

TEST(PrintRun, EdgeCasesOfTheDataList) {
    PrintRunner run;
    auto empty = hostData({});
    // An empty list is a success without any engine call, unlike the absent list below, which is
    // an error.
    EXPECT_EQ(run.print(empty.get()), 0);
    EXPECT_TRUE(run.engine.calls.empty());
    EXPECT_TRUE(run.log.has(2, "Beginne PDF-Erstellung von 0 Nutzdatenbloecken"));
    EXPECT_TRUE(run.log.has(2, "Beende PDF-Erstellung: Keine Fehler"));

    nubo::standin::StandInHostData noList;
    EXPECT_EQ(run.print(&noList), 610001001);
    EXPECT_TRUE(run.log.has(4, "Keine Nutzdaten vorhanden"));
    EXPECT_EQ(run.print(nullptr), 610001001);

    auto three = hostData({"T1", "T2", "T3"});
    // None of the three prints before reached the engine, so the one call counted here belongs to
    // this print. With firstOnly the engine is told of a single block although the list holds
    // three.
    EXPECT_EQ(run.print(three.get(), true), 0);
    ASSERT_EQ(run.engine.calls.size(), 1u);
    EXPECT_FALSE(run.engine.calls[0].severalBlocks);
    EXPECT_TRUE(run.log.has(2, "Druck erfolgt nur fuer den ersten von 3 Nutzdatenbloecken"));
}

// Without a pipeline before it, the run itself refuses a ticket that cannot be part of a file name.
TEST(PrintRun, RefusesTicketsThatCannotBePartOfAName) {
    PrintRunner run;
    auto data = hostData({"T1", "../x"});
    EXPECT_EQ(run.print(data.get()), 610501004);
    // T1 was already printed when the second ticket was refused: tickets are checked block by
    // block, not before the run starts.
    EXPECT_EQ(run.engine.calls.size(), 1u);
    auto single = hostData({"../x"});
    EXPECT_EQ(run.print(single.get()), 0);  // a single block's name holds no ticket
}

TEST(PrintRun, WithoutEngine) {
    PrintRunner run;
    auto data = hostData({"T1"});
    // Called directly because PrintRunner::print always passes its own engine.
    EXPECT_EQ(PrintUtils::createPdf(nullptr, data.get(), nullptr, &run.factory, nullptr, {}, "",
                                    &run.validator, false, false),
              610001001);
}

// An exception that is no std::exception passes the run (the print operation's guard takes it).
TEST(PrintRun, OtherExceptionsPassTheRun) {
    PrintRunner run;
    // The -2 makes the engine throw an int. Compare the -1 in TheFirstFailingBlockEndsTheRun,
    // whose std::runtime_error is caught and becomes a return code.
    run.engine.script = {-2};
    auto data = hostData({"T1"});
    EXPECT_THROW(run.print(data.get()), int);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::print_test
