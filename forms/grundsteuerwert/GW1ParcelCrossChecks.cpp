// Main form GW1: each parcel row's "Enthalten in" against the areas of the property annex, its share against 1,
// and its land-register sheet for a tax office of North Rhine-Westphalia.

#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The "e" is the current parcel row. The key says which area of the annex the row belongs to: "1"
// the first, "2" the second, "3" both.
const FieldReference& enthaltenIn() {
    static const FieldReference field = ref("E7410704@-2@1@1@e@1");
    return field;
}

const FieldReferences& enthaltenInList() {
    static const FieldReferences fields{enthaltenIn()};
    return fields;
}

// The range 1..2 covers both possible areas, so counting over it gives 0, 1 or 2. It has no "e":
// the annex is the same for every parcel row.
const FieldReferences& annexAreas() {
    static const FieldReferences fields{ref("E7403010@-2@1@1@1..2@1")};
    return fields;
}

// Kept apart from the areas because runFewerThanTwoAreas counts the two kinds separately.
const FieldReferences& annexLandValues() {
    static const FieldReferences fields{ref("E7403011@-2@1@1@1..2@1")};
    return fields;
}

// Areas and land values together, for rules where either one shows that an area was declared. A
// count over this list can reach 4, so it must not be compared with a number of areas.
const FieldReferences& annexAreasAndLandValues() {
    static const FieldReferences fields{ref("E7403010@-2@1@1@1..2@1"), ref("E7403011@-2@1@1@1..2@1")};
    return fields;
}

// The row's container, used to skip rows without data; its index is one level above those of the
// row's fields.
const FieldReferences& parcelRow() {
    static const FieldReferences row{ref("/GW1/Gemarkungen/Einz@-2@1@1@e")};
    return row;
}

// The row refers to the second area or to both, and the annex has fewer than two areas and land values.
void runFewerThanTwoAreas(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                          const char* key) {
    // Both counts have to be below two. One area with one land value and key "2" is reported; two
    // areas with a single land value are not, because the first count already reaches two.
    runRule(c, outer, def, parcelRows(), [key](Eval& x) {
        return x.isFilled(enthaltenInList()) && x.str(enthaltenIn()) == key &&
               countFilled(x, annexAreas()) < x.number("2") && countFilled(x, annexLandValues()) < x.number("2");
    });
}

}  // namespace

// The counterpart to GW1_201 to GW1_203: those check a reference that was given, this one asks for
// a reference that is missing. It is a hint and concerns only rows that hold data.
void mvk_GW1_1101_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1101_nubo", "/GW1/Gemarkungen/Einz/GW1_1101_nubo", kHint, "E7410704",
        "Sie müssen in Zeile 11 des Hauptvordrucks im Feld \"Enthalten in\" angeben, welcher auf der Anlage "
        "Grundstück erklärten Fläche des Grundstücks mit welchem Bodenrichtwert der zur wirtschaftlichen Einheit "
        "gehörende Flächenanteil des aktuellen Flurstücks zuzuordnen ist. Wählen Sie bitte \"1 - erste Fläche\", "
        "wenn der zur wirtschaftlichen Einheit gehörende Flächenanteil vom aktuellen Flurstück in der ersten in der "
        "Anlage Grundstück erklärten Fläche, für die auch der erste erklärte Bodenrichtwert gilt, enthalten ist. "
        "Wählen Sie bitte \"2 - zweite Fläche\", wenn der zur wirtschaftlichen Einheit gehörende Flächenanteil vom "
        "aktuellen Flurstück in der zweiten in der Anlage Grundstück erklärten Fläche, für die auch der zweite "
        "erklärte Bodenrichtwert gilt, enthalten ist. Für den Sonderfall, dass der zur wirtschaftlichen Einheit "
        "gehörende Flächenanteil vom aktuellen Flurstück sowohl in der ersten als auch in der zweiten in der Anlage "
        "Grundstück erklärten Fläche enthalten ist und somit für diesen Flächenanteil teils der erste und teils der "
        "zweite erklärte Bodenrichtwert gilt, wählen Sie bitte \"3 - beiden Flächen\" aus."};
    static const FieldReference kind = ref("E7401310@-2@1@1@1");
    static const FieldReferences kinds{kind};
    // All conditions must hold together: a type other than "3", at least one area or land value in
    // the annex, a row with data and no reference in it. An empty type stops the rule at the first
    // test, since an empty value would otherwise also count as different from "3".
    runRule(c, outer, def, parcelRows(), [](Eval& x) {
        return x.isFilled(kinds) && x.str(kind) != "3" && x.isAnyFilled(annexAreasAndLandValues()) &&
               x.isContainerFilled(parcelRow()) && x.isEmpty(enthaltenInList());
    });
}

// A row that points to the first area needs only one entry in the annex. One area without a land
// value, or the reverse, gives a count of 1 and passes; only a count of 0 is reported.
void mvk_GW1_201(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_201", "/GW1/Gemarkungen/Einz/GW1_201", kError, "E7410704",
        "Auf dem Hauptvordruck wurde bei den Angaben zu Gemarkung(en) und Flurstück(e) des Grundvermögens über die "
        "Angabe in Zeile 11 (\"Enthalten in\") auf die erste Fläche (Anlage Grundstück, Angaben zum Grund und Boden, "
        "erster Bodenrichtwert) Bezug genommen. Auf der Anlage Grundstück wurde aber noch kein (Teil-)Grundstück "
        "erklärt."};
    runRule(c, outer, def, parcelRows(), [](Eval& x) {
        return x.isFilled(enthaltenInList()) && x.str(enthaltenIn()) == "1" &&
               countFilled(x, annexAreasAndLandValues()) == x.number("0");
    });
}

// Key "2" names the second area, so a single declared area is not enough. The same row with key
// "1" would pass GW1_201.
void mvk_GW1_202(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_202", "/GW1/Gemarkungen/Einz/GW1_202", kError, "E7410704",
        "Auf dem Hauptvordruck wurde bei den Angaben zu Gemarkung(en) und Flurstück(e) des Grundvermögens über die "
        "Angabe in Zeile 11 (\"Enthalten in\") auf die zweite Fläche (Anlage Grundstück, Angaben zum Grund und Boden, "
        "zweiter Bodenrichtwert) Bezug genommen. Auf der Anlage Grundstück wurden aber weniger als zwei "
        "(Teil-)Grundstücke (damit auch weniger als zwei Bodenrichtwerte) erklärt."};
    runFewerThanTwoAreas(c, outer, def, "2");
}

// Same test as GW1_202 but for key "3"; a row has one key, so at most one of GW1_201, GW1_202 and
// GW1_203 applies to it.
void mvk_GW1_203(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_203", "/GW1/Gemarkungen/Einz/GW1_203", kError, "E7410704",
        "Auf dem Hauptvordruck wurde bei den Angaben zu Gemarkung(en) und Flurstück(e) des Grundvermögens über die "
        "Angabe in Zeile 11 (\"Enthalten in\") auf beide Flächen (Anlage Grundstück, Angaben zum Grund und Boden, "
        "erster und zweiter Bodenrichtwert) Bezug genommen. Auf der Anlage Grundstück wurden aber weniger als zwei "
        "(Teil-)Grundstücke (damit auch weniger als zwei Bodenrichtwerte) erklärt."};
    runFewerThanTwoAreas(c, outer, def, "3");
}

// Checks a parcel's share in the same manner as GW1_601 checks an owner's: 5/4 is reported, 4/4
// passes since the whole parcel may belong to the unit, and rows are not added up.
void mvk_GW1_602(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_602", "/GW1/Gemarkungen/Einz/GW1_602", kError, "E7410702",
        "Der zur wirtschaftlichen Einheit gehörende Anteil übersteigt den Wert 1. Dies ist nicht möglich, da beim "
        "Wert 1 bereits das komplette Flurstück zur wirtschaftlichen Einheit gehört. Bitte berichtigen Sie Ihre "
        "Angaben."};
    static const FieldReference numerator = ref("E7410702@-2@1@1@e@1");
    static const FieldReference denominator = ref("E7410703@-2@1@1@e@1");
    static const FieldReferences share{numerator, denominator};
    // The quotient is formed only when both parts are filled, so a half-filled fraction never
    // reaches the division.
    runRule(c, outer, def, parcelRows(), [](Eval& x) {
        return x.isFilled(share) && quotient(x, x.num(numerator), x.num(denominator)) > x.number("1");
    });
}

// The sheet number is mandatory only for the tax offices named at the top, and each parcel row
// with data is judged on its own.
void mvk_GW1_NRW_01(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_NRW_01", "/GW1/Gemarkungen/Einz/GW1_NRW_01", kError, "E7401142",
        "Bei Gemarkung(en) und Flurstück(en) des Grundvermögens in Nordrhein-Westfalen ist stets auch das "
        "Grundbuchblatt mit anzugeben. Bitte ergänzen Sie ihre Angaben."};
    static const FieldReferences sheet{ref("E7401142@-2@1@1@e@1")};
    // Without an "e", because the tax office number belongs to the whole form and decides for all
    // parcel rows alike.
    static const FieldReference office = ref("Bundesfinanzamtsnummer@-2@1@1");
    static const FieldReferences offices{office};
    // Only the first character of the office number counts: one starting with 5 brings the rule
    // into force, one starting with 9 does not. The number must be filled before its first
    // character is read, so without an office number the rule stays silent.
    runRule(c, outer, def, parcelRows(), [](Eval& x) {
        return x.isContainerFilled(parcelRow()) && x.isEmpty(sheet) && x.isFilled(offices) &&
               substringAsNumber(x, office, 0, 1) == x.number("5");
    });
}

}  // namespace nubo_grundsteuerwert_2
