/*
 * Runs address rules one at a time on a handful of stored fields, so that a payload can be as
 * incomplete as a case needs. The fields are given by bare name and index, while the expected
 * lines show the full path. The rule function goes to expectCases for the findings and to ranOn
 * where the message text is compared. The silent cases matter as much as the findings, because
 * they fix when a rule does not apply.
 */
#include "../BwRuleCases.h"
#include "grundsteuerbw/RuleDeclarations.h"

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace bw = nubo_grundsteuerbw_2;
using namespace bw::test;

TEST(GrundsteuerBWAddressRules, LocationPostcodeAndTown) {
    const Stored street{"E7401124", {1, 1, 1}, "Königstraße"};
    const Stored town{"E7401122", {1, 1, 1}, "Stuttgart"};
    const Stored postcode{"E7401121", {1, 1, 1}, "70173"};
    // GW1_903 speaks when a location is given without its postcode. With no location field at all
    // it stays silent, unlike GW1_904 below.
    expectCases(&bw::mvk_GW1_903,
                {
                    {"street and town", {street, town}, {"H GW1_903 /GW1/Lage/E7401121[1,1,1]"}},
                    {"with postcode", {street, town, postcode}, {}},
                    {"no location", {{"E7401310", {1, 1, 1}, "1"}}, {}},
                });
    // The town is demanded as soon as there is a main form: E7401310, which lies outside the
    // location, is enough to bring the finding. With just the office number there is no main form
    // and no finding.
    expectCases(
        &bw::mvk_GW1_904,
        {
            {"no town", {street, postcode}, {"E GW1_904 /GW1/Lage/E7401122[1,1,1]"}},
            {"no location group", {{"E7401310", {1, 1, 1}, "1"}}, {"E GW1_904 /GW1/Lage/E7401122[1,1,1]"}},
            {"town", {town}, {}},
            {"no main form", {{"Bundesfinanzamtsnummer", {1, 1}, "2801"}}, {}},
        },
        {0});
}

TEST(GrundsteuerBWAddressRules, PostcodeOutsideBadenWuerttemberg) {
    auto declaration = [](const char* office, const char* postcode) {
        std::vector<Stored> v{{"E7401122", {1, 1, 1}, "Ort"}};
        // A field is stored when its argument has a first character and is otherwise left out, so
        // the cases can test an absent office or postcode instead of an empty one.
        if (*office)
            v.push_back({"Bundesfinanzamtsnummer", {1, 1}, office});
        if (*postcode)
            v.push_back({"E7401121", {1, 1, 1}, postcode});
        return v;
    };
    const std::string found = "H GW1_BW_801 /GW1/Lage/E7401121[1,1,1]";
    std::vector<Case> cases;
    // The accepted postcodes begin with 6, 7, 8 and 9, so the first digit alone cannot decide:
    // 88000 passes, while 80331 below is reported.
    for (const char* inside : {"70173", "97941", "63500", "64000", "68000", "69000", "88000", "89000"})
        cases.push_back({inside, declaration("2801", inside), {}});
    cases.push_back({"80331", declaration("2801", "80331"), {found}});
    cases.push_back({"07000", declaration("2801", "07000"), {found}});
    // The same 80331 that is reported for office 2801 passes for 9201 and without an office, so
    // the result depends on the office as well as on the postcode.
    cases.push_back({"office 9201", declaration("9201", "80331"), {}});
    cases.push_back({"no postcode", declaration("2801", ""), {}});
    cases.push_back({"no office", declaration("", "80331"), {}});
    // A text too short for a postcode must give neither a finding nor an evaluation error.
    cases.push_back({"one character", declaration("2801", "6"), {}});
    expectCases(&bw::mvk_GW1_BW_801, cases, {0});
    EXPECT_EQ(
        textOf(ranOn(declaration("2801", "80331"), &bw::mvk_GW1_BW_801, {0})),
        "Sie haben möglicherweise bei \"Lage des Grundstücks /Betriebs der Land- und Forstwirtschaft\" die "
        "Postleitzahl einer Gemeinde außerhalb Baden-Württembergs eingegeben. Bitte überprüfen Sie Ihre "
        "Angaben.");
}

TEST(GrundsteuerBWAddressRules, CommunityStreetAndHouseNumber) {
    auto part = [](const char* field, const char* text) { return Stored{field, {1, 1, 1}, text}; };
    const Stored street = part("E7413501", "Hauptstraße");
    const Stored number = part("E7413601", "5");
    const Stored town = part("E7413703", "Ulm");
    const Stored box = part("E7413702", "1234");
    const Stored name = part("E7403301", "Erbengemeinschaft Muster");
    // House number and town without a street bring GW1_908, but a post box, alone or beside them,
    // makes the street needless. The name E7403301 does not count as an address part.
    expectCases(
        &bw::mvk_GW1_908,
        {
            {"house number and town", {number, town}, {"H GW1_908 /GW1/Ang_Gemeinschaften/E7413501[1,1,1]"}},
            {"with a box", {number, town, box}, {}},
            {"only a box", {box}, {}},
            {"no address part", {name}, {}},
            {"street", {street, number, town}, {}},
        });
    // GW1_909 follows the same pattern for the house number: street and town ask for it, a post
    // box lifts the demand.
    expectCases(
        &bw::mvk_GW1_909,
        {
            {"street and town", {street, town}, {"H GW1_909 /GW1/Ang_Gemeinschaften/E7413601[1,1,1]"}},
            {"with a box", {street, town, box}, {}},
            {"no address part", {name}, {}},
        });
    EXPECT_EQ(textOf(ranOn({street, town}, &bw::mvk_GW1_909)),
              "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne "
              "geschäftsüblichen Namen wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine "
              "Hausnummer beinhaltet, ergänzen Sie diese bitte.");
}

TEST(GrundsteuerBWAddressRules, RepresentativeStreetAndHouseNumber) {
    // Owner 1 has no representative, owner 2 one with a name alone, owner 3 one with street and
    // house number. Both rules must report [1,2,1,1] and nothing else; a search across all owners
    // would find the fields of owner 3 and miss the gap.
    const std::vector<Stored> threeOwners{{"E7404511", {1, 1, 1}, "Erste"},
                                          {"E7415101", {1, 2, 1, 1}, "Vertreter"},
                                          {"E7404511", {1, 3, 1}, "Dritte"},
                                          {"E7415401", {1, 3, 1, 1}, "Weg"},
                                          {"E7415501", {1, 3, 1, 1}, "1"}};
    // Unlike the community, a representative with just a name is already asked for the street. A
    // post box still silences the rule.
    expectCases(
        &bw::mvk_GW1_914,
        {
            {"second owner's representative with a name only",
             threeOwners,
             {"H GW1_914 /GW1/Eigentuemer/Ges_Vertreter/E7415401[1,2,1,1]"}},
            {"with a box", {{"E7415101", {1, 2, 1, 1}, "Vertreter"}, {"E7405602", {1, 2, 1, 1}, "12"}}, {}},
            {"no representative", {{"E7404511", {1, 1, 1}, "Erste"}}, {}},
        });
    expectCases(&bw::mvk_GW1_915, {
                                      {"second owner's representative with a name only",
                                       threeOwners,
                                       {"H GW1_915 /GW1/Eigentuemer/Ges_Vertreter/E7415501[1,2,1,1]"}},
                                  });
    EXPECT_EQ(
        textOf(ranOn(threeOwners, &bw::mvk_GW1_914)),
        "Beim gesetzlichen Vertreter/der gesetzlichen Vertreterin wurde keine Angabe zur Straße gemacht. "
        "Sofern die Adresse eine Straße beinhaltet, ergänzen Sie diese bitte.");
}

}  // namespace

}  // namespace NUBO_TU
