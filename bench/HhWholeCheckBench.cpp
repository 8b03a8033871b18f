// A whole check of generated Hamburg declarations (read, formal check and rules through the gshh plug-in, as
// the host calls it) against a bare SAX parse of the same transfer document. Declarations grow from 1/100 and
// 1/10 to the maximum declaration: 999 owners, 9,999 parcel rows of the property annex with one built row
// each (the first with 99 rows of each kind), 99,999 buildings with a partial reduction for subsidised
// housing each (the last with 99), 9,999 agricultural parcels of 8 uses each; the maximum also with one
// running number at all parcel rows of the property annex and an exemption number on the last use of the last
// agricultural parcel, and with the parcel rows numbered 1 to 9,999 but one repeated, each with an unbuilt
// row (both also at 1/10). After the runs the ratio to the bare parse, the growth per size and the peak heap
// of one check of each document are printed. Targets: at most 4 times the bare parse, linear growth.

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "CaseBench.h"
#include "GeneratedDeclarations.h"

#include "standin/Factories.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::Plugin;
using bench::timed;

struct Shape {
    int owners, parcelRows, buildings, farmParcels;
    // Every parcel row of the property annex with running number 1, and an exemption number on the last use
    // of the last agricultural parcel.
    bool oneParcelNumber = false, exemptLastUse = false;
    // The parcel rows numbered 1 to their count but the last, which repeats the number before it, each with
    // an unbuilt row with a partial exemption.
    bool oneNumberRepeated = false;
};

// The first parcel's further rows: 99 unbuilt rows and 98 more built rows, each with an exempt part.
std::string firstParcelRows() {
    std::string rows;
    for (int i = 1; i <= 99; ++i)
        rows +=
            "<Unbebautes_Grundstueck><E7440501>Weg</E7440501><E7440502>1</E7440502><E7440505>09</E7440505>"
            "</Unbebautes_Grundstueck>";
    for (int i = 2; i <= 99; ++i)
        rows +=
            "<Bebautes_Grundstueck><E7440508>Kapelle</E7440508><E7440509>1</E7440509><E7440510>07</E7440510>"
            "</Bebautes_Grundstueck>";
    return rows;
}

// Valid data of a built property in Hamburg (office 2216), with both annexes filled; the rules the form runs
// so far decide on the data alone.
std::string makeTransfer(const Shape& s) {
    auto num = [](int i) { return std::to_string(i); };
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quarin "
        "xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" "
        "version=\"11\"><TransferHeader version=\"11\">"
        "<Verfahren>QuarinErklaerung</Verfahren><DatenArt>GrundsteuerHH</DatenArt>"
        "<Vorgang>send-Auth</Vorgang></TransferHeader><DatenTeil><Nutzdatenblock>"
        "<NutzdatenHeader version=\"11\"><NutzdatenTicket>B-1</NutzdatenTicket><Empfaenger id=\"F\">2216"
        "</Empfaenger></NutzdatenHeader><Nutzdaten><E88 "
        "xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerhh/e88/v2\" version=\"2\">"
        "<GW1><Ang_Feststellung><E7401313>1</E7401313><E7401310>2</E7401310></Ang_Feststellung><Lage>"
        "<E7401124>M&#246;nckebergstra&#223;e</E7401124><E7401125>12</E7401125><E7401121>20095</E7401121>"
        "<E7401122>Hamburg</E7401122></Lage><Eigentumsverh><E7401340>7</E7401340></Eigentumsverh>";
    for (int i = 1; i <= s.owners; ++i)
        xml += "<Eigentuemer><Beteiligter>" + num(i) +
               "</Beteiligter><E7404510>02</E7404510><E7404511>Mustermann " + num(i) +
               "</E7404511><E7404524>M&#246;nckebergstra&#223;e</E7404524><E7404540>20095</E7404540>"
               "<E7404522>Hamburg</E7404522><Anteil><E7404570>1</E7404570><E7404571>" +
               num(s.owners) + "</E7404571></Anteil></Eigentuemer>";
    xml +=
        "</GW1><GW2><Ang_Grund><Aufstellung><Ang_Gemeinde><E7423510>Hamburg</E7423510></Ang_Gemeinde>"
        "<Ang_GemarkungFlur>";
    for (int r = 1; r <= s.parcelRows; ++r)
        xml +=
            "<GemarkungFlur><FlurstueckNr>" +
            num(s.oneParcelNumber                          ? 1
                : s.oneNumberRepeated && r == s.parcelRows ? r - 1
                                                           : r) +
            "</FlurstueckNr><E7423516>" + num((r - 1) % 999 + 1) +
            "</E7423516><E7423511>Altona-Nord</E7423511><E7423514>" + num(r) +
            "</E7423514><E7423512>1234</E7423512><E7423517>1</E7423517><E7423518>1</E7423518>" +
            std::string(s.oneNumberRepeated ? "<Unbebautes_Grundstueck><E7440501>Park</E7440501><E7440502>10"
                                              "</E7440502><E7440505>03</E7440505></Unbebautes_Grundstueck>"
                                            : "") +
            "<Bebautes_Grundstueck><E7440506>Wohnen</E7440506><E7440507>120</E7440507></"
            "Bebautes_Grundstueck>" +
            (r == 1 ? firstParcelRows() : std::string()) + "</GemarkungFlur>";
    xml += "</Ang_GemarkungFlur></Aufstellung></Ang_Grund><Ang_Wohn>";
    // Every building with a partial reduction for subsidised housing, the last with 99.
    for (int w = 1; w <= s.buildings; ++w) {
        xml += "<Ang_WohnEinz><E7423611>Geb&#228;ude " + num(w) +
               "</E7423611><E7423615>80</E7423615><E7423616>10</E7423616>";
        for (int t = 1; t <= (w == s.buildings ? 99 : 1); ++t)
            xml +=
                "<Teil_Ermaessigung><E7422001>1</E7422001><E7422003>05</E7422003><E7445502>Wohnung</E7445502>"
                "</Teil_Ermaessigung>";
        xml += "</Ang_WohnEinz>";
    }
    xml +=
        "</Ang_Wohn><Zusatz_Angaben><Wohnraum><E7443501>31.12.2030</E7443501></Wohnraum></Zusatz_Angaben></"
        "GW2><GW3><Ang_Grundsteuerwert><Ang_Gemeinde><Bundesland_GW3>HH</"
        "Bundesland_GW3><E7402118>"
        "Hamburg</E7402118></Ang_Gemeinde><Ang_Flurstuecke>";
    for (int i = 1; i <= s.farmParcels; ++i) {
        xml += "<Flurstueck><FlurstueckNr>" + num(i) +
               "</FlurstueckNr><E7402119>Altona-Nord</E7402119><E7402111>020213</E7402111><E7402113>" +
               num(i) + "</E7402113><E7402115>8000</E7402115>";
        for (int k = 1; k <= 8; ++k)
            xml += "<Nutzung><E7402121>" + num(k) + "</E7402121><E7402122>1000</E7402122>" +
                   (s.exemptLastUse && i == s.farmParcels && k == 8 ? "<E7440504>6</E7440504>" : "") +
                   "</Nutzung>";
        xml += "</Flurstueck>";
    }
    xml +=
        "</Ang_Flurstuecke></Ang_Grundsteuerwert></GW3><Vorsatz><Zeitraum>2022</Zeitraum></Vorsatz></E88>"
        "</Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
    return xml;
}

Plugin& declarations() {
    static Plugin p("libgshh.so", "grundsteuerhh");
    return p;
}

const std::vector<bench::Case>& allCases() {
    static const std::vector<bench::Case> all{
        {"HH 1/100: 10 owners, 99 parcel rows, 999 buildings, 99 agricultural parcels", declarations,
         [] {
             return makeTransfer({10, 99, 999, 99});
         }},
        {"HH 1/10: 100 owners, 999 parcel rows, 9999 buildings, 999 agricultural parcels", declarations,
         [] {
             return makeTransfer({100, 999, 9999, 999});
         },
         0},
        {"HH maximum: 999 owners, 9999 parcel rows, 99999 buildings, 9999 agricultural parcels", declarations,
         [] {
             return makeTransfer({999, 9999, 99999, 9999});
         },
         1},
        // The parcel rows' numbers all repeated (a formal error at each row) and exemption data at the very
        // end of the agriculture annex, which the main form's exemption rules look for.
        {"HH 1/10, one parcel number at all 999 parcel rows, an exemption number on the last use",
         declarations,
         [] {
             return makeTransfer({100, 999, 9999, 999, true, true});
         }},
        {"HH maximum, one parcel number at all 9999 parcel rows, an exemption number on the last use",
         declarations,
         [] {
             return makeTransfer({999, 9999, 99999, 9999, true, true});
         },
         3},
        {"HH 1/10, 999 parcel rows numbered 1 to 999 but one repeated, each with an unbuilt row",
         declarations,
         [] {
             return makeTransfer({100, 999, 9999, 999, false, false, true});
         }},
        {"HH maximum, 9999 parcel rows numbered 1 to 9999 but one repeated, each with an unbuilt row",
         declarations,
         [] {
             return makeTransfer({999, 9999, 99999, 9999, false, false, true});
         },
         5},
    };
    return all;
}

}  // namespace

const std::vector<bench::Case>& bench::cases() { return allCases(); }

int main(int argc, char** argv) { return bench::runCases(argc, argv); }
