/*
 * Runs two main form rules alone on a few stored fields: one asks for a description of the flat
 * once a condominium date is given, the other demands owners when the ownership is a community. In
 * both, a field in one group calls for an entry in another, so the cases vary which of the two
 * sides is present.
 */
#include "../BwRuleCases.h"
#include "grundsteuerbw/RuleDeclarations.h"

namespace NUBO_TU {

namespace {

namespace bw = nubo_grundsteuerbw_2;
using namespace bw::test;

TEST(GrundsteuerBWCondominiumAndCommunity, CondominiumDateAsksForADescription) {
    const Stored date{"E7421701", {1, 1, 1}, "01.02.2022"};
    // The finding stands at E7401131, the field to be filled in, and not at the date that gave
    // rise to it. Without the date the absent description does not matter.
    expectCases(&bw::mvk_GW1_1100,
                {
                    {"date without description", {date}, {"H GW1_1100 /GW1/Lage/E7401131[1,1,1]"}},
                    {"date with description", {date, {"E7401131", {1, 1, 1}, "Wohnung 3"}}, {}},
                    {"no date", {{"E7401122", {1, 1, 1}, "Stuttgart"}}, {}},
                },
                {0});
    EXPECT_EQ(
        textOf(ranOn({date}, &bw::mvk_GW1_1100, {0})),
        "Sie haben auf der Anlage Grundstück im Bereich \"Zusätzliche Angabe bei Wohnungs-/Teileigentum\" "
        "ein Datum angegeben, an dem der Antrag auf Eintragung des Wohnungs- oder Teileigentum beim "
        "Grundbuchamt eingereicht wurde. Durch diese Eingabe eines Datums haben Sie Wohnungs- oder "
        "Teileigentum erklärt. Bitte ergänzen Sie auf dem Hauptvordruck im Abschnitt \"Lage des "
        "Grundstücks / Betrieb der Land- und Forstwirtschaft\" im Feld \"Zusatzangaben\" nach Möglichkeit "
        "eine nähere Bezeichnung für dieses Wohnungs- / Teileigentum (zum Beispiel Wohnung Nummer 3).");
}

TEST(GrundsteuerBWCondominiumAndCommunity, CommunityOfOwnersWithoutOwners) {
    auto relation = [](const char* k) { return Stored{"E7401340", {1, 1, 1}, k}; };
    const Stored owner{"E7404511", {1, 1, 1}, "Muster"};
    const std::string found = "E GW1_211 /GW1/Eigentumsverh/E7401340[1,1,1]";
    // Relations 7, 8 and 9 require an owner, 5 and 6 do not. A single owner field, here the name,
    // satisfies the rule, and without a relation it stays silent.
    expectCases(&bw::mvk_GW1_211, {
                                      {"7 without owners", {relation("7")}, {found}},
                                      {"8 without owners", {relation("8")}, {found}},
                                      {"9 without owners", {relation("9")}, {found}},
                                      {"7 with an owner", {relation("7"), owner}, {}},
                                      {"5 without owners", {relation("5")}, {}},
                                      {"6 without owners", {relation("6")}, {}},
                                      {"no relation", {owner}, {}},
                                  });
    EXPECT_EQ(textOf(ranOn({relation("9")}, &bw::mvk_GW1_211)),
              "Es wurden bei einer Grundstücksgemeinschaft keine Angaben im Abschnitt \"Eigentümer(innen) / "
              "Erbbauberechtigte / Beteiligte\" gemacht.");
}

}  // namespace

}  // namespace NUBO_TU
