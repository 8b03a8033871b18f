#pragma once

#include <iosfwd>

namespace nubo::util {

// The symbolic name of a host result code (0 or 610RRRNNN), "UNKNOWN_ERROR_CODE" for any other code.
// The text is static; the lookup neither allocates nor fails.
const char* getErrorCodeName(int code);

// Writes getErrorCodeName(code) to the stream.
std::ostream& writeErrorCodeName(std::ostream& out, int code);

}  // namespace nubo::util
