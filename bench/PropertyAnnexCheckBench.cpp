// A whole check of generated declarations (read, formal check and rules through the gswert plug-in, as the
// host calls it) against a bare SAX parse of the same transfer document. Sizes grow from 10 owners and 99
// parcel rows to 999 owners and 9,999 parcel rows, plus the largest size with all owners giving one
// identification number (the repetition rule reports every owner), and the largest size with a property annex
// of 9,999 and of 99,999 buildings of each kind (checked with hints, and the larger once for errors only).
// After the runs the ratio to the bare parse, the growth per size and the peak heap of one check of each
// document are printed. Targets: at most 4 times the bare parse for errors only, 5 times with hints, linear
// growth, peak memory at most 10 times the document.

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
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace iface = nubo::plugin2::iface;

namespace {

struct Size {
    int owners, parcels;
    bool sharedIdNumber;
    int buildings = 0;  // residential and non-residential buildings each of a property annex
    bool hints = true;  // checked for hints as well as errors
};
const std::vector<Size> kSizes{{10, 99, false},
                               {100, 999, false},
                               {999, 9999, false},
                               {999, 9999, true},
                               {999, 9999, false, 9999},
                               {999, 9999, false, 99999},
                               {999, 9999, false, 99999, false}};

std::string makeTransfer(int owners, int parcels, bool sharedIdNumber, int buildings) {
    return bench::documents::federal(
        {.owners = owners, .sharedIdNumber = sharedIdNumber, .farmParcels = parcels, .buildings = buildings});
}

const std::string& transfer(std::size_t i) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(i);
    if (it == cache.end())
        it = cache
                 .emplace(i, makeTransfer(kSizes[i].owners, kSizes[i].parcels, kSizes[i].sharedIdNumber,
                                          kSizes[i].buildings))
                 .first;
    return it->second;
}

// The plug-in as the host loads it.
bench::Plugin& plugin() {
    static bench::Plugin p("libgswert.so", "grundsteuerwert");
    return p;
}

int wholeCheck(const std::string& xml, bool hints) { return bench::checkDocument(plugin(), xml, hints).code; }

std::map<std::size_t, double> bareSeconds, checkSeconds;
std::map<std::size_t, std::size_t> checkPeakBytes;
std::map<std::size_t, int> checkCodes;

using bench::timed;

void BM_BareSaxParse(benchmark::State& st) {
    const std::size_t i = static_cast<std::size_t>(st.range(0));
    timed(st, bareSeconds[i], transfer(i).size(), [&] { bareSaxParse(transfer(i)); });
}

void BM_WholeCheck(benchmark::State& st) {
    const std::size_t i = static_cast<std::size_t>(st.range(0));
    if (!plugin().factory) {
        st.SkipWithError("libgswert.so not found beside the benchmark (build the gswert target)");
        return;
    }
    const bool hints = kSizes[i].hints;
    wholeCheck(transfer(i), hints);  // the validator's one-time initialisation is not part of the check
    const std::size_t before = heap::live.load();
    heap::peak.store(before);
    checkCodes[i] = wholeCheck(transfer(i), hints);
    checkPeakBytes[i] = heap::peak.load() - before;
    timed(st, checkSeconds[i], transfer(i).size(),
          [&] { benchmark::DoNotOptimize(wholeCheck(transfer(i), hints)); });
    st.counters["owners"] = kSizes[i].owners;
    st.counters["parcels"] = kSizes[i].parcels;
    st.counters["buildings"] = kSizes[i].buildings;
}

BENCHMARK(BM_BareSaxParse)->DenseRange(0, static_cast<int>(kSizes.size()) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeCheck)->DenseRange(0, static_cast<int>(kSizes.size()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (const std::string dir = bench::writeDocumentsDir(argc, argv); !dir.empty()) {
        std::vector<bench::NamedDocument> named;
        for (std::size_t i = 0; i < kSizes.size(); ++i)
            named.push_back({"PropertyAnnexCheckBench-" + std::to_string(i) + ".xml",
                             std::to_string(kSizes[i].owners) + " owners, " +
                                 std::to_string(kSizes[i].buildings) + " buildings",
                             [i] { return transfer(i); }});
        return bench::writeDocuments(dir, named);
    }
    xercesc::XMLPlatformUtils::Initialize();
    nubo::standin::setHostLogger(nullptr);  // no host logger: the plug-in logs nothing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        if (bareSeconds[i] <= 0 || checkSeconds[i] <= 0)
            continue;
        const double bytes = static_cast<double>(transfer(i).size());
        const Size& size = kSizes[i];
        std::printf("%d owners%s, %d parcels", size.owners,
                    size.sharedIdNumber ? " sharing one identification number" : "", size.parcels);
        if (size.buildings > 0)
            std::printf(", property annex with %d + %d buildings", size.buildings, size.buildings);
        std::printf(
            ", %s, %zu bytes: result %d, check %.2f ms, bare parse %.2f ms, ratio %.2f (target <= %s), peak "
            "heap %.1f MB = %.1f x the document (target <= 10)",
            size.hints ? "errors and hints" : "errors only", transfer(i).size(), checkCodes[i],
            checkSeconds[i] * 1e3, bareSeconds[i] * 1e3, checkSeconds[i] / bareSeconds[i],
            size.hints ? "5.00" : "4.00", static_cast<double>(checkPeakBytes[i]) / 1e6,
            static_cast<double>(checkPeakBytes[i]) / bytes);
        const bool comparable = i > 0 && !size.sharedIdNumber && size.hints &&
                                !kSizes[i - 1].sharedIdNumber && kSizes[i - 1].hints &&
                                (kSizes[i - 1].buildings > 0) == (size.buildings > 0);
        if (comparable && checkSeconds[i - 1] > 0)
            std::printf(
                ", time x%.1f for size x%.1f", checkSeconds[i] / checkSeconds[i - 1],
                static_cast<double>(transfer(i).size()) / static_cast<double>(transfer(i - 1).size()));
        std::printf("\n");
    }
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
