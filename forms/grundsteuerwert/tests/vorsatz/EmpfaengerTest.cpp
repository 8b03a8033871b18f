// The recipient office against the reference number, through the validator; values the formal check refuses
// (unknown offices, numbers of the wrong shape) on the rule alone.

#include "../HeaderRulesSupport.h"
#include "../RuleTestHarness.h"

#include "grundsteuerwert/RuleDeclarations.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace headertest;
using nubo::forms::test::fileNumberOf;
using nubo::forms::test::taxNumberOf;
namespace gw = nubo_grundsteuerwert_2;
using nubo_grundsteuerwert_2::test::StoreRun;

// A declaration to the office under the kind and the numbers given ("" leaves a number out).
Values to(const std::string& office, const std::string& kind, const std::string& taxNumber,
          const std::string& fileNumber) {
    // All four fields are replaced in the complete header, so the outcome never rests on the
    // numbers or kind letter that header brings along.
    return with(completeHeader(), {header("Bundesfinanzamtsnummer", office), header("OrdNrArt", kind),
                                   header("StNr", taxNumber), header("Aktenzeichen", fileNumber)});
}

// These four constants hold the middle of a finding line, from the path up to the colon and blank.
// A whole line is put together as "E ", the rule id, a blank, one of these and then the text, for
// example "E Grundsteuer_43 /Vorsatz/StNr[1,1]: Die angegebene Steuernummer ...".
const std::string kOffice = "/Vorsatz/Bundesfinanzamtsnummer[1,1]: ";
const std::string kKind = "/Vorsatz/OrdNrArt[1,1]: ";
const std::string kStNr = "/Vorsatz/StNr[1,1]: ";
const std::string kAktenzeichen = "/Vorsatz/Aktenzeichen[1,1]: ";

// Text of Grundsteuer_14, reported at the kind field when kind A comes with a file number of a
// state that works with tax numbers.
const std::string kFileNumberStatesText =
    "Die Angabe des Aktenzeichens bei der Erklärung zur Feststellung des Grundsteuerwerts ist nur in den "
    "Bundesländern Brandenburg, Mecklenburg-Vorpommern, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, "
    "Sachsen, "
    "Sachsen-Anhalt und Thüringen zulässig. Für die Bundesländer Berlin, Bremen und Schleswig-Holstein ist "
    "stattdessen die Steuernummer als Ordnungsbegriff zu verwenden.";
// Text of Grundsteuer_15, the mirror case: kind S with a tax number of a state that works with
// file numbers, or of one the form does not cover.
const std::string kTaxNumberStatesText =
    "Die Angabe der Steuernummer bei der Erklärung zur Feststellung des Grundsteuerwerts ist nur in den "
    "Bundesländern Berlin, Bremen und Schleswig-Holstein zulässig. Für die Bundesländer Brandenburg, "
    "Mecklenburg-Vorpommern, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, Sachsen, Sachsen-Anhalt und "
    "Thüringen "
    "ist stattdessen ein Aktenzeichen als Ordnungsbegriff zu verwenden.";

// Gives only the message text, without severity, id or path. It serves Berlin, Bremen and
// Schleswig-Holstein, whose messages differ in nothing but the state's name, which goes in twice.
// The file number states have a differently worded message, written out in the table below.
std::string wantsTaxNumber(const std::string& state) {
    return "Sie haben als Empfänger für die Erklärung zur Feststellung des Grundsteuerwerts ein Finanzamt "
           "aus " +
           state + " angegeben. Anstelle einer gültigen Steuernummer des Landes " + state +
           " haben Sie jedoch ein Aktenzeichen angegeben. Bitte korrigieren Sie Ihre Angaben.";
}

// One state: two of its offices, its kind, the ids and texts of its rules.
struct StateCase {
    // Recipient of every declaration in the state's round. The same digits stand inside
    // anotherOfficeText, so the two must be changed together.
    const char* office;
    // A second office with the same first two digits as the first. Its number is of the right
    // state and kind and differs only in the office, so only the office comparison can object to
    // it.
    const char* otherOffice;
    // "S" where the state goes by tax number, "A" where it goes by file number; the tests derive
    // from it which number field to fill.
    const char* kind;
    // Rule that reports when only the wrong kind of number is filled in. Its finding stands at the
    // office field, not at the number.
    const char* otherKindId;
    std::string otherKindText;
    // Rule that reports when the number is of the right kind but belongs to a different office.
    // Its finding stands at the number field.
    const char* anotherOfficeId;
    std::string anotherOfficeText;
};

// The order matters: later tests take their texts by position, 0 for Berlin, 3 for Brandenburg and
// 5 for Nordrhein-Westfalen. Put a new state at the end, or adjust those positions too.
const std::vector<StateCase> kStates{
    {"1121", "1122", "S", "Grundsteuer_61", wantsTaxNumber("Berlin"), "Grundsteuer_43",
     "Die angegebene Steuernummer gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
     "Grundsteuerwerts angegebenen Berliner Finanzamt mit der Finanzamtsnummer 1121. Bitte prüfen Sie ihre "
     "Eingabe."},
    {"2457", "2477", "S", "Grundsteuer_62", wantsTaxNumber("Bremen"), "Grundsteuer_45",
     "Die angegebene Steuernummer gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
     "Grundsteuerwerts angegebenen Bremer Finanzamt mit der Finanzamtsnummer 2457. Bitte prüfen Sie ihre "
     "Eingabe."},
    {"2171", "2192", "S", "Grundsteuer_63", wantsTaxNumber("Schleswig-Holstein"), "Grundsteuer_55",
     "Die angegebene Steuernummer gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
     "Grundsteuerwerts angegebenen schleswig-holsteinischen Finanzamt mit der Finanzamtsnummer 2171. Bitte "
     "prüfen "
     "Sie ihre Eingabe."},
    {"3046", "3048", "A", "Grundsteuer_64",
     "Sie haben als Empfänger für die Erklärung zur Feststellung des Grundsteuerwerts ein Finanzamt aus "
     "Brandenburg "
     "angegeben. Anstelle eines gültigen Aktenzeichens des Landes Brandenburg haben Sie jedoch eine "
     "Steuernummer "
     "angegeben. Bitte korrigieren Sie Ihre Angaben.",
     "Grundsteuer_44",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
     "Grundsteuerwerts angegebenen brandenburgischen Finanzamt mit der Bundesfinanzamtsnummer 3046. Bitte "
     "prüfen "
     "Sie ihre Eingabe."},
    {"4072", "4075", "A", "Grundsteuer_65",
     "Sie haben als Empfänger für die Erklärung zur Feststellung des Grundsteuerwerts ein Finanzamt aus "
     "Mecklenburg-Vorpommern angegeben. Anstelle eines gültigen Aktenzeichens des Landes "
     "Mecklenburg-Vorpommern "
     "haben Sie jedoch eine Steuernummer angegeben. Bitte korrigieren Sie Ihre Angaben.",
     "Grundsteuer_48",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
     "Grundsteuerwerts angegebenen mecklenburg-vorpommerschen Finanzamt mit der Bundesfinanzamtsnummer 4072. "
     "Bitte "
     "prüfen Sie ihre Eingabe."},
    {"5117", "5101", "A", "Grundsteuer_66",
     "Sie haben als Empfänger für die Erklärung zur Feststellung des Grundsteuerwerts ein Finanzamt aus "
     "Nordrhein-Westfalen angegeben. Anstelle eines gültigen Aktenzeichens des Landes Nordrhein-Westfalen "
     "haben Sie "
     "jedoch eine Steuernummer angegeben. Bitte korrigieren Sie Ihre Angaben.",
     "Grundsteuer_50",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
     "Grundsteuerwerts angegebenen nordrhein-westfälischen Finanzamt mit der Bundesfinanzamtsnummer 5117. "
     "Bitte "
     "prüfen Sie ihre Eingabe."},
    {"2701", "2706", "A", "Grundsteuer_67",
     "Sie haben als Empfänger für die Erklärung zur Feststellung des Grundsteuerwerts ein Finanzamt aus "
     "Rheinland-Pfalz angegeben. Anstelle eines gültigen Aktenzeichens des Landes Rheinland-Pfalz haben Sie "
     "jedoch "
     "eine Steuernummer angegeben. Bitte korrigieren Sie Ihre Angaben.",
     "Grundsteuer_51",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
     "Grundsteuerwerts angegebenen rheinland-pfälzischen Finanzamt mit der Bundesfinanzamtsnummer 2701. "
     "Bitte "
     "prüfen Sie ihre Eingabe."},
    {"1010", "1055", "A", "Grundsteuer_68",
     "Sie haben als Empfänger für die Erklärung zur Feststellung des Grundsteuerwerts ein Finanzamt aus dem "
     "Saarland angegeben. Anstelle eines gültigen Aktenzeichens des Landes Saarland haben Sie jedoch eine "
     "Steuernummer angegeben. Bitte korrigieren Sie Ihre Angaben.",
     "Grundsteuer_52",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
     "Grundsteuerwerts angegebenen saarländischen Finanzamt mit der Bundesfinanzamtsnummer 1010. Bitte "
     "prüfen Sie "
     "ihre Eingabe."},
    {"3202", "3204", "A", "Grundsteuer_69",
     "Sie haben als Empfänger für die Erklärung zur Feststellung des Grundsteuerwerts ein Finanzamt aus "
     "Sachsen "
     "angegeben. Anstelle eines gültigen Aktenzeichens des Landes Sachsen haben Sie jedoch eine Steuernummer "
     "angegeben. Bitte korrigieren Sie Ihre Angaben.",
     "Grundsteuer_53",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
     "Grundsteuerwerts angegebenen sächsischen Finanzamt mit der Bundesfinanzamtsnummer 3202. Bitte prüfen "
     "Sie ihre "
     "Eingabe."},
    {"3102", "3103", "A", "Grundsteuer_70",
     "Sie haben als Empfänger für die Erklärung zur Feststellung des Grundsteuerwerts ein Finanzamt aus "
     "Sachsen-Anhalt angegeben. Anstelle eines gültigen Aktenzeichens des Landes Sachsen-Anhalt haben Sie "
     "jedoch "
     "eine Steuernummer angegeben. Bitte korrigieren Sie Ihre Angaben.",
     "Grundsteuer_54",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
     "Grundsteuerwerts angegebenen sachsen-anhaltinischen Finanzamt mit der Bundesfinanzamtsnummer 3102. "
     "Bitte "
     "prüfen Sie ihre Eingabe."},
    {"4151", "4154", "A", "Grundsteuer_71",
     "Sie haben als Empfänger für die Erklärung zur Feststellung des Grundsteuerwerts ein Finanzamt aus "
     "Thüringen "
     "angegeben. Anstelle eines gültigen Aktenzeichens des Landes Thüringen haben Sie jedoch eine "
     "Steuernummer "
     "angegeben. Bitte korrigieren Sie Ihre Angaben.",
     "Grundsteuer_56",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
     "Grundsteuerwerts angegebenen thüringischen Finanzamt mit der Bundesfinanzamtsnummer 4151. Bitte prüfen "
     "Sie "
     "ihre Eingabe."},
};

// Rules on the kind of number: 14 and 15 weigh the kind letter against the number, and 61 to 71
// are the otherKindId values of the table, one for each state.
const std::set<std::string> kRecipientIds{
    "Grundsteuer_14", "Grundsteuer_15", "Grundsteuer_61", "Grundsteuer_62", "Grundsteuer_63",
    "Grundsteuer_64", "Grundsteuer_65", "Grundsteuer_66", "Grundsteuer_67", "Grundsteuer_68",
    "Grundsteuer_69", "Grundsteuer_70", "Grundsteuer_71"};
// The rules that compare the number's office with the recipient, one for each state and equal to
// the anotherOfficeId values of the table. The ids have gaps, so they cannot be generated as a
// range.
const std::set<std::string> kOfficeIds{"Grundsteuer_43", "Grundsteuer_44", "Grundsteuer_45", "Grundsteuer_48",
                                       "Grundsteuer_50", "Grundsteuer_51", "Grundsteuer_52", "Grundsteuer_53",
                                       "Grundsteuer_54", "Grundsteuer_55", "Grundsteuer_56"};

// Every state's office with the number of its own kind, and with the other kind's number instead: at most one
// rule of each family reports, and only its own state's.
TEST(EmpfaengerRules, EachStateWithItsOwnAndTheOtherKindOfNumber) {
    // Both families are checked together, so a finding from another state's rule or from the other
    // family shows up as an extra line and fails the comparison.
    std::set<std::string> all = kRecipientIds;
    all.insert(kOfficeIds.begin(), kOfficeIds.end());
    for (const StateCase& s : kStates) {
        // The kind is a C string; wrapping it in std::string compares the characters, where a bare
        // == would compare pointers.
        const bool tax = std::string(s.kind) == "S";
        const std::string own = tax ? taxNumberOf(s.office) : fileNumberOf(s.office);
        // For Berlin this is a tax number of office 1122 sent to 1121: the state fits, the office
        // does not.
        const std::string other = tax ? taxNumberOf(s.otherOffice) : fileNumberOf(s.otherOffice);
        const std::string ownField = tax ? kStNr : kAktenzeichen;
        // Puts the number into the field that fits the state's kind and leaves the other field
        // out. It captures the loop's variables by reference and must not outlive the round.
        auto declaration = [&](const std::string& number) {
            return tax ? to(s.office, s.kind, number, "") : to(s.office, s.kind, "", number);
        };
        // Office, kind letter and number agree, so neither family may report.
        EXPECT_EQ(check(declaration(own), 0, all), std::vector<std::string>{}) << s.office;
        // Exactly one line is expected. Grundsteuer_14 and 15 stay silent because the number's
        // state does accept this kind, and 61 to 71 because the right field is filled.
        EXPECT_EQ(check(declaration(other), 0, all),
                  std::vector<std::string>{"E " + std::string(s.anotherOfficeId) + " " + ownField +
                                           s.anotherOfficeText})
            << s.office;
        // The other kind's number alone, under the state's own kind letter.
        const Values otherKind = tax ? to(s.office, s.kind, "", fileNumberOf(s.office))
                                     : to(s.office, s.kind, taxNumberOf(s.office), "");
        // The office comparison has nothing to compare here, since the field it reads is left out.
        // Berlin, for example, gets 1121, S and a file number, and only Grundsteuer_61 reports.
        EXPECT_EQ(check(otherKind, 0, all), std::vector<std::string>{"E " + std::string(s.otherKindId) + " " +
                                                                     kOffice + s.otherKindText})
            << s.office;
        // Both numbers, or neither: none of them.
        EXPECT_EQ(check(to(s.office, s.kind, taxNumberOf(s.office), fileNumberOf(s.office)), 0, all),
                  std::vector<std::string>{})
            << s.office;
        // A missing number counts as neither the wrong kind nor the wrong office, so an incomplete
        // reference gives no finding from these rules.
        EXPECT_EQ(check(to(s.office, s.kind, "", ""), 0, all), std::vector<std::string>{}) << s.office;
    }
}

// Each row changes only the fields it names. The header underneath is sent to Berlin office 1121
// under kind S with a fitting tax number, so a row about a file number has to clear StNr itself.
TEST(EmpfaengerRules, RecipientStateAndKindOfReferenceNumber) {
    // Path and text only; the rows put "E Grundsteuer_61 " in front. The strings below already
    // carry their severity and id.
    const std::string berlin = kOffice + wantsTaxNumber("Berlin");
    const std::string brandenburg = "E Grundsteuer_64 " + kOffice + kStates[3].otherKindText;
    // This text names the state but no office number, so it serves the rows with 5101 as well as
    // those with 5117.
    const std::string nrw = "E Grundsteuer_66 " + kOffice + kStates[5].otherKindText;
    // Grundsteuer_14 looks at the number, not at the recipient: kind A with a Brandenburg file
    // number at a Berlin office does not raise it, while a Berlin file number does.
    const std::string fileStates = "E Grundsteuer_14 " + kKind + kFileNumberStatesText;
    // Grundsteuer_15 likewise goes by the state of the tax number. At a Berlin office, numbers
    // beginning with 30 or 91 raise it and one beginning with 21 does not.
    const std::string taxStates = "E Grundsteuer_15 " + kKind + kTaxNumberStatesText;
    // Two independent conditions meet in these rows. The state's rule asks only for the office and
    // for which number is filled, whatever the kind letter: Brandenburg with a tax number gives
    // Grundsteuer_64 under S, under A and without a kind. Grundsteuer_14 and 15 need their kind
    // letter, so only the S row has a second line, and it is listed before the state's.
    const std::vector<Case> cases{
        {"Berlin office, file number only",
         {header("StNr", ""), header("Aktenzeichen", "1121081508150")},
         {"E Grundsteuer_61 " + berlin}},
        {"NRW office 51 with a tax number",
         {header("Bundesfinanzamtsnummer", "5101"), header("StNr", taxNumberOf("5101"))},
         {taxStates, nrw}},
        {"NRW office 51 under A",
         {header("Bundesfinanzamtsnummer", "5117"), header("OrdNrArt", "A"),
          header("StNr", taxNumberOf("5117"))},
         {nrw}},
        {"Brandenburg under S",
         {header("Bundesfinanzamtsnummer", "3046"), header("StNr", taxNumberOf("3046"))},
         {taxStates, brandenburg}},
        {"Brandenburg under A",
         {header("Bundesfinanzamtsnummer", "3046"), header("OrdNrArt", "A"),
          header("StNr", taxNumberOf("3046"))},
         {brandenburg}},
        {"Brandenburg without kind",
         {header("Bundesfinanzamtsnummer", "3046"), header("OrdNrArt", ""),
          header("StNr", taxNumberOf("3046"))},
         {brandenburg}},
        {"A with a Berlin file number",
         {header("OrdNrArt", "A"), header("StNr", ""), header("Aktenzeichen", "1121081508150")},
         {fileStates, "E Grundsteuer_61 " + berlin}},
        {"A with a Brandenburg file number at a Berlin office",
         {header("OrdNrArt", "A"), header("StNr", ""), header("Aktenzeichen", fileNumberOf("3046"))},
         {"E Grundsteuer_61 " + berlin}},
        {"A with a file number of 41",
         {header("Bundesfinanzamtsnummer", "4151"), header("OrdNrArt", "A"), header("StNr", ""),
          header("Aktenzeichen", fileNumberOf("4151"))},
         {}},
        {"A with a file number of 5",
         {header("Bundesfinanzamtsnummer", "5117"), header("OrdNrArt", "A"), header("StNr", ""),
          header("Aktenzeichen", fileNumberOf("5117"))},
         {}},
        {"A without file number", {header("OrdNrArt", "A"), header("StNr", "")}, {}},
        {"S with a tax number of 30 at a Berlin office", {header("StNr", taxNumberOf("3046"))}, {taxStates}},
        {"S with a tax number of 21 at a Berlin office", {header("StNr", taxNumberOf("2171"))}, {}},
        {"S with a tax number of 91 at a Berlin office", {header("StNr", taxNumberOf("9102"))}, {taxStates}},
        {"no office",
         {header("Bundesfinanzamtsnummer", ""), header("StNr", ""), header("Aktenzeichen", "1121081508150")},
         {}},
    };
    // The filter matters: a tax number of 3046 at the Berlin office also breaks Grundsteuer_43,
    // which the next test covers and which would be an extra line here.
    runCases(cases, kRecipientIds);
}

TEST(EmpfaengerRules, ReferenceNumberOfTheRecipientOffice) {
    // The text names office 1121, so these rows depend on the complete header being addressed to
    // that office.
    const std::string berlin = "E Grundsteuer_43 " + kStNr + kStates[0].anotherOfficeText;
    // The Berlin rule needs the office, kind S and a tax number without a file number beside it.
    // After the first three rows, each one takes away a single condition while keeping the foreign
    // number 1122, and the finding disappears. A number from another state counts as a foreign
    // office too.
    runCases(
        {
            {"tax number of the office", {}, {}},
            {"tax number of another Berlin office", {header("StNr", taxNumberOf("1122"))}, {berlin}},
            {"tax number of another state's office", {header("StNr", taxNumberOf("3046"))}, {berlin}},
            {"both numbers",
             {header("StNr", taxNumberOf("1122")), header("Aktenzeichen", "1121081508150")},
             {}},
            {"kind A", {header("OrdNrArt", "A"), header("StNr", taxNumberOf("1122"))}, {}},
            {"no office", {header("Bundesfinanzamtsnummer", ""), header("StNr", taxNumberOf("1122"))}, {}},
            {"no kind", {header("OrdNrArt", ""), header("StNr", taxNumberOf("1122"))}, {}},
        },
        kOfficeIds);
}

// Tax numbers of offices that the definition data do not know are refused by the formal check and never reach
// the range rules; the ranges themselves on the rule alone.
TEST(EmpfaengerRules, TaxNumberRangesOfBremenAndSchleswigHolstein) {
    // Only the two range rules are listed, so the row with 2458 expects nothing although the
    // formal check does report it; that finding is asserted separately below.
    const std::set<std::string> ids{"Grundsteuer_16", "Grundsteuer_18"};
    runCases(
        {
            {"Bremen 2457", {header("StNr", taxNumberOf("2457"))}, {}},
            {"Bremen 2477", {header("StNr", taxNumberOf("2477"))}, {}},
            {"Schleswig-Holstein 2171", {header("StNr", taxNumberOf("2171"))}, {}},
            {"Schleswig-Holstein 2192", {header("StNr", taxNumberOf("2192"))}, {}},
            {"unknown office 2458 is refused", {header("StNr", taxNumberOf("2458"))}, {}},
            {"no tax number", {header("StNr", "")}, {}},
        },
        ids);
    // The same declaration with the formal check's id listed as well. Its finding is the only one:
    // neither the Bremen range rule nor the office comparison runs on a refused number, although
    // 2458 differs from 1121.
    EXPECT_EQ(check(with(completeHeader(), {header("StNr", taxNumberOf("2458"))}), 0,
                    {"ungueltigeSteuernummer", "Grundsteuer_16", "Grundsteuer_43"}),
              (std::vector<std::string>{
                  "E ungueltigeSteuernummer /Vorsatz/StNr[1,1]: Feld '$/Vorsatz[1]/StNr[1]$': Sie "
                  "haben eine ungültige Steuernummer angegeben."}));

    // Each row gives a number, a rule and whether it reports. The Bremen rule judges only numbers
    // beginning with 24: 2457 and 2477 pass, while 2458, 2400 and even the bare "24" report. For
    // numbers beginning with 21, the other rule accepts 2171, 2192 and 2198 and reports 2170, 2193
    // and 2199. Numbers of the other state, or with a letter in the first two places, are left
    // alone.
    const std::vector<std::tuple<std::string, nubo::forms::RuleFunction, bool>> alone{
        {"2457081508150", &gw::mvk_GrundsteuerFANr_Bremen, false},
        {"2477081508150", &gw::mvk_GrundsteuerFANr_Bremen, false},
        {"2458081508150", &gw::mvk_GrundsteuerFANr_Bremen, true},
        {"2400", &gw::mvk_GrundsteuerFANr_Bremen, true},
        {"24", &gw::mvk_GrundsteuerFANr_Bremen, true},
        {"2171081508150", &gw::mvk_GrundsteuerFANr_Bremen, false},
        {"2171081508150", &gw::mvk_GrundsteuerFANr_Schleswig_Holstein, false},
        {"2192081508150", &gw::mvk_GrundsteuerFANr_Schleswig_Holstein, false},
        {"2198081508150", &gw::mvk_GrundsteuerFANr_Schleswig_Holstein, false},
        {"2170081508150", &gw::mvk_GrundsteuerFANr_Schleswig_Holstein, true},
        {"2193081508150", &gw::mvk_GrundsteuerFANr_Schleswig_Holstein, true},
        {"2199081508150", &gw::mvk_GrundsteuerFANr_Schleswig_Holstein, true},
        {"2100081508150", &gw::mvk_GrundsteuerFANr_Schleswig_Holstein, true},
        {"2457081508150", &gw::mvk_GrundsteuerFANr_Schleswig_Holstein, false},
        {"A457081508150", &gw::mvk_GrundsteuerFANr_Bremen, false},
        {"2A71081508150", &gw::mvk_GrundsteuerFANr_Schleswig_Holstein, false},
    };
    for (const auto& [number, rule, reports] : alone) {
        // A new store for each row keeps an earlier number or finding out of the next result.
        StoreRun d;
        // Only the number is set, which shows that the range rules need neither office nor kind.
        d.set("StNr", {1, 1}, number);
        const auto findings = d.newFindings(rule);
        // ASSERT rather than EXPECT, because the lines below read findings[0], which would be out
        // of bounds if the rule had stayed silent.
        ASSERT_EQ(findings.size(), reports ? 1u : 0u) << number;
        if (reports) {
            // The finding's own path carries no index; the "[1,1]" appears only in the formatted
            // lines compared elsewhere.
            EXPECT_EQ(findings[0].path, "/Vorsatz/StNr") << number;
            // The table holds just two rules, so whatever is not the Bremen rule is the one for
            // Schleswig-Holstein. A third rule would need its own branch here.
            const bool bremen = rule == &gw::mvk_GrundsteuerFANr_Bremen;
            EXPECT_EQ(findings[0].ruleId, bremen ? "Grundsteuer_16" : "Grundsteuer_18");
            // The parentheses around the choice of state are needed, since + binds more tightly
            // than ?:.
            EXPECT_EQ(findings[0].text, std::string("Es handelt sich um keine vom Bundesland ") +
                                            (bremen ? "Bremen" : "Schleswig-Holstein") +
                                            " vergebene Steuernummer eines Grundstücks.");
        }
    }
    // The store holds a kind but no tax number: a missing number is not a number outside the
    // range.
    StoreRun empty;
    empty.set("OrdNrArt", {1, 1}, "S");
    EXPECT_TRUE(empty.newFindings(&gw::mvk_GrundsteuerFANr_Bremen).empty());
    EXPECT_TRUE(empty.newFindings(&gw::mvk_GrundsteuerFANr_Schleswig_Holstein).empty());
}

// A complete finding line with severity, id and path, so it is used as it stands and not combined
// with kOffice.
const std::string kProgramModule =
    "E Grundsteuer_31 /Vorsatz/Bundesfinanzamtsnummer[1,1]: Das aktuelle Programmmodul \"Grundsteuerwert\" "
    "unterstützt "
    "die Abgabe der Erklärung zur Feststellung des Grundsteuerwerts ausschließlich in den Bundesländern "
    "Berlin, "
    "Brandenburg, Bremen, Mecklenburg-Vorpommern, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, Sachsen, "
    "Sachsen-Anhalt, Schleswig-Holstein und Thüringen. Für die Bundesländer Baden-Württemberg, Bayern, "
    "Hamburg, "
    "Hessen sowie Niedersachsen muss das jeweilige landesspezifische Programmmodul verwendet werden. Wenden "
    "Sie sich "
    "diesbezüglich bitte an ihren Softwarehersteller.";

TEST(EmpfaengerRules, OfficeOutsideTheStatesOfTheForm) {
    std::vector<Case> cases;
    // Every office of the table must pass. Only the office is replaced and the Berlin tax number
    // stays, so the number may not fit; the filter on Grundsteuer_31 keeps other rules' findings
    // out.
    for (const StateCase& s : kStates)
        cases.push_back({s.office, {header("Bundesfinanzamtsnummer", s.office)}, {}});
    cases.push_back({"5101", {header("Bundesfinanzamtsnummer", "5101")}, {}});
    // A known office of a state that has its own program module, so the finding comes from the
    // rule and not from the formal check.
    cases.push_back({"Bavaria", {header("Bundesfinanzamtsnummer", "9102")}, {kProgramModule}});
    cases.push_back({"no office", {header("Bundesfinanzamtsnummer", "")}, {}});
    runCases(cases, {"Grundsteuer_31"});

    // Office numbers the formal check refuses, on the rule alone.
    const std::vector<std::pair<std::string, bool>> alone{{"2216", true},  {"22", true},   {"9", true},
                                                          {"5X12", false}, {"5", false},   {"AB12", true},
                                                          {"0512", true},  {"1X21", true}, {"11", false}};
    // A leading 5 is enough, whatever follows: "5" and "5X12" pass. Otherwise the first two
    // characters decide, so "11" passes, while "22", "9", "AB12" and "1X21" report. "0512" reports
    // as well: the leading zero is not skipped to reach the 5.
    for (const auto& [office, reports] : alone) {
        StoreRun d;
        d.set("Bundesfinanzamtsnummer", {1, 1}, office);
        EXPECT_EQ(d.newFindings(&gw::mvk_Grundsteuerwert_falschesProgrammmodul).size(), reports ? 1u : 0u)
            << office;
    }
}

// Office and reference numbers that the formal check refuses, on the rule alone: short numbers, letters, an
// office number of five characters.
TEST(EmpfaengerRules, ValuesTheFormalCheckRefuses) {
    // One rule run on one set of raw values, bypassing the formal check, which would stop most of
    // these values before the rule saw them.
    struct Alone {
        const char* office;
        const char* kind;
        // An empty string here or in fileNumber means that the field is not set at all.
        const char* taxNumber;
        const char* fileNumber;
        nubo::forms::RuleFunction rule;
        // Severity, id and path with index, but without the text, as findingLines delivers them.
        std::vector<std::string> expected;
    };
    // The office comparison sets the whole office number against the first four characters of the
    // reference number. Office "5X17" therefore differs from "5117..." and reports, but equals
    // "5X17..." and stays silent. In the row with a small "s" the numbers 1121 and 1122 do differ,
    // so only the kind letter can explain the silence.
    const std::vector<Alone> cases{
        // The reference number must have four characters at least to differ from the office.
        {"1121", "S", "112", "", &gw::mvk_Berlin_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo, {}},
        {"1121", "S", "1", "", &gw::mvk_Berlin_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo, {}},
        {"1121",
         "S",
         "1122",
         "",
         &gw::mvk_Berlin_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo,
         {"E Grundsteuer_43 /Vorsatz/StNr[1,1]"}},
        {"1121", "S", "1121", "", &gw::mvk_Berlin_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo, {}},
        // An office number of five characters never equals four characters of the reference number.
        {"11210",
         "S",
         "1121081508150",
         "",
         &gw::mvk_Berlin_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo,
         {"E Grundsteuer_43 /Vorsatz/StNr[1,1]"}},
        // A letter among the office's first two characters selects no state; "5" and any character is NRW.
        {"1X21", "S", "1X21081508150", "", &gw::mvk_Berlin_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo, {}},
        {"5X17",
         "A",
         "",
         "5117512315678991",
         &gw::mvk_NRW_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo,
         {"E Grundsteuer_50 /Vorsatz/Aktenzeichen[1,1]"}},
        {"5X17",
         "A",
         "",
         "5X17512315678991",
         &gw::mvk_NRW_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo,
         {}},
        {"5X17",
         "S",
         "5117081508150",
         "",
         &gw::mvk_NRW_BUFA_EmpfaengerFA_aber_Steuernummer,
         {"E Grundsteuer_66 /Vorsatz/Bundesfinanzamtsnummer[1,1]"}},
        // The kind letter is compared exactly.
        {"1121", "s", "1122081508150", "", &gw::mvk_Berlin_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo, {}},
        // A file number beginning with a letter reads as 0; "5" and a letter is compared with 5 over one
        // character.
        {"1121",
         "A",
         "",
         "X121081508150",
         &gw::mvk_Unterstuetzte_Laender_EWAz_Grundsteuerwert,
         {"E Grundsteuer_14 /Vorsatz/OrdNrArt[1,1]"}},
        {"1121", "A", "", "5X17512315678991", &gw::mvk_Unterstuetzte_Laender_EWAz_Grundsteuerwert, {}},
        {"1121",
         "S",
         "X121081508150",
         "",
         &gw::mvk_Unterstuetzte_Laender_StNr_Grundsteuerwert,
         {"E Grundsteuer_15 /Vorsatz/OrdNrArt[1,1]"}},
    };
    for (const Alone& c : cases) {
        StoreRun d;
        // Office and kind are filled in every row and can be set without a test, unlike the two
        // numbers.
        d.set("Bundesfinanzamtsnummer", {1, 1}, c.office).set("OrdNrArt", {1, 1}, c.kind);
        // Looks at the first character, which is the terminating zero for "". The field then stays
        // absent instead of holding an empty value.
        if (*c.taxNumber)
            d.set("StNr", {1, 1}, c.taxNumber);
        if (*c.fileNumber)
            d.set("Aktenzeichen", {1, 1}, c.fileNumber);
        // Each row fills exactly one of the two numbers, so joining them in the message prints
        // just that one.
        EXPECT_EQ(nubo_grundsteuerwert_2::test::findingLines(d.newFindings(c.rule)), c.expected)
            << c.office << " " << c.taxNumber << c.fileNumber;
    }
    // A refused reference number is not applicable: nothing to compare.
    StoreRun refused;
    refused.set("Bundesfinanzamtsnummer", {1, 1}, "1121").set("OrdNrArt", {1, 1}, "S");
    // The value is one that would report: 1122 against office 1121 gives Grundsteuer_43 when it is
    // not refused. The empty result therefore comes from the refusal alone.
    refused.set("StNr", {1, 1}, "1122081508150").refuse("StNr", {1, 1});
    EXPECT_TRUE(refused.newFindings(&gw::mvk_Berlin_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo).empty());
}

}  // namespace

}  // namespace NUBO_TU
