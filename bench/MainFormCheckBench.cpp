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
//   bench_WholeCheckBench --write-documents=DIR   writes the documents (and a small one) into DIR and ends

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "BareSaxParse.h"
#include "HeapCounter.h"
#include "PluginUnderTest.h"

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

// A declaration of a built plot whose parcels are listed on the main form: every row with Gemarkung, parcel
// number, area, a share of 1/1 and the land value it belongs to; the property annex gives the sum of the
// areas, so the area-sum condition holds. Owners give salutation, name, date of birth, address and their
// share. Its findings are the hints on details a declaration may leave out; with sharedIdNumber every owner
// gives the same identification number.
std::string makeTransfer(const Document& d) {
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
        "<GW1><Ang_Feststellung><E7401311>1</E7401311><E7401310>1</E7401310></"
        "Ang_Feststellung><Lage><E7401124>"
        "Hauptstra&#223;e</E7401124><E7401125>1</E7401125><E7401121>10115</E7401121><E7401122>Berlin</"
        "E7401122></Lage>"
        "<Eigentumsverh><E7401340>7</E7401340></Eigentumsverh>";
    xml.reserve(static_cast<std::size_t>(d.owners) * 520 + static_cast<std::size_t>(d.parcels) * 140 + 4096);
    const std::string shareDenominator = std::to_string(d.owners);
    for (int i = 1; i <= d.owners; ++i) {
        const std::string n = std::to_string(i);
        xml += "<Eigentuemer><Beteiligter>" + n + "</Beteiligter><E7404510>03</E7404510><E7404518>" +
               (i % 28 + 1 < 10 ? "0" : "") + std::to_string(i % 28 + 1) + ".0" + std::to_string(i % 9 + 1) +
               "." + std::to_string(1930 + i % 70) +
               "</E7404518><E7404513>Mustermann</E7404513><E7404511>Erika " + n +
               "</E7404511><E7404524>Musterstra&#223;e</E7404524><E7404525>" + std::to_string(i % 200 + 1) +
               "</E7404525><E7404540>10115</E7404540><E7404522>Berlin</E7404522>" +
               std::string(d.sharedIdNumber ? "<E7404519>86095742719</E7404519>" : "") +
               "<Anteil><E7404570>1</E7404570><E7404571>" + shareDenominator +
               "</E7404571></Anteil></Eigentuemer>";
    }
    xml += "<Gemarkungen>";
    long long areaSum = 0;
    for (int i = 1; i <= d.parcels; ++i) {
        const int area = 50 + i % 950;
        areaSum += area;
        xml += "<Einz><E7401141>Mitte</E7401141><E7401144>" + std::to_string(i % 99999 + 1) +
               "</E7401144><E7411001>" + std::to_string(area) +
               "</E7411001><E7410702>1</E7410702><E7410703>1</E7410703><E7410704>1</E7410704></Einz>";
    }
    xml += "</Gemarkungen></GW1><GW2><Ang_Grund><Ang_Flaeche><E7403010>" + std::to_string(areaSum) +
           "</E7403010></Ang_Flaeche></Ang_Grund></GW2><Vorsatz><Zeitraum>2022</Zeitraum></Vorsatz></E88>"
           "</Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
    return xml;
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

int writeDocuments(const std::string& dir) {
    std::vector<Document> all = kDocuments;
    all.push_back(kSmallDocument);
    for (const Document& d : all) {
        const std::string path = dir + "/" + d.file;
        std::ofstream out(path, std::ios::binary);
        const std::string xml = makeTransfer(d);
        if (!out.write(xml.data(), static_cast<std::streamsize>(xml.size()))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %d owners, %d parcel rows, %zu bytes\n", path.c_str(), d.owners, d.parcels,
                    xml.size());
    }
    return 0;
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
    static const char kWrite[] = "--write-documents=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kWrite, sizeof kWrite - 1) == 0)
            return writeDocuments(argv[i] + sizeof kWrite - 1);
    xercesc::XMLPlatformUtils::Initialize();
    nubo::standin::setHostLogger(nullptr);  // no host logger: the plug-in logs nothing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printSummary();
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
