/*
 * Tests the rules on the areas of a building and of its exempt and reduced parts. Each case gives
 * stored values and the finding lines expected from them. Values of one or several buildings go
 * into a fresh Store, a family of rules runs over it in a fixed order, and the findings come back
 * as lines with severity, rule id, field path and indices. Whole lists are compared, so a rule
 * that must stay silent is tested along with the one that must report. The message texts are
 * checked afterwards, with one rule run alone each time.
 */
#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using namespace he::test;

// Building b's fields by id: its own (E74036.., E7423611), those of Abgrenzbar (E742362.) and Teile
// (E742369.).
StoredValues building(int b, std::initializer_list<std::pair<const char*, const char*>> fields) {
    StoredValues out;
    for (const auto& [field, value] : fields) {
        // The prefix test below needs a std::string; building one from a null pointer is
        // undefined, so field ids must not be null.
        const std::string id = field;
        // rfind with start position 0 can match only at the beginning, so this is a plain "starts
        // with". Seven characters decide: E7423622 and E7423694 belong to a group, while E7423611
        // begins with E742361 and stays with the building itself.
        const bool inGroup = id.rfind("E742362", 0) == 0 || id.rfind("E742369", 0) == 0;
        // Group fields lie one level deeper and need a fourth index. For b = 2, E7403615 is stored
        // at {1,2,1} and E7423622 at {1,2,1,1}; with the wrong number of indices the values would
        // not match the places that at and below expect.
        out.push_back({id, inGroup ? std::vector<int>{1, b, 1, 1} : std::vector<int>{1, b, 1}, value});
    }
    return out;
}

// Expected line for a field of the building itself: at("GW2_609_HE", "E7403615", 2) gives "E
// GW2_609_HE /GW2/Ang_Wohn/E7403615[1,2,1]". The leading E is fixed, so the H lines of rules 619
// and 620 are written out by hand.
std::string at(const char* id, const char* field, int b) {
    return std::string("E ") + id + " /GW2/Ang_Wohn/" + field + "[1," + std::to_string(b) + ",1]";
}
// Counterpart of at for a field inside Abgrenzbar or Teile: the group name joins the path and a
// fourth index follows, as in "/GW2/Ang_Wohn/Teile/E7423692[1,3,1,1]".
std::string below(const char* id, const char* group, const char* field, int b) {
    return std::string("E ") + id + " /GW2/Ang_Wohn/" + group + "/" + field + "[1," + std::to_string(b) +
           ",1,1]";
}

// The rules of the building areas in their list order.
std::vector<std::string> areaRulesOn(const StoredValues& values) {
    // A new Store for each call keeps values and findings of one case out of the next.
    Store store;
    for (const Stored& v : values)
        store.set(v.field, v.indices, v.text);
    // All seven rules run on the same Store and their findings add up there. A case therefore also
    // shows that the other six do not report the same mistake a second time.
    for (nubo::forms::RuleFunction rule :
         {&he::mvk_GW2_609_HE, &he::mvk_GW2_610_HE, &he::mvk_GW2_611_HE, &he::mvk_GW2_612_HE,
          &he::mvk_GW2_613_HE, &he::mvk_GW2_614_HE, &he::mvk_GW2_615_HE})
        store.run(rule);
    return findingLines(store.ergebnis.findings);
}

// Rules 609 to 612 compare a part's area with the stated area of the building, 613 and 614 report
// a part's area whose building area is missing, and 615 looks at the reduction number. The cases
// fix where one rule stops and the next begins.
TEST(GrundsteuerHEAnnex, PartAreasAgainstTheBuilding) {
    struct Case {
        const char* name;
        StoredValues values;
        // An empty list means that none of the rules may report, not that the case goes unchecked.
        std::vector<std::string> expected;
    };
    // Equal areas pass (100 with 100), and a stated 0 is a value: 0 with exempt 1 gives 609, not
    // the missing-area rule 613. When both an exempt and a reduced area lack the living area, 613
    // still reports once. With a reduced usable area only, reduction 1 is reported at the empty
    // field E7423692 of building 3, while reduction 6 passes.
    const std::vector<Case> cases{
        {"second building 100 with exempt 120",
         join({building(1, {{"E7403615", "50"}}), building(2, {{"E7403615", "100"}, {"E7423622", "120"}}),
               building(3, {{"E7403615", "50"}})}),
         {at("GW2_609_HE", "E7403615", 2)}},
        {"100 with exempt 100", building(1, {{"E7403615", "100"}, {"E7423622", "100"}}), {}},
        {"0 with exempt 1",
         building(1, {{"E7403615", "0"}, {"E7423622", "1"}}),
         {at("GW2_609_HE", "E7403615", 1)}},
        {"exempt 50 without living area",
         building(1, {{"E7423622", "50"}}),
         {at("GW2_613_HE", "E7403615", 1)}},
        {"reduced 10, exempt 20, no living area",
         building(1, {{"E7423692", "10"}, {"E7423622", "20"}, {"E7423694", "6"}}),
         {at("GW2_613_HE", "E7403615", 1)}},
        {"usable 80 with reduced 90",
         building(1, {{"E7403616", "80"}, {"E7423693", "90"}, {"E7423694", "6"}}),
         {at("GW2_612_HE", "E7403616", 1)}},
        {"usable 80 with exempt 90",
         building(1, {{"E7403616", "80"}, {"E7423623", "90"}}),
         {at("GW2_610_HE", "E7403616", 1)}},
        {"living 80 with reduced 90",
         building(1, {{"E7403615", "80"}, {"E7423692", "90"}, {"E7423694", "1"}}),
         {at("GW2_611_HE", "E7403615", 1)}},
        {"reduced usable 5 without usable area",
         building(1, {{"E7403615", "80"}, {"E7423693", "5"}, {"E7423692", "5"}, {"E7423694", "1"}}),
         {at("GW2_614_HE", "E7403616", 1)}},
        {"reduction 1 with a reduced usable area only",
         join({building(1, {{"E7403616", "80"}}),
               building(3, {{"E7403616", "80"}, {"E7423693", "5"}, {"E7423694", "1"}})}),
         {below("GW2_615_HE", "Teile", "E7423692", 3)}},
        {"reduction 6 with a reduced usable area only",
         building(1, {{"E7403616", "80"}, {"E7423693", "5"}, {"E7423694", "6"}}),
         {}},
        {"reduction 11 with a reduced living area",
         building(1, {{"E7403615", "80"}, {"E7423692", "5"}, {"E7423694", "11"}}),
         {}},
    };
    // The case name is added to the failure message, since the compared lists alone do not tell
    // which case they came from.
    for (const Case& c : cases)
        EXPECT_EQ(areaRulesOn(c.values), c.expected) << c.name;

    // Runs a single rule, so the inputs below can be minimal: gaps that another rule of the family
    // would report do not show up. Each result must hold exactly one text.
    const auto text = [](nubo::forms::RuleFunction rule, const StoredValues& values) {
        return findingTexts(ranOn(values, rule));
    };
    // Exempt 2 against a living area of 1 is the smallest whole-number excess that makes 609
    // report.
    EXPECT_EQ(
        text(&he::mvk_GW2_609_HE, building(1, {{"E7403615", "1"}, {"E7423622", "2"}})),
        std::vector<std::string>{"Bei Verwendung eines räumlich abgrenzbaren Teils des Gebäudes / "
                                 "Gebäudeteils für steuerbefreite Zwecke darf die begünstigte Wohnfläche die "
                                 "gesamte Wohnfläche nicht übersteigen."});
    EXPECT_EQ(
        text(&he::mvk_GW2_610_HE, building(1, {{"E7403616", "1"}, {"E7423623", "2"}})),
        std::vector<std::string>{"Bei Verwendung eines räumlich abgrenzbaren Teils des Gebäudes / "
                                 "Gebäudeteils für steuerbefreite Zwecke darf die begünstigte Nutzungsfläche "
                                 "die gesamte Nutzungsfläche nicht übersteigen."});
    // No reduction number is entered although a reduced area is; 611 compares the two areas
    // without it.
    EXPECT_EQ(
        text(&he::mvk_GW2_611_HE, building(1, {{"E7403615", "1"}, {"E7423692", "2"}})),
        std::vector<std::string>{"Bei Verwendung eines räumlich abgrenzbaren Teils des Gebäudes "
                                 "/Gebäudeteils für steuerermäßigte Zwecke darf die ermäßigte Wohnfläche die "
                                 "gesamte Wohnfläche nicht übersteigen."});
    EXPECT_EQ(text(&he::mvk_GW2_612_HE, building(1, {{"E7403616", "1"}, {"E7423693", "2"}})),
              std::vector<std::string>{"Bei Verwendung eines räumlich abgrenzbaren Teils des Gebäudes "
                                       "/Gebäudeteils für steuerermäßigte Zwecke darf die ermäßigte "
                                       "Nutzungsfläche die gesamte Nutzungsfläche nicht übersteigen."});
    // The message speaks of an exempt or a reduced area; the exempt area E7423622 alone is enough
    // to bring it up.
    EXPECT_EQ(
        text(&he::mvk_GW2_613_HE, building(1, {{"E7423622", "2"}})),
        std::vector<std::string>{
            "Sie haben eine begünstigte oder ermäßigte Wohnfläche erklärt, die zugehörige Wohnfläche des "
            "Gebäude / Gebäudeteils wurde jedoch nicht erklärt. Bitte ergänzen Sie die Angabe der "
            "Wohnfläche des Gebäude / Gebäudeteils."});
    // Here the reduced usable area E7423693 alone brings up the message, without any exempt area.
    EXPECT_EQ(
        text(&he::mvk_GW2_614_HE, building(1, {{"E7423693", "2"}})),
        std::vector<std::string>{
            "Sie haben eine begünstigte oder ermäßigte Nutzungsfläche erklärt, die zugehörige "
            "Nutzungsfläche des Gebäude / Gebäudeteils wurde jedoch nicht erklärt. Bitte ergänzen Sie die "
            "Angabe der Nutzungsfläche des Gebäude / Gebäudeteils."});
    // The number 1 alone triggers 615. The rule does not wait for a reduced usable area; what
    // counts is that the reduced living area is missing.
    EXPECT_EQ(
        text(&he::mvk_GW2_615_HE, building(1, {{"E7423694", "1"}})),
        std::vector<std::string>{
            "Die angegebene Ermäßigung kommt für Nutzungsfläche allein nicht in Betracht. Prüfen Sie bitte "
            "Ihre Angaben. Es wurde eine falsche Nummer der Ermäßigung ausgewählt und / oder die ermäßigte "
            "Wohnfläche fehlt."});
}

// Rules 619 and 620 compare the sum of exempt and reduced area with the building's area. Their
// lines begin with H instead of E, and their texts say that the message may be ignored when only
// rounding up caused the excess.
TEST(GrundsteuerHEAnnex, ExemptPlusReducedAgainstTheBuilding) {
    // 60 + 50 = 110 exceeds 100 and is reported, while 60 + 40 = 100 passes. A missing summand
    // does not stop the rule: reduced 120 alone exceeds 100. Without a living area there is
    // nothing to compare with and 619 stays silent, a gap that 613 reports.
    expectRuleCases(&he::mvk_GW2_619_HE,
                    {
                        {"100 with 60 + 50",
                         building(1, {{"E7403615", "100"}, {"E7423622", "60"}, {"E7423692", "50"}}),
                         {"H GW2_619_HE /GW2/Ang_Wohn/E7403615[1,1,1]"}},
                        {"100 with 60 + 40",
                         building(1, {{"E7403615", "100"}, {"E7423622", "60"}, {"E7423692", "40"}}),
                         {}},
                        {"100 with reduced 120 only",
                         building(1, {{"E7403615", "100"}, {"E7423692", "120"}}),
                         {"H GW2_619_HE /GW2/Ang_Wohn/E7403615[1,1,1]"}},
                        {"no living area", building(1, {{"E7423622", "60"}, {"E7423692", "50"}}), {}},
                    });
    // Building 1 has 60 of 100 and passes, building 2 has 60 + 50 = 110 of 100. The index 2 in the
    // expected line proves that the sum is formed per building and not across both.
    expectRuleCases(&he::mvk_GW2_620_HE,
                    {{"second of two above its usable area",
                      join({building(1, {{"E7403616", "100"}, {"E7423623", "60"}}),
                            building(2, {{"E7403616", "100"}, {"E7423623", "60"}, {"E7423693", "50"}})}),
                      {"H GW2_620_HE /GW2/Ang_Wohn/E7403616[1,2,1]"}}});
    // The reduced area 2 alone exceeds the living area 1, so the text appears without an exempt
    // area.
    EXPECT_EQ(
        findingTexts(ranOn(building(1, {{"E7403615", "1"}, {"E7423692", "2"}}), &he::mvk_GW2_619_HE)),
        std::vector<std::string>{
            "Bei den Angaben zu Gebäuden / Gebäudeteilen darf die Summe aus begünstigter und ermäßigter "
            "Wohnfläche nicht größer als die gesamte Wohnfläche des dazugehörigen Gebäudes / Gebäudeteils "
            "sein. Sofern die Summe der begünstigten und der ermäßigten Wohnflächen ausschließlich aufgrund "
            "einer bei der Begünstigung und/oder der Ermäßigung erfolgten Aufrundung auf volle Quadratmeter "
            "größer als die gesamte Wohnfläche des dazugehörigen Gebäudes / Gebäudeteils ist, kann dieser "
            "Hinweis ignoriert werden."});
    EXPECT_EQ(
        findingTexts(ranOn(building(1, {{"E7403616", "1"}, {"E7423693", "2"}}), &he::mvk_GW2_620_HE)),
        std::vector<std::string>{
            "Bei den Angaben zu Gebäuden / Gebäudeteilen darf die Summe aus begünstigter und ermäßigter "
            "Nutzungsfläche nicht größer als die gesamte Nutzungsfläche des dazugehörigen Gebäudes / "
            "Gebäudeteils sein. Sofern die Summe der begünstigten und der ermäßigten Nutzungsflächen "
            "ausschließlich aufgrund einer bei der Begünstigung und/oder der Ermäßigung erfolgten "
            "Aufrundung auf volle Quadratmeter größer als die gesamte Nutzungsfläche des dazugehörigen "
            "Gebäudes / Gebäudeteils ist, kann dieser Hinweis ignoriert werden."});
}

// The group rules in their list order.
std::vector<std::string> groupRulesOn(const StoredValues& values) {
    // Same pattern as areaRulesOn with the other family of rules; the two are kept apart so that
    // the cases below need not satisfy the area comparisons too.
    Store store;
    for (const Stored& v : values)
        store.set(v.field, v.indices, v.text);
    // Rule 20 wants the designation, 21 at least one area of the building, 22 and 23 complete the
    // exempt part, 24 and 25 the reduced one.
    for (nubo::forms::RuleFunction rule : {&he::mvk_GW2_HE_20, &he::mvk_GW2_HE_21, &he::mvk_GW2_HE_22,
                                           &he::mvk_GW2_HE_23, &he::mvk_GW2_HE_24, &he::mvk_GW2_HE_25})
        store.run(rule);
    return findingLines(store.ergebnis.findings);
}

// Each rule reports at the field that is missing, so the expected line names a field the case does
// not store.
TEST(GrundsteuerHEAnnex, ItemsOfBuildingsAndTheirParts) {
    // Most cases carry this designation to keep rule 20 silent. Inside the case list, name means
    // this pair; the member Case::name does not hide it there.
    const std::pair<const char*, const char*> name{"E7423611", "Haus"};
    struct Case {
        const char* name;
        StoredValues values;
        std::vector<std::string> expected;
    };
    // A living area of 0 counts as given, and a usable area alone satisfies 21; if both are
    // missing, the finding sits on the living area E7403615. In the same way a usable area of 3
    // satisfies 22, so only the missing number is reported by 23. Without any building field no
    // rule asks for anything.
    const std::vector<Case> cases{
        {"living area 0 alone", building(1, {name, {"E7403615", "0"}}), {}},
        {"usable area only", building(1, {name, {"E7403616", "5"}}), {}},
        {"third without areas",
         join({building(1, {name, {"E7403616", "5"}}), building(3, {name})}),
         {at("GW2_HE_21", "E7403615", 3)}},
        {"no designation", building(1, {{"E7403615", "5"}}), {at("GW2_HE_20", "E7423611", 1)}},
        {"exempt part with the number only",
         building(2, {name, {"E7403615", "5"}, {"E7423624", "1"}}),
         {below("GW2_HE_22", "Abgrenzbar", "E7423622", 2)}},
        {"exempt part with a usable area only",
         building(1, {name, {"E7403615", "5"}, {"E7423623", "3"}}),
         {below("GW2_HE_23", "Abgrenzbar", "E7423624", 1)}},
        {"reduced parts with the number only",
         building(1, {name, {"E7403615", "5"}, {"E7423694", "6"}}),
         {below("GW2_HE_24", "Teile", "E7423692", 1)}},
        {"reduced parts with a living area only",
         building(1, {name, {"E7403615", "5"}, {"E7423692", "3"}}),
         {below("GW2_HE_25", "Teile", "E7423694", 1)}},
        {"no building", {{"E7423511", {1, 1, 1, 1}, "x"}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupRulesOn(c.values), c.expected) << c.name;
    // As in the area test, one rule runs alone. The input for rule 22 below lacks designation and
    // areas, which 20 and 21 would report as well.
    const auto text = [](nubo::forms::RuleFunction rule, const StoredValues& values) {
        return findingTexts(ranOn(values, rule));
    };
    EXPECT_EQ(
        text(&he::mvk_GW2_HE_20, building(1, {{"E7403615", "5"}})),
        std::vector<std::string>{"Bei den Angaben zu Gebäuden / Gebäudeteilen muss die Bezeichnung angegeben "
                                 "werden."});
    // Only the designation is stored: it makes the building exist, so that 21 has something to ask
    // an area for.
    EXPECT_EQ(
        text(&he::mvk_GW2_HE_21, building(1, {name})),
        std::vector<std::string>{
            "Bei den Angaben zu Gebäuden / Gebäudeteilen muss die Wohnfläche in m² (bei Wohnzwecken) und / "
            "oder die Nutzungsfläche in m² (bei anderen Zwecken) angegeben werden. Sofern sich Garagen und "
            "Nebengebäude auf der wirtschaftlichen Einheit befinden, die nicht anzugeben sind, ist die "
            "Wohn- und / oder Nutzungsfläche für diese Gebäude mit 0 m² anzugeben."});
    EXPECT_EQ(
        text(&he::mvk_GW2_HE_22, building(1, {{"E7423624", "1"}})),
        std::vector<std::string>{"Bei Verwendung eines räumlich abgrenzbaren Teils des Gebäudes / "
                                 "Gebäudeteils für steuerbefreite Zwecke muss die begünstigte Wohnfläche in "
                                 "m² und/oder die begünstigte Nutzungsfläche in m² angegeben werden."});
    // The living area of the exempt part is enough here to make the number required; the case list
    // above does the same with the usable area.
    EXPECT_EQ(text(&he::mvk_GW2_HE_23, building(1, {{"E7423622", "1"}})),
              std::vector<std::string>{"Bei Verwendung eines räumlich abgrenzbaren Teils des Gebäudes / "
                                       "Gebäudeteils für steuerbefreite Zwecke muss die Nummer der Befreiung "
                                       "angegeben werden."});
    EXPECT_EQ(
        text(&he::mvk_GW2_HE_24, building(1, {{"E7423694", "1"}})),
        std::vector<std::string>{"Bei Verwendung eines räumlich abgrenzbaren Teils des Gebäudes / "
                                 "Gebäudeteils für steuerermäßigte Zwecke muss die ermäßigte Wohnfläche in "
                                 "m² und/oder die ermäßigte Nutzungsfläche in m² angegeben werden."});
    EXPECT_EQ(
        text(&he::mvk_GW2_HE_25, building(1, {{"E7423692", "1"}})),
        std::vector<std::string>{"Bei Verwendung eines räumlich abgrenzbaren Teils des Gebäudes / "
                                 "Gebäudeteils für steuerermäßigte Zwecke muss die Nummer der Ermäßigung "
                                 "angegeben werden."});
}

}  // namespace

}  // namespace NUBO_TU
