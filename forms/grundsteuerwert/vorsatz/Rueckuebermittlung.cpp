// Return-delivery group /Vorsatz/Rueckuebermittlung: whether the notice data are wanted for electronic
// collection must be stated, and without that wish neither a collection key nor a notification address may be
// given.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/vorsatz/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace vorsatz;
using quarinrules_54_0::FieldReferences;

namespace {

// The reference is built on the first call and then lives until the program ends, so both rules
// below share one object and may keep references to it.
const FieldReference& notice() {
    static const FieldReference field = nubo::forms::ref(kRueckuebermittlung.field("Bescheid"));
    return field;
}

}  // namespace

// isEmpty(Bescheid).
void mvk_Rueckuebermittlung_Bescheid_Pflichtfeld(const RuleObject&, MainValidatorController& c,
                                                 const OuterIndices& outer) {
    // The definition is fixed, so it is built once, on the first run. The indices @-2@1@1@1 in the
    // text repeat the field position of kRueckuebermittlung and have to change together with it.
    static const RuleDef def{
        "10438", "/Vorsatz/Rueckuebermittlung/Rueckuebermittlung_Bescheid_Pflichtfeld", kError, "Bescheid",
        "Im Feld $Bescheid@-2@1@1@1$ ist anzugeben, ob die Bereitstellung der Bescheiddaten zur "
        "elektronischen Abholung gewünscht wird."};
    // Static storage lets the lambda use the list without capturing it.
    static const FieldReferences notices{notice()};
    runRule(c, outer, def, kRueckuebermittlung.space, [](Eval& x) { return x.isEmpty(notices); });
}

// isFilled(Bescheid) and Bescheid = "2" and isAnyFilled(SchluesselRueckuebermittlung,
// AdresseRueckuebermittlung).
void mvk_Rueckuebermittlung_Bescheid_nicht_gewuenscht(const RuleObject&, MainValidatorController& c,
                                                      const OuterIndices& outer) {
    static const RuleDef def{
        "10437", "/Vorsatz/Rueckuebermittlung/Rueckuebermittlung_Bescheid_nicht_gewuenscht", kError,
        "Bescheid",
        "Es wurde im Feld $Bescheid@-2@1@1@1$ angegeben, dass die Bereitstellung des Bescheids "
        "zur elektronischen Abholung nicht gewünscht wird. Daher dürfen auch keine Angaben zum "
        "Schlüssel für die Bescheidabholung und zur Adresse für die Benachrichtigung über zur "
        "Abholung bereitstehende Bescheide gemacht werden."};
    static const FieldReferences notices{notice()};
    // isAnyFilled needs just one of the two, so a lone AdresseRueckuebermittlung is enough for the
    // finding, and giving both still makes one finding.
    static const FieldReferences collection{
        nubo::forms::ref(kRueckuebermittlung.field("SchluesselRueckuebermittlung")),
        nubo::forms::ref(kRueckuebermittlung.field("AdresseRueckuebermittlung"))};
    // An empty Bescheid makes the condition false here, because rule 10438 reports that case.
    // Bescheid "2" with a key given yields the finding; "2" with both fields empty does not, nor
    // does another value with both filled.
    runRule(c, outer, def, kRueckuebermittlung.space, [](Eval& x) {
        return x.isFilled(notices) && x.str(notice()) == "2" && x.isAnyFilled(collection);
    });
}

}  // namespace nubo_grundsteuerwert_2
