// Change-notice rules end to end: transfer documents through gshost and the gswert plug-in, per rule kind.
// The documents with attachments are made by the test: contents of zero bytes of the sizes asked for, in
// base64.

#include <gtest/gtest.h>

#include "GshostRun.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using gswert_test::linesOf;

const std::string kErrors = "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER";
const std::string kHints = "result: 610001003 NUBO_GLOBAL_HINWEISE";
// Result line of a run without findings. Since it speaks for the whole run, expecting it also
// excludes findings of rules outside the filter.
const std::string kOk = "result: 0 NUBO_OK";

using Case = gswert_test::CheckCase;
// Takes the list of cases, with arguments, exit status and expected lines for each, and then the
// rule names to filter the output by.
const auto runCases = gswert_test::expectCheckCases;
// Turns the name of a test document into the text that starts a case's arguments; the switches are
// appended after a blank.
const auto data = gswert_test::testDocument;

// A company with a birth date and no capacity, only the second name line, and a location with a house-number
// suffix without house number.
TEST(NoticeRulesEndToEnd, ErrorsHintsAndBoth) {
    const std::string k104 =
        "error GW5_104 /Aenderungsanzeige[1]/Anzeigepflichtige_Entitaet[1]/Geburtsdatum[1]: Die Angabe des "
        "Geburtsdatums ist nur bei einer natürlichen Einzelperson (Anredeschlüssel: ohne Anrede, Herrn "
        "beziehungsweise "
        "Frau) zulässig.";
    const std::string k116 =
        "error GW5_116 /Aenderungsanzeige[1]/Anzeigepflichtige_Entitaet[1]/"
        "Eigenschaft_Anzeigepflichtige_Entitaet[1]: Bitte geben Sie an, um wen es sich bei der "
        "Person/Gesellschaft/Gemeinschaft handelt.";
    // The same location yields this error at the suffix and the hint GW5_202 at the missing house
    // number, so one gap in the data shows under both rule kinds.
    const std::string k203 =
        "error GW5_203 /Aenderungsanzeige[1]/Lage[1]/HausNrZu[1]: Sie haben einen "
        "Hausnummerzusatz angegeben jedoch keine Hausnummer. Ein Hausnummerzusatz kann nur zu "
        "einer Hausnummer angegeben werden.";
    // Reported at the empty first name line, not at the second line that is filled in.
    const std::string k103 =
        "hint GW5_103 /Aenderungsanzeige[1]/Anzeigepflichtige_Entitaet[1]/Vorname_Firma1[1]: Sie haben die "
        "Angabe "
        "\"Name / Firma Zeile 2\" ausgefüllt. Im Feld \"Vorname / Firma Zeile 1\" wurde jedoch keine Angabe "
        "gemacht. "
        "Bei einer Firma verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname / Firma Zeile 1\" "
        "bevor Sie die "
        "Angabemöglichkeit \"Name / Firma Zeile 2\" verwenden. Bei einer Person ergänzen Sie bitte den "
        "Vornamen, "
        "sofern dieser existiert.";
    const std::string k202 =
        "hint GW5_202 /Aenderungsanzeige[1]/Lage[1]/HausNr[1]: Bei der Lage des Grundstücks / "
        "Betriebs der Land- und Forstwirtschaft wurde die Hausnummer nicht angegeben. Sofern die "
        "Hausnummer bekannt ist, ergänzen Sie diese bitte.";
    const std::string doc = data("notice-errors.xml");
    // Three errors give status 2, two hints give status 1. With --both the errors come first,
    // followed by the hints, and the result line is that of the errors.
    runCases({{doc + " --errors", 2, {k104, k116, k203, kErrors}},
              {doc + " --hints", 1, {k103, k202, kHints}},
              {doc + " --both", 2, {k104, k116, k203, k103, k202, kErrors}}},
             {"GW5_103", "GW5_104", "GW5_116", "GW5_202", "GW5_203"});
}

TEST(NoticeRulesEndToEnd, TaxNumberOfAnotherBerlinOffice) {
    // The office number 1121 in the text is filled in from the notice's recipient, so this line
    // depends on the document as well as on the rule.
    const std::string k1608 =
        "error GW5_1608 /Aenderungsanzeige[1]/StNr[1]: Die angegebene Steuernummer gehört nicht "
        "zum als Empfänger der Grundsteueränderungsanzeige angegebenen Berliner Finanzamt mit der "
        "Finanzamtsnummer 1121. Bitte prüfen Sie ihre Eingabe.";
    const std::string doc = data("notice-other-office.xml");
    // The hints-only run has to end with NUBO_OK and status 0, so the document must stay free of
    // hints. GW5_1602 and GW5_1605 are watched so that a second complaint about the tax number
    // would show.
    runCases({{doc + " --errors", 2, {k1608, kErrors}},
              {doc + " --both", 2, {k1608, kErrors}},
              {doc + " --hints", 0, {kOk}}},
             {"GW5_1608", "GW5_1602", "GW5_1605"});
}

// The birth date 1 January 2024 lies in the future at the host's test date of 2020, not at today's date.
TEST(NoticeRulesEndToEnd, BirthDateAtTheTestDate) {
    const std::string k105 =
        "error GW5_105 /Aenderungsanzeige[1]/Anzeigepflichtige_Entitaet[1]/Geburtsdatum[1]: Das "
        "angegebene Geburtsdatum liegt in der Zukunft und ist daher unzulässig.";
    const std::string doc = data("notice-birth-date.xml");
    // The first run sets the date to 2020, where a birth in 2024 is still to come. The second
    // allows test settings but gives no date, the third is a plain check, and both accept the
    // birth date. None of them names a rule kind, and errors are still reported.
    runCases({{doc + " --test-case --setting test.datum=20200101120000", 2, {k105, kErrors}},
              {doc + " --test-case", 0, {kOk}},
              {doc, 0, {kOk}}},
             {"GW5_105"});
}

// A notice with the year 2100, the receiving agent's selection 3 alone, a participation block with a name
// only, no kind of change and attachments labelled "a", "b", "a": errors only, hints only and both in list
// order; the repeated labels are formal errors (under errors and both), not the rule "Anhaenge_1".
TEST(NoticeRulesEndToEnd, AgentParticipationKindAndLabels) {
    // With the labels "a", "b", "a" the error is reported at both holders of the repeated value,
    // indices 1 and 3, and not merely at the later one. Index 2 stays without a finding.
    const std::string kUnique1 =
        "error uniqueIndex /Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]: "
        "'$/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]$': Die Werte des Feldes müssen eindeutig "
        "sein.";
    const std::string kUnique3 =
        "error uniqueIndex /Anhaenge[1]/Anhaenge[1]/Anhang[3]/Dateibezeichnung[1]: "
        "'$/Anhaenge[1]/Anhaenge[1]/Anhang[3]/Dateibezeichnung[1]$': Die Werte des Feldes müssen eindeutig "
        "sein.";
    const std::string k701 =
        "error GW5_701 "
        "/Aenderungsanzeige[1]/Aenderungsart[1]/Aenderung_Sonstiges[1]/Sonstige_Aenderungen[1]: Bitte geben "
        "Sie bei der Grundsteueränderungsanzeige die Art der Änderung an. Kreuzen Sie hierzu bitte den "
        "zutreffenden Sachverhalt im zutreffenden Abschnitt \"Erstmalige Feststellung eines "
        "Grundsteuerwerts\", \"Änderung der Vermögensart\", \"Änderung bei Grundstücken des "
        "Grundvermögens\", \"Änderungen beim land- und forstwirtschaftlichen Vermögen\", \"Änderungen bei "
        "Gebäude auf fremden Grund und Boden\", \"Änderung bei Steuerbefreiungen\", \"Änderungen bei "
        "Ermäßigungen der Steuermesszahl\" und/oder \"Sonstige Änderungen\" an.";
    // The year 2100 is one past the upper bound of 2099 that the message names.
    const std::string k2 =
        "error GW5_2 /Aenderungsanzeige[1]/Aenderungsstichtag[1]: Das Jahr des Feststellungszeitpunkts ist "
        "im Format: 20JJ anzugeben, frühest möglicher Feststellungszeitpunkt ist 2023. Ihre Datumsangabe "
        "entspricht nicht diesem Format, da sie außerhalb des zulässigen Zeitraums (Jahr 2023 bis Jahr 2099) "
        "liegt. Bitte korrigieren Sie das Jahr des Feststellungszeitpunkts.";
    // Reported at the form of address although the whole name and address are missing: one finding
    // stands for the group.
    const std::string k402 =
        "error GW5_402 /Aenderungsanzeige[1]/Empfangsv[1]/AnredeId[1]: Sie haben die Auswahl \"Die Bescheide "
        "sollen nicht mir / uns zugesandt werden, sondern:\" getroffen. Bitte ergänzen Sie hierzu die "
        "Angaben zum Empfangsbevollmächtigten (Name und Adresse).";
    const std::string k603 =
        "error GW5_603 /Aenderungsanzeige[1]/Unterschrift[1]/Mitwirkung[1]/Plz_Ort[1]: Es wurden Angaben zu "
        "einer Mitwirkung bei der Anfertigung dieser Grundsteueränderungsanzeige getätigt. Bitte geben Sie "
        "Postleitzahl und Ort zur Adresse des/der Mitwirkenden an.";
    const std::string k416 =
        "hint GW5_416 /Aenderungsanzeige[1]/Empfangsv[1]/Postfach[1]: Sofern Sie eine Postfachadresse "
        "erklären möchten, ergänzen Sie bitte die Adressangabe um die Angabe des Postfachs.";
    const std::string k604 =
        "hint GW5_604 /Aenderungsanzeige[1]/Unterschrift[1]/Mitwirkung[1]/Tel[1]: Es wurden Angaben zu einer "
        "Mitwirkung bei der Anfertigung dieser Grundsteueränderungsanzeige getätigt. Bitte geben Sie die "
        "Telefonnummer des/der Mitwirkenden an, unter der das Finanzamt Rückfragen telefonisch klären kann.";
    const std::string doc = data("notice-agent.xml");
    // The formal errors lead, and GW5_701 comes before GW5_2: the rules run in the order of their
    // list, not by number. "Anhaenge_1" is in the filter but in no expectation, so a second report
    // of the repeated label by that rule would fail the test.
    runCases({{doc + " --errors", 2, {kUnique1, kUnique3, k701, k2, k402, k603, kErrors}},
              {doc + " --hints", 1, {k416, k604, kHints}},
              {doc + " --both", 2, {kUnique1, kUnique3, k701, k2, k402, k603, k416, k604, kErrors}}},
             {"uniqueIndex", "Anhaenge_1", "GW5_2", "GW5_402", "GW5_603", "GW5_416", "GW5_604", "GW5_701"});
}

// A temporary folder for the documents the tests make.
class Folder {
public:
    // Creates the folder at once. A failure is not thrown but leaves the path empty, which is why
    // the tests assert on the path before they write into it.
    Folder() {
        // A writable array, because mkdtemp replaces the six X in place; a pointer to a string
        // literal would not do.
        char name[] = "/tmp/gswert-notices-XXXXXX";
        path = ::mkdtemp(name) ? name : "";
    }
    // Removes the folder with its contents, also when an ASSERT leaves the test early. The object
    // owns the folder, so pass it by reference: the destructor of a copy would delete the files
    // while the original is still in use.
    ~Folder() {
        // An empty path means that nothing was created, so there is nothing to remove.
        if (!path.empty())
            std::system(("rm -rf " + path).c_str());
    }
    std::string path;
};

// The attachment sample with attachments of the sizes given (zero bytes, base64) and a feedback block; with
// sentSize the first attachment also sends its size.
std::string withAttachments(const Folder& folder, const std::string& name,
                            const std::vector<std::size_t>& sizes, bool sentSize = false) {
    std::ifstream in(std::string(NUBO_SOURCE_DIR) + "/host/samples/grundsteueraendaz-attachment.xml");
    // The extra parentheses around the first iterator keep this a variable; without them the line
    // could be read as the declaration of a function.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // First position after the opening tag. The blank in "<Anhaenge " finds the element that
    // carries attributes, not an element of the same name without any.
    const std::size_t open = text.find('>', text.find("<Anhaenge ")) + 1;
    // The sample's own attachments and feedback block lie between the two positions and are
    // replaced as a whole.
    const std::size_t close = text.find("</Anhaenge>");
    std::string attachments;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Base64 turns three bytes into four characters, and "A" stands for six zero bits. For
        // 10485760 bytes that is 3495253 full groups, or 13981012 characters, with one byte left
        // over.
        std::string content(sizes[i] / 3 * 4, 'A');
        // One byte left over becomes "AA==", two become "AAA=", none adds nothing. The size 4 thus
        // gives "AAAA" and "AA==", 10485761 ends in "AAA=", and 9675000 divides evenly.
        content += sizes[i] % 3 == 1 ? "AA==" : sizes[i] % 3 == 2 ? "AAA=" : "";
        // The running number keeps the labels distinct, so the check for repeated labels stays
        // quiet. The size element is written for the first attachment alone, and only on request.
        attachments +=
            "<Anhang><Dateibezeichnung>Anlage " + std::to_string(i + 1) +
            "</Dateibezeichnung><Dateityp>pdf</Dateityp><Dateiinhalt>" + content + "</Dateiinhalt>" +
            (sentSize && i == 0 ? "<Dateigroesse>" + std::to_string(sizes[i]) + "</Dateigroesse>" : "") +
            "</Anhang>";
    }
    // The replaced range held the sample's feedback block, so it has to be added again after the
    // last attachment.
    attachments += "<Rueckmeldung><RueckmeldungGewuenscht>false</RueckmeldungGewuenscht></Rueckmeldung>";
    text.replace(open, close - open, attachments);
    const std::string path = folder.path + "/" + name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the path is handed to gshost.
    std::ofstream(path) << text;
    return path;
}

TEST(NoticeRulesEndToEnd, AttachmentSizes) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string k10 =
        "error Anhaenge_10 /Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateigroesse[1]: Die Dateigröße des "
        "Anhangs übersteigt die maximal zulässige Dateigröße von 10 MiB (10.485.760 Byte).";
    const std::string k11 =
        "error Anhaenge_11 /Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateigroesse[1]: Die gesamte "
        "Dateigröße aller Anhänge übersteigt die maximal zulässige gesamte Dateigröße von 38,7 MB "
        "(38.700.000 Byte).";
    // Four of these make 38,700,000 bytes, exactly the limit of the total, while each one stays
    // below the limit of 10,485,760 for a single file.
    const std::size_t quarter = 9675000;
    // Both limits are inclusive: 10485760 bytes and a total of 38700000 pass with the hint result,
    // one byte more brings Anhaenge_10 or Anhaenge_11. The hint behind the status 1 comes from a
    // rule outside the filter. The documents are written while this list is built, before the
    // first check starts, and need distinct names.
    runCases(
        {{withAttachments(folder, "limit.xml", {10485760}) + " --both", 1, {kHints}},
         {withAttachments(folder, "over.xml", {10485761}) + " --both", 2, {k10, kErrors}},
         {withAttachments(folder, "four.xml", {quarter, quarter, quarter, quarter}) + " --both", 1, {kHints}},
         {withAttachments(folder, "more.xml", {quarter + 1, quarter, quarter, quarter}) + " --errors",
          2,
          {k11, kErrors}}},
        {"Anhaenge_1", "Anhaenge_3", "Anhaenge_10", "Anhaenge_11"});
}

// A size sent in the payload is refused before the size is computed from the content; the 101st attachment is
// a formal error of its own, and no rule counts it (100 attachments of 387,000 bytes are the limit of all
// together).
TEST(NoticeRulesEndToEnd, SentSizeAndTheHundredAndFirstAttachment) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    // Status 3 stands for a refused document here: the result line comes from the reader, and no
    // line of a rule goes with it.
    runCases({{withAttachments(folder, "sent.xml", {4}, true) + " --both",
               3,
               {"result: 610301106 NUBO_IO_READER_UNERWARTETE_ELEMENTE"}}},
             {"Anhaenge_10"});
    // The parentheses matter: they give 101 elements of 387000, braces would give a list of two
    // sizes. All together that is 39,087,000 bytes, over the total limit, while the first 100 make
    // exactly 38,700,000.
    const std::string many = withAttachments(folder, "many.xml", std::vector<std::size_t>(101, 387000));
    const gswert_test::GshostRun run = gswert_test::runGshost("check gswert " + many + " --both");
    EXPECT_EQ(run.status, 2);
    const std::vector<std::string> formal = linesOf(run.out, {"zuGrosseKontextnummer"});
    // Four error lines and the result line. ASSERT, because the loop below indexes the list; the
    // printed output is cut to keep the message readable.
    ASSERT_EQ(formal.size(), 5u) << run.out.substr(0, 4000);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NE(formal[i].find("/Anhaenge[1]/Anhaenge[1]/Anhang[101]/"), std::string::npos) << formal[i];
    EXPECT_EQ(formal[4], kErrors);
    // With the 101st attachment counted, the total would exceed the limit and Anhaenge_11 would
    // appear; the result line alone shows that it is left out.
    EXPECT_EQ(linesOf(run.out, {"Anhaenge_1", "Anhaenge_3", "Anhaenge_10", "Anhaenge_11"}),
              std::vector<std::string>{kErrors});
}

// An empty feedback block is an empty context and counts as absent: the attachments ask for the feedback, and
// no mandatory-field error is reported for the wish.
TEST(NoticeRulesEndToEnd, EmptyFeedbackBlock) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    std::ifstream in(std::string(NUBO_SOURCE_DIR) + "/host/samples/grundsteueraendaz-attachment.xml");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Has to match the sample character for character, since it is searched for as text and not as
    // parsed XML.
    const std::string block =
        "<Rueckmeldung><RueckmeldungGewuenscht>false</RueckmeldungGewuenscht></Rueckmeldung>";
    const std::size_t at = text.find(block);
    // Without this stop a changed sample would reach replace with an invalid position, which
    // throws.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, block.size(), "<Rueckmeldung></Rueckmeldung>");
    const std::string path = folder.path + "/empty-feedback.xml";
    std::ofstream(path) << text;
    // The formal error for the empty context comes first, then the rule that asks for the
    // feedback. "mandatoryField" is watched without being expected, so a report of that kind would
    // fail the test.
    runCases({{path + " --errors",
               2,
               {"error kontextLeer /Anhaenge[1]/Anhaenge[1]/Rueckmeldung[1]: Der Kontext "
                "'/Anhaenge[1]/Anhaenge[1]/Rueckmeldung[1]' ist leer.",
                "error Anhaenge_15 /Anhaenge[1]/Anhaenge[1]/Rueckmeldung[1]/RueckmeldungGewuenscht[1]: Die "
                "Verwendung "
                "von Anhängen erfordert Angaben zur Rückmeldung.",
                kErrors}}},
             {"kontextLeer", "Anhaenge_15", "mandatoryField"});
}

}  // namespace

}  // namespace NUBO_TU
