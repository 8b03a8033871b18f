/*
 * Runs hand-written rules against a small data set and checks which findings reach the result,
 * with what text, severity and place. runRule is the path of a whole rule: it sets the rule
 * context, walks an iteration space, and turns the condition's answer into a finding or a runtime
 * error into an evaluation error. The other tests call the controller directly; setRuleContext
 * comes before the reporting calls because a finding takes its rule path and severity from it.
 * Tests prepare the fixture's store and then read its ergebnis and logger.
 */
#include "testsupport/RuleApiTestSupport.h"

#include "rules/runtime/IApplikationsBed.h"
#include "rules/runtime/ValidatorException.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace quarinrules_54_0::ruleapi {
namespace NUBO_TU {
namespace {

// Owners 1..3 named A, B, A; Lage: Text "Hauptstr.", Zahl empty.
class MainValidatorControllerTest : public ::testing::Test, public RuleApiFixture {
protected:
    void SetUp() override {
        set(lage("Text"), "Hauptstr.");
        set(owner("Name", 1), "A");
        set(owner("Name", 2), "B");
        set(owner("Name", 3), "A");
    }

    // The frame of a generated rule: context, states, condition, finding or evaluation error.
    void runRule(const std::string& path, int severity, const std::string& ruleId, const std::string& anchor,
                 const IterationSpace& space, const std::string& message,
                 const std::function<ValidationResultType(MainValidatorController&, const IterationState&)>&
                     condition) {
        MainValidatorController& c = controller();
        c.setRuleContext(path, severity, false);
        try {
            IterationCursor cursor = space.begin();
            IterationState state;
            while (cursor.hasNext()) {
                cursor.next(state);
                // Unknown reports as well as True; only False keeps silent. R3 below relies on it.
                if (condition(c, state) != False) {
                    c.reportFinding(anchor, state, ruleId, message);
                }
            }
        } catch (const std::runtime_error& e) {
            // The try encloses the whole walk, so the first throwing state ends the rule. The
            // error is placed at the first state of the space, not at the one that threw.
            c.reportEvaluationError(anchor, space.firstState(), ruleId, e);
        }
    }

    IterationSpace ownerSpace() {
        return IterationSpace({-2, 1, 1, 1}, {-2, 1, controller().getMaxOccurrence(1), 1});
    }
};

// Application condition with a scripted answer. It records what the controller passes in: the
// anchor's path, whether the found set starts empty and the number of faulty fields.
class Condition : public IApplikationsBed {
public:
    explicit Condition(std::function<bool()> answer) : answer_(std::move(answer)) {}
    bool evaluate(IDaten*, const IIdentifier& anchor, std::set<const IIdentifier*>& found,
                  const std::set<const IIdentifier*>& faulty, ILogger*) override {
        // Recorded before the answer is asked for, since answer_ may throw.
        anchorPath = anchor.getPfadName();
        foundWasEmpty = found.empty();
        faultyCount = faulty.size();
        return answer_();
    }
    std::string anchorPath;
    bool foundWasEmpty = false;
    std::size_t faultyCount = 0;

private:
    std::function<bool()> answer_;
};

TEST_F(MainValidatorControllerTest, HandWrittenRuleSetReportsExpandedFindings) {
    // The counts of debug lines at the end need this; without it findings are not logged.
    logger.debugEnabled = true;
    IterationSpace single({-2, 1, 1, 1}, {-2, 1, 1, 1});
    // Severity 0 yields Fehler, 1 Hinweis and 2 Info in the findings below. Zahl has no value, so
    // the condition holds; the anchor names the empty field while the text quotes the filled one.
    runRule("/GW1/Lage/R1", 0, "R1", "Zahl", single, "Zur Straße $Text@-2@1@1@1.Wert$ fehlt die Zahl.",
            [](MainValidatorController& c, const IterationState& s) {
                return c.isEmpty(s, {fieldRef("Zahl@-2@1@1@1")});
            });
    // For the state {-2, 1, 3, 1} #1 expands to 3, the owner, because the count starts after the
    // first entry. The names A, B, A give findings for owners 1 and 3, and $$ leaves a single
    // dollar sign.
    runRule("/GW1/Eigentuemer/R2", 1, "R2", "Name", ownerSpace(),
            "Eigentümer $#1$ heißt $Name@-2@1@e@1.Wert$ ($$).",
            [](MainValidatorController& c, const IterationState& s) {
                FieldReference name = fieldRef("Name@-2@1@e@1");
                ValidationResultType filled = c.isFilled(s, {name});
                return filled == False ? False : c.compareString(3, c.getString(s, name), "A");
            });
    // Blanks around #Usb inside the dollar signs are ignored, and a reference without .Wert
    // expands to the field's full identifier, still between dollar signs.
    runRule("/GW1/Lage/R3", 2, "R3", "Text", single, "Amt $ #Usb $, Feld $Text@-2@1@1@1$",
            [](MainValidatorController&, const IterationState&) { return Unknown; });
    // Operator 0 is refused for strings, so the rule throws at owner 1 and the three owners
    // produce one evaluation error instead of three.
    runRule("/GW1/Eigentuemer/R4", 0, "R4", "Name", ownerSpace(), "nie",
            [](MainValidatorController& c, const IterationState& s) {
                return c.compareString(0, c.getString(s, fieldRef("Name@-2@1@e@1")), "A");
            });
    // No condition is registered as Flaechen. The evaluation error keeps the rule's severity 1 and
    // so becomes a Hinweis.
    runRule("/GW1/Lage/R5", 1, "R5", "Text", single, "nie",
            [](MainValidatorController& c, const IterationState& s) {
                return c.evaluateApplikationsbedingung("Flaechen", makeAnchorIdentifier("Text", s));
            });
    // The exception text goes through placeholder expansion as well: $$5 becomes $5 and $#1$
    // becomes 1.
    runRule("/GW1/Lage/R6", 0, "R6", "Text", single, "nie",
            [](MainValidatorController&, const IterationState&) -> ValidationResultType {
                throw std::runtime_error("Kosten $$5 für $#1$");
            });
    runRule("/GW1/Lage/R7", 0, "R7", "Text", single, "",
            [](MainValidatorController&, const IterationState&) { return True; });

    // A state such as {-2, 1, 3, 1} is split here: the first entry is lfd, the rest are the
    // indices.
    struct Expected {
        std::string kind, rulePath, ruleId, path;
        std::vector<int> indices;
        int lfd;
        std::string text;
    };
    const std::vector<Expected> expected = {
        {"Fehler",
         "/GW1/Lage/R1",
         "R1",
         "/GW1/Lage/Zahl",
         {1, 1, 1},
         -2,
         "Zur Straße Hauptstr. fehlt die Zahl."},
        {"Hinweis",
         "/GW1/Eigentuemer/R2",
         "R2",
         "/GW1/Eigentuemer/Name",
         {1, 1, 1},
         -2,
         "Eigentümer 1 heißt A ($)."},
        {"Hinweis",
         "/GW1/Eigentuemer/R2",
         "R2",
         "/GW1/Eigentuemer/Name",
         {1, 3, 1},
         -2,
         "Eigentümer 3 heißt A ($)."},
        {"Info",
         "/GW1/Lage/R3",
         "R3",
         "/GW1/Lage/Text",
         {1, 1, 1},
         -2,
         "Amt 0, Feld $/GW1/Lage/Text[-2;1,1,1]$"},
        {"Fehler",
         "/GW1/Eigentuemer/R4",
         "R4",
         "/GW1/Eigentuemer/Name",
         {1, 1, 1},
         -2,
         "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Fehlerhafte Codeerzeugung: Bei Strings "
         "sind nur "
         "die Vergleichsoperatoren '==' und '!=' erlaubt."},
        {"Hinweis",
         "/GW1/Lage/R5",
         "R5",
         "/GW1/Lage/Text",
         {1, 1, 1},
         -2,
         "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Applikationsbedingung 'Flaechen' für Regel "
         "'/GW1/Lage/R5' fehlt"},
        {"Fehler",
         "/GW1/Lage/R6",
         "R6",
         "/GW1/Lage/Text",
         {1, 1, 1},
         -2,
         "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Kosten $5 für 1"},
        {"Fehler", "/GW1/Lage/R7", "R7", "/GW1/Lage/Text", {1, 1, 1}, -2, ""},
    };
    ASSERT_EQ(ergebnis.findings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Finding& f = ergebnis.findings[i];
        const Expected& e = expected[i];
        EXPECT_EQ(f.kind, e.kind) << i;
        EXPECT_EQ(f.rulePath, e.rulePath) << i;
        EXPECT_EQ(f.ruleId, e.ruleId) << i;
        EXPECT_EQ(f.path, e.path) << i;
        EXPECT_EQ(f.indices, e.indices) << i;
        EXPECT_EQ(f.lfd, e.lfd) << i;
        EXPECT_EQ(f.text, e.text) << i;
    }
    int errors = 0, hints = 0, infos = 0;
    for (const std::string& line : logger.lines) {
        // Each comparison adds 0 or 1. R1, R4, R6 and R7 make the four errors, R2 twice and R5 the
        // three hints, R3 the info.
        errors += line == "debug:Fuege Fehler ein";
        hints += line == "debug:Fuege Hinweis ein";
        infos += line == "debug:Fuege Info ein";
    }
    EXPECT_EQ(errors, 4);
    EXPECT_EQ(hints, 3);
    EXPECT_EQ(infos, 1);
}

TEST_F(MainValidatorControllerTest, FindingsAreLoggedOnlyAtDebugLevel) {
    MainValidatorController& c = controller();
    c.setRuleContext("/GW1/Lage/R", 0, false);
    c.reportFinding("Text", lageState(), "R", "x");
    EXPECT_TRUE(logger.lines.empty());
    EXPECT_EQ(ergebnis.findings.size(), 1u);
}

TEST_F(MainValidatorControllerTest, ApplicationConditions) {
    MainValidatorController& c = controller();
    Condition holds([] { return true; });
    Condition fails([] { return false; });
    Condition throws([]() -> bool { throw std::logic_error("kaputt"); });
    // An int is no std::exception, so there is no message to pass on.
    Condition throwsOther([]() -> bool { throw 7; });
    store.setConditions({{"holds", &holds}, {"fails", &fails}, {"throws", &throws}, {"other", &throwsOther}});
    // This refused name is the one faulty field that the condition gets to see.
    store.markInvalidAndRecord(owner("Name", 2));
    c.setRuleContext("/GW1/R", 0, false);
    RtInternalIdentifier anchor = lage("Text");
    EXPECT_EQ(c.evaluateApplikationsbedingung("holds", anchor), True);
    EXPECT_EQ(holds.anchorPath, "/GW1/Lage/Text");
    EXPECT_TRUE(holds.foundWasEmpty);
    EXPECT_EQ(holds.faultyCount, 1u);
    EXPECT_EQ(c.evaluateApplikationsbedingung("fails", anchor), False);
    try {
        c.evaluateApplikationsbedingung("throws", anchor);
        FAIL();
    } catch (const ValidatorException& e) {
        EXPECT_STREQ(e.what(), "Applikationsbedingung 'throws' in Regel '/GW1/R' wirft Exception: 'kaputt'.");
    }
    // The unknown kind ends as a runtime error with a fixed text, which is also the last line of
    // the log.
    try {
        c.evaluateApplikationsbedingung("other", anchor);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Applikationsbedingung 'other' in Regel '/GW1/R' wirft unbekannte Exception");
    }
    EXPECT_EQ(logger.lines.back(),
              "error:Applikationsbedingung 'other' in Regel '/GW1/R' wirft unbekannte Exception");
}

TEST_F(MainValidatorControllerTest, SeverityAndRunningNumberOfFindings) {
    MainValidatorController& c = controller();
    int severity = 7;
    c.setRuleContext("/GW1/R", severity, false);
    // Changing the variable after the call must not matter: the context holds the 7 it was given,
    // which is reported as Info.
    severity = 0;
    c.reportFinding("Text", IterationState({5, 1, 1, 1}, std::string()), "R", "x");
    ASSERT_EQ(ergebnis.findings.size(), 1u);
    EXPECT_EQ(ergebnis.findings[0].kind, "Info");
    EXPECT_EQ(ergebnis.findings[0].lfd, 5);
    // With the last argument true the finding gets running number 1 although the state says 5.
    c.setRuleContext("/GW1/R", severity, true);
    c.reportFinding("Text", IterationState({5, 1, 1, 1}, std::string()), "R", "x");
    EXPECT_EQ(ergebnis.findings[1].kind, "Fehler");
    EXPECT_EQ(ergebnis.findings[1].lfd, 1);
}

TEST_F(MainValidatorControllerTest, NoTextForFindingsThatNeverGetBeyondTheSink) {
    MainValidatorController& c = controller();
    // The text is left out only for severity 0 together with this id: an error S and a hint R keep
    // theirs. The finding itself is still added, with its kind and running number.
    ergebnis.droppedErrorId = "R";
    const IterationState state({5, 1, 2, 1}, std::string());
    struct Case {
        int severity;
        const char* ruleId;
        const char* message;
        const char* kind;
        const char* text;
    };
    for (const Case& k : {Case{0, "R", "Eigentuemer $#1$", "Fehler", ""},
                          Case{0, "S", "Eigentuemer $#1$", "Fehler", "Eigentuemer 2"},
                          Case{1, "R", "Eigentuemer $#1$", "Hinweis", "Eigentuemer 2"},
                          Case{0, "R", "ohne Platzhalter", "Fehler", ""}}) {
        ergebnis.findings.clear();
        c.setRuleContext("/GW1/R", k.severity, false);
        c.reportFinding("Text", state, k.ruleId, k.message);
        ASSERT_EQ(ergebnis.findings.size(), 1u) << k.ruleId << k.message;
        EXPECT_EQ(ergebnis.findings[0].kind, k.kind);
        EXPECT_EQ(ergebnis.findings[0].text, k.text);
        EXPECT_EQ(ergebnis.findings[0].lfd, 5);
    }
    // A placeholder that cannot be resolved still throws before anything is added.
    ergebnis.findings.clear();
    c.setRuleContext("/GW1/R", 0, false);
    // The bad reference throws for R too, whose text would be left out, so a broken message shows
    // up whatever the sink drops.
    EXPECT_THROW(c.reportFinding("Text", state, "R", "Eigentuemer $#1$: $Unsinn$"), std::runtime_error);
    EXPECT_THROW(c.reportFinding("Text", state, "S", "Eigentuemer $#1$: $Unsinn$"), std::runtime_error);
    EXPECT_TRUE(ergebnis.findings.empty());
}

struct PlaceholderCase {
    std::string message;
    std::vector<int> state;
    std::string expected;
};

TEST_F(MainValidatorControllerTest, PlaceholderExpansion) {
    // #n reads entry n + 1 of the state, so with {-2, 4, 7} #0 is 4, #1 is 7 and #-1 is -2;
    // positions outside the state give 0, even for the largest int. With an offset the base is 3
    // for both #0 and #1 in {-2, 4, 3}: 3 + 2 = 5, 3 - 1 = 2, and 3 - 5 ends at 0. An offset too
    // big for an int leaves the placeholder's inner text.
    const std::vector<PlaceholderCase> cases = {
        {"", {-2, 1, 1, 1}, ""},
        {"$$", {-2, 1, 1, 1}, "$"},
        {"Preis 5$", {-2, 1, 1, 1}, "Preis 5$"},
        {"a$$b$$c", {-2, 1, 1, 1}, "a$b$c"},
        {"$ #Usb $", {-2, 1, 1, 1}, "0"},
        {"$#1+2$", {-2, 4, 3}, "5"},
        {"$#0+2$", {-2, 4, 3}, "5"},
        {"$#1-5$", {-2, 4, 3}, "0"},
        {"$#1-1$", {-2, 4, 3}, "2"},
        {"$#1$", {-2, 4, 7}, "7"},
        {"$#0$", {-2, 4, 7}, "4"},
        {"$#-1$", {-2, 4, 7}, "-2"},
        {"$#9$", {-2, 4, 7}, "0"},
        {"$#-5$", {-2, 4, 7}, "0"},
        {"$#2147483647$", {-2, 4, 7}, "0"},
        {"$#1+99999999999$", {-2, 4, 7}, "#1+99999999999"},
        {"$#1+2$", {}, "2"},
        {"$#LfdNr.AnlageNBez$", {-2, 2, 1}, "Ehefrau/Person B"},
        {"$#LfdNr.AnlageNBez$", {-2, 1, 1}, "steuerpflichtige Person/Ehemann/Person A"},
        {"$#LfdNr.AnlageNBez$", {-2, 5, 1}, ""},
        {"$#LfdNr.AnlageNBez$", {-2, -3, 1}, ""},
        {"$#LfdNr.AnlageNBez$", {}, ""},
        {"$#Name@-2@1@e@1$", {-2, 1, 2, 1}, "1"},
        {"$Name@-2@1@e@1.Wert$", {-2, 1, 2, 1}, "B"},
        {"$Name@-2@1@e@1$", {-2, 1, 2, 1}, "$/GW1/Eigentuemer/Name[-2;1,2,1]$"},
        {"$Betrag@-2@1@e@1.Wert$", {-2, 1, 2, 1}, "0,00"},
        {"$Text@-2@1@1@1.Wert$", {}, "Hauptstr."},
        {"$index(Name).Wert$", {-2, 1, 3, 1}, "A"},
        {"$index(Name).Wert$", {-2, 1, 4, 1}, ""},
        {"$index(Name).Wert$", {}, ""},
    };
    MainValidatorController& c = controller();
    for (const PlaceholderCase& test : cases) {
        IterationState state(test.state, std::string());
        EXPECT_EQ(c.expandPlaceholders(state, test.message), test.expected) << test.message;
    }
    // A state with a semantic key answers index(...) with the key itself. Without one, as in the
    // table, the field's value at the state's owner is read, and an absent value gives empty text.
    EXPECT_EQ(c.expandPlaceholders(IterationState({-2, 1}, "Schluessel"), "$index(Name).Wert$"),
              "Schluessel");
}

TEST_F(MainValidatorControllerTest, SubOfficeNumbers) {
    store.getUsbTable().bind("GW1", 7, 4711);
    store.setValue(RtInternalIdentifier("Text", {1, 1, 1}, 1), "x", "x");
    MainValidatorController& c = controller();
    // The first entry of the state selects the number: 1 finds 4711, while 2, for which nothing is
    // set, gives 0.
    EXPECT_EQ(c.expandPlaceholders(IterationState({1, 1, 1, 1}, std::string()), "Amt $#Usb$"), "Amt 4711");
    EXPECT_EQ(c.expandPlaceholders(IterationState({2, 1, 1, 1}, std::string()), "Amt $#Usb$"), "Amt 0");
    EXPECT_EQ(c.usbNumbersHaveGaps("GW1"), Unknown);
}

TEST_F(MainValidatorControllerTest, PlaceholderReferences) {
    // The index( wrapper is stripped, even without its closing parenthesis, and so is a trailing
    // .Wert; a plain reference comes back unchanged.
    EXPECT_EQ(parsePlaceholderReference("index(FlurstueckNr).Wert"), "FlurstueckNr");
    EXPECT_EQ(parsePlaceholderReference("index(FlurstueckNr"), "FlurstueckNr");
    EXPECT_EQ(parsePlaceholderReference("E7402118@-2@1@e@1.Wert"), "E7402118@-2@1@e@1");
    EXPECT_EQ(parsePlaceholderReference("OrdNrArt@-2@1@1"), "OrdNrArt@-2@1@1");
}

TEST_F(MainValidatorControllerTest, MalformedReferencesEndOnlyTheRule) {
    MainValidatorController& c = controller();
    // Not a reference at all: a runtime error that the rule turns into an evaluation error.
    EXPECT_THROW(c.expandPlaceholders(lageState(), "$Unsinn$"), std::runtime_error);
    // x is neither a number nor e. Like the others this has to be a runtime error, the type that
    // runRule catches; another type would leave the rule's frame.
    EXPECT_THROW(c.expandPlaceholders(lageState(), "$Name@-2@x@1$"), std::runtime_error);
    EXPECT_THROW(c.expandPlaceholders(lageState(), "$   $"), std::runtime_error);
}

TEST_F(MainValidatorControllerTest, ValueAndKeyTexts) {
    MainValidatorController& c = controller();
    EXPECT_EQ(c.valueTextOf(owner("Name", 1)), "A");
    // Zahl has no value and reads 0, while the absent Name of owner 9 reads as empty text.
    EXPECT_EQ(c.valueTextOf(lage("Zahl")), "0");
    EXPECT_EQ(c.valueTextOf(owner("Name", 9)), "");
    EXPECT_EQ(c.keyValueAt("Name", ownerState(2)), "B");
    // No office number is bound in this test, hence 0.
    EXPECT_EQ(c.usbText(1), "0");
    EXPECT_THROW(c.throwValidatorException("x"), ValidatorException);
    c.setRuleContext("/GW1/R", 0, false);
    c.ruleNotEvaluated("Grund");
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0::ruleapi
