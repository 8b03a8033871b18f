#pragma once

#include "nuboapi/Export.h"

#include <string>

namespace nubo::plugin2::iface {

// The transfer header of a call ("TransferHeader" of the transfer document); owned by the host.
class NUBOAPI_EXPORT TransferHeader {
public:
    virtual ~TransferHeader() = default;
    virtual std::string getVerfahren() const = 0;
    virtual std::string getDatenArt() const = 0;
    virtual std::string getVorgang() const = 0;
    virtual std::string getTransferTicket() const = 0;
    virtual std::string getEmpfaenger() const = 0;
    virtual std::string getEmpfaengerId() const = 0;
    virtual std::string getHerstellerId() const = 0;
    virtual std::string getDatenLieferant() const = 0;
    virtual void setEmpfaenger(const std::string& empfaenger) = 0;
    virtual void setEmpfaengerId(const std::string& empfaengerId) = 0;
    virtual void setTransferTicket(const std::string& ticket) = 0;
};

}  // namespace nubo::plugin2::iface
