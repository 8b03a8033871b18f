// Main form GW1, block "Gemarkung(en) und Flurstück(e) des Grundvermögens": a plot needs parcel rows, every
// row its five required fields and its "Flur", the parcel areas times their shares must agree with the
// annex's land areas, a farm must not have parcel rows or refer a row to the property annex, the annex's
// areas need a parcel row referring to them and each row's "Enthalten in" an area of the annex, its share is
// at most 1, and its land-register sheet is given for a tax office of North Rhine-Westphalia.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"
#include "grundsteuerwert/gw1/Templates.h"

#include "frame/FilterPredicates.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// The parcel row exists and its field X is empty.
const templates::RequiredField kRequiredParcelFields[] = {
    {{"GW1_009_Anteil_Nenner", "/GW1/Gemarkungen/Einz/GW1_009_Anteil_Nenner", kError, "E7410703",
      "Beim Flurstück wurde der Nenner des Anteils des Flurstücks, der zur wirtschaftlichen Einheit gehört, "
      "nicht "
      "angegeben. Der prozentuale Anteil der Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit "
      "gehört, ist "
      "als mathematischer Bruch mit Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des Nenners "
      "für diesen "
      "Bruch."},
     "E7410703"},
    {{"GW1_009_Anteil_Zaehler", "/GW1/Gemarkungen/Einz/GW1_009_Anteil_Zaehler", kError, "E7410702",
      "Beim Flurstück wurde der Zähler des Anteils des Flurstücks, der zur wirtschaftlichen Einheit gehört, "
      "nicht "
      "angegeben. Der prozentuale Anteil der Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit "
      "gehört, ist "
      "als mathematischer Bruch mit Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des Zählers "
      "für diesen "
      "Bruch."},
     "E7410702"},
    {{"GW1_009_Flurstueck_Zaehler", "/GW1/Gemarkungen/Einz/GW1_009_Flurstueck_Zaehler", kError, "E7401144",
      "Der Flurstück: Zähler wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe des "
      "Flurstück: "
      "Zählers."},
     "E7401144"},
    {{"GW1_009_Flurstueckflaeche", "/GW1/Gemarkungen/Einz/GW1_009_Flurstueckflaeche", kError, "E7411001",
      "Die Fläche des Flurstücks wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe der "
      "Fläche des "
      "Flurstücks in m²."},
     "E7411001"},
    {{"GW1_009_Gemarkung", "/GW1/Gemarkungen/Einz/GW1_009_Gemarkung", kError, "E7401141",
      "Die Gemarkung wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe der Gemarkung."},
     "E7401141"},
};

// The entry points of the GW1_009 group differ only in the id. The table holds bare field names,
// and templates::requiredField builds the full reference from the section.
void requiredParcelField(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    templates::requiredField(c, outer, kFlurstuecke, familyMember(kRequiredParcelFields, id));
}

// A parcel row is kept when its own "Enthalten in" holds one of the keys.
class EnthaltenInFilter : public OneOfFilter {
public:
    // The base class gets the address of the static in row(), which outlives every filter object.
    // row() is a static member, so it may be called before the base part is constructed.
    EnthaltenInFilter(MainValidatorController* controller, const std::vector<std::string>& keys)
        : OneOfFilter(controller, &row(), keys) {}
    static const FieldReference& row() {
        // The index e stands for the row at hand, in contrast to 1..9999, which spans all rows.
        // This lets the filter judge each row by its own entry.
        static const FieldReference field = ref("E7410704@-2@1@1@e@1");
        return field;
    }
};

// The single reference is for reading the value with str; enthaltenInList() wraps the same
// reference for the filled and empty tests, which take a list.
const FieldReference& enthaltenIn() {
    static const FieldReference field = ref("E7410704@-2@1@1@e@1");
    return field;
}

const FieldReferences& enthaltenInList() {
    static const FieldReferences fields{enthaltenIn()};
    return fields;
}

// The annex has room for two areas, hence the range 1..2, and a count over this list is 0, 1 or 2.
const FieldReferences& annexAreas() {
    static const FieldReferences fields{ref("E7403010@-2@1@1@1..2@1")};
    return fields;
}

// The land values have the same two places as the areas and are counted separately, because the
// second place may be started with either of them.
const FieldReferences& annexLandValues() {
    static const FieldReferences fields{ref("E7403011@-2@1@1@1..2@1")};
    return fields;
}

// Areas and land values are joined here for the rules that only ask whether the annex holds
// anything at all. The count can reach 4, so it says nothing about the number of areas.
const FieldReferences& annexAreasAndLandValues() {
    static const FieldReferences fields{ref("E7403010@-2@1@1@1..2@1"), ref("E7403011@-2@1@1@1..2@1")};
    return fields;
}

// This is the row at hand as a container. Rules that complain about a missing field of a row test
// it first, so that an absent row is not reported field by field.
const FieldReferences& parcelRow() {
    static const FieldReferences row{ref("/GW1/Gemarkungen/Einz@-2@1@1@e")};
    return row;
}

// The row refers to the second area or to both, and the annex has fewer than two areas and land values.
void runFewerThanTwoAreas(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                          const char* key) {
    // The section space makes this run row by row, matching the index e in enthaltenIn(). key is a
    // plain pointer and is captured by value.
    runRule(c, outer, def, kFlurstuecke.space, [key](Eval& x) {
        // Both counts must be below 2. One area with one land value meets the condition; one area
        // with two land values does not, because the second place has then been started.
        return x.isFilled(enthaltenInList()) && x.str(enthaltenIn()) == key &&
               x.countFilled(annexAreas()) < x.number("2") &&
               x.countFilled(annexLandValues()) < x.number("2");
    });
}

}  // namespace

// Keys "1" and "2" are the undeveloped and developed property, the kinds that need parcel rows.
// The farm, key "3", is treated the opposite way in GW1_090.
void mvk_GW1_008(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_008", "/GW1/Gemarkungen/GW1_008", kError, "E7401141",
        "Als Art der wirtschaftlichen Einheit wurde ein bebautes oder ein unbebautes Grundstück "
        "angegeben. Hierzu müssen auf dem Hauptvordruck Angaben zu den Gemarkungen und "
        "Flurstücken des Grundvermögens getätigt werden."};
    // The range covers all rows of the block, so one filled row anywhere is enough to satisfy the
    // rule.
    static const FieldReferences rows{ref("/GW1/Gemarkungen/Einz@-2@1@1@1..9999")};
    runRule(c, outer, def, kGemarkungen.space, [](Eval& x) {
        return x.isFilled(kindsOfUnit()) && x.isOneOf(kindOfUnit(), {"1", "2"}) && x.isContainerEmpty(rows);
    });
}

// This and the next four entry points each ask for one field of the row, so a row with several
// gaps gets a separate message for each gap.
void mvk_GW1_009_Anteil_Nenner(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    requiredParcelField(c, outer, "GW1_009_Anteil_Nenner");
}

void mvk_GW1_009_Anteil_Zaehler(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    requiredParcelField(c, outer, "GW1_009_Anteil_Zaehler");
}

void mvk_GW1_009_Flurstueck_Zaehler(const RuleObject&, MainValidatorController& c,
                                    const OuterIndices& outer) {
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
        "Die Summe der im Hauptvordruck (GW1) unter \"Gemarkung(en) und Flurstück(e) des Grundvermögens\" "
        "angegebenen "
        "Flächen multipliziert mit dem davon zur wirtschaftlichen Einheit gehörenden prozentualen Anteil "
        "entspricht "
        "nicht der Summe der in der Anlage Grundstück (GW2) angegebenen Flächen des Grund und Bodens. Auf "
        "dem "
        "Hauptvordruck ist in Zeile 10 jeweils die gesamte Fläche des Flurstücks anzugeben. In Zeile 11 des "
        "Hauptvordrucks wird dann der von dieser gesamten Flurstücksfläche zur wirtschaftlichen Einheit "
        "gehörende "
        "Anteil in Prozent als Bruch (mathematischer Bruch mit Zähler und Nenner) angegeben. In der Anlage "
        "Grundstück "
        "wird in Zeile 4 die gegebenenfalls anteilige Fläche des Grundstücks (rechnerischer Anteil "
        "entsprechend der "
        "Angaben im Hauptvordruck) zum jeweiligen Bodenrichtwert angegeben. Bitte überprüfen Sie Ihre "
        "Angaben."};
    static const FieldReferences parcelAreasAndShares{
        ref("E7411001@-2@1@1@1..9999@1"), ref("E7410702@-2@1@1@1..9999@1"), ref("E7410703@-2@1@1@1..9999@1")};
    // This local list hides the function annexAreas() from here to the end of the body, so the
    // name without parentheses in the lambda means this variable.
    static const FieldReferences annexAreas{ref("E7403010@-2@1@1@1..2@1")};
    runRule(c, outer, def, kGemarkungen.space, [](Eval& x) {
        // Some parcel entry and some annex area must exist before the totals are compared. If one
        // side is wholly empty there is nothing to compare, and missing entries are left to other
        // rules.
        return x.isFilled(kindsOfUnit()) && x.isOneOf(kindOfUnit(), {"1", "2"}) &&
               x.isAnyFilled(parcelAreasAndShares) && x.isAnyFilled(annexAreas) &&
               x.evaluateApplikationsbedingung("Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BUND");
    });
}

// "Enthalten in" points to an area of the property annex, so any value in it is wrong for a farm.
// The value itself is not looked at.
void mvk_GW1_021(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_021", "/GW1/Gemarkungen/Einz/GW1_021", kError, "E7410704",
                             "Auf dem Hauptvordruck wurde bei den Angaben zur Lage des Grundstücks/Betriebs "
                             "der Land- und Forstwirtschaft "
                             "Bezug auf die Anlage Grundstück genommen. Laut der angegeben Art der "
                             "wirtschaftlichen Einheit handelt es sich "
                             "aber um einen Betrieb der Land- und Forstwirtschaft, so dass Angaben auf der "
                             "Anlage Grundstück und Bezüge auf "
                             "die Anlage Grundstück nicht zulässig sind."};
    // The local list hides the function enthaltenIn(), which returns a single reference and not a
    // list.
    static const FieldReferences enthaltenIn{ref("E7410704@-2@1@1@e@1")};
    runRule(c, outer, def, kFlurstuecke.space,
            [](Eval& x) { return x.isFilled(enthaltenIn) && x.str(kindOfUnit()) == "3"; });
}

// This is a hint and not an error, because a Gemarkung may have no Flur, in which case the field
// is rightly left empty. For that reason it is not part of the GW1_009 table.
void mvk_GW1_070(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_070", "/GW1/Gemarkungen/Einz/GW1_070", kHint, "E7401143",
        "Es wurden Angaben im Abschnitt \"Gemarkung beziehungsweise Flurstück\" getätigt, die Angabe zur "
        "Flur fehlt "
        "jedoch. Sie können diesen Hinweis ignorieren, wenn in der Gemarkung keine Flur vorhanden ist. Bitte "
        "lassen "
        "Sie in diesem Fall das entsprechende Feld frei und nehmen Sie keine Eintragung vor."};
    static const FieldReferences row{ref("/GW1/Gemarkungen/Einz@-2@1@1@e")};
    static const FieldReferences flur{ref("E7401143@-2@1@1@e@1")};
    // The row must hold something before the missing field counts, as in templates::requiredField.
    runRule(c, outer, def, kFlurstuecke.space,
            [](Eval& x) { return x.isContainerFilled(row) && x.isEmpty(flur); });
}

void mvk_GW1_090(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_090", "/GW1/Gemarkungen/GW1_090", kError, "E7401141",
                             "Angaben zu Gemarkungen und Flurstücken des Grundvermögens sind auf dem "
                             "Hauptvordruck für einen Betrieb der "
                             "Land- und Forstwirtschaft nicht zulässig. Land- und Forstwirte müssen die "
                             "Angaben zu Flurstücken auf der "
                             "Anlage Land- und Forstwirtschaft vornehmen."};
    // These are the same rows as in GW1_008, tested for the opposite: a single filled row is
    // already too much for a farm.
    static const FieldReferences rows{ref("/GW1/Gemarkungen/Einz@-2@1@1@1..9999")};
    runRule(c, outer, def, kGemarkungen.space, [](Eval& x) {
        return x.isFilled(kindsOfUnit()) && x.str(kindOfUnit()) == "3" && x.isAnyContainerFilled(rows);
    });
}

// GW1_1011 and GW1_1012 look from the annex to the parcel rows and need at least one row for each
// area in use. GW1_201 to GW1_203 look the other way, from a row to the annex.
void mvk_GW1_1011(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_1011", "/GW1/Gemarkungen/GW1_1011", kError, "E7410704",
                             "Auf der Anlage Grundstück (GW2) wurde ein erster Flächenanteil des Grundstücks "
                             "angegeben, für den der erste "
                             "auf der Anlage Grundstück angegebene Bodenrichtwert gilt. Auf dem "
                             "Hauptvordruck im Bereich Gemarkung "
                             "beziehungsweise Flurstück können ein oder mehrere Flurstücke diesem ersten "
                             "Bodenrichtwert zugeordnet werden. "
                             "Aktuell ist kein Flurstück diesem ersten Bodenrichtwert zugeordnet. Um eine "
                             "Zuordnung vorzunehmen, ist auf "
                             "dem Hauptvordruck für das entsprechende Flurstück im Bereich Gemarkung "
                             "beziehungsweise Flurstück der Eintrag "
                             "in Zeile 11 zum Feld \"Enthalten in\" entweder mit dem Wert \"1 - erste "
                             "Fläche\" oder \"3 - beiden Flächen\" "
                             "zu setzen. Bitte korrigieren Sie Ihre Angaben."};
    // Either an area or a land value is enough to count as a first area, so both fields are in one
    // list.
    static const FieldReferences areas{ref("E7403010@-2@1@1@1..2@1"), ref("E7403011@-2@1@1@1..2@1")};
    // The filter keeps rows with "1" or "3", as "3" assigns the parcel to both areas and so serves
    // the first one too.
    class FP_filterCond0 : public EnthaltenInFilter {
    public:
        explicit FP_filterCond0(MainValidatorController* controller)
            : EnthaltenInFilter(controller, {"1", "3"}) {}
    };
    // The filter is made for this call's controller and cannot be static. It is declared before
    // rows, which holds its address, and so is also destroyed after it.
    const FP_filterCond0 filter(&c);
    // rows must stay an ordinary local: a static list would keep a pointer to a filter that is
    // gone after the first call.
    const FieldReferences rows{ref("E7410704@-2@1@1@1..9999@1", &filter)};
    // isEmpty sees only the rows the filter keeps. If all parcels hold "2", nothing is left and
    // the condition is met; a single "1" or "3" among them settles it.
    runRule(c, outer, def, kGemarkungen.space,
            [&rows](Eval& x) { return x.isAnyFilled(areas) && x.isEmpty(rows); });
}

// The build is that of GW1_1011, but the second area needs a count and not just any entry, since a
// filled first place must not trigger it.
void mvk_GW1_1012(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_1012", "/GW1/Gemarkungen/GW1_1012", kError, "E7410704",
                             "Auf der Anlage Grundstück (GW2) wurde ein zweiter Flächenanteil des "
                             "Grundstücks angegeben, für den der "
                             "zweite auf der Anlage Grundstück angegebene Bodenrichtwert gilt. Auf dem "
                             "Hauptvordruck im Bereich Gemarkung "
                             "beziehungsweise Flurstück können ein oder mehrere Flurstücke diesem zweiten "
                             "Bodenrichtwert zugeordnet "
                             "werden. Aktuell ist kein Flurstück diesem zweiten Bodenrichtwert zugeordnet. "
                             "Um eine Zuordnung vorzunehmen, "
                             "ist auf dem Hauptvordruck für das entsprechende Flurstück im Bereich Gemarkung "
                             "beziehungsweise Flurstück der "
                             "Eintrag in Zeile 11 zum Feld \"Enthalten in\" entweder mit dem Wert \"2 - "
                             "zweite Fläche\" oder \"3 - beiden "
                             "Flächen\" zu setzen. Sollte für kein im Hauptvordruck angegebenes Flurstück "
                             "ein zweiter Bodenrichtwert "
                             "gelten, ist der Eintrag zum zweiten Bodenrichtwert auf der Anlage Grundstück "
                             "zu löschen. Bitte korrigieren "
                             "Sie Ihre Angaben."};
    // Areas and land values are separate lists here because they are counted separately. In one
    // joint list, one area and one land value would also add up to 2.
    static const FieldReferences areas{ref("E7403010@-2@1@1@1..2@1")};
    static const FieldReferences values{ref("E7403011@-2@1@1@1..2@1")};
    class FP_filterCond0 : public EnthaltenInFilter {
    public:
        // "3" appears in this filter as well as in that of GW1_1011, so one parcel lying in both
        // areas satisfies both rules.
        explicit FP_filterCond0(MainValidatorController* controller)
            : EnthaltenInFilter(controller, {"2", "3"}) {}
    };
    const FP_filterCond0 filter(&c);
    const FieldReferences rows{ref("E7410704@-2@1@1@1..9999@1", &filter)};
    runRule(c, outer, def, kGemarkungen.space, [&rows](Eval& x) {
        // Each list has two places, so a count of 2 means the second one is in use. Two areas and
        // one land value are enough to ask for a row with "2" or "3"; one of each is not.
        return (x.countFilled(areas) == x.number("2") || x.countFilled(values) == x.number("2")) &&
               x.isEmpty(rows);
    });
}

// This hint is for the single row without an assignment. GW1_1011 and GW1_1012 judge all rows
// together, so they can be satisfied while one row is still open.
void mvk_GW1_1101_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1101_nubo", "/GW1/Gemarkungen/Einz/GW1_1101_nubo", kHint, "E7410704",
        "Sie müssen in Zeile 11 des Hauptvordrucks im Feld \"Enthalten in\" angeben, welcher auf der Anlage "
        "Grundstück erklärten Fläche des Grundstücks mit welchem Bodenrichtwert der zur wirtschaftlichen "
        "Einheit "
        "gehörende Flächenanteil des aktuellen Flurstücks zuzuordnen ist. Wählen Sie bitte \"1 - erste "
        "Fläche\", "
        "wenn der zur wirtschaftlichen Einheit gehörende Flächenanteil vom aktuellen Flurstück in der ersten "
        "in der "
        "Anlage Grundstück erklärten Fläche, für die auch der erste erklärte Bodenrichtwert gilt, enthalten "
        "ist. "
        "Wählen Sie bitte \"2 - zweite Fläche\", wenn der zur wirtschaftlichen Einheit gehörende "
        "Flächenanteil vom "
        "aktuellen Flurstück in der zweiten in der Anlage Grundstück erklärten Fläche, für die auch der "
        "zweite "
        "erklärte Bodenrichtwert gilt, enthalten ist. Für den Sonderfall, dass der zur wirtschaftlichen "
        "Einheit "
        "gehörende Flächenanteil vom aktuellen Flurstück sowohl in der ersten als auch in der zweiten in der "
        "Anlage "
        "Grundstück erklärten Fläche enthalten ist und somit für diesen Flächenanteil teils der erste und "
        "teils der "
        "zweite erklärte Bodenrichtwert gilt, wählen Sie bitte \"3 - beiden Flächen\" aus."};
    static const FieldReference kind = ref("E7401310@-2@1@1@1");
    static const FieldReferences kinds{kind};
    runRule(c, outer, def, kFlurstuecke.space, [](Eval& x) {
        // A farm is left out because GW1_021 forbids it the very entry asked for here. The annex
        // must hold an area or a land value, since otherwise there would be nothing to assign the
        // row to.
        return x.isFilled(kinds) && x.str(kind) != "3" && x.isAnyFilled(annexAreasAndLandValues()) &&
               x.isContainerFilled(parcelRow()) && x.isEmpty(enthaltenInList());
    });
}

// A reference to the first area fails only if the annex has no area and no land value. One filled
// entry of either kind makes the count at least 1 and satisfies the rule.
void mvk_GW1_201(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_201", "/GW1/Gemarkungen/Einz/GW1_201", kError, "E7410704",
                             "Auf dem Hauptvordruck wurde bei den Angaben zu Gemarkung(en) und Flurstück(e) "
                             "des Grundvermögens über die "
                             "Angabe in Zeile 11 (\"Enthalten in\") auf die erste Fläche (Anlage Grundstück, "
                             "Angaben zum Grund und Boden, "
                             "erster Bodenrichtwert) Bezug genommen. Auf der Anlage Grundstück wurde aber "
                             "noch kein (Teil-)Grundstück "
                             "erklärt."};
    runRule(c, outer, def, kFlurstuecke.space, [](Eval& x) {
        return x.isFilled(enthaltenInList()) && x.str(enthaltenIn()) == "1" &&
               x.countFilled(annexAreasAndLandValues()) == x.number("0");
    });
}

// "2" and "3" both need a second area, so GW1_202 and GW1_203 share runFewerThanTwoAreas and
// differ in the key and the message.
void mvk_GW1_202(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_202", "/GW1/Gemarkungen/Einz/GW1_202", kError, "E7410704",
        "Auf dem Hauptvordruck wurde bei den Angaben zu Gemarkung(en) und Flurstück(e) des Grundvermögens "
        "über die "
        "Angabe in Zeile 11 (\"Enthalten in\") auf die zweite Fläche (Anlage Grundstück, Angaben zum Grund "
        "und Boden, "
        "zweiter Bodenrichtwert) Bezug genommen. Auf der Anlage Grundstück wurden aber weniger als zwei "
        "(Teil-)Grundstücke (damit auch weniger als zwei Bodenrichtwerte) erklärt."};
    runFewerThanTwoAreas(c, outer, def, "2");
}

void mvk_GW1_203(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_203", "/GW1/Gemarkungen/Einz/GW1_203", kError, "E7410704",
                             "Auf dem Hauptvordruck wurde bei den Angaben zu Gemarkung(en) und Flurstück(e) "
                             "des Grundvermögens über die "
                             "Angabe in Zeile 11 (\"Enthalten in\") auf beide Flächen (Anlage Grundstück, "
                             "Angaben zum Grund und Boden, "
                             "erster und zweiter Bodenrichtwert) Bezug genommen. Auf der Anlage Grundstück "
                             "wurden aber weniger als zwei "
                             "(Teil-)Grundstücke (damit auch weniger als zwei Bodenrichtwerte) erklärt."};
    runFewerThanTwoAreas(c, outer, def, "3");
}

// The share is given as numerator and denominator and is judged as a quotient, so unreduced
// fractions are treated like reduced ones.
void mvk_GW1_602(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_602", "/GW1/Gemarkungen/Einz/GW1_602", kError, "E7410702",
                             "Der zur wirtschaftlichen Einheit gehörende Anteil übersteigt den Wert 1. Dies "
                             "ist nicht möglich, da beim "
                             "Wert 1 bereits das komplette Flurstück zur wirtschaftlichen Einheit gehört. "
                             "Bitte berichtigen Sie Ihre "
                             "Angaben."};
    static const FieldReference numerator = ref("E7410702@-2@1@1@e@1");
    static const FieldReference denominator = ref("E7410703@-2@1@1@e@1");
    static const FieldReferences share{numerator, denominator};
    runRule(c, outer, def, kFlurstuecke.space, [](Eval& x) {
        // 3/4 and 4/4 pass, since 1 itself is allowed, while 5/4 gives 1.25 and meets the
        // condition. Both parts must be filled; a missing one is reported by the matching GW1_009
        // rule.
        return x.isFilled(share) && x.quotient(x.num(numerator), x.num(denominator)) > x.number("1");
    });
}

// The sheet is required only in North Rhine-Westphalia, so it has a rule of its own and is not in
// the table of fields that every row needs.
void mvk_GW1_NRW_01(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_NRW_01", "/GW1/Gemarkungen/Einz/GW1_NRW_01", kError, "E7401142",
        "Bei Gemarkung(en) und Flurstück(en) des Grundvermögens in Nordrhein-Westfalen ist stets auch das "
        "Grundbuchblatt mit anzugeben. Bitte ergänzen Sie ihre Angaben."};
    static const FieldReferences sheet{ref("E7401142@-2@1@1@e@1")};
    static const FieldReference office = ref("Bundesfinanzamtsnummer@-2@1@1");
    static const FieldReferences offices{office};
    runRule(c, outer, def, kFlurstuecke.space, [](Eval& x) {
        // The state is told by the first digit of the tax office number, where 5 stands for North
        // Rhine-Westphalia. An empty office number leaves the rule without effect.
        return x.isContainerFilled(parcelRow()) && x.isEmpty(sheet) && x.isFilled(offices) &&
               x.substringAsNumber(office, 0, 1) == x.number("5");
    });
}

// The template works for any section that can name its group and its fields. The caller passes the
// section and a row of the table, and nothing in the body is tied to parcels.
void templates::requiredField(MainValidatorController& c, const OuterIndices& outer, const Section& section,
                              const RequiredField& r) {
    // Group and field depend on the arguments and are built on every call; as statics they would
    // stay with the section and field of the first rule run.
    const FieldReferences group{nubo::forms::ref(section.group())};
    const FieldReferences field{nubo::forms::ref(section.field(r.field))};
    // The filled group is the condition for asking for the field. Example: a parcel row with only
    // a Gemarkung meets the condition for the area, numerator, denominator and parcel numerator,
    // but not for the Gemarkung.
    runRule(c, outer, r.def, section.space,
            [&](Eval& x) { return x.isContainerFilled(group) && x.isEmpty(field); });
}

}  // namespace nubo_grundsteuerwert_2
