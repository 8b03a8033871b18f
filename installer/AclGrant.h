// The installer's call: pops a path from its string stack, lets the local users group read and write it
// and everything below it, and pushes the result text.
#pragma once

#include <cstdint>

namespace aclgrant {

class Platform;

// An item of the installer's string stack: the address of the item below, then the text (at most the
// string size in bytes, terminator included).
struct StackItem {
    StackItem* next;
    char text[];
};

inline constexpr const char* kResultOk = "ok";
inline constexpr const char* kResultError = "error";
inline constexpr const char* kResultPathMissing = "Filesystem path missing";

// The export's work over the given platform. Not reentrant: the string size and the stack are kept
// library-wide for the call.
void changeFilePermissions(Platform& platform, int32_t stringSize, StackItem** stackTop);

}  // namespace aclgrant
