// Conversions between Xerces-C UTF-16 texts (XMLCh) and std::string through Xerces transcoders.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XercesDefs.hpp>

namespace nubo::util::xml {

// A transcoder shared by a reader state, its handlers and its result sets.
using SharedTranscoder = std::shared_ptr<xercesc::XMLTranscoder>;

// Owns one XMLCh text allocated from the Xerces memory manager.
class XmlChBuffer {
public:
    XmlChBuffer() noexcept = default;
    // Adopts a text allocated from the Xerces memory manager (may be null).
    explicit XmlChBuffer(XMLCh* text) noexcept : text_(text) {}
    XmlChBuffer(XmlChBuffer&& other) noexcept : text_(other.text_) { other.text_ = nullptr; }
    XmlChBuffer& operator=(XmlChBuffer&& other) noexcept;
    XmlChBuffer(const XmlChBuffer&) = delete;
    XmlChBuffer& operator=(const XmlChBuffer&) = delete;
    ~XmlChBuffer();

    const XMLCh* get() const noexcept { return text_; }
    XMLCh* get() noexcept { return text_; }
    bool empty() const noexcept { return text_ == nullptr; }

private:
    void reset() noexcept;

    XMLCh* text_ = nullptr;
};

// A new transcoder for the encoding (block size 4096), or null when Xerces cannot make one.
std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(const std::string& encodingName);

// A shared transcoder for "UTF-8" (null when none can be made).
SharedTranscoder makeUtf8Transcoder();

// Converts a zero-terminated XMLCh text; a null or empty text gives the empty string.
// When the transcoder fails (or is null, or the text holds an unpaired surrogate), every code
// unit above 127 becomes '?'.
std::string toUtf8String(const XMLCh* text, xercesc::XMLTranscoder* transcoder);
std::string toUtf8String(const XMLCh* text, const SharedTranscoder& transcoder);

// Converts bytes in the transcoder's encoding into a zero-terminated XMLCh text (never an empty
// holder). A null text counts as the empty text. Without a transcoder, bytes up to 127 are
// copied and every other byte becomes '?'. Undecodable input throws the transcoder's XMLException.
XmlChBuffer fromUtf8String(const char* bytes, std::size_t length, xercesc::XMLTranscoder* transcoder);
XmlChBuffer fromUtf8String(const char* text, xercesc::XMLTranscoder* transcoder);
XmlChBuffer fromUtf8String(const std::string& text, xercesc::XMLTranscoder* transcoder);
XmlChBuffer fromUtf8String(const char* bytes, std::size_t length, const SharedTranscoder& transcoder);
XmlChBuffer fromUtf8String(const char* text, const SharedTranscoder& transcoder);
XmlChBuffer fromUtf8String(const std::string& text, const SharedTranscoder& transcoder);

}  // namespace nubo::util::xml
