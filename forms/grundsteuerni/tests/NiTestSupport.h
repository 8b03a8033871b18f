#pragma once

// Small Lower Saxony declarations for the form's tests: values put into the data store by hand, or a payload
// checked by the validator with the application conditions the declaration pipeline registers.

#include "frame/tests/DeclarationCases.h"
#include "frame/tests/FormDeclaration.h"
#include "frame/tests/FormStore.h"
#include "grundsteuerni/JXValidator_nubo_grundsteuerni_2.h"
#include "grundsteuerni/Meta_nubo_grundsteuerni_2.h"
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

namespace nubo_grundsteuerni_2::test {

using namespace nubo::forms::test::declaration;

struct Form {
    using Meta = Meta_nubo_grundsteuerni_2;
    static constexpr auto metaInstance = &getMetaInstance;
};

inline constexpr Model<Form> model{};
using Store = DeclarationStore<Form>;

// A payload checked by the declaration's validator: formal check, occurrence lists and the lists of the rule
// kind.
using Declaration = nubo::forms::test::FormDeclaration<JXValidator_nubo_grundsteuerni_2, &getMetaInstance>;
inline constexpr Checked<Declaration> checked{};
inline constexpr RanOn<Store> ranOn{};

// A Lower Saxony file number of the office that passes the formal check: the office, the type digit 4, the
// case digits and the check digit (weights 1, 3, 7 over the digits after the office's two state digits).
inline std::string fileNumberOf(const std::string& office, const std::string& digits = "1234567890123") {
    const std::string reduced = office + digits;
    static const int weights[] = {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7};
    int sum = 0;
    for (std::size_t i = 0; i < 17; ++i)
        sum += (reduced.at(i) - '0') * weights[i];
    return office + "4" + digits + std::to_string(sum % 10);
}

}  // namespace nubo_grundsteuerni_2::test
