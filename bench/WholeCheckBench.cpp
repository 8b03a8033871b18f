// A whole check of generated declarations (read, formal check and rules through the gswert plug-in, as the
// host calls it) against a bare SAX parse of the same transfer document. Sizes grow from 10 owners and 99
// parcel rows to 999 owners and 9,999 parcel rows, plus the largest size with all owners giving one
// identification number (the repetition rule reports every owner), with its parcels spread over 1,111
// municipalities, and with every parcel numbered 1 (the key-uniqueness rule reports every parcel). Every
// declaration has a complete header. Change notices with every group filled carry 1, 10 and 100 attachments
// of 30,000 bytes, and four of 9,675,000 bytes (together the limit of all attachments). After the runs the
// ratio to the bare parse, the growth per size and the peak heap of one check of each document are printed.
// Targets: at most 4 times the bare parse, linear growth, peak memory at most 10 times the document. Besides,
// the read of a document nested 100,000 levels deep, refused at once, against the read of one nested 256
// levels deep.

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
    // The parcels spread over this many municipalities of the agriculture annex; with sharedParcelNumber
    // every parcel has the number 1.
    int municipalities = 1;
    bool sharedParcelNumber = false;
};
const std::vector<Size> kSizes{{10, 99, false},   {100, 999, false},        {999, 9999, false},
                               {999, 9999, true}, {999, 9999, false, 1111}, {999, 9999, false, 1, true}};

// A declaration without errors with a complete header (see bench::documents::federal).
std::string makeTransfer(const Size& size) {
    return bench::documents::federal({.owners = size.owners,
                                      .sharedIdNumber = size.sharedIdNumber,
                                      .farmParcels = size.parcels,
                                      .municipalities = size.municipalities,
                                      .sharedParcelNumber = size.sharedParcelNumber,
                                      .completeHeader = true});
}

const std::string& transfer(std::size_t i) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(i);
    if (it == cache.end())
        it = cache.emplace(i, makeTransfer(kSizes[i])).first;
    return it->second;
}

// Change notices with every group of the part "Aenderungsanzeige" filled and attachments of the sizes given
// (zero bytes, in base64), and a feedback block.
struct NoticeSize {
    int attachments;
    std::size_t bytes;
};
const std::vector<NoticeSize> kNotices{{1, 30000}, {10, 30000}, {100, 30000}, {4, 9675000}};

std::string makeNotice(const NoticeSize& size) {
    return bench::documents::notice(bench::documents::kFederalNotice, size.attachments,
                                    bench::documents::base64Content(size.bytes));
}

const std::string& notice(std::size_t i) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(i);
    if (it == cache.end())
        it = cache.emplace(i, makeNotice(kNotices[i])).first;
    return it->second;
}

// The plug-in as the host loads it, with the change notice's service beside the declaration's.
struct Plugin : bench::Plugin {
    bench::ServiceFactory noticeFactory = factoryOf("grundsteueraendaz");
    Plugin() : bench::Plugin("libgswert.so", "grundsteuerwert") {}
};

Plugin& plugin() {
    static Plugin p;
    return p;
}

int wholeCheck(const std::string& xml, bool changeNotice = false) {
    return bench::checkDocument(plugin(), xml, true, changeNotice ? plugin().noticeFactory : nullptr).code;
}

std::map<std::size_t, double> bareSeconds, checkSeconds, noticeBareSeconds, noticeCheckSeconds;
std::map<std::size_t, std::size_t> checkPeakBytes, noticePeakBytes;
std::map<std::size_t, int> checkCodes, noticeCodes;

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
    wholeCheck(transfer(i));  // the validator's one-time initialisation is not part of the check
    const std::size_t before = heap::live.load();
    heap::peak.store(before);
    checkCodes[i] = wholeCheck(transfer(i));
    checkPeakBytes[i] = heap::peak.load() - before;
    timed(st, checkSeconds[i], transfer(i).size(),
          [&] { benchmark::DoNotOptimize(wholeCheck(transfer(i))); });
    st.counters["owners"] = kSizes[i].owners;
    st.counters["parcels"] = kSizes[i].parcels;
}

void BM_BareSaxParseNotice(benchmark::State& st) {
    const std::size_t i = static_cast<std::size_t>(st.range(0));
    timed(st, noticeBareSeconds[i], notice(i).size(), [&] { bareSaxParse(notice(i)); });
}

void BM_NoticeCheck(benchmark::State& st) {
    const std::size_t i = static_cast<std::size_t>(st.range(0));
    if (!plugin().noticeFactory) {
        st.SkipWithError("libgswert.so not found beside the benchmark (build the gswert target)");
        return;
    }
    wholeCheck(notice(i), true);
    const std::size_t before = heap::live.load();
    heap::peak.store(before);
    noticeCodes[i] = wholeCheck(notice(i), true);
    noticePeakBytes[i] = heap::peak.load() - before;
    timed(st, noticeCheckSeconds[i], notice(i).size(),
          [&] { benchmark::DoNotOptimize(wholeCheck(notice(i), true)); });
    st.counters["attachments"] = kNotices[i].attachments;
}

BENCHMARK(BM_BareSaxParse)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeCheck)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSaxParseNotice)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoticeCheck)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A transfer document whose elements nest `depth` levels deep: the payload's GW1 holds a chain of groups.
std::string makeNestedTransfer(std::size_t depth) {
    const std::size_t chain = depth > 6 ? depth - 6 : 0;
    std::string open, close;
    open.reserve(chain * 7);
    close.reserve(chain * 8);
    for (std::size_t i = 0; i < chain; ++i) {
        open += "<Ebene>";
        close += "</Ebene>";
    }
    const std::string& sample = transfer(0);
    std::string xml = sample.substr(0, sample.find("<GW1>") + 5) + open + "1" + close;
    return xml + sample.substr(sample.find("</GW1>"));
}

std::map<int64_t, double> readSeconds;
std::map<int64_t, int> readCodes;

int readOnly(const std::string& xml) {
    nubo::standin::StandInHostData data(xml);
    std::unique_ptr<iface::IQuarinDataProcessingService> service(
        plugin().factory(new nubo::standin::StandInHostContext()));
    return service->read(&data);
}

// Reading a document nested 256 levels deep against one of 100,000 levels, which is refused at level 257.
void BM_ReadNested(benchmark::State& st) {
    if (!plugin().factory) {
        st.SkipWithError("libgswert.so not found beside the benchmark (build the gswert target)");
        return;
    }
    const std::string xml = makeNestedTransfer(static_cast<std::size_t>(st.range(0)));
    readCodes[st.range(0)] = readOnly(xml);
    timed(st, readSeconds[st.range(0)], xml.size(), [&] { benchmark::DoNotOptimize(readOnly(xml)); });
}

BENCHMARK(BM_ReadNested)->Arg(256)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (const std::string dir = bench::writeDocumentsDir(argc, argv); !dir.empty()) {
        std::vector<bench::NamedDocument> named;
        for (std::size_t i = 0; i < kSizes.size(); ++i)
            named.push_back({"WholeCheckBench-" + std::to_string(i) + ".xml",
                             std::to_string(kSizes[i].owners) + " owners", [i] { return transfer(i); }});
        for (std::size_t i = 0; i < kNotices.size(); ++i)
            named.push_back({"WholeCheckBench-notice-" + std::to_string(i) + ".xml",
                             std::to_string(kNotices[i].attachments) + " attachments",
                             [i] { return notice(i); }});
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
        std::printf(
            "%d owners%s, %d parcels%s%s, %zu bytes: result %d, check %.2f ms, bare parse %.2f ms, ratio "
            "%.2f (target <= 4.00), peak heap %.1f MB = %.1f x the document (target <= 10)",
            kSizes[i].owners, kSizes[i].sharedIdNumber ? " sharing one identification number" : "",
            kSizes[i].parcels,
            kSizes[i].municipalities > 1
                ? (" in " + std::to_string(kSizes[i].municipalities) + " municipalities").c_str()
                : "",
            kSizes[i].sharedParcelNumber ? " sharing one parcel number" : "", transfer(i).size(),
            checkCodes[i], checkSeconds[i] * 1e3, bareSeconds[i] * 1e3, checkSeconds[i] / bareSeconds[i],
            static_cast<double>(checkPeakBytes[i]) / 1e6, static_cast<double>(checkPeakBytes[i]) / bytes);
        if (i > 0 && i < 3 && checkSeconds[i - 1] > 0)
            std::printf(
                ", time x%.1f for size x%.1f", checkSeconds[i] / checkSeconds[i - 1],
                static_cast<double>(transfer(i).size()) / static_cast<double>(transfer(i - 1).size()));
        std::printf("\n");
    }
    for (std::size_t i = 0; i < kNotices.size(); ++i) {
        if (noticeBareSeconds[i] <= 0 || noticeCheckSeconds[i] <= 0)
            continue;
        const double bytes = static_cast<double>(notice(i).size());
        std::printf(
            "change notice, %d attachments of %zu bytes, %zu bytes: result %d, check %.2f ms, bare parse "
            "%.2f "
            "ms, ratio %.2f (target <= 4.00), peak heap %.1f MB = %.1f x the document",
            kNotices[i].attachments, kNotices[i].bytes, notice(i).size(), noticeCodes[i],
            noticeCheckSeconds[i] * 1e3, noticeBareSeconds[i] * 1e3,
            noticeCheckSeconds[i] / noticeBareSeconds[i], static_cast<double>(noticePeakBytes[i]) / 1e6,
            static_cast<double>(noticePeakBytes[i]) / bytes);
        if (i > 0 && i < 3 && noticeCheckSeconds[i - 1] > 0)
            std::printf(", time x%.1f for size x%.1f", noticeCheckSeconds[i] / noticeCheckSeconds[i - 1],
                        bytes / static_cast<double>(notice(i - 1).size()));
        std::printf("\n");
    }

    for (const auto& [depth, seconds] : readSeconds)
        std::printf(
            "transfer document nested %lld levels deep: read result %d in %.3f ms (%.1f x the read of 256 "
            "levels)\n",
            static_cast<long long>(depth), readCodes[depth], seconds * 1e3,
            readSeconds.count(256) && readSeconds[256] > 0 ? seconds / readSeconds[256] : 0.0);
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
