#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Digit routines shared by the check-digit methods of the identifier verifiers.
namespace quarinrules_54_0 {

// Decimal value of one character; a non-digit throws boost::bad_lexical_cast.
int digitValue(char c);

// One value per character; empty when the text is empty or holds a non-digit.
std::vector<int> toDigits(const std::string& text);

// Value of a text of at most nine decimal digits that a pattern has already matched.
int32_t matchedDigitsValue(const std::string& digits);

// Digit sum of 2*d for a digit d.
int doubledDigitSum(int d);

// Remainder of the decimal number written by the digit text; an empty text gives 0.
int digitStringModulo(const std::string& digits, int modulus);

// Whether the text is a valid calendar date in the pattern ("yyMMdd", "ddMMyy").
bool isValidDateText(const std::string& pattern, const std::string& text);

// These three throw std::domain_error "Parameter ist negativ." for a negative argument.
int mod10(int n);
int quersumme(int n);
int einstelligeQuersumme(int n);

// Weighted sum mod 11: check digit 0 for remainder 0, else 11 - remainder.
bool checkPruefzifferMod11(const std::string& digits, int expected, const std::vector<int>& factors);

// Digit plus summand mod 10, times factor, single-digit cross sum; check digit 10 - sum mod 10.
bool checkPruefzifferMod10(const std::string& digits, int expected, const std::vector<int>& factors,
                           const std::vector<int>& summands);

}  // namespace quarinrules_54_0
