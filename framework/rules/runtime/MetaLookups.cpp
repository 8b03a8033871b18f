/*
 * Free functions that answer single questions about fields and forms from the metadata passed in,
 * holding no state of their own. Field lookups go by unique name, and getMaxUsb also takes a path.
 * Form and field properties are read by key as typed values.
 */
#include "rules/runtime/MetaLookups.h"

#include "rules/runtime/ValidatorException.h"

#include <stdexcept>
#include <typeinfo>

#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/values/FormatDefinitionZahl.h"

namespace quarinrules_54_0 {

std::string getUniqueNameOfPfad(const std::string& path, const IMetaDataValidierung& meta) {
    return meta.getUniqueName(path);
}

int getMaxUsb(const std::string& pathOrName, const IMetaDataValidierung& meta) {
    // A leading slash marks a path, which has to be translated into the unique name first.
    if (!pathOrName.empty() && pathOrName[0] == '/') {
        return meta.getMaxUsb(meta.getUniqueName(pathOrName));
    }
    return meta.getMaxUsb(pathOrName);
}

unsigned getMaxIndex(const std::string& uniqueName, int level, const IMetaDataValidierung& meta) {
    const MaxIndexVector& maxIndices = meta.getMaxIndices(uniqueName);
    // The negative case is tested before the cast, which would turn it into a huge unsigned
    // number.
    if (level < 0 || static_cast<std::size_t>(level) >= maxIndices.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return static_cast<unsigned>(maxIndices[static_cast<std::size_t>(level)]);
}

bool hasUsbIndexFelder(const IMetaDataValidierung& meta) { return !meta.getUsbIndexFeldNamen().empty(); }

bool isZahlFeld(const std::string& uniqueName, const IMetaDataValidierung& meta) {
    const IFormatDefinition* format = meta.getFormatDefinition(uniqueName);
    // Compares the exact type, so a class derived from FormatDefinitionZahl does not count. The
    // null test must stay in front, because typeid on a dereferenced null pointer throws.
    return format != nullptr && typeid(*format) == typeid(FormatDefinitionZahl);
}

std::string lookupEnumerationColumn(const IMetaDataValidierung& meta, const std::string& uniqueName,
                                    const std::string& keyValue, const std::string& column) {
    // Precondition: the format of the field is a FormatDefinitionString.
    const auto* format = static_cast<const FormatDefinitionString*>(meta.getFormatDefinition(uniqueName));
    return format->getEnumerationColumnValue(keyValue, column);
}

namespace {
// The stored value must be exactly a std::string; an empty value or another type throws
// boost::bad_any_cast.
std::string textValue(const IMetaEntity& entity, const std::string& key) {
    return boost::any_cast<std::string>(entity.getWert(key));
}
}  // namespace

std::string getAnhaengeNamespace(const IMetaEntity& form) { return textValue(form, KEY_AnhaengeNamespace); }
std::string getAnhaengeVersion(const IMetaEntity& form) { return textValue(form, KEY_AnhaengeVersion); }
std::string getDVLNamespace(const IMetaEntity& form) { return textValue(form, KEY_DVLNamespace); }
std::string getJXMLRootElementName(const IMetaEntity& form) {
    return textValue(form, KEY_jXMLRootElementName);
}
std::string getJXMLSchemaSpecificationVersion(const IMetaEntity& form) {
    return textValue(form, KEY_jXMLSchemaSpecificationVersion);
}
bool isJXMLRootGroupLevelAsRoot(const IMetaEntity& form) {
    // As with the texts, only a stored bool is accepted, with no conversion from numbers or
    // strings.
    return boost::any_cast<bool>(form.getWert(KEY_jXMLRootGroupLevelAsRoot));
}
bool isTransientField(const IMetaEntity& field) {
    return boost::any_cast<bool>(field.getWert(KEY_TransientField));
}

std::string firstPathSegment(const std::string& path) {
    if (path.empty()) {
        throw std::out_of_range("invalid string position");
    }
    // The search starts behind the leading slash. "/a/b" finds the next slash at 2 and gives "a";
    // "/a" finds none and also gives "a"; "/" gives an empty text.
    std::size_t end = path.find('/', 1);
    return end == std::string::npos ? path.substr(1) : path.substr(1, end - 1);
}

// Adds application, version and data kind from the metadata, so callers supply only the message.
void throwValidatorException(const std::string& message, const IMetaDataValidierung& meta) {
    throw ValidatorException(meta.getAnwendung(), meta.getAppVersion(), meta.getDatenart(), message);
}

}  // namespace quarinrules_54_0
