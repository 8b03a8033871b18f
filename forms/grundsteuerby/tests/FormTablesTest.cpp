/*
 * Pins the form's generated tables, constants, municipality table and meta model to known values,
 * so that a regenerated table with a lost or shifted entry shows up as a failing test. Two lookups
 * find container and field entries in the tables, and a third reads display texts through the meta
 * model; the shared helpers do the larger comparisons. The tests are independent of each other and
 * only read. When the form changes on purpose, the expected numbers have to change with it.
 */
#include "frame/tests/FormTables.h"
#include "grundsteuerby/FormProperties.h"
#include "grundsteuerby/MetaTables.h"
#include "grundsteuerby/Meta_nubo_grundsteuerby_2.h"
#include "grundsteuerby/T_nubo_grundsteuerby_2.h"
#include "grundsteuerwert/T_nubo_grundsteuerwert_2.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/values/IFormatDefinition.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace by = nubo_grundsteuerby_2;
namespace qr = quarinrules_54_0;

// Yields a null pointer for a path the table does not hold, which the tests use to show that a
// container is absent.
const qr::ContainerEintrag* container(const std::string& path) {
    return nubo::forms::test::containerEntry(by::kContainerTabelle, path);
}

// Also null for an unknown id. Most callers below dereference the result at once, so a vanished
// field stops the test program instead of failing one expectation.
const qr::FeldEintrag* field(const std::string& id) {
    return nubo::forms::test::fieldEntry(by::kFeldTabelle, id);
}

// The breakdowns have to agree with the total: the types add up to 79 + 95 + 4 + 7 + 1 + 9 + 28 +
// 5 = 228 and the sections to 83 + 58 + 17 + 50 + 20 = 228. A new field therefore changes the
// total, one type and one section.
TEST(GrundsteuerBYTables, GeneratedTablesHoldTheCounts) {
    nubo::forms::test::expectTableCounts(
        {by::kContainerTabelle, by::kFeldTabelle, by::kZeichenBereiche, by::kZeichenBereichAnzahl,
         by::kFormatAnzahl},
        {.containers = 60,
         .fields = 228,
         .fieldsPerType =
             std::map<int, int>{{0, 79}, {1, 95}, {2, 4}, {4, 7}, {5, 1}, {6, 9}, {7, 28}, {9, 5}},
         .fieldsPerSection =
             std::map<std::string, int>{{"GW1", 83}, {"GW2", 58}, {"GW3", 17}, {"GW3A", 50}, {"Vorsatz", 20}},
         .formatRecords = 69,
         .ranges = 16,
         .firstRangeStart = 10,
         .lastRangeStart = 8364});
}

// The third value of each container is its key field, left empty for groups that have none.
TEST(GrundsteuerBYTables, ContainersAndFields) {
    nubo::forms::test::expectContainers(
        by::kContainerTabelle,
        {{"/GW1/Eigentuemer", 999, "Beteiligter"},
         {"/GW1/BayGrSt_4", 1, ""},
         {"/GW2/Ang_Grund/Aufstellung", 99999, ""},
         {"/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur", 99999, "FlurstueckNr"},
         {"/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck", 99, ""},
         {"/GW2/Ang_Wohn/Ang_WohnEinz", 99999, ""},
         {"/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar", 99, ""},
         {"/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung", 99, ""},
         {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck", 99999, "FlurstueckNr"},
         {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung", 99, ""},
         {"/Vorsatz/Rueckuebermittlung", 1, ""}});
    EXPECT_EQ(container("/GW1/Gemarkungen"), nullptr);

    // FlurstueckNr exists in both annexes. The ids carry a suffix to stay distinct, while the
    // paths end in the plain name.
    EXPECT_STREQ(field("FlurstueckNr_0")->pfad,
                 "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/FlurstueckNr");
    EXPECT_STREQ(field("FlurstueckNr_1")->pfad,
                 "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr");
    // The marks are gathered over the whole table and compared as vectors, so a further marked
    // field or another order fails as well.
    const nubo::forms::test::FieldMarks marks = nubo::forms::test::fieldMarks(by::kFeldTabelle);
    EXPECT_EQ(marks.keyFields, (std::vector<std::string>{"Beteiligter", "FlurstueckNr_0", "FlurstueckNr_1"}));
    EXPECT_EQ(marks.transient, (std::vector<std::string>{"Bundesfinanzamtsnummer"}));
    EXPECT_EQ(marks.annotated, (std::vector<std::string>{"StNr", "ID", "IDEhefrau"}));
    EXPECT_EQ(marks.joined,
              (std::vector<std::string>{"Ordnungsbegriff", "TeleNummer", "Bundesfinanzamtsnummer"}));
    EXPECT_EQ(field("E7401311"), nullptr);
    // 227 is one less than the 228 fields, which fits numbering that starts at 0.
    EXPECT_EQ(field("AdresseRueckuebermittlung")->feldNummer, 227);

    // Print positions: the third unbuilt-land entry, none past the fifteenth; the uses of a parcel.
    const qr::FeldEintrag* land = field("E7440501");
    // Asserted, not just expected, because entry 14 is read below and would lie outside a shorter
    // array.
    ASSERT_EQ(land->sbKzAnzahl, 15u);
    // The third position of the index list counts the entry, here 3 for array element 2; unused
    // positions hold -1.
    EXPECT_EQ(std::vector<int32_t>(land->sbKz[2].indices, land->sbKz[2].indices + 5),
              (std::vector<int32_t>{1, 1, 3, -1, -1}));
    EXPECT_STREQ(land->sbKz[2].sbKz, "23");
    EXPECT_STREQ(land->sbKz[2].zusatz, "37");
    EXPECT_STREQ(land->sbKz[14].zusatz, "73");
    const qr::FeldEintrag* use = field("E7402121");
    // Guards the loop below, which reads entries 0 to 7.
    ASSERT_EQ(use->sbKzAnzahl, 8u);
    for (std::size_t k = 0; k < 8; ++k) {
        // Entry k belongs to occurrence k + 1 and has the suffix 21 + 10 * k: "21" for the first
        // use, "91" for the eighth.
        EXPECT_EQ(use->sbKz[k].indices[2], static_cast<int32_t>(k + 1));
        EXPECT_EQ(use->sbKz[k].zusatz, std::to_string(21 + 10 * k));
    }
    EXPECT_EQ(field("E7422003")->sbKzAnzahl, 19u);
    EXPECT_EQ(field("E7404510")->hierarchyLevel4UsbMapping, 1);
    EXPECT_EQ(field("E7422003")->hierarchyLevel4UsbMapping, 2);
    EXPECT_EQ(field("E7402122")->hierarchyLevel4UsbMapping, 3);
    EXPECT_EQ(field("E7423516")->hierarchyLevel4UsbMapping, 4);
    EXPECT_EQ(field("FlurstueckNr_0")->hierarchyLevel4UsbMapping, -1);
    EXPECT_STREQ(field("E7402115")->sonderdruck, "ha/a/m");
    EXPECT_STREQ(field("E7450401")->sonderdruck, "ha/a/m");
}

// The listed names are near misses: "datenart" differs from Datenart only in case, "Version " from
// Version only by the trailing blank.
TEST(GrundsteuerBYProperties, AnswersItsConstantsWithTheirTypes) {
    nubo::forms::test::expectFormConstants(by::getFormProperty, "GrundsteuerBY", "44.0",
                                           {"datenart", "Version ", "", "VZ "});
}

TEST(GrundsteuerBYTableCache, HoldsTheSharedMunicipalityTable) {
    qr::ITableCache* cache = by::getTableCacheInstance();
    // Repeated calls give the same cache, and the federal form has another one, yet the tables
    // held by the two compare equal.
    EXPECT_EQ(cache, by::getTableCacheInstance());
    EXPECT_NE(cache, nubo_grundsteuerwert_2::getTableCacheInstance());
    EXPECT_EQ(cache->tabellen, nubo_grundsteuerwert_2::getTableCacheInstance()->tabellen);
    const auto& table = cache->getTabelle("gemarkungen");
    // The table is stored by column, so 5 is the number of columns and not of rows; the same index
    // in each column makes up one row.
    EXPECT_EQ(table.size(), 5u);
    const auto& gemeinden = table.at("Gemeinde");
    const auto& gemarkungen = table.at("Gemarkung");
    bool aurau = false;
    // All three values have to match at the same index. Searching each column separately would
    // also accept values from different rows.
    for (std::size_t i = 0; i < gemeinden.size(); ++i)
        aurau = aurau || (gemeinden[i] == "Abenberg" && gemarkungen[i] == "Aurau" &&
                          table.at("Bundesland")[i] == "BY");
    EXPECT_TRUE(aurau);
    // The numbers are text, which keeps the leading zero.
    EXPECT_EQ(table.at("Gemarkungsnummer").front(), "012001");
}

TEST(GrundsteuerBYMeta, ModelFromTheTables) {
    nubo::forms::test::expectMetaModel(
        by::getMetaInstance,
        {"nubo_GrundsteuerBY_2_54.0.1",
         {{"Datenart", "GrundsteuerBY"}, {"Version", "44.0"}, {"jXMLRootElementName", "E88"}},
         {{"DVLNamespace", "/quarin/quarinerklaerung/grundsteuerby/e88/v2"}},
         {"GW1", "GW2", "GW3", "GW3A", "Vorsatz"}});
}

// The display text of a code of a field's value list.
std::string displayText(const std::string& fieldId, const std::string& code) {
    // The cast down to the form's own type is not checked at run time; it holds only as long as
    // getMetaInstance returns an object of that type.
    return nubo::forms::test::displayText(
        static_cast<by::Meta_nubo_grundsteuerby_2*>(by::getMetaInstance())->model(), fieldId, code);
}

TEST(GrundsteuerBYMeta, ValueListsWithTheirDisplayTexts) {
    EXPECT_EQ(displayText("E7404530", "660"), "Afghanistan");
    EXPECT_EQ(displayText("E7404530", "600"), "Zypern");
    // An unknown code gives a bracketed notice, not an empty text.
    EXPECT_EQ(displayText("E7404530", "000"), "(kein Code 000)");
    EXPECT_EQ(displayText("E7440510", "15"), displayText("E7401362", "15"));
    // The full text is long, so only its first 46 characters are compared. This text begins with
    // its code, as does the one for "34", whereas "19" gives a bare "Zwangsverwalter".
    EXPECT_EQ(displayText("E7422003", "07").substr(0, 46), "07 Die Voraussetzungen der Nummern 1 (Wohnteil");
    EXPECT_EQ(displayText("Bundesland_GW3", "BY"), "Bayern");
    EXPECT_EQ(displayText("E7404610", "19"), "Zwangsverwalter");
    EXPECT_EQ(displayText("E7402121", "34"), "34 Wirtschaftsgebäude sonstiger Nebenbetriebe");
    EXPECT_EQ(displayText("Vorgang", "01"), "Veranlagung");
}

}  // namespace

}  // namespace NUBO_TU
