// The print of generated declarations through the gswert plug-in (read and process with a print request, then
// the print run with the stand-in engine, PDF written) beside their whole check (read and process), from 10
// owners and 99 parcel rows to 999 owners and 9,999 parcel rows. After the runs the time of the print, its
// ratio to the check, the pages made and the growth per size are printed; the print should grow linearly.
// Beside it the print with an engine that renders nothing: the registration of the print classes and the
// print data with the ordered view of the block's repeated groups, whose share of the print is printed.

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "GeneratedDeclarations.h"

#include "nuboapi/PrintEngine.h"
#include "nuboapi/Services.h"
#include "standin/Factories.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInPrintContext.h"
#include "standin/StandInPrintEngine.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

namespace iface = nubo::plugin2::iface;
using bench::kSizes;
using bench::plugin;
using bench::timed;
using bench::transfer;

const std::string& pdfName() {
    static const std::string name = "/tmp/bench-print-" + std::to_string(::getpid()) + ".pdf";
    return name;
}

// Read, process with a print request and (when asked) print one document; the print's code, or the check's.
struct Run {
    nubo::standin::StandInHostData data;
    nubo::standin::StandInResultList results;
    std::unique_ptr<iface::IQuarinDataProcessingService> service;
    int code = 0;

    explicit Run(const std::string& xml) : data(xml) {
        data.options.fehlerPruefung = true;
        data.options.druck = true;
        data.options.pdfDateiName = pdfName();
        service.reset(plugin().factory(new nubo::standin::StandInHostContext()));
        code = service->read(&data);
        if (code == 0)
            code = service->process(&data, &plugin().defdaten, &results);
    }
    int print(iface::PrintEngine& engine) {
        nubo::standin::StandInPrintContext context(plugin().defdaten);
        return service->print(&data, &context, &engine);
    }
};

std::map<std::size_t, double> checkSeconds, printSeconds, orderSeconds;

// An engine that takes the print data (whose construction orders the block) and renders nothing.
class NoRendering final : public iface::PrintEngine {
public:
    int renderPdf(iface::HostData*, iface::IPrintDaten* printDaten, nubo::print2::ObjectFactory*,
                  const std::vector<std::pair<std::string, std::string>>&, const std::string&, bool,
                  std::vector<unsigned char>*, bool) override {
        return printDaten ? 0 : 1;
    }
};
std::map<std::size_t, int> printCodes, pages;

bool loaded(benchmark::State& st) {
    if (!plugin().factory)
        st.SkipWithError("libgswert.so not found beside the benchmark (build the gswert target)");
    return plugin().factory != nullptr;
}

void BM_Check(benchmark::State& st) {
    const std::size_t i = static_cast<std::size_t>(st.range(0));
    if (!loaded(st))
        return;
    Run warm(transfer(i));  // the validator's one-time initialisation is not part of the check
    timed(st, checkSeconds[i], 0, [&] { benchmark::DoNotOptimize(Run(transfer(i)).code); });
}

void BM_Print(benchmark::State& st) {
    const std::size_t i = static_cast<std::size_t>(st.range(0));
    if (!loaded(st))
        return;
    Run run(transfer(i));
    nubo::standin::StandInPrintEngine engine;
    printCodes[i] = run.print(engine);
    pages[i] = engine.lastPageCount();
    timed(st, printSeconds[i], 0, [&] { benchmark::DoNotOptimize(run.print(engine)); });
    st.counters["pages"] = pages[i];
}

void BM_PrintOrder(benchmark::State& st) {
    const std::size_t i = static_cast<std::size_t>(st.range(0));
    if (!loaded(st))
        return;
    Run run(transfer(i));
    NoRendering engine;
    timed(st, orderSeconds[i], 0, [&] { benchmark::DoNotOptimize(run.print(engine)); });
}

BENCHMARK(BM_Check)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintOrder)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Print)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    xercesc::XMLPlatformUtils::Initialize();
    nubo::standin::setHostLogger(nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (std::size_t i = 0; i < 3; ++i) {
        if (checkSeconds[i] <= 0 || printSeconds[i] <= 0)
            continue;
        std::printf(
            "%d owners, %d parcels: print %.1f ms (result %d, %d pages, PDF included), check %.1f ms, "
            "print/check %.2f",
            kSizes[i].owners, kSizes[i].parcels, printSeconds[i] * 1e3, printCodes[i], pages[i],
            checkSeconds[i] * 1e3, printSeconds[i] / checkSeconds[i]);
        if (i > 0 && printSeconds[i - 1] > 0)
            std::printf(
                ", print time x%.1f for size x%.1f", printSeconds[i] / printSeconds[i - 1],
                static_cast<double>(transfer(i).size()) / static_cast<double>(transfer(i - 1).size()));
        if (orderSeconds[i] > 0)
            std::printf(", ordered view and registration %.1f ms (%.1f %% of the print)",
                        orderSeconds[i] * 1e3, 100 * orderSeconds[i] / printSeconds[i]);
        std::printf("\n");
    }
    std::remove(pdfName().c_str());
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
