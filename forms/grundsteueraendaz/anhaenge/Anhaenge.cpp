// Attachments of the change notice: the labels unique among the attachments, label, type and content given
// together, and the size limits of one attachment (10 MiB) and of all attachments together (38,700,000 bytes).
// The sizes are those that the processing computed from each attachment's content before the rules run.

#include "grundsteueraendaz/RuleDeclarations.h"
#include "grundsteueraendaz/anhaenge/Sections.h"

#include "frame/AttachmentLeaves.h"
#include "frame/ConjunctRows.h"

namespace nubo_grundsteueraendaz_2 {

using namespace nubo::forms;
using namespace anhaenge;
using quarinrules_54_0::FieldReferences;

// isAnyContainerFilled(every attachment) and hasRepeatedValues(every label); at attachment 1.
void mvk_Bezeichnung_eindeutig(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"Anhaenge_1", "/Anhaenge/Anhaenge/Bezeichnung_eindeutig", kError, "Dateibezeichnung",
                             "Die Bezeichnung des Anhangs muss innerhalb einer Datenlieferung eindeutig sein."};
    static const FieldReferences attachments{nubo::forms::ref(kEveryAttachment)};
    static const FieldReferences labels{nubo::forms::ref(ofEveryAttachment("Dateibezeichnung"))};
    runRule(c, outer, def, kAnhaenge,
            [](Eval& x) { return x.isAnyContainerFilled(attachments) && hasRepeatedValues(x, labels); });
}

// isAnyFilled(every size) and summe(every size) > 38700000; at attachment 1.
void mvk_Dateigroesse_Anhaenge_Gesamt_ueberschritten(const RuleObject&, MainValidatorController& c,
                                                    const OuterIndices& outer) {
    static const RuleDef def{"Anhaenge_11", "/Anhaenge/Anhaenge/Dateigroesse_Anhaenge_Gesamt_ueberschritten", kError,
                             "Dateigroesse",
                             "Die gesamte Dateigröße aller Anhänge übersteigt die maximal zulässige gesamte "
                             "Dateigröße von 38,7 MB (38.700.000 Byte)."};
    static const FieldReferences sizes{nubo::forms::ref(ofEveryAttachment("Dateigroesse"))};
    runRule(c, outer, def, kAnhaenge,
            [](Eval& x) { return x.isAnyFilled(sizes) && summe(x, sizes) > x.number("38700000"); });
}

// isContainerFilled(attachment) and isPartiallyFilled(label, type, content), at each attachment.
void mvk_Dateieigenschaften_gemeinsam_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const ConjunctRule rule{
        {"Anhaenge_3", "/Anhaenge/Anhaenge/Anhang/Dateieigenschaften_gemeinsam_nubo", kError, "Dateibezeichnung",
         "Die Felder Bezeichnung, Dateityp und Inhalt müssen gemeinsam angegeben werden."},
        {containerFilled(), partiallyFilled({"Dateibezeichnung", "Dateityp", "Dateiinhalt"})}};
    runConjunctRule(c, outer, kAnhang, rule);
}

// isFilled(size) and size > 10485760, at each attachment.
void mvk_Dateigroesse_einzelner_Anhang_ueberschritten(const RuleObject&, MainValidatorController& c,
                                                      const OuterIndices& outer) {
    static const RuleDef def{"Anhaenge_10", "/Anhaenge/Anhaenge/Anhang/Dateigroesse_einzelner_Anhang_ueberschritten",
                             kError, "Dateigroesse",
                             "Die Dateigröße des Anhangs übersteigt die maximal zulässige Dateigröße von 10 MiB "
                             "(10.485.760 Byte)."};
    static const FieldReference size = nubo::forms::ref(kAnhang.field("Dateigroesse"));
    static const FieldReferences sizes{size};
    runRule(c, outer, def, kAnhang.space,
            [](Eval& x) { return x.isFilled(sizes) && x.num(size) > x.number("10485760"); });
}

}  // namespace nubo_grundsteueraendaz_2
