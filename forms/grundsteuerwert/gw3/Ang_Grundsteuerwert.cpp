// Agriculture annex GW3, municipality listings: a municipality without any parcel, a listing without its
// municipality or its state, the Flur of a parcel by the listing's state, and parcel-number denominators in
// Hamburg.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw3/Sections.h"

#include <string>
#include <vector>

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// Checks the municipality listings of the annex on two levels: some rules run once per listing and
// look for a missing municipality, state or parcel, the others run once per parcel and judge its
// details by the state of the listing around it. The three Flur rules share one runner and differ
// only in a table row that holds the states, the expected Flur and the message. The conditions
// describe the fault, so true leads to the report.
const FieldReferences& municipality() {
    static const FieldReferences field{nubo::forms::ref(gw3::kAngGrundsteuerwert.field("E7402118"))};
    return field;
}

// The value tests str, isOneOf and isNoneOf are given this single reference; the fill tests get
// the same field as a list from states().
const FieldReference& state() {
    static const FieldReference field = nubo::forms::ref(gw3::kAngGrundsteuerwert.field("Bundesland_GW3"));
    return field;
}

const FieldReferences& states() {
    static const FieldReferences fields{state()};
    return fields;
}

// The Flur E7402112 of a parcel by the state of its listing:
// isFilled(S) and <state test> and isContainerFilled(parcel) and <Flur test>.
struct FlurByState {
    // Serves twice: as the rule's identifier and as the last part of the path built in
    // runFlurByState. The rows are filled by position, so swapping the two bool members would
    // still compile but reverse the rule.
    const char* id;
    Severity severity;
    bool noneOf;  // the state test is isNoneOf(S, states), else isOneOf(S, states)
    std::vector<std::string> states;
    bool flurGiven;  // the Flur test is isFilled(F), else isEmpty(F)
    const char* message;
};

// A parcel in "HE" with an empty Flur is an error; in "NW" the same gap only leads to the hint of
// kFlurAskedFor.
const FlurByState kFlurRequired{"GW3_101",
                                kError,
                                false,
                                {"HE", "NI"},
                                false,
                                "Es wurden im Abschnitt \"Flurstück\" der Anlage Land- und Forstwirtschaft "
                                "Angaben getätigt, beim Flurstück "
                                "mit der laufenden Nummer $index(FlurstueckNr).Wert$ fehlt jedoch die Angabe "
                                "der Flur. Die Angabe der Flur ist "
                                "für Flurstücke in Hessen und Niedersachsen erforderlich."};
// The opposite Flur test: here a filled Flur is the fault, and a parcel in "BY" without one is not
// reported by any of the three rows.
const FlurByState kFlurNotAllowed{
    "GW3_102",
    kError,
    false,
    {"BY", "HH"},
    true,
    "Beim Flurstück mit der laufenden Nummer $index(FlurstueckNr).Wert$ wurde die Flur angegeben. Die Angabe "
    "der "
    "Flur ist für Flurstücke, die in Bayern oder Hamburg liegen, nicht möglich."};
// Lists the states of both other rows under noneOf, so the three rules never overlap. A state
// added to one of those rows must be added here too, or its parcels would still get this hint.
const FlurByState kFlurAskedFor{"GW3_201",
                                kHint,
                                true,
                                {"HE", "NI", "BY", "HH"},
                                false,
                                "Es wurden im Abschnitt \"Flurstück\" der Anlage Land- und Forstwirtschaft "
                                "Angaben getätigt, beim Flurstück "
                                "mit der laufenden Nummer $index(FlurstueckNr).Wert$ fehlt jedoch die Angabe "
                                "der Flur. Geben Sie die Flur bitte "
                                "an, sofern Ihnen die Flur bekannt ist."};

void runFlurByState(MainValidatorController& c, const OuterIndices& outer, const FlurByState& row) {
    // Static because the Flur field is the same for all rows, while path and def below depend on
    // the row and are built per call.
    static const FieldReferences flur{nubo::forms::ref(gw3::kFlurstueck.field("E7402112"))};
    // Must stay a named local: def is given a pointer to its characters, and those of a temporary
    // would be gone at the end of the statement.
    const std::string path = std::string(gw3::kAngGrundsteuerwert.container) + "/" + row.id;
    const RuleDef def{row.id, path.c_str(), row.severity, "E7402112", row.message};
    // Capturing row by reference is sound because the callers pass namespace constants, which
    // outlive the run.
    runRule(c, outer, def, gw3::kFlurstueck.space, [&row](Eval& x) {
        // The fill test stands before the state test so that a listing without a state is not
        // taken for "none of these states" and given the hint. That gap belongs to GW3_110.
        return x.isFilled(states()) &&
               (row.noneOf ? x.isNoneOf(state(), row.states) : x.isOneOf(state(), row.states)) &&
               x.isContainerFilled(gw3::parcel()) && (row.flurGiven ? x.isFilled(flur) : x.isEmpty(flur));
    });
}

}  // namespace

void mvk_GW3_001(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_001", "/GW3/Ang_Grundsteuerwert/GW3_001", kError, "E7402118",
        "Zur Gemeinde $E7402118@-2@1@e@1@1.Wert$ wurde kein einziges Flurstück angegeben."};
    // The "e" keeps the listing under test while the range covers all its parcels, so a single
    // parcel is enough to prevent the report.
    static const FieldReferences parcels{
        ref("/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck@-2@1@e@1@1..99999")};
    runRule(c, outer, def, gw3::kAngGrundsteuerwert.space,
            [](Eval& x) { return x.isFilled(municipality()) && x.isContainerEmpty(parcels); });
}

void mvk_GW3_002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_002", "/GW3/Ang_Grundsteuerwert/GW3_002", kError, "E7402118",
        "Bei den $#1$. Angaben zur Feststellung des Grundsteuerwerts fehlt die Angabe der "
        "Gemeinde."};
    // Needs an empty municipality where GW3_001 needs a filled one, so the two never report the
    // same listing. The container test keeps listings without content out.
    runRule(c, outer, def, gw3::kAngGrundsteuerwert.space,
            [](Eval& x) { return x.isContainerFilled(gw3::listing()) && x.isEmpty(municipality()); });
}

void mvk_GW3_110(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3_110", "/GW3/Ang_Grundsteuerwert/GW3_110", kError, "Bundesland_GW3",
        "Bei den $#1$. Angaben zur Feststellung des Grundsteuerwerts fehlt die Angabe des "
        "Bundeslandes."};
    // Independent of GW3_002: a listing that has content but neither state nor municipality gets
    // both errors.
    runRule(c, outer, def, gw3::kAngGrundsteuerwert.space,
            [](Eval& x) { return x.isContainerFilled(gw3::listing()) && x.isEmpty(states()); });
}

void mvk_GW3_101(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runFlurByState(c, outer, kFlurRequired);
}
void mvk_GW3_102(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runFlurByState(c, outer, kFlurNotAllowed);
}
void mvk_GW3_201(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runFlurByState(c, outer, kFlurAskedFor);
}

void mvk_GW3_HH_01(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3_HH_01", "/GW3/Ang_Grundsteuerwert/GW3_HH_01", kError, "E7402114",
                             "Bei Flurstücken innerhalb des Bundeslandes Hamburg ist die Angabe von "
                             "\"Flurstück: Nenner\" nicht möglich, da "
                             "die Flurstücke in Hamburg ausschließlich über die Flurstücksnummer zugeordnet "
                             "werden (Fehler bei Flurstück mit "
                             "laufender Nummer des Flurstücks: $index(FlurstueckNr).Wert$)."};
    static const FieldReferences denominator{nubo::forms::ref(gw3::kFlurstueck.field("E7402114"))};
    // Judged per parcel, with the state read from its listing. Any filled denominator is reported
    // in "HH"; its value is not read.
    runRule(c, outer, def, gw3::kFlurstueck.space, [](Eval& x) {
        return x.isFilled(states()) && x.str(state()) == "HH" && x.isFilled(denominator);
    });
}

}  // namespace nubo_grundsteuerwert_2
