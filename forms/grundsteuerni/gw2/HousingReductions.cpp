// Property annex GW2: reductions for housing companies, cooperatives and associations and for subsidised
// housing, their supplementary data and subsidy periods against the reference date, and the land-register
// application date of a flat.

#include <string>
#include <vector>

#include "frame/FilterPredicates.h"
#include "frame/NumberLeaves.h"
#include "frame/StraightConditions.h"
#include "grundsteuerni/FilterConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Conditions.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// Codes as the two lists name them: set A (a housing company, cooperative or association), set B (subsidised
// housing).
const std::vector<std::string>& kSetA = filters::kCodesWohnungsbaugesellschaft;
// Like kSetA this is a reference to the shared filter list, not a copy, so a change to that list
// reaches every rule here that uses the set.
const std::vector<std::string>& kSetB = filters::kCodesWohnraumfoerderung;

// The single reference serves the tests on the value, while the list in uniformReductions() serves
// the tests for filled and empty.
const FieldReference& uniformReduction() {
    static const FieldReference field = nubo::forms::ref("E7440401@-2@1@1@1@1");
    return field;
}
const FieldReferences& uniformReductions() {
    // Built from uniformReduction() so that the presence test and the value test cannot end up on
    // different fields.
    static const FieldReferences fields{uniformReduction()};
    return fields;
}
// Follows the same pattern as uniformReduction(): one reference for the value, and ownerships()
// for the presence test.
const FieldReference& ownership() {
    static const FieldReference field = nubo::forms::ref("E7401340@-2@1@1@1");
    return field;
}
const FieldReferences& ownerships() {
    static const FieldReferences fields{ownership()};
    return fields;
}

// The reduced parts of every building whose reduction number is one of the codes.
class FP_filterCond0 : public OneOfFilter {
public:
    using OneOfFilter::OneOfFilter;
};
// The order of the members matters, because C++ initialises them in the order of declaration:
// filter receives the address of entry, and parts receives the address of filter. For the same
// reason an object must stay alive and in place as long as its parts are used; the helpers below
// hold it as a local across the runStraight call.
struct ReducedParts {
    ReducedParts(MainValidatorController& c, const std::vector<std::string>& codes)
        : filter(&c, &entry, codes), parts{nubo::forms::ref(filters::kReductionCodesOfAllEntries, &filter)} {}
    const FieldReference entry = nubo::forms::ref(filters::kReductionCodeOfEntry);
    const FP_filterCond0 filter;
    const FieldReferences parts;
};

// A natural person (ownership "0" or "4").
Cond naturalPerson(const Eval& x) { return x.isFilled(ownerships()) && x.isOneOf(ownership(), {"0", "4"}); }

// (the uniform reduction in the codes, or a reduced part in them) and the supplementary field F empty.
void withoutSupplement(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                       const std::vector<std::string>& codes, const char* supplement) {
    // Not static, since codes and supplement differ from rule to rule and a static would keep
    // those of the first caller. The lambda below refers to these locals and must not be kept
    // beyond this function.
    const ReducedParts reduced(c, codes);
    const FieldReferences empty{nubo::forms::ref(supplement)};
    runStraight(c, outer, def, gw2::kOnceBelow, [&](Eval& x) {
        // Either way of claiming the reduction is enough. For GW2_403, a single building part with
        // a code of set A triggers the rule even if the uniform reduction is empty or carries a
        // code outside the set. The value test is paired with a filled test, so it only counts for
        // a given code.
        return ((filled(x, uniformReductions()) && x.isOneOf(uniformReduction(), codes)) ||
                anyFilled(x, reduced.parts)) &&
               nubo::forms::empty(x, empty);
    });
}

// The expiry date D given, without a subsidised-housing reduction anywhere.
void periodWithoutReduction(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                            const char* expiry) {
    // The set is fixed here, unlike in withoutSupplement, because only subsidised housing has
    // expiry dates to check.
    const ReducedParts reduced(c, kSetB);
    const FieldReferences date{nubo::forms::ref(expiry)};
    runStraight(c, outer, def, gw2::kOnceBelow, [&](Eval& x) {
        // The reverse of withoutSupplement for set B: there a reduction lacks its date, here a
        // date lacks its reduction. A uniform reduction with a code outside set B does not justify
        // the date, hence the two cases, empty or given with another code. Reduced parts with
        // other codes are filtered out of the list and do not justify it either.
        return filled(x, date) &&
               (nubo::forms::empty(x, uniformReductions()) ||
                (filled(x, uniformReductions()) && x.isNoneOf(uniformReduction(), kSetB))) &&
               nubo::forms::empty(x, reduced.parts);
    });
}

// The expiry date D before the reference date.
void periodBeforeReferenceDate(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                               const char* expiry) {
    const FieldReference date = nubo::forms::ref(expiry);
    // The period has to be given along with the date before the comparison with the reference date
    // counts. If either is missing, the rule does not report.
    const FieldReferences dateAndPeriod{date, nubo::forms::ref("Zeitraum@-2@1@1")};
    runStraight(c, outer, def, gw2::kOnceBelow, [&](Eval& x) {
        // The comparison is strict: an expiry on the reference date itself is accepted, one on the
        // day before is reported.
        return filled(x, dateAndPeriod) &&
               rightFirst(x, Comparison::Less, x.date(date), gw2::referenceDate(x));
    });
}

// The argument is joined with the neighbouring literals, so it must be a literal itself, with its
// inner quotation marks escaped. GW2_401 and GW2_402 share the text and differ only in the section
// they name.
#define NUBO_NOT_FOR_PERSONS(where)                                                                           \
    "Sie haben bei " where                                                                                    \
    " eine Grundsteuerermäßigung nach Artikel 4 Absatz 4 Nummer 2 Grundsteuergesetz "                       \
    "beantragt. Diese Ermäßigung kommt für natürliche Personen nicht in Betracht. Berichtigen Sie bitte " \
    "Ihre "                                                                                                   \
    "Angaben."
// The argument is "zuerst" or "zuletzt" and has to match the date field the rule passes on,
// E7443501 for the first expiry and E7443601 for the last.
#define NUBO_PERIOD_WITHOUT_REDUCTION(which)                 \
    "Sie haben Angaben zum " which                           \
    " auslaufenden Förderungszeitraum gemacht, aber keine " \
    "Grundsteuerermäßigung aufgrund Wohnraumförderung beantragt. Berichtigen Sie bitte Ihre Angaben."
#define NUBO_BEFORE_REFERENCE_DATE(which)                                                                    \
    "Das Ablaufdatum des " which                                                                             \
    " auslaufenden Förderungszeitraums der Wohnraumförderung liegt vor dem "                               \
    "Stichtag der Grundsteuererklärung. Dies ist nicht zulässig. Ist der Förderzeitraum bereits vor dem " \
    "Stichtag abgelaufen, kann keine Grundsteuerermäßigung gewährt werden."

}  // namespace

// Only the definition lives here. The condition takes it as a parameter, so the same test can run
// under another definition.
void mvk_GW2_401(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_401", "/GW2/Ermaessigung/Gesamt/GW2_401", kError, "E7440401",
                             NUBO_NOT_FOR_PERSONS("den \"Angaben bei einheitlicher und vollständiger "
                                                  "Grundsteuerermäßigung\"")};
    conditions::GW2_401(c, outer, def);
}

// Needs a uniform reduction from set A together with ownership "0" or "4". If the ownership is
// missing, naturalPerson does not hold and nothing is reported.
void conditions::GW2_401(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    runStraight(c, outer, row, gw2::kOnceBelow, [](Eval& x) {
        return filled(x, uniformReductions()) && x.isOneOf(uniformReduction(), kSetA) && naturalPerson(x);
    });
}

void mvk_GW2_402(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_402", "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung/GW2_402", kError, "E7422003",
        NUBO_NOT_FOR_PERSONS(
            "\"Nicht einheitliche Ermäßigung von steuerpflichtigen Gebäuden / Gebäudeteilen\"")};
    conditions::GW2_402(c, outer, def);
}

// Applies the test of GW2_401 to each partial reduction instead of the uniform one. The ownership
// is a single entry for the declaration, so for a natural person every partial reduction with a
// code of set A meets the condition on its own.
void conditions::GW2_402(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    // These locals are static, which lets the lambda use them without capturing anything.
    static const FieldReference reduction = nubo::forms::ref(gw2::kTeilErmaessigung.field("E7422003"));
    static const FieldReferences reductions{reduction};
    runStraight(c, outer, row, gw2::kTeilErmaessigung.space, [](Eval& x) {
        return filled(x, reductions) && x.isOneOf(reduction, kSetA) && naturalPerson(x);
    });
}

void mvk_GW2_403(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_403", "/GW2/Zusatz_Angaben/Wohnbaugesellschaft/GW2_403", kError, "E7443701",
        "Es wurde eine Grundsteuerermäßigung (einheitliche Ermäßigung von allen steuerpflichtigen Gebäuden / "
        "Gebäudeteilen beziehungsweise nicht einheitliche Ermäßigung von steuerpflichtigen Gebäuden / "
        "Gebäudeteilen) nach Artikel 4 Absatz 4 Nummer 2 Grundsteuergesetz beantragt. Hierzu ist im "
        "Abschnitt "
        "\"Zusätzliche Angaben bei Grundsteuerermäßigung\" die Art des Grundstücks anzugeben. Ergänzen Sie "
        "bitte "
        "die Angabe."};
    conditions::GW2_403(c, outer, def);
}

// Set A combined with the kind of plot in E7443701. The same field is read again by GW2_408, which
// needs it to be "4".
void conditions::GW2_403(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    withoutSupplement(c, outer, row, kSetA, "E7443701@-2@1@1@1@1");
}

// Asks only for the first expiry date. A last expiry date that was left out is not reported by
// this rule.
void mvk_GW2_404(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_404", "/GW2/Zusatz_Angaben/Wohnraum/GW2_404", kError, "E7443501",
        "Sie haben eine Grundsteuerermäßigung aufgrund Wohnraumförderung beantragt, aber keine "
        "Angaben zum Ablaufdatum des zuerst auslaufenden Förderungszeitraums gemacht. "
        "Ergänzen Sie bitte die Angabe."};
    withoutSupplement(c, outer, def, kSetB, "E7443501@-2@1@1@1@1");
}

// Covers the last expiry date, GW2_415 the first. If both dates are given without a
// subsidised-housing reduction, both rules report, each at its own field.
void mvk_GW2_405(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_405", "/GW2/Zusatz_Angaben/Wohnraum/GW2_405", kError, "E7443601",
                             NUBO_PERIOD_WITHOUT_REDUCTION("zuletzt")};
    periodWithoutReduction(c, outer, def, "E7443601@-2@1@1@1@1");
}

void mvk_GW2_415(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_415", "/GW2/Zusatz_Angaben/Wohnraum/GW2_415", kError, "E7443501",
                             NUBO_PERIOD_WITHOUT_REDUCTION("zuerst")};
    periodWithoutReduction(c, outer, def, "E7443501@-2@1@1@1@1");
}

// Checks the first expiry date and GW2_407 the last, each against the reference date alone; the
// two dates are not compared with each other. If both lie before the reference date, both rules
// report.
void mvk_GW2_406(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_406", "/GW2/Zusatz_Angaben/Wohnraum/GW2_406", kError, "E7443501",
                             NUBO_BEFORE_REFERENCE_DATE("zuerst")};
    periodBeforeReferenceDate(c, outer, def, "E7443501@-2@1@1@1@1");
}

void mvk_GW2_407(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_407", "/GW2/Zusatz_Angaben/Wohnraum/GW2_407", kError, "E7443601",
                             NUBO_BEFORE_REFERENCE_DATE("zuletzt")};
    periodBeforeReferenceDate(c, outer, def, "E7443601@-2@1@1@1@1");
}

// Raised as a hint, whereas GW2_409 on the same field is an error. All of these must hold: reason
// "2", a period from 2023 on, kind of plot "4" and no application date.
void mvk_GW2_408(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_408", "/GW2/Zus_Angaben/GW2_408", kHint, "E7421725",
        "Sie haben als Art des Grundstücks \"Wohnungseigentum\" angegeben. Auf der Anlage "
        "Grundstück fehlt das Datum, wann der Antrag auf Neueintragung beim Grundbuchamt "
        "eingereicht wurde. Ergänzen Sie bitte die Angabe."};
    static const FieldReference reason = nubo::forms::ref("E7401313@-2@1@1@1");
    static const FieldReference period = nubo::forms::ref("Zeitraum@-2@1@1");
    static const FieldReference kind = nubo::forms::ref("E7443701@-2@1@1@1@1");
    // Collected in one list because the condition needs all three to be given; with any of them
    // missing the hint is not raised.
    static const FieldReferences given{reason, period, kind};
    static const FieldReferences applicationDate{nubo::forms::ref("E7421725@-2@1@1@1")};
    runStraight(c, outer, def, gw2::kOnce, [](Eval& x) {
        // The period is compared as a number and the two codes as text. The bound is inclusive:
        // 2023 raises the hint, 2022 does not.
        return filled(x, given) && x.str(reason) == "2" && x.num(period) >= x.number("2023") &&
               x.str(kind) == "4" && nubo::forms::empty(x, applicationDate);
    });
}

// Measured against the current date, so the outcome depends on the day of validation: a date of
// tomorrow is reported today and accepted tomorrow. Today's date passes, and an empty field is not
// reported.
void mvk_GW2_409(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_409", "/GW2/Zus_Angaben/GW2_409", kError, "E7421725",
        "Das Datum, wann der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, "
        "liegt in der Zukunft. Bitte korrigieren Sie die Angabe."};
    static const FieldReference applicationDate = nubo::forms::ref("E7421725@-2@1@1@1");
    static const FieldReferences applicationDates{applicationDate};
    runStraight(c, outer, def, gw2::kOnce, [](Eval& x) {
        return filled(x, applicationDates) && x.date(applicationDate) > x.currentDate();
    });
}

#undef NUBO_BEFORE_REFERENCE_DATE
#undef NUBO_PERIOD_WITHOUT_REDUCTION
#undef NUBO_NOT_FOR_PERSONS

}  // namespace nubo_grundsteuerni_2
