/*
 * Tests the rules that look at individual owners: date of birth, tax and identification number,
 * and the address of spouses. owners() turns a list of field maps into stored values, at() writes
 * the expected finding line for an owner, and each test compares what the rules report with those
 * lines. Message texts and the choice of main form occurrence have tests of their own at the end.
 */
#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using he::test::findingLines;
using he::test::ranOn;
using he::test::StoredValues;
using he::test::textsOf;

// Owners with their fields (field id to value), under the kind of ownership ("" none).
StoredValues owners(const std::string& relation,
                    const std::vector<std::map<std::string, std::string>>& entries) {
    // An empty relation stores no E7401340 at all, which differs from storing an empty text.
    StoredValues values;
    if (!relation.empty())
        values.push_back({"E7401340", {1, 1, 1}, relation});
    // The position in the list becomes the 1-based middle index, so entries[2] is stored at
    // [1,3,1]. An entry with an empty map stores nothing but still uses up its number.
    for (std::size_t e = 0; e < entries.size(); ++e)
        for (const auto& [field, text] : entries[e])
            values.push_back({field, {1, static_cast<int>(e) + 1, 1}, text});
    return values;
}

// at("E", "GW1_069", "E7404518", 3) gives "E GW1_069 /GW1/Eigentuemer/E7404518[1,3,1]".
std::string at(const char* kind, const char* id, const char* field, int e) {
    return std::string(kind) + " " + id + " /GW1/Eigentuemer/" + field + "[1," + std::to_string(e) + ",1]";
}

// The day of the check is 15 March 2024 (the runs' reference time).
TEST(GrundsteuerHEOwnerPerson, BirthDateAgainstTheDayOfTheCheck) {
    struct Case {
        const char* name;
        std::vector<std::string> births;  // one per owner, "" none
        std::vector<std::string> expected;
    };
    // The limit lies between 15 March, which passes, and 16 March, which is reported. 31.02.2025
    // would lie in the future but is no real date, and GW1_069 leaves it alone.
    const std::vector<Case> cases{
        {"today", {"15.03.2024"}, {}},
        {"yesterday", {"14.03.2024"}, {}},
        {"tomorrow", {"16.03.2024"}, {at("E", "GW1_069", "E7404518", 1)}},
        {"next year", {"01.01.2025"}, {at("E", "GW1_069", "E7404518", 1)}},
        {"no date of birth", {""}, {}},
        {"no valid date", {"31.02.2025"}, {}},
        {"the third of three owners", {"01.01.1970", "", "16.03.2024"}, {at("E", "GW1_069", "E7404518", 3)}},
    };
    for (const Case& c : cases) {
        std::vector<std::map<std::string, std::string>> entries;
        for (const std::string& birth : c.births) {
            // The name keeps an owner without a date of birth present in the stored values, so in
            // the last case owner 2 exists and the finding belongs to owner 3.
            entries.push_back({{"E7404513", "Muster"}});
            if (!birth.empty())
                entries.back()["E7404518"] = birth;
        }
        EXPECT_EQ(findingLines(ranOn(owners("0", entries), {&he::mvk_GW1_069})), c.expected) << c.name;
    }
}

// Tax number and identification number (hints): one owner per case.
TEST(GrundsteuerHEOwnerPerson, TaxAndIdentificationNumbers) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> owner;
        std::vector<std::string> expected;
    };
    // GW1_1002 asks for the identification number under salutations "01", "02" and "03", but not
    // under "07" or when none is given. The cases aimed at it fill in E7404573, which keeps
    // GW1_051 quiet; the first case leaves both numbers out and gets both hints, GW1_051 first.
    const std::vector<Case> cases{
        {"Herrn without numbers",
         {{"E7404510", "02"}},
         {at("H", "GW1_051", "E7404573", 1), at("H", "GW1_1002", "E7404519", 1)}},
        {"ohne Anrede without identification number",
         {{"E7404510", "01"}, {"E7404573", "2613081508153"}},
         {at("H", "GW1_1002", "E7404519", 1)}},
        {"Frau without identification number",
         {{"E7404510", "03"}, {"E7404573", "2613081508153"}},
         {at("H", "GW1_1002", "E7404519", 1)}},
        {"Firma without identification number", {{"E7404510", "07"}, {"E7404573", "2613081508153"}}, {}},
        {"no salutation", {{"E7404513", "Muster"}, {"E7404573", "2613081508153"}}, {}},
        {"Herrn with both numbers",
         {{"E7404510", "02"}, {"E7404573", "2613081508153"}, {"E7404519", "86095742719"}},
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(ranOn(owners("0", {c.owner}), {&he::mvk_GW1_051, &he::mvk_GW1_1002})),
                  c.expected)
            << c.name;
    // Without any owner these three rules have nothing to report, unlike GW1_100 in the next test.
    EXPECT_EQ(findingLines(ranOn(owners("0", {}), {&he::mvk_GW1_051, &he::mvk_GW1_1002, &he::mvk_GW1_069})),
              std::vector<std::string>{});
    // The second of three owners.
    EXPECT_EQ(findingLines(ranOn(owners("0", {{{"E7404510", "07"}, {"E7404573", "2613081508153"}},
                                              {{"E7404510", "03"}, {"E7404573", "2613081508153"}},
                                              {{"E7404510", "07"}, {"E7404573", "2613081508153"}}}),
                                 {&he::mvk_GW1_051, &he::mvk_GW1_1002})),
              std::vector<std::string>{at("H", "GW1_1002", "E7404519", 2)});
}

// Spouses of whom not one gives an address: one finding at owner 1's street.
TEST(GrundsteuerHEOwnerPerson, SpousesWithoutAddress) {
    // The place is fixed, so the same line is expected even when no owner is stored.
    const std::string finding = "E GW1_100 /GW1/Eigentuemer/E7404524[1,1,1]";
    struct Case {
        const char* name;
        StoredValues values;
        std::vector<std::string> expected;
    };
    const std::map<std::string, std::string> name{{"E7404513", "Muster"}};
    // One address field at either spouse is enough to prevent the finding; town, country and
    // post-office box are each tried. The rule depends on the kind of ownership "4": the same
    // owners without an address pass under "0" or with no kind given.
    const std::vector<Case> cases{
        {"spouses, no address", owners("4", {name, name}), {finding}},
        {"spouses, the second with a town", owners("4", {name, {{"E7404522", "Kassel"}}}), {}},
        {"spouses, the first with a country", owners("4", {{{"E7404530", "038"}}, name}), {}},
        {"spouses, the second with a post-office box", owners("4", {name, {{"E7404527", "12"}}}), {}},
        {"spouses, no owners", owners("4", {}), {finding}},
        {"sole owner, no address", owners("0", {name}), {}},
        {"kind of ownership not given", owners("", {name, name}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(ranOn(c.values, {&he::mvk_GW1_100})), c.expected) << c.name;
}

TEST(GrundsteuerHEOwnerPerson, Texts) {
    // One owner is made to break all four rules: relation "4" without an address, salutation "02"
    // without either number, and a date of birth one day after the check. A single run then
    // supplies every text below.
    const auto findings = ranOn(owners("4", {{{"E7404510", "02"}, {"E7404518", "16.03.2024"}}}),
                                {&he::mvk_GW1_100, &he::mvk_GW1_051, &he::mvk_GW1_069, &he::mvk_GW1_1002});
    EXPECT_EQ(
        textsOf(findings, "GW1_100"),
        std::vector<std::string>{"Bei Ehegatten / Lebenspartnern wurde keine Adresse angegeben. Sofern die "
                                 "Ehegatten / Lebenspartner unter der gleichen Adresse wohnen, muss die "
                                 "Adresse nur bei einem der Ehegatten / Lebenspartner angegeben werden."});
    EXPECT_EQ(
        textsOf(findings, "GW1_051"),
        std::vector<std::string>{
            "Geben Sie bitte - falls vorhanden - für den Eigentümer / die Eigentümerin beziehungsweise für "
            "den Beteiligten / die Beteiligte die Einkommen- beziehungsweise Körperschaftsteuernummer an. "
            "Diese finden Sie auf Ihrem letzten Einkommen- beziehungsweise Körperschaftsteuerbescheid."});
    EXPECT_EQ(textsOf(findings, "GW1_069"),
              std::vector<std::string>{"Das Geburtsdatum des Eigentümers/der Eigentümerin oder des "
                                       "Beteiligten/der Beteiligten liegt in der Zukunft."});
    EXPECT_EQ(
        textsOf(findings, "GW1_1002"),
        std::vector<std::string>{"Geben Sie bitte die Identifikationsnummer für den Eigentümer / die "
                                 "Eigentümerin beziehungsweise den Beteiligten/die Beteiligte an, sofern es "
                                 "sich um eine natürliche Einzelperson handelt."});
}

// The owner rules walk the owners of the main form occurrence their list passes.
TEST(GrundsteuerHEOwnerPerson, OuterIndices) {
    // The owner is stored with first index 1. Passing {1} finds it, while {2} looks in a main form
    // occurrence that has no owners and reports nothing.
    const StoredValues values = owners("0", {{{"E7404510", "02"}}});
    EXPECT_EQ(findingLines(ranOn(values, {&he::mvk_GW1_1002}, {1})),
              std::vector<std::string>{at("H", "GW1_1002", "E7404519", 1)});
    EXPECT_EQ(findingLines(ranOn(values, {&he::mvk_GW1_1002}, {2})), std::vector<std::string>{});
}

}  // namespace

}  // namespace NUBO_TU
