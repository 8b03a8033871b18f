#pragma once

#include <cstdint>
#include <string>

#include "rules/runtime/FormatDefinitionDatum.h"

namespace quarinrules_54_0 {

// Generated format record of a date-range field.
struct FormatDatenDatumBereich {
    const char* datumsmuster;
    bool zusatzPruefung;
    int32_t teilbekanntheit;  // not used: both dates must be complete
    const char* bereichTrenner;
    int32_t jahreswechselModus;
};

// Format of date-range fields: two complete dates of one pattern joined by the range separator, the end not
// before the start.
class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const FormatDatenDatumBereich& record);

    int check(FormalCheckContext& context, const IMetaDataValidierung* meta) const override;
    const boost::any& getParameter(const std::string& name) const override;
    FormatTyp getFormatTyp() const override { return 3; }
    std::string convert(const std::string& value, const DarstellungsEinstellungen& settings,
                        bool toDarstellung, IDefdatenSteuernummer* defdaten) const override;
    // The start dates decide; the ends are not looked at.
    int compareValues(const std::string& a, const std::string& b) const override;

    // Separator between the two dates in the internal form.
    const std::string& getBereichTrenner() const { return bereichTrenner_; }
    // 0 none; 1 the end lies in the following year; 2 the start in the preceding year.
    int getJahreswechselModus() const { return jahreswechselModus_; }

protected:
    std::string bereichTrenner_;
    int jahreswechselModus_;

private:
    boost::any feldtypParameter_;
    boost::any formatParameter_;
    boost::any laengeParameter_;
};

}  // namespace quarinrules_54_0
