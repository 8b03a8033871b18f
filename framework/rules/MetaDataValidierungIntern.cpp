/*
 * Answers questions about the fields and containers of a rule set from the metadata of one
 * application. Many answers are values stored under a KEY_ constant in the application, a field or
 * a container and read through valueOf; the limits for running numbers and rows come from two maps
 * given to the constructor, and the legal characters from two setters. Depending on the method, an
 * unknown name raises invalid_argument or yields null, false, an empty set or a default number, so
 * a caller has to know which of these to expect.
 */
#include "rules/MetaDataValidierungIntern.h"

#include "rules/FormalCheckContext.h"
#include "rules/IMetaContainer.h"
#include "rules/MetaContainer.h"
#include "rules/MetaDatenartVZApp.h"
#include "rules/MetaFeld.h"
#include "rules/RuntimeConstants.h"

#include <stdexcept>

namespace quarinrules_54_0 {

namespace {
const std::string DEACTIVATE_LEGAL_CHAR_CHECK("_vandu.z94.kernel.deactivateLegalCharCheck");

// T must be exactly the type stored under the key, because boost::any_cast converts nothing and
// throws bad_any_cast on a mismatch. A value stored as int, for example, cannot be read as bool.
template <typename T>
const T& valueOf(const IMetaEntity& entity, const std::string& key) {
    return boost::any_cast<const T&>(entity.getWert(key));
}

// Builds the exception without throwing it, so that the throw stays visible at the call and ends
// the control flow there.
std::invalid_argument unknownField(const std::string& name) {
    return std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
}

std::invalid_argument unknownContainer(const std::string& path) {
    return std::invalid_argument("Container <" + path + "> in Regelmenge nicht definiert");
}
} // namespace

// Only the address of app is kept, and nearly every query goes through it, so the application
// metadata must outlive this object.
MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp& app, char dezimalTrenner,
                                                     const std::vector<std::string>& usbIndexFeldNamen,
                                                     int32_t vzJahr, const boost::posix_time::ptime& vzDatum,
                                                     const std::map<std::string, int32_t>& maxUsbByName,
                                                     const std::map<std::string, int32_t>& maxZeileByUniqueName)
    : app_(&app), dezimalTrenner_(dezimalTrenner), usbIndexFeldNamen_(usbIndexFeldNamen), vzJahr_(vzJahr),
      vzDatum_(vzDatum), maxUsbByName_(maxUsbByName), maxZeileByUniqueName_(maxZeileByUniqueName) {}

// The range is kept as two pointers and not copied: the array has to stay alive and in place as
// long as getLegalCharRanges is used.
void MetaDataValidierungIntern::setLegalCharRanges(const ZeichenBereich* begin, const ZeichenBereich* end) {
    legalCharBegin_ = begin;
    legalCharEnd_ = end;
}

void MetaDataValidierungIntern::setLegalCharSequences(LegalCharTrieNode&& root) {
    legalCharSequences_ = std::move(root);
}

std::pair<const ZeichenBereich*, const ZeichenBereich*> MetaDataValidierungIntern::getLegalCharRanges() const {
    return {legalCharBegin_, legalCharEnd_};
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return valueOf<std::string>(*app_, KEY_Anwendung);
}
const std::string& MetaDataValidierungIntern::getDatenart() const { return valueOf<std::string>(*app_, KEY_Datenart); }
bool MetaDataValidierungIntern::isVZbasiert() const { return valueOf<bool>(*app_, KEY_VZbasiert); }
const std::string& MetaDataValidierungIntern::getVZ() const { return valueOf<std::string>(*app_, KEY_VZ); }
const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return valueOf<std::string>(*app_, KEY_AppVersion);
}
const std::string& MetaDataValidierungIntern::getVersion() const { return valueOf<std::string>(*app_, KEY_Version); }
// The year is taken from the constructor's vzJahr only if the application is flagged as VZ-based;
// otherwise the fixed year 2000 applies and vzJahr is ignored.
int32_t MetaDataValidierungIntern::getBasisJahr() const { return isVZbasiert() ? vzJahr_ : 2000; }

// Direct lookups: the same answers as the KEY_MetaFeld / KEY_MetaFeldUnique queries, without boxing the
// name into a parameter list on every call (these run once or more per value).
const IMetaFeld* MetaDataValidierungIntern::findField(const std::string& pathOrName) const {
    // A leading slash selects the lookup by path. Everything else, the empty string included, goes
    // to the lookup by unique name, and a miss is passed on as null.
    return !pathOrName.empty() && pathOrName[0] == '/' ? app_->getMetaFeldByPfad(pathOrName)
                                                       : app_->getMetaFeldByUniqueName(pathOrName);
}

const IMetaFeld* MetaDataValidierungIntern::findFieldEindeutig(const std::string& uniqueName) const {
    return app_->getMetaFeldEindeutig(uniqueName);
}

// The throwing counterpart of findField: methods built on it can read the field's values without a
// null test.
const IMetaFeld& MetaDataValidierungIntern::requireField(const std::string& pathOrName) const {
    const IMetaFeld* field = findField(pathOrName);
    if (field == nullptr) {
        throw std::invalid_argument("The set of fields does not contain <" + pathOrName + ">.");
    }
    return *field;
}

const std::string& MetaDataValidierungIntern::getPfadName(const std::string& nameOrPath) const {
    // Fields are asked first, so if a field and a container answered to the same text, the field's
    // path would win.
    if (const MetaFeld* field = app_->getMetaFeldEindeutig(nameOrPath)) {
        return field->getPfadName();
    }
    const MetaContainer* container = app_->getMetaContainer(nameOrPath);
    if (container == nullptr) {
        throw unknownContainer(nameOrPath);
    }
    return container->getPfadName();
}

const std::string& MetaDataValidierungIntern::getUniqueName(const std::string& pathOrName) const {
    const MetaFeld* field = !pathOrName.empty() && pathOrName[0] == '/' ? app_->getMetaFeldByPfad(pathOrName)
                                                                         : app_->getMetaFeldByUniqueName(pathOrName);
    if (field != nullptr) {
        return field->getUniqueName();
    }
    // A container has no separate unique name here; its path serves as one. The exception
    // therefore means that neither a field nor a container was found.
    if (const MetaContainer* container = app_->getMetaContainer(pathOrName)) {
        return container->getPfadName();
    }
    throw unknownField(pathOrName);
}

bool MetaDataValidierungIntern::hasMetaFeld(const std::string& pathOrName) const {
    return findField(pathOrName) != nullptr;
}

bool MetaDataValidierungIntern::hasMetaContainer(const std::string& path) const {
    return app_->getMetaContainer(path) != nullptr;
}

const MaxIndexVector& MetaDataValidierungIntern::getMaxIndices(const IMetaFeld* field) const {
    return valueOf<MaxIndexVector>(*field, KEY_MaxIndices);
}

// Accepts unique names only: findFieldEindeutig does not branch on a leading slash as findField
// does.
const MaxIndexVector& MetaDataValidierungIntern::getMaxIndices(const std::string& uniqueName) const {
    const IMetaFeld* field = findFieldEindeutig(uniqueName);
    if (field == nullptr) {
        throw unknownField(uniqueName);
    }
    return getMaxIndices(field);
}

const MaxIndexVector& MetaDataValidierungIntern::getContainerMaxIndices(const std::string& path) const {
    const MetaContainer* container = app_->getMetaContainer(path);
    if (container == nullptr) {
        throw unknownContainer(path);
    }
    return valueOf<MaxIndexVector>(*container, KEY_MaxIndices);
}

int32_t MetaDataValidierungIntern::getValidierung(const std::string& uniqueName) const {
    const IMetaFeld* field = findFieldEindeutig(uniqueName);
    if (field == nullptr) {
        throw unknownField(uniqueName);
    }
    return valueOf<int>(*field, KEY_Validierung);
}

bool MetaDataValidierungIntern::hasMetaFeldEindeutig(const std::string& uniqueName) const {
    return findFieldEindeutig(uniqueName) != nullptr;
}

bool MetaDataValidierungIntern::isHModel() const { return !valueOf<bool>(*app_, KEY_Z94DV); }

const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getIndexFields(const std::string& path) const {
    const MetaContainer* container = app_->getMetaContainer(path);
    if (container == nullptr) {
        throw unknownContainer(path);
    }
    // The value stored under this key is itself a pointer to the vector, unlike the lists of child
    // containers and fields below, which are stored as vectors.
    return valueOf<const std::vector<const IMetaFeld*>*>(*container, KEY_IndexFields);
}

// An unknown name counts as no index field and raises nothing, whereas isExplicitlyMandatory
// throws for it.
bool MetaDataValidierungIntern::isIndexField(const std::string& uniqueName) const {
    const IMetaFeld* field = findFieldEindeutig(uniqueName);
    return field != nullptr && valueOf<bool>(*field, KEY_IndexField);
}

bool MetaDataValidierungIntern::hasIndexFields() const { return valueOf<bool>(*app_, KEY_IndexFields); }

bool MetaDataValidierungIntern::isExplicitlyMandatory(const std::string& pathOrName) const {
    return valueOf<bool>(requireField(pathOrName), KEY_ExplicitlyMandatory);
}

const IMetaFeld* MetaDataValidierungIntern::getMetaFeld(const std::string& pathOrName) const {
    return &requireField(pathOrName);
}

// The result mixes two kinds of text: unique names for fields and paths for child containers. With
// an unknown path both parts are empty, and so is the union.
std::set<std::string> MetaDataValidierungIntern::getElementNamen(const std::string& path) const {
    std::set<std::string> names = getFeldUniqueNames(path);
    const std::set<std::string> children = getKindContainerPfade(path);
    names.insert(children.begin(), children.end());
    return names;
}

std::set<std::string> MetaDataValidierungIntern::getKindContainerPfade(const std::string& path) const {
    std::set<std::string> paths;
    // An unknown path gives an empty set, so the result alone does not tell it from a container
    // without children.
    if (const MetaContainer* container = app_->getMetaContainer(path)) {
        for (const IMetaContainer* child : valueOf<std::vector<const IMetaContainer*>>(*container, KEY_ContainerListe)) {
            paths.insert(valueOf<std::string>(*child, KEY_PfadName));
        }
    }
    return paths;
}

std::set<std::string> MetaDataValidierungIntern::getFeldUniqueNames(const std::string& path) const {
    std::set<std::string> names;
    if (const MetaContainer* container = app_->getMetaContainer(path)) {
        for (const IMetaFeld* field : valueOf<std::vector<const IMetaFeld*>>(*container, KEY_FelderListe)) {
            names.insert(valueOf<std::string>(*field, KEY_UniqueName));
        }
    }
    return names;
}

// The text is looked up exactly as given, with no translation between path and unique name. A
// missing entry gives -2, the value that checkUsb in the check command takes to mean that no
// running number may be given.
int32_t MetaDataValidierungIntern::getMaxUsb(const std::string& pathOrName) const {
    auto it = maxUsbByName_.find(pathOrName);
    return it == maxUsbByName_.end() ? -2 : it->second;
}

IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const {
    return app_->getFormatDefinition(uniqueName);
}

// A field without an entry gives 0 here, not the -2 used for running numbers.
int32_t MetaDataValidierungIntern::getMaxZeile(const std::string& uniqueName) const {
    auto it = maxZeileByUniqueName_.find(uniqueName);
    return it == maxZeileByUniqueName_.end() ? 0 : it->second;
}

std::string MetaDataValidierungIntern::getCustomErrorMessageForRequired(const std::string& pathOrName) const {
    const IMetaFeld& field = requireField(pathOrName);
    // An index field that is not explicitly mandatory gets the general text 94; its own custom
    // message is read only if it is explicitly mandatory or no index field.
    if (valueOf<bool>(field, KEY_IndexField) && !valueOf<bool>(field, KEY_ExplicitlyMandatory)) {
        return getFormalErrorText(94);
    }
    return valueOf<std::string>(field, KEY_CustomErrorMessageForRequired);
}

bool MetaDataValidierungIntern::isLegalCharCheckDeactivated() const {
    // Any non-empty answer to the annotation query switches the character check off; what the
    // answer contains is not looked at.
    return !app_->getWertParams(KEY_Annotation, {DEACTIVATE_LEGAL_CHAR_CHECK}).empty();
}

} // namespace quarinrules_54_0
