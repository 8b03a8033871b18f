#pragma once

// Small Hesse declarations for the form's tests: the shared declaration cases
// (frame/tests/DeclarationCases.h) with values put into the data store by hand, or a payload checked by the
// validator as the declaration pipeline runs it (the Hesse declaration registers no application condition).

#include "frame/tests/DeclarationCases.h"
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

using namespace nubo::forms::test::declaration;

struct Form {
    using Meta = Meta_nubo_grundsteuerhe_2;
    static constexpr auto metaInstance = &getMetaInstance;
};

inline constexpr Model<Form> model{};
using Store = DeclarationStore<Form>;

// A payload checked by the declaration's validator: formal check, occurrence lists and the lists of the rule
// kind.
using Declaration =
    nubo::forms::test::FormDeclaration<JXValidator_nubo_grundsteuerhe_2, &getMetaInstance, false>;
inline constexpr Checked<Declaration> checked{};
inline constexpr RanOn<Store> ranOn{};
inline constexpr ExpectRuleCases<Store> expectRuleCases{};

}  // namespace nubo_grundsteuerhe_2::test
