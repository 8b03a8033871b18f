#pragma once

// Hesse change notices for the form's tests: the shared notice checks (frame/tests/StateNotice.h) with
// the notice's validator and its complete notice.

#include "frame/tests/StateNotice.h"
#include "grundsteueraendazhe/JXValidator_nubo_grundsteueraendazhe_2.h"
#include "grundsteueraendazhe/Meta_nubo_grundsteueraendazhe_2.h"
#include "grundsteueraendazhe/RuleDeclarations.h"

namespace nubo_grundsteueraendazhe_2::test {

using namespace nubo::forms::test::state_notice;
namespace qr = quarinrules_54_0;

// A complete notice goes to the Hesse office 2613 under one of its file numbers: a natural person with
// identification number and street address, the location with street, house number, postcode and town,
// another kind of change and its description, and two attachments.
struct Form {
    using Validator = JXValidator_nubo_grundsteueraendazhe_2;
    using Meta = Meta_nubo_grundsteueraendazhe_2;
    static constexpr auto metaInstance = &getMetaInstance;
    static constexpr const char* officeNumber = "2613";
    static nubo::forms::test::NoticeOffice office() {
        return {"Aktenzeichen", "2613412345678901232",
                "Rheinstraße",  "64283",
                "Darmstadt",    {{"Lageplan", "QUJDRA=="}, {"Bauzeichnung", "RUZHSA=="}}};
    }
};

inline constexpr Model<Form> model{};
inline constexpr CompleteNotice<Form> completeNotice{};
inline constexpr Check<Form> check{};
inline constexpr Findings<Form> findings{};
inline constexpr RunCases<Form> runCases{};
using Notice = FormNotice<Form>;

}  // namespace nubo_grundsteueraendazhe_2::test
