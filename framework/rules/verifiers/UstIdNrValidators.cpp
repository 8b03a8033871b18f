/*
 * Decides by country whether the part of a VAT number after the country code is valid. A rule
 * typically tests the length, turns the characters into digit values or an integer, and compares a
 * weighted sum or a remainder with the check character at or near the end. Each rule runs as a
 * lambda inside guarded, so an exception from a conversion, from at or from substr becomes false.
 * Nothing is kept between calls; besides the number and the constructor arguments, only the Czech
 * rule reads something else, today's date.
 */
#include "rules/verifiers/UstIdNrValidators.h"

#include <boost/lexical_cast.hpp>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "rules/verifiers/CheckDigitArithmetic.h"
#include "util/GermanTime.h"

namespace quarinrules_54_0 {

namespace {

using Digits = std::vector<int>;

// The integer of k characters from position i; a failed conversion throws.
int32_t num(const std::string& n, std::size_t i, std::size_t k) {
    // substr silently shortens a stretch that runs past the end, so the length is tested before
    // the call. Nine digits always fit int32_t; ten may not, which is what num64 is for.
    return boost::lexical_cast<int32_t>(n.substr(i, k));
}
int64_t num64(const std::string& n, std::size_t i, std::size_t k) {
    return boost::lexical_cast<int64_t>(n.substr(i, k));
}

// Digit values of the stretch; empty when a character is no digit or the stretch is empty.
Digits digits(const std::string& n, std::size_t i = 0, std::size_t k = std::string::npos) {
    return toDigits(n.substr(i, k));
}

// Multiplies consecutive digits by the weights and adds the products. The length of the list
// decides how many digits count, so a trailing check digit is left out by giving one weight fewer.
// at throws when the digits run out. Digits 1, 2 with weights 3, 7 give 3 + 14 = 17.
int weighted(const Digits& e, std::initializer_list<int> weights, std::size_t from = 0) {
    int sum = 0;
    std::size_t i = from;
    for (int w : weights) {
        sum += w * e.at(i++);
    }
    return sum;
}

// True for empty text as well. Stricter than a numeric conversion, which also takes a leading
// sign.
bool onlyDecimalCharacters(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos;
}

// Pads a month to the two places that the MM field of a date text needs: 3 becomes 03.
std::string twoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

// Every rule runs behind this guard: a failed conversion makes the number invalid.
bool guarded(const std::function<bool()>& rule) {
    try {
        return rule();
    } catch (...) {
        return false;
    }
}

// ISO 7064 MOD 11,10 over the first count digits; the next digit is the check digit.
bool iso7064Mod11_10(const Digits& e, std::size_t count) {
    // p stays within 1 to 10: t is lifted from 0 to 10, and twice a number from 1 to 10 is never a
    // multiple of 11. Callers must supply count + 1 digits, because e[i] is not range-checked.
    int p = 10;
    for (std::size_t i = 0; i < count; ++i) {
        int t = (p + e[i]) % 10;
        if (t == 0) {
            t = 10;
        }
        p = (2 * t) % 11;
    }
    // p = 1 would give 10, which is no single digit, so it becomes 0. For 10000000, p runs through
    // 2, 4, 8, 5, 10, 9, 7, 3 and the check digit is 8.
    int check = p == 1 ? 0 : 11 - p;
    return check == e[count];
}

// First letters of Spanish numbers that can end in a control letter. A to H are in
// entityDigitControl too, so for them the last character decides which rule applies.
bool entityLetter(char f) {
    return (f >= 'A' && f <= 'H') || f == 'N' || f == 'P' || f == 'Q' || f == 'R' || f == 'S' || f == 'W';
}
bool entityDigitControl(char f) { return (f >= 'A' && f <= 'H') || f == 'J' || f == 'U' || f == 'V'; }
// First letters whose number is checked by its remainder modulo 23 instead of the entity sum.
bool personLetter(char f) { return f == 'K' || f == 'L' || f == 'M' || f == 'X' || f == 'Y' || f == 'Z'; }

// Reads indexes 0 to 6 only, so a vector that also holds the check digit at index 7 gives the same
// sum.
int spanishEntitySum(const Digits& e) {
    // e holds c[1] onwards; e[0] is e1 of the rule.
    return doubledDigitSum(e[0]) + e[1] + doubledDigitSum(e[2]) + e[3] + doubledDigitSum(e[4]) + e[5] +
           doubledDigitSum(e[6]);
}

}  // namespace

bool AustriaValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() != 9 || n[0] != 'U') {
            return false;
        }
        Digits e = digits(n, 1, 8);
        if (e.size() != 8) {
            return false;
        }
        int s = e[0] + doubledDigitSum(e[1]) + e[2] + doubledDigitSum(e[3]) + e[4] + doubledDigitSum(e[5]) +
                e[6] + 4;
        // A sum ending in 0 would give 10; the outer remainder turns it into 0. With s = 37 the
        // check digit is 3.
        return (10 - s % 10) % 10 == e[7];
    });
}

bool BelgienValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() != 10) {
            return false;
        }
        int first = digitValue(n[0]);
        if (first != 0 && first != 1) {
            return false;
        }
        int32_t number = num(n, 0, 8);
        int32_t check = num(n, 8, 2);
        // The right side runs from 1 to 97, so a remainder of 0 requires the check number 97, not
        // 00. For 01000000 the remainder is 27 and the check number 70.
        return check == 97 - number % 97;
    });
}

bool BritannienValidator::check(const std::string& n) const {
    return guarded([&] {
        // The prefix must fit the number's range: GD499 and HA500 pass, GD500 and HA499 fail. No
        // check digit is involved.
        if (n.size() == 5) {
            int32_t k = num(n, 2, 3);
            std::string prefix = n.substr(0, 2);
            return (prefix == "GD" && k <= 499) || (prefix == "HA" && k >= 500 && k <= 999);
        }
        if (n.size() != 9 && n.size() != 12) {
            return false;
        }
        if (n.size() == 12 && num(n, 9, 3) == 0) {
            return false;
        }
        // Nine zeros have the weighted sum 0 and would otherwise pass the first remainder test
        // below.
        if (num(n, 0, 9) == 0) {
            return false;
        }
        Digits e = digits(n, 0, 9);
        if (e.size() != 9) {
            return false;
        }
        // The weights 10 and 1 read the last two digits as one check number, added to the weighted
        // sum of the first seven.
        int s = weighted(e, {8, 7, 6, 5, 4, 3, 2, 10, 1});
        int32_t b = num(n, 0, 7);
        auto in = [b](int32_t lo, int32_t hi) { return b >= lo && b <= hi; };
        // Two schemes are accepted, each barred for certain ranges of the first seven digits b.
        // With b = 2000000 these digits add 16, so 200000081 passes here (16 + 81 = 97) and
        // 200000026 passes below (16 + 26 + 55 = 97).
        if (s % 97 == 0) {
            return !in(100000, 999999) && !in(9490001, 9700000) && !in(9990001, 9999999);
        }
        if ((s + 55) % 97 == 0) {
            return !in(1, 100000) && !in(100001, 1000000);
        }
        return false;
    });
}

bool BulgarienValidator::check(const std::string& n) const {
    return guarded([&] {
        Digits e = digits(n);
        if (e.empty()) {
            return false;
        }
        if (n.size() == 9) {
            int r = weighted(e, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
            // A remainder of 10 is no digit, so a second set of weights is tried; 10 once more
            // counts as 0.
            if (r == 10) {
                r = weighted(e, {3, 4, 5, 6, 7, 8, 9, 10}) % 11;
                if (r == 10) {
                    r = 0;
                }
            }
            return r == e[8];
        }
        if (n.size() != 10) {
            return false;
        }
        // A ten-digit number may satisfy any of three rules, tried in turn. Failing the date rule
        // is therefore not final: control falls through to the two weightings further down.
        int m = 10 * e[2] + e[3];
        if ((m >= 1 && m <= 12) || (m >= 21 && m <= 32) || (m >= 41 && m <= 52)) {
            // Months may carry an offset of 20 or 40, and both map back to 1 to 12: 45 gives (45 -
            // 21) % 20 + 1 = 5.
            int month = m <= 20 ? m : ((m - 21) % 20) + 1;
            std::string date = n.substr(0, 2) + twoDigits(month) + n.substr(4, 2);
            if (isValidDateText("yyMMdd", date)) {
                int r = weighted(e, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11;
                if (r == 10) {
                    r = 0;
                }
                if (r == e[9]) {
                    return true;
                }
            }
        }
        if (weighted(e, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == e[9]) {
            return true;
        }
        int r = weighted(e, {4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11;
        // As the last rule, a remainder of 1 ends the check: it would need the check digit 10.
        if (r == 1) {
            return false;
        }
        int check = r == 0 ? 0 : 11 - r;
        return check == e[9];
    });
}

bool ZypernValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() != 9) {
            return false;
        }
        Digits e = digits(n, 0, 8);
        if (e.size() != 8 || e[0] == 7 || e[0] == 8 || n.compare(0, 2, "12") == 0) {
            return false;
        }
        static const int t[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
        // Digits at even indexes go through the table, the others count as they are. For 10000000
        // the table yields 0, 1, 1, 1, so s is 3 and the letter must be D.
        int s = t[e[0]] + e[1] + t[e[2]] + e[3] + t[e[4]] + e[5] + t[e[6]] + e[7];
        return n[8] == static_cast<char>('A' + s % 26);
    });
}

// The length picks the rule: eight digits with a check digit, nine as a birth number or a number
// starting with 6, ten as a dated number divisible by 11.
bool TschechienValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() == 8) {
            Digits e = digits(n);
            if (e.empty() || e[0] == 9) {
                return false;
            }
            int r = weighted(e, {8, 7, 6, 5, 4, 3, 2}) % 11;
            // Reduces 11 and 10 to one digit: r = 0 needs the check digit 1, r = 1 needs 0.
            return (11 - r) % 10 == e[7];
        }
        if (n.size() == 9) {
            // The inner guard keeps a failed conversion from ending the whole check, so the rule
            // for numbers starting with 6 still gets its turn.
            bool birthNumber = guarded([&] {
                int32_t year = num(n, 0, 2);
                if (year > 53) {
                    return false;
                }
                int32_t m = num(n, 2, 2);
                // Months above 12 are taken to carry an offset of 50, so 53 becomes 3. Values from
                // 13 to 50 turn into zero or a negative number and form no calendar month.
                int32_t month = m <= 12 ? m : m - 50;
                // Called only for its exception: the last three characters must convert to a
                // number.
                num(n, 6, 3);
                return isValidDateText("yyMMdd", n.substr(0, 2) + twoDigits(month) + n.substr(4, 2));
            });
            if (birthNumber) {
                return true;
            }
            if (n[0] != '6') {
                return false;
            }
            Digits e = digits(n, 1, 8);
            if (e.size() != 8) {
                return false;
            }
            // k runs from 1 to 11. Up to 9 the check digit is 9 - k, while 10 gives 9 and 11 gives
            // 8, so the result is always one digit; k = 3 needs 6.
            int k = 11 - weighted(e, {8, 7, 6, 5, 4, 3, 2}) % 11;
            int check = k <= 9 ? 9 - k : (k == 10 ? 9 : 8);
            return check == e[7];
        }
        if (n.size() == 10) {
            if (digits(n).empty() || num64(n, 0, 10) % 11 != 0) {
                return false;
            }
            int32_t year = num(n, 0, 2);
            int32_t m = num(n, 2, 2);
            int thisYear = nubo::util::todayInGermany().year() % 100;
            // Years from 54 upwards pass this test on any date, lower ones only up to the current
            // year. The result for the same number can thus change with the turn of the year.
            if (year > thisYear && year < 54) {
                return false;
            }
            bool monthOk =
                (m >= 1 && m <= 12) || (m >= 21 && m <= 32) || (m >= 51 && m <= 62) || (m >= 71 && m <= 82);
            if (!monthOk) {
                return false;
            }
            // Strips the offsets 20, 50 and 70 in one step: 75 % 50 is 25, and 25 % 20 is 5.
            int month = (m % 50) % 20;
            if (!isValidDateText("yyMMdd", n.substr(0, 2) + twoDigits(month) + n.substr(4, 2))) {
                return false;
            }
            return (num(n, 0, 2) + num(n, 2, 2) + num(n, 4, 2) + num(n, 6, 2) + num(n, 8, 2)) % 11 == 0;
        }
        return false;
    });
}

bool DeutschlandValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() != 9) {
            return false;
        }
        Digits e = digits(n);
        // The emptiness test has to come first: a non-digit leaves e empty, and e[0] must not be
        // read then.
        if (e.empty() || (!fuehrendeNullErlaubt && e[0] == 0)) {
            return false;
        }
        return iso7064Mod11_10(e, 8);
    });
}

bool DaenemarkValidator::check(const std::string& n) const {
    return guarded([&] {
        Digits e = digits(n);
        if (n.size() != 8 || e.empty() || e[0] == 0) {
            return false;
        }
        // The check digit is part of the sum through its weight 1, so the total must be a multiple
        // of 11. 10000041 gives 2 + 8 + 1 = 11.
        return weighted(e, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
    });
}

bool EstlandValidator::check(const std::string& n) const {
    return guarded([&] {
        Digits e = digits(n);
        if (n.size() != 9 || e.empty() || e[0] != 1 || e[1] != 0) {
            return false;
        }
        int s = weighted(e, {3, 7, 1, 3, 7, 1, 3, 7});
        // For 10000000 the sum is 3, so the check digit is 7.
        return (10 - s % 10) % 10 == e[8];
    });
}

bool GriechenlandValidator::check(const std::string& n) const {
    return guarded([&] {
        Digits e = digits(n);
        if (n.size() != 9 || e.empty()) {
            return false;
        }
        int s = weighted(e, {256, 128, 64, 32, 16, 8, 4, 2});
        // A remainder of 10 becomes 0. For 10000000 the sum is 256, which leaves 3, so 100000003
        // is valid.
        return (s % 11) % 10 == e[8];
    });
}

bool SpanienValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() != 9) {
            return false;
        }
        Digits middle = digits(n, 1, 7);
        if (middle.size() != 7) {
            return false;
        }
        const char f = n[0];
        const char l = n[8];
        // The last character chooses the branch: a letter leads to the entity letters or the
        // modulo 23 rule, a digit is possible only for first letters in entityDigitControl.
        if (isUpperCase(l)) {
            if (entityLetter(f)) {
                // k is 1 to 10 and selects the letter directly, so a sum ending in 0 needs J. The
                // digit form further down reduces the same 10 to 0.
                int k = 10 - spanishEntitySum(middle) % 10;
                return l == "ABCDEFGHIJ"[k - 1];
            }
            if (personLetter(f) || isDigit(f)) {
                std::string text;
                // Y and Z stand for a leading 1 and 2; the remaining letters add nothing to the
                // number. Y0000001 is read as 10000001, which leaves 15 modulo 23 and needs the
                // letter S.
                if (f == 'Y') {
                    text = "1" + n.substr(1, 7);
                } else if (f == 'Z') {
                    text = "2" + n.substr(1, 7);
                } else if (isDigit(f)) {
                    text = n.substr(0, 8);
                } else {
                    text = n.substr(1, 7);
                }
                int32_t number = boost::lexical_cast<int32_t>(text);
                return l == "TRWAGMYFPDXBNJZSQVHLCKE"[number % 23];
            }
            return false;
        }
        if (isDigit(l) && entityDigitControl(f)) {
            Digits e = digits(n, 1, 8);
            if (e.size() != 8) {
                return false;
            }
            int s = spanishEntitySum(e);
            return (10 - s % 10) % 10 == e[7];
        }
        return false;
    });
}

bool FinnlandValidator::check(const std::string& n) const {
    return guarded([&] {
        Digits e = digits(n);
        if (n.size() != 8 || e.empty()) {
            return false;
        }
        int r = weighted(e, {7, 9, 10, 5, 8, 4, 2}) % 11;
        // A remainder of 1 would need the check digit 10, so such numbers are invalid.
        if (r == 1) {
            return false;
        }
        int check = r == 0 ? 0 : 11 - r;
        return check == e[7];
    });
}

bool FrankreichValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() != 11) {
            return false;
        }
        // The purely numeric key is tried first, behind its own guard, because a key with letters
        // makes the conversion throw and must still reach the second rule.
        bool digitKey = guarded([&] {
            if (!onlyDecimalCharacters(n.substr(2, 9))) {
                return false;
            }
            int64_t key = num(n, 0, 2);
            // 64 bits are needed because 100 * s can come close to 10^11. For s = 1 the key is 112
            // % 97 = 15.
            int64_t s = num64(n, 2, 9);
            return key == (100 * s + 12) % 97;
        });
        if (digitKey) {
            return true;
        }
        auto value = [](char c) -> int {
            if (c >= '0' && c <= '9') {
                return c - '0';
            }
            if (c >= 'A' && c <= 'H') {
                return c - 'A' + 10;
            }
            if (c >= 'J' && c <= 'N') {
                return c - 'J' + 18;
            }
            if (c >= 'P' && c <= 'Z') {
                return c - 'P' + 23;
            }
            return -1;
        };
        int v0 = value(n[0]);
        int v1 = value(n[1]);
        if (v0 < 0 || v1 < 0) {
            return false;
        }
        bool firstDigit = isDigit(n[0]);
        // Keys of two digits belong to the rule above, so from here on a leading digit needs a
        // letter after it.
        if (firstDigit && !isUpperCase(n[1])) {
            return false;
        }
        // Numbers the keys without overlap: 0A gives 0, 9Z gives 239 and A0 continues with 240.
        int t = firstDigit ? 24 * v0 + v1 - 10 : 34 * v0 + v1 - 100;
        int32_t s = num(n, 2, 9);
        // For key 0A and s = 10, t is 0 and (10 + 0 + 1) % 11 is 0 as well, so 0A000000010 is
        // valid.
        return t % 11 == (s + t / 11 + 1) % 11;
    });
}

bool KroatienValidator::check(const std::string& n) const {
    return guarded([&] {
        Digits e = digits(n);
        if (n.size() != 11 || e.empty()) {
            return false;
        }
        return iso7064Mod11_10(e, 10);
    });
}

bool UngarnValidator::check(const std::string& n) const {
    return guarded([&] {
        Digits e = digits(n);
        if (n.size() != 8 || e.empty()) {
            return false;
        }
        int r = weighted(e, {9, 7, 3, 1, 9, 7, 3}) % 10;
        // For 1000000 the remainder is 9, so the check digit is 1.
        int check = r == 0 ? 0 : 10 - r;
        return check == e[7];
    });
}

bool IrlandValidator::check(const std::string& n) const {
    return guarded([&] {
        // -1 equals no remainder, so X, Y, Z and characters other than capital letters fail the
        // comparison.
        auto w = [](char c) -> int {
            if (c >= 'A' && c <= 'V') {
                return c - 'A' + 1;
            }
            return c == 'W' ? 0 : -1;
        };
        if (n.size() == 8) {
            Digits f;
            if (isUpperCase(n[1])) {
                // A letter in second place does not enter the sum. The first digit moves to the
                // end and a 0 takes the lead: 1A23456 is summed as 0234561.
                f = toDigits(std::string("0") + n.substr(2, 5) + n[0]);
            } else if (isDigit(n[1])) {
                f = digits(n, 0, 7);
            } else {
                return false;
            }
            if (f.size() != 7) {
                return false;
            }
            return weighted(f, {8, 7, 6, 5, 4, 3, 2}) % 23 == w(n[7]);
        }
        if (n.size() == 9) {
            Digits e = digits(n, 0, 7);
            if (e.size() != 7 || n[8] < 'A' || n[8] > 'I') {
                return false;
            }
            // The ninth character joins the sum with weight 9. For 1000000 and A this is 8 + 9 =
            // 17, so the check letter is Q and the number 1000000QA.
            int x = n[8] - 'A' + 1;
            return (weighted(e, {8, 7, 6, 5, 4, 3, 2}) + 9 * x) % 23 == w(n[7]);
        }
        return false;
    });
}

bool ItalienValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() != 11) {
            return false;
        }
        int32_t office = num(n, 7, 3);
        if (!((office >= 1 && office <= 100) || office == 120 || office == 121 || office == 888 ||
              office == 999)) {
            return false;
        }
        Digits e = digits(n);
        if (e.empty()) {
            return false;
        }
        int s = 0;
        for (std::size_t i = 0; i < 10; ++i) {
            // Doubling starts with the second digit and alternates from there; the Swedish rule
            // starts with the first.
            s += i % 2 == 0 ? e[i] : doubledDigitSum(e[i]);
        }
        return (10 - s % 10) % 10 == e[10];
    });
}

bool LitauenValidator::check(const std::string& n) const {
    return guarded([&] {
        Digits e = digits(n);
        if (e.empty()) {
            return false;
        }
        if (n.size() == 9) {
            if (e[7] != 1) {
                return false;
            }
            // Either remainder may match. r1 can be 10, which equals no digit; r2 is reduced once
            // more, so there 10 counts as 0.
            int r1 = weighted(e, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
            int r2 = (weighted(e, {3, 4, 5, 6, 7, 8, 9, 1}) % 11) % 10;
            return r1 == e[8] || r2 == e[8];
        }
        if (n.size() == 12) {
            if (e[10] != 1) {
                return false;
            }
            int r1 = weighted(e, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11;
            int r2 = (weighted(e, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11) % 10;
            return r1 == e[11] || r2 == e[11];
        }
        return false;
    });
}

bool LuxemburgValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() != 8) {
            return false;
        }
        // 100000 leaves 53 modulo 89, so 10000053 is valid.
        return num(n, 0, 6) % 89 == num(n, 6, 2);
    });
}

bool LettlandValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() != 11) {
            return false;
        }
        Digits e = digits(n);
        if (e.empty()) {
            return false;
        }
        int s = weighted(e, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
        // The check digit is 3 - s for s up to 3 and 14 - s from 5 upwards: s = 1 needs 2, s = 9
        // needs 5. s = 4 would need 10.
        if (s != 4 && (e[10] == 3 - s || e[10] == 14 - s)) {
            return true;
        }
        // A number that fails the sum is still valid when its first six digits form a date in day,
        // month, year order; its last digit is not tested then.
        if (!isValidDateText("ddMMyy", n.substr(0, 6))) {
            return false;
        }
        num(n, 6, 5);
        return true;
    });
}

bool MaltaValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() != 8) {
            return false;
        }
        if (num(n, 0, 6) <= 100000) {
            return false;
        }
        int32_t check = num(n, 6, 2);
        Digits e = digits(n, 0, 6);
        if (e.size() != 6) {
            return false;
        }
        // The check number runs from 1 to 37, with 37 for a remainder of 0. For 100001 the sum is
        // 3 + 9 = 12 and the check number 25.
        return 37 - weighted(e, {3, 4, 6, 7, 8, 9}) % 37 == check;
    });
}

bool NiederlandeValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() != 12) {
            return false;
        }
        int32_t check = num(n, 10, 2);
        if (check == 0) {
            return false;
        }
        Digits e = digits(n, 0, 9);
        // The first scheme needs nine digits and a B. Whatever fails it falls through to the
        // second, which also takes other letters, + and *.
        if (e.size() == 9) {
            int s = weighted(e, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
            if (n[9] == 'B' && s != 10 && s == e[8]) {
                return true;
            }
        }
        std::string rewritten;
        // The country code is part of the checked text and is put back in front. Letters become
        // two-digit numbers from A = 10 to Z = 35, so NL turns into 2321.
        for (char c : "NL" + n) {
            if (isDigit(c)) {
                rewritten += c;
            } else if (isUpperCase(c)) {
                rewritten += std::to_string(c - 55);
            } else if (c == '+') {
                rewritten += "36";
            } else if (c == '*') {
                rewritten += "37";
            } else {
                return false;
            }
        }
        // The rewritten number can have 28 digits, too many for an integer type, so the remainder
        // is taken from the text.
        return digitStringModulo(rewritten, 97) == 1 && check >= 2 && check <= 98;
    });
}

bool PolenValidator::check(const std::string& n) const {
    return guarded([&] {
        Digits e = digits(n);
        if (n.size() != 10 || e.empty()) {
            return false;
        }
        int r = weighted(e, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
        // A remainder of 10 has no check digit and is invalid. For 100000000 it is 6, so
        // 1000000006 passes.
        return r != 10 && r == e[9];
    });
}

bool PortugalValidator::check(const std::string& n) const {
    return guarded([&] {
        Digits e = digits(n);
        if (n.size() != 9 || e.empty()) {
            return false;
        }
        int r = weighted(e, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        // Remainders 0 and 1 would give 11 and 10; both become 0.
        int check = r < 2 ? 0 : 11 - r;
        return check == e[8];
    });
}

bool RumaenienValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() < 5 || n.size() > 10) {
            return false;
        }
        // Zeros on the left align shorter numbers with the weights. 10004 becomes 0000010004: s is
        // 7, 70 % 11 is 4, and that is the last digit.
        Digits e = toDigits(std::string(10 - n.size(), '0') + n);
        if (e.empty()) {
            return false;
        }
        int s = weighted(e, {7, 5, 3, 2, 1, 7, 5, 3, 2});
        int r = (10 * s) % 11;
        if (r == 10) {
            r = 0;
        }
        return r == e[9];
    });
}

bool SchwedenValidator::check(const std::string& n) const {
    return guarded([&] {
        if (n.size() != 12) {
            return false;
        }
        Digits e = digits(n, 0, 10);
        if (e.size() != 10) {
            return false;
        }
        int s = 0;
        for (std::size_t i = 0; i < 9; ++i) {
            s += i % 2 == 0 ? doubledDigitSum(e[i]) : e[i];
        }
        // The last two characters stay outside the sum and must convert to 1.
        return (10 - s % 10) % 10 == e[9] && num(n, 10, 2) == 1;
    });
}

bool SlowenienValidator::check(const std::string& n) const {
    return guarded([&] {
        Digits e = digits(n);
        if (n.size() != 8 || e.empty() || e[0] == 0) {
            return false;
        }
        // k runs from 1 to 11: 11 is invalid and 10 is written as 0. For 1000000 k is 3, so
        // 10000003 passes.
        int k = 11 - weighted(e, {8, 7, 6, 5, 4, 3, 2}) % 11;
        if (k == 11) {
            return false;
        }
        return k == 10 ? e[7] == 0 : k == e[7];
    });
}

bool SlowakeiValidator::check(const std::string& n) const {
    return guarded([&] {
        // The length test must come first, because n[2] is read right after it.
        if (n.size() != 10 || std::string("234789").find(n[2]) == std::string::npos ||
            !onlyDecimalCharacters(n)) {
            return false;
        }
        int64_t number = num64(n, 0, 10);
        // The lower bound rules out a leading 0. Ten digits can exceed int32_t, hence the 64-bit
        // value.
        return number >= 1000000000 && number % 11 == 0;
    });
}

}  // namespace quarinrules_54_0
