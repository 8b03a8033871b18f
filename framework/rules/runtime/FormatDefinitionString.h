#pragma once

#include "rules/values/IFormatDefinition.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quarinrules_54_0 {

class ITableCache;
class ValueRegex;

// Null-terminated array of text pointers of the generated format records.
using Werteliste = const char* const*;

// Generated format record of a text field (format code 1).
struct FormatDatenString {
    int32_t minLaenge;
    int32_t maxLaenge;
    int32_t minLaengeParameter;
    int32_t maxLaengeParameter;
    const char* muster;
    const char* fehlertext;
    bool zeilenumbruchErlaubt;
    bool skipsFormalCheck;
};

// Generated format record of a closed enumeration (format code 7).
struct FormatDatenEnumeration {
    const char* fehlertext;
    Werteliste werte;
    Werteliste oberflaechenwerte;
    Werteliste attributSpalten;
    Werteliste attributWerte;
    const char* sValue;
};

// Generated format record of an open enumeration (format code 8).
struct FormatDatenOffeneEnumeration {
    int32_t maxLaenge;
    Werteliste werte;
};

// Generated format record of an enumeration over a column of an embedded table (format code 9).
struct FormatDatenTabellenEnumeration {
    const char* fehlertext;
    const char* tabelle;
    const char* wertSpalte;
    Werteliste kategorieSpalten;
};

// Format of text fields and of every kind of enumeration.
class FormatDefinitionString : public IFormatDefinition {
public:
    explicit FormatDefinitionString(const FormatDatenString& record);
    explicit FormatDefinitionString(const FormatDatenEnumeration& record);
    explicit FormatDefinitionString(const FormatDatenOffeneEnumeration& record);
    FormatDefinitionString(const FormatDatenTabellenEnumeration& record, const ITableCache& cache);
    ~FormatDefinitionString() override;

    int check(FormalCheckContext& context, const IMetaDataValidierung* meta) const override;
    const boost::any& getParameter(const std::string& name) const override;
    std::string getZeroText(const IMetaDataValidierung* meta,
                            const DarstellungsInformation& display) const override;
    FormatTyp getFormatTyp() const override { return 1; }
    std::string convert(const std::string& value, const DarstellungsEinstellungen& settings,
                        bool toDarstellung, IDefdatenSteuernummer* defdaten) const override;
    int compareValues(const std::string& a, const std::string& b) const override;

    // The field's own pattern text, or the catalogue text 97.
    std::string getMusterFehlertext() const;
    bool skipsFormalCheck() const { return skipsFormalCheck_; }
    int32_t getMinLaenge() const { return minLaengeParameter_; }
    int32_t getMaxLaenge() const { return maxLaengeParameter_; }
    // The allowed values listed under a category key (table-backed enumerations).
    std::set<std::string> getEnumerationCategoryValues(const std::vector<std::string>& key) const;
    // Whether the value is among those listed under the category key: the same answer as
    // getEnumerationCategoryValues(key).count(value) != 0, from sets built with the format, allocating
    // nothing.
    bool isEnumerationCategoryValue(const std::vector<std::string>& key, std::string_view value) const;
    // The text in the named column in the row of the value; empty when either is absent.
    std::string getEnumerationColumnValue(const std::string& value, const std::string& column) const;

private:
    using Zeile = std::map<std::string, std::string>;

    void setParameters();
    bool isClosedEnumeration() const;

    std::string feldtyp_;
    int32_t minLaenge_ = -1;
    int32_t maxLaenge_ = -1;
    int32_t minLaengeParameter_ = -1;
    int32_t maxLaengeParameter_ = -1;
    std::string muster_;
    // muster_ compiled on first use.
    mutable std::once_flag musterOnce_;
    mutable std::unique_ptr<ValueRegex> musterRegex_;
    std::string fehlertext_;
    bool zeilenumbruchErlaubt_ = false;
    bool skipsFormalCheck_ = false;
    std::vector<std::string> werte_;
    std::vector<std::string> oberflaechenwerte_;
    std::map<std::string, std::string> werteZuOberflaeche_;
    std::map<std::string, std::string> oberflaecheZuWerte_;
    std::map<std::string, Zeile> attribute_;
    std::string sValue_;
    const std::map<std::string, std::vector<std::string>>* tabelle_ = nullptr;
    std::map<std::vector<std::string>, std::vector<Zeile>> kategorien_;
    // The value column's texts of each category key in kategorien_, built with it.
    std::map<std::vector<std::string>, std::set<std::string, std::less<>>> kategorieWerte_;
    std::vector<std::string> kategorieSpalten_;
    std::string wertSpalte_;
    std::string anzeigeSpalte_;
    std::unordered_set<std::string> erlaubteWerte_;

    boost::any feldtypParameter_;
    boost::any minLaengeParameterValue_;
    boost::any maxLaengeParameterValue_;
    boost::any fehlertextParameter_;
    boost::any werteParameter_;
    boost::any oberflaechenParameter_;
    boost::any attributeParameter_;
    boost::any sValueParameter_;
};

}  // namespace quarinrules_54_0
