/*
 * Tests the payload reader by feeding it XML strings and comparing what arrives in the target
 * objects. A test fills a Read through the read helper, which connects all its sinks to the
 * reader, and then checks values, error codes, control data or log lines. Recoverable problems
 * show up as codes in the error vector while the values still arrive; fatal ones show up as
 * exceptions. Two shared readers cover the two payload forms, one plain and one wrapped, and tests
 * that need other options build their own.
 */
#include <gtest/gtest.h>

#include "rules/payload/DatenImpl.h"
#include "rules/payload/JXMLReader.h"
#include "rules/payload/LoggerImpl.h"
#include "rules/payload/XMLException.h"
#include "testsupport/PayloadTestDoubles.h"

#include <memory>

namespace NUBO_TU {

using namespace quarinrules_54_0;
using testdoubles::MivoDaten;
using testdoubles::RecordingLogger;
using testdoubles::SteuerungsInformation;

namespace {

// Holds everything one read delivers. A fresh object per read keeps results apart; reusing one
// shows what accumulates.
struct Read {
    SteuerungsInformation steuerung;
    DatenImpl daten;
    DatenImpl alias;
    MivoDaten mivo;
    std::vector<Einlesefehler> errors;
    // Gives each entry as dumped identifier, equals sign and value, in the order of getEntries, so
    // one vector comparison checks paths, indices, values and order together.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (const auto& [id, value] : daten.getEntries()) {
            out.push_back(readerDumpIdentifier(id) + "=" + value);
        }
        return out;
    }
    // Keeps only the code, the first part of each error, so the tests do not depend on the rest of
    // it.
    std::vector<std::string> codes() const {
        std::vector<std::string> out;
        for (const auto& e : errors)
            out.push_back(e.first);
        return out;
    }
};

// Both readers are const and shared by the tests. They differ in the wrapping: a notice may have
// two top-level elements, which is well-formed XML only inside a common parent.
const JXMLReader declarationReader({.datenart = "Grundsteuerwert", .rootElementName = "E88"});
const JXMLReader noticeReader({.datenart = "GrundsteuerAendAZ", .wrapInNutzdaten = true});

// All four sinks are always connected, so an empty sink after a read means that the reader
// delivered nothing to it. Without a logger of its own, a test gets a local one that lives until
// the read returns.
void read(const JXMLReader& reader, const std::string& xml, Read& r, ILogger* logger = nullptr) {
    LoggerImpl silent;
    XMLReaderTarget target;
    target.steuerungsInformation = &r.steuerung;
    target.daten = &r.daten;
    target.aliasDaten = &r.alias;
    target.mivoDaten = &r.mivo;
    reader.read(xml, target, logger != nullptr ? logger : &silent, &r.errors);
}

// The first Eigentuemer has two Anteil elements and the second has one, which shows whether
// counting restarts per parent. GW2 is empty on purpose.
const char* const FORM =
    "<E88 xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerwert/e88/v2\" version=\"2\">"
    "<Vorsatz><Bundesfinanzamtsnummer>9198</Bundesfinanzamtsnummer></Vorsatz>"
    "<GW1><Eigentuemer><Beteiligter>1</Beteiligter><Anteil><E7404570>a</E7404570></Anteil>"
    "<Anteil><E7404570>b</E7404570></Anteil></Eigentuemer>"
    "<Eigentuemer><Beteiligter>2</Beteiligter><Anteil><E7404570>c</E7404570></Anteil></Eigentuemer></GW1>"
    "<GW2/>"
    "</E88>";

}  // namespace

// The root element appears in no path; its version goes to the control data instead. Entries sort
// by path and then by indices, so all Anteil values precede the Beteiligter ones. The value c has
// the indices 1,2,1,1: second Eigentuemer, and Anteil counted from 1 again. The empty GW2 still
// yields an entry with an empty value.
TEST(JXMLReader, PathsAndIndicesOfANestedForm) {
    Read r;
    read(declarationReader, FORM, r);
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(r.steuerung.version, "2");
    EXPECT_EQ(r.steuerung.art, "Grundsteuerwert");
    EXPECT_EQ(r.entries(), (std::vector<std::string>{
                               "/[]/GW1[1]/Eigentuemer[1]/Anteil[1]/E7404570[1]=a",
                               "/[]/GW1[1]/Eigentuemer[1]/Anteil[2]/E7404570[1]=b",
                               "/[]/GW1[1]/Eigentuemer[2]/Anteil[1]/E7404570[1]=c",
                               "/[]/GW1[1]/Eigentuemer[1]/Beteiligter[1]=1",
                               "/[]/GW1[1]/Eigentuemer[2]/Beteiligter[1]=2",
                               "/[]/GW2[1]=",
                               "/[]/Vorsatz[1]/Bundesfinanzamtsnummer[1]=9198",
                           }));
}

// These errors are reported without ending the read, so the field value is checked in the faulty
// cases too.
TEST(JXMLReader, ReadingErrors) {
    struct Case {
        std::string xml;
        std::vector<std::string> codes;
    };
    // Schema-instance attributes on the root are accepted and must not count as invalid ones.
    const std::string xsi =
        " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"x y\"";
    // A missing version and an empty one give the same code. A field accepts alias and referenzId,
    // the root also mivoId, verifikationsId and art; other names give InvalidAttributesPresent.
    const std::vector<Case> cases = {
        {"<E88 version=\"2\"" + xsi + "><A><F>1</F></A></E88>", {}},
        {"<E88 version=\"2\" extra=\"1\"><A><F>1</F></A></E88>", {"InvalidAttributesPresent"}},
        {"<E88><A><F>1</F></A></E88>", {"VersionNotSet"}},
        {"<E88 version=\"\"><A><F>1</F></A></E88>", {"VersionNotSet"}},
        {"<E88 version=\"2\"><A><F alias=\"x\" referenzId=\"r\">1</F></A></E88>", {}},
        {"<E88 version=\"2\"><A><F alias=\"x\" other=\"r\">1</F></A></E88>", {"InvalidAttributesPresent"}},
        {"<E88 version=\"2\"><A><F>1</F></A><Anhaenge/></E88>", {"AnhaengeVersionNotSet"}},
        {"<E88 version=\"2\"><Anhaenge version=\"1\" x=\"2\"/></E88>", {"InvalidAttributesPresent"}},
        {"<E88 version=\"2\" mivoId=\"m\" verifikationsId=\"v\" art=\"A\"><A><F>1</F></A></E88>", {}},
    };
    for (const Case& c : cases) {
        Read r;
        read(declarationReader, c.xml, r);
        EXPECT_EQ(r.codes(), c.codes) << c.xml;
        // Cases made up of attachments alone have no field F to look up.
        if (c.xml.find("<F") != std::string::npos) {
            EXPECT_EQ(r.daten.getWert(JXMLIdentifierImpl("/A/F", {1, 1})), "1") << c.xml;
        }
    }
}

TEST(JXMLReader, ValuesAreKeptAsDelivered) {
    Read r;
    read(declarationReader,
         "<E88 version=\"2\"><A><F> x </F><G></G><H>&lt;&amp;&#228;<![CDATA[<b>]]></H>"
         "<Nutzdaten><I>i</I></Nutzdaten><F alias=\"al\">y</F></A></E88>",
         r);
    EXPECT_EQ(r.entries(), (std::vector<std::string>{"/[]/A[1]/F[1]= x ", "/[]/A[1]/F[2]=y", "/[]/A[1]/G[1]=",
                                                     "/[]/A[1]/H[1]=<&\xC3\xA4<b>", "/[]/A[1]/I[1]=i"}));
    // An alias goes to its own sink under the identifier of its field, here the second F, and
    // leaves the value alone.
    EXPECT_EQ(r.alias.getWert(JXMLIdentifierImpl("/A/F", {1, 2})), "al");
    EXPECT_EQ(r.alias.size(), 1u);
}

// The attachment version decides the path. Version 3 puts a second Anhaenge level into it, so the
// second file size has the indices 1,1,2,1; version 1 has a single level and gives 1,2,1.
TEST(JXMLReader, AttachmentsLevel) {
    const std::string notice =
        "<GrundsteuerAendAZ version=\"2\"><A><F>1</F></A></GrundsteuerAendAZ>"
        "<Anhaenge version=\"3\"><Anhang><Dateigroesse>1</Dateigroesse></Anhang>"
        "<Anhang><Dateigroesse>2</Dateigroesse></Anhang></Anhaenge>";
    Read r;
    RecordingLogger logger;
    read(noticeReader, notice, r, &logger);
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(r.steuerung.art, "GrundsteuerAendAZ");
    EXPECT_EQ(r.steuerung.anhaengeVersion, "3");
    EXPECT_EQ(r.daten.getWert(JXMLIdentifierImpl("/Anhaenge/Anhaenge/Anhang/Dateigroesse", {1, 1, 2, 1})),
              "2");
    EXPECT_TRUE(
        logger.contains("debug Fuege Element '/Anhaenge/Anhaenge/Anhang/Dateigroesse' mit Indices [1,1,2,1] "
                        "und Wert hinzu."));
    // The debug dump names the identifiers but not the values that were read.
    const std::string dump =
        "debug Ergebnis des jXML-Readers (GrundsteuerAendAZ_2): <Testfall aktiv=\"ja\" nr=\"0\" "
        "beschreibung=\"Datenartversion laut jXML-Reader: GrundsteuerAendAZ-2\" "
        "methodName=\"checkAll\"><Daten><Feld name=\"/[]/A[1]/F[1]\"/>"
        "<Feld name=\"/[]/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateigroesse[1]\"/>"
        "<Feld name=\"/[]/Anhaenge[1]/Anhaenge[1]/Anhang[2]/Dateigroesse[1]\"/>"
        "</Daten><Ergebnis></Ergebnis></Testfall>";
    EXPECT_TRUE(logger.contains(dump)) << logger.lines.back();

    Read v1;
    std::string one = notice;
    // The text version="3" is 11 characters long and occurs only on the attachments, so the form's
    // own version stays 2.
    one.replace(one.find("version=\"3\""), 11, "version=\"1\"");
    read(noticeReader, one, v1);
    EXPECT_EQ(v1.daten.getWert(JXMLIdentifierImpl("/Anhaenge/Anhang/Dateigroesse", {1, 2, 1})), "2");

    Read twoRoots;
    // Without wrapping, the same two top-level elements are not well-formed XML.
    EXPECT_THROW(read(declarationReader, notice, twoRoots), XMLException);
}

TEST(JXMLReader, FailuresAndHardening) {
    Read r;
    // An empty payload and a blank one fail differently: the blank one reaches the parser and
    // comes back with the parse error prefix.
    EXPECT_THROW(read(declarationReader, "", r), std::runtime_error);
    try {
        read(declarationReader, " ", r);
        FAIL();
    } catch (const XMLException& e) {
        // rfind from position 0 yields 0 only if the message starts with the prefix; the parser's
        // own text after it is left open.
        EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Parsen des jXMLs: ", 0), 0u);
    }
    // Document type declarations are refused with and without an internal subset, and also behind
    // an XML declaration and a comment. The last two cases are an undeclared entity and a root
    // that is never closed.
    const std::vector<std::string> refused = {
        "<!DOCTYPE E88 [<!ENTITY x \"boom\">]><E88 version=\"2\"><A><F>&x;</F></A></E88>",
        "<!DOCTYPE E88 SYSTEM \"file:///etc/passwd\"><E88 version=\"2\"/>",
        "<?xml version=\"1.0\"?><!-- c --><!DOCTYPE E88><E88 version=\"2\"/>",
        "<E88 version=\"2\"><A><F>&unknown;</F></A></E88>",
        "<E88 version=\"2\"><A><F>1</F></A>",
    };
    for (const std::string& xml : refused) {
        Read x;
        EXPECT_THROW(read(declarationReader, xml, x), XMLException) << xml;
    }
    // Values delivered before a fatal error stay; the error vector accumulates.
    Read partial;
    // F and G are complete before the wrong end tag B stops the parser, hence two values.
    EXPECT_THROW(read(declarationReader, "<E88><A><F>1</F><G>2</G></B></E88>", partial), XMLException);
    EXPECT_EQ(partial.daten.size(), 2u);
    read(declarationReader, "<E88><A><F>1</F></A></E88>", partial);
    // One code comes from the failed read and one from the read after it.
    EXPECT_EQ(partial.codes(), (std::vector<std::string>{"VersionNotSet", "VersionNotSet"}));
    // Wrapping puts an XML declaration out of place.
    Read wrapped;
    EXPECT_THROW(read(noticeReader, "<?xml version=\"1.0\"?><A version=\"1\"/>", wrapped), XMLException);
    Read plain;
    read(declarationReader, "<?xml version=\"1.0\"?><E88 version=\"1\"><A><F>1</F></A></E88>", plain);
    EXPECT_EQ(plain.daten.size(), 1u);
}

// Only a document type declaration before the root is refused by the reader itself; other markup there is
// the parser's to judge, with its own message.
TEST(JXMLReader, MarkupBeforeTheRoot) {
    const std::string prefix = "Fehler beim Parsen des jXMLs: ";
    const std::string doctype = prefix + "Eine DOCTYPE-Deklaration ist nicht zulaessig";
    const std::string cdata = prefix + "CDATA section is illegal outside the root element";
    // Markup names inside comments and processing instructions must not count. The second case
    // hides a DOCTYPE in a comment and fails only at the CDATA section; the last hides a CDATA
    // start in an instruction and fails at the real DOCTYPE.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<![CDATA[x]]><E88 version=\"2\"/>", cdata},
        {"<?xml version=\"1.0\"?><!-- <!DOCTYPE --><![CDATA[]]><E88 version=\"2\"/>", cdata},
        {"<!DOCTYPE E88><E88 version=\"2\"/>", doctype},
        {"<?pi <![CDATA[ ?><!DOCTYPE E88><E88 version=\"2\"/>", doctype},
    };
    for (const auto& [xml, message] : cases) {
        Read r;
        try {
            read(declarationReader, xml, r);
            ADD_FAILURE() << xml;
        } catch (const XMLException& e) {
            EXPECT_EQ(e.what(), message) << xml;
        }
    }
}

// A payload whose root holds `depth` levels in all: root/A/A/.../F, the field F innermost. Transparent
// "Nutzdaten" levels come on top when asked for.
std::string nestedPayload(const std::string& root, std::size_t depth, std::size_t nutzdaten = 0) {
    std::string xml;
    for (std::size_t i = 0; i < nutzdaten; ++i)
        xml += "<Nutzdaten>";
    xml += "<" + root + " version=\"2\">";
    // Starting at 2 leaves room for the root and F, which count as levels: depth 4 gives
    // root/A/A/F.
    for (std::size_t i = 2; i < depth; ++i)
        xml += "<A>";
    xml += "<F>1</F>";
    for (std::size_t i = 2; i < depth; ++i)
        xml += "</A>";
    xml += "</" + root + ">";
    for (std::size_t i = 0; i < nutzdaten; ++i)
        xml += "</Nutzdaten>";
    return xml;
}

// Nesting beyond 256 levels, transparent levels included, ends the read of either form's payload at once.
TEST(JXMLReader, NestingDepthIsBounded) {
    struct Case {
        const JXMLReader* reader;
        std::string root;
        std::size_t depth, nutzdaten;
        bool refused;
    };
    // The limit is tested from both sides: 256 levels pass and 257 fail, likewise 200 + 56 and 200
    // + 57 with transparent levels. For the notice, 255 levels plus the wrapping one make 256.
    const std::vector<Case> cases = {
        {&declarationReader, "E88", 200, 0, false},
        {&declarationReader, "E88", 256, 0, false},
        {&declarationReader, "E88", 257, 0, true},
        {&declarationReader, "E88", 300, 0, true},
        {&declarationReader, "E88", 200, 56, false},
        {&declarationReader, "E88", 200, 57, true},
        {&declarationReader, "E88", 100000, 0, true},
        // The change notice's own wrapping level counts as well.
        {&noticeReader, "GrundsteuerAendAZ", 200, 0, false},
        {&noticeReader, "GrundsteuerAendAZ", 255, 0, false},
        {&noticeReader, "GrundsteuerAendAZ", 256, 0, true},
        {&noticeReader, "GrundsteuerAendAZ", 300, 0, true},
    };
    for (const Case& c : cases) {
        Read r;
        const std::string xml = nestedPayload(c.root, c.depth, c.nutzdaten);
        const std::string name = c.root + " " + std::to_string(c.depth) + "+" + std::to_string(c.nutzdaten);
        if (!c.refused) {
            read(*c.reader, xml, r);
            // ASSERT leaves the test here on failure, since the next line dereferences the first
            // entry.
            ASSERT_EQ(r.daten.size(), 1u) << name;
            // The root and the transparent levels get no index: 200 levels give 199 indices, also
            // with 56 Nutzdaten levels around them.
            EXPECT_EQ(r.daten.getEntries().begin()->first.getIndizes().size(), c.depth - 1) << name;
            continue;
        }
        try {
            read(*c.reader, xml, r);
            ADD_FAILURE() << name;
        } catch (const XMLException& e) {
            EXPECT_EQ(
                std::string(e.what()),
                "Fehler beim Parsen des jXMLs: Die Elemente sind tiefer als 256 Ebenen verschachtelt; die "
                "Daten werden nicht weiter gelesen")
                << name;
        }
        // F is the innermost element, so the read ends before any value is delivered.
        EXPECT_EQ(r.daten.size(), 0u) << name;
    }
}

// The Mivo sink is connected in both reads, so it is the readMivoDaten option alone that decides
// whether ids are stored.
TEST(JXMLReader, MivoDataOnlyWhenConfigured) {
    const std::string xml =
        "<E88 version=\"2\" mivoId=\"m\" verifikationsId=\"v\"><A><F referenzId=\"r1\">1</F></A></E88>";
    Read off;
    read(declarationReader, xml, off);
    EXPECT_EQ(off.mivo.mivoId, "");
    EXPECT_TRUE(off.mivo.referenzIds.empty());
    Read on;
    read(JXMLReader({.datenart = "X", .rootElementName = "E88", .readMivoDaten = true}), xml, on);
    EXPECT_EQ(on.mivo.mivoId, "m");
    EXPECT_EQ(on.mivo.verifikationsId, "v");
    EXPECT_EQ(on.mivo.getReferenzId(JXMLIdentifierImpl("/A/F", {1, 1})), "r1");
}

// The configured group name, not the element name E88, becomes the first path level, and the
// fields directly below the root are counted under it.
TEST(JXMLReader, RootAsPathLevel) {
    Read r;
    read(JXMLReader({.datenart = "D", .rootGroupLevelAsRoot = true, .rootGroupName = "Root"}),
         "<E88 version=\"2\"><F>1</F><F>2</F></E88>", r);
    EXPECT_EQ(r.daten.getWert(JXMLIdentifierImpl("/Root/F", {1, 2})), "2");
    EXPECT_EQ(r.steuerung.art, "D");
}

// With fewer indices than levels, 1 and 3 for three levels, the last index belongs to the last
// level and the middle one stays empty. Without indices every level has empty brackets.
TEST(JXMLReader, DumpIdentifierTexts) {
    EXPECT_EQ(readerDumpIdentifier(JXMLIdentifierImpl("/GW1/Lage/E7401121", {1, 1, 1})),
              "/[]/GW1[1]/Lage[1]/E7401121[1]");
    EXPECT_EQ(readerDumpIdentifier(JXMLIdentifierImpl("/GW1/Lage/E7401121", {1, 3})),
              "/[]/GW1[1]/Lage[]/E7401121[3]");
    EXPECT_EQ(readerDumpIdentifier(JXMLIdentifierImpl("/GW1", {4})), "/[]/GW1[4]");
    EXPECT_EQ(readerDumpIdentifier(JXMLIdentifierImpl("/GW1/A", {})), "/[]/GW1[]/A[]");
}

}  // namespace NUBO_TU
