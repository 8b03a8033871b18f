// Number and date functions of the rule API, and the entry points of the aggregates.

#include "rules/runtime/Combiner.h"
#include "rules/runtime/FormatDefinitionDatum.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/RuntimeController.h"
#include "rules/values/DatePattern.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <set>
#include <stdexcept>

namespace quarinrules_54_0 {

namespace {

// Implements the number, counting, aggregate and date functions of the rule API on values that
// carry marks such as invalid, indeterminate, may be greater or may be less. The counting
// functions bind each reference to the iteration state, walk its instances with a cursor or walker
// and express fields they could not fully judge through those marks. The aggregates hand a
// combiner to shared combine functions, or let it fold values that were read before. The date
// functions build or take apart time points and carry the marks of their operands into the result;
// a missing date is held as not_a_date_time.
const TimePoint NOT_A_TIME(boost::posix_time::not_a_date_time);

// Leaves the invalid flag unset: the counting loops return INVALID_NUMBER on their own before they
// get here.
JUXRationalNumber countResult(int count, bool mayBeGreater, bool mayBeLess) {
    return JUXRationalNumber(count, false, mayBeGreater, mayBeLess, false);
}

}  // namespace

// Numbers

JUXRationalNumber RuntimeController::roundDownAt(const RtInternalIdentifier& id, int decimals) const {
    return getNumberAt(id).roundDown(decimals);
}

JUXRationalNumber RuntimeController::roundUpAt(const RtInternalIdentifier& id, int decimals) const {
    return getNumberAt(id).roundUp(decimals);
}

JUXRationalNumber RuntimeController::roundHalfAt(const RtInternalIdentifier& id, int decimals) const {
    return getNumberAt(id).roundHalf(decimals);
}

JUXRationalNumber RuntimeController::absOf(const IterationState& state, const FieldReference& ref) const {
    return getNumber(state, ref).abs();
}

JUXRationalNumber RuntimeController::absAt(const RtInternalIdentifier& id) const {
    return getNumberAt(id).abs();
}

JUXRationalNumber RuntimeController::countEqualText(const IterationState& state, const std::string& text,
                                                    const FieldReferences& refs) const {
    // The zero is only a filler for the number parameter; with asNumbers false it is not read.
    return countEqualValues(text, JUXRationalNumber(0, false, false, false, false), state, refs, false);
}

JUXRationalNumber RuntimeController::countEqualNumber(const IterationState& state, const JUXRationalNumber& n,
                                                      const FieldReferences& refs) const {
    return countEqualValues(std::string(), n, state, refs, true);
}

// Counts the fields equal to the text or the number, depending on asNumbers. Take one unfiltered
// reference that limitToData reports as false, with one matching, one different and one empty
// field: the count is 1 and the empty field marks it as may be greater, but not as may be less.
JUXRationalNumber RuntimeController::countEqualValues(const std::string& text,
                                                      const JUXRationalNumber& number,
                                                      const IterationState& state,
                                                      const FieldReferences& refs, bool asNumbers) const {
    int count = 0;
    bool incomplete = false;
    bool filterFlag = false;
    for (const FieldReference& ref : refs) {
        const bool filtered = ref.getFilter() != nullptr;
        BoundReference bound(ref, state);
        // limitToData has to stand first. It works on bound, and with the operands swapped the
        // short circuit would leave filtered references unlimited.
        if (limitToData(bound) || filtered) {
            incomplete = true;
        }
        BoundReferenceCursor cursor(&bound);
        while (cursor.hasNext()) {
            RtInternalIdentifier id = cursor.nextInstance();
            int code = emptinessOf(id, false);
            // One field with code 2 makes the whole count invalid, and the matches found so far
            // are dropped.
            if (code == 2) {
                return INVALID_NUMBER;
            }
            // An empty field might still receive the wanted value, so the count is only a lower
            // bound.
            if (code == 1) {
                incomplete = true;
                continue;
            }
            bool equal = asNumbers ? getNumberAt(id).equals(number) : valueTextAt(id) == text;
            if (equal) {
                ++count;
                // Only a match found through a filtered reference can make the count too high, so
                // a filter without matches opens the upper side alone.
                filterFlag = filterFlag || filtered;
            }
        }
    }
    return countResult(count, filterFlag || incomplete, filterFlag);
}

// Returns the highest last-level index of a filled instance, not the number of filled ones. With
// instances 1 to 5 of which 1 and 3 are filled, largestFilled is 3 and largestVisited is 5, so the
// result is 3 and may be greater. The references are not passed through limitToData here, and the
// empty instances visited after the last filled one are what sets that mark.
JUXRationalNumber RuntimeController::maxFilledOccurrence(const IterationState& state,
                                                         const FieldReferences& refs) const {
    int largestFilled = 0;
    int largestVisited = 0;
    for (const FieldReference& ref : refs) {
        BoundReference bound(ref, state);
        BoundReferenceCursor cursor(&bound);
        int lastVisited = 0;
        while (cursor.hasNext()) {
            RtInternalIdentifier id = cursor.nextInstance();
            int code = emptinessOf(id, false);
            if (code == 2) {
                return INVALID_NUMBER;
            }
            // An identifier without indices counts as position 0 and so cannot raise either
            // maximum; the check also keeps lastIndex from being called on an empty list.
            int last = id.getIndices().empty() ? 0 : id.lastIndex();
            lastVisited = last;
            if (code == 0) {
                largestFilled = std::max(largestFilled, last);
            }
        }
        largestVisited = std::max(largestVisited, lastVisited);
    }
    return countResult(largestFilled, largestFilled < largestVisited, false);
}

JUXRationalNumber RuntimeController::sumOfProducts(const IterationState& state,
                                                   const FieldReferences& refs) const {
    // front and back on an empty vector would be undefined behaviour, so an empty list ends in an
    // exception here.
    if (refs.empty()) {
        throw std::out_of_range("invalid vector subscript");
    }
    bool incomplete = false;
    std::vector<BoundReference> bound;
    bound.reserve(refs.size());
    for (const FieldReference& ref : refs) {
        bound.emplace_back(ref, state);
        if (limitToData(bound.back()) || ref.getFilter() != nullptr) {
            incomplete = true;
        }
    }
    // The cursors receive addresses of elements in bound, so the vector has to be complete by now;
    // a later reallocation would move the elements away from under them.
    BoundReferenceCursor first(&bound.front());
    BoundReferenceCursor last(&bound.back());
    JUXRationalNumber sum(0, false, false, false, false);
    // Pairs the instances of the first and the last reference by position and stops with the
    // shorter one. Values 2, 3 and 4 against 10 and 20 give 2 * 10 + 3 * 20 = 80, and the 4 is not
    // used.
    while (first.hasNext() && last.hasNext()) {
        RtInternalIdentifier a = first.nextInstance();
        RtInternalIdentifier b = last.nextInstance();
        // One field that is not applicable on either side makes the whole sum invalid instead of
        // dropping its pair.
        if (!isApplicable(a, false) || !isApplicable(b, false)) {
            return INVALID_NUMBER;
        }
        sum = sum + numberFromStoredValue(a) * numberFromStoredValue(b);
    }
    // Both directions are left open, since a product that was left out could be positive or
    // negative.
    if (incomplete) {
        return JUXRationalNumber(sum.getValue(), false, true, true, false);
    }
    return sum;
}

// Counts, layer by layer, the outer combinations that have at least one filled inner instance. The
// result may be greater as long as fewer were counted than the walkers have combinations in total.
JUXRationalNumber RuntimeController::countFilledInLayers(
    const IterationState& state, const std::map<FieldReference, FieldReferences>& layers) const {
    int count = 0;
    int64_t total = 0;
    for (const auto& layer : layers) {
        const std::size_t outerLevels = spaceForReference(layer.first, state).levelCount();
        MultiReferenceWalker walker(layer.first, layer.second, state);
        int64_t combinations = walker.combinationCount();
        // Saturating addition: the test runs before the sum is formed, because signed overflow is
        // undefined. With total at INT64_MAX - 5 and 10 further combinations, 10 > 5 holds and
        // total stays at INT64_MAX.
        total = combinations > INT64_MAX - total ? INT64_MAX : total + combinations;
        // Must come after combinationCount, so that total covers the range before it is cut down
        // to the data; otherwise combinations without data would no longer mark the count as may
        // be greater.
        walker.clampToData(*dataStore_);
        // Outer combinations already counted; their remaining inner instances are not looked at.
        std::set<std::vector<int>> counted;
        while (true) {
            RtInternalIdentifier id = walker.nextInstance();
            // The walker signals its end with an identifier whose name is empty; this is the only
            // regular way out of the loop.
            if (id.getName().empty()) {
                break;
            }
            std::vector<int> prefix = id.lfdAndIndices();
            // Cuts the key down to the outer levels. With outerLevels 2, the keys {1, 2, 7} and
            // {1, 2, 8} both become {1, 2} and count once. The min keeps resize from padding a
            // shorter key with zeros.
            prefix.resize(std::min(prefix.size(), outerLevels));
            if (counted.count(prefix) != 0) {
                continue;
            }
            int code = emptinessOf(id, false);
            if (code == 2) {
                return INVALID_NUMBER;
            }
            // Only a filled instance settles its outer combination. After an empty one the prefix
            // stays open, so a later inner instance can still make it count.
            if (code == 0) {
                counted.insert(std::move(prefix));
                ++count;
            }
        }
    }
    return countResult(count, count < total, false);
}

JUXRationalNumber RuntimeController::numberOfContainerOccurrences(const std::string& group, int lfd) const {
    // Marked as may be greater whatever the data store returns, as is the data set count below.
    return countResult(dataStore_->countContainerOccurrences(group, lfd), true, false);
}

JUXRationalNumber RuntimeController::numberOfUsbEntries() const {
    return countResult(dataStore_->dataSetCount(), true, false);
}

// Aggregates

JUXRationalNumber RuntimeController::summe(const IterationState& state, const FieldReferences& refs) {
    return combineNumbers(state, refs, NumberCombiner::SummeCombiner(), *this, true);
}

JUXRationalNumber RuntimeController::maxWert(const IterationState& state, const FieldReferences& refs) {
    return combineNumbers(state, refs, NumberCombiner::MaxWertCombiner(), *this, true);
}

JUXRationalNumber RuntimeController::minWert(const IterationState& state, const FieldReferences& refs) {
    return combineNumbers(state, refs, NumberCombiner::MinWertCombiner(), *this, true);
}

JUXRationalNumber RuntimeController::firstNumber(const IterationState& state, const FieldReferences& refs) {
    // The first-value functions pass false as the last argument, while the sums, extremes and
    // distinct counts pass true; a new aggregate has to choose between the two deliberately.
    return combineNumbers(state, refs, NumberCombiner::FirstValueCombinerNumber(), *this, false);
}

JUXRationalNumber RuntimeController::countDifferentNumbers(const IterationState& state,
                                                           const FieldReferences& refs) {
    return combineValues(state, refs, NumberOfDifferentValuesCombiner<JUXRationalNumber>(), *this, true);
}

JUXDate RuntimeController::maxDate(const IterationState& state, const FieldReferences& refs) {
    return combineValues(state, refs, DateCombiner::MaxValueCombiner(), *this, true);
}

JUXDate RuntimeController::minDate(const IterationState& state, const FieldReferences& refs) {
    return combineValues(state, refs, DateCombiner::MinValueCombiner(), *this, true);
}

JUXDate RuntimeController::firstDate(const IterationState& state, const FieldReferences& refs) {
    return combineValues(state, refs, FirstValueCombinerDate(), *this, false);
}

JUXRationalNumber RuntimeController::countDifferentDates(const IterationState& state,
                                                         const FieldReferences& refs) {
    return combineValues(state, refs, NumberOfDifferentValuesCombiner<JUXDate>(), *this, true);
}

JUXString RuntimeController::firstString(const IterationState& state, const FieldReferences& refs) {
    return combineValues(state, refs, FirstValueCombinerString(), *this, false);
}

JUXRationalNumber RuntimeController::countDifferentStrings(const IterationState& state,
                                                           const FieldReferences& refs) {
    return combineValues(state, refs, NumberOfDifferentValuesCombiner<JUXString>(), *this, true);
}

JUXRationalNumber RuntimeController::maxOfValues(
    const std::set<JUXRationalNumber, NumberOrder>& values) const {
    // Uses the same combiner as maxWert, but on values already at hand instead of fields, so a
    // change to the combiner affects both functions.
    NumberCombiner::MaxWertCombiner combiner;
    return combiner.fold(values);
}

JUXRationalNumber RuntimeController::minOfValues(
    const std::set<JUXRationalNumber, NumberOrder>& values) const {
    NumberCombiner::MinWertCombiner combiner;
    return combiner.fold(values);
}

// Takes a list where the number versions take an ordered set, so equal dates reach the combiner
// more than once.
JUXDate RuntimeController::maxDateOfValues(const std::list<JUXDate>& values) const {
    DateCombiner::MaxValueCombiner combiner;
    return combiner.fold(values);
}

JUXDate RuntimeController::minDateOfValues(const std::list<JUXDate>& values) const {
    DateCombiner::MinValueCombiner combiner;
    return combiner.fold(values);
}

// Dates of the run

JUXDate RuntimeController::currentDate() const {
    // Works on the stored now_, not on the system clock. A special value such as not_a_date_time
    // has no calendar day and is passed on as it is; otherwise the result is midnight of that day.
    return JUXDate(now_.is_special() ? now_ : TimePoint(now_.date()), false, false);
}

JUXDate RuntimeController::currentDateTime() const { return JUXDate(now_, false, false); }

JUXDate RuntimeController::getVzDatum() const { return JUXDate(meta_->getVzDatum(), false, false); }

// The last argument selects the part: 1 year, 2 month, 5 day, 11 hour, 12 minute, 13 second. The
// add and between functions further down use the same codes, so they have to stay in step.
JUXRationalNumber RuntimeController::yearOf(const JUXDate& d) const { return JUXDate::component(d, 1); }
JUXRationalNumber RuntimeController::monthOf(const JUXDate& d) const { return JUXDate::component(d, 2); }
JUXRationalNumber RuntimeController::dayOf(const JUXDate& d) const { return JUXDate::component(d, 5); }
JUXRationalNumber RuntimeController::hourOf(const JUXDate& d) const { return JUXDate::component(d, 11); }
JUXRationalNumber RuntimeController::minuteOf(const JUXDate& d) const { return JUXDate::component(d, 12); }
JUXRationalNumber RuntimeController::secondOf(const JUXDate& d) const { return JUXDate::component(d, 13); }

JUXRationalNumber RuntimeController::quarterOf(const JUXDate& d) const {
    JUXRationalNumber m = monthOf(d);
    int month = m.getInt();
    // Integer division groups the months by three: month 5 gives 4 / 3 + 1 = 2 and month 12 gives
    // 11 / 3 + 1 = 4. Month 0 needs its own case, because -1 / 3 is 0 in C++ and would turn it
    // into quarter 1.
    int quarter = month == 0 ? 0 : (month - 1) / 3 + 1;
    return JUXRationalNumber(quarter, m.isInvalid(), m.mayBeGreater(), m.mayBeLess(), false);
}

JUXDate RuntimeController::dateOnly(const JUXDate& d) const {
    // A date without a value or with a special time point goes back unchanged, so its marks
    // survive and no calendar day is taken from it.
    if (!d.hasValue() || d.getTimePoint().is_special()) {
        return d;
    }
    return JUXDate(TimePoint(d.getTimePoint().date()), d.isIndeterminate(), d.isInvalid());
}

JUXDate RuntimeController::timeOfDay(const JUXDate& d) const {
    if (!d.hasValue() || d.getTimePoint().is_special()) {
        return d;
    }
    boost::posix_time::time_duration t = d.getTimePoint().time_of_day();
    // Rebuilding the duration from hours, minutes and seconds drops fractions of a second. All
    // results share the day 1 January 1970, so two of them differ only by their time: 23:15:30.5
    // on any day becomes 23:15:30 on that day.
    boost::posix_time::time_duration whole(t.hours(), t.minutes(), t.seconds());
    return JUXDate(TimePoint(boost::gregorian::date(1970, 1, 1), whole), d.isIndeterminate(), d.isInvalid());
}

JUXDate RuntimeController::constructDate(const JUXRationalNumber& day, const JUXRationalNumber& month,
                                         const JUXRationalNumber& year) const {
    TimePoint t = NOT_A_TIME;
    // A zero in any part means no date can be formed, and t stays not_a_date_time. The marks of
    // the operands are still merged afterwards, so an invalid part gives INVALID_DATE in this case
    // too.
    if (day.getInt() != 0 && month.getInt() != 0 && year.getInt() != 0) {
        t = makeDate(static_cast<unsigned>(day.getInt()), static_cast<unsigned>(month.getInt()),
                     static_cast<unsigned>(year.getInt()));
    }
    return combineDateFlags(t, {day, month, year});
}

JUXDate RuntimeController::constructDateFromCentury(const JUXRationalNumber& day,
                                                    const JUXRationalNumber& month,
                                                    const JUXRationalNumber& century,
                                                    const JUXRationalNumber& yearOfCentury) const {
    TimePoint t = NOT_A_TIME;
    // The year of the century may rightly be 0, so it is tested for being indeterminate and not
    // for zero: century 20 with year 0 gives 2000.
    if (day.getInt() != 0 && month.getInt() != 0 && century.getInt() != 0 &&
        !yearOfCentury.isIndeterminate()) {
        // Calculated in 64 bits, because a large century times 100 could overflow an int. Century
        // 19 and year 87 give 1987. The range check then keeps a negative year from wrapping to a
        // huge value in the unsigned cast.
        int64_t year = static_cast<int64_t>(century.getInt()) * 100 + yearOfCentury.getInt();
        if (year > 0 && year <= 9999) {
            t = makeDate(static_cast<unsigned>(day.getInt()), static_cast<unsigned>(month.getInt()),
                         static_cast<unsigned>(year));
        }
    }
    return combineDateFlags(t, {day, month, century, yearOfCentury});
}

JUXDate RuntimeController::constructTime(const JUXRationalNumber& hour, const JUXRationalNumber& minute,
                                         const JUXRationalNumber& second) const {
    TimePoint t = NOT_A_TIME;
    bool usable = true;
    // Zero is a proper hour, minute or second, so the test goes by the flags and not by the value
    // as in constructDate; 0, 0, 0 is midnight. The list holds pointers, which avoids copying the
    // numbers.
    for (const JUXRationalNumber* n : {&hour, &minute, &second}) {
        usable = usable && !n->isIndeterminate() && !n->isInvalid();
    }
    if (usable) {
        t = makeTimeOfDay(hour.getInt(), minute.getInt(), second.getInt());
    }
    return combineDateFlags(t, {hour, minute, second});
}

// Merges the marks of all operands into the date. Invalid outranks indeterminate wherever it
// stands: an indeterminate day with an invalid year gives INVALID_DATE and t is dropped. With
// indeterminate operands only, t is kept and the result carries that mark.
JUXDate RuntimeController::combineDateFlags(const TimePoint& t,
                                            const std::vector<JUXRationalNumber>& operands) const {
    bool indeterminate = false;
    for (const JUXRationalNumber& operand : operands) {
        if (operand.isInvalid()) {
            return INVALID_DATE;
        }
        indeterminate = indeterminate || operand.isIndeterminate();
    }
    return JUXDate(t, indeterminate, false);
}

JUXDate RuntimeController::combineDateAndTime(const JUXDate& date, const JUXDate& time) const {
    if (date.isInvalid() || time.isInvalid()) {
        return INVALID_DATE;
    }
    // The namespace has to be written out: inside this method the plain name finds the member of
    // the same name, which hides the free function for time points.
    TimePoint t = quarinrules_54_0::combineDateAndTime(date.getTimePoint(), time.getTimePoint());
    return JUXDate(t, date.isIndeterminate() || time.isIndeterminate(), false);
}

JUXDate RuntimeController::addYears(const JUXDate& d, const JUXRationalNumber& n) const {
    return JUXDate::plus(d, n, 1);
}
JUXDate RuntimeController::addMonths(const JUXDate& d, const JUXRationalNumber& n) const {
    return JUXDate::plus(d, n, 2);
}
JUXDate RuntimeController::addDays(const JUXDate& d, const JUXRationalNumber& n) const {
    return JUXDate::plus(d, n, 5);
}
JUXDate RuntimeController::addHours(const JUXDate& d, const JUXRationalNumber& n) const {
    return JUXDate::plus(d, n, 11);
}
JUXDate RuntimeController::addMinutes(const JUXDate& d, const JUXRationalNumber& n) const {
    return JUXDate::plus(d, n, 12);
}
JUXDate RuntimeController::addSeconds(const JUXDate& d, const JUXRationalNumber& n) const {
    return JUXDate::plus(d, n, 13);
}

JUXRationalNumber RuntimeController::yearsBetween(const JUXDate& from, const JUXDate& to) const {
    return JUXDate::difference(from, to, 1);
}
JUXRationalNumber RuntimeController::monthsBetween(const JUXDate& from, const JUXDate& to) const {
    return JUXDate::difference(from, to, 2);
}
JUXRationalNumber RuntimeController::daysBetween(const JUXDate& from, const JUXDate& to) const {
    return JUXDate::difference(from, to, 5);
}
JUXRationalNumber RuntimeController::hoursBetween(const JUXDate& from, const JUXDate& to) const {
    return JUXDate::difference(from, to, 11);
}
JUXRationalNumber RuntimeController::minutesBetween(const JUXDate& from, const JUXDate& to) const {
    return JUXDate::difference(from, to, 12);
}
JUXRationalNumber RuntimeController::secondsBetween(const JUXDate& from, const JUXDate& to) const {
    return JUXDate::difference(from, to, 13);
}

JUXDate RuntimeController::parseDate(const std::string& text, const std::string& pattern) const {
    // An empty text counts as no date and is sorted out before the pattern or the base year is
    // used.
    if (text.empty()) {
        return NO_DATE;
    }
    return JUXDate(parseDateOrNotADate(DatumText(text, pattern), meta_->getBasisJahr()), false, false);
}

JUXDate RuntimeController::parseDateAt(const RtInternalIdentifier& id, bool earliest,
                                       const std::string& pattern) const {
    // A marked string passes its flags on to the date and is not parsed, so the steps below work
    // only on text that is really there.
    JUXString s = getStringAt(id);
    if (s.isIndeterminate() || s.isInvalid()) {
        return JUXDate(NOT_A_TIME, s.isIndeterminate(), s.isInvalid());
    }
    DatumText text(s.getText(), pattern);
    // A missing day or month can be filled in, but a missing year leaves no period to take a start
    // or an end from. This has to be checked before the unknown parts are filled.
    if (text.isYearUnknown()) {
        return INVALID_DATE;
    }
    // The flag earliest decides whether unknown parts are set to the start or the end of their
    // period. The filling comes before the parse check, so that check judges the completed text.
    text.fillUnknownParts(earliest ? PERIOD_ANFANG : PERIOD_ENDE);
    // A text that does not match its pattern is no date (never the lenient 1 January 1970).
    if (!text.isParsable()) {
        return NO_DATE;
    }
    return JUXDate(text.toTimePoint(), false, false);
}

// Builds a range from two separate date fields and ends in the same conversion as a range read
// from a single field.
JUXDateRange RuntimeController::constructDateRange(const IterationState& state,
                                                   const FieldReference& startRef,
                                                   const FieldReference& endRef) const {
    JUXString a = getString(state, startRef);
    JUXString b = getString(state, endRef);
    // Both fields are checked for invalid before either is checked for indeterminate, so an
    // indeterminate start with an invalid end gives an invalid range.
    if (a.isInvalid() || b.isInvalid()) {
        return INVALID_DATE_RANGE;
    }
    if (a.isIndeterminate() || b.isIndeterminate()) {
        return INDETERMINATE_DATE_RANGE;
    }
    const auto* startFormat =
        dynamic_cast<const FormatDefinitionDatum*>(meta_->getFormatDefinition(startRef.getName()));
    // A field without a plain date format is an error in the call and throws, unlike
    // getDateRangeAt, which answers a wrong format with NO_DATE_RANGE. As marked values have
    // already returned above, the exception appears only when both texts can be used.
    if (startFormat == nullptr) {
        throw std::invalid_argument("RuntimeController::constructDateRange(): formatDefStart");
    }
    const auto* endFormat =
        dynamic_cast<const FormatDefinitionDatum*>(meta_->getFormatDefinition(endRef.getName()));
    if (endFormat == nullptr) {
        throw std::invalid_argument("RuntimeController::constructDateRange(): formatDefEnd");
    }
    // Each text keeps the pattern of its own field, so start and end may be written in different
    // formats. The start has to come first in the list, as the order is all that tells the two
    // apart.
    std::vector<DatumText> dates{DatumText(a.getText(), startFormat->getDatumsmuster()),
                                 DatumText(b.getText(), endFormat->getDatumsmuster())};
    return datesAndFormatsToDateRange(dates, meta_->getBasisJahr());
}

}  // namespace quarinrules_54_0
