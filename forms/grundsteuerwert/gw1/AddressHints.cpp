// Main form GW1: incomplete names and addresses of the receiving proxy, the community, the owners and their legal
// representatives. Two families, one template with its members as rows of data: the second name line without the
// first, and street or house number without a post-office box.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// Family 2, second name line without the first: isContainerFilled(C) and isFilled(L2) and isEmpty(L1).
// Family 3, street or house number without post-office box: isContainerFilled(C) and isEmpty(P) and isEmpty(F).
struct GroupMember {
    // Also the last part of path in each row below, so the two have to be changed together.
    const char* id;
    const char* path;
    // Supplies the group reference, the field references and the space the rule runs over; held by
    // address, so the section must outlive the row.
    const Section* section;
    // first and anchor have the same type, so swapping them compiles. In family 3 the condition
    // would stay the same, as both fields are tested for empty, but the hint would move to the
    // post-office box field.
    const char* first;   // L2 (family 2) or P (family 3)
    const char* anchor;  // L1 or F, also the anchor
    // Changes only the test on first: filled when true, empty when false. The anchor has to be
    // empty in both families.
    bool secondLine;     // family 2
    const char* message;
};

// Turns one row into a complete rule: the row gives the definition and, through its section, the
// three references, and runRule gets the condition together with the section's space. A new member
// of either family therefore needs just a row and a call.
void runGroup(MainValidatorController& c, const OuterIndices& outer, const GroupMember& m) {
    const RuleDef def{m.id, m.path, kHint, m.anchor, m.message};
    // The three lists are locals that the lambda captures by reference, so they have to stay in
    // this scope until runRule returns.
    const FieldReferences group{nubo::forms::ref(m.section->group())};
    const FieldReferences first{nubo::forms::ref(m.section->field(m.first))};
    const FieldReferences anchor{nubo::forms::ref(m.section->field(m.anchor))};
    runRule(c, outer, def, m.section->space, [&](Eval& x) {
        // The group test matters most in family 3: its two other tests ask for empty fields, so
        // without it a group left blank altogether would meet the condition and draw a hint.
        return x.isContainerFilled(group) && (m.secondLine ? x.isFilled(first) : x.isEmpty(first)) &&
               x.isEmpty(anchor);
    });
}

}  // namespace

// With E7404611 filled and E7404613 empty the condition holds and the hint is anchored at
// E7404613; once both are filled it no longer holds.
void mvk_GW1_905(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Static, so the row is built once and reused by later calls; the function itself keeps no
    // state between runs.
    static const GroupMember m{
        "GW1_905", "/GW1/Empfangsv/GW1_905", &kEmpfangsv, "E7404611", "E7404613", true,
        "Sie haben bei der Empfangsvollmacht die Angabe \"Name/Firma Zeile 2\" ausgefüllt. Im Feld \"Vorname/Firma "
        "Zeile 1\" wurden jedoch keine Angaben gemacht. Bei einer Firma verwenden Sie bitte zunächst die "
        "Angabemöglichkeit \"Firma Zeile 1\", bevor Sie die Angabemöglichkeit \"Firma Zeile 2\" verwenden. Bei einer "
        "Person ergänzen Sie bitte den Vornamen, sofern dieser existiert."};
    runGroup(c, outer, m);
}

// Shares the post-office box field E7404627 with GW1_907. If the group is filled but box, street
// and house number are all empty, both rules give their hint, each at its own field; a filled
// E7404627 silences both.
void mvk_GW1_906(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{"GW1_906", "/GW1/Empfangsv/GW1_906", &kEmpfangsv, "E7404627",
                               "E7404624", false,
                               "Bei der Empfangsvollmacht wurde keine Angabe zur Straße gemacht. Sofern die Adresse "
                               "eine Straße beinhaltet, ergänzen Sie diese bitte."};
    runGroup(c, outer, m);
}

void mvk_GW1_907(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{"GW1_907", "/GW1/Empfangsv/GW1_907", &kEmpfangsv, "E7404627",
                               "E7404625", false,
                               "Bei der Empfangsvollmacht wurde keine Angaben zur Hausnummer gemacht. Sofern die "
                               "Adresse eine Hausnummer beinhaltet, ergänzen Sie diese bitte."};
    runGroup(c, outer, m);
}

// Same pattern for the community: GW1_908 and GW1_909 both test E7413702 and differ in the anchor,
// E7413501 for the street and E7413601 for the house number.
void mvk_GW1_908(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{
        "GW1_908", "/GW1/Ang_Gemeinschaften/GW1_908", &kGemeinschaften, "E7413702",
        "E7413501", false,
        "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen Namen "
        "wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie diese bitte."};
    runGroup(c, outer, m);
}

void mvk_GW1_909(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{
        "GW1_909", "/GW1/Ang_Gemeinschaften/GW1_909", &kGemeinschaften, "E7413702",
        "E7413601", false,
        "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen Namen "
        "wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, ergänzen Sie diese "
        "bitte."};
    runGroup(c, outer, m);
}

// Family 2 again, so the fourth value is the second name line, E7404511, and the fifth the first
// line, E7404513.
void mvk_GW1_910(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{
        "GW1_910", "/GW1/Eigentuemer/GW1_910", &kEigentuemer, "E7404511", "E7404513", true,
        "Sie haben beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem/der Beteiligten die Angabe \"Name / "
        "Firma Zeile 2\" ausgefüllt. Im Feld \"Vorname / Firma Zeile 1\" wurde jedoch keine Angabe gemacht. Bei einer "
        "Firma verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname / Firma Zeile 1\" bevor Sie die "
        "Angabemöglichkeit \"Name / Firma Zeile 2\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, "
        "sofern dieser existiert."};
    runGroup(c, outer, m);
}

// Here the second line, E7415301, has the higher number, whereas in GW1_905 and GW1_910 it has the
// lower one. The order of the field numbers therefore does not tell which line is which.
void mvk_GW1_913(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{
        "GW1_913", "/GW1/Eigentuemer/Ges_Vertreter/GW1_913", &kGesVertreter, "E7415301", "E7415201", true,
        "Sie haben beim gesetzlichen Vertreter/der gesetzlichen Vertreterin die Angabe \"Name/Firma Zeile 2\" "
        "ausgefüllt. Im Feld \"Vorname/Firma Zeile 1\" wurden jedoch keine Angaben gemacht. Bei einer Firma verwenden "
        "Sie bitte zunächst die Angabemöglichkeit \"Firma Zeile 1\", bevor Sie die Angabemöglichkeit \"Firma Zeile "
        "2\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser existiert."};
    runGroup(c, outer, m);
}

// Holds when the representative's group is filled while E7415602 and E7415401 are both empty. An
// address with only a post-office box gives no hint, because E7415602 is then filled.
void mvk_GW1_914(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{"GW1_914", "/GW1/Eigentuemer/Ges_Vertreter/GW1_914", &kGesVertreter,
                               "E7415602", "E7415401", false,
                               "Beim gesetzlichen Vertreter/der gesetzlichen Vertreterin wurde keine Angabe zur Straße "
                               "gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie diese bitte."};
    runGroup(c, outer, m);
}

// Differs from GW1_914 in anchor and message only, so a change of the box field E7415602 has to be
// made in both rows.
void mvk_GW1_915(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{"GW1_915", "/GW1/Eigentuemer/Ges_Vertreter/GW1_915", &kGesVertreter,
                               "E7415602", "E7415501", false,
                               "Beim gesetzlichen Vertreter/der gesetzlichen Vertreterin wurde keine Angabe zur "
                               "Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, ergänzen Sie diese "
                               "bitte."};
    runGroup(c, outer, m);
}

}  // namespace nubo_grundsteuerwert_2
