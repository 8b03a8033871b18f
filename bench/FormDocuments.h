#pragma once

// The generated transfer documents of the benchmarks: one generator for each form, its shape given as data
// (owners, list lengths, variants). Every document is one data block with a complete transfer frame.

#include "PropertyAnnexFixture.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace bench::documents {

inline std::string num(long long i) { return std::to_string(i); }

// The frame of a transfer document around one payload: the procedure and data type of its form (the header's
// text), the ticket, and the payload's root element in its namespace below the namespace host.
struct Frame {
    const char* header;
    const char* ticket;
    const char* root;
    const char* ns;
};

inline std::string open(const Frame& f, const std::string& office) {
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quarin "
               "xmlns=\"http://xml.nubo.local/quarinxml/schema/v11\" "
               "version=\"11\"><TransferHeader version=\"11\">") +
           f.header +
           "<Vorgang>send-Auth</Vorgang></TransferHeader><DatenTeil><Nutzdatenblock><NutzdatenHeader "
           "version=\"11\"><NutzdatenTicket>" +
           f.ticket + "</NutzdatenTicket><Empfaenger id=\"F\">" + office +
           "</Empfaenger></NutzdatenHeader><Nutzdaten><" + f.root + " xmlns=\"http://xml.nubo.local/" + f.ns +
           "\" version=\"2\">";
}

inline std::string close(const Frame& f) {
    return std::string("</") + f.root + "></Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
}

// Every form's frame.
inline constexpr Frame kGrundsteuerwert{
    "<Verfahren>QuarinErklaerung</Verfahren><DatenArt>Grundsteuerwert</DatenArt>", "B-1", "E88",
    "quarin/quarinerklaerung/grundsteuerwert/e88/v2"};
inline constexpr Frame kGrundsteuerNI{
    "<Verfahren>QuarinErklaerung</Verfahren><DatenArt>GrundsteuerNI</DatenArt>", "B-1", "E88",
    "quarin/quarinerklaerung/grundsteuerni/e88/v2"};
inline constexpr Frame kGrundsteuerHE{
    "<Verfahren>QuarinErklaerung</Verfahren><DatenArt>GrundsteuerHE</DatenArt>", "B-1", "E88",
    "quarin/quarinerklaerung/grundsteuerhe/e88/v2"};
inline constexpr Frame kGrundsteuerBY{
    "<Verfahren>QuarinErklaerung</Verfahren><DatenArt>GrundsteuerBY</DatenArt>", "B-1", "E88",
    "quarin/quarinerklaerung/grundsteuerby/e88/v2"};
inline constexpr Frame kGrundsteuerHH{
    "<Verfahren>QuarinErklaerung</Verfahren><DatenArt>GrundsteuerHH</DatenArt>", "B-1", "E88",
    "quarin/quarinerklaerung/grundsteuerhh/e88/v2"};
inline constexpr Frame kGrundsteuerBW{
    "<Verfahren>QuarinErklaerung</Verfahren><DatenArt>GrundsteuerBW</DatenArt>", "B-1", "E88",
    "quarin/quarinerklaerung/grundsteuerbw/e88/v2"};
inline constexpr Frame kGrundsteuerAendAZ{
    "<Verfahren>QuarinNachricht</Verfahren><DatenArt>GrundsteuerAendAZ</DatenArt>", "N-1",
    "GrundsteuerAendAZ", "quarin/quarinnachricht/grundsteueraendaz/v2"};
inline constexpr Frame kGrundsteuerAendAZNI{
    "<Verfahren>QuarinNachricht</Verfahren><DatenArt>GrundsteuerAendAZNI</DatenArt>", "N-1",
    "GrundsteuerAendAZNI", "quarin/quarinnachricht/grundsteueraendazni/v2"};
inline constexpr Frame kGrundsteuerAendAZHE{
    "<Verfahren>QuarinNachricht</Verfahren><DatenArt>GrundsteuerAendAZHE</DatenArt>", "N-1",
    "GrundsteuerAendAZHE", "quarin/quarinnachricht/grundsteueraendazhe/v2"};
inline constexpr Frame kGrundsteuerAendAZBY{
    "<Verfahren>QuarinNachricht</Verfahren><DatenArt>GrundsteuerAendAZBY</DatenArt>", "N-1",
    "GrundsteuerAendAZBY", "quarin/quarinnachricht/grundsteueraendazby/v2"};
inline constexpr Frame kGrundsteuerAendAZHH{
    "<Verfahren>QuarinNachricht</Verfahren><DatenArt>GrundsteuerAendAZHH</DatenArt>", "N-1",
    "GrundsteuerAendAZHH", "quarin/quarinnachricht/grundsteueraendazhh/v2"};
inline constexpr Frame kGrundsteuerAendAZBW{
    "<Verfahren>QuarinNachricht</Verfahren><DatenArt>GrundsteuerAendAZBW</DatenArt>", "N-1",
    "GrundsteuerAendAZBW", "quarin/quarinnachricht/grundsteueraendazbw/v2"};

// Owners as most declarations give them: salutation, name with its number, street, postcode and town, with
// sharedIdNumber all one identification number, and an equal share each.
inline std::string plainOwners(int owners, const std::string& street, const std::string& postcode,
                               const std::string& town, bool sharedIdNumber) {
    std::string xml;
    for (int i = 1; i <= owners; ++i)
        xml +=
            "<Eigentuemer><Beteiligter>" + num(i) +
            "</Beteiligter><E7404510>02</E7404510><E7404511>Mustermann " + num(i) + "</E7404511><E7404524>" +
            street + "</E7404524><E7404540>" + postcode + "</E7404540><E7404522>" + town + "</E7404522>" +
            std::string(sharedIdNumber ? "<E7404519>86095742719</E7404519>" : "") +
            "<Anteil><E7404570>1</E7404570><E7404571>" + num(owners) + "</E7404571></Anteil></Eigentuemer>";
    return xml;
}

// ---------------------------------------------------------------------------------------------------------
// Federal declaration (gswert, grundsteuerwert)

// The agriculture and livestock annexes in full, and their variants: every parcel in a listing of its own,
// all naming one municipality (every listing reported as repeated); every agricultural row with yield index 0
// (a hint each); one arbour without allotment land.
enum class Agriculture { none, full, oneParcelListings, zeroYields, arbour };

struct FederalShape {
    int owners = 0;
    bool sharedIdNumber = false;
    // Land and forestry with its parcels in GW3 (with a known Gemarkung, Flur numbers within their three
    // digits), spread over this many municipalities; with sharedParcelNumber every parcel has the number 1.
    int farmParcels = 0;
    int municipalities = 1;
    bool sharedParcelNumber = false;
    // In place of those parcels the full agriculture and livestock annexes with this many parcels.
    Agriculture agriculture = Agriculture::none;
    int agricultureParcels = 0;
    // The property annex with this many residential and non-residential buildings each.
    int buildings = 0;
    // A complete header: the Berlin office under one of its tax numbers, no return delivery wanted.
    bool completeHeader = false;
    // A built plot whose parcels are listed on the main form, in place of land and forestry: every row with
    // Gemarkung, parcel number, area, a share of 1/1 and the land value it belongs to; the property annex
    // (or, without buildings, the annex's area alone) gives the sum of the areas, so the area-sum condition
    // holds; owners with salutation, name, date of birth, address and their share.
    int mainFormParcels = -1;
};

// The agriculture annex of land and forestry: the parcels spread evenly over the municipalities, numbered
// within each (or all 1, so that the key-uniqueness rule reports every parcel).
inline std::string farmParcels(int parcels, int municipalities, bool sharedNumber) {
    std::string xml = "<GW3>";
    int parcel = 0;
    for (int m = 0; m < municipalities; ++m) {
        const int here = parcels / municipalities + (m < parcels % municipalities ? 1 : 0);
        xml += "<Ang_Grundsteuerwert><Ang_Flurstuecke>";
        for (int p = 1; p <= here; ++p) {
            const int i = ++parcel;
            xml += "<Flurstueck><FlurstueckNr>" + num(sharedNumber ? 1 : p) +
                   "</FlurstueckNr><E7402111>110101</E7402111><E7402112>" + num((i - 1) % 999 + 1) +
                   "</E7402112><E7402113>" + num(i * 7) + "</E7402113><E7402114>120</E7402114></Flurstueck>";
        }
        xml += "</Ang_Flurstuecke></Ang_Grundsteuerwert>";
    }
    return xml + "</GW3>";
}

// The agriculture and livestock annexes: parcels numbered without gaps, all but nine in the first of ten
// municipality listings, each with one to three usage rows ("1" with area and yield, "2" and "5" with area)
// and one with 99; a Flur where the state asks for one; a livestock annex with every field, its owned area
// the sum of the agricultural usage areas. Without errors.
inline std::string agricultureAnnexes(int parcels, Agriculture variant) {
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
    const bool oneParcelEach = variant == Agriculture::oneParcelListings;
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
                const std::string area = num(10 + (parcel + r) % 7);
                const std::string yield = variant == Agriculture::zeroYields ? "0" : area;
                const char* code =
                    variant == Agriculture::arbour && parcel == parcels && r == 0 ? "14" : codes[r % 3];
                official += 10 + (parcel + r) % 7;
                usages += std::string("<Nutzung><E7402121>") + code + "</E7402121><E7402122>" + area +
                          "</E7402122>" +
                          (r % 3 == 0 && code[1] == 0 ? "<E7402123>" + yield + "</E7402123>" : "") +
                          "</Nutzung>";
                agricultural += r % 3 == 0 && code[1] == 0 ? 10 + (parcel + r) % 7 : 0;
            }
            xml += "<Flurstueck><FlurstueckNr>" + num(parcel) + "</FlurstueckNr><E7402119>" + at[2] +
                   "</E7402119><E7402111>" + at[3] + "</E7402111>" + (flur ? "<E7402112>1</E7402112>" : "") +
                   "<E7402113>" + num(parcel % 997 + 1) + "</E7402113><E7402115>" + num(official) +
                   "</E7402115>" + usages + "</Flurstueck>";
        }
        xml += "</Ang_Flurstuecke></Ang_Grundsteuerwert>";
    }
    auto fields = [](std::initializer_list<std::pair<int, int>> ranges, const char* value) {
        std::string out;
        for (const auto& [from, to] : ranges)
            for (int field = from; field <= to; ++field)
                out += "<E" + num(field) + ">" + value + "</E" + num(field) + ">";
        return out;
    };
    const std::string owned = num(agricultural);
    return xml + "</GW3><GW3A><Landw_Nutzung><E7402211>" + owned +
           "</E7402211><E7402212>0</E7402212><E7402213>0" + "</E7402213><E7450401>" + owned +
           "</E7450401></Landw_Nutzung><Tierarten_Durchschnitt>" +
           fields({{7402221, 7402241}, {7402250, 7402250}}, "2") +
           "</Tierarten_Durchschnitt><Tierarten_Erzeugung>" +
           fields({{7402251, 7402262}, {7402271, 7402277}}, "1") + "</Tierarten_Erzeugung><Zukauf>" +
           fields({{7402281, 7402285}}, "2") + "</Zukauf></GW3A>";
}

// Owners of a built plot: salutation, name, date of birth, address and their share.
inline std::string builtPlotOwners(int owners, bool sharedIdNumber) {
    std::string xml;
    const std::string shareDenominator = num(owners);
    for (int i = 1; i <= owners; ++i) {
        const std::string n = num(i);
        xml += "<Eigentuemer><Beteiligter>" + n + "</Beteiligter><E7404510>03</E7404510><E7404518>" +
               (i % 28 + 1 < 10 ? "0" : "") + num(i % 28 + 1) + ".0" + num(i % 9 + 1) + "." +
               num(1930 + i % 70) + "</E7404518><E7404513>Mustermann</E7404513><E7404511>Erika " + n +
               "</E7404511><E7404524>Musterstra&#223;e</E7404524><E7404525>" + num(i % 200 + 1) +
               "</E7404525><E7404540>10115</E7404540><E7404522>Berlin</E7404522>" +
               std::string(sharedIdNumber ? "<E7404519>86095742719</E7404519>" : "") +
               "<Anteil><E7404570>1</E7404570><E7404571>" + shareDenominator +
               "</E7404571></Anteil></Eigentuemer>";
    }
    return xml;
}

inline std::string federalHeader(bool complete, const char* year) {
    if (!complete)
        return std::string("<Vorsatz><Zeitraum>") + year + "</Zeitraum></Vorsatz>";
    return "<Vorsatz><Unterfallart>88</Unterfallart><Vorgang>01</Vorgang><StNr>1121081508150</StNr>"
           "<Zeitraum>2025</Zeitraum><AbsName>Erika Mustermann</AbsName><AbsStr>Hauptstra&#223;e 12</AbsStr>"
           "<AbsOrt>Berlin</AbsOrt><Copyright>Beispielsoftware GmbH</Copyright><OrdNrArt>S</OrdNrArt>"
           "<Rueckuebermittlung><Bescheid>2</Bescheid></Rueckuebermittlung></Vorsatz>";
}

// A federal declaration to the Berlin office 1121. Land and forestry without errors, so the run measures the
// check of valid data (its only findings are the hints on details a declaration may leave out, such as house
// numbers, about four per owner); with sharedIdNumber every owner gives the same identification number, so
// GW1_1013 reports each of them.
inline std::string federal(const FederalShape& s) {
    const Frame& frame = kGrundsteuerwert;
    std::string xml = open(frame, "1121");
    const bool builtPlot = s.mainFormParcels >= 0;
    if (builtPlot) {
        xml +=
            "<GW1><Ang_Feststellung><E7401311>1</E7401311><E7401310>1</E7401310></Ang_Feststellung><Lage>"
            "<E7401124>Hauptstra&#223;e</E7401124><E7401125>1</E7401125><E7401121>10115</E7401121><E7401122>"
            "Berlin</E7401122></Lage><Eigentumsverh><E7401340>7</E7401340></Eigentumsverh>";
        xml.reserve(static_cast<std::size_t>(s.owners) * 520 +
                    static_cast<std::size_t>(s.mainFormParcels) * 140 + 4096);
        xml += builtPlotOwners(s.owners, s.sharedIdNumber) + "<Gemarkungen>";
        long long areaSum = 0;
        for (int i = 1; i <= s.mainFormParcels; ++i) {
            const int area = 50 + i % 950;
            areaSum += area;
            xml += "<Einz><E7401141>Mitte</E7401141><E7401144>" + num(i % 99999 + 1) +
                   "</E7401144><E7411001>" + num(area) +
                   "</E7411001><E7410702>1</E7410702><E7410703>1</E7410703><E7410704>1</E7410704></Einz>";
        }
        xml += "</Gemarkungen></GW1>";
        if (s.agriculture != Agriculture::none)
            xml += agricultureAnnexes(s.agricultureParcels, s.agriculture);
        xml += s.buildings > 0 ? bench::propertyAnnex(s.buildings, s.buildings)
                               : "<GW2><Ang_Grund><Ang_Flaeche><E7403010>" + num(areaSum) +
                                     "</E7403010></Ang_Flaeche></Ang_Grund></GW2>";
        return xml + federalHeader(s.completeHeader, "2022") + close(frame);
    }
    xml +=
        "<GW1><Ang_Feststellung><E7401311>2</E7401311><E7401310>3</E7401310></"
        "Ang_Feststellung><Lage><E7401124>"
        "Hauptstra&#223;e</E7401124><E7401121>10115</E7401121><E7401122>Berlin</E7401122></Lage>"
        "<Eigentumsverh><E7401340>7</E7401340></Eigentumsverh>" +
        plainOwners(s.owners, "Musterstra&#223;e", "10115", "Berlin", s.sharedIdNumber) + "</GW1>";
    xml += s.agriculture != Agriculture::none
               ? agricultureAnnexes(s.agricultureParcels, s.agriculture)
               : farmParcels(s.farmParcels, s.municipalities, s.sharedParcelNumber);
    if (s.buildings > 0)
        xml += bench::propertyAnnex(s.buildings, s.buildings);
    return xml + federalHeader(s.completeHeader, "2025") + close(frame);
}

// The property annex of a state that lists its parcel rows in blocks of one municipality each (Lower Saxony,
// Bavaria): the first row with 99 unbuilt and 99 built land parts; the buildings, the first with 99 separable
// parts and 99 reduction entries of the code given. With oneRunningNumber every row of a block has the
// running number 1; with numbersOnly every row but the first has its number only.
struct BlockAnnex {
    const char* municipality;
    const char* gemarkung;
    bool withFlur;
    int blocks, rowsPerBlock, buildings;
    bool oneRunningNumber = false;
    bool numbersOnly = false;
    const char* reductionCode = "01";
};

inline std::string blockAnnex(const BlockAnnex& a) {
    std::string xml = "<GW2><Ang_Grund>";
    for (int b = 1; b <= a.blocks; ++b) {
        xml += std::string("<Aufstellung><Ang_Gemeinde><E7423510>") + a.municipality +
               "</E7423510></Ang_Gemeinde><Ang_GemarkungFlur>";
        for (int r = 1; r <= a.rowsPerBlock; ++r) {
            const int row = (b - 1) * a.rowsPerBlock + r;
            if (a.numbersOnly && row > 1) {
                xml += "<GemarkungFlur><FlurstueckNr>" + num(r) + "</FlurstueckNr></GemarkungFlur>";
                continue;
            }
            xml += "<GemarkungFlur><FlurstueckNr>" + num(a.oneRunningNumber ? 1 : r) +
                   "</FlurstueckNr><E7423511>" + a.gemarkung + "</E7423511>" +
                   (a.withFlur ? "<E7423513>" + num((row - 1) % 999 + 1) + "</E7423513>" : std::string()) +
                   "<E7423514>" + num(row % 99999 + 1) +
                   "</E7423514><E7423512>1234</E7423512><E7423517>120</E7423517><E7423518>1</E7423518>"
                   "<E7423516>120</E7423516>";
            if (row == 1)
                for (int k = 1; k <= 99; ++k)
                    xml += "<Unbebautes_Grundstueck><E7440501>Fl&#228;che " + num(k) +
                           "</E7440501><E7440502>1</E7440502></Unbebautes_Grundstueck><Bebautes_Grundstueck>"
                           "<E7440506>Geb&#228;ude " +
                           num(k) + "</E7440506><E7440507>1</E7440507></Bebautes_Grundstueck>";
            xml += "</GemarkungFlur>";
        }
        xml += "</Ang_GemarkungFlur></Aufstellung>";
    }
    xml += "</Ang_Grund><Ang_Wohn>";
    for (int w = 1; w <= a.buildings; ++w) {
        xml += "<Ang_WohnEinz><E7423611>Wohnung " + num(w) +
               "</E7423611><E7423615>80</E7423615><E7423616>1</E7423616>";
        if (w == 1)
            for (int k = 1; k <= 99; ++k)
                xml += "<Abgrenzbar><E7440801>Teil " + num(k) +
                       "</E7440801><E7440802>1</E7440802></Abgrenzbar><Teil_Ermaessigung><E7445502>Teil " +
                       num(k) + "</E7445502><E7422001>1</E7422001><E7422003>" + a.reductionCode +
                       "</E7422003></Teil_Ermaessigung>";
        xml += "</Ang_WohnEinz>";
    }
    return xml + "</Ang_Wohn></GW2>";
}

// The agriculture annex of a state's declaration: one listing of the municipality with its parcels in one
// Gemarkung (with a Flur where asked), each of official area 8000 with its uses; with numbersOnly every
// parcel but the first has its number only.
struct FarmAnnex {
    const char* state;
    const char* municipality;
    const char* gemarkung;
    const char* gemarkungNumber;
    bool withFlur;
    int parcels;
    std::function<std::string(int parcel, int use)> use;
    int uses = 8;
    bool numbersOnly = false;
};

inline std::string farmAnnex(const FarmAnnex& a) {
    std::string xml = std::string("<GW3><Ang_Grundsteuerwert><Ang_Gemeinde><Bundesland_GW3>") + a.state +
                      "</Bundesland_GW3><E7402118>" + a.municipality +
                      "</E7402118></Ang_Gemeinde><Ang_Flurstuecke>";
    for (int i = 1; i <= a.parcels; ++i) {
        if (a.numbersOnly && i > 1) {
            xml += "<Flurstueck><FlurstueckNr>" + num(i) + "</FlurstueckNr></Flurstueck>";
            continue;
        }
        xml += "<Flurstueck><FlurstueckNr>" + num(i) + "</FlurstueckNr><E7402119>" + a.gemarkung +
               "</E7402119><E7402111>" + a.gemarkungNumber + "</E7402111>" +
               (a.withFlur ? "<E7402112>" + num((i - 1) % 999 + 1) + "</E7402112>" : std::string()) +
               "<E7402113>" + num(i) + "</E7402113><E7402115>8000</E7402115>";
        for (int k = 1; k <= a.uses; ++k)
            xml += a.use(i, k);
        xml += "</Flurstueck>";
    }
    return xml + "</Ang_Flurstuecke></Ang_Grundsteuerwert></GW3>";
}

// ---------------------------------------------------------------------------------------------------------
// Lower Saxony declaration (gsni, grundsteuerni)

// Owners; parcel rows of the property annex in blocks of one municipality each, the first row with 99
// unbuilt and 99 built land parts; buildings, the first with 99 separable parts and 99 reduction entries;
// agricultural parcels with 8 uses each. With shared, every owner gives one identification number and every
// row of a block one running number. Valid data but for one error: a declaration with both annexes is not a
// built property (GW1_019).
struct NiShape {
    int owners, blocks, rowsPerBlock, buildings, farmParcels;
    bool shared;
};

inline std::string lowerSaxony(const NiShape& n) {
    const Frame& frame = kGrundsteuerNI;
    std::string xml =
        open(frame, "2313") +
        "<GW1><Ang_Feststellung><E7401313>1</E7401313><E7401310>2</E7401310></"
        "Ang_Feststellung><Lage><E7401124>"
        "Lange Stra&#223;e</E7401124><E7401125>12</E7401125><E7401121>38100</E7401121><E7401122>"
        "Braunschweig</E7401122></Lage><Eigentumsverh><E7401340>7</E7401340></Eigentumsverh>" +
        plainOwners(n.owners, "Musterstra&#223;e", "38100", "Braunschweig", n.shared);
    xml += "</GW1>" + blockAnnex({.municipality = "Braunschweig",
                                  .gemarkung = "Braunschweig",
                                  .withFlur = true,
                                  .blocks = n.blocks,
                                  .rowsPerBlock = n.rowsPerBlock,
                                  .buildings = n.buildings,
                                  .oneRunningNumber = n.shared});
    return xml +
           farmAnnex({"NI", "Braunschweig", "Braunschweig", "030101", true, n.farmParcels,
                      [](int, int use) {
                          return "<Nutzung><E7402121>" + num(use) +
                                 "</E7402121><E7402122>1000</E7402122></Nutzung>";
                      }}) +
           "<Vorsatz><Zeitraum>2022</Zeitraum></Vorsatz>" + close(frame);
}

// ---------------------------------------------------------------------------------------------------------
// Hesse declaration (gshe, grundsteuerhe)

struct HeShape {
    int owners, parcelRows, buildings, farmParcels;
    bool incompleteAddresses = false;  // owners and representatives without postcode and town
};

// Formally valid data of a built property in Darmstadt (office 2613), with both annexes filled: the whole
// property reduced beside reduced and exempt parts of every building, the last building's exempt living area
// above its living area, every agricultural use of kind 1 with the yield figure 0, and each owner's share and
// name lines drawing the owner rules' findings.
inline std::string hesse(const HeShape& s) {
    const Frame& frame = kGrundsteuerHE;
    std::string xml =
        open(frame, "2613") +
        "<GW1><Ang_Feststellung><E7401314>1</E7401314><E7401310>2</E7401310></Ang_Feststellung><Lage>"
        "<E7401124>Rheinstra&#223;e</E7401124><E7401125>12</E7401125><E7401121>64283</E7401121>"
        "<E7401122>Darmstadt</E7401122></Lage><Eigentumsverh><E7401340>7</E7401340></Eigentumsverh>";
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
               "</E7422331><E7422332>10</E7422332><E7422333>1</E7422333></Einz>";
    xml += "</Abgrenzbar></Ang_Grund>";
    for (int w = 1; w <= s.buildings; ++w)
        xml += "<Ang_Wohn><E7423611>Geb&#228;ude " + num(w) +
               "</E7423611><E7403615>80</E7403615><E7403616>10</E7403616><Abgrenzbar><E7423624>1</E7423624>"
               "<E7423623>5</E7423623><E7423622>" +
               (w == s.buildings ? std::string("100") : std::string("5")) +
               "</E7423622></Abgrenzbar><Teile><E7423694>1</E7423694><E7423693>5</E7423693><E7423692>5</"
               "E7423692>"
               "</Teile></Ang_Wohn>";
    return xml + "</GW2>" +
           farmAnnex({"HE", "Darmstadt", "Darmstadt", "060201", true, s.farmParcels,
                      [](int, int) {
                          return std::string(
                              "<Nutzung><E7402121>1</E7402121><E7402122>1000</E7402122><E7402123>0</"
                              "E7402123></Nutzung>");
                      }}) +
           "<Vorsatz><Zeitraum>2022</Zeitraum></Vorsatz>" + close(frame);
}

// ---------------------------------------------------------------------------------------------------------
// Bavarian declaration (gsby, grundsteuerby)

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
inline const std::vector<std::pair<std::string, std::vector<std::string>>>& livestockFields() {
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
inline std::string bavaria(const ByShape& n) {
    const Frame& frame = kGrundsteuerBY;
    std::string xml =
        open(frame, "9102") +
        "<GW1><Ang_Feststellung><E7401313>1</E7401313><E7401310>2</E7401310></"
        "Ang_Feststellung><Lage><E7401124>"
        "Hauptstra&#223;e</E7401124><E7401125>12</E7401125><E7401121>91183</E7401121><E7401122>"
        "Abenberg</E7401122></Lage><Eigentumsverh><E7401340>" +
        std::string(n.sharedIdForeignGemarkung ? "4" : "7") + "</E7401340></Eigentumsverh>" +
        plainOwners(n.owners, "Musterstra&#223;e", "91183", "Abenberg", n.sharedIdForeignGemarkung);
    xml += "</GW1>" + blockAnnex({.municipality = "Abenberg",
                                  .gemarkung = n.sharedIdForeignGemarkung ? "Bogenhausen" : "Aurau",
                                  .withFlur = false,
                                  .blocks = n.blocks,
                                  .rowsPerBlock = n.rowsPerBlock,
                                  .buildings = n.buildings,
                                  .numbersOnly = n.numbersOnly,
                                  .reductionCode = n.sharedIdForeignGemarkung ? "05" : "01"});
    const bool numbersOnly = n.numbersOnly;
    xml += farmAnnex({"BY", "Abenberg", "Aurau", "093002", false, n.farmParcels,
                      [numbersOnly](int, int use) {
                          return "<Nutzung><E7402121>" + num((use - 1) % 8 + 1) + "</E7402121><E7402122>" +
                                 (numbersOnly ? "80" : "1000") + "</E7402122></Nutzung>";
                      },
                      numbersOnly ? 99 : 8, numbersOnly}) +
           "<GW3A>";
    for (const auto& [group, fields] : livestockFields()) {
        xml += "<" + group + ">";
        for (const std::string& field : fields)
            xml += "<" + field + ">1</" + field + ">";
        xml += "</" + group + ">";
    }
    return xml +
           "</GW3A><Vorsatz><Unterfallart>88</Unterfallart><Vorgang>01</"
           "Vorgang><Aktenzeichen>9102412345678901233"
           "</Aktenzeichen><Zeitraum>2022</Zeitraum><AbsName>Erika "
           "Mustermann</AbsName><AbsStr>Hauptstra&#223;e "
           "12</AbsStr><AbsPlz>91183</AbsPlz><AbsOrt>Abenberg</AbsOrt><Copyright>Beispielsoftware "
           "GmbH</Copyright>"
           "<OrdNrArt>A</OrdNrArt><Rueckuebermittlung><Bescheid>2</Bescheid></Rueckuebermittlung></Vorsatz>" +
           close(frame);
}

// ---------------------------------------------------------------------------------------------------------
// Hamburg declaration (gshh, grundsteuerhh)

struct HhShape {
    int owners, parcelRows, buildings, farmParcels;
    // Every parcel row of the property annex with running number 1, and an exemption number on the last use
    // of the last agricultural parcel.
    bool oneParcelNumber = false, exemptLastUse = false;
    // The parcel rows numbered 1 to their count but the last, which repeats the number before it, each with
    // an unbuilt row with a partial exemption.
    bool oneNumberRepeated = false;
};

// The first parcel's further rows: 99 unbuilt rows and 98 more built rows, each with an exempt part.
inline std::string hamburgFirstParcelRows() {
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

// Valid data of a built property in Hamburg (office 2216), with both annexes filled; every building with a
// partial reduction for subsidised housing, the last with 99.
inline std::string hamburg(const HhShape& s) {
    const Frame& frame = kGrundsteuerHH;
    std::string xml =
        open(frame, "2216") +
        "<GW1><Ang_Feststellung><E7401313>1</E7401313><E7401310>2</E7401310></Ang_Feststellung><Lage>"
        "<E7401124>M&#246;nckebergstra&#223;e</E7401124><E7401125>12</E7401125><E7401121>20095</E7401121>"
        "<E7401122>Hamburg</E7401122></Lage><Eigentumsverh><E7401340>7</E7401340></Eigentumsverh>" +
        plainOwners(s.owners, "M&#246;nckebergstra&#223;e", "20095", "Hamburg", false) +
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
            (r == 1 ? hamburgFirstParcelRows() : std::string()) + "</GemarkungFlur>";
    xml += "</Ang_GemarkungFlur></Aufstellung></Ang_Grund><Ang_Wohn>";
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
        "GW2>" +
        farmAnnex({"HH", "Hamburg", "Altona-Nord", "020213", false, s.farmParcels, [&s](int parcel, int use) {
                       return "<Nutzung><E7402121>" + num(use) + "</E7402121><E7402122>1000</E7402122>" +
                              (s.exemptLastUse && parcel == s.farmParcels && use == 8
                                   ? "<E7440504>6</E7440504>"
                                   : "") +
                              "</Nutzung>";
                   }});
    return xml + "<Vorsatz><Zeitraum>2022</Zeitraum></Vorsatz>" + close(frame);
}

// ---------------------------------------------------------------------------------------------------------
// Baden-Wuerttemberg declaration (gsbw, grundsteuerbw)

struct BwShape {
    int owners, parcelEntries, farmParcels, separableParts, reductionParts;
    bool bare = false;  // parcel entries without "Enthalten in", owners holding only Beteiligter
    // Without the state-law annex, its exemption statement on the main form, and one exemption number on the
    // last use of the last agricultural parcel: the exemption statement's rule walks every use.
    bool exemptionOnLastUse = false;
};

// Valid data of a property in Stuttgart (office 2801, a checked file number), with the land-value, the
// agriculture and the state-law annexes filled.
inline std::string badenWuerttemberg(const BwShape& s) {
    const Frame& frame = kGrundsteuerBW;
    std::string xml =
        open(frame, "2801") +
        "<GW1><Ang_Feststellung><E7401311>1</E7401311><E7401310>1</E7401310></Ang_Feststellung><Lage>"
        "<E7401124>K&#246;nigstra&#223;e</E7401124><E7401125>12</E7401125><E7401121>70173</E7401121>"
        "<E7401122>Stuttgart</E7401122></Lage><Gemarkungen>";
    for (int i = 1; i <= s.parcelEntries; ++i)
        xml +=
            "<Gemarkung><E7401141>Stuttgart</E7401141><E7401142>1234</E7401142><E7401143>1</"
            "E7401143><E7401144>" +
            num(i) + "</E7401144><E7411001>100</E7411001><E7410702>1</E7410702><E7410703>1</E7410703>" +
            (s.bare ? "" : "<E7410704>1</E7410704>") + "</Gemarkung>";
    xml += "</Gemarkungen>";
    if (s.exemptionOnLastUse)
        xml += "<GW4><E7411801>1</E7411801></GW4>";
    xml += "<Eigentumsverh><E7401340>7</E7401340></Eigentumsverh>";
    for (int i = 1; i <= s.owners; ++i)
        xml += s.bare ? "<Eigentuemer><Beteiligter>" + num(i) + "</Beteiligter></Eigentuemer>"
                      : "<Eigentuemer><Beteiligter>" + num(i) +
                            "</Beteiligter><E7404510>02</E7404510><E7404511>Mustermann " + num(i) +
                            "</E7404511><E7404524>K&#246;nigstra&#223;e</E7404524><E7404540>70173</E7404540>"
                            "<E7404522>Stuttgart</E7404522><Anteil><E7404570>1</E7404570><E7404571>" +
                            num(s.owners) + "</E7404571></Anteil></Eigentuemer>";
    xml +=
        "</GW1><GW2><Ang_Grund><E7403010>" + num(100 * s.parcelEntries) +
        "</E7403010><E7403011>250,00</E7403011></Ang_Grund></GW2>" +
        farmAnnex({"BW", "Stuttgart", "Stuttgart", "080102", false, s.farmParcels, [&s](int parcel, int use) {
                       return "<Nutzung><E7402121>" + num(use) + "</E7402121><E7402122>1000</E7402122>" +
                              (use == 1 ? "<E7402123>450</E7402123>" : "") +
                              (s.exemptionOnLastUse && parcel == s.farmParcels && use == 8
                                   ? "<E7440504>6</E7440504>"
                                   : "") +
                              "</Nutzung>";
                   }});
    if (!s.exemptionOnLastUse) {
        xml += "<GW4><Befreiung><Abgrenzbar><Grundbesitz>";
        for (int i = 1; i <= s.separableParts; ++i)
            xml += "<Einz><E7440202>Raum " + num(i) +
                   "</E7440202><E7403164>10</E7403164><E7403163>6</E7403163></Einz>";
        xml += "</Grundbesitz></Abgrenzbar></Befreiung><Verguenstigung>";
        for (int i = 1; i <= s.reductionParts; ++i)
            xml += "<Teil><E7440502>Wohnung " + num(i) + "</E7440502>" +
                   (i < s.reductionParts ? "<E7403165>1</E7403165>" : "") + "<E7403166>10</E7403166></Teil>";
        xml += "</Verguenstigung></GW4>";
    }
    return xml +
           "<Vorsatz><Unterfallart>88</Unterfallart><Vorgang>01</Vorgang><Aktenzeichen>2801412345678901236"
           "</Aktenzeichen><Zeitraum>2022</Zeitraum><AbsName>Erika "
           "Mustermann</AbsName><AbsStr>K&#246;nigstra&#223;e "
           "12</AbsStr><AbsPlz>70173</AbsPlz><AbsOrt>Stuttgart</AbsOrt><Copyright>Beispielsoftware</"
           "Copyright>"
           "<OrdNrArt>A</OrdNrArt><Rueckuebermittlung><Bescheid>2</Bescheid></Rueckuebermittlung></Vorsatz>" +
           close(frame);
}

// ---------------------------------------------------------------------------------------------------------
// Change notices (every plug-in's grundsteueraendaz form): one generator, each form's notice as data.

struct NoticeForm {
    Frame frame;
    const char* office;
    const char* part;  // the part "Aenderungsanzeige" with every group filled
};

// The federal notice to the Berlin office 1121 under a tax number.
inline constexpr NoticeForm kFederalNotice{
    kGrundsteuerAendAZ, "1121",
    "<Aenderungsanzeige><Aenderungsstichtag>2025</Aenderungsstichtag><StNr>1121081508150</StNr>"
    "<Anzeigepflichtige_Entitaet><AnredeId>03</AnredeId><Vorname_Firma1>Erika</Vorname_Firma1><Name_Firma2>"
    "Mustermann</Name_Firma2><IdNr>86095742719</IdNr><Str>Hauptstra&#223;e</Str><HausNr>12</HausNr><Plz>10115"
    "</Plz><Ort>Berlin</Ort><Eigenschaft_Anzeigepflichtige_Entitaet>1</"
    "Eigenschaft_Anzeigepflichtige_Entitaet>"
    "</Anzeigepflichtige_Entitaet><Lage><Str>Hauptstra&#223;e</Str><HausNr>12</HausNr><Plz>10115</Plz><Ort>"
    "Berlin</Ort></Lage><Empfangsv><Auswahl_Empfangsvollmacht>1</Auswahl_Empfangsvollmacht><AnredeId>02"
    "</AnredeId><Vorname_Firma1>Max</Vorname_Firma1><Name_Firma2>Mustermann</"
    "Name_Firma2><Str>Hauptstra&#223;e"
    "</Str><HausNr>12</HausNr><Plz>10115</Plz><Ort>Berlin</Ort></Empfangsv><Aenderungsart>"
    "<Aenderung_Grundvermoegen><Baumassnahmen>X</Baumassnahmen></Aenderung_Grundvermoegen></Aenderungsart>"
    "<Aenderungsbeschreibung><Aenderungsbeschreibung_Freitext>Anbau</Aenderungsbeschreibung_Freitext>"
    "</Aenderungsbeschreibung><Unterschrift><Mitwirkung><Vorname>Max</Vorname><Name>Mustermann</Name>"
    "<Str_HausNr>Hauptstra&#223;e 12</Str_HausNr><Plz_Ort>10115 Berlin</Plz_Ort></Mitwirkung></Unterschrift>"
    "</Aenderungsanzeige>"};

// The Lower Saxony notice to the office 2313 under a file number.
inline constexpr NoticeForm kLowerSaxonyNotice{
    kGrundsteuerAendAZNI, "2313",
    "<Aenderungsanzeige><Aenderungsstichtag>2025</Aenderungsstichtag><Aktenzeichen>2313412345678901231"
    "</Aktenzeichen><Lage><Str>Lange Stra&#223;e</Str><HausNr>12</HausNr><Plz>26122</Plz><Ort>Oldenburg</Ort>"
    "</Lage><Anzeigepflichtige_Entitaet><AnredeId>03</AnredeId><Vorname_Firma1>Erika</Vorname_Firma1>"
    "<Name_Firma2>Mustermann</Name_Firma2><IdNr>86095742719</IdNr><Str>Lange Stra&#223;e</Str><HausNr>12"
    "</HausNr><Plz>26122</Plz><Ort>Oldenburg</Ort><Eigenschaft_Anzeigepflichtige_Entitaet>1"
    "</Eigenschaft_Anzeigepflichtige_Entitaet></Anzeigepflichtige_Entitaet><Aenderungsart>"
    "<Aenderung_Grundvermoegen><Baumassnahmen>X</Baumassnahmen></Aenderung_Grundvermoegen></Aenderungsart>"
    "<Aenderungsbeschreibung><Aenderungsbeschreibung_Freitext>Anbau</Aenderungsbeschreibung_Freitext>"
    "</Aenderungsbeschreibung><Empfangsv><Auswahl_Empfangsvollmacht>1</Auswahl_Empfangsvollmacht><AnredeId>02"
    "</AnredeId><Vorname_Firma1>Max</Vorname_Firma1><Name_Firma2>Mustermann</Name_Firma2><Str>Lange "
    "Stra&#223;e</Str><HausNr>12</HausNr><Plz>26122</Plz><Ort>Oldenburg</Ort></Empfangsv><Unterschrift>"
    "<Mitwirkung><Vorname>Max</Vorname><Name>Mustermann</Name><Str_HausNr>Lange Stra&#223;e 12</Str_HausNr>"
    "<Plz_Ort>26122 Oldenburg</Plz_Ort></Mitwirkung></Unterschrift></Aenderungsanzeige>"};

// The Hesse notice to the office 2613 under a file number.
inline constexpr NoticeForm kHesseNotice{
    kGrundsteuerAendAZHE, "2613",
    "<Aenderungsanzeige><Aenderungsstichtag>2025</Aenderungsstichtag><Aktenzeichen>2613412345678901232"
    "</Aktenzeichen><Anzeigepflichtige_Entitaet><AnredeId>03</AnredeId><Vorname_Firma1>Erika</Vorname_Firma1>"
    "<Name_Firma2>Mustermann</Name_Firma2><IdNr>86095742719</IdNr><Str>Rheinstra&#223;e</Str><HausNr>12"
    "</HausNr><Plz>64283</Plz><Ort>Darmstadt</Ort><Eigenschaft_Anzeigepflichtige_Entitaet>1"
    "</Eigenschaft_Anzeigepflichtige_Entitaet></Anzeigepflichtige_Entitaet><Lage><Str>Rheinstra&#223;e</Str>"
    "<HausNr>12</HausNr><Plz>64283</Plz><Ort>Darmstadt</Ort></Lage><Aenderungsart><Aenderung_Sonstiges>"
    "<Sonstige_Aenderungen>X</Sonstige_Aenderungen></Aenderung_Sonstiges></Aenderungsart>"
    "<Aenderungsbeschreibung><Aenderungsbeschreibung_Freitext>Anbau</Aenderungsbeschreibung_Freitext>"
    "</Aenderungsbeschreibung></Aenderungsanzeige>"};

// The Baden-Wuerttemberg notice of a property in Stuttgart to the office 2847 under a file number.
inline constexpr NoticeForm kBadenWuerttembergNotice{
    kGrundsteuerAendAZBW, "2847",
    "<Aenderungsanzeige><Aenderungsstichtag>2025</Aenderungsstichtag><Aktenzeichen>2847412345678901232"
    "</Aktenzeichen><Anzeigepflichtige_Entitaet><AnredeId>03</AnredeId><Vorname_Firma1>Erika</Vorname_Firma1>"
    "<Name_Firma2>Mustermann</Name_Firma2><IdNr>86095742719</IdNr><Str>K&#246;nigstra&#223;e</Str><HausNr>12"
    "</HausNr><Plz>70173</Plz><Ort>Stuttgart</Ort><Eigenschaft_Anzeigepflichtige_Entitaet>1"
    "</Eigenschaft_Anzeigepflichtige_Entitaet></Anzeigepflichtige_Entitaet><Lage><Str>K&#246;nigstra&#223;e"
    "</Str><HausNr>12</HausNr><Plz>70173</Plz><Ort>Stuttgart</Ort></"
    "Lage><Empfangsv><Auswahl_Empfangsvollmacht>1"
    "</Auswahl_Empfangsvollmacht><AnredeId>02</AnredeId><Vorname_Firma1>Max</Vorname_Firma1><Name_Firma2>"
    "Mustermann</Name_Firma2><Str>K&#246;nigstra&#223;e</Str><HausNr>12</HausNr><Plz>70173</"
    "Plz><Ort>Stuttgart"
    "</Ort></Empfangsv><Aenderungsart><Aenderung_Grundvermoegen><Grundstuecksgroesse>X</Grundstuecksgroesse>"
    "</Aenderung_Grundvermoegen></"
    "Aenderungsart><Aenderungsbeschreibung><Aenderungsbeschreibung_Freitext>Anbau"
    "</Aenderungsbeschreibung_Freitext></Aenderungsbeschreibung><Unterschrift><Mitwirkung><Vorname>Max"
    "</Vorname><Name>Mustermann</Name><Str_HausNr>K&#246;nigstra&#223;e 12</Str_HausNr><Plz_Ort>70173 "
    "Stuttgart</Plz_Ort></Mitwirkung></Unterschrift></Aenderungsanzeige>"};

// The Bavarian notice of a property in Abenberg to the office 9102 under a file number.
inline constexpr NoticeForm kBavariaNotice{
    kGrundsteuerAendAZBY, "9102",
    "<Aenderungsanzeige><Aenderungsstichtag>2025</Aenderungsstichtag><Aktenzeichen>9102412345678901233"
    "</Aktenzeichen><Anzeigepflichtige_Entitaet><AnredeId>03</AnredeId><Vorname_Firma1>Erika</Vorname_Firma1>"
    "<Name_Firma2>Mustermann</Name_Firma2><IdNr>86095742719</IdNr><Str>Hauptstra&#223;e</Str><HausNr>12"
    "</HausNr><Plz>91183</Plz><Ort>Abenberg</Ort><Eigenschaft_Anzeigepflichtige_Entitaet>1"
    "</Eigenschaft_Anzeigepflichtige_Entitaet></Anzeigepflichtige_Entitaet><Lage><Str>Hauptstra&#223;e</Str>"
    "<HausNr>12</HausNr><Plz>91183</Plz><Ort>Abenberg</Ort></Lage><Aenderungsart><Aenderung_Sonstiges>"
    "<Sonstige_Aenderungen>X</Sonstige_Aenderungen></Aenderung_Sonstiges></Aenderungsart>"
    "<Aenderungsbeschreibung><Aenderungsbeschreibung_Freitext>Anbau</Aenderungsbeschreibung_Freitext>"
    "</Aenderungsbeschreibung></Aenderungsanzeige>"};

// The Hamburg notice of a property in Hamburg to the office 2216 under a tax number.
inline constexpr NoticeForm kHamburgNotice{
    kGrundsteuerAendAZHH, "2216",
    "<Aenderungsanzeige><Aenderungsstichtag>2025</Aenderungsstichtag><StNr>2216012345674</StNr>"
    "<Anzeigepflichtige_Entitaet><AnredeId>03</AnredeId><Vorname_Firma1>Erika</Vorname_Firma1><Name_Firma2>"
    "Mustermann</Name_Firma2><IdNr>86095742719</IdNr><Str>M&#246;nckebergstra&#223;e</Str><HausNr>12</HausNr>"
    "<Plz>20095</Plz><Ort>Hamburg</Ort><Eigenschaft_Anzeigepflichtige_Entitaet>1"
    "</Eigenschaft_Anzeigepflichtige_Entitaet></"
    "Anzeigepflichtige_Entitaet><Lage><Str>M&#246;nckebergstra&#223;e"
    "</Str><HausNr>12</HausNr><Plz>20095</Plz><Ort>Hamburg</Ort></Lage><Aenderungsart><Aenderung_Sonstiges>"
    "<Sonstige_Aenderungen>X</Sonstige_Aenderungen></Aenderung_Sonstiges></Aenderungsart>"
    "<Aenderungsbeschreibung><Aenderungsbeschreibung_Freitext>Anbau</Aenderungsbeschreibung_Freitext>"
    "</Aenderungsbeschreibung></Aenderungsanzeige>"};

// The text of an attachment's content of the given bytes in base64 (zero bytes).
inline std::string base64Content(std::size_t bytes) {
    std::string content(bytes / 3 * 4, 'A');
    return content + (bytes % 3 == 1 ? "AA==" : bytes % 3 == 2 ? "AAA=" : "");
}

// A change notice of the form with the attachments, each of the content characters given, and a feedback
// block.
inline std::string notice(const NoticeForm& form, int attachments, const std::string& content) {
    std::string xml = open(form.frame, form.office) + form.part + "</" + form.frame.root +
                      "><Anhaenge xmlns=\"http://xml.nubo.local/quarin/anhaenge/simple/v3\" version=\"3\">";
    xml.reserve(xml.size() + static_cast<std::size_t>(attachments) * (content.size() + 120) + 200);
    for (int i = 1; i <= attachments; ++i)
        xml += "<Anhang><Dateibezeichnung>Anlage " + num(i) +
               "</Dateibezeichnung><Dateityp>pdf</Dateityp><Dateiinhalt>" + content +
               "</Dateiinhalt></Anhang>";
    return xml +
           "<Rueckmeldung><RueckmeldungGewuenscht>false</RueckmeldungGewuenscht></Rueckmeldung></Anhaenge>" +
           "</Nutzdaten></Nutzdatenblock></DatenTeil></Quarin>";
}

}  // namespace bench::documents
