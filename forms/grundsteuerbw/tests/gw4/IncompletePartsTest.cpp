// Incomplete separable parts and reduction parts of the annex GW4.

#include "grundsteuerbw/tests/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace bwannextest;

// Both messages name all three required fields, so the same text serves whichever of them is
// missing.
const std::string k06 =
    "Bei Verwendung eines räumlich abgrenzbaren Teils des Grundbesitzes für steuerbefreite Zwecke muss für "
    "jeden "
    "Teil des Grundbesitzes die Lage der Räume/Bezeichnung, die begünstigte Fläche in m² und die Nummer der "
    "Nutzungsart angegeben werden.";
const std::string k07 =
    "Bei Verwendung eines Teils des Grundbesitzes für steuerermäßigte Zwecke muss die Bezeichnung/Lage der "
    "Räume, die Nummer der Vergünstigung und der Flächenanteil in m² angegeben werden.";

// Each flag decides whether its field is stored at all; a false flag leaves the field out and does
// not store an empty text. With all three false the part would not exist, which is different from
// an incomplete one.
Values separable(int p, bool designation, bool area, bool use) {
    Values out;
    if (designation)
        out.push_back(v("E7440202", {1, 1, 1, 1, p, 1}, "Kapelle"));
    if (area)
        out.push_back(v("E7403164", {1, 1, 1, 1, p, 1}, "40"));
    if (use)
        out.push_back(v("E7403163", {1, 1, 1, 1, p, 1}, "7"));
    // The order of the fields follows the parameters: designation, area, use number.
    return out;
}
// Same scheme as separable(), but the part number t is the third of four indices.
Values reduction(int t, bool designation, bool number, bool share) {
    Values out;
    if (designation)
        out.push_back(v("E7440502", {1, 1, t, 1}, "Erdgeschoss"));
    if (number)
        out.push_back(v("E7403165", {1, 1, t, 1}, "6"));
    if (share)
        out.push_back(v("E7403166", {1, 1, t, 1}, "80"));
    return out;
}
// Copies the first list and appends the second, so the calls can be nested to build three parts.
Values both(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Limits the cases to the two completeness rules; the sample numbers 7 and 6 are only there to
// fill their fields.
const std::set<std::string> kIds{"GW4_BW_06", "GW4_BW_07"};

// A part is incomplete once one of its fields is filled and another is not. The finding always
// points at the designation, even when that is filled: reduction part 2 lacks only its number and
// is still reported at E7440502[1,1,2,1]. Each incomplete part gives one finding however many
// fields it lacks: separable part 3 has only an area and is reported once, like part 1, while the
// complete part 2 between them gives none.
TEST(BwExemptionAnnex, IncompleteParts) {
    expectCases({
        {"complete parts", both(separable(1, true, true, true), reduction(1, true, true, true)), kIds, {}},
        {"a reduction part with only its area share",
         reduction(1, false, false, true),
         kIds,
         {error("GW4_BW_07", "E7440502", {1, 1, 1, 1}, k07)}},
        {"the second reduction part without number",
         both(reduction(1, true, true, true), reduction(2, true, false, true)),
         kIds,
         {error("GW4_BW_07", "E7440502", {1, 1, 2, 1}, k07)}},
        {"separable parts 1 and 3 incomplete",
         both(both(separable(1, true, false, true), separable(2, true, true, true)),
              separable(3, false, true, false)),
         kIds,
         {error("GW4_BW_06", "E7440202", {1, 1, 1, 1, 1, 1}, k06),
          error("GW4_BW_06", "E7440202", {1, 1, 1, 1, 3, 1}, k06)}},
    });
}

// The part rules visit their annex only: another outer occurrence gives nothing.
TEST(BwExemptionAnnex, PartRulesOutsideTheirOuterOccurrence) {
    namespace bw = nubo_grundsteuerbw_2;
    // One incomplete part of each kind, so both rules have a finding to give for the first annex.
    const Values values = both(separable(1, true, false, false), reduction(1, false, false, true));
    // Each rule runs twice on the same values. The row with {2} differs only in the outer
    // occurrence, which shows that the index alone silences the rule.
    expectStoreCases({
        {"GW4_BW_06", &bw::mvk_GW4_BW_06, values, {error("GW4_BW_06", "E7440202", {1, 1, 1, 1, 1, 1}, k06)}},
        {"GW4_BW_06 for another annex", &bw::mvk_GW4_BW_06, values, {}, {2}},
        {"GW4_BW_07", &bw::mvk_GW4_BW_07, values, {error("GW4_BW_07", "E7440502", {1, 1, 1, 1}, k07)}},
        {"GW4_BW_07 for another annex", &bw::mvk_GW4_BW_07, values, {}, {2}},
    });
}

}  // namespace

}  // namespace NUBO_TU
