#pragma once

// The Hesse change notice's own rules in tests: the shared notice checks with the fields of its own groups.

#include "../NoticeTestSupport.h"

#include <string>
#include <vector>

namespace nubo_grundsteueraendazhe_2::test {

// A field of the notifying party and of the receiving agent (by element name), of the participation block,
// and the free text (the head data and the groups of the kind of change, "Aenderung_LuF/LuF", are shared).
inline Value party(const std::string& element, const std::string& text) {
    return {"/Aenderungsanzeige/Anzeigepflichtige_Entitaet/" + element, {1, 1, 1}, text};
}
inline Value agent(const std::string& element, const std::string& text) {
    return {"/Aenderungsanzeige/Empfangsv/" + element, {1, 1, 1}, text};
}
inline Value participation(const std::string& element, const std::string& text) {
    return {"/Aenderungsanzeige/Unterschrift/Mitwirkung/" + element, {1, 1, 1, 1}, text};
}
inline Value freeText(const std::string& text) {
    return {"/Aenderungsanzeige/Aenderungsbeschreibung/Aenderungsbeschreibung_Freitext", {1, 1, 1}, text};
}

// The party's address fields, all removed.
inline Values withoutPartyAddress() {
    Values changes;
    for (const char* element :
         {"Str", "HausNr", "HausNrZu", "Plz", "Ort", "PostfachPlz", "Postfach", "AuslPlz", "StaatId"})
        changes.push_back(party(element, ""));
    return changes;
}

}  // namespace nubo_grundsteueraendazhe_2::test
