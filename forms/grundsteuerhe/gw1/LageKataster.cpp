// Main form GW1, location of the property: the street address takes precedence over the cadastral group
// /GW1/Lage/Gemarkungen (one group, not a list of parcels); without a street address the group's items are
// required (one template, its members as rows); a location given by neither; the flat designation a
// condominium date of the annex asks for; and the several-municipalities box against the kind of unit.

#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

#include <string>
#include <string_view>

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using nubo_grundsteuerwert_2::gw1::kindOfUnit;
using nubo_grundsteuerwert_2::gw1::kindsOfUnit;
using nubo_grundsteuerwert_2::gw1::kOnce;
using nubo_grundsteuerwert_2::gw1::kOnceBelow;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// Two fields that count as one address. isAnyFilled and isEmpty are opposites on this list, so a
// single filled field, such as one without the other, already counts as a street address. The
// rules on the cadastral group depend on that split.
const FieldReferences& streetAddress() {
    static const FieldReferences refs{ref("E7401124@-2@1@1@1"), ref("E7401125@-2@1@1@1")};
    return refs;
}

// The group as a whole. Together with streetAddress it gives four cases: both given leads to
// GW1_101, only the group to GW1_103 to GW1_106, neither to GW1_805, and the address alone to no
// complaint.
const FieldReferences& cadastralGroup() {
    static const FieldReferences refs{ref("/GW1/Lage/Gemarkungen@-2@1@1@1")};
    return refs;
}

// Family: no street address, the cadastral group present, its item F empty; the anchor is F.
struct CadastralItem {
    RuleDef def;
    // Bare field id without indices; missingCadastralItem adds them. It repeats the anchor inside
    // def, and the two must be changed together, or the message would point at a field other than
    // the one tested.
    const char* field;
};

// The rows are independent, so several can fire for one declaration. If the group holds only
// E7401134, then GW1_103, GW1_105 and GW1_106 fire and GW1_104 does not. GW1_104 is the only hint,
// since its message asks for the item only where it is known; the other three are errors.
const CadastralItem kCadastralItems[] = {
    {{"GW1_103", "/GW1/Lage/Gemarkungen/GW1_103", kError, "E7401133",
      "Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" Angaben zu "
      "Gemarkung und Flurstück vorgenommen, da Straße / Hausnummer nicht vorhanden sind. Bei diesen Angaben "
      "fehlt jedoch die Angabe der Gemarkung."},
     "E7401133"},
    {{"GW1_104", "/GW1/Lage/Gemarkungen/GW1_104", kHint, "E7401134",
      "Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" Angaben zu "
      "Gemarkung und Flurstück vorgenommen, da Straße / Hausnummer nicht vorhanden sind. Bei diesen Angaben "
      "fehlt jedoch die Angabe des Grundbuchblatts. Sofern das Grundbuchblatt bekannt ist, ergänzen Sie "
      "bitte ihre Angaben."},
     "E7401134"},
    {{"GW1_105", "/GW1/Lage/Gemarkungen/GW1_105", kError, "E7401135",
      "Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" Angaben zu "
      "Gemarkung und Flurstück vorgenommen, da Straße / Hausnummer nicht vorhanden sind. Bei diesen Angaben "
      "fehlt jedoch die Angabe der Flur."},
     "E7401135"},
    {{"GW1_106", "/GW1/Lage/Gemarkungen/GW1_106", kError, "E7401136",
      "Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" Angaben zu "
      "Gemarkung und Flurstück vorgenommen, da Straße / Hausnummer nicht vorhanden sind. Bei diesen Angaben "
      "fehlt jedoch die Angabe von Flurstück: Zähler."},
     "E7401136"},
};

void missingCadastralItem(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const CadastralItem& m = familyMember(kCadastralItems, id);
    // Built anew on each call and deliberately not static: a static would keep the field of
    // whichever rule ran first and use it for the other three. The std::string is needed because
    // two character pointers cannot be joined with +. The path has one index more than that of the
    // group, as the item lies inside it.
    const FieldReferences item{nubo::forms::ref(std::string(m.field) + "@-2@1@1@1@1")};
    // The lambda refers to the local item, so it may only be run while runRule is active and must
    // not be stored for later.
    runRule(c, outer, m.def, kOnceBelow, [&item](Eval& x) {
        // An empty group is left to GW1_805, and a group beside a street address to GW1_101, so
        // the user is not asked to complete entries that another rule wants removed.
        return x.isEmpty(streetAddress()) && x.isContainerFilled(cadastralGroup()) && x.isEmpty(item);
    });
}

}  // namespace

void mvk_GW1_101(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_101", "/GW1/Lage/GW1_101", kError, "E7401133",
        "Im Abschnitt \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" des Hauptvordrucks "
        "ist vorrangig die Straßenadresse des Grundstücks anzugeben. Wird eine Straße / Hausnummer "
        "angegeben, so darf nicht zusätzlich auch noch Gemarkung und Flurstück in diesem Abschnitt "
        "ausgefüllt werden. Bitte entfernen Sie die Angaben zu Gemarkung und Flurstück in diesem Abschnitt."};
    // One address field is enough to make the group unwelcome. The anchor is a field of the group
    // rather than of the address, since the group is what the user is told to delete.
    runRule(c, outer, def, kOnceBelow,
            [](Eval& x) { return x.isAnyFilled(streetAddress()) && x.isContainerFilled(cadastralGroup()); });
}

void mvk_GW1_103(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    missingCadastralItem(c, outer, "GW1_103");
}

void mvk_GW1_104(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    missingCadastralItem(c, outer, "GW1_104");
}

void mvk_GW1_105(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    missingCadastralItem(c, outer, "GW1_105");
}

void mvk_GW1_106(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    missingCadastralItem(c, outer, "GW1_106");
}

void mvk_GW1_805(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_805", "/GW1/Lage/GW1_805", kError, "E7401124",
        "Sie haben hinsichtlich der Lage des Grundstücks / des Betriebs der Land- und Forstwirtschaft weder "
        "eine Straße / Hausnummer angegeben noch eine Gemarkung und ein Flurstück. Ergänzen Sie bitte die "
        "Angaben. Verwenden Sie bitte vorrangig die Straße / Hausnummer, nur wenn sowohl Straße als auch "
        "Hausnummer nicht vorhanden sind, sind stattdessen Gemarkung und Flurstück anzugeben."};
    // Refers to the main form itself, so that the rule can tell a form without a location from a
    // form that is absent.
    static const FieldReference gw1 = ref("/GW1@-2@1");
    runRule(c, outer, def, kOnce, [](Eval& x) {
        // Without the existence test a declaration with no main form would also be told that its
        // location is missing; that case belongs to GW1_001. Both ways of giving the location must
        // be empty, so a group with a single entry already silences this rule and is checked by
        // GW1_103 to GW1_106 instead.
        return x.containerExistsAt("GW1", 1, -2, gw1) && x.isEmpty(streetAddress()) &&
               x.isContainerEmpty(cadastralGroup());
    });
}

void mvk_GW1_1100(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1100", "/GW1/Lage/GW1_1100", kHint, "E7401131",
        "Sie haben auf der Anlage Grundstück im Bereich \"Zusätzliche Angaben bei Wohnungs-/Teileigentum\" "
        "ein Datum angegeben, an dem die Neueintragung beim Grundbuchamt eingereicht wurde. Durch diese "
        "Eingabe eines Datums haben Sie Wohnungs- oder Teileigentum erklärt. Bitte ergänzen Sie auf dem "
        "Hauptvordruck im Abschnitt \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" im "
        "Feld \"Zusatzangaben\" nach Möglichkeit eine nähere Bezeichnung für dieses Wohnungs- / Teileigentum "
        "(zum Beispiel Wohnung Nummer 3)."};
    // The date comes from the property annex and the designation from the main form, so this rule
    // ties two forms together. The date alone is taken as the sign of a condominium; the kind of
    // unit is not consulted.
    static const FieldReferences filed{ref("E7423601@-2@1@1@1")};
    static const FieldReferences details{ref("E7401131@-2@1@1@1")};
    // Only presence counts: neither the date's value nor the wording of the designation is
    // examined. Without a date the rule stays silent.
    runRule(c, outer, def, kOnce, [](Eval& x) { return x.isFilled(filed) && x.isEmpty(details); });
}

void mvk_Hessen_GW1_002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"Hessen_GW1_002", "/GW1/Mehrere_Gemeinden/Hessen_GW1_002", kError, "E7401190",
                             "Als Art der wirtschaftlichen Einheit wurde ein bebautes oder ein unbebautes "
                             "Grundstück (wirtschaftliche Einheit des Grundvermögens) angegeben und es wurde "
                             "erklärt, dass sich das Grundstück über mehrere hebeberechtigte Gemeinden "
                             "erstreckt. Diese Eingabekombination ist nicht zulässig."};
    static const FieldReferences several{ref("E7401190@-2@1@1@1")};
    runRule(c, outer, def, kOnce, [](Eval& x) {
        // Kinds "1" and "2" may not be combined with the box, while kind "3" with the box passes.
        // The kind is checked for presence first, so a declaration that leaves it out is not
        // reported here.
        return x.isFilled(kindsOfUnit()) && x.isOneOf(kindOfUnit(), {"1", "2"}) && x.isFilled(several);
    });
}

}  // namespace nubo_grundsteuerhe_2
