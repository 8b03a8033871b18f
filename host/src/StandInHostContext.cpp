/*
 * Keeps the host settings and removes files that were created during a run but stayed empty.
 */
#include "standin/StandInHostContext.h"

#include <sys/stat.h>
#include <unistd.h>

namespace nubo::standin {

StandInHostContext::StandInHostContext(nubo::plugin2::iface::HostSettings* settings) : settings_(settings) {}

StandInHostContext::~StandInHostContext() = default;

int StandInHostContext::removeEmptyCreatedFiles() {
    int removed = 0;
    for (const std::string& path : createdFiles) {
        struct stat st {};
        // lstat does not follow links, so a symbolic link now at that path is left alone, as is a
        // file with content.
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 &&
            ::unlink(path.c_str()) == 0)
            ++removed;
    }
    createdFiles.clear();
    return removed;
}

}  // namespace nubo::standin
