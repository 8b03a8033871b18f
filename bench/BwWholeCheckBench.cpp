// A whole check of generated Baden-Wuerttemberg declarations (read, formal check and rules through the gsbw
// plug-in, as the host calls it) against a bare SAX parse of the same transfer document. Declarations grow
// from 1/100 and 1/10 to the maximum declaration: 999 owners, 9,999 parcel entries of the main form, 9,999
// agricultural parcels of 8 uses each, 99 separable exempt parts (church fund, use number 6) and 99,999
// reduction parts of the state-law annex, the last without its reduction number; change notices to the office
// 2847 grow from 1 and 10 to 100 attachments of 100,000 base64 characters each; the maximum declaration
// without the state-law annex but with its exemption statement and one exemption number on the last
// agricultural use; declarations with parcel entries without their area and owners holding only their
// running number (1/10 and maximum); and the agricultural parcels alone from 2,500 to 10,000. After the runs
// the ratio to the bare parse, the growth per size and the peak heap of one check of each document are
// printed. Targets: at most 4 times the bare parse, linear growth.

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
    int owners, parcelEntries, farmParcels, separableParts, reductionParts;
    bool bare = false;  // parcel entries without "Enthalten in", owners holding only Beteiligter
};

// Valid data of a property in Stuttgart (office 2801, a checked file number), with the land-value, the
// agriculture and the state-law annexes filled; the rules the form runs so far decide on the data alone.
std::string makeTransfer(const Shape& s) {
    auto num = [](int i) { return std::to_string(i); };
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quarin "
        "xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" "
        "version=\"11\"><TransferHeader version=\"11\">"
        "<Verfahren>QuarinErklaerung</Verfahren><DatenArt>GrundsteuerBW</DatenArt>"
        "<Vorgang>send-Auth</Vorgang></TransferHeader><DatenTeil><Nutzdatenblock>"
        "<NutzdatenHeader version=\"11\"><NutzdatenTicket>B-1</NutzdatenTicket><Empfaenger id=\"F\">2801"
        "</Empfaenger></NutzdatenHeader><Nutzdaten><E88 "
        "xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerbw/e88/v2\" version=\"2\">"
        "<GW1><Ang_Feststellung><E7401311>1</E7401311><E7401310>1</E7401310></Ang_Feststellung><Lage>"
        "<E7401124>K&#246;nigstra&#223;e</E7401124><E7401125>12</E7401125><E7401121>70173</E7401121>"
        "<E7401122>Stuttgart</E7401122></Lage><Gemarkungen>";
    for (int i = 1; i <= s.parcelEntries; ++i)
        xml +=
            "<Gemarkung><E7401141>Stuttgart</E7401141><E7401142>1234</E7401142><E7401143>1</"
            "E7401143><E7401144>" +
            num(i) + "</E7401144><E7411001>100</E7411001><E7410702>1</E7410702><E7410703>1</E7410703>" +
            (s.bare ? "" : "<E7410704>1</E7410704>") + "</Gemarkung>";
    xml += "</Gemarkungen><Eigentumsverh><E7401340>7</E7401340></Eigentumsverh>";
    for (int i = 1; i <= s.owners; ++i)
        xml += s.bare ? "<Eigentuemer><Beteiligter>" + num(i) + "</Beteiligter></Eigentuemer>"
                      : "<Eigentuemer><Beteiligter>" + num(i) +
                            "</Beteiligter><E7404510>02</E7404510><E7404511>Mustermann " + num(i) +
                            "</E7404511><E7404524>K&#246;nigstra&#223;e</E7404524><E7404540>70173</E7404540>"
                            "<E7404522>Stuttgart</E7404522><Anteil><E7404570>1</E7404570><E7404571>" +
                            num(s.owners) + "</E7404571></Anteil></Eigentuemer>";
    xml += "</GW1><GW2><Ang_Grund><E7403010>" + num(100 * s.parcelEntries) +
           "</E7403010><E7403011>250,00</E7403011></Ang_Grund></GW2>"
           "<GW3><Ang_Grundsteuerwert><Ang_Gemeinde><Bundesland_GW3>BW</Bundesland_GW3><E7402118>Stuttgart"
           "</E7402118></Ang_Gemeinde><Ang_Flurstuecke>";
    for (int i = 1; i <= s.farmParcels; ++i) {
        xml += "<Flurstueck><FlurstueckNr>" + num(i) +
               "</FlurstueckNr><E7402119>Stuttgart</E7402119><E7402111>080102</E7402111><E7402113>" + num(i) +
               "</E7402113><E7402115>8000</E7402115>";
        for (int k = 1; k <= 8; ++k)
            xml += "<Nutzung><E7402121>" + num(k) + "</E7402121><E7402122>1000</E7402122>" +
                   (k == 1 ? "<E7402123>450</E7402123>" : "") + "</Nutzung>";
        xml += "</Flurstueck>";
    }
    xml += "</Ang_Flurstuecke></Ang_Grundsteuerwert></GW3><GW4><Befreiung><Abgrenzbar><Grundbesitz>";
    for (int i = 1; i <= s.separableParts; ++i)
        xml += "<Einz><E7440202>Raum " + num(i) +
               "</E7440202><E7403164>10</E7403164><E7403163>6</E7403163></Einz>";
    xml += "</Grundbesitz></Abgrenzbar></Befreiung><Verguenstigung>";
    for (int i = 1; i <= s.reductionParts; ++i)
        xml += "<Teil><E7440502>Wohnung " + num(i) + "</E7440502>" +
               (i < s.reductionParts ? "<E7403165>1</E7403165>" : "") + "<E7403166>10</E7403166></Teil>";
    xml +=
        "</Verguenstigung></GW4><Vorsatz><Unterfallart>88</Unterfallart><Vorgang>01</Vorgang><Aktenzeichen>"
        "2801412345678901236</Aktenzeichen><Zeitraum>2022</Zeitraum><AbsName>Erika "
        "Mustermann</AbsName><AbsStr>"
        "K&#246;nigstra&#223;e "
        "12</AbsStr><AbsPlz>70173</AbsPlz><AbsOrt>Stuttgart</AbsOrt><Copyright>Beispielsoftware"
        "</Copyright><OrdNrArt>A</OrdNrArt><Rueckuebermittlung><Bescheid>2</Bescheid></Rueckuebermittlung></"
        "Vorsatz>"
        "</E88></Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
    return xml;
}

// The declaration without the state-law annex, its exemption statement on the main form, and one exemption
// number on the last use of the last agricultural parcel: the exemption statement's rule walks every use.
std::string withExemptionOnLastUse(std::string xml) {
    const std::size_t annex = xml.find("<GW4><Befreiung>");
    xml.erase(annex, xml.find("</GW4>", annex) + 6 - annex);
    xml.insert(xml.find("<Eigentumsverh>"), "<GW4><E7411801>1</E7411801></GW4>");
    xml.insert(xml.rfind("</Nutzung></Flurstueck>"), "<E7440504>6</E7440504>");
    return xml;
}

// A change notice of a property in Stuttgart with every group of the part "Aenderungsanzeige" filled and the
// attachments given.
std::string makeNotice(int attachments) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quarin "
        "xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" "
        "version=\"11\"><TransferHeader version=\"11\"><Verfahren>QuarinNachricht</Verfahren>"
        "<DatenArt>GrundsteuerAendAZBW</DatenArt><Vorgang>send-Auth</Vorgang></TransferHeader><DatenTeil>"
        "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>N-1</NutzdatenTicket>"
        "<Empfaenger id=\"F\">2847</Empfaenger></NutzdatenHeader><Nutzdaten><GrundsteuerAendAZBW "
        "xmlns=\"http://xml.nubo.local/quarin/quarinnachricht/grundsteueraendazbw/v2\" version=\"2\">"
        "<Aenderungsanzeige><Aenderungsstichtag>2025</Aenderungsstichtag>"
        "<Aktenzeichen>2847412345678901232</Aktenzeichen><Anzeigepflichtige_Entitaet><AnredeId>03</AnredeId>"
        "<Vorname_Firma1>Erika</Vorname_Firma1><Name_Firma2>Mustermann</Name_Firma2><IdNr>86095742719</IdNr>"
        "<Str>K&#246;nigstra&#223;e</Str><HausNr>12</HausNr><Plz>70173</Plz><Ort>Stuttgart</Ort>"
        "<Eigenschaft_Anzeigepflichtige_Entitaet>1</Eigenschaft_Anzeigepflichtige_Entitaet>"
        "</Anzeigepflichtige_Entitaet><Lage><Str>K&#246;nigstra&#223;e</Str><HausNr>12</HausNr><Plz>70173</"
        "Plz>"
        "<Ort>Stuttgart</Ort></Lage><Empfangsv><Auswahl_Empfangsvollmacht>1</Auswahl_Empfangsvollmacht>"
        "<AnredeId>02</AnredeId><Vorname_Firma1>Max</Vorname_Firma1><Name_Firma2>Mustermann</Name_Firma2>"
        "<Str>K&#246;nigstra&#223;e</Str><HausNr>12</HausNr><Plz>70173</Plz><Ort>Stuttgart</Ort></Empfangsv>"
        "<Aenderungsart><Aenderung_Grundvermoegen><Grundstuecksgroesse>X</Grundstuecksgroesse>"
        "</Aenderung_Grundvermoegen></Aenderungsart><Aenderungsbeschreibung><Aenderungsbeschreibung_Freitext>"
        "Anbau</Aenderungsbeschreibung_Freitext></Aenderungsbeschreibung><Unterschrift><Mitwirkung>"
        "<Vorname>Max</Vorname><Name>Mustermann</Name><Str_HausNr>K&#246;nigstra&#223;e 12</Str_HausNr>"
        "<Plz_Ort>70173 "
        "Stuttgart</Plz_Ort></Mitwirkung></Unterschrift></Aenderungsanzeige></GrundsteuerAendAZBW>"
        "<Anhaenge xmlns=\"http://xml.nubo.local/quarin/anhaenge/simple/v3\" version=\"3\">";
    const std::string content(100000, 'A');
    for (int i = 1; i <= attachments; ++i)
        xml += "<Anhang><Dateibezeichnung>Anlage " + std::to_string(i) +
               "</Dateibezeichnung><Dateityp>pdf</Dateityp><Dateiinhalt>" + content +
               "</Dateiinhalt></Anhang>";
    return xml +
           "<Rueckmeldung><RueckmeldungGewuenscht>false</RueckmeldungGewuenscht></Rueckmeldung></Anhaenge>"
           "</Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
}

Plugin& notices() {
    static Plugin p("libgsbw.so", "grundsteueraendazbw");
    return p;
}

Plugin& declarations() {
    static Plugin p("libgsbw.so", "grundsteuerbw");
    return p;
}

const std::vector<bench::Case>& allCases() {
    static const std::vector<bench::Case> all{
        {"BW 1/100: 10 owners, 99 parcel entries, 99 agricultural parcels, 1 separable part, 999 reduction "
         "parts",
         declarations,
         [] {
             return makeTransfer({10, 99, 99, 1, 999});
         }},
        {"BW 1/10: 100 owners, 999 parcel entries, 999 agricultural parcels, 9 separable parts, 9999 "
         "reduction "
         "parts",
         declarations,
         [] {
             return makeTransfer({100, 999, 999, 9, 9999});
         },
         0},
        {"BW maximum: 999 owners, 9999 parcel entries, 9999 agricultural parcels, 99 separable parts, 99999 "
         "reduction parts",
         declarations,
         [] {
             return makeTransfer({999, 9999, 9999, 99, 99999});
         },
         1},
        {"BW notice: 1 attachment", notices, [] { return makeNotice(1); }},
        {"BW notice: 10 attachments", notices, [] { return makeNotice(10); }, 3},
        {"BW notice: 100 attachments", notices, [] { return makeNotice(100); }, 4},
        {"BW maximum without the state-law annex, its exemption statement and one exemption number on the "
         "last "
         "use",
         declarations,
         [] {
             return withExemptionOnLastUse(makeTransfer({999, 9999, 9999, 99, 99999}));
         }},
        {"BW 1/10, bare: 100 owners holding only Beteiligter, 999 parcel entries without Enthalten in under "
         "one area, 999 agricultural parcels, 9 separable parts, 9999 reduction parts",
         declarations,
         [] {
             return makeTransfer({100, 999, 999, 9, 9999, true});
         }},
        {"BW maximum, bare: 999 owners holding only Beteiligter, 9999 parcel entries without Enthalten in "
         "under one area, 9999 agricultural parcels, 99 separable parts, 99999 reduction parts",
         declarations,
         [] {
             return makeTransfer({999, 9999, 9999, 99, 99999, true});
         },
         7},
        // The agricultural parcels alone grow; the rest is the 1/100 declaration.
        {"BW 2500 agricultural parcels", declarations,
         [] {
             return makeTransfer({10, 99, 2500, 1, 999});
         }},
        {"BW 5000 agricultural parcels", declarations,
         [] {
             return makeTransfer({10, 99, 5000, 1, 999});
         },
         9},
        {"BW 10000 agricultural parcels", declarations,
         [] {
             return makeTransfer({10, 99, 10000, 1, 999});
         },
         10},
    };
    return all;
}

}  // namespace

const std::vector<bench::Case>& bench::cases() { return allCases(); }

int main(int argc, char** argv) { return bench::runCases(argc, argv); }
