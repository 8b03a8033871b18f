#pragma once

// The Hesse change notice's own rules in tests: fields by their group, the complete notice to office 2613 as
// the pipeline hands it to the validator (office number copied in), tables of changes with the findings of
// their rule ids, and notices prepared by hand in a data store for a rule on its own.

#include "../NoticeTestSupport.h"

#include "grundsteueraendazhe/RuleDeclarations.h"

#include <set>
#include <string>
#include <vector>

namespace nubo_grundsteueraendazhe_2::test {

using nubo::forms::test::lineOf;
using nubo::forms::test::with;
using nubo::forms::test::notice_fields::kind;
using nubo::forms::test::notice_fields::notice;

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

// The complete notice with the office number 2613 that the pipeline copies in from the recipient.
inline Values notice2613() { return with(completeNotice(), {notice("Bundesfinanzamtsnummer", "2613")}); }

// The findings of the rule ids (all when ids is empty) of the changed notice under the rule kind.
inline std::vector<std::string> findings(const Values& changes, int regelart,
                                         const std::set<std::string>& ids) {
    return nubo::forms::test::linesOf(check(with(notice2613(), changes), regelart), ids);
}

using nubo::forms::test::withoutTexts;
using Case = nubo::forms::test::NoticeCase;

inline void runCases(const std::vector<Case>& cases, const std::set<std::string>& ids, int regelart = 3) {
    nubo::forms::test::runNoticeCases(cases, ids, regelart, findings);
}

// A change notice prepared by hand in a data store, for a rule on its own.
class Notice : public nubo::forms::test::StoredNotice {
public:
    Notice() : StoredNotice(model()) {}
};

}  // namespace nubo_grundsteueraendazhe_2::test
