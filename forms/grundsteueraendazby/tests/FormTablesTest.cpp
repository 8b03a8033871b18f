/*
 * Pins the generated tables and constants of the form, so that a regenerated table with a lost,
 * added or moved entry fails here. Most checks go through two lookups: field() finds a table entry
 * by its unique name, and enumeration() follows that entry to its value list. Counts, field
 * numbers and labels are written out as literals, while records, form constants and the meta model
 * are handed to shared helpers along with the names expected of this form. No state is shared, so
 * the tests can run in any order.
 */
#include "ByNoticeSupport.h"

#include "frame/tests/FormTables.h"
#include "grundsteueraendazby/FormProperties.h"
#include "grundsteueraendazby/MetaTables.h"
#include "grundsteueraendazby/Meta_nubo_grundsteueraendazby_2.h"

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

namespace by = nubo_grundsteueraendazby_2;
namespace qr = quarinrules_54_0;

// Gives null for a name the table does not hold; FieldNumbers relies on this for "Flur".
const qr::FeldEintrag* field(const std::string& uniqueName) {
    return nubo::forms::test::fieldEntry(by::kFeldTabelle, uniqueName);
}

// The name must belong to a field whose format is an enumeration: the entry is dereferenced
// without a null test, and the cast does not check the type of the record.
const qr::FormatDatenEnumeration& enumeration(const std::string& uniqueName) {
    return *static_cast<const qr::FormatDatenEnumeration*>(field(uniqueName)->formatDaten);
}

// The counts per type have to add up to the number of format records: 1 + 18 + 2 + 2 + 1 + 5 + 5 =
// 34.
TEST(GrundsteueraendazbyTables, CountsOfTheTables) {
    // 1 number, 18 string, 2 date, 2 yes, 1 yes/no, 5 predefined, 5 enumeration definitions.
    nubo::forms::test::expectTableCounts(
        {by::kContainerTabelle, by::kFeldTabelle, by::kZeichenBereiche, by::kZeichenBereichAnzahl,
         by::kFormatAnzahl},
        {.containers = 22,
         .fields = 89,
         .formatRecords = 34,
         .recordsPerType = std::map<int, int>{{0, 1}, {1, 18}, {2, 2}, {4, 2}, {5, 1}, {6, 5}, {7, 5}},
         .formats = 34,
         .ranges = 16,
         .lastRangeStart = 8364});
    // The container and field counts are not among the values passed above, so they are compared
    // on their own with the same 22 and 89.
    EXPECT_EQ(by::kContainerAnzahl, 22u);
    EXPECT_EQ(by::kFeldAnzahl, 89u);
    std::map<std::string, std::size_t> sizes;
    for (const std::string name : {"AnredeId_0", "StaatId_0", "Eigenschaft_Anzeigepflichtige_Entitaet",
                                   "Auswahl_Empfangsvollmacht", "AnredeId_1"})
        sizes[name] = nubo::forms::test::listOf(enumeration(name).werte).size();
    // Comparing the whole map shows all sizes in one failure. The two salutation lists differ, 14
    // keys against 8, so they cannot share a record.
    EXPECT_EQ(sizes, (std::map<std::string, std::size_t>{{"AnredeId_0", 14},
                                                         {"StaatId_0", 249},
                                                         {"Eigenschaft_Anzeigepflichtige_Entitaet", 4},
                                                         {"Auswahl_Empfangsvollmacht", 3},
                                                         {"AnredeId_1", 8}}));
    // Compares addresses, not contents: both country fields must point to one shared record, which
    // is why only StaatId_0 is counted above.
    EXPECT_EQ(&enumeration("StaatId_0"), &enumeration("StaatId_1"));
}

TEST(GrundsteueraendazbyTables, FieldNumbers) {
    const std::vector<std::pair<std::string, int>> numbers{
        {"Grundbuchblatt", 10}, {"Flurstueck_Zaehler", 11}, {"AnredeId_0", 13}, {"Dateiinhalt", 88}};
    for (const auto& [name, number] : numbers) {
        // ASSERT rather than EXPECT, because the next line dereferences the entry.
        ASSERT_NE(field(name), nullptr) << name;
        EXPECT_EQ(field(name)->feldNummer, number) << name;
    }
    EXPECT_EQ(field("Flur"), nullptr);
    EXPECT_TRUE(field("SchluesselRueckmeldung") != nullptr);
}

TEST(GrundsteueraendazbyTables, SelectedRecords) {
    nubo::forms::test::notice_form::expectNoticeRecords(by::kDatenartKopf, by::kContainerTabelle,
                                                        by::kFeldTabelle, "GrundsteuerAendAZBY",
                                                        "/quarin/quarinnachricht/grundsteueraendazby/v2");
}

// The labels of the value lists carry their leading number; the agent's salutations with the administrators.
TEST(GrundsteueraendazbyTables, LabelsOfTheValueLists) {
    EXPECT_EQ(
        nubo::forms::test::listOf(enumeration("Eigenschaft_Anzeigepflichtige_Entitaet").oberflaechenwerte)
            .front(),
        "1 (Mit)Eigentümer/-in des Grundbesitzes");
    EXPECT_EQ(nubo::forms::test::listOf(enumeration("Auswahl_Empfangsvollmacht").oberflaechenwerte).front(),
              "1 Die dem Finanzamt vorliegende Empfangsvollmacht wird widerrufen.");
    // Keys and labels are separate lists matched by position: "18" is the seventh key and
    // "Insolvenzverwalter" the seventh label, so a change to one list needs the same change in the
    // other.
    EXPECT_EQ(nubo::forms::test::listOf(enumeration("AnredeId_1").werte),
              (std::vector<std::string>{"01", "02", "03", "07", "12", "16", "18", "19"}));
    EXPECT_EQ(nubo::forms::test::listOf(enumeration("AnredeId_1").oberflaechenwerte),
              (std::vector<std::string>{"ohne Anrede", "Herrn", "Frau", "Firma", "Sozietät",
                                        "Partnergesellschaft", "Insolvenzverwalter", "Zwangsverwalter"}));
}

TEST(GrundsteueraendazbyProperties, AnswersItsConstants) {
    nubo::forms::test::expectFormConstants(by::getFormProperty, "GrundsteuerAendAZBY", "8.0", {"Jahr"});
}

TEST(GrundsteueraendazbyMeta, ModelFromTheTables) {
    nubo::forms::test::notice_form::expectNoticeMetaModel<bynotice::Form>("nubo_GrundsteuerAendAZBY_2_54.0.1",
                                                                          "GrundsteuerAendAZBY");
}

}  // namespace

}  // namespace NUBO_TU
