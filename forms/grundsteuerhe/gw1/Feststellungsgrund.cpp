// Main form GW1 as a whole and the reason for the assessment: no main form at all, no reason, and the reason
// against the year of the declaration (a main assessment only on 1 January 2022, and none from 2023 on).
// Each rule stands at the single state of the assessment group and is one row.

#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerhe/gw1/Sections.h"

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReference& mainForm() {
    static const FieldReference group = nubo::forms::ref(kGW1.group());
    return group;
}
const FieldReference& reason() {
    static const FieldReference field = nubo::forms::ref(kFeststellung.field("E7401314"));
    return field;
}
const FieldReference& year() {
    static const FieldReference field = nubo::forms::ref("Zeitraum@-2@1@1");
    return field;
}
const FieldReferences& yearAndReason() {
    static const FieldReferences fields{year(), reason()};
    return fields;
}

const RuleRow kRules[] = {
    {{"GW1_001", "/GW1/GW1_001", kError, "E7401314", "Auf dem Hauptvordruck wurden keine Angaben getätigt."},
     &kOnce,
     [](Eval& x) { return x.isContainerMissing("GW1", 1, -2, mainForm()); }},
    {{"GW1_002", "/GW1/Ang_Feststellung/GW1_002", kError, "E7401314",
      "Bitte geben Sie den Grund der Festsetzung / Feststellung an."},
     &kOnce,
     [](Eval& x) { return x.containerExistsAt("GW1", 1, -2, mainForm()) && x.isEmpty({reason()}); }},
    {{"GW1_003", "/GW1/Ang_Feststellung/GW1_003", kError, "E7401314",
      "Auf den 01.01.2022 darf nur eine Hauptveranlagung / Hauptfeststellung eingegeben werden."},
     &kOnce,
     [](Eval& x) {
         return x.isFilled(yearAndReason()) && x.str(year()) == "2022" && x.str(reason()) != "1";
     }},
    {{"GW1_004", "/GW1/Ang_Feststellung/GW1_004", kError, "E7401314",
      "Auf den Stichtag 01.01.2023 und später darf keine Hauptveranlagung / Hauptfeststellung eingegeben "
      "werden."},
     &kOnce,
     [](Eval& x) {
         return x.isFilled(yearAndReason()) && x.num(year()) >= x.number("2023") && x.str(reason()) == "1";
     }},
};

}  // namespace

void mvk_GW1_001(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_001");
}
void mvk_GW1_002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_002");
}
void mvk_GW1_003(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_003");
}
void mvk_GW1_004(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_004");
}

}  // namespace nubo_grundsteuerhe_2
