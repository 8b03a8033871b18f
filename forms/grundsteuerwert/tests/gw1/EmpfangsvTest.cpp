// Main form GW1: the receiving proxy against the ownership relation (gw1/Empfangsv.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

StoredValue relation(const char* key) { return single("E7401340", key); }

StoredValue proxy() { return single("E7404613", "Bevollmächtigter"); }
StoredValue line29() { return single("E7412901", "1"); }

TEST(GW1Empfangsv, ProxyAgainstTheOwnershipRelation) {
    // Five separate rules, one per relation key from 5 to 9. The key doubles as the suffix of the
    // expected rule id, so key and function must stay paired.
    const std::vector<std::pair<const char*, nubo::forms::RuleFunction>> family{
        {"5", &gw::mvk_GW1_403_Schluessel_5},
        {"6", &gw::mvk_GW1_403_Schluessel_6},
        {"7", &gw::mvk_GW1_403_Schluessel_7},
        {"8", &gw::mvk_GW1_403_Schluessel_8},
        {"9", &gw::mvk_GW1_403_Schluessel_9}};
    for (const auto& [key, rule] : family) {
        // Every rule meets all ten keys and may fire for its own alone: rule 5 reports on "5" and
        // stays silent on the other nine.
        for (const char* other : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
            StoreRun d({relation(other)});
            const auto f = d.newFindings(rule);
            // One side is made a std::string so that the characters are compared; two const char
            // pointers would compare addresses.
            if (std::string(other) == key) {
                ASSERT_EQ(f.size(), 1u) << key;
                EXPECT_EQ(f[0].ruleId, std::string("GW1_403_Schluessel_") + key);
                EXPECT_EQ(f[0].path, "/GW1/Empfangsv/E7404610");
                EXPECT_EQ(f[0].kind, "Hinweis");
            } else {
                EXPECT_TRUE(f.empty()) << key << " " << other;
            }
        }
        // The same key that just fired must fall silent once a proxy value is stored.
        StoreRun withProxy({relation(key), proxy()});
        EXPECT_TRUE(withProxy.newFindings(rule).empty()) << key;
    }
    expectRuleCases({
        {"6, proxy, no line 29",
         {relation("6"), proxy()},
         &gw::mvk_GW1_404,
         {"H GW1_404 /GW1/Empfangsv/E7412901[1,1,1]"}},
        {"6, proxy, line 29", {relation("6"), proxy(), line29()}, &gw::mvk_GW1_404, {}},
        {"6, no proxy", {relation("6")}, &gw::mvk_GW1_404, {}},
        {"5, proxy", {relation("5"), proxy()}, &gw::mvk_GW1_404, {}},
        {"4 with line 29",
         {relation("4"), line29()},
         &gw::mvk_GW1_119,
         {"H GW1_119 /GW1/Empfangsv/E7412901[1,1,1]"}},
        {"6 with line 29", {relation("6"), line29()}, &gw::mvk_GW1_119, {}},
        {"empty relation with line 29", {line29()}, &gw::mvk_GW1_119, {}},
    });
    StoreRun d({relation("5")});
    const auto f = d.newFindings(&gw::mvk_GW1_403_Schluessel_5);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].text,
              "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Erbengemeinschaft, Sie haben "
              "aber keine Eintragungen zu einem Empfangsbevollmächtigten gemacht. Bitte prüfen Sie, ob es "
              "sich hierbei um ein Versehen handelt.");
    EXPECT_EQ(f[0].rulePath, "/GW1/Empfangsv/GW1_403_Schluessel_5");
}

}  // namespace

}  // namespace NUBO_TU
