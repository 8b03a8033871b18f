#pragma once

#include <string>

#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/IMetaEntity.h"

namespace quarinrules_54_0 {

class IIdentifier;

// The few questions that the runtime, the formal checks and the payload writer ask of the meta model.

std::string getUniqueNameOfPfad(const std::string& path, const IMetaDataValidierung& meta);
// "MaxUSB" of the field's container; a payload path (starting with "/") is turned into its unique name first.
int getMaxUsb(const std::string& pathOrName, const IMetaDataValidierung& meta);
// Element [level] of the field's "MaxIndices"; std::out_of_range beyond the last level.
unsigned getMaxIndex(const std::string& uniqueName, int level, const IMetaDataValidierung& meta);
bool hasUsbIndexFelder(const IMetaDataValidierung& meta);
// The field's format definition is exactly a FormatDefinitionZahl.
bool isZahlFeld(const std::string& uniqueName, const IMetaDataValidierung& meta);
// A column of the field's enumeration table in the row of the key value.
std::string lookupEnumerationColumn(const IMetaDataValidierung& meta, const std::string& uniqueName,
                                    const std::string& keyValue, const std::string& column);

std::string getAnhaengeNamespace(const IMetaEntity& form);
std::string getAnhaengeVersion(const IMetaEntity& form);
std::string getDVLNamespace(const IMetaEntity& form);
std::string getJXMLRootElementName(const IMetaEntity& form);
std::string getJXMLSchemaSpecificationVersion(const IMetaEntity& form);
bool isJXMLRootGroupLevelAsRoot(const IMetaEntity& form);
// The field entity's "TransientField" flag.
bool isTransientField(const IMetaEntity& field);

// The top-level group of a payload path: "/GW1/Lage/E7401311" gives "GW1". An empty path throws
// std::out_of_range "invalid string position".
std::string firstPathSegment(const std::string& path);

// Throws the ValidatorException of the form (application, version, data kind) with the message.
[[noreturn]] void throwValidatorException(const std::string& message, const IMetaDataValidierung& meta);

}  // namespace quarinrules_54_0
