#include "../NiTestSupport.h"
#include "grundsteuerni/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace ni = nubo_grundsteuerni_2;
using ni::test::checked;
using ni::test::fileNumberOf;
using ni::test::findingLines;
using ni::test::ranOn;
using ni::test::Stored;
using ni::test::Value;
using ni::test::Values;

const std::set<std::string> kIds{"Grundsteuer_14", "Grundsteuer_15", "Grundsteuer_36", "Grundsteuer_49"};
const std::string k14 = "E Grundsteuer_14 /Vorsatz/OrdNrArt[1,1]";
const std::string k15 = "E Grundsteuer_15 /Vorsatz/OrdNrArt[1,1]";
const std::string k36 = "E Grundsteuer_36 /Vorsatz/Bundesfinanzamtsnummer[1,1]";
const std::string k49 = "E Grundsteuer_49 /Vorsatz/Aktenzeichen[1,1]";

// The header: office, kind of reference number, file number, tax number (each left out when empty).
Values header(const std::string& office, const std::string& kind, const std::string& file,
              const std::string& tax) {
    Values values;
    const std::pair<const char*, const std::string*> fields[] = {
        {"Bundesfinanzamtsnummer", &office}, {"OrdNrArt", &kind}, {"Aktenzeichen", &file}, {"StNr", &tax}};
    for (const auto& [field, value] : fields)
        if (!value->empty())
            values.push_back({std::string("/Vorsatz/") + field, {1, 1}, *value});
    return values;
}

struct Case {
    const char* name;
    Values values;
    std::vector<std::string> expected;
};

TEST(GrundsteuerNIHeaderRules, DeclarationsToLowerSaxonyOffices) {
    const std::string own = fileNumberOf("2313");
    const std::string other = fileNumberOf("2314");
    const std::string tax = "2313081508151";
    const std::vector<Case> cases{
        {"file number of the recipient office", header("2313", "A", own, ""), {}},
        {"file number of another office", header("2313", "A", other, ""), {k49}},
        {"a tax number suppresses the office test", header("2313", "A", other, tax), {}},
        {"kind S with a tax number", header("2313", "S", own, tax), {k15}},
        {"kind S without tax number", header("2313", "S", other, ""), {}},
        {"no office", header("", "A", other, ""), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, 0), kIds), c.expected) << c.name;
    const auto findings = checked(header("2313", "A", other, ""), 3);
    EXPECT_EQ(
        ni::test::textOf(findings, "Grundsteuer_49"),
        "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Grundsteuererklärung angegebenen "
        "niedersächsischen Finanzamt mit der Bundesfinanzamtsnummer 2313. Bitte prüfen Sie ihre Eingabe.");
    EXPECT_EQ(ni::test::textOf(checked(header("2313", "S", own, tax), 0), "Grundsteuer_15"),
              "In Niedersachsen ist bei der Grundsteuererklärung als Ordnungsbegriff ein Aktenzeichen des "
              "Landes Niedersachsen anzugeben.");
    // The header rules run with the error rules only.
    EXPECT_EQ(findingLines(checked(header("2313", "A", other, ""), 1), kIds), std::vector<std::string>{});
}

// Offices and values the formal check refuses, on the rules alone.
struct RuleCase {
    const char* name;
    std::vector<Stored> values;
    std::vector<std::string> expected;
};

std::vector<Stored> stored(const std::string& office, const std::string& kind, const std::string& file,
                           const std::string& tax) {
    std::vector<Stored> values;
    for (const Value& v : header(office, kind, file, tax))
        values.push_back({v.path.substr(9), v.indices, v.text});
    return values;
}

std::vector<std::string> allFour(const std::vector<Stored>& values) {
    std::vector<std::string> lines;
    for (auto rule :
         {&ni::mvk_Unterstuetzte_Laender_EWAz_GrundsteuerNI,
          &ni::mvk_Unterstuetzte_Laender_StNr_GrundsteuerNI, &ni::mvk_GrundsteuerNI_falschesProgrammmodul,
          &ni::mvk_Niedersachsen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo})
        for (const std::string& line : findingLines(ranOn(values, rule, {1})))
            lines.push_back(line);
    return lines;
}

TEST(GrundsteuerNIHeaderRules, OfficesAndNumbersOnTheRules) {
    const std::vector<RuleCase> cases{
        {"a Lower Saxony office", stored("2351", "A", "2351412345678901231", ""), {}},
        {"an office of another state", stored("2151", "A", "2351412345678901231", ""), {k36}},
        {"office 24: no office test", stored("2412", "A", "2313412345678901231", ""), {k36}},
        {"file number of office 2313 to office 2312", stored("2312", "A", "2313412345678901231", ""), {k49}},
        {"file number of office 2312", stored("2312", "A", "2312412345678901231", ""), {}},
        {"file number beginning 24", stored("2313", "A", "2412412345678901231", ""), {k14, k49}},
        {"three characters beginning 23", stored("2313", "A", "231", ""), {}},
        {"three characters beginning 24", stored("2313", "A", "241", ""), {k14}},
        {"lower-case a", stored("2313", "a", "2412412345678901231", ""), {}},
        {"lower-case s", stored("2313", "s", "", "2313081508151"), {}},
        {"kind S with tax number and another office's file number",
         stored("2313", "S", "2412412345678901231", "2313081508151"),
         {k15}},
    };
    for (const RuleCase& c : cases)
        EXPECT_EQ(allFour(c.values), c.expected) << c.name;
    const auto findings = ranOn(stored("2312", "A", "2313412345678901231", ""),
                                &ni::mvk_Niedersachsen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo);
    EXPECT_EQ(
        ni::test::textOf(findings, "Grundsteuer_49"),
        "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Grundsteuererklärung angegebenen "
        "niedersächsischen Finanzamt mit der Bundesfinanzamtsnummer 2312. Bitte prüfen Sie ihre Eingabe.");
    EXPECT_EQ(
        ni::test::textOf(ranOn(stored("2151", "", "", ""), &ni::mvk_GrundsteuerNI_falschesProgrammmodul),
                         "Grundsteuer_36"),
        "Das aktuelle Programmmodul \"GrundsteuerNI\" unterstützt die Abgabe der Grundsteuererklärung "
        "ausschließlich im Bundesland Niedersachsen. Für andere Bundesländer verwenden Sie bitte das "
        "entsprechende Programmmodul des anderen Bundeslandes. Wenden Sie sich diesbezüglich bitte an "
        "ihren Softwarehersteller.");
}

}  // namespace

}  // namespace NUBO_TU
