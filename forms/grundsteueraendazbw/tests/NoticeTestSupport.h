#pragma once

// Baden-Wuerttemberg change notices for the form's tests: the shared notice checks
// (frame/tests/StateNotice.h) with the notice's validator and its complete notice.

#include "frame/tests/StateNotice.h"
#include "grundsteueraendazbw/JXValidator_nubo_grundsteueraendazbw_2.h"
#include "grundsteueraendazbw/Meta_nubo_grundsteueraendazbw_2.h"

#include <string>
#include <vector>

namespace nubo_grundsteueraendazbw_2::test {

namespace qr = quarinrules_54_0;
using nubo::forms::test::TracingLogger;
using nubo::forms::test::Value;
using nubo::forms::test::Values;

inline const qr::MetaDatenartVZApp& model() {
    return static_cast<Meta_nubo_grundsteueraendazbw_2*>(getMetaInstance())->model();
}

// A complete notice to the Baden-Wuerttemberg office 2801 under one of its file numbers: a natural person
// with identification number and street address, the location with street, house number, postcode and town,
// another kind of change and its description, and three attachments.
inline Values completeNotice() {
    return nubo::forms::test::completeStateNotice(
        {"Aktenzeichen",
         "2801412345678901236",
         "Königstraße",
         "70173",
         "Stuttgart",
         {{"Lageplan", "QUJDRA=="}, {"Bauzeichnung", "QUJDRA=="}, {"Foto", "QUJDRA=="}}});
}

// Checks the values through the notice's validator with the rule kind: every finding as a line, or only the
// formal check's.
inline std::vector<std::string> check(const Values& values, int regelart, qr::ILogger* logger = nullptr,
                                      bool formalOnly = false) {
    return nubo::forms::test::checkNotice<JXValidator_nubo_grundsteueraendazbw_2>(values, regelart, logger,
                                                                                  formalOnly);
}

}  // namespace nubo_grundsteueraendazbw_2::test
