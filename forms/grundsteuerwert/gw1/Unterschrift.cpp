// Main form GW1, "Mitwirkung" (lines 59 to 68): the person who assisted in preparing the declaration.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"
#include "grundsteuerwert/gw1/Templates.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// Two separate fields can hold a client number. The rules below test them with isAnyFilled, so
// either one is enough to trigger them.
const FieldReferences& clientNumbers() {
    static const FieldReferences fields{ref("E7416501@-2@1@1@1@1"), ref("E7416701@-2@1@1@1@1")};
    return fields;
}

// The group holds something and its field X is empty.
const templates::RequiredField kAssistanceFields[] = {
    {{"GW1_064", "/GW1/Unterschrift/Mitwirkung/GW1_064", kError, "E7415901",
      "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben Sie "
      "den "
      "Namen des/der Mitwirkenden an."},
     "E7415901"},
    {{"GW1_065", "/GW1/Unterschrift/Mitwirkung/GW1_065", kHint, "E7416101",
      "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben Sie "
      "Straße, "
      "Hausnummer und gegebenenfalls einen Hausnummerzusatz zur Adresse des/der Mitwirkenden an."},
     "E7416101"},
    {{"GW1_066", "/GW1/Unterschrift/Mitwirkung/GW1_066", kError, "E7416201",
      "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben Sie "
      "die "
      "Postleitzahl und den Ort zur Adresse des/der Mitwirkenden an."},
     "E7416201"},
    {{"GW1_067", "/GW1/Unterschrift/Mitwirkung/GW1_067", kHint, "E7416301",
      "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben Sie "
      "die "
      "Telefonnummer des/der Mitwirkenden an, unter der das Finanzamt Rückfragen telefonisch klären kann."},
     "E7416301"},
};

// Ties the rows above to kMitwirkung, so a row needs only its definition and field id. The id
// passed in must be that of a row in the table.
void assistanceField(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    templates::requiredField(c, outer, kMitwirkung, familyMember(kAssistanceFields, id));
}

}  // namespace

// A client number calls for the assistant's name and address. Unlike the rows of
// kAssistanceFields, this rule starts from the client number and not from the group as a whole.
void mvk_GW1_062(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_062", "/GW1/Unterschrift/Mitwirkung/GW1_062", kError, "E7415901",
        "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Steuererklärung vorbehalten, daher "
        "müssen bei "
        "Angabe einer Mandantennummer auch Angaben zum Namen und zur Straßenadresse (bestehend aus Straße "
        "und "
        "Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der Erklärung getätigt werden."};
    // Three fields cover the whole demand, since E7416101 takes street and house number together
    // and E7416201 takes postcode and town. The list is static, so the lambda below can use it
    // without a capture.
    static const FieldReferences nameAndAddress{ref("E7415901@-2@1@1@1@1"), ref("E7416101@-2@1@1@1@1"),
                                                ref("E7416201@-2@1@1@1@1")};
    // isAnyEmpty reports as soon as one of the three is missing, where isEmpty would wait until
    // all are. With a client number, a name and a postcode but no street, the rule still reports.
    runRule(c, outer, def, kMitwirkung.space,
            [](Eval& x) { return x.isAnyFilled(clientNumbers()) && x.isAnyEmpty(nameAndAddress); });
}

// Has the same trigger as GW1_062 but asks for E7415801 and is only a hint. The two are
// independent: a client number with name, address and E7415801 all empty triggers both.
void mvk_GW1_063(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_063", "/GW1/Unterschrift/Mitwirkung/GW1_063", kHint, "E7416501",
        "Es wurden Angaben im Feld Mandantennummer getätigt, die Mitwirkung eines Angehörigen der "
        "steuerberatenden "
        "Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes wurde jedoch nicht angegeben. Da die "
        "Mandantennummer in der Regel von Angehörigen der steuerberatenden Berufe verwendet wird, erscheint "
        "dies "
        "unplausibel. Sofern die Steuererklärung unter Mitwirkung eines Angehörigen der steuerberatenden "
        "Berufe im "
        "Sinne der §§ 3 und 4 des Steuerberatergesetzes erfolgt ist, geben Sie dies bitte entsprechend an."};
    // A list with a single entry, because isEmpty takes a list of references.
    static const FieldReferences professional{ref("E7415801@-2@1@1@1@1")};
    runRule(c, outer, def, kMitwirkung.space,
            [](Eval& x) { return x.isAnyFilled(clientNumbers()) && x.isEmpty(professional); });
}

// Like the three rules after it, this one only names its row. A group with several of these fields
// empty is reported once for each of them, at the field concerned.
void mvk_GW1_064(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    assistanceField(c, outer, "GW1_064");
}

void mvk_GW1_065(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    assistanceField(c, outer, "GW1_065");
}

// The error among the two address rules; the missing street in GW1_065 is only a hint.
void mvk_GW1_066(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    assistanceField(c, outer, "GW1_066");
}

void mvk_GW1_067(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    assistanceField(c, outer, "GW1_067");
}

// Starts from E7415801, the field whose absence GW1_063 reports, so those two can't both apply. It
// can coincide with GW1_062: with E7415801 and a client number filled but no name, both report at
// E7415901.
void mvk_GW1_711(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_711", "/GW1/Unterschrift/Mitwirkung/GW1_711", kError, "E7415901",
                             "Es wurde angegeben, dass die Steuererklärung unter Mitwirkung eines "
                             "Angehörigen der steuerberatenden Berufe "
                             "im Sinne der §§ 3 und 4 des Steuerberatungsgesetzes erstellt wurde, der Name "
                             "des oder der Mitwirkenden wurde "
                             "jedoch nicht angegeben."};
    static const FieldReferences assisted{ref("E7415801@-2@1@1@1@1")};
    static const FieldReferences name{ref("E7415901@-2@1@1@1@1")};
    runRule(c, outer, def, kMitwirkung.space,
            [](Eval& x) { return x.isFilled(assisted) && x.isEmpty(name); });
}

}  // namespace nubo_grundsteuerwert_2
