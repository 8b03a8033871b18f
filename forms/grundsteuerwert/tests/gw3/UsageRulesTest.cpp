// The usage-type rules of the agriculture annex, with the forestry under a management restriction: every
// usage row against what its usage number requires and forbids. Each usage test gets a row holding all four
// fields (the forbidden ones report) and a row holding none (the required ones report).

#include "grundsteuerwert/tests/AnnexRulesSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace NUBO_TU {

namespace {

using namespace annextest;
namespace gw = nubo_grundsteuerwert_2;

// Keeps the id beside the function, because the tests also select rules by comparing ids.
struct NamedRule {
    const char* id;
    RuleFunction rule;
};

// The list must stay in ascending order of the ids. The findings of runAll follow the list, and
// the tests compare them with expectations in id order.
const std::vector<NamedRule> kUsageRules{
    {"GW3_010", &gw::mvk_GW3_010}, {"GW3_011", &gw::mvk_GW3_011}, {"GW3_012", &gw::mvk_GW3_012},
    {"GW3_013", &gw::mvk_GW3_013}, {"GW3_014", &gw::mvk_GW3_014}, {"GW3_015", &gw::mvk_GW3_015},
    {"GW3_016", &gw::mvk_GW3_016}, {"GW3_017", &gw::mvk_GW3_017}, {"GW3_018", &gw::mvk_GW3_018},
    {"GW3_019", &gw::mvk_GW3_019}, {"GW3_020", &gw::mvk_GW3_020}, {"GW3_021", &gw::mvk_GW3_021},
    {"GW3_022", &gw::mvk_GW3_022}, {"GW3_023", &gw::mvk_GW3_023}, {"GW3_024", &gw::mvk_GW3_024},
    {"GW3_025", &gw::mvk_GW3_025}, {"GW3_026", &gw::mvk_GW3_026}, {"GW3_027", &gw::mvk_GW3_027},
    {"GW3_028", &gw::mvk_GW3_028}, {"GW3_029", &gw::mvk_GW3_029}, {"GW3_030", &gw::mvk_GW3_030},
    {"GW3_031", &gw::mvk_GW3_031}, {"GW3_032", &gw::mvk_GW3_032}, {"GW3_033", &gw::mvk_GW3_033},
    {"GW3_034", &gw::mvk_GW3_034}, {"GW3_035", &gw::mvk_GW3_035}, {"GW3_036", &gw::mvk_GW3_036},
    {"GW3_037", &gw::mvk_GW3_037}, {"GW3_038", &gw::mvk_GW3_038}, {"GW3_039", &gw::mvk_GW3_039},
    {"GW3_040", &gw::mvk_GW3_040}, {"GW3_041", &gw::mvk_GW3_041}, {"GW3_042", &gw::mvk_GW3_042},
    {"GW3_043", &gw::mvk_GW3_043}, {"GW3_044", &gw::mvk_GW3_044}, {"GW3_045", &gw::mvk_GW3_045},
    {"GW3_046", &gw::mvk_GW3_046}, {"GW3_047", &gw::mvk_GW3_047}, {"GW3_048", &gw::mvk_GW3_048},
    {"GW3_049", &gw::mvk_GW3_049}, {"GW3_050", &gw::mvk_GW3_050}, {"GW3_051", &gw::mvk_GW3_051},
    {"GW3_052", &gw::mvk_GW3_052}, {"GW3_053", &gw::mvk_GW3_053}, {"GW3_054", &gw::mvk_GW3_054},
    {"GW3_055", &gw::mvk_GW3_055}, {"GW3_056", &gw::mvk_GW3_056}, {"GW3_057", &gw::mvk_GW3_057},
    {"GW3_058", &gw::mvk_GW3_058}, {"GW3_059", &gw::mvk_GW3_059}, {"GW3_060", &gw::mvk_GW3_060},
    {"GW3_061", &gw::mvk_GW3_061}, {"GW3_062", &gw::mvk_GW3_062}, {"GW3_063", &gw::mvk_GW3_063},
    {"GW3_064", &gw::mvk_GW3_064}, {"GW3_065", &gw::mvk_GW3_065}, {"GW3_066", &gw::mvk_GW3_066},
    {"GW3_067", &gw::mvk_GW3_067}, {"GW3_068", &gw::mvk_GW3_068}, {"GW3_069", &gw::mvk_GW3_069},
    {"GW3_070", &gw::mvk_GW3_070}, {"GW3_071", &gw::mvk_GW3_071}, {"GW3_072", &gw::mvk_GW3_072},
    {"GW3_073", &gw::mvk_GW3_073}, {"GW3_074", &gw::mvk_GW3_074}, {"GW3_075", &gw::mvk_GW3_075},
    {"GW3_076", &gw::mvk_GW3_076}, {"GW3_077", &gw::mvk_GW3_077}, {"GW3_078", &gw::mvk_GW3_078},
    {"GW3_079", &gw::mvk_GW3_079}, {"GW3_080", &gw::mvk_GW3_080}, {"GW3_081", &gw::mvk_GW3_081},
    {"GW3_082", &gw::mvk_GW3_082}, {"GW3_083", &gw::mvk_GW3_083}, {"GW3_084", &gw::mvk_GW3_084},
    {"GW3_085", &gw::mvk_GW3_085}, {"GW3_086", &gw::mvk_GW3_086}, {"GW3_087", &gw::mvk_GW3_087},
    {"GW3_088", &gw::mvk_GW3_088}, {"GW3_089", &gw::mvk_GW3_089}, {"GW3_090", &gw::mvk_GW3_090},
    {"GW3_091", &gw::mvk_GW3_091}, {"GW3_092", &gw::mvk_GW3_092}, {"GW3_093", &gw::mvk_GW3_093},
    {"GW3_094", &gw::mvk_GW3_094}, {"GW3_095", &gw::mvk_GW3_095}, {"GW3_096", &gw::mvk_GW3_096},
    {"GW3_097", &gw::mvk_GW3_097}, {"GW3_314", &gw::mvk_GW3_314}, {"GW3_315", &gw::mvk_GW3_315},
    {"GW3_316", &gw::mvk_GW3_316}, {"GW3_317", &gw::mvk_GW3_317},
};

// The position in this array is the field number used in the rest of the tests: 0 area, 1 yield
// figure, 2 gross floor area, 3 flow volume. The two arrays of texts below follow the same order.
const char* const kFields[]{"E7402122", "E7402123", "E7402124", "E7402125"};
// Field 2 has no text because no entry of kTypes requires a gross floor area; the farm buildings
// have their own wording. An entry with field 2 in a missing list would append a null pointer to a
// std::string, which is undefined behaviour.
const char* const kMissing[]{"fehlt die Fläche der Nutzung.", "fehlt die Ertragsmesszahl.", nullptr,
                             "fehlt die Durchflussmenge."};
// All four texts are needed here, since each field is forbidden for some usage number. The farm
// buildings test reuses entries 0, 1 and 3.
const char* const kForbidden[]{"ist die Angabe einer Fläche der Nutzung nicht zulässig.",
                               "ist die Angabe einer Ertragsmesszahl nicht zulässig.",
                               "ist die Angabe einer Bruttogrundfläche nicht zulässig.",
                               "ist die Angabe einer Durchflussmenge nicht zulässig."};

// Findings of all usage-type rules of the list, in list order.
std::vector<std::string> runAll(const Values& values) {
    // All values are stored before the first rule runs, and the rules share the one run, so its
    // findings add up across the whole list.
    StoreRun run;
    for (const Value& v : values)
        run.set(v.field, v.indices, v.text);
    for (const NamedRule& r : kUsageRules)
        run.run(r.rule);
    return lines(run);
}

// A usage row of parcel 1 of listing 1 with its usage number and the given fields (0 to 3, E7402122 to
// E7402125).
Values row(int r, const std::string& code, std::vector<int> fields, const std::string& text = "7") {
    // An empty code leaves the usage number out, and an empty field list gives a row with nothing
    // but its number. The text applies to all the given fields alike, so row(1, "34", {0, 2}, "0")
    // sets the area and the gross floor area to 0.
    Values v;
    if (!code.empty())
        v.push_back(usage("E7402121", 1, 1, r, code));
    for (int f : fields)
        v.push_back(usage(kFields[f], 1, 1, r, text));
    return v;
}

std::string finding(const std::string& id, int field, int r, const std::string& text) {
    // The row number is the fifth of the six indices. For example, field 2 and row 3 give the path
    // of E7402124 followed by [1,1,1,1,3,1].
    return "E " + id + " " + pathOf(kFields[field]) + "[1,1,1,1," + std::to_string(r) + ",1] " + text;
}

// Describes what one group of rules expects of a usage type. The two codes differ where the group
// covers several usage numbers, such as 5 and 6 for vegetables, so that two numbers are tested
// with one entry.
struct UsageType {
    const char* full;   // the code of the row with all four fields
    const char* empty;  // the code of the row without any
    // The start of each message of the group; a blank and a text from kForbidden or kMissing
    // complete it.
    const char* beginning;
    std::vector<std::pair<const char*, int>> forbidden;  // id and field reported for the full row
    std::vector<std::pair<const char*, int>> missing;    // id and field reported for the empty row
};

// In each entry the forbidden and the missing list together name each of the four fields once: a
// field is either required or not allowed. Number 1 requires fields 0 and 1 and forbids 2 and 3,
// number 20 requires 0 and 3 and forbids 1 and 2. A new entry has to keep to this, or one of its
// fields goes untested.
const std::vector<UsageType> kTypes{
    {"1",
     "1",
     "Bei der landwirtschaftlichen Nutzung",
     {{"GW3_012", 2}, {"GW3_013", 3}},
     {{"GW3_010", 0}, {"GW3_011", 1}}},
    {"2",
     "2",
     "Bei der forstwirtschaftlichen Nutzung",
     {{"GW3_015", 1}, {"GW3_016", 2}, {"GW3_017", 3}},
     {{"GW3_014", 0}}},
    {"4",
     "4",
     "Bei der weinbaulichen Nutzung",
     {{"GW3_019", 1}, {"GW3_020", 2}, {"GW3_021", 3}},
     {{"GW3_018", 0}}},
    {"5",
     "6",
     "Bei der Nutzung Gemüsebau",
     {{"GW3_023", 1}, {"GW3_024", 2}, {"GW3_025", 3}},
     {{"GW3_022", 0}}},
    {"8",
     "7",
     "Bei der Nutzung Blumen- und Zierpflanzenbau",
     {{"GW3_027", 1}, {"GW3_028", 2}, {"GW3_029", 3}},
     {{"GW3_026", 0}}},
    {"9", "10", "Beim Obstbau", {{"GW3_031", 1}, {"GW3_032", 2}, {"GW3_033", 3}}, {{"GW3_030", 0}}},
    {"12", "11", "Bei den Baumschulen", {{"GW3_035", 1}, {"GW3_036", 2}, {"GW3_037", 3}}, {{"GW3_034", 0}}},
    {"13",
     "13",
     "Beim Kleingarten- und Dauerkleingartenland",
     {{"GW3_039", 1}, {"GW3_040", 2}, {"GW3_041", 3}},
     {{"GW3_038", 0}}},
    {"14",
     "14",
     "Bei der Gartenlaube größer 30 m²",
     {{"GW3_043", 1}, {"GW3_044", 2}, {"GW3_045", 3}},
     {{"GW3_042", 0}}},
    {"15", "15", "Beim Hopfen", {{"GW3_047", 1}, {"GW3_048", 2}, {"GW3_049", 3}}, {{"GW3_046", 0}}},
    {"16", "16", "Beim Spargel", {{"GW3_051", 1}, {"GW3_052", 2}, {"GW3_053", 3}}, {{"GW3_050", 0}}},
    {"17",
     "19",
     "Bei den Wasserflächen ohne oder mit geringer Nutzung beziehungsweise stehendem Gewässer",
     {{"GW3_055", 1}, {"GW3_056", 2}, {"GW3_057", 3}},
     {{"GW3_054", 0}}},
    {"20",
     "20",
     "Bei den Wasserflächen mit fließendem Gewässer",
     {{"GW3_060", 1}, {"GW3_061", 2}},
     {{"GW3_058", 0}, {"GW3_059", 3}}},
    {"21", "21", "Bei der Saatzucht", {{"GW3_064", 2}, {"GW3_065", 3}}, {{"GW3_062", 0}, {"GW3_063", 1}}},
    {"22",
     "22",
     "Bei den Weihnachtsbaumkulturen",
     {{"GW3_067", 1}, {"GW3_068", 2}, {"GW3_069", 3}},
     {{"GW3_066", 0}}},
    {"23",
     "23",
     "Bei den Kurzumtriebsplantagen",
     {{"GW3_072", 2}, {"GW3_073", 3}},
     {{"GW3_070", 0}, {"GW3_071", 1}}},
    {"24", "24", "Beim Abbauland", {{"GW3_075", 1}, {"GW3_076", 2}, {"GW3_077", 3}}, {{"GW3_074", 0}}},
    {"25", "25", "Beim Geringstland", {{"GW3_079", 1}, {"GW3_080", 2}, {"GW3_081", 3}}, {{"GW3_078", 0}}},
    {"26", "26", "Beim Unland", {{"GW3_083", 1}, {"GW3_084", 2}, {"GW3_085", 3}}, {{"GW3_082", 0}}},
    {"27", "27", "Bei der Windenergie", {{"GW3_087", 1}, {"GW3_088", 2}, {"GW3_089", 3}}, {{"GW3_086", 0}}},
    {"28", "28", "Bei der Hofstelle", {{"GW3_091", 1}, {"GW3_092", 2}, {"GW3_093", 3}}, {{"GW3_090", 0}}},
    {"3",
     "3",
     "Bei der Nutzung Bewirtschaftungsbeschränkung Forstwirtschaft",
     {{"GW3_315", 1}, {"GW3_316", 2}, {"GW3_317", 3}},
     {{"GW3_314", 0}}},
};

TEST(UsageRules, EveryUsageTestWithAllFieldsAndWithNone) {
    for (const UsageType& type : kTypes) {
        // The id is kept beside the text as a sort key, since the text alone is what gets compared
        // in the end.
        std::vector<std::pair<std::string, std::string>> expected;
        // Row 1 holds all four fields, so its required ones are satisfied and only the forbidden
        // ones report.
        for (const auto& [id, field] : type.forbidden)
            expected.emplace_back(
                id, finding(id, field, 1, std::string(type.beginning) + " " + kForbidden[field]));
        // Row 2 holds only its usage number, so there is nothing to forbid and only the required
        // fields report.
        for (const auto& [id, field] : type.missing)
            expected.emplace_back(id,
                                  finding(id, field, 2, std::string(type.beginning) + " " + kMissing[field]));
        // The findings arrive in the order of the rule list, not row by row. For usage number 1
        // the forbidden list gives GW3_012 and GW3_013 and the missing list GW3_010 and GW3_011;
        // sorting puts them in order from 010 to 013. The ids have equal length, so text order is
        // number order.
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> lines;
        for (const auto& e : expected)
            lines.push_back(e.second);
        // The whole rule list runs, not just the group of the type, so the comparison also fails
        // if a rule of another type reports one of these rows.
        EXPECT_EQ(runAll(row(1, type.full, {0, 1, 2, 3}) + row(2, type.empty, {})), lines) << type.full;
    }
}

// The farm buildings need a gross floor area other than 0 and admit nothing else.
TEST(UsageRules, FarmBuildings) {
    const std::string begins = "Beim Wirtschaftsgebäude ";
    // One text covers both an absent value and a 0, which is why the cases below expect the same
    // finding for each.
    const std::string missingOrZero =
        begins + "fehlt die Angabe der Bruttogrundfläche oder die Bruttogrundfläche wurde mit 0 angegeben.";
    // The six usage numbers share the same four rules and the same wording, so the expectation
    // does not depend on the code.
    for (const char* code : {"29", "30", "31", "32", "33", "34"}) {
        // GW3_094 comes first because of its id, although it concerns row 2. Row 1 has a gross
        // floor area of 7 and passes that rule, but its other three fields are reported.
        EXPECT_EQ(runAll(row(1, code, {0, 1, 2, 3}) + row(2, code, {})),
                  (std::vector<std::string>{finding("GW3_094", 2, 2, missingOrZero),
                                            finding("GW3_095", 0, 1, begins + kForbidden[0]),
                                            finding("GW3_096", 1, 1, begins + kForbidden[1]),
                                            finding("GW3_097", 3, 1, begins + kForbidden[3])}))
            << code;
    }
    // A 0 is treated differently by the two kinds of rule: as a gross floor area it counts as
    // missing, while a forbidden area of 0 still counts as given and is reported. Usage numbers
    // are compared as text, so 029 does not match 29.
    runCases({
        {"no gross floor area",
         row(1, "29", {}),
         &gw::mvk_GW3_094,
         {finding("GW3_094", 2, 1, missingOrZero)}},
        {"gross floor area 0",
         row(1, "29", {2}, "0"),
         &gw::mvk_GW3_094,
         {finding("GW3_094", 2, 1, missingOrZero)}},
        {"gross floor area 250", row(1, "29", {2}, "250"), &gw::mvk_GW3_094, {}},
        {"029 is no farm building", row(1, "029", {}), &gw::mvk_GW3_094, {}},
        {"area 0",
         row(1, "34", {0, 2}, "0"),
         &gw::mvk_GW3_095,
         {finding("GW3_095", 0, 1, begins + kForbidden[0])}},
    });
}

TEST(UsageRules, RowsWithoutAUsageTypeOfTheseRules) {
    // Without a usage number no rule of the list applies, even when all four fields are filled.
    // Such rows are the concern of GW3_009.
    EXPECT_TRUE(runAll(row(1, "", {0, 1, 2, 3}) + row(2, "", {3})).empty());
    // "01" is no code of the list: the formal check reports it, these rules do not.
    EXPECT_TRUE(runAll(row(1, "01", {2, 3}) + row(2, "01", {})).empty());
    EXPECT_TRUE(runAll({}).empty());
    // Code "3" has no rule among the usage types; the forestry rules report it.
    StoreRun run;
    // The same two rows give four findings when the whole list runs, as the last entry of kTypes
    // expects. Leaving out the rules from GW3_314 on must therefore leave none.
    for (const Value& v : row(1, "3", {0, 1, 2, 3}) + row(2, "3", {}))
        run.set(v.field, v.indices, v.text);
    for (const NamedRule& r : kUsageRules)
        if (std::string(r.id) < "GW3_314")
            run.run(r.rule);
    EXPECT_TRUE(run.ergebnis.findings.empty());
}

// Usage rows of several parcels and listings, each judged by its own usage number, in walk order.
TEST(UsageRules, RestrictedForestryAcrossListings) {
    const std::string missing =
        "Bei der Nutzung Bewirtschaftungsbeschränkung Forstwirtschaft fehlt die Fläche der Nutzung.";
    // The rows are set out of order and across two listings. Rows 1 and 2 of parcel 3 both have a
    // gross floor area, but with usage numbers 2 and 3, so that a rule for number 3 must pick the
    // right one.
    const Values rows{usage("E7402121", 2, 5, 1, "3"), usage("E7402121", 1, 3, 2, "3"),
                      usage("E7402124", 1, 3, 2, "4"), usage("E7402121", 1, 3, 1, "2"),
                      usage("E7402124", 1, 3, 1, "4")};
    // GW3_314 reports listing 1 before listing 2, although the latter was set first, and skips the
    // row with usage number 2, which has no area either. GW3_316 reports only row 2 of parcel 3.
    // The last case shows that a missing area does not trigger the rule on the yield figure.
    runCases({
        {"two rows without area",
         rows,
         &gw::mvk_GW3_314,
         {"E GW3_314 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402122[1,1,1,3,2,1] " +
              missing,
          "E GW3_314 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402122[1,2,1,5,1,1] " +
              missing}},
        {"gross floor area",
         rows,
         &gw::mvk_GW3_316,
         {"E GW3_316 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402124[1,1,1,3,2,1] Bei "
          "der Nutzung Bewirtschaftungsbeschränkung Forstwirtschaft ist die "
          "Angabe einer Bruttogrundfläche nicht zulässig."}},
        {"only the area missing", row(1, "3", {}), &gw::mvk_GW3_315, {}},
    });
}

TEST(UsageRules, SingleCases) {
    const std::string k010 = "Bei der landwirtschaftlichen Nutzung fehlt die Fläche der Nutzung.";
    const std::string k012 =
        "Bei der landwirtschaftlichen Nutzung ist die Angabe einer Bruttogrundfläche nicht zulässig.";
    // For these rules only the presence of a value matters: an area of 0 satisfies GW3_010, and a
    // gross floor area of 0 is still reported by GW3_012. The cases with two rows keep the rows
    // apart: the yield figure in row 2 does not make up for the one missing in row 1, and GW3_015
    // reports only row 2, whose usage number forbids it. Outer index 0 gives the same finding as
    // the default, index 2 gives none.
    runCases({
        {"1 without area", row(1, "1", {1}), &gw::mvk_GW3_010, {finding("GW3_010", 0, 1, k010)}},
        {"1 with area 0", row(1, "1", {0, 1}, "0"), &gw::mvk_GW3_010, {}},
        {"1 with gross floor area",
         row(1, "1", {0, 1, 2}),
         &gw::mvk_GW3_012,
         {finding("GW3_012", 2, 1, k012)}},
        {"1 with gross floor area 0",
         row(1, "1", {0, 1, 2}, "0"),
         &gw::mvk_GW3_012,
         {finding("GW3_012", 2, 1, k012)}},
        {"2 with yield",
         row(1, "2", {0, 1}),
         &gw::mvk_GW3_015,
         {finding("GW3_015", 1, 1,
                  "Bei der forstwirtschaftlichen Nutzung ist die Angabe einer Ertragsmesszahl nicht "
                  "zulässig.")}},
        {"1 with yield", row(1, "1", {0, 1}), &gw::mvk_GW3_015, {}},
        {"20 without flow",
         row(3, "20", {0}),
         &gw::mvk_GW3_059,
         {finding("GW3_059", 3, 3,
                  "Bei den Wasserflächen mit fließendem Gewässer fehlt die Durchflussmenge.")}},
        {"1 with flow",
         row(1, "1", {0, 1, 3}),
         &gw::mvk_GW3_013,
         {finding("GW3_013", 3, 1,
                  "Bei der landwirtschaftlichen Nutzung ist die Angabe einer Durchflussmenge nicht "
                  "zulässig.")}},
        {"rows 1 and 2 apart",
         row(1, "1", {0}) + row(2, "2", {1}),
         &gw::mvk_GW3_011,
         {finding("GW3_011", 1, 1, "Bei der landwirtschaftlichen Nutzung fehlt die Ertragsmesszahl.")}},
        {"rows 2 and 1 apart",
         row(1, "1", {0}) + row(2, "2", {1}),
         &gw::mvk_GW3_015,
         {finding("GW3_015", 1, 2,
                  "Bei der forstwirtschaftlichen Nutzung ist die Angabe einer Ertragsmesszahl nicht "
                  "zulässig.")}},
        {"outer index 2", row(1, "1", {1}), &gw::mvk_GW3_010, {}, {2}},
        {"outer index 0", row(1, "1", {1}), &gw::mvk_GW3_010, {finding("GW3_010", 0, 1, k010)}, {0}},
    });
}

TEST(UsageRules, RulePath) {
    StoreRun run;
    // Usage number 22 requires the area and forbids the gross floor area, so of the two fields
    // only field 2 gives GW3_068 something to report.
    for (const Value& v : row(1, "22", {0, 2}))
        run.set(v.field, v.indices, v.text);
    run.run(&gw::mvk_GW3_068);
    // This has to stop the test on failure, because the lines below read the first finding and
    // that access is undefined on an empty vector.
    ASSERT_EQ(run.ergebnis.findings.size(), 1u);
    // The rule path and the field path share the usage row as their parent and differ in the last
    // part, the rule id against the field. Neither contains indices.
    EXPECT_EQ(run.ergebnis.findings[0].rulePath,
              "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/GW3_068");
    EXPECT_EQ(run.ergebnis.findings[0].path,
              "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402124");
}

}  // namespace

}  // namespace NUBO_TU
