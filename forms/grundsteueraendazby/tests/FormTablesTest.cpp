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

namespace {

namespace by = nubo_grundsteueraendazby_2;
namespace qr = quarinrules_54_0;

const qr::FeldEintrag* field(const std::string& uniqueName) {
    for (const qr::FeldEintrag* f = by::kFeldTabelle; f->pfad; ++f)
        if (uniqueName == f->uniqueName)
            return f;
    return nullptr;
}

std::vector<std::string> listOf(const char* const* values) {
    std::vector<std::string> out;
    for (; values && *values; ++values)
        out.push_back(*values);
    return out;
}

const qr::FormatDatenEnumeration& enumeration(const std::string& uniqueName) {
    return *static_cast<const qr::FormatDatenEnumeration*>(field(uniqueName)->formatDaten);
}

TEST(GrundsteueraendazbyTables, CountsOfTheTables) {
    std::size_t containers = 0;
    while (by::kContainerTabelle[containers].pfad)
        ++containers;
    EXPECT_EQ(containers, 22u);
    EXPECT_EQ(by::kContainerAnzahl, 22u);
    std::size_t fields = 0;
    std::map<int, int> recordsPerType;
    std::set<const void*> records;
    for (; by::kFeldTabelle[fields].pfad; ++fields) {
        EXPECT_EQ(by::kFeldTabelle[fields].feldNummer, static_cast<int>(fields));
        if (records.insert(by::kFeldTabelle[fields].formatDaten).second)
            ++recordsPerType[by::kFeldTabelle[fields].formatTyp];
    }
    EXPECT_EQ(fields, 89u);
    EXPECT_EQ(by::kFeldAnzahl, 89u);
    EXPECT_EQ(by::kFeldTabelle[89].formatTyp, 10);
    // 1 number, 18 string, 2 date, 2 yes, 1 yes/no, 5 predefined, 5 enumeration definitions.
    EXPECT_EQ(records.size(), 34u);
    EXPECT_EQ(records.count(nullptr), 0u);
    EXPECT_EQ(by::kFormatAnzahl, 34u);
    EXPECT_EQ(recordsPerType, (std::map<int, int>{{0, 1}, {1, 18}, {2, 2}, {4, 2}, {5, 1}, {6, 5}, {7, 5}}));
    EXPECT_EQ(by::kZeichenBereichAnzahl, 16u);
    EXPECT_EQ(by::kZeichenBereiche[15].first, 8364);
    std::map<std::string, std::size_t> sizes;
    for (const std::string name : {"AnredeId_0", "StaatId_0", "Eigenschaft_Anzeigepflichtige_Entitaet",
                                   "Auswahl_Empfangsvollmacht", "AnredeId_1"})
        sizes[name] = listOf(enumeration(name).werte).size();
    EXPECT_EQ(sizes, (std::map<std::string, std::size_t>{{"AnredeId_0", 14},
                                                         {"StaatId_0", 249},
                                                         {"Eigenschaft_Anzeigepflichtige_Entitaet", 4},
                                                         {"Auswahl_Empfangsvollmacht", 3},
                                                         {"AnredeId_1", 8}}));
    EXPECT_EQ(&enumeration("StaatId_0"), &enumeration("StaatId_1"));
}

TEST(GrundsteueraendazbyTables, FieldNumbers) {
    const std::vector<std::pair<std::string, int>> numbers{
        {"Grundbuchblatt", 10}, {"Flurstueck_Zaehler", 11}, {"AnredeId_0", 13}, {"Dateiinhalt", 88}};
    for (const auto& [name, number] : numbers) {
        ASSERT_NE(field(name), nullptr) << name;
        EXPECT_EQ(field(name)->feldNummer, number) << name;
    }
    EXPECT_EQ(field("Flur"), nullptr);
    EXPECT_TRUE(field("SchluesselRueckmeldung") != nullptr);
}

TEST(GrundsteueraendazbyTables, SelectedRecords) {
    EXPECT_STREQ(by::kDatenartKopf.datenart, "GrundsteuerAendAZBY");
    EXPECT_STREQ(by::kDatenartKopf.jXMLRootElementName, "GrundsteuerAendAZBY");
    EXPECT_STREQ(by::kDatenartKopf.version, "8.0");
    EXPECT_STREQ(by::kDatenartKopf.anhaengeVersion, "3");
    EXPECT_NE(
        std::string(by::kDatenartKopf.dvlNamespace).find("/quarin/quarinnachricht/grundsteueraendazby/v2"),
        std::string::npos);
    EXPECT_STREQ(by::kContainerTabelle[2].pfad, "/Aenderungsanzeige/Lage/Gemarkung_Flurstueck");
    EXPECT_STREQ(by::kContainerTabelle[21].pfad, "/Anhaenge/Anhaenge/Anhang");
    EXPECT_EQ(by::kContainerTabelle[21].maxIndex, 100);
    EXPECT_STREQ(by::kContainerTabelle[21].indexFelder, "Dateibezeichnung");
    for (const std::string name : {"RueckmeldungGewuenscht", "Dateibezeichnung", "Dateityp"}) {
        EXPECT_TRUE(field(name)->explicitlyMandatory) << name;
        EXPECT_STREQ(field(name)->customErrorMessageForRequired, "") << name;
    }
    EXPECT_STREQ(field("Bundesfinanzamtsnummer")->eingefuegtKennzeichen, "J");
    EXPECT_TRUE(field("Bundesfinanzamtsnummer")->transientField);
    EXPECT_STREQ(field("Str_0")->pfad, "/Aenderungsanzeige/Anzeigepflichtige_Entitaet/Str");
    EXPECT_STREQ(field("Str_1")->pfad, "/Aenderungsanzeige/Empfangsv/Str");
    EXPECT_STREQ(field("Str_2")->pfad, "/Aenderungsanzeige/Lage/Str");
    EXPECT_EQ(field("StNr"), nullptr);
    EXPECT_STREQ(enumeration("StaatId_0").oberflaechenwerte[0], "Afghanistan");
}

// The labels of the value lists carry their leading number; the agent's salutations with the administrators.
TEST(GrundsteueraendazbyTables, LabelsOfTheValueLists) {
    EXPECT_EQ(listOf(enumeration("Eigenschaft_Anzeigepflichtige_Entitaet").oberflaechenwerte).front(),
              "1 (Mit)Eigentümer/-in des Grundbesitzes");
    EXPECT_EQ(listOf(enumeration("Auswahl_Empfangsvollmacht").oberflaechenwerte).front(),
              "1 Die dem Finanzamt vorliegende Empfangsvollmacht wird widerrufen.");
    EXPECT_EQ(listOf(enumeration("AnredeId_1").werte),
              (std::vector<std::string>{"01", "02", "03", "07", "12", "16", "18", "19"}));
    EXPECT_EQ(listOf(enumeration("AnredeId_1").oberflaechenwerte),
              (std::vector<std::string>{"ohne Anrede", "Herrn", "Frau", "Firma", "Sozietät",
                                        "Partnergesellschaft", "Insolvenzverwalter", "Zwangsverwalter"}));
}

TEST(GrundsteueraendazbyProperties, AnswersItsConstants) {
    EXPECT_EQ(boost::any_cast<std::string>(by::getFormProperty("Datenart")), "GrundsteuerAendAZBY");
    EXPECT_EQ(boost::any_cast<std::string>(by::getFormProperty("Version")), "8.0");
    EXPECT_EQ(boost::any_cast<std::string>(by::getFormProperty("AppVersion")), "2");
    EXPECT_EQ(boost::any_cast<std::string>(by::getFormProperty("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<char>(by::getFormProperty("Dezimaltrenner")), ',');
    EXPECT_FALSE(boost::any_cast<bool>(by::getFormProperty("VZbasiert")));
    EXPECT_TRUE(boost::any_cast<bool>(by::getFormProperty("Z94DV")));
    EXPECT_TRUE(by::getFormProperty("VZ").empty());
    try {
        by::getFormProperty("Jahr");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
    }
}

TEST(GrundsteueraendazbyMeta, ModelFromTheTables) {
    qr::IMetaDatenartVZApp* meta = by::getMetaInstance();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->getName(), "nubo_GrundsteuerAendAZBY_2_54.0.1");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Datenart")), "GrundsteuerAendAZBY");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("AnhaengeVersion")), "3");
    EXPECT_TRUE(boost::any_cast<bool>(meta->getWert("IndexFields")));
    const auto& top =
        boost::any_cast<const std::vector<const qr::IMetaContainer*>&>(meta->getWert("ContainerListe"));
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]->getName(), "Aenderungsanzeige");
    EXPECT_EQ(top[1]->getName(), "Anhaenge");
    // The change notice has no table cache.
    EXPECT_THROW(static_cast<by::Meta_nubo_grundsteueraendazby_2*>(meta)->model().getTableCache(),
                 std::runtime_error);
}

}  // namespace
