/*
 * Reads and rewrites the day, month and year inside a date text by following its pattern, and
 * turns a partly known date into a time point. getPart and setPart do the locating; the unknown
 * tests, the filling and the restoring are built on them and work on the value in place.
 * replaceUnknownParts records what it replaced so that restoreParts can put the unknown markers
 * back. checkTeilbekanntheit and parseTeilbekanntesDatum only read the text.
 */
#include "rules/values/TeilbekanntesDatum.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <stdexcept>

#include "rules/values/DatePattern.h"
#include "rules/values/RuleText.h"

namespace quarinrules_54_0 {

namespace bg = boost::gregorian;
namespace bpt = boost::posix_time;

// Throws when no segment holds the part. getPart rules that out beforehand, setPart does not.
std::size_t partPosition(const std::string& pattern, char separator, const DatumTeil& part) {
    std::vector<std::string> segments = split(pattern, separator);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!segments[i].empty() && part.findIn(segments[i])) {
            return i;
        }
    }
    throw std::runtime_error("Illegales TeilbekanntesDatum " + pattern + ", " + std::string(1, separator));
}

std::string DatumText::getPart(const DatumTeil& part) const {
    if (!part.findIn(pattern)) {
        return {};
    }
    std::string sep = datePatternSeparator(pattern);
    if (!sep.empty()) {
        std::vector<std::string> segments = split(value, sep[0]);
        std::size_t index = partPosition(pattern, sep[0], part);
        // A value with fewer segments than the pattern gives an empty text.
        return index < segments.size() ? segments[index] : std::string();
    }
    // Without a separator, pattern and value line up character by character: for the letter M in
    // yyyyMMdd, first is 4 and last is 5, so "20240315" gives "03".
    std::size_t first = pattern.find(part.getLetter());
    std::size_t last = pattern.rfind(part.getLetter());
    if (first >= value.size()) {
        return {};
    }
    return value.substr(first, last - first + 1);
}

// Returns true only if the value really changed; a text that does not fit or is already there
// gives false.
bool DatumText::setPart(const DatumTeil& part, const std::string& text) {
    std::string sep = datePatternSeparator(pattern);
    std::string updated;
    if (!sep.empty()) {
        std::vector<std::string> segments = split(value, sep[0]);
        std::size_t index = partPosition(pattern, sep[0], part);
        if (index >= segments.size()) {
            return false;
        }
        segments[index] = text;
        updated = join(segments, sep[0]);
    } else {
        std::size_t first = pattern.find(part.getLetter());
        if (first == std::string::npos || first + text.size() > value.size()) {
            return false;
        }
        updated = value;
        // Overwrites as many characters as text has, so the value keeps its length and the later
        // parts keep their positions.
        updated.replace(first, text.size(), text);
    }
    bool changed = updated != value;
    value = std::move(updated);
    return changed;
}

// A part that the pattern lacks is not unknown, so callers that treat both alike have to test the
// pattern as well.
bool DatumText::isPartUnknown(const DatumTeil& part) const {
    return part.findIn(pattern) && getPart(part) == part.getUnknownMarker();
}

bool DatumText::isYearUnknown() const { return isPartUnknown(DATUMTEIL_JAHR); }

bool DatumText::replacePartIfUnknown(const DatumTeil& part, const std::string& text) {
    if (part.findIn(pattern) && isPartUnknown(part)) {
        return setPart(part, text);
    }
    return false;
}

// The month is filled before the day because the last day depends on it. An unknown year is left
// as it is.
void DatumText::fillUnknownParts(const PeriodBoundary& boundary) {
    replacePartIfUnknown(DATUMTEIL_MONAT, getBoundaryMonthText(boundary));
    if (!isPartUnknown(DATUMTEIL_TAG)) {
        return;
    }
    // The end of the month is computed from this same text, so the day marker must first give way
    // to a real day: at an end boundary 00.02.2024 becomes 01.02.2024 and then 29.02.2024.
    setPart(DATUMTEIL_TAG, "01");
    if (!boundary.isAnfang()) {
        setPart(DATUMTEIL_TAG, lastDayOfMonthText(*this));
    }
}

void DatumText::replaceUnknownParts(std::vector<DatumTeil>& replaced) {
    if (replacePartIfUnknown(DATUMTEIL_TAG, "01")) {
        replaced.push_back(DATUMTEIL_TAG);
    }
    if (replacePartIfUnknown(DATUMTEIL_MONAT, "01")) {
        replaced.push_back(DATUMTEIL_MONAT);
    }
    // 2000 is a leap year, so a known 29 February remains a real date.
    if (replacePartIfUnknown(DATUMTEIL_JAHR, "2000")) {
        replaced.push_back(DATUMTEIL_JAHR);
    }
}

void DatumText::restoreParts(const std::vector<DatumTeil>& replaced) {
    for (const DatumTeil& part : replaced) {
        setPart(part, part.getUnknownMarker());
    }
}

// The result lies between 28 and 31, so it always has two digits and fits a two-character day
// field.
std::string lastDayOfMonthText(const DatumText& text) {
    return std::to_string(text.toTimePoint().date().end_of_month().day());
}

// The first matching test decides, so the order of the tests sets which number is reported. Parts
// missing from the pattern read as empty and match none of them.
int checkTeilbekanntheit(const DatumText& text, const int& mode) {
    const std::string d = text.getPart(DATUMTEIL_TAG);
    const std::string m = text.getPart(DATUMTEIL_MONAT);
    const std::string y = text.getPart(DATUMTEIL_JAHR);
    const bool monthUnknownish = m == "00" || m == "0";
    switch (mode) {
        case 0:
            return 0;
        case 1:
            if (d == "0")
                return 64;
            if (m == "0")
                return 58;
            if (m == "00")
                return 57;
            if (y == "0000")
                return 59;
            return 0;
        case 2:
            if (d == "0")
                return m == "00" ? 65 : 64;
            if (m == "0")
                return d == "00" ? 63 : 61;
            if (m == "00" && d != "00")
                return 60;
            if (y == "0000")
                return 59;
            return 0;
        case 3:
            // An unknown year passes only with day "00" and an unknown month: 00.00.0000 gives 0,
            // 15.03.0000 gives 62 and 0.00.0000 gives 65.
            if (y == "0000" && !(monthUnknownish && d == "00"))
                return (monthUnknownish && d == "0") ? 65 : 62;
            if (d == "0")
                return monthUnknownish ? 65 : 64;
            if (m == "0")
                return d == "00" ? (y == "0000" ? 66 : 63) : 61;
            if (m == "00" && d != "00")
                return 60;
            return 0;
        default:
            throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(mode));
    }
}

bpt::ptime parseTeilbekanntesDatum(const DatumText& text) {
    const std::string& p = text.pattern;
    if (p.find('H') != std::string::npos) {
        return text.toTimePoint();
    }
    DatumPartsList parts = datumPartsList(text, p);
    int day = findOrDefault(parts, 'd', 1);
    int month = findOrDefault(parts, 'M', 1);
    int year = findOrDefault(parts, 'y', 1970);
    // Counts down by one for each missing or unknown part and later sets the milliseconds taken
    // off the end of the day.
    int known = 4;
    if (p.find('y') == std::string::npos || text.isYearUnknown()) {
        // 4000 is a leap year, so a known 29 February stays valid. Year and month must be settled
        // before the day, whose default is the month's length.
        year = 4000;
        known = 3;
    }
    if (p.find('M') == std::string::npos || text.isPartUnknown(DATUMTEIL_MONAT)) {
        month = 12;
        --known;
    }
    if (p.find('d') == std::string::npos || text.isPartUnknown(DATUMTEIL_TAG)) {
        // The month and the year get the library's range test before the month length is taken.
        bg::date first(static_cast<unsigned short>(year), static_cast<unsigned short>(month), 1);
        day = first.end_of_month().day();
        --known;
    }
    bg::date date(static_cast<unsigned short>(year), static_cast<unsigned short>(month),
                  static_cast<unsigned short>(day));
    if (known == 4) {
        return bpt::ptime(date);
    }
    // The fewer parts are known, the later the result: 00.02.2024 leaves known at 3 and gives 29
    // February 2024, 23:59:59.997, while three unknown parts give 31 December 4000, 23:59:59.999.
    return bpt::ptime(date, bpt::hours(24) - bpt::milliseconds(known));
}

}  // namespace quarinrules_54_0
