// A whole check of generated declarations (read, formal check and rules through the gswert plug-in, as the
// host calls it) against a bare SAX parse of the same transfer document. Sizes grow from 10 owners and 99
// parcel rows to 999 owners and 9,999 parcel rows, plus the largest size with all owners giving one
// identification number (the repetition rule reports every owner). After the runs the ratio to the bare parse,
// the growth per size and the peak heap of one check of each document are printed. Targets: at most 4 times
// the bare parse, linear growth, peak memory at most 10 times the document.

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "BareSaxParse.h"
#include "GeneratedDeclarations.h"

#include "nuboapi/PluginRegistry.h"
#include "nuboapi/Services.h"
#include "standin/Factories.h"
#include "standin/ReferenceData.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInPluginRegistry.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace iface = nubo::plugin2::iface;

// Heap accounting: every operator new of the process (the plug-in's and Xerces' included) goes through these,
// so the peak of live bytes during one check can be read.
namespace heap {
std::atomic<std::size_t> live{0}, peak{0};
void* allocate(std::size_t size) {
    void* p = std::malloc(size + 16);
    if (p == nullptr)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = size;
    const std::size_t now = live.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
    return static_cast<char*>(p) + 16;
}
void release(void* p) {
    if (p == nullptr)
        return;
    char* base = static_cast<char*>(p) - 16;
    live.fetch_sub(*reinterpret_cast<std::size_t*>(base), std::memory_order_relaxed);
    std::free(base);
}
} // namespace heap

namespace {

using bench::kSizes;
using bench::plugin;
using bench::timed;
using bench::transfer;

int wholeCheck(const std::string& xml) {
    nubo::standin::StandInHostData data(xml);
    data.options.fehlerPruefung = true;
    data.options.hinweisPruefung = true;
    nubo::standin::StandInResultList results;
    std::unique_ptr<iface::IQuarinDataProcessingService> service(plugin().factory(new nubo::standin::StandInHostContext()));
    int code = service->read(&data);
    if (code == 0)
        code = service->process(&data, &plugin().defdaten, &results);
    return code;
}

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
    wholeCheck(transfer(i));  // the validator's one-time initialisation is not part of the check
    const std::size_t before = heap::live.load();
    heap::peak.store(before);
    checkCodes[i] = wholeCheck(transfer(i));
    checkPeakBytes[i] = heap::peak.load() - before;
    timed(st, checkSeconds[i], transfer(i).size(), [&] { benchmark::DoNotOptimize(wholeCheck(transfer(i))); });
    st.counters["owners"] = kSizes[i].owners;
    st.counters["parcels"] = kSizes[i].parcels;
}

BENCHMARK(BM_BareSaxParse)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeCheck)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

void* operator new(std::size_t size) { return heap::allocate(size); }
void* operator new[](std::size_t size) { return heap::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return heap::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return heap::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { heap::release(p); }
void operator delete[](void* p) noexcept { heap::release(p); }
void operator delete(void* p, std::size_t) noexcept { heap::release(p); }
void operator delete[](void* p, std::size_t) noexcept { heap::release(p); }

int main(int argc, char** argv) {
    xercesc::XMLPlatformUtils::Initialize();
    nubo::standin::setHostLogger(nullptr);  // no host logger: the plug-in logs nothing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        if (bareSeconds[i] <= 0 || checkSeconds[i] <= 0)
            continue;
        const double bytes = static_cast<double>(transfer(i).size());
        std::printf("%d owners%s, %d parcels, %zu bytes: result %d, check %.2f ms, bare parse %.2f ms, ratio %.2f "
                    "(target <= 4.00), peak heap %.1f MB = %.1f x the document (target <= 10)",
                    kSizes[i].owners, kSizes[i].sharedIdNumber ? " sharing one identification number" : "",
                    kSizes[i].parcels, transfer(i).size(), checkCodes[i], checkSeconds[i] * 1e3,
                    bareSeconds[i] * 1e3, checkSeconds[i] / bareSeconds[i],
                    static_cast<double>(checkPeakBytes[i]) / 1e6, static_cast<double>(checkPeakBytes[i]) / bytes);
        if (i > 0 && !kSizes[i].sharedIdNumber && checkSeconds[i - 1] > 0)
            std::printf(", time x%.1f for size x%.1f", checkSeconds[i] / checkSeconds[i - 1],
                        static_cast<double>(transfer(i).size()) / static_cast<double>(transfer(i - 1).size()));
        std::printf("\n");
    }
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
