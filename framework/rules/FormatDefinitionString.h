#pragma once

#include "rules/IFormatDefinition.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace quarinrules_54_0 {

// Null-terminated array of text pointers of the generated format records.
using Werteliste = const char* const*;

// Generated format record of a closed enumeration.
struct FormatDatenEnumeration {
    const char* fehlertext;
    Werteliste werte;
    Werteliste oberflaechenwerte;
    Werteliste attributSpalten;
    Werteliste attributWerte;
    const char* sValue;
};

// Format of text fields and enumerations. Built here for closed enumerations with their attribute columns;
// the format checks add the other variants and the check itself.
class FormatDefinitionString : public IFormatDefinition {
public:
    explicit FormatDefinitionString(const FormatDatenEnumeration& record);

    int check(FormalCheckContext& context, const IMetaDataValidierung* meta) const override;
    const boost::any& getParameter(const std::string& name) const override;
    std::string getZeroText(const IMetaDataValidierung* meta, const DarstellungsInformation& display) const override;
    FormatTyp getFormatTyp() const override { return 1; }
    int compareValues(const std::string& a, const std::string& b) const override;

    // The allowed values listed under a category key (table-backed enumerations).
    std::set<std::string> getEnumerationCategoryValues(const std::vector<std::string>& key) const;
    // The text in the named column in the row of the value; empty when either is absent.
    std::string getEnumerationColumnValue(const std::string& value, const std::string& column) const;

private:
    std::string feldtyp_;
    std::vector<std::string> werte_;
    std::vector<std::string> oberflaechenwerte_;
    std::map<std::string, std::map<std::string, std::string>> attribute_;
    std::string sValue_;
    boost::any feldtypParameter_;
    boost::any werteParameter_;
    boost::any oberflaechenParameter_;
    boost::any attributeParameter_;
    boost::any sValueParameter_;
};

} // namespace quarinrules_54_0
