/*
 * Parses a date text by its own pattern and completes texts that lack a year, month or day. Each
 * completion changes value and pattern together, because a later parse matches one against the
 * other.
 */
#include "rules/values/DatumText.h"

#include <stdexcept>

#include "rules/values/DatePattern.h"
#include "rules/values/RuleText.h"
#include "rules/values/TeilbekanntesDatum.h"

namespace quarinrules_54_0 {

TimePoint DatumText::toTimePoint() const { return datumPartsToTimePoint(datumPartsList(*this, pattern)); }

TimePoint DatumText::toTimePointStrict() const {
    DatumPartsList parts = datumPartsList(*this, pattern);
    if (parts.empty()) {
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    // Checking first turns bad values into std::runtime_error; the date constructor would throw
    // std::out_of_range, which endBeforeStart does not catch.
    if (!partsAreValid(parts)) {
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind "
            "ungueltig.");
    }
    return datumPartsToTimePoint(parts);
}

bool DatumText::isParsable() const { return !datumPartsList(*this, pattern).empty(); }

void DatumText::completeYear(const std::string& p, bool alignSeparator, int year) {
    // Aligning comes first because appendYearIfMissing looks only at the pattern's end: 05.03 with
    // dd.MM. would otherwise become 05.032020.
    if (alignSeparator) {
        alignTrailingSeparator();
    }
    if (isDayMonthPattern(p)) {
        appendYearIfMissing(year);
    }
}

void DatumText::appendYearIfMissing(int year) {
    if (pattern.find('y') != std::string::npos || pattern.find('H') != std::string::npos) {
        return;
    }
    std::string sep = datePatternSeparator(pattern);
    // 05.03 with dd.MM gets a dot and the year, giving 05.03.2020 with dd.MM.yyyy; ddMM has no
    // separator and gives 05032020.
    if (!endsWith(pattern, sep)) {
        pattern += sep;
        value += sep;
    }
    pattern += "yyyy";
    value += std::to_string(year);
}

// For the start of a period, 2020 with yyyy becomes 012020 and then 01012020 with ddMMyyyy. The
// month goes in first because the last day depends on it.
void DatumText::completeToBoundary(const PeriodBoundary& boundary) {
    if (pattern.find('H') != std::string::npos) {
        return;
    }
    const std::string sep = datePatternSeparator(pattern);
    if (pattern.find('M') == std::string::npos) {
        pattern = "MM" + sep + pattern;
        value = getBoundaryMonthText(boundary) + sep + value;
    }
    if (pattern.find('d') == std::string::npos) {
        pattern = "dd" + sep + pattern;
        std::string day = "01";
        if (!boundary.isAnfang()) {
            // The 01 is a provisional day that makes the value fit the pattern, which already
            // begins with dd.
            day = lastDayOfMonthText(DatumText("01" + sep + value, pattern));
        }
        value = day + sep + value;
    }
}

void DatumText::alignTrailingSeparator() {
    std::string sep = datePatternSeparator(pattern);
    if (sep.empty()) {
        return;
    }
    if (endsWith(value, sep) && !endsWith(pattern, sep)) {
        pattern += sep;
    } else if (endsWith(pattern, sep) && !endsWith(value, sep)) {
        value += sep;
    }
}

}  // namespace quarinrules_54_0
