// Salutation key and name of every group of persons that is filled in (on the main form GW1 the receiving
// proxy, the community block, the owners and their legal representatives; on the property annex GW2 the party
// obliged by a heritable building right), and the receiving proxy's telephone number.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Conditions.h"
#include "grundsteuerwert/gw1/Sections.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// Template: the section's group is present and its field F is empty (A), or both its name lines N1, N2 are
// (B); the anchor is F or N1.
struct PresentGroupField {
    // Carries the id by which the row is found. Its anchor repeats the id in first, so the two
    // have to be changed together.
    RuleDef def;
    // Points to a section constant that the row doesn't own. The section supplies the group, the
    // index tail of the fields and the states at which the rule is evaluated.
    const Section* section;
    // Bare field id without indices; the section's field() turns it into a full reference.
    const char* first;
    const char* second;  // name line 2 of template B, else null
};

// Each row is looked up by its rule id, so the id here must match the string that the mvk_
// function below passes. A new rule of this kind needs a row and such a function. Severity and
// text come from the row too, which is why hints and errors can share one condition.
const PresentGroupField kPresentGroupFields[] = {
    {{"GW1_023", "/GW1/Empfangsv/GW1_023", kError, "E7404610",
      "Bitte geben Sie bei der Empfangsvollmacht den Anredeschlüssel an."},
     &kEmpfangsv,
     "E7404610",
     nullptr},
    {{"GW1_024", "/GW1/Empfangsv/GW1_024", kHint, "E7412201",
      "Bitte geben Sie für telefonische Rückfragen des Finanzamts die Telefonnummer der/des "
      "Empfangsbevollmächtigten "
      "an."},
     &kEmpfangsv,
     "E7412201",
     nullptr},
    {{"GW1_025", "/GW1/Empfangsv/GW1_025", kError, "E7404613",
      "Bei der Empfangsvollmacht fehlen die Angaben zum Namen beziehungsweise Firmennamen."},
     &kEmpfangsv,
     "E7404613",
     "E7404611"},
    {{"GW1_033", "/GW1/Ang_Gemeinschaften/GW1_033", kError, "E7403301",
      "Bitte geben Sie bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne "
      "geschäftsüblichen Namen den Anredeschlüssel an."},
     &kGemeinschaften,
     "E7403301",
     nullptr},
    {{"GW1_034", "/GW1/Ang_Gemeinschaften/GW1_034", kError, "E7404591",
      "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen "
      "Namen "
      "fehlt die Angabe zum Namen der Gemeinschaft."},
     &kGemeinschaften,
     "E7404591",
     "E7404592"},
    {{"GW1_041", "/GW1/Eigentuemer/GW1_041", kError, "E7404510",
      "Bitte geben Sie beim Eigentümer / bei der Eigentümerin oder dem/der Beteiligten den Anredeschlüssel "
      "an."},
     &kEigentuemer,
     "E7404510",
     nullptr},
    {{"GW1_042", "/GW1/Eigentuemer/GW1_042", kError, "E7404513",
      "Bei den Angaben zum Eigentümer / zur Eigentümerin beziehungsweise dem/der Beteiligten fehlt die "
      "Angabe zum "
      "Namen beziehungsweise Firmennamen."},
     &kEigentuemer,
     "E7404513",
     "E7404511"},
    {{"GW1_054", "/GW1/Eigentuemer/Ges_Vertreter/GW1_054", kError, "E7415101",
      "Bitte geben Sie beim gesetzlichen Vertreter / der gesetzlichen Vertreterin den Anredeschlüssel an."},
     &kGesVertreter,
     "E7415101",
     nullptr},
    {{"GW1_055", "/GW1/Eigentuemer/Ges_Vertreter/GW1_055", kError, "E7415201",
      "Beim gesetzlichen Vertreter / der gesetzlichen Vertreterin fehlen die Angaben zum Namen "
      "beziehungsweise "
      "Firmennamen."},
     &kGesVertreter,
     "E7415201",
     "E7415301"},
    {{"GW2_029", "/GW2/Erbbaurecht/Anschr_Erbauverpflicht/GW2_029", kError, "E7424001",
      "Bitte geben Sie den Namen beziehungsweise Firmennamen des/der Erbbauverpflichteten beziehungsweise "
      "des "
      "(wirtschaftlichen) Eigentümers / der (wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund "
      "und Boden "
      "an."},
     &gw2::kAnschrErbauverpflicht,
     "E7424001",
     nullptr},
    {{"GW2_301", "/GW2/Erbbaurecht/Anschr_Erbauverpflicht/GW2_301", kHint, "E7423901",
      "Sie haben bei dem/der Erbbauverpflichteten beziehungsweise beim (wirtschaftlichen) Eigentümer/der "
      "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremden Grund und Boden keine Angaben im Feld "
      "\"Vorname\" "
      "gemacht. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser existiert."},
     &gw2::kAnschrErbauverpflicht,
     "E7423901",
     nullptr},
};

// The member's condition, reported with the row given.
void presentGroupField(MainValidatorController& c, const OuterIndices& outer, std::string_view id,
                       const RuleDef& row) {
    // The id selects the condition, its section and its states, while the row passed in decides
    // only what is reported. The two may therefore belong to different rules.
    const PresentGroupField& m = familyMember(kPresentGroupFields, id);
    // These lists are built anew on each call. They can't be static like the lists of the single
    // rules, because the first caller's section and fields would then stay in place for every
    // later rule.
    const FieldReferences group{nubo::forms::ref(m.section->group())};
    FieldReferences fields{nubo::forms::ref(m.section->field(m.first))};
    // GW1_025 gets the list E7404613, E7404611 and reports only if both are empty, so one filled
    // name line is enough to satisfy it. GW1_023 has null here and tests E7404610 alone.
    if (m.second)
        fields.push_back(nubo::forms::ref(m.section->field(m.second)));
    // The lambda refers to the local lists, so they must outlive its evaluation inside runRule.
    // The group test keeps a section that was left out entirely from being reported for its
    // missing fields. The space comes from the section: one state for kEmpfangsv, but one per
    // present owner for kEigentuemer.
    runRule(c, outer, row, m.section->space,
            [&](Eval& x) { return x.isContainerFilled(group) && x.isEmpty(fields); });
}

// The usual case, in which a rule reports its own condition under its own definition.
void presentGroupField(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    presentGroupField(c, outer, id, familyMember(kPresentGroupFields, id).def);
}

}  // namespace

void mvk_GW1_023(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_023");
}

void mvk_GW1_024(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_024");
}

// Template B: the anchor is E7404613, though a value in E7404611 alone also satisfies the rule.
void mvk_GW1_025(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_025");
}

void mvk_GW1_033(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_033");
}

void mvk_GW1_034(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_034");
}

// Evaluated once per present owner, up to 999. For the second owner the tail "@-2@1@e" of the
// group becomes "@-2@1@2", so group and field are both taken from that same owner.
void mvk_GW1_041(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_041");
}

void mvk_GW1_042(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_042");
}

// The representative's group lies one level below the owner, so its references have one more
// index, but the states still follow the owners. An owner without a representative fails the group
// test and is not reported.
void mvk_GW1_054(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_054");
}

void mvk_GW1_055(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW1_055");
}

void mvk_GW2_029(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW2_029");
}

// Shares its section with GW2_029 but tests another field, so a group that is filled while both
// fields are empty triggers both rules.
void mvk_GW2_301(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    presentGroupField(c, outer, "GW2_301");
}

// Lets a caller reuse the owner condition of GW1_041 under a definition of its own; the row found
// by the id still supplies section and fields.
void conditions::GW1_041(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    presentGroupField(c, outer, "GW1_041", row);
}

void conditions::GW1_042(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    presentGroupField(c, outer, "GW1_042", row);
}

}  // namespace nubo_grundsteuerwert_2
