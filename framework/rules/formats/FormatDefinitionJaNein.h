#pragma once

#include <string>

#include "rules/values/IFormatDefinition.h"

namespace quarinrules_54_0 {

// Generated format record of a yes/no field (format code 5).
struct FormatDatenJaNein {
    const char* wahrWert;
    const char* falschWert;
};

// Format of a field that holds the yes word or the no word.
class FormatDefinitionJaNein : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const FormatDatenJaNein& record);

    int check(FormalCheckContext& context, const IMetaDataValidierung* meta) const override;
    const boost::any& getParameter(const std::string& name) const override;
    std::string getZeroText(const IMetaDataValidierung* meta,
                            const DarstellungsInformation& display) const override;
    FormatTyp getFormatTyp() const override { return 5; }
    std::string convert(const std::string& value, const DarstellungsEinstellungen& settings,
                        bool toDarstellung, IDefdatenSteuernummer* defdaten) const override;
    // The yes word sorts first.
    int compareValues(const std::string& a, const std::string& b) const override;

    const std::string& getWahrWert() const { return wahrWert_; }
    const std::string& getFalschWert() const { return falschWert_; }

private:
    std::string wahrWert_;
    std::string falschWert_;
    boost::any feldtypParameter_;
    boost::any wertWahrParameter_;
    boost::any wertFalschParameter_;
    boost::any minLaengeParameter_;
    boost::any maxLaengeParameter_;
};

}  // namespace quarinrules_54_0
