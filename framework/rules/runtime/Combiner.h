/*
 * Walks the instances that field references denote and folds their values through a combiner
 * object. combineValues binds each reference, cuts its space to the stored data, reads the values
 * by the combiner's ValueType and hands them to add; what the walk leaves out reaches the combiner
 * through markIncomplete, and result closes the fold. The number family shares one accumulator and
 * one treatment of gaps, and varies combine and the two missingMay questions; the date family
 * varies combine alone. Combiners keep their state between calls and have no reset, so one object
 * serves one fold.
 */
#pragma once

// Combiners fold the values of the instances that field references denote into one value whose flags
// tell whether the fold is complete. Included at the end of RuntimeController.h.

#include "rules/runtime/BoundReference.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/LiteralSets.h"
#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/RuntimeController.h"
#include "rules/values/JUXDate.h"
#include "rules/values/JUXDateRange.h"
#include "rules/values/JUXRationalNumber.h"
#include "rules/values/JUXString.h"

#include <cstdint>
#include <set>
#include <type_traits>

namespace quarinrules_54_0 {

class IFormatDefinition;

template <typename T, typename R>
class Combiner {
public:
    using ValueType = T;
    using ResultType = R;

    virtual ~Combiner() = default;
    virtual R invalidResult() const = 0;
    virtual R result(bool filtered) const = 0;
    // fromField tells that the value was read from a field, where a flagged zero can stand for a
    // gap; combineValues passes true. The format matters where a gap has to be judged, as in
    // SummeCombiner.
    virtual void add(const T& value, const IFormatDefinition* format, bool fromField) = 0;
    virtual void markIncomplete(const IFormatDefinition* format) = 0;
};

namespace NumberCombiner {

class NumberCombiner : public Combiner<JUXRationalNumber, JUXRationalNumber> {
public:
    JUXRationalNumber invalidResult() const override { return INVALID_NUMBER; }
    JUXRationalNumber result(bool filtered) const override;
    void add(const JUXRationalNumber& value, const IFormatDefinition* format, bool fromField) override;
    void markIncomplete(const IFormatDefinition* format) override;

    // Returns the new accumulator without storing it; the caller assigns it and then clears
    // noValue.
    virtual JUXRationalNumber combine(const JUXRationalNumber& value) = 0;
    virtual bool missingMayRaise() const = 0;
    virtual bool missingMayLower(const IFormatDefinition* format) const = 0;

    // Folds a given ascending collection (no applicability test) and answers the result.
    template <typename Collection>
    JUXRationalNumber fold(const Collection& values) {
        // Goes round add, so a flagged zero is folded as a value here and opens no gap. An empty
        // collection leaves the starting 0 without flags.
        for (const JUXRationalNumber& value : values) {
            accumulator = combine(value);
            noValue = false;
        }
        return result(false);
    }

protected:
    bool incomplete = false;
    bool missingLowers = false;
    bool noValue = true;
    // The 0 is the neutral start for a sum. The other number combiners replace it with the first
    // value they are given.
    JUXRationalNumber accumulator{0, false, false, false, false};
};

class SummeCombiner : public NumberCombiner {
public:
    JUXRationalNumber combine(const JUXRationalNumber& value) override { return accumulator + value; }
    bool missingMayRaise() const override { return true; }
    bool missingMayLower(const IFormatDefinition* format) const override;
};

class MaxWertCombiner : public NumberCombiner {
public:
    // The starting 0 must not compete with real values. For -5 and -3 the first call returns -5
    // and the second the maximum of -5 and -3, which is -3; a comparison with the start would
    // leave 0.
    JUXRationalNumber combine(const JUXRationalNumber& value) override {
        return noValue ? value : accumulator.max(value);
    }
    bool missingMayRaise() const override { return true; }
    bool missingMayLower(const IFormatDefinition*) const override { return false; }
};

class MinWertCombiner : public NumberCombiner {
public:
    JUXRationalNumber combine(const JUXRationalNumber& value) override {
        return noValue ? value : accumulator.min(value);
    }
    // An unread value can pull a minimum down but not push it up, so 5 with a gap means 5 or less.
    // MaxWertCombiner answers the other way round.
    bool missingMayRaise() const override { return false; }
    bool missingMayLower(const IFormatDefinition*) const override { return true; }
};

class FirstValueCombinerNumber : public NumberCombiner {
public:
    JUXRationalNumber combine(const JUXRationalNumber& value) override {
        return noValue ? value : accumulator;
    }
    // result asks this after the walk. Once a value is held the answer is no, whatever gaps were
    // met.
    bool missingMayRaise() const override { return noValue && incomplete; }
    bool missingMayLower(const IFormatDefinition*) const override { return noValue && incomplete; }
};

}  // namespace NumberCombiner

namespace DateCombiner {

class DateCombiner : public Combiner<JUXDate, JUXDate> {
public:
    JUXDate invalidResult() const override { return INVALID_DATE; }
    // A missing or filtered date could be earlier or later than those found, so one gap or one
    // filter is enough to make the result indeterminate.
    JUXDate result(bool filtered) const override {
        return filtered || incomplete ? accumulator.asIndeterminate() : accumulator;
    }
    void add(const JUXDate& value, const IFormatDefinition*, bool) override {
        accumulator = combine(accumulator, value);
    }
    void markIncomplete(const IFormatDefinition*) override { incomplete = true; }

    // Gets the accumulator as an argument and leaves the object alone. The first call of a fold
    // passes NO_DATE as acc, so an implementation has to cope with that.
    virtual JUXDate combine(const JUXDate& acc, const JUXDate& value) const = 0;

    template <typename Collection>
    JUXDate fold(const Collection& values) {
        for (const JUXDate& value : values) {
            accumulator = combine(accumulator, value);
        }
        return result(false);
    }

protected:
    JUXDate accumulator = NO_DATE;
    bool incomplete = false;
};

class MaxValueCombiner : public DateCombiner {
public:
    JUXDate combine(const JUXDate& acc, const JUXDate& value) const override { return acc.later(value); }
};

class MinValueCombiner : public DateCombiner {
public:
    JUXDate combine(const JUXDate& acc, const JUXDate& value) const override { return acc.earlier(value); }
};

}  // namespace DateCombiner

// Keeps the first date that has a value, with its flags held apart from it. An invalid date met
// before or at that point makes the whole result invalid. A gap counts only when no date was
// found, whereas a filter makes the result indeterminate in either case.
class FirstValueCombinerDate : public Combiner<JUXDate, JUXDate> {
public:
    JUXDate invalidResult() const override { return INVALID_DATE; }
    JUXDate result(bool filtered) const override;
    void add(const JUXDate& value, const IFormatDefinition* format, bool fromField) override;
    void markIncomplete(const IFormatDefinition*) override { incomplete = true; }

private:
    // Must start out as not-a-date-time: add ignores further dates as soon as this holds anything
    // else.
    TimePoint timePoint;
    bool indeterminateSeen = false;
    bool invalidSeen = false;
    bool incomplete = false;
};

// Follows the rules of FirstValueCombinerDate, with value.hasValue() as the sign that a range is
// held.
class FirstValueCombinerDateRange : public Combiner<JUXDateRange, JUXDateRange> {
public:
    JUXDateRange invalidResult() const override { return INVALID_DATE_RANGE; }
    JUXDateRange result(bool filtered) const override;
    void add(const JUXDateRange& value, const IFormatDefinition* format, bool fromField) override;
    void markIncomplete(const IFormatDefinition*) override { incomplete = true; }

private:
    JUXDateRange value = NO_DATE_RANGE;
    bool indeterminateSeen = false;
    bool invalidSeen = false;
    bool incomplete = false;
};

// Keeps the first text that is not empty. Gaps and filters leave no trace in the result:
// markIncomplete does nothing and result ignores its argument.
class FirstValueCombinerString : public Combiner<JUXString, JUXString> {
public:
    JUXString invalidResult() const override { return INVALID_STRING; }
    JUXString result(bool) const override { return value; }
    void add(const JUXString& v, const IFormatDefinition*, bool) override {
        if (noValue && !v.getText().empty()) {
            value = v;
            noValue = false;
        }
    }
    void markIncomplete(const IFormatDefinition*) override {}

private:
    JUXString value = EMPTY_FIELD_STRING;
    bool noValue = true;
};

namespace detail {
// This order also decides what counts as the same value: two values of which neither is less than
// the other share one entry in the set.
template <typename T>
struct DifferentValuesOrder {
    bool operator()(const T& a, const T& b) const { return a < b; }
};
template <>
struct DifferentValuesOrder<JUXRationalNumber> : NumberOrder {};
}  // namespace detail

// Counts distinct values by collecting them in a set. Of several equivalent values the set keeps
// the first, so the flags of that one reach the result.
template <typename T>
class NumberOfDifferentValuesCombiner : public Combiner<T, JUXRationalNumber> {
public:
    JUXRationalNumber invalidResult() const override { return INVALID_NUMBER; }
    JUXRationalNumber result(bool filtered) const override {
        bool invalid = false;
        bool indeterminate = false;
        for (const T& value : values) {
            invalid = invalid || value.isInvalid();
            indeterminate = indeterminate || value.isIndeterminate();
        }
        // A gap can only add to the count, so it opens the upper side alone: 3, 3 and an empty
        // value give 2, possibly more. An indeterminate value may yet turn out equal to another,
        // so it opens both sides.
        return JUXRationalNumber(static_cast<int>(values.size()), invalid,
                                 filtered || incomplete || indeterminate, filtered || indeterminate, false);
    }
    void add(const T& value, const IFormatDefinition*, bool) override {
        if (value.hasValue()) {
            values.insert(value);
        } else {
            incomplete = true;
        }
    }
    void markIncomplete(const IFormatDefinition*) override { incomplete = true; }

private:
    std::set<T, detail::DifferentValuesOrder<T>> values;
    bool incomplete = false;
};

// Takes the combiner by value, so the fold works on its own copy and the caller's object keeps its
// state. References are folded one after another into the same copy, which makes their order
// matter for the first-value combiners.
template <typename C>
typename C::ResultType RuntimeController::combineValues(const IterationState& state,
                                                        const FieldReferences& references, C combiner,
                                                        RuntimeController& controller,
                                                        bool restrictToPresent) {
    using T = typename C::ValueType;
    RtDataStore& store = controller.getDataStore();
    bool filtered = false;
    for (const FieldReference& reference : references) {
        BoundReference bound(reference, state);
        // Taken before the space is cut, since the check after the walk needs the full size. If 10
        // combinations shrink to 4, a present-only walk sees 4 < 10 and marks the fold incomplete.
        const int64_t expected = bound.combinationCount();
        const IFormatDefinition* format = controller.meta_->getFormatDefinition(reference.getName());
        if (bound.isLfdRange() && bound.clampLfd(store)) {
            combiner.markIncomplete(format);
        }
        // May report the same gap as the step above. Marking twice does no more than marking once,
        // because the flags are only ever switched on.
        if (controller.limitToData(bound)) {
            combiner.markIncomplete(format);
        }
        // The filter is not evaluated here, only noted. One filtered reference is enough to flag
        // the result of the whole fold.
        if (reference.getFilter() != nullptr) {
            filtered = true;
        }
        if (restrictToPresent && !bound.enablePresenceIfLarge(store)) {
            // A small range walked present-only answers a number fold as the full walk does: an absent
            // instance is empty, and empty instances only mark the fold incomplete, as a shorter walk does.
            // While an instance is refused the walk stays full: a refused instance answers invalid.
            if constexpr (std::is_same_v<T, JUXRationalNumber>) {
                if (!store.hasInvalidInstances()) {
                    bound.enablePresence(store);
                }
            }
        }
        // The cursor keeps a pointer to bound, so bound has to stay in place until the walk ends.
        // Limits and presence are settled before the cursor is built.
        BoundReferenceCursor cursor(&bound);
        int64_t visited = 0;
        while (cursor.hasNext()) {
            RtInternalIdentifier id = cursor.nextInstance();
            ++visited;
            // The first instance that is not applicable ends the fold and drops what was gathered.
            // First-value folds walk to the end as well, so a late inapplicable instance still
            // turns a value already found into the invalid result.
            if (!controller.isApplicable(id, false)) {
                return combiner.invalidResult();
            }
            if constexpr (std::is_same_v<T, JUXRationalNumber>) {
                combiner.add(controller.getNumberAt(id), format, true);
            } else if constexpr (std::is_same_v<T, JUXDate>) {
                combiner.add(controller.getDateAt(id), format, true);
            } else if constexpr (std::is_same_v<T, JUXDateRange>) {
                combiner.add(controller.getDateRangeAt(id), format, true);
            } else {
                // Value types other than number, date and date range are read as text, so a new
                // combiner type needs its own branch above unless it takes strings.
                combiner.add(controller.getStringAt(id), format, true);
            }
        }
        if (restrictToPresent && visited < expected) {
            combiner.markIncomplete(format);
        }
    }
    return combiner.result(filtered);
}

}  // namespace quarinrules_54_0
