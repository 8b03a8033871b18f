/*
 * Turns UTC instants into German wall-clock time with a daylight-saving rule held in the code, so
 * the conversion needs no time zone setting of the computer. nowInGermany splits the current time
 * into UTC fields and sends it through utcToGermanLocalTime, as the date functions do.
 */
#include "util/GermanTime.h"

#include <boost/date_time/local_time/local_time.hpp>
#include <ctime>
#include <stdexcept>

#include "util/Calendar.h"

namespace nubo::util {

namespace {

struct GermanZones {
    boost::local_time::time_zone_ptr utc;
    boost::local_time::time_zone_ptr german;
};

// Built on first use and shared by later calls. Summer time runs from the last Sunday of March at
// 02:00 to the last Sunday of October at 03:00, so 12:00 UTC is 13:00 in January and 14:00 in
// July.
const GermanZones& germanZones() {
    static const GermanZones zones{
        boost::local_time::time_zone_ptr(new boost::local_time::posix_time_zone("UTC")),
        boost::local_time::time_zone_ptr(
            new boost::local_time::posix_time_zone("CET+01CEST+01,M3.5.0/02:00,M10.5.0/03:00")),
    };
    return zones;
}

}  // namespace

boost::posix_time::ptime utcToGermanLocalTime(const boost::posix_time::ptime& utc) {
    if (utc.is_special())
        return utc;
    const GermanZones& zones = germanZones();
    const boost::local_time::time_zone_ptr utcZone = zones.utc;
    const boost::local_time::time_zone_ptr germanZone = zones.german;
    const boost::local_time::local_date_time inUtc(utc, utcZone);
    return inUtc.local_time_in(germanZone).local_time();
}

boost::gregorian::date utcToGermanLocalDate(const boost::posix_time::ptime& utc) {
    // The date is taken after the conversion: 23:30 UTC on 31 January is already 1 February.
    return utcToGermanLocalTime(utc).date();
}

boost::posix_time::ptime nowInGermany() {
    const std::time_t now = static_cast<std::time_t>(currentCalendarTime());
    std::tm broken{};
    if (gmtime_r(&now, &broken) == nullptr) {
        throw std::runtime_error("could not convert calendar time to UTC time");
    }
    // tm counts years from 1900 and months from 0.
    const boost::posix_time::ptime utc(
        boost::gregorian::date(static_cast<unsigned short>(broken.tm_year + 1900),
                               static_cast<unsigned short>(broken.tm_mon + 1),
                               static_cast<unsigned short>(broken.tm_mday)),
        boost::posix_time::hours(broken.tm_hour) + boost::posix_time::minutes(broken.tm_min) +
            boost::posix_time::seconds(broken.tm_sec));
    return utcToGermanLocalTime(utc);
}

boost::gregorian::date todayInGermany() { return nowInGermany().date(); }

}  // namespace nubo::util
