// Buildings of the Lower Saxony property annex: usable areas that repeat the living areas, and the mandatory
// entries of the building rows and of their exempt and reduced parts.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace nigw2test;

// Feeds hand-built building values to the rules of the annex and compares the findings with
// expected lines. A case holds a name, the values, the ids of the rules under test and the
// expected findings; a trailing 0 asks for a run without hints. The message texts below are part
// of the expected lines, so a changed rule text has to be changed here as well. Values are placed
// by building row, or by row and part, and the index list of an expected finding says which of
// them is meant.
const std::string k1110 =
    "Die eingetragenen Nutzflächen entsprechen in Summe den erklärten Wohnflächen. Wohnflächen sind nicht "
    "zusätzlich als Nutzflächen zu erklären. Beachten Sie dazu bitte die hinterlegten Erläuterungen bei den "
    "Wohn- und Nutzflächen. Bitte prüfen Sie Ihre Eingaben.";
const std::string k217 =
    "Bei den Angaben zu Gebäuden / Gebäudeteilen fehlt die Bezeichnung des Gebäude/Gebäudeteils.";
// The part between the dollar signs stands for the designation of the row. The cases pass the text
// through expand with the designation they expect, so Wohnhaus appears between the quotes; for a
// row without designation nothing is put there.
const std::string k218 =
    "Beim Gebäude / Gebäudeteil mit der Bezeichnung \"$E7423611@-2@1@1@e@1.Wert$\" wurde weder eine "
    "Wohnfläche noch eine Nutzfläche angegeben. Bitte ergänzen Sie ihre Angaben.";
// Expected for a row that has a part but neither designation nor area. A designation alone keeps
// it away, as the case with the reduced part shows.
const std::string k219 =
    "Es wurden keine Angaben zur Bezeichnung und Wohnfläche / Nutzfläche des Gebäudes / Gebäudeteils "
    "gemacht, es wurden aber zum Gebäude / Gebäudeteil Angaben zu teilweisen Steuerbefreiungen "
    "beziehungsweise Angaben zu nicht einheitlichen Ermäßigungen von steuerpflichtigen Gebäuden / "
    "Gebäudeteilen erklärt.";
const std::string k220 =
    "Es wurde angegeben, dass ein räumlich abgrenzbarer Teil des Gebäudes / Gebäudeteils für steuerbefreite "
    "Zwecke verwendet wird, die Bezeichnung/Verwendungsweise wurde jedoch nicht erklärt.";
const std::string k221 =
    "Es wurde angegeben, dass ein räumlich abgrenzbarer Teil des Gebäudes / Gebäudeteils für steuerbefreite "
    "Zwecke verwendet wird, die Nummer der Steuerbefreiung wurde jedoch nicht erklärt.";
// One exempt area is enough: some cases fill E7440803, others E7440802. When both are missing, the
// finding is placed at E7440802.
const std::string k222 =
    "Es wurde angegeben, dass ein räumlich abgrenzbarer Teil des Gebäudes / Gebäudeteils für steuerbefreite "
    "Zwecke verwendet wird. Es wurde jedoch weder eine steuerbefreite Wohnfläche noch eine steuerbefreite "
    "Nutzfläche angegeben. Bitte ergänzen Sie ihre Angaben.";
const std::string k223 =
    "Es wurde eine nicht einheitliche Ermäßigung von steuerpflichtigen Gebäuden / Gebäudeteilen angegeben, "
    "die Bezeichnung/Verwendungsweise wurde jedoch nicht erklärt.";
const std::string k224 =
    "Es wurde eine nicht einheitliche Ermäßigung von steuerpflichtigen Gebäuden / Gebäudeteilen angegeben, "
    "die Nummer der Ermäßigung wurde jedoch nicht erklärt.";
const std::string k225 =
    "Es wurde eine nicht einheitliche Ermäßigung von steuerpflichtigen Gebäuden / Gebäudeteilen angegeben. "
    "Es wurde jedoch weder eine Wohnfläche noch eine Nutzfläche angegeben. Bitte ergänzen Sie ihre Angaben.";

TEST(NiBuildings, UsableAreasRepeatingTheLivingAreas) {
    // The rule compares sums over the rows, not row by row: 80 + 40 equals 100 + 20, although no
    // single row matches, and the hint is placed at the usable area of row 1. With 121 against 120
    // there is no hint. Sums of 0 are equal too, but give nothing.
    const std::set<std::string> ids{"GW2_1110"};
    // The last case has equal sums of 80, so only its trailing 0 keeps the hint away.
    expectCases({
        {"80 + 40 against 100 + 20",
         {building("E7423615", 1, "80"), building("E7423615", 2, "40"), building("E7423616", 1, "100"),
          building("E7423616", 2, "20")},
         ids,
         {hint("GW2_1110", "E7423616", {1, 1, 1, 1}, k1110)}},
        {"80 + 40 against 100 + 21",
         {building("E7423615", 1, "80"), building("E7423615", 2, "40"), building("E7423616", 1, "100"),
          building("E7423616", 2, "21")},
         ids,
         {}},
        {"usable areas summing to 0", {building("E7423615", 1, "0"), building("E7423616", 1, "0")}, ids, {}},
        {"errors only", {building("E7423615", 1, "80"), building("E7423616", 2, "80")}, ids, {}, 0},
    });
}

TEST(NiBuildings, RowsAndParts) {
    // 217 to 219 look at the building row, 220 to 222 at an exempt part, 223 to 225 at a reduced
    // part. A part needs designation, number and area, so a part with only its number gives two
    // findings.
    const std::set<std::string> ids{"GW2_217", "GW2_218", "GW2_219", "GW2_220", "GW2_221",
                                    "GW2_222", "GW2_223", "GW2_224", "GW2_225"};
    // A complete exempt part in the order designation, number, area. Leaving out one of them
    // brings up 220, 221 or 222 respectively.
    const Values exemptPart{buildingPart("E7440801", 1, 1, "Kapelle"), buildingPart("E7440405", 1, 1, "01"),
                            buildingPart("E7440803", 1, 1, "20")};
    // The reduced counterpart in the same order, with 223, 224 and 225 as the matching rules.
    const Values reducedPart{buildingPart("E7445502", 1, 1, "Laden"), buildingPart("E7422003", 1, 1, "03"),
                             buildingPart("E7422001", 1, 1, "40")};
    Values exemptParts;
    // Building 1 gets the parts 1 to 3 and building 2 the part 1, so a rule that mixed up parts or
    // rows would report at a wrong index or too often.
    for (const auto& [w, p] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 1}}) {
        exemptParts.push_back(building("E7423611", w, "Haus"));
        exemptParts.push_back(building("E7423615", w, "100"));
        exemptParts.push_back(buildingPart("E7440801", w, p, "Kapelle"));
        exemptParts.push_back(buildingPart("E7440405", w, p, "01"));
        // Only part 2 of building 1 stays without area, since building 2 has no part 2. That gives
        // the single GW2_222 at {1, 1, 1, 2, 1}, where the fourth number is the part.
        if (p != 2)
            exemptParts.push_back(buildingPart("E7440802", w, p, "10"));
    }
    // The first list is taken by value, so the shared part constants stay unchanged and calls can
    // be nested.
    auto with = [](Values a, const Values& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The case with nothing but a part's number shows how findings add up: the row lacks
    // designation (217) and area (218) and has a part without either (219); the part lacks
    // designation (220) and area (222). 221 stays silent because the number is given.
    expectCases({
        {"designation and living area",
         {building("E7423611", 1, "Wohnhaus"), building("E7423615", 1, "120")},
         ids,
         {}},
        {"designation only",
         {building("E7423611", 1, "Wohnhaus")},
         ids,
         {error("GW2_218", "E7423615", {1, 1, 1, 1}, expand(k218, "Wohnhaus"))}},
        {"a row with only one exempt part's number",
         {buildingPart("E7440405", 1, 1, "01")},
         ids,
         {error("GW2_217", "E7423611", {1, 1, 1, 1}, k217),
          error("GW2_218", "E7423615", {1, 1, 1, 1}, expand(k218, "")),
          error("GW2_219", "E7423611", {1, 1, 1, 1}, k219),
          error("GW2_220", "E7440801", {1, 1, 1, 1, 1}, k220),
          error("GW2_222", "E7440802", {1, 1, 1, 1, 1}, k222)}},
        {"designation, no areas, a reduced part",
         with({building("E7423611", 1, "Wohnhaus")}, reducedPart),
         ids,
         {error("GW2_218", "E7423615", {1, 1, 1, 1}, expand(k218, "Wohnhaus"))}},
        {"complete parts",
         with(with({building("E7423611", 1, "Wohnhaus"), building("E7423615", 1, "120")}, exemptPart),
              reducedPart),
         ids,
         {}},
        {"a reduced part without number",
         {building("E7423611", 1, "Wohnhaus"), building("E7423615", 1, "120"),
          buildingPart("E7445502", 1, 1, "Laden"), buildingPart("E7422001", 1, 1, "40")},
         ids,
         {error("GW2_224", "E7422003", {1, 1, 1, 1, 1}, k224)}},
        {"a reduced part with only its number",
         {building("E7423611", 1, "Wohnhaus"), building("E7423615", 1, "120"),
          buildingPart("E7422003", 1, 2, "03")},
         ids,
         {error("GW2_223", "E7445502", {1, 1, 1, 2, 1}, k223),
          error("GW2_225", "E7422001", {1, 1, 1, 2, 1}, k225)}},
        {"three exempt parts of building 1 and one of building 2, part 2 without area",
         exemptParts,
         ids,
         {error("GW2_222", "E7440802", {1, 1, 1, 2, 1}, k222)}},
        {"an exempt part without number",
         {building("E7423611", 1, "Wohnhaus"), building("E7423615", 1, "120"),
          buildingPart("E7440801", 1, 1, "Kapelle"), buildingPart("E7440803", 1, 1, "5")},
         ids,
         {error("GW2_221", "E7440405", {1, 1, 1, 1, 1}, k221)}},
        {"no buildings", {municipality(1, "Achim, Stadt")}, ids, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
