/*
 * Converts dates and date ranges between an internal pattern and the pattern the display settings
 * ask for, and works out the text lengths that go with them. The date options check their keys
 * once, on construction, so later steps can rely on separators and part order being set together
 * or not at all. toDarstellungsMuster derives the display pattern from the internal one, and a
 * conversion then reads with one pattern and writes with the other. The outer settings class
 * forwards to these options, but returns dates and patterns unchanged when the display information
 * is empty. It reads the decimal separator and the value keys itself.
 */
#include "rules/runtime/DarstellungsEinstellungen.h"

#include "rules/values/DatePattern.h"
#include "util/StringUtils.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace quarinrules_54_0 {

namespace {
const std::string NULL_TEXT("null");

// A key counts as unset when its value is the text "null". An empty text counts as set, which is
// why emptiness is tested separately below.
bool isSet(const std::string& value) { return value != NULL_TEXT; }

int textLength(const std::string& text) { return static_cast<int>(text.size()); }

// Fills up with zeros but never cuts: 7 at width 2 gives "07", 2024 at width 1 stays "2024".
std::string padded(long value, std::size_t width) {
    std::string digits = std::to_string(value);
    return digits.size() < width ? std::string(width - digits.size(), '0') + digits : digits;
}

// Writes a time point in a pattern whose single "d" and "M" mean day and month without a leading zero.
std::string formatDisplay(const boost::posix_time::ptime& t, const std::string& pattern) {
    // A special time point such as not-a-date-time has no day or month to print, so the text is
    // empty.
    if (t.is_special()) {
        return std::string();
    }
    const boost::gregorian::date d = t.date();
    const boost::posix_time::time_duration tod = t.time_of_day();
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // Takes a run of equal characters as one token whose length is the minimum width. 5 March
        // 2024 gives "05.03.2024" for "dd.MM.yyyy" and "5.3.24" for "d.M.yy".
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        switch (c) {
            case 'd':
                out += padded(d.day(), run);
                break;
            case 'M':
                out += padded(d.month(), run);
                break;
            case 'y':
                // Exactly two letters give the last two digits of the year; any other run gives
                // the full year.
                out += run == 2 ? padded(d.year() % 100, 2) : padded(d.year(), run);
                break;
            case 'H':
                out += padded(tod.hours(), run);
                break;
            case 'm':
                out += padded(tod.minutes(), run);
                break;
            case 's':
                out += padded(tod.seconds(), run);
                break;
            case '\'':
                // Quote marks belong to the pattern's notation and are not printed.
                break;
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}
}  // namespace

// Reads and checks the date keys. A bad value or combination throws, so an existing object has
// separator, range separator and order either all set or all unset, and optional zeros only
// together with a non-empty separator.
DatumDarstellungsOptionen::DatumDarstellungsOptionen(const DarstellungsInformation& info, int basisJahr)
    : datumTrenner_(info.getWert("DatumTrenner")),
      datumBereichTrenner_(info.getWert("DatumBereichTrenner")),
      nullenOptional_(false),
      basisJahr_(basisJahr) {
    const std::string& order = info.getWert("DatumReihenfolge");
    if (isSet(order)) {
        static const char* const ORDERS[] = {"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"};
        bool known = false;
        // The list holds the six permutations of J, M and T. reihenfolge_ therefore ends up empty
        // or with exactly three different parts, and isDayMonthDotPattern relies on that when it
        // indexes the list.
        for (const char* o : ORDERS) {
            known = known || order == o;
        }
        if (!known) {
            throw UngueltigeDarstellungsInformationException("Ungueltige Reihenfolge '" + order +
                                                             "' fuer Datumsbestandteile.");
        }
        for (char c : order) {
            reihenfolge_.push_back(DatumTeil::fromReihenfolgeZeichen(c));
        }
    }
    const std::string& zeros = info.getWert("DatumNullenOptional");
    // Only "j" switches this on. "n" and an unset key leave it off, and other values are refused
    // just below.
    nullenOptional_ = zeros == "j";
    if (isSet(zeros) && zeros != "j" && zeros != "n") {
        throw UngueltigeDarstellungsInformationException(
            "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + zeros + "'");
    }
    if (isSet(datumTrenner_)) {
        if (datumTrenner_ == " ") {
            throw UngueltigeDarstellungsInformationException("Datumstrenner darf nicht das Leerzeichen sein");
        }
        // The size counts bytes, so a character encoded in several bytes is refused. An empty
        // separator passes here, unlike the range separator, which must be exactly one byte long.
        if (datumTrenner_.size() > 1) {
            throw UngueltigeDarstellungsInformationException(
                "Datumstrenner darf nur ein Zeichen umfassen ('" + datumTrenner_ + "')");
        }
    }
    if (isSet(datumBereichTrenner_) && datumBereichTrenner_.size() != 1) {
        throw UngueltigeDarstellungsInformationException(
            "DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    // The three keys work only as a group. A separator and an order without a range separator
    // count as 2 and are refused; 0 and 3 pass.
    const int setCount =
        (isSet(datumTrenner_) ? 1 : 0) + (isSet(datumBereichTrenner_) ? 1 : 0) + (isSet(order) ? 1 : 0);
    if (setCount != 0 && setCount != 3) {
        throw UngueltigeDarstellungsInformationException(
            "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' "
            "ein Wert "
            "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.");
    }
    // Without leading zeros the separator is the only thing that marks where a part ends:
    // "1112024" could be 1 November or 11 January.
    if (nullenOptional_ && (!isSet(datumTrenner_) || datumTrenner_.empty())) {
        throw UngueltigeDarstellungsInformationException(
            "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    // Equal separators would make it impossible to tell where the first date of a range ends. The
    // isSet test keeps two unset keys, which both hold "null", from counting as equal.
    if (isSet(datumTrenner_) && datumTrenner_ == datumBereichTrenner_) {
        throw UngueltigeDarstellungsInformationException(
            "DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

// Rebuilds the pattern from the configured order, keeping just the parts that occur in the given
// one; its own separators are dropped. With order TMJ and ".", "yyyyMMdd" becomes "dd.MM.yyyy", or
// "d.M.yyyy" with optional zeros, and "MMdd" becomes "dd.MM". Patterns containing "HH" stay as
// they are, and so does any pattern when no order is set.
std::string DatumDarstellungsOptionen::toDarstellungsMuster(const std::string& pattern) const {
    if (pattern.find("HH") != std::string::npos || (reihenfolge_.empty() && !nullenOptional_)) {
        return pattern;
    }
    if (reihenfolge_.empty()) {
        return relaxDayMonthTokens(pattern);
    }
    std::string out;
    for (const DatumTeil& part : reihenfolge_) {
        if (!part.findIn(pattern)) {
            continue;
        }
        std::string token;
        if (part.equals(DATUMTEIL_JAHR)) {
            token = "yyyy";
        } else if (part.equals(DATUMTEIL_MONAT)) {
            token = nullenOptional_ ? "M" : "MM";
        } else {
            token = nullenOptional_ ? "d" : "dd";
        }
        // Placed before each part but the first one written, so a part that is skipped leaves no
        // stray separator.
        if (!out.empty()) {
            out += datumTrenner_;
        }
        out += token;
    }
    return out;
}

// Tells whether a day and month are shown in the style "31.12.", with a closing dot.
bool DatumDarstellungsOptionen::isDayMonthDotPattern(const std::string& pattern) const {
    if (!isSet(datumTrenner_) || datumTrenner_ != "." || !isDayMonthPattern(pattern) ||
        reihenfolge_.size() != 3) {
        return false;
    }
    // Day first or month last covers TMJ, TJM and JTM, which are exactly the orders with the day
    // before the month.
    return reihenfolge_[0].equals(DATUMTEIL_TAG) || reihenfolge_[2].equals(DATUMTEIL_MONAT);
}

// Takes the text by value because the steps below change it. The year is used only for patterns
// made of day and month, which would otherwise give no complete date to build a time point from.
std::string DatumDarstellungsOptionen::reformatDate(DatumText date, const std::string& targetPattern,
                                                    int year) const {
    date.alignTrailingSeparator();
    if (isDayMonthPattern(date.pattern)) {
        date.appendYearIfMissing(year);
    }
    return formatDisplay(date.toTimePoint(), targetPattern);
}

// Shared path of the conversions in both directions. For partly known dates the unknown parts are
// replaced first, so that the text can be read as a real date, and are put back in the result
// afterwards. Otherwise replaced stays empty and there is nothing to restore.
std::string DatumDarstellungsOptionen::convertDate(const std::string& value, const std::string& fromPattern,
                                                   const std::string& toPattern, bool teilbekannt,
                                                   int year) const {
    DatumText source(value, fromPattern);
    std::vector<DatumTeil> replaced;
    if (teilbekannt) {
        source.replaceUnknownParts(replaced);
    }
    // The result is paired with the target pattern, so restoreParts finds the parts at their new
    // places and not at those of the source.
    DatumText result(reformatDate(source, toPattern, year), toPattern);
    result.restoreParts(replaced);
    return result.value;
}

// Callers pass the internal pattern in both directions. The display pattern is derived from it
// here, and datumToDarstellung swaps the two.
std::string DatumDarstellungsOptionen::datumToIntern(const std::string& value,
                                                     const std::string& internPattern,
                                                     bool teilbekannt) const {
    return convertDate(value, toDarstellungsMuster(internPattern), internPattern, teilbekannt, basisJahr_);
}

std::string DatumDarstellungsOptionen::datumToDarstellung(const std::string& value,
                                                          const std::string& internPattern,
                                                          bool teilbekannt) const {
    return convertDate(value, internPattern, toDarstellungsMuster(internPattern), teilbekannt, basisJahr_);
}

// Splits at the display separator, converts both ends on their own and joins them with the
// internal separator. With order TMJ, "." and "-", "01.02.2024-03.02.2024" becomes "20240201" and
// "20240203" around internSeparator for the pattern "yyyyMMdd".
std::string DatumDarstellungsOptionen::datumBereichToIntern(const std::string& value,
                                                            const std::string& internPattern,
                                                            const std::string& internSeparator,
                                                            int mode) const {
    const std::string separator = getDatumBereichTrenner(internSeparator);
    std::vector<std::string> parts;
    splitAtSeparator(value, separator, parts);
    // A text without two ends is not a range and goes back unconverted.
    if (parts.size() < 2) {
        return value;
    }
    const std::string display = toDarstellungsMuster(internPattern);
    std::vector<int> bases;
    // Each end gets its own base year, so the two can lie in different years when the pattern has
    // none. The pattern passed is the one the parts are written in: display here, internal in
    // datumBereichToDarstellung.
    datumBereichYearBases(display, parts[0], parts[1], mode, basisJahr_, isDayMonthDotPattern(display),
                          bases);
    // at() throws std::out_of_range if fewer than two base years were supplied. Both ends are
    // converted as fully known dates.
    return convertDate(parts[0], display, internPattern, false, bases.at(0)) + internSeparator +
           convertDate(parts[1], display, internPattern, false, bases.at(1));
}

// Mirror of datumBereichToIntern: splits at the internal separator and joins with the display one,
// or with the internal one if none is configured.
std::string DatumDarstellungsOptionen::datumBereichToDarstellung(const std::string& value,
                                                                 const std::string& internPattern,
                                                                 const std::string& internSeparator,
                                                                 int mode) const {
    std::vector<std::string> parts;
    splitAtSeparator(value, internSeparator, parts);
    if (parts.size() < 2) {
        return value;
    }
    const std::string display = toDarstellungsMuster(internPattern);
    std::vector<int> bases;
    datumBereichYearBases(internPattern, parts[0], parts[1], mode, basisJahr_,
                          isDayMonthDotPattern(internPattern), bases);
    return convertDate(parts[0], internPattern, display, false, bases.at(0)) +
           getDatumBereichTrenner(internSeparator) +
           convertDate(parts[1], internPattern, display, false, bases.at(1));
}

std::string DatumDarstellungsOptionen::getDatumBereichTrenner(const std::string& defaultSeparator) const {
    return isSet(datumBereichTrenner_) ? datumBereichTrenner_ : defaultSeparator;
}

// Length of the date as displayed, quote marks not counted. With order TMJ and ".", "MMdd" becomes
// "dd.MM", gains the closing dot and gives 6.
int DatumDarstellungsOptionen::getDatumLaenge(const std::string& pattern) const {
    std::string display = toDarstellungsMuster(pattern);
    if (isDayMonthDotPattern(display)) {
        display += ".";
    }
    return textLength(nubo::util::removeAll(expandDayMonthTokens(display), "'"));
}

// Also measures the display pattern, but without the closing dot and without widening single
// letters: "dd.MM" gives 5 and "d.M.yyyy" gives 8.
int DatumDarstellungsOptionen::getInternDatumLaenge(const std::string& pattern) const {
    return textLength(nubo::util::removeAll(toDarstellungsMuster(pattern), "'"));
}

// Two dates and the separator between them: "dd.MM.yyyy" with a one-character separator gives 2 *
// 10 + 1 = 21.
int DatumDarstellungsOptionen::getDatumBereichLaenge(const std::string& pattern,
                                                     const std::string& defaultSeparator) const {
    return 2 * getDatumLaenge(pattern) + textLength(getDatumBereichTrenner(defaultSeparator));
}

int DatumDarstellungsOptionen::getInternDatumBereichLaenge(const std::string& pattern,
                                                           const std::string& defaultSeparator) const {
    return 2 * getInternDatumLaenge(pattern) + textLength(getDatumBereichTrenner(defaultSeparator));
}

// The date options are built in the initialiser list, so their errors are thrown before the
// decimal separator is looked at. The default separator is kept alongside the effective one, which
// starts out equal to it.
DarstellungsEinstellungen::DarstellungsEinstellungen(char defaultDezimalTrenner,
                                                     const DarstellungsInformation& info, int basisJahr)
    : darstellungsInformation_(info),
      datumOptionen_(info, basisJahr),
      defaultDezimalTrenner_(defaultDezimalTrenner),
      dezimalTrenner_(defaultDezimalTrenner) {
    static const std::string KEY_DEZIMALTRENNER("DezimalTrenner");
    const std::string& separator = info.getWert(KEY_DEZIMALTRENNER, std::string());
    if (isSet(separator)) {
        if (separator != "." && separator != ",") {
            throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + separator +
                                                             "' in Darstellungsinformation.");
        }
        dezimalTrenner_ = separator[0];
        hatDezimalTrenner_ = true;
    }
    // Both texts are stored as read, without a check.
    wertWahr_ = info.getWert("WertWahr");
    wertFalsch_ = info.getWert("WertFalsch");
    // Anything but "j" means no here, whereas DatumNullenOptional refuses unknown values.
    konvertiereSteuernummer_ = info.getWert("KonvertiereSteuernummer") == "j";
    konvertiereEnumerationen_ = info.getWert("KonvertiereEnumerationen") == "j";
}

std::string DarstellungsEinstellungen::toDarstellungsMuster(const std::string& internPattern) const {
    return darstellungsInformation_.isEmpty() ? internPattern
                                              : datumOptionen_.toDarstellungsMuster(internPattern);
}

// With empty display information the text is returned untouched. Going through the options would
// read and rewrite the date even if both patterns were the same. The three conversions below keep
// the same rule.
std::string DarstellungsEinstellungen::datumToIntern(const std::string& value,
                                                     const std::string& internPattern,
                                                     bool teilbekannt) const {
    return darstellungsInformation_.isEmpty()
               ? value
               : datumOptionen_.datumToIntern(value, internPattern, teilbekannt);
}

std::string DarstellungsEinstellungen::datumToDarstellung(const std::string& value,
                                                          const std::string& internPattern,
                                                          bool teilbekannt) const {
    return darstellungsInformation_.isEmpty()
               ? value
               : datumOptionen_.datumToDarstellung(value, internPattern, teilbekannt);
}

std::string DarstellungsEinstellungen::datumBereichToIntern(const std::string& value,
                                                            const std::string& internPattern,
                                                            const std::string& internSeparator,
                                                            int mode) const {
    return darstellungsInformation_.isEmpty()
               ? value
               : datumOptionen_.datumBereichToIntern(value, internPattern, internSeparator, mode);
}

std::string DarstellungsEinstellungen::datumBereichToDarstellung(const std::string& value,
                                                                 const std::string& internPattern,
                                                                 const std::string& internSeparator,
                                                                 int mode) const {
    return darstellungsInformation_.isEmpty()
               ? value
               : datumOptionen_.datumBereichToDarstellung(value, internPattern, internSeparator, mode);
}

// Needs no test for empty information: with no range separator set, the options answer the default
// themselves. The length methods below likewise rest on a pattern that stays unchanged when no
// order is set.
std::string DarstellungsEinstellungen::getDatumBereichTrenner(const std::string& defaultSeparator) const {
    return datumOptionen_.getDatumBereichTrenner(defaultSeparator);
}

bool DarstellungsEinstellungen::isDayMonthDotPattern(const std::string& pattern) const {
    return datumOptionen_.isDayMonthDotPattern(pattern);
}

int DarstellungsEinstellungen::getDatumLaenge(const std::string& pattern) const {
    return datumOptionen_.getDatumLaenge(pattern);
}

int DarstellungsEinstellungen::getDatumBereichLaenge(const std::string& pattern,
                                                     const std::string& defaultSeparator) const {
    return datumOptionen_.getDatumBereichLaenge(pattern, defaultSeparator);
}

int DarstellungsEinstellungen::getInternDatumLaenge(const std::string& pattern) const {
    return datumOptionen_.getInternDatumLaenge(pattern);
}

int DarstellungsEinstellungen::getInternDatumBereichLaenge(const std::string& pattern,
                                                           const std::string& defaultSeparator) const {
    return datumOptionen_.getInternDatumBereichLaenge(pattern, defaultSeparator);
}

// Index 0 gives a backslash and a dot, which a regular expression reads as a literal dot; any
// other index gives a comma, which needs no escape.
std::string numberPatternPart(int index) { return index == 0 ? "\\." : ","; }

}  // namespace quarinrules_54_0
