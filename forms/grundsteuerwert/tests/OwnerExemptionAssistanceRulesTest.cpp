/*
 * Exercises the main-form rules on the owners' personal data, on a mark that claims an exemption
 * without exemption data, and on the details of an assisting party. The tables go through the
 * validator by expectCases(), which builds a fresh Declaration per row and compares the finding
 * lines, order included. Values that the formal check would keep from a rule are put into a
 * StoreRun instead, where the rule function is called directly. Both ways report full payload
 * paths, so the same helpers can spell the expected lines.
 */
#include "MainFormRules1Support.h"

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

const std::string kOwner = "/GW1/Eigentuemer/";
// The indices follow the levels of the path: 1 for GW1, e for the owner, 1 for the field.
Value owner(int e, const std::string& field, const std::string& value) { return {kOwner + field, {1, e, 1}, value}; }
// Anteil is a level of its own, hence the fourth index.
Value share(int e, const std::string& field, const std::string& value) {
    return {kOwner + "Anteil/" + field, {1, e, 1, 1}, value};
}
// Spells a line as findingLine() does: at("E", "GW1_049", "E7404518", 2) gives "E GW1_049
// /GW1/Eigentuemer/E7404518[1,2,1]".
std::string at(const std::string& kind, const std::string& ruleId, const std::string& field, int e) {
    return kind + " " + ruleId + " " + kOwner + field + "[1," + std::to_string(e) + ",1]";
}

// The number ending a row is the rule kind, 0 when left out: 0 brings the errors, 1 the hints, and
// 3 both, errors first. The date rows depend on the reference time of 15 March 2024, 23:59, so a
// birth on the 15th passes and one on the 16th is reported.
TEST(MainFormOwnerPersonRules, PersonalDataSharesAndBirthDates) {
    const std::set<std::string> rules{"GW1_049", "GW1_050", "GW1_051", "GW1_052", "GW1_069"};
    // Keeps GW1_051 quiet for owner 1 in the last row, so that the hint comes for owner 3 alone.
    // That row has no owner 2: a gap in the numbering must not end the pass over the owners.
    const Value taxNumber1 = owner(1, "E7404573", "1234567890123");
    expectCases(
        {
            {"company with a birth date",
             {owner(1, "E7404510", "02"), owner(1, "E7404518", "01.01.1980"), owner(2, "E7404510", "07"),
              owner(2, "E7404518", "01.01.1980")},
             {at("E", "GW1_049", "E7404518", 2)}},
            {"birth date without salutation", {owner(1, "E7404518", "01.01.1980")}, {}},
            {"refused salutation", {owner(1, "E7404510", "99"), owner(1, "E7404518", "01.01.1980")}, {}},
            {"owner without tax number, hints", {owner(1, "E7404513", "Anna")}, {at("H", "GW1_051", "E7404573", 1)}, 1},
            {"owner without tax number, errors", {owner(1, "E7404513", "Anna")}, {}, 0},
            {"no owner, hints", {{"/GW1/Lage/E7401124", {1, 1, 1}, "Weg"}}, {}, 1},
            {"numerator without denominator",
             {owner(1, "E7404513", "Anna"), share(1, "E7404570", "1")},
             {"E GW1_052 /GW1/Eigentuemer/Anteil/E7404570[1,1,1,1]"}},
            {"complete share", {owner(1, "E7404513", "Anna"), share(1, "E7404570", "1"), share(1, "E7404571", "2")}, {}},
            {"no share", {owner(1, "E7404513", "Anna")}, {}},
            {"born tomorrow", {owner(1, "E7404518", "16.03.2024")}, {at("E", "GW1_069", "E7404518", 1)}},
            {"born today", {owner(1, "E7404518", "15.03.2024")}, {}},
            {"born yesterday", {owner(1, "E7404518", "14.03.2024")}, {}},
            {"impossible date", {owner(1, "E7404518", "31.02.2030")}, {}},
            {"third owner born next year",
             {owner(1, "E7404518", "01.01.2000"), taxNumber1, owner(3, "E7404518", "01.01.2025")},
             {at("E", "GW1_069", "E7404518", 3), at("H", "GW1_051", "E7404573", 3)},
             3},
        },
        rules);
}

// Cases the formal check masks: the rules alone on values put into the store.
TEST(MainFormOwnerPersonRules, RulesAloneOnStoredValues) {
    {
        // GW1_050 reports at the salutation, not at the identification number: owner 1 with 12
        // gets the finding, owner 2 with 03 and the same number gets none. The values go in before
        // the first run(), because that call builds the identifier tables and the controller.
        StoreRun run;
        run.set("E7404510", {1, 1, 1}, "12").set("E7404519", {1, 1, 1}, "12345678901");
        run.set("E7404510", {1, 2, 1}, "03").set("E7404519", {1, 2, 1}, "12345678901");
        run.run(gw::mvk_GW1_050);
        EXPECT_EQ(run.lines(), (std::vector<std::string>{at("E", "GW1_050", "E7404510", 1)}));
        EXPECT_EQ(run.ergebnis.findings[0].text,
                  "Die Angabe einer persönlichen Identifikationsnummer ist nur bei einer natürlichen Einzelperson "
                  "(Anredeschlüssel: ohne Anrede, Herrn beziehungsweise Frau) zulässig.");
    }
    {
        StoreRun run;
        // Salutation 07 with a birth date is an error in the table above. Refusing the salutation
        // after setting it makes it unusable for the rules, so no finding may come.
        run.set("E7404510", {1, 1, 1}, "07").set("E7404518", {1, 1, 1}, "01.01.1980").refuse("E7404510", {1, 1, 1});
        run.run(gw::mvk_GW1_049).run(gw::mvk_GW1_050);
        EXPECT_TRUE(run.lines().empty());
    }
    {
        StoreRun run;
        // The year lies after the reference time, but 31 February does not exist, and a date that
        // cannot be read as a day must not count as a future one.
        run.set("E7404518", {1, 1, 1}, "31.02.2030").run(gw::mvk_GW1_069);
        EXPECT_TRUE(run.lines().empty());
    }
    {
        StoreRun run;
        // Both dates lie in the future, yet the finding comes for owner 999 and not for owner
        // 1000, which marks the upper end of the occurrences the rule reports.
        run.set("E7404518", {1, 999, 1}, "01.01.2030").set("E7404518", {1, 1000, 1}, "01.01.2030");
        run.run(gw::mvk_GW1_069);
        EXPECT_EQ(run.lines(), (std::vector<std::string>{at("E", "GW1_069", "E7404518", 999)}));
        EXPECT_EQ(run.ergebnis.findings[0].text, "Das Geburtsdatum des Eigentümers/der Eigentümerin liegt in der Zukunft.");
    }
    {
        // The current date follows the run's reference time.
        StoreRun run;
        // With the clock at 1 January 2031 a birth on 1 January 2030 is a year past, while it
        // would be in the future at the usual reference time. The time is set before run() hands
        // the options to the controller.
        run.options.now = boost::posix_time::ptime(boost::gregorian::date(2031, 1, 1), boost::posix_time::hours(1));
        run.set("E7404518", {1, 1, 1}, "01.01.2030").run(gw::mvk_GW1_069);
        EXPECT_TRUE(run.lines().empty());
    }
}

const std::string kMark = "/GW1/GW4/E7413101";

// GW1_032 depends on the annexes below GW2 and GW3 as well as on the mark. One exemption entry
// silences it, even in a later occurrence, while plain annex data does not. For example, {1, 2, 1,
// 3, 2, 1} on the use path is the second use of the third parcel in the second
// Ang_Grundsteuerwert.
TEST(MainFormExemptionReferenceRule, MarkWithoutExemptionData) {
    const std::string error = "E GW1_032 " + kMark + "[1,1,1]";
    const Value mark{kMark, {1, 1, 1}, "1"};
    const std::string use = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/";
    expectCases(
        {
            {"marked, no annexes", {mark}, {error}},
            {"marked, plain property annex", {mark, {"/GW2/Ang_Grund/Ang_Flaeche/E7403010", {1, 1, 1, 1}, "5"}}, {error}},
            {"marked, exempt garage of the third building",
             {mark, {"/GW2/Ang_Wohn/Garagen/Befreiung/E7421001", {1, 3, 1, 1, 1}, "Kirche"}},
             {}},
            {"marked, use-type number of a parcel use", {mark, {use + "E7440504", {1, 2, 1, 3, 2, 1}, "6"}}, {}},
            {"marked, privileged area of a parcel use", {mark, {use + "E7440503", {1, 1, 1, 1, 1, 1}, "10"}}, {}},
            {"marked, whole farm exempt", {mark, {"/GW3/Ang_Befreiung/Gesamt/E7431362", {1, 1, 1, 1}, "6"}}, {}},
            {"marked, exemption of the second land area",
             {mark, {"/GW2/Ang_Grund/Ang_Flaeche/Steuerbefreiung/E7403012", {1, 1, 2, 1, 1}, "Kirche"}},
             {}},
            {"not marked", {{"/GW1/Lage/E7401124", {1, 1, 1}, "Weg"}}, {}},
        },
        {"GW1_032"});
}

// The table above tries just a few places, so the sizes here catch an entry added to or dropped
// from the two sets, and the names pin one end of each.
TEST(MainFormExemptionReferenceRule, ExemptionDataSet) {
    EXPECT_EQ(gw::gw1::exemptionDataContainers().size(), 19u);
    EXPECT_EQ(gw::gw1::exemptionDataFields().size(), 2u);
    EXPECT_EQ(gw::gw1::exemptionDataContainers().front().getName(), "/GW2/Ang_Befreiung");
    EXPECT_EQ(gw::gw1::exemptionDataFields().back().getName(), "E7440503");
    Declaration d;
    d.add(kMark, {1, 1, 1}, "1");
    d.check(0);
    // text() returns "(mehrere)" for several findings and an empty string for none, so this
    // comparison also holds the rule to a single finding.
    EXPECT_EQ(d.text("GW1_032"),
              "Sie haben auf dem Hauptvordruck angegeben, dass für den gesamten oder teilweisen Grundbesitz die "
              "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine Ermäßigung der "
              "Grundsteuermesszahl vorliegen. Es wurden aber keine diesbezüglichen Angaben zur Grundsteuerbefreiung/ "
              "-ermäßigung auf der Anlage Grundstück beziehungsweise der Anlage Land- und Forstwirtschaft erklärt.");
}

const std::string kAssistance = "/GW1/Unterschrift/Mitwirkung/";
Value assisted(const std::string& field, const std::string& value) { return {kAssistance + field, {1, 1, 1, 1}, value}; }
std::string on(const std::string& kind, const std::string& ruleId, const std::string& field) {
    return kind + " " + ruleId + " " + kAssistance + field + "[1,1,1,1]";
}

// The client number, the yes field and the details of the assisting party are left out in turn, to
// show which gap sets off which rule.
TEST(MainFormAssistanceRules, ClientNumbersAndTheAssistingParty) {
    const std::set<std::string> rules{"GW1_062", "GW1_063", "GW1_064", "GW1_065", "GW1_066", "GW1_067"};
    // The findings of a client number standing alone. GW1_062 and GW1_064 share the name field as
    // their place, and the errors come before the hints because the comparison keeps the order.
    const std::vector<std::string> clientOnly{on("E", "GW1_062", "E7415901"), on("E", "GW1_064", "E7415901"),
                                              on("E", "GW1_066", "E7416201"), on("H", "GW1_063", "E7416501"),
                                              on("H", "GW1_065", "E7416101"), on("H", "GW1_067", "E7416301")};
    const Value name = assisted("E7415901", "Berater"), street = assisted("E7416101", "Weg 1"),
                town = assisted("E7416201", "12345 Ort"), phone = assisted("E7416301", "0301234"),
                yes = assisted("E7415801", "1"), client = assisted("E7416501", "4711");
    // GW1_062 and GW1_063 need a client number, so they are absent from the row with the yes field
    // alone. GW1_062 wants name, street and town together: without the town it still reports at
    // the name field, although a name is given. GW1_063 goes away once the yes field is set, and
    // it is placed at E7416501 even when the number stands in E7416701.
    expectCases(
        {
            {"no group", {{"/GW1/Lage/E7401124", {1, 1, 1}, "Weg"}}, {}, 3},
            {"client number only", {client}, clientOnly, 3},
            {"client number for the notices only", {assisted("E7416701", "4711")}, clientOnly, 3},
            {"client number only, errors", {client},
             {on("E", "GW1_062", "E7415901"), on("E", "GW1_064", "E7415901"), on("E", "GW1_066", "E7416201")}, 0},
            {"no telephone", {client, name, street, town, yes}, {on("H", "GW1_067", "E7416301")}, 3},
            {"no postcode and town", {client, name, street, phone, yes},
             {on("E", "GW1_062", "E7415901"), on("E", "GW1_066", "E7416201")}, 3},
            {"yes field only", {yes},
             {on("E", "GW1_064", "E7415901"), on("E", "GW1_066", "E7416201"), on("H", "GW1_065", "E7416101"),
              on("H", "GW1_067", "E7416301")},
             3},
            {"complete without client number", {name, street, town, phone}, {}, 3},
        },
        rules);
}

// A client number alone sets off all six rules, so one check with kind 3, which brings errors and
// hints, serves every comparison below.
TEST(MainFormAssistanceRules, Texts) {
    Declaration d;
    d.add(kAssistance + "E7416501", {1, 1, 1, 1}, "4711");
    d.check(3);
    EXPECT_EQ(d.text("GW1_064"), "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung "
                                 "getätigt. Bitte geben Sie den Namen des/der Mitwirkenden an.");
    EXPECT_EQ(d.text("GW1_067"),
              "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben Sie die "
              "Telefonnummer des/der Mitwirkenden an, unter der das Finanzamt Rückfragen telefonisch klären kann.");
    EXPECT_EQ(d.text("GW1_063"),
              "Es wurden Angaben im Feld Mandantennummer getätigt, die Mitwirkung eines Angehörigen der "
              "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes wurde jedoch nicht angegeben. "
              "Da die Mandantennummer in der Regel von Angehörigen der steuerberatenden Berufe verwendet wird, "
              "erscheint dies unplausibel. Sofern die Steuererklärung unter Mitwirkung eines Angehörigen der "
              "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes erfolgt ist, geben Sie dies "
              "bitte entsprechend an.");
    EXPECT_EQ(d.text("GW1_062"),
              "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Steuererklärung vorbehalten, daher müssen "
              "bei Angabe einer Mandantennummer auch Angaben zum Namen und zur Straßenadresse (bestehend aus Straße "
              "und Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der Erklärung getätigt werden.");
    // text() does not give the rule path, so the finding is looked up by its id. The rule path is
    // the group's path with the rule id appended, whereas the finding's own path ends in the field
    // E7416101.
    for (const auto& f : d.ergebnis.findings)
        if (f.ruleId == "GW1_065") {
            EXPECT_EQ(f.rulePath, "/GW1/Unterschrift/Mitwirkung/GW1_065");
        }
}

}  // namespace
