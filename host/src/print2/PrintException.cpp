/*
 * Carries a message with its source file and line. getExceptionStack puts them into one text such
 * as "text (a.cpp:12)", without a chain of calls.
 */
#include "print2/PrintException.h"

namespace nubo::print2 {

PrintException::PrintException(const std::string& message, const std::string& sourceFile, int line)
    : std::runtime_error(message), message_(message), sourceFile_(sourceFile), line_(line) {}

PrintException::~PrintException() = default;

std::string PrintException::getExceptionStack() const {
    return message_ + " (" + sourceFile_ + ":" + std::to_string(line_) + ")";
}

AbortPrintException::~AbortPrintException() = default;

}  // namespace nubo::print2
