/*
 * Keeps a path as text with backslash separators, takes it apart, joins it and resolves it through
 * the platform functions. Text is converted to backslashes when it enters a Path, and the parsing
 * helpers rely on that, since they look for backslashes and colons but not for slashes. Before a
 * file query the text is turned into the native slash form. Most failures are thrown as
 * NuboException with a result code.
 */
#include "util/Path.h"

#include <cerrno>
#include <cstring>
#include <locale>
#include <sstream>

#include "util/FilePlatform.h"
#include "util/NuboException.h"

namespace nubo::util {

using exception::NuboException;

namespace {

constexpr int32_t CODE_UNKNOWN = 610001001;
constexpr int32_t CODE_DIRECTORY = 610001014;
constexpr int32_t CODE_FILE_ACCESS = 610001053;
constexpr std::size_t SHORT_PATH_LIMIT = 260;
constexpr std::size_t FULL_PATH_LIMIT = 0x7FFF;
constexpr std::size_t NONE = std::string::npos;

std::string converted(std::string text) {
    Path::makePreferred(text);
    return text;
}

std::string errorCodeText(int error) {
    std::ostringstream out;
    // The classic locale groups no digits, so the number is written plainly under any global
    // locale.
    out.imbue(std::locale::classic());
    out << static_cast<unsigned int>(error);
    return out.str();
}

// One past the last colon or backslash.
std::size_t nameStart(const std::string& text) {
    const std::size_t pos = text.find_last_of("\\:");
    return pos == NONE ? 0 : pos + 1;
}

// A dot in a directory does not count, so "C:\a.b\c" has no extension. In ".cfg" the dot comes
// first and the whole name is the extension.
std::size_t extensionDot(const std::string& text) {
    const std::size_t start = nameStart(text);
    const std::string name = text.substr(start);
    if (name == "." || name == "..") {
        return NONE;
    }
    const std::size_t dot = text.rfind('.');
    return (dot != NONE && dot >= start) ? dot : NONE;
}

// Index of the last character of the drive part: 2 for "C:\x", 1 for "C:x", 0 without a colon.
std::size_t driveEnd(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == NONE) {
        return 0;
    }
    return (colon + 1 < text.size() && text[colon + 1] == '\\') ? colon + 1 : colon;
}

// Index of the last character of the root, or NONE: 2 for "C:\x", 0 for "\x". For a share it is
// the backslash after the share name, 11 in "\\srv\share\f", or the last character if nothing
// follows.
std::size_t rootEnd(const std::string& text) {
    const std::size_t size = text.size();
    if (size == 0) {
        return NONE;
    }
    if (size <= 2) {
        return text[0] == '\\' ? 0 : NONE;
    }
    if (size > 4 && text[0] == '\\' && text[1] == '\\') {
        const std::size_t serverEnd = text.find('\\', 2);
        if (serverEnd == NONE) {
            return NONE;
        }
        const std::size_t shareEnd = text.find('\\', serverEnd + 1);
        return shareEnd == NONE ? size - 1 : shareEnd;
    }
    if (text[1] == ':' && text[2] == '\\') {
        return 2;
    }
    return text[0] == '\\' ? 0 : NONE;
}

// An empty side gets no separator, so joining to an empty path does not make the result start at
// the root.
void join(std::string& left, const std::string& right) {
    if (!left.empty() && !right.empty() && left.back() != '\\' && right.front() != '\\') {
        left += '\\';
    }
    left += right;
}

// Text for an operating-system call: long paths go through their wide form.
std::string nativeForQuery(const Path& path) {
    // Short texts go as they are and may stay relative; longer ones are made absolute by toWide,
    // whose prefix toNative drops again.
    if (path.text().size() <= SHORT_PATH_LIMIT) {
        return platform::toNative(path.text());
    }
    const std::u16string wide = path.toWide();
    std::string text;
    platform::utf16ToUtf8(wide.c_str(), text);
    return platform::toNative(text);
}

}  // namespace

Path::Path(const std::string& text) : path(converted(text)) {}

Path::Path(const char* text) : path(converted(text != nullptr ? std::string(text) : std::string())) {}

// Values other than the two constants leave the path empty.
Path::Path(int specialDirectory) {
    if (specialDirectory == TEMP_DIRECTORY) {
        path = tempDirectory().path;
    } else if (specialDirectory == CURRENT_DIRECTORY) {
        path = currentDirectory().path;
    }
}

Path& Path::operator=(const Path& other) {
    if (this != &other) {
        path = other.path;
    }
    return *this;
}

Path& Path::operator=(const std::string& text) { return assign(text); }

Path& Path::operator=(const char* text) {
    return assign(text != nullptr ? std::string(text) : std::string());
}

Path& Path::assign(const std::string& text) {
    path = converted(text);
    return *this;
}

// Appends without a separator: "a" and "b" give "ab", while operator/= gives "a\b".
Path& Path::operator+=(const Path& other) {
    path += other.path;
    return *this;
}

Path& Path::operator+=(const std::string& text) {
    path += converted(text);
    return *this;
}

Path& Path::operator+=(char c) {
    path += (c == '/' ? '\\' : c);
    return *this;
}

Path& Path::operator+=(const char* text) {
    return *this += (text != nullptr ? std::string(text) : std::string());
}

Path& Path::operator/=(const Path& other) {
    join(path, other.path);
    return *this;
}

Path& Path::operator/=(const std::string& text) {
    join(path, converted(text));
    return *this;
}

Path& Path::operator/=(const char* text) {
    return *this /= (text != nullptr ? std::string(text) : std::string());
}

void Path::makePreferred(std::string& text) {
    for (char& c : text) {
        if (c == '/') {
            c = '\\';
        }
    }
}

// "C:\dir\file.txt" gives "C:\dir", "file" and ".txt"; the extension keeps its dot.
void Path::split(std::string& directory, std::string& name, std::string& extension) const {
    directory.clear();
    name.clear();
    extension.clear();
    if (path.empty()) {
        return;
    }
    const std::size_t start = nameStart(path);
    const std::size_t dot = extensionDot(path);
    if (dot == NONE) {
        name = path.substr(start);
    } else {
        extension = path.substr(dot);
        name = path.substr(start, dot - start);
    }
    if (start != 0) {
        const std::size_t separator = start - 1;
        // The separator before the name is dropped unless it belongs to the root: in "C:\file"
        // both driveEnd and separator are 2, so "C:\" stays whole.
        directory = driveEnd(path) < separator ? path.substr(0, separator) : path.substr(0, start);
    }
    // A trailing backslash names the directory itself, so "C:\dir\" gives "C:\dir" and "."; for
    // "C:\" the name stays empty.
    if (path.back() == '\\' && (directory.empty() || directory.back() != '\\')) {
        name = ".";
    }
}

std::string Path::extension() const {
    std::string directory, name, ext;
    split(directory, name, ext);
    return ext;
}

std::string Path::stem() const {
    std::string directory, name, ext;
    split(directory, name, ext);
    return name;
}

std::string Path::filename() const {
    std::string directory, name, ext;
    split(directory, name, ext);
    return name + ext;
}

// "C:\dir\file" gives "C:\dir", "C:\file" gives "C:\", and "\\srv\share" stays as it is. "C:\" is
// its own parent, so a loop climbing up must stop once the path no longer changes. Without a
// backslash or colon the path becomes empty.
Path& Path::removeFilename() {
    if (!path.empty() && path.back() == '\\') {
        path += '.';
    }
    const std::size_t cut = path.find_last_of("\\:");
    if (cut == NONE) {
        path.clear();
        return *this;
    }
    const std::size_t root = rootEnd(path);
    if (root != NONE && root >= cut) {
        path.resize(root + 1);
    } else {
        path.resize(cut);
    }
    return *this;
}

Path Path::parentPath() const {
    Path copy(*this);
    copy.removeFilename();
    return copy;
}

// Takes the extension with or without its dot; an empty one removes the present extension.
Path& Path::replaceExtension(const std::string& newExtension) {
    std::string ext = newExtension;
    if (!ext.empty() && ext.front() != '.') {
        ext.insert(ext.begin(), '.');
    }
    ext = converted(ext);
    const std::size_t dot = extensionDot(path);
    if (dot == NONE) {
        path += ext;
    } else {
        path.replace(dot, NONE, ext);
    }
    return *this;
}

// A drive path needs letter, colon and backslash, so "C:x" counts as relative, and so does "\x".
int Path::kind() const {
    const std::size_t size = path.size();
    if (size > 2 && path[0] == '\\' && path[1] == '\\') {
        return (path[2] == '?' || path[2] == '.') ? KIND_NAMESPACE : KIND_UNC;
    }
    const unsigned char first = size > 0 ? static_cast<unsigned char>(path[0]) : 0;
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    if (size > 2 && letter && path[1] == ':' && path[2] == '\\') {
        return KIND_DRIVE;
    }
    return KIND_RELATIVE;
}

Path Path::absolute() const {
    if (path.empty()) {
        return currentDirectory();
    }
    std::string full;
    int error = 0;
    // An embedded zero byte would end the name early in a C string, so it is refused before the
    // platform is asked.
    if (path.find('\0') != NONE || !platform::fullPath(platform::toNative(path), full, error) ||
        full.size() > FULL_PATH_LIMIT) {
        throw NuboException(CODE_FILE_ACCESS,
                            "Der Dateipfad von \"" + path + "\" konnte nicht kanonisiert werden");
    }
    return Path(full);
}

std::u16string Path::toWide() const {
    std::string text = absolute().path;
    // Texts already starting with two backslashes keep their form; "C:\x" becomes "\\?\C:\x".
    if (text.rfind("\\\\", 0) != 0) {
        text = "\\\\?\\" + text;
    }
    std::u16string wide;
    int error = 0;
    if (!platform::utf8ToUtf16(text, wide, error)) {
        throw NuboException(CODE_UNKNOWN, "Fehler bei der Pfadkonvertierung von " + path +
                                              " nach UTF-16, Systemfehlercode " + errorCodeText(error));
    }
    return wide;
}

Path Path::currentDirectory() {
    std::string text;
    int error = 0;
    if (!platform::currentDirectory(text, error)) {
        throw NuboException(CODE_DIRECTORY,
                            "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode " +
                                errorCodeText(error));
    }
    return Path(text);
}

Path Path::tempDirectory() {
    std::string text;
    int error = 0;
    if (!platform::tempDirectory(text, error)) {
        throw NuboException(
            CODE_DIRECTORY,
            "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln, Systemfehlercode " +
                errorCodeText(error));
    }
    return Path(text);
}

// These operators work on a copy of the left side, which stays unchanged; + appends plainly and /
// adds a separator where needed.
Path operator+(const Path& left, const Path& right) { return Path(left) += right; }
Path operator+(const Path& left, const std::string& right) { return Path(left) += right; }
Path operator+(const Path& left, char right) { return Path(left) += right; }
Path operator+(const Path& left, const char* right) { return Path(left) += right; }
Path operator/(const Path& left, const Path& right) { return Path(left) /= right; }
Path operator/(const Path& left, const std::string& right) { return Path(left) /= right; }
Path operator/(const Path& left, const char* right) { return Path(left) /= right; }

bool operator==(const Path& left, const Path& right) { return left.text() == right.text(); }
// The string is not converted: a Path built from "a/b" holds "a\b" and does not equal the string
// "a/b".
bool operator==(const Path& left, const std::string& right) { return left.text() == right; }
bool operator==(const Path& left, const char* right) {
    return left.text() == (right != nullptr ? std::string(right) : std::string());
}
bool operator!=(const Path& left, const Path& right) { return !(left == right); }
bool operator!=(const Path& left, const std::string& right) { return !(left == right); }
bool operator!=(const Path& left, const char* right) { return !(left == right); }

std::ostream& operator<<(std::ostream& out, const Path& path) { return out << path.text(); }

// Slashes in the result stay as they are until it is put into a Path; a null pointer gives an
// empty text.
std::string pathFromWide(const char16_t* wide) {
    if (wide == nullptr) {
        return std::string();
    }
    std::string text;
    if (platform::utf16ToUtf8(wide, text) == platform::WideResult::unmappable) {
        throw NuboException(
            CODE_DIRECTORY,
            "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
    }
    return text;
}

// Failure gives an empty path and no exception, so the caller must test for it.
Path executablePath() {
    std::string text;
    int error = 0;
    return platform::executableFile(text, error) ? Path(text) : Path();
}

Path modulePath(const void* address) {
    // Without an address the function uses its own, which finds the module holding this code.
    const void* lookup = address != nullptr ? address : reinterpret_cast<const void*>(&modulePath);
    std::string text;
    return platform::moduleFile(lookup, text) ? Path(text) : Path();
}

Path moduleDirectory(const void* address) {
    const void* lookup = address != nullptr ? address : reinterpret_cast<const void*>(&modulePath);
    // An empty path from modulePath stays empty.
    return modulePath(lookup).removeFilename();
}

int getFileStatus(const Path& path) {
    if (path.text().find('\0') != NONE) {
        return FILE_STATUS_NOT_FOUND;  // not a valid name
    }
    const std::string native = nativeForQuery(path);
    bool isDirectory = false;
    int error = 0;
    if (platform::queryAttributes(native, isDirectory, error)) {
        return isDirectory ? FILE_STATUS_DIRECTORY : FILE_STATUS_FILE;
    }
    // These errors mean that no file can be reached under the name; others, such as EACCES, leave
    // the answer open and throw.
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
            return FILE_STATUS_NOT_FOUND;
        default:
            throw NuboException(CODE_FILE_ACCESS, "Die Dateiattribute von " + path.text() +
                                                      " konnten nicht gelesen werden, Systemfehlercode " +
                                                      errorCodeText(error));
    }
}

// True for directories too; exceptions of getFileStatus pass through.
bool fileExists(const Path& path) { return getFileStatus(path) != FILE_STATUS_NOT_FOUND; }

std::string dllFileName(const std::string& baseName) { return baseName + ".dll"; }

}  // namespace nubo::util
