/*
 * Converts single labels between UTF-8 and Punycode and applies this to whole domains or the
 * domain part of an address. punycodeDecode and punycodeEncode mirror each other: both start from
 * the same n, delta and bias, and both call threshold and adapt at matching points, so a change to
 * one side must be made on the other. The label functions add or strip the prefix, and
 * transformDomainLabels feeds them one label at a time. PunycodeException travels up to the two
 * domain functions, which turn it into a false answer.
 */
#include "util/Punycode.h"

#include <cstdint>
#include <limits>
#include <sstream>
#include <vector>

#include "util/CharacterTable.h"
#include "util/StringUtils.h"
#include "util/Utf8Text.h"

namespace nubo::util::utf8str {

namespace {

// Parameters that the Punycode standard fixes. Encoder and decoder must agree on them, or labels
// written here could not be read elsewhere.
constexpr std::uint32_t BASE = 36;
constexpr std::uint32_t TMIN = 1;
constexpr std::uint32_t TMAX = 26;
constexpr std::uint32_t SKEW = 38;
constexpr std::uint32_t DAMP = 700;
constexpr std::uint32_t INITIAL_BIAS = 72;
constexpr std::uint32_t INITIAL_N = 128;
constexpr char DELIMITER = '-';
constexpr std::uint32_t MAX_UINT = std::numeric_limits<std::uint32_t>::max();
// Largest code point a framework character holds.
constexpr std::uint32_t MAX_CODE_POINT = 0xFFFF;

const std::string PREFIX = "xn--";

const char* const NON_BASIC = "Punycode decoding: Non-basic code points in source string";
const char* const INVALID_SOURCE = "Punycode decoding: Invalid source string";
const char* const DECODING_OVERFLOW = "Punycode decoding: Overflow";
const char* const OUT_OF_RANGE = "Punycode decoding: Code point out of range";
const char* const ENCODING_OVERFLOW = "Punycode encoding: Overflow";

// Value of a digit character, BASE when it is none.
std::uint32_t digitValue(unsigned char c) {
    // Letters of either case count 0 to 25 and digits 26 to 35, so 'c' gives 2 and '3' gives 29.
    if (c >= '0' && c <= '9')
        return c - '0' + 26;
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    return BASE;
}

// Inverse of digitValue; d must be below BASE.
char digitChar(std::uint32_t d) { return static_cast<char>(d < 26 ? 'a' + d : '0' + (d - 26)); }

// Smallest digit value that does not end a number at position k, kept within TMIN to TMAX. With
// the initial bias of 72, the positions k = 36, 72 and 108 give 1, 1 and 26.
std::uint32_t threshold(std::uint32_t k, std::uint32_t bias) {
    if (k <= bias + TMIN)
        return TMIN;
    if (k >= bias + TMAX)
        return TMAX;
    return k - bias;
}

// Derives the next bias from the size of the last delta, so that similar deltas need few digits.
// For delta 2000, 4 points and not the first time: 1000, then 1250, one division by 35 leaves 35
// with k = 36, and the result is 36 + 1260 / 73 = 53. numPoints must not be 0.
std::uint32_t adapt(std::uint32_t delta, std::uint32_t numPoints, bool firstTime) {
    delta = firstTime ? delta / DAMP : delta / 2;
    delta += delta / numPoints;
    std::uint32_t k = 0;
    while (delta > ((BASE - TMIN) * TMAX) / 2) {
        delta /= BASE - TMIN;
        k += BASE;
    }
    return k + (BASE - TMIN + 1) * delta / (delta + SKEW);
}

bool hasNonAscii(const std::string& text) {
    // The unsigned type matters: where plain char is signed, bytes from 0x80 up would be negative
    // and fail the comparison.
    for (unsigned char c : text)
        if (c >= 0x80)
            return true;
    return false;
}

}  // namespace

std::string punycodeDecode(const std::string& input) {
    // Only the last delimiter separates the literal ASCII characters from the digits, since
    // earlier ones can belong to the label itself. Without one, the whole input is digits.
    const std::size_t last = input.rfind(DELIMITER);
    std::vector<std::uint32_t> output;
    std::size_t in = 0;
    if (last != std::string::npos) {
        for (std::size_t j = 0; j < last; ++j) {
            const unsigned char c = static_cast<unsigned char>(input[j]);
            if (c >= 0x80)
                throw PunycodeException(NON_BASIC);
            output.push_back(c);
        }
        in = last + 1;
    }

    std::uint32_t n = INITIAL_N;
    std::uint32_t i = 0;
    std::uint32_t bias = INITIAL_BIAS;
    // Each round reads one number and inserts one code point. For "mnchen-3ya" the digits 29, 24
    // and 0 give i = 29 + 24 * 35 = 869; with 7 positions, n grows by 124 to 252 (ü) and the
    // remainder 1 puts it after the "m".
    while (in < input.size()) {
        const std::uint32_t oldI = i;
        std::uint32_t w = 1;
        for (std::uint32_t k = BASE;; k += BASE) {
            if (in >= input.size())
                throw PunycodeException(INVALID_SOURCE);
            const std::uint32_t digit = digitValue(static_cast<unsigned char>(input[in++]));
            if (digit >= BASE)
                throw PunycodeException(INVALID_SOURCE);
            // Tested by division before the multiplication, because an unsigned overflow would
            // wrap unnoticed.
            if (digit > (MAX_UINT - i) / w)
                throw PunycodeException(DECODING_OVERFLOW);
            i += digit * w;
            const std::uint32_t t = threshold(k, bias);
            // A digit below its threshold is the last one of the number; input that ends before
            // such a digit is refused above.
            if (digit < t)
                break;
            if (w > MAX_UINT / (BASE - t))
                throw PunycodeException(DECODING_OVERFLOW);
            w *= BASE - t;
        }
        // A label holds far fewer than 2^32 code points, so the count fits.
        const std::uint32_t points = static_cast<std::uint32_t>(output.size() + 1);
        bias = adapt(i - oldI, points, oldI == 0);
        if (i / points > MAX_UINT - n)
            throw PunycodeException(DECODING_OVERFLOW);
        n += i / points;
        // The remainder is at most output.size(), so the insertion position is valid up to and
        // including the end.
        i %= points;
        if (n > MAX_CODE_POINT)
            throw PunycodeException(OUT_OF_RANGE);
        output.insert(output.begin() + i, n);
        // Steps behind the inserted code point, so that a following delta of 0 places the same
        // character right after it.
        ++i;
    }

    std::ostringstream out;
    for (std::uint32_t c : output)
        writeUtf8(out, static_cast<std::uint16_t>(c));
    return out.str();
}

std::string punycodeEncode(const std::string& input) {
    std::vector<std::uint32_t> points;
    // The loop has no step of its own and relies on decodeUtf8At advancing pos.
    for (std::size_t pos = 0; pos < input.size();)
        points.push_back(decodeUtf8At(pos, input));

    std::string output;
    for (std::uint32_t c : points)
        if (c < 0x80)
            output += static_cast<char>(c);
    // Counted before the delimiter is appended, since handled has to match the number of code
    // points already written.
    const std::uint32_t basic = static_cast<std::uint32_t>(output.size());
    std::uint32_t handled = basic;
    if (basic > 0)
        output += DELIMITER;

    std::uint32_t n = INITIAL_N;
    std::uint32_t delta = 0;
    std::uint32_t bias = INITIAL_BIAS;
    // Each round handles all occurrences of the smallest code point not yet written. For
    // "münchen", delta becomes (252 - 128) * 7 = 868, the "m" before the ü raises it to 869, and
    // the digits come out as "3ya".
    while (handled < points.size()) {
        std::uint32_t m = MAX_UINT;
        for (std::uint32_t c : points)
            if (c >= n && c < m)
                m = c;
        if (m - n > (MAX_UINT - delta) / (handled + 1))
            throw PunycodeException(ENCODING_OVERFLOW);
        delta += (m - n) * (handled + 1);
        n = m;
        for (std::uint32_t c : points) {
            // Smaller code points are already in the decoder's output, so each one passed is one
            // more position to skip. A result of 0 means that delta wrapped round.
            if (c < n && ++delta == 0)
                throw PunycodeException(ENCODING_OVERFLOW);
            if (c == n) {
                std::uint32_t q = delta;
                for (std::uint32_t k = BASE;; k += BASE) {
                    const std::uint32_t t = threshold(k, bias);
                    if (q < t)
                        break;
                    output += digitChar(t + (q - t) % (BASE - t));
                    q = (q - t) / (BASE - t);
                }
                output += digitChar(q);
                bias = adapt(delta, handled + 1, handled == basic);
                delta = 0;
                ++handled;
            }
        }
        // Accounts for the position after the last code point, then moves on to the next candidate
        // value.
        ++delta;
        ++n;
    }
    return output;
}

std::string decodePunycodeLabel(const std::string& label) {
    // A label shorter than the prefix simply compares as different and is returned as it is.
    if (label.compare(0, PREFIX.size(), PREFIX) != 0)
        return label;
    return punycodeDecode(label.substr(PREFIX.size()));
}

std::string encodePunycodeLabel(const std::string& label) {
    // Tested before lower-casing, so a pure ASCII label keeps its capitals.
    if (!hasNonAscii(label))
        return label;
    return PREFIX + punycodeEncode(toLowerUtf8(label));
}

std::string transformDomainLabels(const std::string& text,
                                  const std::function<std::string(const std::string&)>& labelFunction) {
    const std::size_t at = text.rfind('@');
    std::string result;
    std::string domain = text;
    if (at != std::string::npos) {
        // The '@' stays with the untouched part, so the first label follows it directly.
        result = text.substr(0, at + 1);
        domain = text.substr(at + 1);
    }
    bool first = true;
    for (const std::string& label : util::split(domain, ".")) {
        if (!first)
            result += '.';
        result += labelFunction(label);
        first = false;
    }
    return result;
}

bool decodeDomainToUnicode(const std::string& text, std::string& result) {
    std::string decoded;
    try {
        decoded = transformDomainLabels(text, decodePunycodeLabel);
    } catch (const PunycodeException&) {
        // One malformed label discards the labels already decoded, so a caller never gets a
        // half-converted domain.
        result = text;
        return false;
    }
    // Labels without the prefix pass through undecoded, so malformed bytes in them are noticed
    // only here.
    if (!isWellFormedUtf8(decoded)) {
        result = text;
        return false;
    }
    result = decoded;
    return true;
}

bool encodeDomainToAscii(const std::string& text, std::string& result) {
    // Checked first so that malformed bytes never reach the decoding loop of punycodeEncode.
    if (!isWellFormedUtf8(text)) {
        result.clear();
        return false;
    }
    try {
        result = transformDomainLabels(text, encodePunycodeLabel);
    } catch (const PunycodeException&) {
        result.clear();
        return false;
    }
    return true;
}

}  // namespace nubo::util::utf8str
