#pragma once

// The agriculture and livestock annex rules on a prepared data store: values put in by hand, one rule called
// on them, and its findings as the harness's lines followed by the text: "E GW3_010
// /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402122[1,2,1,3,1,1] text".

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace annextest {

namespace qr = quarinrules_54_0;
using nubo::forms::OuterIndices;
using nubo::forms::RuleFunction;
using nubo_grundsteuerwert_2::test::StoreRun;

inline std::string line(const qr::ruleapi::Finding& f) {
    return nubo_grundsteuerwert_2::test::findingLine(f) + " " + f.text;
}

inline std::vector<std::string> lines(const StoreRun& run) {
    std::vector<std::string> out;
    for (const auto& f : run.ergebnis.findings)
        out.push_back(line(f));
    return out;
}

// The payload path of a field, as findings name their anchor.
inline std::string pathOf(const std::string& field) {
    return nubo_grundsteuerwert_2::test::validierung().getPfadName(field);
}

using Value = nubo_grundsteuerwert_2::test::StoredValue;
using Values = nubo_grundsteuerwert_2::test::StoredValues;

// A field of the livestock annex or of the main form's single groups: 1, 1, 1.
inline Value single(const std::string& field, const std::string& text) { return {field, {1, 1, 1}, text}; }
// A field of the listing's municipality group: 1, listing, 1, 1.
inline Value listing(const std::string& field, int at, const std::string& text) {
    return {field, {1, at, 1, 1}, text};
}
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

inline std::vector<std::string> runRule(RuleFunction rule, const Values& values,
                                        const OuterIndices& outer = {1}) {
    StoreRun run(values);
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
