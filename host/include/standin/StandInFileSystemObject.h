/*
 * Binds one path and one file descriptor to an object, so that apart from setPath and rename its
 * operations need no path argument.
 */
#pragma once

#include "nuboapi/IFileSystemObject.h"

#include <string>

namespace nubo::standin {

// A path of the local file system (POSIX).
class NUBOAPI_EXPORT StandInFileSystemObject : public nubo::plugin2::iface::IFileSystemObject {
public:
    StandInFileSystemObject() = default;
    ~StandInFileSystemObject() override;
    const std::string& getPath() const override { return path_; }
    void clear() override;
    void setPath(const std::string& path) override;
    bool isDirectory() const override;
    bool isFile() const override;
    bool createFile() override;
    int close(int flags) override;
    bool remove() override;
    bool createDirectory() override;
    uint64_t getSize() const override;
    bool rename(const std::string& newPath) override;
    std::string getFileName() const override;
    bool checkAccess(int mode) const override;
    bool readAll(std::string& content) const override;

private:
    std::string path_;
    // Starts at -1, which is never a valid POSIX descriptor, so a new object cannot be mistaken
    // for one that holds descriptor 0.
    int fd_ = -1;
};

}  // namespace nubo::standin
