/*
 * Counts the levels of slash-separated paths and cuts paths after a given level.
 */
#include "rules/runtime/FieldPath.h"

#include <algorithm>

namespace quarinrules_54_0 {

int countSlashes(const std::string& path) {
    return static_cast<int>(std::count(path.begin(), path.end(), '/'));
}

// "/GW1/Lage/E7401124" has three slashes and gives 2; a text without a slash gives -1.
int getPathDepth(const std::string& path) { return countSlashes(path) - 1; }

std::string getPathPrefix(const std::string& path, int n) {
    if (path.empty()) {
        return path;
    }
    // Starting at 1 skips the leading slash.
    std::size_t pos = path.find('/', 1);
    for (int i = 0; i < n && pos != std::string::npos; ++i) {
        pos = path.find('/', pos + 1);
    }
    if (pos == std::string::npos) {
        return path;
    }
    return path.substr(0, pos);
}

}  // namespace quarinrules_54_0
