/*
 * Compares the encoding named in an XML declaration with the expected one, at two moments.
 * checkDeclaration looks at the raw bytes and can refuse them before parsing, while XMLDecl does
 * the same with what the parser reports. Both store the name in encoding and leave the decision to
 * refuseUnexpected, which reads that member for the comparison and the message.
 */
#include "util/XmlEncodingHandler.h"

#include <utility>

#include "util/CharacterTable.h"
#include "util/StringUtils.h"

namespace nubo::util::xml {

namespace {

std::string normalizedEncoding(const std::string& name) { return util::trim(toLowerUtf8(name), " \t\r\n"); }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isEncodingNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// The value of the encoding declaration in the XML declaration at the start of the bytes, or empty.
std::string declaredEncoding(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    // The white space after the target is required, so a processing instruction whose target
    // merely begins with xml is not taken for the declaration.
    if (bytes.substr(0, 5) != "<?xml" || bytes.size() < 6 || !isSpace(bytes[5]))
        return {};
    const std::size_t close = bytes.find("?>");
    if (close == std::string_view::npos)
        return {};
    const std::string_view declaration = bytes.substr(0, close);
    std::size_t at = declaration.find("encoding");
    // The index at - 1 is valid, since six checked characters come before any hit. The space test
    // rejects a longer word that ends in "encoding".
    if (at == std::string_view::npos || !isSpace(declaration[at - 1]))
        return {};
    // Steps over the eight letters of "encoding".
    at += 8;
    while (at < declaration.size() && isSpace(declaration[at]))
        ++at;
    if (at >= declaration.size() || declaration[at] != '=')
        return {};
    ++at;
    while (at < declaration.size() && isSpace(declaration[at]))
        ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return {};
    const char quote = declaration[at++];
    const std::size_t end = declaration.find(quote, at);
    if (end == std::string_view::npos || end == at)
        return {};
    const std::string_view name = declaration.substr(at, end - at);
    for (const char c : name)
        if (!isEncodingNameChar(c))
            return {};
    return std::string(name);
}

}  // namespace

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding, SharedTranscoder transcoder)
    : transcoder(std::move(transcoder)), expectedEncoding(expectedEncoding) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encodingStr, const XMLCh* const,
                                 const XMLCh* const) {
    if (encodingStr == nullptr || *encodingStr == 0) {
        return;
    }
    encodingDeclared = true;
    // Without an expectation the declaration is only noted; encoding keeps its initial value.
    if (expectedEncoding.empty()) {
        return;
    }
    encoding = toUtf8String(encodingStr, transcoder);
    refuseUnexpected();
}

void XmlEncodingHandler::checkDeclaration(std::string_view bytes) {
    if (expectedEncoding.empty())
        return;
    const std::string declared = declaredEncoding(bytes);
    // A match records nothing here; XMLDecl does that when the parser reports the declaration.
    if (declared.empty() || normalizedEncoding(declared) == normalizedEncoding(expectedEncoding))
        return;
    // The members are set before the throw, because the message is built from them and the getters
    // then show the refused name.
    encodingDeclared = true;
    encoding = declared;
    refuseUnexpected();
}

void XmlEncodingHandler::refuseUnexpected() const {
    if (normalizedEncoding(encoding) != normalizedEncoding(expectedEncoding)) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + encoding +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding + "\"");
    }
}

}  // namespace nubo::util::xml
