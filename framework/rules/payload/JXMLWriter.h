#pragma once

#include <map>
#include <string>
#include <utility>

namespace quarinrules_54_0 {

class IDaten;
class ILogger;
class IMetaDatenartVZApp;
class IMivoDaten;

// The caller's writer mode.
class XMLWriterModus {
public:
    XMLWriterModus() = default;
    XMLWriterModus(std::string vorsatzText, bool escape)
        : vorsatz(std::move(vorsatzText)), escapeValues(escape) {}
    virtual ~XMLWriterModus() = default;

    // Must be empty.
    std::string vorsatz;
    // Field values are escaped.
    bool escapeValues = true;
};

// Writes a data set as a payload document.
class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;
    // zusatzDaten: null or empty; mivoDaten may be null; the logger is not used.
    virtual std::string write(const IDaten& daten, const std::map<std::string, std::string>* zusatzDaten,
                              const IMivoDaten* mivoDaten, const XMLWriterModus& parameter,
                              ILogger* logger) const = 0;
};

// Payload writer of a form: orders the values by the meta data and refuses occurrence gaps. Every
// failure is a std::invalid_argument.
class JXMLWriter : public IXMLWriter {
public:
    // The meta model is not owned; an H model (Z94DV false) is refused.
    explicit JXMLWriter(const IMetaDatenartVZApp* meta);

    std::string write(const IDaten& daten, const std::map<std::string, std::string>* zusatzDaten,
                      const IMivoDaten* mivoDaten, const XMLWriterModus& parameter,
                      ILogger* logger) const override;

private:
    const IMetaDatenartVZApp* meta_;
};

// The five XML special characters, byte by byte, as entity references.
std::string xmlEscape(const std::string& text);
// Byte -> entity reference of the five special characters.
std::map<char, std::string> buildXmlEntityTable();

}  // namespace quarinrules_54_0
