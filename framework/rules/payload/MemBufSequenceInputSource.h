#pragma once

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quarinrules_54_0 {

// One stream over several memory parts read one after the other; owns the part streams.
class BinMemSequenceInputStream : public xercesc::BinInputStream {
public:
    struct Part {
        std::unique_ptr<xercesc::BinInputStream> stream;
        XMLSize_t size;
        XMLSize_t position;
    };
    explicit BinMemSequenceInputStream(std::vector<Part> parts);

    XMLFilePos curPos() const override { return position_; }
    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override;
    const XMLCh* getContentType() const override { return nullptr; }

private:
    std::vector<Part> parts_;
    XMLSize_t totalSize_ = 0;
    XMLSize_t position_ = 0;
    std::size_t current_ = 0;
};

// An input source over caller-owned memory parts (not copied), parsed as one document.
class MemBufSequenceInputSource : public xercesc::InputSource {
public:
    explicit MemBufSequenceInputSource(const XMLCh* systemId);
    void addBuffer(const char* data, std::size_t length);
    xercesc::BinInputStream* makeStream() const override;
    void setEncoding(const XMLCh* const encoding) override;

private:
    std::vector<std::unique_ptr<xercesc::MemBufInputSource>> parts_;
    std::vector<std::size_t> sizes_;
};

}  // namespace quarinrules_54_0
