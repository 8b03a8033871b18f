#pragma once

#include "nuboapi/Export.h"

#include <string>
#include <string_view>

namespace nubo::standin {

// Appends the text as a JSON string, quotes included: a quote, a backslash, a line feed, a carriage return
// and a tab as their short escapes, other bytes below 0x20 as \u00XX, every other byte as it is.
NUBOAPI_EXPORT void appendJsonString(std::string& out, std::string_view text);

}  // namespace nubo::standin
