/*
 * Checks rules GW1_062 and GW1_063, which react to a client number stored for the assisting
 * person. The first test fills a store through a small helper, runs both rules directly on it and
 * compares the finding lines; the second compares the full German texts. The third goes through
 * the form check, with full field paths instead of bare ids, and shows which mode reports which
 * rule. Both rules run together because the same data can raise the error and the hint at once.
 */
#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using he::test::findingLines;
using he::test::ranOn;
using he::test::StoredValues;
using he::test::textsOf;

// A line holds E for an error or H for a hint, the rule id, the field path and the indices. The
// error is anchored on the name field even when another item, such as the street line, is the one
// missing.
const std::string k062 = "E GW1_062 /GW1/Unterschrift/Mitwirkung/E7415901[1,1,1,1]";
const std::string k063 = "H GW1_063 /GW1/Unterschrift/Mitwirkung/E7416601[1,1,1,1]";

// The assisting person's fields (field id to value) and the tick of the signature group ("" none).
StoredValues assistance(const std::map<std::string, std::string>& fields, const std::string& tick) {
    StoredValues values;
    for (const auto& [field, text] : fields)
        values.push_back({field, {1, 1, 1, 1}, text});
    // The tick sits one level above the person's fields, so it takes three indices where they take
    // four. An empty tick stores no value at all, rather than an empty text.
    if (!tick.empty())
        values.push_back({"E7415801", {1, 1, 1}, tick});
    return values;
}

TEST(GrundsteuerHEClientNumber, NameAddressAndTick) {
    const std::map<std::string, std::string> complete{{"E7416601", "M-4711"},
                                                      {"E7415901", "Steuerberatung Muster"},
                                                      {"E7416101", "Hauptstraße 12"},
                                                      {"E7416201", "64283 Darmstadt"}};
    // Works on a copy, so each case drops its one field from the full set.
    auto without = [&](const std::string& field) {
        auto fields = complete;
        fields.erase(field);
        return fields;
    };
    struct Case {
        const char* name;
        StoredValues values;
        std::vector<std::string> expected;
    };
    // The two rules are independent: a missing name or address line gives k062 whatever the tick,
    // a missing tick gives k063 whatever the address. Without a client number neither reports,
    // even with the name and address present.
    const std::vector<Case> cases{
        {"client number, name and both lines, tick", assistance(complete, "1"), {}},
        {"client number without name", assistance(without("E7415901"), "1"), {k062}},
        {"client number without street line", assistance(without("E7416101"), "1"), {k062}},
        {"client number without town line", assistance(without("E7416201"), "1"), {k062}},
        {"client number alone, no tick", assistance({{"E7416601", "M-4711"}}, ""), {k062, k063}},
        {"client number and address, no tick", assistance(complete, ""), {k063}},
        {"no client number, no tick", assistance(without("E7416601"), ""), {}},
        {"no assistance at all", assistance({}, ""), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(ranOn(c.values, {&he::mvk_GW1_062, &he::mvk_GW1_063}, {1})), c.expected)
            << c.name;
}

TEST(GrundsteuerHEClientNumber, Texts) {
    // The number alone breaks both rules, so one run serves both text checks. Each one-element
    // vector also demands that its rule reports just once.
    const auto findings =
        ranOn(assistance({{"E7416601", "M-4711"}}, ""), {&he::mvk_GW1_062, &he::mvk_GW1_063});
    EXPECT_EQ(
        textsOf(findings, "GW1_062"),
        std::vector<std::string>{
            "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Steuererklärung vorbehalten, "
            "daher müssen bei Angabe einer Mandantennummer auch Angaben zum Namen und zur Straßenadresse "
            "(bestehend aus Straße und Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der "
            "Erklärung getätigt werden."});
    EXPECT_EQ(
        textsOf(findings, "GW1_063"),
        std::vector<std::string>{
            "Es wurden Angaben im Feld Mandantennummer getätigt, die Mitwirkung eines Angehörigen der "
            "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes wurde jedoch nicht "
            "angegeben. Da die Mandantennummer in der Regel von Angehörigen der steuerberatenden Berufe "
            "verwendet wird, erscheint dies unplausibel. Sofern die Steuererklärung unter Mitwirkung eines "
            "Angehörigen der steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes "
            "erfolgt ist, geben Sie dies bitte entsprechend an."});
}

// The hint reports only when the hint rules run.
TEST(GrundsteuerHEClientNumber, HintOnlyWithTheHintRules) {
    const he::test::Values values{{"/GW1/Lage/E7401124", {1, 1, 1}, "Rheinstraße"},
                                  {"/GW1/Unterschrift/Mitwirkung/E7416601", {1, 1, 1, 1}, "M-4711"}};
    // The check may report other rules on these sparse values; the filter keeps the comparison to
    // the two under test.
    const std::set<std::string> ids{"GW1_062", "GW1_063"};
    // Mode 0 gives the error, mode 1 the hint, and mode 3 both, error first.
    EXPECT_EQ(findingLines(he::test::checked(values, 0), ids), std::vector<std::string>{k062});
    EXPECT_EQ(findingLines(he::test::checked(values, 1), ids), std::vector<std::string>{k063});
    EXPECT_EQ(findingLines(he::test::checked(values, 3), ids), (std::vector<std::string>{k062, k063}));
}

}  // namespace

}  // namespace NUBO_TU
