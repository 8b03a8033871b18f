#pragma once

// Baden-Wuerttemberg change notices for the form's tests: the shared notice checks
// (frame/tests/StateNotice.h) with the notice's validator and its complete notice.

#include "frame/tests/StateNotice.h"
#include "grundsteueraendazbw/JXValidator_nubo_grundsteueraendazbw_2.h"
#include "grundsteueraendazbw/Meta_nubo_grundsteueraendazbw_2.h"
#include "grundsteueraendazbw/RuleDeclarations.h"

namespace nubo_grundsteueraendazbw_2::test {

using namespace nubo::forms::test::state_notice;
namespace qr = quarinrules_54_0;

// A complete notice goes to the Baden-Wuerttemberg office 2801 under one of its file numbers: a natural
// person with identification number and street address, the location with street, house number, postcode and
// town, another kind of change and its description, and three attachments.
struct Form {
    using Validator = JXValidator_nubo_grundsteueraendazbw_2;
    using Meta = Meta_nubo_grundsteueraendazbw_2;
    static constexpr auto metaInstance = &getMetaInstance;
    static constexpr const char* officeNumber = "2801";
    static nubo::forms::test::NoticeOffice office() {
        return {
            "Aktenzeichen", "2801412345678901236",
            "Königstraße",  "70173",
            "Stuttgart",    {{"Lageplan", "QUJDRA=="}, {"Bauzeichnung", "QUJDRA=="}, {"Foto", "QUJDRA=="}}};
    }
};

inline constexpr Model<Form> model{};
inline constexpr CompleteNotice<Form> completeNotice{};
inline constexpr Check<Form> check{};
inline constexpr Findings<Form> findings{};
inline constexpr RunCases<Form> runCases{};
using Notice = FormNotice<Form>;

}  // namespace nubo_grundsteueraendazbw_2::test
