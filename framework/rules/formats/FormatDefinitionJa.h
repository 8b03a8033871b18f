#pragma once

#include <string>

#include "rules/values/IFormatDefinition.h"

namespace quarinrules_54_0 {

// Generated format record of a yes field (format code 4).
struct FormatDatenJa {
    const char* wahrWert;
};

// Format of a check-box field that holds the yes word or is absent.
class FormatDefinitionJa : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const FormatDatenJa& record);

    int check(FormalCheckContext& context, const IMetaDataValidierung* meta) const override;
    const boost::any& getParameter(const std::string& name) const override;
    std::string getZeroText(const IMetaDataValidierung* meta,
                            const DarstellungsInformation& display) const override;
    FormatTyp getFormatTyp() const override { return 4; }
    std::string convert(const std::string& value, const DarstellungsEinstellungen& settings,
                        bool toDarstellung, IDefdatenSteuernummer* defdaten) const override;
    // Every two values are equal.
    int compareValues(const std::string& a, const std::string& b) const override;

    const std::string& getWahrWert() const { return wahrWert_; }

private:
    std::string wahrWert_;
    boost::any feldtypParameter_;
    boost::any wertWahrParameter_;
    boost::any laengeParameter_;
};

}  // namespace quarinrules_54_0
