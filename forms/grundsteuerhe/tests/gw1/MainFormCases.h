#pragma once

// Cases of the main-form rules: values stored by hand and one rule run on them, or a payload checked by the
// validator; findings compared as lines "kind ruleId path[indices]" (E error, H hint).

#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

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

// The texts of the findings of the rule, in order.
inline std::vector<std::string> textsOf(const std::vector<qr::ruleapi::Finding>& findings,
                                        const std::string& ruleId) {
    std::vector<std::string> texts;
    for (const auto& f : findings)
        if (f.ruleId == ruleId)
            texts.push_back(f.text);
    return texts;
}

// One stored value: field id, indices from level 1 on, text.
struct Stored {
    std::string field;
    std::vector<int> indices;
    std::string text;
};
using StoredValues = std::vector<Stored>;

// The findings of the rules run one after the other on the stored values, each with the outer indices.
inline std::vector<qr::ruleapi::Finding> ranOn(const StoredValues& values,
                                               const std::vector<nubo::forms::RuleFunction>& rules,
                                               const nubo::forms::OuterIndices& outer = {1}) {
    Store store;
    for (const Stored& v : values)
        store.set(v.field, v.indices, v.text);
    for (nubo::forms::RuleFunction rule : rules)
        store.run(rule, outer);
    return store.ergebnis.findings;
}

// One payload value: path, indices from level 1 on, text.
struct Value {
    std::string path;
    std::vector<int> indices;
    std::string text;
};
using Values = std::vector<Value>;

// The findings of a payload of the values checked with the rule kind.
inline std::vector<qr::ruleapi::Finding> checked(const Values& values, int regelart) {
    Declaration d;
    for (const Value& v : values)
        d.add(v.path, v.indices, v.text);
    return d.check(regelart);
}

}  // namespace nubo_grundsteuerhe_2::test
