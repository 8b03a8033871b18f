#pragma once

// Small Hamburg declarations for the form's tests: values put into the data store by hand, or a payload
// checked by the validator with the application conditions the declaration pipeline registers.

#include "frame/tests/FormDeclaration.h"
#include "frame/tests/FormStore.h"
#include "grundsteuerhh/JXValidator_nubo_grundsteuerhh_2.h"
#include "grundsteuerhh/Meta_nubo_grundsteuerhh_2.h"
#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "plugin/pipeline/AreaSumConditions.h"
#include "plugin/pipeline/DefdatenSteuernummerImpl.h"
#include "rules/runtime/ValidationOptions.h"
#include "standin/ReferenceData.h"
#include "testsupport/RuleApiTestSupport.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace nubo_grundsteuerhh_2::test {

namespace qr = quarinrules_54_0;

inline const qr::MetaDatenartVZApp& model() {
    return static_cast<Meta_nubo_grundsteuerhh_2*>(getMetaInstance())->model();
}

// The reference time of every run: 15 March 2024, 23:59 German local time.
inline boost::posix_time::ptime referenceTime() { return nubo::forms::test::formReferenceTime(); }

// Values of the declaration's fields put into its data store by hand.
class Store : public nubo::forms::test::FormStore {
public:
    Store() : FormStore(model()) { options.now = referenceTime(); }
};

// Logs the timing line of every rule the check runs.
class TracingLogger : public qr::ruleapi::RecordingLogger {
public:
    bool isTraceEnabled() const override { return true; }
};

// A payload checked by the declaration's validator: formal check, occurrence lists and the lists of the rule
// kind.
using Declaration = nubo::forms::test::FormDeclaration<JXValidator_nubo_grundsteuerhh_2, &getMetaInstance>;

// "kind ruleId path[i1,i2,...]"; kind "E" error, "H" hint, "I" information; the path is the anchor field's.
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

// The findings of a payload of the values checked with the rule kind.
inline std::vector<qr::ruleapi::Finding> checked(const Values& values, int regelart) {
    Declaration d;
    for (const Value& v : values)
        d.add(v.path, v.indices, v.text);
    return d.check(regelart);
}

// One stored value for the rules alone: field id, indices from level 1 on, text.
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

}  // namespace nubo_grundsteuerhh_2::test
