#pragma once

// Runs the command-line host (NUBO_GSHOST) as a process and reads what it printed.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace nubo::testsupport {

struct GshostRun {
    int status = -1;
    std::string out;
};

// gshost with the arguments; stdout is captured, stderr is dropped.
inline GshostRun runGshost(const std::string& arguments) {
    const std::string command = std::string(NUBO_GSHOST) + " " + arguments + " 2>/dev/null";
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
    return run;
}

// gshost's JSON output with each TeleNummer, drawn at random, written as "###".
inline std::string withoutTeleNummern(const std::string& out) {
    static const std::regex teleNummer("\"teleNummer\":\"[0-9A-Z]{3}\"");
    return std::regex_replace(out, teleNummer, "\"teleNummer\":\"###\"");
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

}  // namespace nubo::testsupport
