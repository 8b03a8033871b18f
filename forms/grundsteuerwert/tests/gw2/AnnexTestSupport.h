#pragma once

// Property-annex rule tests on the declaration's rule-test harness: small declarations put into a data store
// by hand and one rule run on them. Findings are the harness's lines with the text: "kind ruleId
// path[indices]: text".

#include <boost/date_time/posix_time/posix_time.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "grundsteuerwert/tests/RuleTestHarness.h"

namespace gw2test {

namespace qr = quarinrules_54_0;
using nubo_grundsteuerwert_2::test::StoredValue;
using nubo_grundsteuerwert_2::test::StoredValues;
using Value = StoredValue;
using Values = StoredValues;
using Rule = nubo::forms::RuleFunction;

// The run's reference time: 15 March 2025, 12:00 German local time.
inline boost::posix_time::ptime referenceTime() {
    return boost::posix_time::ptime(boost::gregorian::date(2025, 3, 15), boost::posix_time::hours(12));
}

inline std::string line(const qr::ruleapi::Finding& f) {
    return nubo_grundsteuerwert_2::test::findingLine(f) + ": " + f.text;
}

// The expected line of a finding at the anchor field with its indices.
inline std::string error(const std::string& id, const std::string& field, const std::vector<int>& indices,
                         const std::string& text, char kind = 'E') {
    std::ostringstream out;
    out << kind << ' ' << id << ' ' << nubo_grundsteuerwert_2::test::validierung().getPfadName(field) << '[';
    for (std::size_t i = 0; i < indices.size(); ++i)
        out << (i ? "," : "") << indices[i];
    out << "]: " << text;
    return out.str();
}
inline std::string hint(const std::string& id, const std::string& field, const std::vector<int>& indices,
                        const std::string& text) {
    return error(id, field, indices, text, 'H');
}

// Runs the rule on the values; a text "-" stands for a value the formal check refused (not applicable).
inline std::vector<std::string> run(Rule rule, const Values& values,
                                    const nubo::forms::OuterIndices& outer = {1}) {
    nubo_grundsteuerwert_2::test::StoreRun store;
    store.options.now = referenceTime();
    for (const Value& v : values) {
        if (v.text == "-")
            store.refuse(v.field, v.indices);
        else
            store.set(v.field, v.indices, v.text);
    }
    std::vector<std::string> lines;
    for (const auto& f : store.newFindings(rule, outer))
        lines.push_back(line(f));
    return lines;
}

// A table row: a small declaration, the rule, the findings it reports, the outer indices.
struct Case {
    const char* name;
    Rule rule;
    Values values;
    std::vector<std::string> expected;
    nubo::forms::OuterIndices outer{1};
};

inline void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(run(c.rule, c.values, c.outer), c.expected) << c.name;
}

// Values of the annex: the field and its indices from GW2 on.
inline Value v(const std::string& field, std::vector<int> indices, const std::string& text) {
    return Value{field, std::move(indices), text};
}
// The property type, the main form's kind of unit and the assessment year.
inline Value type(const std::string& code) { return v("E7401322", {1, 1, 1}, code); }
inline Value unit(const std::string& code) { return v("E7401310", {1, 1, 1}, code); }
inline Value period(const std::string& year) { return v("Zeitraum", {1, 1}, year); }

}  // namespace gw2test
