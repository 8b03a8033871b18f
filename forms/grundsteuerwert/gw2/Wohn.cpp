// Property annex GW2, residential buildings: the year of construction and its mark, the flat classes and
// their living areas, the garage areas in steps of 15 m², and the further usable areas and their sum.

#include "frame/NumberLeaves.h"
#include "frame/PresentWalks.h"
#include "frame/StraightConditions.h"
#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using gw2::kWohn;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// The container of the residential building being visited: its path has e at the building
// position, so it follows the walk of the space.
const FieldReferences& building() {
    static const FieldReferences container{nubo::forms::ref(kWohn.group())};
    return container;
}
// The mark that stands in for a construction year before 1949. GW2_010 accepts it in place of the
// year, and GW2_012 reports it when it contradicts the year.
const FieldReference& beforeMark() {
    static const FieldReference field = nubo::forms::ref(kWohn.field("E7403113"));
    return field;
}
// Holds a date, not a plain number, so the rules take its year with yearOf before comparing it
// with 1949.
const FieldReference& constructionYear() {
    static const FieldReference field = nubo::forms::ref(kWohn.field("E7403114"));
    return field;
}
// The declared sum of a building's further usable areas. GW2_1120 compares it with the living
// areas; GW2_071, GW2_072 and GW2_073 check it against the single areas.
const FieldReference& usableAreaSum() {
    static const FieldReference field = nubo::forms::ref(gw2::kNutzflaechenSumme.field("E7423162"));
    return field;
}

// A flat class whose count C and total area A are not given together.
struct FlatClass {
    RuleDef def;
    // Gives both the container whose existence is tested and the space that is walked; count and
    // area are field codes completed by this same section. They must therefore belong to it.
    const Section* flatClass;
    const char* count;
    const char* area;
};

// The argument must be a string literal, as it is joined to its neighbours by the compiler. It has
// to fit grammatically between "zu" and "die Anzahl der Wohnungen".
#define NUBO_TOGETHER(what)                                                      \
    "Beim Gebäude mit der laufenden Nummer $#1$ müssen bei den Angaben zu " what \
    " die Anzahl der Wohnungen und "                                             \
    "die gesamte Wohnfläche in m² gemeinsam erklärt werden."

// In all four rows the message is placed on the count, even when the count is given and the area
// is the part that is lacking.
const FlatClass kUnder60{{"GW2_016", "/GW2/Ang_Wohn/GW2_016", kError, "E7403131",
                          NUBO_TOGETHER("Wohnungen mit einer Wohnfläche unter 60 m²")},
                         &gw2::kWohnUnter60,
                         "E7403131",
                         "E7403132"};
const FlatClass k60to100{{"GW2_017", "/GW2/Ang_Wohn/GW2_017", kError, "E7403141",
                          NUBO_TOGETHER("Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m²")},
                         &gw2::kWohn60bis100,
                         "E7403141",
                         "E7403142"};
const FlatClass kFrom100{{"GW2_018", "/GW2/Ang_Wohn/GW2_018", kError, "E7403151",
                          NUBO_TOGETHER("Wohnungen mit einer Wohnfläche von 100 m² und mehr")},
                         &gw2::kWohnAb100,
                         "E7403151",
                         "E7403152"};
// The phrase ends in a comma because it closes the relative clause before the sentence goes on.
// This class has no row among the living-area limits below, so the pairing of count and area is
// the only test made on it through these tables.
const FlatClass kFurtherRooms{
    {"GW2_019", "/GW2/Ang_Wohn/GW2_019", kError, "E7403121",
     NUBO_TOGETHER("weiteren Wohnräumen, die nicht in den Zeilen 11 bis 13 enthalten sind,")},
    &gw2::kWeitereWohn,
    "E7403121",
    "E7403122"};

#undef NUBO_TOGETHER

// isPartiallyFilled(C, A) at every building.
void countAndArea(MainValidatorController& c, const OuterIndices& outer, const FlatClass& r) {
    // Not static, since both references depend on the row and the function serves four rules.
    const FieldReferences flatClass{nubo::forms::ref(r.flatClass->group())};
    // Count 3 with no area, or an area with no count, is reported. Both given or both empty is
    // accepted here; a building in which none of the four classes exists is left to GW2_1101.
    const FieldReferences pair{nubo::forms::ref(r.flatClass->field(r.count)),
                               nubo::forms::ref(r.flatClass->field(r.area))};
    // The fields of a class that does not exist hold no value, so the class's existence, one look-up, answers
    // as isPartiallyFilled does when it is False.
    runStraight(c, outer, r.def, r.flatClass->space,
                [&](Eval& x) { return containerFilled(x, flatClass) && partiallyFilled(x, pair); });
}

// A garage exemption or concession whose area is not a whole multiple of 15 m².
struct GarageArea {
    RuleDef def;
    // The exemption or the concession entries of the garages. Its space visits each entry
    // separately, so a wrong area is reported for its own entry and the entries are not added up.
    const Section* entries;
    const char* area;
};

// Differs from the concession row only in the entries, the field and the wording; the arithmetic
// is shared in inStepsOf15. The figure 15 stands in these texts and in that function, so all of
// them have to change together.
const GarageArea kExemptArea{{"GW2_040", "/GW2/Ang_Wohn/Garagen/Befreiung/GW2_040", kError, "E7421002",
                              "Der bei Garagen- und Tiefgaragenstellplätze eingetragene Wert der "
                              "steuerfreien Fläche in m² ist nicht restlos "
                              "durch 15 teilbar. Bei den Steuerbefreiungen zu Garagen- und "
                              "Tiefgaragenstellplätzen ist bei der steuerfreien "
                              "Fläche in m² unabhängig von der tatsächlichen Größe des Stellplatzes eine "
                              "Fläche von 15 m² je Stellplatz "
                              "einzutragen."},
                             &gw2::kGaragenBefreiung,
                             "E7421002"};
const GarageArea kConcessionArea{
    {"GW2_041", "/GW2/Ang_Wohn/Garagen/Verguenstigung/GW2_041", kError, "E7421005",
     "Der bei Garagen- und Tiefgaragenstellplätze eingetragene Wert der vergünstigten Fläche in m² ist nicht "
     "restlos "
     "durch 15 teilbar. Bei den Steuervergünstigungen zu Garagen- und Tiefgaragenstellplätzen ist bei der "
     "vergünstigten Fläche in m² unabhängig von der tatsächlichen Größe des Stellplatzes eine Fläche von 15 "
     "m² je "
     "Stellplatz einzutragen."},
    &gw2::kGaragenVerguenstigung,
    "E7421005"};

// isFilled(F) and roundDown(F / 15, 0) != roundUp(F / 15, 0); the rounded-up quotient is formed first.
void inStepsOf15(MainValidatorController& c, const OuterIndices& outer, const GarageArea& r) {
    // The same field in two forms: the single reference gives the number, the list serves the test
    // for being filled.
    const FieldReference area = nubo::forms::ref(r.entries->field(r.area));
    const FieldReferences areas{area};
    runStraight(c, outer, r.def, r.entries->space, [&](Eval& x) {
        // The quotient is whole exactly when rounding it down and rounding it up give the same
        // number. An area of 45 gives 3 and 3 and is accepted; 50 gives 3.33..., so 3 and 4 differ
        // and the entry is reported. An area of 0 gives 0 twice and is accepted.
        const auto spaces = dividedBy(number(x, area), literal("15"));
        // An entry without an area is not reported by this rule, whatever the quotient would be.
        return filled(x, areas) &&
               compareRightFirst(x, Comparison::NotEqual, roundedDown(x, spaces, 0), roundedUp(x, spaces, 0));
    });
}

// A flat class's total living area T against its number of flats N times a limit L (in m² per flat).
struct LivingAreaLimit {
    RuleDef def;
    const Section* flatClass;
    const char* count;
    const char* area;
    // States the violation, not the permitted relation: Greater makes the limit a maximum, Less
    // makes it a minimum. In both cases a total exactly equal to the product is accepted.
    Comparison op;
    // Kept as text and turned into a number by literal() when the rule runs.
    const char* limit;
};

// Three flats allow at most 3 * 60 = 180 m²: a total of 181 is reported, 180 is not. This class
// has only a maximum in the table, no minimum.
const LivingAreaLimit kMaximumUnder60{
    {"Grundsteuer_19", "/GW2/Ang_Wohn/GW2_Maximalsumme_Wohnflaeche_20_bis_unter_60qm", kError, "E7403132",
     "Bei den Angaben zu Wohnungen mit einer Wohnfläche bis unter 60 m² ist die angegebene gesamte "
     "Wohnfläche höher "
     "als die Maximalsumme der Wohnflächen der einzelnen Wohnungen."},
    &gw2::kWohnUnter60,
    "E7403131",
    "E7403132",
    Comparison::Greater,
    "60"};
// Two flats allow at most 2 * 100 = 200 m². Together with the minimum in the next row, two flats
// of this class must have a total between 120 and 200 m², both ends included.
const LivingAreaLimit kMaximum60to100{
    {"Grundsteuer_20", "/GW2/Ang_Wohn/GW2_Maximalsumme_Wohnflaeche_60_bis_unter_100qm", kError, "E7403142",
     "Bei den Angaben zu Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m² ist die angegebene "
     "gesamte "
     "Wohnfläche höher als die Maximalsumme der Wohnflächen der einzelnen Wohnungen."},
    &gw2::kWohn60bis100,
    "E7403141",
    "E7403142",
    Comparison::Greater,
    "100"};
// Uses the same section and fields as the row above with the opposite comparison: for two flats a
// total of 119 is below 2 * 60 = 120 and is reported. Since the lower product never exceeds the
// upper one for a count of zero or more, a total cannot break both rules at once.
const LivingAreaLimit kMinimum60to100{
    {"Grundsteuer_6", "/GW2/Ang_Wohn/GW2_Mindestsumme_Wohnflaeche_60_bis_unter_100qm", kError, "E7403142",
     "Bei den Angaben zu Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m² ist die angegebene "
     "gesamte "
     "Wohnfläche niedriger als die Summe der Wohnflächen der einzelnen Wohnungen."},
    &gw2::kWohn60bis100,
    "E7403141",
    "E7403142",
    Comparison::Less,
    "60"};
// The class is open upwards, so there is only a minimum: three flats need at least 300 m².
const LivingAreaLimit kMinimumFrom100{
    {"Grundsteuer_7", "/GW2/Ang_Wohn/GW2_Mindestsumme_Wohnflaeche_ab_100qm", kError, "E7403152",
     "Bei den Angaben zu Wohnungen mit einer Wohnfläche von 100 m² und mehr ist die angegebene gesamte "
     "Wohnfläche "
     "niedriger als die Summe der Wohnflächen der einzelnen Wohnungen."},
    &gw2::kWohnAb100,
    "E7403151",
    "E7403152",
    Comparison::Less,
    "100"};

// isFilled(N, T) and T op N * L; the product is formed before T is read.
void livingAreaLimit(MainValidatorController& c, const OuterIndices& outer, const LivingAreaLimit& r) {
    const FieldReference count = nubo::forms::ref(r.flatClass->field(r.count));
    const FieldReference area = nubo::forms::ref(r.flatClass->field(r.area));
    // Count and area must both be given. If one is lacking, this rule stays silent and
    // countAndArea reports the gap, as GW2_016, GW2_017 and GW2_018 test the same pairs of fields.
    const FieldReferences both{count, area};
    runStraight(c, outer, r.def, r.flatClass->space, [&](Eval& x) {
        return filled(x, both) &&
               compareRightFirst(x, r.op, number(x, area), times(number(x, count), literal(r.limit)));
    });
}

}  // namespace

void mvk_GW2_010(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The text speaks of the year alone, but the mark "before 1949" satisfies the rule too: only a
    // building with neither is reported. The message is placed on the year field.
    static const RuleDef def{"GW2_010", "/GW2/Ang_Wohn/GW2_010", kError, "E7403114",
                             "Beim Gebäude mit der laufenden Nummer $#1$ fehlen die Angaben zum Baujahr des "
                             "Gebäudes."};
    // Static, so that the lambda can use the list without capturing it; the other rules with a
    // capture-free lambda depend on this in the same way.
    static const FieldReferences markAndYear{beforeMark(), constructionYear()};
    runStraight(c, outer, def, kWohn.space,
                [](Eval& x) { return containerFilled(x, building()) && empty(x, markAndYear); });
}

void mvk_GW2_011(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Reports a year up to 1948 whether or not the mark is set, because the mark is not part of
    // the condition. 1948 is reported, 1949 is not.
    static const RuleDef def{
        "GW2_011", "/GW2/Ang_Wohn/GW2_011", kError, "E7403114",
        "Bei einem Baujahr vor 1949 ist das konkrete Baujahr nicht einzugeben, sondern nur die "
        "Kennzeichnung \"vor 1949\" zu setzen (Gebäude mit laufender Nummer $#1$)."};
    // The test for being filled takes a list, while the year is read through the single reference.
    // An empty year is thus left to GW2_010.
    static const FieldReferences year{constructionYear()};
    runStraight(c, outer, def, kWohn.space, [](Eval& x) {
        return containerFilled(x, building()) && filled(x, year) &&
               yearOf(x, x.date(constructionYear())) < x.number("1949");
    });
}

void mvk_GW2_012(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The counterpart of GW2_011 with the boundary on the other side: a mark with 1949 is reported
    // here, a mark with 1948 only there. One building therefore never gets both messages. This one
    // is placed on the mark, the other on the year.
    static const RuleDef def{
        "GW2_012", "/GW2/Ang_Wohn/GW2_012", kError, "E7403113",
        "Beim Gebäude mit der laufenden Nummer $#1$ wurde die Kennzeichnung Baujahr \"vor 1949\" "
        "gesetzt und gleichzeitig ein Baujahr ab 1949 erklärt."};
    // Here both fields have to be filled, whereas GW2_010 uses the same pair to require that both
    // are empty.
    static const FieldReferences markAndYear{beforeMark(), constructionYear()};
    runStraight(c, outer, def, kWohn.space, [](Eval& x) {
        return containerFilled(x, building()) && filled(x, markAndYear) &&
               yearOf(x, x.date(constructionYear())) >= x.number("1949");
    });
}

void mvk_GW2_016(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    countAndArea(c, outer, kUnder60);
}

void mvk_GW2_017(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    countAndArea(c, outer, k60to100);
}

void mvk_GW2_018(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    countAndArea(c, outer, kFrom100);
}

// Rooms outside the three size classes have no size range of their own to multiply by, so their
// count and area are only checked for being given together.
void mvk_GW2_019(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    countAndArea(c, outer, kFurtherRooms);
}

void mvk_GW2_040(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    inStepsOf15(c, outer, kExemptArea);
}

void mvk_GW2_041(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    inStepsOf15(c, outer, kConcessionArea);
}

void mvk_GW2_1101(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // A hint, where the rules on incomplete pairs are errors. It asks whether the four containers
    // exist, not whether their fields hold values; a class that exists with only one of its two
    // fields is a matter for GW2_016 to GW2_019.
    static const RuleDef def{
        "GW2_1101", "/GW2/Ang_Wohn/GW2_1101", kHint, "E7403131",
        "Beim Gebäude mit der laufenden Nummer $#1$ wurden keine Wohnungen/Wohnräume und keine "
        "Wohnflächen erklärt. Bitte ergänzen Sie die Angaben."};
    // All four classes must be missing. The space comes from the first class, but its walk
    // iterates over the buildings only, so a building is visited even though that class does not
    // exist in it.
    static const FieldReferences classes{
        nubo::forms::ref(gw2::kWohnUnter60.group()), nubo::forms::ref(gw2::kWohn60bis100.group()),
        nubo::forms::ref(gw2::kWohnAb100.group()), nubo::forms::ref(gw2::kWeitereWohn.group())};
    // The state of the first class's count.
    runStraight(c, outer, def, gw2::kWohnUnter60.space,
                [](Eval& x) { return containerFilled(x, building()) && containerEmpty(x, classes); });
}

void mvk_GW2_1120(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Looks for living areas that were entered a second time as further usable areas. It compares
    // totals only, so equal sums by coincidence also give the message, which is why it asks for a
    // check and is a hint.
    static const RuleDef def{"GW2_1120", "/GW2/Ang_Wohn/GW2_1120", kHint, "E7423162",
                             "Die eingetragenen Nutzflächen entsprechen in Summe den erklärten Wohnflächen "
                             "zu diesem Gebäude. Wohnflächen "
                             "sind nicht zusätzlich als Nutzflächen zu erklären. Beachten Sie dazu bitte die "
                             "hinterlegten Erläuterungen bei "
                             "den Wohn- und Nutzflächen. Bitte prüfen Sie Ihre Eingaben."};
    // The living areas of all four classes of the visited building, including the further rooms. A
    // new class would have to be added here and in the list of GW2_1101.
    static const FieldReferences livingAreas{nubo::forms::ref(gw2::kWohnUnter60.field("E7403132")),
                                             nubo::forms::ref(gw2::kWohn60bis100.field("E7403142")),
                                             nubo::forms::ref(gw2::kWohnAb100.field("E7403152")),
                                             nubo::forms::ref(gw2::kWeitereWohn.field("E7403122"))};
    runStraight(c, outer, def, gw2::kNutzflaechenSumme.space, [](Eval& x) {
        // With living areas of 70 and 90 the total is 160; a declared usable sum of 160 gives the
        // hint, 150 does not. Both values are kept because each is used twice, in the comparison
        // and in the test against 0.
        const NumValue w = summe(x, livingAreas);
        const NumValue u = x.num(usableAreaSum());
        // The property type belongs to the annex, not to a building, so this part gives the same
        // answer at every building. The tests against 0 are needed because totals of 0 on both
        // sides would otherwise count as equal.
        return filled(x, gw2::propertyTypes()) && x.str(gw2::propertyType()) == "4" &&
               rightFirst(x, Comparison::Equal, w, u) && w > x.number("0") && u > x.number("0");
    });
}

void mvk_Einzelangaben_weitere_Nutzflaechen_unvollstaendig(const RuleObject&, MainValidatorController& c,
                                                           const OuterIndices& outer) {
    // Tested for each single area, up to 99 per building, and not for the building as a whole. Two
    // complete entries do not make up for a third that lacks its use.
    static const RuleDef def{"GW2_070",
                             "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/"
                             "Einzelangaben_weitere_Nutzflaechen_unvollstaendig",
                             kError, "E7421502",
                             "Die Angaben zu weiteren Nutzflächen, die keine Wohnflächen sind, sind "
                             "unvollständig. Es müssen die Lage der "
                             "Räume, die Nutzung und die Nutzfläche in m² angegeben werden."};
    // Location, use and area belong together: one or two of the three filled is reported, all
    // three or none is accepted.
    static const FieldReferences singleArea{nubo::forms::ref(gw2::kEinz.field("E7421502")),
                                            nubo::forms::ref(gw2::kEinz.field("E7421503")),
                                            nubo::forms::ref(gw2::kEinz.field("E7421504"))};
    runStraight(c, outer, def, gw2::kEinz.space, [](Eval& x) { return partiallyFilled(x, singleArea); });
}

void mvk_Einzelangaben_weitere_Nutzflaechen_ohne_Summe(const RuleObject&, MainValidatorController& c,
                                                       const OuterIndices& outer) {
    // The first of three rules that compare the single areas with their declared sum. This one
    // covers areas without a sum, GW2_072 a sum without areas, and GW2_073 both present but
    // unequal. Their conditions exclude one another, so a building gets at most one of the three
    // messages.
    static const RuleDef def{
        "GW2_071", "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Einzelangaben_weitere_Nutzflaechen_ohne_Summe", kError,
        "E7423162",
        "Sie haben einzelne Nutzflächen, die keine Wohnflächen sind, angegeben. Bitte geben Sie "
        "auch die Summe dieser Nutzflächen an."};
    // Written out instead of taken from kEinz, whose path has e at the position of the single
    // area. The rule is tested once per building, at the sum, so that position needs the range
    // 1..99 to cover all of them, while e still selects the building.
    static const FieldReferences singleAreaAreas{ref("E7421504@-2@1@e@1@1@1..99@1")};
    static const FieldReferences sum{usableAreaSum()};
    runStraight(c, outer, def, gw2::kNutzflaechenSumme.space,
                // Only present single areas can hold an area: the answer of isAnyFilled over all 99.
                [](Eval& x) { return isAnyFilledPresent(x, singleAreaAreas) && empty(x, sum); });
}

void mvk_GW2_Maximalsumme_Wohnflaeche_20_bis_unter_60qm(const RuleObject&, MainValidatorController& c,
                                                        const OuterIndices& outer) {
    livingAreaLimit(c, outer, kMaximumUnder60);
}

void mvk_GW2_Maximalsumme_Wohnflaeche_60_bis_unter_100qm(const RuleObject&, MainValidatorController& c,
                                                         const OuterIndices& outer) {
    livingAreaLimit(c, outer, kMaximum60to100);
}

void mvk_GW2_Mindestsumme_Wohnflaeche_60_bis_unter_100qm(const RuleObject&, MainValidatorController& c,
                                                         const OuterIndices& outer) {
    livingAreaLimit(c, outer, kMinimum60to100);
}

void mvk_GW2_Mindestsumme_Wohnflaeche_ab_100qm(const RuleObject&, MainValidatorController& c,
                                               const OuterIndices& outer) {
    livingAreaLimit(c, outer, kMinimumFrom100);
}

void mvk_Summe_weitere_Nutzflaechen_ohne_Einzelangaben(const RuleObject&, MainValidatorController& c,
                                                       const OuterIndices& outer) {
    // Looks at the areas alone: entries that give a location or a use but no area still count as
    // having none here, and GW2_070 reports those entries themselves.
    static const RuleDef def{
        "GW2_072", "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Summe_weitere_Nutzflaechen_ohne_Einzelangaben", kError,
        "E7423162",
        "Sie haben die Summe der Nutzflächen, die keine Wohnflächen sind, angegeben. Es wurden "
        "jedoch keine Nutzflächen, die keine Wohnflächen sind, erklärt."};
    // Being empty must hold over the whole range 1..99; a single area that is filled is enough to
    // keep the rule silent and to hand the building over to GW2_073.
    static const FieldReferences singleAreaAreas{nubo::forms::ref("E7421504@-2@1@e@1@1@1..99@1")};
    static const FieldReferences sum{usableAreaSum()};
    runStraight(c, outer, def, gw2::kNutzflaechenSumme.space,
                [](Eval& x) { return filled(x, sum) && empty(x, singleAreaAreas); });
}

void mvk_Summe_weitere_Nutzflaechen_fehlerhaft(const RuleObject&, MainValidatorController& c,
                                               const OuterIndices& outer) {
    // The comparison is exact, with no tolerance: single areas of 20 and 15 give 35, so a declared
    // sum of 35 is accepted and 36 is reported.
    static const RuleDef def{
        "GW2_073", "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Summe_weitere_Nutzflaechen_fehlerhaft", kError,
        "E7423162",
        "Die Summe der Nutzflächen, die keine Wohnflächen sind, stimmt nicht mit der sich "
        "rechnerisch ergebenden Summe der einzelnen Nutzflächen überein."};
    static const FieldReferences singleAreaAreas{nubo::forms::ref("E7421504@-2@1@e@1@1@1..99@1")};
    static const FieldReferences sum{usableAreaSum()};
    // At least one single area must be filled. Without this condition a sum that has no single
    // areas would be compared with a total of nothing and be reported here in addition to GW2_072.
    // It is enough that some are filled, since hardly any building uses all 99 places.
    runStraight(c, outer, def, gw2::kNutzflaechenSumme.space, [](Eval& x) {
        return filled(x, sum) && anyFilled(x, singleAreaAreas) &&
               x.num(usableAreaSum()) != summe(x, singleAreaAreas);
    });
}

}  // namespace nubo_grundsteuerwert_2
