// Livestock annex GW3A, areas of the farm (lines 3 to 6): owned, leased-out, leased-in and self-managed area,
// the balance owned - leased out + leased in, and the owned area against the agricultural usage areas of the
// agriculture annex.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"
#include "grundsteuerwert/gw3/Sections.h"
#include "grundsteuerwert/gw3a/Sections.h"

#include "frame/AgricultureLeaves.h"
#include "frame/FilterPredicates.h"

#include <string>

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// References shared by the rules below, all at the one state these rules evaluate. The single
// references serve num(), the lists serve isFilled() and isContainerEmpty(). Members are
// initialised in declaration order and the lists are built from the single references, so owned,
// leasedOut, leasedIn and selfManaged must stay above them.
struct Areas {
    FieldReference owned = ref("E7402211@-2@1@1@1");
    FieldReference leasedOut = ref("E7402212@-2@1@1@1");
    FieldReference leasedIn = ref("E7402213@-2@1@1@1");
    FieldReference selfManaged = ref("E7450401@-2@1@1@1");
    FieldReferences owneds{owned};
    FieldReferences selfManageds{selfManaged};
    FieldReferences balanceTerms{owned, leasedOut, leasedIn};
    // These are groups, not fields, so their state is one index shorter than that of the fields
    // above.
    FieldReferences animals{ref("/GW3A/Tierarten_Durchschnitt@-2@1@1"),
                            ref("/GW3A/Tierarten_Erzeugung@-2@1@1")};
};

// Built on the first call and shared afterwards; nothing in it depends on a controller or on the
// declaration being checked.
const Areas& areas() {
    static const Areas a;
    return a;
}

// owned - leased out + leased in, read afresh at every use.
NumValue balance(const Eval& x) {
    // For example 10 owned, 3 leased out and 5 leased in give 10 - 3 + 5 = 12. The result can be
    // zero or negative. Both callers test balanceTerms with isFilled before they come here, and a
    // new caller should keep that order.
    const Areas& a = areas();
    return x.num(a.owned) - x.num(a.leasedOut) + x.num(a.leasedIn);
}

// An area the annex must state, if only as 0.
struct MissingArea {
    // The id without a state; runMissingArea places it in the section Landw_Nutzung. The same id
    // is also the anchor of the finding.
    const char* id;
    const char* path;
    const char* field;
    const char* message;
};

const MissingArea kOwned{"GW3A_001", "/GW3A/Landw_Nutzung/GW3A_001", "E7402211",
                         "Bei der Erklärung des Tierbestandes fehlt die Angabe zu den Eigentumsflächen. "
                         "Sofern keine Eigentumsflächen "
                         "vorhanden sind, geben Sie bitte die Eigentumsflächen mit dem Wert 0 an."};
const MissingArea kLeasedOut{
    "GW3A_002", "/GW3A/Landw_Nutzung/GW3A_002", "E7402212",
    "Bei der Erklärung des Tierbestandes fehlt die Angabe zu den verpachteten Flächen. Sofern keine Flächen "
    "verpachtet wurden, geben Sie bitte die verpachteten Flächen mit dem Wert 0 an."};
const MissingArea kLeasedIn{
    "GW3A_003", "/GW3A/Landw_Nutzung/GW3A_003", "E7402213",
    "Bei der Erklärung des Tierbestandes fehlt die Angabe zu den zugepachteten Flächen. Sofern keine Flächen "
    "zugepachtet wurden, geben Sie bitte die zugepachteten Flächen mit dem Wert 0 an."};
// Unlike the other three, this text does not offer 0 as an answer.
const MissingArea kSelfManaged{
    "GW3A_004", "/GW3A/Landw_Nutzung/GW3A_004", "E7450401",
    "Bei der Erklärung des Tierbestandes fehlt die Angabe der selbstbewirtschafteten "
    "Flächen."};

// containerExistsAt("GW3A", 1, -2, /GW3A@-2@1) and isEmpty(F@-2@1@1@1).
void runMissingArea(MainValidatorController& c, const OuterIndices& outer, const MissingArea& row) {
    // Not static, unlike the definitions in the other rules: the function serves four rows, and a
    // static would keep the values of whichever rule ran first.
    const RuleDef def{row.id, row.path, kError, row.field, row.message};
    // Lives on the stack and is captured by reference, which is enough only while runRule
    // evaluates the condition before it returns.
    const FieldReferences field{nubo::forms::ref(gw3a::kLandwNutzung.field(row.field))};
    runRule(c, outer, def, gw3a::kOnce, [&field](Eval& x) {
        // The annex must exist before a missing field counts; otherwise a declaration without
        // livestock would be asked for its areas.
        return x.containerExistsAt("GW3A", 1, -2, gw3a::annex()) && x.isEmpty(field);
    });
}

}  // namespace

// This rule and the next three differ only in the table row they pass on; condition and severity
// are shared in runMissingArea.
void mvk_GW3A_001(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingArea(c, outer, kOwned);
}
void mvk_GW3A_002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingArea(c, outer, kLeasedOut);
}
void mvk_GW3A_003(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingArea(c, outer, kLeasedIn);
}
void mvk_GW3A_004(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingArea(c, outer, kSelfManaged);
}

void mvk_GW3A_005(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3A_005", "/GW3A/Landw_Nutzung/GW3A_005", kError, "E7450401",
                             "Bei der Erklärung des Tierbestandes wurde die selbstbewirtschaftete Fläche, "
                             "jedoch keine Tiere angegeben (es "
                             "liegen keine Angaben unter \"Tierarten nach dem Durchschnittsbestand\" oder "
                             "\"Tierarten nach Erzeugung\" "
                             "vor)."};
    // The mere presence of a self-managed area counts here, not its size. Both animal groups go
    // into one container test, since the message speaks of entries missing under the one and the
    // other.
    runRule(c, outer, def, gw3a::kOnce, [](Eval& x) {
        return x.containerExistsAt("GW3A", 1, -2, gw3a::annex()) && x.isFilled(areas().selfManageds) &&
               x.isContainerEmpty(areas().animals);
    });
}

void mvk_GW3A_006(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3A_006", "/GW3A/Landw_Nutzung/GW3A_006", kError, "E7402211",
                             "Bei der Erklärung des Tierbestandes ist die Summe aus Eigentumsfläche "
                             "abzüglich verpachtete Fläche zuzüglich "
                             "zugepachtete Fläche gleich oder kleiner 0. Bitte die Flächen berichtigen."};
    // Zero is reported as well: 5 - 8 + 3 = 0 is an error, 5 - 8 + 4 = 1 is not. The filled test
    // stands first so that the balance is not computed for a declaration that states no areas.
    runRule(c, outer, def, gw3a::kOnce,
            [](Eval& x) { return x.isFilled(areas().balanceTerms) && balance(x) <= x.number("0"); });
}

void mvk_GW3A_007(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3A_007", "/GW3A/Landw_Nutzung/GW3A_007", kError, "E7450401",
        "Bei der Erklärung des Tierbestandes ergibt die Summe aus Eigentumsfläche abzüglich der verpachteten "
        "Fläche "
        "zuzüglich der zugepachteten Fläche nicht die angegebene selbstbewirtschaftete Fläche."};
    // Demanding a balance above 0 leaves the other balances to GW3A_006, so one declaration never
    // gets both errors. With 10 - 3 + 5 = 12, a stated 11 or 13 is reported and 12 is not.
    runRule(c, outer, def, gw3a::kOnce, [](Eval& x) {
        return x.isFilled(areas().selfManageds) && x.isFilled(areas().balanceTerms) &&
               balance(x) > x.number("0") && x.num(areas().selfManaged) != balance(x);
    });
}

void mvk_GW3A_008(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3A_008", "/GW3A/Landw_Nutzung/GW3A_008", kError, "E7402211",
                             "Die Summe der landwirtschaftlichen Flächen (Nutzungsart \"Landwirtschaftliche "
                             "Nutzung\", \"Hopfen\" und "
                             "\"Spargel\") der einzelnen auf der Anlage Land- und Forstwirtschaft "
                             "angegebenen Flurstücke entspricht nicht "
                             "der auf der Anlage Tierbestand angegebenen landwirtschaftlichen "
                             "Eigentumsfläche (mit Hopfen und Spargel) zur "
                             "Berechnung des Zuschlags für verstärkte Tierhaltung."};
    // The area of a usage row counts when the row's own usage number is "1", "15" or "16".
    class FP_filterCond0 : public OneOfFilter {
    public:
        // The filter receives the address of the usage number reference, which lasts because
        // usageNumber() returns a static object.
        explicit FP_filterCond0(MainValidatorController* controller)
            : OneOfFilter(controller, &gw3::usageNumber(), {"1", "15", "16"}) {}
    };
    // The filter is tied to the controller of this call, so neither it nor the references using it
    // may be static. It must also be declared before agriculturalAreas, which holds its address,
    // so that it is destroyed after them.
    const FP_filterCond0 filter(&c);
    // The ranges run over listings, parcels and usage rows and repeat kListings, kParcels and
    // kUsageRows as text. A change to those limits must be made here too.
    const FieldReferences agriculturalAreas{ref("E7402122@-2@1@1..99999@1@1..99999@1..99@1", &filter)};
    // A difference in either direction is reported. With 30 owned and rows of 20 under "1", 5
    // under "15" and 40 under "2", the last row is filtered out, the sum is 25 and the rule
    // reports; a further 5 under "16" would settle it.
    runRule(c, outer, def, gw3a::kOnce, [&agriculturalAreas](Eval& x) {
        return x.isFilled(areas().owneds) && x.num(areas().owned) != summe(x, agriculturalAreas);
    });
}

void mvk_GW3A_009(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3A_009", "/GW3A/Landw_Nutzung/GW3A_009", kError, "E7450401",
        "Es wurde eine Anlage Tierbestand erklärt. Bitte machen Sie auch entsprechende Angaben auf der "
        "Anlage Land- "
        "und Forstwirtschaft. Die Anlage Tierbestand ist nur bei einem Betrieb der Land- und Forstwirtschaft "
        "mit "
        "Tierbestand zu verwenden. Wenn Sie einen Betrieb der Land- und Forstwirtschaft vollständig "
        "gepachtet haben "
        "und Tiere halten, wenden Sie sich bitte für die weitere Vorgehensweise an das Finanzamt."};
    // Kind "3" is the farm in the main form's tests. The rule needs that kind, an existing
    // livestock annex and no agriculture annex at all; for another kind it stays silent. The kind
    // is tested as filled before its text is read.
    runRule(c, outer, def, gw3a::kOnce, [](Eval& x) {
        return x.isFilled(gw1::kindsOfUnit()) && x.str(gw1::kindOfUnit()) == "3" &&
               x.containerExistsAt("GW3A", 1, -2, gw3a::annex()) &&
               x.isContainerMissing("GW3", 1, -2, gw3::annex());
    });
}

void mvk_GW3A_010(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW3A_010", "/GW3A/Landw_Nutzung/GW3A_010", kError, "E7402212",
        "Die Summe der verpachteten Flächen übersteigt die Summe der Eigentumsflächen und der "
        "zugepachteten Flächen. Berichtigen Sie bitte Ihre Angaben."};
    // The condition is the same as a balance below 0, so GW3A_006 reports as well: 10 leased out
    // against 5 + 3 gives -2 and two errors with different anchors. At exactly 8 against 5 + 3
    // only GW3A_006 speaks.
    runRule(c, outer, def, gw3a::kOnce, [](Eval& x) {
        const Areas& a = areas();
        return x.isFilled(a.balanceTerms) && x.num(a.leasedOut) > x.num(a.owned) + x.num(a.leasedIn);
    });
}

}  // namespace nubo_grundsteuerwert_2
