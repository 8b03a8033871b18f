// Main form GW1, "Mitwirkung": a client number needs the preparer's name and street address and the statement
// that a member of the tax-advising professions took part; once the group is given, the preparer's name,
// street, postcode and town and telephone number.

#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw1/Sections.h"
#include "grundsteuerwert/gw1/Templates.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using namespace gw1;
using nubo_grundsteuerwert_2::templates::RequiredField;
using quarinrules_54_0::FieldReferences;

namespace {

// The group is present and its field X is empty.
const RequiredField kPreparerFields[] = {
    {{"GW1_064", "/GW1/Mitwirkung/GW1_064", kError, "E7411902",
      "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben Sie "
      "den Namen des/der Mitwirkenden an."},
     "E7411902"},
    {{"GW1_065", "/GW1/Mitwirkung/GW1_065", kHint, "E7412101",
      "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben Sie "
      "Straße, Hausnummer und gegebenenfalls einen Hausnummerzusatz zur Adresse des/der Mitwirkenden an."},
     "E7412101"},
    {{"GW1_066", "/GW1/Mitwirkung/GW1_066", kError, "E7416201",
      "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben Sie "
      "die Postleitzahl und den Ort zur Adresse des/der Mitwirkenden an."},
     "E7416201"},
    {{"GW1_067", "/GW1/Mitwirkung/GW1_067", kHint, "E7416301",
      "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben Sie "
      "die Telefonnummer des/der Mitwirkenden an, unter der das Finanzamt Rückfragen telefonisch klären "
      "kann."},
     "E7416301"},
};

// Pairs the row with the "Mitwirkung" section for the shared template. Since the template first
// asks for the group to be present, a declaration made without a preparer raises none of the four
// rules.
void preparerField(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    nubo_grundsteuerwert_2::templates::requiredField(c, outer, kMitwirkung,
                                                     familyMember(kPreparerFields, id));
}

// Trigger of GW1_062 and GW1_063. Kept as a list because isFilled takes one, and static so that
// both lambdas can reach it without capturing.
const FieldReferences& clientNumber() {
    static const FieldReferences field{nubo::forms::ref(kMitwirkung.field("E7416501"))};
    return field;
}

}  // namespace

// The finding is anchored at the name whichever of the three fields is empty. With name and street
// given but postcode and town missing, it still points to the name, and GW1_066 marks the missing
// field itself.
void mvk_GW1_062(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_062", "/GW1/Mitwirkung/GW1_062", kError, "E7411902",
        "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Steuererklärung vorbehalten, daher "
        "müssen "
        "bei Angabe einer Mandantennummer auch Angaben zum Namen und zur Straßenadresse (bestehend aus "
        "Straße "
        "und Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der Erklärung getätigt werden."};
    // Three fields cover the whole address: street and house number share one field, and so do
    // postcode and town.
    static const FieldReferences nameAndAddress{nubo::forms::ref(kMitwirkung.field("E7411902")),
                                                nubo::forms::ref(kMitwirkung.field("E7412101")),
                                                nubo::forms::ref(kMitwirkung.field("E7416201"))};
    // isAnyEmpty makes one gap enough. With isEmpty on the list in its place, the rule would no
    // longer say that each single part is needed.
    runRule(c, outer, def, kMitwirkung.space,
            [](Eval& x) { return x.isFilled(clientNumber()) && x.isAnyEmpty(nameAndAddress); });
}

// A hint and not an error, because a client number only suggests that a tax adviser took part. It
// is anchored at the client number, the entry that looks implausible, and not at the missing
// statement.
void mvk_GW1_063(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_063", "/GW1/Mitwirkung/GW1_063", kHint, "E7416501",
        "Es wurden Angaben im Feld Mandantennummer getätigt, die Mitwirkung eines Angehörigen der "
        "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes wurde jedoch nicht "
        "angegeben. Da die Mandantennummer in der Regel von Angehörigen der steuerberatenden Berufe "
        "verwendet "
        "wird, erscheint dies unplausibel. Sofern die Steuererklärung unter Mitwirkung eines Angehörigen der "
        "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes erfolgt ist, geben Sie "
        "dies "
        "bitte entsprechend an."};
    static const FieldReferences professional{nubo::forms::ref(kMitwirkung.field("E7415801"))};
    // Independent of GW1_062: a client number entered alone raises both, the error for name and
    // address and this hint for the statement.
    runRule(c, outer, def, kMitwirkung.space,
            [](Eval& x) { return x.isFilled(clientNumber()) && x.isEmpty(professional); });
}

// The name is required for any preparer, with or without a client number. If a client number is
// given too, an empty name is reported by GW1_062 as well.
void mvk_GW1_064(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    preparerField(c, outer, "GW1_064");
}

// On its own a missing street is only a hint. It becomes an error through GW1_062 once a client
// number is given.
void mvk_GW1_065(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    preparerField(c, outer, "GW1_065");
}

// Postcode and town form one field, so the rule cannot tell which of the two is missing and asks
// for both. Unlike the street, it is an error even without a client number.
void mvk_GW1_066(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    preparerField(c, outer, "GW1_066");
}

// The telephone number is not part of the list in GW1_062, so its absence remains a hint in every
// case.
void mvk_GW1_067(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    preparerField(c, outer, "GW1_067");
}

}  // namespace nubo_grundsteuerbw_2
