/*
 * Chooses the template text for a printout and renders a list of data blocks to PDF, one engine
 * call per block. getPageDescription asks the host setting first and inflates the embedded zlib
 * stream only when the setting yields nothing. createPdf does not fetch the template itself: its
 * caller passes the text in. For each block it checks the ticket, forms the file name, builds a
 * fresh PrintDaten and calls the engine, stopping at the first error. Outcomes are returned as
 * codes, and the details go to the log.
 */
#include "print/PrintUtils.h"

#include "nuboapi/FactoryFunctions.h"
#include "nuboapi/HostData.h"
#include "nuboapi/HostSettings.h"
#include "nuboapi/IFileSystemObject.h"
#include "nuboapi/PrintEngine.h"
#include "nuboapi/TransferOptions.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "print/PrintDaten.h"
#include "util/ErrorCodeNames.h"
#include "util/Path.h"

#include <zlib.h>

#include <exception>
#include <memory>
#include <sstream>

namespace nubo::jux2::PrintUtils {

namespace iface = nubo::plugin2::iface;

namespace {

constexpr int GLOBAL_UNKNOWN = 610001001;
constexpr int UNGUELTIGER_DATEI_PFAD = 610501004;

// The unique_ptr in readTemplateFile owns the object that the factory returns, so this deleter
// frees it on each return path; it is not called for null.
struct FileSystemObjectDeleter {
    void operator()(iface::IFileSystemObject* o) const { delete o; }
};

// Reads the setting's file when the text names a regular file; false when it does not or cannot be read.
bool readTemplateFile(iface::HostContext* hostContext, std::string& text) {
    const auto factory =
        iface::getFactoryById<iface::FileSystemObjectFactory>(iface::FACTORY_FILE_SYSTEM_OBJECT);
    std::unique_ptr<iface::IFileSystemObject, FileSystemObjectDeleter> file(factory ? factory(hostContext)
                                                                                    : nullptr);
    if (!file) {
        logLine(4, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return false;
    }
    // On entry text is the path; readAll below replaces it with the content. From here on the path
    // is therefore taken from the object, also for the message after a failed read.
    file->setPath(text);
    // This check comes before the log line, so a text that names no regular file falls back to the
    // embedded template without the message about a path.
    if (nubo::util::getFileStatus(nubo::util::Path(file->getPath())) != nubo::util::FILE_STATUS_FILE)
        return false;
    logLine(2,
            "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere "
            "sie als "
            "Dateipfad.");
    if (!file->readAll(text)) {
        logLine(4, "Die Druckvorlage \"" + file->getPath() + "\" konnte nicht gelesen werden");
        return false;
    }
    return true;
}

// The text of the caller's template from the host setting; empty when there is none to take.
std::string externalTemplate(iface::HostContext* hostContext) {
    const auto factory = iface::getFactoryById<iface::SettingsFactory>(iface::FACTORY_SETTINGS);
    if (!factory)
        logLine(4, "Factory fuer Nubo-Einstellungen koennen nicht instanziiert werden");
    // The settings object is used through a plain pointer and not deleted here, unlike the file
    // object above.
    const iface::HostSettings* settings = factory ? factory(hostContext) : nullptr;
    if (!settings) {
        logLine(4, "Kann Objekt fuer Nubo-Einstellungen nicht instanziieren");
        return std::string();
    }
    std::string text;
    if (settings->getSetting(druckvorlageSettingKey(), text) != 0)
        logLine(4, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    // The preamble may stand at any position, so leading blanks or a byte order mark do not
    // matter. XML without a preamble is treated as a path.
    if (text.find("<?xml") != std::string::npos)
        return text;
    // A text that is neither XML nor names a readable file is no template: the embedded one is used.
    if (!readTemplateFile(hostContext, text))
        return std::string();
    return text;
}

// The classic locale keeps the number free of grouping: 1234 is logged as "1234" even if the
// global locale would write "1.234".
std::string count(const char* before, std::size_t n, const char* after) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << before << n << after;
    return text.str();
}

}  // namespace

// The key is built on the first call and kept in a function-local static, whose initialisation is
// thread-safe; the returned reference stays valid for later calls.
const std::string& druckvorlageSettingKey() {
    // Kept scrambled (each byte xor 0x2A), as the host's settings keys are.
    static const std::string key = [] {
        // A plain byte list has no terminating zero. A string literal would add one, and the loop
        // below would turn it into an extra character of the key.
        static const unsigned char scrambled[] = {0x44, 0x5f, 0x48, 0x45, 0x04, 0x4e, 0x58, 0x5f,
                                                  0x49, 0x41, 0x04, 0x4e, 0x58, 0x5f, 0x49, 0x41,
                                                  0x5c, 0x45, 0x58, 0x46, 0x4b, 0x4d, 0x4f};
        std::string text;
        for (const unsigned char c : scrambled)
            text += static_cast<char>(c ^ 0x2A);
        return text;
    }();
    return key;
}

bool getPageDescription(iface::HostContext* hostContext, const unsigned char* data, uint64_t compressedSize,
                        uint64_t inflatedSize, std::string& pageDescription) {
    pageDescription.clear();
    pageDescription = externalTemplate(hostContext);
    if (!pageDescription.empty()) {
        logLine(2, "nubo::jux2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
        return true;
    }
    // uncompress writes into existing memory and does not grow the string, so the full length must
    // be there before the call.
    pageDescription.resize(static_cast<std::size_t>(inflatedSize));
    if (!data)
        return false;
    // length goes in as the capacity and comes back as the number of bytes written. A stream that
    // needs more room gives Z_BUF_ERROR and so false. The text is not cut to length afterwards, so
    // inflatedSize has to be the exact size of the inflated template.
    uLongf length = static_cast<uLongf>(static_cast<uint32_t>(inflatedSize));
    return ::uncompress(reinterpret_cast<Bytef*>(pageDescription.data()), &length, data,
                        static_cast<uLong>(static_cast<uint32_t>(compressedSize))) == Z_OK;
}

int createPdf(iface::HostContext* hostContext, iface::HostData* data, iface::PrintEngine* engine,
              nubo::print2::ObjectFactory* factory, iface::PrintContext* printContext,
              const std::vector<std::pair<std::string, std::string>>& processingInfo,
              const std::string& pageDescription, const quarinrules_54_0::IJXValidator* validator,
              bool firstBlockOnly, bool engineFlag) {
    if (!engine) {
        logLine(4, "Keine Druckkomponente vorhanden");
        return GLOBAL_UNKNOWN;
    }
    // The cast gives null both for missing data and for a list of another type, so the two cases
    // share one message and one code.
    auto* liste = data ? dynamic_cast<JUXNutzdatenListe*>(data->getNutzdaten()) : nullptr;
    if (!liste) {
        logLine(4, "Keine Nutzdaten vorhanden");
        return GLOBAL_UNKNOWN;
    }
    // An empty list is no error here: the loop does not run and the result is 0.
    std::size_t n = liste->size();
    if (firstBlockOnly && n > 1) {
        logLine(2, count("Druck erfolgt nur fuer den ersten von ", n, " Nutzdatenbloecken"));
        n = 1;
    }
    logLine(2, count("Beginne PDF-Erstellung von ", n, " Nutzdatenbloecken"));
    for (std::size_t i = 0; i < n; ++i) {
        JUXDaten& block = liste->at(i);
        // Computed from the reduced n: with firstBlockOnly and three blocks, n is 1, so the file
        // name and the engine call treat the block as a single one.
        const bool severalBlocks = n > 1;
        iface::TransferOptions* options = data->getOptions();
        // Missing options count as print mode 0, that is, no handover.
        const bool handover = options && options->getDruckModus() != 0;
        const std::string& ticket = block.getNutzdatenTicket();
        // The ticket must pass before it goes into a file name. A refusal ends the whole run, but
        // PDFs of earlier blocks are not taken back.
        if (!isTicketUsableInPdfFileName(ticket, handover, severalBlocks)) {
            logLine(4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: das Nutzdatenticket " + ticket +
                           " ist als Teil eines Dateinamens nicht zulaessig");
            logLine(2, "Beende PDF-Erstellung: Fehler sind aufgetreten");
            return UNGUELTIGER_DATEI_PFAD;
        }
        const std::string name =
            getPdfFileName(hostContext, options ? options->getPdfDateiName() : std::string(), ticket,
                           handover, severalBlocks);
        // Declared outside the try so that an engine code and a caught exception leave through the
        // same exit below. An exception from the ticket check or the name is not caught here; for
        // calls from PrintOperation::printWith, the guard there takes it.
        int result = 0;
        try {
            // The print order of the block is made here; a value it cannot order ends the block.
            PrintDaten printDaten(&block, static_cast<int>(i), static_cast<int>(n), validator,
                                  data->getOptions(), name, printContext);
            logLine(1, count("Beginn PDF-Erstellung des ", i, "-ten Nutzdatenblocks"));
            // The null argument stands where the change notice's write passes a byte vector to
            // receive the PDF.
            result = engine->renderPdf(data, &printDaten, factory, processingInfo, pageDescription,
                                       severalBlocks, nullptr, engineFlag);
            if (result != 0) {
                std::ostringstream text;
                text << "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ";
                nubo::util::writeErrorCodeName(text, result);
                logLine(4, text.str());
            }
        } catch (const std::exception& e) {
            logLine(4, std::string("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ") + e.what());
            result = GLOBAL_UNKNOWN;
        }
        if (result != 0) {
            logLine(2, "Beende PDF-Erstellung: Fehler sind aufgetreten");
            return result;
        }
        logLine(1, count("Beende PDF-Erstellung des ", i, "-ten Nutzdatenblocks: Keine Fehler"));
    }
    logLine(2, "Beende PDF-Erstellung: Keine Fehler");
    return 0;
}

}  // namespace nubo::jux2::PrintUtils
