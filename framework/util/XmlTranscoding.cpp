/*
 * Converts between zero-terminated UTF-16 texts and byte strings through a Xerces transcoder, with
 * an ASCII-only copy when none is given. The overloads of each direction end in one function that
 * takes a raw transcoder pointer; the shared-pointer forms only unwrap theirs. Result texts are
 * allocated from the Xerces memory manager and given back to it by XmlChBuffer, so Xerces must be
 * initialized before the first conversion and stay so until the last filled buffer is gone.
 */
#include "util/XmlTranscoding.h"

#include <vector>

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace nubo::util::xml {

using xercesc::XMLPlatformUtils;
using xercesc::XMLTranscoder;

namespace {

constexpr XMLSize_t TRANSCODER_BLOCK_SIZE = 4096;

// Every code unit becomes one byte: itself when ASCII, '?' otherwise.
std::string asciiFallback(const XMLCh* text) {
    // Works per code unit, not per character: a surrogate pair gives two question marks, and "a"
    // followed by U+00E9 gives "a?".
    std::string out;
    for (const XMLCh* p = text; *p != 0; ++p) {
        out.push_back(*p <= 127 ? static_cast<char>(*p) : '?');
    }
    return out;
}

// True when a surrogate half stands without its partner; transcoders would write such a
// unit as an invalid byte sequence or merge it with the next character.
bool hasUnpairedSurrogate(const XMLCh* text) {
    for (const XMLCh* p = text; *p != 0; ++p) {
        if (*p >= 0xD800 && *p <= 0xDBFF) {
            // Reading p[1] stays inside the text: at worst it is the terminator, which is below
            // 0xDC00, so a high half at the very end counts as unpaired.
            if (p[1] < 0xDC00 || p[1] > 0xDFFF) {
                return true;
            }
            // Steps over the low half just matched; the next round would otherwise take it for a
            // lone one.
            ++p;
        } else if (*p >= 0xDC00 && *p <= 0xDFFF) {
            return true;
        }
    }
    return false;
}

XMLCh* allocateUnits(std::size_t count) {
    return static_cast<XMLCh*>(XMLPlatformUtils::fgMemoryManager->allocate(count * sizeof(XMLCh)));
}

}  // namespace

XmlChBuffer& XmlChBuffer::operator=(XmlChBuffer&& other) noexcept {
    // Without this check a self-move would release the text it is about to take over.
    if (this != &other) {
        reset();
        text_ = other.text_;
        other.text_ = nullptr;
    }
    return *this;
}

XmlChBuffer::~XmlChBuffer() { reset(); }

void XmlChBuffer::reset() noexcept {
    if (text_ != nullptr) {
        xercesc::XMLString::release(&text_, XMLPlatformUtils::fgMemoryManager);
        text_ = nullptr;
    }
}

std::unique_ptr<XMLTranscoder> makeTranscoder(const std::string& encodingName) {
    try {
        xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
        std::unique_ptr<XMLTranscoder> transcoder(XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            encodingName.c_str(), code, TRANSCODER_BLOCK_SIZE, XMLPlatformUtils::fgMemoryManager));
        // An unsupported encoding is reported through the code. The result is already owned here,
        // so the early return leaks nothing.
        if (code != xercesc::XMLTransService::Ok) {
            return nullptr;
        }
        return transcoder;
    } catch (const xercesc::OutOfMemoryException&) {
        return nullptr;
    }
}

SharedTranscoder makeUtf8Transcoder() { return SharedTranscoder(makeTranscoder("UTF-8")); }

std::string toUtf8String(const XMLCh* text, XMLTranscoder* transcoder) {
    if (text == nullptr || *text == 0) {
        return std::string();
    }
    if (transcoder == nullptr || hasUnpairedSurrogate(text)) {
        return asciiFallback(text);
    }
    try {
        xercesc::TranscodeToStr converted(text, xercesc::XMLString::stringLen(text), transcoder,
                                          XMLPlatformUtils::fgMemoryManager);
        const XMLByte* bytes = converted.str();
        // The copy ends at the first zero byte, so this suits encodings such as UTF-8 that have
        // none inside a text.
        return bytes == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(bytes));
    } catch (const xercesc::OutOfMemoryException&) {
        return std::string();
    } catch (const xercesc::XMLException&) {
        return asciiFallback(text);
    }
}

std::string toUtf8String(const XMLCh* text, const SharedTranscoder& transcoder) {
    return toUtf8String(text, transcoder.get());
}

XmlChBuffer fromUtf8String(const char* bytes, std::size_t length, XMLTranscoder* transcoder) {
    if (bytes == nullptr) {
        length = 0;
    }
    // One unit more than the transcoder may fill, so the terminator always fits.
    XmlChBuffer buffer(allocateUnits(length + 2));
    XMLCh* units = buffer.get();
    std::size_t produced = 0;
    if (length > 0) {
        if (transcoder == nullptr) {
            for (; produced < length; ++produced) {
                const auto byte = static_cast<unsigned char>(bytes[produced]);
                units[produced] = byte <= 127 ? byte : static_cast<XMLCh>('?');
            }
        } else {
            std::vector<unsigned char> charSizes(length + 2);
            XMLSize_t eaten = 0;
            // In UTF-8, up to three bytes give one unit and four bytes give two, so length + 1
            // units are enough: the two bytes of U+00E4 may fill three units and fill one. If this
            // throws, the buffer's destructor frees the units.
            produced = transcoder->transcodeFrom(reinterpret_cast<const XMLByte*>(bytes), length, units,
                                                 length + 1, eaten, charSizes.data());
        }
    }
    units[produced] = 0;
    return buffer;
}

XmlChBuffer fromUtf8String(const char* text, XMLTranscoder* transcoder) {
    return fromUtf8String(text, text == nullptr ? 0 : std::char_traits<char>::length(text), transcoder);
}

XmlChBuffer fromUtf8String(const std::string& text, XMLTranscoder* transcoder) {
    return fromUtf8String(text.data(), text.size(), transcoder);
}

XmlChBuffer fromUtf8String(const char* bytes, std::size_t length, const SharedTranscoder& transcoder) {
    return fromUtf8String(bytes, length, transcoder.get());
}

XmlChBuffer fromUtf8String(const char* text, const SharedTranscoder& transcoder) {
    return fromUtf8String(text, transcoder.get());
}

XmlChBuffer fromUtf8String(const std::string& text, const SharedTranscoder& transcoder) {
    return fromUtf8String(text, transcoder.get());
}

}  // namespace nubo::util::xml
