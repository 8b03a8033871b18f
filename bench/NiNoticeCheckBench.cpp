// A whole check of Lower Saxony change notices (read, formal check and rules through the gsni plug-in, as the
// host calls it) against a bare SAX parse of the same transfer document. The notices fill every group of the
// part "Aenderungsanzeige" and carry 1, 10 and 100 attachments of 515,000 base64 characters each; the
// largest is near the input limit of 52,428,800 bytes, its attachments together just below the limit of all
// attachments. After the runs the ratio to the bare parse, the growth per size and the peak heap of one
// check of each document are printed. Targets: at most 4 times the bare parse, linear growth.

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

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace iface = nubo::plugin2::iface;

namespace {

const std::vector<int> kAttachments{1, 10, 100};
constexpr std::size_t kContentCharacters = 515000;

std::string makeNotice(int attachments) {
    return bench::documents::notice(bench::documents::kLowerSaxonyNotice, attachments,
                                    std::string(kContentCharacters, 'A'));
}

const std::string& notice(std::size_t i) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(i);
    if (it == cache.end())
        it = cache.emplace(i, makeNotice(kAttachments[i])).first;
    return it->second;
}

// The plug-in as the host loads it.
bench::Plugin& plugin() {
    static bench::Plugin p("libgsni.so", "grundsteueraendazni");
    return p;
}

int wholeCheck(const std::string& xml) { return bench::checkDocument(plugin(), xml, true).code; }

std::map<std::size_t, double> bareSeconds, checkSeconds;
std::map<std::size_t, std::size_t> peakBytes;
std::map<std::size_t, int> codes;

using bench::timed;

void BM_BareSaxParseNotice(benchmark::State& st) {
    const std::size_t i = static_cast<std::size_t>(st.range(0));
    timed(st, bareSeconds[i], notice(i).size(), [&] { bareSaxParse(notice(i)); });
}

void BM_NiNoticeCheck(benchmark::State& st) {
    const std::size_t i = static_cast<std::size_t>(st.range(0));
    if (!plugin().factory) {
        st.SkipWithError("libgsni.so not found beside the benchmark (build the gsni target)");
        return;
    }
    wholeCheck(notice(i));  // the validator's one-time initialisation is not part of the check
    const std::size_t before = heap::live.load();
    heap::peak.store(before);
    codes[i] = wholeCheck(notice(i));
    peakBytes[i] = heap::peak.load() - before;
    timed(st, checkSeconds[i], notice(i).size(), [&] { benchmark::DoNotOptimize(wholeCheck(notice(i))); });
    st.counters["attachments"] = kAttachments[i];
}

BENCHMARK(BM_BareSaxParseNotice)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NiNoticeCheck)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (const std::string dir = bench::writeDocumentsDir(argc, argv); !dir.empty()) {
        std::vector<bench::NamedDocument> named;
        for (std::size_t i = 0; i < kAttachments.size(); ++i)
            named.push_back({"NiNoticeCheckBench-" + std::to_string(i) + ".xml",
                             std::to_string(kAttachments[i]) + " attachments", [i] { return notice(i); }});
        return bench::writeDocuments(dir, named);
    }
    xercesc::XMLPlatformUtils::Initialize();
    nubo::standin::setHostLogger(nullptr);  // no host logger: the plug-in logs nothing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (std::size_t i = 0; i < kAttachments.size(); ++i) {
        if (bareSeconds[i] <= 0 || checkSeconds[i] <= 0)
            continue;
        const double bytes = static_cast<double>(notice(i).size());
        std::printf(
            "Lower Saxony change notice, %d attachments, %zu bytes: result %d, check %.2f ms, bare parse "
            "%.2f "
            "ms, ratio %.2f (target <= 4.00), peak heap %.1f MB = %.1f x the document",
            kAttachments[i], notice(i).size(), codes[i], checkSeconds[i] * 1e3, bareSeconds[i] * 1e3,
            checkSeconds[i] / bareSeconds[i], static_cast<double>(peakBytes[i]) / 1e6,
            static_cast<double>(peakBytes[i]) / bytes);
        if (i > 0 && checkSeconds[i - 1] > 0)
            std::printf(", time x%.1f for size x%.1f", checkSeconds[i] / checkSeconds[i - 1],
                        bytes / static_cast<double>(notice(i - 1).size()));
        std::printf("\n");
    }
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
