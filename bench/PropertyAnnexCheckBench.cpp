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
#include "HeapCounter.h"
#include "PluginUnderTest.h"
#include "PropertyAnnexFixture.h"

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

// A declaration without errors, so the run measures the check of valid data (its only findings are the hints
// on details a declaration may leave out, such as house numbers, about four per owner):
// land and forestry with its parcels in GW3, a known Gemarkung, owners with salutation and address, Flur
// numbers within their three digits.
// With sharedIdNumber every owner gives the same identification number, so GW1_1013 reports each of them.
// With buildings, the declaration carries the largest property annex with that many buildings of each kind.
std::string makeTransfer(int owners, int parcels, bool sharedIdNumber, int buildings) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quarin "
        "xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" "
        "version=\"11\"><TransferHeader "
        "version=\"11\"><Verfahren>QuarinErklaerung</Verfahren><DatenArt>Grundsteuerwert"
        "</DatenArt><Vorgang>send-Auth</Vorgang></TransferHeader><DatenTeil><Nutzdatenblock><NutzdatenHeader "
        "version=\"11\"><NutzdatenTicket>B-1</NutzdatenTicket><Empfaenger "
        "id=\"F\">1121</Empfaenger></NutzdatenHeader>"
        "<Nutzdaten><E88 xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerwert/e88/v2\" "
        "version=\"2\">"
        "<GW1><Ang_Feststellung><E7401311>2</E7401311><E7401310>3</E7401310></"
        "Ang_Feststellung><Lage><E7401124>"
        "Hauptstra&#223;e</E7401124><E7401121>10115</E7401121><E7401122>Berlin</E7401122></Lage>"
        "<Eigentumsverh><E7401340>7</E7401340></Eigentumsverh>";
    for (int i = 1; i <= owners; ++i) {
        const std::string n = std::to_string(i);
        xml += "<Eigentuemer><Beteiligter>" + n +
               "</Beteiligter><E7404510>02</E7404510><E7404511>Mustermann " + n +
               "</E7404511><E7404524>Musterstra&#223;e</E7404524><E7404540>10115</E7404540>"
               "<E7404522>Berlin</E7404522>" +
               std::string(sharedIdNumber ? "<E7404519>86095742719</E7404519>" : "") +
               "<Anteil><E7404570>1</E7404570><E7404571>" + std::to_string(owners) +
               "</E7404571></Anteil></Eigentuemer>";
    }
    xml += "</GW1><GW3><Ang_Grundsteuerwert><Ang_Flurstuecke>";
    for (int i = 1; i <= parcels; ++i) {
        const std::string n = std::to_string(i);
        xml += "<Flurstueck><FlurstueckNr>" + n + "</FlurstueckNr><E7402111>110101</E7402111><E7402112>" +
               std::to_string((i - 1) % 999 + 1) + "</E7402112><E7402113>" + std::to_string(i * 7) +
               "</E7402113><E7402114>120</E7402114></Flurstueck>";
    }
    xml += "</Ang_Flurstuecke></Ang_Grundsteuerwert></GW3>";
    if (buildings > 0)
        xml += bench::propertyAnnex(buildings, buildings);
    xml +=
        "<Vorsatz><Zeitraum>2025</Zeitraum></Vorsatz></E88>"
        "</Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
    return xml;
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
