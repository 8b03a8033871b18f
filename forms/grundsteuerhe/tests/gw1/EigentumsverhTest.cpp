/*
 * Runs the rules on ownership relation, owners and shares against small sets of stored values and
 * compares the findings with exact lines. A table row names its case, lists the values, picks one
 * rule and gives the expected lines, where an empty list means the rule must stay silent. The
 * small value builders put relation, owner and share at matching indices, so that a share belongs
 * to the owner with the same number. The tests share these builders and the message texts but no
 * state, so rows can be added or reordered freely.
 */
#include "StoredRuleCases.h"

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using he::test::expectMainFormCases;
using he::test::MainFormCase;
using he::test::Value;

// Keyed by the rule id as it stands in the finding line, not by the name of the rule function:
// mvk_GW1_131_HW reports as GW1_131, so its text is found under that id.
const std::map<std::string, std::string> kTexts{

    {"GW1_130",
     "Bei Bruchteilsgemeinschaften (Eigentumsverhältnis Ziffer 6 laut Zeile 11) sind Angaben zum Anteil an "
     "der wirtschaftlichen Einheit erforderlich."},
    {"GW1_131",
     "Bei Ehegatten/Lebenspartnern (Eigentumsverhältnis Ziffer 4 laut Zeile 11) im Güterstand der "
     "Zugewinngemeinschaft oder Gütertrennung sind Angaben zum Anteil an der wirtschaftlichen Einheit "
     "erforderlich."},
    {"GW1_210_Gemeinschaft",
     "Bei Erbengemeinschaft und Bruchteilsgemeinschaft muss die Gemeinschaft im Abschnitt \"Angaben zu "
     "Erbengemeinschaften, Bruchteilsgemeinschaften und anderen Gemeinschaften ohne geschäftsüblichen "
     "Namen\" angegeben werden."},
    {"GW1_211",
     "Es wurden bei einer Grundstücksgemeinschaft keine Angaben im Abschnitt \"Eigentümer(innen) / "
     "Miteigentümer(innen) / Erbbauberechtigte / Beteiligte\" gemacht."},
    {"GW1_601",
     "Der Anteil an der wirtschaftlichen Einheit übersteigt den Wert 1. Bitte berichtigen Sie ihre Angaben "
     "zu Anteil: Zähler und Anteil: Nenner beim Eigentümer / bei der Eigentümerin beziehungsweise dem/der "
     "Beteiligten."}};

// The indices are fixed, so a case describes one relation; leaving this value out gives the "no
// relation" cases.
Value relation(const char* key) { return {"E7401340", {1, 1, 1}, key}; }
// The second index is the owner's number. The name is what makes owner e exist in cases where the
// owner has no share.
Value owner(int e) { return {"E7404513", {1, e, 1}, "Erika"}; }
// A share lies one level below its owner: e must equal the number given to owner(), and the last
// index stays 1. Numerator and denominator are separate values so that a case can leave one of
// them out.
Value numerator(int e, const char* text) { return {"E7404570", {1, e, 1, 1}, text}; }
Value denominator(int e, const char* text) { return {"E7404571", {1, e, 1, 1}, text}; }

// The finding points at the numerator even when both halves of the share are absent. For e = 3 the
// line ends in E7404570[1,3,1,1].
std::string share130(int e) {
    return "E GW1_130 /GW1/Eigentuemer/GW1_130 /GW1/Eigentuemer/Anteil/E7404570[1," + std::to_string(e) +
           ",1,1]";
}

// GW1_130 belongs to key 6 and GW1_131 to key 4, so spouses run under GW1_130 stay silent. A
// finding is made per stored owner: owners 1 and 3 give two lines and nothing for the gap at 2,
// and without an owner there is none. A numerator alone is enough to keep GW1_130 quiet.
TEST(HeEigentumsverh, ShareRequiredByTheRelation) {
    expectMainFormCases(
        {
            {"co-owners, the first without share",
             {relation("6"), owner(1), owner(2), numerator(2, "1"), denominator(2, "2")},
             he::mvk_GW1_130,
             {share130(1)}},
            {"co-owners, numerator only", {relation("6"), owner(1), numerator(1, "1")}, he::mvk_GW1_130, {}},
            {"co-owners, no owner", {relation("6")}, he::mvk_GW1_130, {}},
            {"co-owners 1 and 3",
             {relation("6"), owner(1), owner(3)},
             he::mvk_GW1_130,
             {share130(1), share130(3)}},
            {"spouses under the error", {relation("4"), owner(1)}, he::mvk_GW1_130, {}},
            {"spouses without share",
             {relation("4"), owner(1)},
             he::mvk_GW1_131_HW,
             {"H GW1_131 /GW1/Eigentuemer/GW1_131_HW /GW1/Eigentuemer/Anteil/E7404570[1,1,1,1]"}},
            {"spouses with share",
             {relation("4"), owner(1), numerator(1, "1"), denominator(1, "2")},
             he::mvk_GW1_131_HW,
             {}},
            {"no relation", {owner(1)}, he::mvk_GW1_130, {}},
            {"no relation, hint", {owner(1)}, he::mvk_GW1_131_HW, {}},
        },
        kTexts);
}

TEST(HeEigentumsverh, CommunitiesNeedTheirGroupOrAnOwner) {
    // The finding is placed on E7404850, while the cases supply the group through E7412701. The
    // rule therefore has to accept a field other than the one it reports.
    const std::vector<std::string> community{
        "E GW1_210_Gemeinschaft /GW1/Eigentumsverh/GW1_210_Gemeinschaft "
        "/GW1/Ang_Gemeinschaften/E7404850[1,1,1]"};
    // This finding sits on the relation key, since the reporting cases store no owner it could
    // point to.
    const std::vector<std::string> owners{
        "E GW1_211 /GW1/Eigentumsverh/GW1_211 /GW1/Eigentumsverh/E7401340[1,1,1]"};
    const Value group{"E7412701", {1, 1, 1}, "Erbengemeinschaft Muster"};
    // The two rules split the keys: 5 and 6 call for the group, while 7, 8 and 9 call for an
    // owner, and neither rule reports for the other's keys tested here. Owner 3 without owners 1
    // and 2 is enough, so looking at the first owner alone would fail that case.
    expectMainFormCases(
        {
            {"heirs without the group", {relation("5")}, he::mvk_GW1_210_Gemeinschaft, community},
            {"co-owners without the group", {relation("6")}, he::mvk_GW1_210_Gemeinschaft, community},
            {"co-owners with the group", {relation("6"), group}, he::mvk_GW1_210_Gemeinschaft, {}},
            {"property community", {relation("7")}, he::mvk_GW1_210_Gemeinschaft, {}},
            {"no relation", {}, he::mvk_GW1_210_Gemeinschaft, {}},
            {"7 without owners", {relation("7")}, he::mvk_GW1_211, owners},
            {"8 without owners", {relation("8")}, he::mvk_GW1_211, owners},
            {"9 without owners", {relation("9")}, he::mvk_GW1_211, owners},
            {"9 with the third owner", {relation("9"), owner(3)}, he::mvk_GW1_211, {}},
            {"6 without owners", {relation("6")}, he::mvk_GW1_211, {}},
            {"no relation, no owner", {}, he::mvk_GW1_211, {}},
        },
        kTexts);
}

// The limit is strict: 3/2 reports, while 1/1 is exactly 1 and passes. A zero denominator or a
// missing numerator gives no value to compare and must stay silent. In the last case the shares
// add up to more than 1, yet only owner 2 with 3/2 is reported, because shares are not summed.
TEST(HeEigentumsverh, SingleShareAboveOne) {
    const auto above = [](int e) {
        return "E GW1_601 /GW1/Eigentuemer/Anteil/GW1_601 /GW1/Eigentuemer/Anteil/E7404570[1," +
               std::to_string(e) + ",1,1]";
    };
    expectMainFormCases(
        {
            {"3/2", {owner(1), numerator(1, "3"), denominator(1, "2")}, he::mvk_GW1_601, {above(1)}},
            {"1/1", {owner(1), numerator(1, "1"), denominator(1, "1")}, he::mvk_GW1_601, {}},
            {"2/0", {owner(1), numerator(1, "2"), denominator(1, "0")}, he::mvk_GW1_601, {}},
            {"denominator only", {owner(1), denominator(1, "2")}, he::mvk_GW1_601, {}},
            {"each share on its own: 1/2 and 3/2 and 2/3",
             {owner(1), numerator(1, "1"), denominator(1, "2"), owner(2), numerator(2, "3"),
              denominator(2, "2"), owner(4), numerator(4, "2"), denominator(4, "3")},
             he::mvk_GW1_601,
             {above(2)}},
        },
        kTexts);
}

}  // namespace

}  // namespace NUBO_TU
