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

#include <exception>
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

// What a payload read during the pass leaves for its block's turn: the reader's log lines and errors, or
// the failure it threw.
struct PassRead {
    explicit PassRead(DeferredLogger&& logger) : logger(std::move(logger)) {}
    DeferredLogger logger;
    std::vector<quarinrules_54_0::Einlesefehler> errors;
    std::exception_ptr failure;
};

// What the pass keeps of one data block until the blocks are taken in order: how it failed, or the block
// with its header and its values and what its payload read leaves to report.
struct BlockRecord {
    enum class Failure { NONE, MEHRFACHE_NUTZDATEN, HEADER, KEINE_NUTZDATEN, KEIN_READER };
    Failure failure = Failure::NONE;
    std::string headerError;
    std::unique_ptr<JUXEErklDaten> block;
    std::unique_ptr<PassRead> read;
    const char* payload = nullptr;
    std::size_t payloadLength = 0;
};

// Takes the data blocks one by one as the transfer is parsed. Each block's header and payload are read at
// its end tag; the first "Nutzdaten" content of a block is handed to the payload reader during the pass
// itself where that gives the same result as reading it alone, else the payload is read on its own then.
// Log lines and failures wait for the block's turn after the pass. The first block that fails ends the
// read: later blocks are only counted, so that a document of many blocks never holds more than the blocks
// read.
class BlockCollector : public nubo::util::xml::XmlContentCapture, public nubo::util::xml::XmlMatchSink {
public:
    BlockCollector(iface::HostContext* hostContext, const quarinrules_54_0::IXMLReader* reader,
                   const quarinrules_54_0::JXMLReader* jxmlReader)
        : hostContext_(hostContext), reader_(reader), jxmlReader_(jxmlReader) {}

    const nubo::util::xml::XPathQuery& query() const override {
        return transferQuery().getChildren()[QUERY_BLOCK];
    }

    xercesc::DefaultHandler* begin(const nubo::util::xml::XPathStepList& path) override {
        if (ended_ || !capturing_ || path.size() != 4 || path[0].name != "Quarin" || path[0].position != 1 ||
            path[1].name != "DatenTeil" || path[1].position != 1 || path[2].name != "Nutzdatenblock" ||
            path[3].name != "Nutzdaten" || path[3].position != 1 ||
            path[2].position != static_cast<int64_t>(count_ + 1))
            return nullptr;
        auto payload = std::make_unique<CapturedPayload>(hostContext_);
        payload->target.steuerungsInformation = &payload->steuerung;
        payload->target.daten = payload->block.get();
        payload->target.aliasDaten = &payload->kennnummern;
        payload->target.mivoDaten = &payload->mivo;
        try {
            payload->handler =
                jxmlReader_->contentHandler(payload->target, &payload->logger, &payload->errors);
        } catch (...) {
            payload->handler.reset();
        }
        if (!payload->handler) {
            // Without a handler every payload is read on its own.
            capturing_ = false;
            return nullptr;
        }
        pending_ = std::move(payload);
        return pending_->handler.get();
    }

    const XMLCh* wrapper() const override { return jxmlReader_->contentWrapper(); }

    void end(bool exact) override {
        // A payload read that could differ from reading it alone is dropped at once; its block reads it
        // again.
        if (pending_ && !exact)
            pending_.reset();
        else if (pending_)
            pending_->exact = true;
    }

    void matched(const XmlResultSet& blockResult) override;

    // Number of blocks in the data part.
    std::size_t count() const { return count_; }
    std::vector<BlockRecord>& records() { return records_; }

private:
    // Finishes the payload read of the pass into the record; false when the read failed.
    bool finishRead(CapturedPayload& captured, BlockRecord& record);
    // Reads the block's payload on its own, now; false when the read failed.
    bool readNow(BlockRecord& record);

    iface::HostContext* hostContext_;
    const quarinrules_54_0::IXMLReader* reader_;
    const quarinrules_54_0::JXMLReader* jxmlReader_;
    std::unique_ptr<CapturedPayload> pending_;  // of the block in progress
    std::vector<BlockRecord> records_;
    std::size_t count_ = 0;
    bool capturing_ = jxmlReader_ != nullptr;
    bool ended_ = false;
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

// Copies what the payload read collected beside the values into the block.
void applyRead(const JuxSteuerungsInformation& steuerung, JUXDaten& kennnummern, const JUXMivoDaten& mivo,
               quarinrules_54_0::XMLReaderTarget& target, JUXErklDaten& block) {
    block.setZusatzDaten(target.attribute);
    block.setMivoDaten(mivo);
    std::unique_ptr<quarinrules_54_0::IDatenIterator> aliases(kennnummern.iterator());
    for (; aliases->isValid(); aliases->next())
        block.addPrivateKennnummer(aliases->getIdentifier(), aliases->getWert());
    block.setAnhaengeVersion(steuerung.getAnhaengeVersion());
    block.setVersion(steuerung.getVersion());
    block.setArt(steuerung.getArt());
}

// The end of a payload read: its log lines and its result.
uint32_t logRead(const std::vector<quarinrules_54_0::Einlesefehler>& errors) {
    logLine(1, "Ende einlesen XML.");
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

// readXml for a payload read during the transfer pass: its log lines and its failure come now, in the
// block's turn.
uint32_t replayRead(iface::HostContext* hostContext, std::size_t blockNumber, const PassRead& read) {
    return readLogged(hostContext, blockNumber, [&](JuxLoggerAdapter& logger) {
        read.logger.replay(logger);
        if (read.failure)
            std::rethrow_exception(read.failure);
        return logRead(read.errors);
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

void BlockCollector::matched(const XmlResultSet& blockResult) {
    ++count_;
    std::unique_ptr<CapturedPayload> captured = std::move(pending_);
    if (ended_)
        return;
    BlockRecord& record = records_.emplace_back();
    ended_ = true;
    if (blockResult.getMatchCount(QUERY_NUTZDATEN) > 1) {
        record.failure = BlockRecord::Failure::MEHRFACHE_NUTZDATEN;
        return;
    }
    record.block =
        captured && captured->exact ? std::move(captured->block) : std::make_unique<JUXEErklDaten>();
    try {
        readHeader(blockResult.getSubResults(QUERY_HEADER), *record.block);
    } catch (const XmlResultSet::ParseException& e) {
        record.failure = BlockRecord::Failure::HEADER;
        record.headerError = e.what() + e.xpath;
        return;
    }
    if (blockResult.getMatchCount(QUERY_NUTZDATEN) == 0 ||
        !blockResult.getFirstMatchSource(QUERY_NUTZDATEN, record.payload, record.payloadLength)) {
        record.failure = BlockRecord::Failure::KEINE_NUTZDATEN;
        return;
    }
    if (!reader_) {
        record.failure = BlockRecord::Failure::KEIN_READER;
        return;
    }
    ended_ = captured && captured->exact ? !finishRead(*captured, record) : !readNow(record);
}

bool BlockCollector::readNow(BlockRecord& record) {
    JuxSteuerungsInformation steuerung;
    JUXDaten kennnummern{std::string()};
    JUXMivoDaten mivo;
    quarinrules_54_0::XMLReaderTarget target;
    target.steuerungsInformation = &steuerung;
    target.daten = record.block.get();
    target.aliasDaten = &kennnummern;
    target.mivoDaten = &mivo;
    record.read = std::make_unique<PassRead>(DeferredLogger(hostContext_));
    try {
        reader_->read(record.payloadLength ? record.payload : nullptr, record.payloadLength, target,
                      &record.read->logger, &record.read->errors);
        applyRead(steuerung, kennnummern, mivo, target, *record.block);
    } catch (...) {
        record.read->failure = std::current_exception();
        return false;
    }
    return record.read->errors.empty();
}

bool BlockCollector::finishRead(CapturedPayload& captured, BlockRecord& record) {
    captured.handler.reset();
    captured.target.daten = record.block.get();
    record.read = std::make_unique<PassRead>(std::move(captured.logger));
    try {
        jxmlReader_->finishReading(captured.target, &record.read->logger);
        applyRead(captured.steuerung, captured.kennnummern, captured.mivo, captured.target, *record.block);
    } catch (...) {
        record.read->failure = std::current_exception();
        return false;
    }
    record.read->errors = std::move(captured.errors);
    return record.read->errors.empty();
}

}  // namespace

uint32_t readNutzdaten(iface::HostContext* hostContext, iface::HostData* data,
                       const quarinrules_54_0::IXMLReader* reader) {
    LogScope scope(2, "nubo::jux2::readNutzdaten");
    logLine(2, "Lese DatenTeil...");
    const std::string& input = data->getInputXml();
    // The payloads are read in the same pass where that gives the same result as reading them alone.
    const auto* jxmlReader = dynamic_cast<const quarinrules_54_0::JXMLReader*>(reader);
    BlockCollector blocks(hostContext, reader, jxmlReader && isXml10(input) ? jxmlReader : nullptr);
    const XmlResultSet result(input.data(), input.size(), transferQuery(), std::string(), nullptr, "UTF-8",
                              nullptr, nullptr, &blocks, &blocks);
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

    if (blocks.count() == 0) {
        logLine(4, "Kein Nutzdatenblock in den XML-Daten gefunden");
        return IO_PARSE_FEHLER;
    }

    const auto progressFactory =
        iface::getFactoryById<iface::ProgressReporterFactory>(iface::FACTORY_PROGRESS_REPORTER);
    const std::unique_ptr<iface::ProgressReporter> progress(progressFactory ? progressFactory(hostContext)
                                                                            : nullptr);
    auto liste = std::make_unique<JUXNutzdatenListe>();
    const auto n = static_cast<uint32_t>(blocks.count());

    // The pass kept the blocks up to the first that fails; their failures and reads are reported in order.
    std::vector<BlockRecord>& records = blocks.records();
    for (uint32_t k = 1; k <= n && k <= records.size(); ++k) {
        BlockRecord record = std::move(records[k - 1]);
        switch (record.failure) {
            case BlockRecord::Failure::MEHRFACHE_NUTZDATEN:
                logLine(4, "Mehrere Nutzdaten-Elemente innerhalb des " + std::to_string(k) +
                               ". Nutzdatenblocks gefunden");
                return IO_MEHRFACHE_NUTZDATEN;
            case BlockRecord::Failure::HEADER:
                logLine(4, "Fehler beim Einlesen des XML-Daten: " + record.headerError);
                return IO_PARSE_FEHLER;
            case BlockRecord::Failure::KEINE_NUTZDATEN:
                logLine(4, "Kein Nutzdaten-Element innerhalb des " + std::to_string(k) +
                               ". Nutzdatenblock gefunden");
                return IO_PARSE_FEHLER;
            default:
                break;
        }
        if (progress)
            progress->reportProgress(iface::PROGRESS_READ, k - 1, n);
        if (record.failure == BlockRecord::Failure::KEIN_READER) {
            logLine(4, "Kein JUX-Reader vorhanden");
            return IO_FEHLER;
        }
        logLine(2, "Lese mit JUX-XML Reader");
        const uint32_t code = replayRead(hostContext, k, *record.read);
        if (code != 0)
            return code;
        liste->add(record.block.release());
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
        applyRead(steuerung, kennnummern, mivo, target, block);
        return logRead(errors);
    });
}

}  // namespace nubo::jux2
