#include "HhTestSupport.h"
#include "grundsteuerhh/FormProperties.h"
#include "grundsteuerhh/MetaTables.h"
#include "grundsteuerhh/Meta_nubo_grundsteuerhh_2.h"
#include "grundsteuerhh/T_nubo_grundsteuerhh_2.h"
#include "grundsteuerwert/T_nubo_grundsteuerwert_2.h"
#include "rules/meta/MetaFeld.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/values/IFormatDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace hh = nubo_grundsteuerhh_2;
namespace qr = quarinrules_54_0;

const qr::ContainerEintrag* container(const std::string& path) {
    for (const qr::ContainerEintrag* c = hh::kContainerTabelle; c->pfad; ++c)
        if (path == c->pfad)
            return c;
    return nullptr;
}

const qr::FeldEintrag* field(const std::string& id) {
    for (const qr::FeldEintrag* f = hh::kFeldTabelle; f->pfad; ++f)
        if (id == f->uniqueName)
            return f;
    return nullptr;
}

TEST(GrundsteuerHHTables, GeneratedTablesHoldTheCounts) {
    std::size_t containers = 0, repeated = 0;
    for (; hh::kContainerTabelle[containers].pfad; ++containers)
        if (hh::kContainerTabelle[containers].maxIndex > 1)
            ++repeated;
    EXPECT_EQ(containers, 60u);
    EXPECT_EQ(repeated, 10u);
    std::size_t fields = 0;
    std::map<int, int> fieldsPerType;
    std::map<std::string, int> fieldsPerSection;
    std::set<std::pair<std::vector<std::string>, std::vector<std::string>>> valueLists;  // codes, labels
    std::size_t listRecords = 0;
    for (; hh::kFeldTabelle[fields].pfad; ++fields) {
        const qr::FeldEintrag& f = hh::kFeldTabelle[fields];
        EXPECT_EQ(f.feldNummer, static_cast<int32_t>(fields));
        ++fieldsPerType[f.formatTyp];
        const std::string path = f.pfad;
        ++fieldsPerSection[path.substr(1, path.find('/', 1) - 1)];
        if (f.formatTyp == 7) {
            const auto* r = static_cast<const qr::FormatDatenEnumeration*>(f.formatDaten);
            std::vector<std::string> codes, labels;
            for (std::size_t i = 0; r->werte[i]; ++i) {
                codes.push_back(r->werte[i]);
                labels.push_back(r->oberflaechenwerte[i]);
            }
            valueLists.emplace(codes, labels);
        }
    }
    std::set<const void*> enumerationRecords;
    for (std::size_t i = 0; i < fields; ++i)
        if (hh::kFeldTabelle[i].formatTyp == 7)
            enumerationRecords.insert(hh::kFeldTabelle[i].formatDaten);
    listRecords = enumerationRecords.size();
    EXPECT_EQ(fields, 225u);
    EXPECT_EQ(hh::kFeldTabelle[225].formatTyp, 10);
    EXPECT_EQ(fieldsPerType,
              (std::map<int, int>{{0, 79}, {1, 93}, {2, 4}, {4, 7}, {5, 1}, {6, 9}, {7, 27}, {9, 5}}));
    EXPECT_EQ(fieldsPerSection, (std::map<std::string, int>{
                                    {"GW1", 82}, {"GW2", 56}, {"GW3", 17}, {"GW3A", 50}, {"Vorsatz", 20}}));
    // 17 enumeration records over 16 value lists: E9 and E11 share theirs under two error texts.
    EXPECT_EQ(valueLists.size(), 16u);
    EXPECT_EQ(listRecords, 17u);
    EXPECT_EQ(hh::kFormatAnzahl, 69u);
    EXPECT_EQ(hh::kZeichenBereichAnzahl, 16u);
    EXPECT_EQ(hh::kZeichenBereiche[0].first, 10);
    EXPECT_EQ(hh::kZeichenBereiche[15].first, 8364);
}

TEST(GrundsteuerHHTables, ContainersAndFields) {
    struct Row {
        std::string path;
        int32_t maxIndex;
        std::string keyFields;
    };
    const std::string parcels = "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur";
    for (const Row& r :
         std::vector<Row>{{"/GW1/Eigentuemer", 999, "Beteiligter"},
                          {parcels, 99999, "FlurstueckNr"},
                          {parcels + "/Unbebautes_Grundstueck", 99, ""},
                          {parcels + "/Bebautes_Grundstueck", 99, ""},
                          {"/GW2/Ang_Wohn/Ang_WohnEinz", 99999, ""},
                          {"/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung", 99, ""},
                          {"/GW3/Ang_Grundsteuerwert", 99999, ""},
                          {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck", 99999, "FlurstueckNr"},
                          {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung", 99, ""},
                          {"/Vorsatz/Rueckuebermittlung", 1, ""}}) {
        const qr::ContainerEintrag* c = container(r.path);
        ASSERT_NE(c, nullptr) << r.path;
        EXPECT_EQ(c->maxIndex, r.maxIndex) << r.path;
        EXPECT_EQ(c->indexFelder, r.keyFields) << r.path;
    }
    EXPECT_EQ(container("/GW2/Ang_Grund/Gemarkungen"), nullptr);

    std::vector<std::string> keyFields, transient, annotated, joined, areas;
    for (const qr::FeldEintrag* f = hh::kFeldTabelle; f->pfad; ++f) {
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
    }
    EXPECT_EQ(keyFields, (std::vector<std::string>{"Beteiligter", "FlurstueckNr_0", "FlurstueckNr_1"}));
    EXPECT_EQ(transient, (std::vector<std::string>{"Bundesfinanzamtsnummer"}));
    EXPECT_EQ(annotated, (std::vector<std::string>{"Aktenzeichen", "ID", "IDEhefrau"}));
    EXPECT_EQ(joined, (std::vector<std::string>{"Ordnungsbegriff", "TeleNummer", "Bundesfinanzamtsnummer"}));
    EXPECT_EQ(areas.size(), 7u);
    // Two fields share the payload name "FlurstueckNr".
    EXPECT_STREQ(field("FlurstueckNr_0")->pfad, (parcels + "/FlurstueckNr").c_str());
    EXPECT_STREQ(field("FlurstueckNr_1")->pfad,
                 "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr");
    EXPECT_EQ(field("E7401314"), nullptr);
    EXPECT_STREQ(field("E7423562")->vordruckZeilennummer, "6a");
    EXPECT_EQ(field("E7404510")->hierarchyLevel4UsbMapping, 1);
    EXPECT_EQ(field("E7445502")->hierarchyLevel4UsbMapping, 2);
    EXPECT_EQ(field("E7402121")->hierarchyLevel4UsbMapping, 3);
    EXPECT_EQ(field("E7440501")->hierarchyLevel4UsbMapping, 4);
    EXPECT_EQ(field("E7402118")->hierarchyLevel4UsbMapping, -1);
    EXPECT_EQ(field("FlurstueckNr_0")->hierarchyLevel4UsbMapping, -1);
}

// The Sachbereich and Kennzahl the meta model answers for a field at an index path (one index per level,
// the field's line last), as the print reads them.
std::string sbKz(const std::string& id, const std::vector<int>& indices) {
    const qr::MetaFeld* f = hh::test::model().getMetaFeldByUniqueName(id);
    EXPECT_NE(f, nullptr) << id;
    if (!f)
        return "";
    const std::string& area = f->getSbKzEintrag(indices, "");
    return area.empty() ? "" : area + "/" + f->getSbKzZusatz(indices, "");
}

TEST(GrundsteuerHHMeta, PrintPositions) {
    struct Case {
        std::string field;
        std::vector<int> indices;
        std::string sbKz;
    };
    const std::vector<Case> cases{
        {"E7401313", {1, 1, 1}, "13/13"},
        {"E7404510", {1, 1, 1}, "45/10"},
        // The owners beyond the first answer the first owner's entries.
        {"E7404510", {1, 2, 1}, "45/10"},
        // Part i of every parcel: Kennzahl 31 + 3 (i - 1), up to part 15.
        {"E7440501", {1, 1, 1, 1, 1, 1, 1}, "23/31"},
        {"E7440501", {1, 1, 1, 1, 7, 15, 1}, "23/73"},
        {"E7440501", {1, 1, 1, 1, 1, 16, 1}, ""},
        {"E7445502", {1, 1, 1, 19, 1}, "37/83"},
        // No repetition level: only the first occurrence of the group answers.
        {"E7402118", {1, 1, 1, 1}, "21/18"},
        {"E7402118", {1, 2, 1, 1}, ""},
        {"Beteiligter", {1, 1, 1}, ""},
    };
    for (const Case& c : cases) {
        std::string indices;
        for (int i : c.indices)
            indices += std::to_string(i) + " ";
        EXPECT_EQ(sbKz(c.field, c.indices), c.sbKz) << c.field << " " << indices;
    }
}

TEST(GrundsteuerHHProperties, AnswersItsConstantsWithTheirTypes) {
    EXPECT_EQ(boost::any_cast<std::string>(hh::getFormProperty("Datenart")), "GrundsteuerHH");
    EXPECT_EQ(boost::any_cast<std::string>(hh::getFormProperty("AppVersion")), "2");
    EXPECT_EQ(boost::any_cast<std::string>(hh::getFormProperty("Version")), "43.0");
    EXPECT_EQ(boost::any_cast<std::string>(hh::getFormProperty("Anwendung")), "nubo");
    EXPECT_EQ(boost::any_cast<std::string>(hh::getFormProperty("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<char>(hh::getFormProperty("Dezimaltrenner")), ',');
    EXPECT_EQ(boost::any_cast<bool>(hh::getFormProperty("VZbasiert")), false);
    EXPECT_EQ(boost::any_cast<bool>(hh::getFormProperty("Z94DV")), true);
    EXPECT_TRUE(hh::getFormProperty("VZ").empty());
    for (const std::string key : {"datenart", "Version ", "vz", "", "SValue"}) {
        try {
            hh::getFormProperty(key);
            ADD_FAILURE() << key;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
        }
    }
}

TEST(GrundsteuerHHTableCache, HoldsTheShippedMunicipalityTable) {
    qr::ITableCache* cache = hh::getTableCacheInstance();
    EXPECT_EQ(cache, hh::getTableCacheInstance());
    EXPECT_NE(cache, nubo_grundsteuerwert_2::getTableCacheInstance());
    EXPECT_EQ(cache->tabellen, nubo_grundsteuerwert_2::getTableCacheInstance()->tabellen);
    EXPECT_EQ(cache->getTabelle("gemarkungen").size(), 5u);
}

TEST(GrundsteuerHHMeta, ModelFromTheTables) {
    qr::IMetaDatenartVZApp* meta = hh::getMetaInstance();
    EXPECT_EQ(meta, hh::getMetaInstance());
    EXPECT_EQ(meta->getName(), "nubo_GrundsteuerHH_2_54.0.1");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Datenart")), "GrundsteuerHH");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Version")), "43.0");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("jXMLRootElementName")), "E88");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("jXMLSchemaSpecificationVersion")), "2.0");
    EXPECT_NE(boost::any_cast<std::string>(meta->getWert("DVLNamespace"))
                  .find("/quarin/quarinerklaerung/grundsteuerhh/e88/v2"),
              std::string::npos);
    EXPECT_NE(
        boost::any_cast<std::string>(meta->getWert("AnhaengeNamespace")).find("/quarin/anhaenge/complex/v1"),
        std::string::npos);
    EXPECT_TRUE(meta->getWert("VZ").empty());
    const auto& top =
        boost::any_cast<const std::vector<const qr::IMetaContainer*>&>(meta->getWert("ContainerListe"));
    std::vector<std::string> names;
    for (const auto* c : top)
        names.push_back(c->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"GW1", "GW2", "GW3", "GW3A", "Vorsatz"}));
}

// A format parameter of a field's definition, as the print and the select lists read it.
const boost::any& parameter(const std::string& fieldId, const std::string& key) {
    static const boost::any none;
    const qr::IFormatDefinition* format = hh::test::model().getFormatDefinition(fieldId);
    EXPECT_NE(format, nullptr) << fieldId;
    return format ? format->getParameter(key) : none;
}

TEST(GrundsteuerHHMeta, ValueLists) {
    EXPECT_EQ(boost::any_cast<std::string>(parameter("Bundesland_GW3", "SValue")), "HH");
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7401313", "SValue")), "1");
    for (const std::string id : {"E7401362", "E7404510", "E7402121"}) {
        const boost::any value = parameter(id, "SValue");
        EXPECT_TRUE(value.empty() || boost::any_cast<std::string>(value).empty()) << id;
    }
    const auto& countries =
        boost::any_cast<const std::vector<std::string>&>(parameter("E7404630", "EnumerationWerte"));
    ASSERT_EQ(countries.size(), 249u);
    EXPECT_EQ(countries.front(), "660");
    EXPECT_EQ(countries.back(), "600");
    EXPECT_EQ(std::count(countries.begin(), countries.end(), "000"), 0);
    // E9 and E11: one list, the second under an empty error text.
    EXPECT_EQ(boost::any_cast<const std::vector<std::string>&>(parameter("E7440510", "EnumerationWerte")),
              boost::any_cast<const std::vector<std::string>&>(parameter("E7401362", "EnumerationWerte")));
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7440510", "Fehlertext")), "");
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7440505", "Fehlertext")),
              "Bei der Nummer der Steuerbefreiung wurde ein ungültiger Wert angegeben.");
    EXPECT_EQ(boost::any_cast<const std::vector<std::string>&>(parameter("E7440504", "EnumerationWerte")),
              (std::vector<std::string>{"6", "16", "17", "18"}));
    // E10 and E12 differ in the label of "09" only.
    const auto& e10 = boost::any_cast<const std::vector<std::string>&>(
        parameter("E7440401", "EnumerationOberflaechenwerte"));
    const auto& e12 = boost::any_cast<const std::vector<std::string>&>(
        parameter("E7422003", "EnumerationOberflaechenwerte"));
    ASSERT_EQ(e10.size(), 9u);
    ASSERT_EQ(e12.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(e10.begin(), e10.end() - 1),
              std::vector<std::string>(e12.begin(), e12.end() - 1));
    EXPECT_NE(e12.back().find("Abatz. 4"), std::string::npos);
    EXPECT_EQ(e10.back().find("Abatz."), std::string::npos);
}

}  // namespace
