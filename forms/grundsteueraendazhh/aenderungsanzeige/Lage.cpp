// The location of the property (/Aenderungsanzeige/Lage): a Hamburg postcode, and the parcel number where the
// cadastral sub-section stands in for a street address.

#include "grundsteueraendazhh/RuleDeclarations.h"
#include "grundsteueraendazhh/aenderungsanzeige/Sections.h"

#include "frame/PrefixLeaves.h"

#include <string>
#include <vector>

namespace nubo_grundsteueraendazhh_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;
using quarinrules_54_0::FieldReferences;

namespace {

// The first two digits of the Hamburg postcodes.
const std::vector<std::string> kHamburgPostcodes{"20", "21", "22", "27"};

}  // namespace

// isFilled(Plz_2) and its first two digits are none of Hamburg's.
void mvk_GW5_205_HH(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW5_205", "/Aenderungsanzeige/Lage/GW5_205_HH", kHint, "Plz_2",
        "Sie haben möglicherweise bei \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" die "
        "Postleitzahl einer Gemeinde außerhalb von Hamburg eingegeben. Dies passt nicht zur angegebenen "
        "Steuernummer aus Hamburg. Bitte überprüfen Sie Ihre Angaben."};
    static const FieldReference postcode = nubo::forms::ref(kLage.field("Plz_2"));
    static const FieldReferences postcodes{postcode};
    runRule(c, outer, def, kLage.space, [](Eval& x) {
        return x.isFilled(postcodes) && leadingNumberIsNoneOf(x, postcode, kHamburgPostcodes);
    });
}

// isEmpty(Str_2, HausNr_2) and isContainerFilled(sub-section) and isEmpty(Flurstuecksnummer).
void mvk_GW5_304_HH(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW5_304", "/Aenderungsanzeige/Lage/Gemarkung_Flurstueck/GW5_304_HH", kError, "Flurstuecksnummer",
        "Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" Angaben im "
        "Unterabschnitt \"Gemarkung und Flurstück\" vorgenommen, da Straße / Hausnummer nicht vorhanden "
        "sind. Bei diesen Angaben fehlt jedoch die Angabe der Flurstücksnummer. Bitte ergänzen Sie Ihre "
        "Angaben."};
    static const FieldReferences streetAddress{nubo::forms::ref(kLage.field("Str_2")),
                                               nubo::forms::ref(kLage.field("HausNr_2"))};
    static const FieldReferences subSection{nubo::forms::ref(kGemarkungFlurstueck.group())};
    static const FieldReferences parcel{nubo::forms::ref(kGemarkungFlurstueck.field("Flurstuecksnummer"))};
    runRule(c, outer, def, kGemarkungFlurstueck.space, [](Eval& x) {
        return x.isEmpty(streetAddress) && x.isContainerFilled(subSection) && x.isEmpty(parcel);
    });
}

}  // namespace nubo_grundsteueraendazhh_2
