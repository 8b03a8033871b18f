/*
 * Maps the letters J, M and T to shared date part constants and selects the start or end of a
 * period; both lookups return references that the caller does not own.
 */
#include "rules/values/DatumTeil.h"

#include <stdexcept>

namespace quarinrules_54_0 {

const DatumTeil& DatumTeil::fromReihenfolgeZeichen(char c) {
    switch (c) {
        case 'J':
            return DATUMTEIL_JAHR;
        case 'M':
            return DATUMTEIL_MONAT;
        case 'T':
            return DATUMTEIL_TAG;
        // Lower-case letters end here too and throw.
        default:
            throw std::runtime_error(std::string("Unerlaubte Eingabe ") + c);
    }
}

const PeriodBoundary& getPeriodBoundary(bool anfang) { return anfang ? PERIOD_ANFANG : PERIOD_ENDE; }

std::string getBoundaryMonthText(const PeriodBoundary& boundary) { return boundary.isAnfang() ? "01" : "12"; }

}  // namespace quarinrules_54_0
