// Property annex GW2, additional details on flat ownership: the land-register application date after the
// reference date (1 January of the period year), or more than a year before it.

#include "frame/NumberLeaves.h"
#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerhe/gw2/Sections.h"

#include <string_view>

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;
using quarinrules_54_0::JUXDate;
using quarinrules_54_0::JUXRationalNumber;

namespace {

const FieldReference& period() {
    static const FieldReference field = nubo::forms::ref("Zeitraum@-2@1@1");
    return field;
}

const FieldReference& applicationDate() {
    static const FieldReference field = nubo::forms::ref(gw2::kZusAngaben.field("E7423601"));
    return field;
}

// 1 January of the period year: a period outside the years 1400 to 9999 gives no date, one that is no number
// an invalid date.
DateValue referenceDate(const Eval& x) {
    return DateValue(&x, [&x]() {
        const JUXRationalNumber one("1");
        return x.controller().constructDate(one, one, x.controller().getNumber(x.state(), period()));
    });
}

// The application date moved by one year (the year range's error is the rule's evaluation error).
DateValue yearAfterApplication(const Eval& x) {
    return DateValue(&x, [&x]() {
        const JUXRationalNumber years("1");
        const JUXDate date = x.controller().getDate(x.state(), applicationDate());
        return x.controller().addYears(date, years);
    });
}

// isFilled(Zeitraum) and isFilled(E7423601) and the comparison, whose right side (the reference date) is read
// first.
struct AgainstReference {
    RuleDef def;
    Comparison op;
    DateValue (*left)(const Eval&);
};

DateValue application(const Eval& x) { return x.date(applicationDate()); }

const AgainstReference kAgainstReference[] = {
    {{"GW2_617_HE", "/GW2/Zus_Angaben/GW2_617_HE", kHint, "E7423601",
      "Das Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, liegt nach dem "
      "Stichtag der Erklärung zum Grundsteuermessbetrag. Passen Sie gegebenenfalls den Stichtag oder das "
      "Antragsdatum an."},
     Comparison::Greater,
     application},
    {{"GW2_618_HE", "/GW2/Zus_Angaben/GW2_618_HE", kHint, "E7423601",
      "Das Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, liegt mehr als "
      "ein "
      "Jahr vor dem Stichtag der Erklärung zum Grundsteuermessbetrag. Ist das Wohnungs- oder "
      "Teileigentumsgrundbuchblatt zum Stichtag bereits angelegt, ist keine Angabe erforderlich."},
     Comparison::Less,
     yearAfterApplication},
};

void againstReference(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    static const FieldReferences periods{period()};
    static const FieldReferences dates{applicationDate()};
    const AgainstReference& row = familyMember(kAgainstReference, id);
    runRule(c, outer, row.def, gw2::kZusAngaben.space, [&row](Eval& x) {
        return x.isFilled(periods) && x.isFilled(dates) &&
               rightFirst(x, row.op, row.left(x), referenceDate(x));
    });
}

}  // namespace

void mvk_GW2_617_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    againstReference(c, outer, "GW2_617_HE");
}
void mvk_GW2_618_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    againstReference(c, outer, "GW2_618_HE");
}

}  // namespace nubo_grundsteuerhe_2
