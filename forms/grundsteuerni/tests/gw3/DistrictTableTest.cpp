/*
 * Runs one cadastral table rule directly on stored values and checks that a district number not
 * matching state, municipality and district is reported.
 */
#include "AgricultureTestSupport.h"

#include "grundsteuerwert/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerni_2::test;

// The federal cadastral table rule that the form runs, on the rules with the form's table: state,
// municipality, district and district number against the rows of "gemarkungen".
TEST(GrundsteuerNIAgricultureDistricts, StateMunicipalityDistrictAndNumber) {
    // Hides the parcel helper of the support header within this test. The tax office number is
    // stored only when given.
    auto parcel = [](const std::string& office, const std::string& number) {
        std::vector<Stored> values{{"Bundesland_GW3", {1, 1, 1, 1}, "NI"},
                                   {"E7402118", {1, 1, 1, 1}, "Hannover"},
                                   {"E7402119", {1, 1, 1, 1, 1}, "Bothfeld"},
                                   {"E7402111", {1, 1, 1, 1, 1}, number}};
        if (!office.empty())
            values.push_back({"Bundesfinanzamtsnummer", {1, 1}, office});
        return values;
    };
    const auto rule = &nubo_grundsteuerwert_2::mvk_Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo;
    EXPECT_EQ(findingLines(ranOn(parcel("2313", "030501"), rule, {0})), std::vector<std::string>{});
    // Only the last digit differs from the accepted 030501, and the finding is placed at the
    // district number.
    const auto findings = ranOn(parcel("2313", "030502"), rule, {0});
    EXPECT_EQ(findingLines(findings),
              std::vector<std::string>{"E GW3_DynEnum_04 " + kParcel + "E7402111[1,1,1,1,1]"});
    EXPECT_EQ(
        textOf(findings, "GW3_DynEnum_04"),
        "Bundesland, Gemeinde, Gemarkung oder Gemarkungsnummer sind nicht schlüssig. Bitte prüfen Sie ihre "
        "Angaben.");
    // The same wrong number gives no finding once the tax office number is missing, so the rule
    // depends on that value too.
    EXPECT_EQ(findingLines(ranOn(parcel("", "030502"), rule, {0})), std::vector<std::string>{});
}

}  // namespace

}  // namespace NUBO_TU
