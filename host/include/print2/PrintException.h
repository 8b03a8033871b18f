#pragma once

#include "nuboapi/Export.h"

#include <stdexcept>
#include <string>

namespace nubo::print2 {

// A failure that ends a rendering step, with the source position of the throw.
class NUBOAPI_EXPORT PrintException : public std::runtime_error {
public:
    PrintException(const std::string& message, const std::string& sourceFile, int line);
    ~PrintException() override;
    virtual const std::string& getMessage() const { return message_; }
    // The message with the source position: "message (file:line)".
    virtual std::string getExceptionStack() const;
    const std::string& getSourceFile() const { return sourceFile_; }
    int getLine() const { return line_; }

private:
    std::string message_;
    std::string sourceFile_;
    int line_;
};

// Ends the whole print of a block.
class NUBOAPI_EXPORT AbortPrintException : public PrintException {
public:
    using PrintException::PrintException;
    ~AbortPrintException() override;
};

}  // namespace nubo::print2
