#pragma once

// Small Baden-Wuerttemberg declarations for the form's tests: values put into the data store by hand, or a
// payload checked by the validator with the application condition the declaration pipeline registers.

#include "frame/tests/FormDeclaration.h"
#include "frame/tests/FormStore.h"
#include "grundsteuerbw/JXValidator_nubo_grundsteuerbw_2.h"
#include "grundsteuerbw/Meta_nubo_grundsteuerbw_2.h"
#include "testsupport/RuleApiTestSupport.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace nubo_grundsteuerbw_2::test {

namespace qr = quarinrules_54_0;

inline const qr::MetaDatenartVZApp& model() {
    return static_cast<Meta_nubo_grundsteuerbw_2*>(getMetaInstance())->model();
}

// Values of the declaration's fields put into its data store by hand.
class Store : public nubo::forms::test::FormStore {
public:
    Store() : FormStore(model()) { options.now = nubo::forms::test::formReferenceTime(); }
};

// Logs the timing line of every rule the check runs.
class TracingLogger : public qr::ruleapi::RecordingLogger {
public:
    bool isTraceEnabled() const override { return true; }
};

// A payload checked by the declaration's validator: formal check, occurrence lists and the lists of the rule
// kind. The parcel-area conditions of the other state forms do not apply.
using Declaration =
    nubo::forms::test::FormDeclaration<JXValidator_nubo_grundsteuerbw_2, &getMetaInstance, false>;

// The rules the check ran, in order, from their timing lines: the name, and "(0)" for the outer indices {0}.
inline std::vector<std::string> rulesRun(const TracingLogger& logger) {
    std::vector<std::string> names;
    for (const std::string& line : logger.lines)
        if (line.rfind("trace:mvk_", 0) == 0)
            names.push_back(line.substr(6, line.find(':', 6) - 6));
    return names;
}

}  // namespace nubo_grundsteuerbw_2::test
