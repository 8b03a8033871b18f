// A whole check of generated declarations (read, formal check and rules through the gswert plug-in, as the
// host calls it) against a bare SAX parse of the same transfer document. Sizes grow from 10 owners and 99
// parcel rows to 999 owners and 9,999 parcel rows, plus the largest size with all owners giving one
// identification number (the repetition rule reports every owner). After the runs the ratio to the bare parse,
// the growth per size and the peak heap of one check of each document are printed. Targets: at most 4 times
// the bare parse, linear growth, peak memory at most 10 times the document.

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "BareSaxParse.h"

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

// Variants of the full annexes: as described at fullAnnexes; every parcel in a listing of its own, all naming
// one municipality (every listing reported as repeated); every agricultural row with yield index 0 (a hint
// each); and one arbour without allotment land.
enum class Annex { none, full, oneParcelListings, zeroYields, arbour };
const char* const kAnnexNames[]{"", "full agriculture and livestock annexes", "listings of one parcel in one municipality",
                                "agricultural rows of yield index 0", "full annexes with an arbour"};

struct Size {
    int owners, parcels;
    bool sharedIdNumber;
    // With an annex, GW3 is the largest agriculture annex of that many parcels, and GW3A is full.
    Annex annex = Annex::none;
    bool hints = true;
};
const std::vector<Size> kSizes{{10, 99, false},
                               {100, 999, false},
                               {999, 9999, false},
                               {999, 9999, true},
                               {999, 9999, false, Annex::full, false},
                               {999, 99999, false, Annex::full, false},
                               {999, 99999, false, Annex::full, true},
                               {999, 99999, false, Annex::oneParcelListings, false},
                               {999, 99999, false, Annex::zeroYields, true},
                               {999, 99999, false, Annex::arbour, true}};

// The agriculture and livestock annexes: parcels numbered without gaps, all but nine in the first of ten
// municipality listings, each with one to three usage rows ("1" with area and yield, "2" and "5" with area)
// and one with 99; a Flur where the state asks for one; a livestock annex with every field, its owned area the
// sum of the agricultural usage areas. Without errors.
std::string fullAnnexes(int parcels, Annex variant) {
    const char* const places[][4]{{"BE", "Berlin", "Charlottenburg", "110101"}, {"SH", "Aasbüttel", "Oldenbüttel", "012091"},
                                  {"SH", "Kiel", "Kiel", "010101"},             {"SH", "Lübeck", "Lübeck", "010301"},
                                  {"NI", "Hannover", "Linden", "030503"},       {"HB", "Bremen", "Vegesack", "040131"},
                                  {"NW", "Köln", "Deutz", "050101"},            {"HE", "Kassel", "Kassel", "060501"},
                                  {"BY", "München", "Schwabing", "090103"},     {"TH", "Jena", "Jena", "160201"}};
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
        for (const int last = listing == 0 && !oneParcelEach ? parcels - 9 : parcel; parcel <= last; ++parcel) {
            const int rows = parcel == 4711 ? 99 : 1 + parcel % 3;
            std::string usages;
            int official = 5;
            for (int r = 0; r < rows; ++r) {
                const std::string area = std::to_string(10 + (parcel + r) % 7);
                const std::string yield = variant == Annex::zeroYields ? "0" : area;
                const char* code = variant == Annex::arbour && parcel == parcels && r == 0 ? "14" : codes[r % 3];
                official += 10 + (parcel + r) % 7;
                usages += std::string("<Nutzung><E7402121>") + code + "</E7402121><E7402122>" + area +
                          "</E7402122>" + (r % 3 == 0 && code[1] == 0 ? "<E7402123>" + yield + "</E7402123>" : "") +
                          "</Nutzung>";
                agricultural += r % 3 == 0 && code[1] == 0 ? 10 + (parcel + r) % 7 : 0;
            }
            xml += "<Flurstueck><FlurstueckNr>" + std::to_string(parcel) + "</FlurstueckNr><E7402119>" + at[2] +
                   "</E7402119><E7402111>" + at[3] + "</E7402111>" + (flur ? "<E7402112>1</E7402112>" : "") +
                   "<E7402113>" + std::to_string(parcel % 997 + 1) +
                   "</E7402113><E7402115>" + std::to_string(official) + "</E7402115>" + usages + "</Flurstueck>";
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
    return xml + "</GW3><GW3A><Landw_Nutzung><E7402211>" + owned + "</E7402211><E7402212>0</E7402212><E7402213>0" +
           "</E7402213><E7450401>" + owned + "</E7450401></Landw_Nutzung><Tierarten_Durchschnitt>" +
           fields({{7402221, 7402241}, {7402250, 7402250}}, "2") + "</Tierarten_Durchschnitt><Tierarten_Erzeugung>" +
           fields({{7402251, 7402262}, {7402271, 7402277}}, "1") + "</Tierarten_Erzeugung><Zukauf>" +
           fields({{7402281, 7402285}}, "2") + "</Zukauf></GW3A>";
}

// A declaration without errors, so the run measures the check of valid data (its only findings are the hints
// on details a declaration may leave out, such as house numbers, about four per owner):
// land and forestry with its parcels in GW3 (a known municipality, Gemarkung and district number, an official
// area), owners with salutation and address, Flur numbers within their three digits.
// With sharedIdNumber every owner gives the same identification number, so GW1_1013 reports each of them.
std::string makeTransfer(int owners, int parcels, bool sharedIdNumber, Annex annex) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quarin xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" "
        "version=\"11\"><TransferHeader version=\"11\"><Verfahren>ElsterErklaerung</Verfahren><DatenArt>Grundsteuerwert"
        "</DatenArt><Vorgang>send-Auth</Vorgang></TransferHeader><DatenTeil><Nutzdatenblock><NutzdatenHeader "
        "version=\"11\"><NutzdatenTicket>B-1</NutzdatenTicket><Empfaenger id=\"F\">1121</Empfaenger></NutzdatenHeader>"
        "<Nutzdaten><E88 xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerwert/e88/v2\" version=\"2\">"
        "<GW1><Ang_Feststellung><E7401311>2</E7401311><E7401310>3</E7401310></Ang_Feststellung><Lage><E7401124>"
        "Hauptstra&#223;e</E7401124><E7401121>10115</E7401121><E7401122>Berlin</E7401122></Lage>"
        "<Eigentumsverh><E7401340>7</E7401340></Eigentumsverh>";
    for (int i = 1; i <= owners; ++i) {
        const std::string n = std::to_string(i);
        xml += "<Eigentuemer><Beteiligter>" + n + "</Beteiligter><E7404510>02</E7404510><E7404511>Mustermann " + n +
               "</E7404511><E7404524>Musterstra&#223;e</E7404524><E7404540>10115</E7404540>"
               "<E7404522>Berlin</E7404522>" +
               std::string(sharedIdNumber ? "<E7404519>86095742719</E7404519>" : "") + "<Anteil><E7404570>1</E7404570><E7404571>" +
               std::to_string(owners) + "</E7404571></Anteil></Eigentuemer>";
    }
    xml += "</GW1>";
    if (annex != Annex::none)
        return xml + fullAnnexes(parcels, annex) +
               "<Vorsatz><Zeitraum>2025</Zeitraum></Vorsatz></E88></Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
    xml += "<GW3><Ang_Grundsteuerwert><Ang_Gemeinde><Bundesland_GW3>BE</Bundesland_GW3><E7402118>Berlin</E7402118>"
           "</Ang_Gemeinde><Ang_Flurstuecke>";
    for (int i = 1; i <= parcels; ++i) {
        const std::string n = std::to_string(i);
        xml += "<Flurstueck><FlurstueckNr>" + n + "</FlurstueckNr><E7402119>Charlottenburg</E7402119><E7402111>110101"
               "</E7402111><E7402112>" + std::to_string((i - 1) % 999 + 1) + "</E7402112><E7402113>" +
               std::to_string(i * 7) + "</E7402113><E7402114>120</E7402114><E7402115>120</E7402115></Flurstueck>";
    }
    xml += "</Ang_Flurstuecke></Ang_Grundsteuerwert></GW3><Vorsatz><Zeitraum>2025</Zeitraum></Vorsatz></E88>"
           "</Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
    return xml;
}

const std::string& transfer(std::size_t i) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(i);
    if (it == cache.end())
        it = cache.emplace(i, makeTransfer(kSizes[i].owners, kSizes[i].parcels, kSizes[i].sharedIdNumber,
                                                  kSizes[i].annex)).first;
    return it->second;
}

// The plug-in as the host loads it.
struct Plugin {
    void* handle = nullptr;
    iface::IQuarinDataProcessingService* (*factory)(iface::HostContext*) = nullptr;
    nubo::standin::ReferenceData defdaten;
    Plugin() {
        std::vector<char> exe(4096);
        const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size() - 1);
        std::string dir(exe.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
        dir = dir.substr(0, dir.rfind('/'));
        handle = ::dlopen((dir + "/../lib/libgswert.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        nubo::standin::StandInPluginRegistry registry;
        reinterpret_cast<bool (*)(iface::PluginRegistry*)>(::dlsym(handle, "nubo_plugin2_initialize"))(&registry);
        factory = reinterpret_cast<decltype(factory)>(::dlsym(handle, "nubo_plugin_get_dataprocessing_service_grundsteuerwert"));
        defdaten = nubo::standin::ReferenceData::fromFile(nubo::standin::ReferenceData::defaultFixturePath());
    }
};

Plugin& plugin() {
    static Plugin p;
    return p;
}

int wholeCheck(const std::string& xml, bool hints = true) {
    nubo::standin::StandInHostData data(xml);
    data.options.fehlerPruefung = true;
    data.options.hinweisPruefung = hints;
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

template <typename F>
void timed(benchmark::State& st, double& total, std::size_t bytes, F f) {
    int64_t runs = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : st) {
        f();
        ++runs;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    total = elapsed.count() / static_cast<double>(runs > 0 ? runs : 1);
    st.SetBytesProcessed(runs * static_cast<int64_t>(bytes));
}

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
    timed(st, checkSeconds[i], transfer(i).size(), [&] { benchmark::DoNotOptimize(wholeCheck(transfer(i), hints)); });
    st.counters["owners"] = kSizes[i].owners;
    st.counters["parcels"] = kSizes[i].parcels;
}

BENCHMARK(BM_BareSaxParse)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeCheck)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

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
        const Size& size = kSizes[i];
        std::printf("%d owners%s, %d %s%s, %s, %zu bytes: result %d, check %.2f ms, bare parse %.2f ms, ratio %.2f "
                    "(target <= %s), peak heap %.1f MB = %.1f x the document (target <= 10)",
                    size.owners, size.sharedIdNumber ? " sharing one identification number" : "",
                    size.parcels, size.annex != Annex::none ? "parcels in " : "parcels",
                    kAnnexNames[static_cast<int>(size.annex)],
                    size.hints ? "errors and hints" : "errors only", transfer(i).size(), checkCodes[i],
                    checkSeconds[i] * 1e3, bareSeconds[i] * 1e3, checkSeconds[i] / bareSeconds[i],
                    size.hints ? "5.00" : "4.00", static_cast<double>(checkPeakBytes[i]) / 1e6,
                    static_cast<double>(checkPeakBytes[i]) / bytes);
        const Size* before = i > 0 ? &kSizes[i - 1] : nullptr;
        if (before && !size.sharedIdNumber && !before->sharedIdNumber && size.hints == before->hints &&
            size.annex == before->annex && checkSeconds[i - 1] > 0)
            std::printf(", time x%.1f for size x%.1f", checkSeconds[i] / checkSeconds[i - 1],
                        static_cast<double>(transfer(i).size()) / static_cast<double>(transfer(i - 1).size()));
        std::printf("\n");
    }
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
