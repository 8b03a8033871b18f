#pragma once

// Property-annex rule tests of the Lower Saxony declaration: small declarations checked by the validator
// (formal check, lists and rules of the rule kind), or values put into a data store by hand and one rule run
// on them (for values the formal check refuses). Findings are lines "kind ruleId path[indices]: text", the
// path the anchor field's.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/tests/NiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace nigw2test {

namespace qr = quarinrules_54_0;
using Rule = nubo::forms::RuleFunction;

// A value: field id, indices from level 1 on (GW2 or GW1 first, the field's own occurrence last), text.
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
    return nubo_grundsteuerni_2::test::model().getValidierung().getPfadName(field);
}

inline std::string line(const qr::ruleapi::Finding& f) {
    std::ostringstream out;
    out << (f.kind == "Fehler"    ? "E"
            : f.kind == "Hinweis" ? "H"
                                  : "I")
        << ' ' << f.ruleId << ' ' << f.path << '[';
    for (std::size_t i = 0; i < f.indices.size(); ++i)
        out << (i ? "," : "") << f.indices[i];
    out << "]: " << f.text;
    return out.str();
}

// The expected line of a finding at the anchor field with its indices.
inline std::string error(const std::string& id, const std::string& field, const std::vector<int>& indices,
                         const std::string& text, char kind = 'E') {
    std::ostringstream out;
    out << kind << ' ' << id << ' ' << pathOf(field) << '[';
    for (std::size_t i = 0; i < indices.size(); ++i)
        out << (i ? "," : "") << indices[i];
    out << "]: " << text;
    return out.str();
}
inline std::string hint(const std::string& id, const std::string& field, const std::vector<int>& indices,
                        const std::string& text) {
    return error(id, field, indices, text, 'H');
}

// The findings of the given rule ids when the validator checks the values with the rule kind (3: errors and
// hints).
inline std::vector<std::string> check(const Values& values, const std::set<std::string>& ids,
                                      int regelart = 3) {
    nubo_grundsteuerni_2::test::Declaration d;
    for (const Value& value : values)
        d.add(pathOf(value.field), value.indices, value.text);
    std::vector<std::string> lines;
    for (const auto& f : d.check(regelart))
        if (ids.count(f.ruleId))
            lines.push_back(line(f));
    return lines;
}

// The findings of one rule run once on the values put into a data store by hand; a text "-" stands for a
// value the formal check refused (not applicable).
inline std::vector<std::string> run(Rule rule, const Values& values,
                                    const nubo::forms::OuterIndices& outer = {1}) {
    nubo_grundsteuerni_2::test::Store store;
    for (const Value& value : values) {
        if (value.text == "-")
            store.refuse(value.field, value.indices);
        else
            store.set(value.field, value.indices, value.text);
    }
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

// The message with every placeholder "$...$" replaced by the value.
inline std::string expand(std::string text, const std::string& value) {
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + value.size())) {
        const std::size_t end = text.find('$', at + 1);
        text.replace(at, end - at + 1, value);
    }
    return text;
}

// The main form's kind of economic unit.
inline Value unit(const std::string& code) { return v("E7401310", {1, 1, 1}, code); }
// A field of block b's municipality, of parcel row r of block b, and of land part p of that row.
inline Value municipality(int b, const std::string& name) { return v("E7423510", {1, 1, b, 1, 1}, name); }
inline Value parcel(const std::string& field, int b, int r, const std::string& text) {
    return v(field, {1, 1, b, 1, r, 1}, text);
}
inline Value landPart(const std::string& field, int b, int r, int p, const std::string& text) {
    return v(field, {1, 1, b, 1, r, p, 1}, text);
}
// A field of building w, and of part p of building w.
inline Value building(const std::string& field, int w, const std::string& text) {
    return v(field, {1, 1, w, 1}, text);
}
inline Value buildingPart(const std::string& field, int w, int p, const std::string& text) {
    return v(field, {1, 1, w, p, 1}, text);
}

}  // namespace nigw2test
