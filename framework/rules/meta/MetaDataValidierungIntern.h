/*
 * Spares callers the keyed properties of one MetaDatenartVZApp and the casts they need. After
 * construction only the legal character ranges and sequences can be changed, and they should be
 * set before anything reads them. The form, the list of USB index field names and the date are
 * held by pointer or reference, so their owner must keep them alive longer than this object.
 */
#pragma once

#include "rules/meta/LegalCharTester.h"
#include "rules/runtime/IMetaDataValidierung.h"

#include <map>
#include <string>
#include <vector>

namespace quarinrules_54_0 {

class MetaDatenartVZApp;

// The typed view of a form's meta model that the formal check, the rules and the payload code ask.
class MetaDataValidierungIntern : public IMetaDataValidierung {
public:
    // usbIndexFeldNamen and vzDatum are bound as references, so a temporary passed for either
    // would be left dangling. dezimalTrenner and vzJahr are copied, and later changes at the
    // caller have no effect on them.
    MetaDataValidierungIntern(const MetaDatenartVZApp& app, char dezimalTrenner,
                              const std::vector<std::string>& usbIndexFeldNamen, int32_t vzJahr,
                              const boost::posix_time::ptime& vzDatum);

    // The range is half open and its entries must ascend without overlap, because
    // isInLegalRanges() finds the deciding entry by binary search.
    void setLegalCharRanges(const ZeichenBereich* begin, const ZeichenBereich* end) override;
    // Takes the tree over by move, so the caller must not rely on the content of root afterwards.
    void setLegalCharSequences(LegalCharTrieNode&& root) override;
    std::pair<const ZeichenBereich*, const ZeichenBereich*> getLegalCharRanges() const override;
    const LegalCharTrieNode& getLegalCharSequences() const override { return legalCharSequences_; }
    const std::vector<std::string>& getUsbIndexFeldNamen() const override { return usbIndexFeldNamen_; }
    const boost::posix_time::ptime& getVzDatum() const override { return vzDatum_; }
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool isVZbasiert() const override;
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimalTrenner() const override { return dezimalTrenner_; }
    int32_t getBasisJahr() const override;
    const std::string& getPfadName(const std::string& nameOrPath) const override;
    const std::string& getUniqueName(const std::string& pathOrName) const override;
    bool hasMetaFeld(const std::string& pathOrName) const override;
    bool hasMetaContainer(const std::string& path) const override;
    const MaxIndexVector& getMaxIndices(const IMetaFeld* field) const override;
    const MaxIndexVector& getMaxIndices(const std::string& uniqueName) const override;
    const MaxIndexVector& getContainerMaxIndices(const std::string& path) const override;
    int32_t getValidierung(const std::string& uniqueName) const override;
    bool hasMetaFeldEindeutig(const std::string& uniqueName) const override;
    bool isHModel() const override;
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string& path) const override;
    bool isIndexField(const std::string& uniqueName) const override;
    bool hasIndexFields() const override;
    bool isExplicitlyMandatory(const std::string& pathOrName) const override;
    const IMetaFeld* getMetaFeld(const std::string& pathOrName) const override;
    std::set<std::string> getElementNamen(const std::string& path) const override;
    std::set<std::string> getKindContainerPfade(const std::string& path) const override;
    std::set<std::string> getFeldUniqueNames(const std::string& path) const override;
    int32_t getMaxUsb(const std::string& pathOrName) const override;
    IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override;
    int32_t getMaxZeile(const std::string& uniqueName) const override;
    std::string getCustomErrorMessageForRequired(const std::string& pathOrName) const override;
    bool isLegalCharCheckDeactivated() const override;

private:
    // The two find methods leave the unknown case to the caller by returning null. requireField()
    // is for answers that make no sense without a field.
    const IMetaFeld* findField(const std::string& pathOrName) const;
    const IMetaFeld* findFieldEindeutig(const std::string& uniqueName) const;
    const IMetaFeld& requireField(const std::string& pathOrName) const;

    const MetaDatenartVZApp* app_;
    char dezimalTrenner_;
    // Both stay null until ranges are set. A LegalCharTester sees that as an empty range and, if
    // the sequence tree is empty too, works without rules.
    const ZeichenBereich* legalCharBegin_ = nullptr;
    const ZeichenBereich* legalCharEnd_ = nullptr;
    // Held by value, so a reference from getLegalCharSequences() stays valid for the life of this
    // object, but its content changes when new sequences are set.
    LegalCharTrieNode legalCharSequences_;
    // A reference member, like vzDatum_, so objects of this class cannot be assigned to each
    // other.
    const std::vector<std::string>& usbIndexFeldNamen_;
    int32_t vzJahr_;
    const boost::posix_time::ptime& vzDatum_;
};

}  // namespace quarinrules_54_0
