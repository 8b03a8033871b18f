#include "util/XmlEncodingHandler.h"

#include <utility>

#include "util/CharacterTable.h"
#include "util/StringUtils.h"

namespace nubo::util::xml {

namespace {

std::string normalizedEncoding(const std::string& name) { return util::trim(toLowerUtf8(name), " \t\r\n"); }

}  // namespace

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding, SharedTranscoder transcoder)
    : transcoder(std::move(transcoder)), expectedEncoding(expectedEncoding) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encodingStr, const XMLCh* const,
                                 const XMLCh* const) {
    if (encodingStr == nullptr || *encodingStr == 0) {
        return;
    }
    encodingDeclared = true;
    if (expectedEncoding.empty()) {
        return;
    }
    encoding = toUtf8String(encodingStr, transcoder);
    if (normalizedEncoding(encoding) != normalizedEncoding(expectedEncoding)) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + encoding +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding + "\"");
    }
}

}  // namespace nubo::util::xml
