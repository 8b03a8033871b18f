/*
 * Checks that the code for a wholly exempt property, E7401362, is refused beside partial
 * exemptions: GW2_1203 looks at the plots, GW4_010 at the inseparable part. Both rules stay silent
 * when either side is missing, report at the whole-property code, and do so even when run with the
 * outer index 2.
 */
#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

const std::string k1203 =
    "Bei vollständig steuerbefreitem Grundbesitz sind Angaben zu teilweise steuerbefreiten "
    "Flächen des Grund und Bodens nicht zulässig.";

TEST(GW2WholeExemption, PartialExemptionsBesideTheWholeProperty) {
    const Value whole = v("E7401362", {1, 1, 1, 1}, "3");
    const Value first = v("E7403013", {1, 1, 1, 1, 1}, "60");
    const Value second = v("E7403012", {1, 1, 2, 1, 1}, "Weg");
    // The partial values lie in different fields at plots 1 and 2, yet there is one finding, tied
    // to the whole-property code. A plain area in E7403010 is no partial exemption.
    expectCases({
        {"whole property and both plots",
         &gw::mvk_GW2_1203,
         {whole, first, second},
         {error("GW2_1203", "E7401362", {1, 1, 1, 1}, k1203)}},
        {"partial exemptions only", &gw::mvk_GW2_1203, {first, second}, {}},
        {"whole property only", &gw::mvk_GW2_1203, {whole, v("E7403010", {1, 1, 1, 1}, "500")}, {}},
        {"not restricted",
         &gw::mvk_GW2_1203,
         {whole, second},
         {error("GW2_1203", "E7401362", {1, 1, 1, 1}, k1203)},
         {2}},
    });
}

}  // namespace

namespace {

const std::string k010 =
    "Bei einer vollständigen Steuerbefreiung sind Angaben zur Verwendung eines räumlich nicht "
    "abgrenzbaren Teils des Grundbesitzes für steuerbegünstigte Zwecke nicht zulässig.";

TEST(GW2WholeExemption, InseparablePartBesideTheWholeProperty) {
    const Value whole = v("E7401362", {1, 1, 1, 1}, "3");
    const Value part = v("E7441101", {1, 1, 1, 1}, "1");
    // The finding lies at E7401362, not at E7441101, although both fields are filled.
    expectCases({
        {"both codes", &gw::mvk_GW4_010, {whole, part}, {error("GW4_010", "E7401362", {1, 1, 1, 1}, k010)}},
        {"the whole property alone", &gw::mvk_GW4_010, {whole}, {}},
        {"the inseparable part alone", &gw::mvk_GW4_010, {part}, {}},
        {"not restricted",
         &gw::mvk_GW4_010,
         {whole, part},
         {error("GW4_010", "E7401362", {1, 1, 1, 1}, k010)},
         {2}},
    });
}

}  // namespace

}  // namespace NUBO_TU
