#pragma once

// Table-driven cases of the main form's own rules on a hand-filled data store: the values, the rule, its
// outer indices and the findings it must add as lines "kind ruleId rulePath anchorPath[indices]"; every
// finding's text must be the one the table of texts gives for its rule id.

#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace nubo_grundsteuerhe_2::test {

// A stored value: field id (or header field name), indices from level 1 on, text.
struct Value {
    std::string field;
    std::vector<int> indices;
    std::string text;
};

struct MainFormCase {
    const char* name;
    std::vector<Value> values;
    nubo::forms::RuleFunction rule;
    std::vector<std::string> expected;
    nubo::forms::OuterIndices outer{1};
};

inline std::string line(const qr::ruleapi::Finding& f) {
    std::ostringstream out;
    out << (f.kind == "Fehler"    ? "E"
            : f.kind == "Hinweis" ? "H"
                                  : "I")
        << ' ' << f.ruleId << ' ' << f.rulePath << ' ' << f.path << '[';
    for (std::size_t i = 0; i < f.indices.size(); ++i)
        out << (i ? "," : "") << f.indices[i];
    out << ']';
    return out.str();
}

inline void expectMainFormCases(const std::vector<MainFormCase>& cases,
                                const std::map<std::string, std::string>& texts) {
    for (const MainFormCase& c : cases) {
        Store store;
        for (const Value& v : c.values)
            store.set(v.field, v.indices, v.text);
        store.run(c.rule, c.outer);
        std::vector<std::string> lines;
        for (const qr::ruleapi::Finding& f : store.ergebnis.findings) {
            lines.push_back(line(f));
            const auto text = texts.find(f.ruleId);
            if (text == texts.end())
                ADD_FAILURE() << c.name << ": no text for " << f.ruleId;
            else
                EXPECT_EQ(f.text, text->second) << c.name;
        }
        EXPECT_EQ(lines, c.expected) << c.name;
    }
}

}  // namespace nubo_grundsteuerhe_2::test
