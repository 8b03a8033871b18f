/*
 * An exception that owns a copy of its message and holds a result code, DEFAULT_CODE when none is
 * given.
 */
#include "util/NuboException.h"

namespace nubo::exception {

namespace {
// A null pointer becomes an empty message, because building a std::string from null is undefined.
std::string textOf(const char* s) { return s != nullptr ? std::string(s) : std::string(); }
}  // namespace

NuboException::NuboException(const std::string& message) : code(DEFAULT_CODE), message(message) {}

NuboException::NuboException(const char* message) : code(DEFAULT_CODE), message(textOf(message)) {}

NuboException::NuboException(int32_t code, const std::string& message) : code(code), message(message) {}

NuboException::NuboException(int32_t code, const char* message) : code(code), message(textOf(message)) {}

NuboException::NuboException(const NuboException& other)
    : std::exception(other), code(other.code), message(other.message) {}

NuboException& NuboException::operator=(const NuboException& other) {
    if (this != &other) {
        code = other.code;
        message = other.message;
    }
    return *this;
}

NuboException::~NuboException() = default;

// The pointer is valid until the object is assigned to or destroyed.
const char* NuboException::what() const noexcept { return message.c_str(); }

}  // namespace nubo::exception
