#pragma once

#include "rules/runtime/VordefinierterFeldtyp.h"
#include "rules/values/IFormatDefinition.h"

#include <boost/any.hpp>
#include <cstdint>
#include <string>

namespace quarinrules_54_0 {

// Generated format record of a field of a predefined type.
struct FormatDatenVordefiniert {
    int32_t minLaenge;    // -1 or 0: none
    int32_t maxLaenge;    // -1 or 0: none
    const char* typName;  // the predefined type name
};

// Format of fields whose value is a predefined identifier type (tax number, IBAN, e-mail address, ...).
class FormatDefinitionVordefiniert : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const FormatDatenVordefiniert& record);
    FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, const std::string& typName);

    int check(FormalCheckContext& context, const IMetaDataValidierung* meta) const override;
    const boost::any& getParameter(const std::string& name) const override;
    std::string getZeroText(const IMetaDataValidierung* meta,
                            const DarstellungsInformation& display) const override;
    FormatTyp getFormatTyp() const override { return 6; }
    std::string convert(const std::string& value, const DarstellungsEinstellungen& settings,
                        bool toDarstellung, IDefdatenSteuernummer* defdaten) const override;
    int compareValues(const std::string& a, const std::string& b) const override;

    // 0 when the type's verifier accepts the value, the conversion's error number when it cannot be
    // converted, otherwise 1; a verifier number without error key throws std::runtime_error.
    int pruefeWert(const std::string& value, IDefdatenSteuernummer* defdaten) const;
    const std::string& getTypName() const { return typName_; }

private:
    boost::any feldtypParameter_;
    int32_t minLaenge_;
    boost::any minLaengeParameter_;
    int32_t maxLaenge_;
    boost::any maxLaengeParameter_;
    std::string typName_;
    VordefinierterFeldtyp feldtyp_;
};

}  // namespace quarinrules_54_0
