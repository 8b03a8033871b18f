/*
 * Turns digit texts into numbers and reduces them to check digits that are compared with an
 * expected one. The mod 10 scheme runs each digit through mod10 and einstelligeQuersumme, which
 * share one guard against negative values; the mod 11 scheme sums plain products. Both take their
 * length from a weight list, so a shorter digit text makes at() throw std::out_of_range.
 */
#include "rules/verifiers/CheckDigitArithmetic.h"

#include <boost/lexical_cast.hpp>
#include <stdexcept>

#include "rules/verifiers/DatumParts.h"

namespace quarinrules_54_0 {

namespace {
void requireNonNegative(int n) {
    if (n < 0) {
        throw std::domain_error("Parameter ist negativ.");
    }
}
}  // namespace

int digitValue(char c) {
    // A '+' or '-' alone is no number for lexical_cast, so only '0' to '9' convert.
    return boost::lexical_cast<int>(std::string(1, c));
}

std::vector<int> toDigits(const std::string& text) {
    std::vector<int> digits;
    digits.reserve(text.size());
    try {
        for (char c : text) {
            digits.push_back(digitValue(c));
        }
    } catch (const boost::bad_lexical_cast&) {
        // "12a" thus gives an empty list rather than {1, 2}.
        digits.clear();
    }
    return digits;
}

int32_t matchedDigitsValue(const std::string& digits) {
    int32_t n = 0;
    for (char c : digits) {
        n = n * 10 + (c - '0');
    }
    return n;
}

// For d from 0 to 9, d / 5 is the tens digit of 2 * d: 7 gives 14 % 10 + 7 / 5 = 4 + 1 = 5.
int doubledDigitSum(int d) { return (2 * d) % 10 + d / 5; }

int digitStringModulo(const std::string& digits, int modulus) {
    int r = 0;
    for (char c : digits) {
        // Reducing at each step keeps r small however long the text is: "123" mod 7 runs 1, 5, 4.
        r = (r * 10 + digitValue(c)) % modulus;
    }
    return r;
}

bool isValidDateText(const std::string& pattern, const std::string& text) {
    return DatumParts::isValidDate(text, pattern);
}

int mod10(int n) {
    requireNonNegative(n);
    return n % 10;
}

int quersumme(int n) {
    requireNonNegative(n);
    int sum = 0;
    while (n > 0) {
        sum += n % 10;
        n /= 10;
    }
    return sum;
}

int einstelligeQuersumme(int n) {
    requireNonNegative(n);
    while (n >= 10) {
        n = quersumme(n);
    }
    return n;
}

bool checkPruefzifferMod11(const std::string& digits, int expected, const std::vector<int>& factors) {
    int sum = 0;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        sum += (digits.at(i) - '0') * factors[i];
    }
    int r = sum % 11;
    // Remainder 1 gives 10, which no single digit can match.
    int check = r == 0 ? 0 : 11 - r;
    return check == expected;
}

bool checkPruefzifferMod10(const std::string& digits, int expected, const std::vector<int>& factors,
                           const std::vector<int>& summands) {
    int sum = 0;
    for (std::size_t i = 0; i < summands.size(); ++i) {
        int p = mod10((digits.at(i) - '0') + summands[i]);
        int q = p * factors.at(i);
        sum += einstelligeQuersumme(q);
    }
    int r = sum % 10;
    int check = r == 0 ? 0 : 10 - r;
    return check == expected;
}

}  // namespace quarinrules_54_0
