#pragma once

// The generated declarations of the benchmarks and the gswert plug-in as the host loads it (the loader and
// the timing of runs in PluginUnderTest.h).

#include "PluginUnderTest.h"

#include <map>
#include <string>
#include <vector>

namespace bench {

struct Size {
    int owners, parcels;
    bool sharedIdNumber;
};
inline const std::vector<Size> kSizes{
    {10, 99, false}, {100, 999, false}, {999, 9999, false}, {999, 9999, true}};

// A declaration without errors, so the run measures the check of valid data (its only findings are the hints
// on details a declaration may leave out, such as house numbers, about four per owner):
// land and forestry with its parcels in GW3, a known Gemarkung, owners with salutation and address, Flur
// numbers within their three digits.
// With sharedIdNumber every owner gives the same identification number, so GW1_1013 reports each of them.
inline std::string makeTransfer(int owners, int parcels, bool sharedIdNumber) {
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

inline const std::string& transfer(std::size_t i) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(i);
    if (it == cache.end())
        it = cache.emplace(i, makeTransfer(kSizes[i].owners, kSizes[i].parcels, kSizes[i].sharedIdNumber))
                 .first;
    return it->second;
}

// The gswert plug-in as the host loads it.
inline Plugin& plugin() {
    static Plugin p("libgswert.so", "grundsteuerwert");
    return p;
}

}  // namespace bench
