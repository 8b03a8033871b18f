// The location of the property (/Aenderungsanzeige/Lage): the street asked for where it is known, and a
// postcode of Lower Saxony.

#include "grundsteueraendazni/RuleDeclarations.h"
#include "grundsteueraendazni/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"
#include "frame/PrefixLeaves.h"
#include "grundsteuerni/PostcodeRegions.h"

namespace nubo_grundsteueraendazni_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;
using quarinrules_54_0::FieldReferences;

namespace {

const ConjunctRule kGW5_201{
    {"GW5_201", "/Aenderungsanzeige/Lage/GW5_201_BY_HH_HE_NI", kHint, "Str_2",
     "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft wurde die "
     "Straße nicht angegeben. Sofern die Straße bekannt ist, ergänzen Sie diese bitte."},
    {containerFilled(), empty({"Str_2"})}};

}  // namespace

void mvk_GW5_201_BY_HH_HE_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kLage, kGW5_201);
}

// isFilled(Plz_2) and its first two digits are none of the postcode regions of Lower Saxony.
void mvk_GW5_205_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW5_205", "/Aenderungsanzeige/Lage/GW5_205_NI", kHint, "Plz_2",
        "Sie haben möglicherweise bei \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" die "
        "Postleitzahl einer Gemeinde außerhalb Niedersachsens eingegeben. Dies passt nicht zum angegebenen "
        "Aktenzeichen des Bundeslands Niedersachsen. Bitte überprüfen Sie Ihre Angaben."};
    static const FieldReference postcode = nubo::forms::ref(kLage.field("Plz_2"));
    static const FieldReferences postcodes{postcode};
    runRule(c, outer, def, kLage.space, [](Eval& x) {
        return x.isFilled(postcodes) &&
               leadingNumberIsNoneOf(x, postcode, nubo_grundsteuerni_2::kPostcodeRegions);
    });
}

}  // namespace nubo_grundsteueraendazni_2
