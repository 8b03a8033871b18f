/*
 * Turns a generated container record into properties that are read by key, and gathers the group's
 * child containers and fields. The constructor sets the fixed properties, children and fields are
 * added next, and publishListen() then copies both lists into the properties. setMaxIndices()
 * reads the parent's list, so a parent must be given its own list before its children.
 */
#include "rules/meta/MetaContainer.h"

#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/RuntimeConstants.h"

#include <algorithm>

namespace quarinrules_54_0 {

namespace {
const char* const CONTAINER_KEYS[] = {"Name",        "PfadName",   "ContainerListe", "FelderListe",
                                      "MaxIndices",  "MaxIndex",   "MaxUSB",         "USBIndexFeld",
                                      "IndexFields", "Annotation", nullptr};

// Empty text gives one empty piece, "a,,b" gives three with an empty middle one, and blanks are
// kept.
std::vector<std::string> splitAtComma(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

const std::string& textValue(const IMetaEntity& entity, const std::string& key) {
    static const std::string empty;
    // The pointer form of any_cast yields null instead of throwing when the property holds no
    // string.
    const std::string* text = boost::any_cast<std::string>(&entity.getWert(key));
    return text != nullptr ? *text : empty;
}
}  // namespace

MetaContainer::MetaContainer(const ContainerEintrag& record,
                             const std::map<std::string, std::string>& annotations)
    : properties_(CONTAINER_KEYS), pfad_(record.pfad != nullptr ? record.pfad : "") {
    const std::size_t slash = pfad_.rfind('/');
    name_ = slash == std::string::npos ? pfad_ : pfad_.substr(slash + 1);
    properties_.setWert(KEY_Name, name_);
    properties_.setWert(KEY_PfadName, pfad_);
    // 0 in maxIndex and -1 in maxUsb mean "no value", and the property is then left unset.
    if (record.maxIndex != 0) {
        properties_.setWert(KEY_MaxIndex, static_cast<int32_t>(record.maxIndex));
    }
    if (record.maxUsb != -1) {
        properties_.setWert(KEY_MaxUSB, static_cast<int32_t>(record.maxUsb));
    }
    // A typed null, so that a reader's cast to const IMetaFeld* succeeds and yields null.
    properties_.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
    // The property holds the address of the member, so index fields found later by addFeld() show
    // up without publishing. The container must therefore stay at its address.
    properties_.setWert(KEY_IndexFields, static_cast<const std::vector<const IMetaFeld*>*>(&indexFelder_));
    const std::string indexFields = record.indexFelder != nullptr ? record.indexFelder : "";
    // Splitting an empty text would give one empty name, which would match a field without a name
    // in addFeld().
    if (!indexFields.empty()) {
        indexFeldNamen_ = splitAtComma(indexFields);
    }
    if (!annotations.empty()) {
        properties_.setWert(KEY_Annotation, annotations);
    }
}

boost::any MetaContainer::getWertParams(const std::string& key, const std::vector<boost::any>& params) const {
    if (key == KEY_Annotation) {
        return properties_.getAnnotation(params);
    }
    return getWert(key);
}

void MetaContainer::addFeld(const IMetaFeld* field) {
    felder_.push_back(field);
    const std::string& name = textValue(*field, KEY_Name);
    const std::string& path = textValue(*field, KEY_PfadName);
    // Either the short name or the full path may be listed. Index fields keep the order of the
    // addFeld() calls, not the order of the record.
    if (std::find(indexFeldNamen_.begin(), indexFeldNamen_.end(), name) != indexFeldNamen_.end() ||
        std::find(indexFeldNamen_.begin(), indexFeldNamen_.end(), path) != indexFeldNamen_.end()) {
        indexFelder_.push_back(field);
    }
}

void MetaContainer::setMaxIndices(const MetaContainer* parent, int32_t maxOccurrences) {
    MaxIndexVector indices;
    if (parent != nullptr) {
        if (const auto* outer = boost::any_cast<MaxIndexVector>(&parent->getWert(KEY_MaxIndices))) {
            indices = *outer;
        }
    }
    // A parent with {1, 5} and maxOccurrences 3 give {1, 5, 3}; without a parent the result is
    // {3}.
    indices.push_back(maxOccurrences);
    properties_.setWert(KEY_MaxIndices, indices);
}

// The properties receive copies, so later additions stay invisible there until this is called
// again.
void MetaContainer::publishListen() {
    properties_.setWert(KEY_ContainerListe, kindContainer_);
    properties_.setWert(KEY_FelderListe, felder_);
}

}  // namespace quarinrules_54_0
