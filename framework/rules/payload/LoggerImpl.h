/*
 * Discards every message it is given and reports every level as disabled, so code that asks first
 * can skip building its text, while code that logs without asking still needs no null check.
 */
#pragma once

#include "rules/runtime/ILogger.h"

namespace quarinrules_54_0 {

// A logger that writes nothing.
class LoggerImpl : public ILogger {
public:
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    // False at each level, to match the empty bodies above.
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace quarinrules_54_0
