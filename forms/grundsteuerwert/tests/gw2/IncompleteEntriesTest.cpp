/*
 * Tests the rules that demand complete entries for tax exemptions and concessions, across garages,
 * living areas, single usable areas and non-residential buildings. The rules behave alike, so a
 * table describes each one by its function, id, index layout, fields and message, and one test
 * runs the same scenarios over the whole table. entry() turns a table row and some texts into
 * values, join() puts several entries into one declaration, and expectCases compares the findings.
 * Two further tests pick rows by position to cover the separation of the two kinds, refused values
 * and the highest entry numbers visited.
 */
#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

// One group's exemption or concession rule: the rule, its id, where an entry's fields lie for building n and
// entry k, and the entry's fields (label or area first, the anchor).
struct Member {
    // The rule function under test; expectCases receives it with each case.
    Rule rule;
    // Expected id of the finding, which also tells the exemption rules (GW2_051 to GW2_057) from
    // the concession rules (GW2_061 to GW2_067).
    const char* id;
    // Gives the indices both for the values entered and for the finding expected, so one layout
    // serves input and check.
    std::vector<int> (*at)(int n, int k);
    // The order matters: the first field is where the finding is expected, and the texts handed to
    // entry() are matched by position. There are three fields with a label and two without.
    std::vector<const char*> fields;
    // Expected text in full; it names the details required for this group.
    const char* message;
};

// The entry is the fourth of five indices: building 2, entry 3 gives {1, 2, 1, 3, 1}.
std::vector<int> garage(int n, int k) { return {1, n, 1, k, 1}; }
// One level deeper than garage(): the entry is the fifth of six indices, and building 2, entry 3
// gives {1, 2, 1, 1, 3, 1}.
std::vector<int> livingClass(int n, int k) { return {1, n, 1, 1, k, 1}; }
// The fifth index is the single area that the entry belongs to, fixed at 1 here, and the entry
// comes sixth. Cases about other single areas have to write their indices out.
std::vector<int> singleArea(int n, int k) { return {1, n, 1, 1, 1, k, 1}; }
// The entry follows the building directly, so building 2, entry 3 gives {1, 2, 3, 1}.
std::vector<int> nonResidential(int n, int k) { return {1, n, k, 1}; }

// Seven exemption rows come first, then the seven concession rows in the same order of groups, so
// a group's concession stands seven places after its exemption. The tests below address rows 0, 5,
// 7 and 12 by number; inserting or moving a row means adjusting those numbers.
const std::vector<Member> kMembers{
    {&gw::mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Garagen,
     "GW2_051",
     &garage,
     {"E7421001", "E7421002", "E7421003"},
     "Die Angaben zu Steuerbefreiungen bei Garagen- und Tiefgaragenstellplätzen sind unvollständig. Es "
     "müssen die "
     "Bezeichnung, die steuerfreie Fläche in m² und die Nummer der Nutzungsart angegeben werden."},
    {&gw::mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_unter60,
     "GW2_052",
     &livingClass,
     {"E7421101", "E7421102", "E7421103"},
     "Die Angaben zu Steuerbefreiungen bei Wohnungen mit einer Wohnfläche unter 60 m² sind unvollständig. Es "
     "müssen "
     "die Lage der Räume / Bezeichnung, die steuerfreie Fläche in m² und die Nummer der Nutzungsart "
     "angegeben "
     "werden."},
    {&gw::mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_60bis100,
     "GW2_053",
     &livingClass,
     {"E7421201", "E7421202", "E7421203"},
     "Die Angaben zu Steuerbefreiungen bei Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m² sind "
     "unvollständig. Es müssen die Lage der Räume / Bezeichnung, die steuerfreie Fläche in m² und die Nummer "
     "der "
     "Nutzungsart angegeben werden."},
    {&gw::mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_ab100,
     "GW2_054",
     &livingClass,
     {"E7421301", "E7421302", "E7421303"},
     "Die Angaben zu Steuerbefreiungen bei Wohnungen mit einer Wohnfläche von 100 m² und mehr sind "
     "unvollständig. Es "
     "müssen die Lage der Räume / Bezeichnung, die steuerfreie Fläche in m² und die Nummer der Nutzungsart "
     "angegeben "
     "werden."},
    {&gw::mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Weitere_Wohn,
     "GW2_055",
     &livingClass,
     {"E7421401", "E7421402", "E7421403"},
     "Die Angaben zu Steuerbefreiungen bei weiteren Wohnräumen sind unvollständig. Es müssen die Lage der "
     "Räume / "
     "Bezeichnung, die steuerfreie Fläche in m² und die Nummer der Nutzungsart angegeben werden."},
    {&gw::mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Weitere_Nutzfl_Einz,
     "GW2_056",
     &singleArea,
     {"E7421505", "E7421506"},
     "Die Angaben zu Steuerbefreiungen bei weiteren Nutzflächen, die keine Wohnflächen sind, sind "
     "unvollständig. Es "
     "müssen die vergünstigte Fläche in m² und die Nummer der Nutzungsart angegeben werden."},
    {&gw::mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_AngabenNichtWohn,
     "GW2_057",
     &nonResidential,
     {"E7422201", "E7422202"},
     "Die Angaben zu Steuerbefreiungen bei Nichtwohngrundstücken zum Sachwert sind unvollständig. Es müssen "
     "die "
     "vergünstigte Fläche in m² und die Nummer der Nutzungsart angegeben werden."},
    {&gw::mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Garagen,
     "GW2_061",
     &garage,
     {"E7421004", "E7421005", "E7421006"},
     "Die Angaben zu Steuervergünstigungen bei Garagen- und Tiefgaragenstellplätzen sind unvollständig. Es "
     "müssen "
     "die Bezeichnung, die vergünstigte Fläche in m² und die Nummer der Vergünstigung angegeben werden."},
    {&gw::mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_unter60,
     "GW2_062",
     &livingClass,
     {"E7421104", "E7421105", "E7421106"},
     "Die Angaben zu Steuervergünstigungen bei Wohnungen mit einer Wohnfläche unter 60 m² sind "
     "unvollständig. Es "
     "müssen die Lage der Räume / Bezeichnung, die vergünstigte Fläche in m² und die Nummer der "
     "Vergünstigung "
     "angegeben werden."},
    {&gw::mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_60bis100,
     "GW2_063",
     &livingClass,
     {"E7421204", "E7421205", "E7421206"},
     "Die Angaben zu Steuervergünstigungen bei Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m² "
     "sind "
     "unvollständig. Es müssen die Lage der Räume / Bezeichnung, die vergünstigte Fläche in m² und die "
     "Nummer der "
     "Vergünstigung angegeben werden."},
    {&gw::mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_ab100,
     "GW2_064",
     &livingClass,
     {"E7421304", "E7421305", "E7421306"},
     "Die Angaben zu Steuervergünstigungen bei Wohnungen mit einer Wohnfläche von 100 m² und mehr sind "
     "unvollständig. Es müssen die Lage der Räume / Bezeichnung, die vergünstigte Fläche in m² und die "
     "Nummer der "
     "Vergünstigung angegeben werden."},
    {&gw::mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Weitere_Wohn,
     "GW2_065",
     &livingClass,
     {"E7421404", "E7421405", "E7421406"},
     "Die Angaben zu Steuervergünstigungen bei weiteren Wohnräumen sind unvollständig. Es müssen die Lage "
     "der Räume "
     "/ Bezeichnung, die vergünstigte Fläche in m² und die Nummer der Vergünstigung angegeben werden."},
    {&gw::mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Weitere_Nutzfl_Einz,
     "GW2_066",
     &singleArea,
     {"E7421507", "E7421508"},
     "Die Angaben zu Steuervergünstigungen bei weiteren Nutzflächen, die keine Wohnflächen sind, sind "
     "unvollständig. "
     "Es müssen die vergünstigte Fläche in m² und die Nummer der Vergünstigung angegeben werden."},
    {&gw::mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_AngabenNichtWohn,
     "GW2_067",
     &nonResidential,
     {"E7422203", "E7422204"},
     "Die Angaben zu Steuervergünstigungen bei Nichtwohngrundstücken zum Sachwert sind unvollständig. Es "
     "müssen die "
     "vergünstigte Fläche in m² und die Nummer der Vergünstigung angegeben werden."},
};

// The values of entry k of building n: the member's fields with the texts given ("" leaves one out).
Values entry(const Member& m, int n, int k, const std::vector<const char*>& texts) {
    // texts is read at the position of each field without a length check, so it needs at least as
    // many strings as the member has fields. For a garage row, {"", "", "1"} yields a single
    // value, the code in the third field.
    Values values;
    for (std::size_t i = 0; i < m.fields.size(); ++i)
        if (texts[i][0] != '\0')
            values.push_back(v(m.fields[i], m.at(n, k), texts[i]));
    return values;
}

// Appends the parts in the order given, without sorting or removing duplicates, so a case can
// enter its buildings and entries out of order.
Values join(std::initializer_list<Values> parts) {
    Values all;
    for (const Values& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Building and entry numbers differ between the cases, for instance building 2 with entry 3, so a
// rule that mixed up the two indices or looked only at the first entry would be noticed.
TEST(GW2IncompleteEntries, EveryGroupAndKind) {
    for (const Member& m : kMembers) {
        // Rows without a label have only two fields, and the text lists below must have the same
        // length as the row's fields because entry() pairs them by position.
        const bool three = m.fields.size() == 3;
        const std::vector<const char*> all =
            three ? std::vector<const char*>{"Raum", "15", "1"} : std::vector<const char*>{"15", "1"};
        // Leaves the first field empty, though the finding is still expected there: the anchor is
        // a fixed field, not the first one filled.
        const std::vector<const char*> codeOnly =
            three ? std::vector<const char*>{"", "", "1"} : std::vector<const char*>{"", "1"};
        // For rows without a label the first field is the area, and "0" must count as a value
        // entered, so the missing code is still reported.
        const std::vector<const char*> firstOnly =
            three ? std::vector<const char*>{"Raum", "", ""} : std::vector<const char*>{"0", ""};
        // Taken from the row, so the expected anchor follows if the order of its fields changes.
        const std::string anchor = m.fields.front();
        // The case with two partly filled entries also holds a complete entry 1 in building 1,
        // added after entry 2. Only {1, 2} and {4, 1}, as building and entry, may be reported,
        // which shows that a complete entry neither hides its neighbours nor is reported with
        // them.
        expectCases({
            {"complete", m.rule, entry(m, 1, 1, all), {}},
            {"code only: anchored at the empty first field",
             m.rule,
             entry(m, 1, 1, codeOnly),
             {error(m.id, anchor, m.at(1, 1), m.message)}},
            {"first field only (an area of 0 counts)",
             m.rule,
             entry(m, 2, 3, firstOnly),
             {error(m.id, anchor, m.at(2, 3), m.message)}},
            {"two partly filled entries under two buildings",
             m.rule,
             join({entry(m, 1, 2, codeOnly), entry(m, 1, 1, all), entry(m, 4, 1, firstOnly)}),
             {error(m.id, anchor, m.at(1, 2), m.message), error(m.id, anchor, m.at(4, 1), m.message)}},
            {"restricted away", m.rule, entry(m, 1, 1, codeOnly), {}, {2}},
            {"whole declaration",
             m.rule,
             entry(m, 1, 1, codeOnly),
             {error(m.id, anchor, m.at(1, 1), m.message)},
             {0}},
        });
    }
}

// Both kinds share the garage indices {1, 1, 1, 1, 1} here. The complete exemption must not fill
// the gaps of the concession, nor the partly filled concession spoil the exemption.
TEST(GW2IncompleteEntries, ExemptionsAndConcessionsAreJudgedApart) {
    const Member& exemption = kMembers[0];
    // Row 7 is the garage concession, the counterpart of row 0.
    const Member& concession = kMembers[7];
    // The concession has its area only; label and code are left out, so GW2_061 is expected at the
    // empty label E7421004.
    const Values values =
        join({entry(exemption, 1, 1, {"Raum", "15", "1"}), entry(concession, 1, 1, {"", "15", ""})});
    expectCases({
        {"complete exemption", exemption.rule, values, {}},
        {"partly filled concession",
         concession.rule,
         values,
         {error("GW2_061", "E7421004", {1, 1, 1, 1, 1}, concession.message)}},
    });
}

// A refused area ("-") counts as entered: with label and code beside it nothing is missing, and
// with the label alone the finding is due to the missing code. The entry levels of single areas
// end at different numbers for the two kinds, 9 for exemptions and 6 for concessions.
TEST(GW2IncompleteEntries, RefusedAreaAndCappedEntryLevels) {
    const Member& garageExemption = kMembers[0];
    // Rows 5 and 12 are exemption and concession of the single areas, the group whose limits on
    // entries are tested below.
    const Member& singleExemption = kMembers[5];
    const Member& singleConcession = kMembers[12];
    // Entries 9 and 10 of the exemption are equally incomplete, yet only 9 is reported; for the
    // concession the same holds for 6 and 7. Raising a limit in the rules changes these
    // expectations. The case with two single areas writes its indices out because the fifth one
    // has to be 2 and 3, and it expects one finding for each area.
    expectCases({
        {"label, refused area and code",
         garageExemption.rule,
         {v("E7421001", {1, 1, 1, 1, 1}, "Raum"), v("E7421002", {1, 1, 1, 1, 1}, "-"),
          v("E7421003", {1, 1, 1, 1, 1}, "1")},
         {}},
        {"label and refused area",
         garageExemption.rule,
         {v("E7421001", {1, 1, 1, 1, 1}, "Raum"), v("E7421002", {1, 1, 1, 1, 1}, "-")},
         {error("GW2_051", "E7421001", {1, 1, 1, 1, 1}, garageExemption.message)}},
        {"tenth exemption of a single area is not visited",
         singleExemption.rule,
         join({entry(singleExemption, 1, 9, {"5", ""}), entry(singleExemption, 1, 10, {"5", ""})}),
         {error("GW2_056", "E7421505", singleArea(1, 9), singleExemption.message)}},
        {"seventh concession of a single area is not visited",
         singleConcession.rule,
         join({entry(singleConcession, 1, 6, {"", "1"}), entry(singleConcession, 1, 7, {"", "1"})}),
         {error("GW2_066", "E7421507", singleArea(1, 6), singleConcession.message)}},
        {"entries of two single areas",
         singleExemption.rule,
         {v("E7421506", {1, 1, 1, 1, 2, 1, 1}, "1"), v("E7421505", {1, 1, 1, 1, 3, 2, 1}, "5")},
         {error("GW2_056", "E7421505", {1, 1, 1, 1, 2, 1, 1}, singleExemption.message),
          error("GW2_056", "E7421505", {1, 1, 1, 1, 3, 2, 1}, singleExemption.message)}},
        {"no buildings", garageExemption.rule, {type("2")}, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
