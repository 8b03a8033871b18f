#pragma once

// gshost with the federal plug-in.

#include "testsupport/GshostRun.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace gswert_test {

struct GshostRun {
    int status = -1;
    std::string out;
    std::string log;   // stderr, when asked for
    long peakKiB = 0;  // peak resident memory, when run in a folder
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder of its own for one test, with an empty "out" folder in it, removed afterwards.
struct Folder {
    std::filesystem::path path;
    explicit Folder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "out");
    }
    ~Folder() { std::filesystem::remove_all(path); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // A file of the folder with the text; its path.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name, std::ios::binary) << text;
        return (path / name).string();
    }
};

// The path of a new empty temporary file; empty when none could be made.
inline std::string temporaryFile() {
    char name[] = "/tmp/gshost-run-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0)
        return std::string();
    ::close(fd);
    return name;
}

// gshost with the arguments; stdout is captured, stderr (the host's log lines) too when withLog is set.
inline GshostRun runGshostProcess(const std::string& arguments, bool withLog) {
    const std::string logPath = withLog ? temporaryFile() : std::string();
    const std::string command =
        std::string(NUBO_GSHOST) + " " + arguments + " 2>" + (logPath.empty() ? "/dev/null" : logPath);
    GshostRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!logPath.empty()) {
        run.log = readFile(logPath);
        ::unlink(logPath.c_str());
    }
    return run;
}

// gshost with the arguments (redirections allowed), run through the shell in the folder: its exit status,
// stdout (unless stdoutTo names where it goes, as "/dev/full" or "&-"), stderr and peak resident memory.
inline GshostRun runGshostIn(const std::filesystem::path& folder, const std::string& arguments,
                             const std::string& stdoutTo = "") {
    const std::string out = temporaryFile(), log = temporaryFile();
    const std::string command = "cd '" + folder.string() + "' && exec " + NUBO_GSHOST + " " + arguments +
                                " >" + (stdoutTo.empty() ? "'" + out + "'" : stdoutTo) + " 2>'" + log + "'";
    GshostRun run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid) {
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.peakKiB = usage.ru_maxrss;
    }
    run.out = readFile(out);
    run.log = readFile(log);
    ::unlink(out.c_str());
    ::unlink(log.c_str());
    return run;
}

// gshost with the arguments; stdout is captured, stderr is dropped.
inline GshostRun runGshost(const std::string& arguments) { return runGshostProcess(arguments, false); }

// The same with stderr, where the host writes its log lines, in GshostRun::log.
inline GshostRun runGshostWithLog(const std::string& arguments) { return runGshostProcess(arguments, true); }

// "gshost check gswert" on a document of the tests' data folder with a rule-kind option.
inline GshostRun checkWithGshost(const std::string& document, const std::string& kind) {
    return runGshost("check gswert " + std::string(NUBO_TEST_DATA_DIR) + "/" + document + " " + kind);
}

// The finding lines ("error GW1_062 /GW1[1]/...: text") of the given rules, and the result line.
inline std::vector<std::string> linesOf(const std::string& out, const std::set<std::string>& ruleIds) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("result: ", 0) == 0) {
            lines.push_back(line);
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::size_t next = line.find(' ', space + 1);
        if (space != std::string::npos && next != std::string::npos &&
            ruleIds.count(line.substr(space + 1, next - space - 1))) {
            lines.push_back(line);
        }
    }
    return lines;
}

// One run of "gshost check gswert ARGUMENTS": its exit status and the finding lines of the rules under test
// with the result line.
struct CheckCase {
    std::string arguments;
    int status;
    std::vector<std::string> lines;
};

inline void expectCheckCases(const std::vector<CheckCase>& cases, const std::set<std::string>& ruleIds) {
    for (const CheckCase& c : cases) {
        const GshostRun run = runGshost("check gswert " + c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.out.substr(0, 4000);
        EXPECT_EQ(linesOf(run.out, ruleIds), c.lines) << c.arguments << "\n" << run.out.substr(0, 4000);
    }
}

// A document of the tests' data folder.
inline std::string testDocument(const std::string& name) {
    return std::string(NUBO_TEST_DATA_DIR) + "/" + name;
}

}  // namespace gswert_test
