/*
 * Turns date texts into time points and back, guided by patterns such as dd.MM.yyyy. A pattern is
 * read as an expression, as a list of separators and as an order of field letters; extractNumbers
 * uses the first two, and datumPartsList pairs its numbers with the third. The resulting map goes
 * to datumPartsToTimePoint, after a check by partsAreValid where the caller is strict. Range texts
 * are split in two, and their ends can get different years when the range crosses New Year.
 * Compiled patterns are shared between threads behind a mutex.
 */
#include "rules/values/DatePattern.h"

#include <algorithm>
#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "rules/values/DateArithmetic.h"
#include "rules/values/RuleText.h"

namespace quarinrules_54_0 {

namespace bg = boost::gregorian;
namespace bpt = boost::posix_time;

namespace {

const std::vector<char>& fieldLetters() {
    static const std::vector<char> letters{'y', 'd', 'M', 'H', 'm', 's'};
    return letters;
}

// The empty string is refused because std::stoul in extractNumbers would throw on it.
bool isAllDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string twoDigits(long v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

// Keeps what is left once the field letters are gone, in pattern order and with repeats:
// dd.MM.yyyy gives '.' twice. The quoted 'T' is reduced to a bare T first, otherwise its quotes
// would count as separators too.
std::vector<char> separatorsOf(const std::string& pattern) {
    std::string s = replaceAll(pattern, "'T'", "T");
    s = replaceChars(s, fieldLetters(), "");
    return std::vector<char>(s.begin(), s.end());
}

// Letters are sorted by their position in the pattern, so that the n-th number read belongs to the
// n-th letter: yyyy-MM-dd finds y at 0, M at 5 and d at 8.
std::vector<char> patternLetterOrder(const std::string& pattern) {
    if (pattern == "yyyy") {
        return {'y'};
    }
    std::vector<std::pair<std::size_t, char>> found;
    auto add = [&](char letter, const std::string& primary, const std::string& fallback) {
        std::size_t pos = pattern.find(primary);
        // Only d and M have a one-letter form to fall back to; a pattern with just yy yields no
        // year letter.
        if (pos == std::string::npos && !fallback.empty()) {
            pos = pattern.find(fallback);
        }
        if (pos != std::string::npos) {
            found.emplace_back(pos, letter);
        }
    };
    add('d', "dd", "d");
    add('M', "MM", "M");
    add('y', "yyyy", "");
    add('H', "HH", "");
    add('m', "mm", "");
    add('s', "ss", "");
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<char> letters;
    for (const auto& f : found) {
        letters.push_back(f.second);
    }
    return letters;
}

// Fields and separators both become capture groups. A separator group takes any character here;
// extractNumbers compares it with the expected one afterwards.
ValueRegex patternToRegex(const std::string& pattern) {
    std::string s = replaceAll(pattern, "'T'", "T");
    // Separators must go first, because the groups inserted below contain characters such as '-'
    // that may be separators themselves.
    s = replaceChars(s, separatorsOf(pattern), "(.)");
    // The two-letter form goes before the one-letter form, or MM would become two month groups.
    // The same holds for dd and d.
    s = replaceAll(s, "MM", "([0-1][0-9])");
    s = replaceAll(s, "M", "([0-1]?[0-9])");
    s = replaceAll(s, "dd", "([0-3][0-9])");
    s = replaceAll(s, "d", "([0-3]?[0-9])");
    s = replaceAll(s, "yyyy", "([0-9]{4})");
    s = replaceAll(s, "HH", "([0-2][0-9])");
    s = replaceAll(s, "mm", "([0-5][0-9])");
    s = replaceAll(s, "ss", "([0-5][0-9])");
    return ValueRegex(s, 0);
}

// H, m and s count as separators here, so HH:mm gives "H". appendYearIfMissing and
// completeToBoundary return before this call when the pattern has an H.
std::string datePatternSeparator(const std::string& pattern) {
    for (char c : pattern) {
        if (c != 'M' && c != 'd' && c != 'y') {
            return std::string(1, c);
        }
    }
    return {};
}

bool isDayMonthPattern(const std::string& pattern) {
    return pattern.find('y') == std::string::npos && pattern.find('d') != std::string::npos &&
           pattern.find('M') != std::string::npos;
}

std::string monthToken(bool optionalZero) { return optionalZero ? "M" : "MM"; }

std::string dayToken(bool optionalZero) { return optionalZero ? "d" : "dd"; }

std::string relaxDayMonthTokens(const std::string& pattern) {
    return replaceAll(replaceAll(pattern, "dd", "d"), "MM", "M");
}

// d.M.yyyy becomes dd.MM.yyyy. The test for an existing dd or MM keeps a full token from being
// doubled to dddd or MMMM.
std::string expandDayMonthTokens(const std::string& pattern) {
    std::string s = pattern;
    if (s.find("dd") == std::string::npos) {
        s = replaceAll(s, "d", "dd");
    }
    if (s.find("MM") == std::string::npos) {
        s = replaceAll(s, "M", "MM");
    }
    return s;
}

namespace {

// A date pattern compiled once per process: its expression and its separators.
struct CompiledDatePattern {
    explicit CompiledDatePattern(const std::string& pattern)
        : regex(patternToRegex(pattern)), separators(separatorsOf(pattern)) {}
    ValueRegex regex;
    std::vector<char> separators;
};

// The returned reference stays usable after the lock is released: entries are never erased, and
// the unique_ptr keeps the object in place when the map rehashes. If compiling throws, the entry
// stays null and the next call tries again.
const CompiledDatePattern& compiledDatePattern(const std::string& pattern) {
    static boost::mutex mutex;
    static std::unordered_map<std::string, std::unique_ptr<CompiledDatePattern>> compiled;
    boost::lock_guard<boost::mutex> lock(mutex);
    std::unique_ptr<CompiledDatePattern>& entry = compiled[pattern];
    if (!entry) {
        entry = std::make_unique<CompiledDatePattern>(pattern);
    }
    return *entry;
}

}  // namespace

// Walks the capture groups from left to right: digits are collected as numbers, and everything
// else has to be the next separator of the pattern.
void extractNumbers(const DatumText& text, const std::string& pattern, std::vector<uint16_t>& numbers) {
    const CompiledDatePattern& compiled = compiledDatePattern(pattern);
    ValueRegexMatcher matcher(compiled.regex, text.value);
    if (!matcher.matches()) {
        return;
    }
    const std::vector<char>& separators = compiled.separators;
    std::size_t next = 0;
    for (unsigned g = 1; g < matcher.groupCount(); ++g) {
        std::string group = matcher.group(g);
        if (isAllDigits(group)) {
            // A field has at most four digits, so its value of at most 9999 fits into uint16_t.
            numbers.push_back(static_cast<uint16_t>(std::stoul(group)));
        } else if (next < separators.size() && group.size() == 1 && group[0] == separators[next]) {
            ++next;
        } else {
            // A wrong separator, as in 01x02.2020 for dd.MM.yyyy, discards the numbers already
            // read, so that no partial date is passed on.
            numbers.clear();
            return;
        }
    }
}

DatumPartsList datumPartsList(const DatumText& text, const std::string& pattern) {
    DatumPartsList parts;
    std::vector<char> letters = patternLetterOrder(pattern);
    if (letters.empty()) {
        return parts;
    }
    std::vector<uint16_t> numbers;
    extractNumbers(text, pattern, numbers);
    // The counts can differ when a digit stands in a separator's place: 01502.2020 read as
    // dd.MM.yyyy gives 1, 5, 2 and 2020 for three letters, and the result stays empty.
    if (!numbers.empty() && numbers.size() == letters.size()) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            parts[letters[i]] = numbers[i];
        }
    }
    return parts;
}

uint16_t findOrDefault(const DatumPartsList& parts, char letter, uint16_t defaultValue) {
    auto it = parts.find(letter);
    return it == parts.end() ? defaultValue : it->second;
}

// February 2000 has 29 days because 2000 is divisible by 400, while February 1900 has 28. A month
// outside 1 to 12 leaves the limit at 31, so callers check the month separately.
bool dayFitsMonth(int day, int month, int year) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int limit = 31;
    if (month >= 1 && month <= 12) {
        limit = lengths[month - 1];
        // Gregorian leap rule computed here: the calendar type refuses years outside 1400..9999.
        if (month == 2 && year > 0 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) {
            limit = 29;
        }
    }
    return day >= 1 && day <= limit;
}

// A missing month or year is passed on as 0, so 31 without a month is valid, but 29 February
// without a year is not.
bool partsAreValid(const DatumPartsList& parts) {
    auto has = [&](char c) { return parts.count(c) != 0; };
    int month = has('M') ? parts.at('M') : 0;
    int year = has('y') ? parts.at('y') : 0;
    if (has('M') && (month < 1 || month > 12)) {
        return false;
    }
    if (has('d') && !dayFitsMonth(parts.at('d'), month, year)) {
        return false;
    }
    if (has('y') && (year < 1400 || year > 9999)) {
        return false;
    }
    if (has('H') && parts.at('H') > 23) {
        return false;
    }
    if (has('m') && parts.at('m') > 59) {
        return false;
    }
    return !(has('s') && parts.at('s') > 59);
}

// Missing fields default to 1 January 1970, 00:00:00. The date constructor throws on an impossible
// day such as 31 February. The time is added as a plain number of seconds, so hour 24 gives 86400
// and lands on midnight of the next day.
TimePoint datumPartsToTimePoint(const DatumPartsList& parts) {
    bg::date d(findOrDefault(parts, 'y', 1970), findOrDefault(parts, 'M', 1), findOrDefault(parts, 'd', 1));
    long seconds = long(findOrDefault(parts, 'H', 0)) * 3600 + long(findOrDefault(parts, 'm', 0)) * 60 +
                   long(findOrDefault(parts, 's', 0));
    return TimePoint(d, bpt::seconds(seconds));
}

std::string formatTimePoint(const TimePoint& t, const std::string& pattern) {
    if (t.is_special()) {
        return {};
    }
    std::vector<char> letters = patternLetterOrder(pattern);
    std::vector<char> separators = separatorsOf(pattern);
    bg::date d = calendarDateOf(t);
    bpt::time_duration tod = t.time_of_day();
    std::string out;
    // Without field letters the date is written as day, month, year without padding, joined by the
    // first separator: the pattern "." gives 5.3.2020.
    if (letters.empty()) {
        std::string sep = separators.empty() ? std::string() : std::string(1, separators[0]);
        return std::to_string(d.day()) + sep + std::to_string(d.month()) + sep + std::to_string(d.year());
    }
    std::size_t nextSep = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        switch (letters[i]) {
            case 'd':
                out += twoDigits(d.day());
                break;
            case 'M':
                out += twoDigits(d.month());
                break;
            case 'y':
                out += std::to_string(d.year());
                break;
            case 'H':
                out += twoDigits(tod.hours());
                break;
            case 'm':
                out += twoDigits(tod.minutes());
                break;
            default:
                out += twoDigits(tod.seconds());
                break;
        }
        // Separators are written only between fields here; one that ends the pattern is added
        // after the loop, so dd.MM. gives 05.03. with its final dot.
        if (i + 1 < letters.size() && nextSep < separators.size()) {
            out += separators[nextSep++];
        }
    }
    if (!pattern.empty() && !separators.empty() && pattern.back() == separators.back()) {
        out += separators.back();
    }
    return out;
}

// An empty separator cuts the text in the middle: 0101202031012020 has 16 characters and gives two
// dates of 8.
void splitAtSeparator(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
    out.clear();
    if (separator.empty()) {
        std::size_t half = text.size() / 2;
        out.push_back(text.substr(0, half));
        out.push_back(text.substr(half));
        return;
    }
    std::size_t pos = text.find(separator);
    // A text without the separator is a single date and serves as both start and end of the range.
    if (pos == std::string::npos) {
        out.push_back(text);
        out.push_back(text);
        return;
    }
    out.push_back(text.substr(0, pos));
    out.push_back(text.substr(pos + 1));
}

// Unreadable or invalid texts count as not reversed, since toTimePointStrict reports them as
// std::runtime_error, which is caught here.
bool endBeforeStart(const std::string& startText, const std::string& endText, const std::string& pattern,
                    bool alignSeparator, int yearChangeMode) {
    if (yearChangeMode == 0) {
        return false;
    }
    try {
        DatumText start(startText, pattern);
        DatumText end(endText, pattern);
        // Both ends get the same year, so only day and month decide. 2000 is a leap year, which
        // lets 29.02. pass the strict check.
        start.completeYear(pattern, alignSeparator, 2000);
        end.completeYear(pattern, alignSeparator, 2000);
        return end.toTimePointStrict() < start.toTimePointStrict();
    } catch (const std::runtime_error&) {
        return false;
    }
}

// For 15.12. to 10.01. with base year 2020, mode 2 gives 2019 and 2020, and mode 1 gives 2020 and
// 2021. Other modes, and ranges already in order, keep the base year for both ends.
void datumBereichYearBases(const std::string& pattern, const std::string& startText,
                           const std::string& endText, int yearChangeMode, int baseYear, bool alignSeparator,
                           std::vector<int>& out) {
    int startBase = baseYear;
    int endBase = baseYear;
    if (endBeforeStart(startText, endText, pattern, alignSeparator, yearChangeMode)) {
        if (yearChangeMode == 2) {
            --startBase;
        } else if (yearChangeMode == 1) {
            ++endBase;
        }
    }
    out.assign({startBase, endBase});
}

// The order check works on its own copies of the two texts, so the year is appended here to the
// original halves and not a second time.
void splitDatumBereich(const std::string& rangeText, const std::string& rangeSeparator,
                       const std::string& pattern, bool alignSeparator, int baseYear, int yearChangeMode,
                       std::vector<DatumText>& out) {
    std::vector<std::string> parts;
    splitAtSeparator(rangeText, rangeSeparator, parts);
    std::vector<int> bases;
    datumBereichYearBases(pattern, parts[0], parts[1], yearChangeMode, baseYear, alignSeparator, bases);
    out.clear();
    for (int i = 0; i < 2; ++i) {
        out.emplace_back(parts[i], pattern);
        out.back().completeYear(pattern, alignSeparator, bases[i]);
    }
}

TimePoint combineDateAndTime(const TimePoint& date, const TimePoint& time) {
    if (date.is_not_a_date_time() || time.is_not_a_date_time()) {
        return TimePoint(bpt::not_a_date_time);
    }
    // Only the clock time of the second argument is used, so the 1970 date set by makeTimeOfDay
    // drops out.
    return TimePoint(calendarDateOf(date), time.time_of_day());
}

// The range is checked before the narrowing casts: year 67556 would otherwise wrap to 2020 as an
// unsigned short.
TimePoint makeDate(unsigned day, unsigned month, unsigned year) {
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1400 || year > 9999 ||
        !dayFitsMonth(static_cast<int>(day), static_cast<int>(month), static_cast<int>(year))) {
        return TimePoint(bpt::not_a_date_time);
    }
    try {
        return TimePoint(bg::date(static_cast<unsigned short>(year), static_cast<unsigned short>(month),
                                  static_cast<unsigned short>(day)));
    } catch (...) {
        return TimePoint(bpt::not_a_date_time);
    }
}

TimePoint makeTimeOfDay(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return TimePoint(bpt::not_a_date_time);
    }
    return TimePoint(bg::date(1970, 1, 1), bpt::hours(hour) + bpt::minutes(minute) + bpt::seconds(second));
}

// Takes the text by value, so the year appended here does not reach the caller's copy. An
// impossible date such as 31.02.2020 makes the date constructor throw, which ends as
// not-a-date-time.
TimePoint parseDateOrNotADate(DatumText text, int year) {
    try {
        text.appendYearIfMissing(year);
        // Parsed once: parsable means parts, and the time point is made from them.
        const DatumPartsList parts = datumPartsList(text, text.pattern);
        if (parts.empty()) {
            return TimePoint(bpt::not_a_date_time);
        }
        return datumPartsToTimePoint(parts);
    } catch (...) {
        return TimePoint(bpt::not_a_date_time);
    }
}

TimePoint parseDateText(DatumText text, const PeriodBoundary& boundary, int year) {
    try {
        // The year has to be added before the boundary day, because the last day of February
        // depends on it.
        text.appendYearIfMissing(year);
        text.completeToBoundary(boundary);
        const DatumPartsList parts = datumPartsList(text, text.pattern);
        if (parts.empty()) {
            return TimePoint(bpt::not_a_date_time);
        }
        return datumPartsToTimePoint(parts);
    } catch (...) {
        return TimePoint(bpt::not_a_date_time);
    }
}

}  // namespace quarinrules_54_0
