// A whole check of generated Hesse declarations and change notices (read, formal check and rules through the
// gshe plug-in, as the host calls it) against a bare SAX parse of the same transfer document. Declarations
// grow from 1/100 and 1/10 to the maximum declaration: 999 owners with their legal representatives (every
// share above 1, every name given by its continuation line only, so that the owner rules report for each),
// 9,999 parcel rows of the property annex with its 15 land parts, 99,999 buildings with both part groups,
// 9,999 agricultural parcels of 8 uses each. Change notices carry 1, 10 and 100 attachments of 387,000 bytes
// (100 of them together the limit of all attachments). After the runs the ratio to the bare parse, the growth
// per size and the peak heap of one check of each document are printed. The declarations come again with the
// postcode and town left out of every owner's and representative's address. Targets: at most 4 times the bare
// parse, linear growth.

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
    bool incompleteAddresses = false;  // owners and representatives without postcode and town
};

// Formally valid data of a built property in Darmstadt (office 2613), with both annexes filled: the whole
// property reduced beside reduced and exempt parts of every building, the last building's exempt living area
// above its living area, every agricultural use of kind 1 with the yield figure 0, and each owner's share and
// name lines drawing the owner rules' findings.
std::string makeTransfer(const Shape& s) {
    auto num = [](int i) { return std::to_string(i); };
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quarin "
        "xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" "
        "version=\"11\"><TransferHeader version=\"11\">"
        "<Verfahren>QuarinErklaerung</Verfahren><DatenArt>GrundsteuerHE</DatenArt>"
        "<Vorgang>send-Auth</Vorgang></TransferHeader><DatenTeil><Nutzdatenblock>"
        "<NutzdatenHeader version=\"11\"><NutzdatenTicket>B-1</NutzdatenTicket><Empfaenger id=\"F\">2613"
        "</Empfaenger></NutzdatenHeader><Nutzdaten><E88 "
        "xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerhe/e88/v2\" version=\"2\">"
        "<GW1><Ang_Feststellung><E7401314>1</E7401314><E7401310>2</E7401310></Ang_Feststellung><Lage>"
        "<E7401124>Rheinstra&#223;e</E7401124><E7401125>12</E7401125><E7401121>64283</E7401121><E7401122>"
        "Darmstadt</E7401122></Lage><Eigentumsverh><E7401340>7</E7401340></Eigentumsverh>";
    const std::string ownerTown =
        s.incompleteAddresses ? "" : "<E7404540>64283</E7404540><E7404522>Darmstadt</E7404522>";
    const std::string representativeTown =
        s.incompleteAddresses ? "" : "<E7404840>64283</E7404840><E7404822>Darmstadt</E7404822>";
    for (int i = 1; i <= s.owners; ++i)
        xml += "<Eigentuemer><Beteiligter>" + num(i) +
               "</Beteiligter><E7404510>02</E7404510><E7404511>Mustermann " + num(i) +
               "</E7404511><E7404524>Rheinstra&#223;e</E7404524>" + ownerTown + "<Anteil><E7404570>" +
               num(s.owners + 1) + "</E7404570><E7404571>" + num(s.owners) +
               "</E7404571></Anteil><Ges_Vertreter><E7404810>02</E7404810><E7404811>Vertreter " + num(i) +
               "</E7404811><E7404824>Rheinstra&#223;e</E7404824>" + representativeTown +
               "</Ges_Vertreter></Eigentuemer>";
    xml +=
        "</GW1><GW2><Ang_Ermaessigung><Gesamt><E7441201>1</E7441201></Gesamt></Ang_Ermaessigung><Ang_Grund>";
    for (int r = 1; r <= s.parcelRows; ++r)
        xml += "<Gemarkungen><E7423511>Darmstadt</E7423511><E7423513>" + num((r - 1) % 999 + 1) +
               "</E7423513><E7423514>" + num(r) +
               "</E7423514><E7423516>120</E7423516><E7423512>1234</E7423512><E7423517>1</E7423517>"
               "<E7423518>1</E7423518></Gemarkungen>";
    xml += "<Abgrenzbar>";
    for (int k = 1; k <= 15; ++k)
        xml += "<Einz><E7422331>Fl&#228;che " + num(k) +
               "</E7422331><E7422332>10</E7422332><E7422333>1"
               "</E7422333></Einz>";
    xml += "</Abgrenzbar></Ang_Grund>";
    for (int w = 1; w <= s.buildings; ++w)
        xml += "<Ang_Wohn><E7423611>Geb&#228;ude " + num(w) +
               "</E7423611><E7403615>80</E7403615><E7403616>10</E7403616><Abgrenzbar><E7423624>1</E7423624>"
               "<E7423623>5</E7423623><E7423622>" +
               (w == s.buildings ? std::string("100") : std::string("5")) +
               "</E7423622></Abgrenzbar><Teile><E7423694>1</E7423694>"
               "<E7423693>5</E7423693><E7423692>5</E7423692></Teile></Ang_Wohn>";
    xml +=
        "</GW2><GW3><Ang_Grundsteuerwert><Ang_Gemeinde><Bundesland_GW3>HE</Bundesland_GW3><E7402118>"
        "Darmstadt</E7402118></Ang_Gemeinde><Ang_Flurstuecke>";
    for (int i = 1; i <= s.farmParcels; ++i) {
        xml += "<Flurstueck><FlurstueckNr>" + num(i) +
               "</FlurstueckNr><E7402119>Darmstadt</E7402119><E7402111>060201</E7402111><E7402112>" +
               num((i - 1) % 999 + 1) + "</E7402112><E7402113>" + num(i) +
               "</E7402113><E7402115>8000</E7402115>";
        for (int k = 1; k <= 8; ++k)
            xml += "<Nutzung><E7402121>1</E7402121><E7402122>1000</E7402122><E7402123>0</E7402123></Nutzung>";
        xml += "</Flurstueck>";
    }
    xml +=
        "</Ang_Flurstuecke></Ang_Grundsteuerwert></GW3><Vorsatz><Zeitraum>2022</Zeitraum></Vorsatz></E88>"
        "</Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
    return xml;
}

// A complete Hesse change notice to office 2613 with the attachments, each of the bytes given (zero bytes, in
// base64).
std::string makeNotice(int attachments, std::size_t bytes) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quarin "
        "xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" "
        "version=\"11\"><TransferHeader version=\"11\">"
        "<Verfahren>QuarinNachricht</Verfahren><DatenArt>GrundsteuerAendAZHE</DatenArt>"
        "<Vorgang>send-Auth</Vorgang></TransferHeader><DatenTeil><Nutzdatenblock>"
        "<NutzdatenHeader version=\"11\"><NutzdatenTicket>N-1</NutzdatenTicket><Empfaenger id=\"F\">2613"
        "</Empfaenger></NutzdatenHeader><Nutzdaten><GrundsteuerAendAZHE "
        "xmlns=\"http://xml.nubo.local/quarin/quarinnachricht/grundsteueraendazhe/v2\" version=\"2\">"
        "<Aenderungsanzeige><Aenderungsstichtag>2025</Aenderungsstichtag><Aktenzeichen>2613412345678901232"
        "</Aktenzeichen><Anzeigepflichtige_Entitaet><AnredeId>03</AnredeId><Vorname_Firma1>Erika</"
        "Vorname_Firma1>"
        "<Name_Firma2>Mustermann</Name_Firma2><IdNr>86095742719</IdNr><Str>Rheinstra&#223;e</Str><HausNr>12"
        "</HausNr><Plz>64283</Plz><Ort>Darmstadt</Ort><Eigenschaft_Anzeigepflichtige_Entitaet>1"
        "</Eigenschaft_Anzeigepflichtige_Entitaet></Anzeigepflichtige_Entitaet><Lage><Str>Rheinstra&#223;e</"
        "Str>"
        "<HausNr>12</HausNr><Plz>64283</Plz><Ort>Darmstadt</Ort></Lage><Aenderungsart><Aenderung_Sonstiges>"
        "<Sonstige_Aenderungen>X</Sonstige_Aenderungen></Aenderung_Sonstiges></Aenderungsart>"
        "<Aenderungsbeschreibung><Aenderungsbeschreibung_Freitext>Anbau</Aenderungsbeschreibung_Freitext>"
        "</Aenderungsbeschreibung></Aenderungsanzeige></GrundsteuerAendAZHE><Anhaenge "
        "xmlns=\"http://xml.nubo.local/quarin/anhaenge/simple/v3\" version=\"3\">";
    std::string content(bytes / 3 * 4, 'A');
    content += bytes % 3 == 1 ? "AA==" : bytes % 3 == 2 ? "AAA=" : "";
    for (int i = 1; i <= attachments; ++i)
        xml += "<Anhang><Dateibezeichnung>Anlage " + std::to_string(i) +
               "</Dateibezeichnung><Dateityp>pdf</Dateityp><Dateiinhalt>" + content +
               "</Dateiinhalt></Anhang>";
    return xml +
           "<Rueckmeldung><RueckmeldungGewuenscht>false</RueckmeldungGewuenscht></Rueckmeldung></Anhaenge>"
           "</Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
}

Plugin& declarations() {
    static Plugin p("libgshe.so", "grundsteuerhe");
    return p;
}

Plugin& notices() {
    static Plugin p("libgshe.so", "grundsteueraendazhe");
    return p;
}

const std::vector<bench::Case>& allCases() {
    static const std::vector<bench::Case> all{
        {"HE 1/100: 10 owners, 99 parcel rows, 999 buildings, 99 agricultural parcels", declarations,
         [] {
             return makeTransfer({10, 99, 999, 99});
         }},
        {"HE 1/10: 100 owners, 999 parcel rows, 9999 buildings, 999 agricultural parcels", declarations,
         [] {
             return makeTransfer({100, 999, 9999, 999});
         },
         0},
        {"HE maximum: 999 owners, 9999 parcel rows, 99999 buildings, 9999 agricultural parcels", declarations,
         [] {
             return makeTransfer({999, 9999, 99999, 9999});
         },
         1},
        {"HE change notice, 1 attachment of 387000 bytes", notices, [] { return makeNotice(1, 387000); }},
        {"HE change notice, 10 attachments of 387000 bytes", notices, [] { return makeNotice(10, 387000); },
         3},
        {"HE change notice maximum, 100 attachments of 387000 bytes", notices,
         [] { return makeNotice(100, 387000); }, 4},
        {"HE 1/100, addresses of owners and representatives incomplete", declarations,
         [] {
             return makeTransfer({10, 99, 999, 99, true});
         }},
        {"HE 1/10, addresses of owners and representatives incomplete", declarations,
         [] {
             return makeTransfer({100, 999, 9999, 999, true});
         },
         6},
        {"HE maximum, addresses of its 999 owners and representatives incomplete", declarations,
         [] {
             return makeTransfer({999, 9999, 99999, 9999, true});
         },
         7},
    };
    return all;
}

}  // namespace

const std::vector<bench::Case>& bench::cases() { return allCases(); }

int main(int argc, char** argv) { return bench::runCases(argc, argv); }
