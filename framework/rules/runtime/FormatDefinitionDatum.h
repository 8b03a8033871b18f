#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "rules/values/IFormatDefinition.h"

namespace quarinrules_54_0 {

struct DatumText;

// Generated format record of a date field.
struct FormatDatenDatum {
    const char* datumsmuster;
    bool zusatzPruefung;
    int32_t teilbekanntheit;
};

// Kinds of partial knowledge of a date.
enum class Teilbekanntheit : int32_t { Bekannt = 0, TagOptional = 1, MonatOptional = 2, JahrOptional = 3 };

// The "Format" parameter text of a pattern: every 'd' written 'T', every 'y' written 'J'.
std::string toFormatMuster(const std::string& pattern);
// Julian day number of 15.10.1583; dates up to it are refused.
constexpr long LETZTER_TAG_VOR_1583 = 2299526;

// A display pattern as messages show it: day tokens "TT", month tokens "MM", 'y' as 'J', 'a' as "AM/PM".
std::string toMeldungsMuster(const std::string& pattern);

// Format of date fields: a date of the field's pattern as the caller presents it; dates that do not exist,
// dates before 16.10.1583 and, with the additional check, before 1900 are refused.
class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const FormatDatenDatum& record)
        : FormatDefinitionDatum(record.datumsmuster ? record.datumsmuster : "", record.zusatzPruefung,
                                record.teilbekanntheit) {}
    FormatDefinitionDatum(std::string datumsmuster, bool zusatzPruefung, int teilbekanntheit);

    int check(FormalCheckContext& context, const IMetaDataValidierung* meta) const override;
    const boost::any& getParameter(const std::string& name) const override;
    std::string getZeroText(const IMetaDataValidierung* meta,
                            const DarstellungsInformation& display) const override;
    FormatTyp getFormatTyp() const override { return 2; }
    std::string convert(const std::string& value, const DarstellungsEinstellungen& settings,
                        bool toDarstellung, IDefdatenSteuernummer* defdaten) const override;
    // Both texts read as partly known dates of the field's pattern.
    int compareValues(const std::string& a, const std::string& b) const override;
    // The internal date pattern, such as dd.MM.yyyy.
    virtual const std::string& getDatumsmuster() const { return datumsmuster_; }

    bool isTeilbekannt() const { return teilbekanntheit_ != 0; }
    int getTeilbekanntheit() const { return teilbekanntheit_; }
    bool hasZusatzPruefung() const { return zusatzPruefung_; }

    // Reports why a date text could not be read. mode 2: a date; 0 and 1: start and end of a range, whose
    // messages name the range format.
    int analyseUngueltigesDatum(const DatumText& text, const std::string& meldung,
                                const FormalCheckContext& context, const std::string& bereich,
                                int mode) const;

protected:
    std::string datumsmuster_;
    bool zusatzPruefung_;
    int teilbekanntheit_;

private:
    boost::any feldtypParameter_;
    boost::any formatParameter_;
    boost::any laengeParameter_;
};

}  // namespace quarinrules_54_0
