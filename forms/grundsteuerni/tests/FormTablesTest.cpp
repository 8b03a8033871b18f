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

namespace {

namespace ni = nubo_grundsteuerni_2;
namespace qr = quarinrules_54_0;

const qr::ContainerEintrag* container(const std::string& path) {
    for (const qr::ContainerEintrag* c = ni::kContainerTabelle; c->pfad; ++c)
        if (path == c->pfad)
            return c;
    return nullptr;
}

const qr::FeldEintrag* field(const std::string& id) {
    for (const qr::FeldEintrag* f = ni::kFeldTabelle; f->pfad; ++f)
        if (id == f->uniqueName)
            return f;
    return nullptr;
}

TEST(GrundsteuerNITables, GeneratedTablesHoldTheCounts) {
    std::size_t containers = 0;
    while (ni::kContainerTabelle[containers].pfad)
        ++containers;
    EXPECT_EQ(containers, 61u);
    std::size_t fields = 0;
    std::set<const void*> records;
    std::map<int, int> fieldsPerType;
    for (; ni::kFeldTabelle[fields].pfad; ++fields) {
        EXPECT_EQ(ni::kFeldTabelle[fields].feldNummer, static_cast<int32_t>(fields));
        ++fieldsPerType[ni::kFeldTabelle[fields].formatTyp];
        records.insert(ni::kFeldTabelle[fields].formatDaten);
    }
    EXPECT_EQ(fields, 231u);
    EXPECT_EQ(ni::kFeldTabelle[231].formatTyp, 10);
    EXPECT_EQ(records.size(), 74u);
    EXPECT_EQ(fieldsPerType,
              (std::map<int, int>{{0, 82}, {1, 95}, {2, 4}, {4, 7}, {5, 1}, {6, 9}, {7, 28}, {9, 5}}));
    EXPECT_EQ(ni::kZeichenBereichAnzahl, 16u);
    EXPECT_EQ(ni::kZeichenBereiche[15].first, 8364);
}

TEST(GrundsteuerNITables, ContainersAndFields) {
    struct Row {
        std::string path;
        int32_t maxIndex;
        std::string keyFields;
    };
    for (const Row& r : std::vector<Row>{
             {"/GW1/Eigentuemer", 999, "Beteiligter"},
             {"/GW2/Ang_Grund/Aufstellung", 99999, ""},
             {"/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur", 99999, "FlurstueckNr"},
             {"/GW2/Ang_Wohn/Ang_WohnEinz", 99999, ""},
             {"/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung", 99, ""},
             {"/GW2/Ang_Wohn", 1, ""},
             {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck", 99999, "FlurstueckNr"},
             {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung", 99, ""}}) {
        const qr::ContainerEintrag* c = container(r.path);
        ASSERT_NE(c, nullptr) << r.path;
        EXPECT_EQ(c->maxIndex, r.maxIndex) << r.path;
        EXPECT_EQ(c->indexFelder, r.keyFields) << r.path;
    }
    EXPECT_EQ(container("/GW2/Ang_Wohn/Garagen"), nullptr);

    EXPECT_STREQ(field("FlurstueckNr_0")->pfad,
                 "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/FlurstueckNr");
    EXPECT_STREQ(field("FlurstueckNr_1")->pfad,
                 "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr");
    std::vector<std::string> keyFields, transient, annotated;
    for (const qr::FeldEintrag* f = ni::kFeldTabelle; f->pfad; ++f) {
        if (f->indexField)
            keyFields.push_back(f->uniqueName);
        if (f->transientField)
            transient.push_back(f->uniqueName);
        if (f->annotationen)
            annotated.push_back(f->uniqueName);
    }
    EXPECT_EQ(keyFields, (std::vector<std::string>{"Beteiligter", "FlurstueckNr_0", "FlurstueckNr_1"}));
    EXPECT_EQ(transient, (std::vector<std::string>{"Bundesfinanzamtsnummer"}));
    EXPECT_EQ(annotated, (std::vector<std::string>{"StNr", "ID", "IDEhefrau"}));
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
    EXPECT_EQ(boost::any_cast<std::string>(ni::getFormProperty("Datenart")), "GrundsteuerNI");
    EXPECT_EQ(boost::any_cast<std::string>(ni::getFormProperty("AppVersion")), "2");
    EXPECT_EQ(boost::any_cast<std::string>(ni::getFormProperty("Version")), "45.0");
    EXPECT_EQ(boost::any_cast<std::string>(ni::getFormProperty("Anwendung")), "nubo");
    EXPECT_EQ(boost::any_cast<std::string>(ni::getFormProperty("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<char>(ni::getFormProperty("Dezimaltrenner")), ',');
    EXPECT_EQ(boost::any_cast<bool>(ni::getFormProperty("VZbasiert")), false);
    EXPECT_EQ(boost::any_cast<bool>(ni::getFormProperty("Z94DV")), true);
    EXPECT_TRUE(ni::getFormProperty("VZ").empty());
    for (const std::string key : {"DezimalTrenner", "Version ", "", "datenart"}) {
        try {
            ni::getFormProperty(key);
            ADD_FAILURE() << key;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
        }
    }
}

TEST(GrundsteuerNITableCache, HoldsTheFederalMunicipalityTable) {
    qr::ITableCache* cache = ni::getTableCacheInstance();
    EXPECT_EQ(cache, ni::getTableCacheInstance());
    EXPECT_NE(cache, nubo_grundsteuerwert_2::getTableCacheInstance());
    EXPECT_EQ(cache->tabellen, nubo_grundsteuerwert_2::getTableCacheInstance()->tabellen);
    EXPECT_EQ(cache->getTabelle("gemarkungen").size(), 5u);
}

TEST(GrundsteuerNIMeta, ModelFromTheTables) {
    qr::IMetaDatenartVZApp* meta = ni::getMetaInstance();
    EXPECT_EQ(meta, ni::getMetaInstance());
    EXPECT_EQ(meta->getName(), "nubo_GrundsteuerNI_2_54.0.1");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Datenart")), "GrundsteuerNI");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Version")), "45.0");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("jXMLRootElementName")), "E88");
    EXPECT_NE(boost::any_cast<std::string>(meta->getWert("DVLNamespace"))
                  .find("/quarin/quarinerklaerung/grundsteuerni/e88/v2"),
              std::string::npos);
    EXPECT_TRUE(meta->getWert("VZ").empty());
    const auto& top =
        boost::any_cast<const std::vector<const qr::IMetaContainer*>&>(meta->getWert("ContainerListe"));
    std::vector<std::string> names;
    for (const auto* c : top)
        names.push_back(c->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"GW1", "GW2", "GW3", "GW3A", "Vorsatz"}));
}

// The display texts of a code in the exemption and reduction lists, as the print and the select lists read
// them.
std::string displayText(const std::string& fieldId, const std::string& code) {
    const auto& model = static_cast<ni::Meta_nubo_grundsteuerni_2*>(ni::getMetaInstance())->model();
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
