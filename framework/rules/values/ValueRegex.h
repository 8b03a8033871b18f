#pragma once

#include <cstdint>
#include <string>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace quarinrules_54_0 {

// A compiled pattern that must match a whole value (anchored at both ends, UTF-8).
class ValueRegex {
public:
    ValueRegex(const std::string& pattern, uint32_t extraOptions = 0);
    ValueRegex(const ValueRegex& other);
    ValueRegex(ValueRegex&& other) noexcept;
    ValueRegex& operator=(const ValueRegex& other);
    ValueRegex& operator=(ValueRegex&& other) noexcept;
    ~ValueRegex();

    const pcre2_code* code() const { return code_; }

private:
    pcre2_code* code_ = nullptr;
};

// One match run of a subject text against a ValueRegex; both must outlive the matcher.
class ValueRegexMatcher {
public:
    ValueRegexMatcher(const ValueRegex& regex, const std::string& subject);
    ~ValueRegexMatcher();
    ValueRegexMatcher(const ValueRegexMatcher&) = delete;
    ValueRegexMatcher& operator=(const ValueRegexMatcher&) = delete;

    // True when the pattern matches the subject from offset 0 to its end.
    bool matches();
    // Text of capture group n of the last successful match; empty when absent.
    std::string group(unsigned n) const;
    // Capture groups plus one for the whole match.
    unsigned groupCount() const;

private:
    const std::string& subject_;
    const ValueRegex& regex_;
    pcre2_match_data* matchData_ = nullptr;
    uint64_t startOffset_ = 0;
    bool matched_ = false;
};

}  // namespace quarinrules_54_0
