// Reads a declaration payload of 999 owners and 9,999 parcel rows with the payload reader and compares it
// with a bare SAX parse of the same bytes (a handler that does nothing). The reader is one SAX pass; its
// cost should stay within three times the bare parse. The ratio is printed after the runs, and the time of a
// payload nested 100,000 levels deep, refused at once, against one nested 256 levels deep.

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "BareSaxParse.h"

#include "rules/payload/DatenImpl.h"
#include "rules/payload/ISteuerungsInformation.h"
#include "rules/payload/JXMLReader.h"
#include "rules/payload/LoggerImpl.h"
#include "rules/payload/XMLException.h"
#include "testsupport/PayloadTestDoubles.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace quarinrules_54_0;

namespace {

// Writes owners 1 to 999 and parcel rows 1 to 9,999. The running number goes into several values
// of each row, so most rows differ in content while their structure stays the same.
std::string makePayload() {
    std::string xml =
        "<E88 xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerwert/e88/v2\" version=\"2\">"
        "<Vorsatz><Bundesfinanzamtsnummer>9198</Bundesfinanzamtsnummer><Zeitraum>2022</Zeitraum>"
        "</Vorsatz><GW1>";
    for (int i = 1; i <= 999; ++i) {
        const std::string n = std::to_string(i);
        xml += "<Eigentuemer><Beteiligter>" + n + "</Beteiligter><E7404510>Mustermann " + n +
               "</E7404510><E7404511>02</E7404511><E7404519>Musterstra&#223;e " + n +
               "</E7404519><Anteil><E7404570>1</E7404570><E7404571>" + n +
               "</E7404571></Anteil></Eigentuemer>";
    }
    xml += "</GW1><GW3><Ang_Flurstuecke>";
    for (int i = 1; i <= 9999; ++i) {
        const std::string n = std::to_string(i);
        xml += "<Flurstueck><FlurstueckNr>" + n +
               "</FlurstueckNr><E7411001>Braunschweig</E7411001>"
               "<E7411002>Lehndorf</E7411002><E7411003>" +
               n + "</E7411003><E7411004>" + std::to_string(i * 7) +
               "</E7411004><E7411005>120</E7411005></Flurstueck>";
    }
    xml += "</Ang_Flurstuecke></GW3></E88>";
    return xml;
}

// Built once at the first call and shared by the benchmarks and the closing report, so they all
// work on the same bytes.
const std::string& payload() {
    static const std::string xml = makePayload();
    return xml;
}

// A sink that only counts, so that the reading itself is measured.
class CountingDaten : public IDaten {
public:
    std::string getWert(const IIdentifier&) const override { return std::string(); }
    std::string getIndexPfad(const IIdentifier& id) const override { return id.getPfadName(); }
    IDatenIterator* iterator() const override { return nullptr; }
    // Adds the number of indices and the length of the value, so a value of three characters under
    // two indices adds 5. Both arguments are looked at, but nothing is stored.
    void addWert(const IIdentifier& id, std::string value) override {
        count += id.getIndizes().size() + value.size();
    }
    std::size_t count = 0;
};

// Reads the payload once into a fresh sink and returns the number of reported errors, which gives
// the benchmark a result to keep alive. The sink is created and destroyed inside the call, so for
// DatenImpl the time includes filling and freeing the map. An XMLException passes through to the
// caller; readNested relies on that.
template <typename Sink>
std::size_t readPayload(const std::string& xml) {
    // Static, so each sink type sets up its reader once and later calls measure reading alone. The
    // root element named here has to match the one the payload builders write.
    static const JXMLReader reader({.datenart = "Grundsteuerwert", .rootElementName = "E88"});
    testdoubles::SteuerungsInformation steuerung;
    Sink daten;
    LoggerImpl silent;
    std::vector<Einlesefehler> errors;
    // The target holds plain pointers to the locals above, which live until read has returned.
    XMLReaderTarget target;
    target.steuerungsInformation = &steuerung;
    target.daten = &daten;
    reader.read(xml, target, &silent, &errors);
    return errors.size();
}

// Mean seconds of one run, written by timed. 0 means that the benchmark has not run, which main
// checks before it divides.
double bareSeconds = 0;
double readerSeconds = 0;
double storeSeconds = 0;

// Takes the time around the whole loop and divides by the runs. The total is assigned, not added
// up: the library may call a benchmark several times with growing iteration counts, and the mean
// of the last call is what remains. The throughput assumes that f reads payload() once.
template <typename F>
void timed(benchmark::State& st, double& total, F f) {
    int64_t runs = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : st) {
        f();
        ++runs;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    total = elapsed.count() / static_cast<double>(runs);
    st.SetBytesProcessed(runs * static_cast<int64_t>(payload().size()));
}

void BM_BareSaxParse(benchmark::State& st) {
    timed(st, bareSeconds, [] { bareSaxParse(payload()); });
}

void BM_PayloadReader(benchmark::State& st) {
    timed(st, readerSeconds, [] { benchmark::DoNotOptimize(readPayload<CountingDaten>(payload())); });
}

// The same read as BM_PayloadReader with the real data map as sink, so the difference between the
// two is the cost of storing the values.
void BM_PayloadReaderIntoDataMap(benchmark::State& st) {
    timed(st, storeSeconds, [] { benchmark::DoNotOptimize(readPayload<DatenImpl>(payload())); });
}

// A payload whose elements nest `depth` levels deep, and its read: one of 100,000 levels is refused at level
// 257.
std::string makeNestedPayload(std::size_t depth) {
    // E88 and GW1 are the first two levels, which is why the loops start at 2: a depth of 256 adds
    // 254 inner elements, a depth of 100,000 adds 99,998. The single character of text sits in the
    // innermost one.
    std::string xml = "<E88 version=\"2\"><GW1>";
    for (std::size_t i = 2; i < depth; ++i)
        xml += "<Ebene>";
    xml += "1";
    for (std::size_t i = 2; i < depth; ++i)
        xml += "</Ebene>";
    return xml + "</GW1></E88>";
}

std::map<int64_t, double> nestedSeconds;
std::map<int64_t, bool> nestedRefused;

// True when the reader refused the payload with an XMLException. Other exceptions are not caught,
// so they are not mistaken for a refusal.
bool readNested(const std::string& xml) {
    try {
        readPayload<CountingDaten>(xml);
        return false;
    } catch (const XMLException&) {
        return true;
    }
}

// Keeps its own timing loop because timed would report the throughput of payload(), not of this
// document. The payload is built before the clock starts.
void BM_PayloadReaderNested(benchmark::State& st) {
    const std::string xml = makeNestedPayload(static_cast<std::size_t>(st.range(0)));
    // This untimed read records the outcome for the report and also sets up the static reader, so
    // neither falls into the measured time.
    nestedRefused[st.range(0)] = readNested(xml);
    int64_t runs = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : st) {
        benchmark::DoNotOptimize(readNested(xml));
        ++runs;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    nestedSeconds[st.range(0)] = elapsed.count() / static_cast<double>(runs > 0 ? runs : 1);
}

BENCHMARK(BM_BareSaxParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PayloadReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PayloadReaderIntoDataMap)->Unit(benchmark::kMillisecond);
// 256 levels is the deepest payload still read and serves as the base of the comparison in main.
BENCHMARK(BM_PayloadReaderNested)->Arg(256)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    xercesc::XMLPlatformUtils::Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The bare parse is the divisor of both ratios, so without it the line is left out. If a
    // filter skipped one of the reader benchmarks, its ratio prints as 0.00.
    if (bareSeconds > 0) {
        std::printf(
            "payload of %zu bytes: reader / bare parse = %.2f (target <= 3.00); with data map = %.2f\n",
            payload().size(), readerSeconds / bareSeconds, storeSeconds / bareSeconds);
    }
    // The map is ordered by depth, so 256 comes first, with a ratio of 1.0. If that depth was not
    // run, the ratio prints as 0.0; the count test comes before the lookup, so no entry is
    // inserted during the loop.
    for (const auto& [depth, seconds] : nestedSeconds) {
        std::printf("payload nested %lld levels deep: %s in %.3f ms (%.1f x the read of 256 levels)\n",
                    static_cast<long long>(depth), nestedRefused[depth] ? "refused" : "read", seconds * 1e3,
                    nestedSeconds.count(256) && nestedSeconds[256] > 0 ? seconds / nestedSeconds[256] : 0.0);
    }
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
