/*
 * Wraps one path and at most one open descriptor, the one createFile leaves behind. Operations
 * that change the path or the file, such as setPath, remove and rename, close that descriptor
 * first. Errors come back as return values, and an empty path fails without a system call.
 */
#include "standin/StandInFileSystemObject.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace nubo::standin {

StandInFileSystemObject::~StandInFileSystemObject() { close(0); }

void StandInFileSystemObject::clear() {
    close(0);
    path_.clear();
}

void StandInFileSystemObject::setPath(const std::string& path) {
    close(0);
    path_ = path;
}

bool StandInFileSystemObject::isDirectory() const {
    // stat follows symbolic links, so a link to a directory counts as a directory; isFile works
    // likewise.
    struct stat st {};
    return !path_.empty() && ::stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool StandInFileSystemObject::isFile() const {
    struct stat st {};
    return !path_.empty() && ::stat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool StandInFileSystemObject::createFile() {
    close(0);
    if (path_.empty())
        return false;
    // O_EXCL makes the call fail if the name exists, so nothing is overwritten. O_CLOEXEC keeps
    // the descriptor out of programs started later.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    return fd_ >= 0;
}

int StandInFileSystemObject::close(int) {
    if (fd_ < 0)
        return 0;
    const int result = ::close(fd_);
    // Forgotten even if closing failed, so the number is not closed twice after the system has
    // reused it. Further calls return 0.
    fd_ = -1;
    return result;
}

bool StandInFileSystemObject::remove() {
    close(0);
    return !path_.empty() && ::unlink(path_.c_str()) == 0;
}

bool StandInFileSystemObject::createDirectory() {
    return !path_.empty() && ::mkdir(path_.c_str(), 0755) == 0;
}

uint64_t StandInFileSystemObject::getSize() const {
    struct stat st {};
    if (path_.empty() || ::stat(path_.c_str(), &st) != 0)
        return 0;
    return static_cast<uint64_t>(st.st_size);
}

bool StandInFileSystemObject::rename(const std::string& newPath) {
    close(0);
    if (path_.empty() || std::rename(path_.c_str(), newPath.c_str()) != 0)
        return false;
    // The object follows the file only after success; otherwise it keeps the old path.
    path_ = newPath;
    return true;
}

std::string StandInFileSystemObject::getFileName() const {
    const std::size_t slash = path_.find_last_of('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

bool StandInFileSystemObject::checkAccess(int mode) const {
    if (path_.empty())
        return false;
    // Only a regular file (or a folder) is written: a FIFO, a device or a socket answers as not writable.
    struct stat st {};
    if ((mode & 2) && ::stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return false;
    // Bit 2 asks for writing, bit 4 for reading; without either, only existence is tested.
    int how = F_OK;
    if (mode & 2)
        how |= W_OK;
    if (mode & 4)
        how |= R_OK;
    return ::access(path_.c_str(), how) == 0;
}

bool StandInFileSystemObject::readAll(std::string& content) const {
    if (!isFile())
        return false;
    std::ifstream in(path_, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail state on the output stream only, so it still counts as read. On
    // failure content stays as it was.
    if (in.bad())
        return false;
    content = text.str();
    return true;
}

}  // namespace nubo::standin
