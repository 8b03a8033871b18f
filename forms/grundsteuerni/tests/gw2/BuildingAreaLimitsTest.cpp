// Buildings of the Lower Saxony property annex: the exempt and reduced areas of a building's parts against
// the building's own areas.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace nigw2test;

// The exempt living areas are added up over the parts of one building before the comparison: 60 +
// 41 = 101 against 100 gives this hint, 60 + 40 = 100 does not, since equality is allowed.
const std::string k609 =
    "Bei den Angaben zur teilweisen Grundsteuerbefreiung ist die steuerbefreite Wohnfläche größer als die "
    "Wohnfläche des dazugehörigen Gebäudes / Gebäudeteils. Bitte berichtigen Sie Ihre Angaben. Sofern die "
    "gesamte steuerbefreite Wohnfläche ausschließlich aufgrund einer bei den einzelnen Steuerbefreiungen "
    "erfolgten Rundung auf volle Quadratmeter größer als die Wohnfläche des dazugehörigen Gebäudes / "
    "Gebäudeteils ist, kann dieser Hinweis ignoriert werden.";
// The same comparison for usable areas, kept apart from living areas: 20 exempt against a usable
// area of 10 gives the hint, though the building also has 100 of living area.
const std::string k610 =
    "Bei den Angaben zur teilweisen Grundsteuerbefreiung ist die steuerbefreite Nutzfläche größer als die "
    "Nutzfläche des dazugehörigen Gebäudes / Gebäudeteils. Bitte berichtigen Sie Ihre Angaben. Sofern die "
    "gesamte steuerbefreite Nutzfläche ausschließlich aufgrund einer bei den einzelnen Steuerbefreiungen "
    "erfolgten Rundung auf volle Quadratmeter größer als die Nutzfläche des dazugehörigen Gebäudes / "
    "Gebäudeteils ist, kann dieser Hinweis ignoriert werden.";
// Reduced living areas are summed on their own: 70 + 40 = 110 against 100 gives this hint, while a
// single reduced part of 50 stays below it.
const std::string k611 =
    "Bei den Angaben zur nicht einheitlichen Ermäßigung von steuerpflichtigen Gebäuden / Gebäudeteilen ist "
    "die ermäßigte Wohnfläche größer als die Wohnfläche des dazugehörigen Gebäudes / Gebäudeteils. Bitte "
    "berichtigen Sie Ihre Angaben. Sofern die gesamte ermäßigte Wohnfläche ausschließlich aufgrund einer bei "
    "den einzelnen Steuerermäßigungen erfolgten Rundung auf volle Quadratmeter größer als die Wohnfläche des "
    "dazugehörigen Gebäudes / Gebäudeteils ist, kann dieser Hinweis ignoriert werden.";
// A single reduced usable area of 11 against 10 is already enough.
const std::string k612 =
    "Bei den Angaben zur nicht einheitlichen Ermäßigung von steuerpflichtigen Gebäuden / Gebäudeteilen ist "
    "die ermäßigte Nutzfläche größer als die Nutzfläche des dazugehörigen Gebäudes / Gebäudeteils. Bitte "
    "berichtigen Sie Ihre Angaben. Sofern die gesamte ermäßigte Nutzfläche ausschließlich aufgrund einer bei "
    "den einzelnen Steuerermäßigungen erfolgten Rundung auf volle Quadratmeter größer als die Nutzfläche des "
    "dazugehörigen Gebäudes / Gebäudeteils ist, kann dieser Hinweis ignoriert werden.";
// An error, unlike the comparisons. It replaces them when the building has no living area: with 20
// exempt and none declared, neither GW2_609 nor GW2_619 is expected.
const std::string k613 =
    "Sie haben eine steuerbefreite oder ermäßigte Wohnfläche erklärt, die zugehörige Wohnfläche des Gebäude "
    "/ Gebäudeteils wurde jedoch nicht erklärt. Bitte ergänzen Sie die Angabe der Wohnfläche des Gebäude / "
    "Gebäudeteils.";
// The usable counterpart, reported at the missing E7423616. A declared living area does not fill
// the gap: 80 living and 10 reduced usable still give the error.
const std::string k614 =
    "Sie haben eine steuerbefreite oder ermäßigte Nutzfläche erklärt, die zugehörige Nutzfläche des Gebäude "
    "/ Gebäudeteils wurde jedoch nicht erklärt. Bitte ergänzen Sie die Angabe der Nutzfläche des Gebäude / "
    "Gebäudeteils.";
// Exempt and reduced living areas taken together. With 60 exempt and 50 reduced against 100,
// neither kind exceeds the building alone, but 110 does, so this hint comes by itself. If one kind
// is already too large, the joint sum is too, which is why GW2_609 and GW2_611 are each expected
// together with this rule.
const std::string k619 =
    "Bei den Angaben zu Gebäuden / Gebäudeteilen darf die Summe aller steuerbefreiten Wohnflächen und aller "
    "ermäßigten Wohnflächen nicht größer als die gesamte Wohnfläche des dazugehörigen Gebäudes / "
    "Gebäudeteils sein. Sofern die Summe aller steuerbefreiten Wohnflächen und aller ermäßigten Wohnflächen "
    "ausschließlich aufgrund einer bei den einzelnen Steuerbefreiungen/Ermäßigungen erfolgten Rundung auf "
    "volle Quadratmeter größer als die gesamte Wohnfläche des dazugehörigen Gebäudes / Gebäudeteils ist, "
    "kann dieser Hinweis ignoriert werden.";
// The joint sum for usable areas; it accompanies GW2_610 and GW2_612 in the same way.
const std::string k620 =
    "Bei den Angaben zu Gebäuden / Gebäudeteilen darf die Summe aller steuerbefreiten Nutzflächen und aller "
    "ermäßigten Nutzflächen nicht größer als die gesamte Nutzfläche des dazugehörigen Gebäudes / "
    "Gebäudeteils sein. Sofern die Summe aller steuerbefreiten Nutzflächen und aller ermäßigten Nutzflächen "
    "ausschließlich aufgrund einer bei den einzelnen Steuerbefreiungen/Ermäßigungen erfolgten Rundung auf "
    "volle Quadratmeter größer als die gesamte Nutzfläche des dazugehörigen Gebäudes / Gebäudeteils ist, "
    "kann dieser Hinweis ignoriert werden.";

// Limits the comparison to the area rules, so that findings of other rules on these sparse
// declarations do not count.
const std::set<std::string> kIds{"GW2_609", "GW2_610", "GW2_611", "GW2_612",
                                 "GW2_613", "GW2_614", "GW2_619", "GW2_620"};

// Building w with its living and usable area (empty text: none).
Values areas(int w, const std::string& living, const std::string& usable) {
    // The E7423611 entry is always set, so the building row exists even when both areas are empty;
    // the cases for GW2_613 and GW2_614 rely on that.
    Values values{building("E7423611", w, "Haus")};
    if (!living.empty())
        values.push_back(building("E7423615", w, living));
    if (!usable.empty())
        values.push_back(building("E7423616", w, usable));
    return values;
}
// Exempt (E7440802 living, E7440803 usable) and reduced (E7422001, E7422002) part p of building w.
Values exempt(int w, int p, const std::string& living, const std::string& usable = "") {
    // Both entries are set whatever the areas are, so a part with one area or none still has its
    // description and exemption number. For a usable area alone, pass an empty living text.
    Values values{buildingPart("E7440801", w, p, "Kapelle"), buildingPart("E7440405", w, p, "01")};
    if (!living.empty())
        values.push_back(buildingPart("E7440802", w, p, living));
    if (!usable.empty())
        values.push_back(buildingPart("E7440803", w, p, usable));
    return values;
}
// Mirrors exempt() with the fields of a reduction. Parts are numbered separately for the two
// kinds, so exempt part 1 and reduced part 1 of one building can stand side by side.
Values reduced(int w, int p, const std::string& living, const std::string& usable = "") {
    Values values{buildingPart("E7445502", w, p, "Laden"), buildingPart("E7422003", w, p, "03")};
    if (!living.empty())
        values.push_back(buildingPart("E7422001", w, p, living));
    if (!usable.empty())
        values.push_back(buildingPart("E7422002", w, p, usable));
    return values;
}
// Joins the pieces in the order given and drops nothing, so a field set twice at the same indices
// would appear twice.
Values all(std::vector<Values> parts) {
    Values out;
    for (const Values& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(NiBuildingAreaLimits, PartsAgainstTheBuilding) {
    // Position of building 1, used for the living field E7423615 and the usable field E7423616
    // alike; the third index is the building.
    const std::vector<int> living1{1, 1, 1, 1};
    // Each limit applies within one building. In the case with two buildings, 120 + 60 = 180 fits
    // the 200 of building 2, though it is far above the 50 of building 1, so a check that mixed
    // the rows would report. Three parts of 34 make 102 against 101, an excess of 1, and are still
    // reported: the messages mention rounding, but no tolerance is applied. In the last case
    // building 2 exceeds its area with 120 against 100, yet 0 leaves the hints out and only the
    // error for building 1 remains.
    expectCases({
        {"100 against 60 + 40", all({areas(1, "100", ""), exempt(1, 1, "60"), exempt(1, 2, "40")}), kIds, {}},
        {"100 against 60 + 41",
         all({areas(1, "100", ""), exempt(1, 1, "60"), exempt(1, 2, "41")}),
         kIds,
         {hint("GW2_609", "E7423615", living1, k609), hint("GW2_619", "E7423615", living1, k619)}},
        {"60 exempt and 50 reduced against 100",
         all({areas(1, "100", ""), exempt(1, 1, "60"), reduced(1, 1, "50")}),
         kIds,
         {hint("GW2_619", "E7423615", living1, k619)}},
        {"reduced 70 + 40 against 100",
         all({areas(1, "100", ""), reduced(1, 1, "70"), reduced(1, 2, "40")}),
         kIds,
         {hint("GW2_611", "E7423615", living1, k611), hint("GW2_619", "E7423615", living1, k619)}},
        {"empty living area with an exempt one",
         all({areas(1, "", "50"), exempt(1, 1, "20")}),
         kIds,
         {error("GW2_613", "E7423615", living1, k613)}},
        {"empty usable area with a reduced one",
         all({areas(1, "80", ""), reduced(1, 1, "", "10")}),
         kIds,
         {error("GW2_614", "E7423616", living1, k614)}},
        {"usable areas apart from living areas",
         all({areas(1, "100", "10"), exempt(1, 1, "", "20")}),
         kIds,
         {hint("GW2_610", "E7423616", living1, k610), hint("GW2_620", "E7423616", living1, k620)}},
        {"reduced usable area above",
         all({areas(1, "100", "10"), reduced(1, 1, "", "11")}),
         kIds,
         {hint("GW2_612", "E7423616", living1, k612), hint("GW2_620", "E7423616", living1, k620)}},
        {"3 x 34 against 101",
         all({areas(1, "101", ""), exempt(1, 1, "34"), exempt(1, 2, "34"), exempt(1, 3, "34")}),
         kIds,
         {hint("GW2_609", "E7423615", living1, k609), hint("GW2_619", "E7423615", living1, k619)}},
        {"the rows of building 2 only against building 2",
         all({areas(1, "50", ""), areas(2, "200", ""), exempt(2, 1, "120"), exempt(2, 2, "60")}),
         kIds,
         {}},
        {"no buildings", {municipality(1, "Achim, Stadt")}, kIds, {}},
        {"errors only",
         all({areas(1, "", "50"), exempt(1, 1, "20"), areas(2, "100", ""), exempt(2, 1, "120")}),
         kIds,
         {error("GW2_613", "E7423615", living1, k613)},
         0},
    });
}

}  // namespace

}  // namespace NUBO_TU
