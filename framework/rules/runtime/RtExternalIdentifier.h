/*
 * Holds a field instance's path, occurrence indices and running number as one value that owns its
 * string and vector, so copying it copies the data as well. The equality and order operators make
 * it usable for searching and sorting.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/runtime/IIdentifier.h"

namespace quarinrules_54_0 {

// The framework's own value identifier of a field instance: path, indices and running number.
class RtExternalIdentifier : public IIdentifier {
public:
    explicit RtExternalIdentifier(const IIdentifier& other);
    RtExternalIdentifier(const RtExternalIdentifier& other) = default;
    RtExternalIdentifier& operator=(const RtExternalIdentifier& other) = default;
    RtExternalIdentifier(std::string path, std::vector<int> indices, int lfd);
    RtExternalIdentifier(std::string path, int firstIndex, int secondIndex, int lfd);

    const std::string& getPfadName() const override { return path_; }
    const std::vector<int>& getIndizes() const override { return indices_; }
    int getLfdNr() const override { return lfd_; }
    // Hands out a new heap object of this class; the caller has to delete it.
    IIdentifier* clone() const override { return new RtExternalIdentifier(*this); }
    // The running number takes part in operator<, so an identifier that sits in an ordered
    // container must not be changed in place.
    virtual void setLfdNr(int lfd) { lfd_ = lfd; }

    void setIndizes(std::vector<int> indices) { indices_ = std::move(indices); }

    bool operator==(const RtExternalIdentifier& other) const;
    bool operator!=(const RtExternalIdentifier& other) const { return !(*this == other); }
    // Path byte-wise, then running number, then indices element by element.
    bool operator<(const RtExternalIdentifier& other) const;

private:
    int32_t lfd_;
    std::vector<int> indices_;
    std::string path_;
};

}  // namespace quarinrules_54_0
