/*
 * Tests the hint GW5_702, which appears when a change to real property is marked together with one
 * to agriculture and forestry. It checks the combinations of the two marks, the silence of the
 * error run, and the rule path recorded with the finding.
 */
#include "../ByNoticeSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace bynotice;

// Real property beside agricultural and forestry changes: a hint under the form's own rule path.
TEST(GrundsteueraendazbyAenderungsart, RealPropertyAndAgriculture) {
    const std::string k702 =
        "H GW5_702 /Aenderungsanzeige/Aenderungsart/Aenderung_Vermoegensart/Grundvermoegen[1,1,1,1]";
    // Each mark is also tried alone, since only the pair may raise the hint.
    runCases(
        {{"other changes", {}, {}},
         {"real property and agriculture",
          {kind("Aenderung_Vermoegensart/Grundvermoegen", "X"),
           kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")},
          {k702}},
         {"agriculture without real property", {kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")}, {}},
         {"real property alone", {kind("Aenderung_Vermoegensart/Grundvermoegen", "X")}, {}}},
        {"GW5_702"});
    const Values both{kind("Aenderung_Vermoegensart/Grundvermoegen", "X"),
                      kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")};
    // With 0 the error rules run, so the hint must be absent; 1 below runs the hint rules.
    EXPECT_EQ(withoutTexts(check(with(completeNotice(), both), 0, {"GW5_702"})), std::vector<std::string>{});
    // The lines from check() show the field path but not the rule path, so the findings are
    // recorded and read directly.
    qr::ruleapi::RecordingErgebnis ergebnis;
    qr::ruleapi::RecordingLogger logger;
    checkInto(with(completeNotice(), both), 1, ergebnis, logger);
    std::vector<std::string> paths;
    for (const auto& f : ergebnis.findings)
        if (f.ruleId == "GW5_702")
            paths.push_back(f.rulePath);
    // The rule path ends in GW5_702_BY although the finding's id has no suffix. Comparing the
    // whole list also requires that the hint is raised exactly once.
    EXPECT_EQ(paths, std::vector<std::string>{"/Aenderungsanzeige/Aenderungsart/GW5_702_BY"});
}

}  // namespace

}  // namespace NUBO_TU
