// Property annex GW2, residential and non-residential buildings: a year of the building against the
// assessment year of the header or the current year. One template; each rule is a row of data.

#include "frame/NumberLeaves.h"
#include "frame/StraightConditions.h"
#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// Chooses the right-hand side of the comparison: the period taken directly as a number, or the
// year of the current date. With kCurrentYear the result for unchanged data can differ from one
// year to the next.
enum class Against { kAssessmentYear, kCurrentYear };

// isFilled(Zeitraum and Y, or Y alone) and yearOf(getDate(Y)) op R, with R the assessment year
// (getNumber(Zeitraum)) or yearOf(currentDate()); rightFirst reads R before Y.
struct BuildingYear {
    // The condition describes the wrong case, so the finding is given when the comparison holds.
    // The operator in a row is therefore the opposite of what the message demands.
    RuleDef def;
    const Section* building;
    // Field number within the building section. The value is read as a date and reduced to its
    // year before comparing.
    const char* year;
    // When true, the period must be filled as well before anything is compared; when false, only
    // the year field is tested.
    bool periodFilled;
    Comparison op;
    Against against;
    // Affects only the order in which the operands are read, not which side is greater. The
    // residential rows here have false, the non-residential ones true.
    bool rightFirst;
};

// Text shared by the two construction-year rules. The $...$ parts are placeholders for the
// assessment year and the running number of the building, and must keep their exact spelling.
#define NUBO_BEFORE_ASSESSMENT_DATE                                                                            \
    "Sie haben eine Erklärung zur Feststellung des Grundsteuerwerts auf den 1. Januar "                       \
    "$Zeitraum@-2@1@1.Wert$ "                                                                                  \
    "(Bewertungsstichtag) getätigt. Das angegebene Baujahr des Gebäudes mit der laufenden Nummer $#1$ muss " \
    "vor "                                                                                                     \
    "diesem Bewertungsstichtag liegen."

// The message demands a year before the assessment date of 1 January, so the assessment year
// itself is already too late. With a period of 2022, construction in 2022 gives 2022 >= 2022 and
// is reported, while 2021 passes.
const BuildingYear kResidentialConstruction{
    {"GW2_013", "/GW2/Ang_Wohn/GW2_013", kError, "E7403114", NUBO_BEFORE_ASSESSMENT_DATE},
    &gw2::kWohn,
    "E7403114",
    true,
    Comparison::GreaterOrEqual,
    Against::kAssessmentYear,
    false};
// A demolition year equal to the assessment year is accepted. With a period of 2022, 2021 is
// reported as past and 2022 is not.
const BuildingYear kResidentialDemolition{{"GW2_014", "/GW2/Ang_Wohn/GW2_014", kError, "E7403116",
                                           "Beim Gebäude mit der laufenden Nummer $#1$ liegt das Jahr der "
                                           "Abbruchverpflichtung in der Vergangenheit."},
                                          &gw2::kWohn,
                                          "E7403116",
                                          false,
                                          Comparison::Less,
                                          Against::kAssessmentYear,
                                          false};
// Measured against today and not against the period: evaluated during 2025, a renovation year of
// 2026 is reported and 2025 passes, whatever the assessment year is.
const BuildingYear kResidentialRenovation{{"GW2_015", "/GW2/Ang_Wohn/GW2_015", kError, "E7403115",
                                           "Beim Gebäude mit der laufenden Nummer $#1$ liegt das Jahr, in "
                                           "dem die Kernsanierung abgeschlossen wurde, in "
                                           "der Zukunft."},
                                          &gw2::kWohn,
                                          "E7403115",
                                          false,
                                          Comparison::Greater,
                                          Against::kCurrentYear,
                                          false};
// Same test and message as for residential buildings, on field E7403220 of the other section and
// with the period read first.
const BuildingYear kNonResidentialConstruction{
    {"GW2_022", "/GW2/AngabenNichtwohn/GW2_022", kError, "E7403220", NUBO_BEFORE_ASSESSMENT_DATE},
    &gw2::kNichtwohn,
    "E7403220",
    true,
    Comparison::GreaterOrEqual,
    Against::kAssessmentYear,
    true};
const BuildingYear kNonResidentialDemolition{{"GW2_023", "/GW2/AngabenNichtwohn/GW2_023", kError, "E7403222",
                                              "Das Jahr der Abbruchverpflichtung beim Gebäude mit der "
                                              "laufenden Nummer $#1$ liegt in der Vergangenheit."},
                                             &gw2::kNichtwohn,
                                             "E7403222",
                                             false,
                                             Comparison::Less,
                                             Against::kAssessmentYear,
                                             true};
// Strictly greater, so a renovation finished in the current year is accepted here too.
const BuildingYear kNonResidentialRenovation{{"GW2_024", "/GW2/AngabenNichtwohn/GW2_024", kError, "E7403221",
                                              "Das Jahr, in dem die Kernsanierung des Gebäudes mit der "
                                              "laufenden Nummer $#1$ abgeschlossen wurde, liegt in "
                                              "der Zukunft."},
                                             &gw2::kNichtwohn,
                                             "E7403221",
                                             false,
                                             Comparison::Greater,
                                             Against::kCurrentYear,
                                             true};

#undef NUBO_BEFORE_ASSESSMENT_DATE

// Runs one row: resolves the year field, collects the fields that must be filled, and reports
// where they are filled and the comparison holds. An empty year gives no finding, so these rules
// do not make the year mandatory.
void buildingYear(MainValidatorController& c, const OuterIndices& outer, const BuildingYear& r) {
    const FieldReference year = nubo::forms::ref(r.building->field(r.year));
    FieldReferences given{year};
    // The period goes in front of the year, so the list keeps the order period, then year.
    if (r.periodFilled)
        given.insert(given.begin(), gw2::period());
    // The lambda refers to year, given and the row by reference, so it must not be kept beyond
    // this call.
    runStraight(c, outer, r.def, r.building->space, [&](Eval& x) {
        const NumValue left = yearOf(x, x.date(year));
        // The period needs no yearOf because it is already a plain year number; the current date
        // is a full date and has to be reduced first.
        const NumValue right =
            r.against == Against::kAssessmentYear ? x.num(gw2::period()) : yearOf(x, x.currentDate());
        // Both branches test the same relation, left op right. rightFirst does not swap the
        // operands, so the operator in the row must not be mirrored when the flag is changed.
        return filled(x, given) &&
               (r.rightFirst ? rightFirst(x, r.op, left, right) : left.compare(r.op, right));
    });
}

// The year the core renovation K was completed before the year of construction B of the same building.
struct RenovationBeforeConstruction {
    // In both rows the reported field is the renovation year, not the construction year it is
    // compared with.
    RuleDef def;
    const Section* building;
    const char* construction;
    const char* renovation;
};

// One text for both building kinds. It has no placeholder for the running number, unlike the
// messages above.
constexpr const char* kRenovationMessage =
    "Das Jahr der Kernsanierung kann nicht vor dem Baujahr (=Zeitpunkt der erstmaligen Bezugsfertigkeit) "
    "liegen.";

// The id Grundsteuer_2 differs from the function name; it is the last part of the path that
// matches the function.
const RenovationBeforeConstruction kResidentialRenovationBeforeConstruction{
    {"Grundsteuer_2", "/GW2/Ang_Wohn/GW2_Wohngrundstuecke_Kernsanierung_vor_Baujahr", kError, "E7403115",
     kRenovationMessage},
    &gw2::kWohn,
    "E7403114",
    "E7403115"};
const RenovationBeforeConstruction kNonResidentialRenovationBeforeConstruction{
    {"Grundsteuer_3", "/GW2/AngabenNichtwohn/GW2_Nichtwohngrundstuecke_Kernsanierung_vor_Baujahr", kError,
     "E7403221", kRenovationMessage},
    &gw2::kNichtwohn,
    "E7403220",
    "E7403221"};

// isFilled(B, K) and getDate(K) < getDate(B), with B read first.
void renovationBeforeConstruction(MainValidatorController& c, const OuterIndices& outer,
                                  const RenovationBeforeConstruction& r) {
    // Both fields come from the same section, and the rule runs over that section's space, so a
    // renovation is compared with the construction of its own building.
    const FieldReference construction = nubo::forms::ref(r.building->field(r.construction));
    const FieldReference renovation = nubo::forms::ref(r.building->field(r.renovation));
    const FieldReferences both{construction, renovation};
    // The dates are compared as they are, without yearOf. Less is strict: renovation 1990 with
    // construction 1995 is reported, 1995 with 1995 is not. If either is empty there is no
    // finding.
    runStraight(c, outer, r.def, r.building->space, [&](Eval& x) {
        return filled(x, both) && rightFirst(x, Comparison::Less, x.date(renovation), x.date(construction));
    });
}

}  // namespace

// The rule functions below only pair a rule with its row, so a change of field, operator or
// message belongs in the row.
void mvk_GW2_013(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    buildingYear(c, outer, kResidentialConstruction);
}

void mvk_GW2_014(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    buildingYear(c, outer, kResidentialDemolition);
}

void mvk_GW2_015(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    buildingYear(c, outer, kResidentialRenovation);
}

void mvk_GW2_022(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    buildingYear(c, outer, kNonResidentialConstruction);
}

void mvk_GW2_023(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    buildingYear(c, outer, kNonResidentialDemolition);
}

void mvk_GW2_024(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    buildingYear(c, outer, kNonResidentialRenovation);
}

// Reports at the same field E7403115 as GW2_015, but the two are independent: one looks at the
// construction year, the other at the current year, and both can hold together.
void mvk_GW2_Wohngrundstuecke_Kernsanierung_vor_Baujahr(const RuleObject&, MainValidatorController& c,
                                                        const OuterIndices& outer) {
    renovationBeforeConstruction(c, outer, kResidentialRenovationBeforeConstruction);
}

// Counterpart for non-residential buildings, reporting at E7403221, where GW2_024 reports as well.
void mvk_GW2_Nichtwohngrundstuecke_Kernsanierung_vor_Baujahr(const RuleObject&, MainValidatorController& c,
                                                             const OuterIndices& outer) {
    renovationBeforeConstruction(c, outer, kNonResidentialRenovationBeforeConstruction);
}

}  // namespace nubo_grundsteuerwert_2
