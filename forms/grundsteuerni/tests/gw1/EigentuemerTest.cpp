#include "../NiTestSupport.h"
#include "grundsteuerni/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

namespace ni = nubo_grundsteuerni_2;
using ni::test::checked;
using ni::test::findingLines;
using ni::test::textOf;
using ni::test::Values;

const std::set<std::string> kIds{"GW1_601", "GW1_1003", "GW1_1004", "GW1_1005", "GW1_1013"};

// An owner with a name and the share (numerator and denominator, each left out when empty).
Values owner(int e, const std::string& numerator, const std::string& denominator) {
    Values values{{"/GW1/Eigentuemer/E7404513", {1, e, 1}, "Mustermann"}};
    if (!numerator.empty())
        values.push_back({"/GW1/Eigentuemer/Anteil/E7404570", {1, e, 1, 1}, numerator});
    if (!denominator.empty())
        values.push_back({"/GW1/Eigentuemer/Anteil/E7404571", {1, e, 1, 1}, denominator});
    return values;
}
Values with(const std::string& relation, std::initializer_list<Values> owners) {
    Values values{{"/GW1/Eigentumsverh/E7401340", {1, 1, 1}, relation}};
    for (const Values& o : owners)
        values.insert(values.end(), o.begin(), o.end());
    return values;
}
std::string at(const char* kind, const char* id, int e) {
    return std::string(kind) + " " + id + " /GW1/Eigentuemer/Anteil/E7404570[1," + std::to_string(e) +
           ",1,1]";
}

TEST(GrundsteuerNIShareRules, SharesAgainstTheRelation) {
    struct Case {
        const char* name;
        Values values;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"sole owner 1/1", with("0", {owner(1, "1", "1")}), {}},
        {"sole owner 2/2", with("1", {owner(1, "2", "2")}), {at("E", "GW1_1003", 1)}},
        {"sole owner 1/2", with("2", {owner(1, "1", "2")}), {at("E", "GW1_1003", 1)}},
        {"sole owner without denominator", with("3", {owner(1, "1", "")}), {at("E", "GW1_1003", 1)}},
        {"share 3/2", with("6", {owner(1, "3", "2")}), {at("E", "GW1_601", 1)}},
        {"share 2/3", with("6", {owner(1, "2", "3")}), {}},
        {"spouses without shares",
         with("4", {owner(1, "", ""), owner(2, "1", "2")}),
         {at("E", "GW1_1004", 1)}},
        {"community by fractions without shares",
         with("6", {owner(1, "", ""), owner(2, "", "")}),
         {at("E", "GW1_1004", 1), at("E", "GW1_1004", 2)}},
        {"community of heirs without shares", with("5", {owner(1, "", "")}), {at("H", "GW1_1005", 1)}},
        {"property community without shares",
         with("7", {owner(1, "", ""), owner(2, "", "1")}),
         {at("H", "GW1_1005", 1)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, 3), kIds), c.expected) << c.name;
    const auto findings = checked(with("0", {owner(1, "3", "2")}), 3);
    EXPECT_EQ(textOf(findings, "GW1_601"),
              "Der Anteil an der wirtschaftlichen Einheit übersteigt den Wert 1. Bitte berichtigen Sie ihre "
              "Angaben zu Anteil: Zähler und Anteil: Nenner beim Eigentümer / bei der Eigentümerin "
              "beziehungsweise bei dem Miteigentümer / bei der Miteigentümerin beziehungsweise beim "
              "Erbbauberechtigten beziehungsweise bei dem/der Beteiligten.");
    EXPECT_EQ(
        textOf(findings, "GW1_1003"),
        "Bei Alleineigentum tragen Sie bitte den Anteil an Ihrer wirtschaftlichen Einheit mit 1/1 ein.");
    EXPECT_EQ(textOf(checked(with("4", {owner(1, "", "")}), 0), "GW1_1004"),
              "Tragen Sie bitte den Anteil an der wirtschaftlichen Einheit ein.");
    EXPECT_EQ(
        textOf(checked(with("5", {owner(1, "", "")}), 1), "GW1_1005"),
        "Laut den Angaben zu den Eigentumsverhältnissen handelt es sich um eine Erbengemeinschaft oder "
        "Grundstücksgemeinschaft. Bitte geben Sie - wenn möglich - für jeden Eigentümer beziehungsweise "
        "Miteigentümer den Anteil am Grundstück / Betrieb der Land- und Forstwirtschaft an.");
}

// A zero denominator, which the formal check refuses, on the rule alone: the quotient is no number.
TEST(GrundsteuerNIShareRules, ZeroDenominatorOnTheRule) {
    EXPECT_EQ(findingLines(ni::test::ranOn({{"E7404570", {1, 1, 1, 1}, "5"}, {"E7404571", {1, 1, 1, 1}, "0"}},
                                           &ni::mvk_GW1_601)),
              std::vector<std::string>{});
}

TEST(GrundsteuerNIShareRules, RepeatedIdentificationNumbers) {
    auto idnr = [](int e, const std::string& number) {
        return Values{{"/GW1/Eigentuemer/E7404510", {1, e, 1}, "03"},
                      {"/GW1/Eigentuemer/E7404519", {1, e, 1}, number}};
    };
    const auto findings = checked(with("6", {owner(1, "1", "2"), idnr(1, "86095742719"), owner(2, "1", "2"),
                                             idnr(2, "86095742719"), owner(3, "1", "2")}),
                                  0);
    EXPECT_EQ(findingLines(findings, kIds),
              (std::vector<std::string>{"E GW1_1013 /GW1/Eigentuemer/E7404519[1,1,1]",
                                        "E GW1_1013 /GW1/Eigentuemer/E7404519[1,2,1]"}));
    EXPECT_EQ(
        textOf(findings, "GW1_1013"),
        "Es wurde mehrfach die Identifikationsnummer 86095742719 beim Eigentümer / der Eigentümerin "
        "beziehungsweise beim Miteigentümer / der Miteigentümerin beziehungsweise beim Erbbauberechtigen "
        "beziehungsweise bei dem/der Beteiligten angegeben. Da die Identifikationsnummern personenbezogen "
        "eindeutig vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben.");
}

}  // namespace
