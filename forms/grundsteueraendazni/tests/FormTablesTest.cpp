/*
 * Pins the container, field and format tables of the change notice form to fixed counts, numbers
 * and labels, so that a shifted or altered entry fails a comparison. Two lookups carry most of the
 * work: one finds a field's entry by its unique name, the other follows that entry to its
 * enumeration record. The tests read single records through them or hand whole tables to the
 * shared checks. The tests at the end compare the form's constants and its meta model with the
 * expected form name.
 */
#include "NiNoticeSupport.h"

#include "frame/tests/FormTables.h"
#include "grundsteueraendazni/FormProperties.h"
#include "grundsteueraendazni/MetaTables.h"
#include "grundsteueraendazni/Meta_nubo_grundsteueraendazni_2.h"

#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/values/FormatDefinitionZahl.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace ni = nubo_grundsteueraendazni_2;
namespace qr = quarinrules_54_0;

const qr::FeldEintrag* field(const std::string& uniqueName) {
    return nubo::forms::test::fieldEntry(ni::kFeldTabelle, uniqueName);
}

// Follows the entry's formatDaten pointer and reads it as an enumeration record. Neither the
// lookup result nor the cast is checked here, so pass only names that exist in the table and whose
// format is an enumeration.
const qr::FormatDatenEnumeration& enumeration(const std::string& uniqueName) {
    return *static_cast<const qr::FormatDatenEnumeration*>(field(uniqueName)->formatDaten);
}

// These totals move together: the 35 format records are the sum 2 + 18 + 2 + 2 + 1 + 5 + 5 of the
// counts per type, and type 3 is absent from the map. A new field with its own format changes the
// field count, the count of its type and both totals of 35.
TEST(GrundsteueraendazniTables, CountsOfTheTables) {
    // 2 number, 18 string, 2 date, 2 yes, 1 yes/no, 5 predefined, 5 enumeration definitions.
    nubo::forms::test::expectTableCounts(
        {ni::kContainerTabelle, ni::kFeldTabelle, ni::kZeichenBereiche, ni::kZeichenBereichAnzahl,
         ni::kFormatAnzahl},
        {.containers = 22,
         .fields = 90,
         .formatRecords = 35,
         .recordsPerType = std::map<int, int>{{0, 2}, {1, 18}, {2, 2}, {4, 2}, {5, 1}, {6, 5}, {7, 5}},
         .formats = 35,
         .ranges = 16,
         .lastRangeStart = 8364});
    EXPECT_EQ(ni::kContainerAnzahl, 22u);
    EXPECT_EQ(ni::kFeldAnzahl, 90u);
    std::map<std::string, std::size_t> sizes;
    // Gathers the list lengths in one map, so a failed comparison prints all five of them
    // together.
    for (const std::string name : {"AnredeId_0", "StaatId_0", "Eigenschaft_Anzeigepflichtige_Entitaet",
                                   "Auswahl_Empfangsvollmacht", "AnredeId_1"})
        sizes[name] = nubo::forms::test::listOf(enumeration(name).werte).size();
    EXPECT_EQ(sizes, (std::map<std::string, std::size_t>{{"AnredeId_0", 14},
                                                         {"StaatId_0", 249},
                                                         {"Eigenschaft_Anzeigepflichtige_Entitaet", 4},
                                                         {"Auswahl_Empfangsvollmacht", 3},
                                                         {"AnredeId_1", 8}}));
    // Compares addresses, not contents: both StaatId fields must point at the same record, so an
    // edit to that list reaches both.
    EXPECT_EQ(&enumeration("StaatId_0"), &enumeration("StaatId_1"));
}

// Flur sits at 11 between Grundbuchblatt at 10 and Flurstueck_Zaehler at 12, and so pushes each
// later field up by one. Dateiinhalt at 89 fits 90 fields numbered from 0.
TEST(GrundsteueraendazniTables, FlurShiftsTheFieldsAfterIt) {
    const std::vector<std::pair<std::string, int>> numbers{
        {"Grundbuchblatt", 10},    {"Flur", 11},       {"Flurstueck_Zaehler", 12},
        {"Flurstueck_Nenner", 13}, {"AnredeId_0", 14}, {"Dateiinhalt", 89}};
    for (const auto& [name, number] : numbers) {
        // Ends the test on an unknown name before the next line dereferences the entry.
        ASSERT_NE(field(name), nullptr) << name;
        EXPECT_EQ(field(name)->feldNummer, number) << name;
    }
    const qr::FeldEintrag* flur = field("Flur");
    EXPECT_STREQ(flur->pfad, "/Aenderungsanzeige/Lage/Gemarkung_Flurstueck/Flur");
    EXPECT_EQ(flur->formatTyp, 0);
    // Format type 0 is the number format, which is what permits this cast. The settings accept 0
    // and 999 but not -1, 012 or 1000, the same values the formal check is tested with.
    const auto* zahl = static_cast<const qr::FormatDatenZahl*>(flur->formatDaten);
    EXPECT_FALSE(zahl->mitVorzeichen);
    EXPECT_TRUE(zahl->nullErlaubt);
    EXPECT_FALSE(zahl->fuehrendeNullenErlaubt);
    EXPECT_EQ(zahl->maxLaenge, 3);
}

TEST(GrundsteueraendazniTables, SelectedRecords) {
    nubo::forms::test::notice_form::expectNoticeRecords(ni::kDatenartKopf, ni::kContainerTabelle,
                                                        ni::kFeldTabelle, "GrundsteuerAendAZNI",
                                                        "/quarin/quarinnachricht/grundsteueraendazni/v2");
}

// The two value lists of this form whose labels carry no leading number, and the agent's salutations with
// the administrators.
TEST(GrundsteueraendazniTables, LabelsOfTheValueLists) {
    EXPECT_EQ(
        nubo::forms::test::listOf(enumeration("Eigenschaft_Anzeigepflichtige_Entitaet").oberflaechenwerte),
        (std::vector<std::string>{
            "(Mit)Eigentümer/-in des Grundbesitzes", "Erbbauberechtigte/-r",
            "Eigentümer/-in des mit einem fremdem Gebäude bebauten Grund und Bodens",
            "(wirtschaftliche/-r) Eigentümer/-in des auf fremdem Grund und Boden errichteten Gebäudes"}));
    EXPECT_EQ(
        nubo::forms::test::listOf(enumeration("Auswahl_Empfangsvollmacht").oberflaechenwerte),
        (std::vector<std::string>{"Die dem Finanzamt vorliegende Empfangsvollmacht wird widerrufen.",
                                  "Die dem Finanzamt vorliegende Empfangsvollmacht ist weiterhin gültig.",
                                  "Die Bescheide sollen nicht mir / uns zugesandt werden, sondern:"}));
    // Both lists are compared in order, because values and labels are matched by position: 07 and
    // Firma stand fourth, 18 and Insolvenzverwalter seventh.
    EXPECT_EQ(nubo::forms::test::listOf(enumeration("AnredeId_1").werte),
              (std::vector<std::string>{"01", "02", "03", "07", "12", "16", "18", "19"}));
    EXPECT_EQ(nubo::forms::test::listOf(enumeration("AnredeId_1").oberflaechenwerte),
              (std::vector<std::string>{"ohne Anrede", "Herrn", "Frau", "Firma", "Sozietät",
                                        "Partnergesellschaft", "Insolvenzverwalter", "Zwangsverwalter"}));
}

TEST(GrundsteueraendazniProperties, AnswersItsConstants) {
    nubo::forms::test::expectFormConstants(ni::getFormProperty, "GrundsteuerAendAZNI", "8.0", {"Jahr"});
}

TEST(GrundsteueraendazniMeta, ModelFromTheTables) {
    nubo::forms::test::notice_form::expectNoticeMetaModel<ninotice::Form>("nubo_GrundsteuerAendAZNI_2_54.0.1",
                                                                          "GrundsteuerAendAZNI");
}

}  // namespace

}  // namespace NUBO_TU
