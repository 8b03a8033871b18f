/*
 * Checks, converts and compares single dates against a date pattern. A check reads the value in
 * the display pattern, completes its year, fills unknown parts where the format permits them and
 * then parses strictly. If that parse fails, analyseUngueltigesDatum looks at the day, month and
 * year separately to choose the message. A result of 0 means accepted; failures are reported
 * through reportFormalError and return its code.
 */
#include "rules/runtime/FormatDefinitionDatum.h"

#include <stdexcept>
#include <vector>

#include "rules/meta/FormalCheckContext.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/runtime/ValidationLogger.h"
#include "rules/values/DatePattern.h"
#include "rules/values/DatumText.h"
#include "rules/values/RuleText.h"
#include "rules/values/TeilbekanntesDatum.h"
#include "rules/verifiers/FehlerLookup.h"

namespace quarinrules_54_0 {

namespace {

// The leading decimal digits of a text as an int; 0 when there are none.
int leadingInt(const std::string& text) {
    // Reading stops at the first other character, so "12a" gives 12. The limit is tested after
    // each digit, which keeps the result at 10000009 or below and so within an int however long
    // the text is.
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + (c - '0');
        if (value > 1000000) {
            break;
        }
    }
    return static_cast<int>(value);
}

}  // namespace

// Replaces letter for letter, so the length stays the same: "dd.MM.yyyy" becomes "TT.MM.JJJJ".
std::string toFormatMuster(const std::string& pattern) {
    std::string text = pattern;
    for (char& c : text) {
        if (c == 'd') {
            c = 'T';
        } else if (c == 'y') {
            c = 'J';
        }
    }
    return text;
}

// Builds the pattern shown in messages. A run of d or M of any length becomes exactly two letters,
// while each y gives one J: "d.M.yyyy" turns into "TT.MM.JJJJ".
std::string toMeldungsMuster(const std::string& pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == 'd' || c == 'M') {
            std::size_t end = pattern.find_first_not_of(c, i);
            // Jumps over the whole run; a run that reaches the end of the pattern has no following
            // character, hence the npos case.
            i = end == std::string::npos ? pattern.size() : end;
            out += c == 'd' ? "TT" : "MM";
            continue;
        }
        if (c == 'y') {
            out += 'J';
        } else if (c == 'a') {
            out += "AM/PM";
        } else {
            out += c;
        }
        ++i;
    }
    return out;
}

// The parameters are built from the member datumsmuster_, as the argument has been moved from; the
// member must therefore stay declared ahead of them. Quote marks do not count towards the length:
// "dd'.'MM" has 7 characters but gives 5.
FormatDefinitionDatum::FormatDefinitionDatum(std::string datumsmuster, bool zusatzPruefung,
                                             int teilbekanntheit)
    : datumsmuster_(std::move(datumsmuster)),
      zusatzPruefung_(zusatzPruefung),
      teilbekanntheit_(teilbekanntheit),
      feldtypParameter_(std::string("Datum")),
      formatParameter_(toFormatMuster(datumsmuster_)),
      laengeParameter_(static_cast<int>(replaceAll(datumsmuster_, "'", "").size())) {}

int FormatDefinitionDatum::check(FormalCheckContext& context, const IMetaDataValidierung* meta) const {
    ValidationLogger* logger = context.getLogger();
    if (logger != nullptr && logger->isDebugEnabled()) {
        logger->debug("Validiere Datum <###> .");
    }
    const DarstellungsEinstellungen& settings = context.getDarstellungsEinstellungen();
    // Without meta data the base year for completing years is 2000.
    const int basisJahr = meta != nullptr ? meta->getBasisJahr() : 2000;
    const std::string anzeige = settings.toDarstellungsMuster(datumsmuster_);
    const std::string meldung = toMeldungsMuster(anzeige);

    DatumText text(context.getWert(), anzeige);
    text.completeYear(datumsmuster_, settings.isDayMonthDotPattern(datumsmuster_), basisJahr);
    // Partly known dates are tested in three steps: readable at all, then unknown parts of a
    // permitted kind, and only then are those parts replaced. The replacement has to come before
    // the strict parse below, which needs a full date.
    if (isTeilbekannt()) {
        if (!text.isParsable()) {
            return reportFormalError(
                ERRORKEY_datumFormatFalsch,
                replaceAll(getFormalErrorText(DATUM_FORMAT_FALSCH), "<dateFormat>", meldung), context);
        }
        const int number = teilbekanntheitsArt(text, teilbekanntheit_);
        if (number != 0) {
            return reportFormalError(ERRORKEY_datumFalsch, getFormalErrorText(number), context);
        }
        std::vector<DatumTeil> replaced;
        text.replaceUnknownParts(replaced);
    }
    boost::posix_time::ptime date;
    try {
        date = text.toTimePointStrict();
    } catch (const std::runtime_error&) {
        // Mode 2 stands for a single date; the range text stays empty because that mode does not
        // insert it.
        return analyseUngueltigesDatum(text, meldung, context, std::string(), 2);
    }
    // The year 1900 itself passes and 1899 fails. With this extra check on, the older limit below
    // can no longer be hit.
    if (zusatzPruefung_ && date.date().year() < 1900) {
        return reportFormalError(ERRORKEY_datumFalsch,
                                 replaceAll(getFormalErrorText(DATUM_VOR_1900), "<dateFormat>", meldung),
                                 context);
    }
    // The constant is the last rejected day, so the comparison includes it.
    if (date.date().julian_day() <= LETZTER_TAG_VOR_1583) {
        return reportFormalError(ERRORKEY_datumFalsch,
                                 replaceAll(getFormalErrorText(DATUM_VOR_1583), "<dateFormat>", meldung),
                                 context);
    }
    return 0;
}

// Expects a date whose strict parse has failed and finds the most fitting message; it always
// returns an error code. Mode 0 is the start of a range, 1 its end and 2 a single date, which also
// decides the error key. The order of the tests matters, since each one relies on the earlier ones
// having ruled out their cases.
int FormatDefinitionDatum::analyseUngueltigesDatum(const DatumText& text, const std::string& meldung,
                                                   const FormalCheckContext& context,
                                                   const std::string& bereich, int mode) const {
    const bool einzeln = mode == 2;
    const std::string& errorKey = einzeln ? ERRORKEY_datumFormatFalsch : ERRORKEY_datumBereichFormatFalsch;
    auto withFormats = [&](int number) {
        std::string message = getFormalErrorText(number);
        message = replaceAll(message, "<dateFormat>", meldung);
        if (!einzeln) {
            message = replaceAll(message, "<timeIntervalFormat>", bereich);
        }
        return message;
    };
    const int d = leadingInt(text.getPart(DATUMTEIL_TAG));
    const int m = leadingInt(text.getPart(DATUMTEIL_MONAT));
    const int y = leadingInt(text.getPart(DATUMTEIL_JAHR));
    // leadingInt gives 0 for a missing or non-numeric part as well as for a real zero, so
    // "00.05.2020" ends here as a format error.
    if (!text.isParsable() || d == 0 || m == 0 || y == 0) {
        return reportFormalError(
            errorKey, withFormats(einzeln ? DATUM_FORMAT_FALSCH : DATUM_BEREICH_FORMAT_FALSCH), context);
    }
    // Uses the year as written because there is no parsed date. It goes ahead of the day and month
    // tests, so 31.04.1899 is reported as too early, not as having a wrong day.
    if (zusatzPruefung_ && y < 1900) {
        return reportFormalError(
            errorKey, withFormats(einzeln ? DATUM_VOR_1900 : DATUM_BEREICH_DATUM_VOR_1900), context);
    }
    if (m >= 13) {
        const int number =
            einzeln ? DATUM_MONAT_UNGUELTIG
                    : (mode == 0 ? DATUM_BEREICH_START_MONAT_UNGUELTIG : DATUM_BEREICH_ENDE_MONAT_UNGUELTIG);
        std::string message = replaceAll(getFormalErrorText(number), "<dateStringMonth>", std::to_string(m));
        message = replaceAll(message, "<dateFormat>", meldung);
        if (!einzeln) {
            message = replaceAll(message, "<timeIntervalFormat>", bereich);
        }
        return reportFormalError(errorKey, message, context);
    }
    // The strict parse has already refused this date, so 29 February can only mean that the year
    // is no leap year, as in 29.02.2023. 30.02.2023 goes on to the day message.
    if (d == 29 && m == 2) {
        const int number =
            einzeln ? DATUM_KEIN_SCHALTJAHR
                    : (mode == 0 ? DATUM_BEREICH_START_KEIN_SCHALTJAHR : DATUM_BEREICH_ENDE_KEIN_SCHALTJAHR);
        std::string message = replaceAll(getFormalErrorText(number), "<dateString>", text.value);
        message = replaceAll(message, "<dateStringYear>", std::to_string(y));
        message = replaceAll(message, "<dateFormat>", meldung);
        if (!einzeln) {
            message = replaceAll(message, "<timeIntervalFormat>", bereich);
        }
        return reportFormalError(errorKey, message, context);
    }
    // The month is now between 1 and 12, which leaves the day as the cause, as in 31.04.2023.
    const int number =
        einzeln ? DATUM_TAG_UNGUELTIG
                : (mode == 0 ? DATUM_BEREICH_START_TAG_UNGUELTIG : DATUM_BEREICH_ENDE_TAG_UNGUELTIG);
    std::string message = replaceAll(getFormalErrorText(number), "<dateString>", text.value);
    message = replaceAll(message, "<dateStringDay>", std::to_string(d));
    message = replaceAll(message, "<dateFormat>", meldung);
    if (!einzeln) {
        message = replaceAll(message, "<timeIntervalFormat>", bereich);
    }
    return reportFormalError(errorKey, message, context);
}

// Minimum and maximum length share one value. Unknown names get the empty parameter, and the
// returned references live only as long as this definition.
const boost::any& FormatDefinitionDatum::getParameter(const std::string& name) const {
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

std::string FormatDefinitionDatum::getZeroText(const IMetaDataValidierung*,
                                               const DarstellungsInformation&) const {
    return std::string();
}

// An empty value comes back unchanged and never reaches the pattern conversion.
std::string FormatDefinitionDatum::convert(const std::string& value,
                                           const DarstellungsEinstellungen& settings, bool toDarstellung,
                                           IDefdatenSteuernummer*) const {
    if (value.empty()) {
        return value;
    }
    return toDarstellung ? settings.datumToDarstellung(value, datumsmuster_, isTeilbekannt())
                         : settings.datumToIntern(value, datumsmuster_, isTeilbekannt());
}

// Both values are read with datumsmuster_, not with the display pattern, so they must be passed in
// that form.
int FormatDefinitionDatum::compareValues(const std::string& a, const std::string& b) const {
    const boost::posix_time::ptime x = parseTeilbekanntesDatum(DatumText(a, datumsmuster_));
    const boost::posix_time::ptime y = parseTeilbekanntesDatum(DatumText(b, datumsmuster_));
    if (x < y) {
        return -1;
    }
    if (y < x) {
        return 1;
    }
    return 0;
}

}  // namespace quarinrules_54_0
