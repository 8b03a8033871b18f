/*
 * Covers two separate subjects: the supplementary remarks, where a tick and a text belong
 * together, and the match between the file number and the kind of economic unit. The first is a
 * plain table that runs a hint and an error on the same combinations. The second lists compact
 * rows of file number, kind and outcome and turns them into cases in a loop, leaving out values
 * that are null. Both compare complete finding lines and use the same map of texts.
 */
#include "StoredRuleCases.h"

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using he::test::expectMainFormCases;
using he::test::MainFormCase;
using he::test::Value;

// The third id differs from its rule function:
// mvk_Hessen_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit reports as Hessen_GW1_001,
// while the long name appears in the path of the finding.
const std::map<std::string, std::string> kTexts{
    {"GW1_301",
     "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung ist nur zu "
     "machen, wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte "
     "berücksichtigt werden sollen. Falls Sie lediglich Belege oder Aufstellungen zu Ihrer Erklärung zum "
     "Grundsteuermessbetrag einreichen wollen, machen Sie hier bitte keine Angaben."},
    {"GW1_302",
     "Es wurde angegeben, dass ergänzende Angaben oder Sachverhalte zur Erklärung zum Grundsteuermessbetrag "
     "zu berücksichtigen sind. Im dazugehörigen Textfeld wurden jedoch keine weiteren Angaben gemacht, oder "
     "umgekehrt. Bitte prüfen Sie Ihre Eingaben."},
    {"Hessen_GW1_001",
     "Die angegebene Art der wirtschaftlichen Einheit passt nicht zum erklärten Aktenzeichen."}};

// The hint and the error never report together: tick and text give the hint, exactly one of them
// gives the error, and neither gives nothing. The error is symmetric, so a text without a tick
// counts as much as a tick without a text.
TEST(HeErgAngaben, TickAndTextTogether) {
    const Value tick{"E7413001", {1, 1, 1}, "1"};
    const Value text{"E7411702", {1, 1, 1}, "Teilfläche verpachtet"};
    const char* const k301 = "H GW1_301 /GW1/Erg_Angaben/GW1_301_HW /GW1/Erg_Angaben/E7413001[1,1,1]";
    // Located at the tick even when the tick is the value present and the text is what is missing.
    const char* const k302 = "E GW1_302 /GW1/Erg_Angaben/GW1_302 /GW1/Erg_Angaben/E7413001[1,1,1]";
    expectMainFormCases(
        {
            {"both, hint", {tick, text}, he::mvk_GW1_301_HW, {k301}},
            {"both, error", {tick, text}, he::mvk_GW1_302, {}},
            {"tick alone, hint", {tick}, he::mvk_GW1_301_HW, {}},
            {"tick alone, error", {tick}, he::mvk_GW1_302, {k302}},
            {"text alone, error", {text}, he::mvk_GW1_302, {k302}},
            {"neither, hint", {}, he::mvk_GW1_301_HW, {}},
            {"neither, error", {}, he::mvk_GW1_302, {}},
        },
        kTexts);
}

TEST(HeErgAngaben, FileNumberAgainstTheKindOfUnit) {
    const std::vector<std::string> reported{
        "E Hessen_GW1_001 /GW1/Ang_Feststellung/Hessen_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit "
        "/GW1/Ang_Feststellung/E7401310[1,1,1]"};
    // A null pointer means the value is not stored at all, which is different from storing an
    // empty text.
    struct Row {
        const char* file;  // null: none in the header
        const char* kind;  // null: none given
        bool reports;
    };
    // Position 8 (the ninth character) 7 goes with a farm, anything else with land property; values the
    // formal check would refuse (eight characters, a letter) are read as they stand.
    const Row rows[] = {
        {"2613412375678901232", "3", false},
        {"2613412375678901232", "1", true},
        {"2613412375678901232", "2", true},
        {"2613412315678901232", "3", true},
        {"2613412315678901232", "1", false},
        {"2613412315678901232", "2", false},
        {"26134123A5678901232", "3", true},
        {"26134123A5678901232", "2", false},
        {"26134123", "3", true},
        {"26134123", "2", false},
        {"0613412375678901232", "1", false},
        {"0613412315678901232", "3", false},
        {"2A13412375678901232", "1", false},
        {nullptr, "3", false},
        {"2613412375678901232", nullptr, false},
    };
    std::vector<MainFormCase> cases;
    for (const Row& row : rows) {
        std::vector<Value> values;
        // The null checks come before any conversion, since building a std::string from a null
        // pointer is undefined. The same holds for the case name below.
        if (row.file)
            values.push_back({"Aktenzeichen", {1, 1}, row.file});
        if (row.kind)
            values.push_back({"E7401310", {1, 1, 1}, row.kind});
        cases.push_back({row.file ? row.file : "no file number",
                         values,
                         he::mvk_Hessen_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit,
                         row.reports ? reported : std::vector<std::string>{},
                         {0}});
    }
    expectMainFormCases(cases, kTexts);
}

}  // namespace

}  // namespace NUBO_TU
