#pragma once

#include "nuboapi/Export.h"

#include <cstdint>
#include <string>

namespace nubo::plugin2::iface {

// Modes of IFileSystemObject::checkAccess.
enum FileAccessMode : int {
    ACCESS_EXISTS = 0,
    ACCESS_WRITE = 2,
    ACCESS_READ = 4,
};

// One path of the file system (factory id 3); the plug-in deletes it.
class NUBOAPI_EXPORT IFileSystemObject {
public:
    virtual ~IFileSystemObject() = default;
    virtual const std::string& getPath() const = 0;
    virtual void clear() = 0;
    virtual void setPath(const std::string& path) = 0;
    virtual bool isDirectory() const = 0;
    virtual bool isFile() const = 0;
    // Creates the file (empty) and keeps it open; false when that fails.
    virtual bool createFile() = 0;
    // Closes a file opened by createFile; the flags are the host's.
    virtual int close(int flags) = 0;
    virtual bool remove() = 0;
    virtual bool createDirectory() = 0;
    virtual uint64_t getSize() const = 0;
    virtual bool rename(const std::string& newPath) = 0;
    virtual std::string getFileName() const = 0;
    virtual bool checkAccess(int mode) const = 0;
    // The whole content of the file into the text; false when it cannot be read.
    virtual bool readAll(std::string& content) const = 0;
};

}  // namespace nubo::plugin2::iface
