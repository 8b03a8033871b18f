// Property annex GW2: the exempt (or benefited) and the concessionary areas of a group's entries against the
// group's total area, for the four living-area classes, each single further usable area and each
// non-residential building. One template; each rule is a row of data.

#include <vector>

#include "frame/NumberLeaves.h"
#include "frame/PresentWalks.h"
#include "frame/StraightConditions.h"
#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// The group's total T (and the fields F that must be filled, T last), its exemption areas B and concession
// areas V over every entry of the group.
struct AreaSum {
    // Each row uses kHint and not kError, as rounding to full square metres alone can push the sum
    // over the total; the messages tell the user so.
    RuleDef def;
    const Section* group;
    // Must hold at least one field, and the total must come last, because areaSum takes the last
    // element as the right-hand side.
    std::vector<const char*> filled;
    // Complete reference of the area field over all entries of the group; the range before the
    // final index bounds how many entries are added up. The fields in filled are bare numbers
    // resolved through the section.
    const char* exempt;
    const char* concessionary;
};

// The argument follows "Bei " and must be a string literal in the dative. Adjacent literals are
// joined without a separator, so each piece has to carry its own trailing space.
#define NUBO_LIVING_AREAS(where)                                                                         \
    "Bei " where                                                                                         \
    " übersteigt die Summe der steuerfreien und der vergünstigten Flächen die gesamte Wohnfläche. "  \
    "Bitte prüfen Sie Ihre Angaben. Sofern die Summe der steuerfreien und der vergünstigten Flächen " \
    "ausschließlich aufgrund von Rundungen auf volle Quadratmeter bei den steuerfreien/vergünstigten " \
    "Flächen die "                                                                                      \
    "gesamte Wohnfläche übersteigt, kann dieser Hinweis ignoriert werden."

// Traced for E7403132 = 120: exempt areas of 80 and 30 and a concessionary area of 15 add up to
// 125, and 125 > 120 gives the hint. With 10 instead of 15 the sum is 120 and there is none.
const AreaSum kUnder60{{"GW2_711", "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/GW2_711", kHint, "E7403132",
                        NUBO_LIVING_AREAS("den Wohnungen mit einer Wohnfläche unter 60 m²")},
                       &gw2::kWohnUnter60,
                       {"E7403132"},
                       "E7421102@-2@1@e@1@1@1..99@1",
                       "E7421105@-2@1@e@1@1@1..99@1"};
const AreaSum k60to100{{"GW2_712", "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/GW2_712", kHint, "E7403142",
                        NUBO_LIVING_AREAS("den Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m²")},
                       &gw2::kWohn60bis100,
                       {"E7403142"},
                       "E7421202@-2@1@e@1@1@1..99@1",
                       "E7421205@-2@1@e@1@1@1..99@1"};
const AreaSum kFrom100{{"GW2_713", "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/GW2_713", kHint, "E7403152",
                        NUBO_LIVING_AREAS("den Wohnungen mit einer Wohnfläche von 100 m² und mehr")},
                       &gw2::kWohnAb100,
                       {"E7403152"},
                       "E7421302@-2@1@e@1@1@1..99@1",
                       "E7421305@-2@1@e@1@1@1..99@1"};
// Further living rooms follow the same pattern as the three size classes, with their own total
// E7403122.
const AreaSum kFurtherRooms{{"GW2_714", "/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/GW2_714", kHint, "E7403122",
                             NUBO_LIVING_AREAS("den weiteren Wohnräumen")},
                            &gw2::kWeitereWohn,
                            {"E7403122"},
                            "E7421402@-2@1@e@1@1@1..99@1",
                            "E7421405@-2@1@e@1@1@1..99@1"};

#undef NUBO_LIVING_AREAS

// Location E7421502 and use E7421503 must be filled as well, since the message quotes both. While
// the location is empty, GW2_046 can report instead, and this hint stays silent.
const AreaSum kSingleArea{
    {"GW2_715", "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/GW2_715", kHint, "E7421504",
     "Bei den weiteren Nutzflächen, die keine Wohnflächen sind, übersteigt die Summe der begünstigten und "
     "der "
     "vergünstigten Flächen die Nutzfläche (Lage der Räume: $E7421502@-2@1@e@1@1@e@1.Wert$; Nutzung: "
     "$E7421503@-2@1@e@1@1@e@1.Wert$). Bitte prüfen Sie Ihre Angaben. Sofern die Summe der begünstigten und "
     "der "
     "vergünstigten Flächen ausschließlich aufgrund von Rundungen auf volle Quadratmeter bei den "
     "begünstigen/vergünstigten Flächen die Nutzfläche übersteigt, kann dieser Hinweis ignoriert werden."},
    &gw2::kEinz,
    {"E7421502", "E7421503", "E7421504"},
    "E7421505@-2@1@e@1@1@e@1..9@1",
    "E7421507@-2@1@e@1@1@e@1..6@1"};
// The total is the field that GW2_047 demands when exemptions or concessions are declared, so an
// empty total is left to that rule.
const AreaSum kNonResidential{
    {"GW2_716", "/GW2/AngabenNichtwohn/GW2_716", kHint, "E7403230",
     "Bei den Nichtwohngrundstücken zum Sachwert übersteigt die Summe der begünstigten und der vergünstigten "
     "Flächen die Nutzfläche. Bitte prüfen Sie Ihre Angaben. Sofern die Summe der begünstigten und der "
     "vergünstigten Flächen ausschließlich aufgrund von Rundungen auf volle Quadratmeter bei den "
     "begünstigen/vergünstigten Flächen die Bruttogrundfläche übersteigt, kann dieser Hinweis ignoriert "
     "werden."},
    &gw2::kNichtwohn,
    {"E7403230"},
    "E7422201@-2@1@e@1..99@1",
    "E7422203@-2@1@e@1..99@1"};

// isFilled(F) and isAnyFilled(B, V) and summe(B, V) > T, with T read before the sum. Only entries present in
// the data can hold an area, so isAnyFilled walks those only.
void areaSum(MainValidatorController& c, const OuterIndices& outer, const AreaSum& r) {
    // Resolves the bare field numbers in row order, which keeps the total at the end.
    FieldReferences given;
    for (const char* field : r.filled)
        given.push_back(nubo::forms::ref(r.group->field(field)));
    // A reference into the vector, so nothing may be added to given after this line; a
    // reallocation would leave it dangling.
    const FieldReference& total = given.back();
    // Exempt and concessionary areas form one list because they are added into a single sum. There
    // is no separate check for either kind.
    const FieldReferences areas{nubo::forms::ref(r.exempt), nubo::forms::ref(r.concessionary)};
    // Three conditions must meet: the required fields are filled, at least one partial area
    // exists, and the sum is strictly greater than the total. Without the second one, a group with
    // no partial areas would have its total compared with a sum of nothing.
    runStraight(c, outer, r.def, r.group->space, [&](Eval& x) {
        return filled(x, given) && isAnyFilledPresent(x, areas) &&
               compareRightFirst(x, Comparison::Greater, sum(x, areas), number(x, total));
    });
}

}  // namespace

// The six functions from here on each run one row; the row's section decides over which groups or
// buildings the rule is repeated.
void mvk_GW2_711(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    areaSum(c, outer, kUnder60);
}

void mvk_GW2_712(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    areaSum(c, outer, k60to100);
}

void mvk_GW2_713(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    areaSum(c, outer, kFrom100);
}

void mvk_GW2_714(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    areaSum(c, outer, kFurtherRooms);
}

void mvk_GW2_715(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    areaSum(c, outer, kSingleArea);
}

void mvk_GW2_716(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    areaSum(c, outer, kNonResidential);
}

}  // namespace nubo_grundsteuerwert_2
