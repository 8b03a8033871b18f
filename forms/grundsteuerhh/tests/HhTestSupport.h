#pragma once

// Small Hamburg declarations for the form's tests: values put into the data store by hand, or a payload
// checked by the validator with the application conditions the declaration pipeline registers.

#include "frame/tests/DeclarationCases.h"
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

using namespace nubo::forms::test::declaration;

struct Form {
    using Meta = Meta_nubo_grundsteuerhh_2;
    static constexpr auto metaInstance = &getMetaInstance;
};

inline constexpr Model<Form> model{};
using Store = DeclarationStore<Form>;

// A payload checked by the declaration's validator: formal check, occurrence lists and the lists of the rule
// kind.
using Declaration = nubo::forms::test::FormDeclaration<JXValidator_nubo_grundsteuerhh_2, &getMetaInstance>;
inline constexpr Checked<Declaration> checked{};
inline constexpr RanOn<Store> ranOn{};

}  // namespace nubo_grundsteuerhh_2::test
