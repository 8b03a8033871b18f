// Main form GW1, districts and parcels (gw1/Gemarkungen.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

// Payloads checked by the validator.
namespace payload {

const std::string kKind = "/GW1/Ang_Feststellung/E7401310";
const std::string kRow = "/GW1/Gemarkungen/Einz/";
const std::string kAnnexArea = "/GW2/Ang_Grund/Ang_Flaeche/E7403010";

Value kind(const std::string& key) { return {kKind, {1, 1, 1}, key}; }
// The third index is the row; the others stay at 1.
Value rowField(const std::string& field, int row, const std::string& value) {
    return {kRow + field, {1, 1, row, 1}, value};
}
// Mirrors the index layout of rowField, so a case and its expected line name the same row number.
std::string at(const std::string& ruleId, const std::string& field, int row) {
    return "E " + ruleId + " " + kRow + field + "[1,1," + std::to_string(row) + ",1]";
}
// A complete parcel row.
std::vector<Value> row(int r, const std::string& area, const std::string& numerator,
                       const std::string& denominator) {
    // These two fields are written for every row, so a row exists even when the three optional
    // arguments are empty.
    std::vector<Value> values{rowField("E7401141", r, "Gemarkung"), rowField("E7401144", r, "12")};
    // An empty argument leaves the field out instead of adding an empty value. row(3, "50", "",
    // "") is thus a row with an area but neither part of the share.
    if (!area.empty())
        values.push_back(rowField("E7411001", r, area));
    if (!numerator.empty())
        values.push_back(rowField("E7410702", r, numerator));
    if (!denominator.empty())
        values.push_back(rowField("E7410703", r, denominator));
    return values;
}
// Flattens the parts in the order given, which lets a case mix single values in braces with whole
// rows. The vectors are taken by value, so a shared part such as thirds can be used in several
// cases.
std::vector<Value> join(std::vector<std::vector<Value>> parts) {
    std::vector<Value> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
// Returns a vector although it holds one value, so that it can be passed to join like a row.
std::vector<Value> annex(const std::string& area) { return {{kAnnexArea, {1, 1, 1, 1}, area}}; }

const std::set<std::string> kRequired{"GW1_008",
                                      "GW1_009_Anteil_Nenner",
                                      "GW1_009_Anteil_Zaehler",
                                      "GW1_009_Flurstueck_Zaehler",
                                      "GW1_009_Flurstueckflaeche",
                                      "GW1_009_Gemarkung"};

TEST(GW1Gemarkungen, PlotsNeedRowsAndRowsTheirFields) {
    // With no rows at all, the finding is still placed at row 1, the place where the user would
    // begin.
    const std::string noRows = at("GW1_008", "E7401141", 1);
    // Kinds 1 and 2 need at least one row; kind 3 or a missing kind does not. Once a row holds any
    // value, its required fields are checked whatever the kind, as the farm with rows 1 and 3
    // shows.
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

// Each row contributes area times numerator divided by denominator, and the total is compared with
// the sum of the annex areas. The finding is placed at row 1, whichever row is the cause.
TEST(GW1Gemarkungen, AreaSumsAgainstTheAnnex) {
    const std::string error = at("GW1_015", "E7411001", 1);
    std::vector<Case> cases;
    // The flag says whether a finding is expected. For a share of 100 the annex may differ by 1:
    // 99 and 101 pass, 98 and 102 fail.
    for (const auto& [area, expected] : std::vector<std::pair<std::string, bool>>{
             {"99", false}, {"100", false}, {"101", false}, {"98", true}, {"102", true}})
        cases.push_back({"share 1/1, annex " + area,
                         join({{kind("1")}, row(1, "100", "1", "1"), annex(area)}),
                         expected ? std::vector<std::string>{error} : std::vector<std::string>{}});
    // 100 * 1/3 is 33.33. Annex values 32 to 34 pass and 31 and 35 fail, so the accepted range
    // lies evenly around 33 and not around the exact quotient.
    for (const auto& [area, expected] : std::vector<std::pair<std::string, bool>>{
             {"32", false}, {"33", false}, {"34", false}, {"31", true}, {"35", true}})
        cases.push_back({"share 1/3, annex " + area,
                         join({{kind("2")}, row(1, "100", "1", "3"), annex(area)}),
                         expected ? std::vector<std::string>{error} : std::vector<std::string>{}});
    // Three times 10/3 adds up to 10, which puts 11 inside the tolerance and 12 outside. Rounding
    // each share to 3 before adding would give 9 and wrongly reject 11.
    const auto thirds =
        join({{kind("1")}, row(1, "10", "1", "3"), row(2, "10", "1", "3"), row(3, "10", "1", "3")});
    cases.push_back({"three thirds, annex 11", join({thirds, annex("11")}), {}});
    cases.push_back({"three thirds, annex 12", join({thirds, annex("12")}), {error}});
    // 60 and 40 in two annex areas make 100, equal to the single row; counting just the first area
    // would report a finding.
    cases.push_back(
        {"second annex area counts",
         join({{kind("1")}, row(1, "100", "1", "1"), annex("60"), {{kAnnexArea, {1, 1, 2, 1}, "40"}}}),
         {}});
    cases.push_back(
        {"area without denominator", join({{kind("1")}, row(1, "100", "1", ""), annex("100")}), {error}});
    // The position of the incomplete row matters. Before a row that has an area, as here, it
    // causes the finding; after the last area, as in the next case, it has no effect.
    cases.push_back({"share without area below an area",
                     join({{kind("1")}, row(1, "", "1", ""), row(2, "100", "1", "1"), annex("100")}),
                     {error}});
    cases.push_back({"share without area above the last area",
                     join({{kind("1")}, row(1, "100", "1", "1"), row(2, "", "1", ""), annex("100")}),
                     {}});
    cases.push_back(
        {"shares without any area", join({{kind("1")}, row(1, "", "1", "1"), annex("100")}), {error}});
    // From here on the comparison does not take place: farms are exempt from it, and it needs both
    // an annex area and some area or share in the rows. Otherwise 100 against 50 would be a
    // mismatch.
    cases.push_back({"farm", join({{kind("3")}, row(1, "100", "1", "1"), annex("50")}), {}});
    cases.push_back({"annex without area", join({{kind("1")}, row(1, "100", "1", "1")}), {}});
    cases.push_back({"no area or share", join({{kind("1")}, row(1, "", "", ""), annex("50")}), {}});
    expectCases(cases, {"GW1_015"});
}

// A denominator of 0 makes the calculation throw. The rule must turn this into a finding at its
// usual place and not let the exception escape.
TEST(GW1Gemarkungen, ZeroDenominatorIsTheEvaluationError) {
    Declaration d;
    for (const Value& v : join({{kind("1")}, row(1, "100", "1", "0"), annex("100")}))
        d.add(v.path, v.indices, v.value);
    EXPECT_EQ(d.check(0, {"GW1_015"}), (std::vector<std::string>{at("GW1_015", "E7411001", 1)}));
    const std::string text = d.text("GW1_015");
    // A plain mismatch would produce the same line as above, so the text has to tell the two
    // apart. The expected prefix stops at the opening quote, leaving the exception's own message
    // open.
    EXPECT_EQ(
        text.rfind(
            "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Applikationsbedingung "
            "'Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BUND' in Regel '/GW1/Gemarkungen/GW1_015' "
            "wirft Exception: '",
            0),
        0u)
        << text;
}

// The rule depends on a named condition that is looked up at run time. This bare run does not
// provide it, and the result is again an evaluation error, worded "fehlt" where a throwing
// condition gives "wirft Exception".
TEST(GW1Gemarkungen, MissingConditionIsTheEvaluationError) {
    StoreRun run;
    // Kind, row area and annex area are all present, so the rule has reason to consult its
    // condition.
    run.set("E7401310", {1, 1, 1}, "1")
        .set("E7411001", {1, 1, 1, 1}, "100")
        .set("E7403010", {1, 1, 1, 1}, "100");
    run.run(nubo_grundsteuerwert_2::mvk_GW1_015, {0});
    ASSERT_EQ(run.lines(), (std::vector<std::string>{at("GW1_015", "E7411001", 1)}));
    EXPECT_EQ(
        run.ergebnis.findings[0].text,
        "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Applikationsbedingung "
        "'Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BUND' für Regel '/GW1/Gemarkungen/GW1_015' fehlt");
}

TEST(GW1Gemarkungen, FarmRowsReferringToTheAnnex) {
    // A farm must not refer to the property annex. The rule reports each row that carries a
    // reference, here 1 and 3, and skips row 2, which has none. A built plot may carry one.
    expectCases(
        {
            {"farm, two of three rows",
             join({{kind("3")},
                   row(1, "1", "1", "1"),
                   row(2, "1", "1", "1"),
                   row(3, "1", "1", "1"),
                   {rowField("E7410704", 1, "1"), rowField("E7410704", 3, "3")}}),
             {at("GW1_021", "E7410704", 1), at("GW1_021", "E7410704", 3)}},
            {"built plot", join({{kind("2")}, row(1, "1", "1", "1"), {rowField("E7410704", 1, "2")}}), {}},
            {"farm without reference", join({{kind("3")}, row(1, "1", "1", "1")}), {}},
        },
        {"GW1_021"});
}

TEST(GW1Gemarkungen, TextsAndRulePaths) {
    Declaration d;
    // One row with an area and a reference breaks both rule groups for a farm: the required fields
    // are missing, and the reference is not allowed.
    d.add(kKind, {1, 1, 1}, "3")
        .add(kRow + "E7411001", {1, 1, 1, 1}, "5")
        .add(kRow + "E7410704", {1, 1, 1, 1}, "1");
    d.check(0);
    EXPECT_EQ(
        d.text("GW1_009_Gemarkung"),
        "Die Gemarkung wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe der Gemarkung.");
    EXPECT_EQ(d.text("GW1_009_Flurstueck_Zaehler"),
              "Der Flurstück: Zähler wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe des "
              "Flurstück: Zählers.");
    // Several findings exist, so they are picked by id. These rules run once per row, and their
    // paths therefore lie below Einz; rules over the whole block, such as GW1_015 and GW1_090, lie
    // directly below Gemarkungen.
    for (const auto& f : d.ergebnis.findings) {
        if (f.ruleId == "GW1_021") {
            EXPECT_EQ(f.rulePath, "/GW1/Gemarkungen/Einz/GW1_021");
        }
        if (f.ruleId == "GW1_009_Anteil_Nenner") {
            EXPECT_EQ(f.rulePath, "/GW1/Gemarkungen/Einz/GW1_009_Anteil_Nenner");
        }
    }
}

}  // namespace payload

// Rules run on stored values.
namespace stored {

StoredValue kind(const char* k) { return single("E7401310", k); }
// The occurrence is the third index, the land area within the annex. The other field passed in
// this section is the land value E7403011, which the rules below count separately from the area.
StoredValue area(int occurrence, const char* field = "E7403010") {
    return {field, {1, 1, occurrence, 1}, "100"};
}
StoredValue enthalten(int row, const char* key) { return parcel("E7410704", row, key); }

// A hint for every existing row without E7401143. With rows 1 and 3 stored, row 2 is not visited
// and gets no hint.
TEST(GW1Gemarkungen, Flur) {
    expectRuleCases({
        {"two rows without Flur",
         {parcel("E7401141", 1, "Mitte"), parcel("E7401141", 2, "Nord")},
         &gw::mvk_GW1_070,
         {"H GW1_070 /GW1/Gemarkungen/Einz/E7401143[1,1,1,1]",
          "H GW1_070 /GW1/Gemarkungen/Einz/E7401143[1,1,2,1]"}},
        {"row with Flur", {parcel("E7401141", 1, "Mitte"), parcel("E7401143", 1, "3")}, &gw::mvk_GW1_070, {}},
        {"no rows", {kind("3")}, &gw::mvk_GW1_070, {}},
        {"rows 1 and 3",
         {parcel("E7401141", 1, "Mitte"), parcel("E7401143", 1, "3"), parcel("E7401141", 3, "Süd")},
         &gw::mvk_GW1_070,
         {"H GW1_070 /GW1/Gemarkungen/Einz/E7401143[1,1,3,1]"}},
    });
}

// Unlike the hint above, this rule reports once for the block. Three rows give one finding, and it
// is placed at row 1 even when only row 2 is stored.
TEST(GW1Gemarkungen, FarmWithParcelRows) {
    expectRuleCases({
        {"farm, three rows",
         {kind("3"), parcel("E7401141", 1, "a"), parcel("E7401141", 2, "b"), parcel("E7401141", 3, "c")},
         &gw::mvk_GW1_090,
         {"E GW1_090 /GW1/Gemarkungen/Einz/E7401141[1,1,1,1]"}},
        {"farm, row 2 only",
         {kind("3"), parcel("E7401141", 2, "b")},
         &gw::mvk_GW1_090,
         {"E GW1_090 /GW1/Gemarkungen/Einz/E7401141[1,1,1,1]"}},
        {"farm, no rows", {kind("3")}, &gw::mvk_GW1_090, {}},
        {"kind 1 with rows", {kind("1"), parcel("E7401141", 1, "a")}, &gw::mvk_GW1_090, {}},
        {"kind 2 with rows", {kind("2"), parcel("E7401141", 1, "a")}, &gw::mvk_GW1_090, {}},
    });
    StoreRun d({kind("3"), parcel("E7401141", 1, "a")});
    const auto f = d.newFindings(&gw::mvk_GW1_090);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].path, "/GW1/Gemarkungen/Einz/E7401141");
    EXPECT_EQ(f[0].rulePath, "/GW1/Gemarkungen/GW1_090");
}

// GW1_1011 fires when the annex holds an area or land value but no row refers to it with key 1 or
// 3. GW1_1012 asks the same for a second entry, with keys 2 and 3. Key 3 therefore satisfies both.
TEST(GW1Gemarkungen, AreasWithoutParcelReference) {
    // A second entry means the same field filled twice: two areas or two land values. An area in
    // the first occurrence and a land value in the second do not trigger GW1_1012. The row holding
    // the key may be any one, such as row 4.
    expectRuleCases({
        {"area, rows 2 and empty",
         {area(1), enthalten(1, "2"), parcel("E7401141", 2, "b")},
         &gw::mvk_GW1_1011,
         {"E GW1_1011 /GW1/Gemarkungen/Einz/E7410704[1,1,1,1]"},
         {0}},
        {"area, a row with 1", {area(1), enthalten(1, "2"), enthalten(2, "1")}, &gw::mvk_GW1_1011, {}, {0}},
        {"area, a row with 3", {area(1), enthalten(1, "3")}, &gw::mvk_GW1_1011, {}, {0}},
        {"land value only",
         {area(2, "E7403011")},
         &gw::mvk_GW1_1011,
         {"E GW1_1011 /GW1/Gemarkungen/Einz/E7410704[1,1,1,1]"},
         {0}},
        {"no areas", {enthalten(1, "2")}, &gw::mvk_GW1_1011, {}, {0}},
        {"area, no rows",
         {area(1)},
         &gw::mvk_GW1_1011,
         {"E GW1_1011 /GW1/Gemarkungen/Einz/E7410704[1,1,1,1]"},
         {0}},
        {"two areas, no 2 or 3",
         {area(1), area(2), enthalten(1, "1")},
         &gw::mvk_GW1_1012,
         {"E GW1_1012 /GW1/Gemarkungen/Einz/E7410704[1,1,1,1]"},
         {0}},
        {"two land values",
         {area(1, "E7403011"), area(2, "E7403011")},
         &gw::mvk_GW1_1012,
         {"E GW1_1012 /GW1/Gemarkungen/Einz/E7410704[1,1,1,1]"},
         {0}},
        {"two areas, a row with 3", {area(1), area(2), enthalten(4, "3")}, &gw::mvk_GW1_1012, {}, {0}},
        {"two areas, a row with 3 (1011)", {area(1), area(2), enthalten(4, "3")}, &gw::mvk_GW1_1011, {}, {0}},
        {"first area only", {area(1)}, &gw::mvk_GW1_1012, {}, {0}},
        {"area first, land value second", {area(1), area(2, "E7403011")}, &gw::mvk_GW1_1012, {}, {0}},
    });
    StoreRun d({area(1)});
    const auto f = d.newFindings(&gw::mvk_GW1_1011, {0});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].path, "/GW1/Gemarkungen/Einz/E7410704");
    // "Fehler" is the kind behind the letter E in the expected lines, as "Hinweis" is behind H.
    EXPECT_EQ(f[0].kind, "Fehler");
}

// An empty argument leaves its field out, so shareRow("3", "") stores a numerator with no
// denominator at all.
StoredValues shareRow(const char* numerator, const char* denominator) {
    StoredValues v;
    if (*numerator)
        v.push_back(parcel("E7410702", 1, numerator));
    if (*denominator)
        v.push_back(parcel("E7410703", 1, denominator));
    return v;
}

// Works on its own copy and returns it, so the values passed in by a caller stay as they were. The
// office number belongs to no row and takes two indices.
StoredValues withOffice(StoredValues v, const char* office) {
    v.push_back({"Bundesfinanzamtsnummer", {1, 1}, office});
    return v;
}

// Here the rows are checked against the annex. Key 1 needs at least one area or land value, while
// keys 2 and 3 need two of the same field, so one area plus one land value is not enough.
TEST(GW1Gemarkungen, EnthaltenInAgainstTheAnnex) {
    // GW1_1101_nubo gives a hint for every row without a key, but only for kinds 1 and 2 and only
    // if the annex has an entry; a land value in the second occurrence is enough. Keys 2 and 3
    // have separate rules, and neither may answer for the other.
    expectRuleCases({
        {"kind 1, area, row without key",
         {kind("1"), area(1), parcel("E7401141", 1, "a")},
         &gw::mvk_GW1_1101_nubo,
         {"H GW1_1101_nubo /GW1/Gemarkungen/Einz/E7410704[1,1,1,1]"},
         {0}},
        {"farm", {kind("3"), area(1), parcel("E7401141", 1, "a")}, &gw::mvk_GW1_1101_nubo, {}, {0}},
        {"kind missing", {area(1), parcel("E7401141", 1, "a")}, &gw::mvk_GW1_1101_nubo, {}, {0}},
        {"second land value only, two rows",
         {kind("2"), area(2, "E7403011"), parcel("E7401141", 1, "a"), parcel("E7401141", 2, "b")},
         &gw::mvk_GW1_1101_nubo,
         {"H GW1_1101_nubo /GW1/Gemarkungen/Einz/E7410704[1,1,1,1]",
          "H GW1_1101_nubo /GW1/Gemarkungen/Einz/E7410704[1,1,2,1]"},
         {0}},
        {"row with a key", {kind("2"), area(1), enthalten(1, "2")}, &gw::mvk_GW1_1101_nubo, {}, {0}},
        {"no rows", {kind("2"), area(1)}, &gw::mvk_GW1_1101_nubo, {}, {0}},
        {"1 without annex areas",
         {enthalten(1, "1")},
         &gw::mvk_GW1_201,
         {"E GW1_201 /GW1/Gemarkungen/Einz/E7410704[1,1,1,1]"},
         {0}},
        {"1 with an area", {enthalten(1, "1"), area(2)}, &gw::mvk_GW1_201, {}, {0}},
        {"1 with a land value", {enthalten(1, "1"), area(1, "E7403011")}, &gw::mvk_GW1_201, {}, {0}},
        {"2 with one area and one land value",
         {enthalten(1, "2"), area(1), area(1, "E7403011")},
         &gw::mvk_GW1_202,
         {"E GW1_202 /GW1/Gemarkungen/Einz/E7410704[1,1,1,1]"},
         {0}},
        {"2 with two areas",
         {enthalten(1, "2"), area(1), area(2), area(1, "E7403011")},
         &gw::mvk_GW1_202,
         {},
         {0}},
        {"3 with one area",
         {enthalten(2, "3"), area(1)},
         &gw::mvk_GW1_203,
         {"E GW1_203 /GW1/Gemarkungen/Einz/E7410704[1,1,2,1]"},
         {0}},
        {"3 with two land values",
         {enthalten(2, "3"), area(1, "E7403011"), area(2, "E7403011")},
         &gw::mvk_GW1_203,
         {},
         {0}},
        {"2 never 203", {enthalten(1, "2")}, &gw::mvk_GW1_203, {}, {0}},
        {"3 never 202", {enthalten(1, "3")}, &gw::mvk_GW1_202, {}, {0}},
    });
}

// GW1_602 rejects a share above one: 3/2 is 1.5 and 1,0001/1 is just over, while 1/1 is the
// highest value allowed. A denominator of 0 or a missing one gives no finding, so the rule does
// not divide blindly.
TEST(GW1Gemarkungen, ShareAndLandRegisterSheet) {
    StoredValues refused = shareRow("3", "2");
    // GW1_NRW_01 depends on the office number: 5101 brings the check into force, 3101 or no number
    // does not. Row 2 has a sheet, so just row 1 is reported.
    expectRuleCases({
        {"3/2", shareRow("3", "2"), &gw::mvk_GW1_602, {"E GW1_602 /GW1/Gemarkungen/Einz/E7410702[1,1,1,1]"}},
        {"1,0001/1",
         shareRow("1,0001", "1"),
         &gw::mvk_GW1_602,
         {"E GW1_602 /GW1/Gemarkungen/Einz/E7410702[1,1,1,1]"}},
        {"1/1", shareRow("1", "1"), &gw::mvk_GW1_602, {}},
        {"1/2", shareRow("1", "2"), &gw::mvk_GW1_602, {}},
        {"5/0", shareRow("5", "0"), &gw::mvk_GW1_602, {}},
        {"numerator only", shareRow("3", ""), &gw::mvk_GW1_602, {}},
        {"NRW, no sheet",
         withOffice({parcel("E7401141", 1, "a"), parcel("E7401141", 2, "b"), parcel("E7401142", 2, "17")},
                    "5101"),
         &gw::mvk_GW1_NRW_01,
         {"E GW1_NRW_01 /GW1/Gemarkungen/Einz/E7401142[1,1,1,1]"},
         {0}},
        {"other state", withOffice({parcel("E7401141", 1, "a")}, "3101"), &gw::mvk_GW1_NRW_01, {}, {0}},
        {"no office", {parcel("E7401141", 1, "a")}, &gw::mvk_GW1_NRW_01, {}, {0}},
        {"NRW, no rows", withOffice({kind("1")}, "5101"), &gw::mvk_GW1_NRW_01, {}, {0}},
    });
    StoreRun d(shareRow("3", "2"));
    // The share 3/2 is the one reported in the table above. Once its denominator is refused, the
    // rule has no usable pair left and must stay silent.
    d.refuse("E7410703", {1, 1, 1, 1});
    EXPECT_TRUE(d.newFindings(&gw::mvk_GW1_602).empty());
}

}  // namespace stored

}  // namespace

}  // namespace NUBO_TU
