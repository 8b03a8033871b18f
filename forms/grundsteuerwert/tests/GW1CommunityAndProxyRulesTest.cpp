/*
 * Tests the rules that tie the ownership relation in E7401340 to owners, the community block and
 * the receiving proxy. The helpers build single entries, and each case combines a few of them so
 * that one missing or additional entry decides whether the rule reports. Most cases run through
 * the runCases table; the five proxy hints are run against all ten relation keys in a loop.
 * Separate Declaration runs then fix the path and the wording of selected findings.
 */
#include "MainFormRules2Support.h"

#include <gtest/gtest.h>

namespace {

using namespace gw1test;
namespace gw = nubo_grundsteuerwert_2;

Value relation(const char* key) { return single("E7401340", key); }
Value named(int e) { return owner("E7404513", e, "Name"); }
// Fills the first name line of the community, which is enough for the community block to count as
// present.
Value community() { return single("E7404591", "Erben"); }

TEST(GW1CommunityRules2, SpousesAndCommunities) {
    // Rule 100 reports once for the whole form, not per owner, and one address entry of either
    // owner is enough to satisfy it, here the second owner's country. The owner count is split
    // between two rules: none is reported by keineEigentuemer, exactly one by nur1Eigentuemer. The
    // latter counts owners and ignores their position, so owner 2 alone is reported as well, while
    // a count of 0 leaves it silent. Rule 211 asks for an owner with keys such as 7 and 9, but not
    // with 5.
    runCases({
        {"4, two owners without address", {relation("4"), named(1), named(2)}, &gw::mvk_GW1_100, {"GW1_100@1,1,1"}},
        {"4, second owner's country", {relation("4"), named(1), named(2), owner("E7404530", 2, "FR")},
         &gw::mvk_GW1_100, {}},
        {"4, no owner", {relation("4")}, &gw::mvk_GW1_100, {"GW1_100@1,1,1"}},
        {"0, no address", {relation("0"), named(1)}, &gw::mvk_GW1_100, {}},
        {"5 without block", {relation("5"), named(1), named(2)}, &gw::mvk_GW1_210_Gemeinschaft,
         {"GW1_210_Gemeinschaft@1,1,1"}},
        {"6 with block", {relation("6"), community(), named(1), named(2)}, &gw::mvk_GW1_210_Gemeinschaft, {}},
        {"6, block, no owner", {relation("6"), community()}, &gw::mvk_GW1_210_keineEigentuemer,
         {"GW1_210_keineEigentuemer@1,1,1"}},
        {"6, block, one owner", {relation("6"), community(), named(1)}, &gw::mvk_GW1_210_keineEigentuemer, {}},
        {"6, one owner", {relation("6"), community(), named(1)}, &gw::mvk_GW1_210_nur1Eigentuemer,
         {"GW1_210_nur1Eigentuemer@1,1,1"}, {0}},
        {"6, owner 2 only", {relation("6"), community(), named(2)}, &gw::mvk_GW1_210_nur1Eigentuemer,
         {"GW1_210_nur1Eigentuemer@1,1,1"}, {0}},
        {"6, two owners", {relation("6"), community(), named(1), named(2)}, &gw::mvk_GW1_210_nur1Eigentuemer, {}, {0}},
        {"6, no owner (count 0)", {relation("6"), community()}, &gw::mvk_GW1_210_nur1Eigentuemer, {}, {0}},
        {"no main form", {single("E7401322", "1")}, &gw::mvk_GW1_210_nur1Eigentuemer, {}, {0}},
        {"7, no owner", {relation("7")}, &gw::mvk_GW1_211, {"GW1_211@1,1,1"}},
        {"9, no owner", {relation("9")}, &gw::mvk_GW1_211, {"GW1_211@1,1,1"}},
        {"8, one owner", {relation("8"), named(1)}, &gw::mvk_GW1_211, {}},
        {"5, no owner", {relation("5")}, &gw::mvk_GW1_211, {}},
        {"line 2 only", {single("E7404592", "Zeile 2")}, &gw::mvk_GW1_807, {"GW1_807@1,1,1"}},
        {"line 1 only", {single("E7404591", "Zeile 1")}, &gw::mvk_GW1_807, {}},
        {"both lines", {single("E7404591", "Zeile 1"), single("E7404592", "Zeile 2")}, &gw::mvk_GW1_807, {}},
    });
    // The same Declaration is run with two rules. The second run must return its own finding
    // alone, so the results of separate runs do not pile up.
    Declaration d({relation("5")});
    EXPECT_EQ(summary(d.run(&gw::mvk_GW1_210_Gemeinschaft)), (std::vector<std::string>{"GW1_210_Gemeinschaft@1,1,1"}));
    const auto f = d.run(&gw::mvk_GW1_210_keineEigentuemer);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].path, "/GW1/Eigentuemer/E7404510");
    // With relation 5 and nothing else, the finding points to the first field of the community
    // section, although that section is empty.
    Declaration e({relation("5")});
    const auto g = e.run(&gw::mvk_GW1_210_Gemeinschaft);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].path, "/GW1/Ang_Gemeinschaften/E7403301");
    EXPECT_EQ(g[0].text, "Bei Erbengemeinschaft und Bruchteilsgemeinschaft muss die Gemeinschaft im Abschnitt "
                         "\"Angaben zu Erbengemeinschaften, Bruchteilsgemeinschaften und Gemeinschaften ohne "
                         "geschäftsüblichen Namen\" angegeben werden.");
}

Value proxy() { return single("E7404613", "Bevollmächtigter"); }
Value line29() { return single("E7412901", "1"); }

TEST(GW1ReceivingProxyRules, ProxyAgainstTheOwnershipRelation) {
    // One function per relation key from 5 to 9. Of the fifty combinations tried below, five must
    // report, namely those where the relation equals the function's own key.
    const std::vector<std::pair<const char*, nubo::forms::RuleFunction>> family{
        {"5", &gw::mvk_GW1_403_Schluessel_5}, {"6", &gw::mvk_GW1_403_Schluessel_6},
        {"7", &gw::mvk_GW1_403_Schluessel_7}, {"8", &gw::mvk_GW1_403_Schluessel_8},
        {"9", &gw::mvk_GW1_403_Schluessel_9}};
    for (const auto& [key, rule] : family) {
        for (const char* other : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
            Declaration d({relation(other)});
            const auto f = d.run(rule);
            // One side is wrapped in std::string because comparing two char pointers would compare
            // addresses and not the text.
            if (std::string(other) == key) {
                ASSERT_EQ(f.size(), 1u) << key;
                EXPECT_EQ(f[0].ruleId, std::string("GW1_403_Schluessel_") + key);
                EXPECT_EQ(f[0].path, "/GW1/Empfangsv/E7404610");
                EXPECT_EQ(f[0].kind, "Hinweis");
            } else {
                EXPECT_TRUE(f.empty()) << key << " " << other;
            }
        }
        // The counterpart with the matching relation: naming a proxy must silence the hint, which
        // shows that it depends on the missing entry and not on the relation alone.
        Declaration withProxy({relation(key), proxy()});
        EXPECT_TRUE(withProxy.run(rule).empty()) << key;
    }
    runCases({
        {"6, proxy, no line 29", {relation("6"), proxy()}, &gw::mvk_GW1_404, {"GW1_404@1,1,1"}},
        {"6, proxy, line 29", {relation("6"), proxy(), line29()}, &gw::mvk_GW1_404, {}},
        {"6, no proxy", {relation("6")}, &gw::mvk_GW1_404, {}},
        {"5, proxy", {relation("5"), proxy()}, &gw::mvk_GW1_404, {}},
        {"4 with line 29", {relation("4"), line29()}, &gw::mvk_GW1_119, {"GW1_119@1,1,1"}},
        {"6 with line 29", {relation("6"), line29()}, &gw::mvk_GW1_119, {}},
        {"empty relation with line 29", {line29()}, &gw::mvk_GW1_119, {}},
    });
    // The text names the kind of community, so it differs by key; the wording for key 5 is pinned
    // as a sample. The rule id carries the key too, as rulePath shows.
    Declaration d({relation("5")});
    const auto f = d.run(&gw::mvk_GW1_403_Schluessel_5);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].text, "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Erbengemeinschaft, Sie haben "
                         "aber keine Eintragungen zu einem Empfangsbevollmächtigten gemacht. Bitte prüfen Sie, ob es "
                         "sich hierbei um ein Versehen handelt.");
    EXPECT_EQ(f[0].rulePath, "/GW1/Empfangsv/GW1_403_Schluessel_5");
}

}  // namespace
