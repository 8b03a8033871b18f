#pragma once

// Small Hesse declarations for the form's tests: values put into the data store by hand, or a payload checked
// by the validator as the declaration pipeline runs it (the Hesse declaration registers no application
// condition).

#include "frame/tests/FormDeclaration.h"
#include "frame/tests/FormStore.h"
#include "grundsteuerhe/JXValidator_nubo_grundsteuerhe_2.h"
#include "grundsteuerhe/Meta_nubo_grundsteuerhe_2.h"
#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "plugin/pipeline/DefdatenSteuernummerImpl.h"
#include "rules/runtime/ValidationOptions.h"
#include "standin/ReferenceData.h"
#include "testsupport/RuleApiTestSupport.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <map>
#include <string>
#include <vector>

namespace nubo_grundsteuerhe_2::test {

namespace qr = quarinrules_54_0;

inline const qr::MetaDatenartVZApp& model() {
    return static_cast<Meta_nubo_grundsteuerhe_2*>(getMetaInstance())->model();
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
using Declaration =
    nubo::forms::test::FormDeclaration<JXValidator_nubo_grundsteuerhe_2, &getMetaInstance, false>;

}  // namespace nubo_grundsteuerhe_2::test
