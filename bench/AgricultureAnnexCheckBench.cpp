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

// Variants of the full annexes: as described at fullAnnexes; every parcel in a listing of its own, all naming
// one municipality (every listing reported as repeated); every agricultural row with yield index 0 (a hint
// each); and one arbour without allotment land.
enum class Annex { full, oneParcelListings, zeroYields, arbour };
const char* const kAnnexNames[]{"full agriculture and livestock annexes",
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

// The agriculture and livestock annexes: parcels numbered without gaps, all but nine in the first of ten
// municipality listings, each with one to three usage rows ("1" with area and yield, "2" and "5" with area)
// and one with 99; a Flur where the state asks for one; a livestock annex with every field, its owned area
// the sum of the agricultural usage areas. Without errors.
std::string fullAnnexes(int parcels, Annex variant) {
    const char* const places[][4]{{"BE", "Berlin", "Charlottenburg", "110101"},
                                  {"SH", "Aasbüttel", "Oldenbüttel", "012091"},
                                  {"SH", "Kiel", "Kiel", "010101"},
                                  {"SH", "Lübeck", "Lübeck", "010301"},
                                  {"NI", "Hannover", "Linden", "030503"},
                                  {"HB", "Bremen", "Vegesack", "040131"},
                                  {"NW", "Köln", "Deutz", "050101"},
                                  {"HE", "Kassel", "Kassel", "060501"},
                                  {"BY", "München", "Schwabing", "090103"},
                                  {"TH", "Jena", "Jena", "160201"}};
    const char* const codes[]{"1", "2", "5"};
    long agricultural = 0;
    std::string xml = "<GW3>";
    const bool oneParcelEach = variant == Annex::oneParcelListings;
    const int listings = oneParcelEach ? parcels : 10;
    for (int listing = 0, parcel = 1; listing < listings; ++listing) {
        const char* const* at = places[oneParcelEach ? 0 : listing];
        const bool flur = std::string(at[0]) != "BY";
        xml += std::string("<Ang_Grundsteuerwert><Ang_Gemeinde><Bundesland_GW3>") + at[0] +
               "</Bundesland_GW3><E7402118>" + at[1] + "</E7402118></Ang_Gemeinde><Ang_Flurstuecke>";
        for (const int last = listing == 0 && !oneParcelEach ? parcels - 9 : parcel; parcel <= last;
             ++parcel) {
            const int rows = parcel == 4711 ? 99 : 1 + parcel % 3;
            std::string usages;
            int official = 5;
            for (int r = 0; r < rows; ++r) {
                const std::string area = std::to_string(10 + (parcel + r) % 7);
                const std::string yield = variant == Annex::zeroYields ? "0" : area;
                const char* code =
                    variant == Annex::arbour && parcel == parcels && r == 0 ? "14" : codes[r % 3];
                official += 10 + (parcel + r) % 7;
                usages += std::string("<Nutzung><E7402121>") + code + "</E7402121><E7402122>" + area +
                          "</E7402122>" +
                          (r % 3 == 0 && code[1] == 0 ? "<E7402123>" + yield + "</E7402123>" : "") +
                          "</Nutzung>";
                agricultural += r % 3 == 0 && code[1] == 0 ? 10 + (parcel + r) % 7 : 0;
            }
            xml += "<Flurstueck><FlurstueckNr>" + std::to_string(parcel) + "</FlurstueckNr><E7402119>" +
                   at[2] + "</E7402119><E7402111>" + at[3] + "</E7402111>" +
                   (flur ? "<E7402112>1</E7402112>" : "") + "<E7402113>" + std::to_string(parcel % 997 + 1) +
                   "</E7402113><E7402115>" + std::to_string(official) + "</E7402115>" + usages +
                   "</Flurstueck>";
        }
        xml += "</Ang_Flurstuecke></Ang_Grundsteuerwert>";
    }
    auto fields = [](std::initializer_list<std::pair<int, int>> ranges, const char* value) {
        std::string out;
        for (const auto& [from, to] : ranges)
            for (int field = from; field <= to; ++field)
                out += "<E" + std::to_string(field) + ">" + value + "</E" + std::to_string(field) + ">";
        return out;
    };
    const std::string owned = std::to_string(agricultural);
    return xml + "</GW3><GW3A><Landw_Nutzung><E7402211>" + owned +
           "</E7402211><E7402212>0</E7402212><E7402213>0" + "</E7402213><E7450401>" + owned +
           "</E7450401></Landw_Nutzung><Tierarten_Durchschnitt>" +
           fields({{7402221, 7402241}, {7402250, 7402250}}, "2") +
           "</Tierarten_Durchschnitt><Tierarten_Erzeugung>" +
           fields({{7402251, 7402262}, {7402271, 7402277}}, "1") + "</Tierarten_Erzeugung><Zukauf>" +
           fields({{7402281, 7402285}}, "2") + "</Zukauf></GW3A>";
}

// The generated declaration of 999 owners with the annexes in place of its parcel list.
std::string makeTransfer(int parcels, Annex annex) {
    std::string xml = bench::makeTransfer(kOwners, 0, false);
    const std::size_t from = xml.find("<GW3>");
    const std::size_t to = xml.find("</GW3>") + 6;
    return xml.replace(from, to - from, fullAnnexes(parcels, annex));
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
