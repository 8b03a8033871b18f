#include "../NiTestSupport.h"
#include "grundsteuerni/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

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

// Owners with the fields given (field id to value), under the ownership relation (none when empty).
Values owners(const std::string& relation,
              std::initializer_list<std::map<std::string, std::string>> entries) {
    Values values;
    if (!relation.empty())
        values.push_back({"/GW1/Eigentumsverh/E7401340", {1, 1, 1}, relation});
    int e = 0;
    for (const auto& fields : entries) {
        ++e;
        for (const auto& [field, value] : fields) {
            if (field.rfind("E74152", 0) == 0 || field.rfind("E74153", 0) == 0)
                values.push_back({"/GW1/Eigentuemer/Ges_Vertreter/" + field, {1, e, 1, 1}, value});
            else
                values.push_back({"/GW1/Eigentuemer/" + field, {1, e, 1}, value});
        }
    }
    return values;
}
std::string ownerAt(const char* kind, const char* id, int e, const char* field) {
    return std::string(kind) + " " + id + " /GW1/Eigentuemer/" + field + "[1," + std::to_string(e) + ",1]";
}

TEST(GrundsteuerNIOwnerRules, SalutationNameAddressAndNumbers) {
    const std::set<std::string> ids{"GW1_041", "GW1_042", "GW1_046", "GW1_047", "GW1_051",
                                    "GW1_910", "GW1_911", "GW1_912", "GW1_913", "GW1_1002"};
    // A complete owner: salutation, name, address, tax and identification number.
    const std::map<std::string, std::string> full{{"E7404510", "03"},         {"E7404513", "Erika"},
                                                  {"E7404511", "Mustermann"}, {"E7404524", "Lange Straße"},
                                                  {"E7404525", "12"},         {"E7404540", "31134"},
                                                  {"E7404522", "Hildesheim"}, {"E7404573", "2313081508151"},
                                                  {"E7404519", "86095742719"}};
    auto without = [&full](std::initializer_list<const char*> fields) {
        auto owner = full;
        for (const char* f : fields)
            owner.erase(f);
        return owner;
    };
    auto with = [&full](std::map<std::string, std::string> more,
                        std::initializer_list<const char*> less = {}) {
        auto owner = full;
        for (const char* f : less)
            owner.erase(f);
        for (const auto& [k, v] : more)
            owner[k] = v;
        return owner;
    };
    struct Case {
        const char* name;
        Values values;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"complete owner", owners("0", {full}), {}},
        {"three owners, two without salutation",
         owners("6", {without({"E7404510"}), full, without({"E7404510"})}),
         {ownerAt("E", "GW1_041", 1, "E7404510"), ownerAt("E", "GW1_041", 3, "E7404510")}},
        {"no name",
         owners("0", {without({"E7404513", "E7404511"})}),
         {ownerAt("E", "GW1_042", 1, "E7404513")}},
        {"only the name continuation",
         owners("0", {without({"E7404513"})}),
         {ownerAt("H", "GW1_910", 1, "E7404513")}},
        {"foreign postcode alone",
         owners("0", {with({{"E7404520", "1010"}})}),
         {ownerAt("E", "GW1_046", 1, "E7404530")}},
        {"foreign postcode and country", owners("0", {with({{"E7404520", "1010"}, {"E7404530", "AT"}})}), {}},
        {"relation 0 without any address",
         owners("0", {without({"E7404524", "E7404525", "E7404540", "E7404522"})}),
         {ownerAt("E", "GW1_047", 1, "E7404522"), ownerAt("H", "GW1_911", 1, "E7404524"),
          ownerAt("H", "GW1_912", 1, "E7404525")}},
        {"relation 4 without any address",
         owners("4", {without({"E7404524", "E7404525", "E7404540", "E7404522"}), full}),
         {}},
        {"relation 4 with only a postcode",
         owners("4", {without({"E7404524", "E7404525", "E7404522"}), full}),
         {ownerAt("E", "GW1_047", 1, "E7404522"), ownerAt("H", "GW1_911", 1, "E7404524"),
          ownerAt("H", "GW1_912", 1, "E7404525")}},
        // The house number counts for the town, not for the street.
        {"relation 4 with only a house number",
         owners("4", {without({"E7404524", "E7404540", "E7404522"}), full}),
         {ownerAt("E", "GW1_047", 1, "E7404522")}},
        {"relation 4 with only a town",
         owners("4", {without({"E7404524", "E7404525", "E7404540"}), full}),
         {ownerAt("H", "GW1_911", 1, "E7404524"), ownerAt("H", "GW1_912", 1, "E7404525")}},
        {"relation 1 with a post-office box",
         owners("1", {with({{"E7404527", "1234"}}, {"E7404524", "E7404525"})}),
         {}},
        {"relation 1 without street and number",
         owners("1", {without({"E7404524", "E7404525"})}),
         {ownerAt("H", "GW1_911", 1, "E7404524"), ownerAt("H", "GW1_912", 1, "E7404525")}},
        {"no relation", owners("", {without({"E7404524", "E7404525", "E7404522"})}), {}},
        {"salutation 02 without identification number",
         owners("0", {with({{"E7404510", "02"}}, {"E7404519"})}),
         {ownerAt("H", "GW1_1002", 1, "E7404519")}},
        {"salutation 07 without identification number",
         owners("0", {with({{"E7404510", "07"}}, {"E7404519"})}),
         {}},
        {"no tax number", owners("0", {without({"E7404573"})}), {ownerAt("H", "GW1_051", 1, "E7404573")}},
        {"representative with only the name continuation",
         owners("0", {with({{"E7415301", "GmbH"}})}),
         {"H GW1_913 /GW1/Eigentuemer/Ges_Vertreter/E7415201[1,1,1,1]"}},
        {"representative with both names",
         owners("0", {with({{"E7415201", "Max"}, {"E7415301", "Muster"}})}),
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, 3), ids), c.expected) << c.name;
    const auto findings =
        checked(owners("0", {std::map<std::string, std::string>{
                                {"E7404511", "Muster"}, {"E7404520", "1010"}, {"E7415301", "GmbH"}}}),
                3);
    const std::vector<std::pair<const char*, const char*>> texts{
        {"GW1_041",
         "Bitte geben Sie beim Eigentümer / bei der Eigentümerin beziehungsweise beim Miteigentümer / "
         "bei der Miteigentümerin beziehungsweise dem/der Beteiligten den Anredeschlüssel an."},
        {"GW1_046",
         "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des Miteigentümers / der "
         "Miteigentümerin beziehungsweise des Erbbauberechtigten beziehungsweise des/der Beteiligten "
         "wurde eine Auslandsanschrift erklärt. Bei einer Auslandsanschrift müssen die Postleitzahl "
         "(Ausland) und das Land (Ausland) angegeben werden."},
        {"GW1_047",
         "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des Miteigentümers / der "
         "Miteigentümerin beziehungsweise des Erbbauberechtigten beziehungsweise des/der Beteiligten "
         "ist der Ort anzugeben."},
        {"GW1_051",
         "Geben Sie bitte - falls vorhanden - für den Eigentümer / die Eigentümerin beziehungsweise "
         "für den Miteigentümer / die Miteigentümerin beziehungsweise für den Erbbauberechtigten "
         "beziehungsweise für den Beteiligten / die Beteiligte die Einkommen- beziehungsweise "
         "Körperschaftsteuernummer an. Diese finden Sie auf Ihrem letzten Einkommen- beziehungsweise "
         "Körperschaftsteuerbescheid."},
        {"GW1_910",
         "Sie haben beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem Miteigentümer / bei "
         "der Miteigentümerin beziehungsweise beim Erbbauberechtigten beziehungsweise bei dem/der "
         "Beteiligten die Angabe \"Name / Firma / geschäftsüblicher Name im Rechtsverkehr Fortsetzung\" "
         "ausgefüllt. Im Feld \"Vorname / Firma / geschäftsüblicher Name im Rechtsverkehr\" wurde "
         "jedoch keine Angabe gemacht. Bei einer Firma verwenden Sie bitte zunächst die "
         "Angabemöglichkeit \"Vorname / Firma / geschäftsüblicher Name im Rechtsverkehr\" bevor Sie "
         "die Angabemöglichkeit \"Name / Firma / geschäftsüblicher Name im Rechtsverkehr Fortsetzung\" "
         "verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser existiert."},
        {"GW1_911",
         "Beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem Miteigentümer / bei der "
         "Miteigentümerin beziehungsweise beim Erbbauberechtigten beziehungsweise bei dem/der "
         "Beteiligten wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße "
         "beinhaltet, ergänzen Sie diese bitte."},
        {"GW1_912",
         "Beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem Miteigentümer / bei der "
         "Miteigentümerin beziehungsweise beim Erbbauberechtigten beziehungsweise bei dem/der "
         "Beteiligten wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine Hausnummer "
         "beinhaltet, ergänzen Sie diese bitte."},
        {"GW1_913",
         "Sie haben beim gesetzlichen Vertreter/der gesetzlichen Vertreterin die Angabe \"Name/Firma "
         "Fortsetzung\" ausgefüllt. Im Feld \"Vorname/Firma\" wurden jedoch keine Angaben gemacht. "
         "Bei einer Firma verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname/Firma\", bevor "
         "Sie die Angabemöglichkeit \"Name/Firma Fortsetzung\" verwenden. Bei einer Person ergänzen "
         "Sie bitte den Vornamen, sofern dieser existiert."},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(textOf(findings, id), text) << id;
    EXPECT_EQ(
        textOf(checked(owners("0", {without({"E7404513", "E7404511"})}), 0), "GW1_042"),
        "Bei den Angaben zum Eigentümer / zur Eigentümerin beziehungsweise zum Miteigentümer / zur "
        "Miteigentümerin beziehungsweise zum/zur Beteiligten fehlt die Angabe zum Namen beziehungsweise "
        "Firmennamen.");
    EXPECT_EQ(
        textOf(checked(owners("0", {with({{"E7404510", "02"}}, {"E7404519"})}), 1), "GW1_1002"),
        "Geben Sie bitte die Identifikationsnummer für den Eigentümer / die Eigentümerin beziehungsweise den "
        "Miteigentümer/die Miteigentümerin beziehungsweise den Erbbauberechtigten beziehungsweise den "
        "Beteiligten/die Beteiligte an, sofern es sich um eine natürliche Einzelperson handelt.");
}

}  // namespace

}  // namespace NUBO_TU
