// Transfer documents of many data blocks, checked whole through the gswert plug-in: empty blocks (the read
// fails at the first of them), a change notice of many clean blocks (refused by the block limit after all
// are read) and a declaration of many clean blocks (each checked). What the reader holds per block must stay
// bounded: the peak heap of each check, over the document's size, is printed after the runs; the target is
// at most 10 times the document. `scripts/block_documents.py` writes such documents at full size for a
// whole-process measurement.

#include "HeapCounter.h"
#include "PluginUnderTest.h"

#include <xercesc/util/PlatformUtils.hpp>

#include "standin/Factories.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Opens the envelope of a declaration transfer and leaves the elements Quarin and DatenTeil open.
// makeDocument appends the blocks and then the two closing tags, so a change to the nesting here
// has to be matched there.
const char* const kDeclarationStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Quarin xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" version=\"11\">\n"
    "<TransferHeader "
    "version=\"11\"><Verfahren>QuarinErklaerung</Verfahren><DatenArt>Grundsteuerwert</DatenArt>"
    "<Vorgang>send-Auth</Vorgang></TransferHeader>\n<DatenTeil>\n";

// The same envelope for a change notice; only Verfahren and DatenArt differ. The DatenArt has to
// fit both the payload put into the blocks and the form whose service factory the benchmark picks.
const char* const kNoticeStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Quarin xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" version=\"11\">\n"
    "<TransferHeader "
    "version=\"11\"><Verfahren>QuarinNachricht</Verfahren><DatenArt>GrundsteuerAendAZ</DatenArt>"
    "<Vorgang>send-Auth</Vorgang></TransferHeader>\n<DatenTeil>\n";

// A printf format, not plain text: makeDocument fills in the block number, so block 1 gets the
// ticket T-000001 and each block a different one. Nutzdatenblock stays open here, since the
// payload string that follows closes it. A literal percent sign added here would have to be
// doubled.
const char* const kHeader =
    "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T-%06zu</NutzdatenTicket>"
    "<Empfaenger id=\"F\">1121</Empfaenger><Hersteller><ProduktName>Beispielsoftware</ProduktName>"
    "<ProduktVersion>1.0</ProduktVersion></Hersteller></NutzdatenHeader>\n";

// Starts at Nutzdaten and ends by closing the Nutzdatenblock that kHeader opened, so it is
// well-formed only after that header. The sharp s is written as a character reference, which keeps
// the source plain ASCII.
const char* const kDeclaration =
    "<Nutzdaten><E88 xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerwert/e88/v2\" "
    "version=\"2\"><GW1><Ang_Feststellung><E7401311>2</E7401311><E7401310>1</E7401310></Ang_Feststellung>"
    "<Lage><E7401124>Hauptstra&#223;e</E7401124><E7401125>12</E7401125><E7401121>10115</E7401121>"
    "<E7401122>Berlin</E7401122></Lage><Gemarkungen><Einz><E7401141>Mitte</E7401141>"
    "<E7401142>1234</E7401142><E7401143>3</E7401143><E7401144>57</E7401144><E7401145>2</E7401145>"
    "<E7411001>412</E7411001><E7410702>1</E7410702><E7410703>1</E7410703><E7410704>1</E7410704></Einz>"
    "</Gemarkungen><Eigentumsverh><E7401340>0</E7401340></Eigentumsverh><Eigentuemer>"
    "<Beteiligter>1</Beteiligter><E7404510>03</E7404510><E7404518>14.03.1968</E7404518>"
    "<E7404513>Mustermann</E7404513><E7404511>Erika</E7404511><E7404524>Hauptstra&#223;e</E7404524>"
    "<E7404525>12</E7404525><E7404540>10115</E7404540><E7404522>Berlin</E7404522>"
    "<E7404573>1121081508150</E7404573><E7404519>86095742719</E7404519><Anteil><E7404570>1</E7404570>"
    "<E7404571>1</E7404571></Anteil></Eigentuemer></GW1><GW2><Ang_Grundstuecksart><E7401322>1</E7401322>"
    "</Ang_Grundstuecksart><Ang_Grund><Ang_Flaeche><E7403010>412</E7403010><E7403011>350,00</E7403011>"
    "</Ang_Flaeche></Ang_Grund></GW2><Vorsatz><Unterfallart>88</Unterfallart><Vorgang>01</Vorgang>"
    "<StNr>1121081508150</StNr><Zeitraum>2025</Zeitraum><AbsName>Erika Mustermann</AbsName>"
    "<AbsStr>Hauptstra&#223;e 12</AbsStr><AbsPlz>10115</AbsPlz><AbsOrt>Berlin</AbsOrt>"
    "<Copyright>Beispielsoftware GmbH</Copyright><OrdNrArt>S</OrdNrArt><Rueckuebermittlung>"
    "<Bescheid>2</Bescheid></Rueckuebermittlung></Vorsatz></E88></Nutzdaten></Nutzdatenblock>\n";

// Follows kHeader in the same way as kDeclaration and closes its block too. It is appended
// unchanged to each block, so the blocks of a document differ only in their ticket.
const char* const kNotice =
    "<Nutzdaten><GrundsteuerAendAZ "
    "xmlns=\"http://xml.nubo.local/quarin/quarinnachricht/grundsteueraendaz/v2\" version=\"2\">"
    "<Aenderungsanzeige><Aenderungsstichtag>2025</Aenderungsstichtag><StNr>1121081508150</StNr>"
    "<Anzeigepflichtige_Entitaet><AnredeId>03</AnredeId><Vorname_Firma1>Erika</Vorname_Firma1>"
    "<Name_Firma2>Mustermann</Name_Firma2><IdNr>86095742719</IdNr><Str>Hauptstra&#223;e</Str>"
    "<HausNr>12</HausNr><Plz>10115</Plz><Ort>Berlin</Ort>"
    "<Eigenschaft_Anzeigepflichtige_Entitaet>1</Eigenschaft_Anzeigepflichtige_Entitaet>"
    "</Anzeigepflichtige_Entitaet><Lage><Str>Hauptstra&#223;e</Str><HausNr>12</HausNr><Plz>10115</Plz>"
    "<Ort>Berlin</Ort></Lage><Aenderungsart><Aenderung_Sonstiges><Sonstige_Aenderungen>X"
    "</Sonstige_Aenderungen></Aenderung_Sonstiges></Aenderungsart><Aenderungsbeschreibung>"
    "<Aenderungsbeschreibung_Freitext>Anbau einer Garage</Aenderungsbeschreibung_Freitext>"
    "</Aenderungsbeschreibung></Aenderungsanzeige></GrundsteuerAendAZ></Nutzdaten></Nutzdatenblock>\n";

// One row of the benchmark: which envelope and form to use, what to repeat in it and how often,
// and the result the check should give. A code of 0 means that both reading and processing
// returned 0, because checkDocument processes only after a successful read.
struct Case {
    const char* name;
    bool notice;
    const char* payload;  // null: empty blocks
    std::size_t blocks;
    int expectedCode;
};

// The position in this list is the benchmark argument and the index into the result vectors. An
// empty block takes 18 bytes with its line break, so 200,000 of them make about 3.6 million bytes
// and 600,000 about 10.8 million.
const std::vector<Case> kCases{
    {"empty blocks, declaration", false, nullptr, 200000, 610301006},
    {"empty blocks, change notice", true, nullptr, 600000, 610301006},
    {"clean blocks, change notice", true, kNotice, 2000, 610301110},
    {"clean blocks, declaration", false, kDeclaration, 1000, 0},
};

// Builds the document in memory: envelope start, numbered blocks, closing tags. Without a payload
// a block is a single empty element with no header, and the number k goes unused.
std::string makeDocument(const Case& c) {
    std::string xml = c.notice ? kNoticeStart : kDeclarationStart;
    std::vector<char> header(512);
    for (std::size_t k = 1; k <= c.blocks; ++k) {
        if (!c.payload) {
            xml += "<Nutzdatenblock/>\n";
            continue;
        }
        // The filled header is about 250 characters, well within the 512 of the buffer, so n is
        // the length really written. If kHeader grows past the buffer, snprintf returns the length
        // it would have needed and the append would read beyond the end.
        const int n = std::snprintf(header.data(), header.size(), kHeader, k);
        xml.append(header.data(), static_cast<std::size_t>(n));
        xml += c.payload;
    }
    xml += "</DatenTeil>\n</Quarin>\n";
    return xml;
}

// Builds a document at its first request and keeps it until the program ends. The vector never
// changes its size, so a returned reference stays valid while other documents are added.
const std::string& document(std::size_t i) {
    static std::vector<std::string> documents(kCases.size());
    if (documents[i].empty())
        documents[i] = makeDocument(kCases[i]);
    return documents[i];
}

// Loaded at the first call, which comes from a benchmark and so after main has initialised Xerces
// and set the logger. The one instance serves both forms.
bench::Plugin& plugin() {
    static bench::Plugin p("libgswert.so", "grundsteuerwert");
    return p;
}

// Sized from kCases, which has to stay above them: objects of one source file are initialised in
// the order of their definition. An entry is 0 until its benchmark has run.
std::vector<double> seconds(kCases.size()), peakBytes(kCases.size());
std::vector<int> codes(kCases.size());

void BM_ManyBlocksCheck(benchmark::State& st) {
    const auto i = static_cast<std::size_t>(st.range(0));
    if (!plugin().factory) {
        st.SkipWithError("libgswert.so not found beside the benchmark (build the gswert target)");
        return;
    }
    // Both forms live in the same library, so a notice only needs another factory from it, not a
    // second plug-in.
    const bench::ServiceFactory factory =
        kCases[i].notice ? plugin().factoryOf("grundsteueraendaz") : plugin().factory;
    // Has to come before the heap is read below: the document is built here at the latest, and its
    // own memory then counts as already live instead of as part of the check.
    const std::string& xml = document(i);
    bench::checkDocument(plugin(), xml, false, factory);  // the validator's one-time initialisation
    const std::size_t before = heap::live.load();
    // Lowers the recorded peak to the present level, so that building the document and the first
    // check leave no trace in it. The difference taken after the next check is then what that
    // check needed on top.
    heap::peak.store(before);
    codes[i] = bench::checkDocument(plugin(), xml, false, factory).code;
    peakBytes[i] = static_cast<double>(heap::peak.load() - before);
    // The timed runs come after the heap measurement and use the same factory. Their result codes
    // are dropped; the code reported is the one from the measured check.
    bench::timed(st, seconds[i], xml.size(),
                 [&] { benchmark::DoNotOptimize(bench::checkDocument(plugin(), xml, false, factory)); });
    st.counters["blocks"] = static_cast<double>(kCases[i].blocks);
    st.counters["peak_heap_per_byte"] = peakBytes[i] / static_cast<double>(xml.size());
}

// The arguments are indices into kCases, so a case added there runs only once the range is
// widened. With two fixed iterations, the first check and the measured one, a case is checked four
// times by default.
BENCHMARK(BM_ManyBlocksCheck)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    xercesc::XMLPlatformUtils::Initialize();
    nubo::standin::setHostLogger(nullptr);  // no host logger: the plug-in logs nothing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%-30s %8s %12s %10s %12s %10s\n", "document", "blocks", "bytes", "code", "peak heap",
                "x document");
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        // A peak of 0 marks a case that did not run, for instance because a filter left it out or
        // the library was not found.
        if (peakBytes[i] <= 0)
            continue;
        const double bytes = static_cast<double>(document(i).size());
        // The last figure is the peak divided by the document's size: 36 million bytes for a
        // document of 3.6 million would print 10.0. An unexpected code is only marked in the row;
        // the exit code stays 0.
        std::printf("%-30s %8zu %12.0f %10d %12.0f %10.1f%s\n", kCases[i].name, kCases[i].blocks, bytes,
                    codes[i], peakBytes[i], peakBytes[i] / bytes,
                    codes[i] == kCases[i].expectedCode ? "" : "  (unexpected code)");
    }
    return 0;
}
