#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quarinrules_54_0 {

class IFormatDefinition;
class IMetaFeld;
class LegalCharTrieNode;
struct ZeichenBereich;

// Maximum occurrence count per repetition level ("MaxIndices").
using MaxIndexVector = std::vector<int32_t>;

// Typed questions about a form, asked by the formal check, the rule runtime and the payload code.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;
    virtual void setLegalCharRanges(const ZeichenBereich* begin, const ZeichenBereich* end) = 0;
    virtual void setLegalCharSequences(LegalCharTrieNode&& root) = 0;
    virtual std::pair<const ZeichenBereich*, const ZeichenBereich*> getLegalCharRanges() const = 0;
    virtual const LegalCharTrieNode& getLegalCharSequences() const = 0;
    virtual const std::vector<std::string>& getUsbIndexFeldNamen() const = 0;
    virtual const boost::posix_time::ptime& getVzDatum() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool isVZbasiert() const = 0;
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimalTrenner() const = 0;
    virtual int32_t getBasisJahr() const = 0;
    // Payload path of a field (by unique name) or of a container (by path).
    virtual const std::string& getPfadName(const std::string& nameOrPath) const = 0;
    // Unique name of a field given by path or unique name; a container path answers itself.
    virtual const std::string& getUniqueName(const std::string& pathOrName) const = 0;
    virtual bool hasMetaFeld(const std::string& pathOrName) const = 0;
    virtual bool hasMetaContainer(const std::string& path) const = 0;
    virtual const MaxIndexVector& getMaxIndices(const IMetaFeld* field) const = 0;
    virtual const MaxIndexVector& getMaxIndices(const std::string& uniqueName) const = 0;
    virtual const MaxIndexVector& getContainerMaxIndices(const std::string& path) const = 0;
    virtual int32_t getValidierung(const std::string& uniqueName) const = 0;
    virtual bool hasMetaFeldEindeutig(const std::string& uniqueName) const = 0;
    virtual bool isHModel() const = 0;
    virtual const std::vector<const IMetaFeld*>* getIndexFields(const std::string& path) const = 0;
    virtual bool isIndexField(const std::string& uniqueName) const = 0;
    virtual bool hasIndexFields() const = 0;
    virtual bool isExplicitlyMandatory(const std::string& pathOrName) const = 0;
    virtual const IMetaFeld* getMetaFeld(const std::string& pathOrName) const = 0;
    virtual std::set<std::string> getElementNamen(const std::string& path) const = 0;
    virtual std::set<std::string> getKindContainerPfade(const std::string& path) const = 0;
    virtual std::set<std::string> getFeldUniqueNames(const std::string& path) const = 0;
    // "MaxUSB" of the top-level container; -2 when there is none.
    virtual int32_t getMaxUsb(const std::string& pathOrName) const = 0;
    // Null when the form has no field of that name.
    virtual IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const = 0;
    virtual int32_t getMaxZeile(const std::string& uniqueName) const = 0;
    virtual std::string getCustomErrorMessageForRequired(const std::string& pathOrName) const = 0;
    virtual bool isLegalCharCheckDeactivated() const = 0;
};

}  // namespace quarinrules_54_0
