// A whole check of generated declarations (read, formal check and rules through the plug-in, as the host
// calls it) against a bare SAX parse of the same transfer document. Federal declarations (gswert) grow from
// 10 owners and 99 parcel rows to 999 owners and 9,999 parcel rows, plus the largest size with all owners
// giving one identification number (the repetition rule reports every owner). Lower Saxony declarations
// (gsni) grow from 1/100 and 1/10 to the maximum declaration, plus two variants of it: the buildings beside
// one block of parcel rows (blocks and buildings share one level, so its largest occurrence is the
// buildings'), and one identification number and one running number per block everywhere, at a tenth and at
// the maximum size. After the runs the
// ratio to the bare parse, the growth per size and the peak heap of one check of each document are printed.
// Targets: at most 4 times the bare parse, linear growth, peak memory at most 10 times the document.

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "CaseBench.h"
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
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace iface = nubo::plugin2::iface;

namespace {

// A federal declaration without errors, so the run measures the check of valid data (its only findings are
// the hints on details a declaration may leave out, such as house numbers, about four per owner): land and
// forestry with its parcels in GW3, a known Gemarkung, owners with salutation and address, Flur numbers
// within their three digits. With sharedIdNumber every owner gives the same identification number, so
// GW1_1013 reports each of them.
std::string makeFederalTransfer(int owners, int parcels, bool sharedIdNumber) {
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
    xml +=
        "</Ang_Flurstuecke></Ang_Grundsteuerwert></GW3><Vorsatz><Zeitraum>2025</Zeitraum></Vorsatz></E88>"
        "</Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
    return xml;
}

// The shape of a Lower Saxony declaration: owners; parcel rows of the property annex in blocks of one
// municipality each, the first row with 99 unbuilt and 99 built land parts; buildings, the first with 99
// separable parts and 99 reduction entries; agricultural parcels with 8 uses each. With shared, every owner
// gives one identification number and every row of a block one running number. Valid data but for one error:
// a declaration with both annexes is not a built property (GW1_019).
struct NiShape {
    int owners, blocks, rowsPerBlock, buildings, farmParcels;
    bool shared;
};

std::string makeNiTransfer(const NiShape& n) {
    auto num = [](int i) { return std::to_string(i); };
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quarin "
        "xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" "
        "version=\"11\"><TransferHeader "
        "version=\"11\"><Verfahren>QuarinErklaerung</Verfahren><DatenArt>GrundsteuerNI"
        "</DatenArt><Vorgang>send-Auth</Vorgang></TransferHeader><DatenTeil><Nutzdatenblock><NutzdatenHeader "
        "version=\"11\"><NutzdatenTicket>B-1</NutzdatenTicket><Empfaenger "
        "id=\"F\">2313</Empfaenger></NutzdatenHeader>"
        "<Nutzdaten><E88 xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerni/e88/v2\" "
        "version=\"2\">"
        "<GW1><Ang_Feststellung><E7401313>1</E7401313><E7401310>2</E7401310></"
        "Ang_Feststellung><Lage><E7401124>"
        "Lange Stra&#223;e</E7401124><E7401125>12</E7401125><E7401121>38100</E7401121><E7401122>Braunschweig"
        "</E7401122></Lage><Eigentumsverh><E7401340>7</E7401340></Eigentumsverh>";
    for (int i = 1; i <= n.owners; ++i)
        xml += "<Eigentuemer><Beteiligter>" + num(i) +
               "</Beteiligter><E7404510>02</E7404510><E7404511>Mustermann " + num(i) +
               "</E7404511><E7404524>Musterstra&#223;e</E7404524><E7404540>38100</E7404540>"
               "<E7404522>Braunschweig</E7404522>" +
               std::string(n.shared ? "<E7404519>86095742719</E7404519>" : "") +
               "<Anteil><E7404570>1</E7404570><E7404571>" + num(n.owners) +
               "</E7404571></Anteil></Eigentuemer>";
    xml += "</GW1><GW2><Ang_Grund>";
    for (int b = 1; b <= n.blocks; ++b) {
        xml +=
            "<Aufstellung><Ang_Gemeinde><E7423510>Braunschweig</E7423510></Ang_Gemeinde><Ang_GemarkungFlur>";
        for (int r = 1; r <= n.rowsPerBlock; ++r) {
            const int row = (b - 1) * n.rowsPerBlock + r;
            xml += "<GemarkungFlur><FlurstueckNr>" + num(n.shared ? 1 : r) +
                   "</FlurstueckNr><E7423511>Braunschweig"
                   "</E7423511><E7423513>" +
                   num((row - 1) % 999 + 1) + "</E7423513><E7423514>" + num(row % 99999 + 1) +
                   "</E7423514><E7423512>1234</E7423512><E7423517>120</E7423517><E7423518>1</E7423518>"
                   "<E7423516>120</E7423516>";
            if (row == 1)
                for (int k = 1; k <= 99; ++k)
                    xml +=
                        "<Unbebautes_Grundstueck><E7440501>Fl&#228;che " + num(k) +
                        "</E7440501><E7440502>1"
                        "</E7440502></Unbebautes_Grundstueck><Bebautes_Grundstueck><E7440506>Geb&#228;ude " +
                        num(k) + "</E7440506><E7440507>1</E7440507></Bebautes_Grundstueck>";
            xml += "</GemarkungFlur>";
        }
        xml += "</Ang_GemarkungFlur></Aufstellung>";
    }
    xml += "</Ang_Grund><Ang_Wohn>";
    for (int w = 1; w <= n.buildings; ++w) {
        xml += "<Ang_WohnEinz><E7423611>Wohnung " + num(w) +
               "</E7423611><E7423615>80</E7423615><E7423616>1"
               "</E7423616>";
        if (w == 1)
            for (int k = 1; k <= 99; ++k)
                xml += "<Abgrenzbar><E7440801>Teil " + num(k) +
                       "</E7440801><E7440802>1</E7440802></Abgrenzbar>"
                       "<Teil_Ermaessigung><E7445502>Teil " +
                       num(k) +
                       "</E7445502><E7422001>1</E7422001><E7422003>01"
                       "</E7422003></Teil_Ermaessigung>";
        xml += "</Ang_WohnEinz>";
    }
    xml +=
        "</Ang_Wohn></GW2><GW3><Ang_Grundsteuerwert><Ang_Gemeinde><Bundesland_GW3>NI</"
        "Bundesland_GW3><E7402118>"
        "Braunschweig</E7402118></Ang_Gemeinde><Ang_Flurstuecke>";
    for (int i = 1; i <= n.farmParcels; ++i) {
        xml += "<Flurstueck><FlurstueckNr>" + num(i) +
               "</FlurstueckNr><E7402119>Braunschweig</E7402119><E7402111>030101"
               "</E7402111><E7402112>" +
               num((i - 1) % 999 + 1) + "</E7402112><E7402113>" + num(i) +
               "</E7402113><E7402115>8000</E7402115>";
        for (int k = 1; k <= 8; ++k)
            xml += "<Nutzung><E7402121>" + num(k) + "</E7402121><E7402122>1000</E7402122></Nutzung>";
        xml += "</Flurstueck>";
    }
    xml +=
        "</Ang_Flurstuecke></Ang_Grundsteuerwert></GW3><Vorsatz><Zeitraum>2022</Zeitraum></Vorsatz></E88>"
        "</Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
    return xml;
}

using bench::Plugin;

Plugin& gswert() {
    static Plugin p("libgswert.so", "grundsteuerwert");
    return p;
}

Plugin& gsni() {
    static Plugin p("libgsni.so", "grundsteuerni");
    return p;
}

const std::vector<bench::Case>& allCases() {
    static const std::vector<bench::Case> all{
        {"federal: 10 owners, 99 parcels", gswert, [] { return makeFederalTransfer(10, 99, false); }},
        {"federal: 100 owners, 999 parcels", gswert, [] { return makeFederalTransfer(100, 999, false); }, 0},
        {"federal: 999 owners, 9999 parcels", gswert, [] { return makeFederalTransfer(999, 9999, false); },
         1},
        {"federal: 999 owners sharing one identification number, 9999 parcels", gswert,
         [] { return makeFederalTransfer(999, 9999, true); }},
        {"NI 1/100: 10 owners, 99 parcel rows in 1 block, 999 buildings, 99 agricultural parcels", gsni,
         [] {
             return makeNiTransfer({10, 1, 99, 999, 99, false});
         }},
        {"NI 1/10: 100 owners, 999 parcel rows in 10 blocks, 9999 buildings, 999 agricultural parcels", gsni,
         [] {
             return makeNiTransfer({100, 10, 100, 9999, 999, false});
         },
         4},
        {"NI maximum: 999 owners, 9999 parcel rows in 100 blocks, 99999 buildings, 9999 agricultural parcels",
         gsni,
         [] {
             return makeNiTransfer({999, 100, 100, 99999, 9999, false});
         },
         5},
        {"NI (a): 99999 buildings beside one block of 9999 parcel rows", gsni,
         [] {
             return makeNiTransfer({999, 1, 9999, 99999, 9999, false});
         }},
        {"NI (b) 1/10: one identification number at all 100 owners, one running number at the rows of each "
         "of "
         "10 blocks",
         gsni,
         [] {
             return makeNiTransfer({100, 10, 100, 9999, 999, true});
         }},
        {"NI (b): one identification number at all owners, one running number at the rows of each block",
         gsni,
         [] {
             return makeNiTransfer({999, 100, 100, 99999, 9999, true});
         },
         8},
    };
    return all;
}

}  // namespace

const std::vector<bench::Case>& bench::cases() { return allCases(); }

int main(int argc, char** argv) { return bench::runCases(argc, argv); }
