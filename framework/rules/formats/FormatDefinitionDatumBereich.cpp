/*
 * Extends the single date format to a range of two dates joined by a separator. A check splits the
 * value at the display separator, parses both halves strictly and then tests their order and the
 * earliest permitted year. A half that does not parse goes to the inherited
 * analyseUngueltigesDatum, which words the message for the start or the end.
 */
#include "rules/runtime/FormatDefinitionDatumBereich.h"

#include <stdexcept>
#include <vector>

#include "rules/meta/FormalCheckContext.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/values/DatePattern.h"
#include "rules/values/DatumText.h"
#include "rules/values/RuleText.h"
#include "rules/verifiers/FehlerLookup.h"

namespace quarinrules_54_0 {

// Null texts in the record become empty strings. The base class is built first, so datumsmuster_
// is ready for the parameters here; bereichTrenner_ must likewise be declared before them. For
// "dd.MM.yyyy" and "-" the length is 2 * 10 + 1 = 21.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatDatenDatumBereich& record)
    : FormatDefinitionDatum(record.datumsmuster ? record.datumsmuster : "", record.zusatzPruefung, 0),
      bereichTrenner_(record.bereichTrenner ? record.bereichTrenner : ""),
      jahreswechselModus_(record.jahreswechselModus),
      feldtypParameter_(std::string("DatumBereich")),
      formatParameter_(toFormatMuster(datumsmuster_ + bereichTrenner_ + datumsmuster_)),
      laengeParameter_(static_cast<int>(datumsmuster_.size() * 2 + bereichTrenner_.size())) {}

int FormatDefinitionDatumBereich::check(FormalCheckContext& context, const IMetaDataValidierung* meta) const {
    const DarstellungsEinstellungen& settings = context.getDarstellungsEinstellungen();
    const int basisJahr = meta != nullptr ? meta->getBasisJahr() : 2000;
    const std::string& value = context.getWert();
    const std::string anzeige = settings.toDarstellungsMuster(datumsmuster_);
    const std::string trenner = settings.getDatumBereichTrenner(bereichTrenner_);
    const std::string meldung = toMeldungsMuster(anzeige);
    const std::string bereich = toMeldungsMuster(anzeige + trenner + anzeige);
    auto rangeError = [&](int number, const std::string& errorKey) {
        return reportFormalError(
            errorKey, replaceAll(getFormalErrorText(number), "<timeIntervalFormat>", bereich), context);
    };

    const std::size_t at = value.find(trenner);
    if (at == std::string::npos) {
        return rangeError(DATUM_BEREICH_FORMAT_FALSCH, ERRORKEY_datumBereichTrennerFehlt);
    }
    // One side would be empty. In "01.01.2020-" the separator is at 10, and 10 + 1 reaches the
    // size of 11, so the value is refused before the split.
    if (at == 0 || at + trenner.size() >= value.size()) {
        return rangeError(DATUM_BEREICH_FORMAT_FALSCH, ERRORKEY_datumBereichFormatFalsch);
    }
    // The code below reads entries 0 and 1 without a size check, so it relies on the split to
    // deliver both dates.
    std::vector<DatumText> dates;
    splitDatumBereich(value, trenner, anzeige, settings.isDayMonthDotPattern(datumsmuster_), basisJahr,
                      jahreswechselModus_, dates);
    boost::posix_time::ptime start;
    boost::posix_time::ptime end;
    try {
        start = dates[0].toTimePointStrict();
    } catch (const std::runtime_error&) {
        return analyseUngueltigesDatum(dates[0], meldung, context, bereich, 0);
    }
    try {
        end = dates[1].toTimePointStrict();
    } catch (const std::runtime_error&) {
        return analyseUngueltigesDatum(dates[1], meldung, context, bereich, 1);
    }
    // Equal dates pass, so a range may cover a single day.
    if (end < start) {
        return rangeError(DATUM_BEREICH_NICHT_GUELTIG, ERRORKEY_datumBereichNichtGueltig);
    }
    // Testing the start is enough, since the end is not earlier. The limit of 1900 is the stricter
    // one, so this branch can return without the 1583 test.
    if (zusatzPruefung_) {
        return start.date().year() < 1900
                   ? rangeError(DATUM_BEREICH_DATUM_VOR_1900, ERRORKEY_datumBereichDatumFalsch)
                   : 0;
    }
    if (start.date().julian_day() <= LETZTER_TAG_VOR_1583) {
        return rangeError(DATUM_BEREICH_DATUM_VOR_1583, ERRORKEY_datumBereichDatumFalsch);
    }
    return 0;
}

// Answers from this class's own members, so the length and format cover the whole range and the
// field type is "DatumBereich".
const boost::any& FormatDefinitionDatumBereich::getParameter(const std::string& name) const {
    if (name == KEY_MinLaenge || name == KEY_MaxLaenge) {
        return laengeParameter_;
    }
    if (name == KEY_Feldtyp) {
        return feldtypParameter_;
    }
    if (name == KEY_Format) {
        return formatParameter_;
    }
    return emptyParameter_;
}

std::string FormatDefinitionDatumBereich::convert(const std::string& value,
                                                  const DarstellungsEinstellungen& settings,
                                                  bool toDarstellung, IDefdatenSteuernummer*) const {
    if (value.empty()) {
        return value;
    }
    return toDarstellung
               ? settings.datumBereichToDarstellung(value, datumsmuster_, bereichTrenner_,
                                                    jahreswechselModus_)
               : settings.datumBereichToIntern(value, datumsmuster_, bereichTrenner_, jahreswechselModus_);
}

// Only the start dates count: two ranges that begin on the same day compare as equal even if their
// ends differ. A value without the separator is taken whole as the start.
int FormatDefinitionDatumBereich::compareValues(const std::string& a, const std::string& b) const {
    const std::string startA = a.substr(0, a.find(bereichTrenner_));
    const std::string startB = b.substr(0, b.find(bereichTrenner_));
    // The class name in the call is needed; an unqualified call would come back to this method and
    // recurse without end.
    return FormatDefinitionDatum::compareValues(startA, startB);
}

}  // namespace quarinrules_54_0
