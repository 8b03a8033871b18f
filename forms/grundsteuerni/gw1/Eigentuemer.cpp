// Main form GW1, owners and their shares: no share above 1, a share of exactly 1/1 for sole ownership, and a
// share for every owner of spouses, a community by fractions (errors) or another community (hint); each
// owner's salutation, name, foreign address, tax and identification numbers, the name of a legal
// representative, and the town, street and house number of an address, which spouses may give at one of them
// only. Each rule walks the present owners of its main form; one row per rule.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw1/Sections.h"

#include <string>
#include <vector>

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// The reference is built on the first call and kept for the life of the program. kRules holds only
// lambdas that call this accessor, so filling the table does not depend on kAnteil having been set
// up first.
const FieldReference& numerator() {
    static const FieldReference field = nubo::forms::ref(kAnteil.field("E7404570"));
    return field;
}
// Kept apart from the numerator because the rules on the share read each part as a number of its
// own, while the checks for filled or empty take both at once through share().
const FieldReference& denominator() {
    static const FieldReference field = nubo::forms::ref(kAnteil.field("E7404571"));
    return field;
}
// Both halves of the share as one list. How strict a check is depends on the call made on it:
// GW1_601 needs both halves filled, GW1_1003 already objects when one is empty, and GW1_1004 and
// GW1_1005 speak up only when the whole share is empty.
const FieldReferences& share() {
    static const FieldReferences fields{numerator(), denominator()};
    return fields;
}
// A list with the owner group as its single entry, in the form the container checks take. Most
// conditions on an owner begin with it, because an owner that was never entered would otherwise
// pass every test for an empty field and be reported.
const FieldReferences& owner() {
    static const FieldReferences group{nubo::forms::ref(kEigentuemer.group())};
    return group;
}
// Used where the code itself is compared; the tests for a filled or empty salutation go through
// of() instead.
const FieldReference& salutation() {
    static const FieldReference field = nubo::forms::ref(kEigentuemer.field("E7404510"));
    return field;
}
// Fields of the owner the state stands on.
FieldReferences of(std::initializer_list<const char*> fields) {
    // The list is built anew on each call, in the order given, unlike the cached accessors above.
    // The names must be fields of the owner, since each is resolved through kEigentuemer.
    FieldReferences refs;
    for (const char* field : fields)
        refs.push_back(nubo::forms::ref(kEigentuemer.field(field)));
    return refs;
}

// The owner is present and the ownership relation is one of the codes.
Cond ownerUnder(Eval& x, std::vector<std::string> codes) {
    // The three callers pass {0,1,2,3}, {4,6} and {5,7,8,9}. The sets do not overlap, so at most
    // one of GW1_1003, GW1_1004 and GW1_1005 applies to an owner, and together they cover the
    // codes 0 to 9. A code moved from one set to another must leave the first, or an owner gets
    // two messages about the same share.
    return x.isContainerFilled(owner()) && x.isFilled(relations()) && x.isOneOf(relation(), std::move(codes));
}

// Each condition describes the faulty state: it is true when the message is due. The first string
// of a row is the key by which the mvk_ functions below select it, so an id changed here has to be
// changed there too. The three address rules GW1_047, GW1_911 and GW1_912 are not in this table
// but in kAddressParts.
const RuleRow kRules[] = {
    {{"GW1_041", "/GW1/Eigentuemer/GW1_041", kError, "E7404510",
      "Bitte geben Sie beim Eigentümer / bei der Eigentümerin beziehungsweise beim Miteigentümer / "
      "bei der Miteigentümerin beziehungsweise dem/der Beteiligten den Anredeschlüssel an."},
     &kPerOwner,
     [](Eval& x) { return x.isContainerFilled(owner()) && x.isEmpty(of({"E7404510"})); }},
    {{"GW1_042", "/GW1/Eigentuemer/GW1_042", kError, "E7404513",
      "Bei den Angaben zum Eigentümer / zur Eigentümerin beziehungsweise zum Miteigentümer / zur "
      "Miteigentümerin beziehungsweise zum/zur Beteiligten fehlt die Angabe zum Namen "
      "beziehungsweise Firmennamen."},
     &kPerOwner,
     [](Eval& x) {
         // Reports only when both name fields are empty. If just the continuation E7404511 is
         // filled, GW1_910 gives its hint instead, so the two never meet on one owner.
         return x.isContainerFilled(owner()) && x.isEmpty(of({"E7404513", "E7404511"}));
     }},
    {{"GW1_046", "/GW1/Eigentuemer/GW1_046", kError, "E7404530",
      "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des Miteigentümers / der "
      "Miteigentümerin beziehungsweise des Erbbauberechtigten beziehungsweise des/der Beteiligten "
      "wurde eine Auslandsanschrift erklärt. Bei einer Auslandsanschrift müssen die Postleitzahl "
      "(Ausland) und das Land (Ausland) angegeben werden."},
     &kPerOwner,
     [](Eval& x) {
         // True when one of the two foreign fields is filled and the other is not; both or neither
         // is accepted. An owner that was not entered has neither, so no test for the owner's
         // presence is needed.
         return x.isPartiallyFilled(of({"E7404520", "E7404530"}));
     }},
    {{"GW1_051", "/GW1/Eigentuemer/GW1_051", kHint, "E7404573",
      "Geben Sie bitte - falls vorhanden - für den Eigentümer / die Eigentümerin beziehungsweise "
      "für den Miteigentümer / die Miteigentümerin beziehungsweise für den Erbbauberechtigten "
      "beziehungsweise für den Beteiligten / die Beteiligte die Einkommen- beziehungsweise "
      "Körperschaftsteuernummer an. Diese finden Sie auf Ihrem letzten Einkommen- beziehungsweise "
      "Körperschaftsteuerbescheid."},
     &kPerOwner,
     [](Eval& x) { return x.isContainerFilled(owner()) && x.isEmpty(of({"E7404573"})); }},
    {{"GW1_910", "/GW1/Eigentuemer/GW1_910", kHint, "E7404513",
      "Sie haben beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem Miteigentümer / "
      "bei der Miteigentümerin beziehungsweise beim Erbbauberechtigten beziehungsweise bei dem/der "
      "Beteiligten die Angabe \"Name / Firma / geschäftsüblicher Name im Rechtsverkehr "
      "Fortsetzung\" ausgefüllt. Im Feld \"Vorname / Firma / geschäftsüblicher Name im "
      "Rechtsverkehr\" wurde jedoch keine Angabe gemacht. Bei einer Firma verwenden Sie bitte "
      "zunächst die Angabemöglichkeit \"Vorname / Firma / geschäftsüblicher Name im "
      "Rechtsverkehr\" bevor Sie die Angabemöglichkeit \"Name / Firma / geschäftsüblicher Name im "
      "Rechtsverkehr Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, "
      "sofern dieser existiert."},
     &kPerOwner,
     [](Eval& x) {
         // The mirror case, E7404513 filled and the continuation empty, is the normal one and
         // raises nothing.
         return x.isContainerFilled(owner()) && x.isFilled(of({"E7404511"})) && x.isEmpty(of({"E7404513"}));
     }},
    {{"GW1_913", "/GW1/Eigentuemer/Ges_Vertreter/GW1_913", kHint, "E7415201",
      "Sie haben beim gesetzlichen Vertreter/der gesetzlichen Vertreterin die Angabe \"Name/Firma "
      "Fortsetzung\" ausgefüllt. Im Feld \"Vorname/Firma\" wurden jedoch keine Angaben gemacht. "
      "Bei einer Firma verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname/Firma\", bevor "
      "Sie die Angabemöglichkeit \"Name/Firma Fortsetzung\" verwenden. Bei einer Person ergänzen "
      "Sie bitte den Vornamen, sofern dieser existiert."},
     &kPerOwnerBelow,
     [](Eval& x) {
         // The same pattern as GW1_910, applied to the legal representative: E7415301 is the
         // continuation and E7415201 the field that has to come first.
         return x.isContainerFilled({nubo::forms::ref(kGesVertreter.group())}) &&
                x.isFilled({nubo::forms::ref(kGesVertreter.field("E7415301"))}) &&
                x.isEmpty({nubo::forms::ref(kGesVertreter.field("E7415201"))});
     }},
    {{"GW1_1002", "/GW1/Eigentuemer/GW1_1002", kHint, "E7404519",
      "Geben Sie bitte die Identifikationsnummer für den Eigentümer / die Eigentümerin "
      "beziehungsweise den Miteigentümer/die Miteigentümerin beziehungsweise den "
      "Erbbauberechtigten beziehungsweise den Beteiligten/die Beteiligte an, sofern es sich um "
      "eine natürliche Einzelperson handelt."},
     &kPerOwner,
     [](Eval& x) {
         // Only the salutation codes 01, 02 and 03 ask for the number; any other code gives no
         // hint. An empty salutation is left to GW1_041, which is why it must be filled here
         // before it is compared.
         return x.isContainerFilled(owner()) && x.isFilled(of({"E7404510"})) &&
                x.isOneOf(salutation(), {"01", "02", "03"}) && x.isEmpty(of({"E7404519"}));
     }},
    {{"GW1_601", "/GW1/Eigentuemer/Anteil/GW1_601", kError, "E7404570",
      "Der Anteil an der wirtschaftlichen Einheit übersteigt den Wert 1. Bitte berichtigen Sie ihre Angaben "
      "zu Anteil: Zähler und Anteil: Nenner beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem "
      "Miteigentümer / bei der Miteigentümerin beziehungsweise beim Erbbauberechtigten beziehungsweise bei "
      "dem/der Beteiligten."},
     &kPerOwnerBelow,
     [](Eval& x) {
         // Both halves must be filled before they are divided. The comparison is strict: 1/1 gives
         // exactly 1 and passes, 3/4 passes, 5/4 is reported. Each owner's share is judged alone;
         // shares are not added up across owners.
         return x.isFilled(share()) && x.quotient(x.num(numerator()), x.num(denominator())) > x.number("1");
     }},
    {{"GW1_1003", "/GW1/Eigentuemer/GW1_1003", kError, "E7404570",
      "Bei Alleineigentum tragen Sie bitte den Anteil an Ihrer wirtschaftlichen Einheit mit 1/1 ein."},
     &kPerOwnerBelow,
     [](Eval& x) {
         // The two halves are compared one by one, not as a quotient, so 2/2 is reported although
         // it also equals 1. The test for an empty half stands first because a missing half is
         // already a fault here.
         return ownerUnder(x, {"0", "1", "2", "3"}) &&
                (x.isAnyEmpty(share()) || x.num(numerator()) != x.number("1") ||
                 x.num(denominator()) != x.number("1"));
     }},
    {{"GW1_1004", "/GW1/Eigentuemer/GW1_1004", kError, "E7404570",
      "Tragen Sie bitte den Anteil an der wirtschaftlichen Einheit ein."},
     &kPerOwnerBelow,
     [](Eval& x) {
         // Here a missing share is an error, while GW1_1005 treats the same state as a hint under
         // its own codes.
         return ownerUnder(x, {"4", "6"}) && x.isEmpty(share());
     }},
    {{"GW1_1005", "/GW1/Eigentuemer/GW1_1005", kHint, "E7404570",
      "Laut den Angaben zu den Eigentumsverhältnissen handelt es sich um eine Erbengemeinschaft oder "
      "Grundstücksgemeinschaft. Bitte geben Sie - wenn möglich - für jeden Eigentümer beziehungsweise "
      "Miteigentümer den Anteil am Grundstück / Betrieb der Land- und Forstwirtschaft an."},
     &kPerOwnerBelow,
     [](Eval& x) {
         // The codes here are the ones for which the message asks for a share only where possible,
         // hence the hint instead of an error.
         return ownerUnder(x, {"5", "7", "8", "9"}) && x.isEmpty(share());
     }},
};

// A part of the owner's address that is required once the ownership relation is given, unless it is "4"
// (spouses, who may give their common address at one of them only): then only when the owner gives one of
// the other fields. isContainerFilled(owner) [and isEmpty(post-office box)] and isEmpty(part) and
// isFilled(relation) and ((relation == "4" and isAnyFilled(others)) or relation != "4").
struct AddressPart {
    // The anchor in def has two jobs: it is the field the message is attached to and also the part
    // whose absence is tested. Changing it changes the condition.
    RuleDef def;
    // When true, a filled post-office box E7404527 silences the rule, since such an address needs
    // no street or house number. The town is needed in either case, so GW1_047 sets it to false.
    bool unlessPostOfficeBox;
    // Read only under relation "4". These fields show that this spouse has begun an address of
    // their own.
    std::vector<const char*> others;
};

// The lists of the street and the house number do not name each other, nor the post-office box,
// which must be empty there anyway. Example under relation "4": an owner with only the street
// E7404524 filled is reported by GW1_047 for the missing town, but not by GW1_912 for the missing
// house number.
const AddressPart kAddressParts[] = {
    {{"GW1_047", "/GW1/Eigentuemer/GW1_047", kError, "E7404522",
      "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des Miteigentümers / der "
      "Miteigentümerin beziehungsweise des Erbbauberechtigten beziehungsweise des/der Beteiligten "
      "ist der Ort anzugeben."},
     false,
     {"E7404524", "E7404525", "E7404526", "E7404540", "E7404527", "E7404520", "E7404530"}},
    {{"GW1_911", "/GW1/Eigentuemer/GW1_911", kHint, "E7404524",
      "Beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem Miteigentümer / bei der "
      "Miteigentümerin beziehungsweise beim Erbbauberechtigten beziehungsweise bei dem/der "
      "Beteiligten wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße "
      "beinhaltet, ergänzen Sie diese bitte."},
     true,
     {"E7404526", "E7404540", "E7404522", "E7404520", "E7404530"}},
    {{"GW1_912", "/GW1/Eigentuemer/GW1_912", kHint, "E7404525",
      "Beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem Miteigentümer / bei der "
      "Miteigentümerin beziehungsweise beim Erbbauberechtigten beziehungsweise bei dem/der "
      "Beteiligten wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine Hausnummer "
      "beinhaltet, ergänzen Sie diese bitte."},
     true,
     {"E7404526", "E7404540", "E7404522", "E7404520", "E7404530"}},
};

// Finds the row by its id, which must be one of those in kAddressParts, and evaluates one shared
// condition for it, once for each owner. The three address rules therefore differ only in their
// data.
void runAddressPart(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const AddressPart& row = familyMember(kAddressParts, id);
    // Built before the rule runs, so that the evaluation for each owner reuses the same list.
    FieldReferences others;
    for (const char* field : row.others)
        others.push_back(nubo::forms::ref(kEigentuemer.field(field)));
    // The lambda holds row and others by reference; others lives only until this function returns,
    // so the condition must not be kept beyond this call.
    runRule(c, outer, row.def, kPerOwner, [&](Eval& x) {
        Cond cond = x.isContainerFilled(owner());
        if (row.unlessPostOfficeBox)
            cond = std::move(cond) && x.isEmpty(of({"E7404527"}));
        // The relation must be filled before it is compared, because an empty one would count as
        // different from "4". Example for a missing town: under "6" it is reported at once; under
        // "4" a spouse with no address field at all is passed over, but one who gave a street is
        // reported.
        return std::move(cond) && x.isEmpty(of({row.def.anchor})) && x.isFilled(relations()) &&
               ((x.str(relation()) == "4" && x.isAnyFilled(others)) || x.str(relation()) != "4");
    });
}

}  // namespace

// Like the other mvk_ functions here, this one only passes on the controller and the outer indices
// with the id of its row; the rule object is not used.
void mvk_GW1_041(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_041");
}
void mvk_GW1_042(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_042");
}
void mvk_GW1_046(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_046");
}
// Goes through runAddressPart, because this id stands in kAddressParts; runRow on kRules would
// have no such row.
void mvk_GW1_047(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddressPart(c, o, "GW1_047");
}
void mvk_GW1_051(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_051");
}
void mvk_GW1_910(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_910");
}
void mvk_GW1_911(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddressPart(c, o, "GW1_911");
}
void mvk_GW1_912(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runAddressPart(c, o, "GW1_912");
}
void mvk_GW1_913(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_913");
}
void mvk_GW1_1002(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_1002");
}
void mvk_GW1_601(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_601");
}
void mvk_GW1_1003(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_1003");
}
void mvk_GW1_1004(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_1004");
}
void mvk_GW1_1005(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_1005");
}

}  // namespace nubo_grundsteuerni_2
