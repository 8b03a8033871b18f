/*
 * Runs readNutzdaten over whole transfer documents and checks the result code, the list handed to
 * the host, the log lines and the progress reports. The helpers block() and transfer() build the
 * documents, and a scripted payload reader reacts to marker words so that each way of failing can
 * be triggered. Later tests use the payload reader of the rule runtime and compare it with a
 * delegating reader: both runs are dumped as text, and the texts must be equal. Random edits use
 * fixed seeds. Tests that read several documents clear the shared recordings between reads.
 */
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/transfer/TransferReader.h"
#include "rules/payload/IMivoDaten.h"
#include "rules/payload/ISteuerungsInformation.h"
#include "rules/payload/JXMLReader.h"
#include "rules/payload/XMLException.h"
#include "rules/runtime/IDaten.h"
#include "standin/CommandLineSettings.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInTransfer.h"
#include "testsupport/PluginTestSupport.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <tuple>

namespace nubo::jux2 {
namespace NUBO_TU {
namespace {

using quarinrules_54_0::JXMLIdentifierImpl;

// A payload reader for tests: stores the payload text under /Payload and reacts to marker words in it.
class FakeReader : public quarinrules_54_0::IXMLReader {
public:
    // Mutable because read() is const. Besides recording the payloads in order, its size numbers
    // the blocks in the ids written below.
    mutable std::vector<std::string> payloads;

    void read(const std::string& payload, quarinrules_54_0::XMLReaderTarget& target,
              quarinrules_54_0::ILogger* logger,
              std::vector<quarinrules_54_0::Einlesefehler>* errors) const override {
        // The order of the steps matters to the tests. The payload is recorded before anything can
        // throw, both exceptions come before the target is touched, and the error entries are
        // added only after the target has been filled.
        payloads.push_back(payload);
        EXPECT_NE(logger, nullptr);
        if (payload.find("XMLFEHLER") != std::string::npos)
            throw quarinrules_54_0::XMLException("", "", "", "Fehler beim Parsen des jXMLs: kaputt");
        // A plain runtime error, unlike the XMLException above, so the two lead to different
        // codes: 610001001 here and 610301006 there.
        if (payload.empty())
            throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
        target.daten->addWert(JXMLIdentifierImpl("/Payload", {1}), payload);
        target.steuerungsInformation->setVersion("2");
        target.steuerungsInformation->setArt("Grundsteuerwert");
        target.steuerungsInformation->setAnhaengeVersion("3");
        // The first payload gives "M-1" and the alias "K-1", the third "M-3", which shows which
        // reading filled which block.
        target.mivoDaten->setMivoId("M-" + std::to_string(payloads.size()));
        target.aliasDaten->addWert(JXMLIdentifierImpl("/Payload", {1}),
                                   "K-" + std::to_string(payloads.size()));
        // Reports two errors and returns normally, so the caller has to look at the list to notice
        // the failure.
        if (payload.find("LESEFEHLER") != std::string::npos) {
            errors->emplace_back("VersionNotSet", "Version fehlt");
            errors->emplace_back("X", "zweiter");
        }
        // An identifier without any index ends in a runtime error, whose text the failure table
        // expects.
        if (payload.find("FALSCHERINDEX") != std::string::npos)
            target.daten->addWert(JXMLIdentifierImpl("/Leer", {}), "x");
    }
};

// Builds one block. Ticket and payload are pasted in unescaped, so callers can pass entities; the
// payload argument brings its own "Nutzdaten" tags and may hold none or several.
std::string block(const std::string& ticket, const std::string& nutzdaten,
                  const std::string& extraHeader = "") {
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + ticket +
           "</NutzdatenTicket><Empfaenger id=\"F\">2801</Empfaenger>"
           "<Hersteller><ProduktName>Prod</ProduktName><ProduktVersion>1.0</ProduktVersion></Hersteller>"
           "<DatenLieferant>Lieferant</DatenLieferant>" +
           extraHeader + "</NutzdatenHeader>" + nutzdaten + "</Nutzdatenblock>";
}

std::string transfer(const std::string& blocks) {
    // The declaration comes first, so the first "1.0" in the document is the XML version; the XML
    // 1.1 case further down relies on that. The default namespace also applies to the unprefixed
    // payload elements.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<Quarin xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" version=\"11\">"
           "<TransferHeader version=\"11\"><Verfahren>QuarinErklaerung</Verfahren></TransferHeader>"
           "<DatenTeil>" +
           blocks + "</DatenTeil></Quarin>";
}

struct ReaderFixture : ::testing::Test {
    test::LoggerScope scope{0};
    nubo::standin::StandInHostContext hostContext;
    // Keeps its recorded payloads for the whole test, so numbering goes on from one read to the
    // next unless they are cleared.
    FakeReader reader;

    // A null reader is passed on as it is; one failure case depends on that.
    uint32_t read(nubo::standin::StandInHostData& data, const quarinrules_54_0::IXMLReader* r) {
        return readNutzdaten(&hostContext, &data, r);
    }
};

TEST_F(ReaderFixture, ReadsSeveralBlocksInDocumentOrder) {
    nubo::standin::StandInHostData data(
        transfer(block("T1", "<Nutzdaten><E88 version=\"2\">eins</E88></Nutzdaten>",
                       "<Zusatz><Info>i1</Info><Info>i&amp;2</Info></Zusatz>") +
                 block("T&lt;2&#62;", "<Nutzdaten><E88>zwei</E88></Nutzdaten>") +
                 block("T3", "<Nutzdaten><E88>drei<!-- x --></E88></Nutzdaten>")));
    ASSERT_EQ(read(data, &reader), 0u);
    auto* liste = dynamic_cast<JUXNutzdatenListe*>(data.getNutzdaten());
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->size(), 3u);
    const std::vector<std::string> payloads = {"<E88 version=\"2\">eins</E88>", "<E88>zwei</E88>",
                                               "<E88>drei<!-- x --></E88>"};
    // The reader gets the source text between the "Nutzdaten" tags, so attributes and even the
    // comment in the third block arrive unchanged.
    EXPECT_EQ(reader.payloads, payloads);

    auto& first = dynamic_cast<JUXEErklDaten&>(liste->at(0));
    EXPECT_EQ(first.getNutzdatenTicket(), "T1");
    EXPECT_EQ(first.getNutzdatenHeaderVersion(), "11");
    EXPECT_EQ(first.getEmpfaenger(), "2801");
    EXPECT_EQ(first.getEmpfaengerId(), "F");
    EXPECT_EQ(first.getProduktName(), "Prod");
    EXPECT_EQ(first.getProduktVersion(), "1.0");
    EXPECT_EQ(first.getDatenLieferant(), "Lieferant");
    EXPECT_EQ(first.getZusatzInfos(), (std::vector<std::string>{"i1", "i&2"}));
    EXPECT_EQ(first.getWert(JUXIdentifier("/Payload", {1})), payloads[0]);
    EXPECT_EQ(first.getVersion(), "2");
    EXPECT_EQ(first.getArt(), "Grundsteuerwert");
    EXPECT_EQ(first.getAnhaengeVersion(), "3");
    EXPECT_EQ(first.getMivoDaten().getMivoId(), "M-1");
    EXPECT_EQ(first.getPrivateKennnummer(JUXIdentifier("/Payload", {1})), "K-1");
    EXPECT_EQ(first.getNutzdatenXPath(), "");
    // Header texts are decoded: "T&lt;2&#62;" in the document becomes "T<2>".
    EXPECT_EQ(liste->at(1).getNutzdatenTicket(), "T<2>");
    EXPECT_EQ(liste->at(2).getMivoDaten().getMivoId(), "M-3");
    EXPECT_TRUE(liste->at(1).getZusatzInfos().empty());

    // One report before each of the three blocks, then a closing one with the count equal to the
    // total.
    const std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> progress = {
        {10, 0, 3}, {10, 1, 3}, {10, 2, 3}, {10, 3, 3}};
    EXPECT_EQ(hostContext.progress, progress);
    EXPECT_EQ(hostContext.liveObjects, 0);
    // The data part's content lies inside the input.
    ASSERT_NE(data.datenTeilStart, nullptr);
    const std::string datenTeil(data.datenTeilStart, data.datenTeilLength);
    // rfind with start 0 finds the text only at the very beginning, so this is a prefix test.
    EXPECT_EQ(datenTeil.rfind("<Nutzdatenblock>", 0), 0u);
    // Comparing the pointer distance with the position in the input proves that the start points
    // into the input itself and not at a copy. The input therefore has to live as long as the
    // pointer is used.
    EXPECT_EQ(data.datenTeilStart - data.inputXml.data(),
              static_cast<std::ptrdiff_t>(data.inputXml.find("<Nutzdatenblock>")));
    EXPECT_TRUE(scope.logger.contains("{{ >>nubo::jux2::readNutzdaten<<", 2));
    EXPECT_TRUE(scope.logger.contains("nutzdatenIdx=3", 1));
}

TEST_F(ReaderFixture, MissingHeaderElementsGiveEmptyTexts) {
    nubo::standin::StandInHostData data(
        transfer("<Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>T</NutzdatenTicket></NutzdatenHeader>"
                 "<Nutzdaten><E88/></Nutzdaten></Nutzdatenblock>"));
    ASSERT_EQ(read(data, &reader), 0u);
    const JUXDaten& b = dynamic_cast<JUXNutzdatenListe*>(data.getNutzdaten())->at(0);
    EXPECT_EQ(b.getNutzdatenTicket(), "T");
    // The joined text is empty only if each of the six parts is, so one comparison covers them
    // all.
    EXPECT_EQ(b.getProduktName() + b.getProduktVersion() + b.getDatenLieferant() + b.getEmpfaenger() +
                  b.getEmpfaengerId() + b.getNutzdatenHeaderVersion(),
              "");
    EXPECT_TRUE(b.getZusatzInfos().empty());
}

// One row of the failure table. An empty logLine means that the wording is not checked, and
// datenTeilKnown tells whether the start of the data part must be set despite the failure.
struct FailureCase {
    std::string name;
    std::string input;
    bool withReader;
    uint32_t code;
    std::string logLine;
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> progress;
    bool datenTeilKnown;
};

TEST_F(ReaderFixture, FailuresGetTheirCodes) {
    const std::string good = block("T1", "<Nutzdaten><E88>x</E88></Nutzdaten>");
    // The progress column shows how far each read came. Faults of the document itself give no
    // report at all. A missing or second "Nutzdaten" is noticed before the block's own report, so
    // a fault in block 2 of 3 leaves only (10,0,3). A missing reader or a failing one comes after
    // it, so the failing block is counted too.
    const std::vector<FailureCase> cases = {
        {"not xml", "<Quarin><DatenTeil>", true, 610301006, "", {}, false},
        {"garbage", "\x01\x02", true, 610301006, "", {}, false},
        {"empty", "", true, 610301006, "", {}, false},
        {"doctype",
         "<?xml version=\"1.0\"?><!DOCTYPE Quarin [<!ENTITY e \"x\">]><Quarin><DatenTeil>" + good +
             "</DatenTeil></Quarin>",
         true,
         610301006,
         "",
         {},
         false},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE Quarin SYSTEM \"file:///etc/passwd\"><Quarin/>",
         true,
         610301006,
         "",
         {},
         false},
        {"no data part",
         "<Quarin><TransferHeader/></Quarin>",
         true,
         610301252,
         "Keinen DatenTeil in den XML-Daten gefunden",
         {},
         false},
        {"other root",
         "<Andere><DatenTeil>" + good + "</DatenTeil></Andere>",
         true,
         610301252,
         "Keinen DatenTeil in den XML-Daten gefunden",
         {},
         false},
        {"no block",
         transfer(""),
         true,
         610301006,
         "Kein Nutzdatenblock in den XML-Daten gefunden",
         {},
         true},
        {"two Nutzdaten in block 2",
         transfer(good + block("T2", "<Nutzdaten><E88/></Nutzdaten><Nutzdaten><E88/></Nutzdaten>") + good),
         true,
         610301109,
         "Mehrere Nutzdaten-Elemente innerhalb des 2. Nutzdatenblocks gefunden",
         {{10, 0, 3}},
         true},
        {"no Nutzdaten in block 1",
         transfer(block("T1", "")),
         true,
         610301006,
         "Kein Nutzdaten-Element innerhalb des 1. Nutzdatenblock gefunden",
         {},
         true},
        {"no reader",
         transfer(good + good),
         false,
         610301001,
         "Kein JUX-Reader vorhanden",
         {{10, 0, 2}},
         true},
        {"reader errors",
         transfer(good + block("T2", "<Nutzdaten><E88>LESEFEHLER</E88></Nutzdaten>") + good),
         true,
         610301006,
         "Das Einlesen durch den JUX-Reader hat 2 Fehler geliefert: ",
         {{10, 0, 3}, {10, 1, 3}},
         true},
        {"xml exception",
         transfer(block("T1", "<Nutzdaten><E88>XMLFEHLER</E88></Nutzdaten>")),
         true,
         610301006,
         "XMLException aufgetreten, Nachricht: Fehler beim Parsen des jXMLs: kaputt",
         {{10, 0, 1}},
         true},
        {"runtime error",
         transfer(block("T1", "<Nutzdaten></Nutzdaten>")),
         true,
         610001001,
         "Laufzeitfehler aufgetreten, Nachricht: Die uebergebenen Nutzdaten duerfen nicht leer sein",
         {{10, 0, 1}},
         true},
        {"faulty identifier",
         transfer(block("T1", "<Nutzdaten><E88>FALSCHERINDEX</E88></Nutzdaten>")),
         true,
         610001001,
         "Laufzeitfehler aufgetreten, Nachricht: Es muss immer mindestens ein Index angegeben werden",
         {{10, 0, 1}},
         true},
    };
    for (const FailureCase& c : cases) {
        // All rows share one fixture, so log and progress are emptied first; otherwise lines from
        // an earlier row could satisfy this one.
        scope.logger.lines.clear();
        hostContext.progress.clear();
        nubo::standin::StandInHostData data(c.input);
        EXPECT_EQ(read(data, c.withReader ? &reader : nullptr), c.code) << c.name;
        EXPECT_EQ(data.getNutzdaten(), nullptr) << c.name;
        // On failure the host must not be given a list at all, not even one with the blocks read
        // so far.
        EXPECT_EQ(data.setNutzdatenCalls, 0) << c.name;
        if (!c.logLine.empty()) {
            EXPECT_TRUE(scope.logger.contains(c.logLine, 4)) << c.name;
        }
        // The empty prefix matches any line, so each failure has to log something at level 4, also
        // in the rows without an expected text.
        EXPECT_EQ(scope.logger.countStartingWith("", 4) > 0, true) << c.name;
        EXPECT_EQ(hostContext.progress, c.progress) << c.name;
        EXPECT_EQ(hostContext.liveObjects, 0) << c.name;
        // The start is set as soon as the data part is found: "no block" has it although the read
        // fails, "no data part" and "other root" do not.
        EXPECT_EQ(data.datenTeilStart != nullptr, c.datenTeilKnown) << c.name;
    }
}

// The level-4 lines of the recorded log, in order.
std::vector<std::string> errorLines(const nubo::standin::RecordingLogger& logger) {
    std::vector<std::string> lines;
    for (const auto& [level, line] : logger.lines)
        if (level >= 4)
            lines.push_back(line);
    return lines;
}

TEST_F(ReaderFixture, TheFirstFailingBlockEndsTheRead) {
    // Three good blocks, the failing one fourth, then blocks that would fail each in its own way: only the
    // fourth is reported, the blocks after it are never read, and the progress still counts every block.
    const std::string good = block("T1", "<Nutzdaten><E88>x</E88></Nutzdaten>");
    // Six blocks: two "Nutzdaten", a ticket that cannot be decoded, no "Nutzdaten", a reader
    // exception, reader errors and a good one. If any were looked at, its own log line or payload
    // would show up in the comparison.
    const std::string later = block("T5", "<Nutzdaten><E88/></Nutzdaten><Nutzdaten><E88/></Nutzdaten>") +
                              block("&#x10000;", "<Nutzdaten><E88>y</E88></Nutzdaten>") + block("T7", "") +
                              block("T8", "<Nutzdaten><E88>XMLFEHLER</E88></Nutzdaten>") +
                              block("T9", "<Nutzdaten><E88>LESEFEHLER</E88></Nutzdaten>") + good;
    // Three good blocks, the failing one and the six later ones.
    const std::size_t n = 10;
    const std::vector<std::string> goodPayloads(3, "<E88>x</E88>");
    struct Case {
        std::string name;
        std::string failing;
        uint32_t code;
        std::vector<std::string> lines;
        bool progressOfFailing;  // the failing block's own report (10, 3, n) comes before its failure
        std::vector<std::string> payloads;
    };
    // The first three rows fail before the payload reader is called, so only the three good
    // payloads are recorded. In the other rows the reader is called and the failing payload is the
    // fourth entry. A self-closing "Nutzdaten" is such a case: the element exists, and the reader
    // is called with an empty text.
    const std::vector<Case> cases = {
        {"two Nutzdaten",
         block("T4", "<Nutzdaten><E88/></Nutzdaten><Nutzdaten><E88/></Nutzdaten>"),
         610301109,
         {"Mehrere Nutzdaten-Elemente innerhalb des 4. Nutzdatenblocks gefunden"},
         false,
         goodPayloads},
        {"header value not decodable",
         block("&#x10000;", "<Nutzdaten><E88>x</E88></Nutzdaten>"),
         610301006,
         {"Fehler beim Einlesen des XML-Daten: Fehler beim Aufloesen einer XML-Entitaet: Zeichen #65536 "
          "nicht zulaessig bei NutzdatenTicket[1]"},
         false,
         goodPayloads},
        {"no Nutzdaten",
         block("T4", ""),
         610301006,
         {"Kein Nutzdaten-Element innerhalb des 4. Nutzdatenblock gefunden"},
         false,
         goodPayloads},
        {"reader errors",
         block("T4", "<Nutzdaten><E88>LESEFEHLER</E88></Nutzdaten>"),
         610301006,
         {"Das Einlesen durch den JUX-Reader hat 2 Fehler geliefert: ",
          "Einlesefehler: Code VersionNotSet; Text \"Version fehlt\"",
          "Einlesefehler: Code X; Text \"zweiter\""},
         true,
         {"<E88>x</E88>", "<E88>x</E88>", "<E88>x</E88>", "<E88>LESEFEHLER</E88>"}},
        {"empty payload",
         block("T4", "<Nutzdaten/>"),
         610001001,
         {"Laufzeitfehler aufgetreten, Nachricht: Die uebergebenen Nutzdaten duerfen nicht leer sein"},
         true,
         {"<E88>x</E88>", "<E88>x</E88>", "<E88>x</E88>", ""}},
        {"reader exception",
         block("T4", "<Nutzdaten><E88>XMLFEHLER</E88></Nutzdaten>"),
         610301006,
         {"XMLException aufgetreten, Nachricht: Fehler beim Parsen des jXMLs: kaputt"},
         true,
         {"<E88>x</E88>", "<E88>x</E88>", "<E88>x</E88>", "<E88>XMLFEHLER</E88>"}},
    };
    for (const Case& c : cases) {
        scope.logger.lines.clear();
        hostContext.progress.clear();
        // The payloads are compared exactly below, so they must be cleared here along with the log
        // and the progress.
        reader.payloads.clear();
        nubo::standin::StandInHostData data(transfer(good + good + good + c.failing + later));
        EXPECT_EQ(read(data, &reader), c.code) << c.name;
        EXPECT_EQ(errorLines(scope.logger), c.lines) << c.name;
        // The failing block has index 3. Its report is expected only where the failure comes from
        // the payload reader.
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> progress = {{10, 0, n}, {10, 1, n}, {10, 2, n}};
        if (c.progressOfFailing)
            progress.emplace_back(10, 3, n);
        EXPECT_EQ(hostContext.progress, progress) << c.name;
        EXPECT_EQ(reader.payloads, c.payloads) << c.name;
        EXPECT_EQ(data.getNutzdaten(), nullptr) << c.name;
        EXPECT_EQ(hostContext.liveObjects, 0) << c.name;
    }

    // The document is still read to its end: a fault after the failing block is the answer, before any block.
    scope.logger.lines.clear();
    hostContext.progress.clear();
    // A second root element makes the document malformed after its end. Block 2 would fail on its
    // own as well, but the single log line must be about the XML, and no progress may be reported.
    nubo::standin::StandInHostData broken(transfer(good + block("T2", "") + good) + "<Quarin/>");
    EXPECT_EQ(read(broken, &reader), 610301006u);
    ASSERT_EQ(errorLines(scope.logger).size(), 1u);
    EXPECT_EQ(errorLines(scope.logger)[0].rfind("Fehler beim Lesen der XML-Daten: ", 0), 0u);
    EXPECT_TRUE(hostContext.progress.empty());
}

TEST_F(ReaderFixture, ReaderErrorsAreLoggedOneByOne) {
    nubo::standin::StandInHostData data(
        transfer(block("T1", "<Nutzdaten><E88>LESEFEHLER</E88></Nutzdaten>")));
    EXPECT_EQ(read(data, &reader), 610301006u);
    EXPECT_TRUE(scope.logger.contains("Einlesefehler: Code VersionNotSet; Text \"Version fehlt\"", 4));
    EXPECT_TRUE(scope.logger.contains("Einlesefehler: Code X; Text \"zweiter\"", 4));
}

// Calls readXml directly, because a failed readNutzdaten leaves no list to inspect. The version,
// ids and alias values the reader set must reach the target although the error code is returned.
TEST_F(ReaderFixture, ReadXmlCopiesWhatTheReaderFoundAlsoOnErrors) {
    JUXEErklDaten target;
    const std::string payload = "<E88>LESEFEHLER</E88>";
    EXPECT_EQ(readXml(&hostContext, payload.data(), payload.size(), 1, &reader, target), 610301006u);
    EXPECT_EQ(target.getVersion(), "2");
    EXPECT_EQ(target.getAnhaengeVersion(), "3");
    EXPECT_EQ(target.getMivoDaten().getMivoId(), "M-1");
    EXPECT_EQ(target.getPrivateKennnummer(JUXIdentifier("/Payload", {1})), "K-1");
}

TEST_F(ReaderFixture, WithThePayloadReaderOfTheRuleRuntime) {
    const quarinrules_54_0::JXMLReader jxml(
        {.datenart = "Grundsteuerwert", .rootElementName = "E88", .readMivoDaten = true});
    nubo::standin::StandInHostData data(
        transfer(block("T1",
                       "<Nutzdaten><E88 version=\"2\" mivoId=\"MI\"><Vorsatz><StNr>2801081508152</StNr>"
                       "<OrdNrArt>S</OrdNrArt></Vorsatz></E88></Nutzdaten>") +
                 block("T2",
                       "<Nutzdaten><E88 version=\"2\"><Vorsatz><OrdNrArt>A</OrdNrArt><Ordnungsbegriff>O&amp;1"
                       "</Ordnungsbegriff></Vorsatz></E88></Nutzdaten>")));
    ASSERT_EQ(read(data, &jxml), 0u);
    auto* liste = dynamic_cast<JUXNutzdatenListe*>(data.getNutzdaten());
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->size(), 2u);
    auto& first = dynamic_cast<JUXEErklDaten&>(liste->at(0));
    auto& second = dynamic_cast<JUXEErklDaten&>(liste->at(1));
    EXPECT_EQ(first.getStNr(), "2801081508152");
    EXPECT_EQ(first.getVersion(), "2");
    EXPECT_EQ(first.getArt(), "Grundsteuerwert");
    EXPECT_EQ(first.getMivoDaten().getMivoId(), "MI");
    // The second block has no "StNr" but the type "A" with an "Ordnungsbegriff", and that decoded
    // text is what getStNr must return; the first block gets the value from "StNr" itself.
    EXPECT_EQ(second.getStNr(), "O&1");

    // The tags <A></B> do not match, so the read must fail; which code it gives is left open here.
    nubo::standin::StandInHostData broken(
        transfer(block("T1", "<Nutzdaten><E88 version=\"2\"><A></B></E88></Nutzdaten>")));
    EXPECT_NE(read(broken, &jxml), 0u);
    EXPECT_EQ(broken.getNutzdaten(), nullptr);
}

// Delegates to the payload reader, so that every payload is read on its own.
class AloneReader : public quarinrules_54_0::IXMLReader {
public:
    // Keeps only a reference, so the wrapped reader has to outlive this object. Being a type of
    // its own, it offers nothing of the wrapped reader but read().
    explicit AloneReader(const quarinrules_54_0::JXMLReader& reader) : reader_(reader) {}
    void read(const std::string& payload, quarinrules_54_0::XMLReaderTarget& target,
              quarinrules_54_0::ILogger* logger,
              std::vector<quarinrules_54_0::Einlesefehler>* errors) const override {
        reader_.read(payload, target, logger, errors);
    }

private:
    const quarinrules_54_0::JXMLReader& reader_;
};

// Code, log lines and block contents of one read, one per line.
std::string readingOf(const std::string& xml, const quarinrules_54_0::IXMLReader& reader, bool debug) {
    // Logger, settings, host context and data are created for each call, so two dumps differ only
    // if the reads themselves behaved differently.
    test::LoggerScope scope(0);
    nubo::standin::CommandLineSettings settings;
    settings.set("jux.logging.regeln", debug ? "true" : "false");
    nubo::standin::StandInHostContext hostContext(&settings);
    nubo::standin::StandInHostData data(xml);
    // The read happens here, before the log lines are collected below. Its code becomes the first
    // line of the dump, so callers can test it as a prefix such as "610301006\n".
    std::vector<std::string> out{std::to_string(readNutzdaten(&hostContext, &data, &reader))};
    for (const auto& [level, line] : scope.logger.lines) {
        out.push_back(std::to_string(level));
        out.push_back(line);
    }
    // After a failure there is no list, and the dump ends with the log lines.
    if (auto* liste = dynamic_cast<JUXNutzdatenListe*>(data.getNutzdaten())) {
        for (std::size_t i = 0; i < liste->size(); ++i) {
            const auto& b = dynamic_cast<const JUXErklDaten&>(liste->at(i));
            out.insert(out.end(),
                       {b.getNutzdatenTicket(), b.getVersion(), b.getArt(), b.getMivoDaten().getMivoId()});
            // The caller owns the iterator. Path, indices, value and private number of each entry
            // go into the dump, so a difference in order shows up as well.
            std::unique_ptr<quarinrules_54_0::IDatenIterator> it(b.iterator());
            for (; it->isValid(); it->next()) {
                out.push_back(it->getIdentifier().getPfadName());
                for (const int index : it->getIdentifier().getIndizes())
                    out.push_back(std::to_string(index));
                out.push_back(it->getWert());
                out.push_back(b.getPrivateKennnummer(it->getIdentifier()));
            }
        }
    }
    std::string text;
    for (const std::string& line : out) {
        text.append(line);
        text.push_back('\n');
    }
    return text;
}

// Both with a reader of the payload as a document and with one that reads it inside a "Nutzdaten" wrapper.
TEST_F(ReaderFixture, PayloadsReadInTheTransferPassReadAsAlone) {
    const quarinrules_54_0::JXMLReader plain(
        {.datenart = "Grundsteuerwert", .rootElementName = "E88", .readMivoDaten = true});
    const quarinrules_54_0::JXMLReader wrapping(
        {.datenart = "GrundsteuerAendAZ", .wrapInNutzdaten = true, .readMivoDaten = true});
    // Each entry brings its own "Nutzdaten" element. They vary what depends on the surroundings of
    // a payload: prefixes declared outside, redeclared or used on attributes, text, comments or
    // CDATA beside the root, a second root, an XML declaration in the middle, empty content, and a
    // second or nested "Nutzdaten". Many are faulty; only equality of the two readings counts.
    const std::vector<std::string> payloads = {
        "<Nutzdaten><E88 version=\"2\" mivoId=\"MI\" xmlns=\"urn:e\"><A "
        "alias=\"k\">1</A><B>2</B><A>3</A></E88>"
        "</Nutzdaten>",
        "<Nutzdaten xmlns:p=\"urn:p\"><E88 version=\"2\"><p:A>1</p:A></E88></Nutzdaten>",
        "<Nutzdaten xmlns:p=\"urn:p\"><E88 version=\"2\"><A p:x=\"1\">1</A></E88></Nutzdaten>",
        "<Nutzdaten><E88 version=\"2\" xmlns:p=\"urn:p\"><p:A p:x=\"1\">1</p:A><A xml:lang=\"de\">2</A></E88>"
        "</Nutzdaten>",
        "<Nutzdaten><E88 version=\"2\"><G xmlns:q=\"urn:q\"><H><q:A>1</q:A></H></G><G><B xmlns:q=\"urn:q\" "
        "xmlns:r=\"urn:r\"><q:A r:x=\"1\">2</q:A></B><r:C xmlns:r=\"urn:r\">3</r:C></G></E88></Nutzdaten>",
        "<Nutzdaten xmlns:q=\"urn:q\"><E88 version=\"2\"><G xmlns:q=\"urn:q\"><q:A>1</q:A></G><q:B>2</q:B>"
        "</E88></Nutzdaten>",
        "<Nutzdaten>x<E88 version=\"2\"/></Nutzdaten>",
        "<Nutzdaten><E88 version=\"2\"/>x</Nutzdaten>",
        "<Nutzdaten><E88 version=\"2\"/><E88/></Nutzdaten>",
        "<Nutzdaten>\n <!-- c --><?pi x?><E88 version=\"2\"><A>Stra&#223;e &amp; "
        "\r\n</A></E88>\n<!--e--></Nutzdaten>",
        "<Nutzdaten>&#32;<E88 version=\"2\"/></Nutzdaten>",
        "<Nutzdaten><![CDATA[ ]]><E88 version=\"2\"/></Nutzdaten>",
        "<Nutzdaten><?xml version=\"1.0\"?><E88 version=\"2\"/></Nutzdaten>",
        "<Nutzdaten></Nutzdaten>",
        "<Nutzdaten/>",
        "<Nutzdaten> </Nutzdaten>",
        "<Nutzdaten><E88 version=\"2\"><A foo=\"1\">1</A></E88></Nutzdaten>",
        "<Nutzdaten><E88><A>1</A></E88></Nutzdaten>",
        "<Nutzdaten><E88 version=\"2\"><Anhaenge version=\"3\"><Anhang><Datei>d</Datei></Anhang></Anhaenge>"
        "<A alias=\"k\">1</A><A alias=\"k\" referenzId=\"r\">1</A></E88></Nutzdaten>",
        "<Nutzdaten><E88 version=\"2\"><A>1</A><A>2</A></E88></Nutzdaten><Nutzdaten><E88 "
        "version=\"2\"/></Nutzdaten>",
        "<Nutzdaten><E88 version=\"2\"><A>1</A></E88></Nutzdaten>",
        "<Nutzdaten><E88 version=\"2\"><A>1</A></E88>\n<Anhaenge version=\"3\"><Anhang><Datei>d</Datei>"
        "</Anhang></Anhaenge>t&amp;<![CDATA[c]]></Nutzdaten>",
        "<Nutzdaten><Nutzdaten><E88 version=\"2\"><A>1</A></E88></Nutzdaten>x</Nutzdaten>",
        "<Nutzdaten>&#233;</Nutzdaten>",
        "<Nutzdaten xmlns:p=\"urn:p\">1<p:E88 version=\"2\"/></Nutzdaten>",
    };
    // Each payload runs with both readers and with rule logging off and on, because the log lines
    // are part of the comparison.
    for (const quarinrules_54_0::JXMLReader* jxml : {&plain, &wrapping}) {
        const AloneReader alone(*jxml);
        for (const bool debug : {false, true}) {
            for (const std::string& payload : payloads) {
                // The first entry follows as a second block, so that anything left over from the
                // payload before it would change its reading.
                const std::string xml = transfer(block("T1", payload) + block("T2", payloads[0]));
                EXPECT_EQ(readingOf(xml, *jxml, debug), readingOf(xml, alone, debug)) << payload;
            }
        }
    }
    const quarinrules_54_0::JXMLReader& jxml = plain;
    const AloneReader alone(jxml);
    // XML 1.1 documents read their payloads alone.
    std::string eleven = transfer(block("T1", "<Nutzdaten><E88 version=\"2\"><A>&#1;</A></E88></Nutzdaten>"));
    // Only the declaration changes, as "1.0" is found there first; the product version further on
    // keeps its text. XML 1.1 permits the reference &#1;, which XML 1.0 forbids, and the read must
    // still give 610301006 both ways.
    eleven.replace(eleven.find("1.0"), 3, "1.1");
    EXPECT_EQ(readingOf(eleven, jxml, false), readingOf(eleven, alone, false));
    EXPECT_EQ(readingOf(eleven, jxml, false).rfind("610301006\n", 0), 0u);
    // Mutated documents as well.
    const std::string valid = transfer(block("T1", payloads[3]) + block("T2", payloads[7]));
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end. The literal is split so that the "a" is not taken as a further digit of the escape
    // \xC3.
    const std::string replacements(
        "<>/&;\"'=![]-?:\0\xC3"
        "a ",
        18);
    // mt19937 yields the same sequence for a seed on every platform, so a failing round can be
    // repeated.
    std::mt19937 random(815);
    for (int round = 0; round < 400; ++round) {
        std::string doc = valid;
        const std::size_t at = random() % doc.size();
        switch (random() % 3) {
            case 0:
                doc.erase(at, 1 + random() % 8);
                break;
            case 1:
                // Doubles up to 16 bytes at the chosen place; substr makes a copy, so the text can
                // be inserted into itself.
                doc.insert(at, doc.substr(at, 1 + random() % 16));
                break;
            default:
                doc[at] = replacements[random() % replacements.size()];
                break;
        }
        // Rule logging alternates from round to round. ASSERT stops at the first difference and
        // prints the document.
        ASSERT_EQ(readingOf(doc, jxml, round % 2 == 0), readingOf(doc, alone, round % 2 == 0)) << doc;
        ASSERT_EQ(readingOf(doc, wrapping, false), readingOf(doc, AloneReader(wrapping), false)) << doc;
    }
}

TEST_F(ReaderFixture, BlocksReadInThePassEndAtTheFirstFailingOne) {
    // The payloads read during the pass report their log lines and failures in their block's turn, as when
    // each is read alone, also when a block fails amid many.
    const quarinrules_54_0::JXMLReader jxml(
        {.datenart = "Grundsteuerwert", .rootElementName = "E88", .readMivoDaten = true});
    const AloneReader alone(jxml);
    const std::string good =
        block("T1", "<Nutzdaten><E88 version=\"2\"><A alias=\"k\">1</A></E88></Nutzdaten>");
    // The first two and the third are faults of the payload, the fourth is a second "Nutzdaten"
    // and the last a missing one, so the failure arises at different points of a block.
    const std::vector<std::string> failing = {
        block("T2", "<Nutzdaten><E88 version=\"2\"><A foo=\"1\">1</A></E88></Nutzdaten>"),
        block("T2", "<Nutzdaten><E88><A>1</A></E88></Nutzdaten>"),
        block("T2", "<Nutzdaten/>"),
        block("T2", "<Nutzdaten><E88 version=\"2\"/></Nutzdaten><Nutzdaten/>"),
        block("T2", ""),
    };
    std::string blocks;
    for (int k = 0; k < 20; ++k)
        blocks += good;
    for (const bool debug : {false, true}) {
        for (const std::string& f : failing) {
            // The failing block stands third of 24, followed by twenty good ones and itself once
            // more. The repeat must not add a second report.
            const std::string xml = transfer(good + good + f + blocks + f);
            const std::string reading = readingOf(xml, jxml, debug);
            EXPECT_EQ(reading, readingOf(xml, alone, debug)) << f;
            EXPECT_NE(reading.rfind("0\n", 0), 0u) << f;
            // The fault belongs to a block, so it must not be logged as a fault of the whole
            // document, although the payloads are read while the document is.
            EXPECT_EQ(reading.find("Fehler beim Lesen der XML-Daten"), std::string::npos) << f;
        }
    }
}

TEST_F(ReaderFixture, MutatedDocumentsGetReadingCodes) {
    // Bytes dropped, doubled or replaced anywhere in a valid document: the reader answers one of its own
    // codes.
    const std::string valid = transfer(block("T1", "<Nutzdaten><E88 version=\"2\">x&amp;y</E88></Nutzdaten>",
                                             "<Zusatz><Info>i</Info></Zusatz>") +
                                       block("T2", "<Nutzdaten><E88>z</E88></Nutzdaten>"));
    // The reader's failure codes plus 0. An edit may also leave the document readable, so success
    // is allowed.
    const std::set<uint32_t> allowed = {0, 610301006, 610301252, 610301109, 610301001, 610001001};
    const std::string replacements(
        "<>/&;\"'=![]-?\0\xC3\xFF"
        "a ",
        18);
    std::mt19937 random(4711);
    // Raises the threshold above the level 4 of the error lines, so that 3000 reads do not pile up
    // recorded text.
    scope.logger.setMinLevel(5);
    for (int round = 0; round < 3000; ++round) {
        std::string doc = valid;
        const int edits = 1 + static_cast<int>(random() % 3);
        // One to three edits per round. The loop stops at an empty document, as the remainder by
        // its size would be undefined.
        for (int e = 0; e < edits && !doc.empty(); ++e) {
            const std::size_t at = random() % doc.size();
            switch (random() % 3) {
                case 0:
                    doc.erase(at, 1 + random() % 8);
                    break;
                case 1:
                    doc.insert(at, doc.substr(at, 1 + random() % 16));
                    break;
                default:
                    doc[at] = replacements[random() % replacements.size()];
                    break;
            }
        }
        nubo::standin::StandInHostData data(doc);
        const uint32_t code = read(data, &reader);
        ASSERT_TRUE(allowed.count(code)) << code << " for " << doc;
        // The list is handed over exactly when the code is 0, so a caller may rely on either one.
        EXPECT_EQ(data.getNutzdaten() != nullptr, code == 0);
    }
    // Checked once for all rounds: no read, however it ended, may leave a host object behind.
    EXPECT_EQ(hostContext.liveObjects, 0);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::jux2
