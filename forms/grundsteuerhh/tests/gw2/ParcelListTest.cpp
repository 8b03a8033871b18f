/*
 * Checks the rules for the parcel list of the property annex: the share and completeness of each
 * parcel row, the municipality of the list, and when a list is required at all. parcel() builds
 * one complete row, which the tests reduce or extend, and the rules run on these stored values one
 * after another. Their findings are collected as lines of kind, rule id, path and indices and
 * compared in order. Message texts are checked separately, through the rule id.
 */
#include "../HhTestSupport.h"
#include "grundsteuerhh/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace hh = nubo_grundsteuerhh_2;
using namespace hh::test;

const std::string kRow = "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/";

// A complete parcel row r with the given share ("" leaves a part out).
std::vector<Stored> parcel(int r, const std::string& numerator, const std::string& denominator) {
    // Fields of a row carry six indices, with the row number in fifth place. The running number is
    // stored as FlurstueckNr_0, while findings name the field FlurstueckNr.
    std::vector<Stored> values{{"FlurstueckNr_0", {1, 1, 1, 1, r, 1}, std::to_string(r)},
                               {"E7423516", {1, 1, 1, 1, r, 1}, "500"},
                               {"E7423511", {1, 1, 1, 1, r, 1}, "Altona-Nord"},
                               {"E7423514", {1, 1, 1, 1, r, 1}, "12"},
                               {"E7423512", {1, 1, 1, 1, r, 1}, "1234"}};
    // Leaving the numerator out, rather than storing an empty one, is what makes the completeness
    // rules see it as missing.
    if (!numerator.empty())
        values.push_back({"E7423517", {1, 1, 1, 1, r, 1}, numerator});
    if (!denominator.empty())
        values.push_back({"E7423518", {1, 1, 1, 1, r, 1}, denominator});
    return values;
}

// Builds a finding line as findingLines() gives it: at("GW2_216", "E7423512", 2, 'H') starts with
// "H GW2_216" and ends with "[1,1,1,1,2,1]". The kind is E for an error unless H is passed for a
// hint.
std::string at(const std::string& rule, const std::string& field, int r, char kind = 'E') {
    return std::string(1, kind) + " " + rule + " " + kRow + field + "[1,1,1,1," + std::to_string(r) + ",1]";
}

// The rules of the parcel rows in their list order: errors, then the hint.
std::vector<std::string> rowRules(const std::vector<Stored>& values) {
    // Findings are appended rule by rule, not row by row, so expected lists have to follow the
    // order of the rules below.
    std::vector<std::string> lines;
    for (auto rule :
         {&hh::mvk_GW2_101, &hh::mvk_GW2_214_Nummer_Flurstueck, &hh::mvk_GW2_214_Flurstueckflaeche,
          &hh::mvk_GW2_214_Gemarkung, &hh::mvk_GW2_214_Flurstueck_Zaehler, &hh::mvk_GW2_214_Anteil_Zaehler,
          &hh::mvk_GW2_214_Anteil_Nenner, &hh::mvk_GW2_215, &hh::mvk_GW2_216})
        for (const std::string& line : findingLines(ranOn(values, rule)))
            lines.push_back(line);
    return lines;
}

// A share may reach 1 but not exceed it: 2/2 and 1,00000/1 pass, 3/2 is refused. The decimal sign
// is a comma. A denominator of 0 brings no finding from these rules. If one part is missing, its
// own rule reports it and GW2_215 reports as well, at the numerator E7423517 even when the
// denominator is the missing part.
TEST(GrundsteuerHHParcelList, SharesOfTheParcelRows) {
    const struct {
        const char* name;
        std::vector<Stored> values;
        std::vector<std::string> expected;
    } cases[] = {
        {"3/2", parcel(1, "3", "2"), {at("GW2_101", "E7423517", 1)}},
        {"1,00000/1", parcel(1, "1,00000", "1"), {}},
        {"2/2", parcel(1, "2", "2"), {}},
        {"0,5/1", parcel(1, "0,5", "1"), {}},
        {"5/0", parcel(1, "5", "0"), {}},
        {"empty numerator",
         parcel(1, "", "2"),
         {at("GW2_214_Anteil_Zaehler", "E7423517", 1), at("GW2_215", "E7423517", 1)}},
        {"empty denominator",
         parcel(1, "3", ""),
         {at("GW2_214_Anteil_Nenner", "E7423518", 1), at("GW2_215", "E7423517", 1)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowRules(c.values), c.expected) << c.name;
}

// A row with only its area: every missing field in list order, the running number empty in the texts, and
// the land register sheet under hints.
TEST(GrundsteuerHHParcelList, ARowWithOnlyItsArea) {
    // The area is the first and only value here. The steps further down rely on that position when
    // they remove it again.
    const std::vector<Stored> onlyArea{{"E7423516", {1, 1, 1, 1, 2, 1}, "500"}};
    // A complete row 1 stands before the incomplete row 2. The expected findings all lie on row 2,
    // which shows that the values of one row do not fill the gaps of another.
    std::vector<Stored> values = parcel(1, "1", "1");
    values.insert(values.end(), onlyArea.begin(), onlyArea.end());
    // Seven of the nine rules report. The area rule is satisfied, and GW2_101 has no share to
    // compare. GW2_215 reports once although both parts of the share are missing.
    EXPECT_EQ(rowRules(values),
              (std::vector<std::string>{
                  at("GW2_214_Nummer_Flurstueck", "FlurstueckNr", 2), at("GW2_214_Gemarkung", "E7423511", 2),
                  at("GW2_214_Flurstueck_Zaehler", "E7423514", 2),
                  at("GW2_214_Anteil_Zaehler", "E7423517", 2), at("GW2_214_Anteil_Nenner", "E7423518", 2),
                  at("GW2_215", "E7423517", 2), at("GW2_216", "E7423512", 2, 'H')}));
    // Where a text names the running number, the empty number leaves two spaces before "wurde".
    // Tidying them up in these strings would break the comparison.
    const struct {
        nubo::forms::RuleFunction rule;
        const char* id;
        std::string text;
    } texts[] = {
        {&hh::mvk_GW2_214_Nummer_Flurstueck, "GW2_214_Nummer_Flurstueck",
         "Bei den Angaben zum Grund und Boden wurde die laufende Nummer des Flurstücks nicht angegeben. "
         "Bitte "
         "ergänzen Sie die Angabe der laufenden Nummer des Flurstücks."},
        {&hh::mvk_GW2_214_Gemarkung, "GW2_214_Gemarkung",
         "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks  wurde die Gemarkung nicht "
         "angegeben. Bitte ergänzen Sie die Angabe der Gemarkung."},
        {&hh::mvk_GW2_214_Flurstueck_Zaehler, "GW2_214_Flurstueck_Zaehler",
         "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks  wurde der Flurstück: "
         "Zähler "
         "nicht angegeben. Bitte ergänzen Sie die Angabe des Flurstück: Zählers."},
        {&hh::mvk_GW2_214_Anteil_Zaehler, "GW2_214_Anteil_Zaehler",
         "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks  wurde der Zähler des "
         "Anteils "
         "des Flurstücks, der zur wirtschaftlichen Einheit gehört, nicht angegeben. Der prozentuale Anteil "
         "der "
         "Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit gehört, ist als mathematischer Bruch "
         "mit "
         "Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des Zählers für diesen Bruch."},
        {&hh::mvk_GW2_214_Anteil_Nenner, "GW2_214_Anteil_Nenner",
         "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks ) wurde der Nenner des "
         "Anteils "
         "des Flurstücks, der zur wirtschaftlichen Einheit gehört, nicht angegeben. Der prozentuale Anteil "
         "der "
         "Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit gehört, ist als mathematischer Bruch "
         "mit "
         "Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des Nenners für diesen Bruch."},
        {&hh::mvk_GW2_215, "GW2_215",
         "Die Angaben zum \"Zur wirtschaftlichen Einheit gehörender Anteil\" fehlen. Ergänzen Sie diese "
         "bitte. "
         "Falls Ihnen das Flurstück alleine gehört, tragen Sie bitte 1,00000/1 ein."},
        {&hh::mvk_GW2_216, "GW2_216",
         "Die Angaben zum Grundbuchblatt fehlen. Ergänzen Sie bitte, falls möglich, diese Angabe."},
    };
    // These runs use the incomplete row without the complete one before it.
    for (const auto& t : texts)
        EXPECT_EQ(textOf(ranOn(onlyArea, t.rule), t.id), t.text) << t.id;
    // With its running number the texts name it.
    std::vector<Stored> numbered = onlyArea;
    // The number 7 differs from the row index 2 on purpose: the text must show the number entered,
    // not the position of the row.
    numbered.push_back({"FlurstueckNr_0", {1, 1, 1, 1, 2, 1}, "7"});
    // The area is still there, so the rule finds nothing, and textOf() is expected to give an
    // empty string.
    EXPECT_EQ(textOf(ranOn(numbered, &hh::mvk_GW2_214_Flurstueckflaeche), "GW2_214_Flurstueckflaeche"), "");
    // Removes the area, which is the first element because the number was added behind it. Only
    // the number is left to keep row 2 present.
    numbered.erase(numbered.begin());
    EXPECT_EQ(
        textOf(ranOn(numbered, &hh::mvk_GW2_214_Flurstueckflaeche), "GW2_214_Flurstueckflaeche"),
        "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks 7 wurde die Fläche des "
        "Flurstücks nicht angegeben. Bitte ergänzen Sie die Angabe der Fläche des Flurstücks in m².");
    EXPECT_EQ(
        textOf(ranOn(parcel(1, "3", "2"), &hh::mvk_GW2_101), "GW2_101"),
        "Der zur wirtschaftlichen Einheit gehörende Anteil übersteigt den Wert 1. Bitte berichtigen Sie ihre "
        "Angaben zu Anteil: Zähler und Anteil: Nenner im Bereich \"Angaben zum Grund und Boden\".");
}

// The three rules take turns: GW2_212 reports a missing municipality, GW2_213 one without parcels,
// and GW2_102 one other than exactly "Hamburg". No case expects more than one of them.
TEST(GrundsteuerHHParcelList, MunicipalityOfTheList) {
    const std::string notHamburg = "E GW2_102 /GW2/Ang_Grund/Aufstellung/Ang_Gemeinde/E7423510[1,1,1,1,1]";
    const std::string none = "E GW2_212 /GW2/Ang_Grund/Aufstellung/Ang_Gemeinde/E7423510[1,1,1,1,1]";
    // The finding points to the area field of row 1 although no row has been entered, since a
    // missing list has no row of its own to report at.
    const std::string noParcels = "E GW2_213 " + kRow + "E7423516[1,1,1,1,1,1]";
    // Runs the rules in the order GW2_212, GW2_213, GW2_102 and joins their lines, so each case
    // also proves that the other two are silent.
    auto rules = [](const std::vector<Stored>& values) {
        std::vector<std::string> lines;
        for (auto rule : {&hh::mvk_GW2_212, &hh::mvk_GW2_213, &hh::mvk_GW2_102})
            for (const std::string& line : findingLines(ranOn(values, rule)))
                lines.push_back(line);
        return lines;
    };
    // A list with one complete parcel. An empty municipality is left out of the values, so
    // list("") has parcels but no E7423510.
    auto list = [](const char* municipality) {
        std::vector<Stored> values = parcel(1, "1", "1");
        if (*municipality)
            values.push_back({"E7423510", {1, 1, 1, 1, 1}, municipality});
        return values;
    };
    // The last two cases mark the limit of GW2_212: a single other value, E7423562, is enough for
    // the municipality to be demanded, while entirely empty values demand nothing.
    const struct {
        const char* name;
        std::vector<Stored> values;
        std::vector<std::string> expected;
    } cases[] = {
        {"Hamburg", list("Hamburg"), {}},
        {"another of the table", list("Kiel"), {notHamburg}},
        // Refused by the formal check, so only on the rule alone.
        {"a district suffix", list("Hamburg-Altona"), {notHamburg}},
        {"small letters", list("hamburg"), {notHamburg}},
        {"empty", list(""), {none}},
        {"without parcels", {{"E7423510", {1, 1, 1, 1, 1}, "Hamburg"}}, {noParcels}},
        {"no list", {{"E7423562", {1, 1, 1, 1, 1}, "500"}}, {none}},
        {"no annex", {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules(c.values), c.expected) << c.name;
    EXPECT_EQ(
        textOf(ranOn({{"E7423510", {1, 1, 1, 1, 1}, "Hamburg"}}, &hh::mvk_GW2_213), "GW2_213"),
        "Zur Gemeinde Hamburg wurden keine Angaben zu Gemarkung(en) und Flurstück(e) des Grundvermögens "
        "getätigt.");
    EXPECT_EQ(
        textOf(ranOn(list(""), &hh::mvk_GW2_212), "GW2_212"),
        "Bei der gemeindebezogenen Aufstellung der Gemarkung(en) und Flurstück(e) des Grundvermögens fehlt "
        "die Angabe der Gemeinde. Bitte ergänzen Sie ihre Angaben.");
    EXPECT_EQ(
        textOf(ranOn(list("Kiel"), &hh::mvk_GW2_102), "GW2_102"),
        "Im aktuell verwendeten Programmmodul \"GrundsteuerHH\" für die Erklärung zur Feststellung des "
        "Grundsteuerwerts im Bundesland Hamburg kann sich die Gemarkung/das Flurstück des Grundvermögens nur "
        "in Hamburg befinden, daher ist als Gemeinde stets \"Hamburg\" anzugeben. Bitte verzichten Sie bei "
        "der Angabe von Hamburg auf die Angabe von Stadtteilzusätzen wie beispielsweise \"-Altona\".");
}

// GW2_211 demands the list for kinds 1 and 2, but not for kind 3 or without a kind. The finding is
// placed at the municipality field E7423510, and a municipality alone satisfies this rule: whether
// parcels follow is left to GW2_213.
TEST(GrundsteuerHHParcelList, ListRequiredForAPlot) {
    const std::string missing = "E GW2_211 /GW2/Ang_Grund/Aufstellung/Ang_Gemeinde/E7423510[1,1,1,1,1]";
    auto kind = [](const char* value) { return Stored{"E7401310", {1, 1, 1}, value}; };
    // Ticking this box lifts the demand. Kind 2 without a list is an error, and the same kind with
    // E7401324 set to "1" is not.
    const Stored foreignLand{"E7401324", {1, 1, 1}, "1"};
    // The case without a kind holds another value, E7401122, so the rule's silence there is not
    // merely due to empty input.
    const struct {
        const char* name;
        std::vector<Stored> values;
        std::vector<std::string> expected;
    } cases[] = {
        {"kind 1 without the list", {kind("1")}, {missing}},
        {"kind 2 without the list", {kind("2")}, {missing}},
        {"kind 3 without the list", {kind("3")}, {}},
        {"no kind", {{"E7401122", {1, 1, 1}, "Hamburg"}}, {}},
        {"kind 2 with the list", {kind("2"), {"E7423510", {1, 1, 1, 1, 1}, "Hamburg"}}, {}},
        {"kind 2, a building on foreign land", {kind("2"), foreignLand}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findingLines(ranOn(c.values, &hh::mvk_GW2_211, {0})), c.expected) << c.name;
    EXPECT_EQ(
        textOf(ranOn({kind("1")}, &hh::mvk_GW2_211, {0}), "GW2_211"),
        "Es wurde als Art der wirtschaftlichen Einheit ein Grundstück (wirtschaftliche Einheit des "
        "Grundvermögens) angegeben. Hierzu sind auf der Anlage Grundstück Angaben zum Grund und Boden zu "
        "tätigen, sofern es sich nicht um die Erklärung zur Feststellung des Grundsteuerwerts des "
        "Gebäudebesitzers handelt, dessen Gebäude auf fremden Grund und Boden errichtet wurde(n).");
}

}  // namespace

}  // namespace NUBO_TU
