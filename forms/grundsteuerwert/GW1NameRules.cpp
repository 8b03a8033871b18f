// Main form GW1: salutation key and name of every group of persons that is filled in (receiving proxy, community
// block, owners, legal representatives), and the receiving proxy's telephone number.

#include "grundsteuerwert/RuleDeclarations.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// Tells spaceOf which index tuples a rule is run over. It has to agree with the paths of the same
// table row: paths with an "e" need one of the two iterating kinds, paths without it need kSingle.
enum class Persons { kSingle, kPerOwner, kPerRepresentative };

// The number of entries in the tuple follows the depth of the row's fields: four for fields of a
// single group or an owner, five for those of a legal representative, which lie one container
// deeper. Position 2, counted from zero, is the owner in both iterating cases, matching the "e" in
// "@-2@1@e@1".
Space spaceOf(Persons persons) {
    switch (persons) {
        case Persons::kPerOwner:
            // Runs over the owners present, with position 2 going up to 999.
            return Space::present({-2, 1, 1, 1}, {Iterated{2, 999}});
        case Persons::kPerRepresentative:
            // The iteration is still over owners, not representatives: the index after the owner
            // is fixed at 1. For the third owner the group path becomes
            // "/GW1/Eigentuemer/Ges_Vertreter@-2@1@3@1".
            return Space::present({-2, 1, 1, 1, 1}, {Iterated{2, 999}});
        case Persons::kSingle:
            break;
    }
    // kSingle leaves the switch and ends here. The switch has no default, so a compiler can warn
    // when an enumerator is added without a case.
    return Space::single({-2, 1, 1, 1});
}

// Template: the group G is present and its field F is empty (A), or both its name lines N1, N2 are (B); the
// anchor is F or N1.
struct PresentGroupField {
    // The anchor field inside def must be the same field as first, so that the message lands on
    // the input that is missing.
    RuleDef def;
    Persons persons;
    // Container path without a field index, hence one index shorter than the paths in first and
    // second.
    const char* group;
    const char* first;
    const char* second;  // name line 2 of template B, else null
};

// A row is found by its rule id, so an id here must match the string its mvk_ function passes.
// Adding a rule to this family takes a row and such a function; the logic stays in
// presentGroupField.
const PresentGroupField kPresentGroupFields[] = {
    {{"GW1_023", "/GW1/Empfangsv/GW1_023", kError, "E7404610",
      "Bitte geben Sie bei der Empfangsvollmacht den Anredeschlüssel an."},
     Persons::kSingle, "/GW1/Empfangsv@-2@1@1", "E7404610@-2@1@1@1", nullptr},
    {{"GW1_024", "/GW1/Empfangsv/GW1_024", kHint, "E7412201",
      "Bitte geben Sie für telefonische Rückfragen des Finanzamts die Telefonnummer der/des Empfangsbevollmächtigten "
      "an."},
     Persons::kSingle, "/GW1/Empfangsv@-2@1@1", "E7412201@-2@1@1@1", nullptr},
    {{"GW1_025", "/GW1/Empfangsv/GW1_025", kError, "E7404613",
      "Bei der Empfangsvollmacht fehlen die Angaben zum Namen beziehungsweise Firmennamen."},
     Persons::kSingle, "/GW1/Empfangsv@-2@1@1", "E7404613@-2@1@1@1", "E7404611@-2@1@1@1"},
    {{"GW1_033", "/GW1/Ang_Gemeinschaften/GW1_033", kError, "E7403301",
      "Bitte geben Sie bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne "
      "geschäftsüblichen Namen den Anredeschlüssel an."},
     Persons::kSingle, "/GW1/Ang_Gemeinschaften@-2@1@1", "E7403301@-2@1@1@1", nullptr},
    {{"GW1_034", "/GW1/Ang_Gemeinschaften/GW1_034", kError, "E7404591",
      "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen Namen "
      "fehlt die Angabe zum Namen der Gemeinschaft."},
     Persons::kSingle, "/GW1/Ang_Gemeinschaften@-2@1@1", "E7404591@-2@1@1@1", "E7404592@-2@1@1@1"},
    {{"GW1_041", "/GW1/Eigentuemer/GW1_041", kError, "E7404510",
      "Bitte geben Sie beim Eigentümer / bei der Eigentümerin oder dem/der Beteiligten den Anredeschlüssel an."},
     Persons::kPerOwner, "/GW1/Eigentuemer@-2@1@e", "E7404510@-2@1@e@1", nullptr},
    {{"GW1_042", "/GW1/Eigentuemer/GW1_042", kError, "E7404513",
      "Bei den Angaben zum Eigentümer / zur Eigentümerin beziehungsweise dem/der Beteiligten fehlt die Angabe zum "
      "Namen beziehungsweise Firmennamen."},
     Persons::kPerOwner, "/GW1/Eigentuemer@-2@1@e", "E7404513@-2@1@e@1", "E7404511@-2@1@e@1"},
    {{"GW1_054", "/GW1/Eigentuemer/Ges_Vertreter/GW1_054", kError, "E7415101",
      "Bitte geben Sie beim gesetzlichen Vertreter / der gesetzlichen Vertreterin den Anredeschlüssel an."},
     Persons::kPerRepresentative, "/GW1/Eigentuemer/Ges_Vertreter@-2@1@e@1", "E7415101@-2@1@e@1@1", nullptr},
    {{"GW1_055", "/GW1/Eigentuemer/Ges_Vertreter/GW1_055", kError, "E7415201",
      "Beim gesetzlichen Vertreter / der gesetzlichen Vertreterin fehlen die Angaben zum Namen beziehungsweise "
      "Firmennamen."},
     Persons::kPerRepresentative, "/GW1/Eigentuemer/Ges_Vertreter@-2@1@e@1", "E7415201@-2@1@e@1@1",
     "E7415301@-2@1@e@1@1"},
};

// Looks up the row, turns its path strings into references and runs the common check. An absent
// group is never reported, so an optional block may be left out entirely, but once it holds
// something its required field must be there too.
void presentGroupField(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const PresentGroupField& m = familyMember(kPresentGroupFields, id);
    const FieldReferences group{ref(m.group)};
    // Not const, because template B adds its second name line below.
    FieldReferences fields{ref(m.first)};
    // With two name lines, isEmpty needs both to be blank. For GW1_025 a form with only E7404611
    // filled therefore passes.
    if (m.second)
        fields.push_back(ref(m.second));
    // The lambda refers to the local group and fields, so it must not be kept and run after this
    // function has returned.
    runRule(c, outer, m.def, spaceOf(m.persons),
            [&](Eval& x) { return x.isContainerFilled(group) && x.isEmpty(fields); });
}

}  // namespace

// This function and its siblings below only hand their id to presentGroupField; severity, message
// and paths come from the table row.
void mvk_GW1_023(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_023");
}

// The one hint in this family: a missing telephone number is pointed out, whereas the other rows
// are errors.
void mvk_GW1_024(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_024");
}

void mvk_GW1_025(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_025");
}

void mvk_GW1_033(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_033");
}

void mvk_GW1_034(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_034");
}

// Evaluated once per owner present, so an owner with a salutation doesn't hide another one without
// it.
void mvk_GW1_041(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_041");
}

void mvk_GW1_042(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_042");
}

// Needs the Ges_Vertreter block of that same owner to be filled; owners without a representative
// raise nothing.
void mvk_GW1_054(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_054");
}

void mvk_GW1_055(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_055");
}

}  // namespace nubo_grundsteuerwert_2
