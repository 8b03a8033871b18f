#pragma once

// Annex rule tests of a state declaration: small declarations checked by the form's validator (formal check,
// lists and rules of the rule kind), or values put into a data store by hand and one rule run on them (for
// values the formal check refuses). Findings are lines "kind ruleId path[indices]: text", the path the anchor
// field's. A form gives its traits (model(), Declaration, Store) and names the checks for its tests:
//     inline constexpr nubo::forms::test::annex::Check<Form> check{};

#include "frame/RuleFrame.h"
#include "rules/meta/MetaDataValidierungIntern.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nubo::forms::test::annex {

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

inline std::string indexList(const std::vector<int>& indices) {
    std::string out;
    for (std::size_t i = 0; i < indices.size(); ++i)
        out += (i ? "," : "") + std::to_string(indices[i]);
    return out;
}

// "E GW2_005 /GW2/Ang_Grund/E7403010[1,1,1]: text" (E error, H hint, I information).
inline std::string line(const quarinrules_54_0::ruleapi::Finding& f) {
    const char kind = f.kind == "Fehler" ? 'E' : f.kind == "Hinweis" ? 'H' : 'I';
    return std::string(1, kind) + ' ' + f.ruleId + ' ' + f.path + '[' + indexList(f.indices) + "]: " + f.text;
}

// A table row through the validator: the declaration, the rule ids looked at, the findings.
struct Case {
    const char* name;
    Values values;
    std::set<std::string> ids;
    std::vector<std::string> expected;
    int regelart = 3;
};

// A table row of one rule on a prepared store.
struct StoreCase {
    const char* name;
    Rule rule;
    Values values;
    std::vector<std::string> expected;
    nubo::forms::OuterIndices outer{1};
};

// The payload path of a field id.
template <class Form>
struct PathOf {
    std::string operator()(const std::string& field) const {
        return Form::model().getValidierung().getPfadName(field);
    }
};

// The expected line of a finding at the anchor field with its indices.
template <class Form, char defaultKind>
struct FindingLine {
    std::string operator()(const std::string& id, const std::string& field, const std::vector<int>& indices,
                           const std::string& text, char kind = defaultKind) const {
        return std::string(1, kind) + ' ' + id + ' ' + PathOf<Form>{}(field) + '[' + indexList(indices) +
               "]: " + text;
    }
};

// The findings of the given rule ids when the validator checks the values with the rule kind (3: errors and
// hints).
template <class Form>
struct Check {
    std::vector<std::string> operator()(const Values& values, const std::set<std::string>& ids,
                                        int regelart = 3) const {
        typename Form::Declaration d;
        for (const Value& value : values)
            d.add(PathOf<Form>{}(value.field), value.indices, value.text);
        std::vector<std::string> lines;
        for (const auto& f : d.check(regelart))
            if (ids.count(f.ruleId))
                lines.push_back(line(f));
        return lines;
    }
};

// The findings of one rule run once on the values put into a data store by hand; a text "-" stands for a
// value the formal check refused (not applicable).
template <class Form>
struct Run {
    std::vector<std::string> operator()(Rule rule, const Values& values,
                                        const nubo::forms::OuterIndices& outer = {1}) const {
        typename Form::Store store;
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
};

template <class Form>
struct ExpectCases {
    void operator()(const std::vector<Case>& cases) const {
        for (const Case& c : cases)
            EXPECT_EQ(Check<Form>{}(c.values, c.ids, c.regelart), c.expected) << c.name;
    }
};

template <class Form>
struct ExpectStoreCases {
    void operator()(const std::vector<StoreCase>& cases) const {
        for (const StoreCase& c : cases)
            EXPECT_EQ(Run<Form>{}(c.rule, c.values, c.outer), c.expected) << c.name;
    }
};

}  // namespace nubo::forms::test::annex
