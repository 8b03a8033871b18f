/*
 * Answers typed questions about a form's meta model, either by looking up a name through
 * app_->findName() or by unpacking a keyed property. A name entry has separate places for a field,
 * a field found by unique name and a container, and the methods differ in which of these they
 * accept. On an unknown name some methods throw std::invalid_argument, while others return null,
 * false, an empty set or a fixed number, and callers depend on that difference. References taken
 * from properties point into the model and are not copies.
 */
#include "rules/meta/MetaDataValidierungIntern.h"

#include "rules/meta/FormalCheckContext.h"
#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/RuntimeConstants.h"

#include <stdexcept>

namespace quarinrules_54_0 {

namespace {
const std::string DEACTIVATE_LEGAL_CHAR_CHECK("_vandu.z94.kernel.deactivateLegalCharCheck");

template <typename T>
const T& valueOf(const IMetaEntity& entity, const std::string& key) {
    // The stored type must match T exactly, without any conversion such as bool to int; otherwise
    // boost::bad_any_cast is thrown. The reference points into the entity's property and is valid
    // only as long as that value.
    return boost::any_cast<const T&>(entity.getWert(key));
}

std::invalid_argument unknownField(const std::string& name) {
    return std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
}

std::invalid_argument unknownContainer(const std::string& path) {
    return std::invalid_argument("Container <" + path + "> in Regelmenge nicht definiert");
}
}  // namespace

MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp& app, char dezimalTrenner,
                                                     const std::vector<std::string>& usbIndexFeldNamen,
                                                     int32_t vzJahr, const boost::posix_time::ptime& vzDatum)
    : app_(&app),
      dezimalTrenner_(dezimalTrenner),
      usbIndexFeldNamen_(usbIndexFeldNamen),
      vzJahr_(vzJahr),
      vzDatum_(vzDatum) {}

// Keeps the two pointers and not the entries, so the table must outlive this object.
void MetaDataValidierungIntern::setLegalCharRanges(const ZeichenBereich* begin, const ZeichenBereich* end) {
    legalCharBegin_ = begin;
    legalCharEnd_ = end;
}

void MetaDataValidierungIntern::setLegalCharSequences(LegalCharTrieNode&& root) {
    // Replaces the whole tree. A LegalCharTester fixes its ASCII verdicts when it is built, so the
    // sequences must be set before a tester is built on them.
    legalCharSequences_ = std::move(root);
}

std::pair<const ZeichenBereich*, const ZeichenBereich*> MetaDataValidierungIntern::getLegalCharRanges()
    const {
    return {legalCharBegin_, legalCharEnd_};
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return valueOf<std::string>(*app_, KEY_Anwendung);
}
const std::string& MetaDataValidierungIntern::getDatenart() const {
    return valueOf<std::string>(*app_, KEY_Datenart);
}
bool MetaDataValidierungIntern::isVZbasiert() const { return valueOf<bool>(*app_, KEY_VZbasiert); }
const std::string& MetaDataValidierungIntern::getVZ() const { return valueOf<std::string>(*app_, KEY_VZ); }
const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return valueOf<std::string>(*app_, KEY_AppVersion);
}
const std::string& MetaDataValidierungIntern::getVersion() const {
    return valueOf<std::string>(*app_, KEY_Version);
}
// A form that is not based on a VZ gets 2000, whatever vzJahr_ holds.
int32_t MetaDataValidierungIntern::getBasisJahr() const { return isVZbasiert() ? vzJahr_ : 2000; }

// Direct lookups: the same answers as the KEY_MetaFeld / KEY_MetaFeldUnique queries, without boxing the
// name into a parameter list on every call (these run once or more per value).
const IMetaFeld* MetaDataValidierungIntern::findField(const std::string& pathOrName) const {
    const MetaDatenartVZApp::NameEntry* entry = app_->findName(pathOrName);
    // Null covers both an unknown name and an entry that carries no field, such as that of a
    // container.
    return entry == nullptr ? nullptr : entry->field;
}

const IMetaFeld* MetaDataValidierungIntern::findFieldEindeutig(const std::string& uniqueName) const {
    const MetaDatenartVZApp::NameEntry* entry = app_->findName(uniqueName);
    return entry == nullptr ? nullptr : entry->fieldEindeutig;
}

// Turns the null of findField() into an exception, so callers can use the result without a check.
const IMetaFeld& MetaDataValidierungIntern::requireField(const std::string& pathOrName) const {
    const IMetaFeld* field = findField(pathOrName);
    if (field == nullptr) {
        throw std::invalid_argument("The set of fields does not contain <" + pathOrName + ">.");
    }
    return *field;
}

// A field found by its unique name wins over a container of the same name. When neither exists,
// the message speaks of a container, even if the caller meant a field.
const std::string& MetaDataValidierungIntern::getPfadName(const std::string& nameOrPath) const {
    const MetaDatenartVZApp::NameEntry* entry = app_->findName(nameOrPath);
    if (entry != nullptr && entry->fieldEindeutig != nullptr) {
        return entry->fieldEindeutig->getPfadName();
    }
    if (entry == nullptr || entry->container == nullptr) {
        throw unknownContainer(nameOrPath);
    }
    return entry->container->getPfadName();
}

// Looks at entry->field, where getPfadName() looks at entry->fieldEindeutig. For a container the
// path serves as its unique name, so element names of both kinds can be passed in.
const std::string& MetaDataValidierungIntern::getUniqueName(const std::string& pathOrName) const {
    const MetaDatenartVZApp::NameEntry* entry = app_->findName(pathOrName);
    if (entry != nullptr && entry->field != nullptr) {
        return entry->field->getUniqueName();
    }
    if (entry != nullptr && entry->container != nullptr) {
        return entry->container->getPfadName();
    }
    throw unknownField(pathOrName);
}

bool MetaDataValidierungIntern::hasMetaFeld(const std::string& pathOrName) const {
    return findField(pathOrName) != nullptr;
}

bool MetaDataValidierungIntern::hasMetaContainer(const std::string& path) const {
    const MetaDatenartVZApp::NameEntry* entry = app_->findName(path);
    return entry != nullptr && entry->container != nullptr;
}

// Reads the property of the given field directly; field is dereferenced and must not be null.
const MaxIndexVector& MetaDataValidierungIntern::getMaxIndices(const IMetaFeld* field) const {
    return valueOf<MaxIndexVector>(*field, KEY_MaxIndices);
}

const MaxIndexVector& MetaDataValidierungIntern::getMaxIndices(const std::string& uniqueName) const {
    const MetaDatenartVZApp::NameEntry* entry = app_->findName(uniqueName);
    if (entry == nullptr || entry->fieldEindeutig == nullptr) {
        throw unknownField(uniqueName);
    }
    // The list linked to the entry saves a property lookup. Without that link the field's own
    // property is read, so a null here is not an error.
    return entry->maxIndices != nullptr ? *entry->maxIndices : getMaxIndices(entry->fieldEindeutig);
}

const MaxIndexVector& MetaDataValidierungIntern::getContainerMaxIndices(const std::string& path) const {
    const MetaDatenartVZApp::NameEntry* entry = app_->findName(path);
    if (entry == nullptr || entry->container == nullptr) {
        throw unknownContainer(path);
    }
    // Same shortcut as for fields. The fallback reads the property that
    // MetaContainer::setMaxIndices() fills, and the cast throws if it holds no such list.
    return entry->containerMaxIndices != nullptr ? *entry->containerMaxIndices
                                                 : valueOf<MaxIndexVector>(*entry->container, KEY_MaxIndices);
}

int32_t MetaDataValidierungIntern::getValidierung(const std::string& uniqueName) const {
    const IMetaFeld* field = findFieldEindeutig(uniqueName);
    if (field == nullptr) {
        throw unknownField(uniqueName);
    }
    // An unknown name has already thrown here, because no int could be told apart from a real
    // answer.
    return valueOf<int>(*field, KEY_Validierung);
}

bool MetaDataValidierungIntern::hasMetaFeldEindeutig(const std::string& uniqueName) const {
    return findFieldEindeutig(uniqueName) != nullptr;
}

// Derived by negating the form's Z94DV property, so the two can never disagree.
bool MetaDataValidierungIntern::isHModel() const { return !valueOf<bool>(*app_, KEY_Z94DV); }

const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getIndexFields(
    const std::string& path) const {
    const MetaDatenartVZApp::NameEntry* entry = app_->findName(path);
    if (entry == nullptr || entry->container == nullptr) {
        throw unknownContainer(path);
    }
    // MetaContainer stores a pointer to its own index list here. The caller must not delete the
    // result, and a container without index fields gives an empty list, not null.
    return valueOf<const std::vector<const IMetaFeld*>*>(*entry->container, KEY_IndexFields);
}

// An unknown name, or an entry without a field under its unique name, counts as no index field and
// does not throw.
bool MetaDataValidierungIntern::isIndexField(const std::string& uniqueName) const {
    const MetaDatenartVZApp::NameEntry* entry = app_->findName(uniqueName);
    return entry != nullptr && entry->fieldEindeutig != nullptr && entry->indexField;
}

// On the form this key holds a bool, while on a container the same key holds a pointer to a field
// list, so the two casts must not be swapped.
bool MetaDataValidierungIntern::hasIndexFields() const { return valueOf<bool>(*app_, KEY_IndexFields); }

bool MetaDataValidierungIntern::isExplicitlyMandatory(const std::string& pathOrName) const {
    return valueOf<bool>(requireField(pathOrName), KEY_ExplicitlyMandatory);
}

// Never returns null: an unknown field throws in requireField(). Use hasMetaFeld() to ask first.
const IMetaFeld* MetaDataValidierungIntern::getMetaFeld(const std::string& pathOrName) const {
    return &requireField(pathOrName);
}

// Unique names of fields and paths of child containers share one set, so equal texts appear once
// and the result is sorted, not in form order. An unknown path gives an empty set.
std::set<std::string> MetaDataValidierungIntern::getElementNamen(const std::string& path) const {
    std::set<std::string> names = getFeldUniqueNames(path);
    const std::set<std::string> children = getKindContainerPfade(path);
    names.insert(children.begin(), children.end());
    return names;
}

std::set<std::string> MetaDataValidierungIntern::getKindContainerPfade(const std::string& path) const {
    std::set<std::string> paths;
    // An unknown path leaves the set empty. A known container must have its ContainerListe
    // property filled by publishListen(), or the cast throws.
    if (const MetaContainer* container = app_->getMetaContainer(path)) {
        for (const IMetaContainer* child :
             valueOf<std::vector<const IMetaContainer*>>(*container, KEY_ContainerListe)) {
            paths.insert(valueOf<std::string>(*child, KEY_PfadName));
        }
    }
    return paths;
}

std::set<std::string> MetaDataValidierungIntern::getFeldUniqueNames(const std::string& path) const {
    std::set<std::string> names;
    if (const MetaContainer* container = app_->getMetaContainer(path)) {
        // FelderListe is the copy made by publishListen(), so a field added after that call is
        // missing here.
        for (const IMetaFeld* field : valueOf<std::vector<const IMetaFeld*>>(*container, KEY_FelderListe)) {
            names.insert(valueOf<std::string>(*field, KEY_UniqueName));
        }
    }
    return names;
}

int32_t MetaDataValidierungIntern::getMaxUsb(const std::string& pathOrName) const {
    const MetaDatenartVZApp::NameEntry* entry = app_->findName(pathOrName);
    // -2 marks an unknown name and stays distinct from -1, which a container record uses for "no
    // value".
    return entry == nullptr ? -2 : entry->maxUsb;
}

IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const {
    return app_->getFormatDefinition(uniqueName);
}

int32_t MetaDataValidierungIntern::getMaxZeile(const std::string& uniqueName) const {
    const MetaDatenartVZApp::NameEntry* entry = app_->findName(uniqueName);
    // 0 for an unknown name looks the same as an entry whose maxZeile is 0; ask
    // hasMetaFeldEindeutig() where the difference matters.
    return entry == nullptr ? 0 : entry->maxZeile;
}

std::string MetaDataValidierungIntern::getCustomErrorMessageForRequired(const std::string& pathOrName) const {
    const IMetaFeld& field = requireField(pathOrName);
    // An index field that is not explicitly mandatory gets catalogue text 94, even if it has a
    // message of its own. An explicitly mandatory index field uses its own message, like a field
    // that is no index field.
    if (valueOf<bool>(field, KEY_IndexField) && !valueOf<bool>(field, KEY_ExplicitlyMandatory)) {
        return getFormalErrorText(94);
    }
    return valueOf<std::string>(field, KEY_CustomErrorMessageForRequired);
}

bool MetaDataValidierungIntern::isLegalCharCheckDeactivated() const {
    // Only the presence of the annotation counts: any non-empty answer turns the check off,
    // whatever its content.
    return !app_->getWertParams(KEY_Annotation, {DEACTIVATE_LEGAL_CHAR_CHECK}).empty();
}

}  // namespace quarinrules_54_0
