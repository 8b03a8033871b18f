/*
 * Tests the condition that switches the Freigabedatum checks on or off, the reading of
 * manufacturer ids from text and from a host setting, and the registry that owns conditions. Tests
 * that evaluate the condition install a recording logger for their scope, so that they can check
 * the written lines along with the decision. The registry test counts destructor calls to show who
 * owns what.
 */
#include "plugin/pipeline/ApplikationsbedingungRegistry.h"
#include "plugin/pipeline/CheckFreigabedatumPruefen.h"

#include "plugin/datablocks/JUXIdentifier.h"
#include "standin/CommandLineSettings.h"
#include "standin/Factories.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInTransfer.h"
#include "standin/StderrLogger.h"

#include <gtest/gtest.h>

#include <optional>

namespace NUBO_TU {

namespace {

using nubo::jux2::CheckFreigabedatumPruefen;

// Installs its logger for the lifetime of the object. The destructor puts the old one back even
// when a failed ASSERT leaves the test early.
class LoggerScope {
public:
    // previous_ must be read before the body installs the new logger; otherwise the destructor
    // would restore a pointer to the logger being destroyed.
    LoggerScope() : previous_(nubo::standin::hostLogger()) { nubo::standin::setHostLogger(&logger); }
    ~LoggerScope() { nubo::standin::setHostLogger(previous_); }
    nubo::standin::RecordingLogger logger;

private:
    nubo::plugin2::iface::HostLogger* previous_;
};

// The two sets are only there to fill the parameters; the tests look at the returned value alone.
bool evaluate(CheckFreigabedatumPruefen& condition) {
    std::set<const quarinrules_54_0::IIdentifier*> found, faulty;
    nubo::jux2::JUXIdentifier anchor("/GW1/E1", std::vector<int>{1, 1});
    return condition.evaluate(nullptr, anchor, found, faulty, nullptr);
}

TEST(CheckFreigabedatumPruefen, WithoutOptionsTheChecksApply) {
    LoggerScope scope;
    // init is not called on purpose, so the condition has no options when it is evaluated.
    CheckFreigabedatumPruefen condition;
    EXPECT_TRUE(evaluate(condition));
    EXPECT_TRUE(scope.logger.contains("Kontrolldaten nicht verfuegbar", 4));
}

TEST(CheckFreigabedatumPruefen, DecidesByOptionsAndManufacturer) {
    struct Case {
        bool relevant, pruefung;
        std::string hersteller;
        std::vector<int32_t> abschalt;
        bool expected;
        int logLevel;  // level of the one line written, -1 for none
        std::string line;
    };
    const std::string off = "Pruefungen zum Freigabedatum werden deaktiviert";
    const std::string on = "Pruefungen zum Freigabedatum werden nicht deaktiviert";
    // The first case stays silent although 12 is listed, because the date is not relevant. "12ab"
    // counts as 12 and "  -5" as -5, but "12345" does not match a listed 12: the whole number is
    // compared, not its beginning.
    const std::vector<Case> cases{
        {false, false, "12", {12}, true, -1, ""},  {true, false, "99", {}, false, 2, off},
        {true, true, "12ab", {12}, false, 2, off}, {true, true, "  -5", {-5, 7}, false, 2, off},
        {true, true, "12345", {12}, true, 3, on},  {true, true, "12", {}, true, 3, on},
    };
    for (const auto& c : cases) {
        // A new logger for each case keeps the lines of one case out of the count of the next.
        LoggerScope scope;
        nubo::standin::StandInTransferOptions options;
        options.freigabedatumRelevant = c.relevant;
        options.freigabedatumPruefung = c.pruefung;
        options.header.herstellerId = c.hersteller;
        CheckFreigabedatumPruefen condition;
        condition.setAbschaltHerstellerIds(c.abschalt);
        condition.init(&options, nullptr, nullptr, nullptr);
        EXPECT_EQ(evaluate(condition), c.expected) << c.hersteller;
        if (c.logLevel < 0) {
            EXPECT_TRUE(scope.logger.lines.empty()) << c.hersteller;
        } else {
            // ASSERT rather than EXPECT, because lines[0] below must not be read from an empty
            // list.
            ASSERT_EQ(scope.logger.lines.size(), 1u) << c.hersteller;
            EXPECT_EQ(scope.logger.lines[0], std::make_pair(c.logLevel, c.line));
        }
    }
}

TEST(CheckFreigabedatumPruefen, NonNumericManufacturerKeepsTheChecks) {
    LoggerScope scope;
    nubo::standin::StandInTransferOptions options;
    // Unlike "12ab", this id has no number at its start, so the listed 12 is not found and both
    // lines are expected.
    options.header.herstellerId = "ab12";
    CheckFreigabedatumPruefen condition;
    condition.setAbschaltHerstellerIds({12});
    condition.init(&options, nullptr, nullptr, nullptr);
    EXPECT_TRUE(evaluate(condition));
    EXPECT_TRUE(scope.logger.contains("Die Hersteller-ID ab12 ist nicht numerisch", 4));
    EXPECT_TRUE(scope.logger.contains("Pruefungen zum Freigabedatum werden nicht deaktiviert", 3));
}

TEST(CheckFreigabedatumPruefen, ReadsIdsLikeStoi) {
    // Leading blanks and a sign are accepted, and reading stops at the first character that is not
    // a digit. 2147483647 is the largest int32_t; one more gives no value instead of wrapping
    // around.
    const std::vector<std::pair<std::string, std::optional<int32_t>>> cases{
        {"42", 42},
        {" +42", 42},
        {"-7x", -7},
        {"12ab", 12},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"ab12", std::nullopt},
        {"-", std::nullopt},
        {" ", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(nubo::jux2::readHerstellerId(text), expected) << "'" << text << "'";
}

TEST(CheckFreigabedatumPruefen, ManufacturerIdsComeFromAHostSetting) {
    nubo::standin::CommandLineSettings settings;
    nubo::standin::StandInHostContext context(&settings);
    EXPECT_TRUE(nubo::jux2::readAbschaltHerstellerIds(&context).empty());
    settings.set(nubo::jux2::freigabeHerstellerSetting(), "12345, 67890");
    EXPECT_EQ(nubo::jux2::readAbschaltHerstellerIds(&context), (std::vector<int32_t>{12345, 67890}));
    // Only 7 is left: blanks around an entry are dropped, and the comma at the end adds nothing.
    // "12ab" is rejected here, although readHerstellerId reads it as 12.
    settings.set(nubo::jux2::freigabeHerstellerSetting(), "x, 7 ,12ab,");
    EXPECT_EQ(nubo::jux2::readAbschaltHerstellerIds(&context), (std::vector<int32_t>{7}));
    // A null context and a context without settings both mean an empty list, not an error.
    EXPECT_TRUE(nubo::jux2::readAbschaltHerstellerIds(nullptr).empty());
    nubo::standin::StandInHostContext noSettings;
    EXPECT_TRUE(nubo::jux2::readAbschaltHerstellerIds(&noSettings).empty());
}

// Counts its own destruction through a pointer, so the counter must outlive every instance.
class CountingCondition : public nubo::jux2::JuxApplikationsbedingung {
public:
    explicit CountingCondition(int* deleted) : deleted_(deleted) {}
    ~CountingCondition() override { ++*deleted_; }
    bool evaluate(quarinrules_54_0::IDaten*, const quarinrules_54_0::IIdentifier&,
                  std::set<const quarinrules_54_0::IIdentifier*>&,
                  const std::set<const quarinrules_54_0::IIdentifier*>&,
                  quarinrules_54_0::ILogger*) override {
        return true;
    }

private:
    int* deleted_;
};

TEST(ApplikationsbedingungRegistry, LaterConditionOfANameWinsAndAllStayOwned) {
    int deleted = 0;
    nubo::standin::StandInTransferOptions options;
    {
        // The registry lives in an inner block, so that its destructor has run before the last
        // count is checked.
        nubo::jux2::ApplikationsbedingungRegistry registry;
        auto first = std::make_unique<CountingCondition>(&deleted);
        auto second = std::make_unique<CountingCondition>(&deleted);
        auto other = std::make_unique<CountingCondition>(&deleted);
        // The raw pointers are taken before the moves below, which leave the unique_ptrs empty.
        CountingCondition* secondPtr = second.get();
        CountingCondition* firstPtr = first.get();
        registry.add("A", std::move(first));
        registry.add("A", std::move(second));
        registry.add("B", std::move(other));
        // Three conditions under two names: the map holds 2 entries while the registry still owns
        // 3.
        EXPECT_EQ(registry.getMap().size(), 2u);
        EXPECT_EQ(registry.getMap().at("A"), secondPtr);
        EXPECT_EQ(registry.ownedCount(), 3u);
        registry.initAll(&options, nullptr, nullptr, nullptr);
        // The replaced condition gets its options too, so initAll reaches every owned condition,
        // not just those in the map.
        EXPECT_EQ(firstPtr->getOptions(), &options);
        EXPECT_EQ(secondPtr->getOptions(), &options);
        EXPECT_EQ(deleted, 0);
    }
    // Exactly 3 shows that the replaced condition is neither leaked nor deleted twice.
    EXPECT_EQ(deleted, 3);
}

}  // namespace

}  // namespace NUBO_TU
