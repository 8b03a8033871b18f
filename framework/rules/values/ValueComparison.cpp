/*
 * Evaluates numeric operator codes on numbers, time points and strings, and combines validation
 * results with and and or. Number comparisons are three-valued: a relation that holds for the
 * stored values is weakened to Unknown when the operands' may-be flags allow it to fail. Time
 * points and strings give a plain bool. Operands without a value are sorted out before the
 * operator is looked at, so they make even "not equal" false and hide an unsupported code.
 */
#include "rules/values/ValueComparison.h"

#include <stdexcept>

namespace quarinrules_54_0 {

namespace {

ValidationResultType unknownIf(bool condition) { return condition ? Unknown : True; }

}  // namespace

std::string unknownOperatorMessage(int code, bool withLineBreak) {
    std::string message =
        "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(code) + ">";
    if (withLineBreak) {
        message += "\n";
    }
    return message;
}

// Expects operands already found to differ. Only flags that move them towards each other matter:
// for a below b, a possibly greater a or a possibly smaller b could make them equal.
ValidationResultType notEqualResult(const JUXRationalNumber& a, const JUXRationalNumber& b) {
    if (a.lessThan(b)) {
        return unknownIf(a.mayBeGreater() || b.mayBeLess());
    }
    return unknownIf(a.mayBeLess() || b.mayBeGreater());
}

ValidationResultType compareNumbers(const Vergleichsoperator& op, const JUXRationalNumber& a,
                                    const JUXRationalNumber& b) {
    if (isNaNNumber(a) || isNaNNumber(b) || a.isInvalid() || b.isInvalid()) {
        return False;
    }
    switch (op) {
        // With a = 5 and b = 3 the result is True, but Unknown if a may be less or b may be
        // greater.
        case 0:
            return a.greaterThan(b) ? unknownIf(a.mayBeLess() || b.mayBeGreater()) : False;
        case 4:
            return a.greaterOrEqual(b) ? unknownIf(a.mayBeLess() || b.mayBeGreater()) : False;
        case 2:
            return a.lessThan(b) ? unknownIf(a.mayBeGreater() || b.mayBeLess()) : False;
        case 5:
            return a.lessOrEqual(b) ? unknownIf(a.mayBeGreater() || b.mayBeLess()) : False;
        case 3:
            // Equality holds for certain only without any flag, since a shift in either direction
            // would break it.
            return a.equals(b)
                       ? unknownIf(a.mayBeLess() || b.mayBeLess() || a.mayBeGreater() || b.mayBeGreater())
                       : False;
        case 1:
            return a.notEquals(b) ? notEqualResult(a, b) : False;
        case 8:
        case 9:
        case 10:
        case 11: {
            // Codes 8 to 11 index this table, so its order is tied to them. Code 9 picks 5: a
            // difference of 6 counts as unequal, a difference of exactly 5 gives False.
            static const int tolerances[] = {10, 5, 2, 1};
            JUXRationalNumber t(tolerances[op - 8], false, false, false, false);
            return (a - b).abs().greaterThan(t) ? notEqualResult(a, b) : False;
        }
        default:
            throw std::runtime_error(unknownOperatorMessage(op, false));
    }
}

bool compareTimePoints(const Vergleichsoperator& op, TimePoint a, TimePoint b) {
    if (a.is_not_a_date_time() || b.is_not_a_date_time()) {
        return false;
    }
    switch (op) {
        case 0:
            return a > b;
        case 1:
            return a != b;
        case 2:
            return a < b;
        case 3:
            return a == b;
        case 4:
            return a >= b;
        case 5:
            return a <= b;
        default:
            throw std::runtime_error(unknownOperatorMessage(op, true));
    }
}

// Only codes 1 and 3 are supported; the other known codes get their own messages to tell ordering
// from tolerance comparisons.
bool compareStrings(const Vergleichsoperator& op, const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    switch (op) {
        case 1:
            return a != b;
        case 3:
            return a == b;
        case 0:
        case 2:
        case 4:
        case 5:
            throw std::runtime_error(
                "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' "
                "erlaubt.");
        case 8:
        case 9:
        case 10:
        case 11:
            throw std::runtime_error(
                "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
        default:
            throw std::runtime_error(unknownOperatorMessage(op, true));
    }
}

// False outweighs Unknown, and Unknown outweighs True. The result can be a reference to a itself,
// so a must outlive its use.
const ValidationResultType& andValidationResults(const ValidationResultType& a,
                                                 const ValidationResultType& b) {
    switch (b) {
        case True:
            return a;
        case Unknown:
            return a == False ? RESULT_FALSE : RESULT_UNKNOWN;
        case False:
            return RESULT_FALSE;
        default:
            throw std::invalid_argument("Invalid validation result type.");
    }
}

// Mirrors the and: True outweighs Unknown, and Unknown outweighs False. When b is False the
// reference to a is handed back, with the same lifetime rule.
const ValidationResultType& orValidationResults(const ValidationResultType& a,
                                                const ValidationResultType& b) {
    switch (b) {
        case True:
            return RESULT_TRUE;
        case Unknown:
            return a == True ? RESULT_TRUE : RESULT_UNKNOWN;
        case False:
            return a;
        default:
            throw std::invalid_argument("Invalid validation result type.");
    }
}

}  // namespace quarinrules_54_0
