#pragma once

#include <cstdint>

namespace nubo::jux2 {

// Result codes that let processing go on: 0, errors found (610001002), only hints found (610001003).
bool isContinuable(int32_t code);

// Folds a step's code into the running code: errors outrank hints, hints outrank 0, a hard failure
// replaces either and is never replaced itself.
int32_t combineResult(int32_t running, int32_t step);

}  // namespace nubo::jux2
