/*
 * Compiles text patterns with PCRE2 and checks whether a whole UTF-8 value matches them. A
 * ValueRegex owns one compiled code block, and a copy gets a block of its own. A ValueRegexMatcher
 * keeps references to the regex and the subject and owns the match data. Call matches() before
 * group(), because group texts are cut out of the subject at the offsets that the last run stored.
 */
#include "rules/values/ValueRegex.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace quarinrules_54_0 {

ValueRegex::ValueRegex(const std::string& pattern, uint32_t extraOptions) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    // The pattern is taken up to its first NUL character.
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED,
                          PCRE2_UTF | PCRE2_ANCHORED | PCRE2_ENDANCHORED | extraOptions, &errorCode,
                          &errorOffset, nullptr);
    if (code_ == nullptr) {
        throw std::runtime_error("Pattern " + std::string(pattern.c_str()) + " nicht valide");
    }
}

ValueRegex::ValueRegex(const ValueRegex& other)
    : code_(other.code_ ? pcre2_code_copy(other.code_) : nullptr) {}

ValueRegex::ValueRegex(ValueRegex&& other) noexcept : code_(std::exchange(other.code_, nullptr)) {}

ValueRegex& ValueRegex::operator=(const ValueRegex& other) {
    if (this != &other) {
        pcre2_code* copy = other.code_ ? pcre2_code_copy(other.code_) : nullptr;
        pcre2_code_free(code_);
        code_ = copy;
    }
    return *this;
}

// The swap hands the old block to other, where it is freed; other ends up without code, and a
// matcher built on it reports no match.
ValueRegex& ValueRegex::operator=(ValueRegex&& other) noexcept {
    std::swap(code_, other.code_);
    pcre2_code_free(other.code_);
    other.code_ = nullptr;
    return *this;
}

ValueRegex::~ValueRegex() { pcre2_code_free(code_); }

ValueRegexMatcher::ValueRegexMatcher(const ValueRegex& regex, const std::string& subject)
    : subject_(subject), regex_(regex) {
    if (regex_.code() != nullptr) {
        matchData_ = pcre2_match_data_create_from_pattern(regex_.code(), nullptr);
    }
}

ValueRegexMatcher::~ValueRegexMatcher() { pcre2_match_data_free(matchData_); }

bool ValueRegexMatcher::matches() {
    startOffset_ = 0;
    matched_ = false;
    if (matchData_ == nullptr) {
        return false;
    }
    int rc = pcre2_match(regex_.code(), reinterpret_cast<PCRE2_SPTR>(subject_.data()), subject_.size(),
                         startOffset_, 0, matchData_, nullptr);
    // Negative codes also stand for errors, such as a subject that is not valid UTF-8, so those
    // count as no match.
    if (rc < 0) {
        return false;
    }
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(matchData_);
    // A \K in a pattern can move the reported start, so the offsets are compared as well.
    matched_ = ov[0] == 0 && ov[1] == subject_.size();
    return matched_;
}

std::string ValueRegexMatcher::group(unsigned n) const {
    if (!matched_ || n >= groupCount()) {
        return {};
    }
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(matchData_);
    PCRE2_SIZE begin = ov[2 * n];
    PCRE2_SIZE end = ov[2 * n + 1];
    // A group in a branch that was not taken, such as (b) in (a)|(b) on the subject a, has unset
    // offsets.
    if (begin == PCRE2_UNSET || end == PCRE2_UNSET || end < begin) {
        return {};
    }
    return subject_.substr(begin, end - begin);
}

unsigned ValueRegexMatcher::groupCount() const {
    return matchData_ ? static_cast<unsigned>(pcre2_get_ovector_count(matchData_)) : 0;
}

}  // namespace quarinrules_54_0
