#pragma once

#include <cstddef>
#include <string>

namespace quarinrules_54_0 {

// The fixed-position date test of the identifier verifiers (patterns such as ddMMyy or yyMMdd).
class DatumParts {
public:
    // Never throws: any failure gives false.
    static bool isValidDate(const std::string& text, const std::string& pattern);

    // Position of "dd", "MM", "yy" or "yyyy" in the pattern (npos when absent); other tokens throw.
    static std::size_t tokenPosition(const std::string& pattern, const std::string& token);
    static int fixedFieldValue(const std::string& text, std::size_t position, std::size_t length);
    static int expandTwoDigitYear(int twoDigits);
    static int currentYear();
    static int leapDayCount(int year);
};

}  // namespace quarinrules_54_0
