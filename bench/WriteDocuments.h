#pragma once

// --write-documents=DIR of the benchmark programs: writes each generated document of the program into DIR
// under its file name and prints one line per document (path, bytes, what it is), for whole-process
// comparisons (scripts/wholecheck-vs-sax.sh).

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct NamedDocument {
    std::string file;
    std::string label;
    std::function<std::string()> make;
};

// The directory of --write-documents=DIR among the arguments, empty when it is not given.
inline std::string writeDocumentsDir(int argc, char** argv) {
    static const char kWrite[] = "--write-documents=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kWrite, sizeof kWrite - 1) == 0)
            return argv[i] + sizeof kWrite - 1;
    return {};
}

inline int writeDocuments(const std::string& dir, const std::vector<NamedDocument>& documents) {
    for (const NamedDocument& d : documents) {
        const std::string path = dir + "/" + d.file;
        const std::string xml = d.make();
        std::ofstream out(path, std::ios::binary);
        if (!out.write(xml.data(), static_cast<std::streamsize>(xml.size()))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\t%zu bytes\t%s\n", path.c_str(), xml.size(), d.label.c_str());
    }
    return 0;
}

}  // namespace bench
