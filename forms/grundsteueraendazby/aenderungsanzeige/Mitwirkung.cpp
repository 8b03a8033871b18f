// The participation block of the signature (/Aenderungsanzeige/Unterschrift/Mitwirkung): a block that is
// used, a client number and a ticked advice box each need a first name or a name; a client number also the
// address.

#include "grundsteueraendazby/RuleDeclarations.h"
#include "grundsteueraendazby/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"

namespace nubo_grundsteueraendazby_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;
using quarinrules_54_0::FieldReferences;

namespace {

// The conditions in the list must all hold. The error appears when something in the block is
// filled and both Vorname and Name are empty; either of the two is enough to avoid it. It is
// attached to Name in any case.
const ConjunctRule kGW5_601{
    {"GW5_601", "/Aenderungsanzeige/Unterschrift/Mitwirkung/GW5_601", kError, "Name",
     "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser "
     "Grundsteueränderungsanzeige getätigt. Bitte geben Sie den Namen bzw. den Firmennamen "
     "des/der Mitwirkenden an."},
    {containerFilled(), empty({"Vorname", "Name"})}};
// Same test on the names as in GW5_601, but triggered by the advice box Steuerberatung itself,
// with a text that speaks of that box.
const ConjunctRule kGW5_607{
    {"GW5_607", "/Aenderungsanzeige/Unterschrift/Mitwirkung/GW5_607", kError, "Name",
     "Es wurde angegeben, dass die Grundsteueränderungsanzeige unter Mitwirkung einer "
     "selbständig und eigenverantwortlich tätigen und zur Hilfeleistung in Steuersachen "
     "nach den §§ 3 und 4 des Steuerberatungsgesetzes befugten Person oder Vereinigung "
     "erstellt wurde, der Name bzw. der Firmenname des oder der Mitwirkenden wurde jedoch "
     "nicht angegeben."},
    {filled({"Steuerberatung"}), empty({"Vorname", "Name"})}};

}  // namespace

void mvk_GW5_601(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kMitwirkung, kGW5_601);
}

// isFilled(Mandantennr) and (isEmpty(Name, Vorname) or isAnyEmpty(Str_HausNr, Plz_Ort)).
void mvk_GW5_605(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The finding is attached to Name even when the names are complete and only part of the
    // address is missing; the text therefore asks for both.
    static const RuleDef def{
        "GW5_605", "/Aenderungsanzeige/Unterschrift/Mitwirkung/GW5_605", kError, "Name",
        "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der "
        "Grundsteueränderungsanzeige vorbehalten, daher müssen bei Angabe einer "
        "Mandantennummer auch Angaben zum Namen bzw. zum Firmennamen und zur Straßenadresse "
        "(bestehend aus Straße und Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an "
        "der Grundsteueränderungsanzeige getätigt werden. Bitte ergänzen Sie die fehlenden "
        "Angaben."};
    static const FieldReferences clientNumber{nubo::forms::ref(kMitwirkung.field("Mandantennr"))};
    // Tested with isEmpty, which holds only if both are empty, so a first name or a name alone
    // will do.
    static const FieldReferences names{nubo::forms::ref(kMitwirkung.field("Name")),
                                       nubo::forms::ref(kMitwirkung.field("Vorname"))};
    // Tested with isAnyEmpty, so street with house number and postcode with town are both
    // required.
    static const FieldReferences address{nubo::forms::ref(kMitwirkung.field("Str_HausNr")),
                                         nubo::forms::ref(kMitwirkung.field("Plz_Ort"))};
    // Unlike GW5_601 and GW5_607 this condition contains an "or", so it is written out instead of
    // given as a list of conditions. With Mandantennr, Name and Str_HausNr filled but Plz_Ort
    // empty, the names pass, the address does not, and the error is raised. Without a client
    // number neither part matters. The parentheses are needed, since && binds tighter than ||.
    runRule(c, outer, def, kMitwirkung.space,
            [](Eval& x) { return x.isFilled(clientNumber) && (x.isEmpty(names) || x.isAnyEmpty(address)); });
}

void mvk_GW5_607(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kMitwirkung, kGW5_607);
}

}  // namespace nubo_grundsteueraendazby_2
