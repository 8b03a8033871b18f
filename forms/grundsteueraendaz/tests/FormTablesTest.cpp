#include "grundsteueraendaz/FormProperties.h"
#include "grundsteueraendaz/MetaTables.h"
#include "grundsteueraendaz/Meta_nubo_grundsteueraendaz_2.h"

#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace az = nubo_grundsteueraendaz_2;
namespace qr = quarinrules_54_0;

const qr::FeldEintrag* field(const std::string& uniqueName) {
    for (const qr::FeldEintrag* f = az::kFeldTabelle; f->pfad; ++f)
        if (uniqueName == f->uniqueName)
            return f;
    return nullptr;
}

TEST(GrundsteueraendazTables, CountsOfTheTables) {
    std::size_t containers = 0;
    while (az::kContainerTabelle[containers].pfad)
        ++containers;
    EXPECT_EQ(containers, 21u);
    std::size_t fields = 0;
    std::map<int, int> fieldsPerType;
    std::set<const void*> records;
    for (; az::kFeldTabelle[fields].pfad; ++fields) {
        ++fieldsPerType[az::kFeldTabelle[fields].formatTyp];
        records.insert(az::kFeldTabelle[fields].formatDaten);
    }
    EXPECT_EQ(records.size(), 32u);
    EXPECT_EQ(records.count(nullptr), 0u);
    EXPECT_EQ(fields, 87u);
    EXPECT_EQ(az::kFormatAnzahl, 32u);
    EXPECT_EQ(fieldsPerType, (std::map<int, int>{{0, 1}, {1, 44}, {2, 2}, {4, 27}, {5, 1}, {6, 6}, {7, 6}}));
    EXPECT_EQ(az::kFeldTabelle[87].formatTyp, 10);
    EXPECT_EQ(az::kZeichenBereichAnzahl, 16u);
}

TEST(GrundsteueraendazTables, SelectedRecords) {
    EXPECT_STREQ(az::kDatenartKopf.datenart, "GrundsteuerAendAZ");
    EXPECT_STREQ(az::kDatenartKopf.anhaengeVersion, "3");
    EXPECT_STREQ(az::kContainerTabelle[20].pfad, "/Anhaenge/Anhaenge/Anhang");
    EXPECT_EQ(az::kContainerTabelle[20].maxIndex, 100);
    EXPECT_STREQ(az::kContainerTabelle[20].indexFelder, "Dateibezeichnung");
    for (const std::string name : {"RueckmeldungGewuenscht", "Dateibezeichnung", "Dateityp"}) {
        ASSERT_NE(field(name), nullptr) << name;
        EXPECT_TRUE(field(name)->explicitlyMandatory) << name;
        EXPECT_STREQ(field(name)->customErrorMessageForRequired, "") << name;
    }
    EXPECT_STREQ(field("Str_0")->pfad, "/Aenderungsanzeige/Anzeigepflichtige_Entitaet/Str");
    EXPECT_STREQ(field("Str_1")->pfad, "/Aenderungsanzeige/Empfangsv/Str");
    EXPECT_STREQ(field("Str_2")->pfad, "/Aenderungsanzeige/Lage/Str");
    EXPECT_STREQ(field("Dateigroesse")->eingefuegtKennzeichen, "P");
    EXPECT_TRUE(field("Dateigroesse")->transientField);
    const auto* inhalt = static_cast<const qr::FormatDatenString*>(field("Dateiinhalt")->formatDaten);
    ASSERT_NE(inhalt, nullptr);
    EXPECT_TRUE(inhalt->skipsFormalCheck);
    EXPECT_TRUE(inhalt->zeilenumbruchErlaubt);
    const auto* staat = static_cast<const qr::FormatDatenEnumeration*>(field("StaatId_0")->formatDaten);
    std::size_t codes = 0;
    while (staat->werte[codes])
        ++codes;
    EXPECT_EQ(codes, 249u);
    EXPECT_STREQ(staat->oberflaechenwerte[0], "Afghanistan");
}

TEST(GrundsteueraendazProperties, AnswersItsConstants) {
    EXPECT_EQ(boost::any_cast<std::string>(az::getFormProperty("Datenart")), "GrundsteuerAendAZ");
    EXPECT_EQ(boost::any_cast<std::string>(az::getFormProperty("Version")), "8.0");
    EXPECT_EQ(boost::any_cast<char>(az::getFormProperty("Dezimaltrenner")), ',');
    EXPECT_TRUE(az::getFormProperty("VZ").empty());
    EXPECT_THROW(az::getFormProperty("vz"), std::runtime_error);
}

TEST(GrundsteueraendazMeta, ModelFromTheTables) {
    qr::IMetaDatenartVZApp* meta = az::getMetaInstance();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->getName(), "nubo_GrundsteuerAendAZ_2_54.0.1");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Datenart")), "GrundsteuerAendAZ");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Version")), "8.0");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("AnhaengeVersion")), "3");
    EXPECT_TRUE(boost::any_cast<bool>(meta->getWert("IndexFields")));
    const auto& top =
        boost::any_cast<const std::vector<const qr::IMetaContainer*>&>(meta->getWert("ContainerListe"));
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]->getName(), "Aenderungsanzeige");
    EXPECT_EQ(top[1]->getName(), "Anhaenge");
}

}  // namespace
