// Main form GW1, block "Gemarkung(en) und Flurstück(e) des Grundvermögens": a plot needs parcel rows, every row
// its five required fields, the parcel areas times their shares must agree with the annex's land areas, and a farm
// must not refer a row to the property annex.

#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// Template: the parcel row exists and its field X is empty.
struct RequiredParcelField {
    // Its id is the key by which requiredParcelField picks the row, so it has to equal the string
    // that the matching mvk_ function passes.
    RuleDef def;
    const char* field;
};

// The field code stands twice in a row, in the definition as the place of the message and in the
// address as the field tested; both must change together, or the message would point at a field
// other than the empty one. The e in the address stands for the parcel row being visited.
const RequiredParcelField kRequiredParcelFields[] = {
    {{"GW1_009_Anteil_Nenner", "/GW1/Gemarkungen/Einz/GW1_009_Anteil_Nenner", kError, "E7410703",
      "Beim Flurstück wurde der Nenner des Anteils des Flurstücks, der zur wirtschaftlichen Einheit gehört, nicht "
      "angegeben. Der prozentuale Anteil der Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit gehört, ist "
      "als mathematischer Bruch mit Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des Nenners für diesen "
      "Bruch."},
     "E7410703@-2@1@1@e@1"},
    {{"GW1_009_Anteil_Zaehler", "/GW1/Gemarkungen/Einz/GW1_009_Anteil_Zaehler", kError, "E7410702",
      "Beim Flurstück wurde der Zähler des Anteils des Flurstücks, der zur wirtschaftlichen Einheit gehört, nicht "
      "angegeben. Der prozentuale Anteil der Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit gehört, ist "
      "als mathematischer Bruch mit Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des Zählers für diesen "
      "Bruch."},
     "E7410702@-2@1@1@e@1"},
    {{"GW1_009_Flurstueck_Zaehler", "/GW1/Gemarkungen/Einz/GW1_009_Flurstueck_Zaehler", kError, "E7401144",
      "Der Flurstück: Zähler wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe des Flurstück: "
      "Zählers."},
     "E7401144@-2@1@1@e@1"},
    {{"GW1_009_Flurstueckflaeche", "/GW1/Gemarkungen/Einz/GW1_009_Flurstueckflaeche", kError, "E7411001",
      "Die Fläche des Flurstücks wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe der Fläche des "
      "Flurstücks in m²."},
     "E7411001@-2@1@1@e@1"},
    {{"GW1_009_Gemarkung", "/GW1/Gemarkungen/Einz/GW1_009_Gemarkung", kError, "E7401141",
      "Die Gemarkung wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe der Gemarkung."},
     "E7401141@-2@1@1@e@1"},
};

// Common body of the required-field rules: looks up the table row by id and runs its test per
// parcel row. The mvk_ functions that call it differ in the id alone.
void requiredParcelField(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const RequiredParcelField& r = familyMember(kRequiredParcelFields, id);
    static const FieldReferences row{ref("/GW1/Gemarkungen/Einz@-2@1@1@e")};
    // Built anew in each call because it depends on the id. A static here, as for the row address
    // above, would keep the field of whichever rule ran first and test that one for the others
    // too.
    const FieldReferences field{ref(r.field)};
    // The row test keeps unused rows quiet: a row with a Gemarkung but no area is reported for the
    // area, a row without entries for nothing. The lambda borrows the field list from this frame,
    // so it must not be kept beyond the call.
    runRule(c, outer, r.def, parcelRows(), [&](Eval& x) { return x.isContainerFilled(row) && x.isEmpty(field); });
}

}  // namespace

// Counterpart of GW1_090: kinds 1 and 2 need at least one filled parcel row, kind 3 must have
// none.
void mvk_GW1_008(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_008", "/GW1/Gemarkungen/GW1_008", kError, "E7401141",
                             "Als Art der wirtschaftlichen Einheit wurde ein bebautes oder ein unbebautes Grundstück "
                             "angegeben. Hierzu müssen auf dem Hauptvordruck Angaben zu den Gemarkungen und "
                             "Flurstücken des Grundvermögens getätigt werden."};
    // The address stops at the row level because containers are tested, not values; the range
    // takes in rows 1 to 9999 at once.
    static const FieldReferences rows{ref("/GW1/Gemarkungen/Einz@-2@1@1@1..9999")};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1}), [](Eval& x) {
        return x.isFilled(kindsOfUnit()) && x.isOneOf(kindOfUnit(), {"1", "2"}) && x.isContainerEmpty(rows);
    });
}

void mvk_GW1_009_Anteil_Nenner(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    requiredParcelField(c, outer, "GW1_009_Anteil_Nenner");
}

void mvk_GW1_009_Anteil_Zaehler(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    requiredParcelField(c, outer, "GW1_009_Anteil_Zaehler");
}

// Of the parcel number only the Zähler is demanded: the table has no row for a Nenner of it, while
// the share needs both parts.
void mvk_GW1_009_Flurstueck_Zaehler(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    requiredParcelField(c, outer, "GW1_009_Flurstueck_Zaehler");
}

void mvk_GW1_009_Flurstueckflaeche(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    requiredParcelField(c, outer, "GW1_009_Flurstueckflaeche");
}

void mvk_GW1_009_Gemarkung(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    requiredParcelField(c, outer, "GW1_009_Gemarkung");
}

// The sums themselves are the pipeline's application condition; it reads the whole data block.
void mvk_GW1_015(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_015", "/GW1/Gemarkungen/GW1_015", kError, "E7411001",
        "Die Summe der im Hauptvordruck (GW1) unter \"Gemarkung(en) und Flurstück(e) des Grundvermögens\" angegebenen "
        "Flächen multipliziert mit dem davon zur wirtschaftlichen Einheit gehörenden prozentualen Anteil entspricht "
        "nicht der Summe der in der Anlage Grundstück (GW2) angegebenen Flächen des Grund und Bodens. Auf dem "
        "Hauptvordruck ist in Zeile 10 jeweils die gesamte Fläche des Flurstücks anzugeben. In Zeile 11 des "
        "Hauptvordrucks wird dann der von dieser gesamten Flurstücksfläche zur wirtschaftlichen Einheit gehörende "
        "Anteil in Prozent als Bruch (mathematischer Bruch mit Zähler und Nenner) angegeben. In der Anlage Grundstück "
        "wird in Zeile 4 die gegebenenfalls anteilige Fläche des Grundstücks (rechnerischer Anteil entsprechend der "
        "Angaben im Hauptvordruck) zum jeweiligen Bodenrichtwert angegeben. Bitte überprüfen Sie Ihre Angaben."};
    // One entry in any of the three columns is enough to count as parcel data, so an area still
    // lacking its share also leads to the comparison.
    static const FieldReferences parcelAreasAndShares{ref("E7411001@-2@1@1@1..9999@1"),
                                                      ref("E7410702@-2@1@1@1..9999@1"),
                                                      ref("E7410703@-2@1@1@1..9999@1")};
    static const FieldReferences annexAreas{ref("E7403010@-2@1@1@1..2@1")};
    // The application condition is asked for by name, and true means that the sums disagree, as it
    // is joined without negation. Example of what the message demands: 1000 m² with a share of 1/4
    // gives 250 m², which fits annex areas of 200 and 50 but not of 200 and 30.
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1}), [](Eval& x) {
        // Both sides must hold something: with an empty annex or no parcel data there is nothing
        // to compare, and missing rows are the subject of GW1_008.
        return x.isFilled(kindsOfUnit()) && x.isOneOf(kindOfUnit(), {"1", "2"}) && x.isAnyFilled(parcelAreasAndShares) &&
               x.isAnyFilled(annexAreas) &&
               x.evaluateApplikationsbedingung("Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BUND");
    });
}

// Runs per parcel row, so a farm with entries in rows 1 and 4 gets the message at both, whereas
// GW1_090 reports filled rows once for the form.
void mvk_GW1_021(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_021", "/GW1/Gemarkungen/Einz/GW1_021", kError, "E7410704",
        "Auf dem Hauptvordruck wurde bei den Angaben zur Lage des Grundstücks/Betriebs der Land- und Forstwirtschaft "
        "Bezug auf die Anlage Grundstück genommen. Laut der angegeben Art der wirtschaftlichen Einheit handelt es sich "
        "aber um einen Betrieb der Land- und Forstwirtschaft, so dass Angaben auf der Anlage Grundstück und Bezüge auf "
        "die Anlage Grundstück nicht zulässig sind."};
    static const FieldReferences enthaltenIn{ref("E7410704@-2@1@1@e@1")};
    runRule(c, outer, def, parcelRows(),
            [](Eval& x) { return x.isFilled(enthaltenIn) && x.str(kindOfUnit()) == "3"; });
}

}  // namespace nubo_grundsteuerwert_2
