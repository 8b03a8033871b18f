// The location of the property (/Aenderungsanzeige/Lage): a postcode outside Bavaria.

#include "grundsteueraendazby/RuleDeclarations.h"
#include "grundsteueraendazby/aenderungsanzeige/Sections.h"

#include "frame/PrefixLeaves.h"

namespace nubo_grundsteueraendazby_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;
using quarinrules_54_0::FieldReferences;

// isFilled(Plz_2) and it begins neither with 63 nor with 8 nor with 9.
void mvk_GW5_205_BY(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW5_205", "/Aenderungsanzeige/Lage/GW5_205_BY", kHint, "Plz_2",
        "Sie haben möglicherweise bei \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" die "
        "Postleitzahl einer Gemeinde außerhalb Bayerns eingegeben. Dies passt nicht zum angegebenen "
        "Aktenzeichen "
        "des Bundeslands Bayern. Bitte überprüfen Sie Ihre Angaben."};
    static const FieldReference postcode = nubo::forms::ref(kLage.field("Plz_2"));
    // Holds the same field once more, as the list isFilled takes, while the digit comparison takes
    // the single reference. It is built from postcode and must therefore follow it.
    static const FieldReferences postcodes{postcode};
    // An empty postcode fails the first condition and gives no hint. "60311" starts with neither
    // 63, 8 nor 9 and is reported; "63739" matches 63 and "91183" matches 9, so both pass. The
    // lambda needs no capture because both references are static.
    runRule(c, outer, def, kLage.space, [](Eval& x) {
        return x.isFilled(postcodes) && leadingNumberIsNoneOf(x, postcode, kPostcodeRegions);
    });
}

}  // namespace nubo_grundsteueraendazby_2
