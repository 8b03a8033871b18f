#pragma once

// Small Bavarian declarations for the form's tests: values put into the data store by hand, or a payload
// checked by the validator with the application conditions the declaration pipeline registers.

#include "frame/tests/DeclarationCases.h"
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

using namespace nubo::forms::test::declaration;

struct Form {
    using Meta = Meta_nubo_grundsteuerby_2;
    static constexpr auto metaInstance = &getMetaInstance;
};

inline constexpr Model<Form> model{};
using Store = DeclarationStore<Form>;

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
