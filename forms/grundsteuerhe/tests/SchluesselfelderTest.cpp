/*
 * Checks the solitaryIndex finding: an owner with nothing but its key is reported, and one more
 * value for that owner, even in a group below it, prevents the report. The functions key and line
 * derive input and expected finding from the same owner number.
 */
#include "HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerhe_2::test;

const std::string kOwner = "/GW1/Eigentuemer/";

Value key(int e) { return {kOwner + "Beteiligter", {1, e, 1}, std::to_string(e)}; }
std::string line(int e) {
    return "E solitaryIndex /GW1/Eigentuemer/Beteiligter[1," + std::to_string(e) + ",1]";
}

TEST(GrundsteuerHEOccurrence, OwnerWithNothingButItsKey) {
    struct Case {
        const char* name;
        Values values;
        std::vector<std::string> expected;
    };
    // In the last case owner 2 has a name besides its key, which leaves the findings of owners 1
    // and 3.
    const std::vector<Case> cases{
        {"only the key", {key(1)}, {line(1)}},
        {"key and E7404541", {key(1), {kOwner + "E7404541", {1, 1, 1}, "Hessen"}}, {}},
        {"key and a share", {key(1), {kOwner + "Anteil/E7404570", {1, 1, 1, 1}, "1"}}, {}},
        {"no key", {{kOwner + "E7404514", {1, 1, 1}, "Muster"}}, {}},
        {"three owners, two solitary",
         {key(1), key(2), {kOwner + "E7404514", {1, 2, 1}, "Muster"}, key(3)},
         {line(1), line(3)}},
    };
    // The finding belongs to regelart 0; under 1 the same values must give none.
    for (const Case& c : cases)
        for (int regelart : {0, 1})
            EXPECT_EQ(findingLines(checked(c.values, regelart), {"solitaryIndex"}),
                      regelart == 0 ? c.expected : std::vector<std::string>{})
                << c.name << " " << regelart;
    // The text quotes the key's value, here '1', and names the field with an index behind each
    // level.
    const auto findings = checked({key(1)}, 0);
    std::vector<std::string> texts;
    for (const auto& f : findings)
        if (f.ruleId == "solitaryIndex")
            texts.push_back(f.text);
    EXPECT_EQ(texts, std::vector<std::string>{
                         "Sie haben angegeben, dass Sie Angaben für '1' machen möchten, haben "
                         "aber außer der Angabe im Feld '$/GW1[1]/Eigentuemer[1]/Beteiligter[1]$' "
                         "keine weiteren Angaben getätigt."});
}

}  // namespace

}  // namespace NUBO_TU
