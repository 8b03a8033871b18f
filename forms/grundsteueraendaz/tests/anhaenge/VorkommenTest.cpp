// The attachment list and the occurrence rules of the attachments through the validator.

#include "../NoticeRulesSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace noticetest;

// Indices are 1 on each of the four path levels, so the feedback block exists once. The text is
// "true" or "false", and the block counts as present with either; the rows below expect
// Anhaenge_15 only where it is missing.
Value feedback(const std::string& text) {
    return {"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", {1, 1, 1, 1}, text};
}

// Complete attachments with the labels given ("" leaves the label out), and the feedback block.
Values labelled(const std::vector<std::string>& labels, bool withFeedback = true) {
    // The complete notice brings no attachment of its own: the row "no attachment part" expects no
    // finding for it, not even the hint h9. Whatever the attachment rules report therefore comes
    // from the labels given here.
    Values values = completeNotice();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Attachments count from 1 and the labels from 0, so labels[0] belongs to Anhang[1] and
        // labels[2] to Anhang[3].
        const int e = static_cast<int>(i) + 1;
        // For an empty label no value is added at all. Type and content still make the attachment
        // exist, so its label is then missing rather than the whole attachment.
        if (!labels[i].empty())
            values.push_back(attachment(e, "Dateibezeichnung", labels[i]));
        values.push_back(attachment(e, "Dateityp", "pdf"));
        // The same type and content for each attachment, so that only the labels can make two of
        // them differ.
        values.push_back(attachment(e, "Dateiinhalt", "QUJDRA=="));
    }
    // Without this block the attachments call up Anhaenge_15, which would mix into rows about
    // labels and types.
    if (withFeedback)
        values.push_back(feedback("false"));
    return values;
}

// The line for a label that occurs more than once, reported at attachment e. The number stands
// twice in it, in the index list and in the path of the message: unique(3) gives [1,1,3,1] and
// Anhang[3].
std::string unique(int e) {
    const std::string n = std::to_string(e);
    return "E uniqueIndex /Anhaenge/Anhaenge/Anhang/Dateibezeichnung[1,1," + n +
           ",1]: '$/Anhaenge[1]/Anhaenge[1]/Anhang[" + n +
           "]/Dateibezeichnung[1]$': Die Werte des Feldes müssen eindeutig sein.";
}
// The line for a field missing in attachment e, built the same way: mandatory("Dateityp", 2) gives
// Dateityp[1,1,2,1] and Anhang[2]/Dateityp[1].
std::string mandatory(const std::string& field, int e) {
    const std::string n = std::to_string(e);
    return "E mandatoryField /Anhaenge/Anhaenge/Anhang/" + field + "[1,1," + n +
           ",1]: '$/Anhaenge[1]/Anhaenge[1]/Anhang[" + n + "]/" + field +
           "[1]$': Das Feld muss angegeben werden.";
}

// Addressed to the content of attachment 1 even when the notice has no attachment, as in the row
// that gives only the feedback.
const std::string e2 =
    "E Anhaenge_2 /Anhaenge/Anhaenge/Anhang/Dateiinhalt[1,1,1,1]: Werden Anhänge verwendet, so "
    "müssen die vollständigen Daten zu mindestens einem Anhang angegeben werden.";
// Addressed to the feedback field, although this is the very value that is missing when the rule
// reports.
const std::string e15 =
    "E Anhaenge_15 /Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht[1,1,1,1]: Die "
    "Verwendung von Anhängen erfordert Angaben zur Rückmeldung.";
// Reported once per notice and at the first label, however many attachments there are: three
// attachments still give this one line, and so do two without any label.
const std::string h9 =
    "H Anhaenge_9 /Anhaenge/Anhaenge/Anhang/Dateibezeichnung[1,1,1,1]: Ihre Anhänge werden auf den Servern "
    "der "
    "Finanzverwaltung automatisiert auf schadhafte Inhalte (zum Beispiel Viren, Trojaner, et cetera) "
    "geprüft. Zudem "
    "werden zum Schutz der Systeme in der Finanzverwaltung aktive Inhalte (zum Beispiel interaktive "
    "Elemente, "
    "Schaltflächen, sich selbständig aktualisierende Texte) aus allen Anhängen entfernt. Sollte einer Ihrer "
    "Anhänge bei "
    "der Prüfung als schadhaft identifiziert werden, wird dieser gelöscht und gelangt nicht zur Bearbeitung "
    "in das "
    "Finanzamt. Weitere Anhänge, die nicht als schadhaft identifiziert wurden, werden nicht gelöscht. Jede "
    "Löschung "
    "eines Anhangs wird im System der Finanzverwaltung dokumentiert und der zuständige Bearbeiter im "
    "Finanzamt erhält "
    "die Information, dass der Anhang gelöscht wurde. Die Finanzverwaltung kann daraufhin nochmals mit Ihnen "
    "in "
    "Kontakt treten und den Anhang beispielsweise postalisch anfordern. Eine Kontaktaufnahme von Ihrer Seite "
    "ist daher "
    "nicht erforderlich und führt zu keiner Beschleunigung des Prozesses. Die Löschung eines Anhangs oder "
    "die "
    "Entfernung aktiver Elemente hat keine Auswirkung auf den Inhalt des Formulars. Vermeiden Sie in den "
    "Anhängen "
    "zusätzliche Anträge zu stellen, Einspruch einzulegen oder sonstige fristwahrende Dokumente zu "
    "übermitteln, da "
    "diese wegen einer gegebenenfalls erforderlichen Löschung nicht zur Bearbeitung in das Finanzamt "
    "gelangen und "
    "daher nicht fristwahrend sein können. Eine sichere Fristwahrung kann nur erreicht werden, wenn sich der "
    "zusätzliche Antrag/Einspruch et cetera aus dem elektronischen Formular ergibt. Da digitale Dokumente "
    "änderbar "
    "sind, stellen sie lediglich ein Mittel der Glaubhaftmachung dar. Bitte verwahren Sie daher weiterhin "
    "das "
    "Original.";

// Findings with other ids are dropped before the comparison. Anhaenge_1 is listed although no row
// expects it, so a repeated label must show up as uniqueIndex alone and not a second time under
// that id.
const std::set<std::string> kIds{"Anhaenge_1",  "Anhaenge_2",     "Anhaenge_9",
                                 "Anhaenge_15", "mandatoryField", "uniqueIndex"};

TEST(VorkommenRules, AttachmentListAndOccurrences) {
    Values secondWithoutType = labelled({"a", "b", "c"});
    // An empty text counts as a value not given, so attachment 2 keeps its label and content but
    // lacks its type.
    secondWithoutType = with(secondWithoutType, {attachment(2, "Dateityp", "")});
    struct Row {
        const char* name;
        Values values;
        std::vector<std::string> expected;
    };
    // Expected lines stand in the order of reporting: occurrence findings, then the errors of the
    // rules, then the hint. For a, b, a both holders of the repeated label are named, 1 and 3, and
    // 2 is not. "Plan" and "plan" are different labels. Two missing labels do not count as equal
    // to each other; each is only reported as missing.
    const std::vector<Row> rows{
        {"no attachment part", completeNotice(), {}},
        {"feedback without attachments", with(completeNotice(), {feedback("true")}), {e2}},
        {"one attachment without feedback", labelled({"a"}, false), {e15, h9}},
        {"three attachments", labelled({"a", "b", "c"}), {h9}},
        {"the second without type", secondWithoutType, {mandatory("Dateityp", 2), h9}},
        {"labels a, b, a", labelled({"a", "b", "a"}), {unique(1), unique(3), h9}},
        {"labels differing in case", labelled({"Plan", "plan"}), {h9}},
        {"two unnamed",
         labelled({"", ""}),
         {mandatory("Dateibezeichnung", 1), mandatory("Dateibezeichnung", 2), h9}},
    };
    // Rule kind 3 runs errors and hints together, so a row shows both at once. The name tells
    // which row failed, and the rows after it still run.
    for (const Row& r : rows)
        EXPECT_EQ(check(r.values, 3, kIds), r.expected) << r.name;
}

// The occurrence rules run whatever the rule kind; their formal errors count under rule kinds 0 and 3 only.
TEST(VorkommenRules, UnderEveryRuleKind) {
    // Leaves out the hint, which would otherwise appear under kind 3 and hide what is compared
    // here.
    const std::set<std::string> formal{"mandatoryField", "uniqueIndex"};
    // The position is the rule kind: entries 0 and 3 hold the two findings, entries 1 and 2 are
    // empty.
    const std::vector<std::vector<std::string>> expected{
        {unique(1), unique(3)}, {}, {}, {unique(1), unique(3)}};
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(check(labelled({"a", "b", "a"}), kind, formal), expected[kind]) << kind;
}

}  // namespace

}  // namespace NUBO_TU
