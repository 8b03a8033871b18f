/*
 * Tests the rules that judge the property type, E7401322, against the unit on the main form, the
 * kinds of buildings entered, further usable areas and the number of flats. Each case feeds a few
 * values to one rule through expectCases and lists the findings it must give, often next to a
 * neighbouring case that must stay silent. Wherever the cause lies, the finding is expected at the
 * type field. The flat count rules give hints, the others errors, and the cases ending in {2} show
 * rules that report in spite of that restriction.
 */
#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

// The expected texts below are matched with their rules by number. They repeat the rules' wording,
// so both sides have to change together.
const std::string k001 = "Die Grundstücksart wurde nicht angegeben.";
const std::string k002 =
    "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein unbebautes Grundstück erklärt. Auf "
    "der "
    "Anlage Grundstück wurde jedoch bei der Art des Grundstücks ein bebautes Grundstück (Wohngrundstück "
    "beziehungsweise Nichtwohngrundstück) angegeben.";
// Mirror image of k002: there the main form says undeveloped and the annex developed, here it is
// the other way round.
const std::string k003 =
    "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein bebautes Grundstück erklärt. Auf "
    "der "
    "Anlage Grundstück wurde jedoch bei der Art des Grundstücks ein unbebautes Grundstück angegeben.";
const std::string k007 =
    "Die Grundstücksart \"Unbebautes Grundstück\" und \"Angaben zu Gebäuden\" schließen sich aus.";
// Used when residential and non-residential buildings occur together; k009 and k020 cover the
// cases where the kind required by the type is absent.
const std::string k008 = "Es wurden sowohl Angaben zum Ertragswert, als auch zum Sachwert gemacht.";
const std::string k009 = "Bei Wohngrundstücken müssen Angaben zum Ertragswert gemacht werden.";
const std::string k020 = "Bei Nichtwohngrundstücken müssen Angaben zum Sachwert gemacht werden.";
const std::string k034 =
    "Sie haben bei den Wohngrundstücken zum Ertragswert weitere Nutzflächen, die keine Wohnflächen sind "
    "(ohne "
    "Zubehörräume wie zum Beispiel Keller, Waschküche) angegeben. Diese Angaben sind nur für "
    "Mietwohngrundstücke "
    "zulässig.";
// The texts for the three flat count rules go with hint() and not error(), because an unusual
// number of flats is only to be checked by the user.
const std::string k1031 =
    "Es wurde als Art des Grundstücks ein Einfamilienhaus angegeben. Dieses besteht im Normalfall aus genau "
    "einer "
    "Wohnung. Sie haben insgesamt bei den Angaben zu Wohnungen aber mehr als eine Wohnung erklärt. Bitte "
    "prüfen Sie "
    "Ihre Angaben.";
const std::string k1032 =
    "Es wurde als Art des Grundstücks ein Zweifamilienhaus angegeben. Dieses besteht im Normalfall aus genau "
    "zwei "
    "Wohnungen. Sie haben insgesamt bei den Angaben zu Wohnungen aber nicht genau zwei Wohnungen erklärt. "
    "Bitte "
    "prüfen Sie ihre Angaben.";
const std::string k1033 =
    "Es wurde als Art des Grundstücks ein Mietwohngrundstück angegeben. Dieses besteht in der Regel aus mehr "
    "als "
    "zwei Wohnungen. Sie haben insgesamt bei den Angaben zu Wohnungen aber nicht mehr als zwei Wohnungen "
    "erklärt. "
    "Bitte prüfen Sie Ihre Angaben.";

// Indices of the type field, and so of every finding in this file, even if the cause is a value in
// building 5 or 7.
const std::vector<int> kType{1, 1, 1};

// A residential building n with a value in its first flat class, a non-residential one with its building
// type.
Value residential(int n) { return v("E7403131", {1, n, 1, 1, 1}, "1"); }
// Three indices are enough here, with the building in second place, while the flat fields of
// residential() need five.
Value nonResidential(int n) { return v("E7403212", {1, n, 1}, "1"); }
// Flats of a class (E7403131, E7403141 or E7403151) or further rooms (E7403121) in building n.
Value flats(const char* field, int n, const char* count) { return v(field, {1, n, 1, 1, 1}, count); }

// Pairs each unit with types on both sides of the line: unit 1 clashes with type 7 (GW2_002), unit
// 2 with type 1 (GW2_003), and unit 3 with neither. GW2_007 then rejects type 1 as soon as a
// building of either kind exists, also if it is only building 7. GW2_008 and GW2_009 must not both
// report: with both kinds of buildings only GW2_008 does, and GW2_009 is left for residential
// types without a residential building. One such building under any number satisfies it, as
// building 3 does for type 5.
TEST(GW2PropertyType, TypeAgainstMainFormAndBuildings) {
    // A plot area is enough to make the annex exist without a type. Without it GW2_001 has no
    // annex to complain about and stays silent.
    const Value plot = v("E7403010", {1, 1, 1, 1}, "500");
    expectCases({
        {"no annex: 001 needs the annex", &gw::mvk_GW2_001, {unit("2")}, {}},
        {"annex without type", &gw::mvk_GW2_001, {plot}, {error("GW2_001", "E7401322", kType, k001)}},
        {"annex with type", &gw::mvk_GW2_001, {plot, type("2")}, {}},
        {"annex without type: 002 silent", &gw::mvk_GW2_002, {plot, unit("1")}, {}},
        {"no annex: 002 silent", &gw::mvk_GW2_002, {unit("1")}, {}},
        {"unit 1, type 1", &gw::mvk_GW2_002, {unit("1"), type("1")}, {}},
        {"unit 1, type 7",
         &gw::mvk_GW2_002,
         {unit("1"), type("7")},
         {error("GW2_002", "E7401322", kType, k002)}},
        {"unit 2, type 1: 003",
         &gw::mvk_GW2_003,
         {unit("2"), type("1")},
         {error("GW2_003", "E7401322", kType, k003)}},
        {"unit 2, type 1: not 002", &gw::mvk_GW2_002, {unit("2"), type("1")}, {}},
        {"unit 3, type 1: not 003", &gw::mvk_GW2_003, {unit("3"), type("1")}, {}},
        {"unit 3, type 7: not 002", &gw::mvk_GW2_002, {unit("3"), type("7")}, {}},
        {"type 1 with a non-residential building",
         &gw::mvk_GW2_007,
         {type("1"), nonResidential(1)},
         {error("GW2_007", "E7401322", kType, k007)}},
        {"type 1 with a residential building 7",
         &gw::mvk_GW2_007,
         {type("1"), residential(7)},
         {error("GW2_007", "E7401322", kType, k007)}},
        {"type 1 without buildings", &gw::mvk_GW2_007, {type("1")}, {}},
        {"type 2 with buildings: not 007", &gw::mvk_GW2_007, {type("2"), residential(1)}, {}},
        {"007 is not restricted",
         &gw::mvk_GW2_007,
         {type("1"), nonResidential(1)},
         {error("GW2_007", "E7401322", kType, k007)},
         {2}},
        {"type 4 with both kinds",
         &gw::mvk_GW2_008,
         {type("4"), residential(1), nonResidential(1)},
         {error("GW2_008", "E7401322", kType, k008)}},
        {"both kinds: no 009", &gw::mvk_GW2_009, {type("4"), residential(1), nonResidential(1)}, {}},
        {"both kinds without a type", &gw::mvk_GW2_008, {residential(1), nonResidential(1)}, {}},
        {"type 4 without residential buildings",
         &gw::mvk_GW2_009,
         {type("4"), nonResidential(1)},
         {error("GW2_009", "E7401322", kType, k009)}},
        {"type 5 with a residential building", &gw::mvk_GW2_009, {type("5"), residential(3)}, {}},
        {"type 6 without residential buildings", &gw::mvk_GW2_009, {type("6")}, {}},
        {"009 is not restricted",
         &gw::mvk_GW2_009,
         {type("2")},
         {error("GW2_009", "E7401322", kType, k009)},
         {2}},
    });
}

// GW2_020 asks for a non-residential building. A residential one does not replace it, as type 9
// shows, and one under any number will do, as building 4 does for type 6. Without a type the rule
// is silent.
TEST(GW2PropertyType, NonResidentialTypeWithoutBuildings) {
    // Kept in a vector rather than passed directly, so that the loop below can add its cases
    // before the single call of expectCases.
    std::vector<Case> cases{
        {"type 7 without buildings",
         &gw::mvk_GW2_020,
         {type("7")},
         {error("GW2_020", "E7401322", kType, k020)}},
        {"type 9 with a residential building only",
         &gw::mvk_GW2_020,
         {type("9"), residential(1)},
         {error("GW2_020", "E7401322", kType, k020)}},
        {"type 6 with one non-residential building", &gw::mvk_GW2_020, {type("6"), nonResidential(4)}, {}},
        {"no type", &gw::mvk_GW2_020, {nonResidential(1)}, {}},
    };
    // Types 1 to 5 need no non-residential building, so a declaration with nothing but the type
    // draws no GW2_020. The code doubles as the description of the case.
    for (const char* code : {"1", "2", "3", "4", "5"})
        cases.push_back({code, &gw::mvk_GW2_020, {type(code)}, {}});
    // Runs the four cases written out and the five added by the loop.
    expectCases(cases);
}

// The usable area alone decides, together with the type: types 2 and 3 are reported, type 4 is
// allowed to have it, and a missing type gives no finding. Type 3 is tested without a residential
// building value in building 1, so the rule must not depend on one.
TEST(GW2PropertyType, FurtherUsableAreasOnlyForRentalProperties) {
    // Placed in building 5 while residential(1) fills building 1, so a rule that looked only at
    // the first building would miss it.
    const Value usableInFifth = v("E7423162", {1, 5, 1, 1, 1}, "20");
    expectCases({
        {"type 4 with usable areas", &gw::mvk_GW2_034, {type("4"), residential(1), usableInFifth}, {}},
        {"type 2 with usable areas in building 5",
         &gw::mvk_GW2_034,
         {type("2"), residential(1), usableInFifth},
         {error("GW2_034", "E7401322", kType, k034)}},
        {"no type", &gw::mvk_GW2_034, {residential(1), usableInFifth}, {}},
        {"type 2 without usable areas", &gw::mvk_GW2_034, {type("2"), residential(1)}, {}},
        {"034 is not restricted",
         &gw::mvk_GW2_034,
         {type("3"), usableInFifth},
         {error("GW2_034", "E7401322", kType, k034)},
         {2}},
    });
}

// The rules add up the flats of three size classes over the buildings, and E7403121, further
// rooms, does not count. For type 2, GW2_1031 gives a hint above one flat: 1 + 1 in two buildings,
// or 0 + 0 + 2 in the three classes. For type 3, GW2_1032 accepts exactly two, so 1 and 3 both
// draw the hint. For type 4, GW2_1033 gives it for 1 and 2 but not for 3, and a sum of 0 is
// silent. The 4 + 8 = 12 flats make sure of a comparison by number, since "12" sorts before "2" as
// text.
TEST(GW2PropertyType, NumberOfFlats) {
    expectCases({
        {"one-family house with one flat", &gw::mvk_GW2_1031, {type("2"), flats("E7403131", 1, "1")}, {}},
        {"one flat in each of two buildings",
         &gw::mvk_GW2_1031,
         {type("2"), flats("E7403131", 1, "1"), flats("E7403131", 2, "1")},
         {hint("GW2_1031", "E7401322", kType, k1031)}},
        {"two flats of 60 to 100 m²",
         &gw::mvk_GW2_1031,
         {type("2"), flats("E7403141", 1, "2")},
         {hint("GW2_1031", "E7401322", kType, k1031)}},
        {"flats of all three classes",
         &gw::mvk_GW2_1031,
         {type("2"), flats("E7403131", 1, "0"), flats("E7403141", 1, "0"), flats("E7403151", 1, "2")},
         {hint("GW2_1031", "E7401322", kType, k1031)}},
        {"only further rooms", &gw::mvk_GW2_1031, {type("2"), flats("E7403121", 1, "3")}, {}},
        {"no flat counts", &gw::mvk_GW2_1031, {type("2"), v("E7403114", {1, 1, 1}, "1990")}, {}},
        {"one-family house, other types", &gw::mvk_GW2_1031, {type("3"), flats("E7403131", 1, "5")}, {}},
        {"not restricted",
         &gw::mvk_GW2_1031,
         {type("2"), flats("E7403131", 1, "2")},
         {hint("GW2_1031", "E7401322", kType, k1031)},
         {2}},
        {"two-family house with two flats",
         &gw::mvk_GW2_1032,
         {type("3"), flats("E7403131", 1, "1"), flats("E7403151", 3, "1")},
         {}},
        {"two-family house with one flat",
         &gw::mvk_GW2_1032,
         {type("3"), flats("E7403131", 1, "1")},
         {hint("GW2_1032", "E7401322", kType, k1032)}},
        {"two-family house with three flats",
         &gw::mvk_GW2_1032,
         {type("3"), flats("E7403141", 2, "3")},
         {hint("GW2_1032", "E7401322", kType, k1032)}},
        {"rental property with three flats", &gw::mvk_GW2_1033, {type("4"), flats("E7403131", 1, "3")}, {}},
        {"rental property with twelve flats",
         &gw::mvk_GW2_1033,
         {type("4"), flats("E7403131", 1, "4"), flats("E7403141", 9, "8")},
         {}},
        {"rental property with one flat",
         &gw::mvk_GW2_1033,
         {type("4"), flats("E7403131", 1, "1")},
         {hint("GW2_1033", "E7401322", kType, k1033)}},
        {"rental property with two flats",
         &gw::mvk_GW2_1033,
         {type("4"), flats("E7403131", 1, "1"), flats("E7403151", 1, "1")},
         {hint("GW2_1033", "E7401322", kType, k1033)}},
        {"rental property with 0 flats", &gw::mvk_GW2_1033, {type("4"), flats("E7403131", 1, "0")}, {}},
    });
}

// A flat count the formal check refused is not applicable: with up to 100 buildings every building is looked
// at and the sum is invalid, so the comparisons are False.
TEST(GW2PropertyType, RefusedFlatCountAmongFewBuildings) {
    // The flats in buildings 1 and 100 make 1 + 1 = 2, which alone would draw the GW2_1031 hint
    // for type 2. The empty expectation therefore shows that the refused "-" in building 50 takes
    // effect. Building 100 is the last number for which every building is looked at.
    expectCases({
        {"refused count beside two flats",
         &gw::mvk_GW2_1031,
         {type("2"), flats("E7403131", 1, "1"), v("E7403131", {1, 50, 1, 1, 1}, "-"),
          flats("E7403131", 100, "1")},
         {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
