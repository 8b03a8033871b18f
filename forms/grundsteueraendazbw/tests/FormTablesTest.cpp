#include "NoticeTestSupport.h"
#include "grundsteueraendazbw/FormProperties.h"
#include "grundsteueraendazbw/MetaTables.h"
#include "rules/meta/MetaFeld.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace az = nubo_grundsteueraendazbw_2;
namespace qr = quarinrules_54_0;

TEST(GrundsteueraendazbwTables, GeneratedTablesHoldTheCounts) {
    std::vector<std::string> paths;
    for (const qr::ContainerEintrag* c = az::kContainerTabelle; c->pfad; ++c) {
        paths.push_back(c->pfad);
        EXPECT_EQ(c->maxIndex, paths.back() == "/Anhaenge/Anhaenge/Anhang" ? 100 : 1) << c->pfad;
        EXPECT_STREQ(c->indexFelder, paths.back() == "/Anhaenge/Anhaenge/Anhang" ? "Dateibezeichnung" : "");
    }
    EXPECT_EQ(paths.size(), 21u);
    EXPECT_EQ(
        std::count(paths.begin(), paths.end(), "/Aenderungsanzeige/Aenderungsart/Erstmalige_Feststellung"),
        1);
    EXPECT_EQ(
        std::count(paths.begin(), paths.end(), "/Aenderungsanzeige/Aenderungsart/Aenderung_Erbbaurecht"), 0);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/Aenderungsanzeige/Papierformular_Unterschrift"), 1);

    std::map<int, int> fieldsPerType;
    std::set<std::vector<std::string>> valueLists;
    std::size_t fields = 0;
    for (; az::kFeldTabelle[fields].pfad; ++fields) {
        const qr::FeldEintrag& f = az::kFeldTabelle[fields];
        EXPECT_EQ(f.feldNummer, static_cast<int32_t>(fields));
        ++fieldsPerType[f.formatTyp];
        if (f.formatTyp == 7) {
            std::vector<std::string> codes;
            for (const char* const* c = static_cast<const qr::FormatDatenEnumeration*>(f.formatDaten)->werte;
                 *c; ++c)
                codes.push_back(*c);
            valueLists.insert(codes);
        }
    }
    EXPECT_EQ(fields, 82u);
    EXPECT_EQ(az::kFeldTabelle[82].formatTyp, 10);
    EXPECT_EQ(az::kFormatAnzahl, 35u);
    EXPECT_EQ(fieldsPerType, (std::map<int, int>{{0, 2}, {1, 48}, {2, 2}, {4, 18}, {5, 1}, {6, 5}, {7, 6}}));
    std::multiset<std::size_t> listSizes;
    for (const auto& codes : valueLists)
        listSizes.insert(codes.size());
    EXPECT_EQ(listSizes, (std::multiset<std::size_t>{2, 3, 8, 14, 249}));
    EXPECT_EQ(az::kZeichenBereichAnzahl, 16u);
    EXPECT_EQ(az::kZeichenBereiche[15].first, 8364);
}

TEST(GrundsteueraendazbwMeta, ModelFromTheTables) {
    qr::IMetaDatenartVZApp* meta = az::getMetaInstance();
    EXPECT_EQ(meta, az::getMetaInstance());
    EXPECT_EQ(meta->getName(), "nubo_GrundsteuerAendAZBW_2_54.0.1");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("jXMLRootElementName")), "GrundsteuerAendAZBW");
    EXPECT_NE(boost::any_cast<std::string>(meta->getWert("DVLNamespace"))
                  .find("/quarin/quarinnachricht/grundsteueraendazbw/v2"),
              std::string::npos);
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("AnhaengeVersion")), "3");
    EXPECT_NE(
        boost::any_cast<std::string>(meta->getWert("AnhaengeNamespace")).find("/quarin/anhaenge/simple/v3"),
        std::string::npos);
    const auto& top =
        boost::any_cast<const std::vector<const qr::IMetaContainer*>&>(meta->getWert("ContainerListe"));
    std::vector<std::string> names;
    for (const auto* c : top)
        names.push_back(c->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"Aenderungsanzeige", "Anhaenge"}));
    EXPECT_TRUE(meta->getWert("VZ").empty());
    // The fields the pipeline fills.
    const auto* office = az::test::model().getMetaFeldByUniqueName("Bundesfinanzamtsnummer");
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(boost::any_cast<std::string>(office->getWert("EingefuegtKennzeichen")), "J");
    EXPECT_EQ(
        boost::any_cast<std::string>(
            az::test::model().getMetaFeldByUniqueName("Dateigroesse")->getWert("EingefuegtKennzeichen")),
        "P");
    for (const std::string id :
         {"Aktenzeichen", "Flur", "Flurstueck_Zaehler", "Teilung", "Sonstige_Aenderungen"})
        EXPECT_NE(az::test::model().getMetaFeldByUniqueName(id), nullptr) << id;
    for (const std::string id : {"StNr", "Flurstuecksnummer", "Umfang", "Neu_Erbbaurecht"})
        EXPECT_EQ(az::test::model().getMetaFeldByUniqueName(id), nullptr) << id;
    // The country list is the declaration's, label for label.
    const auto& countries = boost::any_cast<const std::vector<std::string>&>(
        az::test::model().getFormatDefinition("StaatId_1")->getParameter("EnumerationOberflaechenwerte"));
    ASSERT_EQ(countries.size(), 249u);
    EXPECT_EQ(countries.front(), "Afghanistan");
    EXPECT_EQ(countries.back(), "Zypern");
    const auto& agents = boost::any_cast<const std::vector<std::string>&>(
        az::test::model().getFormatDefinition("AnredeId_1")->getParameter("EnumerationOberflaechenwerte"));
    ASSERT_EQ(agents.size(), 8u);
    EXPECT_EQ(agents[7], "Zwangsverwalter");
}

TEST(GrundsteueraendazbwProperties, AnswersItsConstantsWithTheirTypes) {
    const az::JXValidator_nubo_grundsteueraendazbw_2 validator;
    EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("Datenart")), "GrundsteuerAendAZBW");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("AppVersion")), "2");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("Version")), "10.0");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("Anwendung")), "nubo");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<char>(validator.getProperty("Dezimaltrenner")), ',');
    EXPECT_EQ(boost::any_cast<bool>(validator.getProperty("VZbasiert")), false);
    EXPECT_EQ(boost::any_cast<bool>(validator.getProperty("Z94DV")), true);
    EXPECT_TRUE(validator.getProperty("VZ").empty());
    for (const std::string key : {"A", "version", "VZ ", ""}) {
        try {
            validator.getProperty(key);
            ADD_FAILURE() << key;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
        }
    }
}

}  // namespace
