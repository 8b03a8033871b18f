#pragma once

// Small Bavarian declarations for the form's tests: values put into the data store by hand, or a payload
// checked by the validator with the application conditions the declaration pipeline registers.

#include "frame/tests/FormCheckSupport.h"
#include "frame/tests/FormDeclaration.h"
#include "frame/tests/FormStore.h"
#include "grundsteuerby/JXValidator_nubo_grundsteuerby_2.h"
#include "grundsteuerby/Meta_nubo_grundsteuerby_2.h"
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
#include <string>
#include <vector>

namespace nubo_grundsteuerby_2::test {

namespace qr = quarinrules_54_0;

inline const qr::MetaDatenartVZApp& model() {
    return static_cast<Meta_nubo_grundsteuerby_2*>(getMetaInstance())->model();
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
using Declaration = nubo::forms::test::FormDeclaration<JXValidator_nubo_grundsteuerby_2, &getMetaInstance>;

// The findings of the rule ids when the declaration is checked with the rule kind, as lines
// "E GW1_041 /GW1/Eigentuemer/E7404510[1,2,1]: text" (E error, H hint).
inline std::vector<std::string> findingsOf(Declaration& d, int regelart, const std::set<std::string>& ids) {
    std::vector<std::string> lines;
    for (const auto& f : d.check(regelart))
        if (ids.count(f.ruleId))
            lines.push_back(nubo::forms::test::lineOf(f));
    return lines;
}

}  // namespace nubo_grundsteuerby_2::test
