#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "rules/IFormatDefinition.h"

namespace quarinrules_54_0 {

// Generated format record of a date field.
struct FormatDatenDatum {
    const char* datumsmuster;
    bool zusatzPruefung;
    int32_t teilbekanntheit;
};

// Format of date fields. The checks and conversions are added by the formal checks.
class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const FormatDatenDatum& record)
        : FormatDefinitionDatum(record.datumsmuster ? record.datumsmuster : "", record.zusatzPruefung,
                                record.teilbekanntheit) {}
    FormatDefinitionDatum(std::string datumsmuster, bool zusatzPruefung, int teilbekanntheit)
        : datumsmuster_(std::move(datumsmuster)),
          zusatzPruefung_(zusatzPruefung),
          teilbekanntheit_(teilbekanntheit) {}

    FormatTyp getFormatTyp() const override { return 2; }
    // The internal date pattern, such as dd.MM.yyyy.
    virtual const std::string& getDatumsmuster() const { return datumsmuster_; }

    bool isTeilbekannt() const { return teilbekanntheit_ != 0; }
    int getTeilbekanntheit() const { return teilbekanntheit_; }
    bool hasZusatzPruefung() const { return zusatzPruefung_; }

protected:
    std::string datumsmuster_;
    bool zusatzPruefung_;
    int teilbekanntheit_;
};

}  // namespace quarinrules_54_0
