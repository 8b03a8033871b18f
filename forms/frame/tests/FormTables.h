#pragma once

// The generated tables of a form and what its meta model, its properties and its table cache answer, as the
// form's table tests check them: each form gives its tables and its expected values as data.

#include "rules/meta/GeneratedMetaTables.h"
#include "rules/meta/MetaDataValidierungIntern.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/TableCache.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/values/IFormatDefinition.h"

#include <gtest/gtest.h>
#include <boost/any.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace nubo::forms::test {

// The record of a container by its path, of a field by its unique name; null when there is none.
inline const quarinrules_54_0::ContainerEintrag* containerEntry(
    const quarinrules_54_0::ContainerEintrag* table, const std::string& path) {
    for (const quarinrules_54_0::ContainerEintrag* c = table; c->pfad; ++c)
        if (path == c->pfad)
            return c;
    return nullptr;
}

inline const quarinrules_54_0::FeldEintrag* fieldEntry(const quarinrules_54_0::FeldEintrag* table,
                                                       const std::string& uniqueName) {
    for (const quarinrules_54_0::FeldEintrag* f = table; f->pfad; ++f)
        if (uniqueName == f->uniqueName)
            return f;
    return nullptr;
}

// A form's generated tables.
struct GeneratedTables {
    const quarinrules_54_0::ContainerEintrag* containers;
    const quarinrules_54_0::FeldEintrag* fields;
    const quarinrules_54_0::ZeichenBereich* ranges;
    std::size_t rangeCount;
    std::size_t formatCount;
};

// What the tables hold; a value left out is not checked.
struct TableCounts {
    std::optional<std::size_t> containers = {};
    std::optional<std::size_t> repeatedContainers = {};  // max index above 1
    std::optional<std::size_t> fields = {};
    std::optional<std::map<int, int>> fieldsPerType = {};
    std::optional<std::map<std::string, int>> fieldsPerSection = {};  // first path step
    std::optional<std::size_t> formatRecords = {};                    // distinct format records
    std::optional<std::map<int, int>> recordsPerType = {};
    std::optional<std::size_t> listRecords = {};                   // distinct enumeration records
    std::optional<std::size_t> valueLists = {};                    // distinct enumerations, codes and labels
    std::optional<std::multiset<std::size_t>> codeListSizes = {};  // of the distinct code lists
    std::optional<std::size_t> formats = {};                       // kFormatAnzahl
    std::optional<std::size_t> ranges = {};                        // kZeichenBereichAnzahl
    std::optional<int32_t> firstRangeStart = {};
    std::optional<int32_t> lastRangeStart = {};
};

// Counts the tables against the expected values; on the way every field's number is its place, no field
// lacks its format record, and the field table ends with a record of format type 10.
inline void expectTableCounts(const GeneratedTables& tables, const TableCounts& expected) {
    namespace qr = quarinrules_54_0;
    TableCounts actual;
    std::size_t containers = 0, repeated = 0;
    for (; tables.containers[containers].pfad; ++containers)
        if (tables.containers[containers].maxIndex > 1)
            ++repeated;
    actual.containers = containers;
    actual.repeatedContainers = repeated;
    std::size_t fields = 0;
    std::map<int, int> fieldsPerType, recordsPerType;
    std::map<std::string, int> fieldsPerSection;
    std::set<const void*> records, listRecords;
    std::set<std::pair<std::vector<std::string>, std::vector<std::string>>> valueLists;
    std::set<std::vector<std::string>> codeLists;
    for (; tables.fields[fields].pfad; ++fields) {
        const qr::FeldEintrag& f = tables.fields[fields];
        EXPECT_EQ(f.feldNummer, static_cast<int32_t>(fields)) << f.uniqueName;
        EXPECT_NE(f.formatDaten, nullptr) << f.uniqueName;
        ++fieldsPerType[f.formatTyp];
        const std::string path = f.pfad;
        ++fieldsPerSection[path.substr(1, path.find('/', 1) - 1)];
        if (records.insert(f.formatDaten).second)
            ++recordsPerType[f.formatTyp];
        if (f.formatTyp == 7) {
            listRecords.insert(f.formatDaten);
            const auto* r = static_cast<const qr::FormatDatenEnumeration*>(f.formatDaten);
            std::vector<std::string> codes, labels;
            for (std::size_t i = 0; r->werte[i]; ++i) {
                codes.push_back(r->werte[i]);
                labels.push_back(r->oberflaechenwerte[i]);
            }
            codeLists.insert(codes);
            valueLists.emplace(codes, labels);
        }
    }
    EXPECT_EQ(tables.fields[fields].formatTyp, 10);
    actual.fields = fields;
    actual.fieldsPerType = fieldsPerType;
    actual.fieldsPerSection = fieldsPerSection;
    actual.formatRecords = records.size();
    actual.recordsPerType = recordsPerType;
    actual.listRecords = listRecords.size();
    actual.valueLists = valueLists.size();
    std::multiset<std::size_t> sizes;
    for (const auto& codes : codeLists)
        sizes.insert(codes.size());
    actual.codeListSizes = sizes;
    actual.formats = tables.formatCount;
    actual.ranges = tables.rangeCount;
    if (tables.rangeCount > 0) {
        actual.firstRangeStart = tables.ranges[0].first;
        actual.lastRangeStart = tables.ranges[tables.rangeCount - 1].first;
    }
    const auto expect = [](const auto& want, const auto& have, const char* what) {
        if (!want)
            return;
        ASSERT_TRUE(have.has_value()) << what;
        EXPECT_EQ(*have, *want) << what;
    };
    expect(expected.containers, actual.containers, "containers");
    expect(expected.repeatedContainers, actual.repeatedContainers, "repeated containers");
    expect(expected.fields, actual.fields, "fields");
    expect(expected.fieldsPerType, actual.fieldsPerType, "fields per format type");
    expect(expected.fieldsPerSection, actual.fieldsPerSection, "fields per section");
    expect(expected.formatRecords, actual.formatRecords, "format records");
    expect(expected.recordsPerType, actual.recordsPerType, "format records per type");
    expect(expected.listRecords, actual.listRecords, "enumeration records");
    expect(expected.valueLists, actual.valueLists, "value lists");
    expect(expected.codeListSizes, actual.codeListSizes, "sizes of the code lists");
    expect(expected.formats, actual.formats, "formats");
    expect(expected.ranges, actual.ranges, "character ranges");
    expect(expected.firstRangeStart, actual.firstRangeStart, "first character range");
    expect(expected.lastRangeStart, actual.lastRangeStart, "last character range");
}

// The container paths of the table, in table order.
inline std::vector<std::string> containerPaths(const quarinrules_54_0::ContainerEintrag* table) {
    std::vector<std::string> paths;
    for (const quarinrules_54_0::ContainerEintrag* c = table; c->pfad; ++c)
        paths.push_back(c->pfad);
    return paths;
}

// A change notice repeats only its attachments (up to 100, keyed by their file name).
inline void expectOnlyTheAttachmentsRepeat(const quarinrules_54_0::ContainerEintrag* table) {
    for (const quarinrules_54_0::ContainerEintrag* c = table; c->pfad; ++c) {
        const bool attachment = std::string(c->pfad) == "/Anhaenge/Anhaenge/Anhang";
        EXPECT_EQ(c->maxIndex, attachment ? 100 : 1) << c->pfad;
        EXPECT_STREQ(c->indexFelder, attachment ? "Dateibezeichnung" : "") << c->pfad;
    }
}

// The values of a null-ended list of a generated record.
inline std::vector<std::string> listOf(const char* const* values) {
    std::vector<std::string> out;
    for (; values && *values; ++values)
        out.push_back(*values);
    return out;
}

// A container's max index and key fields.
struct ContainerRow {
    std::string path;
    int32_t maxIndex;
    std::string keyFields;
};

inline void expectContainers(const quarinrules_54_0::ContainerEintrag* table,
                             const std::vector<ContainerRow>& rows) {
    for (const ContainerRow& r : rows) {
        const quarinrules_54_0::ContainerEintrag* c = containerEntry(table, r.path);
        ASSERT_NE(c, nullptr) << r.path;
        EXPECT_EQ(c->maxIndex, r.maxIndex) << r.path;
        EXPECT_EQ(c->indexFelder, r.keyFields) << r.path;
    }
}

// The fields of the table with each mark, in table order.
struct FieldMarks {
    std::vector<std::string> keyFields, transient, annotated, joined, areas;
    int withoutPrintPosition = 0;
};

inline FieldMarks fieldMarks(const quarinrules_54_0::FeldEintrag* table) {
    FieldMarks marks;
    for (const quarinrules_54_0::FeldEintrag* f = table; f->pfad; ++f) {
        if (f->indexField)
            marks.keyFields.push_back(f->uniqueName);
        if (f->transientField)
            marks.transient.push_back(f->uniqueName);
        if (f->annotationen)
            marks.annotated.push_back(f->uniqueName);
        if (std::string(f->eingefuegtKennzeichen) == "J")
            marks.joined.push_back(f->uniqueName);
        if (std::string(f->sonderdruck) == "ha/a/m")
            marks.areas.push_back(f->uniqueName);
        if (f->sbKzAnzahl == 0)
            ++marks.withoutPrintPosition;
    }
    return marks;
}

// The Sachbereich and Kennzahl the meta model answers for a field at an index path (one index per level, the
// field's line last), as the print reads them: "21/18", empty where there is none.
struct PrintPosition {
    std::string field;
    std::vector<int> indices;
    std::string sbKz;
};

inline void expectPrintPositions(const quarinrules_54_0::MetaDatenartVZApp& model,
                                 const std::vector<PrintPosition>& cases) {
    for (const PrintPosition& c : cases) {
        std::string indices;
        for (int i : c.indices)
            indices += std::to_string(i) + " ";
        const quarinrules_54_0::MetaFeld* f = model.getMetaFeldByUniqueName(c.field);
        EXPECT_NE(f, nullptr) << c.field;
        if (!f)
            continue;
        const std::string& area = f->getSbKzEintrag(c.indices, "");
        EXPECT_EQ(area.empty() ? "" : area + "/" + f->getSbKzZusatz(c.indices, ""), c.sbKz)
            << c.field << " " << indices;
    }
}

// A format parameter of a field's definition, as the print and the select lists read it; empty where the
// field has no definition.
inline const boost::any& formatParameter(const quarinrules_54_0::MetaDatenartVZApp& model,
                                         const std::string& fieldId, const std::string& key) {
    static const boost::any none;
    const quarinrules_54_0::IFormatDefinition* format = model.getFormatDefinition(fieldId);
    EXPECT_NE(format, nullptr) << fieldId;
    return format ? format->getParameter(key) : none;
}

// The display text of a code of a field's value list, "(kein Code 000)" for a code it lacks.
inline std::string displayText(const quarinrules_54_0::MetaDatenartVZApp& model, const std::string& fieldId,
                               const std::string& code) {
    const auto& codes =
        boost::any_cast<const std::vector<std::string>&>(formatParameter(model, fieldId, "EnumerationWerte"));
    const auto& texts = boost::any_cast<const std::vector<std::string>&>(
        formatParameter(model, fieldId, "EnumerationOberflaechenwerte"));
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code)
            return texts.at(i);
    return "(kein Code " + code + ")";
}

// The form's constant properties with their types; every other key is refused.
using PropertyOf = std::function<boost::any(const std::string&)>;

inline void expectFormConstants(const PropertyOf& property, const std::string& datenart,
                                const std::string& version, const std::vector<std::string>& unsupported) {
    EXPECT_EQ(boost::any_cast<std::string>(property("Datenart")), datenart);
    EXPECT_EQ(boost::any_cast<std::string>(property("AppVersion")), "2");
    EXPECT_EQ(boost::any_cast<std::string>(property("Version")), version);
    EXPECT_EQ(boost::any_cast<std::string>(property("Anwendung")), "nubo");
    EXPECT_EQ(boost::any_cast<std::string>(property("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<char>(property("Dezimaltrenner")), ',');
    EXPECT_EQ(boost::any_cast<bool>(property("VZbasiert")), false);
    EXPECT_EQ(boost::any_cast<bool>(property("Z94DV")), true);
    EXPECT_TRUE(property("VZ").empty());
    for (const std::string& key : unsupported) {
        try {
            property(key);
            ADD_FAILURE() << key;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!") << key;
        }
    }
}

// A declaration's table cache is its own, over the federal declaration's tables, with the municipality
// table of five columns.
inline void expectOwnTableCache(quarinrules_54_0::ITableCache* (*cacheOf)(),
                                quarinrules_54_0::ITableCache* (*federal)()) {
    quarinrules_54_0::ITableCache* cache = cacheOf();
    EXPECT_EQ(cache, cacheOf());
    EXPECT_NE(cache, federal());
    EXPECT_EQ(cache->tabellen, federal()->tabellen);
    EXPECT_EQ(cache->getTabelle("gemarkungen").size(), 5u);
}

// The head of a form's meta model: its name, values by key (strings), values that contain a text (the
// namespaces), and the names of the top containers; the model is one instance and has no VZ.
struct MetaModelHead {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<std::pair<std::string, std::string>> containing;
    std::vector<std::string> topContainers;
};

inline void expectMetaModel(quarinrules_54_0::IMetaDatenartVZApp* (*metaOf)(), const MetaModelHead& head) {
    quarinrules_54_0::IMetaDatenartVZApp* meta = metaOf();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta, metaOf());
    EXPECT_EQ(meta->getName(), head.name);
    for (const auto& [key, value] : head.values)
        EXPECT_EQ(boost::any_cast<std::string>(meta->getWert(key)), value) << key;
    for (const auto& [key, text] : head.containing)
        EXPECT_NE(boost::any_cast<std::string>(meta->getWert(key)).find(text), std::string::npos) << key;
    EXPECT_TRUE(meta->getWert("VZ").empty());
    const auto& top = boost::any_cast<const std::vector<const quarinrules_54_0::IMetaContainer*>&>(
        meta->getWert("ContainerListe"));
    std::vector<std::string> names;
    for (const auto* c : top)
        names.push_back(c->getName());
    EXPECT_EQ(names, head.topContainers);
}

}  // namespace nubo::forms::test
