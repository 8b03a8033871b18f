// Main form GW1: the address family of the receiving proxy, the community, the owners and their legal
// representatives (gw1/Addresses.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;

// The address fields of a section and where its instance lies.
struct Section {
    // Ends with a slash, because field ids are appended to it directly.
    std::string container;
    // One index per level of the path: three for a section directly below the form, four for the
    // representative, which is nested in an owner.
    std::vector<int> indices;
    // The constants below fill these members by position. All are strings, so two swapped ids
    // would still compile and only show up as wrong findings. The member foreign holds the id of
    // the foreign postcode, country that of the country.
    std::string street, number, suffix, postcode, postBox, town, foreign, country, name;

    Value value(const std::string& field, const std::string& text) const {
        return {container + field, indices, text};
    }
    // Builds the expected line of an error, in the form the harness reports it:
    // kOwner.at("GW1_044", kOwner.suffix) gives "E GW1_044 /GW1/Eigentuemer/E7404526[1,1,1]". The
    // leading E is fixed, so hints cannot be expected through it.
    std::string at(const std::string& ruleId, const std::string& field) const {
        std::string line = "E " + ruleId + " " + container + field + "[";
        // The comma goes before each index but the first, so none is left over before the closing
        // bracket.
        for (std::size_t i = 0; i < indices.size(); ++i)
            line.append(i ? "," : "").append(std::to_string(indices[i]));
        return line + "]";
    }
};

const Section kProxy{"/GW1/Empfangsv/", {1, 1, 1},  "E7404624", "E7404625", "E7404626", "E7404640",
                     "E7404627",        "E7404622", "E7412802", "E7404630", "E7404613"};
const Section kCommunity{"/GW1/Ang_Gemeinschaften/",
                         {1, 1, 1},
                         "E7413501",
                         "E7413601",
                         "E7414526",
                         "E7413701",
                         "E7413702",
                         "E7413703",
                         "E7403901",
                         "E7413801",
                         "E7404591"};
const Section kOwner{"/GW1/Eigentuemer/", {1, 1, 1},  "E7404524", "E7404525", "E7404526", "E7404540",
                     "E7404527",          "E7404522", "E7404520", "E7404530", "E7404513"};
// Four indices here, since the first representative of the first owner is meant.
const Section kRepresentative{"/GW1/Eigentuemer/Ges_Vertreter/",
                              {1, 1, 1, 1},
                              "E7415401",
                              "E7415501",
                              "E7415502",
                              "E7415601",
                              "E7415602",
                              "E7415603",
                              "E7415702",
                              "E7415701",
                              "E7415201"};

// Has to stay below kOwner, because constants of one source file are initialised in the order of
// their definition.
const Value kOwnerName = kOwner.value("E7404513", "Anna");
// The relation is stored once for the whole form, not per owner. It decides whether an owner's
// name alone already calls for an address.
Value relation(const std::string& key) { return {"/GW1/Eigentumsverh/E7401340", {1, 1, 1}, key}; }

// Puts the owner's name in front of the given parts, so each joined case has a first owner. Even
// join({}) yields that one value, and the "neither" cases therefore test a declaration with an
// owner rather than an empty one.
std::vector<Value> join(std::vector<std::vector<Value>> parts) {
    std::vector<Value> all{kOwnerName};
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(GW1Addresses, SuffixOnlyWithAHouseNumber) {
    const std::set<std::string> rules{"GW1_027", "GW1_036", "GW1_044", "GW1_057"};
    std::vector<Value> suffixOnly;
    std::vector<Value> both;
    // The four sections are filled in one declaration; each has its own rule id, so a rule looking
    // at the wrong section would show up.
    for (const Section* s : {&kProxy, &kCommunity, &kOwner, &kRepresentative}) {
        suffixOnly.push_back(s->value(s->suffix, "a"));
        both.push_back(s->value(s->suffix, "a"));
        both.push_back(s->value(s->number, "7"));
    }
    expectCases(
        {{"suffix without number",
          join({suffixOnly}),
          {kProxy.at("GW1_027", kProxy.suffix), kCommunity.at("GW1_036", kCommunity.suffix),
           kOwner.at("GW1_044", kOwner.suffix), kRepresentative.at("GW1_057", kRepresentative.suffix)}},
         {"suffix with number", join({both}), {}},
         {"neither", join({}), {}}},
        rules);
}

// What makes an address required differs by section. For the proxy and the representative a name
// is enough. The community needs an address field such as the street; its name alone demands
// nothing. For the owner it depends on the relation: with "0" or "5" the name suffices, with "4"
// or no relation an address field has to be filled first.
TEST(GW1Addresses, PostcodeAndTownRequired) {
    const std::set<std::string> rules{"GW1_028", "GW1_030", "GW1_037", "GW1_039",
                                      "GW1_045", "GW1_047", "GW1_058", "GW1_060"};
    // Both findings are expected together whenever the owner's address is required but has neither
    // postcode nor town.
    const std::vector<std::string> ownerBoth{kOwner.at("GW1_045", kOwner.postcode),
                                             kOwner.at("GW1_047", kOwner.town)};
    // Relation "4" in the proxy, representative and community cases keeps the owner quiet: join
    // always adds an owner with a name but no address, and relation "0" would add the two owner
    // findings. The last case shows that a foreign postcode satisfies the postcode rule just as a
    // domestic one does.
    expectCases(
        {
            {"proxy and representative with a name only",
             join({{relation("4"), kProxy.value(kProxy.name, "Max"),
                    kRepresentative.value(kRepresentative.name, "Eva")}}),
             {kProxy.at("GW1_028", kProxy.postcode), kProxy.at("GW1_030", kProxy.town),
              kRepresentative.at("GW1_058", kRepresentative.postcode),
              kRepresentative.at("GW1_060", kRepresentative.town)}},
            {"community with a name only",
             join({{relation("4"), kCommunity.value(kCommunity.name, "Erben")}}),
             {}},
            {"community with a street only",
             join({{relation("4"), kCommunity.value(kCommunity.street, "Weg")}}),
             {kCommunity.at("GW1_037", kCommunity.postcode), kCommunity.at("GW1_039", kCommunity.town)}},
            {"community with postcode and town",
             join({{relation("4"), kCommunity.value(kCommunity.postcode, "12345"),
                    kCommunity.value(kCommunity.town, "Ort")}}),
             {}},
            {"owner without address, spouses", join({{relation("4")}}), {}},
            {"owner without address, sole ownership", join({{relation("0")}}), ownerBoth},
            {"owner without address, heirs", join({{relation("5")}}), ownerBoth},
            {"owner without address, no relation", join({}), {}},
            {"spouse with a street only", join({{relation("4"), kOwner.value(kOwner.street, "Weg")}}),
             ownerBoth},
            {"owner with a foreign postcode and town",
             join({{relation("0"), kOwner.value(kOwner.foreign, "1010"), kOwner.value(kOwner.town, "Wien")}}),
             {}},
        },
        rules);
}

TEST(GW1Addresses, ForeignAddressComplete) {
    const std::set<std::string> rules{"GW1_029", "GW1_038", "GW1_046", "GW1_059"};
    std::vector<Value> postcodeOnly, countryOnly, both;
    for (const Section* s : {&kProxy, &kCommunity, &kOwner, &kRepresentative}) {
        postcodeOnly.push_back(s->value(s->foreign, "1010"));
        countryOnly.push_back(s->value(s->country, "660"));
        both.push_back(s->value(s->foreign, "1010"));
        both.push_back(s->value(s->country, "660"));
    }
    // The same list serves both incomplete cases, because the reported field does not depend on
    // which half is missing. Proxy, community and owner report on the country, the representative
    // on the foreign postcode. With only the country given, the proxy's finding therefore points
    // at a field that is filled.
    const std::vector<std::string> expected{
        kProxy.at("GW1_029", kProxy.country), kCommunity.at("GW1_038", kCommunity.country),
        kOwner.at("GW1_046", kOwner.country), kRepresentative.at("GW1_059", kRepresentative.foreign)};
    expectCases({{"foreign postcode without country", join({postcodeOnly}), expected},
                 {"country without foreign postcode", join({countryOnly}), expected},
                 {"both", join({both}), {}},
                 {"neither", join({}), {}}},
                rules);
}

TEST(GW1Addresses, OnlyOneKindOfAddress) {
    // Only findings with these ids take part in the comparison. The country and post box case also
    // leaves the foreign postcode empty, which breaks GW1_059 for the representative, yet that
    // finding is not listed.
    const std::set<std::string> rules{"GW1_031", "GW1_040", "GW1_048", "GW1_061"};
    // Calls the given function once per section and merges the results into one declaration, so
    // each case covers the four sections at once. The function gets the section because the field
    // ids differ between them.
    auto all = [](std::function<std::vector<Value>(const Section&)> values) {
        std::vector<Value> out;
        for (const Section* s : {&kProxy, &kCommunity, &kOwner, &kRepresentative})
            for (const Value& v : values(*s))
                out.push_back(v);
        return join({out});
    };
    // The finding sits on the street field whichever two kinds of address collide, even when no
    // street was entered, as in the country and post box case.
    const std::vector<std::string> onStreet{
        kProxy.at("GW1_031", kProxy.street), kCommunity.at("GW1_040", kCommunity.street),
        kOwner.at("GW1_048", kOwner.street), kRepresentative.at("GW1_061", kRepresentative.street)};
    expectCases(
        {
            {"street and post box", all([](const Section& s) {
                 return std::vector<Value>{s.value(s.street, "Weg"), s.value(s.postBox, "123")};
             }),
             onStreet},
            {"suffix and post box", all([](const Section& s) {
                 // The house number accompanies the suffix, since a suffix on its own would break
                 // a different rule.
                 return std::vector<Value>{s.value(s.suffix, "a"), s.value(s.number, "1"),
                                           s.value(s.postBox, "123")};
             }),
             onStreet},
            {"country and post box", all([](const Section& s) {
                 return std::vector<Value>{s.value(s.country, "660"), s.value(s.postBox, "123")};
             }),
             onStreet},
            {"foreign and domestic postcode", all([](const Section& s) {
                 return std::vector<Value>{s.value(s.foreign, "1010"), s.value(s.postcode, "12345")};
             }),
             onStreet},
            {"street address abroad",
             all([](const Section& s) {
                 // A street does not make an address domestic. Together with a country and a
                 // foreign postcode it forms one foreign address, so nothing is reported.
                 return std::vector<Value>{s.value(s.street, "Weg"), s.value(s.number, "1"),
                                           s.value(s.country, "660"), s.value(s.foreign, "1010")};
             }),
             {}},
        },
        rules);
}

TEST(GW1Addresses, Texts) {
    Declaration d;
    // One declaration breaks several rules on purpose. The suffix has no house number (GW1_057),
    // the country has no foreign postcode (GW1_059) and the post box stands next to the country
    // (GW1_061). Relation "0" with only the owner's name adds GW1_045 and GW1_047.
    for (const Value& v : join({{relation("0"), kRepresentative.value(kRepresentative.suffix, "a"),
                                 kRepresentative.value(kRepresentative.country, "660"),
                                 kRepresentative.value(kRepresentative.postBox, "1")}}))
        d.add(v.path, v.indices, v.value);
    d.check(0);
    EXPECT_EQ(d.text("GW1_057"), "Ein Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden.");
    EXPECT_EQ(
        d.text("GW1_045"),
        "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des Miteigentümers / der "
        "Miteigentümerin beziehungsweise des Erbbauberechtigten beziehungsweise des/der Beteiligten muss die "
        "Postleitzahl (Inland) beziehungsweise die Postleitzahl (Ausland) angegeben werden.");
    EXPECT_EQ(d.text("GW1_047"),
              "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des/der "
              "Beteiligten ist der Ort anzugeben.");
    EXPECT_EQ(d.text("GW1_059"),
              "Bei der Adresse des gesetzlichen Vertreters / der gesetzlichen Vertreterin wurde eine "
              "Auslandsanschrift "
              "erklärt. Bei einer Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land (Ausland) "
              "angegeben "
              "werden.");
    EXPECT_EQ(d.text("GW1_061"),
              "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder "
              "Großkundenadresse, inländische Postfachadresse, Auslandsadresse).");
    for (const auto& f : d.ergebnis.findings)
        if (f.ruleId == "GW1_060") {
            // The rule path consists of the section's path and the rule id; unlike the finding's
            // path it names no field.
            EXPECT_EQ(f.rulePath, "/GW1/Eigentuemer/Ges_Vertreter/GW1_060");
        }
}

// Each present owner is checked by itself, in ascending order.
TEST(GW1Addresses, EveryPresentOwnerIsChecked) {
    // Runs the one rule directly on the store, so no other rule can add lines and the full list
    // can be compared.
    StoreRun run;
    run.set("E7404513", {1, 1, 1}, "A").set("E7404513", {1, 2, 1}, "B").set("E7404513", {1, 3, 1}, "C");
    // Under sole ownership a name alone requires the postcode, which makes each of the three
    // owners fail.
    run.set("E7401340", {1, 1, 1}, "0");
    run.run(nubo_grundsteuerwert_2::mvk_GW1_045);
    EXPECT_EQ(run.lines(), (std::vector<std::string>{"E GW1_045 /GW1/Eigentuemer/E7404540[1,1,1]",
                                                     "E GW1_045 /GW1/Eigentuemer/E7404540[1,2,1]",
                                                     "E GW1_045 /GW1/Eigentuemer/E7404540[1,3,1]"}));
}

}  // namespace

}  // namespace NUBO_TU
