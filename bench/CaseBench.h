#pragma once

// A benchmark program over a table of generated documents: each case names its document, the plug-in form
// that checks it, how it is made and, for the growth, the case it is the next size of. The program defines
// bench::cases() and calls bench::runCases from main; the whole check (read, formal check, error and hint
// rules) of each document is timed against a bare SAX parse of the same bytes, and the ratio, the growth and
// the peak heap of one check are printed after the runs. Include it in exactly one source file of a program
// (it registers the benchmarks). With --write-documents=DIR the program writes its documents into DIR (each
// under its file name, by default the program's name and the case's number) and ends.

#include "BareSaxParse.h"
#include "HeapCounter.h"
#include "PluginUnderTest.h"
#include "WriteDocuments.h"

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Case {
    std::string label;
    Plugin& (*plugin)();
    std::function<std::string()> make;
    int grownFrom = -1;
    std::string file = {};
};

// The program's cases.
const std::vector<Case>& cases();

namespace caseRuns {

inline const std::string& transfer(std::size_t i) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(i);
    if (it == cache.end())
        it = cache.emplace(i, cases()[i].make()).first;
    return it->second;
}

inline std::map<std::size_t, double> bareSeconds, checkSeconds;
inline std::map<std::size_t, std::size_t> checkPeakBytes;
inline std::map<std::size_t, int> checkCodes;

inline int wholeCheck(Plugin& plugin, const std::string& xml) {
    return checkDocument(plugin, xml, true).code;
}

inline void bareParse(benchmark::State& st) {
    const std::size_t i = static_cast<std::size_t>(st.range(0));
    timed(st, bareSeconds[i], transfer(i).size(), [&] { bareSaxParse(transfer(i)); });
}

inline void check(benchmark::State& st) {
    const std::size_t i = static_cast<std::size_t>(st.range(0));
    Plugin& plugin = cases()[i].plugin();
    if (!plugin.factory) {
        st.SkipWithError("the plug-in library is not beside the benchmark (build the plug-in targets)");
        return;
    }
    wholeCheck(plugin, transfer(i));  // the validator's one-time initialisation is not part of the check
    const std::size_t before = heap::live.load();
    heap::peak.store(before);
    checkCodes[i] = wholeCheck(plugin, transfer(i));
    checkPeakBytes[i] = heap::peak.load() - before;
    timed(st, checkSeconds[i], transfer(i).size(),
          [&] { benchmark::DoNotOptimize(wholeCheck(plugin, transfer(i))); });
}

inline const int kLastCase = static_cast<int>(cases().size()) - 1;
BENCHMARK(bareParse)->Name("BM_BareSaxParse")->DenseRange(0, kLastCase)->Unit(benchmark::kMillisecond);
BENCHMARK(check)->Name("BM_WholeCheck")->DenseRange(0, kLastCase)->Unit(benchmark::kMillisecond);

}  // namespace caseRuns

// Runs the benchmarks and prints each case's ratio, peak heap and growth.
inline int runCases(int argc, char** argv) {
    using namespace caseRuns;
    if (const std::string dir = writeDocumentsDir(argc, argv); !dir.empty()) {
        std::string program = argv[0];
        program = program.substr(program.rfind('/') + 1);
        if (program.rfind("bench_", 0) == 0)
            program = program.substr(6);
        std::vector<NamedDocument> documents;
        for (std::size_t i = 0; i < cases().size(); ++i)
            documents.push_back(
                {cases()[i].file.empty() ? program + "-" + std::to_string(i) + ".xml" : cases()[i].file,
                 cases()[i].label, cases()[i].make});
        return writeDocuments(dir, documents);
    }
    xercesc::XMLPlatformUtils::Initialize();
    nubo::standin::setHostLogger(nullptr);  // no host logger: the plug-in logs nothing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (std::size_t i = 0; i < cases().size(); ++i) {
        if (bareSeconds[i] <= 0 || checkSeconds[i] <= 0)
            continue;
        const double bytes = static_cast<double>(transfer(i).size());
        std::printf(
            "%s, %zu bytes: result %d, check %.2f ms, bare parse %.2f ms, ratio %.2f (target <= 4.00), "
            "peak heap %.1f MB = %.1f x the document (target <= 10)",
            cases()[i].label.c_str(), transfer(i).size(), checkCodes[i], checkSeconds[i] * 1e3,
            bareSeconds[i] * 1e3, checkSeconds[i] / bareSeconds[i],
            static_cast<double>(checkPeakBytes[i]) / 1e6, static_cast<double>(checkPeakBytes[i]) / bytes);
        const int from = cases()[i].grownFrom;
        if (from >= 0 && checkSeconds[static_cast<std::size_t>(from)] > 0)
            std::printf(", time x%.1f for size x%.1f",
                        checkSeconds[i] / checkSeconds[static_cast<std::size_t>(from)],
                        bytes / static_cast<double>(transfer(static_cast<std::size_t>(from)).size()));
        std::printf("\n");
    }
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}

}  // namespace bench
