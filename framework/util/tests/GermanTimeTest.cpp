/*
 * Verifies the conversion from UTC to German local time and the functions that give the current
 * German time and date. Fixed cases cover the changes to and from summer time, and a long scan
 * compares the conversion with the system's own zone data. The clock functions are tested under
 * ScopedClockOverride, which fixes the UTC time they start from, and under several values of the
 * TZ variable, which must not influence them. The last test calls the conversion from several
 * threads at once.
 */
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ScopedTzEnv.h"
#include "util/Calendar.h"
#include "util/GermanTime.h"

namespace nubo::util {
namespace NUBO_TU {
namespace {

using boost::gregorian::date;
using boost::posix_time::hours;
using boost::posix_time::ptime;
using boost::posix_time::seconds;
using boost::posix_time::time_from_string;
using test_support::ScopedTzEnv;

// Subtracting this from a UTC ptime gives the seconds that localtime_r expects as time_t.
const ptime epoch(date(1970, 1, 1));

TEST(GermanTime, ConversionCases) {
    struct Case {
        const char* utc;
        const char* german;
    };
    // Both changes happen at 01:00 UTC. In spring the local time jumps from 01:59:59 to 03:00:00,
    // in autumn it falls from 02:59:59 back to 02:00:00. On 2025-10-26 both 00:30 and 01:30 UTC
    // therefore give 02:30, so a local time can't always be turned back into UTC.
    const std::vector<Case> cases = {
        {"2024-01-15 12:00:00", "2024-01-15 13:00:00"},
        {"2024-07-15 12:00:00", "2024-07-15 14:00:00"},
        {"2024-03-31 00:59:59", "2024-03-31 01:59:59"},
        {"2024-03-31 01:00:00", "2024-03-31 03:00:00"},
        {"2024-10-27 00:59:59", "2024-10-27 02:59:59"},
        {"2024-10-27 01:00:00", "2024-10-27 02:00:00"},
        {"2024-12-31 23:00:00", "2025-01-01 00:00:00"},
        {"2024-12-31 22:59:59.999999", "2024-12-31 23:59:59.999999"},
        {"1996-10-27 00:59:59", "1996-10-27 02:59:59"},
        {"1996-10-27 01:00:00", "1996-10-27 02:00:00"},
        {"2025-03-30 01:00:00", "2025-03-30 03:00:00"},
        {"2025-10-26 00:30:00", "2025-10-26 02:30:00"},
        {"2025-10-26 01:30:00", "2025-10-26 02:30:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utcToGermanLocalTime(time_from_string(c.utc)), time_from_string(c.german)) << c.utc;
        EXPECT_EQ(utcToGermanLocalDate(time_from_string(c.utc)), time_from_string(c.german).date()) << c.utc;
    }
}

TEST(GermanTime, SpecialValuesStaySpecial) {
    for (auto special :
         {boost::date_time::not_a_date_time, boost::date_time::pos_infin, boost::date_time::neg_infin}) {
        const ptime in(special);
        EXPECT_EQ(utcToGermanLocalTime(in), in);
        EXPECT_EQ(utcToGermanLocalDate(in), date(special));
    }
}

// Every hour of every year from 1996 on, and the second before it, against the system's zone data.
TEST(GermanTime, AgreesWithSystemZoneData) {
    // Has to stay in scope for the whole scan, because localtime_r takes its zone from the
    // environment set here.
    const ScopedTzEnv berlin("Europe/Berlin");
    for (int year = 1996; year <= 2037; ++year) {
        const ptime begin(date(static_cast<unsigned short>(year), 1, 1));
        const ptime end(date(static_cast<unsigned short>(year + 1), 1, 1));
        for (ptime hour = begin; hour < end; hour += hours(1)) {
            // Zone changes fall on full hours, so the hour and the second before it catch both
            // sides of every change in these years.
            for (const ptime& utc : {hour - seconds(1), hour}) {
                const std::time_t t = static_cast<std::time_t>((utc - epoch).total_seconds());
                std::tm local{};
                // ASSERT ends the test at the first failure. With about 736,000 comparisons,
                // EXPECT could flood the log.
                ASSERT_NE(localtime_r(&t, &local), nullptr);
                // The tm fields count years from 1900 and months from 0, hence the two
                // corrections.
                const ptime expected(
                    date(static_cast<unsigned short>(local.tm_year + 1900),
                         static_cast<unsigned short>(local.tm_mon + 1),
                         static_cast<unsigned short>(local.tm_mday)),
                    hours(local.tm_hour) + boost::posix_time::minutes(local.tm_min) + seconds(local.tm_sec));
                ASSERT_EQ(utcToGermanLocalTime(utc), expected) << utc;
            }
        }
    }
}

TEST(GermanTime, NowAndTodayFollowTheClock) {
    struct Case {
        const char* utc;
        const char* now;
        date today;
    };
    // The German date changes at 23:00 UTC in winter and at 22:00 UTC in summer, so each season
    // has a row just before and one exactly at the change. The row with .750 shows that the
    // fraction of a second is dropped and not rounded.
    const std::vector<Case> cases = {
        {"2024-01-15 22:59:59", "2024-01-15 23:59:59", date(2024, 1, 15)},
        {"2024-01-15 23:00:00", "2024-01-16 00:00:00", date(2024, 1, 16)},
        {"2024-01-15 23:59:59", "2024-01-16 00:59:59", date(2024, 1, 16)},
        {"2024-07-15 21:59:59", "2024-07-15 23:59:59", date(2024, 7, 15)},
        {"2024-07-15 22:00:00", "2024-07-16 00:00:00", date(2024, 7, 16)},
        {"2024-07-15 23:59:59", "2024-07-16 01:59:59", date(2024, 7, 16)},
        {"2024-12-31 23:30:00.750", "2025-01-01 00:30:00", date(2025, 1, 1)},
        {"2024-02-28 23:00:00", "2024-02-29 00:00:00", date(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so both calls see the same instant and the next row
        // starts with its own.
        const ScopedClockOverride fixed(time_from_string(c.utc));
        EXPECT_EQ(nowInGermany(), time_from_string(c.now)) << c.utc;
        EXPECT_EQ(todayInGermany(), c.today) << c.utc;
    }
}

TEST(GermanTime, IndependentOfTheMachineZone) {
    const ScopedClockOverride fixed(time_from_string("2024-07-15 22:30:00"));
    // The instant is 00:30 on the next day in Germany but still 18:30 on the 15th in New York, so
    // a use of the machine's zone would change the date as well. The name "garbage" stands for a
    // TZ value that names no zone.
    for (const char* zone : {"UTC", "America/New_York", "Asia/Tokyo", "Europe/Berlin", "garbage"}) {
        const ScopedTzEnv env(zone);
        EXPECT_EQ(nowInGermany(), time_from_string("2024-07-16 00:30:00")) << zone;
        EXPECT_EQ(todayInGermany(), date(2024, 7, 16)) << zone;
    }
}

// Runs without an override, against the real clock. The time read before the call is the lower
// bound, and the five seconds above it leave room for a slow machine.
TEST(GermanTime, NowReadsTheSystemClockInWholeSeconds) {
    const ptime before = utcToGermanLocalTime(boost::posix_time::second_clock::universal_time());
    const ptime now = nowInGermany();
    EXPECT_EQ(now.time_of_day().fractional_seconds(), 0);
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + seconds(5));
}

// The zones are created on first use; concurrent first callers must all see them complete.
TEST(GermanTime, ConcurrentFirstUse) {
    const ptime winter = time_from_string("2024-01-15 12:00:00");
    const ptime summer = time_from_string("2024-07-15 12:00:00");
    // Each thread writes only its own element and the vector keeps its size, so the counters need
    // no lock.
    std::vector<int> mismatches(8, 0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < mismatches.size(); ++i) {
        // The index is captured by value, because the loop changes i while the threads are already
        // running.
        threads.emplace_back([&, i] {
            for (int n = 0; n < 2000; ++n) {
                if (utcToGermanLocalTime(winter) != winter + hours(1))
                    ++mismatches[i];
                if (utcToGermanLocalTime(summer) != summer + hours(2))
                    ++mismatches[i];
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    // The counters are read after all threads have been joined, so the main thread sees their
    // final values and does the reporting.
    for (int m : mismatches)
        EXPECT_EQ(m, 0);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::util
