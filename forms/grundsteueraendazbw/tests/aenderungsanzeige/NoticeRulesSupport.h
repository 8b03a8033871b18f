#pragma once

// The Baden-Wuerttemberg change notice's own rules in tests: fields by their group, the complete notice to
// office 2801 as the pipeline hands it to the validator (office number copied in), tables of changes with the
// findings of their rule ids, and notices prepared by hand in a data store for a rule on its own.

#include "../NoticeTestSupport.h"

#include "grundsteueraendazbw/RuleDeclarations.h"

#include "frame/tests/StoredPayload.h"
#include "rules/meta/MetaDataValidierungIntern.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace nubo_grundsteueraendazbw_2::test {

using nubo::forms::test::lineOf;
using nubo::forms::test::with;

// A field of the head data, of the location (by element name), of its cadastral sub-section, and of a group
// of the kind of change ("Aenderung_LuF/Tatsaechliche_Verhaeltnisse").
inline Value notice(const std::string& field, const std::string& text) {
    return {"/Aenderungsanzeige/" + field, {1, 1}, text};
}
inline Value location(const std::string& element, const std::string& text) {
    return {"/Aenderungsanzeige/Lage/" + element, {1, 1, 1}, text};
}
inline Value cadastral(const std::string& element, const std::string& text) {
    return {"/Aenderungsanzeige/Lage/Gemarkung_Flurstueck/" + element, {1, 1, 1, 1}, text};
}
inline Value kind(const std::string& groupAndField, const std::string& text) {
    return {"/Aenderungsanzeige/Aenderungsart/" + groupAndField, {1, 1, 1, 1}, text};
}

// The complete notice with the office number 2801 that the pipeline copies in from the recipient.
inline Values notice2801() { return with(completeNotice(), {notice("Bundesfinanzamtsnummer", "2801")}); }

// The findings of the rule ids of the changed notice under the rule kind.
inline std::vector<std::string> findings(const Values& changes, int regelart,
                                         const std::set<std::string>& ids) {
    std::vector<std::string> out;
    for (const std::string& line : check(with(notice2801(), changes), regelart)) {
        const std::size_t from = 2, to = line.find(' ', from);
        if (ids.count(line.substr(from, to - from)))
            out.push_back(line);
    }
    return out;
}

// "kind ruleId path[indices]" of every line, without the text.
inline std::vector<std::string> withoutTexts(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        out.push_back(line.substr(0, line.find("]: ") + 1));
    return out;
}

// A table row: the changes to the complete notice and the findings of the table's rule ids, without texts.
struct Case {
    const char* name;
    Values changes;
    std::vector<std::string> expected;
};

inline void runCases(const std::vector<Case>& cases, const std::set<std::string>& ids, int regelart = 3) {
    for (const Case& c : cases)
        EXPECT_EQ(withoutTexts(findings(c.changes, regelart, ids)), c.expected) << c.name;
}

// A change notice prepared by hand in a data store, for a rule on its own: values the formal check would
// refuse, and data that the pipeline would stop before any rule runs.
class Notice : public nubo::forms::test::StoredPayload {
public:
    Notice() : StoredPayload(model().getValidierung()) {}
    Notice& head(const std::string& field, const std::string& text) {
        set(field, {1, 1}, text);
        return *this;
    }
    std::vector<std::string> lines(nubo::forms::RuleFunction rule) {
        std::vector<std::string> out;
        for (const auto& f : run(rule))
            out.push_back(lineOf(f));
        return out;
    }
};

}  // namespace nubo_grundsteueraendazbw_2::test
