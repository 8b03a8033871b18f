// Main form GW1 against the annexes: the parcel areas times their shares against the land areas of the
// property annex, an agriculture or livestock annex only for a farm, and a farm's parcel entries without
// reference to the property annex.

#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw1/Sections.h"
#include "grundsteuerwert/gw1/Templates.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using namespace gw1;
using nubo_grundsteuerwert_2::templates::KindAgainstAnnex;
using quarinrules_54_0::FieldReferences;

namespace {

// The kind of unit is filled and not "3" (a farm), and the annex is present.
const KindAgainstAnnex kAnnexesOfAFarm[] = {
    {{"GW1_019", "/GW1/Ang_Feststellung/GW1_019", kError, "E7401310",
      "Es wurde eine Anlage Land- und Forstwirtschaft erklärt. Gemäß der Angaben zur Art der "
      "wirtschaftlichen "
      "Einheit auf dem Hauptvordruck handelt es sich aber um ein Grundstück (wirtschaftliche Einheit des "
      "Grundvermögens) und nicht um einen Betrieb der Land- und Forstwirtschaft."},
     Comparison::NotEqual,
     "GW3",
     "/GW3@-2@1"},
    {{"GW1_020", "/GW1/Ang_Feststellung/GW1_020", kError, "E7401310",
      "Es wurde eine Anlage \"Tierbestand\" erklärt. Gemäß der Angaben zur Art der wirtschaftlichen Einheit "
      "auf dem Hauptvordruck handelt es sich aber um ein Grundstück (wirtschaftliche Einheit des "
      "Grundvermögens) und nicht um einen Betrieb der Land- und Forstwirtschaft. Die Anlage Tierbestand ist "
      "nur von Landwirten mit Tierbestand dann zusätzlich zu verwenden, wenn bei einem Betrieb der Land- und "
      "Forstwirtschaft Tierhaltung betrieben wird."},
     Comparison::NotEqual,
     "GW3A",
     "/GW3A@-2@1"},
};

}  // namespace

// The sums themselves are the pipeline's application condition; it reads the whole data block.
void mvk_GW1_015(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The message describes the comparison: a parcel of 1000 m² with a share of 1/4 should account
    // for 250 m² on the property annex. The tests below only settle whether there is anything to
    // compare; the arithmetic is not done here.
    static const RuleDef def{
        "GW1_015", "/GW1/Gemarkungen/GW1_015", kError, "E7411001",
        "Die Summe der im Hauptvordruck (GW1) unter \"Gemarkung(en) und Flurstück(e) des Grundvermögens\" "
        "angegebenen Flächen multipliziert mit dem davon zur wirtschaftlichen Einheit gehörenden "
        "prozentualen "
        "Anteil entspricht nicht der Summe der in der Anlage Grundstück (GW2) angegebenen Flächen des Grund "
        "und "
        "Bodens. Auf dem Hauptvordruck ist in Zeile 10 jeweils die gesamte Fläche des Flurstücks anzugeben. "
        "In "
        "Zeile 11 des Hauptvordrucks wird dann der von dieser gesamten Flurstücksfläche zur wirtschaftlichen "
        "Einheit gehörende Anteil in Prozent als Bruch (mathematischer Bruch mit Zähler und Nenner) "
        "angegeben. "
        "In der Anlage Grundstück wird in Zeile 3 die gegebenenfalls anteilige Fläche des Grundstücks "
        "(rechnerischer Anteil entsprechend der Angaben im Hauptvordruck) zum jeweiligen Bodenrichtwert "
        "angegeben. Bitte überprüfen Sie Ihre Angaben."};
    // Area, numerator and denominator of the share, each across all parcel entries 1 to 9999. As
    // they form one list under isAnyFilled, a single value in any parcel is enough to go on to the
    // comparison.
    static const FieldReferences areasAndShares{
        ref("E7411001@-2@1@1@1..9999@1"), ref("E7410702@-2@1@1@1..9999@1"), ref("E7410703@-2@1@1@1..9999@1")};
    // The range ends at 2 because the annex has at most two land-value areas; a change to that
    // limit also concerns areas() in the land-value rules.
    static const FieldReferences annexAreas{ref("E7403010@-2@1@1..2@1")};
    runRule(c, outer, def, kOnceBelow, [](Eval& x) {
        // Only kind "1" is compared, so a farm, kind "3", never gets this error. Both sides must
        // hold at least one value, otherwise an annex not yet filled in would be reported as a
        // wrong sum. The name of the application condition is looked up as text and has to stay
        // exactly as the pipeline knows it.
        return x.isFilled(kindsOfUnit()) && x.isOneOf(kindOfUnit(), {"1"}) && x.isAnyFilled(areasAndShares) &&
               x.isAnyFilled(annexAreas) &&
               x.evaluateApplikationsbedingung("Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BW");
    });
}

// Kind "1" together with an agriculture annex raises the error. Kind "3" does not, and neither
// does an empty kind, since the template wants the kind filled.
void mvk_GW1_019(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    nubo_grundsteuerwert_2::templates::kindAgainstAnnex(c, outer, familyMember(kAnnexesOfAFarm, "GW1_019"));
}

// Differs from GW1_019 only in its row, which names the livestock annex GW3A instead of GW3. A
// declaration of kind "1" with both annexes gets both errors.
void mvk_GW1_020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    nubo_grundsteuerwert_2::templates::kindAgainstAnnex(c, outer, familyMember(kAnnexesOfAFarm, "GW1_020"));
}

// For a farm any value in the parcel's "Enthalten in" is wrong, so the value itself is not looked
// at: "1", "2" and "3" are treated alike. GW1_090 objects to a farm's parcel list as a whole,
// while this rule is attached to the reference in the single parcel.
void mvk_GW1_021(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_021", "/GW1/Gemarkungen/Gemarkung/GW1_021", kError, "E7410704",
        "Auf dem Hauptvordruck wurde bei den Angaben zur Lage des Grundstücks/Betriebs der Land- und "
        "Forstwirtschaft Bezug auf die Anlage Grundstück genommen. Laut der angegeben Art der "
        "wirtschaftlichen "
        "Einheit handelt es sich aber um einen Betrieb der Land- und Forstwirtschaft, so dass Angaben auf "
        "der "
        "Anlage Grundstück und Bezüge auf die Anlage Grundstück nicht zulässig sind."};
    static const FieldReferences enthaltenIn{nubo::forms::ref(kGemarkung.field("E7410704"))};
    // Runs in the parcel's space because the field belongs to one parcel entry, whereas the kind
    // of unit is a statement for the whole form.
    runRule(c, outer, def, kGemarkung.space,
            [](Eval& x) { return x.isFilled(enthaltenIn) && x.str(kindOfUnit()) == "3"; });
}

}  // namespace nubo_grundsteuerbw_2
