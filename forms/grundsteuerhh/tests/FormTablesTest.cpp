/*
 * Holds the Hamburg property tax form's generated tables, and what is built on them, to fixed
 * expectations. The count, container and field tests read the tables of nubo_grundsteuerhh_2
 * directly through container and field, while the print position and value list tests go through
 * the shared model from HhTestSupport.h. The property, table cache and model tests hand the form's
 * getters to shared helpers. The tests call no setup code of their own and share no changing state
 * here, so they can run in whatever order. New table data has to be matched by hand in the
 * literals below.
 */
#include "HhTestSupport.h"
#include "frame/tests/FormTables.h"
#include "grundsteuerhh/FormProperties.h"
#include "grundsteuerhh/MetaTables.h"
#include "grundsteuerhh/Meta_nubo_grundsteuerhh_2.h"
#include "grundsteuerhh/T_nubo_grundsteuerhh_2.h"
#include "grundsteuerwert/T_nubo_grundsteuerwert_2.h"
#include "rules/meta/MetaFeld.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/values/IFormatDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace hh = nubo_grundsteuerhh_2;
namespace qr = quarinrules_54_0;

// Binds the shared lookup to this form's container table. A path without an entry is expected to
// give a null pointer, so a caller that dereferences the result must use a path known to be in the
// table.
const qr::ContainerEintrag* container(const std::string& path) {
    return nubo::forms::test::containerEntry(hh::kContainerTabelle, path);
}

// Looks up by field id, not by payload name: FlurstueckNr_0 and FlurstueckNr_1 are separate ids
// for two fields whose paths both end in FlurstueckNr.
const qr::FeldEintrag* field(const std::string& id) {
    return nubo::forms::test::fieldEntry(hh::kFeldTabelle, id);
}

// The two maps split the same fields in different ways, so each must add up to the total: 79 + 93
// + 4 + 7 + 1 + 9 + 27 + 5 = 225 by type, and 82 + 56 + 17 + 50 + 20 = 225 by section. A field
// that moves to another section leaves the total alone but changes two entries of
// fieldsPerSection.
TEST(GrundsteuerHHTables, GeneratedTablesHoldTheCounts) {
    // 17 enumeration records over 16 value lists: E9 and E11 share theirs under two error texts.
    nubo::forms::test::expectTableCounts(
        {hh::kContainerTabelle, hh::kFeldTabelle, hh::kZeichenBereiche, hh::kZeichenBereichAnzahl,
         hh::kFormatAnzahl},
        {.containers = 60,
         .repeatedContainers = 10,
         .fields = 225,
         .fieldsPerType =
             std::map<int, int>{{0, 79}, {1, 93}, {2, 4}, {4, 7}, {5, 1}, {6, 9}, {7, 27}, {9, 5}},
         .fieldsPerSection =
             std::map<std::string, int>{{"GW1", 82}, {"GW2", 56}, {"GW3", 17}, {"GW3A", 50}, {"Vorsatz", 20}},
         .listRecords = 17,
         .valueLists = 16,
         .formats = 69,
         .ranges = 16,
         .firstRangeStart = 10,
         .lastRangeStart = 8364});
}

TEST(GrundsteuerHHTables, ContainersAndFields) {
    const std::string parcels = "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur";
    // Ten rows, as many as repeatedContainers in the count test. The last column names the key
    // field and is empty where the container has none; its three names fit the three keyFields
    // checked below, with FlurstueckNr standing for both FlurstueckNr_0 and FlurstueckNr_1.
    nubo::forms::test::expectContainers(
        hh::kContainerTabelle,
        {{"/GW1/Eigentuemer", 999, "Beteiligter"},
         {parcels, 99999, "FlurstueckNr"},
         {parcels + "/Unbebautes_Grundstueck", 99, ""},
         {parcels + "/Bebautes_Grundstueck", 99, ""},
         {"/GW2/Ang_Wohn/Ang_WohnEinz", 99999, ""},
         {"/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung", 99, ""},
         {"/GW3/Ang_Grundsteuerwert", 99999, ""},
         {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck", 99999, "FlurstueckNr"},
         {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung", 99, ""},
         {"/Vorsatz/Rueckuebermittlung", 1, ""}});
    EXPECT_EQ(container("/GW2/Ang_Grund/Gemarkungen"), nullptr);

    // The marks are compared as vectors, so their order counts as well as their content: a table
    // with its fields rearranged can fail here although no mark has changed. A field may carry
    // several marks, as Bundesfinanzamtsnummer does, which is both transient and joined.
    const nubo::forms::test::FieldMarks marks = nubo::forms::test::fieldMarks(hh::kFeldTabelle);
    EXPECT_EQ(marks.keyFields, (std::vector<std::string>{"Beteiligter", "FlurstueckNr_0", "FlurstueckNr_1"}));
    EXPECT_EQ(marks.transient, (std::vector<std::string>{"Bundesfinanzamtsnummer"}));
    EXPECT_EQ(marks.annotated, (std::vector<std::string>{"Aktenzeichen", "ID", "IDEhefrau"}));
    EXPECT_EQ(marks.joined,
              (std::vector<std::string>{"Ordnungsbegriff", "TeleNummer", "Bundesfinanzamtsnummer"}));
    EXPECT_EQ(marks.areas.size(), 7u);
    // Two fields share the payload name "FlurstueckNr".
    EXPECT_STREQ(field("FlurstueckNr_0")->pfad, (parcels + "/FlurstueckNr").c_str());
    EXPECT_STREQ(field("FlurstueckNr_1")->pfad,
                 "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr");
    // E7401313 exists but the next number does not; the lookup must answer null and not a
    // neighbouring entry.
    EXPECT_EQ(field("E7401314"), nullptr);
    EXPECT_STREQ(field("E7423562")->vordruckZeilennummer, "6a");
    // Levels 1 to 4 each get one example, and -1 means that the field has no repetition level.
    // E7404510, E7445502, E7440501 and E7402118 come back in PrintPositions, where the level's
    // effect on the printed position can be seen.
    EXPECT_EQ(field("E7404510")->hierarchyLevel4UsbMapping, 1);
    EXPECT_EQ(field("E7445502")->hierarchyLevel4UsbMapping, 2);
    EXPECT_EQ(field("E7402121")->hierarchyLevel4UsbMapping, 3);
    EXPECT_EQ(field("E7440501")->hierarchyLevel4UsbMapping, 4);
    EXPECT_EQ(field("E7402118")->hierarchyLevel4UsbMapping, -1);
    EXPECT_EQ(field("FlurstueckNr_0")->hierarchyLevel4UsbMapping, -1);
}

TEST(GrundsteuerHHMeta, PrintPositions) {
    // Each case has a field id, one index per step of the field's path, and the expected position,
    // empty if there is none. For E7440501 the fifth index is the parcel and the sixth the part:
    // parcel 7, part 15 gives 31 + 3 * 14 = 73, and part 16 gives nothing.
    const std::vector<nubo::forms::test::PrintPosition> cases{
        {"E7401313", {1, 1, 1}, "13/13"},
        {"E7404510", {1, 1, 1}, "45/10"},
        // The owners beyond the first answer the first owner's entries.
        {"E7404510", {1, 2, 1}, "45/10"},
        // Part i of every parcel: Kennzahl 31 + 3 (i - 1), up to part 15.
        {"E7440501", {1, 1, 1, 1, 1, 1, 1}, "23/31"},
        {"E7440501", {1, 1, 1, 1, 7, 15, 1}, "23/73"},
        {"E7440501", {1, 1, 1, 1, 1, 16, 1}, ""},
        {"E7445502", {1, 1, 1, 19, 1}, "37/83"},
        // No repetition level: only the first occurrence of the group answers.
        {"E7402118", {1, 1, 1, 1}, "21/18"},
        {"E7402118", {1, 2, 1, 1}, ""},
        {"Beteiligter", {1, 1, 1}, ""},
    };
    nubo::forms::test::expectPrintPositions(hh::test::model(), cases);
}

TEST(GrundsteuerHHProperties, AnswersItsConstantsWithTheirTypes) {
    // The names "datenart" and "Version " differ from Datenart and Version only by case and by a
    // trailing blank, so their exact spelling matters and must not be tidied up.
    nubo::forms::test::expectFormConstants(hh::getFormProperty, "GrundsteuerHH", "43.0",
                                           {"datenart", "Version ", "vz", "", "SValue"});
}

TEST(GrundsteuerHHTableCache, HoldsTheShippedMunicipalityTable) {
    // Both getters are passed uncalled, this form's own and that of nubo_grundsteuerwert_2, so the
    // helper can set the two instances against each other.
    nubo::forms::test::expectOwnTableCache(hh::getTableCacheInstance,
                                           nubo_grundsteuerwert_2::getTableCacheInstance);
}

TEST(GrundsteuerHHMeta, ModelFromTheTables) {
    // Datenart and Version repeat the values of the property test above, and the last list repeats
    // the section names of the count test; a new form version has to be entered in both places.
    nubo::forms::test::expectMetaModel(hh::getMetaInstance,
                                       {"nubo_GrundsteuerHH_2_54.0.1",
                                        {{"Datenart", "GrundsteuerHH"},
                                         {"Version", "43.0"},
                                         {"jXMLRootElementName", "E88"},
                                         {"jXMLSchemaSpecificationVersion", "2.0"}},
                                        {{"DVLNamespace", "/quarin/quarinerklaerung/grundsteuerhh/e88/v2"},
                                         {"AnhaengeNamespace", "/quarin/anhaenge/complex/v1"}},
                                        {"GW1", "GW2", "GW3", "GW3A", "Vorsatz"}});
}

// A format parameter of a field's definition, as the print and the select lists read it.
const boost::any& parameter(const std::string& fieldId, const std::string& key) {
    // Returns a reference into the model's data, which lets callers bind to a stored list without
    // copying it. The any_cast at the call must name the exact stored type, or it throws and the
    // test fails.
    return nubo::forms::test::formatParameter(hh::test::model(), fieldId, key);
}

TEST(GrundsteuerHHMeta, ValueLists) {
    EXPECT_EQ(boost::any_cast<std::string>(parameter("Bundesland_GW3", "SValue")), "HH");
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7401313", "SValue")), "1");
    for (const std::string id : {"E7401362", "E7404510", "E7402121"}) {
        // A missing value and an empty string both count as no preset. The empty() test has to
        // come first, because any_cast on an empty any throws.
        const boost::any value = parameter(id, "SValue");
        EXPECT_TRUE(value.empty() || boost::any_cast<std::string>(value).empty()) << id;
    }
    const auto& countries =
        boost::any_cast<const std::vector<std::string>&>(parameter("E7404630", "EnumerationWerte"));
    // ASSERT stops the test here on a wrong size, so front() and back() below are never called on
    // an empty list.
    ASSERT_EQ(countries.size(), 249u);
    EXPECT_EQ(countries.front(), "660");
    EXPECT_EQ(countries.back(), "600");
    EXPECT_EQ(std::count(countries.begin(), countries.end(), "000"), 0);
    // E9 and E11: one list, the second under an empty error text.
    EXPECT_EQ(boost::any_cast<const std::vector<std::string>&>(parameter("E7440510", "EnumerationWerte")),
              boost::any_cast<const std::vector<std::string>&>(parameter("E7401362", "EnumerationWerte")));
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7440510", "Fehlertext")), "");
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7440505", "Fehlertext")),
              "Bei der Nummer der Steuerbefreiung wurde ein ungültiger Wert angegeben.");
    EXPECT_EQ(boost::any_cast<const std::vector<std::string>&>(parameter("E7440504", "EnumerationWerte")),
              (std::vector<std::string>{"6", "16", "17", "18"}));
    // E10 and E12 differ in the label of "09" only.
    const auto& e10 = boost::any_cast<const std::vector<std::string>&>(
        parameter("E7440401", "EnumerationOberflaechenwerte"));
    const auto& e12 = boost::any_cast<const std::vector<std::string>&>(
        parameter("E7422003", "EnumerationOberflaechenwerte"));
    // Both sizes must be settled before the ranges are built, since end() - 1 is invalid on an
    // empty vector. The comparison then covers the first eight of nine labels and leaves the last
    // to the two find checks.
    ASSERT_EQ(e10.size(), 9u);
    ASSERT_EQ(e12.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(e10.begin(), e10.end() - 1),
              std::vector<std::string>(e12.begin(), e12.end() - 1));
    EXPECT_NE(e12.back().find("Abatz. 4"), std::string::npos);
    EXPECT_EQ(e10.back().find("Abatz."), std::string::npos);
}

}  // namespace

}  // namespace NUBO_TU
