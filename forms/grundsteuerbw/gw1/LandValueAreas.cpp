// Main form GW1, the parcel list and the property annex's land-value areas (at most two groups Ang_Grund): a
// parcel without its Flur, a parcel list for a farm, an area no parcel is assigned to, a parcel assigned to
// an area the annex does not declare, and a parcel of a property without assignment. The assignment rules are
// two templates with their members as rows of data.

#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw1/Sections.h"

#include "frame/FilterPredicates.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// Returns a reference to one static object because the parcel filter below takes its address; a
// copy would not last long enough. Being local to the function, it is built on first use.
const FieldReference& enthaltenIn() {
    static const FieldReference field = nubo::forms::ref(kGemarkung.field("E7410704"));
    return field;
}

// The same field as a list, the form isFilled and isEmpty expect; str takes the single reference
// above.
const FieldReferences& enthaltenInList() {
    static const FieldReferences fields{enthaltenIn()};
    return fields;
}

// The parcel entry of the current space, for rules that run per parcel. GW1_090 runs above the
// entries and therefore uses its own reference over the range 1 to 9999.
const FieldReferences& parcel() {
    static const FieldReferences group{nubo::forms::ref(kGemarkung.group())};
    return group;
}

// The land-value areas of the property annex.
const FieldReferences& areas() {
    // With two possible groups the count of filled ones is 0, 1 or 2. The tests "== 2" and "less
    // than 2" in the two templates rely on this range.
    static const FieldReferences groups{nubo::forms::ref("/GW2/Ang_Grund@-2@1@1..2")};
    return groups;
}

// Template: the annex declares the area (any area, or both), and no parcel's "Enthalten in" holds one of the
// keys naming it.
struct AreaWithoutParcel {
    // Both rows anchor at "Enthalten in", the field to be changed in a parcel.
    RuleDef def;
    // Alternatives: one parcel holding any of them satisfies the rule. "3" means both areas and
    // therefore stands in both rows.
    std::vector<std::string> keys;
    bool bothAreas;  // countFilledContainers(areas) == 2 instead of isAnyContainerFilled(areas)
};

// With two areas declared and all parcels set to "1", GW1_1011 is content and GW1_1012 fires;
// changing one parcel to "3" satisfies both. With one area declared and all parcels set to "2",
// GW1_1011 fires and GW1_1012 does not, as its count is 1.
const AreaWithoutParcel kAreasWithoutParcel[] = {
    {{"GW1_1011", "/GW1/Gemarkungen/GW1_1011", kError, "E7410704",
      "Auf der Anlage Grundstück (GW2) wurde ein erster Flächenanteil des Grundstücks angegeben, für den der "
      "erste auf der Anlage Grundstück angegebene Bodenrichtwert gilt. Auf dem Hauptvordruck im Bereich "
      "Gemarkung beziehungsweise Flurstück können ein oder mehrere Flurstücke diesem ersten Bodenrichtwert "
      "zugeordnet werden. Aktuell ist kein Flurstück diesem ersten Bodenrichtwert zugeordnet. Um eine "
      "Zuordnung vorzunehmen, ist auf dem Hauptvordruck für das entsprechende Flurstück im Bereich Gemarkung "
      "beziehungsweise Flurstück der Eintrag in Zeile 11 zum Feld \"Enthalten in\" entweder mit dem Wert \"1 "
      "- erste Fläche\" oder \"3 - beiden Flächen\" zu setzen. Bitte korrigieren Sie Ihre Angaben."},
     {"1", "3"},
     false},
    {{"GW1_1012", "/GW1/Gemarkungen/GW1_1012", kError, "E7410704",
      "Auf der Anlage Grundstück (GW2) wurde ein zweiter Flächenanteil des Grundstücks angegeben, für den "
      "der "
      "zweite auf der Anlage Grundstück angegebene Bodenrichtwert gilt. Auf dem Hauptvordruck im Bereich "
      "Gemarkung beziehungsweise Flurstück können ein oder mehrere Flurstücke diesem zweiten Bodenrichtwert "
      "zugeordnet werden. Aktuell ist kein Flurstück diesem zweiten Bodenrichtwert zugeordnet. Um eine "
      "Zuordnung vorzunehmen, ist auf dem Hauptvordruck für das entsprechende Flurstück im Bereich Gemarkung "
      "beziehungsweise Flurstück der Eintrag in Zeile 11 zum Feld \"Enthalten in\" entweder mit dem Wert \"2 "
      "- zweite Fläche\" oder \"3 - beiden Flächen\" zu setzen. Sollte für kein im Hauptvordruck angegebenes "
      "Flurstück ein zweiter Bodenrichtwert gelten, ist der Eintrag zum zweiten Bodenrichtwert auf der "
      "Anlage "
      "Grundstück zu löschen. Bitte korrigieren Sie Ihre Angaben."},
     {"2", "3"},
     true},
};

// Turns "no parcel has one of these keys" into an emptiness test: the filter leaves only matching
// parcels in the reference, and the rule fires when nothing is left although the annex declares
// the area. Parcels with "1" and "2" against the keys "2" and "3" leave the second parcel, so
// there is no error.
void runAreaWithoutParcel(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const AreaWithoutParcel& r = familyMember(kAreasWithoutParcel, id);
    // A parcel is kept when its own "Enthalten in" holds one of the keys.
    class FP_filterCond0 : public OneOfFilter {
    public:
        // Adds nothing but the choice of the field that OneOfFilter compares with the keys.
        FP_filterCond0(MainValidatorController* controller, const std::vector<std::string>& keys)
            : OneOfFilter(controller, &enthaltenIn(), keys) {}
    };
    // Must stay in scope until runRule has returned, because the reference built next is given its
    // address. The keys belong to the constant table and outlive both.
    const FP_filterCond0 filter(&c, r.keys);
    // Spans all parcel entries of the form. The filter makes the difference: without it, any
    // filled "Enthalten in" would count as an assignment, whatever its value.
    const FieldReferences assigned{nubo::forms::ref("E7410704@-2@1@1@1..9999@1", &filter)};
    // Evaluated in the space of the parcel list and not of one parcel, since the finding is about
    // the list as a whole.
    runRule(c, outer, r.def, kParcels.space, [&](Eval& x) {
        // For the first area any filled group will do. The second area exists only when both
        // groups are filled, so that row asks for a count of exactly 2.
        Cond declared =
            r.bothAreas ? x.countFilledContainers(areas()) == x.number("2") : x.isAnyContainerFilled(areas());
        return declared && x.isEmpty(assigned);
    });
}

// Template: the parcel's "Enthalten in" holds the key, and the annex's count of areas compares with the
// number by the operator.
struct AreaNotDeclared {
    // Carries the parcel-level path of its rule, unlike the rows above, whose findings belong to
    // the list.
    RuleDef def;
    // A single value, compared for equality. "3" has its own row here and its own message, and is
    // not shared between the rows for "1" and "2".
    const char* key;
    // Read as "count of filled areas, operator, number": the count stands on the left, so Less
    // means fewer areas than the number.
    Comparison op;
    // Written as text and turned into a number by the evaluator when the rule runs.
    const char* count;
};

// Ends in "auf " so that each row can continue with "die erste Fläche", "die zweite Fläche" or
// "beide Flächen".
#define NUBO_PARCEL_REFERS                                                                                      \
    "Auf dem Hauptvordruck wurde bei den Angaben zu Gemarkung(en) und Flurstück(e) des Grundvermögens über " \
    "die Angabe in Zeile 11 (\"Enthalten in\") auf "
// Shared by the rows for "2" and "3", as both references need two declared areas.
#define NUBO_FEWER_THAN_TWO                                                                                \
    "Auf der Anlage Grundstück wurden aber weniger als zwei (Teil-)Grundstücke (damit auch weniger als " \
    "zwei Bodenrichtwerte) erklärt."

// With exactly one area declared, a parcel set to "1" passes because 1 is not 0, while "2" and "3"
// fail because 1 is less than 2. With no area declared, each of the three values is an error. The
// keys differ, so one parcel gets at most one of these findings.
const AreaNotDeclared kAreasNotDeclared[] = {
    {{"GW1_201", "/GW1/Gemarkungen/Gemarkung/GW1_201", kError, "E7410704",
      NUBO_PARCEL_REFERS "die erste Fläche (Anlage Grundstück, Angaben zum Grund und Boden, erster "
                         "Bodenrichtwert) Bezug genommen. Auf der Anlage Grundstück wurde aber noch kein "
                         "(Teil-)Grundstück erklärt."},
     "1",
     Comparison::Equal,
     "0"},
    {{"GW1_202", "/GW1/Gemarkungen/Gemarkung/GW1_202", kError, "E7410704",
      NUBO_PARCEL_REFERS "die zweite Fläche (Anlage Grundstück, Angaben zum Grund und Boden, zweiter "
                         "Bodenrichtwert) Bezug genommen. " NUBO_FEWER_THAN_TWO},
     "2",
     Comparison::Less,
     "2"},
    {{"GW1_203", "/GW1/Gemarkungen/Gemarkung/GW1_203", kError, "E7410704",
      NUBO_PARCEL_REFERS "beide Flächen (Anlage Grundstück, Angaben zum Grund und Boden, erster und zweiter "
                         "Bodenrichtwert) Bezug genommen. " NUBO_FEWER_THAN_TWO},
     "3",
     Comparison::Less,
     "2"},
};

#undef NUBO_PARCEL_REFERS
#undef NUBO_FEWER_THAN_TWO

// The opposite direction to runAreaWithoutParcel: it starts from a parcel's reference and checks
// the annex. An empty "Enthalten in" ends the rule at the first test and is the concern of
// GW1_1101_nubo. The row is captured by reference, which holds because the table is static.
void runAreaNotDeclared(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const AreaNotDeclared& r = familyMember(kAreasNotDeclared, id);
    runRule(c, outer, r.def, kGemarkung.space, [&r](Eval& x) {
        return x.isFilled(enthaltenInList()) && x.str(enthaltenIn()) == r.key &&
               x.countFilledContainers(areas()).compare(r.op, x.number(r.count));
    });
}

}  // namespace

// Only a hint, because a Gemarkung may have no Flur and the field is then rightly empty. The group
// test keeps an entry without any data from being reported.
void mvk_GW1_070(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_070", "/GW1/Gemarkungen/Gemarkung/GW1_070", kHint, "E7401143",
        "Es wurden Angaben im Abschnitt \"Gemarkung beziehungsweise Flurstück\" getätigt, die Angabe zur "
        "Flur "
        "fehlt jedoch. Sie können diesen Hinweis ignorieren, wenn in der Gemarkung keine Flur vorhanden ist. "
        "Bitte lassen Sie in diesem Fall das entsprechende Feld frei und nehmen Sie keine Eintragung vor."};
    static const FieldReferences flur{nubo::forms::ref(kGemarkung.field("E7401143"))};
    runRule(c, outer, def, kGemarkung.space,
            [](Eval& x) { return x.isContainerFilled(parcel()) && x.isEmpty(flur); });
}

// Counterpart of GW1_008: kind "3" must not have parcel entries here, kind "1" must have them. One
// filled entry is enough, and the finding is attached to the list and not repeated for each
// parcel.
void mvk_GW1_090(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_090", "/GW1/Gemarkungen/GW1_090", kError, "E7401141",
                             "Angaben zu Gemarkungen und Flurstücken des Grundvermögens sind auf dem "
                             "Hauptvordruck für einen Betrieb "
                             "der Land- und Forstwirtschaft nicht zulässig. Land- und Forstwirte müssen die "
                             "Angaben zu Flurstücken "
                             "auf der Anlage Land- und Forstwirtschaft vornehmen."};
    // The full range is spelled out since the rule runs in the space of the list, where no single
    // parcel is selected.
    static const FieldReferences parcels{nubo::forms::ref("/GW1/Gemarkungen/Gemarkung@-2@1@1@1..9999")};
    runRule(c, outer, def, kParcels.space, [](Eval& x) {
        return x.isFilled(kindsOfUnit()) && x.str(kindOfUnit()) == "3" && x.isAnyContainerFilled(parcels);
    });
}

// Satisfied by a parcel with "1" or "3" as soon as the annex has any area.
void mvk_GW1_1011(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAreaWithoutParcel(c, outer, "GW1_1011");
}
// Silent while the annex has only one area; with two it wants a parcel with "2" or "3".
void mvk_GW1_1012(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAreaWithoutParcel(c, outer, "GW1_1012");
}

// A parcel refers to the first area and the annex has none.
void mvk_GW1_201(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAreaNotDeclared(c, outer, "GW1_201");
}
// A parcel refers to the second area and the annex has none or only one.
void mvk_GW1_202(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAreaNotDeclared(c, outer, "GW1_202");
}
// A parcel refers to both areas, for which a single declared area is not enough either.
void mvk_GW1_203(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAreaNotDeclared(c, outer, "GW1_203");
}

// Concerns a parcel that has data but no assignment, once the annex offers an area to assign it
// to. It may appear together with GW1_1011: a single parcel left unassigned with one area declared
// gives this hint at the parcel and the error at the list.
void mvk_GW1_1101_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1101_nubo", "/GW1/Gemarkungen/Gemarkung/GW1_1101_nubo", kHint, "E7410704",
        "Sie müssen in Zeile 11 des Hauptvordrucks im Feld \"Enthalten in\" angeben, welcher auf der Anlage "
        "Grundstück erklärten Fläche des Grundstücks mit welchem Bodenrichtwert der zur wirtschaftlichen "
        "Einheit gehörende Flächenanteil des aktuellen Flurstücks zuzuordnen ist. Wählen Sie bitte \"1 - "
        "erste "
        "Fläche\", wenn der zur wirtschaftlichen Einheit gehörende Flächenanteil vom aktuellen Flurstück in "
        "der "
        "ersten in der Anlage Grundstück erklärten Fläche, für die auch der erste erklärte Bodenrichtwert "
        "gilt, "
        "enthalten ist. Wählen Sie bitte \"2 - zweite Fläche\", wenn der zur wirtschaftlichen Einheit "
        "gehörende "
        "Flächenanteil vom aktuellen Flurstück in der zweiten in der Anlage Grundstück erklärten Fläche, für "
        "die "
        "auch der zweite erklärte Bodenrichtwert gilt, enthalten ist. Für den Sonderfall, dass der zur "
        "wirtschaftlichen Einheit gehörende Flächenanteil vom aktuellen Flurstück sowohl in der ersten als "
        "auch "
        "in der zweiten in der Anlage Grundstück erklärten Fläche enthalten ist und somit für diesen "
        "Flächenanteil teils der erste und teils der zweite erklärte Bodenrichtwert gilt, wählen Sie bitte "
        "\"3 "
        "- beiden Flächen\" aus."};
    runRule(c, outer, def, kGemarkung.space, [](Eval& x) {
        // The filled test on the kind matters because of the "!=": an empty kind also differs from
        // "3" and would otherwise be treated as a property. Farms are left out, since for them
        // GW1_021 forbids the very entry this hint asks for.
        return x.isFilled(kindsOfUnit()) && x.str(kindOfUnit()) != "3" && x.isAnyContainerFilled(areas()) &&
               x.isContainerFilled(parcel()) && x.isEmpty(enthaltenInList());
    });
}

}  // namespace nubo_grundsteuerbw_2
