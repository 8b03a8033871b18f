/*
 * Wraps PCRE2 for compiling a pattern and stepping through its matches. A successful search stores
 * the group positions in the match data and moves offset to the end of the match, where findNext
 * continues; findFirst and matchesWhole start again from 0. The group and text functions cut their
 * results out of the subject on demand. The matcher keeps only pointers, so the Regex must outlive
 * it as well.
 */
#include "util/Regex.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace nubo::util {

Regex::Regex(const std::string& pattern, bool utf, uint32_t options) : code(nullptr) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    const uint32_t allOptions = options | (utf ? PCRE2_UTF : 0u);
    code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED, allOptions,
                         &errorCode, &errorOffset, nullptr);
    if (code == nullptr) {
        // The destructor does not run after this throw, but there is no compiled code to free.
        throw std::runtime_error("Pattern " + pattern + " nicht valide");
    }
}

Regex::~Regex() {
    pcre2_code_free(code);
    code = nullptr;
}

// The match data is sized from the pattern, with one pair for the whole match and one for each
// capture group: three pairs for "(a)(b)".
RegexMatcher::RegexMatcher(const Regex& regex, const std::string& subject)
    : subject(&subject),
      regex(&regex),
      matchData(pcre2_match_data_create_from_pattern(regex.compiled(), nullptr)) {
    if (matchData == nullptr) {
        throw std::bad_alloc();
    }
    // No search has run yet: every group is unset.
    PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData);
    std::fill(ovector, ovector + 2 * pcre2_get_ovector_count(matchData), PCRE2_UNSET);
}

RegexMatcher::~RegexMatcher() {
    pcre2_match_data_free(matchData);
    matchData = nullptr;
}

bool RegexMatcher::search(std::size_t start, uint32_t options) {
    const int rc = pcre2_match(regex->compiled(), reinterpret_cast<PCRE2_SPTR>(subject->data()),
                               subject->size(), start, options, matchData, nullptr);
    // Covers errors as well as a plain miss. The offset and the surrounding ranges then keep their
    // values from the last success.
    if (rc < 1) {
        return false;
    }
    const Range whole = groupRange(0);
    // Must be set before offset changes, as it starts at the end of the previous match. For \d in
    // "a1b2" the second match gives before = {2, 3} and offset = 4.
    before = {offset, whole.first};
    after = {whole.second, 0};
    offset = whole.second;
    emptyAtOffset = whole.first == whole.second;
    return true;
}

bool RegexMatcher::findNext() {
    if (!emptyAtOffset) {
        return search(offset, 0);
    }
    // The previous match was empty here: first look for a non-empty match at this very
    // position, then move on by one character and search normally.
    if (search(offset, PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED)) {
        return true;
    }
    const std::size_t size = subject->size();
    if (offset >= size) {
        return false;
    }
    std::size_t next = offset + 1;
    uint32_t compileOptions = 0;
    // Asks the compiled pattern instead of the constructor's flag, because a pattern can switch on
    // UTF mode itself with a leading (*UTF).
    pcre2_pattern_info(regex->compiled(), PCRE2_INFO_ALLOPTIONS, &compileOptions);
    if ((compileOptions & PCRE2_UTF) != 0) {
        // Skips continuation bytes, since in UTF mode PCRE2 expects a search to start at a
        // character boundary. From an "é" (C3 A9), next moves on by two bytes.
        while (next < size && (static_cast<unsigned char>((*subject)[next]) & 0xC0) == 0x80) {
            ++next;
        }
    }
    // The skipped character belongs to the text before the next match.
    return search(next, 0);
}

bool RegexMatcher::findFirst() {
    offset = 0;
    emptyAtOffset = false;
    return findNext();
}

// Judges the first match alone: a|ab on "ab" finds "a" and gives false.
bool RegexMatcher::matchesWhole() {
    offset = 0;
    emptyAtOffset = false;
    if (!findNext()) {
        return false;
    }
    const Range whole = groupRange(0);
    return whole.first == 0 && whole.second == subject->size();
}

std::size_t RegexMatcher::groupCount() const { return pcre2_get_ovector_count(matchData); }

// A number beyond the last group gives {0, 0}, while an existing group that took no part in the
// match gives PCRE2_UNSET.
RegexMatcher::Range RegexMatcher::groupRange(std::size_t n) const {
    if (n >= groupCount()) {
        return {0, 0};
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData);
    return {ovector[2 * n], ovector[2 * n + 1]};
}

std::string RegexMatcher::group(std::size_t n) const {
    const Range range = groupRange(n);
    if (range.first == PCRE2_UNSET || n >= groupCount()) {
        return std::string();
    }
    // Limits the end to the current size, because the subject may have become shorter since the
    // search.
    const std::size_t end = std::min(range.second, subject->size());
    if (range.first >= end) {
        return std::string();
    }
    return subject->substr(range.first, end - range.first);
}

std::string RegexMatcher::textBeforeMatch() const {
    const std::size_t size = subject->size();
    // Both ends are clamped for the same reason; substr would throw for a start beyond the end.
    const std::size_t from = std::min(before.first, size);
    const std::size_t to = std::min(before.second, size);
    return to > from ? subject->substr(from, to - from) : std::string();
}

std::string RegexMatcher::textAfterMatch() const {
    return after.first < subject->size() ? subject->substr(after.first) : std::string();
}

std::string getUnicodeVersion() {
    // With a null buffer PCRE2 returns only the needed length, including the terminating zero: 7
    // for "14.0.0", hence the - 1 in the result.
    const int size = pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, nullptr);
    if (size < 0) {
        throw std::runtime_error("getUnicodeVersion: Buffersize nicht korrekt");
    }
    if (size <= 0) {
        throw std::runtime_error("getUnicodeVersion: Fehler in Funktionsaufruf");
    }
    std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
    if (pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, buffer.data()) < 0) {
        throw std::runtime_error("getUnicodeVersion: Fehler in Funktionsaufruf");
    }
    return std::string(buffer.data(), static_cast<std::size_t>(size) - 1);
}

}  // namespace nubo::util
