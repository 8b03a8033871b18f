/*
 * Tests which federal states the municipalities of the agriculture annex may lie in. Each case
 * lists state codes, one per listing, and the findings of the two rules are compared together
 * because one declaration can break both. A last check makes sure that a declaration without the
 * annex is left alone.
 */
#include "../ByTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerby_2::test::Declaration;
using nubo_grundsteuerby_2::test::findingsOf;

const std::string kMunicipality = "/GW3/Ang_Grundsteuerwert/Ang_Gemeinde/";

// Takes no listing number, because the finding concerns the listings as a whole and is expected at
// the first one.
std::string k306() {
    return "E GW3_306_BY " + kMunicipality +
           "Bundesland_GW3[1,1,1,1]: Bei einer wirtschaftlichen Einheit in Bayern muss mindestens ein "
           "Flurstück "
           "in Bayern liegen.";
}

// The second index is the listing, so the finding points to the one with the state that is not
// permitted.
std::string k305(int listing) {
    return "E GW3_305_BY " + kMunicipality + "Bundesland_GW3[1," + std::to_string(listing) +
           ",1,1]: Zu einer wirtschaftlichen Einheit in Bayern können nur Flurstücke in Bayern und der "
           "angrenzenden "
           "Bundesländer Baden-Württemberg, Hessen, Sachsen und Thüringen gehören. Bitte berichtigen Sie "
           "Ihre "
           "Angaben.";
}

// Listings of the agriculture annex with the state codes given (an empty code: the municipality only).
TEST(GrundsteuerBYAgricultureAnnex, StatesOfTheMunicipalities) {
    struct Case {
        std::vector<std::string> states;
        std::vector<std::string> expected;
    };
    // For NI and TH no listing lies in Bavaria, which gives k306, and NI is not among the
    // permitted neighbours, which gives k305(1); TH is permitted. With SN, BY and NW only the
    // third listing is wrong. A listing without a code does no harm as long as another one lies in
    // Bavaria.
    const std::vector<Case> cases{
        {{"BW", "BY"}, {}},
        {{"BW", "HE"}, {k306()}},
        {{"NI", "TH"}, {k306(), k305(1)}},
        {{"SN", "BY", "NW"}, {k305(3)}},
        // A municipality without state code counts as a listing but lies nowhere.
        {{""}, {k306()}},
        {{"", "BY"}, {}},
    };
    for (const Case& c : cases) {
        Declaration d;
        for (std::size_t i = 0; i < c.states.size(); ++i) {
            const int listing = static_cast<int>(i) + 1;
            // The municipality is entered for each listing, so a listing exists even when its
            // state code is left out.
            d.add(kMunicipality + "E7402118", {1, listing, 1, 1}, "Abenberg");
            if (!c.states[i].empty())
                d.add(kMunicipality + "Bundesland_GW3", {1, listing, 1, 1}, c.states[i]);
        }
        EXPECT_EQ(findingsOf(d, 0, {"GW3_305_BY", "GW3_306_BY"}), c.expected) << c.states.size();
    }
    // Without the annex neither rule reports.
    Declaration none;
    // Some field has to be filled for a declaration to check, and this one lies outside the annex.
    none.add("/GW1/Lage/E7401124", {1, 1, 1}, "Hauptstraße");
    EXPECT_EQ(findingsOf(none, 3, {"GW3_305_BY", "GW3_306_BY"}), std::vector<std::string>{});
}

}  // namespace

}  // namespace NUBO_TU
