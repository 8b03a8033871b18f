/*
 * Two loggers with a minimum level: one writes lines to a stream, the other keeps them in memory
 * to be searched afterwards.
 */
#include "standin/StderrLogger.h"

#include <iostream>

namespace nubo::standin {

namespace {
// The names are padded to five characters so that the texts line up.
const char* levelName(int level) {
    switch (level) {
        case 0:
            return "TRACE";
        case 1:
            return "DEBUG";
        case 2:
            return "INFO ";
        case 3:
            return "NOTE ";
        case 4:
            return "ERROR";
        default:
            return "?    ";
    }
}
}  // namespace

StderrLogger::StderrLogger(int minLevel, std::ostream* out) : minLevel_(minLevel), out_(out) {}

void StderrLogger::log(int level, const std::string& text) {
    if (!isEnabled(level))
        return;
    // Without a stream of its own the logger falls back to std::cerr.
    std::ostream& out = out_ ? *out_ : std::cerr;
    out << levelName(level) << ' ' << text << '\n';
}

bool StderrLogger::isEnabled(int level) const { return level >= minLevel_; }

void RecordingLogger::log(int level, const std::string& text) {
    if (isEnabled(level))
        lines.emplace_back(level, text);
}

bool RecordingLogger::isEnabled(int level) const { return level >= minLevel_; }

// Looks for an exact text; a negative level matches every level. Lines below minLevel_ were not
// recorded and so are not found.
bool RecordingLogger::contains(const std::string& text, int level) const {
    for (const auto& [l, t] : lines)
        if (t == text && (level < 0 || l == level))
            return true;
    return false;
}

std::size_t RecordingLogger::countStartingWith(const std::string& prefix, int level) const {
    std::size_t n = 0;
    for (const auto& [l, t] : lines)
        if (t.rfind(prefix, 0) == 0 && (level < 0 || l == level))
            ++n;
    return n;
}

}  // namespace nubo::standin
