/*
 * Pins the form's generated tables, and the model built from them, to literal values: counts,
 * containers, field marks, print positions, constants, namespaces and value lists. Most tests hand
 * the tables or an accessor function to a shared helper that does the comparing. Three small local
 * functions bind this form's tables or model, so that a lookup names just a path, a field id or a
 * parameter key. A change of the tables' content has to be carried over into the literals here.
 */
#include "HeTestSupport.h"
#include "frame/tests/FormTables.h"
#include "grundsteuerhe/FormProperties.h"
#include "grundsteuerhe/MetaTables.h"
#include "grundsteuerhe/Meta_nubo_grundsteuerhe_2.h"
#include "grundsteuerhe/T_nubo_grundsteuerhe_2.h"
#include "grundsteuerwert/T_nubo_grundsteuerwert_2.h"
#include "rules/meta/MetaFeld.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/values/IFormatDefinition.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
namespace qr = quarinrules_54_0;

// Gives a null pointer for a path the table lacks, which the containers test uses to show that a
// container does not exist.
const qr::ContainerEintrag* container(const std::string& path) {
    return nubo::forms::test::containerEntry(he::kContainerTabelle, path);
}

// Gives a null pointer for an id the table lacks, so a caller that reads a member must name a
// field that exists.
const qr::FeldEintrag* field(const std::string& id) {
    return nubo::forms::test::fieldEntry(he::kFeldTabelle, id);
}

TEST(GrundsteuerHETables, GeneratedTablesHoldTheCounts) {
    // 14 value lists; two of them stand under two error texts each.
    nubo::forms::test::expectTableCounts(
        {he::kContainerTabelle, he::kFeldTabelle, he::kZeichenBereiche, he::kZeichenBereichAnzahl,
         he::kFormatAnzahl},
        {.containers = 47,
         .repeatedContainers = 7,
         .fields = 201,
         .fieldsPerType =
             std::map<int, int>{{0, 74}, {1, 83}, {2, 2}, {4, 6}, {5, 1}, {6, 9}, {7, 23}, {9, 3}},
         .fieldsPerSection =
             std::map<std::string, int>{{"GW1", 86}, {"GW2", 27}, {"GW3", 18}, {"GW3A", 50}, {"Vorsatz", 20}},
         .listRecords = 16,
         .valueLists = 14,
         .ranges = 16,
         .firstRangeStart = 10,
         .lastRangeStart = 8364});
}

TEST(GrundsteuerHETables, ContainersAndFields) {
    // The names in the last column, Beteiligter and FlurstueckNr, are the same two that the key
    // field marks below must yield.
    nubo::forms::test::expectContainers(
        he::kContainerTabelle,
        {{"/GW1/Eigentuemer", 999, "Beteiligter"},
         {"/GW2/Ang_Grund/Gemarkungen", 99999, ""},
         {"/GW2/Ang_Grund/Abgrenzbar/Einz", 15, ""},
         {"/GW2/Ang_Wohn", 99999, ""},
         {"/GW3/Ang_Grundsteuerwert", 99999, ""},
         {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck", 99999, "FlurstueckNr"},
         {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung", 99, ""},
         {"/Vorsatz/Rueckuebermittlung", 1, ""}});
    EXPECT_EQ(container("/GW2/Ang_Grund/Aufstellung"), nullptr);

    const nubo::forms::test::FieldMarks marks = nubo::forms::test::fieldMarks(he::kFeldTabelle);
    // The marked fields are compared as whole lists in order, so one marked field too many fails
    // just as a missing one does.
    EXPECT_EQ(marks.keyFields, (std::vector<std::string>{"Beteiligter", "FlurstueckNr"}));
    EXPECT_EQ(marks.transient, (std::vector<std::string>{"Bundesfinanzamtsnummer"}));
    EXPECT_EQ(marks.annotated, (std::vector<std::string>{"StNr", "ID", "IDEhefrau"}));
    EXPECT_EQ(marks.joined,
              (std::vector<std::string>{"Ordnungsbegriff", "TeleNummer", "Bundesfinanzamtsnummer"}));
    // The federal declaration's fields that this form lacks.
    EXPECT_EQ(field("E7401311"), nullptr);
    EXPECT_EQ(field("E7401313"), nullptr);
    EXPECT_EQ(field("AdresseRueckuebermittlung")->feldNummer, 200);
    EXPECT_STREQ(field("E7402115")->sonderdruck, "ha/a/m");
    EXPECT_EQ(field("E7404510")->hierarchyLevel4UsbMapping, 1);
    EXPECT_EQ(field("E7423511")->hierarchyLevel4UsbMapping, 2);
    EXPECT_EQ(field("E7402122")->hierarchyLevel4UsbMapping, 3);
    EXPECT_EQ(field("E7422331")->hierarchyLevel4UsbMapping, -1);
}

TEST(GrundsteuerHEMeta, PrintPositions) {
    // The number after the slash grows with the index of the repeated entry. E7422332 goes from 32
    // at entry 1 to 50 at entry 7, a step of 3; E7402121 goes from 21 at entry 1 to 91 at entry 8,
    // a step of 10. Its entry 9 and the key field Beteiligter have no position and answer an empty
    // string.
    const std::vector<nubo::forms::test::PrintPosition> cases{
        {"E7401314", {1, 1, 1}, "13/14"},
        {"E7404510", {1, 1, 1}, "45/10"},
        // The owners beyond the first have no entries of their own: the first owner's is answered for them.
        {"E7404510", {1, 2, 1}, "45/10"},
        {"E7404810", {1, 999, 1, 1}, "48/10"},
        {"E7422332", {1, 1, 1, 1, 1}, "23/32"},
        {"E7422332", {1, 1, 1, 7, 1}, "23/50"},
        {"E7422333", {1, 1, 1, 15, 1}, "23/75"},
        {"E7402121", {1, 1, 1, 1, 1, 1}, "21/21"},
        {"E7402121", {1, 1, 1, 1, 8, 1}, "21/91"},
        {"E7402121", {1, 1, 1, 1, 9, 1}, ""},
        {"E7440504", {1, 1, 1, 1, 3, 1}, "21/48"},
        {"Beteiligter", {1, 1, 1}, ""},
    };
    nubo::forms::test::expectPrintPositions(he::test::model(), cases);
}

TEST(GrundsteuerHEProperties, AnswersItsConstantsWithTheirTypes) {
    nubo::forms::test::expectFormConstants(he::getFormProperty, "GrundsteuerHE", "44.0",
                                           {"datenart", "Version ", "", "SValue"});
}

TEST(GrundsteuerHETableCache, HoldsTheShippedMunicipalityTable) {
    // This call is the reason for including the header of the Grundsteuerwert form.
    nubo::forms::test::expectOwnTableCache(he::getTableCacheInstance,
                                           nubo_grundsteuerwert_2::getTableCacheInstance);
}

TEST(GrundsteuerHEMeta, ModelFromTheTables) {
    // The five section names at the end are the keys under which the counts test groups its
    // fields, so a renamed or added section concerns both tests.
    nubo::forms::test::expectMetaModel(he::getMetaInstance,
                                       {"nubo_GrundsteuerHE_2_54.0.1",
                                        {{"Datenart", "GrundsteuerHE"},
                                         {"Version", "44.0"},
                                         {"jXMLRootElementName", "E88"},
                                         {"jXMLSchemaSpecificationVersion", "2.0"}},
                                        {{"DVLNamespace", "/quarin/quarinerklaerung/grundsteuerhe/e88/v2"},
                                         {"AnhaengeNamespace", "/quarin/anhaenge/complex/v1"}},
                                        {"GW1", "GW2", "GW3", "GW3A", "Vorsatz"}});
}

// A format parameter of a field's definition, as the print and the select lists read it.
const boost::any& parameter(const std::string& fieldId, const std::string& key) {
    // Callers cast the result with any_cast, which throws if the stored type differs, so each cast
    // checks the type of the parameter too.
    return nubo::forms::test::formatParameter(he::test::model(), fieldId, key);
}

TEST(GrundsteuerHEMeta, ValueLists) {
    EXPECT_EQ(boost::any_cast<std::string>(parameter("Bundesland_GW3", "SValue")), "HE");
    for (const std::string id : {"E7401362", "E7404510", "E7402121"}) {
        const boost::any value = parameter(id, "SValue");
        // A parameter without a value and one holding an empty string both pass. The emptiness
        // test must come first, because the cast would throw on an empty any.
        EXPECT_TRUE(value.empty() || boost::any_cast<std::string>(value).empty()) << id;
    }
    // The cast to a const reference gives access to the vector inside the parameter without
    // copying it.
    const auto& countries =
        boost::any_cast<const std::vector<std::string>&>(parameter("E7404630", "EnumerationWerte"));
    const auto& names = boost::any_cast<const std::vector<std::string>&>(
        parameter("E7404630", "EnumerationOberflaechenwerte"));
    // An assertion that ends the test, because front and back below need a list that is not empty.
    ASSERT_EQ(countries.size(), 249u);
    EXPECT_EQ(countries.front(), "660");
    EXPECT_EQ(countries.back(), "600");
    // Ägypten stands between Afghanistan and Albanien, so Ä is ordered like A; a comparison by
    // bytes would put it behind Z.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"Afghanistan", "Ägypten", "Albanien", "Algerien",
                                        "Amerik. Überseeinseln"}));
    // The exemption list of the land parts is the property's list, under an empty error text.
    EXPECT_EQ(boost::any_cast<const std::vector<std::string>&>(parameter("E7422333", "EnumerationWerte")),
              boost::any_cast<const std::vector<std::string>&>(parameter("E7401362", "EnumerationWerte")));
    // The same values under two texts, empty here and filled for E7401362, are why list records
    // and value lists are counted apart above.
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7422333", "Fehlertext")), "");
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7441101", "Fehlertext")),
              "Bei der Nummer der Befreiung wurde ein ungültiger Wert angegeben.");
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7440504", "Fehlertext")),
              "Bei der Nummer der Steuerbefreiung wurde ein ungültiger Wert angegeben.");
    EXPECT_EQ(boost::any_cast<const std::vector<std::string>&>(parameter("E7440504", "EnumerationWerte")),
              (std::vector<std::string>{"6", "16", "17", "18"}));
}

}  // namespace

}  // namespace NUBO_TU
