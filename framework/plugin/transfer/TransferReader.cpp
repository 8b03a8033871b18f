#include "plugin/transfer/TransferReader.h"

#include "nuboapi/FactoryFunctions.h"
#include "nuboapi/HostData.h"
#include "nuboapi/ProgressReporter.h"
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "plugin/transfer/JuxAdapters.h"
#include "plugin/transfer/TransferQuery.h"
#include "rules/payload/JXMLReader.h"
#include "rules/payload/XMLException.h"
#include "rules/runtime/ILogger.h"
#include "util/XmlReaderHandler.h"
#include "util/XmlResultSet.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nubo::jux2 {

namespace iface = nubo::plugin2::iface;
using nubo::util::xml::XmlResultSet;

namespace {

constexpr uint32_t IO_FEHLER = 610301001;
constexpr uint32_t IO_PARSE_FEHLER = 610301006;
constexpr uint32_t IO_MEHRFACHE_NUTZDATEN = 610301109;
constexpr uint32_t IO_DATENTEIL_NOT_FOUND = 610301252;
constexpr uint32_t GLOBAL_UNKNOWN = 610001001;

// Keeps the payload reader's log calls of a read done during the transfer pass for their proper place.
class DeferredLogger : public quarinrules_54_0::ILogger {
public:
    explicit DeferredLogger(iface::HostContext* hostContext) : queries_(hostContext) {}
    void debug(const std::string& text) override { lines_.emplace_back(&ILogger::debug, text); }
    void info(const std::string& text) override { lines_.emplace_back(&ILogger::info, text); }
    void trace(const std::string& text) override { lines_.emplace_back(&ILogger::trace, text); }
    void warn(const std::string& text) override { lines_.emplace_back(&ILogger::warn, text); }
    void error(const std::string& text) override { lines_.emplace_back(&ILogger::error, text); }
    void fatal(const std::string& text) override { lines_.emplace_back(&ILogger::fatal, text); }
    bool isDebugEnabled() const override { return queries_.isDebugEnabled(); }
    bool isInfoEnabled() const override { return queries_.isInfoEnabled(); }
    bool isTraceEnabled() const override { return queries_.isTraceEnabled(); }
    bool isWarnEnabled() const override { return queries_.isWarnEnabled(); }
    bool isErrorEnabled() const override { return queries_.isErrorEnabled(); }
    bool isFatalEnabled() const override { return queries_.isFatalEnabled(); }
    void replay(quarinrules_54_0::ILogger& logger) const {
        for (const auto& [method, text] : lines_)
            (logger.*method)(text);
    }

private:
    JuxLoggerAdapter queries_;
    std::vector<std::pair<void (ILogger::*)(const std::string&), std::string>> lines_;
};

// One payload read while the transfer is parsed.
struct CapturedPayload {
    explicit CapturedPayload(iface::HostContext* hostContext) : logger(hostContext) {}
    std::unique_ptr<JUXEErklDaten> block = std::make_unique<JUXEErklDaten>();
    JuxSteuerungsInformation steuerung;
    JUXDaten kennnummern{std::string()};
    JUXMivoDaten mivo;
    std::vector<quarinrules_54_0::Einlesefehler> errors;
    quarinrules_54_0::XMLReaderTarget target;
    DeferredLogger logger;
    std::unique_ptr<xercesc::DefaultHandler> handler;
    bool exact = false;
};

// Hands the first "Nutzdaten" content of every block to the payload reader during the transfer pass; a
// payload whose reading alone could differ is read again on its own.
class PayloadCapture : public nubo::util::xml::XmlContentCapture {
public:
    PayloadCapture(iface::HostContext* hostContext, const quarinrules_54_0::JXMLReader& reader)
        : hostContext_(hostContext), reader_(reader) {}

    xercesc::DefaultHandler* begin(const nubo::util::xml::XPathStepList& path) override {
        using nubo::util::xml::XPathStepKind;
        if (path.size() != 4 || path[0].name != "Quarin" || path[0].position != 1 ||
            path[1].name != "DatenTeil" || path[1].position != 1 || path[2].name != "Nutzdatenblock" ||
            path[3].name != "Nutzdaten" || path[3].position != 1 || path[2].position < 1)
            return nullptr;
        const auto block = static_cast<std::size_t>(path[2].position);
        if (payloads_.size() < block)
            payloads_.resize(block);
        if (payloads_[block - 1])
            return nullptr;
        auto payload = std::make_unique<CapturedPayload>(hostContext_);
        payload->target.steuerungsInformation = &payload->steuerung;
        payload->target.daten = payload->block.get();
        payload->target.aliasDaten = &payload->kennnummern;
        payload->target.mivoDaten = &payload->mivo;
        try {
            payload->handler = reader_.contentHandler(payload->target, &payload->logger, &payload->errors);
        } catch (...) {
            payload->handler.reset();
        }
        if (!payload->handler)
            return nullptr;
        current_ = payload.get();
        payloads_[block - 1] = std::move(payload);
        return current_->handler.get();
    }

    void end(bool exact) override {
        if (current_)
            current_->exact = exact;
        current_ = nullptr;
    }

    // The exactly read payload of the block (counted from 1), or null.
    std::unique_ptr<CapturedPayload> take(std::size_t block) {
        if (block == 0 || block > payloads_.size() || !payloads_[block - 1] || !payloads_[block - 1]->exact)
            return nullptr;
        return std::move(payloads_[block - 1]);
    }

private:
    iface::HostContext* hostContext_;
    const quarinrules_54_0::JXMLReader& reader_;
    std::vector<std::unique_ptr<CapturedPayload>> payloads_;
    CapturedPayload* current_ = nullptr;
};

// Whether the document is XML 1.0 by its declaration (or for want of one), as a payload read alone is.
bool isXml10(const std::string& input) {
    std::size_t start = input.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (input.compare(start, 5, "<?xml") != 0)
        return true;
    const std::size_t close = input.find("?>", start);
    const std::string_view decl(input.data() + start,
                                (close == std::string::npos ? input.size() : close) - start);
    const std::size_t version = decl.find("version");
    if (version == std::string_view::npos)
        return false;
    std::size_t quote = decl.find_first_of("\"'", version);
    if (quote == std::string_view::npos)
        return false;
    return decl.substr(quote + 1, 4) == "1.0" + std::string(1, decl[quote]);
}

uint32_t finishXml(const JuxSteuerungsInformation& steuerung, JUXDaten& kennnummern, const JUXMivoDaten& mivo,
                   const std::vector<quarinrules_54_0::Einlesefehler>& errors,
                   quarinrules_54_0::XMLReaderTarget& target, JUXErklDaten& block) {
    block.setZusatzDaten(target.attribute);
    block.setMivoDaten(mivo);
    std::unique_ptr<quarinrules_54_0::IDatenIterator> aliases(kennnummern.iterator());
    for (; aliases->isValid(); aliases->next())
        block.addPrivateKennnummer(aliases->getIdentifier(), aliases->getWert());
    block.setAnhaengeVersion(steuerung.getAnhaengeVersion());
    logLine(1, "Ende einlesen XML.");
    block.setVersion(steuerung.getVersion());
    block.setArt(steuerung.getArt());
    if (errors.empty())
        return 0;
    logLine(4,
            "Das Einlesen durch den JUX-Reader hat " + std::to_string(errors.size()) + " Fehler geliefert: ");
    for (const auto& [code, message] : errors)
        logLine(4, "Einlesefehler: Code " + code + "; Text \"" + message + "\"");
    return IO_PARSE_FEHLER;
}

// The frame of a payload read: its log lines, and the reader's failures as result codes, so that nothing
// escapes into the host.
template <class Read>
uint32_t readLogged(iface::HostContext* hostContext, std::size_t blockNumber, Read read) {
    LogScope scope(1, "nubo::jux2::readXml");
    logLine(1, "nutzdatenIdx=" + std::to_string(blockNumber));
    JuxLoggerAdapter logger(hostContext);
    logLine(1, "Beginne einlesen XML...");
    try {
        return read(logger);
    } catch (const quarinrules_54_0::XMLException& e) {
        logLine(4, std::string("XMLException aufgetreten, Nachricht: ") + e.what());
        return IO_PARSE_FEHLER;
    } catch (const std::runtime_error& e) {
        logLine(4, std::string("Laufzeitfehler aufgetreten, Nachricht: ") + e.what());
        return GLOBAL_UNKNOWN;
    } catch (const std::logic_error& e) {
        // A faulty identifier from the reader must not reach the host.
        logLine(4, std::string("Laufzeitfehler aufgetreten, Nachricht: ") + e.what());
        return GLOBAL_UNKNOWN;
    }
}

// readXml for a payload read during the transfer pass.
uint32_t readCaptured(iface::HostContext* hostContext, std::size_t blockNumber,
                      const quarinrules_54_0::JXMLReader& reader, CapturedPayload& payload,
                      JUXErklDaten& block) {
    return readLogged(hostContext, blockNumber, [&](JuxLoggerAdapter& logger) {
        payload.logger.replay(logger);
        reader.finishReading(payload.target, &logger);
        return finishXml(payload.steuerung, payload.kennnummern, payload.mivo, payload.errors, payload.target,
                         block);
    });
}

void readHeader(const XmlResultSet& header, JUXErklDaten& block) {
    block.setNutzdatenTicket(header.getValue(H_TICKET));
    block.setNutzdatenHeaderVersion(header.getValue(H_VERSION));
    block.setEmpfaenger(header.getValue(H_EMPFAENGER));
    block.setEmpfaengerId(header.getValue(H_EMPFAENGER_ID));
    block.setProduktName(header.getValue(H_PRODUKT_NAME));
    block.setProduktVersion(header.getValue(H_PRODUKT_VERSION));
    block.setDatenLieferant(header.getValue(H_DATEN_LIEFERANT));
    for (const std::string& info : header.getValues(H_ZUSATZ_INFO))
        block.addZusatzInfo(info);
}

}  // namespace

uint32_t readNutzdaten(iface::HostContext* hostContext, iface::HostData* data,
                       const quarinrules_54_0::IXMLReader* reader) {
    LogScope scope(2, "nubo::jux2::readNutzdaten");
    logLine(2, "Lese DatenTeil...");
    const std::string& input = data->getInputXml();
    // The payloads are read in the same pass where that gives the same result as reading them alone.
    const auto* jxmlReader = dynamic_cast<const quarinrules_54_0::JXMLReader*>(reader);
    std::unique_ptr<PayloadCapture> capture;
    if (jxmlReader && isXml10(input))
        capture = std::make_unique<PayloadCapture>(hostContext, *jxmlReader);
    const XmlResultSet result(input.data(), input.size(), transferQuery(), std::string(), nullptr, "UTF-8",
                              nullptr, nullptr, capture.get());
    if (result.hasError()) {
        logLine(4, "Fehler beim Lesen der XML-Daten: " + result.getErrorMessage());
        return IO_PARSE_FEHLER;
    }
    const char* datenTeil = nullptr;
    std::size_t datenTeilLength = 0;
    if (result.getMatchCount(QUERY_DATENTEIL) == 0 ||
        !result.getFirstMatchSource(QUERY_DATENTEIL, datenTeil, datenTeilLength)) {
        logLine(4, "Keinen DatenTeil in den XML-Daten gefunden");
        return IO_DATENTEIL_NOT_FOUND;
    }
    // Only the first data part is read: a document with another one would pass with data never checked.
    if (result.getMatchCount(QUERY_DATENTEILE) > 1) {
        logLine(4, "Mehrere DatenTeil-Elemente in den XML-Daten gefunden");
        return IO_PARSE_FEHLER;
    }
    data->setDatenTeilRange(datenTeil, datenTeilLength);

    const std::vector<XmlResultSet> blocks = result.getSubResultSets(QUERY_BLOCK);
    if (blocks.empty()) {
        logLine(4, "Kein Nutzdatenblock in den XML-Daten gefunden");
        return IO_PARSE_FEHLER;
    }

    const auto progressFactory =
        iface::getFactoryById<iface::ProgressReporterFactory>(iface::FACTORY_PROGRESS_REPORTER);
    const std::unique_ptr<iface::ProgressReporter> progress(progressFactory ? progressFactory(hostContext)
                                                                            : nullptr);
    auto liste = std::make_unique<JUXNutzdatenListe>();
    const auto n = static_cast<uint32_t>(blocks.size());

    for (uint32_t k = 1; k <= n; ++k) {
        const XmlResultSet& blockResult = blocks[k - 1];
        if (blockResult.getMatchCount(QUERY_NUTZDATEN) > 1) {
            logLine(4, "Mehrere Nutzdaten-Elemente innerhalb des " + std::to_string(k) +
                           ". Nutzdatenblocks gefunden");
            return IO_MEHRFACHE_NUTZDATEN;
        }
        std::unique_ptr<CapturedPayload> captured = capture ? capture->take(k) : nullptr;
        auto block = captured ? std::move(captured->block) : std::make_unique<JUXEErklDaten>();
        try {
            readHeader(blockResult.getSubResults(QUERY_HEADER), *block);
        } catch (const XmlResultSet::ParseException& e) {
            logLine(4, std::string("Fehler beim Einlesen des XML-Daten: ") + e.what() + e.xpath);
            return IO_PARSE_FEHLER;
        }
        const char* payload = nullptr;
        std::size_t payloadLength = 0;
        if (blockResult.getMatchCount(QUERY_NUTZDATEN) == 0 ||
            !blockResult.getFirstMatchSource(QUERY_NUTZDATEN, payload, payloadLength)) {
            logLine(
                4, "Kein Nutzdaten-Element innerhalb des " + std::to_string(k) + ". Nutzdatenblock gefunden");
            return IO_PARSE_FEHLER;
        }
        if (progress)
            progress->reportProgress(iface::PROGRESS_READ, k - 1, n);
        if (!reader) {
            logLine(4, "Kein JUX-Reader vorhanden");
            return IO_FEHLER;
        }
        logLine(2, "Lese mit JUX-XML Reader");
        if (captured)
            captured->target.daten = block.get();
        const uint32_t code = captured ? readCaptured(hostContext, k, *jxmlReader, *captured, *block)
                                       : readXml(hostContext, payload, payloadLength, k, reader, *block);
        if (code != 0)
            return code;
        liste->add(block.release());
    }

    data->setNutzdaten(liste.release());
    if (progress)
        progress->reportProgress(iface::PROGRESS_READ, n, n);
    return 0;
}

uint32_t readXml(iface::HostContext* hostContext, const char* payload, std::size_t length,
                 std::size_t blockNumber, const quarinrules_54_0::IXMLReader* reader, JUXErklDaten& block) {
    JuxSteuerungsInformation steuerung;
    JUXDaten kennnummern{std::string()};
    JUXMivoDaten mivo;
    std::vector<quarinrules_54_0::Einlesefehler> errors;
    return readLogged(hostContext, blockNumber, [&](JuxLoggerAdapter& logger) {
        quarinrules_54_0::XMLReaderTarget target;
        target.steuerungsInformation = &steuerung;
        target.daten = &block;
        target.aliasDaten = &kennnummern;
        target.mivoDaten = &mivo;
        reader->read(payload && length ? payload : nullptr, payload ? length : 0, target, &logger, &errors);
        return finishXml(steuerung, kennnummern, mivo, errors, target, block);
    });
}

}  // namespace nubo::jux2
