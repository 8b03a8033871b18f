#pragma once

#include "rules/runtime/IIdentifier.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include <utility>
#include <vector>
#include <xercesc/sax2/DefaultHandler.hpp>

namespace quarinrules_54_0 {

class IDaten;
class ILogger;
class IMivoDaten;
class ISteuerungsInformation;

// A reading error: code and message.
using Einlesefehler = std::pair<std::string, std::string>;

// Where a read delivers its results; every pointer is the caller's.
struct XMLReaderTarget {
    ISteuerungsInformation* steuerungsInformation = nullptr;
    IDaten* daten = nullptr;
    std::map<std::string, std::string> attribute;
    IDaten* aliasDaten = nullptr;
    IMivoDaten* mivoDaten = nullptr;
};

// Identifier of a value read from a payload: path and indices, no running number.
class JXMLIdentifierImpl : public IIdentifier {
public:
    JXMLIdentifierImpl(std::string path, std::vector<int> indices)
        : path_(std::move(path)), indices_(std::move(indices)) {}
    const std::string& getPfadName() const override { return path_; }
    const std::vector<int>& getIndizes() const override { return indices_; }
    int getLfdNr() const override { return -2; }
    IIdentifier* clone() const override { return new JXMLIdentifierImpl(*this); }

private:
    std::string path_;
    std::vector<int> indices_;
};

// How a form's payload is read; every option not named is off.
struct JXMLReaderOptions {
    // The form's Datenart; fallback for the control item "art".
    std::string datenart{};
    // Name of the document root when it differs from the Datenart; only whether it is empty matters.
    std::string rootElementName{};
    // The document root is the first path level.
    bool rootGroupLevelAsRoot = false;
    // With rootGroupLevelAsRoot: the name of that first level instead of the root's own, unless the root is
    // "Anhaenge"; empty keeps the root's own name.
    std::string rootGroupName{};
    // The payload is parsed between "<Nutzdaten>" and "</Nutzdaten>".
    bool wrapInNutzdaten = false;
    // Mivo id, verification id and reference ids go to the target's Mivo data.
    bool readMivoDaten = false;
};

class IXMLReader {
public:
    virtual ~IXMLReader() = default;
    virtual void read(const std::string& payload, XMLReaderTarget& target, ILogger* logger,
                      std::vector<Einlesefehler>* errors) const = 0;
    // The same over caller-owned bytes; by default through a copy.
    virtual void read(const char* payload, std::size_t length, XMLReaderTarget& target, ILogger* logger,
                      std::vector<Einlesefehler>* errors) const {
        read(payload != nullptr && length != 0 ? std::string(payload, length) : std::string(), target, logger,
             errors);
    }
};

// Reads a payload document (one SAX pass) into the target. Format violations are appended to the error
// vector; a document that is not well-formed throws XMLException.
class JXMLReader : public IXMLReader {
public:
    explicit JXMLReader(JXMLReaderOptions options);

    void read(const std::string& payload, XMLReaderTarget& target, ILogger* logger,
              std::vector<Einlesefehler>* errors) const override;
    void read(const char* payload, std::size_t length, XMLReaderTarget& target, ILogger* logger,
              std::vector<Einlesefehler>* errors) const override;

    // Reading from the events of an enclosing parse: the handler for the payload's content, then
    // finishReading once it got the whole content without a failure. A reader that wraps its payload
    // names the wrapper element, whose start and end the handler gets around the content.
    std::unique_ptr<xercesc::DefaultHandler> contentHandler(XMLReaderTarget& target, ILogger* logger,
                                                            std::vector<Einlesefehler>* errors) const;
    // "Nutzdaten" when the payload is read wrapped, else null.
    const XMLCh* contentWrapper() const;
    void finishReading(const XMLReaderTarget& target, ILogger* logger) const;

private:
    JXMLReaderOptions options_;
    std::string systemId_;
};

// Identifier text of the reader's debug dump, as "/[]/GW1[1]/Lage[1]/E7401121[1]".
std::string readerDumpIdentifier(const IIdentifier& identifier);

}  // namespace quarinrules_54_0
