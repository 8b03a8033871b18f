// The participation block of the signature (/Aenderungsanzeige/Unterschrift/Mitwirkung): a block that is used
// names the person with address and telephone number; a client number belongs to an adviser with name and
// address; a ticked advice box needs the name.

#include "grundsteueraendaz/RuleDeclarations.h"
#include "grundsteueraendaz/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"

namespace nubo_grundsteueraendaz_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

namespace {

// Adjacent string literals are joined at compile time, so this prefix has to remain a plain
// literal and keep its trailing space: GW5_601 to GW5_604 continue it directly with the missing
// item, as in "Bitte geben Sie den Namen".
#define NUBO_MITWIRKUNG                                                                              \
    "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Grundsteueränderungsanzeige " \
    "getätigt. Bitte "                                                                              \
    "geben Sie "
// Has no space at either end, so the literals around it must supply them. It stands in
// mid-sentence twice in GW5_606 and once in GW5_607.
#define NUBO_ADVISER                                                                                        \
    "Mitwirkung einer selbständig und eigenverantwortlich tätigen und zur Hilfeleistung in Steuersachen " \
    "nach den "                                                                                             \
    "§§ 3 und 4 des Steuerberatungsgesetzes befugten Person oder Vereinigung"

// The conditions of a row are joined by "and". A block with nothing but Tel_2 in it meets this row
// and those of GW5_602 and GW5_603, which gives a separate finding at each missing field, while
// GW5_604 stays silent.
const ConjunctRule kGW5_601{{"GW5_601", "/Aenderungsanzeige/Unterschrift/Mitwirkung/GW5_601", kError, "Name",
                             NUBO_MITWIRKUNG "den Namen des/der Mitwirkenden an."},
                            {containerFilled(), empty({"Name"})}};
const ConjunctRule kGW5_602{
    {"GW5_602", "/Aenderungsanzeige/Unterschrift/Mitwirkung/GW5_602", kError, "Str_HausNr",
     NUBO_MITWIRKUNG "Straße, Hausnummer und gegebenenfalls einen Hausnummerzusatz zur Adresse "
                     "des/der Mitwirkenden an."},
    {containerFilled(), empty({"Str_HausNr"})}};
const ConjunctRule kGW5_603{
    {"GW5_603", "/Aenderungsanzeige/Unterschrift/Mitwirkung/GW5_603", kError, "Plz_Ort",
     NUBO_MITWIRKUNG "Postleitzahl und Ort zur Adresse des/der Mitwirkenden an."},
    {containerFilled(), empty({"Plz_Ort"})}};
// Same test as the three rows above, but a hint: a missing telephone number does not count as an
// error the way a missing name or address does.
const ConjunctRule kGW5_604{
    {"GW5_604", "/Aenderungsanzeige/Unterschrift/Mitwirkung/GW5_604", kHint, "Tel_2",
     NUBO_MITWIRKUNG "die Telefonnummer des/der Mitwirkenden an, unter der das Finanzamt "
                     "Rückfragen telefonisch klären kann."},
    {containerFilled(), empty({"Tel_2"})}};
// One gap among the three fields is enough, and the finding stands at Name whichever field is
// missing. With Mandantennr "77", Name "Kanzlei", Str_HausNr "Ring 4" and no Plz_Ort, this row
// reports at Name and GW5_603 reports the same gap at Plz_Ort.
const ConjunctRule kGW5_605{{"GW5_605", "/Aenderungsanzeige/Unterschrift/Mitwirkung/GW5_605", kError, "Name",
                             "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der "
                             "Grundsteueränderungsanzeige vorbehalten, daher "
                             "müssen bei Angabe einer Mandantennummer auch Angaben zum Namen und zur "
                             "Straßenadresse (bestehend aus Straße und "
                             "Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der "
                             "Grundsteueränderungsanzeige getätigt werden. "
                             "Bitte ergänzen Sie die fehlenden Angaben."},
                            {filled({"Mandantennr"}), anyEmpty({"Name", "Str_HausNr", "Plz_Ort"})}};
// Only a hint, because the client number makes an adviser likely but does not prove one. It
// reports at the empty box, the field the user would have to fill, and is independent of GW5_605:
// a number without name and box meets both rows.
const ConjunctRule kGW5_606{
    {"GW5_606", "/Aenderungsanzeige/Unterschrift/Mitwirkung/GW5_606", kHint, "Steuerberatung",
     "Es wurden Angaben im Feld Mandantennummer getätigt, die " NUBO_ADVISER
     " wurde jedoch nicht angegeben. Da die "
     "Mandantennummer in der Regel von Angehörigen der steuerberatenden Berufe verwendet wird, erscheint "
     "dies "
     "unplausibel. Sofern die Grundsteueränderungsanzeige unter " NUBO_ADVISER
     " erfolgt ist, geben Sie dies bitte "
     "entsprechend an."},
    {filled({"Mandantennr"}), empty({"Steuerberatung"})}};
// A ticked box already puts the block in use, so with an empty Name this row and GW5_601 both
// report at Name; this one adds the reason that comes from the box.
const ConjunctRule kGW5_607{{"GW5_607", "/Aenderungsanzeige/Unterschrift/Mitwirkung/GW5_607", kError, "Name",
                             "Es wurde angegeben, dass die Grundsteueränderungsanzeige unter " NUBO_ADVISER
                             " erstellt wurde, der Name des "
                             "oder der Mitwirkenden wurde jedoch nicht angegeben."},
                            {filled({"Steuerberatung"}), empty({"Name"})}};

#undef NUBO_MITWIRKUNG
#undef NUBO_ADVISER

}  // namespace

// The section passed here decides what the row means: containerFilled() has no argument and the
// rows use bare field names, so both are resolved against kMitwirkung, with its fields at (-2, 1,
// 1, 1, 1). The entries below must pass the same section, or their rows would test another
// container.
void mvk_GW5_601(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kMitwirkung, kGW5_601);
}
void mvk_GW5_602(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kMitwirkung, kGW5_602);
}
void mvk_GW5_603(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kMitwirkung, kGW5_603);
}
void mvk_GW5_604(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kMitwirkung, kGW5_604);
}
void mvk_GW5_605(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kMitwirkung, kGW5_605);
}
void mvk_GW5_606(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kMitwirkung, kGW5_606);
}
void mvk_GW5_607(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kMitwirkung, kGW5_607);
}

}  // namespace nubo_grundsteueraendaz_2
