// Agriculture annex GW3, usage rows: a row without its usage number; each row's area, yield index, gross
// floor area and flow volume against what its usage type requires and forbids; the exempt part of a row;
// values of 0 that are allowed only in special cases.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw3/Sections.h"
#include "grundsteuerwert/gw3/UsageRules.h"

#include "frame/AgricultureLeaves.h"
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
    // The column and the check form the key by which endingOf finds an entry. A pair should stand
    // in the table once, because the search stops at the first match.
    UsageColumn column;
    UsageCheck check;
    // The text starts without a space and without naming the usage, because runUsageRule puts the
    // beginning from the usage row and one space in front of it.
    const char* text;
};

// Just the pairs that the usage tables below need are listed. The floor area, for instance, has
// endings for forbidden and missingOrZero but none for plain missing. A new kind of check in a
// cell needs an entry here as well, otherwise endingOf throws as soon as that rule runs.
const Ending kEndings[]{
    {kArea, missing, "fehlt die Fläche der Nutzung."},
    {kArea, forbidden, "ist die Angabe einer Fläche der Nutzung nicht zulässig."},
    {kYield, missing, "fehlt die Ertragsmesszahl."},
    {kYield, forbidden, "ist die Angabe einer Ertragsmesszahl nicht zulässig."},
    {kFloorArea, forbidden, "ist die Angabe einer Bruttogrundfläche nicht zulässig."},
    {kFlow, missing, "fehlt die Durchflussmenge."},
    {kFlow, forbidden, "ist die Angabe einer Durchflussmenge nicht zulässig."},
    {kFloorArea, missingOrZero,
     "fehlt die Angabe der Bruttogrundfläche oder die Bruttogrundfläche wurde mit 0 angegeben."},
};

// Every usage type but the farm buildings requires the area; the yield index only "1", "21" and "23"; only
// the farm buildings have a gross floor area (not 0); only "20" requires a flow volume.
const UsageTest kAgriculture{
    {"1"},
    "Bei der landwirtschaftlichen Nutzung",
    {{{"GW3_010", missing}, {"GW3_011", missing}, {"GW3_012", forbidden}, {"GW3_013", forbidden}}}};
// A usage table holds the usage numbers it applies to, the beginning of its messages, and four
// cells in the order area, yield index, gross floor area, flow volume. The cells are picked by
// position, so their order must stay the same as that of UsageColumn. Here GW3_014 reports a
// missing area, and the three other cells report values that are filled in although "2" does not
// allow them.
const UsageTest kForestry{
    {"2"},
    "Bei der forstwirtschaftlichen Nutzung",
    {{{"GW3_014", missing}, {"GW3_015", forbidden}, {"GW3_016", forbidden}, {"GW3_017", forbidden}}}};
// The number "3" is skipped between this table and the one for "2"; it has its own table,
// kRestrictedForestry, with the rule ids GW3_314 to GW3_317.
const UsageTest kViticulture{
    {"4"},
    "Bei der weinbaulichen Nutzung",
    {{{"GW3_018", missing}, {"GW3_019", forbidden}, {"GW3_020", forbidden}, {"GW3_021", forbidden}}}};
// Two usage numbers share one set of rules and one message beginning, so a message does not tell
// whether the row carries "5" or "6".
const UsageTest kVegetables{
    {"5", "6"},
    "Bei der Nutzung Gemüsebau",
    {{{"GW3_022", missing}, {"GW3_023", forbidden}, {"GW3_024", forbidden}, {"GW3_025", forbidden}}}};
const UsageTest kFlowers{
    {"7", "8"},
    "Bei der Nutzung Blumen- und Zierpflanzenbau",
    {{{"GW3_026", missing}, {"GW3_027", forbidden}, {"GW3_028", forbidden}, {"GW3_029", forbidden}}}};
const UsageTest kFruit{
    {"9", "10"},
    "Beim Obstbau",
    {{{"GW3_030", missing}, {"GW3_031", forbidden}, {"GW3_032", forbidden}, {"GW3_033", forbidden}}}};
const UsageTest kNurseries{
    {"11", "12"},
    "Bei den Baumschulen",
    {{{"GW3_034", missing}, {"GW3_035", forbidden}, {"GW3_036", forbidden}, {"GW3_037", forbidden}}}};
const UsageTest kAllotments{
    {"13"},
    "Beim Kleingarten- und Dauerkleingartenland",
    {{{"GW3_038", missing}, {"GW3_039", forbidden}, {"GW3_040", forbidden}, {"GW3_041", forbidden}}}};
// The 30 m² occur in the message text only. The area cell asks whether an area is given and does
// not compare its size.
const UsageTest kArbour{
    {"14"},
    "Bei der Gartenlaube größer 30 m²",
    {{{"GW3_042", missing}, {"GW3_043", forbidden}, {"GW3_044", forbidden}, {"GW3_045", forbidden}}}};
const UsageTest kHops{
    {"15"},
    "Beim Hopfen",
    {{{"GW3_046", missing}, {"GW3_047", forbidden}, {"GW3_048", forbidden}, {"GW3_049", forbidden}}}};
const UsageTest kAsparagus{
    {"16"},
    "Beim Spargel",
    {{{"GW3_050", missing}, {"GW3_051", forbidden}, {"GW3_052", forbidden}, {"GW3_053", forbidden}}}};
// With three numbers in the list, usageTest takes its isOneOf branch, and the state selection in
// runUsageRule gets all three.
const UsageTest kStillWater{
    {"17", "18", "19"},
    "Bei den Wasserflächen ohne oder mit geringer Nutzung beziehungsweise stehendem Gewässer",
    {{{"GW3_054", missing}, {"GW3_055", forbidden}, {"GW3_056", forbidden}, {"GW3_057", forbidden}}}};
// The ids do not run in column order here: GW3_059 belongs to the flow volume in the last cell,
// while GW3_060 and GW3_061 stand for the yield index and the floor area. Sorting the ids would
// attach them to the wrong columns.
const UsageTest kFlowingWater{
    {"20"},
    "Bei den Wasserflächen mit fließendem Gewässer",
    {{{"GW3_058", missing}, {"GW3_060", forbidden}, {"GW3_061", forbidden}, {"GW3_059", missing}}}};
// The yield index is required here, but a value of 0 is not an error under missing, which asks for
// emptiness alone. The 0 is taken up by the hint in kZeroSeedBreeding.
const UsageTest kSeedBreeding{
    {"21"},
    "Bei der Saatzucht",
    {{{"GW3_062", missing}, {"GW3_063", missing}, {"GW3_064", forbidden}, {"GW3_065", forbidden}}}};
const UsageTest kChristmasTrees{
    {"22"},
    "Bei den Weihnachtsbaumkulturen",
    {{{"GW3_066", missing}, {"GW3_067", forbidden}, {"GW3_068", forbidden}, {"GW3_069", forbidden}}}};
// As with "21", an empty yield index is an error under GW3_071, and a yield index of 0 leads to
// the hint in kZeroShortRotation.
const UsageTest kShortRotation{
    {"23"},
    "Bei den Kurzumtriebsplantagen",
    {{{"GW3_070", missing}, {"GW3_071", missing}, {"GW3_072", forbidden}, {"GW3_073", forbidden}}}};
const UsageTest kExtraction{
    {"24"},
    "Beim Abbauland",
    {{{"GW3_074", missing}, {"GW3_075", forbidden}, {"GW3_076", forbidden}, {"GW3_077", forbidden}}}};
const UsageTest kPoorestLand{
    {"25"},
    "Beim Geringstland",
    {{{"GW3_078", missing}, {"GW3_079", forbidden}, {"GW3_080", forbidden}, {"GW3_081", forbidden}}}};
const UsageTest kWasteland{
    {"26"},
    "Beim Unland",
    {{{"GW3_082", missing}, {"GW3_083", forbidden}, {"GW3_084", forbidden}, {"GW3_085", forbidden}}}};
const UsageTest kWindEnergy{
    {"27"},
    "Bei der Windenergie",
    {{{"GW3_086", missing}, {"GW3_087", forbidden}, {"GW3_088", forbidden}, {"GW3_089", forbidden}}}};
// The neighbouring numbers "28" and "29" have opposite rules for the area: it is required for "28"
// and forbidden for "29" to "34".
const UsageTest kFarmstead{
    {"28"},
    "Bei der Hofstelle",
    {{{"GW3_090", missing}, {"GW3_091", forbidden}, {"GW3_092", forbidden}, {"GW3_093", forbidden}}}};
// The lowest id, GW3_094, stands in the third cell because it tests the gross floor area; GW3_095
// and GW3_096 cover the area and the yield index in front of it. This is the one table that uses
// missingOrZero, so a floor area of 0 is an error here and not just a hint.
const UsageTest kFarmBuildings{
    {"29", "30", "31", "32", "33", "34"},
    "Beim Wirtschaftsgebäude",
    {{{"GW3_095", forbidden}, {"GW3_096", forbidden}, {"GW3_094", missingOrZero}, {"GW3_097", forbidden}}}};
// Forestry under a management restriction.
const UsageTest kRestrictedForestry{
    {"3"},
    "Bei der Nutzung Bewirtschaftungsbeschränkung Forstwirtschaft",
    {{{"GW3_314", missing}, {"GW3_315", forbidden}, {"GW3_316", forbidden}, {"GW3_317", forbidden}}}};

// Maps a column to the form field that its rules test and report. Each list has exactly one field,
// which is why callers may use front() for the field itself and hand the whole list to isEmpty or
// isFilled. The lists are static, so the returned reference stays valid after the call, and
// runUsageRule relies on that when it takes the field's name and captures the reference.
const FieldReferences& testedField(UsageColumn column) {
    // The position in the array is the value of UsageColumn: area, yield index, gross floor area,
    // flow volume. The index is not range-checked, so a new column needs an entry here, in
    // usageNumberAnd and in every usage table.
    static const std::array<FieldReferences, 4> fields{
        FieldReferences{nubo::forms::ref(gw3::kNutzung.field("E7402122"))},
        FieldReferences{nubo::forms::ref(gw3::kNutzung.field("E7402123"))},
        FieldReferences{nubo::forms::ref(gw3::kNutzung.field("E7402124"))},
        FieldReferences{nubo::forms::ref(gw3::kNutzung.field("E7402125"))}};
    return fields[column];
}

// Wraps the usage number in a list for the isFilled and isEmpty tests, while comparisons of its
// text take usageNumber() directly. The list is built at the first call and then reused.
const FieldReferences& usageNumbers() {
    static const FieldReferences field{usageNumber()};
    return field;
}

// Searches the table from the front and returns the text of the first entry that matches both
// keys. The pointer refers to a string literal and so stays valid.
const char* endingOf(UsageColumn column, UsageCheck check) {
    for (const Ending& ending : kEndings)
        if (ending.column == column && ending.check == check)
            return ending.text;
    // Reached for a pair without an entry, such as the floor area with missing. Throwing here
    // keeps a rule from running with half a message.
    throw std::invalid_argument("Keine Meldung zur Pruefung der Nutzungsspalte");
}

// Tests whether the row's usage number is one of the table's codes. The codes are compared as text
// and not as numbers. A table with one code needs a plain comparison; one with several, such as
// "17", "18" and "19", goes through isOneOf.
Cond usageTest(const Eval& x, const UsageTest& row) {
    if (row.codes.size() == 1)
        return x.str(usageNumber()) == row.codes.front();
    return x.isOneOf(usageNumber(), row.codes);
}

// Gives the condition under which the rule reports, so True means that the field breaks the
// requirement. For missing that is an empty field, for forbidden a filled one.
Cond fieldCheck(const Eval& x, UsageCheck check, const FieldReferences& field) {
    switch (check) {
        case missing:
            return x.isEmpty(field);
        case forbidden:
            return x.isFilled(field);
        case missingOrZero:
            // An empty field satisfies the first half. A floor area of 0 is caught by the
            // comparison, and one of 120 satisfies neither half and is accepted. The comparison is
            // tied to isFilled so that an empty field is decided by the first half.
            return x.isEmpty(field) || (x.isFilled(field) && x.num(field.front()) == x.number("0"));
        case none:
            // A cell without a check has no condition to return, so none leaves the switch and
            // ends in the exception below instead of passing as an accepted row.
            break;
    }
    throw std::invalid_argument("Keine Pruefung der Nutzungsspalte");
}

}  // namespace

namespace gw3 {

// Builds one rule from a cell of a usage table and runs it over the usage rows. The cell supplies
// the id and the kind of check, the column supplies the field, and the message is put together
// from the table and endingOf. For kFlowingWater and kFlow this gives GW3_059, which reports a row
// with number "20" and an empty flow volume. A cell or pair that is not set up throws before any
// row is looked at.
void runUsageRule(MainValidatorController& c, const OuterIndices& outer, const UsageTest& row,
                  UsageColumn column) {
    const UsageCell& cell = row.cells[column];
    // A null id marks a cell that has no rule. The test must come before the path is built,
    // because appending a null pointer to a std::string is undefined.
    if (cell.id == nullptr)
        throw std::invalid_argument("Keine Regel zur Nutzungsspalte");
    const std::string path = std::string(kNutzung.container) + "/" + cell.id;
    // For kHops and kArea this gives "Beim Hopfen fehlt die Fläche der Nutzung." The space is
    // added here because neither part brings one.
    const std::string message = std::string(row.beginning) + " " + endingOf(column, cell.check);
    const FieldReferences& field = testedField(column);
    // The definition is given pointers into path and message, so both must stay named variables
    // that live until runRule has returned. It cannot be static as in mvk_GW3_009, since a static
    // one would keep the texts of the first table and column it was called with.
    const RuleDef def{cell.id, path.c_str(), kError, field.front().getName().c_str(), message.c_str()};
    // The condition is False without exception at every row whose usage number is another: the rule walks
    // only the rows of its codes.
    runRule(
        c, outer, def, kNutzung.space,
        [&row, &cell, &field](Eval& x) {
            // A row without a usage number is left to GW3_009, so the number must be filled before
            // it is compared. The field check comes last and decides only for rows whose number
            // belongs to this table.
            return x.isContainerFilled(usageRow()) && x.isFilled(usageNumbers()) && usageTest(x, row) &&
                   fieldCheck(x, cell.check, field);
        },
        statesWithText(usageNumber(), row.codes));
}

}  // namespace gw3

// Reports a usage row that is present but has no usage number. The condition relies on the row's
// container being filled and does not test the four value fields that the message names. Such a
// row gets no report from the rules built by runUsageRule, because those require the number.
void mvk_GW3_009(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_009", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/GW3_009", kError, "E7402121",
        "Es wurde eine Fläche der Nutzung, Ertragsmesszahl, Bruttogrundfläche der "
        "Wirtschaftsgebäude und/oder Durchflussmenge eingetragen, die Nummer der Nutzung fehlt "
        "jedoch."};
    // No state selection is passed here, unlike in runUsageRule, because the rows sought have no
    // usage number by which they could be selected.
    runRule(c, outer, def, kNutzung.space,
            [](Eval& x) { return x.isContainerFilled(usageRow()) && x.isEmpty(usageNumbers()); });
}

// This and the following numbered rules just choose a usage table and a column. The reported id
// comes from the chosen cell and not from the function's name, so the two must agree: kAgriculture
// with kArea leads to the cell "GW3_010". A wrong column would run another rule under that rule's
// own id, without any error.
void mvk_GW3_010(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kAgriculture, kArea);
}
// An empty yield index is an error for usage number "1". A yield index of 0 passes here and is
// weighed by the hint "Grundsteuer_8" at the end.
void mvk_GW3_011(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kAgriculture, kYield);
}
void mvk_GW3_012(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kAgriculture, kFloorArea);
}
void mvk_GW3_013(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kAgriculture, kFlow);
}
void mvk_GW3_014(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kForestry, kArea);
}
void mvk_GW3_015(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kForestry, kYield);
}
void mvk_GW3_016(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kForestry, kFloorArea);
}
void mvk_GW3_017(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kForestry, kFlow);
}
void mvk_GW3_018(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kViticulture, kArea);
}
void mvk_GW3_019(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kViticulture, kYield);
}
void mvk_GW3_020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kViticulture, kFloorArea);
}
void mvk_GW3_021(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kViticulture, kFlow);
}
// Runs for rows with "5" as well as "6", since both codes stand in the table.
void mvk_GW3_022(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kVegetables, kArea);
}
void mvk_GW3_023(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kVegetables, kYield);
}
void mvk_GW3_024(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kVegetables, kFloorArea);
}
void mvk_GW3_025(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kVegetables, kFlow);
}
void mvk_GW3_026(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFlowers, kArea);
}
void mvk_GW3_027(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFlowers, kYield);
}
void mvk_GW3_028(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFlowers, kFloorArea);
}
void mvk_GW3_029(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFlowers, kFlow);
}
void mvk_GW3_030(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFruit, kArea);
}
void mvk_GW3_031(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFruit, kYield);
}
void mvk_GW3_032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFruit, kFloorArea);
}
void mvk_GW3_033(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFruit, kFlow);
}
void mvk_GW3_034(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kNurseries, kArea);
}
void mvk_GW3_035(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kNurseries, kYield);
}
void mvk_GW3_036(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kNurseries, kFloorArea);
}
void mvk_GW3_037(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kNurseries, kFlow);
}
void mvk_GW3_038(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kAllotments, kArea);
}
void mvk_GW3_039(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kAllotments, kYield);
}
void mvk_GW3_040(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kAllotments, kFloorArea);
}
void mvk_GW3_041(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kAllotments, kFlow);
}
// Reports a row with number "14" whose area is empty; a filled area passes here whatever its size.
void mvk_GW3_042(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kArbour, kArea);
}
void mvk_GW3_043(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kArbour, kYield);
}
void mvk_GW3_044(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kArbour, kFloorArea);
}
void mvk_GW3_045(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kArbour, kFlow);
}
void mvk_GW3_046(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kHops, kArea);
}
void mvk_GW3_047(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kHops, kYield);
}
void mvk_GW3_048(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kHops, kFloorArea);
}
void mvk_GW3_049(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kHops, kFlow);
}
void mvk_GW3_050(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kAsparagus, kArea);
}
void mvk_GW3_051(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kAsparagus, kYield);
}
void mvk_GW3_052(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kAsparagus, kFloorArea);
}
void mvk_GW3_053(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kAsparagus, kFlow);
}
// Covers the three numbers "17", "18" and "19". Flowing water, "20", is kept apart because it
// needs a flow volume, which GW3_057 forbids here.
void mvk_GW3_054(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kStillWater, kArea);
}
void mvk_GW3_055(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kStillWater, kYield);
}
void mvk_GW3_056(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kStillWater, kFloorArea);
}
void mvk_GW3_057(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kStillWater, kFlow);
}
void mvk_GW3_058(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFlowingWater, kArea);
}
// The flow volume comes second among the rules for "20", so this function passes kFlow where the
// other groups pass kYield for their second id. With kYield it would report GW3_060 instead.
void mvk_GW3_059(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFlowingWater, kFlow);
}
// From here the ids for "20" lag one column behind the usual order: GW3_060 is the yield index and
// GW3_061 the floor area.
void mvk_GW3_060(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFlowingWater, kYield);
}
void mvk_GW3_061(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFlowingWater, kFloorArea);
}
void mvk_GW3_062(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kSeedBreeding, kArea);
}
// A row with number "21" and an empty yield index is an error here, while one with a yield index
// of 0 gets the hint "Grundsteuer_9".
void mvk_GW3_063(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kSeedBreeding, kYield);
}
void mvk_GW3_064(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kSeedBreeding, kFloorArea);
}
void mvk_GW3_065(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kSeedBreeding, kFlow);
}
void mvk_GW3_066(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kChristmasTrees, kArea);
}
void mvk_GW3_067(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kChristmasTrees, kYield);
}
void mvk_GW3_068(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kChristmasTrees, kFloorArea);
}
void mvk_GW3_069(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kChristmasTrees, kFlow);
}
void mvk_GW3_070(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kShortRotation, kArea);
}
// For number "23", an empty yield index is reported here as an error and a yield index of 0 as the
// hint "Grundsteuer_10".
void mvk_GW3_071(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kShortRotation, kYield);
}
void mvk_GW3_072(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kShortRotation, kFloorArea);
}

void mvk_GW3_073(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kShortRotation, kFlow);
}
void mvk_GW3_074(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kExtraction, kArea);
}
void mvk_GW3_075(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kExtraction, kYield);
}
void mvk_GW3_076(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kExtraction, kFloorArea);
}
void mvk_GW3_077(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kExtraction, kFlow);
}
void mvk_GW3_078(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kPoorestLand, kArea);
}
void mvk_GW3_079(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kPoorestLand, kYield);
}
void mvk_GW3_080(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kPoorestLand, kFloorArea);
}
void mvk_GW3_081(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kPoorestLand, kFlow);
}
void mvk_GW3_082(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kWasteland, kArea);
}
void mvk_GW3_083(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kWasteland, kYield);
}
void mvk_GW3_084(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kWasteland, kFloorArea);
}
void mvk_GW3_085(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kWasteland, kFlow);
}
void mvk_GW3_086(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kWindEnergy, kArea);
}
void mvk_GW3_087(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kWindEnergy, kYield);
}
void mvk_GW3_088(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kWindEnergy, kFloorArea);
}
void mvk_GW3_089(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kWindEnergy, kFlow);
}
void mvk_GW3_090(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFarmstead, kArea);
}
void mvk_GW3_091(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFarmstead, kYield);
}
void mvk_GW3_092(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFarmstead, kFloorArea);
}
void mvk_GW3_093(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFarmstead, kFlow);
}
// The farm buildings start with the floor area, their one required value. A row with number "30"
// is reported when the floor area is empty or 0, and accepted with 120.
void mvk_GW3_094(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFarmBuildings, kFloorArea);
}
// Here a filled area is the error: a row with number "30" and an area of 500 gives "Beim
// Wirtschaftsgebäude ist die Angabe einer Fläche der Nutzung nicht zulässig."
void mvk_GW3_095(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFarmBuildings, kArea);
}
void mvk_GW3_096(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFarmBuildings, kYield);
}
void mvk_GW3_097(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kFarmBuildings, kFlow);
}
// The requirements for "3" are the same as for "2", but a separate table gives them their own ids
// and their own message beginning.
void mvk_GW3_314(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kRestrictedForestry, kArea);
}
void mvk_GW3_315(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kRestrictedForestry, kYield);
}
void mvk_GW3_316(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kRestrictedForestry, kFloorArea);
}
void mvk_GW3_317(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runUsageRule(c, outer, kRestrictedForestry, kFlow);
}

namespace {

// The exempt part of a usage row: its area B, its usage-type number N, against the row's area A.
struct ExemptPart {
    // This is the same form field that testedField returns for kArea. It must be declared before
    // areas, because members are initialised in the order of their declaration and areas is built
    // from it.
    FieldReference area = nubo::forms::ref(gw3::kNutzung.field("E7402122"));
    FieldReference exemptArea = nubo::forms::ref(gw3::kNutzung.field("E7440503"));
    // Holds both areas for the filled test that GW3_301 makes before it compares their values.
    FieldReferences areas{area, exemptArea};
    // The same field as exemptArea, as a list for the isFilled and isEmpty tests of GW3_302 and
    // GW3_303.
    FieldReferences exemptAreas{exemptArea};
    FieldReferences grounds{nubo::forms::ref(gw3::kNutzung.field("E7440504"))};
};

// Creates the references once, at the first use, and shares them among the three rules on the
// exempt part. Building them inside a function also keeps them from depending on the order in
// which global objects are initialised.
const ExemptPart& exemptPart() {
    static const ExemptPart part;
    return part;
}

}  // namespace

// Reports an exempt area that is larger than the area of its row. With a row area of 1000, an
// exempt area of 1200 is reported, while one of 1000 passes because the comparison is strict.
void mvk_GW3_301(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_301", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/GW3_301", kError, "E7440503",
        "Bei den Angaben zur Grundsteuerbefreiung für einen räumlich abgrenzbaren Teil ist die "
        "begünstigte Fläche größer als die Fläche der Nutzung. Bitte berichtigen Sie Ihre "
        "Angaben."};
    // The row's area is read before the exempt area.
    runRule(c, outer, def, kNutzung.space, [](Eval& x) {
        const ExemptPart& p = exemptPart();
        // The exempt area is the left operand and the row's area the right one, so the test is
        // exempt area greater than area, even though the right side is read first. Swapping the
        // arguments to match the reading order would turn the rule round.
        return x.isFilled(p.areas) && rightFirst(x, Comparison::Greater, x.num(p.exemptArea), x.num(p.area));
    });
}

// Together with GW3_303 this makes the exempt area and its number come as a pair. This rule takes
// the case of a number without an area and reports it at the area field, where the entry is
// missing. When both are filled or both are empty, neither rule reports.
void mvk_GW3_302(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_302", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/GW3_302", kError, "E7440503",
        "Bei den Angaben zur Grundsteuerbefreiung für einen räumlich abgrenzbaren Teil fehlt die "
        "begünstigte Fläche. Bitte berichtigen Sie Ihre Angaben."};
    runRule(c, outer, def, kNutzung.space,
            [](Eval& x) { return x.isFilled(exemptPart().grounds) && x.isEmpty(exemptPart().exemptAreas); });
}

// The counterpart of GW3_302: an exempt area without its number, reported at the number field.
void mvk_GW3_303(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_303", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/GW3_303", kError, "E7440504",
        "Bei den Angaben zur Grundsteuerbefreiung für einen räumlich abgrenzbaren Teil fehlt die "
        "Nummer der Nutzungsart. Bitte berichtigen Sie Ihre Angaben."};
    runRule(c, outer, def, kNutzung.space,
            [](Eval& x) { return x.isFilled(exemptPart().exemptAreas) && x.isEmpty(exemptPart().grounds); });
}

namespace {

// A value of 0 in field C of a row of the usage code: isFilled(U, C) and str(U) == code and num(C) == 0.
struct ZeroValue {
    // Used only as the last part of the rule's path; the id that is reported is the next field.
    const char* name;
    const char* id;
    // Serves both as the text the usage number is compared with and as the selection of rows to
    // walk, so the two cannot drift apart.
    const char* code;
    // Chooses the field that is compared with 0 and also the field at which the hint is shown.
    UsageColumn column;
    // The complete message. Unlike in the usage tables, nothing is put in front of it or behind
    // it.
    const char* message;
};

// Complements GW3_059 for usage number "20": an empty flow volume is an error there, a flow volume
// of 0 is a hint here, and one of 15 brings neither.
const ZeroValue kZeroFlow{
    "GW3_Durchflussmenge_0_Fischertrag_fliessendes_Gewaesser_HW", "Grundsteuer_11", "20", kFlow,
    "Die Durchflussmenge bei der Nutzung Fischertrag bei fließenden Gewässern ist 0 Liter/Sekunde. Die "
    "Angabe einer "
    "Null ist nur bei der Binnenfischerei und bei Anlagen über mehrere Flurstücke, wenn die Angabe zur "
    "Durchflussmenge bei einem anderen betreffenden Flurstück vorgenommen wurde, zulässig."};
// Complements GW3_071 for usage number "23", which reports an empty yield index but lets 0 pass.
const ZeroValue kZeroShortRotation{
    "GW3_Ertragsmesszahl_0_Kurzumtriebsplantage_HW", "Grundsteuer_10", "23", kYield,
    "Die Ertragsmesszahl bei der Nutzung Kurzumtriebsplantage ist 0. Die Angabe einer Null ist nur bei "
    "Flächen "
    "zulässig, bei denen keine Ertragsmesszahl ausgewiesen wurde (ungeschätzte Flächen)."};
// Complements GW3_063 for usage number "21" in the same way.
const ZeroValue kZeroSeedBreeding{"GW3_Ertragsmesszahl_0_Saatzucht_HW", "Grundsteuer_9", "21", kYield,
                                  "Die Ertragsmesszahl bei der Nutzung Saatzucht ist 0. Die Angabe einer "
                                  "Null ist nur bei Flächen zulässig, bei "
                                  "denen keine Ertragsmesszahl ausgewiesen wurde (ungeschätzte Flächen)."};

// The usage number and field C of the row, as one list.
const FieldReferences& usageNumberAnd(UsageColumn column) {
    // The lists must stand in the same order as UsageColumn, like those in testedField, from which
    // the second field of each is taken. They are static, so repeated evaluations for many rows do
    // not build them again.
    static const std::array<FieldReferences, 4> lists{
        FieldReferences{usageNumber(), testedField(kArea).front()},
        FieldReferences{usageNumber(), testedField(kYield).front()},
        FieldReferences{usageNumber(), testedField(kFloorArea).front()},
        FieldReferences{usageNumber(), testedField(kFlow).front()}};
    return lists[column];
}

// Builds and runs a hint for a value of 0. It works like runUsageRule, but with kHint instead of
// kError, a single usage number and a finished message.
void runZeroValue(MainValidatorController& c, const OuterIndices& outer, const ZeroValue& row) {
    // The path ends in the long name and not in the id, whereas runUsageRule ends it in the id.
    // The string must outlive the runRule call, because the definition is given a pointer into it.
    const std::string path = std::string(kNutzung.container) + "/" + row.name;
    const FieldReference& field = testedField(row.column).front();
    const RuleDef def{row.id, path.c_str(), kHint, field.getName().c_str(), row.message};
    runRule(
        c, outer, def, kNutzung.space,
        [&row, &field](Eval& x) {
            // The usage number and the value are tested for being filled before either is
            // compared. For kZeroFlow, a row with "20" and a flow volume of 0 meets the whole
            // condition; a row with "19" and 0 does not, because its number differs.
            return x.isFilled(usageNumberAnd(row.column)) && x.str(usageNumber()) == row.code &&
                   x.num(field) == x.number("0");
        },
        statesWithText(usageNumber(), {row.code}));
}

}  // namespace

// These report "Grundsteuer_9" to "Grundsteuer_11", not their own names.
void mvk_GW3_Durchflussmenge_0_Fischertrag_fliessendes_Gewaesser_HW(const RuleObject&,
                                                                    MainValidatorController& c,
                                                                    const OuterIndices& outer) {
    runZeroValue(c, outer, kZeroFlow);
}
void mvk_GW3_Ertragsmesszahl_0_Kurzumtriebsplantage_HW(const RuleObject&, MainValidatorController& c,
                                                       const OuterIndices& outer) {
    runZeroValue(c, outer, kZeroShortRotation);
}
void mvk_GW3_Ertragsmesszahl_0_Saatzucht_HW(const RuleObject&, MainValidatorController& c,
                                            const OuterIndices& outer) {
    runZeroValue(c, outer, kZeroSeedBreeding);
}

// Reports "Grundsteuer_8". A yield index of 0 for agricultural use is pointed out unless the annex has one
// parcel, the row's area is 0 and the livestock annex declares no owned area but leased-in areas.
void mvk_GW3_Ertragsmesszahl_0_landwirtschaftliche_Nutzung_HW(const RuleObject&, MainValidatorController& c,
                                                              const OuterIndices& outer) {
    static const RuleDef def{
        "Grundsteuer_8",
        "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/"
        "GW3_Ertragsmesszahl_0_landwirtschaftliche_Nutzung_HW",
        kHint, "E7402123",
        "Die Ertragsmesszahl bei der landwirtschaftlichen Nutzung ist 0. Die Angabe einer Null ist nur bei "
        "Flächen "
        "zulässig, bei denen keine Ertragsmesszahl ausgewiesen wurde (ungeschätzte Flächen)."};
    // The ranges 1..99999 make the reference span the parcels of the annex instead of the one the
    // current row belongs to, since the exception depends on how many parcels there are in total.
    static const FieldReferences allParcels{
        ref("/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck@-2@1@1..99999@1@1..99999")};
    // These references are static, so the lambda below can use them without capturing them; yield
    // and area are local references and have to be captured.
    static const FieldReference livestockAnnex = ref("/GW3A@-2@1");
    static const FieldReference owned = ref("E7402211@-2@1@1@1");
    static const FieldReference leasedIn = ref("E7402213@-2@1@1@1");
    // One-element lists for the isFilled tests; the comparisons use the single references above.
    static const FieldReferences owneds{owned};
    static const FieldReferences leasedIns{leasedIn};
    const FieldReference& yield = testedField(kYield).front();
    const FieldReference& area = testedField(kArea).front();
    runRule(
        c, outer, def, kNutzung.space,
        [&yield, &area](Eval& x) {
            // The count does not depend on the row's own values. It splits the condition below
            // into two cases: more than one parcel, and exactly one.
            const NumValue parcels = x.countFilledContainers(allParcels);
            // For a row with "1" and a yield index of 0, two parcels are enough for the hint. With
            // one parcel, an area of 500 brings it, and so does a missing livestock annex. With an
            // area of 0 and the annex present, an owned area of 3 brings it, as does a leased-in
            // area filled with 0. An owned area of 0 with a leased-in area of 5 meets none of
            // these, so no hint appears.
            return x.isFilled(usageNumberAnd(kYield)) && x.str(usageNumber()) == "1" &&
                   x.num(yield) == x.number("0") &&
                   (parcels > x.number("1") ||
                    (parcels == x.number("1") &&
                     (x.num(area) > x.number("0") || x.isContainerMissing("GW3A", 1, -2, livestockAnnex) ||
                      (x.isFilled(owneds) && x.num(owned) > x.number("0")) ||
                      (x.isFilled(leasedIns) && x.num(leasedIn) == x.number("0")))));
        },
        statesWithText(usageNumber(), {"1"}));
}

}  // namespace nubo_grundsteuerwert_2
