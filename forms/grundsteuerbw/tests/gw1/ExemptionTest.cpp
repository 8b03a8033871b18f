/*
 * Checks a single rule, GW1_032: when the main form states an exemption or a reduction, the
 * declaration must back it with data in GW4 or in the agriculture annex. The table builds whole
 * declarations from path-addressed values, and the shared helper compares the GW1_032 findings of
 * each with the expected lines. The two direct checks after the table cover a run on no values at
 * all and the wording of the message.
 */
#include "MainFormCases.h"
#include "grundsteuerbw/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace bw = nubo_grundsteuerbw_2;
using namespace bw::test;

const Value kStatement{"/GW1/GW4/E7411801", {1, 1, 1}, "1"};
const std::string k032 = "E GW1_032 /GW1/GW4/E7411801[1,1,1]";

// Parcel p of value entry g of the agriculture annex with one use entry u holding the field.
Values use(int g, int p, int u, const std::string& field, const std::string& text) {
    // The index vector has one number per level of the path: g belongs to Ang_Grundsteuerwert, p
    // to Flurstueck and u to Nutzung. So use(1, 2, 3, ...) puts the field at [1,1,1,2,3,1].
    const std::string parcel = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/";
    return {{parcel + "FlurstueckNr", {1, g, 1, p, 1}, std::to_string(p)},
            {parcel + "Nutzung/E7402121", {1, g, 1, p, u, 1}, "1"},
            {parcel + "Nutzung/" + field, {1, g, 1, p, u, 1}, text}};
}

TEST(GrundsteuerBWExemption, StatementWithoutExemptionData) {
    const Values farm{reason("1"), kind("3")};
    // One source of exemption data silences the rule wherever it sits: use 3 of parcel 2 counts,
    // and so does value entry 2. A use that holds only E7402122 is no exemption data, so k032 is
    // still expected there.
    expectCases(
        {
            {"no GW4, no agriculture annex", farm + Values{kStatement}, {k032}},
            {"with GW4",
             farm + Values{kStatement, {"/GW4/Befreiung/Gesamt/E7401362", {1, 1, 1, 1}, "1"}},
             {}},
            {"an exemption number on a use", farm + Values{kStatement} + use(1, 2, 3, "E7440504", "6"), {}},
            {"a favoured area on a use", farm + Values{kStatement} + use(2, 1, 1, "E7440503", "120"), {}},
            {"a use without either", farm + Values{kStatement} + use(1, 1, 1, "E7402122", "1000"), {k032}},
            {"the whole holding exempt",
             farm + Values{kStatement, {"/GW3/Ang_Befreiung/Gesamt/E7431362", {1, 1, 1, 1}, "6"}},
             {}},
            {"an inseparable part exempt",
             farm + Values{kStatement, {"/GW3/Ang_Befreiung/Nicht_abgrenzbar/E7431364", {1, 1, 1, 1}, "6"}},
             {}},
            {"no statement", farm, {}},
        },
        {"GW1_032"});
    // Without the main form nothing is stated.
    EXPECT_EQ(findingLines(ranOn({}, &bw::mvk_GW1_032, {0}), {"GW1_032"}), std::vector<std::string>{});
    // The last argument 0 limits the check to errors, which is enough because GW1_032 is an error.
    EXPECT_EQ(
        textOf(checked(farm + Values{kStatement}, 0), "GW1_032"),
        "Sie haben auf dem Hauptvordruck angegeben, dass für den gesamten oder teilweisen Grundbesitz die "
        "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine Ermäßigung der "
        "Grundsteuermesszahl vorliegen. Es wurden aber keine diesbezüglichen Angaben zur "
        "Grundsteuerbefreiung/ -ermäßigung auf der Anlage Grundsteuerbefreiung / -vergünstigung "
        "beziehungsweise der Anlage Land- und Forstwirtschaft erklärt.");
}

}  // namespace

}  // namespace NUBO_TU
