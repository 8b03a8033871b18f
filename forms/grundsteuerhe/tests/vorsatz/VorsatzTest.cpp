/*
 * Tests the four header rules on tax office, kind of reference, tax number and file number. header
 * builds the stored values, headerRulesOn runs the rules in list order on one Store, and the
 * result is compared once as lines and once as message texts. Several rules can report on the same
 * header, so the cases also fix which of them appear together and in which order.
 */
#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using namespace he::test;

StoredValues header(const char* office, const char* kind, const char* taxNumber, const char* fileNumber) {
    StoredValues out;
    // Empty arguments are dropped, because the rules tell filled from empty fields. The list is a
    // temporary, but the range-based for keeps it alive until the loop ends.
    for (const Stored& v : StoredValues{{"Bundesfinanzamtsnummer", {1, 1}, office},
                                        {"OrdNrArt", {1, 1}, kind},
                                        {"StNr", {1, 1}, taxNumber},
                                        {"Aktenzeichen", {1, 1}, fileNumber}})
        if (!v.text.empty())
            out.push_back(v);
    return out;
}

// The four rules in their list order.
std::vector<qr::ruleapi::Finding> headerRulesOn(const StoredValues& values) {
    // The findings themselves are returned, not their lines, since the test needs both lines and
    // texts. They are returned by value because the Store ends with this function.
    Store store;
    for (const Stored& v : values)
        store.set(v.field, v.indices, v.text);
    for (nubo::forms::RuleFunction rule :
         {&he::mvk_Unterstuetzte_Laender_EWAz_GrundsteuerHE,
          &he::mvk_Unterstuetzte_Laender_StNr_GrundsteuerHE, &he::mvk_GrundsteuerHE_falschesProgrammmodul,
          &he::mvk_Hessen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo})
        store.run(rule);
    return store.ergebnis.findings;
}

// 14 and 15 both sit on the kind of reference OrdNrArt, although 14 is decided by the file number
// and 15 by the tax number.
const std::string k14 = "E Grundsteuer_14 /Vorsatz/OrdNrArt[1,1]";
const std::string k15 = "E Grundsteuer_15 /Vorsatz/OrdNrArt[1,1]";
const std::string k35 = "E Grundsteuer_35 /Vorsatz/Bundesfinanzamtsnummer[1,1]";
const std::string k47 = "E Grundsteuer_47 /Vorsatz/Aktenzeichen[1,1]";

TEST(GrundsteuerHEHeader, OfficeReferenceAndFileNumber) {
    struct Case {
        const char* name;
        StoredValues values;
        std::vector<std::string> expected;
    };
    // Offices 0601 and 2301, which the formal check refuses, on the rules alone.
    const std::vector<Case> cases{
        {"2601, file number of 2601", header("2601", "A", "", "2601123456789012"), {}},
        {"0601", header("0601", "", "", ""), {k35}},
        {"2301", header("2301", "", "", ""), {k35}},
        {"no office", header("", "A", "", "2601123456789012"), {}},
        {"file number of 2301", header("2601", "A", "", "2301123456789012"), {k14, k47}},
        {"A without file number", header("2601", "A", "", ""), {}},
        {"S with a tax number", header("2601", "S", "2601081508151", ""), {k15}},
        {"S without tax number", header("2601", "S", "", ""), {}},
        {"file number of 2602", header("2601", "A", "", "2602123456789012"), {k47}},
        {"2313 with a file number of 2613", header("2313", "A", "", "2613123456789012"), {k35}},
        {"A with a tax number too", header("2601", "A", "2601081508151", "2602123456789012"), {}},
        {"file number of three characters", header("2601", "A", "", "260"), {}},
        {"file number with a letter", header("2601", "A", "", "2X01123456789012"), {k14, k47}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(headerRulesOn(c.values)), c.expected) << c.name;
    // The inner parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the two texts would split the macro's arguments. Rule 47 is absent because
    // office 2313 is not Hessian.
    EXPECT_EQ(
        findingTexts(headerRulesOn(header("2313", "A", "", "2301123456789012"))),
        (std::vector<std::string>{
            "In Hessen ist bei der Erklärung zum Grundsteuermessbetrag als Ordnungsbegriff ein Aktenzeichen "
            "des Landes Hessen anzugeben.",
            "Das aktuelle Programmmodul \"GrundsteuerHE\" unterstützt die Abgabe der Erklärung zum "
            "Grundsteuermessbetrag ausschließlich im Bundesland Hessen. Für andere Bundesländer verwenden "
            "Sie bitte das entsprechende Programmmodul des anderen Bundeslandes. Wenden Sie sich "
            "diesbezüglich bitte an ihren Softwarehersteller."}));
    // Checks that the office number 2613 from the header replaces the placeholder in the message
    // of rule 47.
    EXPECT_EQ(
        findingTexts(headerRulesOn(header("2613", "A", "", "2602123456789012"))),
        std::vector<std::string>{
            "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zum "
            "Grundsteuermessbetrag angegebenen hessischen Finanzamt mit der Bundesfinanzamtsnummer 2613. "
            "Bitte prüfen Sie ihre Eingabe."});
    // 15 reports with the same text as 14, so only the lines above can tell the two apart.
    EXPECT_EQ(findingTexts(headerRulesOn(header("2601", "S", "2601081508151", ""))),
              std::vector<std::string>{"In Hessen ist bei der Erklärung zum Grundsteuermessbetrag als "
                                       "Ordnungsbegriff ein Aktenzeichen des Landes Hessen anzugeben."});
}

}  // namespace

}  // namespace NUBO_TU
