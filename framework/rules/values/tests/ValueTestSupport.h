#pragma once

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/date_time/posix_time/time_formatters.hpp>
#include <exception>
#include <functional>
#include <string>

#include "rules/values/DateArithmetic.h"
#include "rules/values/RationalNumber.h"

namespace valuetest {

inline quarinrules_54_0::TimePoint at(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
    return quarinrules_54_0::TimePoint(
        boost::gregorian::date(static_cast<unsigned short>(y), static_cast<unsigned short>(m),
                               static_cast<unsigned short>(d)),
        boost::posix_time::hours(hh) + boost::posix_time::minutes(mm) + boost::posix_time::seconds(ss));
}

inline quarinrules_54_0::TimePoint nadt() {
    return quarinrules_54_0::TimePoint(boost::posix_time::not_a_date_time);
}

// The exact value as "n/d", "NaN" for no value.
inline std::string fraction(const quarinrules_54_0::RationalNumber& r) {
    if (r.isNaN()) {
        return "NaN";
    }
    const std::string text = r.fractionText();
    return text.find('/') == std::string::npos ? text + "/1" : text;
}

// The time point as the date library writes it, e.g. "2023-Dec-31 00:00:00".
inline std::string text(const quarinrules_54_0::TimePoint& t) {
    return boost::posix_time::to_simple_string(t);
}

// The message of the exception that f throws; "no exception" when it returns.
inline std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}

}  // namespace valuetest
