#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>

namespace nubo::util {

// One compiled, unanchored PCRE2 pattern (8-bit code units).
class Regex {
public:
    // Compiles the pattern (up to its first NUL) with the given PCRE2 options,
    // plus PCRE2_UTF when utf is set. Throws std::runtime_error when it does not compile.
    Regex(const std::string& pattern, bool utf, uint32_t options);
    ~Regex();

    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    const pcre2_code* compiled() const { return code; }

private:
    pcre2_code* code;
};

// Walks through the matches of one Regex in one subject text. The subject is
// not copied: it must outlive the matcher, and later changes to it are seen.
class RegexMatcher {
public:
    using Range = std::pair<std::size_t, std::size_t>;

    RegexMatcher(const Regex& regex, const std::string& subject);
    ~RegexMatcher();

    RegexMatcher(const RegexMatcher&) = delete;
    RegexMatcher& operator=(const RegexMatcher&) = delete;

    // Next match at or after the end of the previous one. After an empty match the
    // search never reports the same empty match again, so a loop over it ends.
    bool findNext();
    bool findFirst();
    bool matchesWhole();

    std::size_t groupCount() const;
    Range groupRange(std::size_t n) const;
    std::string group(std::size_t n) const;
    std::string textBeforeMatch() const;
    std::string textAfterMatch() const;

private:
    bool search(std::size_t start, uint32_t options);

    const std::string* subject;
    const Regex* regex;
    pcre2_match_data* matchData;
    std::size_t offset = 0;
    Range before{0, 0};
    Range after{0, 0};
    // True when the last successful search was an empty match ending at offset.
    bool emptyAtOffset = false;
};

// Unicode version of the PCRE2 library, e.g. "14.0.0".
std::string getUnicodeVersion();

}  // namespace nubo::util
