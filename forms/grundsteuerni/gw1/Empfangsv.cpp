// Main form GW1, the authorised recipient and the community of owners: the entry on an authorised recipient
// under § 183 of the fiscal code only for a community of part-owners, and the continuation of a recipient's
// or a community's name only below its first line. Each rule evaluates one state; one row per rule.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw1/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

const RuleRow kRules[] = {
    {{"GW1_119", "/GW1/Empfangsv/GW1_119", kHint, "E7412901",
      "Die Angabe in Zeile 67 zur/zum Empfangsbevollmächtigten im Sinne von § 183 der "
      "Abgabenordnung soll nur bei einer Bruchteilsgemeinschaft erfolgen."},
     &kOnce,
     [](Eval& x) {
         return x.isFilled({nubo::forms::ref(kEmpfangsv.field("E7412901")), relation()}) &&
                x.str(relation()) != "6";
     }},
    {{"GW1_807", "/GW1/Ang_Gemeinschaften/GW1_807", kError, "E7404591",
      "Sie haben eine Angabe bei \"Name der Gemeinschaft Fortsetzung\" gemacht, die "
      "Angabemöglichkeit \"Name der Gemeinschaft\" wurde jedoch nicht genutzt. Bitte überprüfen "
      "Sie Ihre Angaben."},
     &kOnce,
     [](Eval& x) {
         return x.isEmpty({nubo::forms::ref(kGemeinschaften.field("E7404591"))}) &&
                x.isFilled({nubo::forms::ref(kGemeinschaften.field("E7404592"))});
     }},
    {{"GW1_905", "/GW1/Empfangsv/GW1_905", kHint, "E7404613",
      "Sie haben bei der Empfangsvollmacht die Angabe \"Name / Firma Fortsetzung\" ausgefüllt. Im "
      "Feld \"Vorname / Firma\" wurden jedoch keine Angaben gemacht. Bei einer Firma verwenden Sie "
      "bitte zunächst die Angabemöglichkeit \"Vorname /Firma\", bevor Sie die Angabemöglichkeit "
      "\"Name / Firma Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, "
      "sofern dieser existiert."},
     &kOnce,
     [](Eval& x) {
         return x.isContainerFilled({nubo::forms::ref(kEmpfangsv.group())}) &&
                x.isFilled({nubo::forms::ref(kEmpfangsv.field("E7404611"))}) &&
                x.isEmpty({nubo::forms::ref(kEmpfangsv.field("E7404613"))});
     }},
};

}  // namespace

void mvk_GW1_119(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_119");
}
void mvk_GW1_807(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_807");
}
void mvk_GW1_905(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_905");
}

}  // namespace nubo_grundsteuerni_2
