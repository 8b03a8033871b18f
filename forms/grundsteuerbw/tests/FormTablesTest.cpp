#include "BwTestSupport.h"
#include "grundsteuerbw/FormProperties.h"
#include "grundsteuerbw/MetaTables.h"
#include "grundsteuerbw/Meta_nubo_grundsteuerbw_2.h"
#include "grundsteuerbw/T_nubo_grundsteuerbw_2.h"
#include "grundsteuerwert/T_nubo_grundsteuerwert_2.h"
#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaFeld.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/values/IFormatDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace bw = nubo_grundsteuerbw_2;
namespace qr = quarinrules_54_0;

const qr::FeldEintrag* field(const std::string& id) {
    for (const qr::FeldEintrag* f = bw::kFeldTabelle; f->pfad; ++f)
        if (id == f->uniqueName)
            return f;
    return nullptr;
}

TEST(GrundsteuerBWTables, GeneratedTablesHoldTheCounts) {
    std::size_t containers = 0;
    while (bw::kContainerTabelle[containers].pfad)
        ++containers;
    EXPECT_EQ(containers, 50u);
    std::size_t fields = 0;
    std::map<int, int> fieldsPerType;
    std::map<std::string, int> fieldsPerSection;
    std::map<const void*, int> records;  // format record -> format type
    std::set<const void*> listRecords;
    for (; bw::kFeldTabelle[fields].pfad; ++fields) {
        const qr::FeldEintrag& f = bw::kFeldTabelle[fields];
        EXPECT_EQ(f.feldNummer, static_cast<int32_t>(fields));
        ++fieldsPerType[f.formatTyp];
        const std::string path = f.pfad;
        ++fieldsPerSection[path.substr(1, path.find('/', 1) - 1)];
        records[f.formatDaten] = f.formatTyp;
        if (f.formatTyp == 7)
            listRecords.insert(f.formatDaten);
    }
    EXPECT_EQ(fields, 204u);
    EXPECT_EQ(bw::kFeldTabelle[204].formatTyp, 10);
    EXPECT_EQ(fieldsPerType,
              (std::map<int, int>{{0, 69}, {1, 87}, {2, 2}, {4, 8}, {5, 1}, {6, 9}, {7, 25}, {9, 3}}));
    EXPECT_EQ(fieldsPerSection,
              (std::map<std::string, int>{
                  {"GW1", 89}, {"GW2", 17}, {"GW3", 18}, {"GW3A", 50}, {"GW4", 10}, {"Vorsatz", 20}}));
    std::map<int, int> recordsPerType;
    for (const auto& [record, type] : records)
        ++recordsPerType[type];
    EXPECT_EQ(recordsPerType,
              (std::map<int, int>{{0, 14}, {1, 24}, {2, 1}, {4, 1}, {5, 1}, {6, 6}, {7, 20}, {9, 3}}));
    EXPECT_EQ(listRecords.size(), 20u);
    EXPECT_EQ(bw::kFormatAnzahl, 70u);
    EXPECT_EQ(bw::kZeichenBereichAnzahl, 16u);
    EXPECT_EQ(bw::kZeichenBereiche[0].first, 10);
    EXPECT_EQ(bw::kZeichenBereiche[15].first, 8364);
}

TEST(GrundsteuerBWTables, KeyFieldsMarksAndLevels) {
    std::vector<std::string> keyFields, transient, annotated, joined, areas;
    int withoutPrintPosition = 0;
    for (const qr::FeldEintrag* f = bw::kFeldTabelle; f->pfad; ++f) {
        if (f->indexField)
            keyFields.push_back(f->uniqueName);
        if (f->transientField)
            transient.push_back(f->uniqueName);
        if (f->annotationen)
            annotated.push_back(f->uniqueName);
        if (std::string(f->eingefuegtKennzeichen) == "J")
            joined.push_back(f->uniqueName);
        if (std::string(f->sonderdruck) == "ha/a/m")
            areas.push_back(f->uniqueName);
        if (f->sbKzAnzahl == 0)
            ++withoutPrintPosition;
    }
    EXPECT_EQ(keyFields, (std::vector<std::string>{"Beteiligter", "FlurstueckNr"}));
    EXPECT_EQ(transient, (std::vector<std::string>{"Bundesfinanzamtsnummer"}));
    EXPECT_EQ(annotated, (std::vector<std::string>{"StNr", "ID", "IDEhefrau"}));
    EXPECT_EQ(joined, (std::vector<std::string>{"Ordnungsbegriff", "TeleNummer", "Bundesfinanzamtsnummer"}));
    EXPECT_EQ(areas, (std::vector<std::string>{"E7402115", "E7402122", "E7402124", "E7402211", "E7402212",
                                               "E7402213", "E7450401"}));
    EXPECT_EQ(withoutPrintPosition, 57);
    EXPECT_STREQ(bw::kFeldTabelle[0].uniqueName, "E7401311");
    EXPECT_STREQ(bw::kFeldTabelle[203].uniqueName, "AdresseRueckuebermittlung");
    // The main form's group GW4 is not the section GW4.
    EXPECT_STREQ(field("E7411801")->pfad, "/GW1/GW4/E7411801");
    EXPECT_STREQ(field("E7401362")->pfad, "/GW4/Befreiung/Gesamt/E7401362");
    EXPECT_EQ(field("E7401141")->hierarchyLevel4UsbMapping, 2);
    EXPECT_EQ(field("E7404510")->hierarchyLevel4UsbMapping, 1);
    EXPECT_EQ(field("E7402121")->hierarchyLevel4UsbMapping, 3);
    EXPECT_EQ(field("E7440202")->hierarchyLevel4UsbMapping, 4);
    EXPECT_EQ(field("E7403165")->hierarchyLevel4UsbMapping, 2);
    EXPECT_EQ(field("E7402118")->hierarchyLevel4UsbMapping, -1);
    EXPECT_EQ(field("E7410704")->sbKzAnzahl, 0);
    EXPECT_EQ(field("Beteiligter")->formatDaten, field("FlurstueckNr")->formatDaten);
}

const qr::MetaContainer& container(const std::string& path) {
    const qr::MetaContainer* c = bw::test::model().getMetaContainer(path);
    if (!c)
        throw std::logic_error("no container " + path);
    return *c;
}

TEST(GrundsteuerBWMeta, MaxIndicesOfTheRepeatedGroups) {
    struct Case {
        std::string path;
        qr::MaxIndexVector maxIndices;
        std::string keyFields;
    };
    const std::string parcels = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck";
    for (const Case& c :
         std::vector<Case>{{"/GW1/Eigentuemer", {1, 999}, "Beteiligter"},
                           {"/GW1/Eigentuemer/Anteil", {1, 999, 1}, ""},
                           {"/GW1/Gemarkungen/Gemarkung", {1, 1, 9999}, ""},
                           {"/GW2/Ang_Grund", {1, 2}, ""},
                           {"/GW3/Ang_Grundsteuerwert", {1, 99999}, ""},
                           {parcels, {1, 99999, 1, 99999}, "FlurstueckNr"},
                           {parcels + "/Nutzung", {1, 99999, 1, 99999, 99}, ""},
                           {"/GW4/Befreiung/Abgrenzbar/Grundbesitz/Einz", {1, 1, 1, 1, 99}, ""},
                           {"/GW4/Verguenstigung/Teil", {1, 1, 99999}, ""},
                           {"/Vorsatz/Rueckuebermittlung", {1, 1}, ""}}) {
        EXPECT_EQ(boost::any_cast<qr::MaxIndexVector>(container(c.path).getWert("MaxIndices")), c.maxIndices)
            << c.path;
        const qr::ContainerEintrag* row = bw::kContainerTabelle;
        while (row->pfad && c.path != row->pfad)
            ++row;
        ASSERT_NE(row->pfad, nullptr) << c.path;
        EXPECT_EQ(row->indexFelder, c.keyFields) << c.path;
    }
}

// The Sachbereich and Kennzahl the meta model answers for a field at an index path (one index per level,
// the field's line last), as the print reads them.
std::string sbKz(const std::string& id, const std::vector<int>& indices) {
    const qr::MetaFeld* f = bw::test::model().getMetaFeldByUniqueName(id);
    EXPECT_NE(f, nullptr) << id;
    if (!f)
        return "";
    const std::string& area = f->getSbKzEintrag(indices, "");
    return area.empty() ? "" : area + "/" + f->getSbKzZusatz(indices, "");
}

TEST(GrundsteuerBWMeta, PrintPositions) {
    struct Case {
        std::string field;
        std::vector<int> indices;
        std::string sbKz;
    };
    const std::vector<Case> cases{
        {"E7401311", {1, 1, 1}, "13/11"},
        {"E7404510", {1, 1, 1}, "45/10"},
        // Every owner answers the first owner's entries.
        {"E7404510", {1, 999, 1}, "45/10"},
        {"E7415101", {1, 2, 1, 1}, "46/10"},
        {"E7401141", {1, 1, 7, 1}, "33/11"},
        {"E7410704", {1, 1, 1, 1}, ""},
        // Use i of a parcel of the first municipality block: Kennzahl 21 + 10 (i - 1), up to use 8.
        {"E7402121", {1, 1, 1, 1, 1, 1}, "21/21"},
        {"E7402121", {1, 1, 1, 5, 3, 1}, "21/41"},
        {"E7402122", {1, 1, 1, 2, 8, 1}, "21/92"},
        {"E7402121", {1, 1, 1, 1, 9, 1}, ""},
        {"E7402121", {1, 2, 1, 1, 3, 1}, ""},
        {"E7402118", {1, 1, 1, 1}, "21/18"},
        {"E7402118", {1, 2, 1, 1}, ""},
        {"E7402250", {1, 1, 1}, "22/25"},
        {"E7440202", {1, 1, 1, 1, 1, 1}, ""},
    };
    for (const Case& c : cases) {
        std::string indices;
        for (int i : c.indices)
            indices += std::to_string(i) + " ";
        EXPECT_EQ(sbKz(c.field, c.indices), c.sbKz) << c.field << " " << indices;
    }
}

TEST(GrundsteuerBWProperties, AnswersItsConstantsWithTheirTypes) {
    EXPECT_EQ(boost::any_cast<std::string>(bw::getFormProperty("Datenart")), "GrundsteuerBW");
    EXPECT_EQ(boost::any_cast<std::string>(bw::getFormProperty("AppVersion")), "2");
    EXPECT_EQ(boost::any_cast<std::string>(bw::getFormProperty("Version")), "44.0");
    EXPECT_EQ(boost::any_cast<std::string>(bw::getFormProperty("Anwendung")), "nubo");
    EXPECT_EQ(boost::any_cast<std::string>(bw::getFormProperty("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<char>(bw::getFormProperty("Dezimaltrenner")), ',');
    EXPECT_EQ(boost::any_cast<bool>(bw::getFormProperty("VZbasiert")), false);
    EXPECT_EQ(boost::any_cast<bool>(bw::getFormProperty("Z94DV")), true);
    EXPECT_TRUE(bw::getFormProperty("VZ").empty());
    for (const std::string key : {"datenart", "Version ", "vz", "", "SValue"}) {
        try {
            bw::getFormProperty(key);
            ADD_FAILURE() << key;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
        }
    }
}

TEST(GrundsteuerBWTableCache, HoldsTheShippedMunicipalityTable) {
    qr::ITableCache* cache = bw::getTableCacheInstance();
    EXPECT_EQ(cache, bw::getTableCacheInstance());
    EXPECT_NE(cache, nubo_grundsteuerwert_2::getTableCacheInstance());
    EXPECT_EQ(cache->tabellen, nubo_grundsteuerwert_2::getTableCacheInstance()->tabellen);
    EXPECT_EQ(cache->getTabelle("gemarkungen").size(), 5u);
}

TEST(GrundsteuerBWMeta, ModelFromTheTables) {
    qr::IMetaDatenartVZApp* meta = bw::getMetaInstance();
    EXPECT_EQ(meta, bw::getMetaInstance());
    EXPECT_EQ(meta->getName(), "nubo_GrundsteuerBW_2_54.0.1");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Datenart")), "GrundsteuerBW");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Version")), "44.0");
    EXPECT_FALSE(boost::any_cast<bool>(meta->getWert("VZbasiert")));
    EXPECT_TRUE(boost::any_cast<bool>(meta->getWert("IndexFields")));
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("jXMLRootElementName")), "E88");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("jXMLSchemaSpecificationVersion")), "2.0");
    EXPECT_NE(boost::any_cast<std::string>(meta->getWert("DVLNamespace"))
                  .find("/quarin/quarinerklaerung/grundsteuerbw/e88/v2"),
              std::string::npos);
    EXPECT_TRUE(meta->getWert("VZ").empty());
    const auto& top =
        boost::any_cast<const std::vector<const qr::IMetaContainer*>&>(meta->getWert("ContainerListe"));
    std::vector<std::string> names;
    for (const auto* c : top)
        names.push_back(c->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"GW1", "GW2", "GW3", "GW3A", "GW4", "Vorsatz"}));
}

// A format parameter of a field's definition, as the print and the select lists read it.
const boost::any& parameter(const std::string& fieldId, const std::string& key) {
    static const boost::any none;
    const qr::IFormatDefinition* format = bw::test::model().getFormatDefinition(fieldId);
    EXPECT_NE(format, nullptr) << fieldId;
    return format ? format->getParameter(key) : none;
}

const std::vector<std::string>& codes(const std::string& fieldId) {
    return boost::any_cast<const std::vector<std::string>&>(parameter(fieldId, "EnumerationWerte"));
}

TEST(GrundsteuerBWMeta, ValueLists) {
    EXPECT_EQ(boost::any_cast<std::string>(parameter("Bundesland_GW3", "SValue")), "BW");
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7401311", "SValue")), "1");
    EXPECT_EQ(codes("E7401311"), (std::vector<std::string>{"1", "2", "4"}));
    EXPECT_EQ(codes("E7401310"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(codes("E7410704"), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_EQ(codes("E7404630").size(), 249u);
    EXPECT_EQ(codes("E7404630").front(), "660");
    EXPECT_EQ(codes("E7404630").back(), "600");
    EXPECT_EQ(codes("E7434402"), codes("E7404630"));
    EXPECT_EQ(std::count(codes("E7404630").begin(), codes("E7404630").end(), "000"), 0);
    EXPECT_EQ(codes("E7401340").front(), "0");
    EXPECT_EQ(codes("E7403163").front(), "0");
    EXPECT_EQ(codes("E7403165").front(), "0");
    for (const std::string id : {"E7401362", "E7440301", "E7440401"})
        EXPECT_EQ(std::count(codes(id).begin(), codes(id).end(), "0"), 0) << id;
    EXPECT_EQ(codes("E7402121").size(), 34u);
    EXPECT_EQ(codes("E7440504"), (std::vector<std::string>{"6", "16", "17", "18"}));
    EXPECT_EQ(codes("Vorgang"), (std::vector<std::string>{"01"}));
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7403011", "Feldtyp")), "GeldBetragMitCent");
    EXPECT_EQ(boost::any_cast<std::string>(parameter("Vorgang", "Fehlertext")),
              "Bei der Datenart 'Grundsteuerwert' ist im Feld '$Feld$' nur der Wert \"01\" zulässig.");
}

}  // namespace
