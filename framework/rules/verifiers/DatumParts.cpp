/*
 * Tests whether a text is a calendar date by reading its fields at the positions their tokens have
 * in the pattern. isValidDate finds the tokens, converts the fields, widens a two-digit year and
 * then compares month and day with the calendar. Exceptions from the helpers end there as false.
 */
#include "rules/verifiers/DatumParts.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/lexical_cast.hpp>
#include <exception>

#include "util/GermanTime.h"

namespace quarinrules_54_0 {

std::size_t DatumParts::tokenPosition(const std::string& pattern, const std::string& token) {
    if (token != "dd" && token != "MM" && token != "yy" && token != "yyyy") {
        throw std::exception();
    }
    return pattern.find(token);
}

int DatumParts::fixedFieldValue(const std::string& text, std::size_t position, std::size_t length) {
    return boost::lexical_cast<int>(text.substr(position, length));
}

int DatumParts::currentYear() { return nubo::util::todayInGermany().year(); }

int DatumParts::expandTwoDigitYear(int twoDigits) {
    int now = currentYear();
    // With 2024 as the current year, 24 gives 2024, while 25 gives 2025, lies ahead and becomes
    // 1925.
    int year = now / 100 * 100 + twoDigits;
    return year > now ? year - 100 : year;
}

int DatumParts::leapDayCount(int year) {
    return year > 0 && boost::gregorian::gregorian_calendar::is_leap_year(static_cast<unsigned short>(year))
               ? 1
               : 0;
}

bool DatumParts::isValidDate(const std::string& text, const std::string& pattern) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    try {
        // Equal lengths let a position found in the pattern be used in the text.
        if (text.size() != pattern.size()) {
            return false;
        }
        const std::size_t npos = std::string::npos;
        std::size_t dayPos = tokenPosition(pattern, "dd");
        std::size_t monthPos = tokenPosition(pattern, "MM");
        std::size_t yearPos = tokenPosition(pattern, "yyyy");
        // "yy" would also be found inside "yyyy", so it is looked up only when the long form is
        // absent.
        std::size_t shortYearPos = yearPos == npos ? tokenPosition(pattern, "yy") : npos;
        if (dayPos == npos && monthPos == npos && yearPos == npos && shortYearPos == npos) {
            return false;
        }
        int day = dayPos != npos ? fixedFieldValue(text, dayPos, 2) : 0;
        int month = monthPos != npos ? fixedFieldValue(text, monthPos, 2) : 0;
        int year = 0;
        bool hasYear = true;
        if (yearPos != npos) {
            year = fixedFieldValue(text, yearPos, 4);
        } else if (shortYearPos != npos) {
            year = expandTwoDigitYear(fixedFieldValue(text, shortYearPos, 2));
        } else {
            hasYear = false;
        }
        if (monthPos != npos && (month < 1 || month > 12)) {
            return false;
        }
        if (dayPos == npos) {
            return true;
        }
        // A day cannot be checked without its month, and lengths would be indexed with -1 below.
        if (monthPos == npos) {
            return false;
        }
        int limit = lengths[month - 1];
        // Without a year in the pattern, 29 February is rejected.
        if (month == 2 && hasYear && leapDayCount(year) == 1) {
            ++limit;
        }
        return day >= 1 && day <= limit;
    } catch (...) {
        return false;
    }
}

}  // namespace quarinrules_54_0
