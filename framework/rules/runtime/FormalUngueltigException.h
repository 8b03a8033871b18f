#pragma once

#include <exception>
#include <string>

namespace quarinrules_54_0 {

// A value that is formally invalid under the given presentation information.
class FormalUngueltigException : public std::exception {
public:
    explicit FormalUngueltigException(std::string message) : message_(std::move(message)) {}
    FormalUngueltigException(const FormalUngueltigException&) = default;
    FormalUngueltigException& operator=(const FormalUngueltigException&) = default;

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace quarinrules_54_0
