#pragma once

// Cases of the main-form rules: small declarations checked by the validator, or values put into the data
// store for one rule alone; their findings as lines "kind ruleId path[i1,i2,...]" ("E" error, "H" hint, the
// path the anchor field's).

#include "../BwTestSupport.h"

#include <gtest/gtest.h>

#include <set>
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

// The lines of the findings of the given rules.
inline std::vector<std::string> findingLines(const std::vector<qr::ruleapi::Finding>& findings,
                                             const std::set<std::string>& ruleIds) {
    std::vector<std::string> out;
    for (const auto& f : findings)
        if (ruleIds.count(f.ruleId))
            out.push_back(findingLine(f));
    return out;
}

// The text of the first finding of the rule, empty without one.
inline std::string textOf(const std::vector<qr::ruleapi::Finding>& findings, const std::string& ruleId) {
    for (const auto& f : findings)
        if (f.ruleId == ruleId)
            return f.text;
    return "";
}

// One payload value: path, indices from level 1 on, text.
struct Value {
    std::string path;
    std::vector<int> indices;
    std::string text;
};
using Values = std::vector<Value>;

// The findings of a declaration of the values checked with the rule kind (formal check, occurrence lists,
// rule lists, the parcel-area condition registered).
inline std::vector<qr::ruleapi::Finding> checked(const Values& values, int regelart) {
    Declaration d;
    for (const Value& v : values)
        d.add(v.path, v.indices, v.text);
    return d.check(regelart);
}

// A declaration's case: its values and the lines of the findings of the rules under test.
struct Case {
    const char* name;
    Values values;
    std::vector<std::string> expected;
};

inline void expectCases(const std::vector<Case>& cases, const std::set<std::string>& ruleIds,
                        int regelart = 3) {
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, regelart), ruleIds), c.expected) << c.name;
}

// One stored value for a rule alone: field id, indices from level 1 on, text.
struct Stored {
    std::string field;
    std::vector<int> indices;
    std::string text;
};

// The findings of one rule run on the stored values, without application conditions.
inline std::vector<qr::ruleapi::Finding> ranOn(const std::vector<Stored>& values,
                                               nubo::forms::RuleFunction rule,
                                               const nubo::forms::OuterIndices& outer = {1}) {
    Store store;
    for (const Stored& v : values)
        store.set(v.field, v.indices, v.text);
    store.run(rule, outer);
    return store.ergebnis.findings;
}

// Values of the main form by shape.
inline Value kind(const std::string& text) { return {"/GW1/Ang_Feststellung/E7401310", {1, 1, 1}, text}; }
inline Value reason(const std::string& text) { return {"/GW1/Ang_Feststellung/E7401311", {1, 1, 1}, text}; }
inline Value entry(const std::string& field, int e, const std::string& text) {
    return {"/GW1/Gemarkungen/Gemarkung/" + field, {1, 1, e, 1}, text};
}
// A complete parcel entry: district, parcel number, area and share.
inline Values completeEntry(int e, const std::string& area, const std::string& numerator,
                            const std::string& denominator) {
    return {entry("E7401141", e, "Stuttgart"), entry("E7401144", e, std::to_string(e)),
            entry("E7411001", e, area), entry("E7410702", e, numerator), entry("E7410703", e, denominator)};
}
inline Value landArea(int k, const std::string& text) { return {"/GW2/Ang_Grund/E7403010", {1, k, 1}, text}; }

inline Values operator+(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace nubo_grundsteuerbw_2::test
