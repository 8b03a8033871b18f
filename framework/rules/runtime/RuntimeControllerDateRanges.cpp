// Date-range values of the rule API: reading, first value and overlap tests.

#include "rules/runtime/Combiner.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/DatumBereich.h"
#include "rules/runtime/FormatDefinitionDatumBereich.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/RuntimeController.h"
#include "rules/runtime/ValidationOptions.h"
#include "rules/values/DatePattern.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace quarinrules_54_0 {

// Reads date-range fields and tests them for overlap. A field reference is resolved to one
// identifier, the text stored there is split and parsed with the range format of that field, and
// two accessors take the start or the end out of the parsed range. Both overlap tests pass over
// fields with a non-zero emptiness code, build a DatumBereich from the two accessors and stop at
// the first hit. A hit that rests on a filtered list reference is reported as Unknown instead of
// True.
JUXDateRange RuntimeController::getDateRange(const IterationState& state, const FieldReference& ref) const {
    return getDateRangeAt(resolveIdentifier(state, ref));
}

JUXDateRange RuntimeController::getDateRangeAt(const RtInternalIdentifier& id) const {
    // The cast gives null when the field has no definition or one of another type;
    // parseDateRangeValue turns that null into NO_DATE_RANGE instead of failing.
    const auto* format =
        dynamic_cast<const FormatDefinitionDatumBereich*>(meta_->getFormatDefinition(id.getName()));
    return parseDateRangeValue(getStringAt(id), format);
}

JUXDateRange RuntimeController::parseDateRangeValue(const JUXString& value,
                                                    const FormatDefinitionDatumBereich* format) const {
    if (format == nullptr) {
        return NO_DATE_RANGE;
    }
    const TimePoint none(boost::posix_time::not_a_date_time);
    // A flagged value leaves before its text is touched. Both ends become not_a_date_time and the
    // flags move on to the range, so callers have to check the flags before they use the ends.
    if (value.isIndeterminate() || value.isInvalid()) {
        return JUXDateRange(none, none, value.isIndeterminate(), value.isInvalid());
    }
    const int baseYear = meta_->getBasisJahr();
    DarstellungsEinstellungen settings(meta_->getDezimalTrenner(), options_->darstellungsInformation,
                                       baseYear);
    const std::string& pattern = format->getDatumsmuster();
    std::vector<DatumText> dates;
    // Fills dates with the parts of the text; the same base year goes into the splitting and into
    // the conversion that follows.
    splitDatumBereich(value.getText(), format->getBereichTrenner(), pattern,
                      settings.isDayMonthDotPattern(pattern), baseYear, format->getJahreswechselModus(),
                      dates);
    return datesAndFormatsToDateRange(dates, baseYear);
}

JUXDate RuntimeController::dateRangeStartAt(const RtInternalIdentifier& id) const {
    // Each call reads and parses the whole range again, so an overlap test that needs both ends
    // parses a field twice.
    JUXDateRange range = getDateRangeAt(id);
    if (range.isInvalid() || range.isIndeterminate()) {
        return JUXDate(TimePoint(boost::posix_time::not_a_date_time), range.isIndeterminate(),
                       range.isInvalid());
    }
    return JUXDate(range.getStart(), false, false);
}

JUXDate RuntimeController::dateRangeEndAt(const RtInternalIdentifier& id) const {
    JUXDateRange range = getDateRangeAt(id);
    if (range.isInvalid() || range.isIndeterminate()) {
        return JUXDate(TimePoint(boost::posix_time::not_a_date_time), range.isIndeterminate(),
                       range.isInvalid());
    }
    return JUXDate(range.getEnd(), false, false);
}

JUXDateRange RuntimeController::firstDateRange(const IterationState& state, const FieldReferences& refs) {
    return combineValues(state, refs, FirstValueCombinerDateRange(), *this, false);
}

ValidationResultType RuntimeController::hasOverlappingDateRanges(const IterationState& state,
                                                                 const FieldReferences& refs) const {
    // Keeps the filter mark beside each range, because a later range may overlap it when its own
    // reference is no longer at hand.
    std::vector<std::pair<DatumBereich, bool>> seen;
    for (const FieldReference& ref : refs) {
        const bool filtered = ref.getFilter() != nullptr;
        BoundReference bound(ref, state);
        limitToData(bound);
        BoundReferenceCursor cursor(&bound);
        while (cursor.hasNext()) {
            RtInternalIdentifier id = cursor.nextInstance();
            // Code 2 is skipped here just like code 1, whereas the counting functions answer code
            // 2 with INVALID_NUMBER.
            if (emptinessOf(id, false) != 0) {
                continue;
            }
            DatumBereich range(dateRangeStartAt(id).getTimePoint(), dateRangeEndAt(id).getTimePoint(),
                               *logger_);
            // Comparing only with earlier ranges tests each pair once, also across references:
            // four ranges without overlap need 0 + 1 + 2 + 3 = 6 comparisons.
            for (const auto& earlier : seen) {
                if (range.overlaps(earlier.first)) {
                    return filtered || earlier.second ? Unknown : True;
                }
            }
            // Added only after the comparisons, otherwise the range would be tested against
            // itself.
            seen.emplace_back(range, filtered);
        }
    }
    return False;
}

ValidationResultType RuntimeController::overlapsAnyDateRange(const IterationState& state,
                                                             const FieldReference& ref,
                                                             const FieldReferences& refs) const {
    // Only the first instance of ref is compared with the list. If it has a non-zero emptiness
    // code, the answer is False without a look at refs.
    RtInternalIdentifier first = BoundReference(ref, state).firstInstance();
    if (emptinessOf(first, false) != 0) {
        return False;
    }
    DatumBereich range(dateRangeStartAt(first).getTimePoint(), dateRangeEndAt(first).getTimePoint(),
                       *logger_);
    for (const FieldReference& other : refs) {
        BoundReference bound(other, state);
        limitToData(bound);
        bound.enablePresenceIfLarge(*dataStore_);
        BoundReferenceCursor cursor(&bound);
        while (cursor.hasNext()) {
            RtInternalIdentifier id = cursor.nextInstance();
            if (emptinessOf(id, false) != 0) {
                continue;
            }
            DatumBereich candidate(dateRangeStartAt(id).getTimePoint(), dateRangeEndAt(id).getTimePoint(),
                                   *logger_);
            if (range.overlaps(candidate)) {
                return other.getFilter() != nullptr ? Unknown : True;
            }
        }
    }
    return False;
}

}  // namespace quarinrules_54_0
