// The change notice's head data through the validator: the location tax office, the reference numbers and the
// year; values the formal check refuses on the rule alone.

#include "../NoticeRulesSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace noticetest;
using nubo::forms::test::fileNumberOf;
using nubo::forms::test::taxNumberOf;
namespace az = nubo_grundsteueraendaz_2;

// Only findings with these ids are compared, so a finding of a rule not listed goes unnoticed in
// the tables below. GW5_2, the range of the year, is not among them and has its own test at the
// end.
const std::set<std::string> kIds{"GW5_1",    "GW5_1601", "GW5_1602", "GW5_1603", "GW5_1604", "GW5_1605",
                                 "GW5_1608", "GW5_1609", "GW5_1610", "GW5_1611", "GW5_1612", "GW5_1613",
                                 "GW5_1614", "GW5_1615", "GW5_1616", "GW5_1617", "GW5_1618"};

// The three places carry one index for each of the two path levels and end in ": ", so that an id
// in front and a message behind give the whole line of a finding.
const std::string kOffice = "/Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]: ";
const std::string kStNr = "/Aenderungsanzeige/StNr[1,1]: ";
const std::string kAktenzeichen = "/Aenderungsanzeige/Aktenzeichen[1,1]: ";

// The messages are compared whole, so these texts have to match the rules' wording down to the
// punctuation.
const std::string kOutsideText =
    "Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige abgegeben werden soll, liegt außerhalb der "
    "vom "
    "Programmmodul \"GrundsteuerAendAZ\" (Bundmodell) unterstützten Bundesländer. Bitte beachten Sie, dass "
    "mit dem "
    "aktuellen Programmmodul \"GrundsteuerAendAZ\" nur die Abgabe einer Grundsteueränderungsanzeige in den "
    "Bundesländer Berlin, Brandenburg, Bremen, Mecklenburg-Vorpommern, Nordrhein-Westfalen, Rheinland-Pfalz, "
    "Saarland, Sachsen, Sachsen-Anhalt, Schleswig-Holstein und Thüringen. möglich ist. Für die Bundesländer "
    "Baden-Württemberg, Bayern, Hamburg, Hessen sowie Niedersachsen muss das jeweilige landesspezifische "
    "Programmmodul verwendet werden. Wenden Sie sich diesbezüglich bitte an ihren Softwarehersteller.";
const std::string kFileNumberText =
    "Die Angabe des Aktenzeichens bei der Grundsteueränderungsanzeige (Bundmodell) ist nur in den "
    "Bundesländern "
    "Brandenburg, Mecklenburg-Vorpommern, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, Sachsen, "
    "Sachsen-Anhalt "
    "und Thüringen zulässig. Für die Bundesländer Berlin, Bremen und Schleswig-Holstein ist stattdessen die "
    "Steuernummer als Ordnungsbegriff zu verwenden.";
const std::string kTaxNumberText =
    "Die Angabe der Steuernummer bei Grundsteueränderungsanzeige (Bundmodell) ist nur in den Bundesländern "
    "Berlin, "
    "Bremen und Schleswig-Holstein zulässig. Für die Bundesländer Brandenburg, Mecklenburg-Vorpommern, "
    "Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, Sachsen, Sachsen-Anhalt und Thüringen ist stattdessen "
    "ein "
    "Aktenzeichen als Ordnungsbegriff zu verwenden.";

// The office named is the receiving one, not the one the number belongs to: the number of 1122
// sent to 1121 gives "Berliner Finanzamt mit der Finanzamtsnummer 1121".
std::string taxNumberOfAnother(const std::string& office, const std::string& adjective) {
    return "Die angegebene Steuernummer gehört nicht zum als Empfänger der Grundsteueränderungsanzeige "
           "angegebenen " +
           adjective + " Finanzamt mit der Finanzamtsnummer " + office + ". Bitte prüfen Sie ihre Eingabe.";
}
// Kept apart from the text for tax numbers because the wording differs beyond the first words:
// this one says "Bundesfinanzamtsnummer" where the other says "Finanzamtsnummer".
std::string fileNumberOfAnother(const std::string& office, const std::string& adjective) {
    return "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Grundsteueränderungsanzeige "
           "angegebenen " +
           adjective + " Finanzamt mit der Bundesfinanzamtsnummer " + office +
           ". Bitte prüfen Sie ihre Eingabe.";
}

// A notice to the office with the numbers given ("" leaves a number out).
Values to(const std::string& office, const std::string& taxNumber, const std::string& fileNumber) {
    // Both numbers are always passed on, even when empty. Otherwise the tax number of office 1121
    // in the complete notice would stay beside a file number, and the notice would carry two
    // reference numbers.
    return with(completeNotice(), {notice("Bundesfinanzamtsnummer", office), notice("StNr", taxNumber),
                                   notice("Aktenzeichen", fileNumber)});
}

TEST(AenderungsanzeigeRules, HeadData) {
    // The rows show which value each rule looks at. GW5_1604 and GW5_1605 test the prefix of the
    // number itself: a file number of 3046 passes at the Berlin office, while a tax number of 3046
    // is refused. The state's own rule compares the number with the office and stays silent when
    // both numbers are given, when the office is missing, or when the office lies in a state that
    // is not supported. The tax number of 3046 at office 1121 therefore breaks two rules, GW5_1605
    // by its prefix and GW5_1608 by the comparison.
    const std::vector<Case> cases{
        {"complete", {}, {}},
        {"no year",
         {notice("Aenderungsstichtag", "")},
         {"E GW5_1 /Aenderungsanzeige/Aenderungsstichtag[1,1]: Sie müssen bei der "
          "Grundsteueränderungsanzeige immer das "
          "Jahr des Feststellungszeitpunkts (Format: 20JJ) angeben. Für die Angaben in der "
          "Grundsteueränderungsanzeige "
          "sind die Verhältnisse zum Feststellungszeitpunkt entscheidend."}},
        {"no office: neither the state test nor the family",
         {notice("Bundesfinanzamtsnummer", ""), notice("StNr", taxNumberOf("1122"))},
         {"E GW5_1601 " + kOffice +
          "Bitte geben Sie das Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, an."}},
        {"office of Baden-Württemberg",
         {notice("Bundesfinanzamtsnummer", "2801")},
         {"E GW5_1602 " + kOffice + kOutsideText}},
        {"no reference number",
         {notice("StNr", "")},
         {"E GW5_1603 " + kAktenzeichen +
          "Es muss eine Steuernummer beziehungsweise ein Aktenzeichen eingegeben werden."}},
        {"both numbers: no family rule; each number's own prefix tested",
         {notice("StNr", taxNumberOf("1122")), notice("Aktenzeichen", fileNumberOf("3046"))},
         {}},
        {"both numbers of the wrong kinds",
         {notice("StNr", taxNumberOf("3046")), notice("Aktenzeichen", fileNumberOf("1121"))},
         {"E GW5_1604 " + kAktenzeichen + kFileNumberText, "E GW5_1605 " + kStNr + kTaxNumberText}},
        {"tax number of another Berlin office",
         {notice("StNr", taxNumberOf("1122"))},
         {"E GW5_1608 " + kStNr + taxNumberOfAnother("1121", "Berliner")}},
        {"only a Brandenburg file number at a Berlin office",
         {notice("StNr", ""), notice("Aktenzeichen", fileNumberOf("3046"))},
         {}},
        {"a tax number beginning with 30, whatever the office",
         {notice("StNr", taxNumberOf("3046"))},
         {"E GW5_1605 " + kStNr + kTaxNumberText,
          "E GW5_1608 " + kStNr + taxNumberOfAnother("1121", "Berliner")}},
        {"a Nordrhein-Westfalen office",
         {notice("Bundesfinanzamtsnummer", "5101"), notice("StNr", ""),
          notice("Aktenzeichen", fileNumberOf("5101"))},
         {}},
    };
    // Runs with the default rule kind 3. Each row is compared as a list, so the number and the
    // order of the findings count as well as their text.
    runCases(cases, kIds);
}

// One state: two of its offices, its kind, its rule's id and the adjective of its message.
struct StateCase {
    // The receiving office in both checks of the state, and the office its message names.
    const char* office;
    // Supplies only a reference number and is never the recipient. It shares the first two digits
    // with office, as 3046 and 3048 do, so the prefix tests accept its number and only the
    // comparison of all four digits can fail.
    const char* otherOffice;
    // True where the state uses the tax number and false where it uses the file number. It decides
    // which field is filled, which message is expected and at which field.
    bool taxNumber;
    const char* id;
    // Already inflected as it stands before "Finanzamt" in the message, since the text is put
    // together without any change to it.
    const char* adjective;
};

// One row for each of the eleven states that the text of GW5_1602 lists as supported. A new state
// needs its row here and its rule id in kIds, or its findings would be filtered out.
const std::vector<StateCase> kStates{
    {"1121", "1122", true, "GW5_1608", "Berliner"},
    {"3046", "3048", false, "GW5_1609", "brandenburgischen"},
    {"2457", "2477", true, "GW5_1610", "Bremer"},
    {"4072", "4075", false, "GW5_1611", "mecklenburg-vorpommerschen"},
    {"5117", "5101", false, "GW5_1612", "nordrhein-westfälischen"},
    {"2701", "2706", false, "GW5_1613", "rheinland-pfälzischen"},
    {"1010", "1055", false, "GW5_1614", "saarländischen"},
    {"3202", "3204", false, "GW5_1615", "sächsischen"},
    {"3102", "3103", false, "GW5_1616", "sachsen-anhaltinischen"},
    {"2171", "2192", true, "GW5_1617", "schleswig-holsteinischen"},
    {"4151", "4154", false, "GW5_1618", "thüringischen"},
};

// Every state's office with its own number and with a number of another office of the state: only its own
// rule reports, at the number, naming the office.
TEST(AenderungsanzeigeRules, ReferenceNumberOfTheOfficeInEveryState) {
    for (const StateCase& s : kStates) {
        // The parameter is the office whose number is used; the recipient stays s.office. For
        // Berlin, declaration("1122") is a notice to 1121 with a tax number of 1122 and no file
        // number.
        const auto declaration = [&](const std::string& office) {
            return s.taxNumber ? to(s.office, taxNumberOf(office), "")
                               : to(s.office, "", fileNumberOf(office));
        };
        // The matching number comes first as the control: it shows that the finding expected next
        // is caused by the other office's number and not by something else in the notice.
        EXPECT_EQ(check(declaration(s.office), 0, kIds), std::vector<std::string>{}) << s.office;
        const std::string text = s.taxNumber ? taxNumberOfAnother(s.office, s.adjective)
                                             : fileNumberOfAnother(s.office, s.adjective);
        // The ids of all the states' rules are let through, so a second finding from another
        // state's rule would fail the comparison. For Brandenburg the one line expected begins "E
        // GW5_1609 /Aenderungsanzeige/Aktenzeichen[1,1]: ".
        EXPECT_EQ(check(declaration(s.otherOffice), 0, kIds),
                  std::vector<std::string>{"E " + std::string(s.id) + " " +
                                           (s.taxNumber ? kStNr : kAktenzeichen) + text})
            << s.office;
    }
}

// Values the formal check refuses, on the rule alone: office numbers that no office has, short reference
// numbers.
TEST(AenderungsanzeigeRules, ValuesTheFormalCheckRefuses) {
    struct Alone {
        const char* office;
        const char* taxNumber;
        const char* fileNumber;
        // Called directly on the prepared data, so that no other rule and no formal check gets to
        // the values first.
        nubo::forms::RuleFunction rule;
        // Lines without the message, as summary() cuts them off after the closing bracket.
        std::vector<std::string> expected;
    };
    // These places end at the bracket, unlike kOffice and kStNr, because the lines they are
    // compared with carry no message text.
    const std::string atOffice = "/Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]";
    const std::string atStNr = "/Aenderungsanzeige/StNr[1,1]";
    // The rows with 1121 mark the limit of the comparison: "112" is too short to be compared and
    // gives nothing, while "1122" has just the four characters needed and is reported. In the row
    // with 5X17 the first four characters of the file number, 5117, are compared as text with the
    // office, so the letter makes them differ although both begin with 5.
    const std::vector<Alone> cases{
        // The prefix is read as a number: "01" reads 1, letters read 0; any first digit 5 is
        // Nordrhein-Westfalen.
        {"0112", "", "", &az::mvk_GW5_1602, {"E GW5_1602 " + atOffice}},
        {"X112", "", "", &az::mvk_GW5_1602, {"E GW5_1602 " + atOffice}},
        {"5X12", "", "", &az::mvk_GW5_1602, {}},
        {"9102", "", "", &az::mvk_GW5_1602, {"E GW5_1602 " + atOffice}},
        // A reference number of fewer than four characters never differs from the office.
        {"1121", "112", "", &az::mvk_GW5_1608_nubo, {}},
        {"1121", "1122", "", &az::mvk_GW5_1608_nubo, {"E GW5_1608 " + atStNr}},
        // An office number of another length than four differs from every reference number of four
        // characters.
        {"11210", "1121081508150", "", &az::mvk_GW5_1608_nubo, {"E GW5_1608 " + atStNr}},
        {"5X17",
         "",
         "5117512315678991",
         &az::mvk_GW5_1612_nubo,
         {"E GW5_1612 /Aenderungsanzeige/Aktenzeichen[1,1]"}},
        {"1121", "X121081508150", "", &az::mvk_GW5_1605, {"E GW5_1605 " + atStNr}},
        {"1121", "", "5X17512315678991", &az::mvk_GW5_1604, {}},
    };
    for (const Alone& c : cases) {
        Notice n;
        n.set("Bundesfinanzamtsnummer", {1, 1}, c.office);
        // Tests the first character: for "" that is the terminator, so the field is not set at all
        // and the rule sees a notice without this number.
        if (*c.taxNumber)
            n.set("StNr", {1, 1}, c.taxNumber);
        if (*c.fileNumber)
            n.set("Aktenzeichen", {1, 1}, c.fileNumber);
        EXPECT_EQ(summary(n.run(c.rule)), c.expected) << c.office << " " << c.taxNumber << c.fileNumber;
    }
    // The same office and the same first four digits as in the row above that reports GW5_1608.
    // The only difference that matters is the refusal, so the empty result shows that the rule
    // leaves a refused number alone.
    Notice refused;
    refused.set("Bundesfinanzamtsnummer", {1, 1}, "1121").set("StNr", {1, 1}, "1122081508150");
    // Has to come before run(), as the mark stands for what an earlier check would have left on
    // the value.
    refused.refuse("StNr", {1, 1});
    EXPECT_TRUE(refused.run(&az::mvk_GW5_1608_nubo).empty());
}

}  // namespace

namespace {

// The year of the change date: 2022 and 2100 out of range, 2023 and 2099 in; one that does not read as a year
// on the rule alone, as the formal check refuses it.
TEST(AenderungsanzeigeRules, YearOfTheChangeDate) {
    const std::string e2 =
        "E GW5_2 /Aenderungsanzeige/Aenderungsstichtag[1,1]: Das Jahr des Feststellungszeitpunkts "
        "ist im Format: 20JJ anzugeben, frühest möglicher Feststellungszeitpunkt ist 2023. Ihre "
        "Datumsangabe entspricht nicht diesem Format, da sie außerhalb des zulässigen Zeitraums (Jahr "
        "2023 bis Jahr 2099) liegt. Bitte korrigieren Sie das Jahr des Feststellungszeitpunkts.";
    // Both limits belong to the range: 2023 and 2099 pass, the years next to them do not. A
    // missing year gives nothing here because GW5_1 reports it. Rule kind 0 is passed in place of
    // the default 3.
    runCases({{"2022", {notice("Aenderungsstichtag", "2022")}, {e2}},
              {"2023", {notice("Aenderungsstichtag", "2023")}, {}},
              {"2099", {notice("Aenderungsstichtag", "2099")}, {}},
              {"2100", {notice("Aenderungsstichtag", "2100")}, {e2}},
              {"none", {notice("Aenderungsstichtag", "")}, {}}},
             {"GW5_2"}, 0);
    // Text that is no year gives no finding, not even "12", which as a plain number would lie
    // below 2023. The rule judges the range only of what reads as a year.
    for (const char* text : {"20x5", "abcd", "12"}) {
        Notice n;
        n.set("Aenderungsstichtag", {1, 1}, text);
        EXPECT_TRUE(n.run(&nubo_grundsteueraendaz_2::mvk_GW5_2).empty()) << text;
    }
}

}  // namespace

}  // namespace NUBO_TU
