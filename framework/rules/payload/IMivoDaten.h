#pragma once

#include "rules/runtime/IIdentifier.h"

#include <string>

namespace quarinrules_54_0 {

// Walks the (identifier, reference id) entries of Mivo data.
class IMivoDatenIterator {
public:
    virtual ~IMivoDatenIterator() = default;
    virtual bool isValid() const = 0;
    virtual void next() = 0;
    virtual const IIdentifier& getIdentifier() const = 0;
    virtual std::string getReferenzId() const = 0;
};

// Mivo data of a data block: Mivo id, verification id and a reference id per field instance.
class IMivoDaten {
public:
    virtual ~IMivoDaten() = default;
    // Empty when the instance has none.
    virtual std::string getReferenzId(const IIdentifier& identifier) const = 0;
    virtual void setReferenzId(const IIdentifier& identifier, const std::string& referenzId) = 0;
    virtual std::string getMivoId() const = 0;
    virtual void setMivoId(const std::string& id) = 0;
    virtual std::string getVerifikationsId() const = 0;
    virtual void setVerifikationsId(const std::string& id) = 0;
    // A new iterator, owned by the caller.
    virtual IMivoDatenIterator* createIterator() const = 0;
};

}  // namespace quarinrules_54_0
