// Main form GW1, "Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft": the town is "Hamburg", the
// postcode one of Hamburg's, and the cadastral details give the district and the parcel together.

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/TownRows.h"
#include "grundsteuerhh/gw1/Sections.h"

#include "frame/ConjunctRows.h"
#include "frame/PrefixLeaves.h"

#include <string>
#include <vector>

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// The first two digits of the Hamburg postcodes.
const std::vector<std::string> kHamburgPostcodes{"20", "21", "22", "27"};

// A mirrored pair: each row is anchored at the field that is empty, so the message points to where
// the entry is missing. A district without a parcel meets GW1_802, a parcel without a district
// GW1_804; both given or both empty meets neither.
const ConjunctRule kCadastralDetails[] = {
    {{"GW1_802", "/GW1/Lage/Einz/GW1_802", kError, "E7403514",
      "Sie haben eine Gemarkung angegeben, aber keine Flurstücksnummer. Ergänzen Sie bitte die Angabe."},
     {filled({"E7403511"}), empty({"E7403514"})}},
    {{"GW1_804", "/GW1/Lage/Einz/GW1_804", kError, "E7403511",
      "Sie haben ein Flurstück angegeben, aber keine Gemarkung. Ergänzen Sie bitte die Angabe."},
     {filled({"E7403514"}), empty({"E7403511"})}},
};

}  // namespace

// An error, while the postcode rule below is a hint.
void mvk_GW1_402(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // E7401122 stands here twice, as the field of the message and as the field that is tested.
    // Both must stay the same, or the message would be attached to a field other than the one
    // compared.
    static const TownRow row{
        {"GW1_402", "/GW1/Lage/GW1_402", kError, "E7401122",
         "Im aktuell verwendeten Programmmodul \"GrundsteuerHH\" für die Erklärung zur Feststellung des "
         "Grundsteuerwerts im Bundesland Hamburg kann bei der Lage des Grundstücks / Betriebs der Land- und "
         "Forstwirtschaft als Ort nur \"Hamburg\" angegeben werden. Bitte verzichten Sie beim Ortsnamen "
         "Hamburg "
         "auf die Angabe von Stadtteilzusätzen wie beispielsweise \"-Altona\"."},
        &kLage,
        "E7401122"};
    requireHamburg(c, outer, row);
}

// isFilled(E7401121) and its first two digits are none of Hamburg's.
void mvk_GW1_HH_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_HH_801", "/GW1/Lage/GW1_HH_801", kHint, "E7401121",
        "Sie haben bei \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" die Postleitzahl "
        "einer "
        "Gemeinde außerhalb von Hamburg eingegeben. Dieses Formular können Sie nur für Grundbesitz innerhalb "
        "Hamburgs verwenden. Bitte überprüfen Sie Ihre Angaben."};
    // The same field is kept in two forms, alone for the comparison of the digits and as a list
    // for isFilled. The list is built from the single reference, which therefore has to be
    // declared first.
    static const FieldReference postcode = nubo::forms::ref(kLage.field("E7401121"));
    static const FieldReferences postcodes{postcode};
    runRule(c, outer, def, kLage.space, [](Eval& x) {
        // An empty postcode ends the condition before its digits are looked at. For example,
        // "20095" begins with 20 and passes, while "80331" begins with 80, which is not in the
        // list, and gives the hint.
        return x.isFilled(postcodes) && leadingNumberIsNoneOf(x, postcode, kHamburgPostcodes);
    });
}

// Both cadastral rules run at kLageEinz, the section below the one used for town and postcode.
void mvk_GW1_802(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kLageEinz, familyMember(kCadastralDetails, "GW1_802"));
}

void mvk_GW1_804(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kLageEinz, familyMember(kCadastralDetails, "GW1_804"));
}

}  // namespace nubo_grundsteuerhh_2
