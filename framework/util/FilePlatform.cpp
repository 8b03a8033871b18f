/*
 * Provides path, process and text-encoding helpers on top of POSIX and Linux calls. Most functions
 * return false on failure and put an errno value in the error argument, while results go to output
 * arguments. Paths are handled as strings with forward slashes, so toNative comes first for text
 * with backslashes. The two converters between UTF-8 and UTF-16 are strict and stop at the first
 * malformed sequence.
 */
#include "util/FilePlatform.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace nubo::util::platform {

std::string toNative(const std::string& pathText) {
    std::string text = pathText;
    // The longer prefix must be tested first because it also starts with the shorter one.
    // \\?\UNC\srv\x becomes //srv/x, and \\?\C:\x becomes C:/x.
    if (text.rfind("\\\\?\\UNC\\", 0) == 0) {
        text = "\\\\" + text.substr(8);
    } else if (text.rfind("\\\\?\\", 0) == 0) {
        text = text.substr(4);
    }
    for (char& c : text) {
        if (c == '\\') {
            c = '/';
        }
    }
    return text;
}

bool queryAttributes(const std::string& nativePath, bool& isDirectory, int& error) {
    struct stat info {};
    // stat follows symbolic links, so a link to a directory counts as a directory and a dangling
    // link is an error.
    if (::stat(nativePath.c_str(), &info) != 0) {
        error = errno;
        return false;
    }
    isDirectory = S_ISDIR(info.st_mode);
    return true;
}

bool currentDirectory(std::string& out, int& error) {
    std::vector<char> buffer(256);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        // ERANGE means the buffer is too small. It doubles from 256 bytes up to 1 MiB; if that is
        // still too small, ERANGE is reported.
        if (errno != ERANGE || buffer.size() >= 0x100000) {
            error = errno;
            return false;
        }
        buffer.resize(buffer.size() * 2);
    }
    out = buffer.data();
    return true;
}

bool tempDirectory(std::string& out, int& /*error*/) {
    const char* env = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset, which also guarantees that back() below has a character to
    // read.
    out = (env != nullptr && *env != '\0') ? env : "/tmp";
    if (out.back() != '/') {
        out += '/';
    }
    return true;
}

bool executableFile(std::string& out, int& error) {
    std::vector<char> buffer(260);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) {
            error = errno;
            return false;
        }
        // readlink neither terminates the text nor reports truncation. A completely filled buffer
        // may therefore hold a cut-off path, and the call is repeated with twice the size.
        if (static_cast<std::size_t>(n) < buffer.size()) {
            out.assign(buffer.data(), static_cast<std::size_t>(n));
            return true;
        }
        if (buffer.size() >= 0x500000) {
            error = ENAMETOOLONG;
            return false;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Finds the loaded program or library that contains the address. Failure comes without an error
// code.
bool moduleFile(const void* address, std::string& out) {
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || info.dli_fname == nullptr || *info.dli_fname == '\0') {
        return false;
    }
    out = info.dli_fname;
    return true;
}

// Works on the text alone: the path need not exist, and links are not resolved before ".." removes
// a part. /a/./b/../c/ gives /a/c/. An empty path gives the current directory with a trailing
// slash.
bool fullPath(const std::string& nativePath, std::string& out, int& error) {
    std::string text = nativePath;
    std::string root = "/";
    if (text.empty() || text[0] != '/') {
        std::string cwd;
        if (!currentDirectory(cwd, error)) {
            return false;
        }
        // Exactly two leading slashes are kept; three or more collapse to one, as in ///x, which
        // gives /x.
        text = cwd + "/" + text;
    } else if (text.size() > 2 && text[1] == '/' && text[2] != '/') {
        root = "//";  // network name: the double separator stays
    }
    const bool trailing = text.back() == '/';
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('/', pos);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string part = text.substr(pos, end - pos);
        if (part == "..") {
            // At the root there is nothing left to remove, so a surplus ".." is ignored.
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        pos = end + 1;
    }
    out = root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out += '/';
        }
        out += parts[i];
    }
    // Without parts the root already ends in a slash, and another would turn / into //.
    if (trailing && !parts.empty()) {
        out += '/';
    }
    return true;
}

// Takes the length from the string, so embedded zero characters are converted too. On failure, out
// keeps what was converted before the bad sequence.
bool utf8ToUtf16(const std::string& text, std::u16string& out, int& error) {
    out.clear();
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        uint32_t cp = 0;
        std::size_t len = 0;
        // Smallest code point that needs this length. It rejects overlong forms: C0 80 decodes to
        // 0, which is below 0x80.
        uint32_t min = 0;
        if (b < 0x80) {
            cp = b;
            len = 1;
            min = 0;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
            min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
            min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
            min = 0x10000;
        } else {
            error = EILSEQ;
            return false;
        }
        // Must precede the loop below, which reads the continuation bytes without a check of its
        // own.
        if (i + len > n) {
            error = EILSEQ;
            return false;
        }
        for (std::size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) {
                error = EILSEQ;
                return false;
            }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            error = EILSEQ;
            return false;
        }
        if (cp >= 0x10000) {
            // Splits the code point into a surrogate pair: U+1F600 leaves 0xF600, which gives D83D
            // and DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += len;
    }
    return true;
}

// The text must be non-null and end with a zero unit. On unmappable, out holds the part converted
// so far.
WideResult utf16ToUtf8(const char16_t* text, std::string& out) {
    out.clear();
    for (const char16_t* p = text; *p != 0; ++p) {
        uint32_t cp = *p;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // Reading p[1] stays within the text, because *p is not the terminator. A high
            // surrogate at the very end meets the zero and is rejected.
            if (p[1] < 0xDC00 || p[1] > 0xDFFF) {
                return WideResult::unmappable;
            }
            cp = 0x10000 + ((cp - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return WideResult::unmappable;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return WideResult::ok;
}

}  // namespace nubo::util::platform
