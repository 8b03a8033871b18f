#pragma once

// Case tables for single rules of the Baden-Wuerttemberg declaration: values stored by hand, one rule run,
// its findings as lines "kind ruleId path[i1,i2,...]" ("E" error, "H" hint, "I" information) and its texts.

#include "BwTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace nubo_grundsteuerbw_2::test {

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

inline std::vector<std::string> findingLines(const std::vector<qr::ruleapi::Finding>& findings) {
    std::vector<std::string> out;
    for (const auto& f : findings)
        out.push_back(findingLine(f));
    return out;
}

// One stored value: field id, indices from level 1 on, text.
struct Stored {
    std::string field;
    std::vector<int> indices;
    std::string text;
};

// The findings of one rule run on the stored values with the outer indices.
inline std::vector<qr::ruleapi::Finding> ranOn(const std::vector<Stored>& values,
                                               nubo::forms::RuleFunction rule,
                                               const nubo::forms::OuterIndices& outer = {1}) {
    Store store;
    for (const Stored& v : values)
        store.set(v.field, v.indices, v.text);
    store.run(rule, outer);
    return store.ergebnis.findings;
}

// The text of the only finding (empty without one).
inline std::string textOf(const std::vector<qr::ruleapi::Finding>& findings) {
    return findings.empty() ? "" : findings.front().text;
}

struct Case {
    const char* name;
    std::vector<Stored> values;
    std::vector<std::string> expected;
};

inline void expectCases(nubo::forms::RuleFunction rule, const std::vector<Case>& cases,
                        const nubo::forms::OuterIndices& outer = {1}) {
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(ranOn(c.values, rule, outer)), c.expected) << c.name;
}

}  // namespace nubo_grundsteuerbw_2::test
