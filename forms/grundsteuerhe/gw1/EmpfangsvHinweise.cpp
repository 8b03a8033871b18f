// Main form GW1, receiving agent against the ownership relation: a community (relation "5" to "9") that
// names no receiving agent (one template, the relation's key as row data), and a community of fractional
// owners whose receiving agent is not said to be a joint one.

#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

#include <string_view>

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using nubo_grundsteuerwert_2::gw1::kOnceBelow;
using nubo_grundsteuerwert_2::gw1::relation;
using nubo_grundsteuerwert_2::gw1::relations;
using quarinrules_54_0::FieldReferences;

namespace {

// The whole agent group rather than single fields, so any entry about the agent counts as naming
// one. GW1_403 asks for this group to be empty, GW1_404 for it to be filled.
const FieldReferences& agent() {
    static const FieldReferences group{ref("/GW1/Empfangsv@-2@1@1")};
    return group;
}

// Family: the relation is K and the payload holds no receiving agent; anchored at the agent's salutation.
struct CommunityWithoutAgent {
    // Holds the rule's id, path, severity, anchor field and message, which are the parts that vary
    // in wording from row to row while the condition stays the same.
    RuleDef def;
    // The one relation this row answers to. Keys do not repeat across the table, so a declaration
    // with a single relation can trigger at most one of the rows.
    const char* key;
};

// One row for each community relation "5" to "9", because the message names the kind of community.
// All are hints, so a missing agent is questioned but not treated as an error. A new relation
// needs a row here and an entry function that passes the row's id; the condition itself stays
// untouched.
const CommunityWithoutAgent kCommunitiesWithoutAgent[] = {
    {{"GW1_403_Schluessel_5", "/GW1/Empfangsv/GW1_403_Schluessel_5", kHint, "E7404610",
      "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Erbengemeinschaft, Sie haben aber keine "
      "Eintragungen zu einem Empfangsbevollmächtigten gemacht. Bitte prüfen Sie, ob es sich hierbei um ein "
      "Versehen handelt."},
     "5"},
    {{"GW1_403_Schluessel_6", "/GW1/Empfangsv/GW1_403_Schluessel_6", kHint, "E7404610",
      "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Bruchteilsgemeinschaft, Sie haben aber "
      "keine Eintragungen zu einem Empfangsbevollmächtigten gemacht. Bitte prüfen Sie, ob es sich hierbei um "
      "ein Versehen handelt."},
     "6"},
    {{"GW1_403_Schluessel_7", "/GW1/Empfangsv/GW1_403_Schluessel_7", kHint, "E7404610",
      "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Grundstücksgemeinschaft ausschließlich "
      "von natürlichen Personen, Sie haben aber keine Eintragungen zu einem Empfangsbevollmächtigten "
      "gemacht. Bitte prüfen Sie, ob es sich hierbei um ein Versehen handelt."},
     "7"},
    {{"GW1_403_Schluessel_8", "/GW1/Empfangsv/GW1_403_Schluessel_8", kHint, "E7404610",
      "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Grundstücksgemeinschaft ausschließlich "
      "von juristischen Personen, Sie haben aber keine Eintragungen zu einem Empfangsbevollmächtigten "
      "gemacht. Bitte prüfen Sie, ob es sich hierbei um ein Versehen handelt."},
     "8"},
    {{"GW1_403_Schluessel_9", "/GW1/Empfangsv/GW1_403_Schluessel_9", kHint, "E7404610",
      "Beim angegebenen Eigentumsverhältnis handelt es sich um eine andere Grundstücksgemeinschaft, Sie "
      "haben aber keine Eintragungen zu einem Empfangsbevollmächtigten gemacht. Bitte prüfen Sie, ob es sich "
      "hierbei um ein Versehen handelt."},
     "9"},
};

// Shared body of the five GW1_403 rules. The id picks the row, and the row supplies both the rule
// definition and the key, so message and condition cannot drift apart. The id must be spelled as
// in the table.
void communityWithoutAgent(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const CommunityWithoutAgent& m = familyMember(kCommunitiesWithoutAgent, id);
    runRule(c, outer, m.def, kOnceBelow, [&m](Eval& x) {
        // Presence of the relation is checked first, so an absent relation ends the test before
        // its text is read. Example: relation "7" with an empty agent group fires in the row with
        // key "7"; the other four rows see a different key and stay silent.
        return x.isFilled(relations()) && x.str(relation()) == m.key && x.isContainerEmpty(agent());
    });
}

}  // namespace

// The entry functions differ only in the id they hand on, which here equals the function name
// without its mvk_ prefix.
void mvk_GW1_403_Schluessel_5(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    communityWithoutAgent(c, outer, "GW1_403_Schluessel_5");
}

void mvk_GW1_403_Schluessel_6(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    communityWithoutAgent(c, outer, "GW1_403_Schluessel_6");
}

void mvk_GW1_403_Schluessel_7(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    communityWithoutAgent(c, outer, "GW1_403_Schluessel_7");
}

void mvk_GW1_403_Schluessel_8(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    communityWithoutAgent(c, outer, "GW1_403_Schluessel_8");
}

void mvk_GW1_403_Schluessel_9(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    communityWithoutAgent(c, outer, "GW1_403_Schluessel_9");
}

// Counterpart of GW1_403_Schluessel_6 for the same relation: that rule needs the agent group
// empty, this one needs it filled, so a declaration gets one hint or the other but not both.
void mvk_GW1_404(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_404", "/GW1/Empfangsv/GW1_404", kHint, "E7411601",
        "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Bruchteilsgemeinschaft und es liegen "
        "Angaben zur Empfangsvollmacht vor, Sie haben aber keine Angaben dazu gemacht, ob es sich um einen "
        "gemeinsamen Empfangsbevollmächtigten im Sinne von § 183 der Abgabenordnung handelt. Prüfen Sie "
        "bitte Ihre Angaben und ergänzen Sie diese bitte gegebenenfalls."};
    // Static, so the lambda below can use it without capturing it. Kept as a list because isEmpty
    // is given lists of references.
    static const FieldReferences joint{ref("E7411601@-2@1@1@1@1")};
    runRule(c, outer, def, kOnceBelow, [](Eval& x) {
        // Only relation "6" is asked. For "5" or "7" to "9" a named agent raises nothing here,
        // even if this field is empty. The test is for emptiness alone, so whatever value is
        // entered satisfies the rule.
        return x.isFilled(relations()) && x.str(relation()) == "6" && x.isContainerFilled(agent()) &&
               x.isEmpty(joint);
    });
}

}  // namespace nubo_grundsteuerhe_2
