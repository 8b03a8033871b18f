// Main form GW1, "Angaben zur Feststellung": the reason of assessment, given when the main form is present,
// against the declaration's period (a main assessment only on 1 January 2022, none from 2023 on). Each rule
// evaluates one state; one row per rule.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw1/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReference& period() {
    static const FieldReference field = ref("Zeitraum@-2@1@1");
    return field;
}
const FieldReference& reason() {
    static const FieldReference field = nubo::forms::ref(kFeststellung.field("E7401313"));
    return field;
}
const FieldReferences& periodAndReason() {
    static const FieldReferences fields{period(), reason()};
    return fields;
}

const RuleRow kRules[] = {
    {{"GW1_002", "/GW1/Ang_Feststellung/GW1_002", kError, "E7401313",
      "Bitte geben Sie den Grund der Feststellung an."},
     &kOnce,
     [](Eval& x) {
         static const FieldReference gw1 = nubo::forms::ref(kGW1.group());
         return x.containerExistsAt("GW1", 1, -2, gw1) && x.isEmpty(FieldReferences{reason()});
     }},
    {{"GW1_003", "/GW1/Ang_Feststellung/GW1_003", kError, "E7401313",
      "Auf den 01.01.2022 darf nur eine Hauptfeststellung eingegeben werden."},
     &kOnce,
     [](Eval& x) {
         return x.isFilled(periodAndReason()) && x.str(period()) == "2022" && x.str(reason()) != "1";
     }},
    {{"GW1_004", "/GW1/Ang_Feststellung/GW1_004", kError, "E7401313",
      "Auf den Stichtag 01.01.2023 und später darf keine Hauptfeststellung eingegeben werden."},
     &kOnce,
     [](Eval& x) {
         return x.isFilled(periodAndReason()) && x.num(period()) >= x.number("2023") &&
                x.str(reason()) == "1";
     }},
};

}  // namespace

void mvk_GW1_002(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_002");
}
void mvk_GW1_003(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_003");
}
void mvk_GW1_004(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_004");
}

}  // namespace nubo_grundsteuerni_2
