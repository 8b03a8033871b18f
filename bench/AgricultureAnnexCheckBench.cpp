// A whole check of the declaration of 999 owners with the largest agriculture and livestock annexes (read,
// formal check and rules through the gswert plug-in, as the host calls it) against a bare SAX parse of the
// same transfer document: 9,999 and 99,999 parcels, errors only and with hints, and three variants. After the
// runs the ratio to the bare parse, the growth per size and the peak heap of one check of each document are
// printed. Targets: at most 4 times the bare parse for errors only, 5 times with hints, linear growth, peak
// memory at most 10 times the document.

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "BareSaxParse.h"
#include "GeneratedDeclarations.h"
#include "HeapCounter.h"
#include "WriteDocuments.h"

#include "standin/Factories.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::plugin;
using bench::timed;

// Variants of the full annexes (bench::documents::agricultureAnnexes): the full annexes; every parcel in a
// listing of its own, all naming one municipality (every listing reported as repeated); every agricultural
// row with yield index 0 (a hint each); and one arbour without allotment land.
using Annex = bench::documents::Agriculture;
const char* const kAnnexNames[]{"", "full agriculture and livestock annexes",
                                "listings of one parcel in one municipality",
                                "agricultural rows of yield index 0", "full annexes with an arbour"};

struct Size {
    int parcels;
    Annex annex;
    bool hints;
};
const std::vector<Size> kSizes{{9999, Annex::full, false},       {99999, Annex::full, false},
                               {99999, Annex::full, true},       {99999, Annex::oneParcelListings, false},
                               {99999, Annex::zeroYields, true}, {99999, Annex::arbour, true}};
constexpr int kOwners = 999;

// The declaration of 999 owners with the annexes in place of its parcel list.
std::string makeTransfer(int parcels, Annex annex) {
    return bench::documents::federal(
        {.owners = kOwners, .agriculture = annex, .agricultureParcels = parcels});
}

const std::string& transfer(std::size_t i) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(i);
    if (it == cache.end())
        it = cache.emplace(i, makeTransfer(kSizes[i].parcels, kSizes[i].annex)).first;
    return it->second;
}

int wholeCheck(const std::string& xml, bool hints) { return bench::checkDocument(plugin(), xml, hints).code; }

std::map<std::size_t, double> bareSeconds, checkSeconds;
std::map<std::size_t, std::size_t> checkPeakBytes;
std::map<std::size_t, int> checkCodes;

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
    st.counters["parcels"] = kSizes[i].parcels;
}

BENCHMARK(BM_BareSaxParse)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeCheck)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (const std::string dir = bench::writeDocumentsDir(argc, argv); !dir.empty()) {
        std::vector<bench::NamedDocument> named;
        for (std::size_t i = 0; i < kSizes.size(); ++i)
            named.push_back({"AgricultureAnnexCheckBench-" + std::to_string(i) + ".xml",
                             std::string(kAnnexNames[static_cast<int>(kSizes[i].annex)]),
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
        std::printf(
            "%d owners, %d parcels in %s, %s, %zu bytes: result %d, check %.2f ms, bare parse %.2f ms, "
            "ratio %.2f (target <= %s), peak heap %.1f MB = %.1f x the document (target <= 10)",
            kOwners, size.parcels, kAnnexNames[static_cast<int>(size.annex)],
            size.hints ? "errors and hints" : "errors only", transfer(i).size(), checkCodes[i],
            checkSeconds[i] * 1e3, bareSeconds[i] * 1e3, checkSeconds[i] / bareSeconds[i],
            size.hints ? "5.00" : "4.00", static_cast<double>(checkPeakBytes[i]) / 1e6,
            static_cast<double>(checkPeakBytes[i]) / bytes);
        if (i > 0 && size.hints == kSizes[i - 1].hints && size.annex == kSizes[i - 1].annex &&
            checkSeconds[i - 1] > 0)
            std::printf(
                ", time x%.1f for size x%.1f", checkSeconds[i] / checkSeconds[i - 1],
                static_cast<double>(transfer(i).size()) / static_cast<double>(transfer(i - 1).size()));
        std::printf("\n");
    }
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
