#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace nubo::util {

// A file-system path held as one text with backslash separators. Every slash that
// enters through construction, assignment or appending becomes a backslash; the
// native form is made only where the operating system is called.
class Path {
public:
    // Special-directory codes of the constructor.
    static constexpr int TEMP_DIRECTORY = 0;
    static constexpr int CURRENT_DIRECTORY = 1;

    // Values of kind().
    static constexpr int KIND_NAMESPACE = 0;
    static constexpr int KIND_UNC = 1;
    static constexpr int KIND_DRIVE = 2;
    static constexpr int KIND_RELATIVE = 3;

    Path() = default;
    Path(const std::string& text);
    Path(const char* text);
    explicit Path(int specialDirectory);
    Path(const Path&) = default;
    Path(Path&&) noexcept = default;
    ~Path() = default;

    Path& operator=(const Path& other);
    Path& operator=(Path&& other) noexcept = default;
    Path& operator=(const std::string& text);
    Path& operator=(const char* text);
    Path& assign(const std::string& text);

    // Plain concatenation, no separator.
    Path& operator+=(const Path& other);
    Path& operator+=(const std::string& text);
    Path& operator+=(char c);
    Path& operator+=(const char* text);

    // Concatenation with one backslash between non-empty sides that bring none.
    Path& operator/=(const Path& other);
    Path& operator/=(const std::string& text);
    Path& operator/=(const char* text);

    const std::string& string() const { return path; }
    const std::string& text() const { return path; }
    const char* c_str() const { return path.c_str(); }
    bool empty() const { return path.empty(); }

    void split(std::string& directory, std::string& name, std::string& extension) const;
    std::string extension() const;
    std::string stem() const;
    std::string filename() const;
    Path& removeFilename();
    Path parentPath() const;
    Path& replaceExtension(const std::string& newExtension);

    int kind() const;
    bool isAbsolute() const { return kind() != KIND_RELATIVE; }

    // Turns every slash of the text into a backslash.
    static void makePreferred(std::string& text);

    // Canonical absolute path; throws NuboException when it cannot be resolved.
    Path absolute() const;
    // The absolute path with the long-path prefix, as terminated UTF-16.
    std::u16string toWide() const;

    static Path currentDirectory();
    static Path tempDirectory();

private:
    std::string path;
};

Path operator+(const Path& left, const Path& right);
Path operator+(const Path& left, const std::string& right);
Path operator+(const Path& left, char right);
Path operator+(const Path& left, const char* right);
Path operator/(const Path& left, const Path& right);
Path operator/(const Path& left, const std::string& right);
Path operator/(const Path& left, const char* right);

bool operator==(const Path& left, const Path& right);
bool operator==(const Path& left, const std::string& right);
bool operator==(const Path& left, const char* right);
bool operator!=(const Path& left, const Path& right);
bool operator!=(const Path& left, const std::string& right);
bool operator!=(const Path& left, const char* right);

std::ostream& operator<<(std::ostream& out, const Path& path);

// Path text (UTF-8) of a terminated UTF-16 path; a null pointer gives the empty text.
std::string pathFromWide(const char16_t* wide);

Path executablePath();
// File of the module that contains the address (this library's own for null).
Path modulePath(const void* address);
Path moduleDirectory(const void* address);

// File status values.
constexpr int FILE_STATUS_NOT_FOUND = 0;
constexpr int FILE_STATUS_FILE = 2;
constexpr int FILE_STATUS_DIRECTORY = 3;

// 0 when the path does not exist, 2 for a file, 3 for a directory; throws
// NuboException when the attributes cannot be read for another reason.
int getFileStatus(const Path& path);
bool fileExists(const Path& path);

std::string dllFileName(const std::string& baseName);

}  // namespace nubo::util
