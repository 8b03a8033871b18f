// Exemptions of the annex GW4: the beneficiary hints against the kind of ownership (form level, before the
// annex's lists), and the church-fund hints.

#include "grundsteuerbw/tests/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace bwannextest;

// Shared by GW4_1601, GW4_1602 and GW4_1603, which differ only in the field they report at.
const std::string kBeneficiary =
    "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein begünstigter "
    "Rechtsträger im Sinne der Vorschrift des Landesgrundsteuergesetzes sein müssen.";
// Shared by GW4_1611, GW4_1612 and GW4_1613; among the exemption numbers used in these cases only
// 6 leads to it.
const std::string kChurchFund =
    "Sie haben eine Steuerbefreiung nach § 4 Absatz 1 Satz 1 Nummer 6 LGrStG für Grundbesitz der "
    "Religionsgesellschaften, die Körperschaften des öffentlichen Rechts sind, oder der jüdischen "
    "Kultusgemeinden beantragt. Die Steuerbefreiung kann nur gewährt werden, wenn der Grundbesitz am 1. "
    "Januar "
    "1987 und zum Veranlagungszeitpunkt zu einem nach Kirchenrecht gesonderten Vermögen, insbesondere einem "
    "Stellenfonds, gehört. Die Erträge aus dem gesonderten Vermögen dürfen ausschließlich für die Besoldung "
    "und "
    "Versorgung der Geistlichen und Kirchendiener sowie ihrer Hinterbliebenen bestimmt sein. Bitte prüfen "
    "Sie "
    "Ihre Eintragung.";

// Index path of the two exemption fields that are not repeated; separable parts use atPart()
// instead.
const std::vector<int> kOnce{1, 1, 1, 1};
Value whole(const std::string& code) { return v("E7401362", kOnce, code); }
Value notSeparable(const std::string& code) { return v("E7440301", kOnce, code); }
// A complete separable part p with its use number.
Values part(int p, const std::string& use) {
    // The part number p is the fifth of six indices, and all three fields must carry the same p to
    // form one part.
    return {v("E7440202", {1, 1, 1, 1, p, 1}, "Kapelle"), v("E7403164", {1, 1, 1, 1, p, 1}, "40"),
            v("E7403163", {1, 1, 1, 1, p, 1}, use)};
}
// The first list is taken by value, so calls can be nested on temporaries and the caller's list
// stays unchanged.
Values with(Values values, const Values& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}
// Has to match the index path that part() stores, or the expected findings point at another part.
std::vector<int> atPart(int p) { return {1, 1, 1, 1, p, 1}; }

// The last digit names the place of the exemption: 1 for the whole property, 2 for a separable
// part, 3 for the part that cannot be separated. 160x is the beneficiary hint and 161x the
// church-fund hint.
const std::set<std::string> kIds{"GW4_1601", "GW4_1602", "GW4_1603", "GW4_1611", "GW4_1612", "GW4_1613"};

// The beneficiary hint weighs the exemption number against the ownership kind, while the
// church-fund hint looks at number 6 alone. Without an ownership kind only the church-fund hint is
// left. Findings are ordered by rule first and by part second: parts 6 and 2 under ownership 0
// give 1602 for part 1, 1602 for part 2, then 1612 for part 1.
TEST(BwExemptionAnnex, BeneficiaryAndChurchFundHints) {
    const std::string at1601 = hint("GW4_1601", "E7401362", kOnce, kBeneficiary);
    const std::string at1611 = hint("GW4_1611", "E7401362", kOnce, kChurchFund);
    std::vector<Case> cases{
        {"6 with ownership 1", {ownership("1"), whole("6")}, kIds, {at1611}},
        {"6 with ownership 0", {ownership("0"), whole("6")}, kIds, {at1601, at1611}},
        {"3 with ownership 9", {ownership("9"), whole("3")}, kIds, {}},
        {"3 with ownership 3", {ownership("3"), whole("3")}, kIds, {at1601}},
        {"1 with ownership 8", {ownership("8"), whole("1")}, kIds, {}},
        {"no ownership", with({whole("6"), notSeparable("1")}, part(1, "2")), kIds, {at1611}},
        {"no annex", {ownership("0")}, kIds, {}},
        {"a part 0", with({ownership("0")}, part(1, "0")), kIds, {}},
        {"parts 6 and 2 under ownership 0",
         with(with({ownership("0")}, part(1, "6")), part(2, "2")),
         kIds,
         {hint("GW4_1602", "E7403163", atPart(1), kBeneficiary),
          hint("GW4_1602", "E7403163", atPart(2), kBeneficiary),
          hint("GW4_1612", "E7403163", atPart(1), kChurchFund)}},
        {"the part that cannot be separated",
         {ownership("0"), notSeparable("6")},
         kIds,
         {hint("GW4_1603", "E7440301", kOnce, kBeneficiary),
          hint("GW4_1613", "E7440301", kOnce, kChurchFund)}},
        {"hints only", {ownership("0"), whole("6")}, kIds, {at1601, at1611}, 1},
        {"errors only", {ownership("0"), whole("6")}, kIds, {}, 0},
    };
    // Ownership 9, which number 3 accepts in the table above, is reported for these numbers.
    for (const char* code : {"2", "4", "5"})
        cases.push_back({"public bodies only", {ownership("9"), whole(code)}, kIds, {at1601}});
    // Nine numbers with three kinds each add 27 cases, all without a finding: for 7 to 15 these
    // valid kinds are all accepted.
    for (const char* code : {"7", "8", "9", "10", "11", "12", "13", "14", "15"})
        for (const char* kind : {"0", "4", "9"})
            cases.push_back({"every kind", {ownership(kind), whole(code)}, kIds, {}});
    // The whole list runs in one call, the table first and the generated cases after it.
    expectCases(cases);
}

// An ownership kind outside the value list: the formal check refuses it, so the hints are silent; on the rule
// alone the numbers 7 to 15 report it.
TEST(BwExemptionAnnex, OwnershipOutsideTheValueList) {
    namespace bw = nubo_grundsteuerbw_2;
    // Through the full run the value "X" yields none of the hints in kIds, although number 7 is
    // filled.
    expectCases({{"refused ownership", {ownership("X"), whole("7"), notSeparable("1")}, kIds, {}}});
    // Here the rules are called directly on the stored values, so "X" reaches them. The outer
    // index is {0} because these rules run at form level, not per annex. Number 16 marks the end
    // of the range: 15 is reported and 16 is not.
    expectStoreCases({
        {"7 with X",
         &bw::mvk_GW4_1601,
         {ownership("X"), whole("7")},
         {hint("GW4_1601", "E7401362", kOnce, kBeneficiary)},
         {0}},
        {"15 with X",
         &bw::mvk_GW4_1603,
         {ownership("X"), notSeparable("15")},
         {hint("GW4_1603", "E7440301", kOnce, kBeneficiary)},
         {0}},
        {"a part 12 with X",
         &bw::mvk_GW4_1602,
         with({ownership("X")}, part(3, "12")),
         {hint("GW4_1602", "E7403163", atPart(3), kBeneficiary)},
         {0}},
        {"16 with X", &bw::mvk_GW4_1601, {ownership("X"), whole("16")}, {}, {0}},
    });
}

}  // namespace

}  // namespace NUBO_TU
