// The location of the property (/Aenderungsanzeige/Lage): a postcode of Baden-Wuerttemberg, and the Flur
// where the cadastral sub-section stands in for a street address.

#include "grundsteueraendazbw/RuleDeclarations.h"
#include "grundsteueraendazbw/aenderungsanzeige/Sections.h"

#include "frame/PrefixLeaves.h"
#include "grundsteuerbw/PostcodeRegions.h"

namespace nubo_grundsteueraendazbw_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;
using quarinrules_54_0::FieldReferences;

// isFilled(Plz_2) and its leading characters are none of the postcode regions of Baden-Wuerttemberg.
void mvk_GW5_205_BW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Only a hint, as the text itself speaks of a possible mistake: a postcode outside the regions
    // does not stop the notice.
    static const RuleDef def{
        "GW5_205", "/Aenderungsanzeige/Lage/GW5_205_BW", kHint, "Plz_2",
        "Sie haben möglicherweise bei \"Lage des Grundstücks /Betriebs der Land- und Forstwirtschaft\" die "
        "Postleitzahl einer Gemeinde außerhalb Baden-Württembergs eingegeben. Dies passt nicht zum "
        "angegebenen "
        "Aktenzeichen des Bundeslands Baden-Württemberg. Bitte überprüfen Sie Ihre Angaben."};
    // Kept on its own as well as in the list below, because the prefix test takes a single
    // reference while isFilled takes a list.
    static const FieldReference postcode = nubo::forms::ref(kLage.field("Plz_2"));
    static const FieldReferences postcodes{postcode};
    // The order matters: an empty postcode ends the condition at isFilled and its leading
    // characters are not compared. The regions are those of nubo_grundsteuerbw_2, so a change to
    // that list changes this hint too.
    runRule(c, outer, def, kLage.space, [](Eval& x) {
        return x.isFilled(postcodes) && beginsWithNoneOf(x, postcode, nubo_grundsteuerbw_2::kPostcodeRegions);
    });
}

// isEmpty(Str_2, HausNr_2) and isContainerFilled(sub-section) and isEmpty(Flur).
void mvk_GW5_303_BW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // A hint because a district may have no Flur at all; the user may then leave the field empty
    // and ignore it.
    static const RuleDef def{
        "GW5_303", "/Aenderungsanzeige/Lage/Gemarkung_Flurstueck/GW5_303_BW", kHint, "Flur",
        "Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" Angaben im "
        "Unterabschnitt \"Gemarkung und Flurstück\" vorgenommen, da Straße / Hausnummer nicht vorhanden "
        "sind. "
        "Bei diesen Angaben fehlt jedoch die Angabe der Flur. Sie können diesen Hinweis ignorieren, wenn in "
        "der "
        "Gemarkung keine Flur vorhanden ist. Bitte lassen Sie in diesem Fall das entsprechende Feld frei und "
        "nehmen Sie keine Eintragung vor."};
    // The address lies in the section Lage, one level above the sub-section to which the Flur
    // belongs.
    static const FieldReferences streetAddress{nubo::forms::ref(kLage.field("Str_2")),
                                               nubo::forms::ref(kLage.field("HausNr_2"))};
    // The sub-section as a whole, Flur included. Together with the empty Flur the condition can
    // hold only when another field of the sub-section is filled, so an untouched sub-section gives
    // no hint.
    static const FieldReferences subSection{nubo::forms::ref(kGemarkungFlurstueck.group())};
    static const FieldReferences flur{nubo::forms::ref(kGemarkungFlurstueck.field("Flur"))};
    // Runs in the space of the sub-section, since the finding is placed at its field Flur. With a
    // street given the hint stays away, as the cadastral entries then no longer stand in for the
    // address.
    runRule(c, outer, def, kGemarkungFlurstueck.space, [](Eval& x) {
        return x.isEmpty(streetAddress) && x.isContainerFilled(subSection) && x.isEmpty(flur);
    });
}

}  // namespace nubo_grundsteueraendazbw_2
