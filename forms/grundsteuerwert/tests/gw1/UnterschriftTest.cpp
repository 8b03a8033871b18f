// Main form GW1, the person who assisted (gw1/Unterschrift.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

const std::string kAssistance = "/GW1/Unterschrift/Mitwirkung/";
// The indices are fixed at [1,1,1,1], the same ones on() writes into the expected lines, so the
// two helpers have to change together.
Value assisted(const std::string& field, const std::string& value) {
    return {kAssistance + field, {1, 1, 1, 1}, value};
}
// Builds the expected line from the kind, the rule id and the indexed path: on("H", "GW1_067",
// "E7416301") gives H GW1_067 /GW1/Unterschrift/Mitwirkung/E7416301[1,1,1,1].
std::string on(const std::string& kind, const std::string& ruleId, const std::string& field) {
    return kind + " " + ruleId + " " + kAssistance + field + "[1,1,1,1]";
}

TEST(GW1Unterschrift, ClientNumbersAndTheAssistingParty) {
    // The ids whose findings are compared. GW1_711 has to stay out: it also reports a yes field
    // without a name, as the last test shows, and the expected lines of the yes field case do not
    // list it.
    const std::set<std::string> rules{"GW1_062", "GW1_063", "GW1_064", "GW1_065", "GW1_066", "GW1_067"};
    // The errors come before the hints, not in id order. The findings lie at the field still to be
    // filled in, but GW1_063 points at the client number field E7416501, even when the number was
    // entered in E7416701.
    const std::vector<std::string> clientOnly{on("E", "GW1_062", "E7415901"), on("E", "GW1_064", "E7415901"),
                                              on("E", "GW1_066", "E7416201"), on("H", "GW1_063", "E7416501"),
                                              on("H", "GW1_065", "E7416101"), on("H", "GW1_067", "E7416301")};
    const Value name = assisted("E7415901", "Berater"), street = assisted("E7416101", "Weg 1"),
                town = assisted("E7416201", "12345 Ort"), phone = assisted("E7416301", "0301234"),
                yes = assisted("E7415801", "1"), client = assisted("E7416501", "4711");
    // The number closing a case decides whether hints appear: the same client number gives six
    // lines with 3 and the three errors with 0. GW1_062 asks for name and full address together,
    // so a missing postcode and town raises it at the name field although the name is there.
    // Without a client number GW1_062 and GW1_063 stay silent, as the yes field case shows.
    expectCases(
        {
            {"no group", {{"/GW1/Lage/E7401124", {1, 1, 1}, "Weg"}}, {}, 3},
            {"client number only", {client}, clientOnly, 3},
            {"client number for the notices only", {assisted("E7416701", "4711")}, clientOnly, 3},
            {"client number only, errors",
             {client},
             {on("E", "GW1_062", "E7415901"), on("E", "GW1_064", "E7415901"), on("E", "GW1_066", "E7416201")},
             0},
            {"no telephone", {client, name, street, town, yes}, {on("H", "GW1_067", "E7416301")}, 3},
            {"no postcode and town",
             {client, name, street, phone, yes},
             {on("E", "GW1_062", "E7415901"), on("E", "GW1_066", "E7416201")},
             3},
            {"yes field only",
             {yes},
             {on("E", "GW1_064", "E7415901"), on("E", "GW1_066", "E7416201"), on("H", "GW1_065", "E7416101"),
              on("H", "GW1_067", "E7416301")},
             3},
            {"complete without client number", {name, street, town, phone}, {}, 3},
        },
        rules);
}

TEST(GW1Unterschrift, Texts) {
    Declaration d;
    d.add(kAssistance + "E7416501", {1, 1, 1, 1}, "4711");
    // Has to run before the texts are read; 3 lets in the hints GW1_063 and GW1_067 as well as the
    // errors.
    d.check(3);
    EXPECT_EQ(d.text("GW1_064"),
              "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung "
              "getätigt. Bitte geben Sie den Namen des/der Mitwirkenden an.");
    EXPECT_EQ(
        d.text("GW1_067"),
        "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben "
        "Sie die "
        "Telefonnummer des/der Mitwirkenden an, unter der das Finanzamt Rückfragen telefonisch klären kann.");
    EXPECT_EQ(
        d.text("GW1_063"),
        "Es wurden Angaben im Feld Mandantennummer getätigt, die Mitwirkung eines Angehörigen der "
        "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes wurde jedoch nicht "
        "angegeben. "
        "Da die Mandantennummer in der Regel von Angehörigen der steuerberatenden Berufe verwendet wird, "
        "erscheint dies unplausibel. Sofern die Steuererklärung unter Mitwirkung eines Angehörigen der "
        "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes erfolgt ist, geben Sie "
        "dies "
        "bitte entsprechend an.");
    EXPECT_EQ(
        d.text("GW1_062"),
        "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Steuererklärung vorbehalten, daher "
        "müssen "
        "bei Angabe einer Mandantennummer auch Angaben zum Namen und zur Straßenadresse (bestehend aus "
        "Straße "
        "und Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der Erklärung getätigt werden.");
    for (const auto& f : d.ergebnis.findings)
        if (f.ruleId == "GW1_065") {
            // The rule path is the group's path with the rule id at its end, whereas the finding
            // itself lies at a field of the group.
            EXPECT_EQ(f.rulePath, "/GW1/Unterschrift/Mitwirkung/GW1_065");
        }
}

TEST(GW1Unterschrift, AssistedWithoutName) {
    // Here one rule function runs at a time, on values keyed by the bare field name, while the
    // finding still shows the full path. The rule works one way: a yes without a name is an error,
    // a name without a yes is not.
    expectRuleCases({
        {"assisted without name",
         {{"E7415801", {1, 1, 1, 1}, "1"}},
         &gw::mvk_GW1_711,
         {"E GW1_711 /GW1/Unterschrift/Mitwirkung/E7415901[1,1,1,1]"}},
        {"name without assisted", {{"E7415901", {1, 1, 1, 1}, "Berater"}}, &gw::mvk_GW1_711, {}},
        {"both",
         {{"E7415801", {1, 1, 1, 1}, "1"}, {"E7415901", {1, 1, 1, 1}, "Berater"}},
         &gw::mvk_GW1_711,
         {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
