// The land-value annex against the declaration: plot data missing, the annex missing, the residential-use
// flag not given.

#include "grundsteuerbw/tests/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace bwannextest;

const std::string k004 = "Angaben zu Fläche und Bodenrichtwert des (Teil-)Grundstücks fehlen.";
const std::string k1016 =
    "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein Grundstück (wirtschaftliche "
    "Einheit "
    "des Grundvermögens) erklärt. Es wurden aber keinerlei Angaben auf der Anlage Grundstück getätigt. Bitte "
    "fügen Sie der Erklärung die Anlage Grundstück hinzu und füllen Sie die erforderlichen Angaben auf der "
    "Anlage Grundstück aus.";
const std::string k1020 =
    "Es wurden Angaben auf der Anlage Grundstück (GW-2) getätigt, jedoch keine Angaben zur "
    "Grundstücksnutzung. "
    "Die Grundsteuermesszahl wird um 30 Prozent ermäßigt, wenn das Grundstück überwiegend zu Wohnzwecken "
    "dient. "
    "Sofern das Grundstück bebaut ist und überwiegend zu Wohnzwecken genutzt wird, ergänzen Sie diese Angabe "
    "bitte.";

// All three ids are checked in each row, so a row that expects one finding also shows that the
// other two rules stay silent.
const std::set<std::string> kIds{"GW2_004", "GW2_1016", "GW2_1020"};
// Also used to make the annex present without any plot data, which separates GW2_004 from
// GW2_1016.
const Value kResidential = v("E7421322", {1, 1, 1}, "1");
// The plot number is the second index, so area(1, "500") fills plot 1.
Value area(int plot, const std::string& m2) { return v("E7403010", {1, plot, 1}, m2); }

TEST(BwLandValueAnnex, PresenceAgainstTheKindOfUnitAndThePlots) {
    // GW2_1016 and GW2_004 point at the same field, E7403010 of plot 1; only the rule id and the
    // text tell them apart.
    const std::string at1016 = error("GW2_1016", "E7403010", {1, 1, 1}, k1016);
    // GW2_1016 needs kind 1 and no annex at all. Once the flag is stored the annex exists, and the
    // missing plot data is reported by GW2_004 instead. The closing number of a row selects the
    // findings: 1 leaves hints only and so hides the error GW2_1016, while 0 leaves errors only
    // and hides the hint GW2_1020.
    expectCases({
        {"no annex for a real-property unit", {unit("1")}, kIds, {at1016}},
        {"no annex for agriculture", {unit("3")}, kIds, {}},
        {"no annex, no kind of unit", {v("E7401340", {1, 1, 1}, "0")}, kIds, {}},
        {"no annex, hints only", {unit("1")}, kIds, {}, 1},
        {"annex with both plots empty",
         {unit("1"), kResidential},
         kIds,
         {error("GW2_004", "E7403010", {1, 1, 1}, k004)}},
        {"annex with a plot", {unit("1"), kResidential, area(1, "500")}, kIds, {}},
        {"the residential-use flag empty",
         {unit("1"), area(1, "500")},
         kIds,
         {hint("GW2_1020", "E7421322", {1, 1, 1}, k1020)}},
        {"the residential-use flag empty, errors only", {unit("1"), area(1, "500")}, kIds, {}, 0},
    });
}

}  // namespace

}  // namespace NUBO_TU
