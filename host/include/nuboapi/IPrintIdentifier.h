#pragma once

#include "nuboapi/Export.h"

#include <string>
#include <vector>

namespace nubo::plugin2::iface {

// A value's identifier as the print framework sees it. Not deleted through this interface.
class NUBOAPI_EXPORT IPrintIdentifier {
public:
    virtual const std::string& getPfadName() const = 0;
    virtual const std::vector<int>& getIndizes() const = 0;
    virtual int getUsb() const = 0;
    virtual const std::string& getIndexLieferung() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

// Walks the values of a data block for the print framework; the caller deletes it.
class NUBOAPI_EXPORT IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;
    virtual bool isValid() const = 0;
    virtual void next() = 0;
    virtual const IPrintIdentifier& getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

}  // namespace nubo::plugin2::iface
