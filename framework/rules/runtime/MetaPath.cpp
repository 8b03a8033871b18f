/*
 * Finds a path's container with one search from the right, without asking the meta data.
 */
#include "rules/runtime/MetaPath.h"

namespace quarinrules_54_0 {

std::string parentPath(const std::string& path) {
    std::size_t pos = path.rfind('/');
    if (pos == std::string::npos) {
        return path;
    }
    return path.substr(0, pos);
}

}  // namespace quarinrules_54_0
