#pragma once

#include <cstdint>
#include <string>

#include "rules/FormatDefinitionDatum.h"

namespace quarinrules_54_0 {

// Generated format record of a date-range field.
struct FormatDatenDatumBereich {
    const char* datumsmuster;
    bool zusatzPruefung;
    int32_t teilbekanntheit;  // not used: both dates must be complete
    const char* bereichTrenner;
    int32_t jahreswechselModus;
};

// Format of date-range fields. The checks and conversions are added by the formal checks.
class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const FormatDatenDatumBereich& record)
        : FormatDefinitionDatum(record.datumsmuster ? record.datumsmuster : "", record.zusatzPruefung, 0),
          bereichTrenner_(record.bereichTrenner ? record.bereichTrenner : ""),
          jahreswechselModus_(record.jahreswechselModus) {}

    FormatTyp getFormatTyp() const override { return 3; }

    // Separator between the two dates in the internal form.
    const std::string& getBereichTrenner() const { return bereichTrenner_; }
    // 0 none; 1 the end lies in the following year; 2 the start in the preceding year.
    int getJahreswechselModus() const { return jahreswechselModus_; }

protected:
    std::string bereichTrenner_;
    int jahreswechselModus_;
};

}  // namespace quarinrules_54_0
