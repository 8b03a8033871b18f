/*
 * Tests the address rules of the main form through the whole check: a declaration is put together
 * from small pieces of Values, checked, and its findings are compared as lines and, for the
 * wording, as message texts. Each test starts from a head with reason and kind and adds address
 * fields of the community, of owners or of their representatives. The second index is the owner
 * number, which lets a test show that a finding stands at the right owner. A finding may name a
 * field that the declaration leaves out, since its path is the place of the rule.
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

Value community(const std::string& field, const std::string& text) {
    return {"/GW1/Ang_Gemeinschaften/" + field, {1, 1, 1}, text};
}
Value ownership(const std::string& text) { return {"/GW1/Eigentumsverh/E7401340", {1, 1, 1}, text}; }
// Owner e with its key and name, and the further fields.
Values owner(int e, const std::vector<std::pair<std::string, std::string>>& fields) {
    // The name goes with the key because an owner holding the key alone would count as a solitary
    // index. The further fields then decide what the address rules see.
    Values values{{"/GW1/Eigentuemer/Beteiligter", {1, e, 1}, std::to_string(e)},
                  {"/GW1/Eigentuemer/E7404511", {1, e, 1}, "Mustermann"}};
    for (const auto& [field, text] : fields)
        values.push_back({"/GW1/Eigentuemer/" + field, {1, e, 1}, text});
    return values;
}
// A representative is a group below the owner, hence the fourth index; the owner number stays in
// second place.
Value representative(int e, const std::string& field, const std::string& text) {
    return {"/GW1/Eigentuemer/Ges_Vertreter/" + field, {1, e, 1, 1}, text};
}

// GW1_040 for the community and GW1_061 for the representative share this text, so a change of
// wording has to fit both tests.
const std::string kOneAddressText =
    "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder Großkundenadresse, "
    "inländische Postfachadresse, Auslandsadresse).";

TEST(GrundsteuerBWAddressChecks, TheCommunity) {
    const std::string k037 = "E GW1_037 /GW1/Ang_Gemeinschaften/E7413701[1,1,1]";
    const std::string k038 = "E GW1_038 /GW1/Ang_Gemeinschaften/E7413801[1,1,1]";
    const std::string k039 = "E GW1_039 /GW1/Ang_Gemeinschaften/E7413703[1,1,1]";
    const std::string k040 = "E GW1_040 /GW1/Ang_Gemeinschaften/E7413501[1,1,1]";
    const Values head{reason("1"), kind("1")};
    // Either postcode satisfies GW1_037, while GW1_038 wants the foreign postcode and the country
    // together. Country 660 with just the town therefore gives both findings, and postcode 1010
    // with just the town gives GW1_038 alone. GW1_040 reacts to mixed kinds of address, such as a
    // street with a post box or a country with an inland postcode. A street may stand beside a
    // foreign postcode, and a post box beside an inland one.
    expectCases(
        {
            {"only a name", head + Values{community("E7404591", "Erbengemeinschaft Muster")}, {}},
            {"street and town, no postcode",
             head + Values{community("E7413501", "Hauptstraße"), community("E7413703", "Stuttgart")},
             {k037}},
            {"a foreign postcode and country with the town",
             head + Values{community("E7413901", "1010"), community("E7413801", "660"),
                           community("E7413703", "Wien")},
             {}},
            {"a foreign postcode without country",
             head + Values{community("E7413901", "1010"), community("E7413703", "Wien")},
             {k038}},
            {"a country without foreign postcode",
             head + Values{community("E7413801", "660"), community("E7413703", "Wien")},
             {k037, k038}},
            {"a postcode without town", head + Values{community("E7413701", "70173")}, {k039}},
            {"a country without town",
             head + Values{community("E7413801", "660"), community("E7413901", "1010")},
             {k039}},
            {"street and post box",
             head + Values{community("E7413501", "Hauptstraße"), community("E7413702", "123456"),
                           community("E7413701", "70173"), community("E7413703", "Stuttgart")},
             {k040}},
            {"country and inland postcode",
             head + Values{community("E7413801", "660"), community("E7413901", "1010"),
                           community("E7413701", "70173"), community("E7413703", "Wien")},
             {k040}},
            {"a foreign street address",
             head + Values{community("E7413501", "Ring"), community("E7413601", "1"),
                           community("E7413901", "1010"), community("E7413801", "660"),
                           community("E7413703", "Wien")},
             {}},
            {"post box with inland postcode",
             head + Values{community("E7413702", "123456"), community("E7413701", "70173"),
                           community("E7413703", "Stuttgart")},
             {}},
        },
        {"GW1_037", "GW1_038", "GW1_039", "GW1_040"});
    // One declaration yields three texts: the country lacks its foreign postcode (GW1_038), the
    // town is absent (GW1_039), and the inland postcode clashes with the country (GW1_040).
    const auto findings =
        checked(head + Values{community("E7413801", "660"), community("E7413701", "70173")}, 0);
    EXPECT_EQ(
        textOf(findings, "GW1_038"),
        "Bei der Adresse der Gemeinschaft wurde eine Auslandsanschrift erklärt. Bei einer Auslandsanschrift "
        "müssen die Postleitzahl (Ausland) und das Land (Ausland) angegeben werden.");
    EXPECT_EQ(textOf(findings, "GW1_039"), "Bei der Adresse der Gemeinschaft ist der Ort anzugeben.");
    EXPECT_EQ(textOf(findings, "GW1_040"), kOneAddressText);
    // GW1_037 needs a declaration of its own, since the inland postcode used above already
    // satisfies it.
    EXPECT_EQ(
        textOf(checked(head + Values{community("E7413703", "Stuttgart")}, 0), "GW1_037"),
        "Bei der Adresse der Gemeinschaft muss die Postleitzahl (Inland) beziehungsweise die Postleitzahl "
        "(Ausland) angegeben werden.");
}

TEST(GrundsteuerBWAddressChecks, TheOwnersPostcode) {
    auto at = [](int e) { return "E GW1_045 /GW1/Eigentuemer/E7404540[1," + std::to_string(e) + ",1]"; };
    const Values head{reason("1"), kind("1")};
    // Owner 1 has no address, owner 2 a town with a postcode, owner 3 a street alone. Under
    // ownership 7 this gives findings at 1 and 3, and without an ownership none.
    const Values noAddress = owner(1, {}) + owner(2, {{"E7404522", "Stuttgart"}, {"E7404540", "70173"}}) +
                             owner(3, {{"E7404524", "Hauptstraße"}});
    // The ownership decides when a postcode is demanded. The sole owner under 0 is reported
    // without any address field; spouses under 4 are not, until one of them has an address part,
    // here the street of owner 2. The foreign postcode 1010 is enough by itself.
    expectCases(
        {
            {"sole owner without address", head + Values{ownership("0")} + owner(1, {}), {at(1)}},
            {"spouses without address", head + Values{ownership("4")} + owner(1, {}) + owner(2, {}), {}},
            {"spouses, a street without postcode",
             head + Values{ownership("4")} + owner(1, {}) + owner(2, {{"E7404524", "Hauptstraße"}}),
             {at(2)}},
            {"no ownership", head + noAddress, {}},
            {"each owner at its own place", head + Values{ownership("7")} + noAddress, {at(1), at(3)}},
            {"a foreign postcode", head + Values{ownership("0")} + owner(1, {{"E7404520", "1010"}}), {}},
        },
        {"GW1_045"});
    EXPECT_EQ(
        textOf(checked(head + Values{ownership("0")} + owner(1, {}), 0), "GW1_045"),
        "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des/der Beteiligten muss die "
        "Postleitzahl (Inland) beziehungsweise die Postleitzahl (Ausland) angegeben werden.");
}

TEST(GrundsteuerBWAddressChecks, TheRepresentativesOneAddress) {
    // The finding stands at the street E7415401 even when the clash lies elsewhere, as with the
    // two postcodes of owner 3.
    auto at = [](int e) {
        return "E GW1_061 /GW1/Eigentuemer/Ges_Vertreter/E7415401[1," + std::to_string(e) + ",1,1]";
    };
    // Three owners are present so that a finding has to carry the index of the one whose
    // representative has the clash. They have no postcode themselves, which is a matter for
    // GW1_045 and not for the rule tested here.
    const Values head =
        Values{reason("1"), kind("1"), ownership("7")} + owner(1, {}) + owner(2, {}) + owner(3, {});
    expectCases(
        {
            {"street and post box at owner 2",
             head + Values{representative(2, "E7415401", "Hauptstraße"),
                           representative(2, "E7405602", "123456")},
             {at(2)}},
            {"a foreign postcode with the inland postcode at owner 3",
             head + Values{representative(3, "E7415702", "1010"), representative(3, "E7415601", "70173")},
             {at(3)}},
            {"a street address",
             head +
                 Values{representative(1, "E7415401", "Hauptstraße"), representative(1, "E7415601", "70173")},
             {}},
            {"no representative", head, {}},
        },
        {"GW1_061"});
    EXPECT_EQ(textOf(checked(head + Values{representative(2, "E7415401", "Hauptstraße"),
                                           representative(2, "E7405602", "123456")},
                             0),
                     "GW1_061"),
              kOneAddressText);
}

}  // namespace

}  // namespace NUBO_TU
