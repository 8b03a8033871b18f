/*
 * Checks that hint 604 asks for a telephone number once the notice names someone who took part in
 * preparing it, and that it stays silent without such a person.
 */
#include "NoticeRulesSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteueraendazhe_2::test;

const std::string k604 = "H GW5_604 /Aenderungsanzeige/Unterschrift/Mitwirkung/Tel[1,1,1,1]";

TEST(GrundsteueraendazheParticipation, Telephone) {
    // The telephone number is left out on purpose, so these values alone raise the hint; the last
    // row adds it and clears the finding.
    const Values participant{participation("Name", "Muster"), participation("Str_HausNr", "Ring 1"),
                             participation("Plz_Ort", "64283 Darmstadt")};
    runCases(
        {
            {"no participation", {}, {}},
            {"participation without telephone", participant, {k604}},
            {"participation with telephone", with(participant, {participation("Tel", "06151 12345")}), {}},
        },
        {"GW5_604"});
    // 604 is a hint, so kind 0 must not report it for the same values that do report under kind 1
    // below.
    EXPECT_EQ(findings(participant, 0, {"GW5_604"}), std::vector<std::string>{});
    EXPECT_EQ(findings(participant, 1, {"GW5_604"}),
              std::vector<std::string>{
                  k604 + ": Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser "
                         "Grundsteueränderungsanzeige getätigt. Bitte geben Sie die Telefonnummer des/der "
                         "Mitwirkenden an, unter der das Finanzamt Rückfragen telefonisch klären kann."});
}

}  // namespace

}  // namespace NUBO_TU
