#pragma once

// Small declarations with a property annex, put into a data store by hand, and one rule run on them; the
// findings as lines "E GW2_005 E7403010[1,1,2,1]: text" (kind, rule id, anchor field with its indices, text).

#include <boost/date_time/posix_time/posix_time.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/tests/MainFormRules2Support.h"

namespace gw2test {

namespace qr = quarinrules_54_0;
using gw1test::Value;
using gw1test::Values;
using Rule = nubo::forms::RuleFunction;

// The run's reference time: 15 March 2025, 12:00 German local time.
inline boost::posix_time::ptime referenceTime() {
    return boost::posix_time::ptime(boost::gregorian::date(2025, 3, 15), boost::posix_time::hours(12));
}

inline std::string line(const qr::ruleapi::Finding& f) {
    std::ostringstream out;
    out << (f.kind == "Fehler"    ? "E"
            : f.kind == "Hinweis" ? "H"
                                  : "I")
        << ' ' << f.ruleId << ' ' << f.path.substr(f.path.rfind('/') + 1) << '[';
    for (std::size_t i = 0; i < f.indices.size(); ++i) out << (i ? "," : "") << f.indices[i];
    out << "]: " << f.text;
    return out.str();
}

// The expected line of a finding.
inline std::string error(const std::string& id, const std::string& field, const std::vector<int>& indices,
                         const std::string& text, char kind = 'E') {
    std::ostringstream out;
    out << kind << ' ' << id << ' ' << field << '[';
    for (std::size_t i = 0; i < indices.size(); ++i) out << (i ? "," : "") << indices[i];
    out << "]: " << text;
    return out.str();
}
inline std::string hint(const std::string& id, const std::string& field, const std::vector<int>& indices,
                        const std::string& text) {
    return error(id, field, indices, text, 'H');
}

// Values: a text "-" stands for a value the formal check refused (not applicable for the rules).
inline std::vector<std::string> run(Rule rule, const Values& values,
                                    const nubo::forms::OuterIndices& outer = {1}) {
    gw1test::Declaration d;
    d.options.now = referenceTime();
    for (const Value& v : values) {
        if (v.text == "-")
            d.refuse(v.field, v.indices);
        else
            d.set(v.field, v.indices, v.text);
    }
    std::vector<std::string> lines;
    for (const auto& f : d.run(rule, outer)) lines.push_back(line(f));
    return lines;
}

// A table row: a small declaration, the rule, the findings it reports.
struct Case {
    const char* name;
    Rule rule;
    Values values;
    std::vector<std::string> expected;
    nubo::forms::OuterIndices outer{1};
};

inline void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(run(c.rule, c.values, c.outer), c.expected) << c.name;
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
