// Heritable building right of the Lower Saxony property annex: the boxes against the building rows and the
// obligor's address, the obligor's name and address; and the entries of a preparation for exempt purposes.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace nigw2test;

// Expected when both name fields are absent, and reported at E7424001. With E7424001 present and
// only E7423901 missing, this error does not arise.
const std::string k029 =
    "Bitte geben Sie den Namen beziehungsweise Firmennamen des/der Erbbauverpflichteten beziehungsweise des "
    "(wirtschaftlichen) Eigentümers / der (wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und "
    "Boden an.";
// Applies to a domestic address. A foreign address with its own postcode in E7424801 does not need
// E7424301.
const std::string k032 =
    "Bei der Adresse des/der Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) Eigentümers / der "
    "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden muss die Postleitzahl "
    "angegeben werden.";
const std::string k033 =
    "Bei der Adresse des/der Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) Eigentümers / der "
    "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden ist der Ort anzugeben.";
// Reported at the street field E7424101 whichever kinds of address collide, even when no street is
// given, as with a foreign address that also has a domestic postcode.
const std::string k036 =
    "Bitte geben Sie nur genau eine Adresse des/der Erbbauverpflichteten beziehungsweise des "
    "(wirtschaftlichen) Eigentümers/der (wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und "
    "Boden an (entweder inländische Straßenadresse oder Großkundenadresse, inländische Postfachadresse, "
    "Auslandsadresse).";
// A foreign postcode without a country gives this error at the postcode field E7424801; postcode
// 1010 together with AT satisfies it.
const std::string k050 =
    "Bei der Adresse des/der Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) Eigentümers/der "
    "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden wurde eine Auslandsanschrift "
    "erklärt. Bei einer Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land (Ausland) angegeben "
    "werden.";
// A hint that depends on E7423901 alone, so a declaration without any name gets it in addition to
// GW2_029.
const std::string k301 =
    "Sie haben bei dem/der Erbbauverpflichteten beziehungsweise beim (wirtschaftlichen) Eigentümer/der "
    "(wirtschaftlichen) Eigentümerin keine Angaben im Feld \"Vorname / Firma\" gemacht. Bei einer Firma "
    "verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname / Firma\", bevor Sie die Angabemöglichkeit "
    "\"Name/Firma Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser "
    "existiert.";
// Also expected for a foreign address without a street, but not for a post-office box, where a
// street would make no sense.
const std::string k302 =
    "Bei dem/der Erbbauverpflichteten beziehungsweise beim (wirtschaftlichen) Eigentümer/der "
    "(wirtschaftlichen) Eigentümerin wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße "
    "beinhaltet, ergänzen Sie diese bitte.";
// Independent of the street hint: a street without a house number gives this one alone, while a
// foreign address with neither gives both.
const std::string k303 =
    "Bei dem/der Erbbauverpflichteten beziehungsweise beim (wirtschaftlichen) Eigentümer/der "
    "(wirtschaftlichen) Eigentümerin wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine "
    "Hausnummer beinhaltet, ergänzen Sie diese bitte.";
const std::string k235 =
    "Sie haben angegeben, dass es sich um ein Gebäude auf fremdem Grund und Boden handelt. Es wurde aber "
    "keine Angaben zu Gebäuden beziehungsweise Gebäudeteilen gemacht. Ergänzen Sie bitte Ihre Angaben.";
// Triggered by the box E7421325 or the box E7401323 when there is no obligor. The box E7401324
// does not trigger it: that box with a building and no obligor passes.
const std::string k236 =
    "Es wurden Angaben zum Erbbaurecht oder für ein Gebäude auf fremdem Grund und Boden gemacht, die Angaben "
    "zu einem Erbbauverpflichteten oder einem wirtschaftlichen Eigentümer fehlen jedoch.";
// The reverse of GW2_236: obligor data without a box.
const std::string k237 =
    "Es wurden Angaben zu einem Erbbauverpflichteten oder einem wirtschaftlichen Eigentümer des/der "
    "Gebäude(s) auf fremden Grund und Boden gemacht, die Angabe \"Sie sind Erbbauberechtigte/r.\" "
    "beziehungsweise \"Auf Ihrem Grund und Boden wurde ein fremdes / wurden fremde Gebäude errichtet.\" "
    "fehlt jedoch.";
// This rule and the next form a pair: percentage and exemption number need each other, and the
// error is reported at the one that is missing.
const std::string k238 =
    "Es wurde eine Herrichtung für steuerbefreite Zwecke erklärt, die voraussichtliche Verwendung für "
    "steuerbefreite Zwecke in Prozent wurde jedoch nicht angegeben.";
const std::string k239 =
    "Es wurde eine Herrichtung für steuerbefreite Zwecke erklärt, die Nummer der Steuerbefreiung wurde "
    "jedoch nicht angegeben.";

const std::vector<int> kAddress{1, 1, 1, 1};
const std::vector<int> kBox{1, 1, 1};
// The obligor's address is a single block, so all of its fields share the same indices and only
// the field number varies.
Value address(const std::string& field, const std::string& text) { return v(field, kAddress, text); }
Value box(const std::string& field) { return v(field, kBox, "1"); }
// A complete domestic street address of the obligor.
Values streetAddress() {
    return {address("E7423901", "Erika"),        address("E7424001", "Mustermann"),
            address("E7424101", "Lange Straße"), address("E7424201", "12"),
            address("E7424301", "31134"),        address("E7422403", "Hildesheim")};
}
// Removes each entry of the given field and leaves the list unchanged if there is none. The list
// is taken by value, so calls can be nested to remove several fields, as for a missing name. The
// match is on the bare field number, not on the indices.
Values without(Values values, const std::string& field) {
    values.erase(
        std::remove_if(values.begin(), values.end(), [&](const Value& x) { return x.field == field; }),
        values.end());
    return values;
}
// Appends b after a. Because a is a copy, the constant box list in the test below can start each
// case anew.
Values with(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(NiBuildingRight, ObligorNameAndAddress) {
    const std::set<std::string> ids{"GW2_029", "GW2_032", "GW2_033", "GW2_036",
                                    "GW2_050", "GW2_301", "GW2_302", "GW2_303"};
    // Each case carries this box, so the obligor is expected and the cases differ only in the name
    // and address fields.
    const Values right{box("E7421325")};
    // Most cases start from the complete address and remove or add one thing, so a finding can be
    // traced to that change. Adding post-office box 1234 to the street address gives only GW2_036,
    // since postcode and town serve both kinds. The foreign cases list their fields in full and
    // put the town in the same E7422403 as a domestic address. In the last case the missing
    // E7423901 would give the hint GW2_301, but 0 asks for errors, so nothing is expected.
    expectCases({
        {"a complete street address", with(right, streetAddress()), ids, {}},
        {"no name",
         with(right, without(without(streetAddress(), "E7423901"), "E7424001")),
         ids,
         {error("GW2_029", "E7424001", kAddress, k029), hint("GW2_301", "E7423901", kAddress, k301)}},
        {"no postcode, no town",
         with(right, without(without(streetAddress(), "E7424301"), "E7422403")),
         ids,
         {error("GW2_032", "E7424301", kAddress, k032), error("GW2_033", "E7422403", kAddress, k033)}},
        {"a street with a post-office box",
         with(with(right, streetAddress()), {address("E7424302", "1234")}),
         ids,
         {error("GW2_036", "E7424101", kAddress, k036)}},
        {"a foreign address with a domestic postcode",
         with(right,
              {address("E7423901", "Erika"), address("E7424001", "Mustermann"), address("E7424301", "31134"),
               address("E7422403", "Wien"), address("E7424801", "1010"), address("E7424802", "AT")}),
         ids,
         {error("GW2_036", "E7424101", kAddress, k036), hint("GW2_302", "E7424101", kAddress, k302),
          hint("GW2_303", "E7424201", kAddress, k303)}},
        {"a foreign postcode without country",
         with(right, {address("E7423901", "Erika"), address("E7424001", "Mustermann"),
                      address("E7422403", "Wien"), address("E7424801", "1010")}),
         ids,
         {error("GW2_050", "E7424801", kAddress, k050), hint("GW2_302", "E7424101", kAddress, k302),
          hint("GW2_303", "E7424201", kAddress, k303)}},
        {"a post-office box only",
         with(right,
              {address("E7423901", "Erika"), address("E7424001", "Mustermann"), address("E7424302", "1234"),
               address("E7424301", "31134"), address("E7422403", "Hildesheim")}),
         ids,
         {}},
        {"a street without house number",
         with(right, without(streetAddress(), "E7424201")),
         ids,
         {hint("GW2_303", "E7424201", kAddress, k303)}},
        {"errors only, no name", with(right, without(streetAddress(), "E7423901")), ids, {}, 0},
    });
}

TEST(NiBuildingRight, BoxesAndPreparation) {
    const std::set<std::string> ids{"GW2_235", "GW2_236", "GW2_237", "GW2_238", "GW2_239"};
    // The first four cases set one box each: E7401324 asks for a building, E7421325 and E7401323
    // ask for an obligor. GW2_236 points at E7424211, a field that none of the cases fills. An
    // obligor without a box is reported at E7401324. The last three cases take the two preparation
    // fields singly and then together, and only the pair of 40 percent and number 01 passes.
    expectCases({
        {"a building on foreign land without buildings",
         {box("E7401324")},
         ids,
         {error("GW2_235", "E7401324", kBox, k235)}},
        {"a building on foreign land with a building",
         {box("E7401324"), building("E7423611", 1, "Haus")},
         ids,
         {}},
        {"a building right without obligor",
         {box("E7421325")},
         ids,
         {error("GW2_236", "E7424211", kAddress, k236)}},
        {"a foreign building without obligor",
         {box("E7401323")},
         ids,
         {error("GW2_236", "E7424211", kAddress, k236)}},
        {"an obligor without box", streetAddress(), ids, {error("GW2_237", "E7401324", kBox, k237)}},
        {"a preparation without percentage",
         {v("E7441801", kBox, "01")},
         ids,
         {error("GW2_238", "E7441701", kBox, k238)}},
        {"a preparation without exemption",
         {v("E7441701", kBox, "40")},
         ids,
         {error("GW2_239", "E7441801", kBox, k239)}},
        {"a complete preparation", {v("E7441701", kBox, "40"), v("E7441801", kBox, "01")}, ids, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
