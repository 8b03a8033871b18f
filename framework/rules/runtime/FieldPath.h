#pragma once

#include <string>

namespace quarinrules_54_0 {

// Helpers over field paths such as "/GW1/Lage/E7401124".

// Number of "/" bytes of the text.
int countSlashes(const std::string& path);
// Nesting level: countSlashes - 1.
int getPathDepth(const std::string& path);
// The path up to, not including, the (n+1)-th "/" after its first character; the whole path when it has
// fewer.
// "/GW1/Gemarkungen/Einz/E7401141": n = 0 gives "/GW1", n = 1 "/GW1/Gemarkungen".
std::string getPathPrefix(const std::string& path, int n);

}  // namespace quarinrules_54_0
