// Agriculture annex GW3, the parcels by the state of their municipality: the Flur required in Hesse and Lower
// Saxony, not allowed in Bavaria and Hamburg, asked for in the other states, and no denominator in Hamburg.
// Each rule walks the present parcels; one row per rule.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw3/Sections.h"

#include <string>
#include <vector>

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw3;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReference& state() {
    static const FieldReference field = nubo::forms::ref(kAngGrundsteuerwert.field("Bundesland_GW3"));
    return field;
}
const FieldReferences& states() {
    static const FieldReferences fields{state()};
    return fields;
}
FieldReferences parcelField(const char* field) { return {nubo::forms::ref(kFlurstueck.field(field))}; }

// The Flur E7402112 of a parcel by the state of its municipality:
// isFilled(state) and <state test> and isContainerFilled(parcel) and <Flur test>.
struct FlurByState {
    RuleDef def;
    bool noneOf;  // the state test is isNoneOf(state, states), else isOneOf(state, states)
    std::vector<std::string> states;
    bool flurGiven;  // the Flur test is isFilled(Flur), else isEmpty(Flur)
};

const FlurByState kFlurByState[] = {
    {{"GW3_101", "/GW3/Ang_Grundsteuerwert/GW3_101", kError, "E7402112",
      "Es wurden im Abschnitt \"Flurstück\" der Anlage Land- und Forstwirtschaft Angaben getätigt, "
      "beim Flurstück mit der laufenden Nummer $index(FlurstueckNr_1).Wert$ fehlt jedoch die "
      "Angabe der Flur. Die Angabe der Flur ist für Flurstücke in Hessen und Niedersachsen "
      "erforderlich."},
     false,
     {"HE", "NI"},
     false},
    {{"GW3_102", "/GW3/Ang_Grundsteuerwert/GW3_102", kError, "E7402112",
      "Beim Flurstück mit der laufenden Nummer $index(FlurstueckNr_1).Wert$ wurde die Flur "
      "angegeben. Die Angabe der Flur ist für Flurstücke, die in Bayern oder Hamburg liegen, nicht "
      "möglich."},
     false,
     {"BY", "HH"},
     true},
    {{"GW3_201", "/GW3/Ang_Grundsteuerwert/GW3_201", kHint, "E7402112",
      "Es wurden im Abschnitt \"Flurstück\" der Anlage Land- und Forstwirtschaft Angaben getätigt, "
      "beim Flurstück mit der laufenden Nummer $index(FlurstueckNr_1).Wert$ fehlt jedoch die "
      "Angabe der Flur. Geben Sie die Flur bitte an, sofern Ihnen die Flur bekannt ist."},
     true,
     {"HE", "NI", "BY", "HH"},
     false},
};

void runFlurByState(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const FlurByState& row = familyMember(kFlurByState, id);
    runRule(c, outer, row.def, kFlurstueck.space, [&row](Eval& x) {
        return x.isFilled(states()) &&
               (row.noneOf ? x.isNoneOf(state(), row.states) : x.isOneOf(state(), row.states)) &&
               x.isContainerFilled(parcel()) &&
               (row.flurGiven ? x.isFilled(parcelField("E7402112")) : x.isEmpty(parcelField("E7402112")));
    });
}

}  // namespace

void mvk_GW3_101(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runFlurByState(c, o, "GW3_101");
}
void mvk_GW3_102(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runFlurByState(c, o, "GW3_102");
}
void mvk_GW3_201(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runFlurByState(c, o, "GW3_201");
}

void mvk_GW3_HH_01(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    static const RuleDef def{
        "GW3_HH_01", "/GW3/Ang_Grundsteuerwert/GW3_HH_01", kError, "E7402114",
        "Bei Flurstücken innerhalb des Bundeslandes Hamburg ist die Angabe von \"Flurstück: Nenner\" "
        "nicht möglich, da die Flurstücke in Hamburg ausschließlich über die Flurstücksnummer "
        "zugeordnet werden (Fehler bei Flurstück mit laufender Nummer des Flurstücks: "
        "$index(FlurstueckNr_1).Wert$)."};
    runRule(c, o, def, kFlurstueck.space, [](Eval& x) {
        return x.isFilled(states()) && x.str(state()) == "HH" && x.isFilled(parcelField("E7402114"));
    });
}

}  // namespace nubo_grundsteuerni_2
