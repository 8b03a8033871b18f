// Property annex GW2, land: a plot of land without any block of land; the blocks without municipality,
// without parcel rows or without their area sum, or whose area sum differs from their parcels'; and the
// running numbers of the parcel rows across all blocks.

#include "frame/NumberLeaves.h"
#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/RowEntries.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using gw2::kAufstellung;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;
using quarinrules_54_0::JUXRationalNumber;

namespace {

// The reference is built on the first call and the same list is returned afterwards. GW2_213 and
// GW2_247 both require this field to be filled before they report, because their messages quote
// the municipality; a block without one is left to GW2_212.
const FieldReferences& municipality() {
    static const FieldReferences field{nubo::forms::ref(gw2::kGemeinde.field("E7423510"))};
    return field;
}

// Works by joining adjacent string literals, so the id must be a literal too: NUBO_PATH("GW2_212")
// becomes "/GW2/Ang_Grund/Aufstellung/GW2_212".
#define NUBO_PATH(id) "/GW2/Ang_Grund/Aufstellung/" id

// Rows are picked by their id string, so the id here and the one passed by the mvk function must
// stay identical. In both rows the anchor field is also the field that has to be given.
const gw2::RowEntries kBlockEntries[] = {
    {{"GW2_212", NUBO_PATH("GW2_212"), kError, "E7423510",
      "Bei der gemeindebezogenen Aufstellung der Gemarkung(en) und Flurstück(e) des Grundvermögens fehlt die "
      "Angabe der Gemeinde. Bitte ergänzen Sie ihre Angaben."},
     &kAufstellung,
     {"E7423510"}},
    {{"GW2_246", NUBO_PATH("GW2_246"), kError, "E7423562",
      "Bitte geben Sie zur Gemeinde $E7423510@-2@1@1@e@1@1.Wert$ die Summe der Flurstücksfläche(n) in m² "
      "an."},
     &kAufstellung,
     {"E7423562"}},
};

#undef NUBO_PATH

// The running number of every parcel row of every block.
const FieldReferences& parcelNumbers() {
    // The two ranges run over the blocks and over the rows within a block. One list therefore
    // holds the numbers of all municipalities together, which GW2_244 and GW2_245 need to compare
    // them across blocks.
    static const FieldReferences fields{nubo::forms::ref("FlurstueckNr_0@-2@1@1@1..99999@1@1..99999@1")};
    return fields;
}

// A number the controller computes over the references at the state.
NumValue over(const Eval& x, const FieldReferences& refs,
              JUXRationalNumber (quarinrules_54_0::RuntimeController::*fn)(const IterationState&,
                                                                           const FieldReferences&)) {
    // The lambda keeps x and refs by reference, so both must outlive the returned value. The
    // callers below meet this by passing the static list of parcelNumbers() and the Eval of the
    // running condition.
    return NumValue(&x, [&x, &refs, fn]() { return (x.controller().*fn)(x.state(), refs); });
}

}  // namespace

// Reports when the kind of unit is given and is not "3", E7401324 is empty and no block has
// content. Kind "2" with nothing else entered is reported; kind "3" is not.
void mvk_GW2_211(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_211", "/GW2/Ang_Grund/GW2_211", kError, "E7423510",
                             "Es wurde als Art der wirtschaftlichen Einheit ein Grundstück (wirtschaftliche "
                             "Einheit des Grundvermögens) angegeben. Hierzu sind auf der Anlage Grundstück "
                             "Angaben zum Grund und Boden zu tätigen, sofern es sich nicht um die "
                             "Grundsteuererklärung des Gebäudebesitzers handelt, dessen Gebäude auf fremden "
                             "Grund und Boden errichtet wurde(n)."};
    // An entry here silences the rule: it is the exception the message makes for the owner of a
    // building on someone else's land.
    static const FieldReferences buildingOnOthersLand{nubo::forms::ref("E7401324@-2@1@1@1")};
    // The range takes in every block, so a single block with content is enough to keep the rule
    // silent.
    static const FieldReferences blocks{nubo::forms::ref("/GW2/Ang_Grund/Aufstellung@-2@1@1@1..99999")};
    // Once, at the municipality of the first block.
    runStraight(c, outer, def, gw2::kOnceTwoBelow, [](Eval& x) {
        // Without the filled test, a missing kind would count as different from "3" and be
        // reported as well.
        return filled(x, gw2::unitKinds()) && x.str(gw2::unitKind()) != "3" &&
               empty(x, buildingOnOthersLand) && containerEmpty(x, blocks);
    });
}

void mvk_GW2_212(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kBlockEntries, "GW2_212");
}

// Needs the municipality but no parcel row with content. A block that has neither is not reported
// here.
void mvk_GW2_213(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_213", "/GW2/Ang_Grund/Aufstellung/GW2_213", kError, "E7423516",
        "Zur Gemeinde $E7423510@-2@1@1@e@1@1.Wert$ wurden keine Angaben zu Gemarkung(en) "
        "und Flurstück(e) des Grundvermögens getätigt."};
    // The block position is "e" instead of a range, which limits the search to the block being
    // checked; rows of another municipality cannot make up for missing ones. The path names the
    // row group, not one field in it.
    static const FieldReferences parcelRows{
        nubo::forms::ref("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur@-2@1@1@e@1@1..99999")};
    // At the area of the block's first parcel row.
    runStraight(c, outer, def, gw2::kPerBlockFirstParcel,
                [](Eval& x) { return filled(x, municipality()) && containerEmpty(x, parcelRows); });
}

// If municipality A numbers its rows 1 and 2 and municipality B starts again at 2, the number 2
// occurs twice and the rule reports once for the whole declaration.
void mvk_GW2_244(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_244", "/GW2/Ang_Grund/GW2_244", kError, "FlurstueckNr_0",
        "Bitte verwenden Sie bei den Angaben zum Grund und Boden die laufende Nummer des "
        "Flurstücks gemeindeübergreifend eindeutig. Dies ist aus verarbeitungstechnischen "
        "Gründen erforderlich."};
    static const FieldReferences parcelRows{nubo::forms::ref(
        "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur@-2@1@1@1..99999@1@1..99999")};
    // Once, at the number of the first block's first row; the numbers are compared as numbers.
    runRule(c, outer, def, gw2::kOnceFirstParcel, [](Eval& x) {
        return x.isAnyContainerFilled(parcelRows) && x.holds([](const Eval& e) {
            return e.controller().hasRepeatedValues(e.state(), parcelNumbers());
        });
    });
}

// Two tests are joined by "or": no gaps, and a start at 1. Numbers 1, 2, 4 fail the first, as the
// count is 3 but the span 4 - 1 + 1 = 4. Numbers 2, 3, 4 pass it with 3 = 3 and fail the second.
// Numbers 1, 2, 2, 4 pass both, since count and span are 4; that repetition is reported by
// GW2_244.
void mvk_GW2_245(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_245", "/GW2/Ang_Grund/GW2_245", kError, "FlurstueckNr_0",
        "Die Flurstücke im Bereich Grund und Boden sind aus verarbeitungstechnischen Gründen "
        "gemeindeübergreifend "
        "mit einer laufenden Nummer des Flurstücks zu versehen. Verwenden Sie die laufende Nummer des "
        "Flurstücks "
        "bitte gemeindeübergreifend lückenlos aufsteigend und mit dem Wert 1 beginnend. Beispiel: Gemeinde A "
        "hat "
        "die Flurstücke mit laufender Nummer 1 und 2, Gemeinde B hat das Flurstück mit laufender Nummer "
        "Flurstück 3 und Gemeinde C hat die Flurstücke mit laufender Nummer Flurstück 4 und 5."};
    using quarinrules_54_0::RuntimeController;
    // The numbers given are exactly 1 to their count: count == max - min + 1, or else min == 1.
    runRule(c, outer, def, gw2::kOnceFirstParcel, [](Eval& x) {
        const NumValue one = x.number("1");
        const NumValue min = over(x, parcelNumbers(), &RuntimeController::minWert);
        const NumValue max = over(x, parcelNumbers(), &RuntimeController::maxWert);
        // The three values are captured by copy, so span does not depend on the local variables
        // around it.
        const NumValue span(&x, [one, min, max]() {
            // Reading the minimum into a local first fixes the order of the two computations;
            // within a single subtraction C++ would leave that order open.
            const JUXRationalNumber low = min();
            return (max() - low) + one();
        });
        // The count covers numbers given, not rows, so a row without a number does not widen it.
        // With no number at all the rule stays silent, as there is no minimum or maximum to
        // compare.
        return x.isAnyContainerFilled(parcelNumbers()) &&
               (rightFirst(x, Comparison::NotEqual, x.countFilled(parcelNumbers()), span) || min != one);
    });
}

void mvk_GW2_246(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kBlockEntries, "GW2_246");
}

// Compares without any tolerance: areas of 300 and 200 require a sum of exactly 500, and 510 is
// reported. A missing sum is left to GW2_246 and a missing municipality to GW2_212.
void mvk_GW2_247(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_247", "/GW2/Ang_Grund/Aufstellung/GW2_247", kError, "E7423562",
        "Die zur Gemeinde $E7423510@-2@1@1@e@1@1.Wert$ angegebene Summe der "
        "Flurstücksfläche(n) in m² entspricht nicht der Summe, die sich rechnerisch aus den "
        "zu dieser Gemeinde erklärten einzelnen Flurstücksflächen(n) ergibt."};
    static const FieldReferences blockSum{nubo::forms::ref(kAufstellung.field("E7423562"))};
    // Only the rows of the current block are added up. One given area is enough for the comparison
    // to take place.
    static const FieldReferences parcelAreas{nubo::forms::ref("E7423516@-2@1@1@e@1@1..99999@1")};
    runStraight(c, outer, def, kAufstellung.space, [](Eval& x) {
        return filled(x, blockSum) && filled(x, municipality()) && anyFilled(x, parcelAreas) &&
               rightFirst(x, Comparison::NotEqual, x.num(blockSum.front()), summe(x, parcelAreas));
    });
}

}  // namespace nubo_grundsteuerni_2
