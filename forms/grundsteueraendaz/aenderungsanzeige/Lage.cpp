// The location of the property (/Aenderungsanzeige/Lage): that it is given, a house-number suffix only with a
// house number, and the street, house number and postcode asked for where they are known.

#include "grundsteueraendaz/RuleDeclarations.h"
#include "grundsteueraendaz/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"

namespace nubo_grundsteueraendaz_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

namespace {

#define NUBO_LAGE "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft wurde "

const ConjunctRule kGW5_200{{"GW5_200", "/Aenderungsanzeige/Lage/GW5_200", kError, "Ort_2",
                             "Sie haben keine Angaben zur Lage des Grundstücks / Betriebs der Land- und "
                             "Forstwirtschaft gemacht. Bitte ergänzen Sie Ihre Angaben."},
                            {containerEmpty()}};
const ConjunctRule kGW5_201{{"GW5_201", "/Aenderungsanzeige/Lage/GW5_201_Bund_BW", kHint, "Str_2",
                             NUBO_LAGE "die Straße / Lagebezeichnung nicht angegeben. Sofern die Straße / "
                                       "Lagebezeichnung bekannt ist, ergänzen Sie diese bitte."},
                            {containerFilled(), empty({"Str_2"})}};
const ConjunctRule kGW5_202{{"GW5_202", "/Aenderungsanzeige/Lage/GW5_202", kHint, "HausNr_2",
                             NUBO_LAGE "die Hausnummer nicht angegeben. Sofern die Hausnummer bekannt ist, ergänzen "
                                       "Sie diese bitte."},
                            {containerFilled(), empty({"HausNr_2"})}};
const ConjunctRule kGW5_203{{"GW5_203", "/Aenderungsanzeige/Lage/GW5_203", kError, "HausNrZu_2",
                             "Sie haben einen Hausnummerzusatz angegeben jedoch keine Hausnummer. Ein "
                             "Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden."},
                            {filled({"HausNrZu_2"}), empty({"HausNr_2"})}};
const ConjunctRule kGW5_204{{"GW5_204", "/Aenderungsanzeige/Lage/GW5_204", kHint, "Plz_2",
                             NUBO_LAGE "die Postleitzahl nicht angegeben. Sofern die Postleitzahl bekannt ist, "
                                       "ergänzen Sie diese bitte."},
                            {containerFilled(), empty({"Str_2", "HausNr_2"}), empty({"Plz_2"})}};

#undef NUBO_LAGE

}  // namespace

void mvk_GW5_200(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runConjunctRule(c, outer, kLage, kGW5_200); }
void mvk_GW5_201_Bund_BW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runConjunctRule(c, outer, kLage, kGW5_201); }
void mvk_GW5_202(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runConjunctRule(c, outer, kLage, kGW5_202); }
void mvk_GW5_203(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runConjunctRule(c, outer, kLage, kGW5_203); }
void mvk_GW5_204(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runConjunctRule(c, outer, kLage, kGW5_204); }

}  // namespace nubo_grundsteueraendaz_2
