// The partly exempt and partly taxable rows of a parcel against the parcel's share of the economic unit in
// the Hamburg property annex.

#include "PropertyAnnexCases.h"

namespace NUBO_TU {

namespace {

using namespace hhgw2test;
namespace hh = nubo_grundsteuerhh_2;

// Expected from GW2_501 for unbuilt rows and from GW2_502 for exempt areas of built rows. The part
// between the dollar signs is a placeholder that withNumber() replaces before the comparison.
const std::string k501 =
    "Die Summe der zum Flurstück mit der laufenden Nummer $FlurstueckNr_0@-2@1@1@1@1@e@1.Wert$ "
    "angegebenen teilweise steuerbefreiten Flächen übersteigt den Anteil des Flurstücks, der zur "
    "wirtschaftlichen Einheit gehört. Bei zum Beispiel einem Flurstück von 2000 m² und einem zur "
    "wirtschaftlichen Einheit gehörenden Anteil von 1/2, können maximal 1000 m² steuerbefreit sein. Bitte "
    "korrigieren Sie die Angaben. Sofern die Summe der zum Flurstück angegebenen teilweise steuerbefreiten "
    "Flächen ausschließlich aufgrund einer bei den einzelnen teilweise steuerbefreiten Flächen erfolgten "
    "Rundung auf volle Quadratmeter größer ist als der Anteil des Flurstücks, der zur wirtschaftlichen "
    "Einheit gehört, kann dieser Hinweis ignoriert werden.";
// Same structure as k501, but for the taxable areas of GW2_503.
const std::string k503 =
    "Die Summe der zum Flurstück mit der laufenden Nummer $FlurstueckNr_0@-2@1@1@1@1@e@1.Wert$ "
    "angegebenen teilweise steuerpflichtigen Flächen übersteigt den Anteil des Flurstücks, der zur "
    "wirtschaftlichen Einheit gehört. Bei zum Beispiel einem Flurstück von 2000 m² und einem zur "
    "wirtschaftlichen Einheit gehörenden Anteil von 1/2, können maximal 1000 m² steuerpflichtig sein. Bitte "
    "korrigieren Sie die Angaben. Sofern die Summe der zum Flurstück angegebenen teilweise steuerpflichtigen "
    "Flächen ausschließlich aufgrund einer bei den einzelnen teilweise steuerpflichtigen Flächen erfolgten "
    "Rundung auf volle Quadratmeter größer ist als der Anteil des Flurstücks, der zur wirtschaftlichen "
    "Einheit gehört, kann dieser Hinweis ignoriert werden.";
// Names the parcel twice, so it contains two placeholders; this is why withNumber() loops instead
// of replacing once.
const std::string k504 =
    "Die Summe aller zum Flurstück mit der laufenden Nummer $FlurstueckNr_0@-2@1@1@1@1@e@1.Wert$ "
    "angegebenen teilweise steuerbefreiten und aller zum Flurstück mit der laufenden Nummer "
    "$FlurstueckNr_0@-2@1@1@1@1@e@1.Wert$ angegebenen teilweise steuerpflichtigen Flächen übersteigt "
    "den Anteil des Flurstücks, der zur wirtschaftlichen Einheit gehört. Bei zum Beispiel einem Flurstück "
    "von 2000 m² und einem zur wirtschaftlichen Einheit gehörenden Anteil von 1/2, können insgesamt maximal "
    "1000 m² steuerpflichtig oder steuerbefreit sein. Bitte korrigieren Sie die Angaben. Sofern die Summe "
    "der zum Flurstück angegebenen teilweise steuerbefreiten Flächen und der teilweise steuerpflichtigen "
    "Flächen ausschließlich aufgrund einer bei den einzelnen teilweise steuerbefreiten Flächen bzw. "
    "steuerpflichtigen Flächen erfolgten Rundung auf volle Quadratmeter größer ist als der Anteil des "
    "Flurstücks, der zur wirtschaftlichen Einheit gehört, kann dieser Hinweis ignoriert werden.";

// The message with the parcel's running number in place of its placeholder.
std::string withNumber(std::string text, const std::string& number) {
    // Replaces from one dollar sign through the next, both included, and continues behind the
    // inserted number. With "a $x$ b" and "7", at is 2 and the closing sign is at 4, so 3
    // characters are replaced, giving "a 7 b", and the search resumes at 3. The dollar signs of a
    // message have to come in pairs.
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + number.size()))
        text.replace(at, text.find('$', at + 1) - at + 1, number);
    return text;
}

// Parcel p with its running number n, area, numerator and denominator (each left out when empty).
Values parcelOf(int p, const std::string& n, const std::string& area, const std::string& numerator,
                const std::string& denominator) {
    // Area, numerator and denominator stay texts so that a case can pass them as they are entered,
    // such as "1,5" with a decimal comma.
    Values out;
    const std::vector<std::pair<const char*, std::string>> fields{
        {"FlurstueckNr_0", n}, {"E7423516", area}, {"E7423517", numerator}, {"E7423518", denominator}};
    // An empty argument leaves its field out altogether, so the cases such as "no area" or "no
    // numerator" test a missing field and not an empty one.
    for (const auto& [field, text] : fields)
        if (!text.empty())
            out.push_back(parcel(field, p, text));
    return out;
}
// Rows 1, 2, ... of parcel p with the areas in the field.
Values rows(const std::string& field, int p, const std::vector<std::string>& areas) {
    // The list position gives the row number, starting at 1: {"300", "35"} becomes rows 1 and 2 of
    // the same parcel.
    Values out;
    for (std::size_t r = 0; r < areas.size(); ++r)
        out.push_back(parcelRow(field, p, static_cast<int>(r) + 1, areas[r]));
    return out;
}
// The hints on a sum are expected at the parcel's first row, whichever row pushes the sum over the
// limit.
std::vector<int> firstRow(int p) { return {1, 1, 1, 1, p, 1, 1}; }

// The limit is area times numerator divided by denominator, rounded up to whole square metres:
// 1000 at 1/3 is 333.33, so 334 passes and 335 is reported. The numerator may have decimals: 2000
// at 1,5/3 gives 1000. If the running number, the area, the numerator or the denominator is
// missing, the rule says nothing, even with 1001 entered.
TEST(HhParcelAreaSums, ExemptAreasOfUnbuiltRows) {
    // All four sum rules run on every case, so the expected lists also prove that areas in
    // E7440502 set off GW2_501 alone.
    const std::set<std::string> ids{"GW2_501", "GW2_502", "GW2_503", "GW2_504"};
    // Limit 1000, from 2000 * 1 / 2; reached exactly by 600 + 400 and exceeded by 600 + 401.
    const Values half = parcelOf(1, "7", "2000", "1", "2");
    const Values third = parcelOf(1, "7", "1000", "1", "3");
    expectCases({
        {"600 + 400 of 2000 at 1/2", with(half, rows("E7440502", 1, {"600", "400"})), ids, {}},
        {"600 + 401 of 2000 at 1/2",
         with(half, rows("E7440502", 1, {"600", "401"})),
         ids,
         {hint("GW2_501", "E7440502", firstRow(1), withNumber(k501, "7"))}},
        {"334 of 1000 at 1/3", with(third, rows("E7440502", 1, {"334"})), ids, {}},
        {"335 of 1000 at 1/3",
         with(third, rows("E7440502", 1, {"300", "35"})),
         ids,
         {hint("GW2_501", "E7440502", firstRow(1), withNumber(k501, "7"))}},
        {"1000 of 2000 at 1,5/3",
         with(parcelOf(1, "7", "2000", "1,5", "3"), rows("E7440502", 1, {"1000"})),
         ids,
         {}},
        {"1001 of 2000 at 1,5/3",
         with(parcelOf(1, "7", "2000", "1,5", "3"), rows("E7440502", 1, {"1001"})),
         ids,
         {hint("GW2_501", "E7440502", firstRow(1), withNumber(k501, "7"))}},
        {"no running number",
         with(parcelOf(1, "", "2000", "1", "2"), rows("E7440502", 1, {"1001"})),
         ids,
         {}},
        {"no area", with(parcelOf(1, "7", "", "1", "2"), rows("E7440502", 1, {"1001"})), ids, {}},
        {"no numerator", with(parcelOf(1, "7", "2000", "", "2"), rows("E7440502", 1, {"1001"})), ids, {}},
        {"no denominator", with(parcelOf(1, "7", "2000", "1", ""), rows("E7440502", 1, {"1001"})), ids, {}},
        {"no row area", with(half, {parcelRow("E7440501", 1, 1, "Weg")}), ids, {}},
        {"two parcels over their limits, one within",
         with(with(with(parcelOf(1, "4", "100", "1", "1"), rows("E7440502", 1, {"101"})),
                   with(parcelOf(2, "5", "100", "1", "1"), rows("E7440502", 2, {"100"}))),
              with(parcelOf(3, "6", "100", "1", "2"), rows("E7440502", 3, {"30", "30"}))),
         ids,
         {hint("GW2_501", "E7440502", firstRow(1), withNumber(k501, "4")),
          hint("GW2_501", "E7440502", firstRow(3), withNumber(k501, "6"))}},
    });
}

// Exempt areas (E7440509) and taxable areas (E7440507) are each checked against the share, and
// GW2_504 checks their total across rows. 600 + 500 = 1100 exceeds 1000 only as a total, so
// GW2_504 reports alone. A single 1001 breaks its own limit and the total, which gives two hints.
// Unbuilt exempt areas stay outside the total: 600 there plus 500 here would be 1100, yet nothing
// is reported.
TEST(HhParcelAreaSums, AreasOfBuiltRows) {
    const std::set<std::string> ids{"GW2_501", "GW2_502", "GW2_503", "GW2_504"};
    // The total's hint points at the parcel's area E7423516 and so has six indices, while the
    // hints of GW2_502 and GW2_503 point at a row and have seven.
    const Values half = parcelOf(1, "7", "2000", "1", "2");
    expectCases({
        {"exempt 600 and taxable 500: only their total",
         with(half, {parcelRow("E7440509", 1, 1, "600"), parcelRow("E7440507", 1, 2, "500")}),
         ids,
         {hint("GW2_504", "E7423516", {1, 1, 1, 1, 1, 1}, withNumber(k504, "7"))}},
        {"exempt 1001",
         with(half, rows("E7440509", 1, {"1001"})),
         ids,
         {hint("GW2_502", "E7440509", firstRow(1), withNumber(k501, "7")),
          hint("GW2_504", "E7423516", {1, 1, 1, 1, 1, 1}, withNumber(k504, "7"))}},
        {"taxable 1001",
         with(half, rows("E7440507", 1, {"1001"})),
         ids,
         {hint("GW2_503", "E7440507", firstRow(1), withNumber(k503, "7")),
          hint("GW2_504", "E7423516", {1, 1, 1, 1, 1, 1}, withNumber(k504, "7"))}},
        {"unbuilt exempt areas never count for the total",
         with(with(half, rows("E7440502", 1, {"600"})), {parcelRow("E7440509", 1, 1, "500")}),
         ids,
         {}},
    });
}

// A denominator 0 (refused by the formal check) gives no number and no hint.
TEST(HhParcelAreaSums, DenominatorZeroOnTheRuleAlone) {
    // Calls the rule directly instead of through expectCases. The 5000 would be over the limit
    // with any usable share of 2000, so the empty result is due to the denominator.
    const Values values = with(parcelOf(1, "7", "2000", "1", "0"), rows("E7440502", 1, {"5000"}));
    EXPECT_EQ(run(&hh::mvk_GW2_501, values), std::vector<std::string>{});
    // Here the denominator is 1 and 5000 clearly exceeds 2000, so only the outer index {2}, which
    // lies outside the annex, explains the empty result.
    EXPECT_EQ(
        run(&hh::mvk_GW2_501, with(parcelOf(1, "7", "2000", "1", "1"), rows("E7440502", 1, {"5000"})), {2}),
        std::vector<std::string>{});
}

}  // namespace

}  // namespace NUBO_TU
