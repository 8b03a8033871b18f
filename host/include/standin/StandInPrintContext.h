#pragma once

#include "nuboapi/PrintContext.h"

#include <string>

namespace nubo::standin {

class ReferenceData;

// The print context over the stand-in's reference data: office names and the states' display layouts of tax
// numbers and unit-value file numbers.
class NUBOAPI_EXPORT StandInPrintContext : public nubo::plugin2::iface::PrintContext {
public:
    // The reference data are not owned and must outlive the context.
    explicit StandInPrintContext(const ReferenceData& referenceData) : referenceData_(referenceData) {}
    ~StandInPrintContext() override;

    // Known office: its name, an empty addition and 0; else 1.
    int getFinanzamt(const std::string& nummer, std::string& name, std::string& namensZusatz,
                     std::string& drittens, std::string& viertens, std::string& fuenftens,
                     bool flag) const override;
    // FFFF0BBBUUUUP: the state's prefix, the office's last digits, district, distinguishing number and check
    // digit with the state's separators (BY 181/815/08155); 1 for another text or a state without layout.
    int convertSteuernummer(const std::string& steuernummer, std::string& anzeige) const override;
    // The shown office digits and the digits after the type digit in the groups of the state's display
    // pattern, separated by "-" (BE 12-345-67890); 1 for a text of another length or state.
    int convertToBescheidEWAz(const std::string& aktenzeichen, std::string& anzeige) const override;

private:
    const ReferenceData& referenceData_;
};

}  // namespace nubo::standin
