/*
 * Checks the rules about a property's obliged party in tables: whether a party goes with a
 * heritable right or buildings on other land, whether name and address are complete, and which
 * kinds of address may be combined. Small builders turn a field, an index path and a text into a
 * value. Each row hands a rule such values together with the findings it expects, where an empty
 * list means the rule must stay silent. A finding about missing data is placed at a field the rule
 * wants filled, so rows often expect one at a field they never set.
 */
#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

// Adjacent literals join into one string, and the blank that ends a piece is the only gap between
// two words, so re-wrapping a text must keep it.
const std::string k027 =
    "Es wurden Angaben zu einem Erbbauverpflichteten oder einem wirtschaftlichen Eigentümer gemacht, jedoch "
    "keine "
    "Angabe zum Erbbaurecht (Zeile 37) oder zu einem auf fremden Grund und Boden errichteten Gebäude (Zeile "
    "38).";
const std::string k038 =
    "Es wurde angegeben, dass Gebäude auf fremden Grund und Boden errichtet wurden, jedoch wurden auf der "
    "Anlage "
    "Grundstück keinerlei Angaben zu Gebäuden auf Wohngrundstücken oder Nichtwohngrundstücken getätigt.";
const std::string k029 =
    "Bitte geben Sie den Namen beziehungsweise Firmennamen des/der Erbbauverpflichteten beziehungsweise des "
    "(wirtschaftlichen) Eigentümers / der (wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und "
    "Boden "
    "an.";
const std::string k031 = "Ein Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden.";
// Either postcode settles this rule, the domestic E7424301 or the foreign E7434401; with both
// empty the finding is expected at the domestic one.
const std::string k032 =
    "Bei der Adresse des/der Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) Eigentümers / der "
    "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden muss die Postleitzahl "
    "angegeben werden.";
const std::string k033 =
    "Bei der Adresse des/der Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) Eigentümers / der "
    "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden ist der Ort anzugeben.";
// Expected at the street field E7424101 whichever two kinds of address clash, even when that field
// is empty.
const std::string k036 =
    "Bitte geben Sie nur genau eine Adresse des/der Erbbauverpflichteten beziehungsweise des "
    "(wirtschaftlichen) "
    "Eigentümers/der (wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden an (entweder "
    "inländische Straßenadresse oder Großkundenadresse, inländische Postfachadresse, Auslandsadresse).";
// One text serves both gaps, a foreign postcode without a country and a country without a foreign
// postcode, and both are expected at E7434401.
const std::string k050 =
    "Bei der Adresse des/der Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) Eigentümers/der "
    "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden wurde eine Auslandsanschrift "
    "erklärt. "
    "Bei einer Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land (Ausland) angegeben werden.";
// This text and the two below go to hint() instead of error(), since a first name, street or
// number may truly not exist.
const std::string k301 =
    "Sie haben bei dem/der Erbbauverpflichteten beziehungsweise beim (wirtschaftlichen) Eigentümer/der "
    "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremden Grund und Boden keine Angaben im Feld "
    "\"Vorname\" "
    "gemacht. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser existiert.";
const std::string k302 =
    "Bei dem/der Erbbauverpflichteten beziehungsweise beim (wirtschaftlichen) Eigentümer/der "
    "(wirtschaftlichen) "
    "Eigentümerin des Gebäudes auf fremden Grund und Boden wurde keine Angabe zur Straße gemacht. Sofern die "
    "Adresse "
    "eine Straße beinhaltet, ergänzen Sie diese bitte.";
const std::string k303 =
    "Bei dem/der Erbbauverpflichteten beziehungsweise beim (wirtschaftlichen) Eigentümer/der "
    "(wirtschaftlichen) "
    "Eigentümerin des Gebäudes auf fremden Grund und Boden wurde keine Angabe zur Hausnummer gemacht. Sofern "
    "die "
    "Adresse eine Hausnummer beinhaltet, ergänzen Sie diese bitte.";

// Index path of the party's fields, one level longer than that of the marks. It must stay equal to
// the path in party(), or the expected findings no longer lie where the values are entered.
const std::vector<int> kAt{1, 1, 1, 1};
Value mark(const char* field) { return v(field, {1, 1, 1}, "1"); }  // E7401323 or E7401324
Value party(const char* field, const char* text) { return v(field, {1, 1, 1, 1}, text); }

// A complete domestic street address with name and first name.
Values street() {
    // Many rows below expect silence from exactly these six values. The suffix E7424202, the box
    // E7424302 and the foreign fields are left out, so that a row can add the box and get one
    // conflict.
    return {party("E7423901", "Erika"), party("E7424001", "Muster"), party("E7424101", "Hauptstraße"),
            party("E7424201", "1"),     party("E7424301", "10115"),  party("E7424303", "Berlin")};
}
// The first list comes in by value and the second is appended to that copy, so a shared constant
// such as nameOnly stays unchanged from row to row. Nothing is merged: a field present in both
// lists would appear twice.
Values with(Values values, const Values& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// Rule 027 leads from the party to the marks: party data needs E7401323 or E7401324, but a mark
// without a party is fine. Rule 038 leads from E7401324 to the buildings, and the year 1990 at {1,
// 3, 1} shows that building 3 counts even if 1 and 2 are empty. The row ending in {2} expects the
// same error as the first row, so a restriction must not silence 027.
TEST(GW2HeritableRight, MarksAgainstTheObligedPartyAndTheBuildings) {
    expectCases({
        {"name and address without marks",
         &gw::mvk_GW2_027,
         street(),
         {error("GW2_027", "E7401323", {1, 1, 1}, k027)}},
        {"with the heritable right", &gw::mvk_GW2_027, with(street(), {mark("E7401323")}), {}},
        {"with buildings on other land", &gw::mvk_GW2_027, with(street(), {mark("E7401324")}), {}},
        {"marks without a party", &gw::mvk_GW2_027, {mark("E7401323")}, {}},
        {"not restricted", &gw::mvk_GW2_027, street(), {error("GW2_027", "E7401323", {1, 1, 1}, k027)}, {2}},
        {"other land with a non-residential building",
         &gw::mvk_GW2_038,
         {mark("E7401324"), v("E7403212", {1, 1, 1}, "1")},
         {}},
        {"other land with a residential building 3",
         &gw::mvk_GW2_038,
         {mark("E7401324"), v("E7403114", {1, 3, 1}, "1990")},
         {}},
        {"other land without buildings",
         &gw::mvk_GW2_038,
         {mark("E7401324")},
         {error("GW2_038", "E7401324", {1, 1, 1}, k038)}},
        {"no mark", &gw::mvk_GW2_038, {mark("E7401323")}, {}},
    });
}

// Seven rules run first without a party and then with the full street address, silent both times;
// later rows set single fields or combine them. For 036 a domestic postcode goes with a street or
// a box but not with a foreign postcode, and a suffix alone already counts as a street address, so
// "a" with box 1234 fails. Street and number may also belong to a foreign address: Ring 3 with
// 1010 and 070 passes.
TEST(GW2HeritableRight, ObligedPartysNameAndAddress) {
    // The mark keeps the input from being empty, so silence here shows that the rules depend on
    // party fields and not on just any value.
    const Values noParty{mark("E7401323")};
    expectCases({
        {"no party: 029", &gw::mvk_GW2_029, noParty, {}},
        {"no party: 032", &gw::mvk_GW2_032, noParty, {}},
        {"no party: 033", &gw::mvk_GW2_033, noParty, {}},
        {"no party: 036", &gw::mvk_GW2_036, noParty, {}},
        {"no party: 301", &gw::mvk_GW2_301, noParty, {}},
        {"no party: 302", &gw::mvk_GW2_302, noParty, {}},
        {"no party: 303", &gw::mvk_GW2_303, noParty, {}},
        {"complete: 029", &gw::mvk_GW2_029, street(), {}},
        {"complete: 032", &gw::mvk_GW2_032, street(), {}},
        {"complete: 033", &gw::mvk_GW2_033, street(), {}},
        {"complete: 036", &gw::mvk_GW2_036, street(), {}},
        {"complete: 301", &gw::mvk_GW2_301, street(), {}},
        {"complete: 302", &gw::mvk_GW2_302, street(), {}},
        {"complete: 303", &gw::mvk_GW2_303, street(), {}},
        {"place only: name",
         &gw::mvk_GW2_029,
         {party("E7424303", "Berlin")},
         {error("GW2_029", "E7424001", kAt, k029)}},
        {"name without place",
         &gw::mvk_GW2_033,
         {party("E7424001", "Muster")},
         {error("GW2_033", "E7424303", kAt, k033)}},
        {"neither postcode",
         &gw::mvk_GW2_032,
         {party("E7424001", "Muster")},
         {error("GW2_032", "E7424301", kAt, k032)}},
        {"foreign postcode alone", &gw::mvk_GW2_032, {party("E7434401", "1010")}, {}},
        {"domestic postcode alone", &gw::mvk_GW2_032, {party("E7424301", "10115")}, {}},
        {"suffix without number",
         &gw::mvk_GW2_031,
         {party("E7424202", "a")},
         {error("GW2_031", "E7424202", kAt, k031)}},
        {"number without suffix", &gw::mvk_GW2_031, {party("E7424201", "1")}, {}},
        {"number with suffix", &gw::mvk_GW2_031, {party("E7424201", "1"), party("E7424202", "a")}, {}},
        {"street and post-office box",
         &gw::mvk_GW2_036,
         with(street(), {party("E7424302", "1234")}),
         {error("GW2_036", "E7424101", kAt, k036)}},
        {"foreign country and post-office box",
         &gw::mvk_GW2_036,
         {party("E7434402", "070"), party("E7424302", "1234")},
         {error("GW2_036", "E7424101", kAt, k036)}},
        {"foreign postcode and domestic postcode",
         &gw::mvk_GW2_036,
         {party("E7434401", "1010"), party("E7424301", "10115")},
         {error("GW2_036", "E7424101", kAt, k036)}},
        {"suffix alone is a street address",
         &gw::mvk_GW2_036,
         {party("E7424202", "a"), party("E7424302", "1234")},
         {error("GW2_036", "E7424101", kAt, k036)}},
        {"post-office box with domestic postcode",
         &gw::mvk_GW2_036,
         {party("E7424302", "1234"), party("E7424301", "10115")},
         {}},
        {"domestic postcode alone", &gw::mvk_GW2_036, {party("E7424301", "10115")}, {}},
        {"foreign address with street and number",
         &gw::mvk_GW2_036,
         {party("E7424101", "Ring"), party("E7424201", "3"), party("E7434401", "1010"),
          party("E7434402", "070")},
         {}},
        {"foreign postcode without country",
         &gw::mvk_GW2_050,
         {party("E7434401", "1010")},
         {error("GW2_050", "E7434401", kAt, k050)}},
        {"country without foreign postcode",
         &gw::mvk_GW2_050,
         {party("E7434402", "070")},
         {error("GW2_050", "E7434401", kAt, k050)}},
        {"both foreign fields", &gw::mvk_GW2_050, {party("E7434401", "1010"), party("E7434402", "070")}, {}},
        {"neither foreign field", &gw::mvk_GW2_050, street(), {}},
        {"not restricted",
         &gw::mvk_GW2_050,
         {party("E7434402", "070")},
         {error("GW2_050", "E7434401", kAt, k050)},
         {2}},
    });
}

// A lone name is enough to raise all three hints. Box 1234 silences 302 and 303, while the street
// "Ring" without a number still leaves 303 to report E7424201.
TEST(GW2HeritableRight, ObligedPartyHints) {
    const Values nameOnly{party("E7424001", "Muster")};
    expectCases({
        {"empty first name", &gw::mvk_GW2_301, nameOnly, {hint("GW2_301", "E7423901", kAt, k301)}},
        {"box, street and number empty: street",
         &gw::mvk_GW2_302,
         nameOnly,
         {hint("GW2_302", "E7424101", kAt, k302)}},
        {"box, street and number empty: number",
         &gw::mvk_GW2_303,
         nameOnly,
         {hint("GW2_303", "E7424201", kAt, k303)}},
        {"post-office box: street", &gw::mvk_GW2_302, with(nameOnly, {party("E7424302", "1234")}), {}},
        {"post-office box: number", &gw::mvk_GW2_303, with(nameOnly, {party("E7424302", "1234")}), {}},
        {"street without number",
         &gw::mvk_GW2_303,
         with(nameOnly, {party("E7424101", "Ring")}),
         {hint("GW2_303", "E7424201", kAt, k303)}},
    });
}

}  // namespace

}  // namespace NUBO_TU
