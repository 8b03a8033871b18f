/*
 * Checks the four header rules of the state's form by calling them directly on small headers.
 * header() turns four texts into stored values, headerFindings() runs the rules over them and
 * joins their finding lines, and a table compares these with the expected ones. The messages are
 * then compared one by one, each from a header that triggers the rule concerned.
 */
#include "../BwRuleCases.h"
#include "grundsteuerbw/RuleDeclarations.h"

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace bw = nubo_grundsteuerbw_2;
using namespace bw::test;

// A header: office, kind of number, tax number, file number ("" leaves a field empty).
std::vector<Stored> header(const char* office, const char* kind, const char* taxNumber,
                           const char* fileNumber) {
    // The result is sized by what is filled: header("9101", "", "", "") stores one value.
    std::vector<Stored> v;
    // The pairs follow the parameter order; swapping two of them would silently put texts into the
    // wrong fields.
    const std::pair<const char*, const char*> fields[] = {{"Bundesfinanzamtsnummer", office},
                                                          {"OrdNrArt", kind},
                                                          {"StNr", taxNumber},
                                                          {"Aktenzeichen", fileNumber}};
    // An empty text is skipped, so the rule sees a field that is not there. The check reads the
    // first character, so callers pass "" and never a null pointer.
    for (const auto& [field, text] : fields)
        if (*text)
            v.push_back({field, {1, 1}, text});
    return v;
}

// The findings of the four header rules, in their list order.
std::vector<std::string> headerFindings(const std::vector<Stored>& values) {
    // Lines are collected rule by rule, so their order depends on the list below and not on the
    // position of the fields.
    std::vector<std::string> lines;
    for (nubo::forms::RuleFunction rule :
         {&bw::mvk_Unterstuetzte_Laender_EWAz_GrundsteuerBW,
          &bw::mvk_Unterstuetzte_Laender_StNr_GrundsteuerBW, &bw::mvk_GrundsteuerBW_falschesProgrammmodul,
          &bw::mvk_Baden_Wuerttemberg_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo})
        for (const std::string& line : findingLines(ranOn(values, rule)))
            lines.push_back(line);
    return lines;
}

// The first two digits decide about the state and the first four about the office. File number
// 9102... sent to 2801 fails both, giving 14 and 41; 2804... fails only the second. A tax number
// beside the file number silences 41, and so does a file number of three characters.
TEST(GrundsteuerBWHeader, FileNumberOfTheStateAndOfTheRecipient) {
    // 14 and 15 both point at OrdNrArt, the kind of number, and not at the file number or tax
    // number itself.
    const std::string e14 = "E Grundsteuer_14 /Vorsatz/OrdNrArt[1,1]";
    const std::string e15 = "E Grundsteuer_15 /Vorsatz/OrdNrArt[1,1]";
    const std::string e32 = "E Grundsteuer_32 /Vorsatz/Bundesfinanzamtsnummer[1,1]";
    const std::string e41 = "E Grundsteuer_41 /Vorsatz/Aktenzeichen[1,1]";
    // Expected lines must stand in the order in which headerFindings() runs the rules: 14, 15, 32,
    // 41. An office outside the state, or one like 2A01, gives 32 and no 41 even though the file
    // number names another office; a missing office gives neither.
    const struct {
        const char* name;
        std::vector<Stored> values;
        std::vector<std::string> expected;
    } cases[] = {
        {"S with a tax number beginning with the office", header("2801", "S", "2801081508151", ""), {e15}},
        {"S without a tax number", header("2801", "S", "", ""), {}},
        {"A, file number of 9102 to 2801", header("2801", "A", "", "91021234567890"), {e14, e41}},
        {"A, file number of 2804 to 2801", header("2801", "A", "", "28041234567890"), {e41}},
        {"A, file number of 2801", header("2801", "A", "", "28011234567890"), {}},
        {"A, file number of 2802 with a tax number",
         header("2801", "A", "2801081508151", "28021234567890"),
         {}},
        {"A, a file number of three characters", header("2801", "A", "", "280"), {}},
        {"office 9101, file number of 2802", header("9101", "A", "", "28021234567890"), {e32}},
        {"office 9101, file number of 9101", header("9101", "A", "", "91011234567890"), {e14, e32}},
        {"no office", header("", "A", "", "28021234567890"), {}},
        {"office 2A01", header("2A01", "A", "", "28021234567890"), {e32}},
    };
    // The case name is added to the failure output, since all rows share this one line.
    for (const auto& c : cases)
        EXPECT_EQ(headerFindings(c.values), c.expected) << c.name;
    // The office number in this message comes from the header, so the text also proves that the
    // placeholder is filled with 2801.
    EXPECT_EQ(textOf(ranOn(header("2801", "A", "", "28041234567890"),
                           &bw::mvk_Baden_Wuerttemberg_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo)),
              "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
              "Grundsteuerwerts angegebenen baden-württembergischen Finanzamt mit der Bundesfinanzamtsnummer "
              "2801. Bitte prüfen Sie ihre Eingabe.");
    // One expected text for two rules: a foreign file number and a tax number lead to the same
    // message.
    const std::string required =
        "In Baden-Württemberg ist bei der Erklärung zur Feststellung des Grundsteuerwerts als "
        "Ordnungsbegriff "
        "ein Aktenzeichen des Landes Baden-Württemberg anzugeben.";
    // The file number has only seven characters here; its beginning 91 is enough for the finding.
    EXPECT_EQ(
        textOf(ranOn(header("2801", "A", "", "9102123"), &bw::mvk_Unterstuetzte_Laender_EWAz_GrundsteuerBW)),
        required);
    EXPECT_EQ(textOf(ranOn(header("2801", "S", "2801081508151", ""),
                           &bw::mvk_Unterstuetzte_Laender_StNr_GrundsteuerBW)),
              required);
    // The office alone triggers this rule; kind, tax number and file number are left out.
    EXPECT_EQ(
        textOf(ranOn(header("9101", "", "", ""), &bw::mvk_GrundsteuerBW_falschesProgrammmodul)),
        "Das aktuelle Programmmodul \"GrundsteuerBW\" unterstützt die Abgabe der Erklärung zur Feststellung "
        "des Grundsteuerwerts ausschließlich im Bundesland Baden-Württemberg. Für andere Bundesländer "
        "verwenden Sie bitte das entsprechende Programmmodul des anderen Bundeslandes. Wenden Sie sich "
        "diesbezüglich bitte an ihren Softwarehersteller.");
}

}  // namespace

}  // namespace NUBO_TU
