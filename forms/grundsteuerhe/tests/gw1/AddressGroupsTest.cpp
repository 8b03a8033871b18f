/*
 * Runs the rules of four addresses on stores in which chosen parts are filled, and compares the
 * findings and their texts. An Addressee translates neutral part names such as "postcode" into the
 * field ids of one address and holds its rules, so one table of cases can serve several addresses.
 * Its values() makes the input, rules() goes to ranOn together with that input, and line() writes
 * the finding to expect. The last test sends a payload through the whole declaration check
 * instead. The constants shared by the tests are only read.
 */
#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using he::test::findingLines;
using he::test::ranOn;
using he::test::Stored;
using he::test::StoredValues;
using he::test::textsOf;
using nubo::forms::RuleFunction;

// A valid value for each part of an address.
const std::map<std::string, std::string> kSample{
    {"salutation", "01"},     {"name", "Muster"}, {"name2", "GmbH"},           {"street", "Hauptstraße"},
    {"number", "12"},         {"suffix", "a"},    {"postcode", "60311"},       {"town", "Frankfurt"},
    {"boxPostcode", "60312"}, {"box", "1234"},    {"foreignPostcode", "1010"}, {"country", "038"}};

// A rule of an address and the part its findings are anchored at.
struct Check {
    RuleFunction rule;
    // Must be the id under which the rule in the same entry reports, because line() and the
    // comparison of the texts go by it.
    std::string id;
    // A part name and not a field id: line() looks it up in the ids of the address, so it has to
    // be one of the twelve names that ids() assigns.
    std::string anchor;
};

// An address of the main form: where its fields lie (path, indices from level 1 on for owner e), the field
// id of each part, and its checks in run order by name.
struct Addressee {
    // Without a slash at the end, since line() adds the slash before the field id.
    std::string path;
    // Yields one index for each segment of the path and one for the field itself. An owner's field
    // therefore has three, {1, e, 1}, and a field of the representative, one level deeper, has
    // four.
    std::function<std::vector<int>(int)> indices;
    std::map<std::string, std::string> ids;
    // A list of pairs and not a map, so that the checks keep the order in which they are written;
    // a map would sort them by name.
    std::vector<std::pair<std::string, Check>> checks;

    // The parts stored for owner e.
    StoredValues values(const std::vector<std::string>& parts, int e = 1) const {
        // Both lookups use at(), which throws for an unknown part, so a misspelt name in a case
        // ends the test instead of quietly storing less.
        StoredValues out;
        for (const std::string& part : parts)
            out.push_back({ids.at(part), indices(e), kSample.at(part)});
        return out;
    }
    // Hands over all checks of the address, whatever a case expects. A case thus also shows that
    // the checks it does not name stay silent.
    std::vector<RuleFunction> rules() const {
        std::vector<RuleFunction> out;
        for (const auto& [name, check] : checks)
            out.push_back(check.rule);
        return out;
    }
    // The line of the finding of the check for owner e.
    std::string line(const std::string& name, int e = 1) const {
        // For the town check of the representative of owner 2 the pieces are the id GW1_060, the
        // path, the field E7404822 and the indices 1, 2, 1, 1. They give "E GW1_060
        // /GW1/Eigentuemer/Ges_Vertreter/E7404822[1,2,1,1]".
        for (const auto& [n, check] : checks)
            if (n == name) {
                std::string out = "E " + check.id + " " + path + "/" + ids.at(check.anchor) + "[";
                const std::vector<int> at = indices(e);
                for (std::size_t i = 0; i < at.size(); ++i)
                    out += (i ? "," : "") + std::to_string(at[i]);
                return out + "]";
            }
        // Reached when a case names a check that this address does not have. ADD_FAILURE marks the
        // test as failed but lets it run on, so a value must still be returned.
        ADD_FAILURE() << "no check " << name;
        return "";
    }
};

// Assigns field ids to part names purely by position, so each caller must list its ids in the
// order of parts. For the agent the seventh id, E7404640, becomes the postcode and the ninth,
// E7404641, the postcode of the post-office box. With fewer than twelve ids at() throws, and since
// the constants below are built before the tests start, that would end the whole program.
std::map<std::string, std::string> ids(const std::vector<std::string>& fields) {
    static const std::vector<std::string> parts{"salutation",  "name",   "name2",           "street",
                                                "number",      "suffix", "postcode",        "town",
                                                "boxPostcode", "box",    "foreignPostcode", "country"};
    std::map<std::string, std::string> out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out[parts[i]] = fields.at(i);
    return out;
}

const Addressee kAgent{"/GW1/Empfangsv/Bescheidadresse",
                       [](int) {
                           // The agent's address occurs once, so the owner number is ignored.
                           return std::vector<int>{1, 1, 1, 1};
                       },
                       ids({"E7404610", "E7404613", "E7404611", "E7404624", "E7404625", "E7404626",
                            "E7404640", "E7404622", "E7404641", "E7404627", "E7404620", "E7404630"}),
                       {{"salutation", {&he::mvk_GW1_023, "GW1_023", "salutation"}},
                        {"name", {&he::mvk_GW1_025, "GW1_025", "name"}},
                        {"suffix", {&he::mvk_GW1_027, "GW1_027", "suffix"}},
                        {"postcode", {&he::mvk_GW1_028, "GW1_028", "postcode"}},
                        {"foreign", {&he::mvk_GW1_029, "GW1_029", "country"}},
                        {"town", {&he::mvk_GW1_030, "GW1_030", "town"}},
                        {"oneKind", {&he::mvk_GW1_031, "GW1_031", "street"}}}};

// Lies directly below GW1 and so needs one index less than the agent's address. The name's id,
// E7412701, falls outside the run of the other ids. The foreign check is anchored at the foreign
// postcode, whereas the agent's is anchored at the country.
const Addressee kCommunity{"/GW1/Ang_Gemeinschaften",
                           [](int) {
                               return std::vector<int>{1, 1, 1};
                           },
                           ids({"E7404850", "E7412701", "E7404852", "E7404853", "E7404854", "E7404855",
                                "E7404856", "E7404857", "E7404858", "E7404859", "E7404860", "E7404861"}),
                           {{"salutation", {&he::mvk_GW1_033, "GW1_033", "salutation"}},
                            {"name", {&he::mvk_GW1_034, "GW1_034", "name"}},
                            {"suffix", {&he::mvk_GW1_036, "GW1_036", "suffix"}},
                            {"postcode", {&he::mvk_GW1_037, "GW1_037", "postcode"}},
                            {"foreign", {&he::mvk_GW1_038, "GW1_038", "foreignPostcode"}},
                            {"town", {&he::mvk_GW1_039, "GW1_039", "town"}},
                            {"oneKind", {&he::mvk_GW1_040, "GW1_040", "street"}}}};

// Has no suffix check and no foreign check, five checks in place of seven. A case for owners must
// not expect those two names, because line() would report them as unknown.
const Addressee kOwner{"/GW1/Eigentuemer",
                       [](int e) {
                           return std::vector<int>{1, e, 1};
                       },
                       ids({"E7404510", "E7404513", "E7404511", "E7404524", "E7404525", "E7404526",
                            "E7404540", "E7404522", "E7404541", "E7404527", "E7404520", "E7404530"}),
                       {{"salutation", {&he::mvk_GW1_041, "GW1_041", "salutation"}},
                        {"name", {&he::mvk_GW1_042, "GW1_042", "name"}},
                        {"postcode", {&he::mvk_GW1_045, "GW1_045", "postcode"}},
                        {"town", {&he::mvk_GW1_047, "GW1_047", "town"}},
                        {"oneKind", {&he::mvk_GW1_048, "GW1_048", "street"}}}};

// The container lies inside the owner's. The number e therefore picks the owner in second place,
// while the representative's own index in third place stays 1.
const Addressee kRepresentative{"/GW1/Eigentuemer/Ges_Vertreter",
                                [](int e) {
                                    return std::vector<int>{1, e, 1, 1};
                                },
                                ids({"E7404810", "E7404813", "E7404811", "E7404824", "E7404825", "E7404826",
                                     "E7404840", "E7404822", "E7404841", "E7404827", "E7404820", "E7404830"}),
                                {{"salutation", {&he::mvk_GW1_054, "GW1_054", "salutation"}},
                                 {"name", {&he::mvk_GW1_055, "GW1_055", "name"}},
                                 {"suffix", {&he::mvk_GW1_057, "GW1_057", "suffix"}},
                                 {"postcode", {&he::mvk_GW1_058, "GW1_058", "postcode"}},
                                 {"foreign", {&he::mvk_GW1_059, "GW1_059", "foreignPostcode"}},
                                 {"town", {&he::mvk_GW1_060, "GW1_060", "town"}},
                                 {"oneKind", {&he::mvk_GW1_061, "GW1_061", "street"}}}};

// The parts of one address that are filled, and the checks that report.
struct AddressCase {
    const char* name;
    std::vector<std::string> parts;
    // Names of checks, not rule ids, in the order of the address's list; empty means that no rule
    // may report.
    std::vector<std::string> expected;
};

// Each case starts from the values in more, which lie outside the address under test, and adds its
// own parts for owner e. The expected check names become finding lines only here, through the
// given address. That is what lets the agent and the representative share a table although their
// rules and field ids differ.
void expectAddressCases(const Addressee& a, const std::vector<AddressCase>& cases,
                        const StoredValues& more = {}, int e = 1) {
    for (const AddressCase& c : cases) {
        StoredValues values = more;
        for (const Stored& v : a.values(c.parts, e))
            values.push_back(v);
        std::vector<std::string> expected;
        for (const std::string& check : c.expected)
            expected.push_back(a.line(check, e));
        EXPECT_EQ(findingLines(ranOn(values, a.rules())), expected) << a.path << ": " << c.name;
    }
}

// The receiving agent's notice address and a legal representative: postcode and town whenever the group
// exists.
const std::vector<AddressCase> kWheneverTheGroupExists{
    {"no address", {}, {}},
    {"only the name", {"name"}, {"salutation", "postcode", "town"}},
    {"only the salutation", {"salutation"}, {"name", "postcode", "town"}},
    {"name continuation and a street address",
     {"salutation", "name2", "street", "number", "postcode", "town"},
     {}},
    {"suffix without house number",
     {"salutation", "name", "street", "suffix", "postcode", "town"},
     {"suffix"}},
    {"only the post-office box's postcode", {"salutation", "name", "boxPostcode", "box", "town"}, {}},
    {"foreign postcode without country", {"salutation", "name", "foreignPostcode", "town"}, {"foreign"}},
    {"country without foreign postcode", {"salutation", "name", "country", "town"}, {"postcode", "foreign"}},
    {"street with post-office box",
     {"salutation", "name", "street", "number", "postcode", "town", "box"},
     {"oneKind"}},
    {"foreign address with post-office box postcode",
     {"salutation", "name", "foreignPostcode", "country", "town", "boxPostcode"},
     {"oneKind"}},
    {"foreign address with street postcode",
     {"salutation", "name", "foreignPostcode", "country", "postcode", "town"},
     {"oneKind"}},
    {"street and number beside a foreign address",
     {"salutation", "name", "street", "number", "foreignPostcode", "country", "town"},
     {}},
    {"only a suffix", {"suffix"}, {"salutation", "name", "suffix", "postcode", "town"}},
};

// One filled part is enough to demand the rest: with only the salutation, name, postcode and town
// are reported. The name continuation can stand in for the name. A foreign postcode without
// country draws just the foreign check, because it counts as a postcode. A country alone draws
// postcode and foreign, because none of the three postcodes is there. Street and number may stand
// beside a foreign address, but a street postcode or a post-office box postcode may not.
TEST(GrundsteuerHEAddresses, ReceivingAgent) { expectAddressCases(kAgent, kWheneverTheGroupExists); }

// Owner 1 without a representative, owner 2 with one: only owner 2's representative is checked.
TEST(GrundsteuerHEAddresses, LegalRepresentative) {
    // The extra value is the name of owner 1 itself, not of a representative. In the case without
    // parts it is all the store holds, so the rules must stay silent for an owner who has no
    // representative.
    expectAddressCases(kRepresentative, kWheneverTheGroupExists, {{"E7404513", {1, 1, 1}, "Muster"}}, 2);
}

// Has its own table because name and salutation alone do not demand an address here. Once a part
// of the address itself is filled, the rest is required: street and number draw postcode and town,
// a postcode alone draws only the town. The checks for suffix, foreign address and mixed kinds
// answer as they do for the agent.
TEST(GrundsteuerHEAddresses, Community) {
    expectAddressCases(
        kCommunity,
        {
            {"no community", {}, {}},
            {"only the name", {"name"}, {"salutation"}},
            {"only the salutation", {"salutation"}, {"name"}},
            {"street and number", {"salutation", "name", "street", "number"}, {"postcode", "town"}},
            {"post-office box with its postcode", {"salutation", "name", "boxPostcode", "box"}, {"town"}},
            {"a postcode alone", {"salutation", "name", "postcode"}, {"town"}},
            {"suffix without house number",
             {"salutation", "name", "street", "suffix", "postcode", "town"},
             {"suffix"}},
            {"foreign postcode without country",
             {"salutation", "name", "foreignPostcode", "town"},
             {"foreign"}},
            {"country without foreign postcode",
             {"salutation", "name", "country", "town"},
             {"postcode", "foreign"}},
            {"street with post-office box",
             {"salutation", "name", "street", "number", "postcode", "town", "box"},
             {"oneKind"}},
            {"foreign address with post-office box postcode",
             {"salutation", "name", "foreignPostcode", "country", "town", "boxPostcode"},
             {"oneKind"}},
            {"foreign address with street postcode",
             {"salutation", "name", "foreignPostcode", "country", "postcode", "town"},
             {"oneKind"}},
            {"street and number beside a foreign address",
             {"salutation", "name", "street", "number", "foreignPostcode", "country", "town"},
             {}},
        });
}

// Owners under a kind of ownership ("" none): the filled parts of each owner, and the findings as
// (check, owner).
struct OwnerCase {
    const char* name;
    // Stored once for the whole declaration, not for each owner.
    std::string relation;
    // The position gives the owner number, so the first list belongs to owner 1.
    std::vector<std::vector<std::string>> owners;
    std::vector<std::pair<std::string, int>> expected;
};

// Whether an owner without any address is reported depends on the kind of ownership. Under "4" the
// second spouse may leave it out, but a street alone then draws postcode and town, and a foreign
// address without town draws the town. Under "0" and "6" the missing address is reported for the
// owner concerned. If the kind is not given, it is not reported.
TEST(GrundsteuerHEAddresses, Owners) {
    // A complete address without findings, used for the owners a case is not about.
    const std::vector<std::string> street{"salutation", "name", "street", "number", "postcode", "town"};
    const std::vector<OwnerCase> cases{
        {"no owners", "0", {}, {}},
        {"spouses, the second without address", "4", {street, {"salutation", "name"}}, {}},
        {"spouses, the second with only a street",
         "4",
         {street, {"salutation", "name", "street"}},
         {{"postcode", 2}, {"town", 2}}},
        {"spouses, the second with only a foreign address",
         "4",
         {street, {"salutation", "name", "foreignPostcode", "country"}},
         {{"town", 2}}},
        {"sole owner without address", "0", {{"salutation", "name"}}, {{"postcode", 1}, {"town", 1}}},
        {"community by fractions, an owner without address",
         "6",
         {street, {"salutation", "name"}},
         {{"postcode", 2}, {"town", 2}}},
        {"kind of ownership not given", "", {{"salutation", "name"}}, {}},
        {"only the post-office box's postcode",
         "0",
         {{"salutation", "name", "boxPostcode", "box", "town"}},
         {}},
        {"three owners, the second without salutation",
         "0",
         {street, {"name", "street", "number", "postcode", "town"}, street},
         {{"salutation", 2}}},
        {"only the name continuation",
         "0",
         {{"salutation", "name2", "street", "number", "postcode", "town"}},
         {}},
        {"neither name field", "0", {{"salutation", "street", "number", "postcode", "town"}}, {{"name", 1}}},
        {"street with post-office box",
         "0",
         {{"salutation", "name", "street", "box", "postcode", "town"}},
         {{"oneKind", 1}}},
        {"post-office box postcode with country",
         "0",
         {{"salutation", "name", "boxPostcode", "country", "foreignPostcode", "town"}},
         {{"oneKind", 1}}},
        {"street postcode with foreign postcode",
         "0",
         {{"salutation", "name", "postcode", "foreignPostcode", "country", "town"}},
         {{"oneKind", 1}}},
        {"street and number beside a foreign address",
         "0",
         {{"salutation", "name", "street", "number", "foreignPostcode", "country", "town"}},
         {}},
    };
    for (const OwnerCase& c : cases) {
        StoredValues values;
        // For an empty kind the field is left out of the store altogether instead of being stored
        // as an empty text.
        if (!c.relation.empty())
            values.push_back({"E7401340", {1, 1, 1}, c.relation});
        // The list counts from 0 and the owners from 1, hence the added 1 for the stored indices.
        for (std::size_t e = 0; e < c.owners.size(); ++e)
            for (const Stored& v : kOwner.values(c.owners[e], static_cast<int>(e) + 1))
                values.push_back(v);
        std::vector<std::string> expected;
        for (const auto& [check, e] : c.expected)
            expected.push_back(kOwner.line(check, e));
        // The rules run once over all owners of the case, so a finding for the wrong owner shows
        // up in its second index.
        EXPECT_EQ(findingLines(ranOn(values, kOwner.rules())), expected) << c.name;
    }
}

// Three owners, of whom only the second's representative lacks the town.
TEST(GrundsteuerHEAddresses, RepresentativesOfThreeOwners) {
    const std::vector<std::string> complete{"salutation", "name", "street", "number", "postcode", "town"};
    StoredValues values;
    for (int e = 1; e <= 3; ++e) {
        std::vector<std::string> parts = complete;
        // Removes the town, which therefore has to remain the last entry of complete.
        if (e == 2)
            parts.pop_back();
        for (const Stored& v : kRepresentative.values(parts, e))
            values.push_back(v);
    }
    EXPECT_EQ(findingLines(ranOn(values, kRepresentative.rules())),
              std::vector<std::string>{"E GW1_060 /GW1/Eigentuemer/Ges_Vertreter/E7404822[1,2,1,1]"});
}

// Every single-state rule evaluates the same state whatever outer indices its list passes.
TEST(GrundsteuerHEAddresses, SingleStateWhateverTheOuterIndices) {
    // Limited to the two addresses that occur once. Even outer indices such as {7, 3}, for which
    // nothing is stored, must lead to the same findings at index 1.
    for (const nubo::forms::OuterIndices& outer : {nubo::forms::OuterIndices{0}, {1}, {2}, {7, 3}}) {
        for (const Addressee* a : {&kAgent, &kCommunity}) {
            std::vector<std::string> expected;
            // With name and street stored, these are the parts that are lacking. The name check
            // has nothing to report, nor do the checks for suffix, foreign address and mixed
            // kinds.
            for (const char* check : {"salutation", "postcode", "town"})
                expected.push_back(a->line(check));
            EXPECT_EQ(findingLines(ranOn(a->values({"name", "street"}), a->rules(), outer)), expected)
                << a->path;
        }
    }
}

// Each rule's text, from an address that draws every check: a suffix without number, a country without
// foreign postcode, a street with a post-office box; no salutation, name, postcode or town.
TEST(GrundsteuerHEAddresses, Texts) {
    const std::vector<std::string> parts{"suffix", "country", "street", "box"};
    // Keyed by rule id. Rules of different addresses may share a wording, as the suffix rules do,
    // yet each has its own entry so that the count at the end works out.
    const std::map<std::string, std::string> texts{
        {"GW1_023", "Bitte geben Sie bei der Empfangsvollmacht den Anredeschlüssel an."},
        {"GW1_025", "Bei der Empfangsvollmacht fehlen die Angaben zum Namen beziehungsweise Firmennamen."},
        {"GW1_027", "Ein Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden."},
        {"GW1_028",
         "Bei der Adresse des/der Empfangsbevollmächtigten muss die Postleitzahl (Straße), Postleitzahl "
         "(Postfach) beziehungsweise die Postleitzahl (Ausland) angegeben werden."},
        {"GW1_029",
         "Bei der Adresse des/der Empfangsbevollmächtigten wurde eine Auslandsanschrift erklärt. Bei einer "
         "Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land (Ausland) angegeben werden."},
        {"GW1_030", "Bei der Adresse des/der Empfangsbevollmächtigten ist der Ort anzugeben."},
        {"GW1_031",
         "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder "
         "Großkundenadresse, inländische Postfachadresse, Auslandsadresse)."},
        {"GW1_033",
         "Bitte geben Sie bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft "
         "ohne "
         "geschäftsüblichen Namen den Anredeschlüssel an."},
        {"GW1_034",
         "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne "
         "geschäftsüblichen Namen fehlt die Angabe zum Namen der Gemeinschaft."},
        {"GW1_036", "Ein Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden."},
        {"GW1_037",
         "Bei der Adresse der Gemeinschaft muss die Postleitzahl (Inland), die Postleitzahl (Postfach) "
         "beziehungsweise die Postleitzahl (Ausland) angegeben werden."},
        {"GW1_038",
         "Bei der Adresse der Gemeinschaft wurde eine Auslandsanschrift erklärt. Bei einer Auslandsanschrift "
         "müssen die Postleitzahl (Ausland) und das Land (Ausland) angegeben werden."},
        {"GW1_039", "Bei der Adresse der Gemeinschaft ist der Ort anzugeben."},
        {"GW1_040",
         "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder "
         "Großkundenadresse, inländische Postfachadresse, Auslandsadresse)."},
        {"GW1_041",
         "Bitte geben Sie beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem/der Beteiligten den "
         "Anredeschlüssel an."},
        {"GW1_042",
         "Bei den Angaben zum Eigentümer / zur Eigentümerin beziehungsweise zum/zur Beteiligten fehlt die "
         "Angabe zum Namen beziehungsweise Firmennamen."},
        {"GW1_045",
         "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des/der Beteiligten muss die "
         "Postleitzahl (Inland) beziehungsweise die Postleitzahl (Ausland) angegeben werden."},
        {"GW1_047",
         "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des/der Beteiligten ist der Ort "
         "anzugeben."},
        {"GW1_048",
         "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder "
         "Großkundenadresse, inländische Postfachadresse, Auslandsadresse)."},
        {"GW1_054",
         "Bitte geben Sie beim gesetzlichen Vertreter / der gesetzlichen Vertreterin den Anredeschlüssel "
         "an."},
        {"GW1_055",
         "Beim gesetzlichen Vertreter / der gesetzlichen Vertreterin fehlen die Angaben zum Namen "
         "beziehungsweise Firmennamen."},
        {"GW1_057", "Ein Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden."},
        {"GW1_058",
         "Bei der Adresse des gesetzlichen Vertreters / der gesetzlichen Vertreterin muss die Postleitzahl "
         "(Inland), die Postleitzahl (Postfach) beziehungsweise die Postleitzahl (Ausland) angegeben "
         "werden."},
        {"GW1_059",
         "Bei der Adresse des gesetzlichen Vertreters / der gesetzlichen Vertreterin wurde eine "
         "Auslandsanschrift erklärt. Bei einer Auslandsanschrift müssen die Postleitzahl (Ausland) und das "
         "Land (Ausland) angegeben werden."},
        {"GW1_060",
         "Bei der Adresse des gesetzlichen Vertreters / der gesetzlichen Vertreterin ist der Ort anzugeben."},
        {"GW1_061",
         "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder "
         "Großkundenadresse, inländische Postfachadresse, Auslandsadresse)."},
    };
    std::size_t seen = 0;
    for (const Addressee* a : {&kAgent, &kCommunity, &kOwner, &kRepresentative}) {
        StoredValues values = a->values(parts);
        // Under this kind of ownership an owner has to give postcode and town, so those two checks
        // have something to report. The value is stored for all four addresses alike.
        values.push_back({"E7401340", {1, 1, 1}, "0"});
        const auto findings = ranOn(values, a->rules());
        for (const auto& [name, check] : a->checks) {
            // Exactly one text is expected, so a silent rule fails and so does one that reports
            // twice. A check whose id has no entry in texts makes at() throw.
            EXPECT_EQ(textsOf(findings, check.id), std::vector<std::string>{texts.at(check.id)}) << check.id;
            ++seen;
        }
    }
    // The four addresses have 7, 7, 5 and 7 checks, 26 in all, as many as there are texts. A text
    // that belongs to no check would make the two numbers differ.
    EXPECT_EQ(seen, texts.size());
}

// Through the formal check and the lists: the notice address lies a level below the agent's group, and its
// post-office box has a postcode of its own.
TEST(GrundsteuerHEAddresses, ReceivingAgentInTheDeclaration) {
    // The payload fills little more than the agent's address, so rules of other parts may report
    // as well. This set narrows the comparison to the agent's seven rules.
    const std::set<std::string> ids{"GW1_023", "GW1_025", "GW1_027", "GW1_028",
                                    "GW1_029", "GW1_030", "GW1_031"};
    const std::string at = "/GW1/Empfangsv/Bescheidadresse/";
    // Builds a payload by full paths, where the tests above store values by field id. E7401314
    // goes into each payload along with the address. Its three indices against the four of the
    // address fields show the extra level.
    auto agent = [&](std::map<std::string, std::string> fields) {
        he::test::Values values{{"/GW1/Ang_Feststellung/E7401314", {1, 1, 1}, "1"}};
        for (const auto& [field, text] : fields)
            values.push_back({at + field, {1, 1, 1, 1}, text});
        return values;
    };
    // The same outcome as "only the name" in the shared table: salutation, postcode and town are
    // missing. The postcode finding is anchored at the street postcode, E7404640, although another
    // kind of postcode would satisfy the rule too.
    EXPECT_EQ(findingLines(he::test::checked(agent({{"E7404613", "Muster"}}), 0), ids),
              (std::vector<std::string>{"E GW1_023 " + at + "E7404610[1,1,1,1]",
                                        "E GW1_028 " + at + "E7404640[1,1,1,1]",
                                        "E GW1_030 " + at + "E7404622[1,1,1,1]"}));
    // A complete post-office box address: the box's own postcode, E7404641, meets the demand for a
    // postcode, so the street postcode can stay empty.
    EXPECT_EQ(findingLines(he::test::checked(agent({{"E7404610", "03"},
                                                    {"E7404613", "Muster"},
                                                    {"E7404641", "60312"},
                                                    {"E7404627", "1234"},
                                                    {"E7404622", "Frankfurt"}}),
                                             0),
                           ids),
              std::vector<std::string>{});
    // A street postcode and a box postcode together already make two kinds of address, even
    // without a box number. The finding is anchored at the street, E7404624.
    EXPECT_EQ(findingLines(he::test::checked(agent({{"E7404610", "03"},
                                                    {"E7404613", "Muster"},
                                                    {"E7404624", "Hauptstraße"},
                                                    {"E7404640", "60311"},
                                                    {"E7404641", "60312"},
                                                    {"E7404622", "Frankfurt"}}),
                                             0),
                           ids),
              std::vector<std::string>{"E GW1_031 " + at + "E7404624[1,1,1,1]"});
}

}  // namespace

}  // namespace NUBO_TU
