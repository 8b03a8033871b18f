/*
 * Writes rule progress and timings to the inner logger, and only while its trace level is on. The
 * check comes before the text is built, so a disabled trace costs no string work. For timings,
 * startTimer supplies the token that logElapsed later takes.
 */
#include "rules/runtime/ValidationLogger.h"

#include <chrono>

namespace quarinrules_54_0 {

namespace {

ValidationLogger::Token now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The clock is monotonic, so wall-clock changes do not distort the result. Division truncates:
// 1999 ns give "1".
std::string elapsedMicros(const ValidationLogger::Token& start) {
    return std::to_string(static_cast<int32_t>((now() - start) / 1000));
}

}  // namespace

void ValidationLogger::ruleNotEvaluated(const std::string& ruleName, const std::string& reason) {
    if (inner_->isTraceEnabled()) {
        inner_->info("Regel <" + ruleName + "> wird nicht ausgewertet. " + reason);
    }
}

// The data object is used only with trace on and must then not be null.
void ValidationLogger::ruleFires(const std::string& ruleName, const IIdentifier& instance, IDaten* data) {
    if (inner_->isTraceEnabled()) {
        inner_->info("Regel '" + ruleName + "' feuert fuer '" + data->getIndexPfad(instance) + "'");
    }
}

void ValidationLogger::ruleChecked(const std::string& ruleName) {
    if (inner_->isTraceEnabled()) {
        inner_->trace("Regel '" + ruleName + "' wird geprueft.");
    }
}

// With trace off the token is 0 and the clock is not read.
ValidationLogger::Token ValidationLogger::startTimer() const { return inner_->isTraceEnabled() ? now() : 0; }

void ValidationLogger::logElapsed(const std::string& name, const Token& start) {
    if (inner_->isTraceEnabled()) {
        inner_->trace(name + ": " + elapsedMicros(start) + " microsec");
    }
}

void ValidationLogger::logElapsed(const std::string& name, int occurrence, const Token& start) {
    if (inner_->isTraceEnabled()) {
        std::string line = name;
        // Occurrence 3 of "X" is logged as "X(3)", occurrence 1 simply as "X".
        if (occurrence != 1) {
            line += "(" + std::to_string(occurrence) + ")";
        }
        inner_->trace(line + ": " + elapsedMicros(start) + " microsec");
    }
}

}  // namespace quarinrules_54_0
