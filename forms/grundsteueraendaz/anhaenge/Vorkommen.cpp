// The occurrence rules of the attachment part: the feedback wish in a feedback block, label and type of every
// attachment present, and labels unique among the attachments. They report formal errors.

#include "grundsteueraendaz/RuleDeclarations.h"
#include "grundsteueraendaz/anhaenge/Sections.h"

namespace nubo_grundsteueraendaz_2 {

using namespace nubo::forms;
using namespace anhaenge;
using quarinrules_54_0::FieldReferences;

namespace {

// isContainerFilled(attachment) and isEmpty(field): formal error 94 at each attachment present.
void runAttachmentField(MainValidatorController& c, const OuterIndices& outer, const char* path,
                        const char* field) {
    const RuleDef def{"mandatoryField", path, kError, field, "", "mandatoryField", 94};
    static const FieldReferences attachment{nubo::forms::ref(kAnhang.group())};
    const FieldReferences fields{nubo::forms::ref(kAnhang.field(field))};
    runRule(c, outer, def, kAnhang.space,
            [&](Eval& x) { return x.isContainerFilled(attachment) && x.isEmpty(fields); });
}

}  // namespace

// isContainerFilled(feedback block) and isEmpty(RueckmeldungGewuenscht): formal error 94.
void mvk_vk_vkRueckmeldungGewuenscht_req(const RuleObject&, MainValidatorController& c,
                                         const OuterIndices& outer) {
    static const RuleDef def{"mandatoryField",
                             "/Anhaenge/Anhaenge/Rueckmeldung/vk_vkRueckmeldungGewuenscht_req",
                             kError,
                             "RueckmeldungGewuenscht",
                             "",
                             "mandatoryField",
                             94};
    static const FieldReferences feedback{nubo::forms::ref("/Anhaenge/Anhaenge/Rueckmeldung@-2@1@1@1")};
    static const FieldReferences wish{nubo::forms::ref("RueckmeldungGewuenscht@-2@1@1@1@1")};
    runRule(c, outer, def, kAnhaenge,
            [](Eval& x) { return x.isContainerFilled(feedback) && x.isEmpty(wish); });
}

void mvk_vk_vkDateibezeichnung_req(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAttachmentField(c, outer, "/Anhaenge/Anhaenge/Anhang/vk_vkDateibezeichnung_req", "Dateibezeichnung");
}

void mvk_vk_vkDateityp_req(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAttachmentField(c, outer, "/Anhaenge/Anhaenge/Anhang/vk_vkDateityp_req", "Dateityp");
}

// The attachment's label repeats that of another attachment of its list: formal error 95.
void mvk_vk_vkAnhang_vk_grp_Dateibezeichnung_unq(const RuleObject&, MainValidatorController& c,
                                                 const OuterIndices& outer) {
    static const RuleDef def{"uniqueField",
                             "/Anhaenge/Anhaenge/vk_vkAnhang_vk_grp_Dateibezeichnung_unq",
                             kError,
                             "Dateibezeichnung",
                             "",
                             "uniqueIndex",
                             95};
    static const FieldReferences label{nubo::forms::ref(kAnhang.field("Dateibezeichnung"))};
    runRule(c, outer, def, kAnhang.space, [](Eval& x) { return x.isRepetitionNotUnique(label, {3}, 3); });
}

}  // namespace nubo_grundsteueraendaz_2
