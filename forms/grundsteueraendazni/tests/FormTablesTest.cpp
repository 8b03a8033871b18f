#include "grundsteueraendazni/FormProperties.h"
#include "grundsteueraendazni/MetaTables.h"
#include "grundsteueraendazni/Meta_nubo_grundsteueraendazni_2.h"

#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/values/FormatDefinitionZahl.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace ni = nubo_grundsteueraendazni_2;
namespace qr = quarinrules_54_0;

const qr::FeldEintrag* field(const std::string& uniqueName) {
    for (const qr::FeldEintrag* f = ni::kFeldTabelle; f->pfad; ++f)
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

TEST(GrundsteueraendazniTables, CountsOfTheTables) {
    std::size_t containers = 0;
    while (ni::kContainerTabelle[containers].pfad)
        ++containers;
    EXPECT_EQ(containers, 22u);
    EXPECT_EQ(ni::kContainerAnzahl, 22u);
    std::size_t fields = 0;
    std::map<int, int> recordsPerType;
    std::set<const void*> records;
    for (; ni::kFeldTabelle[fields].pfad; ++fields) {
        EXPECT_EQ(ni::kFeldTabelle[fields].feldNummer, static_cast<int>(fields));
        if (records.insert(ni::kFeldTabelle[fields].formatDaten).second)
            ++recordsPerType[ni::kFeldTabelle[fields].formatTyp];
    }
    EXPECT_EQ(fields, 90u);
    EXPECT_EQ(ni::kFeldAnzahl, 90u);
    EXPECT_EQ(ni::kFeldTabelle[90].formatTyp, 10);
    // 2 number, 18 string, 2 date, 2 yes, 1 yes/no, 5 predefined, 5 enumeration definitions.
    EXPECT_EQ(records.size(), 35u);
    EXPECT_EQ(records.count(nullptr), 0u);
    EXPECT_EQ(ni::kFormatAnzahl, 35u);
    EXPECT_EQ(recordsPerType, (std::map<int, int>{{0, 2}, {1, 18}, {2, 2}, {4, 2}, {5, 1}, {6, 5}, {7, 5}}));
    EXPECT_EQ(ni::kZeichenBereichAnzahl, 16u);
    EXPECT_EQ(ni::kZeichenBereiche[15].first, 8364);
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

TEST(GrundsteueraendazniTables, FlurShiftsTheFieldsAfterIt) {
    const std::vector<std::pair<std::string, int>> numbers{
        {"Grundbuchblatt", 10},    {"Flur", 11},       {"Flurstueck_Zaehler", 12},
        {"Flurstueck_Nenner", 13}, {"AnredeId_0", 14}, {"Dateiinhalt", 89}};
    for (const auto& [name, number] : numbers) {
        ASSERT_NE(field(name), nullptr) << name;
        EXPECT_EQ(field(name)->feldNummer, number) << name;
    }
    const qr::FeldEintrag* flur = field("Flur");
    EXPECT_STREQ(flur->pfad, "/Aenderungsanzeige/Lage/Gemarkung_Flurstueck/Flur");
    EXPECT_EQ(flur->formatTyp, 0);
    const auto* zahl = static_cast<const qr::FormatDatenZahl*>(flur->formatDaten);
    EXPECT_FALSE(zahl->mitVorzeichen);
    EXPECT_TRUE(zahl->nullErlaubt);
    EXPECT_FALSE(zahl->fuehrendeNullenErlaubt);
    EXPECT_EQ(zahl->maxLaenge, 3);
}

TEST(GrundsteueraendazniTables, SelectedRecords) {
    EXPECT_STREQ(ni::kDatenartKopf.datenart, "GrundsteuerAendAZNI");
    EXPECT_STREQ(ni::kDatenartKopf.jXMLRootElementName, "GrundsteuerAendAZNI");
    EXPECT_STREQ(ni::kDatenartKopf.version, "8.0");
    EXPECT_STREQ(ni::kDatenartKopf.anhaengeVersion, "3");
    EXPECT_NE(
        std::string(ni::kDatenartKopf.dvlNamespace).find("/quarin/quarinnachricht/grundsteueraendazni/v2"),
        std::string::npos);
    EXPECT_STREQ(ni::kContainerTabelle[2].pfad, "/Aenderungsanzeige/Lage/Gemarkung_Flurstueck");
    EXPECT_STREQ(ni::kContainerTabelle[21].pfad, "/Anhaenge/Anhaenge/Anhang");
    EXPECT_EQ(ni::kContainerTabelle[21].maxIndex, 100);
    EXPECT_STREQ(ni::kContainerTabelle[21].indexFelder, "Dateibezeichnung");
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

// The two value lists of this form whose labels carry no leading number, and the agent's salutations with
// the administrators.
TEST(GrundsteueraendazniTables, LabelsOfTheValueLists) {
    EXPECT_EQ(
        listOf(enumeration("Eigenschaft_Anzeigepflichtige_Entitaet").oberflaechenwerte),
        (std::vector<std::string>{
            "(Mit)Eigentümer/-in des Grundbesitzes", "Erbbauberechtigte/-r",
            "Eigentümer/-in des mit einem fremdem Gebäude bebauten Grund und Bodens",
            "(wirtschaftliche/-r) Eigentümer/-in des auf fremdem Grund und Boden errichteten Gebäudes"}));
    EXPECT_EQ(
        listOf(enumeration("Auswahl_Empfangsvollmacht").oberflaechenwerte),
        (std::vector<std::string>{"Die dem Finanzamt vorliegende Empfangsvollmacht wird widerrufen.",
                                  "Die dem Finanzamt vorliegende Empfangsvollmacht ist weiterhin gültig.",
                                  "Die Bescheide sollen nicht mir / uns zugesandt werden, sondern:"}));
    EXPECT_EQ(listOf(enumeration("AnredeId_1").werte),
              (std::vector<std::string>{"01", "02", "03", "07", "12", "16", "18", "19"}));
    EXPECT_EQ(listOf(enumeration("AnredeId_1").oberflaechenwerte),
              (std::vector<std::string>{"ohne Anrede", "Herrn", "Frau", "Firma", "Sozietät",
                                        "Partnergesellschaft", "Insolvenzverwalter", "Zwangsverwalter"}));
}

TEST(GrundsteueraendazniProperties, AnswersItsConstants) {
    EXPECT_EQ(boost::any_cast<std::string>(ni::getFormProperty("Datenart")), "GrundsteuerAendAZNI");
    EXPECT_EQ(boost::any_cast<std::string>(ni::getFormProperty("Version")), "8.0");
    EXPECT_EQ(boost::any_cast<std::string>(ni::getFormProperty("AppVersion")), "2");
    EXPECT_EQ(boost::any_cast<std::string>(ni::getFormProperty("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<char>(ni::getFormProperty("Dezimaltrenner")), ',');
    EXPECT_FALSE(boost::any_cast<bool>(ni::getFormProperty("VZbasiert")));
    EXPECT_TRUE(boost::any_cast<bool>(ni::getFormProperty("Z94DV")));
    EXPECT_TRUE(ni::getFormProperty("VZ").empty());
    try {
        ni::getFormProperty("Jahr");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
    }
}

TEST(GrundsteueraendazniMeta, ModelFromTheTables) {
    qr::IMetaDatenartVZApp* meta = ni::getMetaInstance();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->getName(), "nubo_GrundsteuerAendAZNI_2_54.0.1");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Datenart")), "GrundsteuerAendAZNI");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("AnhaengeVersion")), "3");
    EXPECT_TRUE(boost::any_cast<bool>(meta->getWert("IndexFields")));
    const auto& top =
        boost::any_cast<const std::vector<const qr::IMetaContainer*>&>(meta->getWert("ContainerListe"));
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]->getName(), "Aenderungsanzeige");
    EXPECT_EQ(top[1]->getName(), "Anhaenge");
    // The change notice has no table cache.
    EXPECT_THROW(static_cast<ni::Meta_nubo_grundsteueraendazni_2*>(meta)->model().getTableCache(),
                 std::runtime_error);
}

}  // namespace
