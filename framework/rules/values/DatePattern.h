/*
 * Declares the functions that read, complete, split and format date texts by pattern. Reading goes
 * from text to DatumPartsList to TimePoint; the map holds just the fields that were read, and an
 * empty map means that the text did not fit. Functions with an out parameter fill the caller's
 * vector.
 */
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/values/DatumTeil.h"
#include "rules/values/DatumText.h"
#include "rules/values/ValueRegex.h"

namespace quarinrules_54_0 {

using TimePoint = boost::posix_time::ptime;

// Field letter ('d', 'M', 'y', 'H', 'm', 's') to the number read for it.
using DatumPartsList = std::map<char, uint16_t>;

std::vector<char> separatorsOf(const std::string& pattern);
std::vector<char> patternLetterOrder(const std::string& pattern);
ValueRegex patternToRegex(const std::string& pattern);
// The first character that is not M, d or y; empty when there is none.
std::string datePatternSeparator(const std::string& pattern);
// Hours are not looked at, so dd.MM HH also counts as a day and month pattern.
bool isDayMonthPattern(const std::string& pattern);
std::string monthToken(bool optionalZero);
std::string dayToken(bool optionalZero);
// With the shortened tokens the expression accepts one or two digits, so both 5.3. and 05.03.
// match.
std::string relaxDayMonthTokens(const std::string& pattern);
std::string expandDayMonthTokens(const std::string& pattern);

// Appends without clearing first, so pass an empty vector. A text that does not match leaves it
// unchanged.
void extractNumbers(const DatumText& text, const std::string& pattern, std::vector<uint16_t>& numbers);
DatumPartsList datumPartsList(const DatumText& text, const std::string& pattern);
// Checks only the fields present, so an empty map passes; toTimePointStrict rejects that case
// beforehand.
bool partsAreValid(const DatumPartsList& parts);
// month 0 means no month (limit 31), year 0 no year (February has 28 days).
bool dayFitsMonth(int day, int month, int year);
TimePoint datumPartsToTimePoint(const DatumPartsList& parts);
uint16_t findOrDefault(const DatumPartsList& parts, char letter, uint16_t defaultValue);
std::string formatTimePoint(const TimePoint& t, const std::string& pattern);

// Puts exactly two entries into out in every case, which splitDatumBereich relies on when it
// indexes them.
void splitAtSeparator(const std::string& text, const std::string& separator, std::vector<std::string>& out);
void splitDatumBereich(const std::string& rangeText, const std::string& rangeSeparator,
                       const std::string& pattern, bool alignSeparator, int baseYear, int yearChangeMode,
                       std::vector<DatumText>& out);
void datumBereichYearBases(const std::string& pattern, const std::string& startText,
                           const std::string& endText, int yearChangeMode, int baseYear, bool alignSeparator,
                           std::vector<int>& out);
// With yearChangeMode 0 the answer is false without reading the texts.
bool endBeforeStart(const std::string& startText, const std::string& endText, const std::string& pattern,
                    bool alignSeparator, int yearChangeMode);

TimePoint combineDateAndTime(const TimePoint& date, const TimePoint& time);
// Gives not-a-date-time instead of throwing when the day does not exist, such as 29 February 2021.
TimePoint makeDate(unsigned day, unsigned month, unsigned year);
TimePoint makeTimeOfDay(int hour, int minute, int second);
// Not-a-date-time when the text cannot be read.
TimePoint parseDateOrNotADate(DatumText text, int year);
TimePoint parseDateText(DatumText text, const PeriodBoundary& boundary, int year);

}  // namespace quarinrules_54_0
