// Main form GW1: nothing entered on it, a property without parcel entries, and every parcel entry with its
// five required fields.

#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw1/Sections.h"
#include "grundsteuerwert/gw1/Templates.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using namespace gw1;
using nubo_grundsteuerwert_2::templates::RequiredField;
using quarinrules_54_0::FieldReferences;

namespace {

// The parcel entry exists and its field X is empty.
const RequiredField kRequiredParcelFields[] = {
    {{"GW1_009_Gemarkung", "/GW1/Gemarkungen/Gemarkung/GW1_009_Gemarkung", kError, "E7401141",
      "Die Gemarkung wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe der Gemarkung."},
     "E7401141"},
    {{"GW1_009_Flurstueck_Zaehler", "/GW1/Gemarkungen/Gemarkung/GW1_009_Flurstueck_Zaehler", kError,
      "E7401144",
      "Der Flurstück: Zähler wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe des "
      "Flurstück: Zählers."},
     "E7401144"},
    {{"GW1_009_Flurstueckflaeche", "/GW1/Gemarkungen/Gemarkung/GW1_009_Flurstueckflaeche", kError, "E7411001",
      "Die Fläche des Flurstücks wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe der "
      "Fläche des Flurstücks in m²."},
     "E7411001"},
    {{"GW1_009_Anteil_Zaehler", "/GW1/Gemarkungen/Gemarkung/GW1_009_Anteil_Zaehler", kError, "E7410702",
      "Beim Flurstück wurde der Zähler des Anteils des Flurstücks, der zur wirtschaftlichen Einheit gehört, "
      "nicht angegeben. Der prozentuale Anteil der Gesamtfläche des Flurstücks, der zur wirtschaftlichen "
      "Einheit gehört, ist als mathematischer Bruch mit Zähler und Nenner anzugeben. Bitte ergänzen Sie die "
      "Angabe des Zählers für diesen Bruch."},
     "E7410702"},
    {{"GW1_009_Anteil_Nenner", "/GW1/Gemarkungen/Gemarkung/GW1_009_Anteil_Nenner", kError, "E7410703",
      "Beim Flurstück wurde der Nenner des Anteils des Flurstücks, der zur wirtschaftlichen Einheit gehört, "
      "nicht angegeben. Der prozentuale Anteil der Gesamtfläche des Flurstücks, der zur wirtschaftlichen "
      "Einheit gehört, ist als mathematischer Bruch mit Zähler und Nenner anzugeben. Bitte ergänzen Sie die "
      "Angabe des Nenners für diesen Bruch."},
     "E7410703"},
};

// Adds the parcel section to the row and leaves the test to the shared template. Each row names
// its field twice, as the anchor of the finding and as the field tested; the two have to agree, or
// the message would be attached to a different field than the empty one.
void requiredParcelField(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    nubo_grundsteuerwert_2::templates::requiredField(c, outer, kGemarkung,
                                                     familyMember(kRequiredParcelFields, id));
}

}  // namespace

// Fires when the main form itself is missing. GW1_904 tests the same position for existence, so a
// declaration without the form gets this one error and not a request for the town as well.
void mvk_GW1_001(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_001", "/GW1/GW1_001", kError, "E7401311",
                             "Auf dem Hauptvordruck wurden keine Angaben getätigt."};
    static const FieldReference main = ref("/GW1@-2@1");
    runRule(c, outer, def, kGW1.space, [](Eval& x) { return x.isContainerMissing("GW1", 1, -2, main); });
}

// Applies to kind "1" alone; for a farm the parcels belong on another annex, and GW1_090 rejects
// them here. An empty kind raises nothing.
void mvk_GW1_008(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_008", "/GW1/Ang_Feststellung/GW1_008", kError, "E7401141",
        "Als Art der wirtschaftlichen Einheit wurde ein Grundstück angegeben. Hierzu müssen auf dem "
        "Hauptvordruck Angaben zu den Gemarkungen und Flurstücken des Grundvermögens getätigt werden."};
    // Covers every possible entry, so one filled parcel anywhere in the list satisfies the rule.
    // What that entry lacks is reported by the GW1_009 rules.
    static const FieldReferences entries{ref("/GW1/Gemarkungen/Gemarkung@-2@1@1@1..9999")};
    runRule(c, outer, def, kOnceBelow, [](Eval& x) {
        return x.isFilled(kindsOfUnit()) && x.isOneOf(kindOfUnit(), {"1"}) && x.isContainerEmpty(entries);
    });
}

// The GW1_009 rules need an existing parcel entry. An empty list therefore raises none of them,
// and for a property GW1_008 reports it instead.
void mvk_GW1_009_Gemarkung(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    requiredParcelField(c, outer, "GW1_009_Gemarkung");
}

// Only the numerator of the parcel number is required; the table has no row for a denominator, as
// a parcel number may consist of one number alone.
void mvk_GW1_009_Flurstueck_Zaehler(const RuleObject&, MainValidatorController& c,
                                    const OuterIndices& outer) {
    requiredParcelField(c, outer, "GW1_009_Flurstueck_Zaehler");
}

// The area is one of the factors in the sums compared by GW1_015, the share below being the other.
void mvk_GW1_009_Flurstueckflaeche(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    requiredParcelField(c, outer, "GW1_009_Flurstueckflaeche");
}

// Numerator and denominator have separate rows, so a parcel lacking both gets two findings, each
// at its own field.
void mvk_GW1_009_Anteil_Zaehler(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    requiredParcelField(c, outer, "GW1_009_Anteil_Zaehler");
}

// Tests only that the denominator is given. Its value is not examined, so a zero counts as an
// entry here.
void mvk_GW1_009_Anteil_Nenner(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    requiredParcelField(c, outer, "GW1_009_Anteil_Nenner");
}

}  // namespace nubo_grundsteuerbw_2
