#pragma once

#include "rules/runtime/BoundReference.h"
#include "rules/runtime/FieldReference.h"
#include "rules/runtime/IterationSpace.h"
#include "rules/runtime/IterationState.h"
#include "rules/runtime/LiteralSets.h"
#include "rules/runtime/RtInternalIdentifier.h"
#include "rules/runtime/ValidationLogger.h"
#include "rules/values/DatumText.h"
#include "rules/values/JUXDate.h"
#include "rules/values/JUXDateRange.h"
#include "rules/values/JUXRationalNumber.h"
#include "rules/values/JUXString.h"
#include "rules/values/ValueComparison.h"

#include <boost/date_time/posix_time/ptime.hpp>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quarinrules_54_0 {

class FormatDefinitionDatum;
class FormatDefinitionDatumBereich;
class IErgebnis;
class IMetaDataValidierung;
class RepetitionNotUniqueErrorCache;
class RtDataStore;
struct ValidationOptions;

using FieldReferences = std::vector<FieldReference>;

// The key of one repetition of a group: the values of the key fields, texts and numbers apart.
struct RepetitionKey {
    std::vector<std::pair<std::string, bool>> texts;
    std::vector<std::pair<JUXRationalNumber, bool>> numbers;

    bool isEmpty() const { return texts.empty() && numbers.empty(); }
};

// The rule-facing API of one validation run: data access by field reference, predicates, value
// tests, rule functions and aggregates. It reads the run's data store and changes nothing.
class RuntimeController {
public:
    RuntimeController(IErgebnis& ergebnis, RtDataStore& dataStore, ValidationLogger& logger,
                      const ValidationOptions& options, IMetaDataValidierung& meta);
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController() = default;

    virtual void ruleNotEvaluated(const std::string& reason) = 0;

    // Instance model.
    RtInternalIdentifier resolveIdentifier(const IterationState& state, const FieldReference& ref) const;
    bool isApplicable(const RtInternalIdentifier& id, bool strict) const;
    // 0 holds a value, 1 empty, 2 not applicable.
    int emptinessOf(const RtInternalIdentifier& id, bool strict) const;
    // emptinessOf the instance a non-iterated reference names at the state.
    int emptinessAt(const IterationState& state, const FieldReference& ref, bool strict) const;
    // emptinessAt where it is answered by the data alone, whatever strict: the reference is plain, resolves
    // at the state without semantic level and no instance was refused. False otherwise (code untouched);
    // throws as emptinessAt does.
    bool plainEmptiness(const IterationState& state, const FieldReference& ref, int& code) const;
    // The plainEmptiness codes of a plain reference at the positions of walked states (-1 not yet asked),
    // kept for the run: the rules of a section walk the same states and ask for the same instances.
    std::vector<signed char>& emptinessMemo(const WalkedStates& states, const FieldReference& ref) const;
    // Whether the formal check refused some instance: emptiness then depends on applicability.
    bool anyInstanceRefused() const;
    // plainEmptiness of the instance a plain reference names, resolved by the caller while no instance was
    // refused.
    int emptinessOfPlain(const FieldReference& ref, const PlainInstance& at) const;
    bool limitToData(BoundReference& reference) const;

    // Existence predicates.
    ValidationResultType isFilled(const IterationState& state, const FieldReferences& refs) const;
    ValidationResultType isContainerFilled(const IterationState& state, const FieldReferences& refs) const {
        return isFilled(state, refs);
    }
    ValidationResultType isEmpty(const IterationState& state, const FieldReferences& refs) const;
    ValidationResultType isContainerEmpty(const IterationState& state, const FieldReferences& refs) const {
        return isEmpty(state, refs);
    }
    ValidationResultType isAnyFilled(const IterationState& state, const FieldReferences& refs) const;
    ValidationResultType isAnyContainerFilled(const IterationState& state,
                                              const FieldReferences& refs) const {
        return isAnyFilled(state, refs);
    }
    ValidationResultType isAnyEmpty(const IterationState& state, const FieldReferences& refs) const;
    ValidationResultType isPartiallyFilled(const IterationState& state, const FieldReferences& refs) const;
    ValidationResultType isFilledMoreThanOnce(const IterationState& state, const FieldReferences& refs) const;
    ValidationResultType isNotFilledExactlyOnce(const IterationState& state,
                                                const FieldReferences& refs) const;
    ValidationResultType filledOccurrencesContiguous(const IterationState& state,
                                                     const FieldReferences& refs) const;
    ValidationResultType zeilenNichtAufsteigend(const IterationState& state,
                                                const FieldReferences& refs) const;
    JUXRationalNumber countFilled(const IterationState& state, const FieldReferences& refs) const;
    JUXRationalNumber countFilledContainers(const IterationState& state, const FieldReferences& refs) const {
        return countFilled(state, refs);
    }
    ValidationResultType hasKnownValue(const JUXValue& value) const;
    ValidationResultType isValueEmpty(const JUXValue& value) const;

    // Containers; group is a top-level group name without leading slash.
    ValidationResultType containerExists(const std::string& group, int occurrence, int lfd) const;
    ValidationResultType containerExistsAt(const std::string& group, int occurrence, int lfd,
                                           const IterationState& state, const FieldReference& ref) const;
    ValidationResultType isContainerMissing(const std::string& group, int occurrence, int lfd,
                                            const IterationState& state, const FieldReference& ref) const;
    ValidationResultType isContainerMissing(const std::string& group, int occurrence, int lfd,
                                            const FieldReference& ref) const;
    int resolveOccurrence(const std::string& group, int occurrence, const IterationState& state,
                          const FieldReference& ref) const;
    ValidationResultType occurrencesHaveGaps(const std::string& group, int lfd) const;
    ValidationResultType usbNumbersHaveGaps(const std::string& group) const;
    bool usbIndexFieldsValid();

    // Value accessors.
    JUXString getString(const IterationState& state, const FieldReference& ref) const;
    JUXString getStringValue(const IterationState& state, const FieldReference& ref) const {
        return getString(state, ref);
    }
    JUXString getStringValueOf(const FieldReference& ref, const IterationState& state) const {
        return getString(state, ref);
    }
    JUXString getStringAt(const RtInternalIdentifier& id) const;
    JUXRationalNumber getNumber(const IterationState& state, const FieldReference& ref) const;
    // getNumber with the format of the reference's field (formatOf), asked once for many states.
    JUXRationalNumber getNumber(const IterationState& state, const FieldReference& ref,
                                const IFormatDefinition* format) const;
    const IFormatDefinition* formatOf(const FieldReference& ref) const;
    JUXRationalNumber getNumberAt(const RtInternalIdentifier& id) const;
    JUXRationalNumber numberFromStoredValue(const RtInternalIdentifier& id) const;
    JUXDate getDate(const IterationState& state, const FieldReference& ref) const;
    JUXDate getDateAt(const RtInternalIdentifier& id) const;
    JUXDate parseDateValue(const JUXString& value, const FormatDefinitionDatum* format) const;
    JUXDateRange getDateRange(const IterationState& state, const FieldReference& ref) const;
    JUXDateRange getDateRangeAt(const RtInternalIdentifier& id) const;
    JUXDateRange parseDateRangeValue(const JUXString& value,
                                     const FormatDefinitionDatumBereich* format) const;
    JUXDate dateRangeStartAt(const RtInternalIdentifier& id) const;
    JUXDate dateRangeEndAt(const RtInternalIdentifier& id) const;
    std::string valueTextAt(const RtInternalIdentifier& id) const;
    JUXString substring(const RtInternalIdentifier& id, int from, int to) const;
    JUXRationalNumber substringAsNumber(const RtInternalIdentifier& id, int from, int to) const;
    JUXRationalNumber textLength(const IterationState& state, const FieldReference& ref) const;
    JUXRationalNumber occurrenceNumber(const IterationState& state, const FieldReference& ref) const;
    JUXRationalNumber firstOccurrenceNumber(const IterationState& state, const FieldReference& ref) const;
    bool isNumberField(const std::string& fieldName) const;

    // Run services.
    RtDataStore& getDataStore() const { return *dataStore_; }
    int getMaxOccurrence(int level) const;
    int getMaxRunningNumber() const;
    int getMaxLastIndex() const;
    // The combinations a space without semantic level and filter visits, walked once per run and space.
    const WalkedStates& combinationsOf(const IterationSpace& space) const;
    // A value that the rules of the run share, made by make() at its first use under the key; the data do not
    // change while the rules run. The key names the value's type and everything it depends on.
    template <typename T, typename Make>
    const T& runShared(const std::string& key, Make&& make) const {
        auto found = shared_.find(key);
        if (found == shared_.end()) {
            found = shared_.emplace(key, std::make_shared<const T>(make())).first;
        }
        return *static_cast<const T*>(found->second.get());
    }
    ValidationLogger* getValidationLogger() const { return logger_; }
    ValidationLogger::Token startTiming() const;
    void logTiming(const std::string& ruleFunctionName, int occurrence,
                   const ValidationLogger::Token& start) const;

    // Literal sets.
    template <typename... Literals>
    ValidationResultType isOneOf(const IterationState& state, const FieldReference& ref,
                                 const Literals&... literals) const {
        return isInValueList(state, ref, makeValueSet(literals...));
    }
    template <typename... Literals>
    ValidationResultType isNoneOf(const IterationState& state, const FieldReference& ref,
                                  const Literals&... literals) const {
        return isNotInValueList(state, ref, makeValueSet(literals...));
    }
    ValidationResultType isInTable3(const IterationState& state, const FieldReferences& fields,
                                    const FieldReference& key1, const FieldReference& key2,
                                    const FieldReference& key3) const;
    // True when the value is NOT listed under the keys; False also for an empty, invalid or
    // indeterminate key or value.
    ValidationResultType isNotInTable3(const IterationState& state, const FieldReferences& fields,
                                       const FieldReference& key1, const FieldReference& key2,
                                       const FieldReference& key3) const;

    // Comparisons.
    ValidationResultType compareNumbers(const Vergleichsoperator& op, const JUXRationalNumber& a,
                                        const JUXRationalNumber& b) const;
    ValidationResultType compareDates(const Vergleichsoperator& op, const JUXDate& a, const JUXDate& b) const;
    ValidationResultType compareDateRanges(const Vergleichsoperator& op, const JUXDateRange& a,
                                           const JUXDateRange& b) const;
    ValidationResultType compareStrings(const Vergleichsoperator& op, const JUXString& a,
                                        const JUXString& b) const;
    ValidationResultType compareString(const Vergleichsoperator& op, const JUXString& a,
                                       const std::string& b) const;
    ValidationResultType compareString(const Vergleichsoperator& op, const std::string& a,
                                       const JUXString& b) const;
    ValidationResultType compareStringValues(const Vergleichsoperator& op, const std::string& a,
                                             const std::string& b) const;
    ValidationResultType matchesPattern(const Vergleichsoperator& op, const JUXString& value,
                                        const std::string& pattern) const;

    // Value lists.
    ValidationResultType isInValueList(const IterationState& state, const FieldReference& ref,
                                       const std::set<JUXString>& list) const;
    ValidationResultType isNotInValueList(const IterationState& state, const FieldReference& ref,
                                          const std::set<JUXString>& list) const;
    ValidationResultType isNumberInValueList(const IterationState& state, const FieldReference& ref,
                                             const std::set<JUXRationalNumber, NumberOrder>& numbers) const;
    ValidationResultType isNumberNotInValueList(
        const IterationState& state, const FieldReference& ref,
        const std::set<JUXRationalNumber, NumberOrder>& numbers) const;

    // Values of references against sets or other references.
    using NumberSet = std::set<JUXRationalNumber, NumberOrder>;
    using TextSet = std::set<std::string>;
    bool collectValues(const IterationState& state, const FieldReferences& refs, TextSet& texts,
                       bool& incomplete) const;
    bool collectFilledValues(const IterationState& state, const FieldReferences& refs, TextSet& texts) const;
    NumberSet toNumberSet(const TextSet& texts, bool asNumbers) const;
    bool isValueInSets(const RtInternalIdentifier& id, const NumberSet& numbers, const TextSet& texts,
                       bool asNumbers) const;
    bool isValueNotInSets(const RtInternalIdentifier& id, const NumberSet& numbers, const TextSet& texts,
                          bool asNumbers) const;
    ValidationResultType allValuesInSets(const IterationState& state, const FieldReferences& refs,
                                         const NumberSet& numbers, const TextSet& texts,
                                         bool asNumbers) const;
    ValidationResultType allValuesInSets(const IterationState& state, const FieldReferences& refs,
                                         const NumberSet& numbers, const TextSet& texts, bool incomplete,
                                         bool asNumbers) const;
    ValidationResultType allValuesInSets(const IterationState& state, const FieldReferences& refs,
                                         const NumberSet& numbers, const TextSet& texts, bool incomplete,
                                         bool skip, bool asNumbers) const;
    ValidationResultType allValuesInSets(const IterationState& state, const FieldReferences& refs,
                                         const TextSet& texts) const;
    ValidationResultType allValuesAmong(const IterationState& state, const FieldReferences& refs,
                                        const FieldReferences& otherRefs) const;
    ValidationResultType anyValueInSets(const IterationState& state, const FieldReferences& refs,
                                        const NumberSet& numbers, const TextSet& texts, bool asNumbers) const;
    ValidationResultType anyValueInSets(const IterationState& state, const FieldReferences& refs,
                                        const NumberSet& numbers, const TextSet& texts, bool incomplete,
                                        bool asNumbers) const;
    ValidationResultType anyValueInSets(const IterationState& state, const FieldReferences& refs,
                                        const TextSet& texts) const;
    ValidationResultType anyValueAmong(const IterationState& state, const FieldReferences& refs,
                                       const FieldReferences& otherRefs) const;
    ValidationResultType anyValueNotInSets(const IterationState& state, const FieldReferences& refs,
                                           const NumberSet& numbers, const TextSet& texts,
                                           bool asNumbers) const;
    ValidationResultType anyValueNotInSets(const IterationState& state, const FieldReferences& refs,
                                           const NumberSet& numbers, const TextSet& texts, bool incomplete,
                                           bool asNumbers) const;
    ValidationResultType anyValueNotInSets(const IterationState& state, const FieldReferences& refs,
                                           const NumberSet& numbers, const TextSet& texts, bool incomplete,
                                           bool skip, bool asNumbers) const;
    ValidationResultType anyValueNotInSets(const IterationState& state, const FieldReferences& refs,
                                           const TextSet& texts) const;
    ValidationResultType anyValueNotAmong(const IterationState& state, const FieldReferences& refs,
                                          const FieldReferences& otherRefs) const;
    bool allUnfilled(const IterationState& state, const FieldReferences& refs) const;

    // Tables, repeated values, predefined types.
    ValidationResultType isInTable(const IterationState& state, const FieldReferences& refs,
                                   const std::vector<JUXString>& keys) const;
    // True when the value is NOT listed under the keys; False when it is listed and also for an empty,
    // invalid or indeterminate key or value.
    ValidationResultType isNotInTable(const IterationState& state, const FieldReferences& refs,
                                      const std::vector<JUXString>& keys) const;
    // Not-in-table test under a literal key and a key field's value.
    ValidationResultType isInTable2(const IterationState& state, const FieldReferences& refs,
                                    const std::string& key1, const FieldReference& key2) const;
    ValidationResultType hasRepeatedValues(const IterationState& state, const FieldReferences& refs) const;
    ValidationResultType isRepetitionNotUnique(const IterationState& state, const FieldReferences& refs,
                                               const std::vector<int>& levels,
                                               RepetitionNotUniqueErrorCache& cache, int presenceLevel) const;
    IterationSpace repetitionSpace(const std::vector<int>& indices, const std::vector<int>& levels,
                                   int presenceLevel) const;
    void fillRepetitionCache(const FieldReferences& refs, const IterationSpace& space,
                             RepetitionNotUniqueErrorCache& cache) const;
    RepetitionKey repetitionKeyAt(const IterationState& state, const FieldReferences& refs) const;
    // With the number-field answers per reference (-1 not yet asked) kept across states.
    RepetitionKey repetitionKeyAt(const IterationState& state, const FieldReferences& refs,
                                  std::vector<signed char>& numberFields) const;
    ValidationResultType compareRepetitionKeys(const RepetitionKey& a, const RepetitionKey& b) const;
    ValidationResultType isValidPredefinedType(const IterationState& state, const FieldReference& ref,
                                               const std::string& typeName) const;
    ValidationResultType isInvalidPredefinedType(const IterationState& state, const FieldReference& ref,
                                                 const std::string& typeName) const;

    // Numbers.
    JUXRationalNumber roundDown(const JUXRationalNumber& n, int decimals) const {
        return n.roundDown(decimals);
    }
    JUXRationalNumber roundUp(const JUXRationalNumber& n, int decimals) const { return n.roundUp(decimals); }
    JUXRationalNumber roundHalf(const JUXRationalNumber& n, int decimals) const {
        return n.roundHalf(decimals);
    }
    JUXRationalNumber roundDownAt(const RtInternalIdentifier& id, int decimals) const;
    JUXRationalNumber roundUpAt(const RtInternalIdentifier& id, int decimals) const;
    JUXRationalNumber roundHalfAt(const RtInternalIdentifier& id, int decimals) const;
    JUXRationalNumber abs(const JUXRationalNumber& n) const { return n.abs(); }
    JUXRationalNumber absOf(const IterationState& state, const FieldReference& ref) const;
    JUXRationalNumber absAt(const RtInternalIdentifier& id) const;
    JUXRationalNumber countEqualText(const IterationState& state, const std::string& text,
                                     const FieldReferences& refs) const;
    JUXRationalNumber countEqualNumber(const IterationState& state, const JUXRationalNumber& n,
                                       const FieldReferences& refs) const;
    JUXRationalNumber countEqualValues(const std::string& text, const JUXRationalNumber& number,
                                       const IterationState& state, const FieldReferences& refs,
                                       bool asNumbers) const;
    JUXRationalNumber maxFilledOccurrence(const IterationState& state, const FieldReferences& refs) const;
    JUXRationalNumber sumOfProducts(const IterationState& state, const FieldReferences& refs) const;
    JUXRationalNumber countFilledInLayers(const IterationState& state,
                                          const std::map<FieldReference, FieldReferences>& layers) const;
    JUXRationalNumber numberOfContainerOccurrences(const std::string& group, int lfd) const;
    JUXRationalNumber numberOfUsbEntries() const;

    // Aggregates.
    JUXRationalNumber summe(const IterationState& state, const FieldReferences& refs);
    JUXRationalNumber maxWert(const IterationState& state, const FieldReferences& refs);
    JUXRationalNumber minWert(const IterationState& state, const FieldReferences& refs);
    JUXRationalNumber firstNumber(const IterationState& state, const FieldReferences& refs);
    JUXRationalNumber countDifferentNumbers(const IterationState& state, const FieldReferences& refs);
    JUXDate maxDate(const IterationState& state, const FieldReferences& refs);
    JUXDate minDate(const IterationState& state, const FieldReferences& refs);
    JUXDate firstDate(const IterationState& state, const FieldReferences& refs);
    JUXRationalNumber countDifferentDates(const IterationState& state, const FieldReferences& refs);
    JUXString firstString(const IterationState& state, const FieldReferences& refs);
    JUXRationalNumber countDifferentStrings(const IterationState& state, const FieldReferences& refs);
    JUXDateRange firstDateRange(const IterationState& state, const FieldReferences& refs);
    JUXRationalNumber maxOfValues(const std::set<JUXRationalNumber, NumberOrder>& values) const;
    JUXRationalNumber minOfValues(const std::set<JUXRationalNumber, NumberOrder>& values) const;
    JUXDate maxDateOfValues(const std::list<JUXDate>& values) const;
    JUXDate minDateOfValues(const std::list<JUXDate>& values) const;

    // The combination loop: folds every instance the references denote at the state.
    template <typename C>
    static typename C::ResultType combineValues(const IterationState& state,
                                                const FieldReferences& references, C combiner,
                                                RuntimeController& controller, bool restrictToPresent);
    template <typename C>
    static JUXRationalNumber combineNumbers(const IterationState& state, const FieldReferences& references,
                                            C combiner, RuntimeController& controller,
                                            bool restrictToPresent) {
        return combineValues(state, references, std::move(combiner), controller, restrictToPresent);
    }

    // Dates.
    JUXDate currentDate() const;
    JUXDate currentDateTime() const;
    JUXDate getVzDatum() const;
    JUXRationalNumber yearOf(const JUXDate& d) const;
    JUXRationalNumber monthOf(const JUXDate& d) const;
    JUXRationalNumber dayOf(const JUXDate& d) const;
    JUXRationalNumber hourOf(const JUXDate& d) const;
    JUXRationalNumber minuteOf(const JUXDate& d) const;
    JUXRationalNumber secondOf(const JUXDate& d) const;
    JUXRationalNumber quarterOf(const JUXDate& d) const;
    JUXDate dateOnly(const JUXDate& d) const;
    JUXDate timeOfDay(const JUXDate& d) const;
    JUXDate constructDate(const JUXRationalNumber& day, const JUXRationalNumber& month,
                          const JUXRationalNumber& year) const;
    JUXDate constructDateFromCentury(const JUXRationalNumber& day, const JUXRationalNumber& month,
                                     const JUXRationalNumber& century,
                                     const JUXRationalNumber& yearOfCentury) const;
    JUXDate constructTime(const JUXRationalNumber& hour, const JUXRationalNumber& minute,
                          const JUXRationalNumber& second) const;
    JUXDate combineDateFlags(const TimePoint& t, const std::vector<JUXRationalNumber>& operands) const;
    JUXDate combineDateAndTime(const JUXDate& date, const JUXDate& time) const;
    JUXDate addYears(const JUXDate& d, const JUXRationalNumber& n) const;
    JUXDate addMonths(const JUXDate& d, const JUXRationalNumber& n) const;
    JUXDate addDays(const JUXDate& d, const JUXRationalNumber& n) const;
    JUXDate addHours(const JUXDate& d, const JUXRationalNumber& n) const;
    JUXDate addMinutes(const JUXDate& d, const JUXRationalNumber& n) const;
    JUXDate addSeconds(const JUXDate& d, const JUXRationalNumber& n) const;
    JUXRationalNumber yearsBetween(const JUXDate& from, const JUXDate& to) const;
    JUXRationalNumber monthsBetween(const JUXDate& from, const JUXDate& to) const;
    JUXRationalNumber daysBetween(const JUXDate& from, const JUXDate& to) const;
    JUXRationalNumber hoursBetween(const JUXDate& from, const JUXDate& to) const;
    JUXRationalNumber minutesBetween(const JUXDate& from, const JUXDate& to) const;
    JUXRationalNumber secondsBetween(const JUXDate& from, const JUXDate& to) const;
    JUXDate parseDate(const std::string& text, const std::string& pattern) const;
    JUXDate parseDateAt(const RtInternalIdentifier& id, bool earliest, const std::string& pattern) const;
    JUXDateRange constructDateRange(const IterationState& state, const FieldReference& startRef,
                                    const FieldReference& endRef) const;
    ValidationResultType hasOverlappingDateRanges(const IterationState& state,
                                                  const FieldReferences& refs) const;
    ValidationResultType overlapsAnyDateRange(const IterationState& state, const FieldReference& ref,
                                              const FieldReferences& refs) const;

    // Text.
    JUXString makeJUXString(std::string&& text) const { return JUXString(std::move(text), false, false); }

protected:
    // An iterated reference that carries a filter.
    static bool isFiltered(const FieldReference& ref) {
        return ref.isIterated() && ref.getFilter() != nullptr;
    }
    // How a walk treats the ranges of an iterated reference.
    enum class Cut { None, ToData, ToDataPresentOnly };
    // Visits the instances a reference denotes at the state until visit answers true; true when it did. With
    // valuesOnly the visit answers true only for an instance holding a value: an unfiltered iterated
    // reference under a top-level group without occurrences, or to a field without any stored value, holds
    // none and is not walked.
    template <typename Visit>
    bool walk(const IterationState& state, const FieldReference& ref, Cut cut, Visit&& visit,
              bool valuesOnly = false) const;
    // walk over emptinessOf(id, strict): a non-iterated reference is answered without building its
    // identifier, and so is every plain instance of an iterated one while no instance was refused.
    template <typename Test>
    bool walkEmptiness(const IterationState& state, const FieldReference& ref, Cut cut, bool strict,
                       Test&& test, bool valuesOnly = false) const {
        if (!ref.isIterated()) {
            return test(emptinessAt(state, ref, strict));
        }
        if (anyInstanceRefused()) {
            return walk(
                state, ref, cut,
                [&](const RtInternalIdentifier& id) { return test(emptinessOf(id, strict)); }, valuesOnly);
        }
        return walkCursor(state, ref, cut, valuesOnly, [&](BoundReferenceCursor& cursor) {
            const std::vector<int>* at = cursor.nextPlainIndices();
            return test(at == nullptr ? emptinessOf(cursor.current(), strict) : plainEmptinessOf(ref, *at));
        });
    }
    // emptinessOf the identifier of the reference's name at a state's lfd and indices, without semantic
    // index, while no instance was refused.
    int plainEmptinessOf(const FieldReference& ref, const std::vector<int>& at) const;
    // The walk of an iterated reference: step takes the cursor on by one instance and answers true to end the
    // walk.
    template <typename Step>
    bool walkCursor(const IterationState& state, const FieldReference& ref, Cut cut, bool valuesOnly,
                    Step&& step) const;
    // The instance a non-iterated reference names at the state, resolved without its identifier when no
    // instance was refused (so that every instance is applicable) and the reference is plain.
    bool resolveApplicable(const IterationState& state, const FieldReference& ref, PlainInstance& at) const;
    // holdsNoValue for a resolved plain instance.
    bool holdsNoValue(const FieldReference& ref, const PlainInstance& at) const {
        return at.count != 0 && !(ref.getName().size() > 0 && ref.getName()[0] == '/') &&
               holdsNoValue(at.fieldId, ref.getName());
    }
    // A field none of whose instances with indices holds a value.
    bool holdsNoValue(const FieldReference& ref) const;
    bool holdsNoValue(const std::string& name) const { return holdsNoValue(internFieldName(name), name); }
    bool holdsNoValue(FieldId id, const std::string& name) const;
    // An instance with indices of a field without stored values.
    bool holdsNoValue(const RtInternalIdentifier& id) const;
    // hasValue of the store, answered without a lookup for an instance of a field without stored values.
    bool hasStoredValue(const RtInternalIdentifier& id) const;
    // limitToData; groupPresent tells whether the reference's top-level group has occurrences.
    bool limitToData(BoundReference& reference, bool& groupPresent) const;
    // Lets a present-only walk visit the present instances only where that answers as the whole walk does.
    void walkPresentOnly(BoundReference& reference) const;
    // Cuts every position but a field reference's last to the data's largest occurrence.
    bool clampToOccurrences(BoundReference& reference) const;
    ValidationResultType tableTest(const IterationState& state, const FieldReferences& refs,
                                   const std::vector<JUXString>& keys, bool listed) const;

    IMetaDataValidierung* meta_;
    IErgebnis* ergebnis_;
    ValidationLogger* logger_;
    const ValidationOptions* options_;
    RtDataStore* dataStore_;
    TimePoint now_;
    // Per field id: whether no instance with indices holds a value (-1 not yet asked). The store is complete
    // before the rules read it and does not change while they run.
    mutable std::vector<signed char> noValueById_;
    // Whether the meta model is an H model (-1 not yet asked).
    mutable signed char hModel_ = -1;
    bool isHModel() const;
    // Walked spaces by their bounds and presence level.
    mutable std::unordered_map<std::vector<int>, WalkedStates, IndexVectorHash> combinations_;
    mutable std::unordered_map<std::string, std::shared_ptr<const void>> shared_;
    // parseDateValue's answers by format and text of a determinate, valid value, for the base year.
    mutable int parsedDatesYear_ = 0;
    mutable std::unordered_map<const FormatDefinitionDatum*, std::unordered_map<std::string, JUXDate>>
        parsedDates_;
    JUXDate parseDateText(const std::string& value, const FormatDefinitionDatum& format) const;
    // emptinessMemo by walked states and reference.
    mutable std::unordered_map<std::vector<int>, std::vector<signed char>, IndexVectorHash> emptinessMemos_;
};

// The date range of two parsed date texts; std::invalid_argument when a date cannot be read.
JUXDateRange datesAndFormatsToDateRange(const std::vector<DatumText>& dates, int baseYear);

template <typename Visit>
bool RuntimeController::walk(const IterationState& state, const FieldReference& ref, Cut cut, Visit&& visit,
                             bool valuesOnly) const {
    if (!ref.isIterated()) {
        return visit(resolveIdentifier(state, ref));
    }
    return walkCursor(state, ref, cut, valuesOnly,
                      [&](BoundReferenceCursor& cursor) { return visit(cursor.nextInstanceInPlace()); });
}

template <typename Step>
bool RuntimeController::walkCursor(const IterationState& state, const FieldReference& ref, Cut cut,
                                   bool valuesOnly, Step&& step) const {
    BoundReference bound(ref, state);
    if (cut != Cut::None) {
        bool groupPresent = true;
        limitToData(bound, groupPresent);
        if (valuesOnly && ref.getFilter() == nullptr && bound.levelCount() > 1 &&
            (!groupPresent || holdsNoValue(ref))) {
            return false;
        }
    }
    if (cut == Cut::ToDataPresentOnly) {
        walkPresentOnly(bound);
    }
    BoundReferenceCursor cursor(&bound);
    while (cursor.hasNext()) {
        if (step(cursor)) {
            return true;
        }
    }
    return false;
}

}  // namespace quarinrules_54_0

#include "rules/runtime/Combiner.h"
