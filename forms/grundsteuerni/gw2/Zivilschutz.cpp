// Property annex GW2: civil-defence areas beside building rows, and the land-register application date
// against the declaration's reference date.

#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;
using quarinrules_54_0::JUXDate;
using quarinrules_54_0::JUXRationalNumber;

namespace {

// Kept as a list because the presence tests take lists; referenceDate reads the same period
// through a single reference of its own.
const FieldReferences& periods() {
    static const FieldReferences fields{nubo::forms::ref("Zeitraum@-2@1@1")};
    return fields;
}
const FieldReference& applicationDate() {
    static const FieldReference field = nubo::forms::ref("E7421725@-2@1@1@1");
    return field;
}
// The list form of applicationDate, for the presence tests; reading the date needs the single
// reference.
const FieldReferences& applicationDates() {
    static const FieldReferences fields{applicationDate()};
    return fields;
}

}  // namespace

// Tests the container above all building rows, so the hint is evaluated once, however many
// buildings are declared.
void mvk_GW2_616(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_616", "/GW2/Zivilschutz/GW2_616", kHint, "E7422371",
        "Es wurden Angaben zum Zivilschutz und gleichzeitig zu Gebäude / Gebäudeteilen "
        "gemacht. Beachten Sie bitte, dass Gebäudeflächen für den Zivilschutz nicht zusätzlich "
        "als Gebäude / Gebäudeteil zu erfassen sind."};
    static const FieldReferences civilDefence{nubo::forms::ref("E7422371@-2@1@1@1")};
    static const FieldReferences buildings{nubo::forms::ref("/GW2/Ang_Wohn@-2@1@1")};
    runStraight(c, outer, def, gw2::kOnce,
                [](Eval& x) { return filled(x, civilDefence) && containerFilled(x, buildings); });
}

void mvk_GW2_617(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_617", "/GW2/Zivilschutz/GW2_617", kHint, "E7421725",
        "Das Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, "
        "liegt nach dem Stichtag der Grundsteuererklärung. Passen Sie gegebenenfalls den "
        "Stichtag oder das Antragsdatum an."};
    // Both entries must be present, because the comparison needs a period for the reference date
    // and an application date to set against it.
    runStraight(c, outer, def, gw2::kOnce, [](Eval& x) {
        // The comparison is strict. For period 2022 an application of 1 January 2022 raises
        // nothing, one of 2 January 2022 does.
        return filled(x, periods()) && filled(x, applicationDates()) &&
               x.date(applicationDate()) > gw2::referenceDate(x);
    });
}

// The application date moved by one year: a year beyond the calendar's range is the rule's evaluation error.
void mvk_GW2_618(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_618", "/GW2/Zivilschutz/GW2_618", kHint, "E7421725",
        "Das Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, "
        "liegt mehr als ein Jahr vor dem Stichtag der Grundsteuererklärung. Ist das Wohnungs- "
        "oder Teileigentumsgrundbuchblatt zum Stichtag bereits angelegt, ist keine Angabe "
        "erforderlich."};
    // Uses runRule and the member tests of Eval, unlike the other two rules here.
    runRule(c, outer, def, gw2::kOnce, [](Eval& x) {
        const DateValue application = x.date(applicationDate());
        // The shifted date is wrapped as a value of its own. It copies application but refers to
        // x, so it must not outlive this evaluation.
        const DateValue yearLater(&x, [&x, application]() {
            const JUXDate date = application();
            return x.controller().addYears(date, JUXRationalNumber("1"));
        });
        // Exactly one year is still accepted. For period 2023 an application of 1 January 2022
        // moves to 1 January 2023, which is not earlier; one of 31 December 2021 moves to 31
        // December 2022 and raises the hint.
        return x.isFilled(periods()) && x.isFilled(applicationDates()) && yearLater < gw2::referenceDate(x);
    });
}

}  // namespace nubo_grundsteuerni_2
