#pragma once

#include "nuboapi/Export.h"

#include <cstddef>
#include <string>

namespace nubo::plugin2::iface {

class INutzdaten;
class TransferOptions;

// The data of one host call: input document, options, data blocks and output.
class NUBOAPI_EXPORT HostData {
public:
    virtual ~HostData() = default;
    virtual const std::string& getInputXml() const = 0;
    virtual std::string getInputEncoding() const = 0;
    virtual std::string getVariante() const = 0;
    virtual std::string getDatenArt() const = 0;
    virtual TransferOptions* getOptions() = 0;
    virtual const TransferOptions* getOptionsConst() const = 0;
    virtual INutzdaten* getNutzdaten() = 0;
    virtual const INutzdaten* getNutzdatenConst() const = 0;
    // The host takes ownership (and deletes a list held before).
    virtual void setNutzdaten(INutzdaten* nutzdaten) = 0;
    virtual const std::string& getOutputXml() const = 0;
    // The bytes of the data part as set by setDatenTeilRange; null and 0 before.
    virtual void getDatenTeil(const char*& start, std::size_t& length) const = 0;
    virtual void setDatenTeilRange(const char* start, std::size_t length) = 0;
    virtual void setOutputXml(const std::string& xml) = 0;
};

}  // namespace nubo::plugin2::iface
