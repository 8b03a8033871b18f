// Property annex GW2, the running numbers of the parcel rows: unique, and exactly 1 to their count.

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw2/Sections.h"

#include "frame/AgricultureLeaves.h"
#include "frame/NumberLeaves.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using namespace gw2;
using quarinrules_54_0::FieldReferences;

namespace {

// The running number of every parcel row, once at the number of the first row.
const FieldReferences& parcelNumbers() {
    static const FieldReferences fields{nubo::forms::ref("FlurstueckNr_0@-2@1@1@1@1@1..99999@1")};
    return fields;
}
const Space kAtFirstNumber = Space::single({-2, 1, 1, 1, 1, 1, 1});

}  // namespace

// Some parcel row present and a running number given twice.
void mvk_GW2_244(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_244", "/GW2/Ang_Grund/GW2_244", kError, "FlurstueckNr_0",
        "Bitte verwenden Sie bei den Angaben zum Grund und Boden die laufende Nummer des "
        "Flurstücks gemeindeübergreifend eindeutig. Dies ist aus verarbeitungstechnischen "
        "Gründen erforderlich."};
    static const FieldReferences parcelRows{
        nubo::forms::ref("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur@-2@1@1@1@1@1..99999")};
    runRule(c, outer, def, kAtFirstNumber, [](Eval& x) {
        return x.isAnyContainerFilled(parcelRows) && x.holds([](const Eval& e) {
            return e.controller().hasRepeatedValues(e.state(), parcelNumbers());
        });
    });
}

// Some running number given, and the count differs from max - min + 1, or else min differs from 1.
void mvk_GW2_245(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_245", "/GW2/Ang_Grund/GW2_245", kError, "FlurstueckNr_0",
        "Verwenden Sie die laufende Nummer des Flurstücks bitte lückenlos aufsteigend und mit dem Wert 1 "
        "beginnend."};
    runRule(c, outer, def, kAtFirstNumber, [](Eval& x) {
        const NumValue one = x.number("1");
        const NumValue lo = minWert(x, parcelNumbers());
        const NumValue hi = maxWert(x, parcelNumbers());
        return x.isAnyContainerFilled(parcelNumbers()) &&
               (x.countFilled(parcelNumbers()) != (hi - lo) + one || lo != one);
    });
}

}  // namespace nubo_grundsteuerhh_2
