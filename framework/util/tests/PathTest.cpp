/*
 * Tests the Path class, which keeps its text with backslashes on this POSIX system, together with
 * the file and module queries built on it and the NuboException they throw. The first half checks
 * pure text work: joining, splitting, extensions and path kinds. The second half uses real
 * directories, made by TempDir and removed with it, to test absolute paths, the wide form and file
 * status. Failures are caught with catchNubo so that code and German message can both be compared.
 * Tests that change the working directory hold a WorkingDirectoryGuard, since that directory
 * belongs to the whole process.
 */
#include "util/Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "util/NuboException.h"

namespace NUBO_TU {

using nubo::exception::NuboException;
using nubo::util::Path;

namespace {

// Owns a fresh directory under the system's temporary directory. The destructor deletes it with
// its contents, also when an ASSERT leaves the test early.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "path-XXXXXX").string();
        // mkdtemp replaces the six X in place and returns the same buffer, which is copied into
        // path before pattern goes away.
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    // The directory as a path text of this system (backslashes).
    Path text() const { return Path(path.string()); }
};

// Restores the working directory when a test changed it.
struct WorkingDirectoryGuard {
    // Read when the guard is constructed, so the guard has to be declared before the directory is
    // changed.
    std::filesystem::path saved = std::filesystem::current_path();
    ~WorkingDirectoryGuard() { std::filesystem::current_path(saved); }
};

// Runs f and returns a copy of the exception it throws. If nothing is thrown, the test is marked
// as failed and goes on with code 0 and an empty message; other exception types pass through to
// the test framework.
template <typename F>
NuboException catchNubo(F f) {
    try {
        f();
    } catch (const NuboException& e) {
        return e;
    }
    ADD_FAILURE() << "no NuboException";
    return NuboException(0, "");
}

}  // namespace

TEST(PathTest, SlashesBecomeBackslashes) {
    Path p("a/b\\c/");
    EXPECT_EQ(p, "a\\b\\c\\");
    // Appending only converts slashes and joins the characters, so the two separators stay side by
    // side; only the / operators look at separators.
    p += "/x";
    EXPECT_EQ(p, "a\\b\\c\\\\x");
    Path q;
    q = "x/y";
    EXPECT_EQ(q.string(), "x\\y");
    q.assign("/z");
    EXPECT_EQ(q.text(), "\\z");
    q += '/';
    EXPECT_EQ(q, "\\z\\");
    q = std::string("u/v");
    EXPECT_EQ(q, std::string("u\\v"));
    // A typed variable is used so that the const char* constructor is chosen; null gives an empty
    // path.
    const char* nothing = nullptr;
    EXPECT_EQ(Path(nothing), "");
    std::string text = "p/q/r";
    Path::makePreferred(text);
    EXPECT_EQ(text, "p\\q\\r");
}

TEST(PathTest, Joining) {
    struct Case {
        std::string left, right, joined;
    };
    // A backslash is added only if both sides have text and none stands at the joint. One on each
    // side gives two, as nothing is removed. An empty left side adds none, so "file" stays
    // relative.
    const std::vector<Case> cases = {
        {"C:\\dir", "file", "C:\\dir\\file"},
        {"C:\\dir\\", "file", "C:\\dir\\file"},
        {"C:\\dir\\", "\\file", "C:\\dir\\\\file"},
        {"", "file", "file"},
        {"", "\\file", "\\file"},
        {"dir", "", "dir"},
        {"C:\\dir", "\\file", "C:\\dir\\file"},
        {"a", "b/c", "a\\b\\c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Path(c.left) / c.right, c.joined) << c.left << " / " << c.right;
        EXPECT_EQ(Path(c.left) / Path(c.right), c.joined) << c.left << " / " << c.right;
        EXPECT_EQ(Path(c.left) / c.right.c_str(), c.joined) << c.left << " / " << c.right;
        Path p(c.left);
        p /= c.right;
        EXPECT_EQ(p, c.joined);
    }
    // Plus joins without a separator, but slashes in the added text are still converted.
    EXPECT_EQ(Path("a") + Path("b"), "ab");
    EXPECT_EQ(Path("a") + "/b", "a\\b");
    EXPECT_EQ(Path("a") + 'b', "ab");
    EXPECT_EQ(Path("a") + std::string("b"), "ab");
}

TEST(PathTest, EqualityAndStream) {
    // Both slash forms are equal because the conversion happens when the path is built. Upper and
    // lower case stay different, unlike in Windows file names.
    EXPECT_TRUE(Path("C:\\A") == Path("C:/A"));
    EXPECT_TRUE(Path("C:\\A") != Path("C:\\a"));
    EXPECT_TRUE(Path("x") == std::string("x"));
    EXPECT_TRUE(Path("x") != "y");
    std::ostringstream out;
    out << Path("a/b");
    EXPECT_EQ(out.str(), "a\\b");
    Path p("self");
    const Path& same = p;
    // Assigns the object to itself through a reference; its text must survive.
    p = same;
    EXPECT_EQ(p, "self");
}

TEST(PathTest, Split) {
    struct Case {
        std::string path, directory, name, extension;
    };
    // The extension starts at the last dot of the last component, so ".profile" is all extension
    // and "dir.d\file" has none. The names "." and ".." aren't split. A path ending in a backslash
    // gets the name ".", except for a bare root. The directory loses its final backslash unless it
    // is a root like "C:\".
    const std::vector<Case> cases = {
        {"C:\\dir\\name.tar.gz", "C:\\dir", "name.tar", ".gz"},
        {"C:\\dir\\.profile", "C:\\dir", "", ".profile"},
        {"C:\\dir\\..", "C:\\dir", "..", ""},
        {"C:\\dir\\.", "C:\\dir", ".", ""},
        {"name", "", "name", ""},
        {"", "", "", ""},
        {"C:\\a", "C:\\", "a", ""},
        {"C:a", "C:", "a", ""},
        {"\\a", "\\", "a", ""},
        {"dir\\a", "dir", "a", ""},
        {"\\\\server\\share\\a", "\\\\server\\share", "a", ""},
        {"C:\\dir\\", "C:\\dir", ".", ""},
        {"C:\\", "C:\\", "", ""},
        {"dir.d\\file", "dir.d", "file", ""},
        {"a.b.", "", "a.b", "."},
        {"C:\\out\\file_1.pdf", "C:\\out", "file_1", ".pdf"},
    };
    for (const auto& c : cases) {
        // Starts with junk to show that all three outputs are overwritten, even where the result
        // is empty.
        std::string directory = "junk", name = "junk", extension = "junk";
        Path(c.path).split(directory, name, extension);
        EXPECT_EQ(directory, c.directory) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
        EXPECT_EQ(Path(c.path).stem(), c.name) << c.path;
        EXPECT_EQ(Path(c.path).extension(), c.extension) << c.path;
        EXPECT_EQ(Path(c.path).filename(), c.name + c.extension) << c.path;
    }
}

TEST(PathTest, RemoveFilename) {
    // A trailing backslash counts as an empty file name, so "C:\dir\" only loses that character.
    // Roots keep their backslash, and here a network share does too, whereas split returns
    // "\\server\share" without it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C:\\dir\\file", "C:\\dir"},
        {"C:\\file", "C:\\"},
        {"C:\\dir\\", "C:\\dir"},
        {"file", ""},
        {"\\\\server\\share\\x", "\\\\server\\share\\"},
        {"\\file", "\\"},
        {"a\\b\\c", "a\\b"},
        {"", ""},
    };
    for (const auto& [path, expected] : cases) {
        Path p(path);
        EXPECT_EQ(p.parentPath(), expected) << path;
        EXPECT_EQ(p, path) << "parentPath works on a copy";
        p.removeFilename();
        EXPECT_EQ(p, expected) << path;
    }
}

TEST(PathTest, ReplaceExtension) {
    struct Case {
        std::string path, extension, result;
    };
    // A missing dot is added, and an empty extension removes the old one with its dot. Dots in
    // directory names don't count. Since ".." has no extension, ".x" is appended to it and gives
    // "...x".
    const std::vector<Case> cases = {
        {"a.txt", "pdf", "a.pdf"},
        {"a.txt", ".pdf", "a.pdf"},
        {"a.txt", "", "a"},
        {"dir.d\\file", "txt", "dir.d\\file.txt"},
        {"a", "pdf", "a.pdf"},
        {"a.b.c", "x", "a.b.x"},
        {"dir\\..", "x", "dir\\...x"},
        {"a.txt", "p/q", "a.p\\q"},
    };
    for (const auto& c : cases) {
        Path p(c.path);
        p.replaceExtension(c.extension);
        EXPECT_EQ(p, c.result) << c.path << " with " << c.extension;
    }
}

TEST(PathTest, Kinds) {
    // Kind 0 is a prefix of two backslashes, then ? or a point, and a backslash; 1 is another
    // network path, 2 a letter with colon and backslash, 3 the rest. "C:x" depends on the drive's
    // current directory and "1:\x" has no drive letter, so both are 3.
    const std::vector<std::pair<std::string, int>> cases = {
        {"\\\\?\\C:\\x", 0},
        {"\\\\.\\COM1", 0},
        {"\\\\srv\\share", 1},
        {"C:\\x", 2},
        {"z:\\", 2},
        {"1:\\x", 3},
        {"C:x", 3},
        {"\\x", 3},
        {"ab", 3},
        {"\\\\", 3},
        {"", 3},
        {"C:", 3},
    };
    for (const auto& [path, kind] : cases) {
        EXPECT_EQ(Path(path).kind(), kind) << path;
        // By this rule "\x" isn't absolute, although on this system it starts at the root.
        EXPECT_EQ(Path(path).isAbsolute(), kind != 3) << path;
    }
}

TEST(PathTest, DllFileName) {
    EXPECT_EQ(nubo::util::dllFileName("x"), "x.dll");
    // The suffix is appended without looking at the name, so callers must pass it without ".dll".
    EXPECT_EQ(nubo::util::dllFileName("x.dll"), "x.dll.dll");
}

TEST(PathTest, SpecialDirectories) {
    const Path cwd = Path::currentDirectory();
    EXPECT_EQ(cwd, Path(std::filesystem::current_path().string()));
    // The constructor that takes a number selects a special directory; a number it doesn't know,
    // like 7 below, gives an empty path.
    EXPECT_EQ(Path(Path::CURRENT_DIRECTORY), cwd);
    const Path temp = Path::tempDirectory();
    // ASSERT, because back() on an empty text in the next line would be undefined.
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(temp.text().back(), '\\');
    EXPECT_EQ(Path(Path::TEMP_DIRECTORY), temp);
    EXPECT_EQ(nubo::util::getFileStatus(temp), 3);
    EXPECT_EQ(Path(7), "");
}

TEST(PathTest, CurrentDirectoryFailure) {
    WorkingDirectoryGuard guard;
    std::filesystem::path gone;
    {
        TempDir dir;
        gone = dir.path / "gone";
        std::filesystem::create_directory(gone);
        std::filesystem::current_path(gone);
        // Linux lets the current directory be deleted. After that the system can't name it and
        // reports ENOENT, which is the failure wanted here.
        std::filesystem::remove(gone);
        const NuboException e = catchNubo([] { Path::currentDirectory(); });
        EXPECT_EQ(e.getCode(), 610001014);
        EXPECT_EQ(e.getMessage(),
                  "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode " +
                      std::to_string(ENOENT));
        // A relative path cannot be made absolute then.
        const NuboException a = catchNubo([] { Path("x\\y").absolute(); });
        EXPECT_EQ(a.getCode(), 610001053);
        EXPECT_EQ(a.getMessage(), "Der Dateipfad von \"x\\y\" konnte nicht kanonisiert werden");
        // TempDir is destroyed at the end of this block, before the guard. Going back first gives
        // its clean-up a current directory that exists.
        std::filesystem::current_path(guard.saved);
    }
}

TEST(PathTest, Absolute) {
    // Declared before dir and so destroyed after it: the directory is deleted while still current,
    // which Linux allows, and then the old one is restored.
    WorkingDirectoryGuard guard;
    TempDir dir;
    std::filesystem::current_path(dir.path);
    // Taken from the system and not from dir.path, since the temporary directory may be reached
    // through a symbolic link and the two texts could then differ.
    const std::string base = Path::currentDirectory().text();
    struct Case {
        std::string path, absolute;
    };
    // The work is done on the text, so the files need not exist. Dot parts and doubled backslashes
    // go, a trailing backslash stays, and ".." at the root is dropped: "\x\..\..\y" gives "\y". A
    // leading backslash keeps the base from being put in front, even though kind() is 3 for such a
    // path.
    const std::vector<Case> cases = {
        {"", base},
        {"a", base + "\\a"},
        {"a\\b\\..\\c", base + "\\a\\c"},
        {".\\a\\.\\b\\", base + "\\a\\b\\"},
        {"a\\\\b", base + "\\a\\b"},
        {"\\x\\..\\..\\y", "\\y"},
        {"\\", "\\"},
        {"/usr//lib/./x", "\\usr\\lib\\x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Path(c.path).absolute(), c.absolute) << c.path;
    }
}

TEST(PathTest, ToWideAndBack) {
    // Covers characters of two and four UTF-8 bytes; the second becomes a surrogate pair in
    // UTF-16. The prefix "\\?\" is put before a path that itself starts with a backslash, hence
    // the doubled one. The way back keeps the prefix.
    const std::u16string wide = Path("/tmp/a\xC3\xA4\xF0\x9F\x98\x80").toWide();
    EXPECT_EQ(wide, u"\\\\?\\\\tmp\\a\u00E4\U0001F600");
    EXPECT_EQ(nubo::util::pathFromWide(wide.c_str()), "\\\\?\\\\tmp\\a\xC3\xA4\xF0\x9F\x98\x80");
    EXPECT_EQ(nubo::util::pathFromWide(nullptr), "");
    // A network path keeps its own two backslashes.
    EXPECT_EQ(Path("\\\\srv\\share\\f").toWide(), u"\\\\srv\\share\\f");
    // Malformed UTF-8 cannot be converted.
    const NuboException e = catchNubo([] { Path("/tmp/bad\xFF").toWide(); });
    EXPECT_EQ(e.getCode(), 610001001);
    EXPECT_EQ(e.getMessage(),
              "Fehler bei der Pfadkonvertierung von \\tmp\\bad\xFF nach UTF-16, Systemfehlercode " +
                  std::to_string(EILSEQ));
    // A lone surrogate has no form in the file-API encoding.
    const char16_t lone[] = {u'a', 0xD800, u'b', 0};
    const NuboException m = catchNubo([&] { nubo::util::pathFromWide(lone); });
    EXPECT_EQ(m.getCode(), 610001014);
    EXPECT_EQ(m.getMessage(),
              "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
}

TEST(PathTest, FileStatus) {
    TempDir dir;
    const Path base = dir.text();
    std::ofstream(dir.path / "file.txt") << "x";
    std::filesystem::create_directory(dir.path / "sub");
    // Status 0 means absent, 2 a file and 3 a directory. A path below a file also counts as
    // absent, not as an error. The last row needs the constructor with a length, since the text
    // holds a zero byte.
    const std::vector<std::pair<Path, int>> cases = {
        {base / "file.txt", 2},
        {base / "sub", 3},
        {base / "sub\\", 3},
        {base, 3},
        {base / "missing.txt", 0},
        {base / "missing\\deeper\\x", 0},
        {base / "file.txt\\below", 0},
        {Path("Q:\\nowhere\\x.txt"), 0},
        {Path(""), 0},
        {Path(std::string("a\0b", 3)), 0},
    };
    for (const auto& [path, status] : cases) {
        EXPECT_EQ(nubo::util::getFileStatus(path), status) << path;
        // Directories count as existing too; the function doesn't tell whether the path is a file.
        EXPECT_EQ(nubo::util::fileExists(path), status != 0) << path;
    }
}

TEST(PathTest, FileStatusOfLongPathsUsesWideForm) {
    TempDir dir;
    // Build a directory chain so that the file's path is longer than 260 characters.
    std::filesystem::path deep = dir.path;
    // Each turn adds 41 characters, the separator and 40 letters. Single names stay short because
    // file systems limit the length of one component.
    while (deep.string().size() < 300) {
        deep /= std::string(40, 'd');
    }
    std::filesystem::create_directories(deep);
    std::ofstream(deep / "f.txt") << "x";
    const Path longFile = Path(deep.string()) / "f.txt";
    ASSERT_GT(longFile.text().size(), 260u);
    EXPECT_EQ(nubo::util::getFileStatus(longFile), 2);
    EXPECT_EQ(nubo::util::getFileStatus(Path(deep.string())), 3);
    EXPECT_EQ(nubo::util::getFileStatus(longFile + ".missing"), 0);
    // Exactly 261 characters with a byte that has no UTF-16 form: the wide route is
    // taken and its conversion fails; at 260 characters the plain query answers.
    Path bad = dir.text() / std::string(1, '\xFF');
    // Adds one character at a time so that the path ends at exactly 260, the last length that
    // takes the plain route.
    while (bad.text().size() < 260) {
        bad += 'x';
    }
    EXPECT_EQ(nubo::util::getFileStatus(bad), 0);
    bad += 'x';
    ASSERT_EQ(bad.text().size(), 261u);
    const NuboException e = catchNubo([&] { nubo::util::getFileStatus(bad); });
    EXPECT_EQ(e.getCode(), 610001001);
    // Only the beginning is compared; the target encoding and the system error code that follow
    // are left out.
    EXPECT_EQ(e.getMessage().rfind("Fehler bei der Pfadkonvertierung von " + bad.text(), 0), 0u);
}

TEST(PathTest, FailingAttributeQueryThrows) {
    TempDir dir;
    // A symbolic-link loop cannot be resolved: the query fails for another reason than absence.
    std::filesystem::create_symlink(dir.path / "b", dir.path / "a");
    // The first argument is the target, the second the new link, so a points to b and b back to a.
    std::filesystem::create_symlink(dir.path / "a", dir.path / "b");
    const Path loop = dir.text() / "a";
    const NuboException e = catchNubo([&] { nubo::util::getFileStatus(loop); });
    EXPECT_EQ(e.getCode(), 610001053);
    EXPECT_EQ(e.getMessage(), "Die Dateiattribute von " + loop.text() +
                                  " konnten nicht gelesen werden, Systemfehlercode " + std::to_string(ELOOP));
    // The failure isn't reported as "doesn't exist"; callers of fileExists must be ready for the
    // exception.
    EXPECT_THROW(nubo::util::fileExists(loop), NuboException);
}

TEST(PathTest, ExecutableAndModulePaths) {
    const Path exe = nubo::util::executablePath();
    ASSERT_FALSE(exe.empty());
    // On Linux this link names the running program's file and serves as an independent source for
    // the expected path.
    EXPECT_EQ(exe, Path(std::filesystem::read_symlink("/proc/self/exe").string()));
    EXPECT_EQ(nubo::util::getFileStatus(exe), 2);
    // The framework is linked into this test program.
    EXPECT_EQ(nubo::util::modulePath(nullptr).filename(), exe.filename());
    EXPECT_EQ(nubo::util::moduleDirectory(nullptr), nubo::util::modulePath(nullptr).parentPath());
    // A function of a shared library gives that library's file.
    const Path zlib = nubo::util::modulePath(reinterpret_cast<const void*>(&zlibVersion));
    // Only part of the name is compared, because the installed file usually carries a version
    // number after "libz.so".
    EXPECT_NE(zlib.filename().find("libz.so"), std::string::npos) << zlib;
    EXPECT_EQ(nubo::util::moduleDirectory(reinterpret_cast<const void*>(&zlibVersion)), zlib.parentPath());
    // An address outside every module gives the empty path.
    int onStack = 0;
    EXPECT_EQ(nubo::util::modulePath(&onStack), "");
    EXPECT_EQ(nubo::util::moduleDirectory(&onStack), "");
}

TEST(NuboExceptionTest, CodesAndMessages) {
    const NuboException plain("Meldung");
    // Without a code the exception carries 610001001, the code for which getErrorCodeName gives
    // "NUBO_GLOBAL_UNKNOWN".
    EXPECT_EQ(plain.getCode(), 610001001);
    EXPECT_STREQ(plain.what(), "Meldung");
    EXPECT_EQ(plain.getMessage(), "Meldung");
    // A null message is turned into an empty text, so what() can be read without a check. The
    // typed variable selects the const char* constructors.
    const char* none = nullptr;
    EXPECT_STREQ(NuboException(none).what(), "");
    EXPECT_EQ(NuboException(610001053, none).getMessage(), "");
    const NuboException coded(610001053, std::string("Datei"));
    EXPECT_EQ(coded.getCode(), 610001053);
    NuboException copy(coded);
    EXPECT_EQ(copy.getCode(), 610001053);
    EXPECT_STREQ(copy.what(), "Datei");
    // Assignment has to replace code and message together; the copy held other values for both.
    copy = plain;
    EXPECT_EQ(copy.getCode(), 610001001);
    EXPECT_EQ(copy.getMessage(), "Meldung");
    try {
        // Handlers for std::exception catch it too, and through the reference what() still gives
        // the message.
        throw NuboException(610001014, "x");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "x");
    }
}

}  // namespace NUBO_TU
