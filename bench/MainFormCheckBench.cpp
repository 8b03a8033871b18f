// A whole check of generated declarations (read, formal check and rules through the gswert plug-in, as the
// host calls it) against a bare SAX parse of the same transfer document in the same run:
//   (a) the maximum main-form declaration: 999 owners and 9,999 rows in the main form's parcel list
//       /GW1/Gemarkungen/Einz with shares and areas filled, error rules only;
//   (b) the same with the hint rules too;
//   (c) the same with all 999 owners giving one identification number (GW1_1013 reports every owner);
//   (d) a document twice as large in every list, error rules only.
// After the runs each case prints its ratio to the bare parse (fastest run against fastest run) and its peak
// heap over the document size.
// Targets: at most 4 times the bare parse with errors only, 5 times with hints; peak heap at most 10 times
// the document; the doubled document at most doubles time and memory.
//
//   bench_MainFormCheckBench --write-documents=DIR   writes the documents (and a small one) into DIR and ends

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "BareSaxParse.h"
#include "FormDocuments.h"
#include "HeapCounter.h"
#include "PluginUnderTest.h"
#include "WriteDocuments.h"

#include "nuboapi/Services.h"
#include "standin/Factories.h"
#include "standin/ReferenceData.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace iface = nubo::plugin2::iface;

namespace {

struct Document {
    const char* file;
    int owners, parcels;
    bool sharedIdNumber;
};
const std::vector<Document> kDocuments{
    {"maximum.xml", 999, 9999, false},
    {"shared-idnr.xml", 999, 9999, true},
    {"double.xml", 1998, 19998, false},
};
const Document kSmallDocument{"small.xml", 1, 1, false};

struct Case {
    const char* label;
    std::size_t document;
    bool hints;
};
const std::vector<Case> kCases{
    {"(a) maximum main-form declaration, errors only", 0, false},
    {"(b) maximum main-form declaration, errors and hints", 0, true},
    {"(c) 999 owners sharing one identification number, errors only", 1, false},
    {"(d) every list twice as long, errors only", 2, false},
};

std::string makeTransfer(const Document& d) {
    return bench::documents::federal(
        {.owners = d.owners, .sharedIdNumber = d.sharedIdNumber, .mainFormParcels = d.parcels});
}

const std::string& transfer(std::size_t i) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(i);
    if (it == cache.end())
        it = cache.emplace(i, makeTransfer(kDocuments[i])).first;
    return it->second;
}

// The plug-in as the host loads it.
bench::Plugin& plugin() {
    static bench::Plugin p("libgswert.so", "grundsteuerwert");
    return p;
}

using Outcome = bench::CheckOutcome;

Outcome wholeCheck(const std::string& xml, bool hints) { return bench::checkDocument(plugin(), xml, hints); }

std::map<std::size_t, double> bareSeconds, checkSeconds;
std::map<std::size_t, std::size_t> checkPeakBytes;
std::map<std::size_t, Outcome> checkOutcomes;

// The fastest run counts: on a busy machine it is the one least disturbed by others.
using bench::timedFastest;

void BM_BareSaxParse(benchmark::State& st) {
    const std::size_t i = static_cast<std::size_t>(st.range(0));
    timedFastest(st, bareSeconds[i], transfer(i).size(), [&] { bareSaxParse(transfer(i)); });
}

void BM_WholeCheck(benchmark::State& st) {
    const std::size_t c = static_cast<std::size_t>(st.range(0));
    const Case& which = kCases[c];
    if (!plugin().factory) {
        st.SkipWithError("libgswert.so not found beside the benchmark (build the gswert target)");
        return;
    }
    const std::string& xml = transfer(which.document);
    wholeCheck(xml, which.hints);  // the validator's one-time initialisation is not part of the check
    const std::size_t before = heap::live.load();
    heap::peak.store(before);
    checkOutcomes[c] = wholeCheck(xml, which.hints);
    checkPeakBytes[c] = heap::peak.load() - before;
    timedFastest(st, checkSeconds[c], xml.size(),
                 [&] { benchmark::DoNotOptimize(wholeCheck(xml, which.hints).code); });
    st.SetLabel(which.label);
}

BENCHMARK(BM_BareSaxParse)
    ->DenseRange(0, static_cast<int>(kDocuments.size()) - 1)
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeCheck)
    ->DenseRange(0, static_cast<int>(kCases.size()) - 1)
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

std::vector<bench::NamedDocument> namedDocuments() {
    std::vector<Document> all = kDocuments;
    all.push_back(kSmallDocument);
    std::vector<bench::NamedDocument> named;
    for (const Document& d : all)
        named.push_back({d.file,
                         std::to_string(d.owners) + " owners, " + std::to_string(d.parcels) + " parcel rows",
                         [d] { return makeTransfer(d); }});
    return named;
}

void printSummary() {
    for (std::size_t c = 0; c < kCases.size(); ++c) {
        const std::size_t d = kCases[c].document;
        if (bareSeconds[d] <= 0 || checkSeconds[c] <= 0)
            continue;
        const double bytes = static_cast<double>(transfer(d).size());
        const double peakMb = static_cast<double>(checkPeakBytes[c]) / 1e6;
        std::printf(
            "%s: %zu bytes, result %d, %zu findings; check %.2f ms, bare parse %.2f ms, ratio %.2f (target "
            "<= %.0f); peak heap %.1f MB = %.1f x the document (target <= 10)\n",
            kCases[c].label, transfer(d).size(), checkOutcomes[c].code, checkOutcomes[c].findings,
            checkSeconds[c] * 1e3, bareSeconds[d] * 1e3, checkSeconds[c] / bareSeconds[d],
            kCases[c].hints ? 5.0 : 4.0, peakMb, static_cast<double>(checkPeakBytes[c]) / bytes);
    }
    // (d) against (a): the document doubled.
    if (checkSeconds[0] > 0 && checkSeconds[3] > 0 && checkPeakBytes[0] > 0)
        std::printf(
            "doubled document: %.2f x the size, %.2f x the time, %.2f x the peak heap (targets <= 2)\n",
            static_cast<double>(transfer(2).size()) / static_cast<double>(transfer(0).size()),
            checkSeconds[3] / checkSeconds[0],
            static_cast<double>(checkPeakBytes[3]) / static_cast<double>(checkPeakBytes[0]));
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::string dir = bench::writeDocumentsDir(argc, argv); !dir.empty())
        return bench::writeDocuments(dir, namedDocuments());
    xercesc::XMLPlatformUtils::Initialize();
    nubo::standin::setHostLogger(nullptr);  // no host logger: the plug-in logs nothing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printSummary();
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
