/*
 * Checks three families of hints on tax exemptions at ten places of the form: the owner structure
 * does not suit the ground, the property type does not usually suit it, or the ground is 6 and
 * calls for a separate fund. The table of places supplies the rules, ids, code field and index
 * path, so the same loops can build every combination for each place. Two maps give the expected
 * outcome independently of the rules under test. The last test covers what the loops leave out:
 * several entries, later buildings, order, upper bounds and restrictions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

const std::string kBeneficiary =
    "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein begünstigter "
    "Rechtsträger "
    "im Sinne der Vorschrift des Grundsteuergesetzes sein müssen.";
// Opens with the whole text of kBeneficiary and goes on from there, so a change to that shared
// beginning has to be made in both constants.
const std::string kType =
    "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein begünstigter "
    "Rechtsträger "
    "im Sinne der Vorschrift des Grundsteuergesetzes sein müssen. Für die von Ihnen erklärte Art des "
    "Grundstücks ist "
    "die angegebene Steuerbefreiung in der Regel nicht zutreffend/nicht relevant. Bitte prüfen Sie Ihre "
    "Angaben.";
// Depends on the ground alone: the rows expecting it set neither an owner structure nor a property
// type.
const std::string kSeparateFund =
    "Sie haben eine Steuerbefreiung nach § 3 Absatz 1 Satz 1 Nummer 6 GrStG für Grundbesitz der "
    "Religionsgesellschaften, die Körperschaften des öffentlichen Rechts sind, oder der jüdischen "
    "Kultusgemeinden "
    "beantragt. Die Steuerbefreiung kann nur gewährt werden, wenn der Grundbesitz am 1. Januar 1987 und zum "
    "Veranlagungszeitpunkt zu einem nach Kirchenrecht gesonderten Vermögen, insbesondere einem Stellenfonds, "
    "gehört. "
    "In den \"neuen Bundesländern\" reicht es aus, wenn der Grundbesitz zu einem Zeitpunkt vor dem 1. Januar "
    "1987 "
    "und zum Veranlagungszeitpunkt zu diesem gesonderten Vermögen gehört. Die Erträge aus dem gesonderten "
    "Vermögen "
    "dürfen ausschließlich für die Besoldung und Versorgung der Geistlichen und Kirchendiener sowie ihrer "
    "Hinterbliebenen bestimmt sein. Bitte prüfen Sie Ihre Eintragung.";

// An exemption place: its three rules, its code field and where the code of entry k of building n lies.
struct Place {
    // The three rules run in step with the three ids below. A pair mixed up in the table would
    // make the rows expect one rule's hint from another.
    Rule beneficiary, type, separateFund;
    const char* beneficiaryId;
    const char* typeId;
    const char* fundId;
    const char* code;
    // A plain function pointer, which a lambda converts to only if it captures nothing; whatever
    // varies must come in through n and k. A place that exists once per property ignores both
    // arguments, so a second entry there would land on the same path as the first.
    std::vector<int> (*at)(int n, int k);
    // Chooses the grounds the loops try: true takes all fifteen of kEveryGround, false the nine of
    // kFewGrounds.
    bool everyGround;
};

// The order matters, because the last test picks its places by position: 0 is the whole property,
// 1 the inseparable part, 2 the plots, 3 the garages and 8 the single areas. A new place belongs
// at the end, or those numbers must move along.
const std::vector<Place> kPlaces{
    {&gw::mvk_GW2_1401, &gw::mvk_GW2_1501, &gw::mvk_GW2_1511, "GW2_1401", "GW2_1501", "GW2_1511", "E7401362",
     [](int, int) {
         return std::vector<int>{1, 1, 1, 1};
     },
     true},
    {&gw::mvk_GW2_1402, &gw::mvk_GW2_1502, &gw::mvk_GW2_1512, "GW2_1402", "GW2_1502", "GW2_1512", "E7441101",
     [](int, int) {
         return std::vector<int>{1, 1, 1, 1};
     },
     true},
    {&gw::mvk_GW2_1403, &gw::mvk_GW2_1503, &gw::mvk_GW2_1513, "GW2_1403", "GW2_1503", "GW2_1513", "E7403014",
     [](int, int k) {
         // Plots are counted in the third index and belong to no building, so n has no effect
         // here.
         return std::vector<int>{1, 1, k, 1, 1};
     },
     true},
    {&gw::mvk_GW2_1404, &gw::mvk_GW2_1504, &gw::mvk_GW2_1514, "GW2_1404", "GW2_1504", "GW2_1514", "E7421003",
     [](int n, int k) {
         return std::vector<int>{1, n, 1, k, 1};
     },
     false},
    {&gw::mvk_GW2_1405, &gw::mvk_GW2_1505, &gw::mvk_GW2_1515, "GW2_1405", "GW2_1505", "GW2_1515", "E7421103",
     [](int n, int k) { return std::vector<int>{1, n, 1, 1, k, 1}; }, false},
    {&gw::mvk_GW2_1406, &gw::mvk_GW2_1506, &gw::mvk_GW2_1516, "GW2_1406", "GW2_1506", "GW2_1516", "E7421203",
     [](int n, int k) { return std::vector<int>{1, n, 1, 1, k, 1}; }, false},
    {&gw::mvk_GW2_1407, &gw::mvk_GW2_1507, &gw::mvk_GW2_1517, "GW2_1407", "GW2_1507", "GW2_1517", "E7421303",
     [](int n, int k) { return std::vector<int>{1, n, 1, 1, k, 1}; }, false},
    {&gw::mvk_GW2_1408, &gw::mvk_GW2_1508, &gw::mvk_GW2_1518, "GW2_1408", "GW2_1508", "GW2_1518", "E7421403",
     [](int n, int k) { return std::vector<int>{1, n, 1, 1, k, 1}; }, false},
    {&gw::mvk_GW2_1409, &gw::mvk_GW2_1509, &gw::mvk_GW2_1519, "GW2_1409", "GW2_1509", "GW2_1519", "E7421506",
     [](int n, int k) { return std::vector<int>{1, n, 1, 1, 1, k, 1}; }, false},
    {&gw::mvk_GW2_1410, &gw::mvk_GW2_1510, &gw::mvk_GW2_1520, "GW2_1410", "GW2_1510", "GW2_1520", "E7422202",
     [](int n, int k) {
         return std::vector<int>{1, n, k, 1};
     },
     true},
};

// Grounds are compared as text, not as numbers, which is why the rows with "01" and "06" expect no
// hint.
const std::vector<std::string> kEveryGround{"1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                            "9", "10", "11", "12", "13", "14", "15"};
// Leaves out 8 to 12 and 14, the grounds that the places with everyGround false do not offer.
const std::vector<std::string> kFewGrounds{"1", "2", "3", "4", "5", "6", "7", "13", "15"};

bool among(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The owner structures that each ground accepts, and the property types each ground usually fits.
const std::map<std::string, std::vector<std::string>> kAcceptedStructures{
    {"1", {"1", "8"}}, {"2", {"1", "8"}}, {"3", {"1", "8", "9"}},
    {"4", {"1", "8"}}, {"5", {"1", "8"}}, {"6", {"1", "8"}}};
// Ground 6 is missing on purpose of the lookup: the loop still tries it, finds no entry and
// expects silence for each type. Grounds 13 and 15 list all nine types and so never expect a hint
// either. For ground 5, type 7 passes and type 6 gives a hint.
const std::map<std::string, std::vector<std::string>> kFittingTypes{
    {"1", {"1", "6", "7", "8", "9"}},  {"2", {"1", "6", "7", "8", "9"}},
    {"3", {"1", "6", "7", "8", "9"}},  {"4", {"6", "7", "8", "9"}},
    {"5", {"2", "5", "7", "8"}},       {"7", {"6", "7", "8", "9"}},
    {"8", {"1", "6", "7", "8", "9"}},  {"9", {"1", "6", "7", "8", "9"}},
    {"10", {"1", "6", "7", "8", "9"}}, {"11", {"1", "6", "7", "8", "9"}},
    {"12", {"1", "6", "7", "8", "9"}}, {"13", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {"14", {"6", "7", "8", "9"}},      {"15", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}}};

Value code(const Place& p, int n, int k, const std::string& ground) { return v(p.code, p.at(n, k), ground); }
Value structure(const std::string& s) { return v("E7401340", {1, 1, 1}, s); }

// Every place, every ground it admits and every owner structure: a hint exactly when the ground does not
// accept the structure.
TEST(GW2ExemptionHints, BeneficiaryByOwnerStructureAndGround) {
    for (const Place& p : kPlaces) {
        std::vector<Case> cases;
        // Gives 15 × 10 = 150 rows for a place with every ground and 9 × 10 = 90 for the others,
        // before the special rows are added.
        for (const std::string& ground : p.everyGround ? kEveryGround : kFewGrounds)
            for (int s = 0; s <= 9; ++s) {
                const std::string owner = std::to_string(s);
                const auto accepted = kAcceptedStructures.find(ground);
                // A ground without an entry accepts any structure, so 7 and above never expect a
                // hint. Structure 9 passes with ground 3 but not with ground 1.
                const bool hint = accepted != kAcceptedStructures.end() && !among(accepted->second, owner);
                // The local flag hides the function of the same name, so the call needs its
                // namespace in front.
                cases.push_back({"ground against structure",
                                 p.beneficiary,
                                 {structure(owner), code(p, 1, 1, ground)},
                                 hint ? std::vector<std::string>{gw2test::hint(p.beneficiaryId, p.code,
                                                                               p.at(1, 1), kBeneficiary)}
                                      : std::vector<std::string>{},
                                 {0}});
            }
        cases.push_back({"no owner structure", p.beneficiary, {code(p, 1, 1, "1")}, {}, {0}});
        cases.push_back({"no code", p.beneficiary, {structure("0")}, {}, {0}});
        // Structure 0 with ground "1" would raise the hint, so silence here can only come from the
        // leading zero.
        cases.push_back({"01 is no ground", p.beneficiary, {structure("0"), code(p, 1, 1, "01")}, {}, {0}});
        if (!p.everyGround)
            cases.push_back(
                {"8 is no ground here", p.beneficiary, {structure("0"), code(p, 1, 1, "8")}, {}, {0}});
        // A structure of "-" must be treated like a missing one: it is not on the list of ground 1
        // either, yet no hint is expected.
        cases.push_back({"refused owner structure",
                         p.beneficiary,
                         {v("E7401340", {1, 1, 1}, "-"), code(p, 1, 1, "1")},
                         {},
                         {0}});
        expectCases(cases);
    }
}

// Every place, every ground it admits but 6 and every property type: a hint exactly when the ground does not
// usually fit the type.
TEST(GW2ExemptionHints, PropertyTypeByGround) {
    for (const Place& p : kPlaces) {
        std::vector<Case> cases;
        for (const std::string& ground : p.everyGround ? kEveryGround : kFewGrounds)
            for (int t = 1; t <= 9; ++t) {
                const std::string kind = std::to_string(t);
                const auto fitting = kFittingTypes.find(ground);
                // As with the owner structures, a missing entry means no hint, while an entry
                // means a hint for each type it does not list.
                const bool hint = fitting != kFittingTypes.end() && !among(fitting->second, kind);
                cases.push_back(
                    {"ground against type",
                     p.type,
                     {type(kind), code(p, 1, 1, ground)},
                     hint ? std::vector<std::string>{gw2test::hint(p.typeId, p.code, p.at(1, 1), kType)}
                          : std::vector<std::string>{}});
            }
        cases.push_back({"no type", p.type, {code(p, 1, 1, "1")}, {}});
        // Type 2 does not fit ground 1, so an unpadded "1" would give a hint; only the spelling
        // "01" keeps the rule silent.
        cases.push_back({"01 is no ground", p.type, {type("2"), code(p, 1, 1, "01")}, {}});
        expectCases(cases);
    }
}

// Grounds 5 and 7 enclose the one that counts, so a rule comparing by range instead of equality
// would fail here.
TEST(GW2ExemptionHints, SeparateFundAtEveryPlace) {
    for (const Place& p : kPlaces) {
        expectCases({
            {"ground 6",
             p.separateFund,
             {code(p, 1, 1, "6")},
             {gw2test::hint(p.fundId, p.code, p.at(1, 1), kSeparateFund)}},
            {"ground 5", p.separateFund, {code(p, 1, 1, "5")}, {}},
            {"ground 7", p.separateFund, {code(p, 1, 1, "7")}, {}},
            {"06 on a prepared store", p.separateFund, {code(p, 1, 1, "06")}, {}},
            {"no code", p.separateFund, {type("2")}, {}},
        });
    }
}

// Hints are expected in rising entry order, one per offending entry: garage exemptions 1 to 3 of
// building 2 give three, but where only the second holds ground 6, just that one is reported. In
// single area 99 entry 9 is reported and entry 10 is not, which fixes the upper bound. With {2} at
// the end, the garage exemption of building 1 falls silent, while the whole property and the
// inseparable part still report.
TEST(GW2ExemptionHints, WalkOrderAndTheBoundsOfEachPlace) {
    const Place& garages = kPlaces[3];
    const Place& plots = kPlaces[2];
    // code() can only reach single area 1, since the path function fixes that index. The row for
    // area 99 therefore writes its paths out by hand.
    const Place& singleAreas = kPlaces[8];
    const Place& wholeProperty = kPlaces[0];
    expectCases({
        {"building 2, garage exemptions 1 to 3",
         garages.beneficiary,
         {structure("0"), v("E7403114", {1, 1, 1}, "1990"), code(garages, 2, 1, "1"),
          code(garages, 2, 2, "1"), code(garages, 2, 3, "1"), v("E7403114", {1, 3, 1}, "1990")},
         {hint("GW2_1404", "E7421003", {1, 2, 1, 1, 1}, kBeneficiary),
          hint("GW2_1404", "E7421003", {1, 2, 1, 2, 1}, kBeneficiary),
          hint("GW2_1404", "E7421003", {1, 2, 1, 3, 1}, kBeneficiary)},
         {0}},
        {"building 2, garage exemptions 1 and 2 against type 4",
         garages.type,
         {type("4"), code(garages, 2, 1, "1"), code(garages, 2, 2, "1")},
         {hint("GW2_1504", "E7421003", {1, 2, 1, 1, 1}, kType),
          hint("GW2_1504", "E7421003", {1, 2, 1, 2, 1}, kType)}},
        {"building 2 of 3, its second garage exemption",
         garages.separateFund,
         {v("E7403114", {1, 1, 1}, "1990"), code(garages, 2, 1, "1"), code(garages, 2, 2, "6"),
          v("E7403114", {1, 3, 1}, "1990")},
         {hint("GW2_1514", "E7421003", {1, 2, 1, 2, 1}, kSeparateFund)}},
        {"both plots",
         plots.beneficiary,
         {structure("2"), code(plots, 1, 1, "2"), code(plots, 1, 2, "2")},
         {hint("GW2_1403", "E7403014", {1, 1, 1, 1, 1}, kBeneficiary),
          hint("GW2_1403", "E7403014", {1, 1, 2, 1, 1}, kBeneficiary)},
         {0}},
        {"first plot only",
         plots.type,
         {type("3"), code(plots, 1, 1, "9")},
         {hint("GW2_1503", "E7403014", {1, 1, 1, 1, 1}, kType)}},
        {"9th exemption of the 99th single area",
         singleAreas.separateFund,
         {v("E7421506", {1, 1, 1, 1, 99, 9, 1}, "6"), v("E7421506", {1, 1, 1, 1, 99, 10, 1}, "6")},
         {hint("GW2_1519", "E7421506", {1, 1, 1, 1, 99, 9, 1}, kSeparateFund)}},
        {"restricted away", garages.type, {type("4"), code(garages, 1, 1, "1")}, {}, {2}},
        {"the whole property is not restricted",
         wholeProperty.type,
         {type("2"), code(wholeProperty, 1, 1, "1")},
         {hint("GW2_1501", "E7401362", {1, 1, 1, 1}, kType)},
         {2}},
        {"the inseparable part is not restricted",
         kPlaces[1].separateFund,
         {code(kPlaces[1], 1, 1, "6")},
         {hint("GW2_1512", "E7441101", {1, 1, 1, 1}, kSeparateFund)},
         {2}},
    });
}

}  // namespace

}  // namespace NUBO_TU
