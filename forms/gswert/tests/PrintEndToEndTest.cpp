// Printing through the command-line host: one PDF per block under the names of the print request, the text of
// each block in its PDF, the page count the layout predicts, and the change notice's PDFs embedded by write.

#include "GshostRun.h"

#include "util/Base64.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace NUBO_TU {

namespace {

namespace fs = std::filesystem;

using gswert_test::Folder;

// A command's stdout and exit status, run in a folder.
gswert_test::GshostRun runIn(const fs::path& folder, const std::string& arguments) {
    // Relative paths in the arguments, such as --pdf=out/d.pdf, count from this folder, and the
    // tests look for the PDFs there.
    return gswert_test::runGshostIn(folder, arguments);
}

// Returns a shell command's standard output and drops its error output. The exit status is not
// passed on: a tool that is missing or fails shows up as empty or partial text.
std::string capture(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    std::size_t n;
    // Reads until fread delivers nothing more. Appending by count rather than as a C string keeps
    // zero bytes in the output.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

// Page count as pdfinfo reports it, or -1 when its output has no "Pages:" line, for example
// because the file cannot be read.
int pagesOf(const fs::path& pdf) {
    std::smatch m;
    // A named string, because the match refers into the searched text and is read after the
    // search; a temporary would be gone by then.
    const std::string info = capture("pdfinfo " + pdf.string());
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

// The text of the PDF with every run of blanks as one blank.
std::string textOf(const fs::path& pdf) {
    // The final "-" makes pdftotext write to standard output. Line breaks are kept, so an expected
    // text may span two lines only if it contains the break itself.
    return std::regex_replace(capture("pdftotext " + pdf.string() + " -"), std::regex(" +"), " ");
}

// Opens the transfer up to and including DatenTeil; the caller appends the blocks and
// "</DatenTeil></Quarin>". The %s is replaced by head as plain text and not by a printf function.
const char* const kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quarin xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" "
    "version=\"11\"><TransferHeader "
    "version=\"11\"><Verfahren>QuarinErklaerung</Verfahren><DatenArt>%s</DatenArt>"
    "<Vorgang>send-Auth</Vorgang><HerstellerID>74931</HerstellerID></TransferHeader><DatenTeil>";

std::string head(const std::string& datenArt) {
    std::string text = kHead;
    // The 2 is the length of "%s". The placeholder has to stay in kHead, since a failed search
    // would make replace throw.
    text.replace(text.find("%s"), 2, datenArt);
    return text;
}

// A declaration block: a sole owner, the given parcel rows on the street given, and the property annex with
// their area.
std::string declarationBlock(const std::string& ticket, const std::string& street, int parcels) {
    std::string rows;
    // Rows differ in one value, 100 plus the row number: 101 for the first, 110 for the tenth. The
    // tests use it to recognise a row in the PDF.
    for (int i = 1; i <= parcels; ++i)
        rows += "<Einz><E7401141>Mitte</E7401141><E7401142>1234</E7401142><E7401143>3</E7401143><E7401144>" +
                std::to_string(100 + i) +
                "</E7401144><E7401145>2</E7401145><E7411001>412</E7411001>"
                "<E7410702>1</E7410702><E7410703>1</E7410703><E7410704>1</E7410704></Einz>";
    // Assembles one block around the rows. The ticket later becomes part of the PDF's name, and
    // the street tells two blocks apart. The annex area is 412 times the number of rows, which
    // matches the rows at 412 each with a full share, so an unchanged block passes the sum rule;
    // ten rows give 4120.
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + ticket +
           "</NutzdatenTicket><Empfaenger id=\"F\">1121</Empfaenger></NutzdatenHeader><Nutzdaten><E88 "
           "xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerwert/e88/v2\" "
           "version=\"2\"><GW1>"
           "<Ang_Feststellung><E7401311>2</E7401311><E7401310>1</E7401310></"
           "Ang_Feststellung><Lage><E7401124>" +
           street +
           "</E7401124><E7401125>12</E7401125><E7401121>10115</E7401121><E7401122>Berlin</E7401122>"
           "</Lage><Gemarkungen>" +
           rows +
           "</Gemarkungen><Eigentumsverh><E7401340>0</E7401340></Eigentumsverh>"
           "<Eigentuemer><Beteiligter>1</Beteiligter><E7404510>03</E7404510><E7404518>14.03.1968</E7404518>"
           "<E7404513>Mustermann</E7404513><E7404511>Erika</E7404511><E7404524>Hauptstraße</E7404524>"
           "<E7404525>12</E7404525><E7404540>10115</E7404540><E7404522>Berlin</"
           "E7404522><E7404573>1121081508150"
           "</E7404573><E7404519>86095742719</E7404519><Anteil><E7404570>1</E7404570><E7404571>1</E7404571>"
           "</Anteil></Eigentuemer></GW1><GW2><Ang_Grundstuecksart><E7401322>1</E7401322></"
           "Ang_Grundstuecksart>"
           "<Ang_Grund><Ang_Flaeche><E7403010>" +
           std::to_string(412 * parcels) +
           "</E7403010><E7403011>350,00</E7403011></Ang_Flaeche></Ang_Grund></GW2>"
           "<Vorsatz><Unterfallart>88</Unterfallart><Vorgang>01</Vorgang>"
           "<StNr>1121081508150</StNr><Zeitraum>2025</Zeitraum><AbsName>Erika "
           "Mustermann</AbsName><AbsStr>Hauptstraße 12</AbsStr><AbsPlz>10115</AbsPlz>"
           "<AbsOrt>Berlin</AbsOrt><Copyright>Beispielsoftware GmbH</Copyright><OrdNrArt>S</OrdNrArt>"
           "<Rueckuebermittlung><Bescheid>2</Bescheid></Rueckuebermittlung></Vorsatz></E88></Nutzdaten>"
           "</Nutzdatenblock>";
}

TEST(PrintEndToEnd, OnePdfPerBlockUnderTheRequestedName) {
    const Folder folder("gswert-druck");
    const std::string document =
        folder.write("d.xml", head("Grundsteuerwert") + declarationBlock("T1", "Lindenallee", 1) +
                                  declarationBlock("T2", "Birkenweg", 10) + "</DatenTeil></Quarin>");
    // One name is requested for two blocks, so each PDF gets its ticket between stem and
    // extension: d.pdf becomes d_T1.pdf and d_T2.pdf.
    const gswert_test::GshostRun r = runIn(folder.path, "print gswert " + document + " --pdf=out/d.pdf");
    ASSERT_EQ(r.status, 0) << r.out;
    // Searched as one piece, which fixes the order of the blocks and puts the result line directly
    // after the last file.
    EXPECT_NE(r.out.find("pdf: out/d_T1.pdf\npdf: out/d_T2.pdf\nprint result: 0 NUBO_OK\n"),
              std::string::npos)
        << r.out;
    const fs::path t1 = folder.path / "out" / "d_T1.pdf", t2 = folder.path / "out" / "d_T2.pdf";
    // ASSERT, since the text and page checks below have nothing to work on without the files.
    ASSERT_TRUE(fs::exists(t1));
    ASSERT_TRUE(fs::exists(t2));
    // Exactly two entries: besides the two PDFs there is neither a d.pdf nor a leftover work file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path / "out"), fs::directory_iterator()), 2);

    // The embedded template, without a note about the template setting.
    const std::string log = capture("{ cd " + folder.path.string() + " && " + NUBO_GSHOST + " print gswert " +
                                    document + " --pdf=out/e.pdf --log-level 2 2>&1 >/dev/null; }");
    // The log goes to the error output. In the command above, "2>&1" comes before ">/dev/null", so
    // the error output reaches the pipe and the normal output is dropped; the other way round both
    // would vanish.
    EXPECT_NE(log.find("Beende PDF-Erstellung: Keine Fehler"), std::string::npos) << log;
    EXPECT_EQ(log.find("Druckvorlage"), std::string::npos) << log;
    // Takes the second run's files away again, so that the folder holds just the two PDFs examined
    // below.
    fs::remove(folder.path / "out" / "e_T1.pdf");
    fs::remove(folder.path / "out" / "e_T2.pdf");

    const std::string text1 = textOf(t1), text2 = textOf(t2);
    // A printed field consists of its Kennzahl, its path, an index per level and the value. The
    // Kennzahl cannot be read off the element's name in general: E7401124 prints as 11.24,
    // E7411001 as 33.16.
    EXPECT_NE(text1.find("Kz 11.24 /GW1/Lage/E7401124[1,1,1] Lindenallee"), std::string::npos) << text1;
    // The other block's street must not appear; together with the reverse check on the second PDF
    // this shows that the blocks do not mix.
    EXPECT_EQ(text1.find("Birkenweg"), std::string::npos);
    EXPECT_NE(text2.find("Kz 11.24 /GW1/Lage/E7401124[1,1,1] Birkenweg"), std::string::npos) << text2;
    // The tenth parcel carries the number 100 + 10 = 110 and shows its row both as "USB 10" and as
    // the third index.
    EXPECT_NE(text2.find("Kz 33.14 USB 10 /GW1/Gemarkungen/Einz/E7401144[1,1,10,1] 110"), std::string::npos)
        << text2;
    EXPECT_NE(text2.find("Eigentümerinnen und Eigentümer"), std::string::npos);
    EXPECT_EQ(text2.find("Lindenallee"), std::string::npos);

    // Each parcel adds its rows: the longer block takes more pages; the property annex starts a page of its
    // own.
    EXPECT_GE(pagesOf(t1), 2);
    // Ten parcels against one in otherwise similar blocks. The comparison avoids fixed page
    // counts, which would change with the layout.
    EXPECT_GT(pagesOf(t2), pagesOf(t1));
    // The page total printed in the document has to agree with the count that pdfinfo takes from
    // the file.
    EXPECT_NE(text2.find("Seite 1 von " + std::to_string(pagesOf(t2))), std::string::npos);
}

// Replaces the first occurrence and leaves later ones alone, which lets a test change just the
// first parcel. If the searched text is missing, the input comes back unchanged and without a
// message, so a mistyped fragment shows up only in a later expectation.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(PrintEndToEnd, FieldsPrintFormattedWithKennzahlAndHeadings) {
    const Folder folder("gswert-format");
    std::string block = declarationBlock("T1", "Lindenallee", 2);
    block = replaced(block, "<E7403011>350,00</E7403011>", "<E7403011>1234,56</E7403011>");
    // Affects the first of the two rows: the areas are now 12345 and 412, while the annex still
    // says 824.
    block = replaced(block, "<E7411001>412</E7411001>", "<E7411001>12345</E7411001>");
    // Inserts the supplementary entry behind the owner. The search includes the closing GW1 tag,
    // so the place is unambiguous.
    block = replaced(block, "</Eigentuemer></GW1>",
                     "</Eigentuemer><Erg_Angaben><E7413001>1</E7413001></Erg_Angaben></GW1>");
    const std::string document =
        folder.write("d.xml", head("Grundsteuerwert") + block + "</DatenTeil></Quarin>");
    // The check reports the changed sums; the print goes on.
    const gswert_test::GshostRun r = runIn(folder.path, "print gswert " + document + " --pdf=out/d.pdf");
    // The exit status is deliberately not part of the condition, because the check's errors count
    // there too; the print's own result line decides.
    ASSERT_NE(r.out.find("print result: 0 NUBO_OK"), std::string::npos) << r.out;
    // A transfer with a single block keeps the requested name, without the ticket.
    const std::string text = textOf(folder.path / "out" / "d.pdf");
    // Each entry pairs a raw value from the block with its printed form. The tax number
    // 1121081508150 becomes 21/815/08150, the code 03 becomes "Frau", 1 in the supplementary field
    // becomes "Ja", 2 for Bescheid becomes "Nein". The auxiliary column of row 2 shows 102, which
    // is 100 plus the row number.
    for (const char* line : {
             // Money with cents, areas with thousands points, the tax number in its state's form.
             "Kz 30.11 /GW2/Ang_Grund/Ang_Flaeche/E7403011[1,1,1,1] 1.234,56",
             "Kz 33.16 USB 1 /GW1/Gemarkungen/Einz/E7411001[1,1,1,1] 12.345",
             "Kz 45.73 USB 1 /GW1/Eigentuemer/E7404573[1,1,1] 21/815/08150",
             // A date, the yes box, enumerations by their display texts, the yes/no field.
             "Kz 45.18 USB 1 /GW1/Eigentuemer/E7404518[1,1,1] 14.03.1968",
             "/GW1/Erg_Angaben/E7413001[1,1,1] Ja",
             "Kz 45.10 USB 1 /GW1/Eigentuemer/E7404510[1,1,1] Frau",
             "Kz 13.22 /GW2/Ang_Grundstuecksart/E7401322[1,1,1] unbebautes Grundstück",
             "/Vorsatz/Rueckuebermittlung/Bescheid[1,1,1] Nein",
             // Sachbereich headings, the parcel rows' auxiliary column, the owner heading with its variables;
             // each
             // parcel row is a sub-office section of its own.
             "Sachbereich 33",
             "Hilfsspalte: Zeile 2, Kennzahlwert 102",
             "Eigentümerinnen und Eigentümer: Person 1 (Beteiligter 1)",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // The Sachbereich heading only where it changes.
    EXPECT_EQ(text.find("Sachbereich 33\nKz 33.11 USB 2 /GW1/Gemarkungen/Einz/E7401141[1,1,2,1]"),
              std::string::npos);
}

TEST(PrintEndToEnd, TheFrameOrderedParcelsAndTheAdviserAtTheEnd) {
    const Folder folder("gswert-rahmen");
    std::string block = declarationBlock("T1", "Lindenallee", 1);
    // Puts the adviser into GW1, just before it closes. His presence switches the print to the
    // layout checked below, without Kennzahlen and watermark.
    block = replaced(
        block, "</GW1><GW2>",
        "<Unterschrift><Mitwirkung><E7415801>1</E7415801><E7415901>Beraterin</E7415901>"
        "<E7416001>Berta</E7416001><E7416301>0301234</E7416301></Mitwirkung></Unterschrift></GW1><GW2>");
    // The parcels stand in the document as 20 and then 3, against the order expected in the PDF.
    // The first "</GW2>" is the only one in the block.
    block = replaced(
        block, "</GW2>",
        "</GW2><GW3><Ang_Grundsteuerwert><Ang_Flurstuecke><Flurstueck><FlurstueckNr>20</FlurstueckNr>"
        "<E7402113>Flur A</E7402113></Flurstueck><Flurstueck><FlurstueckNr>3</FlurstueckNr>"
        "<E7402113>Flur B</E7402113></Flurstueck></Ang_Flurstuecke></Ang_Grundsteuerwert></GW3>");
    const std::string document =
        folder.write("d.xml", head("Grundsteuerwert") + block + "</DatenTeil></Quarin>");
    // Signed and live together are what brings out the watermark for a document without adviser
    // further down; here they show that the adviser suppresses it.
    const gswert_test::GshostRun r =
        runIn(folder.path, "print gswert " + document + " --pdf=out/d.pdf --signed --print-mode live");
    ASSERT_NE(r.out.find("print result: 0 NUBO_OK"), std::string::npos) << r.out;
    const std::string text = textOf(folder.path / "out" / "d.pdf");
    // Several lines are put together from more than one field: "Berta Beraterin" from first name
    // and surname, and the valuation date 01.01.2025 from the Zeitraum 2025.
    for (const char* line :
         {"Steuernummer 21/815/08150", "An das Finanzamt ", "Eigentümer: Mustermann Erika",
          "Feststellungszeitpunkt 01.01.2025 (25)", "Mitwirkung bei der Anfertigung", "Berta Beraterin",
          "Tel. 0301234", "gedruckt mit Nubo-Print 1.0.0/gswert 43.2.4"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // The adviser's document prints neither Kennzahlen nor the stamp field nor the watermark.
    EXPECT_EQ(text.find("Kz "), std::string::npos);
    EXPECT_EQ(text.find("Stempelfeld"), std::string::npos);
    // Looks for the text without the asterisks, so a differently decorated watermark would be
    // noticed as well.
    EXPECT_EQ(text.find("Nicht für das Finanzamt bestimmt"), std::string::npos);
    // The parcels by their number: 3 before 20.
    const std::size_t b = text.find("/Flurstueck/E7402113[1,1,1,1,1] Flur B");
    // Flur A has the parcel index 2 although it comes first in the document: the indices follow
    // the sorted order and not the input.
    const std::size_t a = text.find("/Flurstueck/E7402113[1,1,1,2,1] Flur A");
    ASSERT_NE(b, std::string::npos) << text;
    // Both positions are needed before the comparison, since a missing text yields npos, the
    // largest value, and would pass as "later".
    ASSERT_NE(a, std::string::npos) << text;
    EXPECT_LT(b, a);
    // The adviser block stands at the end, after the annexes.
    EXPECT_GT(text.find("Mitwirkung bei der Anfertigung"), a);

    // Without adviser, signed, live and on the client: the watermark, the stamp field's place stays empty.
    const std::string ohne = folder.write(
        "o.xml", head("Grundsteuerwert") + declarationBlock("T2", "Birkenweg", 1) + "</DatenTeil></Quarin>");
    // Same options as above, with the document that has no adviser, so the adviser is what makes
    // the difference.
    ASSERT_NE(runIn(folder.path, "print gswert " + ohne + " --pdf=out/o.pdf --signed --print-mode live")
                  .out.find("print result: 0 NUBO_OK"),
              std::string::npos);
    const std::string signiert = textOf(folder.path / "out" / "o.pdf");
    EXPECT_NE(signiert.find("*** Nicht für das Finanzamt bestimmt ***"), std::string::npos) << signiert;
    // The sentence about the authenticated transfer is tied to this signed print and stands beside
    // the watermark.
    EXPECT_NE(signiert.find("Die Erklärung wurde authentifiziert übermittelt."), std::string::npos)
        << signiert;
    // Unsigned, or on the server, or a preview: none.
    for (const char* options :
         {"--print-mode live", "--signed --print-mode live --mode server", "--signed"}) {
        // Each pass overwrites p.pdf. The result is asserted first, so that a failed print cannot
        // pass with the file of the pass before.
        ASSERT_NE(runIn(folder.path, "print gswert " + ohne + " --pdf=out/p.pdf " + options)
                      .out.find("print result: 0 NUBO_OK"),
                  std::string::npos);
        // Each of the three option sets leaves out one condition: the signature, the client side
        // or the live mode. The watermark needs all of them together.
        EXPECT_EQ(textOf(folder.path / "out" / "p.pdf").find("Nicht für das Finanzamt bestimmt"),
                  std::string::npos)
            << options;
    }
}

TEST(PrintEndToEnd, TheAgricultureAnnexInTheFormsOrderWithItsAreas) {
    const Folder folder("gswert-flaechen");
    // One municipality and one parcel of 100 square metres, 60 of them with a stated use; the
    // small values make the carry between the units visible.
    const std::string block =
        replaced(declarationBlock("T1", "Lindenallee", 1), "</GW2>",
                 "</GW2><GW3><Ang_Grundsteuerwert><Ang_Gemeinde><E7402118>Aasbüttel</E7402118></Ang_Gemeinde>"
                 "<Ang_Flurstuecke><Flurstueck><FlurstueckNr>1</FlurstueckNr><E7402111>012001</E7402111>"
                 "<E7402115>100</E7402115><Nutzung><E7402121>1</E7402121><E7402122>60</E7402122></Nutzung>"
                 "</Flurstueck></Ang_Flurstuecke></Ang_Grundsteuerwert></GW3>");
    const std::string document =
        folder.write("d.xml", head("Grundsteuerwert") + block + "</DatenTeil></Quarin>");
    const gswert_test::GshostRun r = runIn(folder.path, "print gswert " + document + " --pdf=out/d.pdf");
    ASSERT_NE(r.out.find("print result: 0 NUBO_OK"), std::string::npos) << r.out;
    const std::string text = textOf(folder.path / "out" / "d.pdf");
    // Areas in hectares, ares and square metres.
    EXPECT_NE(text.find("/Flurstueck/E7402115[1,1,1,1,1] 0/01/00"), std::string::npos) << text;
    // 60 square metres stay in the last part as 0/00/60, whereas the parcel's 100 make one full
    // are and print as 0/01/00.
    EXPECT_NE(text.find("/Nutzung/E7402122[1,1,1,1,1,1] 0/00/60"), std::string::npos) << text;
    // The municipality before its parcels, each parcel's fields as the form lists them.
    std::size_t last = 0;
    // Listed in the order expected on paper. The parcel's area stands here without its value,
    // which has been checked above.
    for (const char* field :
         {"/Ang_Gemeinde/E7402118[1,1,1,1] Aasbüttel", "/Flurstueck/FlurstueckNr[1,1,1,1,1] 1",
          "/Flurstueck/E7402111[1,1,1,1,1] 012001", "/Flurstueck/E7402115[1,1,1,1,1]",
          "/Nutzung/E7402121[1,1,1,1,1,1] 1"}) {
        // Searches from the start and not from the previous hit, so a field printed too early is
        // found at its real place and fails the comparison below.
        const std::size_t at = text.find(field);
        ASSERT_NE(at, std::string::npos) << field << "\n" << text;
        // Strictly greater than the previous position; the first field also has to lie behind the
        // start of the text, where the page's own lines stand.
        EXPECT_GT(at, last) << field << "\n" << text;
        last = at;
    }
}

TEST(PrintEndToEnd, TheChangeNoticesWriteKeepsThePayload) {
    const Folder folder("gswert-schreiben");
    // Three attachments with different contents, two of them under the same label. The contents
    // are what the test tells them apart by, because the label "Plan" cannot separate the first
    // two.
    const std::string anhang =
        "<Anhaenge xmlns=\"http://xml.nubo.local/quarin/anhaenge/simple/v3\" version=\"3\">"
        "<Anhang><Dateibezeichnung>Plan</Dateibezeichnung><Dateityp>pdf</Dateityp><Dateiinhalt>QUJDRA==</"
        "Dateiinhalt>"
        "</Anhang><Anhang><Dateibezeichnung>Plan</Dateibezeichnung><Dateityp>pdf</Dateityp>"
        "<Dateiinhalt>RUZHSA==</Dateiinhalt></Anhang><Anhang><Dateibezeichnung>Ansicht</Dateibezeichnung>"
        "<Dateityp>pdf</Dateityp><Dateiinhalt>SUpLTA==</Dateiinhalt></Anhang>"
        "<Rueckmeldung><RueckmeldungGewuenscht>false</RueckmeldungGewuenscht></Rueckmeldung></Anhaenge>";
    // A complete notice followed by the attachments within the same Nutzdaten element, where the
    // PDF is embedded later on.
    const std::string block =
        "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>A1</NutzdatenTicket><Empfaenger "
        "id=\"F\">1121</Empfaenger></NutzdatenHeader><Nutzdaten><GrundsteuerAendAZ "
        "xmlns=\"http://xml.nubo.local/quarin/quarinnachricht/grundsteueraendaz/v2\" version=\"2\">"
        "<Aenderungsanzeige><Aenderungsstichtag>2025</Aenderungsstichtag><StNr>1121081508150</StNr>"
        "<Anzeigepflichtige_Entitaet><AnredeId>03</AnredeId><Vorname_Firma1>Erika</Vorname_Firma1>"
        "<Name_Firma2>Mustermann</Name_Firma2><IdNr>86095742719</IdNr><Str>Hauptstraße</Str><HausNr>12</"
        "HausNr>"
        "<Plz>10115</Plz><Ort>Berlin</Ort><Eigenschaft_Anzeigepflichtige_Entitaet>1"
        "</Eigenschaft_Anzeigepflichtige_Entitaet></Anzeigepflichtige_Entitaet><Lage><Str>Lindenallee</Str>"
        "<HausNr>12</HausNr><Plz>10115</Plz><Ort>Berlin</Ort></Lage><Aenderungsart><Aenderung_Sonstiges>"
        "<Sonstige_Aenderungen>X</Sonstige_Aenderungen></Aenderung_Sonstiges></Aenderungsart>"
        "<Aenderungsbeschreibung><Aenderungsbeschreibung_Freitext>Anbau</Aenderungsbeschreibung_Freitext>"
        "</Aenderungsbeschreibung></Aenderungsanzeige></GrundsteuerAendAZ>" +
        anhang + "</Nutzdaten></Nutzdatenblock>";
    const std::string document =
        folder.write("a.xml", head("GrundsteuerAendAZ") + block + "</DatenTeil></Quarin>");
    // Signed and live, the options under which a print shows the watermark, so its absence from
    // the embedded PDF further down says something.
    const gswert_test::GshostRun r =
        runIn(folder.path, "write gswert " + document + " --process --signed --print-mode live");
    // Both attachments named "Plan" stay, in their order, with the third one.
    const std::size_t eins = r.out.find("QUJDRA=="), zwei = r.out.find("RUZHSA=="),
                      drei = r.out.find("SUpLTA==");
    // All three must be found before their order is compared; npos would otherwise count as a
    // position. The output is cut because the embedded PDF makes it long.
    ASSERT_NE(eins, std::string::npos) << r.out.substr(0, 3000);
    ASSERT_NE(zwei, std::string::npos) << r.out.substr(0, 3000);
    ASSERT_NE(drei, std::string::npos) << r.out.substr(0, 3000);
    EXPECT_LT(eins, zwei);
    EXPECT_LT(zwei, drei);
    // The embedded PDF: its attachments in name order, the frame, never the watermark.
    const std::size_t open = r.out.find("<Pdf>"), close = r.out.find("</Pdf>");
    ASSERT_NE(open, std::string::npos);
    // The 5 is the length of "<Pdf>". What lies between the tags is decoded and saved, so that
    // pdftotext can read it like a printed file.
    folder.write("eingebettet.pdf", nubo::util::base64Decode(r.out.substr(open + 5, close - open - 5)));
    const std::string text = textOf(folder.path / "eingebettet.pdf");
    EXPECT_NE(text.find("Steuernummer 21/815/08150"), std::string::npos) << text;
    // "Ansicht" is the third attachment in the document but has index 1 in the PDF. The sorting by
    // name concerns the print alone, as the order in the payload was checked above.
    EXPECT_NE(text.find("/Anhaenge/Anhaenge/Anhang/Dateibezeichnung[1,1,1,1] Ansicht"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Nicht für das Finanzamt bestimmt"), std::string::npos) << text;
    // The print of the same notice shows the watermark.
    ASSERT_NE(runIn(folder.path, "print gswert " + document + " --pdf=out/a.pdf --signed --print-mode live")
                  .out.find("print result: 0 NUBO_OK"),
              std::string::npos);
    // Same document and same options as the write, so the watermark depends on the command and not
    // on the notice.
    EXPECT_NE(textOf(folder.path / "out" / "a.pdf").find("*** Nicht für das Finanzamt bestimmt ***"),
              std::string::npos);
}

TEST(PrintEndToEnd, TheChangeNoticeEmbedsItsPdfs) {
    const Folder folder("gswert-aenderung");
    // Builds a notice without attachments; ticket and street are the parts that vary, the street
    // being the text looked for in the PDF.
    auto block = [](const std::string& ticket, const std::string& street) {
        return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + ticket +
               "</NutzdatenTicket><Empfaenger id=\"F\">1121</Empfaenger></NutzdatenHeader><Nutzdaten>"
               "<GrundsteuerAendAZ "
               "xmlns=\"http://xml.nubo.local/quarin/quarinnachricht/grundsteueraendaz/v2\" "
               "version=\"2\"><Aenderungsanzeige><Aenderungsstichtag>2025</"
               "Aenderungsstichtag><StNr>1121081508150</StNr>"
               "<Anzeigepflichtige_Entitaet><AnredeId>03</AnredeId><Vorname_Firma1>Erika</Vorname_Firma1>"
               "<Name_Firma2>Mustermann</Name_Firma2><IdNr>86095742719</IdNr><Str>Hauptstraße</"
               "Str><HausNr>12</HausNr>"
               "<Plz>10115</Plz><Ort>Berlin</Ort><Eigenschaft_Anzeigepflichtige_Entitaet>1"
               "</Eigenschaft_Anzeigepflichtige_Entitaet></Anzeigepflichtige_Entitaet><Lage><Str>" +
               street +
               "</Str><HausNr>12</HausNr><Plz>10115</Plz><Ort>Berlin</Ort></"
               "Lage><Aenderungsart><Aenderung_Sonstiges>"
               "<Sonstige_Aenderungen>X</Sonstige_Aenderungen></Aenderung_Sonstiges></Aenderungsart>"
               "<Aenderungsbeschreibung><Aenderungsbeschreibung_Freitext>Anbau einer Garage"
               "</Aenderungsbeschreibung_Freitext></Aenderungsbeschreibung></Aenderungsanzeige>"
               "</GrundsteuerAendAZ></Nutzdaten></Nutzdatenblock>";
    };
    // The change notice takes one block per transfer.
    const std::string document = folder.write(
        "a.xml", head("GrundsteuerAendAZ") + block("A1", "Lindenallee") + "</DatenTeil></Quarin>");
    // Without a signature or the live mode: the PDF is embedded under the default options too.
    const gswert_test::GshostRun r = runIn(folder.path, "write gswert " + document + " --process");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::size_t open = r.out.find("<Pdf>"), close = r.out.find("</Pdf>");
    // Protects the cut below: with a missing or misplaced closing tag the length would wrap around
    // to a huge number.
    ASSERT_TRUE(open != std::string::npos && close > open) << r.out;
    const std::string bytes = nubo::util::base64Decode(r.out.substr(open + 5, close - open - 5));
    // rfind with start 0 can match at the beginning only, so this tests the PDF signature as a
    // prefix without searching the whole file.
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    folder.write("eingebettet.pdf", bytes);
    const std::string text = textOf(folder.path / "eingebettet.pdf");
    EXPECT_NE(text.find("/Aenderungsanzeige/Lage/Str[1,1,1] Lindenallee"), std::string::npos) << text;
    EXPECT_NE(text.find("Anzeige über die Änderung der tatsächlichen Verhältnisse"), std::string::npos)
        << text;
    // Also guards against an unreadable file, for which pagesOf returns -1.
    EXPECT_EQ(pagesOf(folder.path / "eingebettet.pdf"), 1);
    // "Pdf" closes the block's "Nutzdaten".
    EXPECT_NE(r.out.find("</Pdf>\r\n\t</Nutzdaten>"), std::string::npos) << r.out.substr(0, 2000);

    // The print of the change notice writes the file itself.
    const gswert_test::GshostRun p =
        runIn(folder.path, "print gswert " + document + " --pdf=out/a.pdf --signed");
    // Status 0 covers both the check and the print, since this notice has no findings.
    ASSERT_EQ(p.status, 0) << p.out;
    EXPECT_NE(textOf(folder.path / "out" / "a.pdf").find("Lindenallee"), std::string::npos);
}

TEST(PrintEndToEnd, FailuresHaveTheirCodes) {
    const Folder folder("gswert-fehler");
    // Two valid blocks, used again by several cases below, so those failures come from the options
    // and not from the data.
    const std::string two =
        folder.write("d.xml", head("Grundsteuerwert") + declarationBlock("T1", "A", 1) +
                                  declarationBlock("T2", "B", 1) + "</DatenTeil></Quarin>");
    // A folder that does not exist: the pipeline's probe refuses the names.
    gswert_test::GshostRun r = runIn(folder.path, "print gswert " + two + " --pdf=fehlt/d.pdf");
    EXPECT_EQ(r.status, 3) << r.out;
    // This is the line of the run itself. The names are refused before printing starts, which is
    // why no line with "print result" may follow.
    EXPECT_NE(r.out.find("result: 610501004 NUBO_PRINT_UNGUELTIGER_DATEI_PFAD"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("print result"), std::string::npos);
    // A template of the caller's that names an unregistered fixation.
    const std::string vorlage = folder.write("vorlage.xml",
                                             "<?xml version=\"1.0\"?><druckvorlage><fixierungsklasse "
                                             "klassenname=\"GrundsteuerUnbekanntVorbereitung\"/>"
                                             "</druckvorlage>");
    // The setting replaces the embedded template by the caller's file for this run.
    r = runIn(folder.path,
              "print gswert " + two + " --pdf=out/d.pdf --setting nubo.druck.druckvorlage=" + vorlage);
    EXPECT_EQ(r.status, 3) << r.out;
    // Unlike the refused path, this failure is met while the print is being prepared, so the code
    // stands in the print's result line.
    EXPECT_NE(r.out.find("print result: 610501009 NUBO_PRINT_ABBRUCH_DRUCKVORBEREITUNG"), std::string::npos)
        << r.out;
    // The JSON form carries the print's code and files.
    r = runIn(folder.path, "print gswert " + two + " --pdf=out/j.pdf --json");
    EXPECT_EQ(r.status, 0) << r.out;
    // Matches the end of the JSON object in one piece: code, name, and the files in block order
    // with the same ticket names as in the text form.
    EXPECT_NE(
        r.out.find(
            "\"printCode\":0,\"printCodeName\":\"NUBO_OK\",\"pdfs\":[\"out/j_T1.pdf\",\"out/j_T2.pdf\"]}"),
        std::string::npos)
        << r.out;
    // Values the checks refuse end the block's print: a Zeitraum of one character, a parcel number that is no
    // number.
    const std::string kurz = folder.write(
        "k.xml",
        head("Grundsteuerwert") +
            replaced(declarationBlock("T1", "A", 1), "<Zeitraum>2025</Zeitraum>", "<Zeitraum>2</Zeitraum>") +
            "</DatenTeil></Quarin>");
    r = runIn(folder.path, "print gswert " + kurz + " --pdf=out/k.pdf");
    // The general code, and no status is checked: the print's result line is what tells a refused
    // value.
    EXPECT_NE(r.out.find("print result: 610001001 NUBO_GLOBAL_UNKNOWN"), std::string::npos) << r.out;
    // The failed print leaves no empty file behind.
    EXPECT_FALSE(fs::exists(folder.path / "out" / "k.pdf"));
    // "zwanzig" stands where the parcels' order needs a number, next to a valid parcel 3.
    const std::string keineZahl = folder.write(
        "z.xml",
        head("Grundsteuerwert") +
            replaced(declarationBlock("T1", "A", 1), "</GW2>",
                     "</GW2><GW3><Ang_Grundsteuerwert><Ang_Flurstuecke><Flurstueck><FlurstueckNr>zwanzig"
                     "</FlurstueckNr></Flurstueck><Flurstueck><FlurstueckNr>3</FlurstueckNr></Flurstueck>"
                     "</Ang_Flurstuecke></Ang_Grundsteuerwert></GW3>") +
            "</DatenTeil></Quarin>");
    r = runIn(folder.path, "print gswert " + keineZahl + " --pdf=out/z.pdf");
    EXPECT_NE(r.out.find("print result: 610001001 NUBO_GLOBAL_UNKNOWN"), std::string::npos) << r.out;
    // As with the short Zeitraum, the target that did not exist before must not exist afterwards.
    EXPECT_FALSE(fs::exists(folder.path / "out" / "z.pdf"));
    // A file that was there before the print stays.
    folder.write("out/z.pdf", "");
    // The same failing print, this time onto a name that the test has just created as an empty
    // file.
    r = runIn(folder.path, "print gswert " + keineZahl + " --pdf=out/z.pdf");
    EXPECT_NE(r.out.find("print result: 610001001 NUBO_GLOBAL_UNKNOWN"), std::string::npos) << r.out;
    // The cleanup after a failure may therefore remove just what the print created itself. Only
    // the existence is tested, not the content.
    EXPECT_TRUE(fs::exists(folder.path / "out" / "z.pdf"));
    // Usage.
    EXPECT_EQ(runIn(folder.path, "print gswert " + two).status, 4);
    // An unknown mode is a usage error with status 4, the same as a missing --pdf, and distinct
    // from the 3 of a failed run.
    EXPECT_EQ(runIn(folder.path, "print gswert " + two + " --pdf=x.pdf --mode irgendwie").status, 4);
}

}  // namespace

}  // namespace NUBO_TU
