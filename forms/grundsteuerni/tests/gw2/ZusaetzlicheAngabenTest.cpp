// Additional land data of the Lower Saxony property annex: the built-on or paved area against the land's
// total area of the economic unit.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace ni = nubo_grundsteuerni_2;
using namespace nigw2test;

// Checks when the built-on or paved area must be given, must not be given, or is too large. The
// total behind these rules adds area times numerator divided by denominator over the parcel rows
// of the blocks, and 10000 is the limit. The helpers build rows with chosen gaps, because an
// incomplete share changes which findings come; GW2_215 reports the gap itself. A separate test
// covers a denominator of 0, where the total cannot be worked out.
const std::string k226 =
    "Sie müssen nur Angaben zur bebauten oder befestigten Fläche machen, wenn die Summe aller zur "
    "wirtschaftlichen Einheit gehörenden Flurstücksflächen mehr als 10.000 m² beträgt. Berichtigen Sie bitte "
    "Ihre Angaben.";
const std::string k227 =
    "Da die Summe aller Flurstücksflächen der wirtschaftlichen Einheit mehr als 10.000 m² beträgt, sind "
    "Angaben zur Fläche des gesamten zur wirtschaftlichen Einheit gehörenden Anteils des Grund und Bodens in "
    "m², die bebaut oder befestigt ist, zu machen.";
const std::string k228 =
    "Die angegebene bebaute beziehungsweise befestigte Fläche übersteigt die zur wirtschaftlichen Einheit "
    "gehörende Gesamtfläche des Grund und Bodens. Berichtigen Sie bitte Ihre Angaben.";
const std::string k215 =
    "Die Angaben zum \"Zur wirtschaftlichen Einheit gehörender Anteil\" fehlen. Ergänzen Sie diese bitte. "
    "Falls Ihnen das Flurstück alleine gehört, tragen Sie bitte 1,00000/1 ein.";

// 226, 227 and 228 are all reported at this place, 227 even though the value is missing there.
const std::vector<int> kBuiltArea{1, 1, 1, 1};
Value builtArea(const std::string& text) { return v("E7422350", kBuiltArea, text); }
// Parcel row r of block 1 with area, numerator and denominator (empty texts: not given).
Values parcelRow(int r, const std::string& area, const std::string& z, const std::string& n) {
    // Municipality and parcel number are stored whatever else is left out, so the row exists even
    // when its share is incomplete.
    Values values{municipality(1, "Achim, Stadt"), parcel("FlurstueckNr_0", 1, r, std::to_string(r))};
    // An empty text leaves the field out instead of storing an empty value; this is how the
    // half-filled rows come about.
    if (!area.empty())
        values.push_back(parcel("E7423516", 1, r, area));
    if (!z.empty())
        values.push_back(parcel("E7423517", 1, r, z));
    if (!n.empty())
        values.push_back(parcel("E7423518", 1, r, n));
    return values;
}
// Works on a copy of the first list, so calls can be nested to add rows and a built area step by
// step.
Values with(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(NiBuiltArea, AgainstTheTotalLandArea) {
    // The limit itself still counts as small: 20000 x 1/2 = 10000 forbids the built area (226),
    // while 20001 x 1/2 = 10000,5 demands it (227). A built area of 10001 exceeds 10000,5 and
    // gives 228; 10000 against 10000 does not.
    const std::set<std::string> ids{"GW2_215", "GW2_226", "GW2_227", "GW2_228"};
    const std::string at226 = error("GW2_226", "E7422350", kBuiltArea, k226);
    const std::string at227 = error("GW2_227", "E7422350", kBuiltArea, k227);
    const std::string at228 = error("GW2_228", "E7422350", kBuiltArea, k228);
    // Two blocks with 6000 and 5000 are under the limit singly but make 11000 together, hence 227.
    // A half-filled row beside a complete one brings 226 and 228 with a built area and 227 without
    // one; when no row is complete, only 215 reports. 215 is placed at the numerator even if the
    // denominator is the missing one, and the fifth index is the row.
    expectCases({
        {"20000 x 1/2 with a built area",
         with(parcelRow(1, "20000", "1", "2"), {builtArea("500")}),
         ids,
         {at226}},
        {"20000 x 1/2 without", parcelRow(1, "20000", "1", "2"), ids, {}},
        {"20001 x 1/2 without", parcelRow(1, "20001", "1", "2"), ids, {at227}},
        {"20001 x 1/2 with a built area", with(parcelRow(1, "20001", "1", "2"), {builtArea("500")}), ids, {}},
        {"10000,5 against 10001", with(parcelRow(1, "20001", "1", "2"), {builtArea("10001")}), ids, {at228}},
        {"10000 against 10000",
         with(parcelRow(1, "10000", "1,00000", "1"), {builtArea("10000")}),
         ids,
         {at226}},
        {"blocks added into one total",
         with(with(parcelRow(1, "6000", "1", "1"),
                   {municipality(2, "Hannover"), parcel("E7423516", 2, 1, "5000"),
                    parcel("E7423517", 2, 1, "1"), parcel("E7423518", 2, 1, "1")}),
              {}),
         ids,
         {at227}},
        {"a complete and a half-filled row, with a built area",
         with(with(parcelRow(1, "100", "1", "1"), parcelRow(2, "100", "1", "")), {builtArea("50")}),
         ids,
         {at226, at228, error("GW2_215", "E7423517", {1, 1, 1, 1, 2, 1}, k215)}},
        {"a complete and a half-filled row, without",
         with(parcelRow(1, "100", "1", "1"), parcelRow(2, "100", "1", "")),
         ids,
         {at227, error("GW2_215", "E7423517", {1, 1, 1, 1, 2, 1}, k215)}},
        {"a single row without denominator",
         with(parcelRow(1, "20001", "1", ""), {builtArea("500")}),
         ids,
         {error("GW2_215", "E7423517", {1, 1, 1, 1, 1, 1}, k215)}},
        {"no numerator anywhere",
         with(parcelRow(1, "20001", "", "2"), {builtArea("500")}),
         ids,
         {error("GW2_215", "E7423517", {1, 1, 1, 1, 1, 1}, k215)}},
        {"errors only, 20001 x 1/2", parcelRow(1, "20001", "1", "2"), ids, {at227}, 0},
    });
}

// A denominator 0 is a formal error; alone it counts as no denominator, beside a complete row the condition
// throws: the rule's evaluation error at E7422350, and the check goes on.
TEST(NiBuiltArea, ADenominatorZero) {
    const std::set<std::string> ids{"GW2_226", "GW2_227", "GW2_228"};
    expectCases({
        {"alone", with(parcelRow(1, "20001", "1", "0"), {builtArea("500")}), ids, {}},
    });
    // Row 1 is complete and row 2 has the denominator 0, so the total is attempted and the
    // division fails.
    const Values beside =
        with(with(parcelRow(1, "100", "1", "1"), parcelRow(2, "100", "1", "0")), {builtArea("50")});
    const std::string text = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";
    const auto lines = check(beside, ids);
    // Must stop the test on a wrong count, since both lines are indexed below.
    ASSERT_EQ(lines.size(), 2u);
    // rfind with start position 0 returns 0 only if the line begins with the given text. The
    // comparison ends at the opening quote, so the wording of the exception stays open.
    EXPECT_EQ(lines[0].rfind("E GW2_226 " + pathOf("E7422350") + "[1,1,1,1]: " + text +
                                 "Applikationsbedingung "
                                 "'Summe_Flurstuecksflaechen_wE_kleiner_gleich_10000' in Regel "
                                 "'/GW2/Ang_Grund/Zusaetzliche_Angaben/GW2_226' wirft Exception: '",
                             0),
              0u)
        << lines[0];
    EXPECT_EQ(lines[1].rfind("E GW2_228 " + pathOf("E7422350") + "[1,1,1,1]: " + text, 0), 0u) << lines[1];
}

}  // namespace

}  // namespace NUBO_TU
