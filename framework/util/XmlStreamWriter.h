// Forward-only XML writer appending to a caller-owned text.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

namespace nubo::util::xml {

class XmlStreamWriterException : public std::runtime_error {
public:
    explicit XmlStreamWriterException(const std::string& message) : std::runtime_error(message) {}
};

// Start tags are closed lazily so that attributes can follow them. Texts are written as the
// bytes given (no transcoding); names are not validated. With indentation on, tags start on
// a new line (CR LF) indented by one tab per open element.
class XmlStreamWriter {
public:
    XmlStreamWriter(std::string& output, const std::string& encoding, bool indent);
    XmlStreamWriter(const XmlStreamWriter&) = delete;
    XmlStreamWriter& operator=(const XmlStreamWriter&) = delete;

    void setDefaultNamespace(const std::string& namespaceUri);
    // With true no declaration of the default namespace is ever written.
    void setDefaultNamespaceDeclared(bool declared);
    // Registers or replaces the prefix of a namespace; writes no declaration.
    void setPrefix(const std::string& prefix, const std::string& namespaceUri);

    void writeStartDocument();
    void writeStartDocument(const std::string& version);
    void writeEndDocument();

    void writeStartElement(const std::string& name);
    void writeStartElementNs(const std::string& namespaceUri, const std::string& name);
    void writeEmptyElement(const std::string& name);
    void writeEmptyElementNs(const std::string& namespaceUri, const std::string& name);
    void writeEmptyElement(const std::string& prefix, const std::string& namespaceUri,
                           const std::string& name);
    void writeEndElement();
    void writeTextElement(const std::string& name, const std::string& text);
    void writeTextElementNs(const std::string& namespaceUri, const std::string& name,
                            const std::string& text);
    void writeOptionalTextElement(const std::string& name, const std::string& text);
    void writeOptionalTextElementNs(const std::string& namespaceUri, const std::string& name,
                                    const std::string& text);

    void writeAttribute(const std::string& name, const std::string& value);
    void writeAttributeNs(const std::string& namespaceUri, const std::string& name, const std::string& value);
    void writeAttribute(const std::string& prefix, const std::string& namespaceUri, const std::string& name,
                        const std::string& value);
    void writeNamespace(const std::string& prefix, const std::string& namespaceUri);
    void writeDefaultNamespace(const std::string& namespaceUri);

    void writeCharacters(const std::string& text);
    void writeRaw(const std::string& text);
    void writeRaw(const char* text, std::size_t length);
    void writeCData(const std::string& text);
    void writeComment(const std::string& text);
    void writeDtd(const std::string& text);
    void writeProcessingInstruction(const std::string& target, const std::string& data);
    void writeProcessingInstruction(const std::string& target);

private:
    enum : int { NO_TAG = 0, EMPTY_TAG = 1, START_TAG = 2 };

    void write(const char* text, std::size_t length);
    void write(const std::string& text) { write(text.data(), text.size()); }
    void writeEscaped(const std::string& text, bool attribute);
    void closePendingTag();
    void writeLineBreak();
    void startTag(const std::string& qualifiedName);
    void emptyTag(const std::string& qualifiedName);
    void declareDefaultNamespace();
    // Prefix for a namespace URI: empty for the default namespace, else the registered one.
    const std::string& prefixOf(const std::string& namespaceUri) const;
    static std::string qualify(const std::string& prefix, const std::string& name);

    std::string encoding;
    std::string& output;
    std::deque<std::string> openElements;
    std::map<std::string, std::string> namespacePrefixes;
    std::string defaultNamespace;
    bool defaultNamespaceDeclared = false;
    int pendingTag = NO_TAG;
    bool indent;
    bool hasOutput = false;
    bool afterChildElement = false;
};

}  // namespace nubo::util::xml
