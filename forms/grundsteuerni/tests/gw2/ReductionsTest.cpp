// Reductions of the Lower Saxony property annex: monument reductions for usable area alone, supplementary
// data without any reduction.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace nigw2test;

// Belongs to a single building part and asks for its reduced living area. k635 belongs to the
// uniform reduction and asks for the living area of the building, which is the one difference
// between the two texts.
const std::string k615 =
    "Die angegebene Ermäßigung (Vollständige oder teilweise Ermäßigung für Denkmalschutz in Kombination mit "
    "weiterer Ermäßigung) kommt für Nutzfläche allein, ohne Angabe einer Wohnfläche, nicht in Betracht. "
    "Prüfen Sie bitte Ihre Angaben. Es wurde eine falsche Nummer der Ermäßigung ausgewählt und / oder die "
    "Angabe der ermäßigten Wohnfläche fehlt.";
const std::string k635 =
    "Die angegebene Ermäßigung (Vollständige oder teilweise Ermäßigung für Denkmalschutz in Kombination mit "
    "weiterer Ermäßigung) kommt für Nutzfläche allein, ohne Angabe einer Wohnfläche, nicht in Betracht. "
    "Prüfen Sie bitte Ihre Angaben. Es wurde eine falsche Nummer der Ermäßigung ausgewählt und / oder die "
    "Angabe der Wohnfläche beim Gebäude / Gebäudeteil fehlt.";
const std::string k801 =
    "Sie haben unter \"Zusätzliche Angaben bei Grundsteuerermäßigung\" Angaben zur Wohnraumförderung "
    "gemacht, es wurden jedoch weder Angaben zu einer einheitlichen Ermäßigung von allen steuerpflichtigen "
    "Gebäuden / Gebäudeteilen noch zu einer nicht einheitlichen Ermäßigung von steuerpflichtigen Gebäuden / "
    "Gebäudeteilen gemacht. Bitte prüfen Sie Ihre Angaben.";
const std::string k802 =
    "Sie haben unter \"Zusätzliche Angaben bei Grundsteuerermäßigung\" Angaben bei "
    "Wohnungsbaugesellschaften, Genossenschaften und Vereinen gemacht, es wurden jedoch weder Angaben zu "
    "einer einheitlichen Ermäßigung von allen steuerpflichtigen Gebäuden / Gebäudeteilen noch zu einer nicht "
    "einheitlichen Ermäßigung von steuerpflichtigen Gebäuden / Gebäudeteilen gemacht. Bitte prüfen Sie Ihre "
    "Angaben.";

const std::vector<int> kOnce{1, 1, 1, 1};
// Builds part p of building w. The two descriptions are written in any case, so the row and the
// part exist even when all three other arguments are empty.
Values reducedPart(int w, int p, const std::string& code, const std::string& living,
                   const std::string& usable) {
    Values values{building("E7423611", w, "Haus"), buildingPart("E7445502", w, p, "Laden")};
    // An empty argument leaves the field out altogether instead of storing an empty value, and
    // this is how the cases express an area that was not declared.
    if (!code.empty())
        values.push_back(buildingPart("E7422003", w, p, code));
    if (!living.empty())
        values.push_back(buildingPart("E7422001", w, p, living));
    if (!usable.empty())
        values.push_back(buildingPart("E7422002", w, p, usable));
    return values;
}

// GW2_615 looks at one part: code 07 with a usable but no living area is reported at the empty
// field E7422001. Without areas, or with code 02, it is silent. GW2_635 looks at the uniform code
// and all buildings: 16 is reported at the code itself when no living area is found, even if there
// is no building at all, and a single living area in row 2 is enough to satisfy it.
TEST(NiReductions, MonumentReductionsForUsableAreaAlone) {
    const std::set<std::string> ids{"GW2_615", "GW2_635"};
    expectCases({
        {"07 with a reduced usable area only",
         reducedPart(1, 2, "07", "", "50"),
         ids,
         {error("GW2_615", "E7422001", {1, 1, 1, 2, 1}, k615)}},
        {"07 with both areas", reducedPart(1, 2, "07", "30", "50"), ids, {}},
        {"07 without areas", reducedPart(1, 2, "07", "", ""), ids, {}},
        {"02 with a reduced usable area only", reducedPart(1, 2, "02", "", "50"), ids, {}},
        {"uniform 16, buildings without living area",
         {v("E7440401", kOnce, "16"), building("E7423616", 1, "80")},
         ids,
         {error("GW2_635", "E7440401", kOnce, k635)}},
        {"uniform 16, no building",
         {v("E7440401", kOnce, "16")},
         ids,
         {error("GW2_635", "E7440401", kOnce, k635)}},
        {"uniform 16, a living area", {v("E7440401", kOnce, "16"), building("E7423615", 2, "80")}, ids, {}},
        {"uniform 05", {v("E7440401", kOnce, "05")}, ids, {}},
    });
}

// Supplementary data need some reduction to refer to, either the uniform code or the code of one
// building part; the part may sit in any building, here in row 2. A building without supplementary
// data is no reason to report.
TEST(NiReductions, SupplementaryDataWithoutReduction) {
    const std::set<std::string> ids{"GW2_801", "GW2_802"};
    // In the first case the last expiry is filled, yet the error is expected on the field of the
    // first expiry, E7443501. GW2_802 reports on the very field that was filled.
    expectCases({
        {"subsidy data only",
         {v("E7443601", kOnce, "31.12.2030")},
         ids,
         {error("GW2_801", "E7443501", kOnce, k801)}},
        {"housing company data only",
         {v("E7443701", kOnce, "3")},
         ids,
         {error("GW2_802", "E7443701", kOnce, k802)}},
        {"with a uniform reduction", {v("E7443701", kOnce, "3"), v("E7440401", kOnce, "04")}, ids, {}},
        {"with a reduced part", {v("E7443701", kOnce, "3"), buildingPart("E7422003", 2, 1, "04")}, ids, {}},
        {"neither", {building("E7423611", 1, "Haus")}, ids, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
