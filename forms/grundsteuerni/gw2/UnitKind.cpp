// Property annex GW2 against the main form's kind of economic unit: the sections an undeveloped plot must not
// fill, those of which a developed plot needs one, and the exemptions irrelevant for an undeveloped plot. Two
// templates; each rule is a row of data.

#include <string>
#include <vector>

#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// How the annex's references are tested.
enum class Test { Filled, AnyFilled, ContainerFilled, AnyContainerFilled, Empty };

// isFilled(E7401310) and E7401310 == kind and the test over the references R.
struct AgainstKind {
    RuleDef def;
    // Points at one of the shared walks of Sections.h; the table keeps only the address, not a
    // Space of its own.
    const Space* space;
    // Text compared with E7401310: going by the rule messages, "1" is an undeveloped and "2" a
    // developed plot.
    const char* kind;
    Test test;
    // Complete reference texts. An @e has to stand at a position the space iterates: kPerBuilding
    // iterates position 3, counted from 0, which is the @e in @-2@1@1@e.
    std::vector<const char*> refs;
};

// Ends with a space, while NUBO_IF_DEVELOPED begins with one, so the text placed between the two
// needs neither a leading nor a trailing space.
#define NUBO_UNDEVELOPED \
    "Sie haben als Art der wirtschaftlichen Einheit \"unbebautes Grundstück\" ausgewählt. "
// The argument must be a string literal, since it is joined to its neighbours by literal
// concatenation. It is the bare verb; the spaces around it are already in the text.
#define NUBO_IF_DEVELOPED(change)                                                                             \
    " Überprüfen Sie bitte Ihre Angaben. Sollte das Grundstück bebaut sein, " change                          \
    " Sie bitte auf dem "                                                                                     \
    "Hauptvordruck Ihre Angabe unter \"Angaben zur Feststellung\" bezüglich der \"Art der wirtschaftlichen " \
    "Einheit\"."
// Wraps a section title, again a literal, in the complete message for reductions, with
// "berichtigen" as the fixed verb.
#define NUBO_REDUCTIONS(section)                                                                  \
    NUBO_UNDEVELOPED                                                                              \
    "Bei unbebauten Grundstücken dürfen keine Angaben zu Ermäßigungen gemacht werden (hier: " \
    "Abschnitt \"" section                                                                        \
    "\"). Ermäßigungen kommen nur für bebaute Grundstücke in Betracht." NUBO_IF_DEVELOPED("berichtigen")

// The rows with kind "1" object to something that is filled, the one with "2" to everything being
// empty. In GW2_233 the range 1..99999 covers the areas of all buildings, so a single area in
// building 7 is enough to keep that rule quiet.
const AgainstKind kAgainstKind[] = {
    {{"GW2_229", "/GW2/Ermaessigung/Gesamt/GW2_229", kError, "E7440401",
      NUBO_REDUCTIONS("Angaben bei einheitlicher und vollständiger Grundsteuerermäßigung")},
     &gw2::kOnceBelow,
     "1",
     Test::Filled,
     {"E7440401@-2@1@1@1@1"}},
    {{"GW2_230", "/GW2/Zusatz_Angaben/Wohnraum/GW2_230", kError, "E7443501",
      NUBO_REDUCTIONS("Wohnraumförderung")},
     &gw2::kOnceBelow,
     "1",
     Test::AnyFilled,
     {"E7443501@-2@1@1@1@1", "E7443601@-2@1@1@1@1"}},
    {{"GW2_231", "/GW2/Ang_Wohn/Ang_WohnEinz/GW2_231", kError, "E7423611",
      NUBO_UNDEVELOPED "Bei unbebauten Grundstücken dürfen keine Angaben zu Gebäuden gemacht werden (hier: "
                       "Abschnitt \"Gebäude / Gebäudeteil\")." NUBO_IF_DEVELOPED("berichtigen")},
     &gw2::kPerBuilding,
     "1",
     Test::AnyContainerFilled,
     {"/GW2/Ang_Wohn/Ang_WohnEinz@-2@1@1@e"}},
    {{"GW2_232", "/GW2/Zivilschutz/GW2_232", kError, "E7422371",
      NUBO_UNDEVELOPED
      "Bei unbebauten Grundstücken dürfen keine Angaben zu Gebäudeflächen für den Zivilschutz "
      "gemacht werden." NUBO_IF_DEVELOPED("ändern")},
     &gw2::kOnce,
     "1",
     Test::ContainerFilled,
     {"/GW2/Zivilschutz@-2@1@1"}},
    {{"GW2_233", "/GW1/Ang_Feststellung/GW2_233", kError, "E7401310",
      "Sie haben als Art der wirtschaftlichen Einheit \"bebautes Grundstück\" ausgewählt. Es fehlen aber "
      "Angaben "
      "zu Gebäuden, Zivilschutz oder Grund und Boden mit fremdem Gebäude. Ergänzen Sie bitte die Angaben. "
      "Sollte "
      "das Grundstück unbebaut sein, ändern Sie bitte auf dem Hauptvordruck Ihre Angabe unter \"Angaben zur "
      "Feststellung\" bezüglich der \"Art der wirtschaftlichen Einheit\"."},
     &gw2::kOnce,
     "2",
     Test::Empty,
     {"E7423615@-2@1@1@1..99999@1", "E7423616@-2@1@1@1..99999@1", "E7422371@-2@1@1@1", "E7401324@-2@1@1@1",
      "E7421325@-2@1@1@1"}},
    {{"GW2_234", "/GW2/Erbbaurecht/GW2_234", kError, "E7401324",
      NUBO_UNDEVELOPED "Bei unbebauten Grundstücken dürfen keine Angaben zu Gebäuden auf fremden Grund und "
                       "Boden gemacht werden." NUBO_IF_DEVELOPED("ändern")},
     &gw2::kOnce,
     "1",
     Test::AnyFilled,
     {"E7401324@-2@1@1@1", "E7421325@-2@1@1@1"}},
};

#undef NUBO_REDUCTIONS
#undef NUBO_IF_DEVELOPED
#undef NUBO_UNDEVELOPED

// An exemption number N of an undeveloped plot that cannot apply to it: isFilled(N) and isFilled(E7401310)
// and E7401310 == "1" and N one of the codes.
struct IrrelevantExemption {
    RuleDef def;
    // Has to fit the reference in number: kUnbebaut.space iterates positions 3, 5 and 6, and
    // E7440505 has its three @e at exactly those places.
    const Space* space;
    const char* number;
};

// Held as text, so the leading zero belongs to the code.
const std::vector<std::string> kNotForUndeveloped{"04", "05", "07", "14"};

#define NUBO_IRRELEVANT                                                                                 \
    "Sie haben auf dem Hauptvordruck erklärt, dass es sich bei der wirtschaftlichen Einheit um ein "   \
    "unbebautes "                                                                                       \
    "Grundstück handelt. Für unbebaute Grundstücke ist die angegebene Steuerbefreiung jedoch nicht " \
    "relevant. "                                                                                        \
    "Bitte prüfen Sie Ihre Angaben."

// These rows are hints, whereas the rows of kAgainstKind are errors. They share one message and
// differ in the field tested and in the states walked.
const IrrelevantExemption kIrrelevantExemptions[] = {
    {{"GW2_701", "/GW2/Ang_Befreiung/Gesamt/GW2_701", kHint, "E7401362", NUBO_IRRELEVANT},
     &gw2::kOnceBelow,
     "E7401362@-2@1@1@1@1"},
    {{"GW2_702", "/GW2/Ang_Befreiung/Nicht_abgrenzbar/GW2_702", kHint, "E7441101", NUBO_IRRELEVANT},
     &gw2::kOnceBelow,
     "E7441101@-2@1@1@1@1"},
    {{"GW2_703", "/GW2/Herrichtung_Beguenstigt/GW2_703", kHint, "E7441801", NUBO_IRRELEVANT},
     &gw2::kOnce,
     "E7441801@-2@1@1@1"},
    {{"GW2_704", "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck/GW2_704",
      kHint, "E7440505", NUBO_IRRELEVANT},
     &gw2::kUnbebaut.space,
     "E7440505@-2@1@1@e@1@e@e@1"},
};

#undef NUBO_IRRELEVANT

// Looks the row up by its id, builds the reference once and evaluates the condition for each state
// of the row's space.
void irrelevantExemption(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const IrrelevantExemption& r = familyMember(kIrrelevantExemptions, id);
    const FieldReference number = nubo::forms::ref(r.number);
    // The same reference as a list, because filled takes a list and isOneOf a single reference.
    const FieldReferences numbers{number};
    // The lambda refers to locals of this function, so it is valid only until the function
    // returns.
    runStraight(c, outer, r.def, *r.space, [&](Eval& x) {
        // Presence is tested ahead of the values. With kind "1" a number "05" meets the condition;
        // with kind "2" the same number does not, nor does "06" with kind "1".
        return filled(x, numbers) && filled(x, gw2::unitKinds()) && x.str(gw2::unitKind()) == "1" &&
               x.isOneOf(number, kNotForUndeveloped);
    });
}

// Maps a row's Test to the matching query of Eval. The switch has no default label, so compilers
// that warn about unhandled enumerators will point here when Test grows.
Cond test(const Eval& x, Test test, const FieldReferences& refs) {
    switch (test) {
        case Test::Filled:
            return x.isFilled(refs);
        case Test::AnyFilled:
            return x.isAnyFilled(refs);
        case Test::ContainerFilled:
            return x.isContainerFilled(refs);
        case Test::AnyContainerFilled:
            return x.isAnyContainerFilled(refs);
        // Leaves the switch for the return below it, which gives the function a result on every
        // path. An enumerator without a case of its own would also be tested as empty.
        case Test::Empty:
            break;
    }
    return x.isEmpty(refs);
}

// Shared body of the rules GW2_229 to GW2_234: the row found by id supplies the kind, the test and
// the references.
void againstKind(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const AgainstKind& r = familyMember(kAgainstKind, id);
    // Collected before the walk, so the texts are converted once per call and not once per state.
    FieldReferences refs;
    for (const char* text : r.refs)
        refs.push_back(nubo::forms::ref(text));
    runStraight(c, outer, r.def, *r.space, [&](Eval& x) {
        // Without an entry in E7401310 no row can hold, whichever kind it names. With "1" entered,
        // GW2_233 fails at the second term, as its row asks for "2".
        return filled(x, gw2::unitKinds()) && x.str(gw2::unitKind()) == r.kind && test(x, r.test, refs);
    });
}

}  // namespace

// A single field decides here, E7440401, in the one state of its group.
void mvk_GW2_229(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    againstKind(c, outer, "GW2_229");
}

// Either of the two fields is enough, E7443501 or E7443601; they need not both be filled.
void mvk_GW2_230(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    againstKind(c, outer, "GW2_230");
}

// Evaluated per present building, not once for the annex: with three building rows the condition
// is tested three times, each time on that row's container.
void mvk_GW2_231(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    againstKind(c, outer, "GW2_231");
}

// Tests the container /GW2/Zivilschutz as a whole; E7422371 is only the field the message is
// anchored to.
void mvk_GW2_232(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    againstKind(c, outer, "GW2_232");
}

// The counterpart for developed plots. Its path and anchor belong to the main form, while the
// references tested lie in the annex.
void mvk_GW2_233(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    againstKind(c, outer, "GW2_233");
}

// Tests E7401324 and E7421325, two of the entries that satisfy GW2_233: what a developed plot may
// rely on there is an error for an undeveloped one.
void mvk_GW2_234(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    againstKind(c, outer, "GW2_234");
}

// Works on E7401362, one level below its group, hence kOnceBelow with five index positions.
void mvk_GW2_701(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    irrelevantExemption(c, outer, "GW2_701");
}

// Same walk as GW2_701, but on E7441101.
void mvk_GW2_702(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    irrelevantExemption(c, outer, "GW2_702");
}

// E7441801 lies directly in its group, so its path has four positions and the walk is kOnce.
void mvk_GW2_703(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    irrelevantExemption(c, outer, "GW2_703");
}

// The only one of the four that iterates: it visits every present land part of every parcel row of
// every block, so each part's own number is judged.
void mvk_GW2_704(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    irrelevantExemption(c, outer, "GW2_704");
}

}  // namespace nubo_grundsteuerni_2
