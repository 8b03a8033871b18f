// Agriculture annex GW3, usage rows: a yield figure missing or 0 for short-rotation plantations, seed
// breeding and agricultural use, the last unless the declaration holds one parcel only that is the bare land
// of a livestock farm leasing in its agricultural area. Each rule is a row of data.

#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerwert/gw3/Sections.h"

#include <string_view>

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;
namespace gw3 = nubo_grundsteuerwert_2::gw3;

namespace {

// Ties a rule's definition to the usage key it applies to, so that rules differing only in these
// two parts share one condition.
struct YieldRule {
    RuleDef def;
    // Compared with the usage number through x.str, so it has to be spelled as the key is stored,
    // not merely be equal as a number.
    const char* kind;
};

// A macro because the use is joined to the text around it as adjacent string literals, which a
// variable could not do. The argument follows "bei der", so it has to be worded to fit there.
#define NUBO_YIELD_MISSING(use)                                                                                \
    "Die Ertragsmesszahl bei der " use                                                                         \
    " fehlt oder ist mit 0 angegeben. Die Angabe einer Ertragsmesszahl "                                       \
    "ist zwingend erforderlich. Für nicht geschätzte Flächen ist die durchschnittliche Ertragsmesszahl/Ar " \
    "der Gemarkung der Berechnung zugrunde zu legen."

// Rows are found by the rule id in their first column, such as "Grundsteuer_10", which differs
// from the name of the function running the rule. A changed id has to be changed in that
// function's lookup too.
const YieldRule kYieldRules[] = {
    {{"Grundsteuer_10",
      "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/"
      "GW3_Ertragsmesszahl_0_Kurzumtriebsplantage",
      kError, "E7402123", NUBO_YIELD_MISSING("Nutzung Kurzumtriebsplantage")},
     "23"},
    {{"Grundsteuer_9",
      "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/GW3_Ertragsmesszahl_0_Saatzucht", kError,
      "E7402123", NUBO_YIELD_MISSING("Nutzung Saatzucht")},
     "21"},
    {{"Grundsteuer_8",
      "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/"
      "GW3_Ertragsmesszahl_0_landwirtschaftliche_Nutzung",
      kError, "E7402123", NUBO_YIELD_MISSING("landwirtschaftlichen Nutzung")},
     "1"},
};

#undef NUBO_YIELD_MISSING

const FieldReference& kindOfUse() { return gw3::usageNumber(); }

// Built on the first call and kept, so it does not depend on the initialization order of globals
// in other translation units.
const FieldReference& yieldFigure() {
    static const FieldReference field = nubo::forms::ref(gw3::kNutzung.field("E7402123"));
    return field;
}

// The isFilled and isEmpty checks are given a list of references, while str and num are given a
// single one. That is why the same field exists in both forms.
const FieldReferences& kindsOfUse() {
    static const FieldReferences fields{kindOfUse()};
    return fields;
}

const FieldReferences& yieldFigures() {
    static const FieldReferences fields{yieldFigure()};
    return fields;
}

// isFilled(kind) and kind == key and (isEmpty(yield) or isFilled(yield) and yield == 0).
Cond yieldMissingOrZero(const Eval& x, const char* kind) {
    // For key "23", a row of kind 23 with no yield or with yield 0 gives true, and one with yield
    // 45 gives false. A row of kind 21 gives false whatever its yield.
    return x.isFilled(kindsOfUse()) && x.str(kindOfUse()) == kind &&
           (x.isEmpty(yieldFigures()) ||
            (x.isFilled(yieldFigures()) && x.num(yieldFigure()) == x.number("0")));
}

// Shared body of the two rules that need nothing beyond yieldMissingOrZero. The lambda may hold
// the row by reference because the table has static storage.
void yieldRule(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const YieldRule& row = familyMember(kYieldRules, id);
    runRule(c, outer, row.def, gw3::kNutzung.space,
            [&row](Eval& x) { return yieldMissingOrZero(x, row.kind); });
}

}  // namespace

void mvk_GW3_Ertragsmesszahl_0_Kurzumtriebsplantage(const RuleObject&, MainValidatorController& c,
                                                    const OuterIndices& outer) {
    yieldRule(c, outer, "Grundsteuer_10");
}

void mvk_GW3_Ertragsmesszahl_0_Saatzucht(const RuleObject&, MainValidatorController& c,
                                         const OuterIndices& outer) {
    yieldRule(c, outer, "Grundsteuer_9");
}

// Does not go through yieldRule, because the table's condition is only half of this rule: the
// number of parcels and the livestock annex decide as well.
void mvk_GW3_Ertragsmesszahl_0_landwirtschaftliche_Nutzung(const RuleObject&, MainValidatorController& c,
                                                           const OuterIndices& outer) {
    // The ranges up to 99999 on two levels make the count cover the whole declaration, not just
    // the parcel being checked.
    static const FieldReferences allParcels{
        nubo::forms::ref("/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck@-2@1@1..99999@1@1..99999")};
    static const FieldReference area = nubo::forms::ref(gw3::kNutzung.field("E7402122"));
    static const FieldReference livestockAnnex = nubo::forms::ref("/GW3A@-2@1");
    static const FieldReference owned = nubo::forms::ref("E7402211@-2@1@1@1");
    static const FieldReference leased = nubo::forms::ref("E7402213@-2@1@1@1");
    static const FieldReferences owneds{owned};
    static const FieldReferences leaseds{leased};
    const YieldRule& row = familyMember(kYieldRules, "Grundsteuer_8");
    // The parcels are counted once per call: the count is the same at every state.
    runRule(c, outer, row.def, gw3::kNutzung.space, [&row](Eval& x) {
        const NumValue parcels = x.countFilledContainers(allParcels);
        const NumValue zero = x.number("0");
        // With one parcel and yield 0, a single one of the bracketed conditions is enough to
        // report. Area 0, annex present, owned 0 and leased 5 fulfil none of them, so nothing is
        // reported; with leased 0 the last one holds and the finding appears.
        const Cond oneParcelBeyondTheException =
            parcels == x.number("1") && x.isFilled(yieldFigures()) && x.num(yieldFigure()) == zero &&
            (x.num(area) > zero || x.isContainerMissing("GW3A", 1, -2, livestockAnnex) ||
             (x.isFilled(owneds) && x.num(owned) > zero) || (x.isFilled(leaseds) && x.num(leased) == zero));
        // Two parcels or more need only the missing or zero yield. A count of 0 satisfies neither
        // side of the alternative and gives no finding.
        return yieldMissingOrZero(x, row.kind) && (parcels > x.number("1") || oneParcelBeyondTheException);
    });
}

}  // namespace nubo_grundsteuerhe_2
