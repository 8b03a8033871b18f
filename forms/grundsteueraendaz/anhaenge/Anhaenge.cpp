// Attachments of the change notice: at least one attachment and the feedback block where the attachment list
// is used, the hint on how attachments are processed, the labels unique among the attachments, label, type
// and content given together, and the size limits of one attachment (10 MiB) and of all attachments together
// (38,700,000 bytes). The sizes are those that the processing computed from each attachment's content before
// the rules run.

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
    // The function-local statics here and in the rules below are built on the first call and
    // reused afterwards. Having static storage, they can be used in the lambda without a capture,
    // hence the empty brackets.
    static const RuleDef def{
        "Anhaenge_1", "/Anhaenge/Anhaenge/Bezeichnung_eindeutig", kError, "Dateibezeichnung",
        "Die Bezeichnung des Anhangs muss innerhalb einer Datenlieferung eindeutig sein."};
    static const FieldReferences attachments{nubo::forms::ref(kEveryAttachment)};
    // Expands to "Dateibezeichnung@-2@1@1@1..100@1", so a single reference covers the labels of
    // all 100 possible attachments and the rule needs no loop.
    static const FieldReferences labels{nubo::forms::ref(ofEveryAttachment("Dateibezeichnung"))};
    // kAnhaenge is a single state, so the rule runs once for the whole list. If attachments 2 and
    // 3 share a label, there is one finding and it stands at attachment 1; the uniqueness rule in
    // Vorkommen.cpp runs at each attachment present instead.
    runRule(c, outer, def, kAnhaenge,
            [](Eval& x) { return x.isAnyContainerFilled(attachments) && hasRepeatedValues(x, labels); });
}

// isAnyFilled(every size) and summe(every size) > 38700000; at attachment 1.
void mvk_Dateigroesse_Anhaenge_Gesamt_ueberschritten(const RuleObject&, MainValidatorController& c,
                                                     const OuterIndices& outer) {
    static const RuleDef def{"Anhaenge_11", "/Anhaenge/Anhaenge/Dateigroesse_Anhaenge_Gesamt_ueberschritten",
                             kError, "Dateigroesse",
                             "Die gesamte Dateigröße aller Anhänge übersteigt die maximal zulässige gesamte "
                             "Dateigröße von 38,7 MB (38.700.000 Byte)."};
    // Takes in every attachment's size, unlike the reference of the single-attachment rule below,
    // which is bound to the attachment being visited.
    static const FieldReferences sizes{nubo::forms::ref(ofEveryAttachment("Dateigroesse"))};
    // The sum is formed only if at least one size is filled. The limit itself is allowed: two
    // attachments of 19,350,000 bytes make exactly 38,700,000 and pass. Four of 10,485,760 bytes
    // make 41,943,040 and are reported here, although each of them keeps within the limit for one
    // attachment.
    runRule(c, outer, def, kAnhaenge,
            [](Eval& x) { return x.isAnyFilled(sizes) && summe(x, sizes) > x.number("38700000"); });
}

// isContainerFilled(attachment) and isPartiallyFilled(label, type, content), at each attachment.
void mvk_Dateieigenschaften_gemeinsam_nubo(const RuleObject&, MainValidatorController& c,
                                           const OuterIndices& outer) {
    // One finding covers the three fields and stands at the label, even if the label is given and,
    // say, only the content is missing.
    static const ConjunctRule rule{
        {"Anhaenge_3", "/Anhaenge/Anhaenge/Anhang/Dateieigenschaften_gemeinsam_nubo", kError,
         "Dateibezeichnung",
         "Die Felder Bezeichnung, Dateityp und Inhalt müssen gemeinsam angegeben werden."},
        {containerFilled(), partiallyFilled({"Dateibezeichnung", "Dateityp", "Dateiinhalt"})}};
    // Passing kAnhang makes the row run at each attachment present, with the index e of the
    // visited attachment put into the field references. The rules that pass kAnhaenge look at the
    // list as a whole.
    runConjunctRule(c, outer, kAnhang, rule);
}

// isFilled(size) and size > 10485760, at each attachment.
void mvk_Dateigroesse_einzelner_Anhang_ueberschritten(const RuleObject&, MainValidatorController& c,
                                                      const OuterIndices& outer) {
    static const RuleDef def{
        "Anhaenge_10", "/Anhaenge/Anhaenge/Anhang/Dateigroesse_einzelner_Anhang_ueberschritten", kError,
        "Dateigroesse",
        "Die Dateigröße des Anhangs übersteigt die maximal zulässige Dateigröße von 10 MiB "
        "(10.485.760 Byte)."};
    // The size is kept both as a single reference and as a list, because isFilled takes a list
    // while num reads one field.
    static const FieldReference size = nubo::forms::ref(kAnhang.field("Dateigroesse"));
    static const FieldReferences sizes{size};
    // The fill test comes first so that num is not asked for an empty size. The comparison is
    // strict: 10 * 1024 * 1024 = 10,485,760 bytes pass and 10,485,761 are reported.
    runRule(c, outer, def, kAnhang.space,
            [](Eval& x) { return x.isFilled(sizes) && x.num(size) > x.number("10485760"); });
}

namespace {

// The container above the attachments, which also holds the feedback block. Three rules below use
// it as their first test, so a notice without attachments gets no finding from them. The static
// lives until the program ends, so the returned reference stays valid.
const FieldReferences& attachmentList() {
    static const FieldReferences list{nubo::forms::ref("/Anhaenge/Anhaenge@-2@1@1")};
    return list;
}
const FieldReferences& everyAttachment() {
    static const FieldReferences attachments{nubo::forms::ref(kEveryAttachment)};
    return attachments;
}

}  // namespace

// isContainerFilled(attachment list) and isContainerEmpty(every attachment); at attachment 1.
void mvk_Mindestens_ein_Anhang(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "Anhaenge_2", "/Anhaenge/Anhaenge/Mindestens_ein_Anhang", kError, "Dateiinhalt",
        "Werden Anhänge verwendet, so müssen die vollständigen Daten zu mindestens einem Anhang "
        "angegeben werden."};
    // The list can be in use without an attachment, for example when only RueckmeldungGewuenscht
    // is filled. The second test is the opposite of the one in mvk_Verarbeitung_Anhaenge_HW, so a
    // notice gets this error or that hint, but not both.
    runRule(c, outer, def, kAnhaenge, [](Eval& x) {
        return x.isContainerFilled(attachmentList()) && x.isContainerEmpty(everyAttachment());
    });
}

// isContainerFilled(attachment list) and isContainerEmpty(feedback block).
void mvk_Rueckmeldung_erforderlich(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"Anhaenge_15", "/Anhaenge/Anhaenge/Rueckmeldung_erforderlich", kError,
                             "RueckmeldungGewuenscht",
                             "Die Verwendung von Anhängen erfordert Angaben zur Rückmeldung."};
    // The feedback block occurs once per list, so its path ends in a fixed index 1 and has no
    // range over attachments.
    static const FieldReferences feedback{nubo::forms::ref("/Anhaenge/Anhaenge/Rueckmeldung@-2@1@1@1")};
    // The counterpart of mvk_Mindestens_ein_Anhang: there the list is in use without an
    // attachment, here without the feedback block. The finding stands at the field that would fill
    // the block.
    runRule(c, outer, def, kAnhaenge,
            [](Eval& x) { return x.isContainerFilled(attachmentList()) && x.isContainerEmpty(feedback); });
}

// isContainerFilled(attachment list) and isAnyContainerFilled(every attachment); at attachment 1.
void mvk_Verarbeitung_Anhaenge_HW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "Anhaenge_9", "/Anhaenge/Anhaenge/Verarbeitung_Anhaenge_HW", kHint, "Dateibezeichnung",
        "Ihre Anhänge werden auf den Servern der Finanzverwaltung automatisiert auf schadhafte Inhalte (zum "
        "Beispiel "
        "Viren, Trojaner, et cetera) geprüft. Zudem werden zum Schutz der Systeme in der Finanzverwaltung "
        "aktive Inhalte "
        "(zum Beispiel interaktive Elemente, Schaltflächen, sich selbständig aktualisierende Texte) aus "
        "allen Anhängen "
        "entfernt. Sollte einer Ihrer Anhänge bei der Prüfung als schadhaft identifiziert werden, wird "
        "dieser gelöscht "
        "und gelangt nicht zur Bearbeitung in das Finanzamt. Weitere Anhänge, die nicht als schadhaft "
        "identifiziert "
        "wurden, werden nicht gelöscht. Jede Löschung eines Anhangs wird im System der Finanzverwaltung "
        "dokumentiert "
        "und der zuständige Bearbeiter im Finanzamt erhält die Information, dass der Anhang gelöscht wurde. "
        "Die "
        "Finanzverwaltung kann daraufhin nochmals mit Ihnen in Kontakt treten und den Anhang beispielsweise "
        "postalisch "
        "anfordern. Eine Kontaktaufnahme von Ihrer Seite ist daher nicht erforderlich und führt zu keiner "
        "Beschleunigung des Prozesses. Die Löschung eines Anhangs oder die Entfernung aktiver Elemente hat "
        "keine "
        "Auswirkung auf den Inhalt des Formulars. Vermeiden Sie in den Anhängen zusätzliche Anträge zu "
        "stellen, "
        "Einspruch einzulegen oder sonstige fristwahrende Dokumente zu übermitteln, da diese wegen einer "
        "gegebenenfalls erforderlichen Löschung nicht zur Bearbeitung in das Finanzamt gelangen und daher "
        "nicht "
        "fristwahrend sein können. Eine sichere Fristwahrung kann nur erreicht werden, wenn sich der "
        "zusätzliche "
        "Antrag/Einspruch et cetera aus dem elektronischen Formular ergibt. Da digitale Dokumente änderbar "
        "sind, "
        "stellen sie lediglich ein Mittel der Glaubhaftmachung dar. Bitte verwahren Sie daher weiterhin das "
        "Original."};
    // Runs at the single state, so the long text appears once, whether the notice has one
    // attachment or 100.
    runRule(c, outer, def, kAnhaenge, [](Eval& x) {
        return x.isContainerFilled(attachmentList()) && x.isAnyContainerFilled(everyAttachment());
    });
}

}  // namespace nubo_grundsteueraendaz_2
