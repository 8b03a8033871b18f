/*
 * Passes the text messages and level queries of a validation run straight to the wrapped ILogger
 * and declares further operations for rule outcomes and timings. The logging operations are
 * virtual, so a subclass can replace single ones and keep the forwarding of the rest. A timing
 * takes two calls: startTimer hands out a token and the caller gives it back to logElapsed, so the
 * object itself holds no start time.
 */
#pragma once

#include <cstdint>
#include <string>

#include "rules/runtime/IDaten.h"
#include "rules/runtime/IIdentifier.h"
#include "rules/runtime/ILogger.h"

namespace quarinrules_54_0 {

// Logger of one validation run over the run's ILogger (not owned).
class ValidationLogger {
public:
    // Nanoseconds of the monotonic clock; 0 when no time was taken.
    using Token = int64_t;

    // The forwarding methods dereference the pointer without a test, so inner must be non-null and
    // must outlive this logger.
    explicit ValidationLogger(ILogger* inner) : inner_(inner) {}
    virtual ~ValidationLogger() = default;

    virtual void ruleNotEvaluated(const std::string& ruleName, const std::string& reason);
    virtual void ruleFires(const std::string& ruleName, const IIdentifier& instance, IDaten* data);
    virtual void ruleChecked(const std::string& ruleName);
    virtual void info(const std::string& text) { inner_->info(text); }
    virtual void trace(const std::string& text) { inner_->trace(text); }
    virtual void debug(const std::string& text) { inner_->debug(text); }
    virtual void error(const std::string& text) { inner_->error(text); }
    virtual void fatal(const std::string& text) { inner_->fatal(text); }
    virtual void warn(const std::string& text) { inner_->warn(text); }
    virtual bool isDebugEnabled() const { return inner_->isDebugEnabled(); }
    virtual bool isTraceEnabled() const { return inner_->isTraceEnabled(); }
    virtual bool isInfoEnabled() const { return inner_->isInfoEnabled(); }
    virtual bool isWarnEnabled() const { return inner_->isWarnEnabled(); }
    virtual bool isErrorEnabled() const { return inner_->isErrorEnabled(); }
    virtual bool isFatalEnabled() const { return inner_->isFatalEnabled(); }
    virtual Token startTimer() const;
    virtual void logElapsed(const std::string& name, const Token& start);
    virtual void logElapsed(const std::string& name, int occurrence, const Token& start);

    ILogger* getInner() const { return inner_; }

private:
    ILogger* inner_;
};

}  // namespace quarinrules_54_0
