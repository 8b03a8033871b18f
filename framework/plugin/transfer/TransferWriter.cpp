/*
 * Turns a list of data blocks into XML text, one "Nutzdatenblock" fragment after the other in a
 * single output string. The loop over the list fetches the payload writer once from the form's
 * metadata and hands it each block in turn; the fragment function writes the header, has the
 * payload writer produce the payload as text and embeds that text. Failures come back as nonzero
 * codes with a log line at level 4, and the first failing block ends the run. Blocks finished
 * before it stay in the output, so a caller must look at the code before using the text.
 */
#include "plugin/transfer/TransferWriter.h"

#include "nuboapi/FactoryFunctions.h"
#include "nuboapi/ProgressReporter.h"
#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "plugin/transfer/JuxAdapters.h"
#include "rules/payload/JXMLWriter.h"
#include "rules/payload/XMLException.h"
#include "rules/runtime/IMetaEntity.h"
#include "util/XmlStreamWriter.h"

#include <boost/any.hpp>

#include <memory>
#include <stdexcept>

namespace nubo::jux2 {

namespace iface = nubo::plugin2::iface;
namespace qr = quarinrules_54_0;

void JUXDaten::writeNutzdatenHeader(nubo::util::xml::XmlStreamWriter& writer) const {
    writer.writeStartElement("NutzdatenHeader");
    // Closes "NutzdatenHeader" on every way out, also when a getter or a write throws, which is
    // why no closing call stands at the end. The destructor swallows exceptions because one
    // leaving a destructor would terminate the program.
    struct Closer {
        nubo::util::xml::XmlStreamWriter& w;
        ~Closer() {
            try {
                w.writeEndElement();
            } catch (...) {
            }
        }
    } closer{writer};
    writer.writeAttribute("version", getNutzdatenHeaderVersion());
    writer.writeTextElement("NutzdatenTicket", getNutzdatenTicket());
    writer.writeStartElement("Empfaenger");
    writer.writeAttribute("id", getEmpfaengerId());
    writer.writeCharacters(getEmpfaenger());
    writer.writeEndElement();
    // "Hersteller" appears only if it would have a child: with an empty name and version "1.0" it
    // holds just "ProduktVersion", with both empty it is left out.
    if (!getProduktName().empty() || !getProduktVersion().empty()) {
        writer.writeStartElement("Hersteller");
        if (!getProduktName().empty())
            writer.writeTextElement("ProduktName", getProduktName());
        if (!getProduktVersion().empty())
            writer.writeTextElement("ProduktVersion", getProduktVersion());
        writer.writeEndElement();
    }
    if (!getDatenLieferant().empty())
        writer.writeTextElement("DatenLieferant", getDatenLieferant());
    // All infos go into one "Zusatz" element, even if they were read from several; an empty list
    // writes nothing.
    if (!getZusatzInfos().empty()) {
        writer.writeStartElement("Zusatz");
        for (const std::string& info : getZusatzInfos())
            writer.writeTextElement("Info", info);
        writer.writeEndElement();
    }
}

// Null comes back for missing metadata, for a lookup that throws a runtime error and for a value
// of another type.
const qr::IXMLWriter* getXmlWriter(const qr::IMetaDatenartVZApp* meta) {
    if (!meta)
        return nullptr;
    try {
        // any_cast matches the stored type exactly, without pointer conversions, so the const and
        // the non-const pointer are tried separately. A pointer stored under a derived class type
        // would match neither.
        const boost::any& value = meta->getWert("XMLWriter");
        if (const auto* w = boost::any_cast<const qr::IXMLWriter*>(&value))
            return *w;
        if (const auto* w = boost::any_cast<qr::IXMLWriter*>(&value))
            return *w;
    } catch (const std::runtime_error&) {
    }
    return nullptr;
}

// The writer must not be null; writeNutzdaten checks that before its loop. Only the two exception
// types caught below become the code 610001032, others pass through to the caller.
int32_t writeNutzdatenblock(iface::HostContext* hostContext, const qr::IXMLWriter* writer,
                            const JUXDaten& block, std::string& output, bool mitMivoDaten,
                            const std::string& pdf, const qr::XMLWriterModus& modus) {
    nubo::util::xml::XmlStreamWriter xml(output, "UTF-8", true);
    xml.setDefaultNamespace(getTransferNamespace());
    xml.setDefaultNamespaceDeclared(true);
    xml.writeStartElement("Nutzdatenblock");
    block.writeNutzdatenHeader(xml);
    xml.writeStartElement("Nutzdaten");
    std::string payload;
    JuxLoggerAdapter logger(hostContext);
    try {
        payload = writer->write(block, &block.getZusatzDaten(),
                                mitMivoDaten ? &block.getMivoDaten() : nullptr, modus, &logger);
    } catch (const qr::XMLException& e) {
        logLine(4, std::string("Fehler beim Erstellen der Nutzdaten: ") + e.what());
        return 610001032;
    } catch (const std::invalid_argument& e) {
        logLine(4, std::string("Fehler beim Erstellen der Nutzdaten: ") + e.what());
        return 610001032;
    }
    // The payload is markup already, so it goes in raw; escaping would turn its tags into text.
    xml.writeRaw(payload);
    if (!pdf.empty())
        xml.writeTextElement("Pdf", pdf);
    xml.writeEndElement();
    xml.writeEndElement();
    return 0;
}

int32_t writeNutzdaten(iface::HostContext* hostContext, const qr::IMetaDatenartVZApp* meta,
                       const JUXNutzdatenListe* liste, std::string& output, bool mitMivoDaten) {
    // Cleared before the checks, so that an early failure leaves an empty output rather than old
    // text.
    output.clear();
    if (!liste || liste->size() == 0) {
        logLine(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        return 610001017;
    }
    const auto factory =
        iface::getFactoryById<iface::ProgressReporterFactory>(iface::FACTORY_PROGRESS_REPORTER);
    // Without a factory there is no reporter, so each report below tests for null first.
    std::unique_ptr<iface::ProgressReporter> reporter(factory ? factory(hostContext) : nullptr);
    const qr::IXMLWriter* writer = getXmlWriter(meta);
    if (!writer) {
        logLine(4, "XML-Writer konnte nicht gefunden werden");
        return 610001032;
    }
    const auto n = static_cast<uint32_t>(liste->size());
    // With three blocks the reports are (20,0,3), (20,1,3) and (20,2,3), each before its block,
    // then (20,3,3) after the loop. A failing block returns before that last one.
    for (uint32_t i = 0; i < n; ++i) {
        if (reporter)
            reporter->reportProgress(20, i, n);
        const qr::XMLWriterModus modus("", true);
        const int32_t r =
            writeNutzdatenblock(hostContext, writer, liste->at(i), output, mitMivoDaten, "", modus);
        if (r != 0)
            return r;
    }
    if (reporter)
        reporter->reportProgress(20, n, n);
    return 0;
}

}  // namespace nubo::jux2
