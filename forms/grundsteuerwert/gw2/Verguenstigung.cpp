// Property annex GW2, concession for the whole property: a listed monument or a concession type against an
// undeveloped or non-residential property.

#include <vector>

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using gw2::kVerguenstigungGesamt;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// Shared by the three rules that go through concessionAgainst, which use it as their last
// condition. The monument rule GW2_700 tests another field and does not use it.
const FieldReferences& concessionTypes() {
    static const FieldReferences fields{nubo::forms::ref(kVerguenstigungGesamt.field("E7441201"))};
    return fields;
}

// A concession type given while the kind field K holds one of the codes.
struct ConcessionAgainst {
    RuleDef def;
    // A function instead of a finished reference: the rows are constants at namespace scope, and
    // this way the reference is fetched when a rule runs, not while the rows are being
    // initialised.
    const FieldReference& (*kind)();
    // Needs at least one code, because concessionAgainst takes front() without asking whether the
    // list is empty.
    std::vector<const char*> codes;
};

// Opening sentences shared by the first two rows. It consists of string literals only, so it joins
// with the literals that follow it, and its closing space separates the two sentences. The third
// row has its own wording and does not use it.
#define NUBO_CONCESSION_GIVEN                                                                                  \
    "Sie haben auf der Anlage Grundstück bei den Angaben zu Grundsteuervergünstigungen erklärt, dass für " \
    "den "                                                                                                     \
    "gesamten Grundbesitz die Voraussetzungen für eine Ermäßigung der Steuermesszahl vorliegen und haben "  \
    "dazu die "                                                                                                \
    "Art der Vergünstigung angegeben. "

// Takes the kind from the main form through gw1. The next row looks for the same code in the
// annex's own property type, so a return that has it in both places gets both hints on the same
// field.
const ConcessionAgainst kUndevelopedUnit{
    {"GW2_1601", "/GW2/Ang_Verguenstigung/Gesamt/GW2_1601", kHint, "E7441201",
     NUBO_CONCESSION_GIVEN
     "Laut den auf dem Hauptvordruck zur Art der wirtschaftlichen Einheit vorgenommenen Eintragungen handelt "
     "es sich "
     "jedoch um ein unbebautes Grundstück. Für unbebaute Grundstücke können die Ermäßigungen der "
     "Steuermesszahl nach "
     "§ 15 Absatz 2, 3 oder 4 GrStG nicht gewährt werden. Bitte prüfen Sie Ihre Angaben."},
    &gw1::kindOfUnit,
    {"1"}};
const ConcessionAgainst kUndevelopedType{
    {"GW2_1602", "/GW2/Ang_Verguenstigung/Gesamt/GW2_1602", kHint, "E7441201",
     NUBO_CONCESSION_GIVEN "Laut der auf der Anlage Grundstück getätigten Angabe zur Art des Grundstücks "
                           "handelt es sich jedoch um ein "
                           "unbebautes Grundstück. Für unbebaute Grundstücke können die Ermäßigungen der "
                           "Steuermesszahl nach § 15 Absatz "
                           "2, 3 oder 4 GrStG nicht gewährt werden. Bitte prüfen Sie Ihre Angaben."},
    &gw2::propertyType,
    {"1"}};
// One of the four codes is enough, in line with the four kinds of property the message lists. A
// code added here needs a matching change in the text.
const ConcessionAgainst kNonResidentialType{
    {"GW2_1603", "/GW2/Ang_Verguenstigung/Gesamt/GW2_1603", kHint, "E7441201",
     "Sie haben bei den Angaben zu Grundsteuervergünstigungen erklärt, dass für den gesamten Grundbesitz die "
     "Voraussetzungen für eine Ermäßigung der Steuermesszahl vorliegen und haben dazu die Art der "
     "Vergünstigung "
     "angegeben. Laut der auf der Anlage Grundstück getätigten Angabe zur Art des Grundstücks handelt es "
     "sich jedoch "
     "um ein Nichtwohngrundstück (Teileigentum, Geschäftsgrundstück, gemischt genutztes Grundstück oder "
     "sonstiges "
     "bebautes Grundstück). Die Ermäßigungen der Steuermesszahl nach § 15 Absatz 2, 3 oder 4 GrStG werden "
     "nur für "
     "bebaute Wohngrundstücke gewährt. Bitte prüfen Sie Ihre Angaben."},
    &gw2::propertyType,
    {"6", "7", "8", "9"}};

#undef NUBO_CONCESSION_GIVEN

// isFilled(K) and (K == c1 or K == c2 ...) and isFilled(concession type).
void concessionAgainst(MainValidatorController& c, const OuterIndices& outer, const ConcessionAgainst& r) {
    // Fetched once per call and used in two forms: alone for reading the value, and as a list for
    // isFilled. The lambda holds both by reference, so they must live until runRule returns.
    const FieldReference& kind = r.kind();
    const FieldReferences kinds{kind};
    runRule(c, outer, r.def, kVerguenstigungGesamt.space, [&](Eval& x) {
        // Starts with the first code and adds the others with "or". For the codes 6, 7, 8, 9 this
        // gives ((K == 6 or K == 7) or K == 8) or K == 9; for a row with a single code the loop
        // does not run.
        Cond any = x.str(kind) == r.codes.front();
        for (std::size_t i = 1; i < r.codes.size(); ++i)
            any = std::move(any) || x.str(kind) == r.codes[i];
        // The kind must be filled as well as match, and the concession type must be given. What
        // type it is plays no part; a value in the field is enough.
        return x.isFilled(kinds) && std::move(any) && x.isFilled(concessionTypes());
    });
}

}  // namespace

void mvk_GW2_700(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Written out instead of being a row of ConcessionAgainst, since that helper is tied to the
    // concession type while this rule tests the monument field. It is also an error, where the
    // three rows are hints.
    static const RuleDef def{
        "GW2_700", "/GW2/Ang_Verguenstigung/Gesamt/GW2_700", kError, "E7421365",
        "Auf einem unbebauten Grundstück kann sich kein Gebäude, das ein Baudenkmal im Sinne des "
        "jeweiligen Landesdenkmalschutzgesetzes ist, befinden. Bitte prüfen Sie Ihre Eingaben."};
    static const FieldReferences monument{nubo::forms::ref(kVerguenstigungGesamt.field("E7421365"))};
    // Only the main form's kind of unit is asked here, not the annex's property type. The
    // section's space has a single state, so the rule is tested once for the annex.
    runRule(c, outer, def, kVerguenstigungGesamt.space, [](Eval& x) {
        return x.isFilled(gw1::kindsOfUnit()) && x.str(gw1::kindOfUnit()) == "1" && x.isFilled(monument);
    });
}

void mvk_GW2_1601(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    concessionAgainst(c, outer, kUndevelopedUnit);
}

void mvk_GW2_1602(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    concessionAgainst(c, outer, kUndevelopedType);
}

void mvk_GW2_1603(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    concessionAgainst(c, outer, kNonResidentialType);
}

}  // namespace nubo_grundsteuerwert_2
