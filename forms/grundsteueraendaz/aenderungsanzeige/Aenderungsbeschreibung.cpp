// The description of the change (/Aenderungsanzeige/Aenderungsbeschreibung): the free text is given, and a
// party with an address-optional salutation key and no address at all is asked for a contact person in it.

#include "grundsteueraendaz/RuleDeclarations.h"
#include "grundsteueraendaz/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"

#include <vector>

namespace nubo_grundsteueraendaz_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

// Over the person obliged to notify: isContainerFilled, isFilled(AnredeId_0), isOneOf(AnredeId_0,
// address-optional keys), isEmpty(every address part); then either isFilled(free text) or else isEmpty(free
// text), which holds whatever the free text contains.
void mvk_GW5_117_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW5_117", "/Aenderungsanzeige/Aenderungsbeschreibung/GW5_117_Bund_BW_BY_HH_NI", kHint,
        "Aenderungsbeschreibung_Freitext",
        "Bei der anzeigepflichtigen Person/Gesellschaft/Gemeinschaft wurde keine Adresse angegeben. Sofern "
        "für eine "
        "Erbengemeinschaft, Bruchteilsgemeinschaft oder Gemeinschaft ohne geschäftsüblichen Namen ggf. keine "
        "Anschrift vorhanden ist, geben Sie für etwaige Rückfragen des Finanzamts bitte im Freitextfeld des "
        "Abschnitts \"Beschreibung der Änderung/Mitteilung an das Finanzamt\" zusätzlich den Vor- und "
        "Nachnamen, die "
        "Anschrift und die Telefonnummer der Person an, die für die Erstellung der "
        "Grundsteueränderungsanzeige "
        "verantwortlich ist."};
    static const std::vector<Conjunct> withoutAddress{
        containerFilled(), filled({"AnredeId_0"}), oneOf("AnredeId_0", kAddressOptional),
        empty({"Str_0", "HausNr_0", "HausNrZu_0", "Plz_0", "Postfach_0", "Ort_0", "AuslPlz_0", "StaatId_0"})};
    static const std::vector<Conjunct> textGiven{filled({"Aenderungsbeschreibung_Freitext"})};
    static const std::vector<Conjunct> textEmpty{empty({"Aenderungsbeschreibung_Freitext"})};
    runRule(c, outer, def, kAenderungsbeschreibung.space, [](Eval& x) {
        return conjunction(x, kAnzeigepflichtige, withoutAddress) &&
               (conjunction(x, kAenderungsbeschreibung, textGiven) ||
                conjunction(x, kAenderungsbeschreibung, textEmpty));
    });
}

void mvk_GW5_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const ConjunctRule rule{
        {"GW5_801", "/Aenderungsanzeige/Aenderungsbeschreibung/GW5_801", kError,
         "Aenderungsbeschreibung_Freitext",
         "Sie haben keine Angaben im \"Freitextfeld\" gemacht. Beschreiben Sie bitte im \"Freitextfeld\" des "
         "Abschnitts \"Beschreibung der Änderungen / Mitteilung an das Finanzamt\" die Änderungen bzw. "
         "Anträge "
         "möglichst detailliert, um Rückfragen des Finanzamts zu vermeiden. Geben Sie insbesondere an, wann "
         "die "
         "jeweilige Änderung bzw. die Antragsvoraussetzung eingetreten ist."},
        {empty({"Aenderungsbeschreibung_Freitext"})}};
    runConjunctRule(c, outer, kAenderungsbeschreibung, rule);
}

}  // namespace nubo_grundsteueraendaz_2
