// Main form GW1, "Angaben zu Erbengemeinschaften, Bruchteilsgemeinschaften und Gemeinschaften ohne
// geschäftsüblichen Namen" (gw1/Gemeinschaften.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

TEST(GW1Gemeinschaften, SecondNameLineWithoutTheFirst) {
    expectRuleCases({
        {"line 2 only",
         {single("E7404592", "Zeile 2")},
         &gw::mvk_GW1_807,
         {"E GW1_807 /GW1/Ang_Gemeinschaften/E7404591[1,1,1]"}},
        {"line 1 only", {single("E7404591", "Zeile 1")}, &gw::mvk_GW1_807, {}},
        {"both lines", {single("E7404591", "Zeile 1"), single("E7404592", "Zeile 2")}, &gw::mvk_GW1_807, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
