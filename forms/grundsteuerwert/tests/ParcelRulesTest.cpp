/*
 * Checks the parcel row rules of the main form: required rows and fields, the sum of the area
 * shares against the annex, and the references of farm rows to the annex. Small helpers build
 * payload values and expected finding lines; expectCases feeds them into a fresh Declaration per
 * case, runs the validator and compares the lines of the named rules. Tests that need message
 * texts keep their own Declaration, whose findings stay readable after check(). One test calls the
 * rule function directly through StoreRun to reach the case of an absent condition.
 */
#include "MainFormRules1Support.h"

namespace {

using namespace nubo_grundsteuerwert_2::test;

const std::string kKind = "/GW1/Ang_Feststellung/E7401310";
// Rows repeat at the third index, so {1, 1, 3, 1} is a field of row 3; rowField() stores these
// indices and at() prints the same ones.
const std::string kRow = "/GW1/Gemarkungen/Einz/";
const std::string kAnnexArea = "/GW2/Ang_Grund/Ang_Flaeche/E7403010";

Value kind(const std::string& key) { return {kKind, {1, 1, 1}, key}; }
Value rowField(const std::string& field, int row, const std::string& value) {
    return {kRow + field, {1, 1, row, 1}, value};
}
// Has to match the line format of findingLine exactly, for example "E GW1_021
// /GW1/Gemarkungen/Einz/E7410704[1,1,3,1]" for row 3.
std::string at(const std::string& ruleId, const std::string& field, int row) {
    return "E " + ruleId + " " + kRow + field + "[1,1," + std::to_string(row) + ",1]";
}
// A complete parcel row.
std::vector<Value> row(int r, const std::string& area, const std::string& numerator, const std::string& denominator) {
    std::vector<Value> values{rowField("E7401141", r, "Gemarkung"), rowField("E7401144", r, "12")};
    // An empty argument leaves the field out of the payload instead of storing an empty text,
    // which is how the cases make a row deficient. The two fields above are set regardless, so
    // row(1, "", "", "") is still a present row.
    if (!area.empty())
        values.push_back(rowField("E7411001", r, area));
    if (!numerator.empty())
        values.push_back(rowField("E7410702", r, numerator));
    if (!denominator.empty())
        values.push_back(rowField("E7410703", r, denominator));
    return values;
}
std::vector<Value> join(std::vector<std::vector<Value>> parts) {
    std::vector<Value> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
std::vector<Value> annex(const std::string& area) { return {{kAnnexArea, {1, 1, 1, 1}, area}}; }

// Passed to check() as a filter. An empty set would let the findings of unrelated rules through
// and break the comparison.
const std::set<std::string> kRequired{"GW1_008",
                                      "GW1_009_Anteil_Nenner",
                                      "GW1_009_Anteil_Zaehler",
                                      "GW1_009_Flurstueck_Zaehler",
                                      "GW1_009_Flurstueckflaeche",
                                      "GW1_009_Gemarkung"};

TEST(MainFormParcelRules, PlotsNeedRowsAndRowsTheirFields) {
    const std::string noRows = at("GW1_008", "E7401141", 1);
    // Kinds 1 and 2 need a row and kind 3 does not, but rows given under kind 3 still need their
    // fields. Absent rows are reported at row 1, though nothing is stored there. With two
    // deficient rows the expected lines run by rule and then by row: numerator 1, numerator 3,
    // denominator 3.
    expectCases(
        {
            {"unbuilt plot without rows", {kind("1")}, {noRows}},
            {"built plot without rows", {kind("2")}, {noRows}},
            {"farm without rows", {kind("3")}, {}},
            {"no kind, no rows", {{"/GW1/Lage/E7401124", {1, 1, 1}, "Weg"}}, {}},
            {"complete row", join({{kind("1")}, row(1, "100", "1", "1")}), {}},
            {"row with only its area",
             {kind("1"), rowField("E7411001", 1, "100")},
             {at("GW1_009_Gemarkung", "E7401141", 1), at("GW1_009_Flurstueck_Zaehler", "E7401144", 1),
              at("GW1_009_Anteil_Zaehler", "E7410702", 1), at("GW1_009_Anteil_Nenner", "E7410703", 1)}},
            {"two deficient rows",
             join({{kind("2")}, row(1, "100", "", "1"), row(2, "100", "1", "1"), row(3, "50", "", "")}),
             {at("GW1_009_Anteil_Zaehler", "E7410702", 1), at("GW1_009_Anteil_Zaehler", "E7410702", 3),
              at("GW1_009_Anteil_Nenner", "E7410703", 3)}},
            // Row 2 is absent and not visited.
            {"rows 1 and 3",
             join({{kind("3")}, row(1, "", "1", "1"), row(3, "7", "1", "1")}),
             {at("GW1_009_Flurstueckflaeche", "E7411001", 1)}},
        },
        kRequired);
}

TEST(MainFormParcelRules, AreaSumsAgainstTheAnnex) {
    // A mismatch gives one finding at the area of row 1, even when row 1 has no area itself.
    const std::string error = at("GW1_015", "E7411001", 1);
    std::vector<Case> cases;
    // The sum is 100 * 1/1 = 100 and a difference of 1 either way is accepted, so 99 to 101 pass
    // while 98 and 102 fail.
    for (const auto& [area, expected] : std::vector<std::pair<std::string, bool>>{
             {"99", false}, {"100", false}, {"101", false}, {"98", true}, {"102", true}})
        cases.push_back({"share 1/1, annex " + area, join({{kind("1")}, row(1, "100", "1", "1"), annex(area)}),
                         expected ? std::vector<std::string>{error} : std::vector<std::string>{}});
    // The exact share is 33.33. 32 passes at a distance of 1.33 while 35 fails at 1.67, so the
    // limit of 1 applies to the whole number 33, not to the fraction.
    for (const auto& [area, expected] : std::vector<std::pair<std::string, bool>>{
             {"32", false}, {"33", false}, {"34", false}, {"31", true}, {"35", true}})
        cases.push_back({"share 1/3, annex " + area, join({{kind("2")}, row(1, "100", "1", "3"), annex(area)}),
                         expected ? std::vector<std::string>{error} : std::vector<std::string>{}});
    // Fractions are added before the comparison: 3 * 10/3 = 10, so 11 is within 1 and 12 is not.
    // Cutting each row to 3 first would give 9 and wrongly report 11.
    const auto thirds = join({{kind("1")}, row(1, "10", "1", "3"), row(2, "10", "1", "3"), row(3, "10", "1", "3")});
    cases.push_back({"three thirds, annex 11", join({thirds, annex("11")}), {}});
    cases.push_back({"three thirds, annex 12", join({thirds, annex("12")}), {error}});
    // The annex side is a sum too: 60 + 40 = 100 matches, while either area alone would be
    // reported.
    cases.push_back({"second annex area counts",
                     join({{kind("1")}, row(1, "100", "1", "1"), annex("60"), {{kAnnexArea, {1, 1, 2, 1}, "40"}}}),
                     {}});
    // A missing denominator is not read as 1, since 100 against 100 would then match.
    cases.push_back({"area without denominator", join({{kind("1")}, row(1, "100", "1", ""), annex("100")}), {error}});
    // A share without area counts only if a row with an area follows it. Row 2 alone matches the
    // annex here, yet the gap in row 1 is reported; in the next case the gap lies behind the last
    // area and stays silent.
    cases.push_back({"share without area below an area",
                     join({{kind("1")}, row(1, "", "1", ""), row(2, "100", "1", "1"), annex("100")}),
                     {error}});
    cases.push_back({"share without area above the last area",
                     join({{kind("1")}, row(1, "100", "1", "1"), row(2, "", "1", ""), annex("100")}),
                     {}});
    cases.push_back({"shares without any area", join({{kind("1")}, row(1, "", "1", "1"), annex("100")}), {error}});
    cases.push_back({"farm", join({{kind("3")}, row(1, "100", "1", "1"), annex("50")}), {}});
    cases.push_back({"annex without area", join({{kind("1")}, row(1, "100", "1", "1")}), {}});
    cases.push_back({"no area or share", join({{kind("1")}, row(1, "", "", ""), annex("50")}), {}});
    expectCases(cases, {"GW1_015"});
}

TEST(MainFormParcelRules, ZeroDenominatorIsTheEvaluationError) {
    Declaration d;
    for (const Value& v : join({{kind("1")}, row(1, "100", "1", "0"), annex("100")}))
        d.add(v.path, v.indices, v.value);
    // The failed evaluation is reported at the same place as a real mismatch, so only the text
    // tells the two apart.
    EXPECT_EQ(d.check(0, {"GW1_015"}), (std::vector<std::string>{at("GW1_015", "E7411001", 1)}));
    const std::string text = d.text("GW1_015");
    // rfind with start position 0 tests for a prefix; the exception's own message after it is left
    // open.
    EXPECT_EQ(text.rfind("Es trat ein Fehler beim Auswerten der Datenprüfung auf: Applikationsbedingung "
                         "'Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BUND' in Regel '/GW1/Gemarkungen/GW1_015' "
                         "wirft Exception: '",
                         0),
              0u)
        << text;
}

TEST(MainFormParcelRules, MissingConditionIsTheEvaluationError) {
    // StoreRun is given no condition map, whereas Declaration::check supplies areaSums under the
    // name quoted below.
    StoreRun run;
    run.set("E7401310", {1, 1, 1}, "1").set("E7411001", {1, 1, 1, 1}, "100").set("E7403010", {1, 1, 1, 1}, "100");
    run.run(nubo_grundsteuerwert_2::mvk_GW1_015, {0});
    ASSERT_EQ(run.lines(), (std::vector<std::string>{at("GW1_015", "E7411001", 1)}));
    EXPECT_EQ(run.ergebnis.findings[0].text,
              "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Applikationsbedingung "
              "'Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BUND' für Regel '/GW1/Gemarkungen/GW1_015' fehlt");
}

TEST(MainFormParcelRules, FarmRowsReferringToTheAnnex) {
    // Under kind 3 each row carrying E7410704 is reported, whatever its value, and row 2 without
    // it is passed over.
    expectCases(
        {
            {"farm, two of three rows",
             join({{kind("3")}, row(1, "1", "1", "1"), row(2, "1", "1", "1"), row(3, "1", "1", "1"),
                   {rowField("E7410704", 1, "1"), rowField("E7410704", 3, "3")}}),
             {at("GW1_021", "E7410704", 1), at("GW1_021", "E7410704", 3)}},
            {"built plot", join({{kind("2")}, row(1, "1", "1", "1"), {rowField("E7410704", 1, "2")}}), {}},
            {"farm without reference", join({{kind("3")}, row(1, "1", "1", "1")}), {}},
        },
        {"GW1_021"});
}

TEST(MainFormParcelRules, TextsAndRulePaths) {
    Declaration d;
    // The row has its area but none of the other required fields, so those rules report it once
    // each.
    d.add(kKind, {1, 1, 1}, "3").add(kRow + "E7411001", {1, 1, 1, 1}, "5").add(kRow + "E7410704", {1, 1, 1, 1}, "1");
    d.check(0);
    // text() returns "(mehrere)" for repeated findings, so this also proves there is just one.
    EXPECT_EQ(d.text("GW1_009_Gemarkung"),
              "Die Gemarkung wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe der Gemarkung.");
    EXPECT_EQ(d.text("GW1_009_Flurstueck_Zaehler"),
              "Der Flurstück: Zähler wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe des "
              "Flurstück: Zählers.");
    for (const auto& f : d.ergebnis.findings) {
        if (f.ruleId == "GW1_021") {
            EXPECT_EQ(f.rulePath, "/GW1/Gemarkungen/Einz/GW1_021");
        }
        if (f.ruleId == "GW1_009_Anteil_Nenner") {
            EXPECT_EQ(f.rulePath, "/GW1/Gemarkungen/Einz/GW1_009_Anteil_Nenner");
        }
    }
}

}  // namespace
