// Main form GW1, "Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft": the street address (street,
// house number, postcode, town) and the cadastral details that replace it only where the property has no
// street and no house number (Gemarkung, Flur, Flurstück), the postcode region in Lower Saxony, the
// designation of a new condominium unit. Each rule evaluates one state; one row per rule.

#include "grundsteuerni/PostcodeRegions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw1/Sections.h"

#include "frame/PrefixLeaves.h"

#include <initializer_list>

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// Fields of the location, and of its cadastral details, at their first occurrence.
FieldReferences lage(std::initializer_list<const char*> fields) {
    // Built anew on each call. The conditions pass street and house number, or postcode and town,
    // as pairs, so that one check can ask for both empty or for either one missing.
    FieldReferences refs;
    for (const char* field : fields)
        refs.push_back(nubo::forms::ref(kLage.field(field)));
    return refs;
}
// The path is written out by hand, with one index more than the group in cadastralDetails(), and
// all indices after the first are fixed at 1. Only the first cadastral entry is therefore
// examined. The std::string is needed because two character pointers cannot be joined with +.
FieldReferences einz(std::initializer_list<const char*> fields) {
    FieldReferences refs;
    for (const char* field : fields)
        refs.push_back(nubo::forms::ref(std::string(field) + "@-2@1@1@1@1"));
    return refs;
}

// Serves the rules that look for missing entries. They first ask whether the main form exists,
// since on an absent form every field is empty and the rule would be reported there too.
const FieldReference& mainForm() {
    static const FieldReference group = nubo::forms::ref(kGW1.group());
    return group;
}
// The group as a whole, for rules that only ask whether any cadastral details were given; single
// fields of it are read through einz().
FieldReferences cadastralDetails() { return {ref("/GW1/Lage/Einz@-2@1@1@1")}; }
// The single reference whose digits are examined by GW1_NI_801; the tests for a filled or empty
// postcode use lage().
const FieldReference& postcode() {
    static const FieldReference field = nubo::forms::ref(kLage.field("E7401121"));
    return field;
}
// Street and house number (E7401124, E7401125) are the preferred way to locate the property, and
// the cadastral group is the substitute. GW1_101 objects to both being given and GW1_805 to
// neither, so the two never hold together. The rows are picked by id from the mvk_ functions
// below.
const RuleRow kRules[] = {
    {{"GW1_006", "/GW1/Lage/GW1_006", kHint, "E7401124",
      "Es wurde eine Hausnummer eingegeben, die Straße fehlt jedoch."},
     &kOnce,
     [](Eval& x) { return x.isFilled(lage({"E7401125"})) && x.isEmpty(lage({"E7401124"})); }},
    {{"GW1_007", "/GW1/Lage/GW1_007", kHint, "E7401124",
      "Bei einem bebauten Grundstück müssen Postleitzahl und Ort, sowie vorrangig Straße / Hausnummer "
      "ausgefüllt werden. Wenn ausnahmsweise sowohl Straße als auch Hausnummer nicht vorhanden sind, sind "
      "zusätzlich zu Postleitzahl und Ort, die Gemarkung und das (Haupt-)Flurstück anzugeben."},
     &kOnce,
     [](Eval& x) {
         // The brackets matter: the kind of unit "2" must hold for both alternatives. With
         // postcode, town and street filled, a missing house number raises nothing; a missing town
         // raises the hint even if the street is there. The cadastral details play no part in the
         // condition.
         return x.isFilled(kindsOfUnit()) && x.str(kindOfUnit()) == "2" &&
                (x.isEmpty(lage({"E7401124", "E7401125"})) || x.isAnyEmpty(lage({"E7401121", "E7401122"})));
     }},
    {{"GW1_101", "/GW1/Lage/GW1_101", kError, "E7403511",
      "Im Abschnitt \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" des Hauptvordrucks "
      "ist vorrangig die Straßenadresse des Grundstücks anzugeben. Wird eine Straße / Hausnummer angegeben, "
      "so darf nicht zusätzlich auch noch Gemarkung und Flurstück in diesem Abschnitt ausgefüllt werden. "
      "Bitte entfernen Sie die Angaben zu Gemarkung und Flurstück in diesem Abschnitt."},
     &kOnceBelow,
     [](Eval& x) {
         // A house number without a street already counts as a street address here.
         return x.isAnyFilled(lage({"E7401124", "E7401125"})) && x.isContainerFilled(cadastralDetails());
     }},
    {{"GW1_105", "/GW1/Lage/Einz/GW1_105", kError, "E7403313",
      "Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" Angaben zu "
      "Gemarkung und Flurstück vorgenommen, da Straße / Hausnummer nicht vorhanden sind. Bei diesen Angaben "
      "fehlt jedoch die Angabe der Flur."},
     &kOnceBelow,
     [](Eval& x) {
         // Applies only when the cadastral details really stand in for the street address, that
         // is, with street and house number both empty; if one of them is filled, GW1_101 objects
         // to the details themselves. Kind "2" is left out, so a missing Flur is not reported for
         // it.
         return x.isFilled(kindsOfUnit()) && x.isOneOf(kindOfUnit(), {"1", "3"}) &&
                x.isEmpty(lage({"E7401124", "E7401125"})) && x.isContainerFilled(cadastralDetails()) &&
                x.isEmpty(einz({"E7403313"}));
     }},
    {{"GW1_802", "/GW1/Lage/Einz/GW1_802", kError, "E7403514",
      "Sie haben eine Gemarkung angegeben, aber keinen \"Flurstück: Zähler\". Ergänzen Sie bitte die "
      "Angabe."},
     &kOnceBelow,
     [](Eval& x) { return x.isFilled(einz({"E7403511"})) && x.isEmpty(einz({"E7403514"})); }},
    {{"GW1_803", "/GW1/Lage/Einz/GW1_803", kError, "E7403514",
      "Sie haben den \"Flurstück: Nenner\" angegeben, die Angabe zum \"Flurstück: Zähler\" fehlt jedoch. "
      "Ergänzen Sie bitte die Angabe."},
     &kOnceBelow,
     [](Eval& x) { return x.isFilled(einz({"E7403515"})) && x.isEmpty(einz({"E7403514"})); }},
    {{"GW1_804", "/GW1/Lage/Einz/GW1_804", kError, "E7403511",
      "Sie haben ein Flurstück angegeben, aber keine Gemarkung. Ergänzen Sie bitte die Angabe."},
     &kOnceBelow,
     [](Eval& x) {
         // Either half of the Flurstück calls for the Gemarkung. Example: with only the
         // denominator E7403515 filled, this rule and GW1_803 both report; with only the Gemarkung
         // E7403511 filled, GW1_802 reports; with Gemarkung and numerator E7403514, none of the
         // three does.
         return x.isAnyFilled(einz({"E7403514", "E7403515"})) && x.isEmpty(einz({"E7403511"}));
     }},
    {{"GW1_805", "/GW1/Lage/GW1_805", kError, "E7401124",
      "Sie haben hinsichtlich der Lage des Grundstücks / des Betriebs der Land- und Forstwirtschaft weder "
      "eine Straße / Hausnummer angegeben noch eine Gemarkung und ein Flurstück. Ergänzen Sie bitte die "
      "Angaben. Verwenden Sie bitte vorrangig die Straße / Hausnummer, nur wenn sowohl Straße als auch "
      "Hausnummer nicht vorhanden sind, sind stattdessen Gemarkung und Flurstück anzugeben."},
     &kOnce,
     [](Eval& x) {
         // Any cadastral detail is enough to satisfy this rule; whether Gemarkung and Flurstück
         // are complete is checked by GW1_802 to GW1_804.
         return x.containerExistsAt("GW1", 1, -2, mainForm()) && x.isEmpty(lage({"E7401124", "E7401125"})) &&
                x.isContainerEmpty(cadastralDetails());
     }},
    {{"GW1_916", "/GW1/Lage/GW1_916", kHint, "E7401125",
      "Es wurde eine Straße angegeben, die Hausnummer fehlt jedoch. Sofern eine Hausnummer existiert, "
      "ergänzen Sie diese bitte."},
     &kOnce,
     [](Eval& x) { return x.isFilled(lage({"E7401124"})) && x.isEmpty(lage({"E7401125"})); }},
    {{"GW1_917", "/GW1/Lage/GW1_917", kError, "E7401121",
      "Es wurde eine Straße oder Hausnummer angegeben, die Postleitzahl wurde jedoch nicht erklärt. Bitte "
      "ergänzen Sie die Postleitzahl."},
     &kOnce,
     [](Eval& x) {
         // Postcode and town have a rule each, so that each message lands on the field that is
         // missing. A street with neither of them raises both.
         return x.isAnyFilled(lage({"E7401124", "E7401125"})) && x.isEmpty(lage({"E7401121"}));
     }},
    {{"GW1_918", "/GW1/Lage/GW1_918", kError, "E7401122",
      "Es wurde eine Straße oder Hausnummer angegeben, der Ort wurde jedoch nicht erklärt. Bitte ergänzen "
      "Sie den Ort."},
     &kOnce,
     [](Eval& x) {
         // The counterpart of GW1_917 for the town, with the same trigger: a street or a house
         // number.
         return x.isAnyFilled(lage({"E7401124", "E7401125"})) && x.isEmpty(lage({"E7401122"}));
     }},
    {{"GW1_1001", "/GW1/Lage/GW1_1001", kError, "E7401122",
      "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft ist stets die Postleitzahl "
      "und/oder der Ort anzugeben."},
     &kOnce,
     [](Eval& x) {
         // One of the two is enough here, whether or not a street is given. The stricter demand
         // for both comes from GW1_917 and GW1_918, and only once a street or house number is
         // filled.
         return x.containerExistsAt("GW1", 1, -2, mainForm()) && x.isEmpty(lage({"E7401121", "E7401122"}));
     }},
    {{"GW1_1100", "/GW1/Lage/GW1_1100", kHint, "E7401131",
      "Sie haben auf der Anlage Grundstück im Bereich \"Zusätzliche Angaben bei neuem "
      "Wohnungs-/Teileigentum\" ein Datum angegeben, an dem die Neueintragung beim Grundbuchamt eingereicht "
      "wurde. Durch diese Eingabe eines Datums haben Sie Wohnungs- oder Teileigentum erklärt. Bitte "
      "ergänzen Sie auf dem Hauptvordruck im Abschnitt \"Lage des Grundstücks / Betriebs der Land- und "
      "Forstwirtschaft\" im Feld \"Zusatzangaben\" nach Möglichkeit eine nähere Bezeichnung für dieses "
      "Wohnungs- / Teileigentum (zum Beispiel Wohnung Nummer 3)."},
     &kOnce,
     [](Eval& x) { return x.isFilled({ref("E7421725@-2@1@1@1")}) && x.isEmpty(lage({"E7401131"})); }},
    {{"GW1_NI_801", "/GW1/Lage/GW1_NI_801", kHint, "E7401121",
      "Sie haben bei \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" die Postleitzahl "
      "einer Gemeinde außerhalb von Niedersachsen eingegeben. Dieses Formular können Sie nur für "
      "Grundbesitz innerhalb Niedersachsens verwenden. Bitte überprüfen Sie Ihre Angaben."},
     &kOnce,
     [](Eval& x) {
         // An empty postcode must be excluded first: it belongs to no region, and its absence is
         // the concern of other rules. The permitted regions come from kPostcodeRegions, so a
         // change to them is made in that table and not here.
         return x.isFilled(lage({"E7401121"})) && leadingNumberIsNoneOf(x, postcode(), kPostcodeRegions);
     }},
};

}  // namespace

// The id string is the only link between a function and its row, and the compiler does not check
// it; a new rule needs both a row in kRules and a function like this one.
void mvk_GW1_006(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_006");
}
void mvk_GW1_007(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_007");
}
void mvk_GW1_101(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_101");
}
void mvk_GW1_105(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_105");
}
void mvk_GW1_802(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_802");
}
void mvk_GW1_803(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_803");
}
void mvk_GW1_804(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_804");
}
void mvk_GW1_805(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_805");
}
void mvk_GW1_916(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_916");
}
void mvk_GW1_917(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_917");
}
void mvk_GW1_918(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_918");
}
void mvk_GW1_1001(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_1001");
}
void mvk_GW1_1100(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_1100");
}
// The id keeps its NI part, exactly as it is written in the row.
void mvk_GW1_NI_801(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_NI_801");
}

}  // namespace nubo_grundsteuerni_2
