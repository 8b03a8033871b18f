/*
 * Turns what the number and first-value folds have gathered into a final value with its
 * uncertainty flags. During a fold, add takes a value in or, for numbers, turns a flagged zero
 * into a gap. result then reads value and gap flags together and changes neither.
 */
#include "rules/runtime/Combiner.h"

#include "rules/values/FormatDefinitionZahl.h"

namespace quarinrules_54_0 {

namespace NumberCombiner {

JUXRationalNumber NumberCombiner::result(bool filtered) const {
    if (filtered) {
        return JUXRationalNumber(accumulator.getValue(), false, true, true, false);
    }
    if (!incomplete) {
        return accumulator;
    }
    return JUXRationalNumber(accumulator.getValue(), false, noValue || missingMayRaise(),
                             missingLowers || noValue, false);
}

// A field's zero that carries a flag counts as a gap, not as the number 0. In a MinWertCombiner
// such a zero followed by 5 gives 5, possibly less; folding the zero would give 0.
void NumberCombiner::add(const JUXRationalNumber& value, const IFormatDefinition* format, bool fromField) {
    bool exactZero = !isNaNNumber(value) && value.getValue().equalsInt(0);
    if (fromField && exactZero && (value.isInvalid() || value.mayBeGreater() || value.mayBeLess())) {
        markIncomplete(format);
        return;
    }
    // combine reads noValue to recognise the first value, so the flag is cleared only afterwards.
    accumulator = combine(value);
    noValue = false;
}

void NumberCombiner::markIncomplete(const IFormatDefinition* format) {
    // Set before missingMayLower is asked, because FirstValueCombinerNumber's answer reads it.
    incomplete = true;
    missingLowers = missingLowers || missingMayLower(format);
}

// An unsigned number format rules out negative values; another format, or null, counts as able to
// lower the sum.
bool SummeCombiner::missingMayLower(const IFormatDefinition* format) const {
    if (const auto* zahl = dynamic_cast<const FormatDefinitionZahl*>(format)) {
        return zahl->isMitVorzeichen();
    }
    return true;
}

}  // namespace NumberCombiner

JUXDate FirstValueCombinerDate::result(bool filtered) const {
    if (invalidSeen) {
        return INVALID_DATE;
    }
    bool held = !timePoint.is_not_a_date_time();
    return JUXDate(timePoint, indeterminateSeen || filtered || (!held && incomplete), false);
}

void FirstValueCombinerDate::add(const JUXDate& value, const IFormatDefinition*, bool) {
    if (!timePoint.is_not_a_date_time()) {
        return;
    }
    // Flags of valueless dates count too, as long as they come before the first date with a value.
    indeterminateSeen = indeterminateSeen || value.isIndeterminate();
    invalidSeen = invalidSeen || value.isInvalid();
    if (value.hasValue()) {
        timePoint = value.getTimePoint();
    }
}

JUXDateRange FirstValueCombinerDateRange::result(bool filtered) const {
    if (invalidSeen) {
        return INVALID_DATE_RANGE;
    }
    bool held = value.hasValue();
    return JUXDateRange(value.getStart(), value.getEnd(),
                        indeterminateSeen || filtered || (!held && incomplete), false);
}

void FirstValueCombinerDateRange::add(const JUXDateRange& v, const IFormatDefinition*, bool) {
    if (value.hasValue()) {
        return;
    }
    indeterminateSeen = indeterminateSeen || v.isIndeterminate();
    invalidSeen = invalidSeen || v.isInvalid();
    if (v.hasValue()) {
        value = JUXDateRange(v.getStart(), v.getEnd(), false, false);
    }
}

}  // namespace quarinrules_54_0
