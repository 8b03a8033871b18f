/*
 * Tests the pipeline step that wraps a validator: how it chooses the check options, turns findings
 * and failures into return codes, and what it logs. A Call bundles the transfer options, settings,
 * payload and result list of one run. Apart from one run with the declaration's real validator,
 * the tests use FakeValidator, whose onCheck callback reports findings, records options or throws.
 * Where log lines matter, a LoggerScope has to be alive while the step runs.
 */
#include "grundsteuerwert/JXValidator_nubo_grundsteuerwert_2.h"
#include "grundsteuerwert/Meta_nubo_grundsteuerwert_2.h"

#include "HeaderRulesSupport.h"

#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "plugin/pipeline/AreaSumConditions.h"
#include "plugin/pipeline/JuxValidator.h"
#include "plugin/pipeline/ProcessingSteps.h"
#include "rules/runtime/IErgebnis.h"
#include "rules/runtime/ValidationOptions.h"
#include "rules/runtime/ValidatorException.h"
#include "standin/CommandLineSettings.h"
#include "standin/Factories.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"
#include "standin/StderrLogger.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include <functional>

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
namespace qr = quarinrules_54_0;
using nubo::jux2::JUXErklDaten;
using nubo::jux2::JUXIdentifier;
using nubo::jux2::JuxValidator;

// Installs a recording logger as host logger and puts the previous one back at the end of the
// scope. The destructor body runs before the logger member is destroyed, so the host is not left
// with a dangling pointer.
class LoggerScope {
public:
    LoggerScope() : previous_(nubo::standin::hostLogger()) { nubo::standin::setHostLogger(&logger); }
    ~LoggerScope() { nubo::standin::setHostLogger(previous_); }
    nubo::standin::RecordingLogger logger;

private:
    nubo::plugin2::iface::HostLogger* previous_;
};

// A validator over the declaration's meta model whose check does what the test says.
class FakeValidator : public qr::IJXValidator {
public:
    // May stay empty; the check then reports nothing. The test in checkAll is needed because
    // calling an empty std::function throws std::bad_function_call.
    std::function<void(qr::IErgebnis&, const qr::ValidationOptions&)> onCheck;
    void checkAll(qr::IDaten&, const std::map<std::string, qr::IApplikationsBed*>&, qr::IErgebnis& ergebnis,
                  const qr::ValidationOptions& options, qr::ILogger&) const override {
        if (onCheck)
            onCheck(ergebnis, options);
    }
    const qr::IMetaDatenartVZApp* getMetaDatenartVZApp() const override { return gw::getMetaInstance(); }
    boost::any getProperty(const std::string&) const override { return {}; }
};

// The order of the members matters: host takes the address of settings and context that of host,
// so each has to be declared after the one it points to.
struct Call {
    nubo::standin::CommandLineSettings settings;
    nubo::standin::StandInHostContext host{&settings};
    nubo::jux2::ProcessingContext context{&host, nullptr};
    nubo::standin::StandInTransferOptions options;
    nubo::standin::StandInResultList results;
    JUXErklDaten block;

    // Options, payload and results are handed over by reference or pointer, so a test changes them
    // before run() and reads results afterwards.
    int32_t run(JuxValidator& step) { return step.process(&options, block, context, &results); }
    void add(const std::string& path, std::vector<int> indices, const std::string& value) {
        block.addWert(JUXIdentifier(path, std::move(indices), -2), value);
    }
};

TEST(ValidatorStep, CodesOfTheDeclarationsFindings) {
    LoggerScope scope;
    gw::JXValidator_nubo_grundsteuerwert_2 validator;
    {
        // No callback is set, so the validator finds nothing and the step has to return 0.
        FakeValidator quiet;
        JuxValidator step(&quiet);
        Call call;
        call.add("/GW1/Lage/E7401124", {1, 1, 1}, "Hauptstraße");
        EXPECT_EQ(call.run(step), 0);
        EXPECT_TRUE(scope.logger.contains("Beende Validierung: Keine Fehler gefunden", 1));
    }
    {
        JuxValidator step(&validator);
        Call call;
        for (const headertest::Value& v : headertest::completeHeader())
            call.add(v.path, v.indices, v.text);
        // The only value besides the header belongs to the annex, so the main form counts as
        // empty.
        call.add("/GW2/Ang_Grundstuecksart/E7401322", {1, 1, 1}, "2");
        EXPECT_EQ(call.run(step), 610001002);
        // GW1_001, and GW2_004 and GW2_009 for the annex without plot data and residential buildings.
        ASSERT_EQ(call.results.errors.size(), 3u);
        EXPECT_EQ(call.results.errors[0].getRegelId(), "GW1_001");
        EXPECT_EQ(call.results.errors[0].getNachricht(),
                  "Auf dem Vordruck Hauptvordruck wurden keine Angaben getätigt.");
        EXPECT_TRUE(scope.logger.contains("Es wurden 3 Plausibilisierungsfehler gefunden", 2));
    }
}

TEST(ValidatorStep, HintsErrorsAndInformation) {
    struct Case {
        std::vector<int> severities;  // 0 error, 1 hint, 2 information
        int32_t expected;
    };
    // Hints alone give 610001003. An error together with a hint gives 610001002, although the hint
    // is reported last, so the error decides and not the last finding. Information counts like no
    // finding and leaves the code at 0.
    const std::vector<Case> cases{{{1}, 610001003}, {{0, 1}, 610001002}, {{2}, 0}, {{}, 0}};
    for (const auto& c : cases) {
        LoggerScope scope;
        FakeValidator validator;
        // Captures the current case by reference, which holds because the step runs within the
        // same loop pass.
        validator.onCheck = [&](qr::IErgebnis& ergebnis, const qr::ValidationOptions&) {
            JUXIdentifier id("/GW1/Lage/E7401124", std::vector<int>{1, 1, 1}, -2);
            for (int severity : c.severities) {
                if (severity == 0)
                    ergebnis.addFehler("/GW1/Lage/R", "R_1", id, "Fehler");
                else if (severity == 1)
                    ergebnis.addHinweis("/GW1/Lage/R", "R_2", id, "Hinweis");
                else
                    ergebnis.addInfo("/GW1/Lage/R", "R_3", id, "Info");
            }
        };
        JuxValidator step(&validator, false);
        Call call;
        EXPECT_EQ(call.run(step), c.expected) << c.severities.size();
    }
}

TEST(ValidatorStep, RuleKindFromTheTransferOptions) {
    struct Case {
        bool hinweise, fehler;
        int regelart;
    };
    // Without the hint check the kind is 0 whatever the error flag says. With it, the error flag
    // decides between 3 for both and 1 for hints alone.
    for (const auto& c :
         std::vector<Case>{{false, true, 0}, {false, false, 0}, {true, true, 3}, {true, false, 1}}) {
        FakeValidator validator;
        // -1 is not among the expected kinds, so it would show that the check never ran.
        int seen = -1;
        int checkMode = -1;
        validator.onCheck = [&](qr::IErgebnis&, const qr::ValidationOptions& options) {
            seen = options.regelart;
            checkMode = options.checkMode;
        };
        JuxValidator step(&validator, false);
        Call call;
        call.options.hinweisPruefung = c.hinweise;
        call.options.fehlerPruefung = c.fehler;
        EXPECT_EQ(call.run(step), 0);
        EXPECT_EQ(seen, c.regelart);
        EXPECT_EQ(checkMode, 2);
    }
}

TEST(ValidatorStep, TestDate) {
    struct Case {
        std::string value;
        bool testfall;
        int32_t expected;
        std::string now;  // expected time when the check runs
    };
    // With testfall set, 14 digits are read as date and time, and 10 digits as a full hour:
    // 2024031512 becomes 12:00:00. 8 or 4 digits or a "T" inside are refused. Without testfall a
    // set date is refused with another code, and "kaputt" gets that code too, so its format does
    // not matter there.
    const std::vector<Case> cases{
        {"20240315123456", true, 0, "2024-Mar-15 12:34:56"},
        {"2024031512", true, 0, "2024-Mar-15 12:00:00"},
        {"20240315", true, 610001861, ""},
        {"2024", true, 610001861, ""},
        {"20240315T120000", true, 610001861, ""},
        {"20240315123456", false, 610001019, ""},
        {"kaputt", false, 610001019, ""},
    };
    for (const auto& c : cases) {
        LoggerScope scope;
        FakeValidator validator;
        // Filled only if the check runs, so an empty text for the refused cases proves that the
        // step stopped before calling the validator.
        std::string now;
        validator.onCheck = [&](qr::IErgebnis&, const qr::ValidationOptions& options) {
            now = boost::posix_time::to_simple_string(options.now);
        };
        JuxValidator step(&validator, false);
        Call call;
        call.options.testfall = c.testfall;
        call.settings.set(nubo::jux2::testDatumSetting(), c.value);
        EXPECT_EQ(call.run(step), c.expected) << c.value;
        EXPECT_EQ(now, c.now) << c.value;
        if (c.expected == 610001019) {
            EXPECT_TRUE(scope.logger.contains(
                "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.",
                4));
        }
        if (c.expected == 610001861) {
            // Only the start of the line is compared, because the reason after the colon is left
            // open; the count also rules out a second report.
            EXPECT_EQ(scope.logger.countStartingWith(
                          "Fehler beim Auswerten des Test-Datums '" + c.value + "': ", 4),
                      1u);
        }
    }
    LoggerScope scope;
    FakeValidator validator;
    JuxValidator step(&validator, false);
    Call call;
    // An empty setting is not treated as a malformed date such as "2024": the run succeeds. A
    // removed setting does not stop the run either, but it has to leave the log line checked at
    // the end.
    call.settings.set(nubo::jux2::testDatumSetting(), "");
    EXPECT_EQ(call.run(step), 0);
    call.settings.remove(nubo::jux2::testDatumSetting());
    EXPECT_EQ(call.run(step), 0);
    EXPECT_TRUE(scope.logger.contains("Die Einstellung 'test.datum' ist unbekannt.", 2));
}

TEST(ValidatorStep, NoExceptionEscapes) {
    // Covers the library's exception, a standard exception and an int, which has no common base
    // class with the others. The step therefore has to catch whatever is thrown.
    const std::vector<std::function<void()>> throwers{
        [] { throw qr::ValidatorException("Nubo", "2", "Grundsteuerwert", "Applikationsbedingung fehlt"); },
        [] { throw std::logic_error("logic"); },
        [] { throw 42; },
    };
    for (const auto& thrower : throwers) {
        LoggerScope scope;
        FakeValidator validator;
        validator.onCheck = [&](qr::IErgebnis&, const qr::ValidationOptions&) { thrower(); };
        JuxValidator step(&validator, false);
        Call call;
        // The three cases end in the same code and one log line each; the exception type makes no
        // difference to the caller.
        EXPECT_EQ(call.run(step), 610001032);
        EXPECT_EQ(scope.logger.countStartingWith("Aufruf des Validators scheiterte: ", 4), 1u);
    }
}

TEST(ValidatorStep, EmptyGroupIsReportedBeforeTheRules) {
    LoggerScope scope;
    // Has no callback, so the single error expected below can only come from the step itself.
    FakeValidator validator;
    // The second argument is left out here, and the next line shows that the check for empty
    // groups is then switched on.
    JuxValidator step(&validator);
    EXPECT_TRUE(step.isEmptyContextCheck());
    Call call;
    call.block.setNutzdatenTicket("T1");
    // The group itself is entered with an empty value. It is reported although the next line adds
    // a filled field below the same group.
    call.add("/GW1/Lage", {1, 1}, "");
    call.add("/GW1/Lage/E7401124", {1, 1, 1}, "x");
    EXPECT_EQ(call.run(step), 610001002);
    ASSERT_EQ(call.results.errors.size(), 1u);
    const auto& e = call.results.errors[0];
    EXPECT_EQ(e.getRegelName(), "formalePruefung");
    EXPECT_EQ(e.getRegelId(), "kontextLeer");
    EXPECT_EQ(e.getTicket(), "T1");
    // The text is built from the error's own field name, so the two have to agree without the test
    // fixing how the field is written.
    EXPECT_EQ(e.getNachricht(), "Der Kontext '" + e.getFeld() + "' ist leer.");
    EXPECT_EQ(e.getErsterIndex(), "1");
    EXPECT_TRUE(scope.logger.contains("Es wurden 1 Plausibilisierungsfehler gefunden", 2));
}

TEST(ValidatorStep, RegistersTheReleaseDateCondition) {
    FakeValidator validator;
    JuxValidator step(&validator, false);
    // The constructor alone registers this condition. Adding a second one under a different name
    // has to keep it, hence the size of 2 at the end.
    EXPECT_EQ(step.getConditions().getMap().count("NUBO_DV_Freigabedatum_pruefen"), 1u);
    step.addApplikationsbedingung(
        "Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BUND",
        std::make_unique<nubo::jux2::CheckSummenFlaechenGrundvermoegen>(gw::getMetaInstance()));
    EXPECT_EQ(step.getConditions().getMap().size(), 2u);
}

}  // namespace

}  // namespace NUBO_TU
