// Property annex GW2: the reduction for housing companies, cooperatives and associations, not for natural
// persons and not without the kind of property. Lower Saxony's conditions with the form's own rows.

#include "grundsteuerby/RuleDeclarations.h"
#include "grundsteuerni/gw2/Conditions.h"

namespace nubo_grundsteuerby_2 {

using namespace nubo::forms;
namespace conditions = nubo_grundsteuerni_2::conditions;

namespace {

// Builds the message by joining adjacent string literals at compile time, so the argument has to
// be a literal itself; a variable would not compile. The blanks around the argument belong to the
// fixed parts, so a caller passes its section title without any. A namespace does not confine a
// macro, hence the #undef after the last use.
#define NUBO_NOT_FOR_PERSONS(where)                                                                          \
    "Sie haben bei " where                                                                                   \
    " eine Grundsteuerermäßigung nach Artikel 4 Absatz 4 Nummer 2 BayGrStG beantragt. Diese Ermäßigung " \
    "kommt für natürliche Personen nicht in Betracht. Berichtigen Sie bitte Ihre Angaben."

}  // namespace

void mvk_GW2_401(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Concerns the uniform reduction for the whole property, with the finding at E7440401; GW2_402
    // is its counterpart for single parts of buildings.
    static const RuleDef row{"GW2_401", "/GW2/Ermaessigung/Gesamt/GW2_401", kError, "E7440401",
                             NUBO_NOT_FOR_PERSONS("den \"Angaben bei einheitlicher und vollständiger "
                                                  "Grundsteuerermäßigung\"")};
    conditions::GW2_401(c, outer, row);
}

void mvk_GW2_402(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Teil_Ermaessigung repeats within a repeating Ang_WohnEinz, so the outer indices matter for
    // telling which building part a finding belongs to.
    static const RuleDef row{
        "GW2_402", "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung/GW2_402", kError, "E7422003",
        NUBO_NOT_FOR_PERSONS(
            "\"Nicht einheitliche Ermäßigung von steuerpflichtigen Gebäuden / Gebäudeteilen\"")};
    conditions::GW2_402(c, outer, row);
}

void mvk_GW2_403(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Has its own text because it asks for a missing entry instead of rejecting the request. The
    // finding names E7443701 in the additional details, not the reduction number that makes the
    // entry necessary.
    static const RuleDef row{
        "GW2_403", "/GW2/Zusatz_Angaben/Wohnbaugesellschaft/GW2_403", kError, "E7443701",
        "Es wurde eine Grundsteuerermäßigung (einheitliche Ermäßigung von allen steuerpflichtigen Gebäuden / "
        "Gebäudeteilen beziehungsweise nicht einheitliche Ermäßigung von steuerpflichtigen Gebäuden / "
        "Gebäudeteilen) nach Artikel 4 Absatz 4 Nummer 2 BayGrStG beantragt. Hierzu ist im Abschnitt "
        "\"Zusätzliche Angaben bei Grundsteuerermäßigung\" die Art des Grundstücks anzugeben. Ergänzen Sie "
        "bitte die Angabe."};
    conditions::GW2_403(c, outer, row);
}

#undef NUBO_NOT_FOR_PERSONS

}  // namespace nubo_grundsteuerby_2
