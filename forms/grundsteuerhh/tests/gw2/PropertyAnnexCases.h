#pragma once

// Property-annex rule tests of the Hamburg declaration: small declarations checked by the validator (formal
// check, lists and rules of the rule kind), or values put into a data store by hand and one rule run on them
// (for values the formal check refuses). Findings are lines "kind ruleId path[indices]: text", the path the
// anchor field's.

#include "../HhTestSupport.h"
#include "grundsteuerhh/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace hhgw2test {

namespace qr = quarinrules_54_0;
using Rule = nubo::forms::RuleFunction;

// A value: field id, indices from level 1 on (GW2 or GW1 first, the field's own occurrence last), text.
struct Value {
    std::string field;
    std::vector<int> indices;
    std::string text;
};
using Values = std::vector<Value>;

inline std::string pathOf(const std::string& field) {
    return nubo_grundsteuerhh_2::test::model().getValidierung().getPfadName(field);
}

inline std::string line(const qr::ruleapi::Finding& f) {
    return nubo_grundsteuerhh_2::test::findingLine(f) + ": " + f.text;
}

// The expected line of a finding at the anchor field with its indices.
inline std::string finding(char kind, const std::string& id, const std::string& field,
                           const std::vector<int>& indices, const std::string& text) {
    std::ostringstream out;
    out << kind << ' ' << id << ' ' << pathOf(field) << '[';
    for (std::size_t i = 0; i < indices.size(); ++i)
        out << (i ? "," : "") << indices[i];
    out << "]: " << text;
    return out.str();
}
inline std::string error(const std::string& id, const std::string& field, const std::vector<int>& indices,
                         const std::string& text) {
    return finding('E', id, field, indices, text);
}
inline std::string hint(const std::string& id, const std::string& field, const std::vector<int>& indices,
                        const std::string& text) {
    return finding('H', id, field, indices, text);
}

// The findings of the given rule ids when the validator checks the values with the rule kind (3: errors and
// hints).
inline std::vector<std::string> check(const Values& values, const std::set<std::string>& ids,
                                      int regelart = 3) {
    nubo_grundsteuerhh_2::test::Declaration d;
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
    nubo_grundsteuerhh_2::test::Store store;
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

inline Values with(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The main form's kind of economic unit and kind of ownership.
inline Value unit(const std::string& code) { return {"E7401310", {1, 1, 1}, code}; }
inline Value ownership(const std::string& code) { return {"E7401340", {1, 1, 1}, code}; }
// A field of parcel p, and of row r of parcel p (an unbuilt or a built row, as the field says).
inline Value parcel(const std::string& field, int p, const std::string& text) {
    return {field, {1, 1, 1, 1, p, 1}, text};
}
inline Value parcelRow(const std::string& field, int p, int r, const std::string& text) {
    return {field, {1, 1, 1, 1, p, r, 1}, text};
}
// A field of building b, and of part r (partial reduction or exempt part) of building b.
inline Value building(const std::string& field, int b, const std::string& text) {
    return {field, {1, 1, b, 1}, text};
}
inline Value buildingPart(const std::string& field, int b, int r, const std::string& text) {
    return {field, {1, 1, b, r, 1}, text};
}
// A field of a group directly below the annex (as /GW2/Erbbaurecht), and one level further down.
inline Value once(const std::string& field, const std::string& text) { return {field, {1, 1, 1}, text}; }
inline Value onceBelow(const std::string& field, const std::string& text) {
    return {field, {1, 1, 1, 1}, text};
}

}  // namespace hhgw2test
