// Main form GW1: the receiving proxy against the ownership relation.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Conditions.h"
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// The block is tested as a whole container: it must be empty for the GW1_403 rules and filled for
// GW1_404, so the two kinds of rule exclude each other on the same data.
const FieldReferences& proxy() {
    static const FieldReferences group{ref("/GW1/Empfangsv@-2@1@1")};
    return group;
}

// One row holds what differs between the GW1_403 rules. Severity and reported field are the same
// for all of them and are set in runMissingProxy.
struct MissingProxy {
    // The id is repeated as the last part of path, so both have to be changed together.
    const char* id;
    const char* path;
    // This is the ownership relation the rule applies to. It is compared for equality, so one row
    // covers one relation.
    const char* key;
    const char* message;
};

// The text is put together by joining adjacent string literals, so kind must itself be a literal
// and not a variable. It has to bring its own article, since it follows "handelt es sich um"
// directly.
#define NUBO_PROXY_MESSAGE(kind)                                                                         \
    "Beim angegebenen Eigentumsverhältnis handelt es sich um " kind                                      \
    ", Sie haben aber keine Eintragungen "                                                               \
    "zu einem Empfangsbevollmächtigten gemacht. Bitte prüfen Sie, ob es sich hierbei um ein Versehen " \
    "handelt."

// The rows for keys "5" to "9" differ in key and wording only. A relation has one value, so at
// most one of these rules can apply to a given main form.
const MissingProxy kSchluessel5{"GW1_403_Schluessel_5", "/GW1/Empfangsv/GW1_403_Schluessel_5", "5",
                                NUBO_PROXY_MESSAGE("eine Erbengemeinschaft")};
const MissingProxy kSchluessel6{"GW1_403_Schluessel_6", "/GW1/Empfangsv/GW1_403_Schluessel_6", "6",
                                NUBO_PROXY_MESSAGE("eine Bruchteilsgemeinschaft")};
const MissingProxy kSchluessel7{
    "GW1_403_Schluessel_7", "/GW1/Empfangsv/GW1_403_Schluessel_7", "7",
    NUBO_PROXY_MESSAGE("eine Grundstücksgemeinschaft ausschließlich von natürlichen Personen")};
const MissingProxy kSchluessel8{
    "GW1_403_Schluessel_8", "/GW1/Empfangsv/GW1_403_Schluessel_8", "8",
    NUBO_PROXY_MESSAGE("eine Grundstücksgemeinschaft ausschließlich von juristischen Personen")};
const MissingProxy kSchluessel9{"GW1_403_Schluessel_9", "/GW1/Empfangsv/GW1_403_Schluessel_9", "9",
                                NUBO_PROXY_MESSAGE("eine andere Grundstücksgemeinschaft")};

#undef NUBO_PROXY_MESSAGE

// isFilled(E7401340) and getString(E7401340) = k and isContainerEmpty(/GW1/Empfangsv).
void runMissingProxy(MainValidatorController& c, const OuterIndices& outer, const MissingProxy& member) {
    // def is rebuilt from member on each call. As a static it would keep the values of whichever
    // member came first, and the other four rules would report under that id and text.
    const RuleDef def{member.id, member.path, kHint, "E7404610", member.message};
    // member refers to one of the namespace constants above, which live for the whole program.
    runRule(c, outer, def, kEmpfangsv.space, [&member](Eval& x) {
        // The relation must be given and equal this member's key while the proxy block is empty.
        // For relation "5" without a proxy block kSchluessel5 applies; the other four members fail
        // on the key.
        return x.isFilled(relations()) && x.str(relation()) == member.key && x.isContainerEmpty(proxy());
    });
}

}  // namespace

// Each of these entry points only picks its row, and the key in the function name must match the
// key in that row.
void mvk_GW1_403_Schluessel_5(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingProxy(c, outer, kSchluessel5);
}
void mvk_GW1_403_Schluessel_6(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingProxy(c, outer, kSchluessel6);
}
void mvk_GW1_403_Schluessel_7(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingProxy(c, outer, kSchluessel7);
}
void mvk_GW1_403_Schluessel_8(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingProxy(c, outer, kSchluessel8);
}
void mvk_GW1_403_Schluessel_9(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingProxy(c, outer, kSchluessel9);
}

void mvk_GW1_404(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_404", "/GW1/Empfangsv/GW1_404", kHint, "E7412901",
                             "Beim angegebenen Eigentumsverhältnis handelt es sich um eine "
                             "Bruchteilsgemeinschaft und es liegen Angaben "
                             "zur Empfangsvollmacht vor, Sie haben aber keine Angaben dazu gemacht, ob es "
                             "sich um einen gemeinsamen "
                             "Empfangsbevollmächtigten im Sinne von § 183 der Abgabenordnung handelt. Prüfen "
                             "Sie bitte Ihre Angaben und "
                             "ergänzen Sie diese bitte gegebenenfalls."};
    static const FieldReferences line29{ref("E7412901@-2@1@1@1")};
    runRule(c, outer, def, kEmpfangsv.space, [](Eval& x) {
        // Requiring a filled proxy block keeps this hint from appearing beside
        // GW1_403_Schluessel_6, which already covers the absent block.
        return x.isFilled(relations()) && x.str(relation()) == "6" && x.isContainerFilled(proxy()) &&
               x.isEmpty(line29);
    });
}

void mvk_GW1_119(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_119", "/GW1/Empfangsv/GW1_119", kHint, "E7412901",
                             "Die Angabe in Zeile 29 zur/zum Empfangsbevollmächtigten im Sinne von § 183 der "
                             "Abgabenordnung soll nur bei einer Bruchteilsgemeinschaft erfolgen."};
    conditions::GW1_119(c, outer, def);
}

void conditions::GW1_119(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    static const FieldReferences both{ref("E7412901@-2@1@1@1"), relation()};
    runRule(c, outer, row, kEmpfangsv.space,
            [](Eval& x) { return x.isFilled(both) && x.str(relation()) != "6"; });
}

}  // namespace nubo_grundsteuerwert_2
