// Main form GW1, entries tied to each other and to the annexes: a parcel's share is at most 1, exemption data
// on the annexes need the main form's statement, the exemption annex only for a property, and the person who
// assisted is named.

#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw1/Sections.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// Checks entries of the main form against each other and against the annexes. Each rule function
// describes its finding, builds its references on the first call and hands runRule a condition
// that is true when the finding is due. The share rule looks at parcels one by one, while the
// other rules ask one question of the whole declaration. This reference to the annex GW4 serves
// the two rules that test for its presence, so both ask about the same container.
const FieldReference& exemptionAnnex() {
    static const FieldReference annex = nubo::forms::ref("/GW4@-2@1");
    return annex;
}

}  // namespace

// Each parcel is judged alone and shares are not added up: 3/4 and 4/4 pass, 5/4 = 1.25 is
// reported, and two parcels with 3/4 each give no finding.
void mvk_GW1_602(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_602", "/GW1/Gemarkungen/Gemarkung/GW1_602", kError, "E7410702",
        "Der zur wirtschaftlichen Einheit gehörende Anteil übersteigt den Wert 1. Dies ist nicht möglich, da "
        "beim Wert 1 bereits das komplette Flurstück zur wirtschaftlichen Einheit gehört. Bitte berichtigen "
        "Sie Ihre Angaben."};
    static const FieldReference numerator = nubo::forms::ref(kGemarkung.field("E7410702"));
    static const FieldReference denominator = nubo::forms::ref(kGemarkung.field("E7410703"));
    static const FieldReferences share{numerator, denominator};
    // The fill test covers numerator and denominator together, since the quotient means something
    // only with both. The comparison is strict, so a share of exactly 1 is accepted.
    runRule(c, outer, def, kGemarkung.space, [](Eval& x) {
        return x.isFilled(share) && x.quotient(x.num(numerator), x.num(denominator)) > x.number("1");
    });
}

// Works in one direction only: a name given without the statement gives no finding here. The
// finding is anchored at the empty name, the field to be completed.
void mvk_GW1_711(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_711", "/GW1/Mitwirkung/GW1_711", kError, "E7411902",
        "Es wurde angegeben, dass die Steuererklärung unter Mitwirkung eines Angehörigen der "
        "steuerberatenden "
        "Berufe im Sinne der §§ 3 und 4 des Steuerberatungsgesetzes erstellt wurde, der Name des oder der "
        "Mitwirkenden wurde jedoch nicht angegeben."};
    static const FieldReferences statement{nubo::forms::ref(kMitwirkung.field("E7415801"))};
    static const FieldReferences name{nubo::forms::ref(kMitwirkung.field("E7411902"))};
    runRule(c, outer, def, kMitwirkung.space,
            [](Eval& x) { return x.isFilled(statement) && x.isEmpty(name); });
}

void mvk_GW1_701(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_701", "/GW1/GW4/GW1_701", kError, "E7411801",
        "Es wurden Angaben zur Grundsteuerbefreiung / -ermäßigung auf der Anlage Grundsteuerbefreiung / "
        "-vergünstigung beziehungsweise der Anlage Land- und Forstwirtschaft erklärt. Sie haben auf dem "
        "Hauptvordruck jedoch nicht angegeben, dass die Voraussetzungen für eine Steuerbefreiung und/oder "
        "die "
        "Voraussetzungen für eine sonstige Ermäßigung der Grundsteuermesszahl vorliegen. Bitte ergänzen Sie "
        "diese Angabe."};
    static const FieldReferences statement{nubo::forms::ref(kGW4.field("E7411801"))};
    // Groups of the agriculture annex are tested as containers, so an entry in them counts without
    // its field being listed here.
    static const FieldReferences exemptionGroups{
        nubo::forms::ref("/GW3/Ang_Befreiung/Gesamt@-2@1@1@1"),
        nubo::forms::ref("/GW3/Ang_Befreiung/Nicht_abgrenzbar@-2@1@1@1")};
    // These two fields sit in repeated rows. The ranges span the repetitions, so a single entry in
    // a late row is enough to demand the statement.
    static const FieldReferences exemptUses{nubo::forms::ref("E7440504@-2@1@1..99999@1@1..99999@1..99@1"),
                                            nubo::forms::ref("E7440503@-2@1@1..99999@1@1..99999@1..99@1")};
    runRule(c, outer, def, kGW4.space, [](Eval& x) {
        // For GW4 its mere presence counts, whereas the agriculture annex must hold exemption
        // data. With the statement empty, a filled E7440503 alone leads to the finding; with the
        // statement given, none of the three alternatives matters.
        return x.isEmpty(statement) && (x.containerExistsAt("GW4", 1, -2, exemptionAnnex()) ||
                                        x.isAnyContainerFilled(exemptionGroups) || x.isAnyFilled(exemptUses));
    });
}

void mvk_GW1_BW_500(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_BW_500", "/GW1/Ang_Feststellung/GW1_BW_500", kError, "E7401310",
        "Die Anlage \"Grundsteuerbefreiung / -vergünstigung\" kann im QUARIN-Verfahren nur bei einem "
        "Grundstück "
        "(wirtschaftliche Einheit des Grundvermögens) verwendet werden. Bei einem Betrieb der Land- und "
        "Forstwirtschaft sind im QUARIN-Verfahren alle Angaben zu Grundsteuerbefreiungen auf der Anlage "
        "Land- "
        "und Forstwirtschaft zu tätigen und nicht auf der Anlage \"Grundsteuerbefreiung / -vergünstigung\"."};
    runRule(c, outer, def, kFeststellung.space, [](Eval& x) {
        // Kind "3" is the agricultural unit. An empty kind gives no finding, and neither does
        // another kind with GW4 present. For kind "3" with GW4 present and E7411801 empty, GW1_701
        // reports as well.
        return x.isFilled(kindsOfUnit()) && x.str(kindOfUnit()) == "3" &&
               x.containerExistsAt("GW4", 1, -2, exemptionAnnex());
    });
}

}  // namespace nubo_grundsteuerbw_2
