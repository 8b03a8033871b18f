#pragma once

// Findings of the Hesse annex, header and occurrence rules as lines "kind ruleId path[indices]" (indices from
// level 1 on), for one rule run on values stored by hand or for a payload checked by the validator.

#include "HeTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace nubo_grundsteuerhe_2::test {

inline std::string findingLine(const qr::ruleapi::Finding& f) {
    std::ostringstream out;
    out << (f.kind == "Fehler"    ? "E"
            : f.kind == "Hinweis" ? "H"
                                  : "I")
        << ' ' << f.ruleId << ' ' << f.path << '[';
    for (std::size_t i = 0; i < f.indices.size(); ++i)
        out << (i ? "," : "") << f.indices[i];
    out << ']';
    return out.str();
}

// The lines of the findings of the given rules (all when empty).
inline std::vector<std::string> findingLines(const std::vector<qr::ruleapi::Finding>& findings,
                                             const std::set<std::string>& ruleIds = {}) {
    std::vector<std::string> out;
    for (const auto& f : findings)
        if (ruleIds.empty() || ruleIds.count(f.ruleId))
            out.push_back(findingLine(f));
    return out;
}

// The texts of the findings, in their order.
inline std::vector<std::string> findingTexts(const std::vector<qr::ruleapi::Finding>& findings) {
    std::vector<std::string> out;
    for (const auto& f : findings)
        out.push_back(f.text);
    return out;
}

// A value stored by hand: field id, indices from level 1 on, text.
struct Stored {
    std::string field;
    std::vector<int> indices;
    std::string text;
};
using StoredValues = std::vector<Stored>;

inline StoredValues join(std::initializer_list<StoredValues> parts) {
    StoredValues out;
    for (const StoredValues& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The findings of one rule run on the stored values with the outer indices.
inline std::vector<qr::ruleapi::Finding> ranOn(const StoredValues& values, nubo::forms::RuleFunction rule,
                                               const nubo::forms::OuterIndices& outer = {1}) {
    Store store;
    for (const Stored& v : values)
        store.set(v.field, v.indices, v.text);
    store.run(rule, outer);
    return store.ergebnis.findings;
}

// One case of a rule table: the stored values and the lines the rule reports.
struct RuleCase {
    const char* name;
    StoredValues values;
    std::vector<std::string> expected;
};

inline void expectRuleCases(nubo::forms::RuleFunction rule, const std::vector<RuleCase>& cases,
                            const nubo::forms::OuterIndices& outer = {1}) {
    for (const RuleCase& c : cases)
        EXPECT_EQ(findingLines(ranOn(c.values, rule, outer)), c.expected) << c.name;
}

// A payload value: path and indices from level 1 on.
struct Value {
    std::string path;
    std::vector<int> indices;
    std::string value;
};
using Values = std::vector<Value>;

// The findings of the validator on the payload under the rule kind.
inline std::vector<qr::ruleapi::Finding> checked(const Values& values, int regelart) {
    Declaration declaration;
    for (const Value& v : values)
        declaration.add(v.path, v.indices, v.value);
    return declaration.check(regelart);
}

}  // namespace nubo_grundsteuerhe_2::test
