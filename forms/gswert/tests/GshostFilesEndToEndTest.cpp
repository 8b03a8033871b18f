// What gshost does with the files it is given: the PDF name of a print, standard output and the document's
// size.

#include "GshostRun.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace fs = std::filesystem;

// A test's folder; what it holds, with each entry's kind ("out/a.pdf file").
struct Folder : gswert_test::Folder {
    explicit Folder(const std::string& name) : gswert_test::Folder("gshost-" + name) {}

    std::string copy(const std::string& sample, const std::string& name) const {
        fs::copy_file(std::string(NUBO_SOURCE_DIR) + "/host/samples/" + sample, path / name);
        return name;
    }
    std::set<std::string> entries() const {
        std::set<std::string> all;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(path)) {
            const fs::file_status s = fs::symlink_status(e.path());
            const char* kind = fs::is_symlink(s)        ? "link"
                               : fs::is_regular_file(s) ? "file"
                               : fs::is_directory(s)    ? "folder"
                               : fs::is_fifo(s)         ? "fifo"
                               : fs::is_socket(s)       ? "socket"
                                                        : "other";
            all.insert(e.path().lexically_relative(path).string() + " " + kind);
        }
        return all;
    }
};

std::string readFile(const fs::path& path) { return gswert_test::readFile(path.string()); }

using gswert_test::GshostRun;

GshostRun runIn(const fs::path& folder, const std::string& arguments, const std::string& stdoutTo = "") {
    return gswert_test::runGshostIn(folder, arguments, stdoutTo);
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

const char* const kCannotWrite = "result: 610501004 NUBO_PRINT_UNGUELTIGER_DATEI_PFAD\n";

// A PDF name that leads to the document being read is refused before anything is written, whatever path or
// link leads to it; a name made from it for several blocks is not replaced either.
TEST(GshostFiles, ThePdfNeverReplacesTheDocument) {
    const Folder folder("document");
    folder.copy("grundsteuerwert-clean.xml", "doc.xml");
    const std::string original = readFile(folder.path / "doc.xml");
    fs::create_symlink("doc.xml", folder.path / "link.xml");
    fs::create_hard_link(folder.path / "doc.xml", folder.path / "hard.xml");
    const std::set<std::string> before = folder.entries();
    for (const std::string arguments :
         {"print gswert doc.xml --pdf=doc.xml", "print gswert doc.xml --pdf=./out/../doc.xml",
          "print gswert link.xml --pdf=hard.xml", "print gswert doc.xml --pdf=link.xml",
          "print gswert - --pdf=doc.xml < doc.xml", "check gswert doc.xml --print --pdf=doc.xml"}) {
        const GshostRun r = runIn(folder.path, arguments);
        EXPECT_EQ(r.status, 4) << arguments << "\n" << r.out << r.log;
        EXPECT_EQ(r.out, "") << arguments;
        EXPECT_TRUE(contains(r.log, "gshost: --pdf names the document being read: ")) << arguments << r.log;
        EXPECT_TRUE(readFile(folder.path / "doc.xml") == original) << arguments;
        EXPECT_EQ(folder.entries(), before) << arguments;
    }

    // Two blocks: the first block's name is the document.
    folder.copy("grundsteuerwert-two-blocks.xml", "out/d_GW-0010.pdf");
    const std::string two = readFile(folder.path / "out/d_GW-0010.pdf");
    const GshostRun r = runIn(folder.path, "print gswert out/d_GW-0010.pdf --pdf=out/d.pdf");
    EXPECT_EQ(r.status, 3) << r.out << r.log;
    EXPECT_TRUE(contains(r.out, "print result: 610501004 NUBO_PRINT_UNGUELTIGER_DATEI_PFAD\n")) << r.out;
    EXPECT_TRUE(contains(r.log, "das gelesene Dokument")) << r.log;
    EXPECT_TRUE(readFile(folder.path / "out/d_GW-0010.pdf") == two);
    std::set<std::string> expected = before;
    expected.insert("out/d_GW-0010.pdf file");
    EXPECT_EQ(folder.entries(), expected);
}

// An existing name that is not a regular file (a FIFO, a socket, a link to a FIFO) is refused by the
// plug-in's write-access probe and left as it was; no temporary file remains.
TEST(GshostFiles, OnlyARegularFileIsReplaced) {
    const Folder folder("special");
    folder.copy("grundsteuerwert-clean.xml", "doc.xml");
    ASSERT_EQ(::mkfifo((folder.path / "out/fifo.pdf").c_str(), 0644), 0);
    fs::create_symlink("fifo.pdf", folder.path / "out/fifo-link.pdf");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (folder.path / "out/socket.pdf").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::set<std::string> before = folder.entries();
    for (const std::string name : {"out/fifo.pdf", "out/fifo-link.pdf", "out/socket.pdf"}) {
        for (const std::string command : {"print gswert doc.xml", "check gswert doc.xml --print"}) {
            const std::string arguments = command + " --pdf=" + name;
            const GshostRun r = runIn(folder.path, arguments);
            EXPECT_EQ(r.status, 3) << arguments << "\n" << r.out << r.log;
            EXPECT_TRUE(contains(r.out, kCannotWrite)) << arguments << "\n" << r.out;
            EXPECT_FALSE(contains(r.out, "print result")) << arguments << "\n" << r.out;
            EXPECT_TRUE(contains(r.log, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + name))
                << arguments << "\n"
                << r.log;
            EXPECT_EQ(folder.entries(), before) << arguments;
        }
    }
    ::close(sock);
}

// A symbolic link at the name is followed: the file it points to is replaced in its own folder, the link
// stays.
TEST(GshostFiles, ALinkAtThePdfNameIsFollowed) {
    const Folder folder("link");
    folder.copy("grundsteuerwert-clean.xml", "doc.xml");
    fs::create_directories(folder.path / "archive");
    folder.write("archive/old.pdf", "old");
    fs::create_symlink("../archive/old.pdf", folder.path / "out/d.pdf");
    const std::set<std::string> before = folder.entries();
    const GshostRun r = runIn(folder.path, "print gswert doc.xml --pdf=out/d.pdf");
    EXPECT_EQ(r.status, 0) << r.out << r.log;
    EXPECT_TRUE(contains(r.out, "print result: 0 NUBO_OK\n")) << r.out;
    EXPECT_EQ(readFile(folder.path / "archive/old.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(fs::read_symlink(folder.path / "out/d.pdf"), "../archive/old.pdf");
    EXPECT_EQ(folder.entries(), before);
}

// A name without a file name (a trailing slash, an existing folder) is a usage error; so is a print request
// of check without a name. Nothing is written.
TEST(GshostFiles, ThePdfNameNamesAFile) {
    const Folder folder("names");
    folder.copy("grundsteuerwert-two-blocks.xml", "two.xml");
    const std::set<std::string> before = folder.entries();
    struct Case {
        std::string arguments, message;
    };
    const std::vector<Case> cases{
        {"print gswert two.xml --pdf=out/", "gshost: --pdf needs a file name\n"},
        {"print gswert two.xml --pdf=out", "gshost: --pdf needs a file name\n"},
        {"print gswert two.xml --pdf=out/.", "gshost: --pdf needs a file name\n"},
        {"check gswert two.xml --print --pdf=out/", "gshost: --pdf needs a file name\n"},
        {"check gswert two.xml --print --pdf=.", "gshost: --pdf needs a file name\n"},
        {"check gswert two.xml --print", "gshost: check --print needs --pdf=NAME\n"},
        {"print gswert two.xml", "gshost: print needs --pdf=NAME\n"},
    };
    for (const Case& c : cases) {
        const GshostRun r = runIn(folder.path, c.arguments);
        EXPECT_EQ(r.status, 4) << c.arguments << "\n" << r.out << r.log;
        EXPECT_EQ(r.out, "") << c.arguments;
        EXPECT_TRUE(contains(r.log, c.message)) << c.arguments << "\n" << r.log;
        EXPECT_EQ(folder.entries(), before) << c.arguments;
    }
}

// check prints nothing: the probe's new files are gone when it ends, a file that was there stays.
TEST(GshostFiles, CheckWithAPrintRequestLeavesNoFile) {
    const Folder folder("check");
    folder.copy("grundsteuerwert-two-blocks.xml", "two.xml");
    folder.copy("grundsteuerwert-clean.xml", "doc.xml");
    std::ofstream(folder.path / "out/kept.pdf").close();
    const std::set<std::string> before = folder.entries();
    struct Case {
        std::string arguments;
        int status;
        std::string result;
    };
    const std::vector<Case> cases{
        {"check gswert doc.xml --print --pdf=out/new.pdf", 0, "result: 0 NUBO_OK\n"},
        {"check gswert two.xml --print --pdf=out/new.pdf", 2, "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER\n"},
        {"check gswert doc.xml --print --pdf=out/kept.pdf", 0, "result: 0 NUBO_OK\n"},
    };
    for (const Case& c : cases) {
        const GshostRun r = runIn(folder.path, c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments << "\n" << r.out << r.log;
        EXPECT_TRUE(contains(r.out, c.result)) << c.arguments << "\n" << r.out;
        EXPECT_EQ(folder.entries(), before) << c.arguments;
    }
}

// A failed write to standard output is said on stderr and ends with status 5, whatever the command.
TEST(GshostFiles, AFailedWriteIsNoSuccess) {
    const Folder folder("output");
    folder.copy("grundsteuerwert-clean.xml", "doc.xml");
    ASSERT_TRUE(fs::exists("/dev/full"));
    for (const std::string arguments :
         {"write gswert doc.xml", "check gswert doc.xml", "check gswert doc.xml --json", "info gswert",
          "schema gswert", "--help"}) {
        GshostRun r = runIn(folder.path, arguments, "/dev/full");
        EXPECT_EQ(r.status, 5) << arguments << "\n" << r.log;
        EXPECT_TRUE(contains(r.log, "gshost: cannot write the output: No space left on device\n"))
            << arguments << "\n"
            << r.log;
        r = runIn(folder.path, arguments, "&-");
        EXPECT_EQ(r.status, 5) << arguments << "\n" << r.log;
        EXPECT_TRUE(contains(r.log, "gshost: cannot write the output: Bad file descriptor\n"))
            << arguments << "\n"
            << r.log;
        // The same command with somewhere to write succeeds.
        EXPECT_EQ(runIn(folder.path, arguments).status, 0) << arguments;
    }
    const GshostRun help = runIn(folder.path, "--help");
    EXPECT_TRUE(contains(help.out, "\n5 the output could not be written")) << help.out;
    EXPECT_TRUE(contains(help.out, "A document is read up to 1 GiB")) << help.out;
}

// The peak resident memory of reading 1 GiB: the bytes, the process, and ThreadSanitizer's shadow of four
// times the memory it writes.
#if defined(__SANITIZE_THREAD__)
constexpr long kReadPeakKiB = 6L * 1024 * 1024;
#else
constexpr long kReadPeakKiB = 1536L * 1024;
#endif

// A document larger than 1 GiB, or without end, is refused as a usage error without holding more than the
// limit; a regular file at once from its size. An empty name is no document.
TEST(GshostFiles, TheDocumentHasABound) {
    const Folder folder("bound");
    for (const auto& [name, size] : std::vector<std::pair<std::string, std::uintmax_t>>{
             {"sparse.xml", std::uintmax_t(8) << 30}, {"over.xml", (std::uintmax_t(1) << 30) + 1}}) {
        std::ofstream(folder.path / name).close();
        fs::resize_file(folder.path / name, size);
    }
    struct Case {
        std::string arguments, message;
        bool reads;  // reads up to the limit before it is refused
    };
    const std::vector<Case> cases{
        {"check gswert sparse.xml", "gshost: the document is larger than 1 GiB\n", false},
        {"check gswert over.xml", "gshost: the document is larger than 1 GiB\n", false},
        {"print gswert sparse.xml --pdf=out/d.pdf", "gshost: the document is larger than 1 GiB\n", false},
        {"check gswert /dev/zero", "gshost: the document is larger than 1 GiB\n", true},
        {"check gswert - < /dev/zero", "gshost: the document is larger than 1 GiB\n", true},
        {"check gswert ''", "gshost: the document name is empty (- reads standard input)\n", false},
        {"write gswert ''", "gshost: the document name is empty (- reads standard input)\n", false},
    };
    for (const Case& c : cases) {
        const GshostRun r = runIn(folder.path, c.arguments);
        EXPECT_EQ(r.status, 4) << c.arguments << "\n" << r.out << r.log;
        EXPECT_EQ(r.out, "") << c.arguments;
        EXPECT_TRUE(contains(r.log, c.message)) << c.arguments << "\n" << r.log;
        // At most the limit and the process's own memory, with the sanitizers' shadow of what was read.
        EXPECT_LT(r.peakKiB, c.reads ? kReadPeakKiB : 512L * 1024) << c.arguments;
    }
    EXPECT_FALSE(fs::exists(folder.path / "out/d.pdf"));
}

}  // namespace

}  // namespace NUBO_TU
