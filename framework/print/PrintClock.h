#pragma once

#include "util/NuboDate.h"

#include <optional>

namespace nubo::print2 {

// The current local date and time as the print classes see it.
nubo::util::NuboDate printNow();

// Fixes printNow's answer while it lives (tests).
class FixedPrintClock {
public:
    explicit FixedPrintClock(const nubo::util::NuboDate& now);
    FixedPrintClock(const FixedPrintClock&) = delete;
    FixedPrintClock& operator=(const FixedPrintClock&) = delete;
    ~FixedPrintClock();

private:
    std::optional<nubo::util::NuboDate> previous_;
};

}  // namespace nubo::print2
