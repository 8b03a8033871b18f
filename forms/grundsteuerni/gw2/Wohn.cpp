// Property annex GW2, buildings and building parts: usable areas that repeat the living areas, and the
// mandatory entries of a building row, of its delimitable exempt parts and of its parts with a reduction of
// their own. The row rules are one template; each is a row of data.

#include <vector>

#include "frame/NumberLeaves.h"
#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Conditions.h"
#include "grundsteuerni/gw2/RowEntries.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using gw2::kAbgrenzbar;
using gw2::kTeilErmaessigung;
using gw2::kWohnEinz;
using quarinrules_54_0::FieldReferences;

namespace {

// Stops without punctuation, so that each message can go on with a comma or start a new sentence.
#define NUBO_EXEMPT_PART                                                                           \
    "Es wurde angegeben, dass ein räumlich abgrenzbarer Teil des Gebäudes / Gebäudeteils für " \
    "steuerbefreite "                                                                              \
    "Zwecke verwendet wird"
#define NUBO_REDUCED_PART \
    "Es wurde eine nicht einheitliche Ermäßigung von steuerpflichtigen Gebäuden / Gebäudeteilen angegeben"

// Fields are given by bare name, and the section adds its tail: E7423611 in kWohnEinz stands for
// E7423611@-2@1@1@e@1. A row that lists two fields asks for at least one of them, so a building
// with only E7423616 filled passes GW2_218.
const gw2::RowEntries kRowEntries[] = {
    {{"GW2_217", "/GW2/Ang_Wohn/Ang_WohnEinz/GW2_217", kError, "E7423611",
      "Bei den Angaben zu Gebäuden / Gebäudeteilen fehlt die Bezeichnung des Gebäude/Gebäudeteils."},
     &kWohnEinz,
     {"E7423611"}},
    {{"GW2_218", "/GW2/Ang_Wohn/Ang_WohnEinz/GW2_218", kError, "E7423615",
      "Beim Gebäude / Gebäudeteil mit der Bezeichnung \"$E7423611@-2@1@1@e@1.Wert$\" wurde weder eine "
      "Wohnfläche noch eine Nutzfläche angegeben. Bitte ergänzen Sie ihre Angaben."},
     &kWohnEinz,
     {"E7423615", "E7423616"}},
    {{"GW2_220", "/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar/GW2_220", kError, "E7440801",
      NUBO_EXEMPT_PART ", die Bezeichnung/Verwendungsweise wurde jedoch nicht erklärt."},
     &kAbgrenzbar,
     {"E7440801"}},
    {{"GW2_221", "/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar/GW2_221", kError, "E7440405",
      NUBO_EXEMPT_PART ", die Nummer der Steuerbefreiung wurde jedoch nicht erklärt."},
     &kAbgrenzbar,
     {"E7440405"}},
    {{"GW2_222", "/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar/GW2_222", kError, "E7440802",
      NUBO_EXEMPT_PART ". Es wurde jedoch weder eine steuerbefreite Wohnfläche noch eine steuerbefreite "
                       "Nutzfläche angegeben. Bitte ergänzen Sie ihre Angaben."},
     &kAbgrenzbar,
     {"E7440802", "E7440803"}},
    {{"GW2_223", "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung/GW2_223", kError, "E7445502",
      NUBO_REDUCED_PART ", die Bezeichnung/Verwendungsweise wurde jedoch nicht erklärt."},
     &kTeilErmaessigung,
     {"E7445502"}},
    {{"GW2_224", "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung/GW2_224", kError, "E7422003",
      NUBO_REDUCED_PART ", die Nummer der Ermäßigung wurde jedoch nicht erklärt."},
     &kTeilErmaessigung,
     {"E7422003"}},
    {{"GW2_225", "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung/GW2_225", kError, "E7422001",
      NUBO_REDUCED_PART ". Es wurde jedoch weder eine Wohnfläche noch eine Nutzfläche angegeben. Bitte "
                        "ergänzen Sie ihre Angaben."},
     &kTeilErmaessigung,
     {"E7422001", "E7422002"}},
};

#undef NUBO_REDUCED_PART
#undef NUBO_EXEMPT_PART

}  // namespace

// Compares totals over all buildings, not building by building. Living areas of 80 and 40 against
// usable areas of 40 and 80 give 120 on both sides and raise the hint, although no single building
// repeats its value.
void mvk_GW2_1110(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Static, so the definition and the two reference lists below are built on the first call and
    // reused afterwards.
    static const RuleDef def{
        "GW2_1110", "/GW2/Ang_Wohn/GW2_1110", kHint, "E7423616",
        "Die eingetragenen Nutzflächen entsprechen in Summe den erklärten Wohnflächen. "
        "Wohnflächen sind nicht zusätzlich als Nutzflächen zu erklären. Beachten Sie dazu "
        "bitte die hinterlegten Erläuterungen bei den Wohn- und Nutzflächen. Bitte prüfen "
        "Sie Ihre Eingaben."};
    // The range 1..99999 takes in the field of every building at once, which is why the rule does
    // not walk the buildings.
    static const FieldReferences living{nubo::forms::ref("E7423615@-2@1@1@1..99999@1")};
    static const FieldReferences usable{nubo::forms::ref("E7423616@-2@1@1@1..99999@1")};
    // Once, at building 1; the usable areas are summed before the living areas in the last comparison.
    runStraight(c, outer, def, gw2::kOnceBelow, [](Eval& x) {
        // Both sums must exceed zero; otherwise areas entered as 0 throughout would count as equal
        // totals.
        const NumValue zero = x.number("0");
        return anyFilled(x, living) && anyFilled(x, usable) && summe(x, living) > zero &&
               summe(x, usable) > zero &&
               rightFirst(x, Comparison::Equal, summe(x, living), summe(x, usable));
    });
}

// The overload that takes a table and an id picks the row from kRowEntries and passes it to the
// function that evaluates it.
void mvk_GW2_217(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowEntries, "GW2_217");
}

// Reports a building only if both areas are missing; the message inserts the designation entered
// in the same row.
void mvk_GW2_218(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowEntries, "GW2_218");
}

// Not a row of kRowEntries, since it needs a second test beyond empty fields: the building must
// also have a filled part of either kind.
void mvk_GW2_219(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_219", "/GW2/Ang_Wohn/Ang_WohnEinz/GW2_219", kError, "E7423611",
        "Es wurden keine Angaben zur Bezeichnung und Wohnfläche / Nutzfläche des Gebäudes "
        "/ Gebäudeteils gemacht, es wurden aber zum Gebäude / Gebäudeteil Angaben zu "
        "teilweisen Steuerbefreiungen beziehungsweise Angaben zu nicht einheitlichen "
        "Ermäßigungen von steuerpflichtigen Gebäuden / Gebäudeteilen erklärt."};
    // All three must be empty. A designation alone, or one area alone, already makes the condition
    // false and leaves the row to the other rules.
    static const FieldReferences rowEntries{nubo::forms::ref(kWohnEinz.field("E7423611")),
                                            nubo::forms::ref(kWohnEinz.field("E7423615")),
                                            nubo::forms::ref(kWohnEinz.field("E7423616"))};
    // Position 4 ranges over 1..99, the same limit that kPerBuildingPart walks, while @e stays on
    // the building being visited. One filled part of either kind is enough.
    static const FieldReferences parts{
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar@-2@1@1@e@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung@-2@1@1@e@1..99")};
    // No test that the row exists: a row without data has no parts.
    runStraight(c, outer, def, kWohnEinz.space,
                [](Eval& x) { return empty(x, rowEntries) && x.isAnyContainerFilled(parts); });
}

// Evaluated per exempt part: both the building and the part are iterated, so part 3 of building 2
// is judged by its own E7440801.
void mvk_GW2_220(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowEntries, "GW2_220");
}

// Runs the table's own definition of the rule; conditions::GW2_221 applies the same condition to a
// definition handed in.
void mvk_GW2_221(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowEntries, "GW2_221");
}

// The definition's anchor doubles as the field that must be filled, so it has to name a field of
// an Abgrenzbar row. The temporary RowEntries lives until the call has returned, which is long
// enough for the reference parameter.
void conditions::GW2_221(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    gw2::requireEntries(c, outer, gw2::RowEntries{row, &kAbgrenzbar, {row.anchor}});
}

// One of the two exempt areas is enough; a part with only E7440803 filled is not reported.
void mvk_GW2_222(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowEntries, "GW2_222");
}

// First of the three rules on kTeilErmaessigung. That section shares its walk with kAbgrenzbar,
// but its references name a different container.
void mvk_GW2_223(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowEntries, "GW2_223");
}

// Tests E7422003 alone, whatever the part's designation or areas contain.
void mvk_GW2_224(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowEntries, "GW2_224");
}

// Like GW2_222, asks for at least one of two areas, here E7422001 or E7422002.
void mvk_GW2_225(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowEntries, "GW2_225");
}

}  // namespace nubo_grundsteuerni_2
