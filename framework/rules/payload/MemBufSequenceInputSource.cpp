/*
 * Lets a Xerces parser read several separate memory buffers as one continuous document. Each added
 * buffer gets a source of its own; makeStream opens one stream per source, in the order of adding,
 * and the joined stream drains them in turn. The bytes stay with the caller.
 */
#include "rules/payload/MemBufSequenceInputSource.h"

#include <algorithm>

namespace quarinrules_54_0 {

BinMemSequenceInputStream::BinMemSequenceInputStream(std::vector<Part> parts) : parts_(std::move(parts)) {
    for (const Part& p : parts_) {
        totalSize_ += p.size;
    }
}

XMLSize_t BinMemSequenceInputStream::readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) {
    // Capped by what is left overall. With parts of 3 and 5 bytes, a request for 6 takes 3 from
    // each; the next yields 2, and then 0, the end of input for Xerces.
    const XMLSize_t n = std::min(maxToRead, totalSize_ - position_);
    XMLSize_t done = 0;
    while (done < n && current_ < parts_.size()) {
        Part& part = parts_[current_];
        if (part.position >= part.size) {
            ++current_;
            continue;
        }
        const XMLSize_t got =
            part.stream->readBytes(toFill + done, std::min(n - done, part.size - part.position));
        // A part that runs dry before its stated size is passed over; retrying it would loop
        // forever.
        if (got == 0) {
            ++current_;
            continue;
        }
        part.position += got;
        done += got;
    }
    position_ += done;
    return done;
}

MemBufSequenceInputSource::MemBufSequenceInputSource(const XMLCh* systemId) { setSystemId(systemId); }

void MemBufSequenceInputSource::addBuffer(const char* data, std::size_t length) {
    auto part = std::make_unique<xercesc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(data), length,
                                                             getSystemId(), false);
    // Each part is read in place: the buffers outlive the parse.
    part->setCopyBufToStream(false);
    // Covers parts added after setEncoding, which itself reaches only those already present.
    if (getEncoding() != nullptr) {
        part->setEncoding(getEncoding());
    }
    parts_.push_back(std::move(part));
    sizes_.push_back(length);
}

xercesc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
    std::vector<BinMemSequenceInputStream::Part> streams;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        streams.push_back({std::unique_ptr<xercesc::BinInputStream>(parts_[i]->makeStream()), sizes_[i], 0});
    }
    return new BinMemSequenceInputStream(std::move(streams));
}

void MemBufSequenceInputSource::setEncoding(const XMLCh* const encoding) {
    InputSource::setEncoding(encoding);
    for (auto& part : parts_) {
        part->setEncoding(encoding);
    }
}

}  // namespace quarinrules_54_0
