/*
 * Gives the print classes their time: a shared override while one is set, else a fresh NuboDate;
 * nested overrides must end in reverse order.
 */
#include "print/PrintClock.h"

namespace nubo::print2 {
namespace {

std::optional<nubo::util::NuboDate>& fixed() {
    static std::optional<nubo::util::NuboDate> now;
    return now;
}

}  // namespace

nubo::util::NuboDate printNow() { return fixed() ? *fixed() : nubo::util::NuboDate(); }

FixedPrintClock::FixedPrintClock(const nubo::util::NuboDate& now) : previous_(fixed()) { fixed() = now; }

FixedPrintClock::~FixedPrintClock() { fixed() = previous_; }

}  // namespace nubo::print2
