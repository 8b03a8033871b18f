#include "frame/tests/FormTables.h"
#include "grundsteuerni/FormProperties.h"
#include "grundsteuerni/MetaTables.h"
#include "grundsteuerni/Meta_nubo_grundsteuerni_2.h"
#include "grundsteuerni/T_nubo_grundsteuerni_2.h"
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

namespace ni = nubo_grundsteuerni_2;
namespace qr = quarinrules_54_0;

const qr::ContainerEintrag* container(const std::string& path) {
    return nubo::forms::test::containerEntry(ni::kContainerTabelle, path);
}

const qr::FeldEintrag* field(const std::string& id) {
    return nubo::forms::test::fieldEntry(ni::kFeldTabelle, id);
}

TEST(GrundsteuerNITables, GeneratedTablesHoldTheCounts) {
    nubo::forms::test::expectTableCounts(
        {ni::kContainerTabelle, ni::kFeldTabelle, ni::kZeichenBereiche, ni::kZeichenBereichAnzahl,
         ni::kFormatAnzahl},
        {.containers = 61,
         .fields = 231,
         .fieldsPerType =
             std::map<int, int>{{0, 82}, {1, 95}, {2, 4}, {4, 7}, {5, 1}, {6, 9}, {7, 28}, {9, 5}},
         .formatRecords = 74,
         .ranges = 16,
         .lastRangeStart = 8364});
}

TEST(GrundsteuerNITables, ContainersAndFields) {
    nubo::forms::test::expectContainers(
        ni::kContainerTabelle,
        {{"/GW1/Eigentuemer", 999, "Beteiligter"},
         {"/GW2/Ang_Grund/Aufstellung", 99999, ""},
         {"/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur", 99999, "FlurstueckNr"},
         {"/GW2/Ang_Wohn/Ang_WohnEinz", 99999, ""},
         {"/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung", 99, ""},
         {"/GW2/Ang_Wohn", 1, ""},
         {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck", 99999, "FlurstueckNr"},
         {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung", 99, ""}});
    EXPECT_EQ(container("/GW2/Ang_Wohn/Garagen"), nullptr);

    EXPECT_STREQ(field("FlurstueckNr_0")->pfad,
                 "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/FlurstueckNr");
    EXPECT_STREQ(field("FlurstueckNr_1")->pfad,
                 "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr");
    const nubo::forms::test::FieldMarks marks = nubo::forms::test::fieldMarks(ni::kFeldTabelle);
    EXPECT_EQ(marks.keyFields, (std::vector<std::string>{"Beteiligter", "FlurstueckNr_0", "FlurstueckNr_1"}));
    EXPECT_EQ(marks.transient, (std::vector<std::string>{"Bundesfinanzamtsnummer"}));
    EXPECT_EQ(marks.annotated, (std::vector<std::string>{"StNr", "ID", "IDEhefrau"}));
    EXPECT_EQ(field("E7401311"), nullptr);
    EXPECT_EQ(field("E7403010"), nullptr);
    EXPECT_EQ(field("AdresseRueckuebermittlung")->feldNummer, 230);

    // Print positions: the third unbuilt-land entry, the uses of an agricultural parcel.
    const qr::FeldEintrag* land = field("E7440501");
    ASSERT_EQ(land->sbKzAnzahl, 15u);
    EXPECT_EQ(std::vector<int32_t>(land->sbKz[2].indices, land->sbKz[2].indices + 5),
              (std::vector<int32_t>{1, 1, 3, -1, -1}));
    EXPECT_STREQ(land->sbKz[2].sbKz, "23");
    EXPECT_STREQ(land->sbKz[2].zusatz, "37");
    const qr::FeldEintrag* use = field("E7402121");
    ASSERT_EQ(use->sbKzAnzahl, 8u);
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(use->sbKz[k].indices[2], static_cast<int32_t>(k + 1));
        EXPECT_EQ(use->sbKz[k].zusatz, std::to_string(21 + 10 * k));
    }
    EXPECT_EQ(field("E7404510")->hierarchyLevel4UsbMapping, 1);
    EXPECT_EQ(field("E7422003")->hierarchyLevel4UsbMapping, 2);
    EXPECT_EQ(field("E7402122")->hierarchyLevel4UsbMapping, 3);
    EXPECT_EQ(field("E7423516")->hierarchyLevel4UsbMapping, 4);
    EXPECT_EQ(field("FlurstueckNr_0")->hierarchyLevel4UsbMapping, -1);
    EXPECT_STREQ(field("E7402115")->sonderdruck, "ha/a/m");
}

TEST(GrundsteuerNIProperties, AnswersItsConstantsWithTheirTypes) {
    nubo::forms::test::expectFormConstants(ni::getFormProperty, "GrundsteuerNI", "45.0",
                                           {"DezimalTrenner", "Version ", "", "datenart"});
}

TEST(GrundsteuerNITableCache, HoldsTheFederalMunicipalityTable) {
    nubo::forms::test::expectOwnTableCache(ni::getTableCacheInstance,
                                           nubo_grundsteuerwert_2::getTableCacheInstance);
}

TEST(GrundsteuerNIMeta, ModelFromTheTables) {
    nubo::forms::test::expectMetaModel(
        ni::getMetaInstance,
        {"nubo_GrundsteuerNI_2_54.0.1",
         {{"Datenart", "GrundsteuerNI"}, {"Version", "45.0"}, {"jXMLRootElementName", "E88"}},
         {{"DVLNamespace", "/quarin/quarinerklaerung/grundsteuerni/e88/v2"}},
         {"GW1", "GW2", "GW3", "GW3A", "Vorsatz"}});
}

// The display texts of a code in the exemption and reduction lists, as the print and the select lists read
// them.
std::string displayText(const std::string& fieldId, const std::string& code) {
    return nubo::forms::test::displayText(
        static_cast<ni::Meta_nubo_grundsteuerni_2*>(ni::getMetaInstance())->model(), fieldId, code);
}

TEST(GrundsteuerNIMeta, ValueListsWithTheirOwnDisplayTexts) {
    const std::string gesamt = displayText("E7401362", "15");
    const std::string nichtAbgrenzbar = displayText("E7441101", "15");
    EXPECT_EQ(gesamt.back(), ')');
    EXPECT_EQ(nichtAbgrenzbar, gesamt + ".");
    EXPECT_EQ(displayText("E7440505", "15"), gesamt + ".");
    EXPECT_EQ(displayText("E7441101", "06"),
              "6 Grundbesitz der Religionsgesellschaften, die Körperschaften des "
              "öffentlichen Rechts sind, und der jüdischen Kultusgemeinden, der am 1. "
              "Januar 1987 und im Veranlagungszeitpunkt zu einem nach Kirchenrecht "
              "gesonderten Vermögen, insbesondere einem Stellenfonds gehört, dessen "
              "Erträge ausschließlich für die Besoldung und Versorgung der Geistlichen "
              "und Kirchendiener sowie ihrer Hinterbliebenen bestimmt sind (§ 3 Absatz 1 "
              "Satz 1 Nummer 6 Grundsteuergesetz)");
    const std::string gesamt06 = displayText("E7401362", "06");
    EXPECT_EQ(gesamt06.substr(gesamt06.size() - 15), "Nummer 6 GrStG)");
    EXPECT_NE(displayText("E7422003", "13"), displayText("E7440401", "13"));
    EXPECT_EQ(displayText("E7422003", "14"), displayText("E7440401", "14"));
    EXPECT_EQ(displayText("E7404530", "001"), "Frankreich");
    EXPECT_EQ(displayText("E7404530", "000"), "(kein Code 000)");
    EXPECT_EQ(displayText("E7404610", "18"), "Insolvenzverfahren");
}

}  // namespace

}  // namespace NUBO_TU
