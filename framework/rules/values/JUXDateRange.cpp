/*
 * Compares date ranges in two ways. equals and operator< look at both endpoints and both flags and
 * agree with each other, which suits ordered containers. compareDateRanges evaluates a rule's
 * operator on the endpoints alone and ignores the flags.
 */
#include "rules/values/JUXDateRange.h"

#include <stdexcept>
#include <tuple>

namespace quarinrules_54_0 {

bool JUXDateRange::equals(const JUXDateRange& o) const {
    return signedTicks(start_) == signedTicks(o.start_) && signedTicks(end_) == signedTicks(o.end_) &&
           indeterminate_ == o.indeterminate_ && invalid_ == o.invalid_;
}

bool JUXDateRange::operator<(const JUXDateRange& o) const {
    // Lexicographic order: the end counts only when the starts tie, then the flags, with false
    // before true.
    return std::make_tuple(signedTicks(start_), signedTicks(end_), indeterminate_, invalid_) <
           std::make_tuple(signedTicks(o.start_), signedTicks(o.end_), o.indeterminate_, o.invalid_);
}

bool compareDateRanges(const Vergleichsoperator& op, const JUXDateRange& a, const JUXDateRange& b) {
    bool s = compareTimePoints(op, a.getStart(), b.getStart());
    bool e = compareTimePoints(op, a.getEnd(), b.getEnd());
    switch (op) {
        // One endpoint satisfying the operator is enough here, whereas case 3 needs both: ranges
        // differ as soon as their starts or their ends do.
        case 1:
            return s || e;
        case 3:
            return s && e;
        case 0:
        case 2:
        case 4:
        case 5:
            throw std::runtime_error(
                "Fehlerhafte Codeerzeugung: Bei Date-Ranges sind nur die Vergleichsoperatoren '==' und '!=' "
                "erlaubt.");
        case 8:
        case 9:
        case 10:
        case 11:
            throw std::runtime_error(
                "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Date-Ranges");
        default:
            throw std::runtime_error(unknownOperatorMessage(op, true));
    }
}

}  // namespace quarinrules_54_0
