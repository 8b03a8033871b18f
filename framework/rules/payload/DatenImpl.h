#pragma once

#include "rules/runtime/IDaten.h"
#include "rules/runtime/RtExternalIdentifier.h"

#include <map>
#include <string>

namespace quarinrules_54_0 {

// In-memory data set: identifier -> value text, in identifier order.
class DatenImpl : public IDaten {
public:
    using Map = std::map<RtExternalIdentifier, std::string>;

    std::string getWert(const IIdentifier& identifier) const override;
    std::string getIndexPfad(const IIdentifier& identifier) const override;
    IDatenIterator* iterator() const override;
    // Keeps the first value stored for an identifier.
    void addWert(const IIdentifier& identifier, std::string value) override;

    std::size_t size() const { return werte_.size(); }
    const Map& getEntries() const { return werte_; }

private:
    Map werte_;
};

// Walks a DatenImpl in key order; the data set must outlive it.
class DatenIteratorImpl : public IDatenIterator {
public:
    DatenIteratorImpl(DatenImpl::Map::const_iterator current, DatenImpl::Map::const_iterator end,
                      const DatenImpl* daten)
        : current_(current), end_(end), daten_(daten) {}
    bool isValid() const override { return current_ != end_; }
    void next() override { ++current_; }
    const IIdentifier& getIdentifier() const override { return current_->first; }
    std::string getWert() const override { return daten_->getWert(current_->first); }

private:
    DatenImpl::Map::const_iterator current_;
    DatenImpl::Map::const_iterator end_;
    const DatenImpl* daten_;
};

// Index-path text of an identifier, as "/[4]/GW1[1]/Lage[2]/Str[3]".
std::string formatIndexPfad(const IIdentifier& identifier);

}  // namespace quarinrules_54_0
