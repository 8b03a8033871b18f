#pragma once

// The largest property annex GW2 the form allows in its repeated parts: residential and non-residential
// buildings up to 99,999 each, every one with its year of construction and one flat class or its type and
// floor area, and the first of each kind with every exemption and concession container full (99 entries per
// group, 99 single further usable areas with 9 exemptions and 6 concessions each).

#include <string>

namespace bench {

inline void appendRepeated(std::string& xml, int count, const std::string& element,
                           const std::string& content) {
    for (int i = 0; i < count; ++i)
        xml.append("<").append(element).append(">").append(content).append("</").append(element).append(">");
}

// Exemption (three fields) and concession (three fields) entries of a garage or living-area group.
inline std::string fullEntries(const std::string& e1, const std::string& e2, const std::string& e3,
                               const std::string& c1, const std::string& c2, const std::string& c3) {
    std::string xml;
    appendRepeated(xml, 99, "Befreiung",
                   "<" + e1 + ">Raum</" + e1 + "><" + e2 + ">15</" + e2 + "><" + e3 + ">1</" + e3 + ">");
    appendRepeated(xml, 99, "Verguenstigung",
                   "<" + c1 + ">Raum</" + c1 + "><" + c2 + ">15</" + c2 + "><" + c3 + ">1</" + c3 + ">");
    return xml;
}

inline std::string residentialBuilding(bool full) {
    std::string xml = "<Ang_Wohn><E7403114>1990</E7403114>";
    if (full) {
        xml += "<Garagen><E7403171>99</E7403171>" +
               fullEntries("E7421001", "E7421002", "E7421003", "E7421004", "E7421005", "E7421006") +
               "</Garagen>";
        xml += "<Ang_Durchschn>";
        const char* classes[][9] = {
            {"Wohn_unter60", "E7403131", "E7403132", "E7421101", "E7421102", "E7421103", "E7421104",
             "E7421105", "E7421106"},
            {"Wohn_60bis100", "E7403141", "E7403142", "E7421201", "E7421202", "E7421203", "E7421204",
             "E7421205", "E7421206"},
            {"Wohn_ab100", "E7403151", "E7403152", "E7421301", "E7421302", "E7421303", "E7421304", "E7421305",
             "E7421306"},
            {"Weitere_Wohn", "E7403121", "E7403122", "E7421401", "E7421402", "E7421403", "E7421404",
             "E7421405", "E7421406"},
        };
        for (const auto& c : classes) {
            xml += std::string("<") + c[0] + "><" + c[1] + ">2</" + c[1] + "><" + c[2] + ">150</" + c[2] +
                   ">" + fullEntries(c[3], c[4], c[5], c[6], c[7], c[8]) + "</" + c[0] + ">";
        }
        xml += "</Ang_Durchschn><Weitere_Nutzflaechen><Weitere_Nutzfl>";
        std::string single = "<E7421502>Keller</E7421502><E7421503>Lager</E7421503><E7421504>20</E7421504>";
        appendRepeated(single, 9, "Befreiung", "<E7421505>5</E7421505><E7421506>1</E7421506>");
        appendRepeated(single, 6, "Verguenstigung", "<E7421507>5</E7421507><E7421508>1</E7421508>");
        appendRepeated(xml, 99, "Einz", single);
        xml += "</Weitere_Nutzfl><Sum><E7423162>1980</E7423162></Sum></Weitere_Nutzflaechen>";
    } else {
        xml +=
            "<Ang_Durchschn><Wohn_unter60><E7403131>1</E7403131><E7403132>50</E7403132></Wohn_unter60>"
            "</Ang_Durchschn>";
    }
    return xml + "</Ang_Wohn>";
}

inline std::string nonResidentialBuilding(bool full) {
    std::string xml =
        "<AngabenNichtwohn><E7403212>1</E7403212><E7403220>1990</E7403220><E7403230>100</E7403230>";
    if (full) {
        appendRepeated(xml, 99, "Befreiung", "<E7422201>1</E7422201><E7422202>1</E7422202>");
        appendRepeated(xml, 99, "Verguenstigung", "<E7422203>1</E7422203><E7422204>6</E7422204>");
    }
    return xml + "</AngabenNichtwohn>";
}

// The annex with the given numbers of buildings of each kind.
inline std::string propertyAnnex(int residential, int nonResidential) {
    std::string xml =
        "<GW2><Ang_Grundstuecksart><E7401322>8</E7401322></Ang_Grundstuecksart><Ang_Grund>"
        "<Ang_Flaeche><E7403010>500</E7403010><E7403011>120,00</E7403011></Ang_Flaeche>"
        "<Ang_Flaeche><E7403010>300</E7403010><E7403011>80,00</E7403011></Ang_Flaeche></Ang_Grund>";
    const std::string building = residentialBuilding(false);
    for (int i = 1; i <= residential; ++i)
        xml += i == 1 ? residentialBuilding(true) : building;
    const std::string other = nonResidentialBuilding(false);
    for (int i = 1; i <= nonResidential; ++i)
        xml += i == 1 ? nonResidentialBuilding(true) : other;
    return xml + "</GW2>";
}

}  // namespace bench
