/*
 * Parses a payload with a Xerces SAX2 parser in one pass and leaves the interpretation of the
 * events to a JXMLNutzdatenHandler built over the caller's target. The pointer overload of read
 * does the work and the string overload forwards to it. A failed parse leaves as an XMLException,
 * while a successful one ends in finishReading, which writes a debug dump of the target. A caller
 * that is already inside a larger parse takes contentHandler and contentWrapper instead and calls
 * finishReading itself at the end.
 */
#include "rules/payload/JXMLReader.h"

#include "rules/payload/ISteuerungsInformation.h"
#include "rules/payload/JXMLNutzdatenHandler.h"
#include "rules/payload/MemBufSequenceInputSource.h"
#include "rules/payload/XMLException.h"
#include "rules/runtime/IDaten.h"
#include "rules/runtime/ILogger.h"
#include "rules/runtime/RuntimeConstants.h"
#include "util/XmlInputGuards.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace quarinrules_54_0 {

namespace {
const char WRAP_BEGIN[] = "<Nutzdaten>";
const char WRAP_END[] = "</Nutzdaten>";

// Splits at every '/', dropping only the empty piece before a leading slash. "/GW1/Lage" gives GW1
// and Lage, and an empty path gives no pieces. Empty pieces further in are kept, so "GW1//Lage"
// gives three.
std::vector<std::string> pathPieces(const std::string& path) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = path.find('/', start);
        std::string piece =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!(start == 0 && piece.empty())) {
            pieces.push_back(std::move(piece));
        }
        if (slash == std::string::npos) {
            return pieces;
        }
        start = slash + 1;
    }
}

// Lists identifiers only; the values themselves do not appear in the dump. Both the control data
// and the value container of the target are dereferenced, so neither may be null.
std::string dumpText(const XMLReaderTarget& target) {
    const std::string art = target.steuerungsInformation->getArt();
    const std::string version = target.steuerungsInformation->getVersion();
    std::string out =
        READER_TESTFALL_BEGIN + art + "-" + version + "\" " + READER_TESTFALL_METHOD + READER_DATEN_BEGIN;
    std::unique_ptr<IDatenIterator> it(target.daten->iterator());
    for (; it->isValid(); it->next()) {
        out += READER_FELD_NAME + readerDumpIdentifier(it->getIdentifier()) + READER_FELD_END;
    }
    out += READER_DATEN_END + READER_ERGEBNIS_BEGIN + READER_ERGEBNIS_END + READER_TESTFALL_END;
    return out;
}
}  // namespace

std::string readerDumpIdentifier(const IIdentifier& identifier) {
    const std::vector<std::string> pieces = pathPieces(identifier.getPfadName());
    const std::vector<int>& indices = identifier.getIndizes();
    const int lfd = identifier.getLfdNr();
    // -2 is what JXMLIdentifierImpl returns for "no running number"; it prints as empty brackets.
    std::string out = "/[" + (lfd == -2 ? std::string() : std::to_string(lfd)) + "]";
    const bool twoLevels = pieces.size() >= 2 && indices.size() >= 2;
    // With as many indices as names, each name gets its own. With exactly two indices for a longer
    // path, they belong to the first and last name and the middle stays blank: GW1, Lage, E7401121
    // with 1 and 4 gives "/[]/GW1[1]/Lage[]/E7401121[4]".
    if (twoLevels && (indices.size() == pieces.size() || indices.size() == 2)) {
        const bool matching = indices.size() == pieces.size();
        out += "/" + pieces.front() + "[" + std::to_string(indices.front()) + "]/";
        for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
            out += pieces[i] + "[" + (matching ? std::to_string(indices[i]) : std::string()) + "]/";
        }
        out += pieces.back() + "[" + std::to_string(indices.back()) + "]";
        return out;
    }
    // Other shapes are paired from the left up to the longer list, with blanks where one runs out:
    // the single name GW1 with indices 1 and 2 gives "/[]/GW1[1]/[2]".
    const std::size_t n = std::max(pieces.size(), indices.size());
    for (std::size_t i = 0; i < n; ++i) {
        out += "/" + (i < pieces.size() ? pieces[i] : std::string()) + "[" +
               (i < indices.size() ? std::to_string(indices[i]) : std::string()) + "]";
    }
    return out;
}

JXMLReader::JXMLReader(JXMLReaderOptions options) : options_(std::move(options)) {}

void JXMLReader::read(const std::string& payload, XMLReaderTarget& target, ILogger* logger,
                      std::vector<Einlesefehler>* errors) const {
    read(payload.data(), payload.size(), target, logger, errors);
}

void JXMLReader::read(const char* data, std::size_t length, XMLReaderTarget& target, ILogger* logger,
                      std::vector<Einlesefehler>* errors) const {
    // A zero length replaces the pointer by an empty literal, so a null pointer with length 0
    // reaches the check below as an ordinary empty payload.
    const std::string_view payload(length != 0 ? data : "", length);
    if (payload.empty()) {
        throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
    }
    using xercesc::XMLUni;
    std::unique_ptr<xercesc::SAX2XMLReader> parser(
        xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager));
    // Set before parsing: no schema or DTD validation and no loading of external definitions.
    // Namespace processing stays on, which is what fills the local names handed to startElement.
    parser->setFeature(XMLUni::fgXercesSchema, false);
    parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    parser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    parser->setFeature(XMLUni::fgXercesLoadSchema, false);

    // Doubles as the failure flag: the code after the parse treats an empty text as success.
    std::string errorText;
    {
        JXMLNutzdatenHandler handler(target, logger, errors, options_);
        parser->setContentHandler(&handler);
        parser->setErrorHandler(&handler);
        parser->setLexicalHandler(&handler);
        parser->setEntityResolver(&handler);

        // The source is assembled from up to three buffers, so the wrapper tags go around the
        // payload without building a joined string here.
        static const XMLCh noSystemId[] = {0};
        MemBufSequenceInputSource source(noSystemId);
        if (options_.wrapInNutzdaten) {
            source.addBuffer(WRAP_BEGIN, sizeof(WRAP_BEGIN) - 1);
        }
        source.addBuffer(payload.data(), payload.size());
        if (options_.wrapInNutzdaten) {
            source.addBuffer(WRAP_END, sizeof(WRAP_END) - 1);
        }
        UniversalStringTranscoder transcoder;
        try {
            // The prolog is only checked for an unwrapped payload. Between the wrapper tags a
            // DOCTYPE would stand inside an element, where XML does not allow one.
            if (!options_.wrapInNutzdaten && nubo::util::xml::prologHasDoctype(payload)) {
                errorText = "Eine DOCTYPE-Deklaration ist nicht zulaessig";
            } else {
                parser->parse(source);
            }
        } catch (const xercesc::SAXParseException& e) {
            errorText = transcoder.toUtf8(e.getMessage());
        } catch (const xercesc::XMLException& e) {
            errorText = transcoder.toUtf8(e.getMessage());
        } catch (...) {
            // Also catches whatever else leaves the parse, so the caller sees a single exception
            // type for parse failures.
            errorText = "Unexpected Exception\n";
        }
        // The handler is a local of this block and the parser outlives it, so the parser must let
        // go of it first.
        parser->setContentHandler(nullptr);
        parser->setErrorHandler(nullptr);
        parser->setLexicalHandler(nullptr);
        parser->setEntityResolver(nullptr);
    }
    parser.reset();
    if (errorText.empty()) {
        finishReading(target, logger);
    }
    if (!errorText.empty()) {
        throw XMLException("", "", "", "Fehler beim Parsen des jXMLs: " + errorText);
    }
}

std::unique_ptr<xercesc::DefaultHandler> JXMLReader::contentHandler(
    XMLReaderTarget& target, ILogger* logger, std::vector<Einlesefehler>* errors) const {
    return std::make_unique<JXMLNutzdatenHandler>(target, logger, errors, options_);
}

// The returned array is static and zero-terminated; the caller must not free it.
const XMLCh* JXMLReader::contentWrapper() const {
    static const XMLCh nutzdaten[] = {'N', 'u', 't', 'z', 'd', 'a', 't', 'e', 'n', 0};
    return options_.wrapInNutzdaten ? nutzdaten : nullptr;
}

// The logger must not be null. The dump is built only when debug output is on, and a
// std::exception raised while building it is logged instead of failing a read that has already
// succeeded.
void JXMLReader::finishReading(const XMLReaderTarget& target, ILogger* logger) const {
    if (!logger->isDebugEnabled()) {
        return;
    }
    std::string prefix = READER_ERGEBNIS_TITLE + target.steuerungsInformation->getArt() + "_" +
                         target.steuerungsInformation->getVersion() + "): ";
    try {
        logger->debug(prefix + dumpText(target));
    } catch (const std::exception& e) {
        logger->debug(prefix + READER_DEBUG_FAILURE + e.what());
    }
}

}  // namespace quarinrules_54_0
