/*
 * Splits, joins, trims, replaces, classifies and escapes text as plain bytes, without decoding
 * characters. The functions share no state and return their results by value, except for the split
 * overload that appends to the caller's vector and that the returning overload wraps. trim runs
 * trimRight and then trimLeft with the same character set, and isBlankText calls it for one
 * character kind at a time.
 */
#include "rules/values/RuleText.h"

#include <algorithm>
#include <boost/algorithm/string/replace.hpp>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace quarinrules_54_0 {

// Appends to out without clearing it. The text yields one segment more than it has separators:
// "a;b;" gives "a", "b" and "", and an empty text gives one empty segment.
void split(const std::string& text, char separator, std::vector<std::string>& out) {
    if (text.empty()) {
        out.emplace_back();
        return;
    }
    std::string::size_type start = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (start < text.size()) {
        out.push_back(text.substr(start));
    }
    // After a trailing separator start equals the text size, so the closing empty segment has to
    // be added here; join with the same separator then rebuilds the text exactly.
    if (text.back() == separator) {
        out.emplace_back();
    }
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> out;
    split(text, separator, out);
    return out;
}

std::string join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string result;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            result += separator;
        }
        result += parts[i];
    }
    return result;
}

std::string join(const std::vector<std::string>& parts, char separator) {
    return join(parts, std::string(1, separator));
}

std::string trimLeft(const std::string& text, const std::string& set) {
    auto pos = text.find_first_not_of(set);
    return pos == std::string::npos ? std::string() : text.substr(pos);
}

// A text made only of set characters comes back unchanged; trim still ends up empty for it because
// trimLeft runs afterwards.
std::string trimRight(const std::string& text, const std::string& set) {
    auto pos = text.find_last_not_of(set);
    return pos == std::string::npos ? text : text.substr(0, pos + 1);
}

std::string trim(const std::string& text, const std::string& set) {
    return trimLeft(trimRight(text, set), set);
}

std::string trim(const std::string& text) { return trim(text, " \t\n\v\f\r"); }

std::string replaceAll(const std::string& text, const std::string& from, const std::string& to) {
    std::string result = text;
    boost::algorithm::replace_all(result, from, to);
    return result;
}

std::string replaceChar(const std::string& text, char a, char b) {
    std::string result = text;
    std::replace(result.begin(), result.end(), a, b);
    return result;
}

// Each matching byte is replaced on its own and inserted text is not scanned again; an empty
// replacement removes the bytes.
std::string replaceChars(const std::string& text, const std::vector<char>& set,
                         const std::string& replacement) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (std::find(set.begin(), set.end(), c) != set.end()) {
            result += replacement;
        } else {
            result += c;
        }
    }
    return result;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// The size test has to come first, otherwise the start offset would wrap around.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool startsWithBlank(const std::string& text) {
    return !text.empty() && (text.front() == ' ' || text.front() == '\t');
}

bool endsWithBlank(const std::string& text) {
    return !text.empty() && (text.back() == ' ' || text.back() == '\t');
}

// The word null counts as empty too, compared case-sensitively.
bool isNullOrEmpty(const std::string& text) { return text.empty() || text == "null"; }

// Strips each kind once, in the order space, tab, newline, carriage return: "\t " becomes empty,
// while "\t \t" keeps its inner space and is not blank.
bool isBlankText(const std::string& text) {
    std::string t = trim(text, " ");
    t = trim(t, "\t");
    t = trim(t, "\n");
    t = trim(t, "\r");
    return t.empty();
}

std::string stripFirstAndLast(const std::string& text) {
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

int parseInt(const std::string& text) {
    // The 32-bit result of strtol: out-of-range texts saturate as a 32-bit long would.
    errno = 0;
    // Reads an optional sign and the leading digits: "12ab" gives 12, and a text without a number
    // gives 0.
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) {
        return INT_MAX;
    }
    if (v < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

namespace {
// Changes only A to Z, so the bytes of multi-byte UTF-8 characters pass unchanged.
char lowerByte(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string toLowerText(const std::string& text) {
    std::string result = text;
    std::transform(result.begin(), result.end(), result.begin(), lowerByte);
    return result;
}

std::string lowerFirst(const std::string& text) {
    std::string result = text;
    if (!result.empty()) {
        result[0] = lowerByte(result[0]);
    }
    return result;
}

std::string escapeControlCharacters(const std::string& text, char quote) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, so that bytes from 0x80 up do not test as below 0x20 where char is signed.
        auto b = static_cast<unsigned char>(ch);
        switch (b) {
            case 0x07:
                out += "\\a";
                // Goes on with the next byte of the text, so a backslash is not escaped a second
                // time when it is also the quote.
                continue;
            case 0x08:
                out += "\\b";
                continue;
            case 0x09:
                out += "\\t";
                continue;
            case 0x0A:
                out += "\\n";
                continue;
            case 0x0B:
                out += "\\v";
                continue;
            case 0x0C:
                out += "\\f";
                continue;
            case 0x0D:
                out += "\\r";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case 0x7F:
                out += "\\u007F";
                continue;
            default:
                break;
        }
        if (b < 0x20) {
            out += "\\u00";
            out += hex[b >> 4];
            out += hex[b & 0x0F];
        } else if (ch == quote) {
            out += '\\';
            out += ch;
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace quarinrules_54_0
