#pragma once

// The agriculture and livestock annex rules on a prepared data store: values put in by hand, one rule called on
// them, and its findings as lines "E GW3_010 E7402122[1,2,1,3,1,1] text" (kind, reported id, anchor field,
// indices of the anchor instance, text).

#include "MainFormRules1Support.h"

#include "grundsteuerwert/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace annextest {

namespace qr = quarinrules_54_0;
using nubo::forms::OuterIndices;
using nubo::forms::RuleFunction;
using nubo_grundsteuerwert_2::test::StoreRun;

inline std::string line(const qr::ruleapi::Finding& f) {
    std::string out = (f.kind == "Fehler" ? "E " : f.kind == "Hinweis" ? "H " : "I ") + f.ruleId + " " +
                      f.path.substr(f.path.rfind('/') + 1) + "[";
    for (std::size_t i = 0; i < f.indices.size(); ++i)
        out += (i ? "," : "") + std::to_string(f.indices[i]);
    return out + "] " + f.text;
}

inline std::vector<std::string> lines(const StoreRun& run) {
    std::vector<std::string> out;
    for (const auto& f : run.ergebnis.findings)
        out.push_back(line(f));
    return out;
}

// One stored value: field id, indices after the running number, text.
struct Value {
    std::string field;
    std::vector<int> indices;
    std::string text;
};
using Values = std::vector<Value>;

// A field of the livestock annex or of the main form's single groups: 1, 1, 1.
inline Value single(const std::string& field, const std::string& text) { return {field, {1, 1, 1}, text}; }
// A field of the listing's municipality group: 1, listing, 1, 1.
inline Value listing(const std::string& field, int at, const std::string& text) { return {field, {1, at, 1, 1}, text}; }
// A field of a parcel: 1, listing, 1, parcel, 1.
inline Value parcel(const std::string& field, int at, int p, const std::string& text) {
    return {field, {1, at, 1, p, 1}, text};
}
// A field of a usage row: 1, listing, 1, parcel, row, 1.
inline Value usage(const std::string& field, int at, int p, int row, const std::string& text) {
    return {field, {1, at, 1, p, row, 1}, text};
}
// The header's receiving tax office.
inline Value office(const std::string& number) { return {"Bundesfinanzamtsnummer", {1, 1}, number}; }

inline Values operator+(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::vector<std::string> runRule(RuleFunction rule, const Values& values, const OuterIndices& outer = {1}) {
    StoreRun run;
    for (const Value& v : values)
        run.set(v.field, v.indices, v.text);
    run.run(rule, outer);
    return lines(run);
}

// A table row: the declaration's values, the rule and the findings it must report.
struct Case {
    const char* name;
    Values values;
    RuleFunction rule;
    std::vector<std::string> expected;
    OuterIndices outer{1};
};

inline void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(runRule(c.rule, c.values, c.outer), c.expected) << c.name;
}

}  // namespace annextest
