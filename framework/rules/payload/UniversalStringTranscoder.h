/*
 * Declares the converter from Xerces text to UTF-8 strings: toUtf8 returns a new string, while
 * appendUtf8 extends one the caller already has.
 */
#pragma once

#include <xercesc/util/TransService.hpp>

#include <cstddef>
#include <memory>
#include <string>

namespace quarinrules_54_0 {

// XMLCh text to UTF-8.
class UniversalStringTranscoder {
public:
    UniversalStringTranscoder();
    std::string toUtf8(const XMLCh* text) const;
    std::string toUtf8(const XMLCh* text, std::size_t length) const;
    void appendUtf8(std::string& out, const XMLCh* text, std::size_t length) const;

private:
    // Sole owner of the transcoder, which makes the class non-copyable.
    std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

}  // namespace quarinrules_54_0
