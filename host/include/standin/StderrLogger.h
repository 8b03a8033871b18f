#pragma once

#include "nuboapi/HostLogger.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace nubo::standin {

// Writes every line at or above its level to stderr (or another stream).
class NUBOAPI_EXPORT StderrLogger : public nubo::plugin2::iface::HostLogger {
public:
    explicit StderrLogger(int minLevel = 2, std::ostream* out = nullptr);
    void log(int level, const std::string& text) override;
    bool isEnabled(int level) const override;
    void setMinLevel(int level) { minLevel_ = level; }

private:
    int minLevel_;
    std::ostream* out_;
};

// Keeps every line at or above its level in memory; for tests and protocols.
class NUBOAPI_EXPORT RecordingLogger : public nubo::plugin2::iface::HostLogger {
public:
    explicit RecordingLogger(int minLevel = 0) : minLevel_(minLevel) {}
    void log(int level, const std::string& text) override;
    bool isEnabled(int level) const override;
    void setMinLevel(int level) { minLevel_ = level; }
    // Whether some line at the level equals the text (level -1: any level).
    bool contains(const std::string& text, int level = -1) const;
    // Lines with the text at the level (-1: any) that begin with the prefix.
    std::size_t countStartingWith(const std::string& prefix, int level = -1) const;

    std::vector<std::pair<int, std::string>> lines;

private:
    int minLevel_;
};

}  // namespace nubo::standin
