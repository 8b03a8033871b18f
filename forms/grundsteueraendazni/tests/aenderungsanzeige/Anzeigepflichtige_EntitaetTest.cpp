/*
 * Checks the two name lines of the person who has to give notice. If both lines are empty, GW5_102
 * reports an error; if only the second is filled, GW5_103 gives a hint to use the first line
 * before it. The rules are tested on a complete notice and once more on a notice without a person.
 */
#include "../NiNoticeSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace ninotice;

const std::string k102 = "E GW5_102 /Aenderungsanzeige/Anzeigepflichtige_Entitaet/Name_Firma2[1,1,1]";
const std::string k103 = "H GW5_103 /Aenderungsanzeige/Anzeigepflichtige_Entitaet/Vorname_Firma1[1,1,1]";

TEST(GrundsteueraendazniPerson, NameLines) {
    const std::set<std::string> ids{"GW5_102", "GW5_103"};
    // The two rules exclude each other in these cases: with both lines empty only GW5_102 reports,
    // because GW5_103 needs a filled second line. The first line alone is sufficient.
    runCases({{"both lines", {}, {}},
              {"only the first line", {person("Name_Firma2", "")}, {}},
              {"both empty", {person("Vorname_Firma1", ""), person("Name_Firma2", "")}, {k102}},
              {"only the second line", {person("Vorname_Firma1", "")}, {k103}}},
             ids);
    EXPECT_EQ(withoutTexts(check(with(completeNotice(), {person("Vorname_Firma1", "")}), 0, ids)),
              std::vector<std::string>{});
    EXPECT_EQ(
        check(with(completeNotice(), {person("Vorname_Firma1", "")}), 1, ids),
        std::vector<std::string>{
            k103 + ": Sie haben die Angabe \"Name, Firma, Gemeinschaft Fortsetzung\" ausgefüllt. Im Feld "
                   "\"Vorname / Firma / Gemeinschaft\" wurde jedoch keine Angabe gemacht. Bei einer Firma "
                   "oder einer Gemeinschaft verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname / "
                   "Firma / Gemeinschaft\" bevor Sie die Angabemöglichkeit \"Name / Firma, Gemeinschaft "
                   "Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern "
                   "dieser existiert."});
    EXPECT_EQ(check(with(completeNotice(), {person("Vorname_Firma1", ""), person("Name_Firma2", "")}), 0,
                    {"GW5_102"}),
              std::vector<std::string>{
                  k102 + ": Bitte geben Sie den Namen, den Firmennamen bzw. den Namen der Gemeinschaft an."});
}

// Without the person no name is asked for (the federal GW5_100 reports the missing person).
TEST(GrundsteueraendazniPerson, NoPerson) {
    // Only the date is set, so the person section is absent. The rules run directly on this
    // notice, because the complete notice used above already brings a person with both lines.
    Notice n;
    n.head("Aenderungsstichtag", "2025");
    EXPECT_TRUE(n.run(nubo_grundsteueraendazni_2::mvk_GW5_102_BY_HH_NI).empty());
    EXPECT_TRUE(n.run(nubo_grundsteueraendazni_2::mvk_GW5_103_BY_HH_NI).empty());
}

}  // namespace

}  // namespace NUBO_TU
