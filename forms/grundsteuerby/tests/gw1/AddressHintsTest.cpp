/*
 * Tests hints about where the property lies and how an owner's name and address are filled in.
 * Each case builds a small declaration, checks it and compares the finding lines of the named
 * rules, in order. The postcode test compares whole lines including the text, while the owner
 * tests cut the text off and compare only severity, rule and position.
 */
#include "../ByTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerby_2::test::Declaration;
using nubo_grundsteuerby_2::test::findingsOf;

// A finding line consists of the severity letter, the rule id, the field path with its indices,
// and the text after "]: ".
const std::string k801 =
    "H GW1_BY_801 /GW1/Lage/E7401121[1,1,1]: Sie haben bei \"Lage des Grundstücks / Betriebs der Land- und "
    "Forstwirtschaft\" die Postleitzahl einer Gemeinde außerhalb des Freistaates Bayern eingegeben. Dieses "
    "Formular können Sie nur für Grundbesitz innerhalb Bayerns verwenden. Bitte überprüfen Sie Ihre Angaben.";

TEST(GrundsteuerBYLocation, PostcodeOutsideBavaria) {
    struct Case {
        std::string postcode;
        std::vector<std::string> expected;
    };
    // Postcodes 63739, 80331 and 97070 pass, while 60311 and 01067 bring the hint. An empty string
    // means that the field is left out, which must not be reported.
    for (const Case& c : std::vector<Case>{
             {"63739", {}}, {"80331", {}}, {"97070", {}}, {"60311", {k801}}, {"01067", {k801}}, {"", {}}}) {
        Declaration d;
        // The street is entered in each case, so the location block exists even when the postcode
        // is missing.
        d.add("/GW1/Lage/E7401124", {1, 1, 1}, "Hauptstraße");
        if (!c.postcode.empty())
            d.add("/GW1/Lage/E7401121", {1, 1, 1}, c.postcode);
        EXPECT_EQ(findingsOf(d, 1, {"GW1_BY_801"}), c.expected) << c.postcode;
    }
}

// Builds a line that stops at the closing bracket, the same form that withoutTexts leaves. For
// owner 2, GW1_910 and E7404513 it gives "H GW1_910 /GW1/Eigentuemer/E7404513[1,2,1]".
std::string line(const char* id, const char* field, int owner) {
    return std::string("H ") + id + " /GW1/Eigentuemer/" + field + "[1," + std::to_string(owner) + ",1]";
}

// Works on its own copy of the lines. The +1 keeps the closing bracket; if "]: " is absent, npos +
// 1 wraps to 0 and the line becomes empty, so it cannot match an expected line.
std::vector<std::string> withoutTexts(std::vector<std::string> lines) {
    for (std::string& l : lines)
        l = l.substr(0, l.find("]: ") + 1);
    return lines;
}

TEST(GrundsteuerBYOwnerHints, NameContinuationAndAddressParts) {
    // Three owners with only the continued name: one hint each.
    Declaration names;
    for (int owner = 1; owner <= 3; ++owner) {
        names.add("/GW1/Eigentuemer/Beteiligter", {1, owner, 1}, std::to_string(owner));
        names.add("/GW1/Eigentuemer/E7404511", {1, owner, 1}, "Muster");
    }
    // The hint is expected at the missing field E7404513, not at the filled E7404511, and the
    // owners come in ascending order.
    EXPECT_EQ(withoutTexts(findingsOf(names, 1, {"GW1_910"})),
              (std::vector<std::string>{line("GW1_910", "E7404513", 1), line("GW1_910", "E7404513", 2),
                                        line("GW1_910", "E7404513", 3)}));
    struct Case {
        const char* name;
        std::string relation;
        std::vector<std::pair<std::string, std::string>> fields;
        std::vector<std::string> expected;
    };
    const std::string k911 = line("GW1_911", "E7404524", 1), k912 = line("GW1_912", "E7404525", 1);
    // Under code 4 an address is expected only once a part of it is given: nothing entered is
    // accepted, but the town alone brings both hints. Under code 0 the empty address already
    // brings both. A street satisfies GW1_911 and leaves GW1_912, and a post-office box silences
    // both.
    const std::vector<Case> cases{
        {"spouses, no address", "4", {}, {}},
        {"spouses, only the town", "4", {{"E7404522", "Abenberg"}}, {k911, k912}},
        {"code 0, no address", "0", {}, {k911, k912}},
        {"code 0, street without number", "0", {{"E7404524", "Weg"}}, {k912}},
        {"no code", "", {}, {}},
        {"post-office box", "0", {{"E7404527", "123"}}, {}},
    };
    for (const Case& c : cases) {
        Declaration d;
        d.add("/GW1/Eigentuemer/Beteiligter", {1, 1, 1}, "1");
        // An empty code leaves the field out instead of entering an empty value.
        if (!c.relation.empty())
            d.add("/GW1/Eigentumsverh/E7401340", {1, 1, 1}, c.relation);
        for (const auto& [field, value] : c.fields)
            d.add("/GW1/Eigentuemer/" + field, {1, 1, 1}, value);
        // Both rules are in one filter, so a case expecting one hint also proves that the other
        // stays silent.
        EXPECT_EQ(withoutTexts(findingsOf(d, 1, {"GW1_911", "GW1_912"})), c.expected) << c.name;
    }
}

}  // namespace

}  // namespace NUBO_TU
