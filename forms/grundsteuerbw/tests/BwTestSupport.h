#pragma once

// Small Baden-Wuerttemberg declarations for the form's tests: values put into the data store by hand, or a
// payload checked by the validator with the application condition the declaration pipeline registers.

#include "frame/tests/DeclarationCases.h"
#include "frame/tests/FormDeclaration.h"
#include "frame/tests/FormStore.h"
#include "frame/tests/RuleListOrder.h"
#include "grundsteuerbw/JXValidator_nubo_grundsteuerbw_2.h"
#include "grundsteuerbw/Meta_nubo_grundsteuerbw_2.h"
#include "testsupport/RuleApiTestSupport.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace nubo_grundsteuerbw_2::test {

using namespace nubo::forms::test::declaration;
using nubo::forms::test::rulesRun;

struct Form {
    using Meta = Meta_nubo_grundsteuerbw_2;
    static constexpr auto metaInstance = &getMetaInstance;
};

inline constexpr Model<Form> model{};
using Store = DeclarationStore<Form>;

// A payload checked by the declaration's validator: formal check, occurrence lists and the lists of the rule
// kind, with the parcel-area condition the declaration pipeline registers. The parcel-area conditions of the
// other state forms do not apply.
class Declaration
    : public nubo::forms::test::FormDeclaration<JXValidator_nubo_grundsteuerbw_2, &getMetaInstance, false> {
public:
    Declaration() {
        static nubo::jux2::CheckSummenFlaechenGrundvermoegen areaSums(getMetaInstance());
        otherConditions["Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BW"] = &areaSums;
    }
};

inline constexpr Checked<Declaration> checked{};
inline constexpr RanOn<Store> ranOn{};

}  // namespace nubo_grundsteuerbw_2::test
