/*
 * Checks the form's metadata on two levels: the raw container and field tables, and the model that
 * the rules, the print and the select lists query. The raw tables are read directly for counts,
 * marks and paths, while repetition limits, print positions and format parameters are asked of the
 * model. Small lookup helpers fetch a field row, a container or a format parameter, so that a test
 * can state just the expected value. Several figures depend on each other, for instance the field
 * count and the index of the last field row, and have to be changed together.
 */
#include "BwTestSupport.h"
#include "frame/tests/FormTables.h"
#include "grundsteuerbw/FormProperties.h"
#include "grundsteuerbw/MetaTables.h"
#include "grundsteuerbw/Meta_nubo_grundsteuerbw_2.h"
#include "grundsteuerbw/T_nubo_grundsteuerbw_2.h"
#include "grundsteuerwert/T_nubo_grundsteuerwert_2.h"
#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaFeld.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/values/IFormatDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace bw = nubo_grundsteuerbw_2;
namespace qr = quarinrules_54_0;

// Callers dereference the result at once, so an id passed here has to exist in the form's field
// table.
const qr::FeldEintrag* field(const std::string& id) {
    return nubo::forms::test::fieldEntry(bw::kFeldTabelle, id);
}

// The breakdowns must add up. The fields per type and the fields per section both sum to 204, and
// the records per type sum to the 70 formats. A new field thus changes the total, one type count
// and one section count, and also the last-row check in the next test.
TEST(GrundsteuerBWTables, GeneratedTablesHoldTheCounts) {
    nubo::forms::test::expectTableCounts(
        {bw::kContainerTabelle, bw::kFeldTabelle, bw::kZeichenBereiche, bw::kZeichenBereichAnzahl,
         bw::kFormatAnzahl},
        {.containers = 50,
         .fields = 204,
         .fieldsPerType =
             std::map<int, int>{{0, 69}, {1, 87}, {2, 2}, {4, 8}, {5, 1}, {6, 9}, {7, 25}, {9, 3}},
         .fieldsPerSection =
             std::map<std::string, int>{
                 {"GW1", 89}, {"GW2", 17}, {"GW3", 18}, {"GW3A", 50}, {"GW4", 10}, {"Vorsatz", 20}},
         .recordsPerType =
             std::map<int, int>{{0, 14}, {1, 24}, {2, 1}, {4, 1}, {5, 1}, {6, 6}, {7, 20}, {9, 3}},
         .listRecords = 20,
         .formats = 70,
         .ranges = 16,
         .firstRangeStart = 10,
         .lastRangeStart = 8364});
}

TEST(GrundsteuerBWTables, KeyFieldsMarksAndLevels) {
    // The marks are gathered once as lists of field names and compared with their order, so moving
    // a marked field within the table can fail the test even if its marks stay the same.
    const nubo::forms::test::FieldMarks marks = nubo::forms::test::fieldMarks(bw::kFeldTabelle);
    EXPECT_EQ(marks.keyFields, (std::vector<std::string>{"Beteiligter", "FlurstueckNr"}));
    EXPECT_EQ(marks.transient, (std::vector<std::string>{"Bundesfinanzamtsnummer"}));
    EXPECT_EQ(marks.annotated, (std::vector<std::string>{"StNr", "ID", "IDEhefrau"}));
    EXPECT_EQ(marks.joined,
              (std::vector<std::string>{"Ordnungsbegriff", "TeleNummer", "Bundesfinanzamtsnummer"}));
    EXPECT_EQ(marks.areas, (std::vector<std::string>{"E7402115", "E7402122", "E7402124", "E7402211",
                                                     "E7402212", "E7402213", "E7450401"}));
    EXPECT_EQ(marks.withoutPrintPosition, 57);
    EXPECT_STREQ(bw::kFeldTabelle[0].uniqueName, "E7401311");
    // Index 203 is the last of the 204 rows. It has to move with the field count, otherwise it
    // names an inner row or reads past the table.
    EXPECT_STREQ(bw::kFeldTabelle[203].uniqueName, "AdresseRueckuebermittlung");
    // The main form's group GW4 is not the section GW4.
    EXPECT_STREQ(field("E7411801")->pfad, "/GW1/GW4/E7411801");
    EXPECT_STREQ(field("E7401362")->pfad, "/GW4/Befreiung/Gesamt/E7401362");
    EXPECT_EQ(field("E7401141")->hierarchyLevel4UsbMapping, 2);
    EXPECT_EQ(field("E7404510")->hierarchyLevel4UsbMapping, 1);
    EXPECT_EQ(field("E7402121")->hierarchyLevel4UsbMapping, 3);
    // The values 4 and 2 match the zero-based place of the repeating position in the containers
    // Einz and Teil, whose limits are {1, 1, 1, 1, 99} and {1, 1, 99999} in the test of the
    // repeated groups.
    EXPECT_EQ(field("E7440202")->hierarchyLevel4UsbMapping, 4);
    EXPECT_EQ(field("E7403165")->hierarchyLevel4UsbMapping, 2);
    EXPECT_EQ(field("E7402118")->hierarchyLevel4UsbMapping, -1);
    // This field has no print entry, which agrees with the empty print position expected for it
    // below.
    EXPECT_EQ(field("E7410704")->sbKzAnzahl, 0);
    EXPECT_EQ(field("Beteiligter")->formatDaten, field("FlurstueckNr")->formatDaten);
}

// Turns a missing container into an exception that carries the path. The test framework reports it
// as a failure, and callers can use the reference without a null check.
const qr::MetaContainer& container(const std::string& path) {
    const qr::MetaContainer* c = bw::test::model().getMetaContainer(path);
    if (!c)
        throw std::logic_error("no container " + path);
    return *c;
}

// A limit vector has one position per path element, with 1 where the element does not repeat. For
// a use of a parcel, {1, 99999, 1, 99999, 99} allows 99999 municipality blocks, 99999 parcels in
// each block and 99 uses in each parcel.
TEST(GrundsteuerBWMeta, MaxIndicesOfTheRepeatedGroups) {
    struct Case {
        std::string path;
        qr::MaxIndexVector maxIndices;
        std::string keyFields;
    };
    const std::string parcels = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck";
    for (const Case& c :
         std::vector<Case>{{"/GW1/Eigentuemer", {1, 999}, "Beteiligter"},
                           {"/GW1/Eigentuemer/Anteil", {1, 999, 1}, ""},
                           {"/GW1/Gemarkungen/Gemarkung", {1, 1, 9999}, ""},
                           {"/GW2/Ang_Grund", {1, 2}, ""},
                           {"/GW3/Ang_Grundsteuerwert", {1, 99999}, ""},
                           {parcels, {1, 99999, 1, 99999}, "FlurstueckNr"},
                           {parcels + "/Nutzung", {1, 99999, 1, 99999, 99}, ""},
                           {"/GW4/Befreiung/Abgrenzbar/Grundbesitz/Einz", {1, 1, 1, 1, 99}, ""},
                           {"/GW4/Verguenstigung/Teil", {1, 1, 99999}, ""},
                           {"/Vorsatz/Rueckuebermittlung", {1, 1}, ""}}) {
        // The cast needs exactly the stored type; any other type throws instead of converting.
        EXPECT_EQ(boost::any_cast<qr::MaxIndexVector>(container(c.path).getWert("MaxIndices")), c.maxIndices)
            << c.path;
        // The raw table is walked up to a closing row with a null path. The null test has to come
        // first, because comparing a string with a null pointer is undefined.
        const qr::ContainerEintrag* row = bw::kContainerTabelle;
        while (row->pfad && c.path != row->pfad)
            ++row;
        // An assertion that ends the test is needed here, since the next line would otherwise read
        // the closing row as if it were the container.
        ASSERT_NE(row->pfad, nullptr) << c.path;
        EXPECT_EQ(row->indexFelder, c.keyFields) << c.path;
    }
}

TEST(GrundsteuerBWMeta, PrintPositions) {
    // For a use, position 5 of the index counts the use, position 4 the parcel and position 2 the
    // municipality block. Use 3 of parcel 5 gives 21 + 10 * 2 = 41, whatever the parcel; E7402122
    // starts at 22, so its use 8 gives 22 + 70 = 92. Use 9 and the second block have no place on
    // the print and answer an empty text.
    const std::vector<nubo::forms::test::PrintPosition> cases{
        {"E7401311", {1, 1, 1}, "13/11"},
        {"E7404510", {1, 1, 1}, "45/10"},
        // Every owner answers the first owner's entries.
        {"E7404510", {1, 999, 1}, "45/10"},
        {"E7415101", {1, 2, 1, 1}, "46/10"},
        {"E7401141", {1, 1, 7, 1}, "33/11"},
        {"E7410704", {1, 1, 1, 1}, ""},
        // Use i of a parcel of the first municipality block: Kennzahl 21 + 10 (i - 1), up to use 8.
        {"E7402121", {1, 1, 1, 1, 1, 1}, "21/21"},
        {"E7402121", {1, 1, 1, 5, 3, 1}, "21/41"},
        {"E7402122", {1, 1, 1, 2, 8, 1}, "21/92"},
        {"E7402121", {1, 1, 1, 1, 9, 1}, ""},
        {"E7402121", {1, 2, 1, 1, 3, 1}, ""},
        {"E7402118", {1, 1, 1, 1}, "21/18"},
        {"E7402118", {1, 2, 1, 1}, ""},
        {"E7402250", {1, 1, 1}, "22/25"},
        {"E7440202", {1, 1, 1, 1, 1, 1}, ""},
    };
    nubo::forms::test::expectPrintPositions(bw::test::model(), cases);
}

TEST(GrundsteuerBWProperties, AnswersItsConstantsWithTheirTypes) {
    nubo::forms::test::expectFormConstants(bw::getFormProperty, "GrundsteuerBW", "44.0",
                                           {"datenart", "Version ", "vz", "", "SValue"});
}

TEST(GrundsteuerBWTableCache, HoldsTheShippedMunicipalityTable) {
    nubo::forms::test::expectOwnTableCache(bw::getTableCacheInstance,
                                           nubo_grundsteuerwert_2::getTableCacheInstance);
}

TEST(GrundsteuerBWMeta, ModelFromTheTables) {
    // The version 44.0 is also expected by the test of the form properties, and the six sections
    // are those of the field counts; both pairs have to stay in step.
    nubo::forms::test::expectMetaModel(bw::getMetaInstance,
                                       {"nubo_GrundsteuerBW_2_54.0.1",
                                        {{"Datenart", "GrundsteuerBW"},
                                         {"Version", "44.0"},
                                         {"jXMLRootElementName", "E88"},
                                         {"jXMLSchemaSpecificationVersion", "2.0"}},
                                        {{"DVLNamespace", "/quarin/quarinerklaerung/grundsteuerbw/e88/v2"}},
                                        {"GW1", "GW2", "GW3", "GW3A", "GW4", "Vorsatz"}});
    qr::IMetaDatenartVZApp* meta = bw::getMetaInstance();
    EXPECT_FALSE(boost::any_cast<bool>(meta->getWert("VZbasiert")));
    EXPECT_TRUE(boost::any_cast<bool>(meta->getWert("IndexFields")));
}

// A format parameter of a field's definition, as the print and the select lists read it.
const boost::any& parameter(const std::string& fieldId, const std::string& key) {
    return nubo::forms::test::formatParameter(bw::test::model(), fieldId, key);
}

const std::vector<std::string>& codes(const std::string& fieldId) {
    // Casting to a const reference hands out the list held in the model without copying it. A
    // parameter stored with another type makes the cast throw.
    return boost::any_cast<const std::vector<std::string>&>(parameter(fieldId, "EnumerationWerte"));
}

TEST(GrundsteuerBWMeta, ValueLists) {
    EXPECT_EQ(boost::any_cast<std::string>(parameter("Bundesland_GW3", "SValue")), "BW");
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7401311", "SValue")), "1");
    EXPECT_EQ(codes("E7401311"), (std::vector<std::string>{"1", "2", "4"}));
    EXPECT_EQ(codes("E7401310"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(codes("E7410704"), (std::vector<std::string>{"1", "2", "3"}));
    // The size is asserted before the first and last entries are read, because reading them from
    // an empty list is undefined.
    ASSERT_EQ(codes("E7404630").size(), 249u);
    // The list keeps its own order and is not sorted by code: it begins with 660 and ends with
    // 600. Sorting it would fail here.
    EXPECT_EQ(codes("E7404630").front(), "660");
    EXPECT_EQ(codes("E7404630").back(), "600");
    EXPECT_EQ(codes("E7434402"), codes("E7404630"));
    EXPECT_EQ(std::count(codes("E7404630").begin(), codes("E7404630").end(), "000"), 0);
    // Three lists offer "0" as their first entry, while the three fields in the loop below must
    // not offer it at all.
    EXPECT_EQ(codes("E7401340").front(), "0");
    EXPECT_EQ(codes("E7403163").front(), "0");
    EXPECT_EQ(codes("E7403165").front(), "0");
    for (const std::string id : {"E7401362", "E7440301", "E7440401"})
        EXPECT_EQ(std::count(codes(id).begin(), codes(id).end(), "0"), 0) << id;
    EXPECT_EQ(codes("E7402121").size(), 34u);
    EXPECT_EQ(codes("E7440504"), (std::vector<std::string>{"6", "16", "17", "18"}));
    EXPECT_EQ(codes("Vorgang"), (std::vector<std::string>{"01"}));
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7403011", "Feldtyp")), "GeldBetragMitCent");
    // The text is read from the model without a check having run, so the field name still stands
    // as the placeholder $Feld$.
    EXPECT_EQ(boost::any_cast<std::string>(parameter("Vorgang", "Fehlertext")),
              "Bei der Datenart 'Grundsteuerwert' ist im Feld '$Feld$' nur der Wert \"01\" zulässig.");
}

}  // namespace

}  // namespace NUBO_TU
