#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace nubo::exception {

// Exception of the framework carrying a host result code and its message.
class NuboException : public std::exception {
public:
    // Host result code "NUBO_GLOBAL_UNKNOWN", used when no code is given.
    static constexpr int32_t DEFAULT_CODE = 610001001;

    explicit NuboException(const std::string& message);
    explicit NuboException(const char* message);
    NuboException(int32_t code, const std::string& message);
    NuboException(int32_t code, const char* message);
    NuboException(const NuboException& other);
    NuboException& operator=(const NuboException& other);
    ~NuboException() override;

    const char* what() const noexcept override;
    int32_t getCode() const noexcept { return code; }
    const std::string& getMessage() const noexcept { return message; }

private:
    int32_t code;
    std::string message;
};

}  // namespace nubo::exception
