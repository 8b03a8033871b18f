/*
 * Checks seven rules of the same shape: exemption or concession entries of a group need the
 * group's base value, such as the number of flats. A table gives the rule, fields, index layout
 * and message of each group, and the first test runs the same nine cases on every row. The second
 * test picks groups by their position, so the order of the table matters: the single areas have to
 * stay at index 4, behind the four groups of flats and rooms.
 */
#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

// The first part opens the sentence as its subject, the second follows "zu" and so has to be in
// the dative. The non-residential group does not fit this pattern and spells out its message.
std::string without(const std::string& what, const std::string& entries) {
    return what +
           " wurde nicht angegeben, jedoch wurden Steuerbefreiungen und/oder Steuervergünstigungen zu " +
           entries + " erklärt.";
}

// A group's rule, its base field, and where its base and its entries' fields lie for building n (and single
// area a), entry k.
struct Group {
    Rule rule;
    const char* id;
    // Its absence sets the rule off, and the finding lies at this same field, so the anchor has no
    // value.
    const char* base;
    // A plain function pointer, so the lambdas in the table must not capture anything. The single
    // areas alone use a; the other groups leave it unnamed.
    std::vector<int> (*baseAt)(int n, int a);
    const char* exemptionField;
    const char* concessionField;
    // Adds the entry number to the position of the base. For garages, entry 2 of building 2 lies
    // at [1,2,1,2,1] and the base of that building at [1,2,1,1].
    std::vector<int> (*entryAt)(int n, int a, int k);
    std::string message;
};

const std::vector<Group> kGroups{
    {&gw::mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Wohn_unter60, "GW2_042", "E7403131",
     [](int n, int) {
         return std::vector<int>{1, n, 1, 1, 1};
     },
     "E7421102", "E7421105", [](int n, int, int k) { return std::vector<int>{1, n, 1, 1, k, 1}; },
     without("Die Anzahl Wohnungen mit einer Wohnfläche unter 60 m²",
             "Wohnungen mit einer Wohnfläche unter 60 m²")},
    {&gw::mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Wohn_60bis100, "GW2_043", "E7403141",
     [](int n, int) {
         return std::vector<int>{1, n, 1, 1, 1};
     },
     "E7421202", "E7421205", [](int n, int, int k) { return std::vector<int>{1, n, 1, 1, k, 1}; },
     without("Die Anzahl Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m²",
             "Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m²")},
    {&gw::mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Wohn_ab100, "GW2_044", "E7403151",
     [](int n, int) {
         return std::vector<int>{1, n, 1, 1, 1};
     },
     "E7421302", "E7421305", [](int n, int, int k) { return std::vector<int>{1, n, 1, 1, k, 1}; },
     without("Die Anzahl Wohnungen mit einer Wohnfläche von 100 m² und mehr",
             "Wohnungen mit einer Wohnfläche von 100 m² und mehr")},
    {&gw::mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Weitere_Wohn, "GW2_045", "E7403121",
     [](int n, int) {
         return std::vector<int>{1, n, 1, 1, 1};
     },
     "E7421402", "E7421405", [](int n, int, int k) { return std::vector<int>{1, n, 1, 1, k, 1}; },
     without("Die Anzahl weiterer Wohnräume", "weiteren Wohnräumen")},
    {&gw::mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Weitere_Nutzfl_Einz, "GW2_046", "E7421502",
     [](int n, int a) { return std::vector<int>{1, n, 1, 1, a, 1}; }, "E7421505", "E7421507",
     [](int n, int a, int k) { return std::vector<int>{1, n, 1, 1, a, k, 1}; },
     without("Die Lage der Räume weiterer Nutzflächen", "weiteren Nutzflächen")},
    {&gw::mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_AngabenNichtWohn, "GW2_047", "E7403230",
     [](int n, int) {
         return std::vector<int>{1, n, 1};
     },
     "E7422201", "E7422203",
     [](int n, int, int k) {
         return std::vector<int>{1, n, k, 1};
     },
     "Beim Nichtwohngrundstück zum Sachwert wurde keine Bruttogrundfläche in m² angegeben, jedoch wurden "
     "Steuerbefreiungen und/oder Steuervergünstigungen zu diesem Nichtwohngrundstück erklärt."},
    {&gw::mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Garagen, "GW2_048", "E7403171",
     [](int n, int) {
         return std::vector<int>{1, n, 1, 1};
     },
     "E7421002", "E7421005",
     [](int n, int, int k) {
         return std::vector<int>{1, n, 1, k, 1};
     },
     without("Die Anzahl der Garagen-/Tiefgaragenstellplätze", "Garagen- und Tiefgaragenstellplätzen")},
};

TEST(GW2BaseEntries, EveryGroup) {
    for (const Group& g : kGroups) {
        // Stored as the third entry with no first or second exemption, so a rule that looked at
        // entry 1 alone would miss it.
        const Value exemption = v(g.exemptionField, g.entryAt(1, 1, 3), "15");
        const Value concession = v(g.concessionField, g.entryAt(1, 1, 1), "15");
        // What counts is that the base is there, not its value: 0 and a refused value both keep
        // the rule silent. An exemption and a concession together give one finding. Buildings are
        // judged separately: the base at building 1 covers the exemption there, while the
        // concession at building 2 is reported at the base of building 2. The last row runs with
        // leading index 2, under which nothing is stored.
        expectCases({
            {"entries without the base",
             g.rule,
             {exemption, concession},
             {error(g.id, g.base, g.baseAt(1, 1), g.message)}},
            {"an exemption alone", g.rule, {exemption}, {error(g.id, g.base, g.baseAt(1, 1), g.message)}},
            {"a concession alone", g.rule, {concession}, {error(g.id, g.base, g.baseAt(1, 1), g.message)}},
            {"with the base", g.rule, {v(g.base, g.baseAt(1, 1), "2"), exemption}, {}},
            {"a base of 0", g.rule, {v(g.base, g.baseAt(1, 1), "0"), exemption, concession}, {}},
            {"a refused base", g.rule, {v(g.base, g.baseAt(1, 1), "-"), exemption}, {}},
            {"the base without entries", g.rule, {v(g.base, g.baseAt(1, 1), "2")}, {}},
            {"the second building",
             g.rule,
             {v(g.base, g.baseAt(1, 1), "2"), exemption, v(g.concessionField, g.entryAt(2, 1, 2), "5")},
             {error(g.id, g.base, g.baseAt(2, 1), g.message)}},
            {"restricted away", g.rule, {exemption}, {}, {2}},
        });
    }
}

TEST(GW2BaseEntries, EntriesOfOneGroupDoNotCountForAnother) {
    const Group& singleAreas = kGroups[4];
    const Value garage = v("E7421002", {1, 1, 1, 1, 1}, "15");
    std::vector<Case> cases;
    // Covers the groups of flats and further rooms, indices 0 to 3; a garage exemption must not
    // set them off.
    for (std::size_t i = 0; i < 4; ++i)
        cases.push_back({kGroups[i].id, kGroups[i].rule, {garage}, {}});
    // Areas are judged one by one. Area 1 has an exemption and area 2 a concession at its sixth
    // entry, both without a location, so there are two findings in area order; area 3 has the
    // location "Dach" and gives none.
    cases.push_back({"two single areas without location",
                     singleAreas.rule,
                     {v("E7421505", {1, 1, 1, 1, 1, 1, 1}, "5"), v("E7421507", {1, 1, 1, 1, 2, 6, 1}, "5"),
                      v("E7421502", {1, 1, 1, 1, 3, 1}, "Dach"), v("E7421505", {1, 1, 1, 1, 3, 1, 1}, "5")},
                     {error("GW2_046", "E7421502", {1, 1, 1, 1, 1, 1}, singleAreas.message),
                      error("GW2_046", "E7421502", {1, 1, 1, 1, 2, 1}, singleAreas.message)}});
    expectCases(cases);
}

}  // namespace

}  // namespace NUBO_TU
