/*
 * Pins the generated-looking data tables of the form and the objects that are built on them. The
 * first tests walk the container and field tables directly, up to the entry whose pfad is null,
 * and compare counts, ranges and selected records. The later ones go through getFormProperty, the
 * table cache and the meta instance, which answer by key with boost::any values or with table
 * columns. The last test joins two of these sources: the enumeration codes of three fields must
 * match the columns of the cached municipality table. The expected numbers are literals, so a
 * change to the tables needs matching changes here.
 */
#include "grundsteuerwert/FormProperties.h"
#include "grundsteuerwert/MetaTables.h"
#include "grundsteuerwert/Meta_nubo_grundsteuerwert_2.h"
#include "grundsteuerwert/T_nubo_grundsteuerwert_2.h"

#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/IMetaFeld.h"
#include "rules/values/IFormatDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
namespace qr = quarinrules_54_0;

TEST(GrundsteuerwertTables, CountsOfTheTables) {
    std::size_t containers = 0;
    // The table ends with an entry whose pfad is null. Counting up to it and comparing with
    // kContainerAnzahl shows that the terminator and the stored count agree.
    while (gw::kContainerTabelle[containers].pfad)
        ++containers;
    EXPECT_EQ(containers, 74u);
    EXPECT_EQ(gw::kContainerAnzahl, 74u);
    std::size_t fields = 0;
    // Holds the distinct format record addresses. Several fields may share one record, so 266
    // fields lead to 80 addresses, the same number as kFormatAnzahl.
    std::set<const void*> records;
    std::map<int, int> fieldsPerType;
    for (; gw::kFeldTabelle[fields].pfad; ++fields) {
        const qr::FeldEintrag& f = gw::kFeldTabelle[fields];
        // A field's number is its position in the table. Inserting a field shifts the numbers
        // after it, and with them the fixed positions 96, 251 and 261 used in a later test.
        EXPECT_EQ(f.feldNummer, static_cast<int32_t>(fields));
        ++fieldsPerType[f.formatTyp];
        // Fields without format data are left out, otherwise null would count as one more record.
        if (f.formatDaten)
            records.insert(f.formatDaten);
    }
    EXPECT_EQ(fields, 266u);
    // Position 266 is the terminator after fields 0 to 265. Its number is 0 and does not follow
    // the position rule, and its type 10 occurs in no real field.
    const qr::FeldEintrag& end = gw::kFeldTabelle[266];
    EXPECT_EQ(end.feldNummer, 0);
    EXPECT_EQ(end.formatTyp, 10);
    // The list of field tables has a null terminator of its own and holds one table.
    EXPECT_EQ(gw::kFeldTabellen[0], gw::kFeldTabelle);
    EXPECT_EQ(gw::kFeldTabellen[1], nullptr);
    EXPECT_EQ(gw::kFormatAnzahl, 80u);
    // The counts per format type add up to 266, so each field is accounted for. Types 3 and 8 have
    // no field.
    const std::map<int, int> expected{{0, 95}, {1, 101}, {2, 8}, {4, 9}, {5, 1}, {6, 9}, {7, 40}, {9, 3}};
    EXPECT_EQ(fieldsPerType, expected);
    EXPECT_EQ(records.size(), 80u);
}

TEST(GrundsteuerwertTables, AllowedCharacters) {
    // Both ends of a range belong to it, so {10, 10} admits a single character. The gaps matter
    // too: 164 lies between 161 to 163 and 165 and is in no range.
    const std::vector<std::pair<int, int>> expected{
        {10, 10},   {13, 13},   {32, 126},  {161, 163}, {165, 165}, {167, 167}, {170, 172}, {174, 179},
        {181, 181}, {185, 187}, {191, 255}, {338, 339}, {352, 353}, {376, 376}, {381, 382}, {8364, 8364}};
    // The loop indexes both arrays with the same counter, so the test must stop here if the
    // lengths differ.
    ASSERT_EQ(gw::kZeichenBereichAnzahl, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(gw::kZeichenBereiche[i].first, expected[i].first);
        EXPECT_EQ(gw::kZeichenBereiche[i].last, expected[i].second);
    }
}

TEST(GrundsteuerwertTables, HeaderAndSelectedRecords) {
    EXPECT_STREQ(gw::kDatenartKopf.datenart, "Grundsteuerwert");
    EXPECT_STREQ(gw::kDatenartKopf.version, "53.0");
    EXPECT_STREQ(gw::kDatenartKopf.jXMLRootElementName, "E88");
    EXPECT_EQ(gw::kDatenartKopf.basisJahr, 2000);
    EXPECT_TRUE(gw::kDatenartKopf.z94dv);
    EXPECT_NE(
        std::string(gw::kDatenartKopf.dvlNamespace).find("/quarin/quarinerklaerung/grundsteuerwert/e88/v2"),
        std::string::npos);
    // Searches the table from the start and compares the path by content, giving null if it is not
    // found. The cast on the last return is needed because both returns of the lambda must have
    // the same type.
    auto container = [](const std::string& path) {
        for (const qr::ContainerEintrag* c = gw::kContainerTabelle; c->pfad; ++c)
            if (path == c->pfad)
                return c;
        return static_cast<const qr::ContainerEintrag*>(nullptr);
    };
    ASSERT_NE(container("/GW2/Ang_Grund/Ang_Flaeche"), nullptr);
    EXPECT_EQ(container("/GW2/Ang_Grund/Ang_Flaeche")->maxIndex, 2);
    EXPECT_STREQ(container("/GW1/Eigentuemer")->indexFelder, "Beteiligter");
    EXPECT_STREQ(container("/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck")->indexFelder,
                 "FlurstueckNr");
    // Selected fields are read by position, and the unique name or path is checked first to show
    // that the position still means the same field.
    const qr::FeldEintrag& e7403010 = gw::kFeldTabelle[96];
    EXPECT_STREQ(e7403010.uniqueName, "E7403010");
    // The next lines read the second entry, which exists only if the count is 2.
    ASSERT_EQ(e7403010.sbKzAnzahl, 2u);
    EXPECT_EQ(e7403010.sbKz[1].indices[0], 2);
    EXPECT_STREQ(e7403010.sbKz[1].sbKz, "30");
    EXPECT_STREQ(e7403010.sbKz[1].zusatz, "20");
    const qr::FeldEintrag& id = gw::kFeldTabelle[251];
    EXPECT_STREQ(id.pfad, "/Vorsatz/ID");
    ASSERT_NE(id.annotationen, nullptr);
    EXPECT_STREQ(id.annotationen[0].key, "Z94_TDG_UNFILLABLE_OK");
    // A null key ends the annotation list, so this field has exactly one annotation.
    EXPECT_EQ(id.annotationen[1].key, nullptr);
    const qr::FeldEintrag& bufa = gw::kFeldTabelle[261];
    EXPECT_STREQ(bufa.uniqueName, "Bundesfinanzamtsnummer");
    EXPECT_STREQ(bufa.eingefuegtKennzeichen, "J");
    EXPECT_TRUE(bufa.transientField);
    int sonderdruck = 0;
    // The comparison adds 1 or 0 per field. std::string cannot be built from null, so sonderdruck
    // has to be set in each field, if only to an empty text.
    for (const qr::FeldEintrag* f = gw::kFeldTabelle; f->pfad; ++f)
        sonderdruck += std::string(f->sonderdruck) == "ha/a/m";
    EXPECT_EQ(sonderdruck, 7);
}

TEST(GrundsteuerwertProperties, AnswersItsConstants) {
    // any_cast throws unless the stored type is exactly the one asked for. These lines therefore
    // fix the types as well as the values: texts are std::string, the decimal separator is a char
    // and the switches are bool.
    EXPECT_EQ(boost::any_cast<std::string>(gw::getFormProperty("Datenart")), "Grundsteuerwert");
    EXPECT_EQ(boost::any_cast<std::string>(gw::getFormProperty("AppVersion")), "2");
    EXPECT_EQ(boost::any_cast<std::string>(gw::getFormProperty("Version")), "53.0");
    EXPECT_EQ(boost::any_cast<std::string>(gw::getFormProperty("Anwendung")), "nubo");
    EXPECT_EQ(boost::any_cast<std::string>(gw::getFormProperty("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<char>(gw::getFormProperty("Dezimaltrenner")), ',');
    EXPECT_EQ(boost::any_cast<bool>(gw::getFormProperty("VZbasiert")), false);
    EXPECT_EQ(boost::any_cast<bool>(gw::getFormProperty("Z94DV")), true);
    // "VZ" is a known key without a value and gives an empty any, whereas "vz" in the loop below
    // is refused. Keys are thus case-sensitive.
    EXPECT_TRUE(gw::getFormProperty("VZ").empty());
    for (const std::string key : {"vz", "datenart", "", "Unbekannt"}) {
        try {
            gw::getFormProperty(key);
            // Reached when the call returns without throwing. The message is compared byte for
            // byte, umlaut included.
            ADD_FAILURE() << key;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
        }
    }
}

TEST(GrundsteuerwertTableCache, InflatesTheMunicipalityTableOnce) {
    qr::ITableCache* cache = gw::getTableCacheInstance();
    // Repeated calls must return the same cache object.
    EXPECT_EQ(cache, gw::getTableCacheInstance());
    const qr::TabellenDaten& table = cache->getTabelle("gemarkungen");
    ASSERT_EQ(table.size(), 5u);
    // The table maps a column name to its cells. Equal lengths of 211 let one index address the
    // same row in all five columns.
    for (const auto& [column, values] : table) {
        EXPECT_EQ(values.size(), 211u) << column;
        // A carriage return left over from the line ends would become part of a cell and make
        // comparisons such as the one with "HH" fail.
        for (const auto& v : values)
            EXPECT_EQ(v.find('\r'), std::string::npos);
    }
    const auto& laender = table.at("Bundesland");
    EXPECT_EQ(std::count(laender.begin(), laender.end(), "HH"), 123);
    EXPECT_EQ(std::count(laender.begin(), laender.end(), "BE"), 6);
    EXPECT_EQ(table.at("Gemarkungsnummer").back(), "163096");
    EXPECT_EQ(table.at("Gemeinde").front(), "Aasbüttel");
    EXPECT_THROW(cache->getTabelle("unbekannt"), std::out_of_range);
}

TEST(GrundsteuerwertMeta, ModelFromTheTables) {
    qr::IMetaDatenartVZApp* meta = gw::getMetaInstance();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta, gw::getMetaInstance());
    EXPECT_EQ(meta->getName(), "nubo_Grundsteuerwert_2_54.0.1");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("Datenart")), "Grundsteuerwert");
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("AppVersion")), "2");
    EXPECT_TRUE(boost::any_cast<bool>(meta->getWert("IndexFields")));
    EXPECT_TRUE(boost::any_cast<bool>(meta->getWert("Z94DV")));
    EXPECT_TRUE(meta->getWert("VZ").empty());
    EXPECT_EQ(boost::any_cast<std::string>(meta->getWert("jXMLSchemaSpecificationVersion")), "2.0");
    const auto& top =
        boost::any_cast<const std::vector<const qr::IMetaContainer*>&>(meta->getWert("ContainerListe"));
    // The order is compared along with the names, so the five top-level containers must keep this
    // sequence.
    std::vector<std::string> names;
    for (const auto* c : top)
        names.push_back(c->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"GW1", "GW2", "GW3", "GW3A", "Vorsatz"}));
    // An annotation that is not set gives an empty any and no exception. The name is wrapped as
    // std::string explicitly, since a bare literal would put a different type into the any.
    EXPECT_TRUE(
        meta->getWertParams("Annotation", {boost::any(std::string("_Cpp_point_colon_instead_substitute"))})
            .empty());
}

TEST(GrundsteuerwertMeta, TableEnumerationsResolveAgainstTheCache) {
    // model() is reached through the concrete class, not the interface. static_cast does no check
    // at run time, so this relies on getMetaInstance() returning that class.
    const auto& model = static_cast<gw::Meta_nubo_grundsteuerwert_2*>(gw::getMetaInstance())->model();
    const auto& table = gw::getTableCacheInstance()->getTabelle("gemarkungen");
    for (const auto& [field, column] : std::vector<std::pair<std::string, std::string>>{
             {"E7402118", "Gemeinde"}, {"E7402119", "Gemarkung"}, {"E7402111", "Gemarkungsnummer"}}) {
        const qr::IFormatDefinition* format = model.getFormatDefinition(field);
        ASSERT_NE(format, nullptr) << field;
        const auto& codes =
            boost::any_cast<const std::vector<std::string>&>(format->getParameter("EnumerationWerte"));
        const auto& cells = table.at(column);
        // Cells repeat, as several rows can belong to one municipality, so both sides are reduced
        // to sets. Order and repetition of the codes are not compared, but a code missing on
        // either side is.
        std::set<std::string> distinct(cells.begin(), cells.end());
        EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()), distinct) << field;
    }
}

}  // namespace

}  // namespace NUBO_TU
