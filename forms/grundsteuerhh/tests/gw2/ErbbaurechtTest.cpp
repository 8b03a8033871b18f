// Land and buildings owned by different parties in the Hamburg property annex: the boxes against the other
// party's address group, that party's name, postcode and town, the kind of its address and the hints.

#include "PropertyAnnexCases.h"

namespace NUBO_TU {

namespace {

using namespace hhgw2test;
namespace hh = nubo_grundsteuerhh_2;

// GW2_029 asks for a name and reports at E7424001, but either name field satisfies it. A case with
// E7423901 alone expects no finding, and one with E7424001 alone expects only the hint GW2_301.
const std::string k029 =
    "Bitte geben Sie den Namen beziehungsweise Firmennamen des Eigentümers/der Eigentümerin des Grund und "
    "Bodens mit fremdem Gebäude/fremden Gebäuden beziehungsweise des (wirtschaftlichen) Eigentümers/der "
    "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden beziehungsweise des/der "
    "Erbbauverpflichteten an.";
// GW2_032 reports at E7424301. A foreign postcode in E7424801 stands in for the domestic one, a
// country in E7424802 does not: "1010" without country brings only GW2_050, "660" without postcode
// brings GW2_032 as well.
const std::string k032 =
    "Bei der Adresse des Eigentümers/der Eigentümerin des Grund und Bodens mit fremdem Gebäude/fremden "
    "Gebäuden beziehungsweise des (wirtschaftlichen) Eigentümers/der (wirtschaftlichen) Eigentümerin des "
    "Gebäudes auf fremdem Grund und Boden beziehungsweise des/der Erbbauverpflichteten muss die Postleitzahl "
    "angegeben werden.";
// Domestic and foreign addresses share the town field E7422403 ("Hamburg", "Wien"), so GW2_033 is
// expected only where the group holds nothing but the salutation.
const std::string k033 =
    "Bei der Adresse des Eigentümers/der Eigentümerin des Grund und Bodens mit fremdem Gebäude/fremden "
    "Gebäuden beziehungsweise des (wirtschaftlichen) Eigentümers/der (wirtschaftlichen) Eigentümerin des "
    "Gebäudes auf fremdem Grund und Boden beziehungsweise des/der Erbbauverpflichteten ist der Ort "
    "anzugeben.";
// GW2_036 reports at the street field E7424101, whichever second kind of address is mixed in. A
// street belongs to domestic and foreign addresses alike: with "1010" and "660" it passes, and
// only the domestic postcode "20099" beside them makes it two addresses.
const std::string k036 =
    "Bitte geben Sie nur genau eine Adresse des Eigentümers/der Eigentümerin des Grund und Bodens mit "
    "fremdem Gebäude/fremden Gebäuden beziehungsweise des (wirtschaftlichen) Eigentümers/der "
    "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden beziehungsweise des/der "
    "Erbbauverpflichteten an (entweder inländische Straßenadresse oder Großkundenadresse, inländische "
    "Postfachadresse, Auslandsadresse).";
// Foreign postcode and country need each other. GW2_050 reports at the postcode field E7424801 in
// both directions, even when that field is filled and the country is what is missing.
const std::string k050 =
    "Bei der Adresse des Eigentümers/der Eigentümerin des Grund und Bodens mit fremdem Gebäude/fremden "
    "Gebäuden beziehungsweise des (wirtschaftlichen) Eigentümers/der (wirtschaftlichen) Eigentümerin des "
    "Gebäudes auf fremdem Grund und Boden beziehungsweise des/der Erbbauverpflichteten wurde eine "
    "Auslandsanschrift erklärt. Bei einer Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land "
    "(Ausland) angegeben werden.";
// GW2_236 and GW2_237 are the two directions of one condition: this text is for a box without the
// address group, the next for the group without a box.
const std::string k236 =
    "Es wurden Angaben im Abschnitt \"Gebäude auf fremden Grund und Boden / Erbbaurecht\" gemacht. Hierzu "
    "müssen Name und Anschrift des/der Eigentümers/in des Grund und Bodens mit fremdem/n Gebäude(n) "
    "beziehungsweise Name und Anschrift des/der (wirtschaftlichen) Eigentümers/in der/des Gebäude(s) auf "
    "fremden Grund und Boden beziehungsweise des/der Erbbauverpflichteten angegeben werden.";
// The finding is placed at the box E7401324, and therefore at kBox, although the values that cause
// it lie in the address group.
const std::string k237 =
    "Es wurden Angaben zu Name und Anschrift des/der Eigentümers/in des Grund und Bodens mit fremdem/n "
    "Gebäude/n beziehungsweise Name und Anschrift des/der (wirtschaftlichen) Eigentümers/in der/des "
    "Gebäude/s auf fremden Grund und Boden beziehungsweise des/der Erbbauverpflichteten gemacht, die Angabe "
    "\"Ihr(e) Gebäude wurde(n) auf fremden Grund und Boden errichtet.\", \"Sie sind Erbbauberechtigte/r.\" "
    "beziehungsweise \"Auf Ihrem Grund und Boden wurde ein fremdes / wurden fremde Gebäude errichtet.\" "
    "fehlt jedoch.";
// A hint, not an error: E7424001 alone is enough of a name for GW2_029, and GW2_301 then only
// points to the empty E7423901.
const std::string k301 =
    "Sie haben bei dem Eigentümer/der Eigentümerin des Grund und Bodens mit fremdem/n Gebäude/n "
    "beziehungsweise beim (wirtschaftlichen) Eigentümer/der (wirtschaftlichen) Eigentümerin der/des "
    "Gebäude/s auf fremden Grund und Boden beziehungsweise beim Erbbauverpflichteten/der "
    "Erbbauverpflichteten keine Angaben im Feld \"Vorname / Firma\" gemacht. Bei einer Firma verwenden Sie "
    "bitte zunächst die Angabemöglichkeit \"Vorname / Firma\", bevor Sie die Angabemöglichkeit \"Name/Firma "
    "Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser existiert.";
// The hint applies to street addresses. The post-office box case leaves out E7424101 and E7424201
// and still expects neither GW2_302 nor GW2_303, so E7424302 must keep both hints quiet.
const std::string k302 =
    "Bei dem Eigentümer/der Eigentümerin des Grund und Bodens mit fremdem/n Gebäude/n beziehungsweise beim "
    "(wirtschaftlichen) Eigentümer/der (wirtschaftlichen) Eigentümerin der/des Gebäude/s auf fremden Grund "
    "und Boden beziehungsweise beim Erbbauverpflichteten/der Erbbauverpflichteten wurde keine Angabe zur "
    "Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie diese bitte.";
const std::string k303 =
    "Bei dem Eigentümer/der Eigentümerin des Grund und Bodens mit fremdem/n Gebäude/n beziehungsweise beim "
    "(wirtschaftlichen) Eigentümer/der (wirtschaftlichen) Eigentümerin der/des Gebäude/s auf fremden Grund "
    "und Boden beziehungsweise beim Erbbauverpflichteten/der Erbbauverpflichteten wurde keine Angabe zur "
    "Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, ergänzen Sie diese bitte.";

// Index path of findings in the address group, one level deeper than that of the boxes. Pairing a
// field with the wrong one of these two paths makes the expected finding differ from the reported
// one.
const std::vector<int> kAddress{1, 1, 1, 1};
const std::vector<int> kBox{1, 1, 1};
Value address(const std::string& field, const std::string& text) { return onceBelow(field, text); }
// A ticked box holds the text "1". An unticked box is left out of the values altogether.
Value box(const std::string& field) { return once(field, "1"); }
// Cases that run all ten rules also prove that the others stay silent, so their expected list has
// to name every finding. The set is sorted by id and says nothing about the order of findings: the
// salutation case lists GW2_237 before GW2_029, and errors before hints.
const std::set<std::string> kAll{"GW2_029", "GW2_032", "GW2_033", "GW2_036", "GW2_050",
                                 "GW2_236", "GW2_237", "GW2_301", "GW2_302", "GW2_303"};
// A complete domestic street address of the other party.
Values streetAddress() {
    // Fills every field the rules ask of a domestic address and nothing that marks another kind.
    // Cases add to it to cause a conflict, for example E7424302 for GW2_036. Cases that lack a
    // field write out their values instead.
    return {address("E7423901", "Erika"),       address("E7424001", "Mustermann"),
            address("E7424101", "Lange Reihe"), address("E7424201", "12"),
            address("E7424301", "20099"),       address("E7422403", "Hamburg")};
}

// The salutation case shows how the rules divide the work. One value makes the group present, so
// GW2_237 misses the box and six rules miss name, postcode, town, first name, street and house
// number. The other three stay silent: GW2_236 because the group exists, GW2_036 and GW2_050
// because no kind of address has been started.
TEST(HhOtherParty, RequiredEntriesAndHints) {
    // One ticked box keeps GW2_237 quiet, so that the cases built on it show only findings about
    // the address itself. The salutation case omits it on purpose and expects that error too.
    const Values right{box("E7401323")};
    // Each case gives its name, the values entered, the ids of the rules to run and the expected
    // findings.
    expectCases({
        {"no address group and no box", {}, kAll, {}},
        {"a complete street address", with(right, streetAddress()), kAll, {}},
        {"only the salutation and no box",
         {address("E7424211", "01")},
         kAll,
         {error("GW2_237", "E7401324", kBox, k237), error("GW2_029", "E7424001", kAddress, k029),
          error("GW2_032", "E7424301", kAddress, k032), error("GW2_033", "E7422403", kAddress, k033),
          hint("GW2_301", "E7423901", kAddress, k301), hint("GW2_302", "E7424101", kAddress, k302),
          hint("GW2_303", "E7424201", kAddress, k303)}},
        {"only the name continuation",
         with(right,
              {address("E7424001", "Mustermann"), address("E7424101", "Lange Reihe"),
               address("E7424201", "12"), address("E7424301", "20099"), address("E7422403", "Hamburg")}),
         kAll,
         {hint("GW2_301", "E7423901", kAddress, k301)}},
        {"only the first name",
         with(right,
              {address("E7423901", "Erika"), address("E7424101", "Lange Reihe"), address("E7424201", "12"),
               address("E7424301", "20099"), address("E7422403", "Hamburg")}),
         kAll,
         {}},
        {"a foreign postcode with its country",
         with(right,
              {address("E7423901", "Erika"), address("E7424101", "Hauptstraße"), address("E7424201", "3"),
               address("E7422403", "Wien"), address("E7424801", "1010"), address("E7424802", "660")}),
         kAll,
         {}},
        {"a foreign postcode without country",
         with(right, {address("E7423901", "Erika"), address("E7424101", "Hauptstraße"),
                      address("E7424201", "3"), address("E7422403", "Wien"), address("E7424801", "1010")}),
         kAll,
         {error("GW2_050", "E7424801", kAddress, k050)}},
        {"a country without foreign postcode",
         with(right, {address("E7423901", "Erika"), address("E7424101", "Hauptstraße"),
                      address("E7424201", "3"), address("E7422403", "Wien"), address("E7424802", "660")}),
         kAll,
         {error("GW2_032", "E7424301", kAddress, k032), error("GW2_050", "E7424801", kAddress, k050)}},
        {"a street with a post-office box",
         with(with(right, streetAddress()), {address("E7424302", "1234")}),
         kAll,
         {error("GW2_036", "E7424101", kAddress, k036)}},
        {"a country with a domestic postcode",
         with(with(right, streetAddress()), {address("E7424801", "1010"), address("E7424802", "660")}),
         kAll,
         {error("GW2_036", "E7424101", kAddress, k036)}},
        {"a street with a country, no box and no postcode",
         with(right,
              {address("E7423901", "Erika"), address("E7424101", "Hauptstraße"), address("E7424201", "3"),
               address("E7422403", "Wien"), address("E7424801", "1010"), address("E7424802", "660")}),
         {"GW2_036"},
         {}},
        {"a post-office box address",
         with(right,
              {address("E7423901", "Erika"), address("E7424001", "Mustermann"), address("E7424302", "1234"),
               address("E7424301", "20099"), address("E7422403", "Hamburg")}),
         kAll,
         {}},
    });
}

// Each of the three boxes alone demands the address group, and any address value demands a box.
// GW2_236 reports at the salutation E7424211 merely as the place of the group: streetAddress() has
// no salutation and still satisfies the rule.
TEST(HhOtherParty, BoxesAgainstTheAddressGroup) {
    expectCases({
        {"each box without the address group, at the group's salutation",
         {box("E7401324")},
         kAll,
         {error("GW2_236", "E7424211", kAddress, k236)}},
        {"the second box", {box("E7421325")}, kAll, {error("GW2_236", "E7424211", kAddress, k236)}},
        {"the third box", {box("E7401323")}, kAll, {error("GW2_236", "E7424211", kAddress, k236)}},
        {"a box with the address group", with({box("E7421325")}, streetAddress()), kAll, {}},
        {"the address group without a box",
         streetAddress(),
         kAll,
         {error("GW2_237", "E7401324", kBox, k237)}},
    });
}

// The rules are called directly with the outer indices 0, 1 and 2. The expected paths stay at
// kAddress and kBox each time, so the outer index must not find its way into a finding or decide
// whether there is one.
TEST(HhOtherParty, TheOuterIndexChangesNothing) {
    // The salutation alone triggers both GW2_029 and GW2_237. GW2_236 needs the opposite, a box
    // and no group, and gets its own value below.
    const Values salutation{address("E7424211", "01")};
    // The vector type is spelled out because nested braces alone give the loop no type to deduce.
    for (const nubo::forms::OuterIndices& outer : std::vector<nubo::forms::OuterIndices>{{0}, {1}, {2}}) {
        // Only the one rule runs here, so a single finding is expected although the same value
        // brings seven when all ten rules run.
        EXPECT_EQ(run(&hh::mvk_GW2_029, salutation, outer),
                  (std::vector<std::string>{error("GW2_029", "E7424001", kAddress, k029)}));
        EXPECT_EQ(run(&hh::mvk_GW2_237, salutation, outer),
                  (std::vector<std::string>{error("GW2_237", "E7401324", kBox, k237)}));
        EXPECT_EQ(run(&hh::mvk_GW2_236, {box("E7401324")}, outer),
                  (std::vector<std::string>{error("GW2_236", "E7424211", kAddress, k236)}));
    }
}

}  // namespace

}  // namespace NUBO_TU
