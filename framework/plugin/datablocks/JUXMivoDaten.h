/*
 * Holds what accompanies the field values of a payload: two ids, a map from field identifier to
 * reference text, and the art and version texts. The reference map is filled through setReferenzId
 * and walked with an iterator that points straight into it. That iterator therefore depends on the
 * map staying alive and on its current entry not being erased.
 */
#pragma once

#include "plugin/datablocks/JUXIdentifier.h"
#include "rules/payload/IMivoDaten.h"
#include "rules/payload/ISteuerungsInformation.h"

#include <cstddef>
#include <map>
#include <string>

namespace nubo::jux2 {

// Receipt-reference data of a payload: "mivoId", "verifikationsId" and one ReferenzId per field identifier.
class JUXMivoDaten : public quarinrules_54_0::IMivoDaten {
public:
    using ReferenzIds = std::map<JUXIdentifier, std::string>;

    JUXMivoDaten() = default;
    JUXMivoDaten(const JUXMivoDaten& other) = default;
    JUXMivoDaten& operator=(const JUXMivoDaten& other);
    ~JUXMivoDaten() override = default;

    std::string getReferenzId(const quarinrules_54_0::IIdentifier& identifier) const override;
    // Null gives the empty text.
    std::string getReferenzId(const quarinrules_54_0::IIdentifier* identifier) const;
    void setReferenzId(const quarinrules_54_0::IIdentifier& identifier,
                       const std::string& referenzId) override;
    std::string getMivoId() const override { return mivoId_; }
    void setMivoId(const std::string& id) override { mivoId_ = id; }
    std::string getVerifikationsId() const override { return verifikationsId_; }
    void setVerifikationsId(const std::string& id) override { verifikationsId_ = id; }
    quarinrules_54_0::IMivoDatenIterator* createIterator() const override;

    // Both ids and the map must be empty: after setMivoId("M") and clearReferenzIds() the result
    // is still false.
    bool isEmpty() const;
    std::size_t getReferenzIdCount() const { return referenzIds_.size(); }
    // Leaves the two ids alone, but invalidates iterators obtained earlier from createIterator().
    void clearReferenzIds() { referenzIds_.clear(); }
    // Refers to the live map, so later changes show through it.
    const ReferenzIds& getReferenzIds() const { return referenzIds_; }

private:
    std::string mivoId_;
    std::string verifikationsId_;
    ReferenzIds referenzIds_;
};

// Walks the ReferenzIds of a JUXMivoDaten in identifier order; the data must outlive it.
class JUXMivoDatenIterator : public quarinrules_54_0::IMivoDatenIterator {
public:
    // Copies no entries; it starts at the smallest identifier and is invalid at once for an empty
    // map.
    explicit JUXMivoDatenIterator(const JUXMivoDaten::ReferenzIds& referenzIds);
    bool isValid() const override { return current_ != end_; }
    // Requires isValid(): stepping past the end, or reading there, is undefined behaviour. The
    // getters below have the same precondition.
    void next() override { ++current_; }
    // The reference is to the map's own key and holds as long as that entry exists, even after
    // next().
    const quarinrules_54_0::IIdentifier& getIdentifier() const override { return current_->first; }
    std::string getReferenzId() const override { return current_->second; }
    std::string getWert() const { return current_->second; }

private:
    JUXMivoDaten::ReferenzIds::const_iterator current_;
    JUXMivoDaten::ReferenzIds::const_iterator end_;
};

// Control information of a payload: the root's "art" and "version" and the attachments' "version".
class JuxSteuerungsInformation : public quarinrules_54_0::ISteuerungsInformation {
public:
    JuxSteuerungsInformation() = default;
    ~JuxSteuerungsInformation() override = default;
    std::string getArt() const override { return art_; }
    std::string getVersion() const override { return version_; }
    void setArt(const std::string& art) override { art_ = art; }
    void setVersion(const std::string& version) override { version_ = version; }
    std::string getAnhaengeVersion() const override { return anhaengeVersion_; }
    void setAnhaengeVersion(const std::string& version) override { anhaengeVersion_ = version; }

private:
    std::string art_;
    std::string version_;
    std::string anhaengeVersion_;
};

}  // namespace nubo::jux2
