/*
 * Tests that a parcel number entered alone is reported, in the property annex and in the
 * agriculture annex, and that any one further entry in the same parcel silences the finding. Each
 * run builds a declaration with both numbers, adds the extra values of the case and compares the
 * solitaryIndex lines.
 */
#include "ByTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerby_2::test::Declaration;
using nubo_grundsteuerby_2::test::findingsOf;

const std::string kRow = "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/";
const std::string kParcel = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/";

// Composes the expected finding line. The group decides which indexed path the text quotes; the
// value '1' and the indices in that path are fixed, so this fits only first occurrences holding
// the number 1.
std::string solo(const std::string& group, const std::string& indices) {
    return "E solitaryIndex " + group + "FlurstueckNr[" + indices +
           "]: Sie haben angegeben, dass Sie Angaben für '1' machen möchten, haben aber außer der Angabe im "
           "Feld "
           "'$" +
           (group == kRow ? "/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[1]"
                          : "/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]") +
           "/FlurstueckNr[1]$' keine weiteren Angaben getätigt.";
}

// A parcel row holding only its number, with a sub-group, with one more field; under every rule kind.
TEST(GrundsteuerBYOccurrences, LoneParcelNumbers) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::vector<int>>> extra;
        std::vector<std::string> expected;
    };
    // The property row lies one level deeper than the agriculture parcel, hence six indices
    // against five.
    const std::string rowIndices = "1,1,1,1,1,1", parcelIndices = "1,1,1,1,1";
    const std::vector<Case> cases{
        {"only the numbers", {}, {solo(kRow, rowIndices), solo(kParcel, parcelIndices)}},
        {"with an unbuilt part and a use",
         {{kRow + "Unbebautes_Grundstueck/E7440501", {1, 1, 1, 1, 1, 1, 1}},
          {kParcel + "Nutzung/E7402121", {1, 1, 1, 1, 1, 1}}},
         {}},
        {"with one field each",
         {{kRow + "E7423518", {1, 1, 1, 1, 1, 1}}, {kParcel + "E7402115", {1, 1, 1, 1, 1}}},
         {}},
    };
    // The expected lines are the same for both rule kinds, so the check must not depend on the
    // kind.
    for (const Case& c : cases)
        for (int regelart : {0, 3}) {
            // A fresh declaration for each run keeps extra values from leaking into the next one.
            Declaration d;
            d.add(kRow + "FlurstueckNr", {1, 1, 1, 1, 1, 1}, "1");
            d.add(kParcel + "FlurstueckNr", {1, 1, 1, 1, 1}, "1");
            for (const auto& [path, indices] : c.extra)
                d.add(path, indices, path.find("E7402121") != std::string::npos ? "1" : "12");
            EXPECT_EQ(findingsOf(d, regelart, {"solitaryIndex"}), c.expected) << c.name << " " << regelart;
        }
}

}  // namespace

}  // namespace NUBO_TU
