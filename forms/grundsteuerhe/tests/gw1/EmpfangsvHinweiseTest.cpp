/*
 * Checks the hints given when a community of owners names no receiving agent, or names one without
 * saying whether it is a joint agent. The first test generates its cases by crossing five rules
 * with the ten one-digit relation keys, so each rule is shown to react to its own key and to no
 * other. The second test starts from hand-written cases for co-owners and then adds the remaining
 * keys in a loop. Both hand the finished list to the same comparison together with the message
 * texts.
 */
#include "StoredRuleCases.h"

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using he::test::expectMainFormCases;
using he::test::MainFormCase;
using he::test::Value;

// The last digit of the GW1_403 ids is the relation key, and the test below builds the same ids
// from its loop counter. Renaming a key here without changing that construction would break the
// match.
const std::map<std::string, std::string> kTexts{

    {"GW1_403_Schluessel_5",
     "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Erbengemeinschaft, Sie haben aber keine "
     "Eintragungen zu einem Empfangsbevollmächtigten gemacht. Bitte prüfen Sie, ob es sich hierbei um ein "
     "Versehen handelt."},
    {"GW1_403_Schluessel_6",
     "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Bruchteilsgemeinschaft, Sie haben aber "
     "keine Eintragungen zu einem Empfangsbevollmächtigten gemacht. Bitte prüfen Sie, ob es sich hierbei um "
     "ein Versehen handelt."},
    {"GW1_403_Schluessel_7",
     "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Grundstücksgemeinschaft ausschließlich "
     "von natürlichen Personen, Sie haben aber keine Eintragungen zu einem Empfangsbevollmächtigten gemacht. "
     "Bitte prüfen Sie, ob es sich hierbei um ein Versehen handelt."},
    {"GW1_403_Schluessel_8",
     "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Grundstücksgemeinschaft ausschließlich "
     "von juristischen Personen, Sie haben aber keine Eintragungen zu einem Empfangsbevollmächtigten "
     "gemacht. Bitte prüfen Sie, ob es sich hierbei um ein Versehen handelt."},
    {"GW1_403_Schluessel_9",
     "Beim angegebenen Eigentumsverhältnis handelt es sich um eine andere Grundstücksgemeinschaft, Sie haben "
     "aber keine Eintragungen zu einem Empfangsbevollmächtigten gemacht. Bitte prüfen Sie, ob es sich "
     "hierbei um ein Versehen handelt."},
    {"GW1_404",
     "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Bruchteilsgemeinschaft und es liegen "
     "Angaben zur Empfangsvollmacht vor, Sie haben aber keine Angaben dazu gemacht, ob es sich um einen "
     "gemeinsamen Empfangsbevollmächtigten im Sinne von § 183 der Abgabenordnung handelt. Prüfen Sie bitte "
     "Ihre Angaben und ergänzen Sie diese bitte gegebenenfalls."}};

// Takes a std::string because the first test passes keys made by std::to_string; the literals of
// the second test convert to it.
Value relation(const std::string& key) { return {"E7401340", {1, 1, 1}, key}; }
// Agent and tick share the same indices, so they describe one and the same agent entry when both
// are stored.
const Value kAgent{"E7404613", {1, 1, 1, 1}, "Max"};
const Value kJoint{"E7411601", {1, 1, 1, 1}, "1"};

// The order matters: the entry at position r must be the rule for relation key r + 5, because the
// test derives the key and the rule id from the position.
const nubo::forms::RuleFunction kCommunityRules[] = {
    he::mvk_GW1_403_Schluessel_5, he::mvk_GW1_403_Schluessel_6, he::mvk_GW1_403_Schluessel_7,
    he::mvk_GW1_403_Schluessel_8, he::mvk_GW1_403_Schluessel_9};

// The crossing gives 5 x 10 x 2 cases plus two extra per rule, 110 in total, of which five expect
// a finding.
TEST(HeEmpfangsvHinweise, CommunityWithoutReceivingAgent) {
    std::vector<MainFormCase> cases;
    for (int rule = 0; rule < 5; ++rule) {
        // Position 0 gives "5" and the id GW1_403_Schluessel_5; position 4 gives "9".
        const std::string own = std::to_string(rule + 5);
        const std::string id = "GW1_403_Schluessel_" + own;
        for (int key = 0; key <= 9; ++key) {
            const std::string k = std::to_string(key);
            std::vector<std::string> expected;
            // Without an agent only the rule's own key reports. For the rule of key 6, the keys 0
            // to 5 and 7 to 9 leave the expected list empty.
            if (k == own)
                expected.push_back("H " + id + " /GW1/Empfangsv/" + id +
                                   " /GW1/Empfangsv/Bescheidadresse/E7404610[1,1,1,1]");
            cases.push_back({"without agent", {relation(k)}, kCommunityRules[rule], expected});
            cases.push_back({"with agent", {relation(k), kAgent}, kCommunityRules[rule], {}});
        }
        cases.push_back({"no relation", {}, kCommunityRules[rule], {}});
        // The key is the reporting one here, so silence shows that the tick alone already counts
        // as an entry about the agent.
        cases.push_back({"agent with its tick only", {relation(own), kJoint}, kCommunityRules[rule], {}});
    }
    expectMainFormCases(cases, kTexts);
}

TEST(HeEmpfangsvHinweise, JointAgentOfCoOwners) {
    const std::vector<std::string> reported{
        "H GW1_404 /GW1/Empfangsv/GW1_404 /GW1/Empfangsv/Bescheidadresse/E7411601[1,1,1,1]"};
    // GW1_404 needs three things together: key 6, an agent and no tick. Each silent case takes
    // away one of them, and the first one keeps this hint apart from the missing-agent hint above.
    std::vector<MainFormCase> cases{
        {"co-owners without agent", {relation("6")}, he::mvk_GW1_404, {}},
        {"co-owners with agent, no tick", {relation("6"), kAgent}, he::mvk_GW1_404, reported},
        {"co-owners with agent and tick", {relation("6"), kAgent, kJoint}, he::mvk_GW1_404, {}},
        {"no relation with agent", {kAgent}, he::mvk_GW1_404, {}},
    };
    // Key 6 is left out because it is the one that reports. The key doubles as the case name, and
    // both variants must be silent, so the tick makes no difference for other relations.
    for (const char* key : {"0", "4", "5", "7", "8", "9"}) {
        cases.push_back({key, {relation(key), kAgent}, he::mvk_GW1_404, {}});
        cases.push_back({key, {relation(key), kAgent, kJoint}, he::mvk_GW1_404, {}});
    }
    expectMainFormCases(cases, kTexts);
}

}  // namespace

}  // namespace NUBO_TU
