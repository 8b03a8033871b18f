/*
 * Pins the tables of the Hamburg change notice and what is built from them, so that an unintended
 * change to the tables shows up as a failed count or name. The tests go from the raw tables to the
 * model read through getMetaInstance and end with the constants the validator answers.
 */
#include "NoticeTestSupport.h"
#include "frame/tests/FormTables.h"
#include "grundsteueraendazhh/FormProperties.h"
#include "grundsteueraendazhh/MetaTables.h"
#include "rules/meta/MetaFeld.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace az = nubo_grundsteueraendazhh_2;
namespace qr = quarinrules_54_0;

TEST(GrundsteueraendazhhTables, GeneratedTablesHoldTheCounts) {
    nubo::forms::test::expectOnlyTheAttachmentsRepeat(az::kContainerTabelle);
    const std::vector<std::string> paths = nubo::forms::test::containerPaths(az::kContainerTabelle);
    // An exact count of 1 fails both when the container is missing and when it is listed twice.
    EXPECT_EQ(
        std::count(paths.begin(), paths.end(), "/Aenderungsanzeige/Aenderungsart/Aenderung_Erbbaurecht"), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/Aenderungsanzeige/Papierformular_Unterschrift"), 1);
    // The numbers depend on each other: the fields per type, 1 + 47 + 2 + 26 + 1 + 5 + 6, add up
    // to the 88 fields. A new field therefore needs both entries changed.
    nubo::forms::test::expectTableCounts(
        {az::kContainerTabelle, az::kFeldTabelle, az::kZeichenBereiche, az::kZeichenBereichAnzahl,
         az::kFormatAnzahl},
        {.containers = 22,
         .fields = 88,
         .fieldsPerType = std::map<int, int>{{0, 1}, {1, 47}, {2, 2}, {4, 26}, {5, 1}, {6, 5}, {7, 6}},
         .codeListSizes = std::multiset<std::size_t>{3, 4, 8, 14, 249},
         .formats = 33,
         .ranges = 16,
         .lastRangeStart = 8364});
}

TEST(GrundsteueraendazhhMeta, ModelFromTheTables) {
    nubo::forms::test::expectMetaModel(
        az::getMetaInstance, {"nubo_GrundsteuerAendAZHH_2_54.0.1",
                              {{"jXMLRootElementName", "GrundsteuerAendAZHH"}, {"AnhaengeVersion", "3"}},
                              {{"DVLNamespace", "/quarin/quarinnachricht/grundsteueraendazhh/v2"},
                               {"AnhaengeNamespace", "/quarin/anhaenge/simple/v3"}},
                              {"Aenderungsanzeige", "Anhaenge"}});
    // The fields the pipeline fills, and the fields no rule of the federal notice's shape may read here.
    const auto* office = az::test::model().getMetaFeldByUniqueName("Bundesfinanzamtsnummer");
    // The lookup gives a null pointer for an unknown name, so the test has to stop here before the
    // pointer is used.
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(boost::any_cast<std::string>(office->getWert("EingefuegtKennzeichen")), "J");
    EXPECT_EQ(
        boost::any_cast<std::string>(
            az::test::model().getMetaFeldByUniqueName("Dateigroesse")->getWert("EingefuegtKennzeichen")),
        "P");
    // StNr and Flurstuecksnummer are read by Hamburg's own rules, which name these fields as text.
    for (const std::string id :
         {"Tel_0", "Tel_1", "Tel_2", "StNr", "Flurstuecksnummer", "Ab10000qm_Flaeche_bebaut"})
        EXPECT_NE(az::test::model().getMetaFeldByUniqueName(id), nullptr) << id;
    // These names must stay unknown. Hamburg identifies the case by StNr where the Hesse notice
    // has Aktenzeichen.
    for (const std::string id : {"Aktenzeichen", "Flurstueck_Zaehler", "Ab10000qm_Flaeche_bebaut_befestigt"})
        EXPECT_EQ(az::test::model().getMetaFeldByUniqueName(id), nullptr) << id;
    // "Aenderungsstichtag" is a year, "Geburtsdatum" a full date; AE5 names the agents, not the proceedings.
    const auto& agents = boost::any_cast<const std::vector<std::string>&>(
        az::test::model().getFormatDefinition("AnredeId_1")->getParameter("EnumerationOberflaechenwerte"));
    // The size is asserted first because reading entries 6 and 7, the last two of eight, would be
    // undefined on a shorter list.
    ASSERT_EQ(agents.size(), 8u);
    EXPECT_EQ(agents[6], "Insolvenzverwalter");
    EXPECT_EQ(agents[7], "Zwangsverwalter");
}

TEST(GrundsteueraendazhhProperties, AnswersItsConstantsWithTheirTypes) {
    // The validator is const, so its constants must be readable without changing it.
    const az::JXValidator_nubo_grundsteueraendazhh_2 validator;
    nubo::forms::test::expectFormConstants([&](const std::string& key) { return validator.getProperty(key); },
                                           "GrundsteuerAendAZHH", "10.0", {"A", "version", "VZ ", ""});
}

}  // namespace

}  // namespace NUBO_TU
