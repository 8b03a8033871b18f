// Agriculture annex GW3, exemptions: a spatially non-delimitable exempt part beside exempt parts of usage
// rows, and a full exemption beside a non-delimitable part.

#include "grundsteuerwert/RuleDeclarations.h"

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// Reports contradictory exemption details: the entry for a non-delimitable part may stand neither
// beside exempt parts in usage rows nor beside a full exemption. The two rules share the field of
// the non-delimitable part and also name it as the faulty field. Both run at one fixed state, so a
// contradiction is reported once and not per usage row.
const FieldReferences& nonDelimitablePart() {
    static const FieldReferences field{ref("E7431364@-2@1@1@1@1")};
    return field;
}

}  // namespace

void mvk_GW3_307(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_307", "/GW3/Ang_Befreiung/Nicht_abgrenzbar/GW3_307", kError, "E7431364",
        "Es liegen Angaben zur Grundsteuerbefreiung für einen räumlich abgrenzbaren Teil sowie "
        "gleichzeitig zu einem räumlich nicht abgrenzbaren Teil vor. Diese Angaben schließen sich "
        "gegenseitig aus. Bitte berichtigen Sie diese Angaben."};
    // The ranges span all listings, parcels and usage rows, so one filled field of either kind,
    // say in the third row of a parcel in the second listing, is enough for isAnyFilled.
    static const FieldReferences exemptParts{ref("E7440504@-2@1@1..99999@1@1..99999@1..99@1"),
                                             ref("E7440503@-2@1@1..99999@1@1..99999@1..99@1")};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1}),
            [](Eval& x) { return x.isFilled(nonDelimitablePart()) && x.isAnyFilled(exemptParts); });
}

void mvk_GW4_040(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW4_040", "/GW3/Ang_Befreiung/GW4_040", kError, "E7431364",
        "Bei einer vollständigen Steuerbefreiung sind gleichzeitige Angaben zur Verwendung eines "
        "räumlich nicht abgrenzbaren Teils des Grundbesitzes für steuerbegünstigte Zwecke nicht "
        "zulässig. Bitte prüfen Sie Ihre Angaben."};
    // No usage row is read here. If exempt parts are given there too, GW3_307 reports beside this
    // rule.
    static const FieldReferences fullExemption{ref("E7431362@-2@1@1@1@1")};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1}),
            [](Eval& x) { return x.isFilled(fullExemption) && x.isFilled(nonDelimitablePart()); });
}

}  // namespace nubo_grundsteuerwert_2
