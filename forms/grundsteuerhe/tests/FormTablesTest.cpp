#include "HeTestSupport.h"
#include "grundsteuerhe/FormProperties.h"
#include "grundsteuerhe/MetaTables.h"
#include "grundsteuerhe/Meta_nubo_grundsteuerhe_2.h"
#include "grundsteuerhe/T_nubo_grundsteuerhe_2.h"
#include "grundsteuerwert/T_nubo_grundsteuerwert_2.h"
#include "rules/meta/MetaFeld.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/values/IFormatDefinition.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace he = nubo_grundsteuerhe_2;
namespace qr = quarinrules_54_0;

const qr::ContainerEintrag* container(const std::string& path) {
    for (const qr::ContainerEintrag* c = he::kContainerTabelle; c->pfad; ++c)
        if (path == c->pfad)
            return c;
    return nullptr;
}

const qr::FeldEintrag* field(const std::string& id) {
    for (const qr::FeldEintrag* f = he::kFeldTabelle; f->pfad; ++f)
        if (id == f->uniqueName)
            return f;
    return nullptr;
}

TEST(GrundsteuerHETables, GeneratedTablesHoldTheCounts) {
    std::size_t containers = 0, repeated = 0;
    for (; he::kContainerTabelle[containers].pfad; ++containers)
        if (he::kContainerTabelle[containers].maxIndex > 1)
            ++repeated;
    EXPECT_EQ(containers, 47u);
    EXPECT_EQ(repeated, 7u);
    std::size_t fields = 0;
    std::map<int, int> fieldsPerType;
    std::map<std::string, int> fieldsPerSection;
    std::set<std::pair<std::vector<std::string>, std::vector<std::string>>> valueLists;  // codes, labels
    std::size_t listRecords = 0;
    for (; he::kFeldTabelle[fields].pfad; ++fields) {
        const qr::FeldEintrag& f = he::kFeldTabelle[fields];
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
        if (he::kFeldTabelle[i].formatTyp == 7)
            enumerationRecords.insert(he::kFeldTabelle[i].formatDaten);
    listRecords = enumerationRecords.size();
    EXPECT_EQ(fields, 201u);
    EXPECT_EQ(he::kFeldTabelle[201].formatTyp, 10);
    EXPECT_EQ(fieldsPerType,
              (std::map<int, int>{{0, 74}, {1, 83}, {2, 2}, {4, 6}, {5, 1}, {6, 9}, {7, 23}, {9, 3}}));
    EXPECT_EQ(fieldsPerSection, (std::map<std::string, int>{
                                    {"GW1", 86}, {"GW2", 27}, {"GW3", 18}, {"GW3A", 50}, {"Vorsatz", 20}}));
    // 14 value lists; two of them stand under two error texts each.
    EXPECT_EQ(valueLists.size(), 14u);
    EXPECT_EQ(listRecords, 16u);
    EXPECT_EQ(he::kZeichenBereichAnzahl, 16u);
    EXPECT_EQ(he::kZeichenBereiche[0].first, 10);
    EXPECT_EQ(he::kZeichenBereiche[15].first, 8364);
}

TEST(GrundsteuerHETables, ContainersAndFields) {
    struct Row {
        std::string path;
        int32_t maxIndex;
        std::string keyFields;
    };
    for (const Row& r :
         std::vector<Row>{{"/GW1/Eigentuemer", 999, "Beteiligter"},
                          {"/GW2/Ang_Grund/Gemarkungen", 99999, ""},
                          {"/GW2/Ang_Grund/Abgrenzbar/Einz", 15, ""},
                          {"/GW2/Ang_Wohn", 99999, ""},
                          {"/GW3/Ang_Grundsteuerwert", 99999, ""},
                          {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck", 99999, "FlurstueckNr"},
                          {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung", 99, ""},
                          {"/Vorsatz/Rueckuebermittlung", 1, ""}}) {
        const qr::ContainerEintrag* c = container(r.path);
        ASSERT_NE(c, nullptr) << r.path;
        EXPECT_EQ(c->maxIndex, r.maxIndex) << r.path;
        EXPECT_EQ(c->indexFelder, r.keyFields) << r.path;
    }
    EXPECT_EQ(container("/GW2/Ang_Grund/Aufstellung"), nullptr);

    std::vector<std::string> keyFields, transient, annotated, joined;
    for (const qr::FeldEintrag* f = he::kFeldTabelle; f->pfad; ++f) {
        if (f->indexField)
            keyFields.push_back(f->uniqueName);
        if (f->transientField)
            transient.push_back(f->uniqueName);
        if (f->annotationen)
            annotated.push_back(f->uniqueName);
        if (std::string(f->eingefuegtKennzeichen) == "J")
            joined.push_back(f->uniqueName);
    }
    EXPECT_EQ(keyFields, (std::vector<std::string>{"Beteiligter", "FlurstueckNr"}));
    EXPECT_EQ(transient, (std::vector<std::string>{"Bundesfinanzamtsnummer"}));
    EXPECT_EQ(annotated, (std::vector<std::string>{"StNr", "ID", "IDEhefrau"}));
    EXPECT_EQ(joined, (std::vector<std::string>{"Ordnungsbegriff", "TeleNummer", "Bundesfinanzamtsnummer"}));
    // The federal declaration's fields that this form lacks.
    EXPECT_EQ(field("E7401311"), nullptr);
    EXPECT_EQ(field("E7401313"), nullptr);
    EXPECT_EQ(field("AdresseRueckuebermittlung")->feldNummer, 200);
    EXPECT_STREQ(field("E7402115")->sonderdruck, "ha/a/m");
    EXPECT_EQ(field("E7404510")->hierarchyLevel4UsbMapping, 1);
    EXPECT_EQ(field("E7423511")->hierarchyLevel4UsbMapping, 2);
    EXPECT_EQ(field("E7402122")->hierarchyLevel4UsbMapping, 3);
    EXPECT_EQ(field("E7422331")->hierarchyLevel4UsbMapping, -1);
}

// The Sachbereich and Kennzahl the meta model answers for a field at an index path (one index per level,
// the field's line last), as the print reads them.
std::string sbKz(const std::string& id, const std::vector<int>& indices) {
    const qr::MetaFeld* f = he::test::model().getMetaFeldByUniqueName(id);
    EXPECT_NE(f, nullptr) << id;
    if (!f)
        return "";
    const std::string& area = f->getSbKzEintrag(indices, "");
    return area.empty() ? "" : area + "/" + f->getSbKzZusatz(indices, "");
}

TEST(GrundsteuerHEMeta, PrintPositions) {
    struct Case {
        std::string field;
        std::vector<int> indices;
        std::string sbKz;
    };
    const std::vector<Case> cases{
        {"E7401314", {1, 1, 1}, "13/14"},
        {"E7404510", {1, 1, 1}, "45/10"},
        // The owners beyond the first have no entries of their own: the first owner's is answered for them.
        {"E7404510", {1, 2, 1}, "45/10"},
        {"E7404810", {1, 999, 1, 1}, "48/10"},
        {"E7422332", {1, 1, 1, 1, 1}, "23/32"},
        {"E7422332", {1, 1, 1, 7, 1}, "23/50"},
        {"E7422333", {1, 1, 1, 15, 1}, "23/75"},
        {"E7402121", {1, 1, 1, 1, 1, 1}, "21/21"},
        {"E7402121", {1, 1, 1, 1, 8, 1}, "21/91"},
        {"E7402121", {1, 1, 1, 1, 9, 1}, ""},
        {"E7440504", {1, 1, 1, 1, 3, 1}, "21/48"},
        {"Beteiligter", {1, 1, 1}, ""},
    };
    for (const Case& c : cases) {
        std::string indices;
        for (int i : c.indices)
            indices += std::to_string(i) + " ";
        EXPECT_EQ(sbKz(c.field, c.indices), c.sbKz) << c.field << " " << indices;
    }
}

TEST(GrundsteuerHEProperties, AnswersItsConstantsWithTheirTypes) {
    EXPECT_EQ(boost::any_cast<std::string>(he::getFormProperty("Datenart")), "GrundsteuerHE");
    EXPECT_EQ(boost::any_cast<std::string>(he::getFormProperty("AppVersion")), "2");
    EXPECT_EQ(boost::any_cast<std::string>(he::getFormProperty("Version")), "44.0");
    EXPECT_EQ(boost::any_cast<std::string>(he::getFormProperty("Anwendung")), "nubo");
    EXPECT_EQ(boost::any_cast<std::string>(he::getFormProperty("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<char>(he::getFormProperty("Dezimaltrenner")), ',');
    EXPECT_EQ(boost::any_cast<bool>(he::getFormProperty("VZbasiert")), false);
    EXPECT_EQ(boost::any_cast<bool>(he::getFormProperty("Z94DV")), true);
    EXPECT_TRUE(he::getFormProperty("VZ").empty());
    for (const std::string key : {"datenart", "Version ", "", "SValue"}) {
        try {
            he::getFormProperty(key);
            ADD_FAILURE() << key;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
        }
    }
}

TEST(GrundsteuerHETableCache, HoldsTheShippedMunicipalityTable) {
    qr::ITableCache* cache = he::getTableCacheInstance();
    EXPECT_EQ(cache, he::getTableCacheInstance());
    EXPECT_NE(cache, nubo_grundsteuerwert_2::getTableCacheInstance());
    EXPECT_EQ(cache->tabellen, nubo_grundsteuerwert_2::getTableCacheInstance()->tabellen);
    EXPECT_EQ(cache->getTabelle("gemarkungen").size(), 5u);
}

TEST(GrundsteuerHEMeta, ModelFromTheTables) {
    qr::IMetaDatenartVZApp* meta = he::getMetaInstance();
    EXPECT_EQ(meta, he::getMetaInstance());
    EXPECT_EQ(meta->getName(), "nubo_GrundsteuerHE_2_54.0.1");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Datenart")), "GrundsteuerHE");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Version")), "44.0");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("jXMLRootElementName")), "E88");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("jXMLSchemaSpecificationVersion")), "2.0");
    EXPECT_NE(boost::any_cast<std::string>(meta->getWert("DVLNamespace"))
                  .find("/quarin/quarinerklaerung/grundsteuerhe/e88/v2"),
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
    const qr::IFormatDefinition* format = he::test::model().getFormatDefinition(fieldId);
    EXPECT_NE(format, nullptr) << fieldId;
    return format ? format->getParameter(key) : none;
}

TEST(GrundsteuerHEMeta, ValueLists) {
    EXPECT_EQ(boost::any_cast<std::string>(parameter("Bundesland_GW3", "SValue")), "HE");
    for (const std::string id : {"E7401362", "E7404510", "E7402121"}) {
        const boost::any value = parameter(id, "SValue");
        EXPECT_TRUE(value.empty() || boost::any_cast<std::string>(value).empty()) << id;
    }
    const auto& countries =
        boost::any_cast<const std::vector<std::string>&>(parameter("E7404630", "EnumerationWerte"));
    const auto& names = boost::any_cast<const std::vector<std::string>&>(
        parameter("E7404630", "EnumerationOberflaechenwerte"));
    ASSERT_EQ(countries.size(), 249u);
    EXPECT_EQ(countries.front(), "660");
    EXPECT_EQ(countries.back(), "600");
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"Afghanistan", "Ägypten", "Albanien", "Algerien",
                                        "Amerik. Überseeinseln"}));
    // The exemption list of the land parts is the property's list, under an empty error text.
    EXPECT_EQ(boost::any_cast<const std::vector<std::string>&>(parameter("E7422333", "EnumerationWerte")),
              boost::any_cast<const std::vector<std::string>&>(parameter("E7401362", "EnumerationWerte")));
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7422333", "Fehlertext")), "");
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7441101", "Fehlertext")),
              "Bei der Nummer der Befreiung wurde ein ungültiger Wert angegeben.");
    EXPECT_EQ(boost::any_cast<std::string>(parameter("E7440504", "Fehlertext")),
              "Bei der Nummer der Steuerbefreiung wurde ein ungültiger Wert angegeben.");
    EXPECT_EQ(boost::any_cast<const std::vector<std::string>&>(parameter("E7440504", "EnumerationWerte")),
              (std::vector<std::string>{"6", "16", "17", "18"}));
}

}  // namespace
