#pragma once

// Lower Saxony change notices for the form's tests: the shared notice checks (frame/tests/StateNoticeForm.h)
// with the notice's validator and a complete notice to the office 2313 in Oldenburg.

#include "frame/tests/StateNoticeForm.h"
#include "grundsteueraendazni/JXValidator_nubo_grundsteueraendazni_2.h"
#include "grundsteueraendazni/Meta_nubo_grundsteueraendazni_2.h"
#include "grundsteueraendazni/RuleDeclarations.h"

namespace ninotice {

using namespace nubo::forms::test::notice_form;

struct Form {
    using Validator = nubo_grundsteueraendazni_2::JXValidator_nubo_grundsteueraendazni_2;
    using Meta = nubo_grundsteueraendazni_2::Meta_nubo_grundsteueraendazni_2;
    static constexpr auto metaInstance = &nubo_grundsteueraendazni_2::getMetaInstance;
    static constexpr NoticePlace place{"2313", "2313412345678901231", "Lange Straße", "26122", "Oldenburg"};
};

inline constexpr CompleteNotice<Form> completeNotice{};
inline constexpr CheckInto<Form> checkInto{};
inline constexpr Check<Form> check{};
inline constexpr RunCases<Form> runCases{};
using Notice = FormNotice<Form>;

}  // namespace ninotice
