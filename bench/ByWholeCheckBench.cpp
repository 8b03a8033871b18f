// A whole check of generated Bavarian declarations (read, formal check and rules through the plug-in gsby, as
// the host calls it) against a bare SAX parse of the same transfer document. The declarations grow from 1/100
// and 1/10 to the maximum declaration: 999 owners, 9,999 parcel rows of the property annex in 100 blocks, the
// first row with 99 unbuilt and 99 built land parts, 99,999 buildings, the first with 99 separable parts and
// 99 reduction entries, 9,999 agricultural parcels with 8 uses each, the whole livestock annex and the
// header. After the runs the ratio to the bare parse, the growth per size and the peak heap of one check of
// each document are printed. Target: at most 4 times the bare parse, linear growth.

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "CaseBench.h"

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
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace iface = nubo::plugin2::iface;

namespace {

struct ByShape {
    int owners, blocks, rowsPerBlock, buildings, farmParcels;
    // Every owner with one identification number, every parcel row with a Gemarkung the table lists for
    // another municipality, and the first building's 99 reduced parts "05" under the ownership relation "4".
    bool sharedIdForeignGemarkung = false;
    // Every parcel row of the property and the agriculture annex but the first with its number only; the
    // first agricultural parcel with 99 uses.
    bool numbersOnly = false;
};

// The livestock annex: every field of its four groups, by group ("E74022" and the number, E7450401 as given).
const std::vector<std::pair<std::string, std::vector<std::string>>>& livestockFields() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> groups{
        {"Landw_Nutzung", {"E7402211", "E7402212", "E7402213", "E7450401"}},
        {"Tierarten_Durchschnitt",
         {"E7402221", "E7402222", "E7402223", "E7402224", "E7402250", "E7402225", "E7402226", "E7402227",
          "E7402228", "E7402229", "E7402230", "E7402231", "E7402232", "E7402233", "E7402234", "E7402235",
          "E7402236", "E7402237", "E7402238", "E7402239", "E7402240", "E7402241"}},
        {"Tierarten_Erzeugung",
         {"E7402251", "E7402252", "E7402253", "E7402254", "E7402255", "E7402256", "E7402257", "E7402258",
          "E7402259", "E7402260", "E7402261", "E7402262", "E7402271", "E7402272", "E7402273", "E7402274",
          "E7402275", "E7402276", "E7402277"}},
        {"Zukauf", {"E7402281", "E7402282", "E7402283", "E7402284", "E7402285"}}};
    return groups;
}

// A Bavarian declaration of the shape to the office 9102: the main form with its owners, the property annex
// in blocks of one municipality each, the agriculture annex in Abenberg (Gemarkung Aurau), the livestock
// annex and the header.
std::string makeByTransfer(const ByShape& n) {
    auto num = [](int i) { return std::to_string(i); };
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quarin "
        "xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" "
        "version=\"11\"><TransferHeader "
        "version=\"11\"><Verfahren>QuarinErklaerung</Verfahren><DatenArt>GrundsteuerBY"
        "</DatenArt><Vorgang>send-Auth</Vorgang></TransferHeader><DatenTeil><Nutzdatenblock><NutzdatenHeader "
        "version=\"11\"><NutzdatenTicket>B-1</NutzdatenTicket><Empfaenger "
        "id=\"F\">9102</Empfaenger></NutzdatenHeader>"
        "<Nutzdaten><E88 xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerby/e88/v2\" "
        "version=\"2\">"
        "<GW1><Ang_Feststellung><E7401313>1</E7401313><E7401310>2</E7401310></"
        "Ang_Feststellung><Lage><E7401124>"
        "Hauptstra&#223;e</E7401124><E7401125>12</E7401125><E7401121>91183</E7401121><E7401122>Abenberg"
        "</E7401122></Lage><Eigentumsverh><E7401340>" +
        std::string(n.sharedIdForeignGemarkung ? "4" : "7") + "</E7401340></Eigentumsverh>";
    for (int i = 1; i <= n.owners; ++i)
        xml += "<Eigentuemer><Beteiligter>" + num(i) +
               "</Beteiligter><E7404510>02</E7404510><E7404511>Mustermann " + num(i) +
               "</E7404511><E7404524>Musterstra&#223;e</E7404524><E7404540>91183</E7404540>"
               "<E7404522>Abenberg</E7404522>" +
               std::string(n.sharedIdForeignGemarkung ? "<E7404519>86095742719</E7404519>" : "") +
               "<Anteil><E7404570>1</E7404570><E7404571>" + num(n.owners) +
               "</E7404571></Anteil></Eigentuemer>";
    xml += "</GW1><GW2><Ang_Grund>";
    for (int b = 1; b <= n.blocks; ++b) {
        xml += "<Aufstellung><Ang_Gemeinde><E7423510>Abenberg</E7423510></Ang_Gemeinde><Ang_GemarkungFlur>";
        for (int r = 1; r <= n.rowsPerBlock; ++r) {
            const int row = (b - 1) * n.rowsPerBlock + r;
            if (n.numbersOnly && row > 1) {
                xml += "<GemarkungFlur><FlurstueckNr>" + num(r) + "</FlurstueckNr></GemarkungFlur>";
                continue;
            }
            xml += "<GemarkungFlur><FlurstueckNr>" + num(r) + "</FlurstueckNr><E7423511>" +
                   std::string(n.sharedIdForeignGemarkung ? "Bogenhausen" : "Aurau") +
                   "</E7423511><E7423514>" + num(row % 99999 + 1) +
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
                       num(k) + "</E7445502><E7422001>1</E7422001><E7422003>" +
                       std::string(n.sharedIdForeignGemarkung ? "05" : "01") +
                       "</E7422003></Teil_Ermaessigung>";
        xml += "</Ang_WohnEinz>";
    }
    xml +=
        "</Ang_Wohn></GW2><GW3><Ang_Grundsteuerwert><Ang_Gemeinde><Bundesland_GW3>BY</"
        "Bundesland_GW3><E7402118>Abenberg</E7402118></Ang_Gemeinde><Ang_Flurstuecke>";
    for (int i = 1; i <= n.farmParcels; ++i) {
        if (n.numbersOnly && i > 1) {
            xml += "<Flurstueck><FlurstueckNr>" + num(i) + "</FlurstueckNr></Flurstueck>";
            continue;
        }
        xml += "<Flurstueck><FlurstueckNr>" + num(i) +
               "</FlurstueckNr><E7402119>Aurau</E7402119><E7402111>093002</E7402111><E7402113>" + num(i) +
               "</E7402113><E7402115>8000</E7402115>";
        for (int k = 1; k <= (n.numbersOnly ? 99 : 8); ++k)
            xml += "<Nutzung><E7402121>" + num((k - 1) % 8 + 1) + "</E7402121><E7402122>" +
                   std::string(n.numbersOnly ? "80" : "1000") + "</E7402122></Nutzung>";
        xml += "</Flurstueck>";
    }
    xml += "</Ang_Flurstuecke></Ang_Grundsteuerwert></GW3><GW3A>";
    for (const auto& [group, fields] : livestockFields()) {
        xml += "<" + group + ">";
        for (const std::string& field : fields)
            xml += "<" + field + ">1</" + field + ">";
        xml += "</" + group + ">";
    }
    xml +=
        "</GW3A><Vorsatz><Unterfallart>88</Unterfallart><Vorgang>01</"
        "Vorgang><Aktenzeichen>9102412345678901233</Aktenzeichen>"
        "<Zeitraum>2022</Zeitraum><AbsName>Erika Mustermann</AbsName><AbsStr>Hauptstra&#223;e 12</AbsStr>"
        "<AbsPlz>91183</AbsPlz><AbsOrt>Abenberg</AbsOrt><Copyright>Beispielsoftware GmbH</Copyright>"
        "<OrdNrArt>A</OrdNrArt><Rueckuebermittlung><Bescheid>2</Bescheid></Rueckuebermittlung></Vorsatz></"
        "E88>"
        "</Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
    return xml;
}

using bench::Plugin;

Plugin& gsby() {
    static Plugin p("libgsby.so", "grundsteuerby");
    return p;
}

const std::vector<bench::Case>& allCases() {
    static const std::vector<bench::Case> all{
        {"BY 1/100: 10 owners, 99 parcel rows in 1 block, 999 buildings, 99 agricultural parcels", gsby,
         [] {
             return makeByTransfer({10, 1, 99, 999, 99});
         }},
        {"BY 1/10: 100 owners, 999 parcel rows in 10 blocks, 9999 buildings, 999 agricultural parcels", gsby,
         [] {
             return makeByTransfer({100, 10, 100, 9999, 999});
         },
         0},
        {"BY maximum: 999 owners, 9999 parcel rows in 100 blocks, 99999 buildings, 9999 agricultural parcels",
         gsby,
         [] {
             return makeByTransfer({999, 100, 100, 99999, 9999});
         },
         1},
        {"BY maximum, one identification number at all owners, every parcel row's Gemarkung of another "
         "municipality, 99 reduced parts \"05\" under ownership \"4\"",
         gsby,
         [] {
             return makeByTransfer({999, 100, 100, 99999, 9999, true});
         }},
        {"BY maximum, every parcel row of both annexes but the first with its number only (19,998 errors 96)",
         gsby,
         [] {
             return makeByTransfer({999, 100, 100, 99999, 9999, false, true});
         }},
    };
    return all;
}

}  // namespace

const std::vector<bench::Case>& bench::cases() { return allCases(); }

int main(int argc, char** argv) { return bench::runCases(argc, argv); }
