#pragma once

// A form's payload through its validator for the tests of the federal forms' rules: values, the formal check
// with tax-number definition data of a few tax offices, the rules of one rule kind, and the findings as lines
// "kind ruleId path[indices]: text".

#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "rules/formats/IJXValidator.h"
#include "rules/runtime/ValidationOptions.h"
#include "rules/verifiers/IDefdatenSteuernummer.h"
#include "testsupport/RuleApiTestSupport.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nubo::forms::test {

namespace qr = quarinrules_54_0;

// Logs the timing line of every rule the check runs.
class TracingLogger : public qr::ruleapi::RecordingLogger {
public:
    bool isTraceEnabled() const override { return true; }
};

// The definition data of the tests: the tax offices below are known (those of the federal office table that
// the tests use), every state has the layout FFFF0BBBUUUUP with three district digits, and the check digit of
// every tax number is 0.
class TestDefdaten : public qr::IDefdatenSteuernummer {
public:
    qr::IFormatierung* getFormatierung(int32_t) override { return &layout_; }
    bool isFinanzamt(int32_t office) override { return offices().count(office) != 0; }
    qr::IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int32_t, int32_t, int32_t) override {
        return &procedure_;
    }
    std::string getLaenderkuerzel(int32_t) override { return "BE"; }
    const std::vector<std::string>& getNegativmuster(int32_t) override { return noPatterns_; }
    bool isLaenderkuerzel(const std::string&) override { return true; }
    bool isFinanzamtFuerAktenzeichen(int32_t, int32_t) override { return false; }

    static const std::set<int32_t>& offices() {
        static const std::set<int32_t> known{1010, 1055, 1121, 1122, 2171, 2192, 2457, 2477,
                                             2701, 2706, 2801, 3046, 3048, 3102, 3103, 3202,
                                             3204, 4072, 4075, 4151, 4154, 5101, 5117, 9102};
        return known;
    }

private:
    class Layout : public qr::IFormatierung {
    public:
        int32_t getStellenBezirk() const override { return 3; }
        int32_t getStellenFinanzamt() const override { return 2; }
        int32_t getStellenGesamt() const override { return 10; }
        int32_t getStellenUnterscheidungsnummer() const override { return 4; }
        std::string getPraefix() const override { return ""; }
        std::string getTrenner1() const override { return "/"; }
        std::string getTrenner2() const override { return "/"; }
        std::string getTrenner3() const override { return ""; }
    };
    // The remainder of a sum of zeros is the check digit 0.
    class Procedure : public qr::IPruefziffernverfahrenDefinition {
    public:
        std::string getBezeichnung() const override { return "11er-Verfahren-NRW"; }
        std::vector<int32_t> getFaktoren() const override { return std::vector<int32_t>(12, 0); }
        std::vector<int32_t> getSummanden() const override { return {}; }
    };
    Layout layout_;
    Procedure procedure_;
    std::vector<std::string> noPatterns_;
};

// A tax number of the office that the definition data above accept, and a valid file number of each office
// above in a state that identifies cases by file numbers (and of the tax-number states' offices, whose file
// numbers are tax numbers).
inline std::string taxNumberOf(const std::string& office) { return office + "081508150"; }
inline const std::string& fileNumberOf(const std::string& office) {
    static const std::map<std::string, std::string> numbers{
        {"1010", "1010412345678901236"}, {"1055", "1055412345678901237"}, {"1121", "1121081508150"},
        {"1122", "1122081508150"},       {"2171", "2171081508150"},       {"2192", "2192081508150"},
        {"2457", "2457081508150"},       {"2477", "2477081508150"},       {"2701", "2701412345678901230"},
        {"2706", "2706412345678901235"}, {"3046", "3046412345678901236"}, {"3048", "3048412345678901232"},
        {"3102", "3102412345678901233"}, {"3103", "3103412345678901236"}, {"3202", "3202412345678901238"},
        {"3204", "3204412345678901234"}, {"4072", "4072412345678901236"}, {"4075", "4075412345678901235"},
        {"4151", "4151412345678901230"}, {"4154", "4154412345678901239"}, {"5101", "510151231567899"},
        {"5117", "511751231567899"}};
    return numbers.at(office);
}

// One payload value: path, indices (without the running number), text.
struct Value {
    std::string path;
    std::vector<int> indices;
    std::string text;
};
using Values = std::vector<Value>;

// The values with the changes applied: a value of the same path and indices is replaced, an empty text
// removes it, any other is added.
inline Values with(Values values, const Values& changes) {
    for (const Value& change : changes) {
        auto same = std::find_if(values.begin(), values.end(), [&](const Value& v) {
            return v.path == change.path && v.indices == change.indices;
        });
        if (same != values.end())
            values.erase(same);
        if (!change.text.empty())
            values.push_back(change);
    }
    return values;
}

// "kind ruleId path[i1,i2,...]: text"; kind "E" error, "H" hint, "I" information; the path is the anchor
// field's.
inline std::string lineOf(const qr::ruleapi::Finding& f) {
    std::string line = std::string(f.kind == "Fehler"    ? "E"
                                   : f.kind == "Hinweis" ? "H"
                                                         : "I") +
                       " " + f.ruleId + " " + f.path + "[";
    for (std::size_t i = 0; i < f.indices.size(); ++i)
        line.append(i ? "," : "").append(std::to_string(f.indices[i]));
    return line + "]: " + f.text;
}

// The run's reference time of the checks: 15 June 2025, noon.
inline boost::posix_time::ptime referenceTime() {
    return boost::posix_time::ptime(boost::gregorian::date(2025, 6, 15), boost::posix_time::hours(12));
}

// Checks the payload through the form's validator with the rule kind and returns the findings of the rule ids
// (all findings when ids is empty).
inline std::vector<std::string> checkThrough(const qr::IJXValidator& validator, const Values& values,
                                             int regelart, const std::set<std::string>& ids = {}) {
    nubo::jux2::JUXDaten daten("");
    for (const Value& v : values)
        daten.addWert(nubo::jux2::JUXIdentifier(v.path, v.indices, -2), v.text);
    TestDefdaten defdaten;
    qr::ruleapi::RecordingErgebnis ergebnis;
    qr::ruleapi::RecordingLogger logger;
    qr::ValidationOptions options;
    options.regelart = regelart;
    options.defdaten = &defdaten;
    options.now = referenceTime();
    validator.checkAll(daten, {}, ergebnis, options, logger);
    std::vector<std::string> lines;
    for (const auto& f : ergebnis.findings)
        if (ids.empty() || ids.count(f.ruleId))
            lines.push_back(lineOf(f));
    return lines;
}

}  // namespace nubo::forms::test
