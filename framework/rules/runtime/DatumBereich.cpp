/*
 * Checks periods for validity and overlap by comparing their end points through compareTimePoints.
 */
#include "rules/runtime/DatumBereich.h"

#include <stdexcept>

#include "rules/values/ValueComparison.h"

namespace quarinrules_54_0 {

DatumBereich::DatumBereich(const boost::posix_time::ptime& start, const boost::posix_time::ptime& end,
                           const ValidationLogger& logger)
    : start_(start), end_(end), logger_(logger.getInner()) {
    // Only not-a-date-time is refused. A start after the end is accepted here and shows up later
    // in isValid.
    if (start.is_not_a_date_time() || end.is_not_a_date_time()) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::isValid() const { return compareTimePoints(5, start_, end_); }

// Both comparisons are needed: one alone would also accept periods lying wholly to one side of
// each other.
bool DatumBereich::overlaps(const DatumBereich& other) const {
    return isValid() && other.isValid() && compareTimePoints(4, end_, other.start_) &&
           compareTimePoints(4, other.end_, start_);
}

// An empty list gives false.
bool DatumBereich::overlapsAny(const std::vector<DatumBereich>& others) const {
    for (const DatumBereich& other : others) {
        if (overlaps(other)) {
            return true;
        }
    }
    return false;
}

}  // namespace quarinrules_54_0
