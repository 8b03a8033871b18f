#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace nubo::exception {

// A zlib failure: zlib's message of the stream and its return code.
class ZLibException : public std::runtime_error {
public:
    ZLibException(int32_t code, const std::string& message) : std::runtime_error(message), code(code) {}

    int32_t getCode() const noexcept { return code; }

private:
    int32_t code;
};

}  // namespace nubo::exception
