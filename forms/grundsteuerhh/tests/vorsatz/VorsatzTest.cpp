/*
 * Tests the five header rules on the kind of reference number, the tax number, the file number and
 * the receiving office. Most cases build a header with stored, run the rules directly and compare
 * finding lines or message texts. Running them directly lets the cases use numbers that the formal
 * check would refuse. The last test sends a header through the whole validator and filters the
 * findings by rule id.
 */
#include "../HhTestSupport.h"
#include "grundsteuerhh/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace hh = nubo_grundsteuerhh_2;
using hh::test::checked;
using hh::test::findingLines;
using hh::test::ranOn;
using hh::test::Stored;
using hh::test::Value;
using hh::test::Values;

// Limits the validator's findings to the header rules, since a nearly empty declaration may also
// break others.
const std::set<std::string> kIds{"Grundsteuer_14", "Grundsteuer_15", "Grundsteuer_17", "Grundsteuer_34",
                                 "Grundsteuer_46"};
// Expected lines give severity, rule id, field and indices. Rules 14 and 15 both report at the
// kind of number, 17 at the tax number, 34 and 46 at the office.
const std::string k14 = "E Grundsteuer_14 /Vorsatz/OrdNrArt[1,1]";
const std::string k15 = "E Grundsteuer_15 /Vorsatz/OrdNrArt[1,1]";
const std::string k17 = "E Grundsteuer_17 /Vorsatz/StNr[1,1]";
const std::string k34 = "E Grundsteuer_34 /Vorsatz/Bundesfinanzamtsnummer[1,1]";
const std::string k46 = "E Grundsteuer_46 /Vorsatz/Bundesfinanzamtsnummer[1,1]";

// A tax number of office 2216 that passes the formal check.
const std::string kTaxNumber = "2216012345674";

// The header: office, kind of reference number, file number, tax number (each left out when empty).
std::vector<Stored> stored(const std::string& office, const std::string& kind, const std::string& file,
                           const std::string& tax) {
    std::vector<Stored> values;
    // Points at the parameters instead of copying them; they outlive the loop that reads them.
    const std::pair<const char*, const std::string*> fields[] = {
        {"Bundesfinanzamtsnummer", &office}, {"OrdNrArt", &kind}, {"Aktenzeichen", &file}, {"StNr", &tax}};
    // An empty text means an absent field, not a field stored with an empty value. The case "no
    // office" depends on this.
    for (const auto& [field, value] : fields)
        if (!value->empty())
            values.push_back({field, {1, 1}, *value});
    return values;
}

// Runs the rules one after the other in the order 14, 15, 17, 34, 46 and joins their lines.
// Expected lists must follow that order, so office 9201 expects k34 before k46.
std::vector<std::string> allFive(const std::vector<Stored>& values) {
    std::vector<std::string> lines;
    for (auto rule : {&hh::mvk_Unterstuetzte_Laender_EWAz_GrundsteuerHH,
                      &hh::mvk_Unterstuetzte_Laender_StNr_GrundsteuerHH, &hh::mvk_GrundsteuerFANr_Hamburg,
                      &hh::mvk_GrundsteuerHH_falschesProgrammmodul,
                      &hh::mvk_Hamburg_BUFA_EmpfaengerFA_ungleich_2216_nubo})
        for (const std::string& line : findingLines(ranOn(values, rule, {1})))
            lines.push_back(line);
    return lines;
}

struct RuleCase {
    const char* name;
    std::vector<Stored> values;
    std::vector<std::string> expected;
};

// Tax and office numbers the formal check refuses, on the rules alone.
TEST(GrundsteuerHHHeaderRules, NumbersOnTheRules) {
    // Rules 15 and 17 split the tax numbers between them: 2316... does not begin with 22 and gives
    // only 15, while 2217... begins with 22 but not with 2216 and gives only 17. For the offices,
    // 9201 breaks both 34 and 46, but 2201 only 46. A file number silences 46 and leaves 34 as it
    // is.
    const std::vector<RuleCase> cases{
        {"a tax number of office 2216", stored("2216", "S", "", "2216012345674"), {}},
        {"a Hamburg tax number of another office", stored("2216", "S", "", "2217012345674"), {k17}},
        {"a tax number of another state", stored("2216", "S", "", "2316012345674"), {k15}},
        {"kind A: the tax number is still checked", stored("2216", "A", "", "2217012345674"), {k17}},
        {"kind A with a file number", stored("2216", "A", "2216012345674", ""), {k14}},
        {"kind A without file number", stored("2216", "A", "", ""), {}},
        {"office 9201", stored("9201", "S", "", "2216012345674"), {k34, k46}},
        {"office 9201 with a file number", stored("9201", "S", "2216012345674", "2216012345674"), {k34}},
        {"office 2201", stored("2201", "S", "", "2216012345674"), {k46}},
        {"office 2201 with a file number", stored("2201", "S", "2216012345674", "2216012345674"), {}},
        {"no office", stored("", "S", "", "2216012345674"), {}},
        // Leading characters that are not digits read as 0.
        {"tax number not of digits", stored("2216", "S", "", "X216012345674"), {k15}},
        {"office not of digits", stored("X216", "S", "", "2216012345674"), {k34, k46}},
    };
    // Each case runs all five rules, so it also proves that the rules it does not list stay
    // silent.
    for (const RuleCase& c : cases)
        EXPECT_EQ(allFive(c.values), c.expected) << c.name;
}

TEST(GrundsteuerHHHeaderRules, TextsOfTheFindings) {
    // Rules 14 and 15 share this text: a file number in place of a tax number and a tax number of
    // another state call for the same correction.
    const std::string taxNumberRequired =
        "In Hamburg ist bei der Erklärung zur Feststellung des Grundsteuerwerts als Ordnungsbegriff eine "
        "Steuernummer des Landes Hamburg anzugeben.";
    EXPECT_EQ(hh::test::textOf(ranOn(stored("2216", "A", "2216012345674", ""),
                                     &hh::mvk_Unterstuetzte_Laender_EWAz_GrundsteuerHH),
                               "Grundsteuer_14"),
              taxNumberRequired);
    EXPECT_EQ(hh::test::textOf(ranOn(stored("2216", "S", "", "2316012345674"),
                                     &hh::mvk_Unterstuetzte_Laender_StNr_GrundsteuerHH),
                               "Grundsteuer_15"),
              taxNumberRequired);
    EXPECT_EQ(
        hh::test::textOf(ranOn(stored("2216", "S", "", "2217012345674"), &hh::mvk_GrundsteuerFANr_Hamburg),
                         "Grundsteuer_17"),
        "Es handelt sich um keine vom Bundesland Hamburg vergebene Steuernummer eines Grundstücks.");
    // The office alone is enough here, because rule 34 reads no other field.
    EXPECT_EQ(
        hh::test::textOf(ranOn(stored("9201", "", "", ""), &hh::mvk_GrundsteuerHH_falschesProgrammmodul),
                         "Grundsteuer_34"),
        "Das aktuelle Programmmodul \"GrundsteuerHH\" unterstützt die Abgabe der Erklärung zur "
        "Feststellung des Grundsteuerwerts ausschließlich im Bundesland Hamburg. Für andere Bundesländer "
        "verwenden Sie bitte das entsprechende Programmmodul des anderen Bundeslandes. Wenden Sie sich "
        "diesbezüglich bitte an ihren Softwarehersteller.");
    // Rule 46 needs the office, kind S and a tax number together, so this header fills all three.
    EXPECT_EQ(hh::test::textOf(ranOn(stored("9201", "S", "", "2216012345674"),
                                     &hh::mvk_Hamburg_BUFA_EmpfaengerFA_ungleich_2216_nubo),
                               "Grundsteuer_46"),
              "Als Empfänger der Erklärung der Feststellung des Grundsteuerwerts ist in Hamburg stets das "
              "Finanzamt Hamburg für Verkehrsteuern und Grundbesitz (Finanzamtsnummer: 2216) anzugeben.");
}

// Through the validator: the header rules run with the error rules, and only in the header's list.
TEST(GrundsteuerHHHeaderRules, ThroughTheValidator) {
    // The validator takes full field paths, unlike the short names used in stored. The file number
    // only has to be filled for rule 14, so the tax number serves as its value.
    const Values header{{"/Vorsatz/OrdNrArt", {1, 1}, "A"}, {"/Vorsatz/Aktenzeichen", {1, 1}, kTaxNumber}};
    // Only rule 14 can report: without a tax number 15, 17 and 46 do not apply, and without an
    // office neither does 34.
    EXPECT_EQ(findingLines(checked(header, 0), kIds), std::vector<std::string>{k14});
    EXPECT_EQ(findingLines(checked(header, 3), kIds), std::vector<std::string>{k14});
    // The same header gives no header finding for argument 1, although it does for 0 and 3.
    EXPECT_EQ(findingLines(checked(header, 1), kIds), std::vector<std::string>{});
    // The counterpart with kind S and a number of office 2216 breaks none of the rules.
    const Values clean{{"/Vorsatz/OrdNrArt", {1, 1}, "S"}, {"/Vorsatz/StNr", {1, 1}, kTaxNumber}};
    EXPECT_EQ(findingLines(checked(clean, 0), kIds), std::vector<std::string>{});
}

}  // namespace

}  // namespace NUBO_TU
