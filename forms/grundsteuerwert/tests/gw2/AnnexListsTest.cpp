// The property-annex rules (with the three exemption-annex rules that run among them) stand in the form-level
// lists and make up the GW2 lists, in this order, built.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "grundsteuerwert/DispatchLists.h"

namespace NUBO_TU {

namespace {

using nubo::forms::RuleList;

// The entries are the function names as the dispatch list carries them. Their relative order
// counts, but other rules may stand between them, since among() skips names it was not asked for.
// The rule tests call members of this table, such as mvk_GW2_004 and mvk_GW2_013, with the outer
// index 0.
const std::vector<std::string> kFormLevelErrors{
    "mvk_GW2_004", "mvk_GW2_1016", "mvk_GW2_001", "mvk_GW2_002", "mvk_GW2_003",
    "mvk_GW2_700", "mvk_GW2_013",  "mvk_GW2_014", "mvk_GW2_022", "mvk_GW2_023",
};

// Compared like the form-level errors. The order is that of the list, not of the numbers: 1601
// stands between 1402 and 1403.
const std::vector<std::string> kFormLevelHints{
    "mvk_GW2_1401", "mvk_GW2_1402", "mvk_GW2_1601", "mvk_GW2_1403", "mvk_GW2_1404", "mvk_GW2_1405",
    "mvk_GW2_1406", "mvk_GW2_1407", "mvk_GW2_1408", "mvk_GW2_1409", "mvk_GW2_1410",
};

// Has to equal the whole GW2 error list, so a rule added there needs its name here at the same
// position. The function name and the reported id can differ:
// mvk_GW2_Wohngrundstuecke_Kernsanierung_vor_Baujahr reports Grundsteuer_2, and
// mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Garagen reports GW2_048, so a search by
// id does not lead to these names.
const std::vector<std::string> kErrors{
    "mvk_GW4_009",
    "mvk_GW4_020",
    "mvk_GW2_007",
    "mvk_GW2_008",
    "mvk_GW2_009",
    "mvk_GW2_020",
    "mvk_GW2_034",
    "mvk_GW4_010",
    "mvk_GW2_1203",
    "mvk_GW2_005",
    "mvk_GW2_1202",
    "mvk_GW2_1204",
    "mvk_GW2_1211",
    "mvk_GW2_1212",
    "mvk_GW2_1213",
    "mvk_GW2_006",
    "mvk_GW2_Wohngrundstuecke_Kernsanierung_vor_Baujahr",
    "mvk_GW2_Mindestsumme_Wohnflaeche_60_bis_unter_100qm",
    "mvk_GW2_Mindestsumme_Wohnflaeche_ab_100qm",
    "mvk_GW2_010",
    "mvk_GW2_011",
    "mvk_GW2_012",
    "mvk_GW2_015",
    "mvk_GW2_016",
    "mvk_GW2_017",
    "mvk_GW2_018",
    "mvk_GW2_019",
    "mvk_GW2_Maximalsumme_Wohnflaeche_20_bis_unter_60qm",
    "mvk_GW2_Maximalsumme_Wohnflaeche_60_bis_unter_100qm",
    "mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Garagen",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Garagen",
    "mvk_GW2_040",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Garagen",
    "mvk_GW2_041",
    "mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Wohn_unter60",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_unter60",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_unter60",
    "mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Wohn_60bis100",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_60bis100",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_60bis100",
    "mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Wohn_ab100",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_ab100",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_ab100",
    "mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Weitere_Wohn",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Weitere_Wohn",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Weitere_Wohn",
    "mvk_Einzelangaben_weitere_Nutzflaechen_ohne_Summe",
    "mvk_Summe_weitere_Nutzflaechen_ohne_Einzelangaben",
    "mvk_Summe_weitere_Nutzflaechen_fehlerhaft",
    "mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Weitere_Nutzfl_Einz",
    "mvk_Einzelangaben_weitere_Nutzflaechen_unvollstaendig",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Weitere_Nutzfl_Einz",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Weitere_Nutzfl_Einz",
    "mvk_GW2_Nichtwohngrundstuecke_Kernsanierung_vor_Baujahr",
    "mvk_GW2_Flaeche_Zivilschutz_groesser_Bruttogrundflaeche",
    "mvk_GW2_021",
    "mvk_GW2_024",
    "mvk_GW2_025",
    "mvk_GW2_026",
    "mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_AngabenNichtWohn",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_AngabenNichtWohn",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_AngabenNichtWohn",
    "mvk_GW2_035",
    "mvk_GW2_037",
    "mvk_GW2_027",
    "mvk_GW2_038",
    "mvk_GW2_029",
    "mvk_GW2_031",
    "mvk_GW2_032",
    "mvk_GW2_033",
    "mvk_GW2_036",
    "mvk_GW2_050",
};

// An exact copy of its list as well, with nothing allowed in between. mvk_GW2_901_nubo stands here
// with its suffix, although its finding carries the id GW2_901.
const std::vector<std::string> kHints{
    "mvk_GW2_901_nubo", "mvk_GW2_1031", "mvk_GW2_1032", "mvk_GW2_1033", "mvk_GW2_1501", "mvk_GW2_1511",
    "mvk_GW2_1502",     "mvk_GW2_1512", "mvk_GW2_1602", "mvk_GW2_1603", "mvk_GW2_1503", "mvk_GW2_1513",
    "mvk_GW2_1101",     "mvk_GW2_1120", "mvk_GW2_1504", "mvk_GW2_1514", "mvk_GW2_711",  "mvk_GW2_1505",
    "mvk_GW2_1515",     "mvk_GW2_712",  "mvk_GW2_1506", "mvk_GW2_1516", "mvk_GW2_713",  "mvk_GW2_1507",
    "mvk_GW2_1517",     "mvk_GW2_714",  "mvk_GW2_1508", "mvk_GW2_1518", "mvk_GW2_715",  "mvk_GW2_1509",
    "mvk_GW2_1519",     "mvk_GW2_716",  "mvk_GW2_1510", "mvk_GW2_1520", "mvk_GW2_301",  "mvk_GW2_302",
    "mvk_GW2_303",
};

// The entries of the dispatched list that are among the expected ones, in dispatch order.
std::vector<std::string> among(RuleList list, const std::vector<std::string>& expected) {
    // Used for lookup alone. The order of the result comes from walking the list; taken from the
    // expected names, it could not reveal two swapped rules.
    const std::set<std::string> wanted(expected.begin(), expected.end());
    std::vector<std::string> found;
    // An entry without a function is dropped, so a rule that is named but not built leaves the
    // result shorter than the expected table. A name dispatched twice is kept twice and fails the
    // comparison too.
    for (const auto& entry : list)
        if (wanted.count(entry.name) && entry.function != nullptr)
            found.push_back(entry.name);
    return found;
}

std::vector<std::string> names(RuleList list) {
    std::vector<std::string> out;
    for (const auto& entry : list) {
        // A non-fatal check, as GoogleTest allows fatal ones only in functions returning void. The
        // walk goes on after a failure, so the name is still added and the order is still
        // compared.
        EXPECT_NE(entry.function, nullptr) << entry.name;
        out.push_back(entry.name);
    }
    return out;
}

TEST(GW2AnnexLists, RulesAreDispatchedInTheirListsAndOrder) {
    // 10 + 11 + 72 + 37 names. The sum guards the form-level tables: with mvk_GW2_013 taken out of
    // kFormLevelErrors, among() would skip it in the dispatched list too and the comparison would
    // still pass, but the sum would be 129. Adding or removing a rule means changing this number.
    EXPECT_EQ(kFormLevelErrors.size() + kFormLevelHints.size() + kErrors.size() + kHints.size(), 130u);
    EXPECT_EQ(among(nubo_grundsteuerwert_2::kFormebeneFehler, kFormLevelErrors), kFormLevelErrors);
    EXPECT_EQ(among(nubo_grundsteuerwert_2::kFormebeneHinweise, kFormLevelHints), kFormLevelHints);
    EXPECT_EQ(names(nubo_grundsteuerwert_2::kGW2Fehler), kErrors);
    EXPECT_EQ(names(nubo_grundsteuerwert_2::kGW2Hinweise), kHints);
    // None of them runs in another list.
    std::vector<std::string> all = kFormLevelErrors;
    for (const auto* more : {&kFormLevelHints, &kErrors, &kHints})
        all.insert(all.end(), more->begin(), more->end());
    for (const auto& named : nubo_grundsteuerwert_2::namedRuleLists()) {
        // Lists are told apart by address, not by name. The four compared above hold these rules
        // rightly and are passed over.
        if (named.list == &nubo_grundsteuerwert_2::kFormebeneFehler ||
            named.list == &nubo_grundsteuerwert_2::kFormebeneHinweise ||
            named.list == &nubo_grundsteuerwert_2::kGW2Fehler ||
            named.list == &nubo_grundsteuerwert_2::kGW2Hinweise)
            continue;
        EXPECT_TRUE(among(*named.list, all).empty()) << named.name;
    }
}

}  // namespace

}  // namespace NUBO_TU
