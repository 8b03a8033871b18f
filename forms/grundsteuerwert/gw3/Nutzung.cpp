// Agriculture annex GW3, usage rows: a row without its usage number, and each row's area, yield index, gross
// floor area and flow volume against what its usage type requires and forbids.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw3/Sections.h"
#include "grundsteuerwert/gw3/UsageRules.h"

#include "frame/StateSelection.h"

#include <stdexcept>
#include <string>

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw3;
using quarinrules_54_0::FieldReferences;

namespace {

using enum UsageCheck;

// The message ending of each field and check kind.
struct Ending {
    UsageColumn column;
    UsageCheck check;
    const char* text;
};

const Ending kEndings[]{
    {kArea, missing, "fehlt die Fläche der Nutzung."},
    {kYield, missing, "fehlt die Ertragsmesszahl."},
    {kYield, forbidden, "ist die Angabe einer Ertragsmesszahl nicht zulässig."},
    {kFloorArea, forbidden, "ist die Angabe einer Bruttogrundfläche nicht zulässig."},
    {kFlow, missing, "fehlt die Durchflussmenge."},
    {kFlow, forbidden, "ist die Angabe einer Durchflussmenge nicht zulässig."},
    {kFloorArea, missingOrZero,
     "fehlt die Angabe der Bruttogrundfläche oder die Bruttogrundfläche wurde mit 0 angegeben."},
};

// Every usage type requires the area; the yield index only "1", "21" and "23"; no type allows a gross floor
// area; only "20" requires a flow volume. Code "3" has no rule.
const UsageTest kAgriculture{{"1"}, "Bei der landwirtschaftlichen Nutzung",
                             {{{"GW3_010", missing}, {"GW3_011", missing}, {"GW3_012", forbidden}, {"GW3_013", forbidden}}}};
const UsageTest kForestry{{"2"}, "Bei der forstwirtschaftlichen Nutzung",
                          {{{"GW3_014", missing}, {"GW3_015", forbidden}, {"GW3_016", forbidden}, {"GW3_017", forbidden}}}};
const UsageTest kViticulture{{"4"}, "Bei der weinbaulichen Nutzung",
                             {{{"GW3_018", missing}, {"GW3_019", forbidden}, {"GW3_020", forbidden}, {"GW3_021", forbidden}}}};
const UsageTest kVegetables{{"5", "6"}, "Bei der Nutzung Gemüsebau",
                            {{{"GW3_022", missing}, {"GW3_023", forbidden}, {"GW3_024", forbidden}, {"GW3_025", forbidden}}}};
const UsageTest kFlowers{{"7", "8"}, "Bei der Nutzung Blumen- und Zierpflanzenbau",
                         {{{"GW3_026", missing}, {"GW3_027", forbidden}, {"GW3_028", forbidden}, {"GW3_029", forbidden}}}};
const UsageTest kFruit{{"9", "10"}, "Beim Obstbau",
                       {{{"GW3_030", missing}, {"GW3_031", forbidden}, {"GW3_032", forbidden}, {"GW3_033", forbidden}}}};
const UsageTest kNurseries{{"11", "12"}, "Bei den Baumschulen",
                           {{{"GW3_034", missing}, {"GW3_035", forbidden}, {"GW3_036", forbidden}, {"GW3_037", forbidden}}}};
const UsageTest kAllotments{{"13"}, "Beim Kleingarten- und Dauerkleingartenland",
                            {{{"GW3_038", missing}, {"GW3_039", forbidden}, {"GW3_040", forbidden}, {"GW3_041", forbidden}}}};
const UsageTest kArbour{{"14"}, "Bei der Gartenlaube größer 30 m²",
                        {{{"GW3_042", missing}, {"GW3_043", forbidden}, {"GW3_044", forbidden}, {"GW3_045", forbidden}}}};
const UsageTest kHops{{"15"}, "Beim Hopfen",
                      {{{"GW3_046", missing}, {"GW3_047", forbidden}, {"GW3_048", forbidden}, {"GW3_049", forbidden}}}};
const UsageTest kAsparagus{{"16"}, "Beim Spargel",
                           {{{"GW3_050", missing}, {"GW3_051", forbidden}, {"GW3_052", forbidden}, {"GW3_053", forbidden}}}};
const UsageTest kStillWater{{"17", "18", "19"},
                            "Bei den Wasserflächen ohne oder mit geringer Nutzung beziehungsweise stehendem Gewässer",
                            {{{"GW3_054", missing}, {"GW3_055", forbidden}, {"GW3_056", forbidden}, {"GW3_057", forbidden}}}};
const UsageTest kFlowingWater{{"20"}, "Bei den Wasserflächen mit fließendem Gewässer",
                              {{{"GW3_058", missing}, {"GW3_060", forbidden}, {"GW3_061", forbidden}, {"GW3_059", missing}}}};
const UsageTest kSeedBreeding{{"21"}, "Bei der Saatzucht",
                              {{{"GW3_062", missing}, {"GW3_063", missing}, {"GW3_064", forbidden}, {"GW3_065", forbidden}}}};
const UsageTest kChristmasTrees{{"22"}, "Bei den Weihnachtsbaumkulturen",
                                {{{"GW3_066", missing}, {"GW3_067", forbidden}, {"GW3_068", forbidden}, {"GW3_069", forbidden}}}};
const UsageTest kShortRotation{{"23"}, "Bei den Kurzumtriebsplantagen",
                               {{{"GW3_070", missing}, {"GW3_071", missing}, {"GW3_072", forbidden}, {nullptr, none}}}};

const FieldReferences& testedField(UsageColumn column) {
    static const std::array<FieldReferences, 4> fields{
        FieldReferences{ref("E7402122@-2@1@e@1@e@e@1")}, FieldReferences{ref("E7402123@-2@1@e@1@e@e@1")},
        FieldReferences{ref("E7402124@-2@1@e@1@e@e@1")}, FieldReferences{ref("E7402125@-2@1@e@1@e@e@1")}};
    return fields[column];
}

const FieldReferences& usageNumbers() {
    static const FieldReferences field{usageNumber()};
    return field;
}

const char* endingOf(UsageColumn column, UsageCheck check) {
    for (const Ending& ending : kEndings)
        if (ending.column == column && ending.check == check)
            return ending.text;
    throw std::invalid_argument("Keine Meldung zur Pruefung der Nutzungsspalte");
}

Cond usageTest(const Eval& x, const UsageTest& row) {
    if (row.codes.size() == 1)
        return x.str(usageNumber()) == row.codes.front();
    return x.isOneOf(usageNumber(), row.codes);
}

Cond fieldCheck(const Eval& x, UsageCheck check, const FieldReferences& field) {
    switch (check) {
    case missing:
        return x.isEmpty(field);
    case forbidden:
        return x.isFilled(field);
    case missingOrZero:
        return x.isEmpty(field) || (x.isFilled(field) && x.num(field.front()) == x.number("0"));
    case none:
        break;
    }
    throw std::invalid_argument("Keine Pruefung der Nutzungsspalte");
}

}  // namespace

namespace gw3 {

void runUsageRule(MainValidatorController& c, const OuterIndices& outer, const UsageTest& row, UsageColumn column) {
    const UsageCell& cell = row.cells[column];
    if (cell.id == nullptr)
        throw std::invalid_argument("Keine Regel zur Nutzungsspalte");
    const std::string path = std::string("/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/") + cell.id;
    const std::string message = std::string(row.beginning) + " " + endingOf(column, cell.check);
    const FieldReferences& field = testedField(column);
    const RuleDef def{cell.id, path.c_str(), kError, field.front().getName().c_str(), message.c_str()};
    // The condition is False without exception at every row whose usage number is another: the rule walks
    // only the rows of its codes.
    runRule(
        c, outer, def, usageRows(),
        [&row, &cell, &field](Eval& x) {
            return x.isContainerFilled(usageRow()) && x.isFilled(usageNumbers()) && usageTest(x, row) &&
                   fieldCheck(x, cell.check, field);
        },
        statesWithText(usageNumber(), row.codes));
}

}  // namespace gw3

void mvk_GW3_009(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3_009", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/GW3_009", kError,
                             "E7402121",
                             "Es wurde eine Fläche der Nutzung, Ertragsmesszahl, Bruttogrundfläche der "
                             "Wirtschaftsgebäude und/oder Durchflussmenge eingetragen, die Nummer der Nutzung fehlt "
                             "jedoch."};
    runRule(c, outer, def, usageRows(),
            [](Eval& x) { return x.isContainerFilled(usageRow()) && x.isEmpty(usageNumbers()); });
}

void mvk_GW3_010(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kAgriculture, kArea); }
void mvk_GW3_011(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kAgriculture, kYield); }
void mvk_GW3_012(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kAgriculture, kFloorArea); }
void mvk_GW3_013(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kAgriculture, kFlow); }
void mvk_GW3_014(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kForestry, kArea); }
void mvk_GW3_015(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kForestry, kYield); }
void mvk_GW3_016(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kForestry, kFloorArea); }
void mvk_GW3_017(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kForestry, kFlow); }
void mvk_GW3_018(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kViticulture, kArea); }
void mvk_GW3_019(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kViticulture, kYield); }
void mvk_GW3_020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kViticulture, kFloorArea); }
void mvk_GW3_021(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kViticulture, kFlow); }
void mvk_GW3_022(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kVegetables, kArea); }
void mvk_GW3_023(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kVegetables, kYield); }
void mvk_GW3_024(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kVegetables, kFloorArea); }
void mvk_GW3_025(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kVegetables, kFlow); }
void mvk_GW3_026(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kFlowers, kArea); }
void mvk_GW3_027(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kFlowers, kYield); }
void mvk_GW3_028(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kFlowers, kFloorArea); }
void mvk_GW3_029(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kFlowers, kFlow); }
void mvk_GW3_030(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kFruit, kArea); }
void mvk_GW3_031(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kFruit, kYield); }
void mvk_GW3_032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kFruit, kFloorArea); }
void mvk_GW3_033(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kFruit, kFlow); }
void mvk_GW3_034(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kNurseries, kArea); }
void mvk_GW3_035(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kNurseries, kYield); }
void mvk_GW3_036(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kNurseries, kFloorArea); }
void mvk_GW3_037(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kNurseries, kFlow); }
void mvk_GW3_038(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kAllotments, kArea); }
void mvk_GW3_039(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kAllotments, kYield); }
void mvk_GW3_040(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kAllotments, kFloorArea); }
void mvk_GW3_041(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kAllotments, kFlow); }
void mvk_GW3_042(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kArbour, kArea); }
void mvk_GW3_043(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kArbour, kYield); }
void mvk_GW3_044(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kArbour, kFloorArea); }
void mvk_GW3_045(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kArbour, kFlow); }
void mvk_GW3_046(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kHops, kArea); }
void mvk_GW3_047(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kHops, kYield); }
void mvk_GW3_048(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kHops, kFloorArea); }
void mvk_GW3_049(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kHops, kFlow); }
void mvk_GW3_050(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kAsparagus, kArea); }
void mvk_GW3_051(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kAsparagus, kYield); }
void mvk_GW3_052(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kAsparagus, kFloorArea); }
void mvk_GW3_053(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kAsparagus, kFlow); }
void mvk_GW3_054(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kStillWater, kArea); }
void mvk_GW3_055(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kStillWater, kYield); }
void mvk_GW3_056(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kStillWater, kFloorArea); }
void mvk_GW3_057(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kStillWater, kFlow); }
void mvk_GW3_058(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kFlowingWater, kArea); }
void mvk_GW3_059(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kFlowingWater, kFlow); }
void mvk_GW3_060(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kFlowingWater, kYield); }
void mvk_GW3_061(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kFlowingWater, kFloorArea); }
void mvk_GW3_062(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kSeedBreeding, kArea); }
void mvk_GW3_063(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kSeedBreeding, kYield); }
void mvk_GW3_064(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kSeedBreeding, kFloorArea); }
void mvk_GW3_065(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kSeedBreeding, kFlow); }
void mvk_GW3_066(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kChristmasTrees, kArea); }
void mvk_GW3_067(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kChristmasTrees, kYield); }
void mvk_GW3_068(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kChristmasTrees, kFloorArea); }
void mvk_GW3_069(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kChristmasTrees, kFlow); }
void mvk_GW3_070(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kShortRotation, kArea); }
void mvk_GW3_071(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kShortRotation, kYield); }
void mvk_GW3_072(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUsageRule(c, outer, kShortRotation, kFloorArea); }

}  // namespace nubo_grundsteuerwert_2
