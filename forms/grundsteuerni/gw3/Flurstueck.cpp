// Agriculture annex GW3, parcels: the cadastral district, district number, numerator and official area every
// parcel needs, and at least one use per parcel. Each rule walks the present parcels; one row per rule.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw3/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw3;
using quarinrules_54_0::FieldReferences;

namespace {

// Gives a list of one because isEmpty takes its fields as a list. The reference is built anew on
// every call, and the list is returned by value.
FieldReferences parcelField(const char* field) { return {nubo::forms::ref(kFlurstueck.field(field))}; }

// The error rows share a pattern: the parcel container has content, yet one required field in it
// is empty. The container test keeps a parcel with nothing entered from being reported once for
// every missing field. The id at the head of a row is the key by which the functions below find
// it.
const RuleRow kRules[] = {
    {{"GW3_003", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_003", kError, "E7402119",
      "Auf der $#0$. Anlage Land- und Forstwirtschaft fehlt beim Flurstück mit der laufenden "
      "Nummer $index(FlurstueckNr_1).Wert$ die Angabe der Gemarkung."},
     &kFlurstueck.space,
     [](Eval& x) {
         // Of the rows here, this one alone also asks for the annex container itself before it
         // looks at the parcel.
         return x.containerExistsAt("GW3", 1, -2, annex()) && x.isContainerFilled(parcel()) &&
                x.isEmpty(parcelField("E7402119"));
     }},
    {{"GW3_004", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_004", kError, "E7402111",
      "Bei den $#1$. Angaben zur Feststellung des Grundsteuerwerts fehlt beim Flurstück mit der "
      "laufenden Nummer des Flurstücks $index(FlurstueckNr_1).Wert$ die Angabe der "
      "Gemarkungsnummer."},
     &kFlurstueck.space,
     [](Eval& x) { return x.isContainerFilled(parcel()) && x.isEmpty(parcelField("E7402111")); }},
    {{"GW3_005", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_005", kError, "E7402113",
      "Bei den $#1$. Angaben zur Feststellung des Grundsteuerwerts fehlt beim Flurstück mit der "
      "laufenden Nummer $index(FlurstueckNr_1).Wert$ die Angabe zum Flurstück (Zähler)."},
     &kFlurstueck.space,
     [](Eval& x) { return x.isContainerFilled(parcel()) && x.isEmpty(parcelField("E7402113")); }},
    {{"GW3_007", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_007", kError, "E7402115",
      "Bei den $#1$. Angaben zur Feststellung des Grundsteuerwerts fehlt beim Flurstück mit der "
      "laufenden Nummer $index(FlurstueckNr_1).Wert$ die Angabe zur amtlichen Fläche."},
     &kFlurstueck.space,
     [](Eval& x) { return x.isContainerFilled(parcel()) && x.isEmpty(parcelField("E7402115")); }},
    {{"GW3_400_nubo", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_400_nubo", kHint, "E7402121",
      "Für das Flurstück mit der laufenden Nummer $index(FlurstueckNr_1).Wert$ wurden keine "
      "Angaben zur Art der Nutzung vorgenommen. Bitte ergänzen Sie für dieses Flurstück die "
      "Angaben zur Art der Nutzung."},
     &kPerParcelAtFirstUsageRow,
     [](Eval& x) {
         // The closing range 1..99 takes in the use rows of the parcel, so one filled row is
         // enough to keep the hint away. The row runs over a space of its own instead of
         // kFlurstueck.space, because the question is put per parcel although it concerns the uses
         // below it.
         return x.isContainerFilled(parcel()) &&
                x.isContainerEmpty({nubo::forms::ref(std::string(kNutzung.container) + "@-2@1@e@1@e@1..99")});
     }},
};

}  // namespace

// This rule stands in the form-level error list, unlike the other parcel errors of this table,
// which stand in the error list of GW3.
void mvk_GW3_003(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_003");
}
void mvk_GW3_004(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_004");
}
void mvk_GW3_005(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_005");
}
void mvk_GW3_007(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_007");
}
// A missing use is only a hint, so the rule belongs to the hint list of GW3 and does not run with
// the errors.
void mvk_GW3_400_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_400_nubo");
}

}  // namespace nubo_grundsteuerni_2
