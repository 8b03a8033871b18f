#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <cstddef>
#include <string>

#include "rules/values/DatumTeil.h"
#include "rules/values/DatumText.h"

namespace quarinrules_54_0 {

// Index of the first non-empty separator-delimited pattern segment that holds the part's letter.
std::size_t partPosition(const std::string& pattern, char separator, const DatumTeil& part);

// Decimal text of the last day of the month of the date the text denotes.
std::string lastDayOfMonthText(const DatumText& text);
inline std::string formatTodayForPart(const DatumText& text) { return lastDayOfMonthText(text); }

// 0, or the number of the formal error of a partly known date under the mode
// (0 known, 1 day optional, 2 month optional, 3 year optional).
int checkTeilbekanntheit(const DatumText& text, const int& mode);
inline int teilbekanntheitsArt(const DatumText& text, const int& mode) {
    return checkTeilbekanntheit(text, mode);
}

// The latest moment of the period a partly known date may lie in.
boost::posix_time::ptime parseTeilbekanntesDatum(const DatumText& text);

}  // namespace quarinrules_54_0
