// Reading hostile and unusual transfer documents end to end through gshost.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GshostRun.h"

namespace NUBO_TU {

namespace {

const std::string kSamples = std::string(NUBO_SOURCE_DIR) + "/host/samples/";

// A document of the project (path from the source root) with bytes appended, or its first occurrence of a
// text replaced, in a temporary file removed with the object.
class ChangedDocument {
public:
    ChangedDocument(const std::string& document, const std::string& find, const std::string& replacement) {
        std::string text = gswert_test::readFile(std::string(NUBO_SOURCE_DIR) + "/" + document);
        if (find.empty()) {
            text.erase(text.find_last_not_of(" \t\r\n") + 1);
            text += replacement;
        } else {
            const std::size_t at = text.find(find);
            if (at == std::string::npos)
                throw std::runtime_error(document + " lacks " + find);
            text.replace(at, find.size(), replacement);
        }
        char name[] = "/tmp/gswert-document-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0)
            throw std::runtime_error("no temporary file");
        ::close(fd);
        path_ = name;
        std::ofstream(path_, std::ios::binary) << text;
    }
    ChangedDocument(const ChangedDocument&) = delete;
    ChangedDocument& operator=(const ChangedDocument&) = delete;
    ~ChangedDocument() { ::unlink(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A sample with its first occurrence of a text replaced.
class ChangedSample : public ChangedDocument {
public:
    ChangedSample(const std::string& sample, const std::string& find, const std::string& replacement)
        : ChangedDocument("host/samples/" + sample, find, replacement) {}
};

// `levels` elements, each inside the one before.
std::string nest(std::size_t levels) {
    std::string open, close;
    for (std::size_t i = 0; i < levels; ++i) {
        open += "<Ebene>";
        close += "</Ebene>";
    }
    return open + "1" + close;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A payload nested 300 levels deep is refused as unreadable with the reader's own text, in either form; one
// of 200 levels is read and checked.
TEST(ReadingEndToEnd, DeepNesting) {
    struct Case {
        std::string sample, root;
        std::size_t payloadDepth;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"grundsteuerwert-clean.xml", "<GW1>", 300, true},
        {"grundsteuerwert-clean.xml", "<GW1>", 200, false},
        {"grundsteueraendaz-clean.xml", "<Aenderungsanzeige>", 300, true},
        {"grundsteueraendaz-clean.xml", "<Aenderungsanzeige>", 200, false},
    };
    for (const Case& c : cases) {
        // The payload's root and the group hold the nest.
        const ChangedSample document(c.sample, c.root, c.root + nest(c.payloadDepth - 2));
        const gswert_test::GshostRun run = gswert_test::runGshostWithLog("check gswert " + document.path());
        const std::string name = c.sample + " " + std::to_string(c.payloadDepth);
        if (c.refused) {
            EXPECT_EQ(run.status, 3) << name << "\n" << run.out;
            EXPECT_TRUE(contains(run.out, "read result: 610301006 NUBO_IO_PARSE_FEHLER\n")) << name << "\n"
                                                                                            << run.out;
            EXPECT_TRUE(contains(run.log,
                                 "ERROR Fehler beim Lesen der XML-Daten: Fehler beim Einlesen der XML-Daten "
                                 "in Zeile "))
                << name << "\n"
                << run.log;
            EXPECT_TRUE(contains(run.log,
                                 ". Nachricht: \"Die Elemente sind tiefer als 256 Ebenen verschachtelt; die "
                                 "Daten werden nicht weiter gelesen\"\n"))
                << name << "\n"
                << run.log;
        } else {
            // Read, and refused by the formal check as a field the form does not know.
            EXPECT_EQ(run.status, 2) << name << "\n" << run.out;
            EXPECT_TRUE(contains(run.out, "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER\n")) << name << "\n"
                                                                                           << run.out;
            EXPECT_TRUE(contains(run.out, "error feldUnbekannt ")) << name << "\n" << run.out;
            EXPECT_FALSE(contains(run.out, "read result")) << name << "\n" << run.out;
        }
    }
}

// Markup before a declaration's payload root other than a document type declaration is judged by the parser:
// the data block is unreadable as before, and the log gives the parser's own reason. (The change notice's
// reader wraps its payload, so there such markup stands inside the wrapper.)
TEST(ReadingEndToEnd, MarkupBeforeThePayloadRoot) {
    struct Case {
        std::string sample, root, before, logged;
    };
    const std::string prefix = "ERROR XMLException aufgetreten, Nachricht: Fehler beim Parsen des jXMLs: ";
    const std::vector<Case> cases = {
        {"grundsteuerwert-clean.xml", "<E88 ", "<![CDATA[x]]>",
         "CDATA section is illegal outside the root element"},
        {"grundsteuerwert-clean.xml", "<E88 ", "<!-- c --><![CDATA[]]>",
         "CDATA section is illegal outside the root element"},
    };
    for (const Case& c : cases) {
        const ChangedSample document(c.sample, c.root, c.before + c.root);
        const gswert_test::GshostRun run = gswert_test::runGshostWithLog("check gswert " + document.path());
        EXPECT_EQ(run.status, 3) << c.before << "\n" << run.out;
        EXPECT_TRUE(contains(run.out, "read result: 610301006 NUBO_IO_PARSE_FEHLER\n")) << c.before << "\n"
                                                                                        << run.out;
        EXPECT_TRUE(contains(run.log, prefix + c.logged + "\n")) << c.before << "\n" << run.log;
        EXPECT_FALSE(contains(run.log, "DOCTYPE")) << c.before << "\n" << run.log;
    }
}

// A declaration carrying receipt-reference data (on its payload root, or on any field) is refused before
// its rules run; one without them is checked as before.
TEST(ReadingEndToEnd, ReceiptReferenceDataInADeclaration) {
    struct Case {
        std::string find, replacement;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"version=\"2\">", "version=\"2\" mivoId=\"M-1\">", true},
        {"version=\"2\">", "version=\"2\" verifikationsId=\"V-1\">", true},
        {"<E7401124>", "<E7401124 referenzId=\"R-1\">", true},
        {"<E7404513>", "<E7404513 alias=\"A-1\" referenzId=\"R-2\">", true},
        // Empty values carry nothing.
        {"version=\"2\">", "version=\"2\" mivoId=\"\">", false},
        {"<E7401124>", "<E7401124 alias=\"A-1\">", false},
    };
    const std::string logged =
        "ERROR Fuer diese Kombination von Datenart und Testmerker duerfen keine MIVO-bezogenen Angaben "
        "gemacht "
        "werden\n";
    for (const Case& c : cases) {
        const ChangedSample document("grundsteuerwert-clean.xml", c.find, c.replacement);
        const gswert_test::GshostRun run =
            gswert_test::runGshostWithLog("check gswert " + document.path() + " --both");
        if (c.refused) {
            EXPECT_EQ(run.status, 3) << c.replacement << "\n" << run.out;
            EXPECT_TRUE(contains(run.out, "result: 610301170 NUBO_IO_READER_MIVO_FEHLER\n"))
                << c.replacement << "\n"
                << run.out;
            EXPECT_TRUE(contains(run.log, logged)) << c.replacement << "\n" << run.log;
        } else {
            EXPECT_EQ(run.status, 0) << c.replacement << "\n" << run.out;
            EXPECT_TRUE(contains(run.out, "result: 0 NUBO_OK\n")) << c.replacement << "\n" << run.out;
            EXPECT_FALSE(contains(run.log, "MIVO")) << c.replacement << "\n" << run.log;
        }
    }
    // The sample itself, and the change notice (which has no such check), stay as they were.
    for (const std::string sample : {"grundsteuerwert-clean.xml", "grundsteueraendaz-clean.xml"}) {
        const gswert_test::GshostRun run = gswert_test::runGshostWithLog("check gswert " + kSamples + sample);
        EXPECT_EQ(run.status, 0) << sample << "\n" << run.out;
        EXPECT_FALSE(contains(run.log, "MIVO")) << sample << "\n" << run.log;
    }
    const ChangedSample notice("grundsteueraendaz-clean.xml", "version=\"2\">",
                               "version=\"2\" mivoId=\"M-1\">");
    EXPECT_EQ(gswert_test::runGshost("check gswert " + notice.path()).status, 0);
    // Written back, the data carry none of them.
    const ChangedSample referenced("grundsteuerwert-clean.xml", "<E7401124>",
                                   "<E7401124 referenzId=\"R-1\">");
    const gswert_test::GshostRun written = gswert_test::runGshost("write gswert " + referenced.path());
    EXPECT_EQ(written.status, 0) << written.out;
    EXPECT_TRUE(contains(written.out, "<E7401124>Hauptstraße</E7401124>")) << written.out;
    EXPECT_FALSE(contains(written.out, "referenzId")) << written.out;
}

}  // namespace

namespace {

// One clean document of each plug-in with the plug-in that reads it.
struct PluginDocument {
    std::string plugin, document;
};

const std::vector<PluginDocument> kCleanDocuments = {
    {"gswert", "host/samples/grundsteuerwert-clean.xml"},
    {"gswert", "host/samples/grundsteueraendaz-clean.xml"},
    {"gsni", "forms/gsni/tests/data/ni-clean.xml"},
};

}  // namespace

// After the root element only white space, comments and processing instructions may follow: a NUL byte there
// (which the parser takes for the end of the input), junk or a second document make the document
// unreadable in every plug-in, as the same junk without the NUL does.
TEST(ReadingEndToEnd, NothingButMiscAfterTheRootElement) {
    struct Tail {
        std::string bytes;
        bool refused;
        std::string logged;
    };
    const std::string nulRefused =
        "Nachricht: \"Nach dem Wurzelelement folgen unzulaessige Daten (Byte 0x00); zulaessig sind dort nur "
        "Leerraum, Kommentare und Verarbeitungsanweisungen\"";
    const std::vector<Tail> tails = {
        {std::string("\n\0junk", 6), true, nulRefused},
        {std::string("\n\0<Quarin/>", 11), true, nulRefused},
        {std::string("\0", 1), true, nulRefused},
        {"\njunk", true, "Nachricht: \"comment or processing instruction expected\""},
        // A sequence cut off at the end of the input.
        {"\n\xC3", true, "Nach dem Wurzelelement folgen unzulaessige Daten (Byte 0xC3)"},
        {"\n<!-- Ende --><?ende x?>\n\n", false, ""},
    };
    for (const PluginDocument& d : kCleanDocuments) {
        for (const Tail& t : tails) {
            const ChangedDocument document(d.document, "", t.bytes);
            const gswert_test::GshostRun run =
                gswert_test::runGshostWithLog("check " + d.plugin + " " + document.path());
            const std::string name = d.document + " + " + std::to_string(t.bytes.size()) + " bytes";
            if (t.refused) {
                EXPECT_EQ(run.status, 3) << name << "\n" << run.out;
                EXPECT_TRUE(contains(run.out, "read result: 610301006 NUBO_IO_PARSE_FEHLER\n"))
                    << name << "\n"
                    << run.out;
                EXPECT_TRUE(contains(run.log, "ERROR Fehler beim Lesen der XML-Daten: ")) << name << "\n"
                                                                                          << run.log;
                EXPECT_TRUE(contains(run.log, t.logged)) << name << "\n" << run.log;
            } else {
                EXPECT_EQ(run.status, 0) << name << "\n" << run.out << run.log;
                EXPECT_TRUE(contains(run.out, "result: 0 NUBO_OK\n")) << name << "\n" << run.out;
            }
        }
    }
}

// Only the first data part is read, so a document with a second one is refused whatever that holds; here it
// holds a block that alone fails the formal check.
TEST(ReadingEndToEnd, SecondDataPart) {
    const std::string formal = gswert_test::readFile(kSamples + "grundsteuerwert-formal.xml");
    const std::size_t start = formal.find("<DatenTeil>");
    const std::size_t end = formal.find("</DatenTeil>");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    const std::string secondPart = formal.substr(start, end + 12 - start);
    for (const std::string& second : {secondPart, std::string("<DatenTeil/>")}) {
        const ChangedSample document("grundsteuerwert-clean.xml", "</DatenTeil>", "</DatenTeil>" + second);
        const gswert_test::GshostRun run = gswert_test::runGshostWithLog("check gswert " + document.path());
        EXPECT_EQ(run.status, 3) << second << "\n" << run.out;
        EXPECT_TRUE(contains(run.out, "read result: 610301006 NUBO_IO_PARSE_FEHLER\n")) << second << "\n"
                                                                                        << run.out;
        EXPECT_TRUE(contains(run.log, "ERROR Mehrere DatenTeil-Elemente in den XML-Daten gefunden\n"))
            << second << "\n"
            << run.log;
    }
    // The formal sample's data part on its own fails the check.
    EXPECT_EQ(gswert_test::runGshost("check gswert " + kSamples + "grundsteuerwert-formal.xml").status, 2);
}

// Bytes that are not UTF-8 are reported at their own line and column with what is wrong with them, also far
// into a large document; a document declared in another encoding is refused for its declaration, whatever
// its bytes.
TEST(ReadingEndToEnd, WhereAndWhyTheBytesAreNotUtf8) {
    struct Case {
        std::string sample, find, replacement, logged;
    };
    const std::string at28 =
        "Fehler beim Einlesen der XML-Daten in Zeile 28 Spalte 25. Nachricht: \"Ungueltiges UTF-8: ";
    // Lines before the street's line, each a comment.
    std::string lines;
    for (int i = 0; i < 5000; ++i)
        lines += "<!-- Zeile -->\n";
    const std::string street = "              <E7401124>";
    const std::string wrongEncoding =
        "ERROR Fehler beim Lesen der XML-Daten: Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes "
        "Encoding ist \"UTF-8\"\n";
    const std::vector<Case> cases = {
        {"grundsteuerwert-clean.xml", street, street + "\xFF",
         at28 + "das Byte 0xFF kommt in UTF-8 nicht vor\""},
        {"grundsteuerwert-clean.xml", street, street + "\xC3(",
         at28 + "in der 2-Byte-Sequenz ab dem Byte 0xC3 folgt 0x28 statt eines Folgebytes\""},
        {"grundsteuerwert-clean.xml", street, street + "\xE0\x80\xAF",
         at28 + "die Bytes 0xE0 0x80 0xAF kodieren ein Zeichen ueberlang\""},
        {"grundsteuerwert-clean.xml", street, street + "\xED\xA0\x80",
         at28 + "die Bytes 0xED 0xA0 0x80 kodieren ein Ersatzzeichen (U+D800 bis U+DFFF)\""},
        {"grundsteuerwert-clean.xml", street, lines + street + "\x80",
         "Fehler beim Einlesen der XML-Daten in Zeile 5028 Spalte 25. Nachricht: \"Ungueltiges UTF-8: das "
         "Byte "
         "0x80 ist ein Folgebyte ohne Startbyte\""},
        {"grundsteueraendaz-clean.xml", "<Plz>10115", "<Plz>1011\xF4\x90\x80\x80",
         "Fehler beim Einlesen der XML-Daten in Zeile 28 Spalte 24. Nachricht: \"Ungueltiges UTF-8: die "
         "Bytes "
         "0xF4 0x90 0x80 0x80 kodieren ein Zeichen ueber U+10FFFF\""},
        // Declared as ISO-8859-1, with and without bytes of that encoding.
        {"grundsteuerwert-clean.xml", "encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"", wrongEncoding},
        {"grundsteuerwert-clean.xml", "encoding=\"UTF-8\"?>",
         "encoding=\"ISO-8859-1\"?><!-- Stra\xDF"
         "e -->",
         wrongEncoding},
    };
    for (const Case& c : cases) {
        const ChangedSample document(c.sample, c.find, c.replacement);
        const gswert_test::GshostRun run = gswert_test::runGshostWithLog("check gswert " + document.path());
        const std::string name =
            c.sample + " " + c.replacement.substr(c.replacement.size() > 40 ? c.replacement.size() - 40 : 0);
        EXPECT_EQ(run.status, 3) << name << "\n" << run.out;
        EXPECT_TRUE(contains(run.out, "read result: 610301006 NUBO_IO_PARSE_FEHLER\n")) << name << "\n"
                                                                                        << run.out;
        EXPECT_TRUE(contains(run.log, "ERROR Fehler beim Lesen der XML-Daten: ")) << name << "\n" << run.log;
        EXPECT_TRUE(contains(run.log, c.logged)) << name << "\n" << run.log;
        EXPECT_FALSE(contains(run.log, "-byte sequence")) << name << "\n" << run.log;
    }
}

}  // namespace NUBO_TU
