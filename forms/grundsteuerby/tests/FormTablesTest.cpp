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

namespace {

namespace by = nubo_grundsteuerby_2;
namespace qr = quarinrules_54_0;

const qr::ContainerEintrag* container(const std::string& path) {
    for (const qr::ContainerEintrag* c = by::kContainerTabelle; c->pfad; ++c)
        if (path == c->pfad)
            return c;
    return nullptr;
}

const qr::FeldEintrag* field(const std::string& id) {
    for (const qr::FeldEintrag* f = by::kFeldTabelle; f->pfad; ++f)
        if (id == f->uniqueName)
            return f;
    return nullptr;
}

TEST(GrundsteuerBYTables, GeneratedTablesHoldTheCounts) {
    std::size_t containers = 0;
    while (by::kContainerTabelle[containers].pfad)
        ++containers;
    EXPECT_EQ(containers, 60u);
    std::size_t fields = 0;
    std::set<const void*> records;
    std::map<int, int> fieldsPerType;
    std::map<std::string, int> fieldsPerSection;
    for (; by::kFeldTabelle[fields].pfad; ++fields) {
        const qr::FeldEintrag& f = by::kFeldTabelle[fields];
        EXPECT_EQ(f.feldNummer, static_cast<int32_t>(fields));
        ++fieldsPerType[f.formatTyp];
        records.insert(f.formatDaten);
        const std::string path = f.pfad;
        ++fieldsPerSection[path.substr(1, path.find('/', 1) - 1)];
    }
    EXPECT_EQ(fields, 228u);
    EXPECT_EQ(by::kFeldTabelle[228].formatTyp, 10);
    EXPECT_EQ(records.size(), 69u);
    EXPECT_EQ(fieldsPerType,
              (std::map<int, int>{{0, 79}, {1, 95}, {2, 4}, {4, 7}, {5, 1}, {6, 9}, {7, 28}, {9, 5}}));
    EXPECT_EQ(fieldsPerSection, (std::map<std::string, int>{
                                    {"GW1", 83}, {"GW2", 58}, {"GW3", 17}, {"GW3A", 50}, {"Vorsatz", 20}}));
    EXPECT_EQ(by::kZeichenBereichAnzahl, 16u);
    EXPECT_EQ(by::kZeichenBereiche[0].first, 10);
    EXPECT_EQ(by::kZeichenBereiche[15].first, 8364);
}

TEST(GrundsteuerBYTables, ContainersAndFields) {
    struct Row {
        std::string path;
        int32_t maxIndex;
        std::string keyFields;
    };
    for (const Row& r : std::vector<Row>{
             {"/GW1/Eigentuemer", 999, "Beteiligter"},
             {"/GW1/BayGrSt_4", 1, ""},
             {"/GW2/Ang_Grund/Aufstellung", 99999, ""},
             {"/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur", 99999, "FlurstueckNr"},
             {"/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck", 99, ""},
             {"/GW2/Ang_Wohn/Ang_WohnEinz", 99999, ""},
             {"/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar", 99, ""},
             {"/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung", 99, ""},
             {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck", 99999, "FlurstueckNr"},
             {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung", 99, ""},
             {"/Vorsatz/Rueckuebermittlung", 1, ""}}) {
        const qr::ContainerEintrag* c = container(r.path);
        ASSERT_NE(c, nullptr) << r.path;
        EXPECT_EQ(c->maxIndex, r.maxIndex) << r.path;
        EXPECT_EQ(c->indexFelder, r.keyFields) << r.path;
    }
    EXPECT_EQ(container("/GW1/Gemarkungen"), nullptr);

    EXPECT_STREQ(field("FlurstueckNr_0")->pfad,
                 "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/FlurstueckNr");
    EXPECT_STREQ(field("FlurstueckNr_1")->pfad,
                 "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr");
    std::vector<std::string> keyFields, transient, annotated, inserted;
    for (const qr::FeldEintrag* f = by::kFeldTabelle; f->pfad; ++f) {
        if (f->indexField)
            keyFields.push_back(f->uniqueName);
        if (f->transientField)
            transient.push_back(f->uniqueName);
        if (f->annotationen)
            annotated.push_back(f->uniqueName);
        if (std::string(f->eingefuegtKennzeichen) == "J")
            inserted.push_back(f->uniqueName);
    }
    EXPECT_EQ(keyFields, (std::vector<std::string>{"Beteiligter", "FlurstueckNr_0", "FlurstueckNr_1"}));
    EXPECT_EQ(transient, (std::vector<std::string>{"Bundesfinanzamtsnummer"}));
    EXPECT_EQ(annotated, (std::vector<std::string>{"StNr", "ID", "IDEhefrau"}));
    EXPECT_EQ(inserted,
              (std::vector<std::string>{"Ordnungsbegriff", "TeleNummer", "Bundesfinanzamtsnummer"}));
    EXPECT_EQ(field("E7401311"), nullptr);
    EXPECT_EQ(field("AdresseRueckuebermittlung")->feldNummer, 227);

    // Print positions: the third unbuilt-land entry, none past the fifteenth; the uses of a parcel.
    const qr::FeldEintrag* land = field("E7440501");
    ASSERT_EQ(land->sbKzAnzahl, 15u);
    EXPECT_EQ(std::vector<int32_t>(land->sbKz[2].indices, land->sbKz[2].indices + 5),
              (std::vector<int32_t>{1, 1, 3, -1, -1}));
    EXPECT_STREQ(land->sbKz[2].sbKz, "23");
    EXPECT_STREQ(land->sbKz[2].zusatz, "37");
    EXPECT_STREQ(land->sbKz[14].zusatz, "73");
    const qr::FeldEintrag* use = field("E7402121");
    ASSERT_EQ(use->sbKzAnzahl, 8u);
    for (std::size_t k = 0; k < 8; ++k) {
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

TEST(GrundsteuerBYProperties, AnswersItsConstantsWithTheirTypes) {
    EXPECT_EQ(boost::any_cast<std::string>(by::getFormProperty("Datenart")), "GrundsteuerBY");
    EXPECT_EQ(boost::any_cast<std::string>(by::getFormProperty("AppVersion")), "2");
    EXPECT_EQ(boost::any_cast<std::string>(by::getFormProperty("Version")), "44.0");
    EXPECT_EQ(boost::any_cast<std::string>(by::getFormProperty("Anwendung")), "nubo");
    EXPECT_EQ(boost::any_cast<std::string>(by::getFormProperty("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<char>(by::getFormProperty("Dezimaltrenner")), ',');
    EXPECT_EQ(boost::any_cast<bool>(by::getFormProperty("VZbasiert")), false);
    EXPECT_EQ(boost::any_cast<bool>(by::getFormProperty("Z94DV")), true);
    EXPECT_TRUE(by::getFormProperty("VZ").empty());
    for (const std::string key : {"datenart", "Version ", "", "VZ "}) {
        try {
            by::getFormProperty(key);
            ADD_FAILURE() << key;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
        }
    }
}

TEST(GrundsteuerBYTableCache, HoldsTheSharedMunicipalityTable) {
    qr::ITableCache* cache = by::getTableCacheInstance();
    EXPECT_EQ(cache, by::getTableCacheInstance());
    EXPECT_NE(cache, nubo_grundsteuerwert_2::getTableCacheInstance());
    EXPECT_EQ(cache->tabellen, nubo_grundsteuerwert_2::getTableCacheInstance()->tabellen);
    const auto& table = cache->getTabelle("gemarkungen");
    EXPECT_EQ(table.size(), 5u);
    const auto& gemeinden = table.at("Gemeinde");
    const auto& gemarkungen = table.at("Gemarkung");
    bool aurau = false;
    for (std::size_t i = 0; i < gemeinden.size(); ++i)
        aurau = aurau || (gemeinden[i] == "Abenberg" && gemarkungen[i] == "Aurau" &&
                          table.at("Bundesland")[i] == "BY");
    EXPECT_TRUE(aurau);
    EXPECT_EQ(table.at("Gemarkungsnummer").front(), "012001");
}

TEST(GrundsteuerBYMeta, ModelFromTheTables) {
    qr::IMetaDatenartVZApp* meta = by::getMetaInstance();
    EXPECT_EQ(meta, by::getMetaInstance());
    EXPECT_EQ(meta->getName(), "nubo_GrundsteuerBY_2_54.0.1");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Datenart")), "GrundsteuerBY");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Version")), "44.0");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("jXMLRootElementName")), "E88");
    EXPECT_NE(boost::any_cast<std::string>(meta->getWert("DVLNamespace"))
                  .find("/quarin/quarinerklaerung/grundsteuerby/e88/v2"),
              std::string::npos);
    EXPECT_TRUE(meta->getWert("VZ").empty());
    const auto& top =
        boost::any_cast<const std::vector<const qr::IMetaContainer*>&>(meta->getWert("ContainerListe"));
    std::vector<std::string> names;
    for (const auto* c : top)
        names.push_back(c->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"GW1", "GW2", "GW3", "GW3A", "Vorsatz"}));
}

// The display text of a code of a field's value list.
std::string displayText(const std::string& fieldId, const std::string& code) {
    const auto& model = static_cast<by::Meta_nubo_grundsteuerby_2*>(by::getMetaInstance())->model();
    const qr::IFormatDefinition* format = model.getFormatDefinition(fieldId);
    const auto& codes =
        boost::any_cast<const std::vector<std::string>&>(format->getParameter("EnumerationWerte"));
    const auto& texts = boost::any_cast<const std::vector<std::string>&>(
        format->getParameter("EnumerationOberflaechenwerte"));
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code)
            return texts.at(i);
    return "(kein Code " + code + ")";
}

TEST(GrundsteuerBYMeta, ValueListsWithTheirDisplayTexts) {
    EXPECT_EQ(displayText("E7404530", "660"), "Afghanistan");
    EXPECT_EQ(displayText("E7404530", "600"), "Zypern");
    EXPECT_EQ(displayText("E7404530", "000"), "(kein Code 000)");
    EXPECT_EQ(displayText("E7440510", "15"), displayText("E7401362", "15"));
    EXPECT_EQ(displayText("E7422003", "07").substr(0, 46), "07 Die Voraussetzungen der Nummern 1 (Wohnteil");
    EXPECT_EQ(displayText("Bundesland_GW3", "BY"), "Bayern");
    EXPECT_EQ(displayText("E7404610", "19"), "Zwangsverwalter");
    EXPECT_EQ(displayText("E7402121", "34"), "34 Wirtschaftsgebäude sonstiger Nebenbetriebe");
    EXPECT_EQ(displayText("Vorgang", "01"), "Veranlagung");
}

}  // namespace
