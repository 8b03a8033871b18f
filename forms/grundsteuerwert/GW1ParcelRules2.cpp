// Main form GW1: parcel rows without "Flur", parcels of a farm, several municipalities against the agriculture
// annex, and the areas of the property annex that no parcel row refers to.

#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"

#include "frame/FilterPredicates.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// Shared by GW1_092 and GW1_1020, which count the filled groups in it. The local static is built
// on first use and lives until the program ends, so the returned reference stays valid.
const FieldReferences& municipalityGroups() {
    static const FieldReferences groups{ref("/GW3/Ang_Grundsteuerwert@-2@1@1..99999")};
    return groups;
}

const FieldReferences& severalMunicipalities() {
    static const FieldReferences field{ref("E7401190@-2@1@1@1")};
    return field;
}

// A parcel row is kept when its own "Enthalten in" holds one of the keys.
class EnthaltenInFilter : public OneOfFilter {
public:
    // The base gets the address of the key field before this object's own part exists, which works
    // because row() is a static function with a static local; an ordinary member would not be
    // initialised yet.
    EnthaltenInFilter(MainValidatorController* controller, const std::vector<std::string>& keys)
        : OneOfFilter(controller, &row(), keys) {}
    static const FieldReference& row() {
        // The e makes the filter look at the same row as the entry it is judging, although the
        // filtered lists run over 1..9999.
        static const FieldReference field = ref("E7410704@-2@1@1@e@1");
        return field;
    }
};

}  // namespace

// Same test as requiredParcelField, but given as a hint: a Gemarkung without a Flur is a valid
// case, so the empty field cannot be treated as an error.
void mvk_GW1_070(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_070", "/GW1/Gemarkungen/Einz/GW1_070", kHint, "E7401143",
        "Es wurden Angaben im Abschnitt \"Gemarkung beziehungsweise Flurstück\" getätigt, die Angabe zur Flur fehlt "
        "jedoch. Sie können diesen Hinweis ignorieren, wenn in der Gemarkung keine Flur vorhanden ist. Bitte lassen "
        "Sie in diesem Fall das entsprechende Feld frei und nehmen Sie keine Eintragung vor."};
    static const FieldReferences row{ref("/GW1/Gemarkungen/Einz@-2@1@1@e")};
    static const FieldReferences flur{ref("E7401143@-2@1@1@e@1")};
    runRule(c, outer, def, parcelRows(), [](Eval& x) { return x.isContainerFilled(row) && x.isEmpty(flur); });
}

void mvk_GW1_090(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_090", "/GW1/Gemarkungen/GW1_090", kError, "E7401141",
        "Angaben zu Gemarkungen und Flurstücken des Grundvermögens sind auf dem Hauptvordruck für einen Betrieb der "
        "Land- und Forstwirtschaft nicht zulässig. Land- und Forstwirte müssen die Angaben zu Flurstücken auf der "
        "Anlage Land- und Forstwirtschaft vornehmen."};
    static const FieldReferences rows{ref("/GW1/Gemarkungen/Einz@-2@1@1@1..9999")};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1}), [](Eval& x) {
        // One filled row anywhere in the range is enough, for example row 7 with the rows before
        // it empty; the message still comes once.
        return x.isFilled(kindsOfUnit()) && x.str(kindOfUnit()) == "3" && isAnyContainerFilled(x, rows);
    });
}

void mvk_GW1_092(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_092", "/GW1/Mehrere_Gemeinden/GW1_092", kError, "E7401190",
        "Als Art der wirtschaftlichen Einheit wurde ein Betrieb der Land- und Forstwirtschaft angegeben und erklärt, "
        "dass sich dieser Betrieb über mehrere hebeberechtigte Gemeinden erstreckt. Auf der Anlage Land- und "
        "Forstwirtschaft wurden aber nur zu einer Gemeinde Flurstücke erklärt."};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}), [](Eval& x) {
        // Exactly one group contradicts the entry on the main form. No group at all does not raise
        // this rule, and two or more agree with the entry.
        return x.isFilled(kindsOfUnit()) && x.str(kindOfUnit()) == "3" && x.isFilled(severalMunicipalities()) &&
               countFilledContainers(x, municipalityGroups()) == x.number("1");
    });
}

void mvk_GW1_1020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1020", "/GW1/Mehrere_Gemeinden/GW1_1020", kHint, "E7401190",
        "Auf der Anlage Land- und Forstwirtschaft wurden Angaben zu mindestens zwei verschiedenen Gemeinden gemacht, "
        "auf dem Hauptvordruck wurde aber keine Angabe zu mehreren hebeberechtigten Gemeinden gemacht. Bitte "
        "überprüfen Sie diese Angaben."};
    // The reverse of GW1_092: here the main-form field is empty and at least two groups are
    // filled. As one rule needs the field filled and the other needs it empty, they cannot both
    // fire for the same return.
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}), [](Eval& x) {
        return x.isFilled(kindsOfUnit()) && x.str(kindOfUnit()) == "3" &&
               countFilledContainers(x, municipalityGroups()) >= x.number("2") && x.isEmpty(severalMunicipalities());
    });
}

void mvk_GW1_1011(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1011", "/GW1/Gemarkungen/GW1_1011", kError, "E7410704",
        "Auf der Anlage Grundstück (GW2) wurde ein erster Flächenanteil des Grundstücks angegeben, für den der erste "
        "auf der Anlage Grundstück angegebene Bodenrichtwert gilt. Auf dem Hauptvordruck im Bereich Gemarkung "
        "beziehungsweise Flurstück können ein oder mehrere Flurstücke diesem ersten Bodenrichtwert zugeordnet werden. "
        "Aktuell ist kein Flurstück diesem ersten Bodenrichtwert zugeordnet. Um eine Zuordnung vorzunehmen, ist auf "
        "dem Hauptvordruck für das entsprechende Flurstück im Bereich Gemarkung beziehungsweise Flurstück der Eintrag "
        "in Zeile 11 zum Feld \"Enthalten in\" entweder mit dem Wert \"1 - erste Fläche\" oder \"3 - beiden Flächen\" "
        "zu setzen. Bitte korrigieren Sie Ihre Angaben."};
    // Two fields over two occurrences make four places; one filled place is enough to demand an
    // assigned parcel row.
    static const FieldReferences areas{ref("E7403010@-2@1@1@1..2@1"), ref("E7403011@-2@1@1@1..2@1")};
    // Local to the function, so GW1_1012 can declare a class of the same name with other keys. The
    // value 3 stands for both areas and therefore appears in the key lists of both rules.
    class FP_filterCond0 : public EnthaltenInFilter {
    public:
        explicit FP_filterCond0(MainValidatorController* controller) : EnthaltenInFilter(controller, {"1", "3"}) {}
    };
    // Not static, since it is built with this call's controller. It has to be declared before
    // rows, which is given its address, so that it is destroyed after them.
    const FP_filterCond0 filter(&c);
    const FieldReferences rows{ref("E7410704@-2@1@1@1..9999@1", &filter)};
    // The list holds the kept rows alone, so empty means that no parcel refers to the first area:
    // rows with 2 and 2 raise the error, rows with 2 and 3 do not.
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1}),
            [&rows](Eval& x) { return x.isAnyFilled(areas) && x.isEmpty(rows); });
}

void mvk_GW1_1012(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1012", "/GW1/Gemarkungen/GW1_1012", kError, "E7410704",
        "Auf der Anlage Grundstück (GW2) wurde ein zweiter Flächenanteil des Grundstücks angegeben, für den der "
        "zweite auf der Anlage Grundstück angegebene Bodenrichtwert gilt. Auf dem Hauptvordruck im Bereich Gemarkung "
        "beziehungsweise Flurstück können ein oder mehrere Flurstücke diesem zweiten Bodenrichtwert zugeordnet "
        "werden. Aktuell ist kein Flurstück diesem zweiten Bodenrichtwert zugeordnet. Um eine Zuordnung vorzunehmen, "
        "ist auf dem Hauptvordruck für das entsprechende Flurstück im Bereich Gemarkung beziehungsweise Flurstück der "
        "Eintrag in Zeile 11 zum Feld \"Enthalten in\" entweder mit dem Wert \"2 - zweite Fläche\" oder \"3 - beiden "
        "Flächen\" zu setzen. Sollte für kein im Hauptvordruck angegebenes Flurstück ein zweiter Bodenrichtwert "
        "gelten, ist der Eintrag zum zweiten Bodenrichtwert auf der Anlage Grundstück zu löschen. Bitte korrigieren "
        "Sie Ihre Angaben."};
    // Kept apart from values, because each field is counted on its own below.
    static const FieldReferences areas{ref("E7403010@-2@1@1@1..2@1")};
    static const FieldReferences values{ref("E7403011@-2@1@1@1..2@1")};
    class FP_filterCond0 : public EnthaltenInFilter {
    public:
        explicit FP_filterCond0(MainValidatorController* controller) : EnthaltenInFilter(controller, {"2", "3"}) {}
    };
    const FP_filterCond0 filter(&c);
    const FieldReferences rows{ref("E7410704@-2@1@1@1..9999@1", &filter)};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1}), [&rows](Eval& x) {
        // A count of 2 means both occurrences are filled, hence a second area exists. The counts
        // are not added: one area and one value give 1 and 1 and do not meet the condition. With
        // two areas and all rows holding 1, the filter keeps nothing and the error is raised.
        return (countFilled(x, areas) == x.number("2") || countFilled(x, values) == x.number("2")) && x.isEmpty(rows);
    });
}

}  // namespace nubo_grundsteuerwert_2
