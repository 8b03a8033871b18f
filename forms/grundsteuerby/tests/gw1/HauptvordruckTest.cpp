/*
 * Tests that an identification number used by several owners is reported at each owner that
 * carries it. A case is a list of numbers whose position decides the owner's index, and the
 * expected lines are built from the same index and number.
 */
#include "../ByTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerby_2::test::Declaration;
using nubo_grundsteuerby_2::test::findingsOf;

// The owner goes into the second index and the number into the text, so a finding at the right
// place that names the wrong number still fails.
std::string k1013(int owner, const std::string& idnr) {
    return "E GW1_1013 /GW1/Eigentuemer/E7404519[1," + std::to_string(owner) +
           ",1]: Es wurde mehrfach die Identifikationsnummer " + idnr +
           " beim Eigentümer / der Eigentümerin beziehungsweise beim Miteigentümer / der Miteigentümerin "
           "angegeben. Da die Identifikationsnummern personenbezogen eindeutig vergeben werden, ist die "
           "unzulässig. Bitte prüfen Sie die Angaben.";
}

// Owners with the identification numbers given (none where empty); each repeated one is reported, the first
// as well as the later ones, naming the number.
TEST(GrundsteuerBYMainForm, RepeatedIdentificationNumbers) {
    struct Case {
        std::vector<std::string> idnrs;
        std::vector<std::string> expected;
    };
    const std::string a = "86095742719", b = "02476291358";
    // The repeated numbers need not be adjacent: a, b, a reports owners 1 and 3 and leaves owner 2
    // alone. Two owners without a number are not duplicates of each other.
    for (const Case& c : std::vector<Case>{{{a, a, b}, {k1013(1, a), k1013(2, a)}},
                                           {{a, b, a}, {k1013(1, a), k1013(3, a)}},
                                           {{"", ""}, {}},
                                           {{a, b}, {}}}) {
        Declaration d;
        for (std::size_t i = 0; i < c.idnrs.size(); ++i) {
            // Indices in a declaration start at 1, while the list starts at 0.
            const int owner = static_cast<int>(i) + 1;
            d.add("/GW1/Eigentuemer/Beteiligter", {1, owner, 1}, std::to_string(owner));
            d.add("/GW1/Eigentuemer/E7404510", {1, owner, 1}, "02");
            // An owner without a number gets no field at all, but still exists through the running
            // number and the salutation.
            if (!c.idnrs[i].empty())
                d.add("/GW1/Eigentuemer/E7404519", {1, owner, 1}, c.idnrs[i]);
        }
        EXPECT_EQ(findingsOf(d, 0, {"GW1_1013"}), c.expected) << c.idnrs.size();
    }
}

}  // namespace

}  // namespace NUBO_TU
