/*
 * Converts Xerces XMLCh text, which is UTF-16, to UTF-8. Both toUtf8 overloads end in appendUtf8,
 * which works in three stages: a fast copy of leading ASCII, its own encoding up to the first
 * surrogate, then the Xerces transcoder for the remainder. Each stage starts at the unit where the
 * one before it stopped. Xerces must be initialised before an object is constructed, because the
 * constructor uses its global transcoding service.
 */
#include "rules/payload/UniversalStringTranscoder.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace quarinrules_54_0 {

UniversalStringTranscoder::UniversalStringTranscoder() {
    try {
        static const XMLCh utf8Name[] = {'U', 'T', 'F', '-', '8', 0};
        xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
        transcoder_.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            utf8Name, code, 4096, xercesc::XMLPlatformUtils::fgMemoryManager));
        // The status and the pointer are both checked, so construction does not succeed without a
        // transcoder.
        if (code != xercesc::XMLTransService::Ok || !transcoder_) {
            throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
        }
    } catch (const xercesc::OutOfMemoryException&) {
        // The Xerces exception is not a std::exception; callers get a std::runtime_error as for
        // the other failure.
        throw std::runtime_error("Could not create transcoder: Out of memory");
    }
}

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text) const {
    // A null text counts as length 0, and appendUtf8 then returns before it reads through the
    // pointer.
    return toUtf8(text, text == nullptr ? 0 : xercesc::XMLString::stringLen(text));
}

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text, std::size_t length) const {
    std::string out;
    appendUtf8(out, text, length);
    return out;
}

void UniversalStringTranscoder::appendUtf8(std::string& out, const XMLCh* text, std::size_t length) const {
    // Plain ASCII is its own UTF-8: it is narrowed in blocks while a block holds nothing else.
    const std::size_t start = out.size();
    out.resize(start + length);
    char* narrow = out.data() + start;
    constexpr std::size_t kBlock = 16;
    std::size_t ascii = 0;
    for (; ascii + kBlock <= length; ascii += kBlock) {
        // OR-ing the units tests 16 of them with one comparison: a single unit of 0x80 or more
        // leaves a bit set that lifts the result to at least 0x80.
        XMLCh bits = 0;
        for (std::size_t k = 0; k < kBlock; ++k) {
            bits |= text[ascii + k];
        }
        if (bits >= 0x80) {
            break;
        }
        for (std::size_t k = 0; k < kBlock; ++k) {
            narrow[ascii + k] = static_cast<char>(text[ascii + k]);
        }
    }
    for (; ascii < length && text[ascii] < 0x80; ++ascii) {
        narrow[ascii] = static_cast<char>(text[ascii]);
    }
    if (ascii == length) {
        return;
    }
    // Characters below the surrogates are encoded here; from the first surrogate on the transcoder takes
    // over.
    out.resize(start + ascii + (length - ascii) * 3);
    char* to = out.data() + start + ascii;
    std::size_t done = ascii;
    // Example: 0xE4 takes the two-byte branch and gives 0xC0 | 3 = 0xC3, then 0x80 | 0x24 = 0xA4.
    for (; done < length; ++done) {
        const auto c = static_cast<uint32_t>(text[done]);
        if (c < 0x80) {
            *to++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *to++ = static_cast<char>(0xC0 | (c >> 6));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0xD800 || c > 0xDFFF) {
            *to++ = static_cast<char>(0xE0 | (c >> 12));
            *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            break;
        }
    }
    // The buffer was sized for three bytes per unit, the most this loop writes; cut it back to
    // what was written.
    out.resize(static_cast<std::size_t>(to - out.data()));
    if (done == length) {
        return;
    }
    // The transcoder works in blocks; feed it until every character is consumed.
    while (done < length) {
        std::size_t chunk = std::min<std::size_t>(length - done, 1024);
        // If unit 1024 of a chunk is a high surrogate, the chunk grows to 1025 units.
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
        // Without progress the same call would repeat for ever.
        if (eaten == 0) {
            break;
        }
        done += eaten;
    }
}

}  // namespace quarinrules_54_0
