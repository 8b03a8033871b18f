// Wall-clock time and date of Germany, independent of the computer's time zone.
#pragma once

#include <boost/date_time/gregorian/greg_date.hpp>
#include <boost/date_time/posix_time/ptime.hpp>

namespace nubo::util {

// The wall-clock time in Germany at the UTC instant; special values stay special.
boost::posix_time::ptime utcToGermanLocalTime(const boost::posix_time::ptime& utc);

// The date part of utcToGermanLocalTime.
boost::gregorian::date utcToGermanLocalDate(const boost::posix_time::ptime& utc);

// The current wall-clock time in Germany in whole seconds. Throws std::runtime_error when the
// current calendar time cannot be converted to UTC.
boost::posix_time::ptime nowInGermany();

// The date part of nowInGermany.
boost::gregorian::date todayInGermany();

}  // namespace nubo::util
