#include "rules/payload/UniversalStringTranscoder.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace quarinrules_54_0 {

UniversalStringTranscoder::UniversalStringTranscoder() {
    try {
        static const XMLCh utf8Name[] = {'U', 'T', 'F', '-', '8', 0};
        xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
        transcoder_.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            utf8Name, code, 4096, xercesc::XMLPlatformUtils::fgMemoryManager));
        if (code != xercesc::XMLTransService::Ok || !transcoder_) {
            throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
        }
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::runtime_error("Could not create transcoder: Out of memory");
    }
}

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text) const {
    return toUtf8(text, text == nullptr ? 0 : xercesc::XMLString::stringLen(text));
}

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text, std::size_t length) const {
    std::string out;
    appendUtf8(out, text, length);
    return out;
}

void UniversalStringTranscoder::appendUtf8(std::string& out, const XMLCh* text, std::size_t length) const {
    // Plain ASCII is its own UTF-8.
    std::size_t ascii = 0;
    while (ascii < length && text[ascii] < 0x80) {
        ++ascii;
    }
    if (ascii == length) {
        const std::size_t offset = out.size();
        out.resize(offset + length);
        for (std::size_t i = 0; i < length; ++i) {
            out[offset + i] = static_cast<char>(text[i]);
        }
        return;
    }
    // The transcoder works in blocks; feed it until every character is consumed.
    std::size_t done = 0;
    while (done < length) {
        std::size_t chunk = std::min<std::size_t>(length - done, 1024);
        if (done + chunk < length && text[done + chunk - 1] >= 0xD800 && text[done + chunk - 1] <= 0xDBFF) {
            ++chunk;  // keep a surrogate pair together
        }
        const std::size_t offset = out.size();
        out.resize(offset + chunk * 4 + 1);
        XMLSize_t eaten = 0;
        const XMLSize_t produced =
            transcoder_->transcodeTo(text + done, chunk, reinterpret_cast<XMLByte*>(&out[offset]),
                                     chunk * 4 + 1, eaten, xercesc::XMLTranscoder::UnRep_Throw);
        out.resize(offset + produced);
        if (eaten == 0) {
            break;
        }
        done += eaten;
    }
}

}  // namespace quarinrules_54_0
