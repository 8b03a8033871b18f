/*
 * Tests the header rules on the tax office, the kind of reference number, and the file or tax
 * number. Unlike a check of a whole declaration, the values are put straight into a store and four
 * rule functions are called on it one after another. Their findings collect in the store's result
 * and are then turned into lines and compared. This way header values can be tried that would
 * otherwise not get as far as these rules.
 */
#include "../ByTestSupport.h"
#include "grundsteuerby/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerby_2::test::Store;

namespace by = nubo_grundsteuerby_2;

const std::string k14 =
    "E Grundsteuer_14 /Vorsatz/OrdNrArt[1,1]: In Bayern ist bei der Grundsteuererklärung als Ordnungsbegriff "
    "ein "
    "Aktenzeichen des Landes Bayern anzugeben.";
// Same text and position as k14; only the rule id tells whether the file number or the tax number
// was refused.
const std::string k15 =
    "E Grundsteuer_15 /Vorsatz/OrdNrArt[1,1]: In Bayern ist bei der Grundsteuererklärung als Ordnungsbegriff "
    "ein "
    "Aktenzeichen des Landes Bayern anzugeben.";
const std::string k33 =
    "E Grundsteuer_33 /Vorsatz/Bundesfinanzamtsnummer[1,1]: Das aktuelle Programmmodul \"GrundsteuerBY\" "
    "unterstützt die Abgabe der Grundsteuererklärung ausschließlich im Bundesland Bayern. Für andere "
    "Bundesländer "
    "verwenden Sie bitte das entsprechende Programmmodul des anderen Bundeslandes. Wenden Sie sich "
    "diesbezüglich "
    "bitte an ihren Softwarehersteller.";
// The text names the office given as recipient, not the one the file number begins with.
std::string k42(const std::string& office) {
    return "E Grundsteuer_42 /Vorsatz/Aktenzeichen[1,1]: Das angegebene Aktenzeichen gehört nicht zum als "
           "Empfänger "
           "der Grundsteuererklärung angegebenen bayerischen Finanzamt mit der Bundesfinanzamtsnummer " +
           office + ". Bitte prüfen Sie ihre Eingabe.";
}

// The header rules on prepared header values (the formal check and the pipeline stop some of them first).
TEST(GrundsteuerBYHeader, OfficeKindOfNumberAndFileNumber) {
    struct Row {
        const char* name;
        std::string office, kind, fileNumber, taxNumber;
        std::vector<std::string> expected;
    };
    // The first four digits of the file number are compared with the office: 9103... under office
    // 9102 gives k42. A number starting with 2341 or a letter also brings k14. For office 2341
    // only k33 is expected, although the numbers differ there too. A file number of three
    // characters, a missing office, or a tax number given beside the file number leaves nothing to
    // report.
    const std::vector<Row> rows{
        {"A with a file number of 9102", "9102", "A", "9102412345678901233", "", {}},
        {"A with a file number of 2341", "9102", "A", "2341412345678901234", "", {k14, k42("9102")}},
        {"A with a file number beginning with a letter",
         "9102",
         "A",
         "A102412345678901233",
         "",
         {k14, k42("9102")}},
        {"S with a tax number of 9102", "9102", "S", "", "9102081508151", {k15}},
        {"S without tax number", "9102", "S", "", "", {}},
        {"office 2341, a file number of 9102", "2341", "A", "9102412345678901233", "", {k33}},
        {"office 9102, a file number of 9103", "9102", "A", "9103412345678901236", "", {k42("9102")}},
        {"no office", "", "A", "9102412345678901233", "", {}},
        {"file number of three characters", "9102", "A", "910", "", {}},
        {"A with a tax number too", "9102", "A", "9103412345678901236", "9102081508151", {}},
    };
    // The findings appear in the order of this list, which is why k14 is expected before k42.
    const std::vector<nubo::forms::RuleFunction> rules{
        by::mvk_Unterstuetzte_Laender_EWAz_GrundsteuerBY, by::mvk_Unterstuetzte_Laender_StNr_GrundsteuerBY,
        by::mvk_GrundsteuerBY_falschesProgrammmodul,
        by::mvk_Bayern_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo};
    for (const Row& row : rows) {
        // A new store per row, because findings add up in it and would otherwise carry over to the
        // next row.
        Store s;
        // Empty strings leave the value unset; only the kind of number is set in each row.
        if (!row.office.empty())
            s.set("Bundesfinanzamtsnummer", {1, 1}, row.office);
        s.set("OrdNrArt", {1, 1}, row.kind);
        if (!row.fileNumber.empty())
            s.set("Aktenzeichen", {1, 1}, row.fileNumber);
        if (!row.taxNumber.empty())
            s.set("StNr", {1, 1}, row.taxNumber);
        // The four rules run for each row, so a row expecting one finding also proves that the
        // others stay silent.
        for (auto rule : rules)
            s.run(rule, {1});
        std::vector<std::string> found;
        for (const auto& f : s.ergebnis.findings)
            found.push_back(nubo::forms::test::lineOf(f));
        EXPECT_EQ(found, row.expected) << row.name;
    }
}

}  // namespace

}  // namespace NUBO_TU
