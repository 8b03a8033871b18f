#pragma once

// Annex rule tests of the Baden-Wuerttemberg declaration: small declarations checked by the validator (formal
// check, lists and rules of the rule kind), or values put into a data store by hand and one rule run on them
// (for values the formal check refuses). Findings are lines "kind ruleId path[indices]: text", the path the
// anchor field's.

#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/tests/BwTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace bwannextest {

namespace qr = quarinrules_54_0;
using Rule = nubo::forms::RuleFunction;

// A value: field id, indices from level 1 on (the section first, the field's own occurrence last), text.
struct Value {
    std::string field;
    std::vector<int> indices;
    std::string text;
};
using Values = std::vector<Value>;

inline Value v(const std::string& field, std::vector<int> indices, const std::string& text) {
    return Value{field, std::move(indices), text};
}

inline std::string pathOf(const std::string& field) {
    return nubo_grundsteuerbw_2::test::model().getValidierung().getPfadName(field);
}

inline std::string indexList(const std::vector<int>& indices) {
    std::ostringstream out;
    for (std::size_t i = 0; i < indices.size(); ++i)
        out << (i ? "," : "") << indices[i];
    return out.str();
}

inline std::string line(const qr::ruleapi::Finding& f) {
    const char kind = f.kind == "Fehler" ? 'E' : f.kind == "Hinweis" ? 'H' : 'I';
    return std::string(1, kind) + ' ' + f.ruleId + ' ' + f.path + '[' + indexList(f.indices) + "]: " + f.text;
}

// The expected line of a finding at the anchor field with its indices.
inline std::string error(const std::string& id, const std::string& field, const std::vector<int>& indices,
                         const std::string& text, char kind = 'E') {
    return std::string(1, kind) + ' ' + id + ' ' + pathOf(field) + '[' + indexList(indices) + "]: " + text;
}
inline std::string hint(const std::string& id, const std::string& field, const std::vector<int>& indices,
                        const std::string& text) {
    return error(id, field, indices, text, 'H');
}

// The findings of the given rule ids when the validator checks the values with the rule kind (3: errors and
// hints).
inline std::vector<std::string> check(const Values& values, const std::set<std::string>& ids,
                                      int regelart = 3) {
    nubo_grundsteuerbw_2::test::Declaration d;
    for (const Value& value : values)
        d.add(pathOf(value.field), value.indices, value.text);
    std::vector<std::string> lines;
    for (const auto& f : d.check(regelart))
        if (ids.count(f.ruleId))
            lines.push_back(line(f));
    return lines;
}

// The findings of one rule run once on the values put into a data store by hand.
inline std::vector<std::string> run(Rule rule, const Values& values,
                                    const nubo::forms::OuterIndices& outer = {1}) {
    nubo_grundsteuerbw_2::test::Store store;
    for (const Value& value : values)
        store.set(value.field, value.indices, value.text);
    store.run(rule, outer);
    std::vector<std::string> lines;
    for (const auto& f : store.ergebnis.findings)
        lines.push_back(line(f));
    return lines;
}

// A table row through the validator: the declaration, the rule ids looked at, the findings.
struct Case {
    const char* name;
    Values values;
    std::set<std::string> ids;
    std::vector<std::string> expected;
    int regelart = 3;
};

inline void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(check(c.values, c.ids, c.regelart), c.expected) << c.name;
}

// A table row of one rule on a prepared store.
struct StoreCase {
    const char* name;
    Rule rule;
    Values values;
    std::vector<std::string> expected;
    nubo::forms::OuterIndices outer{1};
};

inline void expectStoreCases(const std::vector<StoreCase>& cases) {
    for (const StoreCase& c : cases)
        EXPECT_EQ(run(c.rule, c.values, c.outer), c.expected) << c.name;
}

// The main form's kind of economic unit and kind of ownership.
inline Value unit(const std::string& code) { return v("E7401310", {1, 1, 1}, code); }
inline Value ownership(const std::string& code) { return v("E7401340", {1, 1, 1}, code); }

}  // namespace bwannextest
