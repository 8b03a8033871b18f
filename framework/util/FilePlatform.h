#pragma once

// The operating-system calls behind Path and getFileStatus. Path texts keep
// backslash separators; these functions take and give native (slash) paths.

#include <string>

namespace nubo::util::platform {

// Native form of a path text: a long-path prefix \\?\ (or \\?\UNC\) is dropped
// and every backslash becomes a slash.
std::string toNative(const std::string& pathText);

// Attributes of a native path: true when they could be read; otherwise error holds errno.
bool queryAttributes(const std::string& nativePath, bool& isDirectory, int& error);

// Current working directory; false with errno when it cannot be determined.
bool currentDirectory(std::string& out, int& error);

// The user's directory for temporary files, ending with a separator.
bool tempDirectory(std::string& out, int& error);

// File of the running executable; false with errno on failure.
bool executableFile(std::string& out, int& error);

// File of the loaded module containing the address; false when there is none.
bool moduleFile(const void* address, std::string& out);

// Absolute form of a native path, resolved against the current directory with
// "." and ".." and repeated separators removed; the file need not exist.
bool fullPath(const std::string& nativePath, std::string& out, int& error);

// UTF-8 to UTF-16; false with EILSEQ for malformed input.
bool utf8ToUtf16(const std::string& text, std::u16string& out, int& error);

enum class WideResult { ok, unmappable };
// UTF-16 (terminated) to UTF-8; an unpaired surrogate has no UTF-8 form.
WideResult utf16ToUtf8(const char16_t* text, std::string& out);

}  // namespace nubo::util::platform
