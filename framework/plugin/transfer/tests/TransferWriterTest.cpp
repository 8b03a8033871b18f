/*
 * Checks that the transfer writer wraps payload blocks in the expected XML, reports progress to
 * the host and turns failures into error codes and log lines. Writing bundles a host, a meta map,
 * a block list and the output, and FakeWriter supplies the payload through the meta map under the
 * key XMLWriter. A test adds its blocks first, then runs the writer and inspects the output text,
 * the recorded writer calls and the host's progress list.
 */
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/transfer/TransferWriter.h"
#include "rules/payload/JXMLWriter.h"
#include "rules/payload/XMLException.h"
#include "standin/StandInHostContext.h"
#include "testsupport/PluginTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nubo::jux2 {
namespace NUBO_TU {
namespace {

namespace qr = quarinrules_54_0;
using test::LoggerScope;

// A payload writer that writes a fixed text or refuses as told, and records what it was given.
class FakeWriter : public qr::IXMLWriter {
public:
    std::string text = "<E88/>";
    int refuse = 0;  // 1 invalid_argument, 2 XMLException
    mutable std::vector<bool> sawMivo;
    std::string write(const qr::IDaten&, const std::map<std::string, std::string>*,
                      const qr::IMivoDaten* mivo, const qr::XMLWriterModus& modus,
                      qr::ILogger*) const override {
        // Recorded before the refusals below, so a call that throws is counted as well. The member
        // is mutable because write is const.
        sawMivo.push_back(mivo != nullptr);
        EXPECT_TRUE(modus.vorsatz.empty());
        EXPECT_TRUE(modus.escapeValues);
        if (refuse == 1)
            throw std::invalid_argument("Luecke in der Wiederholung");
        if (refuse == 2)
            throw qr::XMLException("a", "b", "c", "Feld unbekannt");
        return text;
    }
};

struct Writing {
    nubo::standin::StandInHostContext host;
    FakeWriter writer;
    test::FakeMeta meta;
    JUXNutzdatenListe liste;
    std::string output;
    // The entry is stored as a pointer to the interface rather than to FakeWriter, so the stored
    // type is the one the writer lookup deals in. It points at a member, so the Writing object
    // must outlive each use of meta.
    Writing() { meta.values["XMLWriter"] = static_cast<const qr::IXMLWriter*>(&writer); }
    JUXDaten& add(const std::string& ticket) {
        auto* block = new JUXEErklDaten();
        block->setNutzdatenTicket(ticket);
        block->setNutzdatenHeaderVersion("11");
        block->setEmpfaenger("1121");
        block->setEmpfaengerId("F");
        liste.add(block);
        return *block;
    }
    // The final true asks for the Mivo data, which the fake then sees as a non-null mivo.
    int32_t run() { return writeNutzdaten(&host, &meta, &liste, output, true); }
};

TEST(TransferWriter, HeaderParts) {
    const std::string minimal =
        "\r\n\t<NutzdatenHeader "
        "version=\"11\">\r\n\t\t<NutzdatenTicket>T1</NutzdatenTicket>\r\n\t\t<Empfaenger "
        "id=\"F\">1121</Empfaenger>\r\n\t</NutzdatenHeader>";
    LoggerScope scope;
    Writing w;
    w.add("T1");
    ASSERT_EQ(w.run(), 0);
    // With start position 0, rfind can match only at the very beginning, so this is a starts-with
    // test.
    EXPECT_EQ(w.output.rfind("<Nutzdatenblock>", 0), 0u) << w.output;
    EXPECT_NE(w.output.find(minimal), std::string::npos) << w.output;
    EXPECT_EQ(w.output.find("xmlns"), std::string::npos);
    EXPECT_EQ(w.output.find("<?xml"), std::string::npos);
    EXPECT_NE(w.output.find("<Nutzdaten><E88/></Nutzdaten>"), std::string::npos) << w.output;
    EXPECT_EQ(w.writer.sawMivo, std::vector<bool>{true});

    // The angle brackets in the ticket and the ampersand in the supplier make the escaping of
    // header values visible.
    JUXDaten& second = w.add("T<2>");
    second.setProduktVersion("1.0");
    second.setDatenLieferant("Lieferant & Co");
    second.addZusatzInfo("eins");
    second.addZusatzInfo("zwei");
    ASSERT_EQ(w.run(), 0);
    // Searching from offset 1 passes over a block tag at position 0, so a match needs a further
    // block.
    EXPECT_EQ(w.output.find("<Nutzdatenblock>", 1) != std::string::npos, true);
    EXPECT_NE(w.output.find("<NutzdatenTicket>T&lt;2&gt;</NutzdatenTicket>"), std::string::npos) << w.output;
    EXPECT_NE(
        w.output.find("<Hersteller>\r\n\t\t\t<ProduktVersion>1.0</ProduktVersion>\r\n\t\t</Hersteller>"),
        std::string::npos)
        << w.output;
    // A product version without a product name still yields the Hersteller element, but no empty
    // name element inside it.
    EXPECT_EQ(w.output.find("ProduktName"), std::string::npos);
    EXPECT_NE(w.output.find("<DatenLieferant>Lieferant &amp; Co</DatenLieferant>"), std::string::npos);
    EXPECT_NE(w.output.find("<Info>eins</Info>"), std::string::npos);
    EXPECT_LT(w.output.find("<Info>eins</Info>"), w.output.find("<Info>zwei</Info>"));
    EXPECT_EQ(w.host.progress.size(), 5u);  // (20, 0, 1), (20, 1, 1), then three for two blocks
}

TEST(TransferWriter, PdfAndProgress) {
    LoggerScope scope;
    Writing w;
    JUXDaten& block = w.add("T1");
    qr::XMLWriterModus modus("", true);
    ASSERT_EQ(writeNutzdatenblock(&w.host, &w.writer, block, w.output, false, "JVBERi0=", modus), 0);
    EXPECT_NE(w.output.find("<Nutzdaten><E88/>\r\n\t\t<Pdf>JVBERi0=</Pdf>\r\n\t</Nutzdaten>"),
              std::string::npos)
        << w.output;
    // The block was written with the Mivo flag off, so the fake got a null mivo in its single
    // call.
    EXPECT_EQ(w.writer.sawMivo, std::vector<bool>{false});
    Writing three;
    three.add("A");
    three.add("B");
    three.add("C");
    ASSERT_EQ(three.run(), 0);
    using P = std::tuple<uint32_t, uint32_t, uint32_t>;
    // One report carries the count 0 and one more follows per block, so three blocks give four
    // entries, ending at 3 of 3.
    EXPECT_EQ(three.host.progress, (std::vector<P>{P{20, 0, 3}, P{20, 1, 3}, P{20, 2, 3}, P{20, 3, 3}}));
}

TEST(TransferWriter, Failures) {
    struct Case {
        int refuse;
        bool noWriter, noBlocks;
        int32_t expected;
        std::string line;
    };
    const std::vector<Case> cases{
        {1, false, false, 610001032, "Fehler beim Erstellen der Nutzdaten: Luecke in der Wiederholung"},
        {2, false, false, 610001032, "Fehler beim Erstellen der Nutzdaten: Feld unbekannt"},
        {0, true, false, 610001032, "XML-Writer konnte nicht gefunden werden"},
        {0, false, true, 610001017,
         "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"},
    };
    for (const auto& c : cases) {
        // Fresh objects for each row keep the log lines and host counters of one case from
        // satisfying the next.
        LoggerScope scope;
        Writing w;
        w.writer.refuse = c.refuse;
        if (c.noWriter)
            w.meta.values.erase("XMLWriter");
        if (!c.noBlocks)
            w.add("T1");
        EXPECT_EQ(w.run(), c.expected) << c.line;
        EXPECT_TRUE(scope.logger.contains(c.line, 4)) << c.line;
        EXPECT_EQ(w.host.liveObjects, 0);
    }
    EXPECT_EQ(getXmlWriter(nullptr), nullptr);
    test::FakeMeta other;
    // A value of another type under the right key must be treated like a missing writer.
    other.values["XMLWriter"] = std::string("kein Writer");
    EXPECT_EQ(getXmlWriter(&other), nullptr);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::jux2
