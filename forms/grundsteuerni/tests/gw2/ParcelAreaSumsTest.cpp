// Parcel rows of the Lower Saxony property annex: the areas of the land parts beneath a parcel row against
// the part of the parcel that belongs to the economic unit.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace ni = nubo_grundsteuerni_2;
using namespace nigw2test;

// The part between the dollar signs is a placeholder for the running number of the parcel. The
// cases fill it through expand before they compare. The text serves both GW2_501 and GW2_502,
// which look at different exempt area fields.
const std::string k501 =
    "Die Summe der zum Flurstück mit der laufenden Nummer $FlurstueckNr_0@-2@1@1@e@1@e@1.Wert$ angegebenen "
    "teilweise steuerbefreiten Flächen übersteigt den Anteil des Flurstücks, der zur wirtschaftlichen "
    "Einheit gehört. Bei zum Beispiel einem Flurstück von 2000 m² und einem zur wirtschaftlichen Einheit "
    "gehörenden Anteil von 1/2, können maximal 1000 m² steuerbefreit sein. Bitte korrigieren Sie die "
    "Angaben. Sofern die Summe der zum Flurstück angegebenen teilweise steuerbefreiten Flächen "
    "ausschließlich aufgrund einer bei den einzelnen teilweise steuerbefreiten Flächen erfolgten Rundung auf "
    "volle Quadratmeter größer ist als der Anteil des Flurstücks, der zur wirtschaftlichen Einheit gehört, "
    "kann dieser Hinweis ignoriert werden.";
const std::string k503 =
    "Die Summe der zum Flurstück mit der laufenden Nummer $FlurstueckNr_0@-2@1@1@e@1@e@1.Wert$ angegebenen "
    "teilweise steuerpflichtigen Flächen übersteigt den Anteil des Flurstücks, der zur wirtschaftlichen "
    "Einheit gehört. Bei zum Beispiel einem Flurstück von 2000 m² und einem zur wirtschaftlichen Einheit "
    "gehörenden Anteil von 1/2, können maximal 1000 m² steuerpflichtig sein. Bitte korrigieren Sie die "
    "Angaben. Sofern die Summe der zum Flurstück angegebenen teilweise steuerpflichtigen Flächen "
    "ausschließlich aufgrund einer bei den einzelnen teilweise steuerpflichtigen Flächen erfolgten Rundung "
    "auf volle Quadratmeter größer ist als der Anteil des Flurstücks, der zur wirtschaftlichen Einheit "
    "gehört, kann dieser Hinweis ignoriert werden.";
// Holds the placeholder twice, and both must end up with the number of the same parcel.
const std::string k504 =
    "Die Summe aller zum Flurstück mit der laufenden Nummer $FlurstueckNr_0@-2@1@1@e@1@e@1.Wert$ angegebenen "
    "teilweise steuerbefreiten und aller zum Flurstück mit der laufenden Nummer "
    "$FlurstueckNr_0@-2@1@1@e@1@e@1.Wert$ angegebenen teilweise steuerpflichtigen Flächen übersteigt den "
    "Anteil des Flurstücks, der zur wirtschaftlichen Einheit gehört. Bei zum Beispiel einem Flurstück von "
    "2000 m² und einem zur wirtschaftlichen Einheit gehörenden Anteil von 1/2, können insgesamt maximal 1000 "
    "m² steuerpflichtig oder steuerbefreit sein. Bitte korrigieren Sie die Angaben. Sofern die Summe der zum "
    "Flurstück angegebenen teilweise steuerbefreiten Flächen und der teilweise steuerpflichtigen Flächen "
    "ausschließlich aufgrund einer bei den einzelnen teilweise steuerbefreiten Flächen bzw. "
    "steuerpflichtigen Flächen erfolgten Rundung auf volle Quadratmeter größer ist als der Anteil des "
    "Flurstücks, der zur wirtschaftlichen Einheit gehört, kann dieser Hinweis ignoriert werden.";

// Shared by the cases of this file, so a case that expects one hint also states that the other
// three rules are silent.
const std::set<std::string> kIds{"GW2_501", "GW2_502", "GW2_503", "GW2_504"};

// Block 1 in Achim; its parcel row r with the running number r, the area and the share.
const Value kAchim = municipality(1, "Achim, Stadt");
// z and n are numerator and denominator of the share that belongs to the economic unit. r is used
// both as row index and as running number, so the number expected in a message also tells which
// row was meant.
Values parcelRow(int r, const std::string& area, const std::string& z, const std::string& n) {
    return {parcel("FlurstueckNr_0", 1, r, std::to_string(r)),
            parcel("E7423516", 1, r, area),
            parcel("E7423511", 1, r, "Baden"),
            parcel("E7423514", 1, r, "12"),
            parcel("E7423517", 1, r, z),
            parcel("E7423518", 1, r, n)};
}
// Land parts of parcel row r: the exempt areas of an undeveloped plot, the taxable and exempt areas of a
// developed one.
Values undeveloped(int r, const std::vector<std::string>& exempt) {
    // Writes one complete part for each area: description, area and exemption key. An empty list
    // of areas gives no values.
    Values values;
    for (std::size_t p = 0; p < exempt.size(); ++p) {
        // Parts are counted from 1 and the vector from 0: with {"600", "401"}, 600 goes to part 1
        // and 401 to part 2.
        const int at = static_cast<int>(p) + 1;
        values.push_back(landPart("E7440501", 1, r, at, "Weg"));
        values.push_back(landPart("E7440502", 1, r, at, exempt[p]));
        values.push_back(landPart("E7440505", 1, r, at, "01"));
    }
    return values;
}
// An empty string leaves out that side of the part with its description, so ("300", "") writes two
// taxable values, ("", "300") three exempt ones, and ("501", "501") all five.
Values developed(int r, int p, const std::string& taxable, const std::string& exempt) {
    Values values;
    if (!taxable.empty()) {
        values.push_back(landPart("E7440506", 1, r, p, "Hof"));
        values.push_back(landPart("E7440507", 1, r, p, taxable));
    }
    if (!exempt.empty()) {
        values.push_back(landPart("E7440508", 1, r, p, "Kapelle"));
        values.push_back(landPart("E7440509", 1, r, p, exempt));
        values.push_back(landPart("E7440510", 1, r, p, "01"));
    }
    return values;
}
// Joins lists in reading order. The left side must already be a list, which is why the cases wrap
// the single value kAchim in Values{...}.
Values operator+(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The limit is area times numerator over denominator, rounded up to whole square metres. 2000 x
// 1/2 gives 1000, so 600 + 400 passes and 600 + 401 is reported. 1001 x 1/2 gives 500.5, so 501
// passes and 502 does not. 10 x 1/3 gives 3.33, so 4 passes and 5 does not; rounding to the
// nearest number would wrongly refuse the 4.
TEST(NiParcelAreaSums, LandPartsAgainstTheParcelsShare) {
    // GW2_504 adds taxable and exempt areas: 300 + 300 exceeds 500 although neither does alone,
    // and the hint sits on the area of the parcel row, not on a land part. In the two-row case row
    // 2 allows 500, so 501 and 501 break the limit singly and together and give three hints, while
    // row 1 stays silent. The last case repeats the values of 600 + 401 with a trailing 0 and
    // expects nothing, since these findings are hints.
    expectCases({
        {"2000 x 1/2 with 600 + 400",
         Values{kAchim} + parcelRow(1, "2000", "1", "2") + undeveloped(1, {"600", "400"}),
         kIds,
         {}},
        {"2000 x 1/2 with 600 + 401",
         Values{kAchim} + parcelRow(1, "2000", "1", "2") + undeveloped(1, {"600", "401"}),
         kIds,
         {hint("GW2_501", "E7440502", {1, 1, 1, 1, 1, 1, 1}, expand(k501, "1"))}},
        {"1001 x 1/2 with 501",
         Values{kAchim} + parcelRow(1, "1001", "1", "2") + undeveloped(1, {"501"}),
         kIds,
         {}},
        {"1001 x 1/2 with 502",
         Values{kAchim} + parcelRow(1, "1001", "1", "2") + undeveloped(1, {"502"}),
         kIds,
         {hint("GW2_501", "E7440502", {1, 1, 1, 1, 1, 1, 1}, expand(k501, "1"))}},
        {"10 x 1/3 with 4", Values{kAchim} + parcelRow(1, "10", "1", "3") + undeveloped(1, {"4"}), kIds, {}},
        {"10 x 1/3 with 5",
         Values{kAchim} + parcelRow(1, "10", "1", "3") + undeveloped(1, {"5"}),
         kIds,
         {hint("GW2_501", "E7440502", {1, 1, 1, 1, 1, 1, 1}, expand(k501, "1"))}},
        {"300 taxable and 300 exempt under 1000 x 1/2",
         Values{kAchim} + parcelRow(1, "1000", "1", "2") + developed(1, 1, "300", "") +
             developed(1, 2, "", "300"),
         kIds,
         {hint("GW2_504", "E7423516", {1, 1, 1, 1, 1, 1}, expand(k504, "1"))}},
        {"exempt and taxable above the share, parcel 2",
         Values{kAchim} + parcelRow(1, "1000", "1", "1") + parcelRow(2, "1000", "1", "2") +
             developed(2, 1, "501", "501"),
         kIds,
         {hint("GW2_502", "E7440509", {1, 1, 1, 1, 2, 1, 1}, expand(k501, "2")),
          hint("GW2_503", "E7440507", {1, 1, 1, 1, 2, 1, 1}, expand(k503, "2")),
          hint("GW2_504", "E7423516", {1, 1, 1, 1, 2, 1}, expand(k504, "2"))}},
        {"errors only",
         Values{kAchim} + parcelRow(1, "2000", "1", "2") + undeveloped(1, {"600", "401"}),
         kIds,
         {},
         0},
    });
    // A denominator 0 is refused by the formal check: on the rules alone.
    Values zero{parcel("FlurstueckNr_0", 1, 1, "1"),   parcel("E7423516", 1, 1, "2000"),
                parcel("E7423517", 1, 1, "1"),         parcel("E7423518", 1, 1, "0"),
                landPart("E7440502", 1, 1, 1, "1500"), landPart("E7440507", 1, 1, 1, "1500"),
                landPart("E7440509", 1, 1, 1, "1500")};
    // With denominator 0 there is no share to compare with, and each rule must end without a
    // finding. The store fills all three area fields with 1500, so none of the four rules is
    // silent merely for want of an area.
    expectStoreCases({
        {"denominator 0 (501)", &ni::mvk_GW2_501, zero, {}},
        {"denominator 0 (502)", &ni::mvk_GW2_502, zero, {}},
        {"denominator 0 (503)", &ni::mvk_GW2_503, zero, {}},
        {"denominator 0 (504)", &ni::mvk_GW2_504, zero, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
