// Sets the TZ variable of the test process for one scope and restores it afterwards.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace nubo::util::test_support {

class ScopedTzEnv {
public:
    explicit ScopedTzEnv(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            saved_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTzEnv() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTzEnv(const ScopedTzEnv&) = delete;
    ScopedTzEnv& operator=(const ScopedTzEnv&) = delete;

private:
    std::optional<std::string> saved_;
};

}  // namespace nubo::util::test_support
