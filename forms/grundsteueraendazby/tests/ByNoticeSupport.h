#pragma once

// Bavarian change notices for the form's tests: the shared notice checks (frame/tests/StateNoticeForm.h) with
// the notice's validator and a complete notice to the office 9201 in Abenberg.

#include "frame/tests/StateNoticeForm.h"
#include "grundsteueraendazby/JXValidator_nubo_grundsteueraendazby_2.h"
#include "grundsteueraendazby/Meta_nubo_grundsteueraendazby_2.h"
#include "grundsteueraendazby/RuleDeclarations.h"

namespace bynotice {

using namespace nubo::forms::test::notice_form;

struct Form {
    using Validator = nubo_grundsteueraendazby_2::JXValidator_nubo_grundsteueraendazby_2;
    using Meta = nubo_grundsteueraendazby_2::Meta_nubo_grundsteueraendazby_2;
    static constexpr auto metaInstance = &nubo_grundsteueraendazby_2::getMetaInstance;
    static constexpr NoticePlace place{"9201", "9201412345678901235", "Hauptstraße", "91183", "Abenberg"};
};

inline constexpr CompleteNotice<Form> completeNotice{};
inline constexpr CheckInto<Form> checkInto{};
inline constexpr Check<Form> check{};
inline constexpr RunCases<Form> runCases{};
using Notice = FormNotice<Form>;

}  // namespace bynotice
