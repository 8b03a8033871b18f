/*
 * Builds the model of one form from its tables and answers queries about its containers and
 * fields. The constructor enters containers first, then fields, resolves references between them,
 * fills the form's properties and gathers the lookup maps into one table by name. The order
 * matters: a field asks the form for its containers while the form is still being constructed, and
 * the validation view is made last. Generic queries enter through getWert and getWertParams, which
 * read the property store or use the typed lookups. The maps hold plain pointers; two owning
 * vectors keep the objects alive.
 */
#include "rules/meta/MetaDatenartVZApp.h"

#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaDataValidierungIntern.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/TableCache.h"
#include "rules/payload/JXMLReader.h"
#include "rules/payload/JXMLWriter.h"
#include "rules/runtime/MetaLookups.h"
#include "rules/runtime/MetaPath.h"
#include "rules/runtime/RuntimeConstants.h"

#include <boost/date_time/gregorian/gregorian.hpp>

#include <stdexcept>

namespace quarinrules_54_0 {

namespace {
// Keys the form's property store accepts; setWert and getWert throw for a key outside this table.
// The closing null ends the walk over the table, so new keys go before it.
const char* const FORM_KEYS[] = {"Datenart",
                                 "VZ",
                                 "AppVersion",
                                 "Anwendung",
                                 "Version",
                                 "BranchUrsprung",
                                 "Dezimaltrenner",
                                 "VZbasiert",
                                 "MetaContainer",
                                 "ContainerListe",
                                 "MetaFeld",
                                 "XMLReader",
                                 "XMLWriter",
                                 "IndexFields",
                                 "jXMLRootGroupLevelAsRoot",
                                 "jXMLRootElementName",
                                 "jXMLSchemaSpecificationVersion",
                                 "DVLNamespace",
                                 "AnhaengeVersion",
                                 "AnhaengeNamespace",
                                 "Z94DV",
                                 "Annotation",
                                 "ALL_AnnotatedEntities",
                                 nullptr};

const std::string PARAMETER_COUNT = "Anzahl der Parameter muss 1 sein";
const std::string ANNOTATION_COUNT =
    "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein";
const std::string ANNOTATION_TYPE =
    "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).";

std::string text(const char* t) { return t != nullptr ? t : ""; }

// Reads up to the entry whose key is null. A null list gives an empty map, and of two entries with
// the same key the later one wins.
std::map<std::string, std::string> readAnnotations(const AnnotationEintrag* list) {
    std::map<std::string, std::string> annotations;
    for (; list != nullptr && list->key != nullptr; ++list) {
        annotations[list->key] = text(list->value);
    }
    return annotations;
}

// Joins four parts with underscores. With anwendung "A", datenart "B", vzBasiert true, vz 2020 and
// runtimeVersion "5" the name is "A_B_2020_5"; with vzBasiert false the appVersion takes the place
// of 2020.
std::string formName(const DatenartKopf& header) {
    return text(header.anwendung) + "_" + text(header.datenart) + "_" +
           (header.vzBasiert ? std::to_string(header.vz) : text(header.appVersion)) + "_" +
           text(header.runtimeVersion);
}

// Falls back to -2 both without a container and when KEY_MaxUSB has no int32_t value. The pointer
// form of any_cast yields null on a type mismatch instead of throwing.
int32_t maxUsbOf(const MetaContainer* top) {
    if (top == nullptr) {
        return -2;
    }
    const int32_t* max = boost::any_cast<int32_t>(&top->getWert(KEY_MaxUSB));
    return max != nullptr ? *max : -2;
}
}  // namespace

// The container list and each field table end at a record with a null path, the list of field
// tables at a null pointer. The table cache is kept as a plain pointer and not deleted by the
// form, so it has to outlive its use.
MetaDatenartVZApp::MetaDatenartVZApp(const DatenartKopf& header, FeldTabellenListe fieldTables,
                                     const ContainerEintrag* containers, const ITableCache* tableCache)
    : name_(formName(header)),
      properties_(FORM_KEYS),
      vzDatum_(boost::gregorian::date(header.basisJahr, 1, 1)),
      tableCache_(tableCache) {
    // Containers, each after its parent.
    bool indexFields = false;
    for (const ContainerEintrag* record = containers; record != nullptr && record->pfad != nullptr;
         ++record) {
        const std::map<std::string, std::string> annotations = readAnnotations(record->annotationen);
        const std::string path = record->pfad;
        enterAnnotations(path, annotations);
        // The vector owns the container through a unique_ptr, so the plain pointers kept in the
        // maps stay valid when the vector grows.
        ownedContainers_.push_back(std::make_unique<MetaContainer>(*record, annotations));
        MetaContainer* container = ownedContainers_.back().get();
        containerByPath_[path] = container;
        const std::string parent = parentPath(path);
        // An empty parent path marks a top container. Other containers need their parent entered
        // already; a child listed before its parent ends construction with an exception.
        if (!parent.empty()) {
            auto found = containerByPath_.find(parent);
            if (found == containerByPath_.end()) {
                throw std::invalid_argument("Container <" + parent + "> in Regelmenge nicht definiert");
            }
            found->second->addKindContainer(container);
            container->setMaxIndices(found->second, record->maxIndex);
        } else {
            topContainers_.push_back(container);
            topContainerByName_[container->getName()] = container;
            container->setUsbIndexFeldPfad(text(record->usbIndexFeld));
            container->setMaxIndices(nullptr, record->maxIndex);
        }
        indexFields = indexFields || (record->indexFelder != nullptr && *record->indexFelder != '\0');
    }
    // A container path gets the MaxUSB of its top container, found by comparing the first path
    // segment with the container names; without a match -2 is entered.
    for (const auto& [path, container] : containerByPath_) {
        auto top = topContainerByName_.find(firstPathSegment(path));
        maxUsbByName_[path] = maxUsbOf(top == topContainerByName_.end() ? nullptr : top->second);
    }
    // Fields, table by table.
    for (FeldTabellenListe table = fieldTables; table != nullptr && *table != nullptr; ++table) {
        for (const FeldEintrag* record = *table; record->pfad != nullptr; ++record) {
            const std::string path = record->pfad;
            const std::string uniqueName = text(record->uniqueName);
            const std::map<std::string, std::string> annotations = readAnnotations(record->annotationen);
            enterAnnotations(path, annotations);
            // The field receives the form while the constructor is still running. Its calls back
            // into the form work because the container maps are complete and are read directly
            // while the name table is empty.
            ownedFields_.push_back(std::make_unique<MetaFeld>(*this, *record, annotations));
            MetaFeld* field = ownedFields_.back().get();
            // On a repeated unique name the last field wins here, whereas emplace below keeps the
            // first path. With X at /A/X and then at /B/X, getMetaFeldByUniqueName answers /B/X
            // and getMetaFeldEindeutig answers /A/X.
            fieldByUniqueName_[uniqueName] = field;
            fieldByPath_[path] = field;
            formatByUniqueName_[uniqueName] = field->getFormatDefinition();
            // With z94dv set the path map stays empty, so getMetaFeldEindeutig falls through to
            // the unique name map.
            if (!header.z94dv) {
                pathByUniqueName_.emplace(uniqueName, path);
            }
            auto container = containerByPath_.find(parentPath(path));
            if (container == containerByPath_.end()) {
                throw std::invalid_argument("Container <" + parentPath(path) +
                                            "> in Regelmenge nicht definiert");
            }
            container->second->addFeld(field);
            // Has to follow the container loop, because complete looks up the containers along the
            // path through the form to collect their maximum indices.
            field->complete();
            auto top = topContainerByName_.find(firstPathSegment(path));
            maxUsbByName_[uniqueName] = maxUsbOf(top == topContainerByName_.end() ? nullptr : top->second);
            maxZeileByUniqueName_[uniqueName] = record->maxZeile;
        }
    }
    // A separate pass after the fields, since a USB index field is given as a path and needs a
    // filled fieldByPath_ to be resolved.
    for (const IMetaContainer* entry : topContainers_) {
        MetaContainer* top = containerByPath_.at(boost::any_cast<std::string>(entry->getWert(KEY_PfadName)));
        const std::string& usbPath = top->getUsbIndexFeldPfad();
        if (usbPath.empty()) {
            continue;
        }
        const std::size_t slash = usbPath.rfind('/');
        usbIndexFeldNamen_.push_back(slash == std::string::npos ? usbPath : usbPath.substr(slash + 1));
        auto field = fieldByPath_.find(usbPath);
        // The cast fixes the type stored in boost::any, as a reader must ask for exactly that
        // type. An unknown path is stored as a null pointer, not left unset.
        top->setWert(KEY_USBIndexFeld,
                     static_cast<const IMetaFeld*>(field == fieldByPath_.end() ? nullptr : field->second));
    }
    for (auto& container : ownedContainers_) {
        container->publishListen();
    }
    properties_.setWert(KEY_Datenart, text(header.datenart));
    // A vz of 0 leaves the key unset, and getWert then answers with an empty value. Otherwise the
    // number is stored as text, so readers need std::string.
    if (header.vz != 0) {
        properties_.setWert(KEY_VZ, std::to_string(header.vz));
    }
    if (!text(header.appVersion).empty()) {
        properties_.setWert(KEY_AppVersion, text(header.appVersion));
    }
    properties_.setWert(KEY_VZbasiert, header.vzBasiert);
    properties_.setWert(KEY_Anwendung, text(header.anwendung));
    properties_.setWert(KEY_Version, text(header.version));
    properties_.setWert(KEY_BranchUrsprung, text(header.branchUrsprung));
    properties_.setWert(KEY_Dezimaltrenner, header.dezimalTrenner);
    properties_.setWert(KEY_ContainerListe, topContainers_);
    properties_.setWert(KEY_IndexFields, indexFields);
    properties_.setWert(KEY_Z94DV, header.z94dv);
    // Typed null pointers instead of unset keys let the setters and the destructor find a pointer
    // of the expected type; deleting null has no effect.
    properties_.setWert(KEY_XMLReader, static_cast<const IXMLReader*>(nullptr));
    properties_.setWert(KEY_XMLWriter, static_cast<const IXMLWriter*>(nullptr));
    properties_.setWert(KEY_jXMLRootGroupLevelAsRoot, header.jXMLRootGroupLevelAsRoot);
    properties_.setWert(KEY_jXMLRootElementName, text(header.jXMLRootElementName));
    properties_.setWert(KEY_jXMLSchemaSpecificationVersion, text(header.jXMLSchemaSpecificationVersion));
    properties_.setWert(KEY_DVLNamespace, text(header.dvlNamespace));
    properties_.setWert(KEY_AnhaengeVersion, text(header.anhaengeVersion));
    properties_.setWert(KEY_AnhaengeNamespace, text(header.anhaengeNamespace));
    const std::map<std::string, std::string> annotations = readAnnotations(header.annotationen);
    if (!annotations.empty()) {
        // The empty entity name stands for the form itself in the annotation index, next to the
        // paths of containers and fields.
        enterAnnotations("", annotations);
        properties_.setWert(KEY_Annotation, annotations);
    }
    // Must come after the maps are filled: once the table has entries, the lookups consult it
    // alone and would miss later additions.
    buildNameTable();
    validierung_ = std::make_unique<MetaDataValidierungIntern>(*this, header.dezimalTrenner,
                                                               usbIndexFeldNamen_, header.vz, vzDatum_);
}

// Until the table exists (while the constructor runs) the lookups use the maps they are built from.
void MetaDatenartVZApp::buildNameTable() {
    std::vector<const std::string*> keys;
    for (const auto& entry : fieldByPath_) {
        keys.push_back(&entry.first);
    }
    for (const auto& entry : fieldByUniqueName_) {
        keys.push_back(&entry.first);
    }
    for (const auto& entry : containerByPath_) {
        keys.push_back(&entry.first);
    }
    for (const auto& entry : formatByUniqueName_) {
        keys.push_back(&entry.first);
    }
    for (const auto& entry : maxUsbByName_) {
        keys.push_back(&entry.first);
    }
    for (const auto& entry : maxZeileByUniqueName_) {
        keys.push_back(&entry.first);
    }
    names_.reserve(keys.size());
    for (const std::string* key : keys) {
        const std::string& name = *key;
        if (names_.count(name) != 0) {
            continue;
        }
        NameEntry entry;
        auto byPath = fieldByPath_.find(name);
        entry.fieldByPath = byPath == fieldByPath_.end() ? nullptr : byPath->second;
        auto byUnique = fieldByUniqueName_.find(name);
        entry.fieldByUniqueName = byUnique == fieldByUniqueName_.end() ? nullptr : byUnique->second;
        entry.field = !name.empty() && name[0] == '/' ? entry.fieldByPath : entry.fieldByUniqueName;
        auto path = pathByUniqueName_.find(name);
        // Follows the same steps as getMetaFeldEindeutig. A name that is a field path and not also
        // a unique name is in neither map, so fieldEindeutig and maxIndices stay null for it.
        if (path != pathByUniqueName_.end()) {
            auto field = fieldByPath_.find(path->second);
            entry.fieldEindeutig = field == fieldByPath_.end() ? nullptr : field->second;
        } else {
            entry.fieldEindeutig = entry.fieldByUniqueName;
        }
        auto container = containerByPath_.find(name);
        entry.container = container == containerByPath_.end() ? nullptr : container->second;
        auto format = formatByUniqueName_.find(name);
        entry.format = format == formatByUniqueName_.end() ? nullptr : format->second;
        if (entry.fieldEindeutig != nullptr) {
            // Points into the value held by the field's own property store, so it is valid while
            // the field lives and its KEY_MaxIndices is not set again.
            entry.maxIndices =
                boost::any_cast<MaxIndexVector>(&entry.fieldEindeutig->getWert(KEY_MaxIndices));
            const bool* indexField = boost::any_cast<bool>(&entry.fieldEindeutig->getWert(KEY_IndexField));
            entry.indexField = indexField != nullptr && *indexField;
        }
        if (entry.container != nullptr) {
            entry.containerMaxIndices =
                boost::any_cast<MaxIndexVector>(&entry.container->getWert(KEY_MaxIndices));
        }
        auto maxUsb = maxUsbByName_.find(name);
        // The same fallbacks as the NameEntry defaults. A maxZeile is recorded by unique name
        // alone, so a name that is just a path gets 0.
        entry.maxUsb = maxUsb == maxUsbByName_.end() ? -2 : maxUsb->second;
        auto maxZeile = maxZeileByUniqueName_.find(name);
        entry.maxZeile = maxZeile == maxZeileByUniqueName_.end() ? 0 : maxZeile->second;
        names_.emplace(name, entry);
    }
}

// The reader and writer sit in the property store as plain pointers, which boost::any does not
// delete, so it is done here while the store still exists.
MetaDatenartVZApp::~MetaDatenartVZApp() {
    if (const auto* reader = boost::any_cast<const IXMLReader*>(&properties_.getWert(KEY_XMLReader))) {
        delete *reader;
    }
    if (const auto* writer = boost::any_cast<const IXMLWriter*>(&properties_.getWert(KEY_XMLWriter))) {
        delete *writer;
    }
}

// Builds an index from annotation key to entity to value. Key "K" with value "V" on "/A/B" is
// stored under "K" and then "/A/B"; KEY_ALL_AnnotatedEntities returns one such inner map.
void MetaDatenartVZApp::enterAnnotations(const std::string& entity,
                                         const std::map<std::string, std::string>& annotations) {
    for (const auto& [key, value] : annotations) {
        annotationIndex_[key][entity] = value;
    }
}

// Three keys need a name as parameter, so asking for them here throws. Other keys go to the
// property store, which throws for an unknown key and returns an empty value for one that is not
// set.
const boost::any& MetaDatenartVZApp::getWert(const std::string& key) const {
    if (key == KEY_MetaContainer) {
        throw std::runtime_error(
            "Fuer den Schluessel 'KEY_MetaContainer' muss ein Parameter angegeben werden. Dies "
            "erfolgt mit getWertParams().");
    }
    if (key == KEY_MetaFeld) {
        throw std::runtime_error(
            "Fuer den Schluessel 'KEY_MetaFeld' muss ein Parameter angegeben werden. Dies "
            "erfolgt mit getWertParams().");
    }
    if (key == KEY_MetaFeldUnique) {
        throw std::runtime_error(
            "Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies "
            "erfolgt mit getWertParams().");
    }
    return properties_.getWert(key);
}

// Name lookups answer with an interface pointer inside the boost::any. For an unknown name that
// pointer is null while the any itself is not empty, so callers have to test the pointer. Other
// keys end in getWert and ignore params.
boost::any MetaDatenartVZApp::getWertParams(const std::string& key,
                                            const std::vector<boost::any>& params) const {
    if (key == KEY_MetaFeld) {
        const std::string& name =
            singleTextParameter(params, PARAMETER_COUNT,
                                "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad).");
        const MetaFeld* field =
            !name.empty() && name[0] == '/' ? getMetaFeldByPfad(name) : getMetaFeldByUniqueName(name);
        return static_cast<const IMetaFeld*>(field);
    }
    if (key == KEY_MetaContainer) {
        const std::string& path =
            singleTextParameter(params, PARAMETER_COUNT,
                                "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname).");
        return static_cast<const IMetaContainer*>(getMetaContainer(path));
    }
    if (key == KEY_MetaFeldUnique) {
        const std::string& name =
            singleTextParameter(params, PARAMETER_COUNT,
                                "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName).");
        return static_cast<const IMetaFeld*>(getMetaFeldEindeutig(name));
    }
    if (key == KEY_Annotation) {
        return properties_.getAnnotation(params);
    }
    if (key == KEY_ALL_AnnotatedEntities) {
        const std::string& annotation = singleTextParameter(params, ANNOTATION_COUNT, ANNOTATION_TYPE);
        auto it = annotationIndex_.find(annotation);
        return it == annotationIndex_.end() ? std::map<std::string, std::string>() : it->second;
    }
    return getWert(key);
}

// Deletes the former reader unless the same one is passed again, hence the comparison. Passing
// null drops the reader and leaves a typed null stored.
void MetaDatenartVZApp::setXMLReader(const IXMLReader* reader) {
    if (const auto* old = boost::any_cast<const IXMLReader*>(&properties_.getWert(KEY_XMLReader))) {
        if (*old != reader) {
            delete *old;
        }
    }
    properties_.setWert(KEY_XMLReader, reader);
}

void MetaDatenartVZApp::setXMLWriter(const IXMLWriter* writer) {
    if (const auto* old = boost::any_cast<const IXMLWriter*>(&properties_.getWert(KEY_XMLWriter))) {
        if (*old != writer) {
            delete *old;
        }
    }
    properties_.setWert(KEY_XMLWriter, writer);
}

const ITableCache& MetaDatenartVZApp::getTableCache() const {
    if (tableCache_ == nullptr) {
        throw std::runtime_error(
            "MetaDatenartVZApp::getTableCache() has been called although the generated code has "
            "not provided any ITableCache. This should not happen.");
    }
    return *tableCache_;
}

// An empty names_ means the constructor is still collecting, so the source map is asked. The
// lookups below follow the same pattern and return null for an unknown name.
IFormatDefinition* MetaDatenartVZApp::getFormatDefinition(const std::string& uniqueName) const {
    if (names_.empty()) {
        auto it = formatByUniqueName_.find(uniqueName);
        return it == formatByUniqueName_.end() ? nullptr : it->second;
    }
    const NameEntry* entry = findName(uniqueName);
    return entry == nullptr ? nullptr : entry->format;
}

const MetaContainer* MetaDatenartVZApp::getMetaContainer(const std::string& path) const {
    if (names_.empty()) {
        auto it = containerByPath_.find(path);
        return it == containerByPath_.end() ? nullptr : it->second;
    }
    const NameEntry* entry = findName(path);
    return entry == nullptr ? nullptr : entry->container;
}

const MetaFeld* MetaDatenartVZApp::getMetaFeldByPfad(const std::string& path) const {
    if (names_.empty()) {
        auto it = fieldByPath_.find(path);
        return it == fieldByPath_.end() ? nullptr : it->second;
    }
    const NameEntry* entry = findName(path);
    return entry == nullptr ? nullptr : entry->fieldByPath;
}

const MetaFeld* MetaDatenartVZApp::getMetaFeldByUniqueName(const std::string& uniqueName) const {
    if (names_.empty()) {
        auto it = fieldByUniqueName_.find(uniqueName);
        return it == fieldByUniqueName_.end() ? nullptr : it->second;
    }
    const NameEntry* entry = findName(uniqueName);
    return entry == nullptr ? nullptr : entry->fieldByUniqueName;
}

// Goes through the recorded path first and uses the unique name map without such a path, as with
// z94dv. The table holds the outcome of the same steps.
const MetaFeld* MetaDatenartVZApp::getMetaFeldEindeutig(const std::string& uniqueName) const {
    if (names_.empty()) {
        auto path = pathByUniqueName_.find(uniqueName);
        if (path != pathByUniqueName_.end()) {
            return getMetaFeldByPfad(path->second);
        }
        return getMetaFeldByUniqueName(uniqueName);
    }
    const NameEntry* entry = findName(uniqueName);
    return entry == nullptr ? nullptr : entry->fieldEindeutig;
}

}  // namespace quarinrules_54_0
