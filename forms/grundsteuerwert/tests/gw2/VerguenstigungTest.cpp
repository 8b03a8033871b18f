/*
 * Checks four plausibility rules that set declared tax concessions against the kind of property.
 * Each case gives a rule a set of field values and lists the entries it must return, where an
 * empty list means silence. Rules 700 and 1601 react to the economic unit from the main form,
 * while 1602 and 1603 react to the property type, so the same declaration can trigger one rule and
 * leave another silent. The cases are gathered in one table, extended by two loops, and passed to
 * expectCases at the end.
 */
#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

// Adjacent literals are joined without a separator, so the blank at the end of a piece belongs to
// the expected text.
const std::string k700 =
    "Auf einem unbebauten Grundstück kann sich kein Gebäude, das ein Baudenkmal im Sinne des jeweiligen "
    "Landesdenkmalschutzgesetzes ist, befinden. Bitte prüfen Sie Ihre Eingaben.";
const std::string k1601 =
    "Sie haben auf der Anlage Grundstück bei den Angaben zu Grundsteuervergünstigungen erklärt, dass für den "
    "gesamten Grundbesitz die Voraussetzungen für eine Ermäßigung der Steuermesszahl vorliegen und haben "
    "dazu die "
    "Art der Vergünstigung angegeben. Laut den auf dem Hauptvordruck zur Art der wirtschaftlichen Einheit "
    "vorgenommenen Eintragungen handelt es sich jedoch um ein unbebautes Grundstück. Für unbebaute "
    "Grundstücke können "
    "die Ermäßigungen der Steuermesszahl nach § 15 Absatz 2, 3 oder 4 GrStG nicht gewährt werden. Bitte "
    "prüfen Sie "
    "Ihre Angaben.";
const std::string k1602 =
    "Sie haben auf der Anlage Grundstück bei den Angaben zu Grundsteuervergünstigungen erklärt, dass für den "
    "gesamten Grundbesitz die Voraussetzungen für eine Ermäßigung der Steuermesszahl vorliegen und haben "
    "dazu die "
    "Art der Vergünstigung angegeben. Laut der auf der Anlage Grundstück getätigten Angabe zur Art des "
    "Grundstücks "
    "handelt es sich jedoch um ein unbebautes Grundstück. Für unbebaute Grundstücke können die Ermäßigungen "
    "der "
    "Steuermesszahl nach § 15 Absatz 2, 3 oder 4 GrStG nicht gewährt werden. Bitte prüfen Sie Ihre Angaben.";
// The text names four non-residential kinds, which matches the four type codes 6 to 9 reported in
// the first loop below.
const std::string k1603 =
    "Sie haben bei den Angaben zu Grundsteuervergünstigungen erklärt, dass für den gesamten Grundbesitz die "
    "Voraussetzungen für eine Ermäßigung der Steuermesszahl vorliegen und haben dazu die Art der "
    "Vergünstigung "
    "angegeben. Laut der auf der Anlage Grundstück getätigten Angabe zur Art des Grundstücks handelt es sich "
    "jedoch "
    "um ein Nichtwohngrundstück (Teileigentum, Geschäftsgrundstück, gemischt genutztes Grundstück oder "
    "sonstiges "
    "bebautes Grundstück). Die Ermäßigungen der Steuermesszahl nach § 15 Absatz 2, 3 oder 4 GrStG werden nur "
    "für "
    "bebaute Wohngrundstücke gewährt. Bitte prüfen Sie Ihre Angaben.";

// Both the input values and the expected entries use this index path, so a change here moves both
// sides together.
const std::vector<int> kAt{1, 1, 1, 1};
Value concession(const char* code) { return v("E7441201", kAt, code); }
Value monument() { return v("E7421365", kAt, "1"); }

TEST(GW2WholeConcession, MonumentAndConcessionAgainstTheProperty) {
    // The optional last list of a case restricts the run; rules 700 and 1602 must report even
    // under {2}. Unit 2 with type 1 separates the two hints: 1601 stays silent because the unit is
    // developed, while 1602 still objects to the type. A monument without a concession code does
    // not trigger 1602.
    std::vector<Case> cases{
        {"monument on an undeveloped unit",
         &gw::mvk_GW2_700,
         {unit("1"), monument()},
         {error("GW2_700", "E7421365", kAt, k700)},
         {0}},
        {"monument on a developed unit", &gw::mvk_GW2_700, {unit("2"), monument()}, {}, {0}},
        {"monument on a farm", &gw::mvk_GW2_700, {unit("3"), monument()}, {}, {0}},
        {"no unit", &gw::mvk_GW2_700, {monument()}, {}, {0}},
        {"no monument", &gw::mvk_GW2_700, {unit("1"), concession("1")}, {}, {0}},
        {"not restricted",
         &gw::mvk_GW2_700,
         {unit("1"), monument()},
         {error("GW2_700", "E7421365", kAt, k700)},
         {2}},
        {"undeveloped unit: form-level hint",
         &gw::mvk_GW2_1601,
         {unit("1"), type("1"), concession("2")},
         {hint("GW2_1601", "E7441201", kAt, k1601)},
         {0}},
        {"undeveloped unit: annex hint",
         &gw::mvk_GW2_1602,
         {unit("1"), type("1"), concession("2")},
         {hint("GW2_1602", "E7441201", kAt, k1602)}},
        {"developed unit, undeveloped type",
         &gw::mvk_GW2_1601,
         {unit("2"), type("1"), concession("2")},
         {},
         {0}},
        {"developed unit, undeveloped type: annex",
         &gw::mvk_GW2_1602,
         {unit("2"), type("1"), concession("2")},
         {hint("GW2_1602", "E7441201", kAt, k1602)}},
        {"no concession type", &gw::mvk_GW2_1602, {type("1"), monument()}, {}},
        {"no concession type: unit", &gw::mvk_GW2_1601, {unit("1")}, {}, {0}},
        {"no type", &gw::mvk_GW2_1602, {concession("1")}, {}},
        {"not restricted",
         &gw::mvk_GW2_1602,
         {type("1"), concession("5")},
         {hint("GW2_1602", "E7441201", kAt, k1602)},
         {2}},
    };
    // The type code serves as case name and as input, so type 7 with concession 3 must give one
    // hint.
    for (const char* t : {"6", "7", "8", "9"})
        cases.push_back(
            {t, &gw::mvk_GW2_1603, {type(t), concession("3")}, {hint("GW2_1603", "E7441201", kAt, k1603)}});
    // Type 1 with a concession is already reported by 1602, so 1603 has to stay silent for it as
    // well as for types 2 to 5.
    for (const char* t : {"1", "2", "3", "4", "5"})
        cases.push_back({t, &gw::mvk_GW2_1603, {type(t), concession("3")}, {}});
    // Type 7 would be reported with a concession code; without one there is nothing to contradict.
    cases.push_back({"non-residential without concession type", &gw::mvk_GW2_1603, {type("7")}, {}});
    expectCases(cases);
}

}  // namespace

}  // namespace NUBO_TU
