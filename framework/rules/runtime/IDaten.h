#pragma once

#include <string>

#include "rules/runtime/IIdentifier.h"

namespace quarinrules_54_0 {

// Walks the values of an IDaten.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;
    virtual bool isValid() const = 0;
    virtual void next() = 0;
    virtual const IIdentifier& getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

// The payload values being checked, addressed by identifier.
class IDaten {
public:
    virtual ~IDaten() = default;
    // Empty when the instance has no value.
    virtual std::string getWert(const IIdentifier& identifier) const = 0;
    virtual std::string getIndexPfad(const IIdentifier& identifier) const = 0;
    // A new iterator over all values, owned by the caller.
    virtual IDatenIterator* iterator() const = 0;
    virtual void addWert(const IIdentifier& identifier, std::string value) = 0;
};

}  // namespace quarinrules_54_0
