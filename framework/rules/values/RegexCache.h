#pragma once

#include <string>

#include "rules/values/ValueRegex.h"

namespace quarinrules_54_0 {

// The process-wide compiled form of a rule pattern; compiled on first request, kept until unload.
const ValueRegex& getCachedRegex(const std::string& pattern);

// Number of patterns compiled into the cache so far.
std::size_t cachedRegexCount();

}  // namespace quarinrules_54_0
