#pragma once

#include <string>

namespace quarinrules_54_0 {

// The text before the last "/" of a path (the whole text when it has none): the container path of a field
// or container path. "/GW1/Eigentuemer/Beteiligter" gives "/GW1/Eigentuemer", "/GW1" the empty text.
std::string parentPath(const std::string& path);

}  // namespace quarinrules_54_0
