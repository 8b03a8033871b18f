#pragma once

// Adapters between the generated names of a form (every "." written "__pt", every ":" written "__co") and the
// external names of its payload and its callers.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/IDaten.h"
#include "rules/runtime/IErgebnis.h"
#include "rules/runtime/IIdentifier.h"
#include "rules/runtime/IMetaEntity.h"
#include "rules/runtime/IMetaFeld.h"

namespace quarinrules_54_0 {

// External to generated: ":" -> "__co", then "." -> "__pt".
std::string substitutePointColon(const std::string& name);
// Generated to external: "__co" -> ":", then "__pt" -> ".".
std::string restorePointColon(const std::string& name);

// An identifier in external names.
class RAzadidExternalIdentifier : public IIdentifier {
public:
    // The path of any identifier put into external form; indices and running number copied.
    explicit RAzadidExternalIdentifier(const IIdentifier& identifier);
    RAzadidExternalIdentifier(const RAzadidExternalIdentifier& other) = default;

    const std::string& getPfadName() const override { return path_; }
    const std::vector<int>& getIndizes() const override { return indices_; }
    int getLfdNr() const override { return lfd_; }
    IIdentifier* clone() const override { return new RAzadidExternalIdentifier(*this); }

    // By path (bytes), then indices, then running number.
    bool operator<(const RAzadidExternalIdentifier& other) const;

private:
    std::string path_;
    std::vector<int> indices_;
    int32_t lfd_;
};

// An identifier in generated names that carries its external form.
class RAzadidIdentifier : public IIdentifier {
public:
    explicit RAzadidIdentifier(const IIdentifier& identifier);
    RAzadidIdentifier(const RAzadidIdentifier& other) = default;

    const std::string& getPfadName() const override { return path_; }
    const std::vector<int>& getIndizes() const override { return external_.getIndizes(); }
    int getLfdNr() const override { return external_.getLfdNr(); }
    IIdentifier* clone() const override { return new RAzadidIdentifier(*this); }

    const RAzadidExternalIdentifier& getExternal() const { return external_; }

private:
    std::string path_;
    RAzadidExternalIdentifier external_;
};

// The identifiers of one check, shared by its data and result adapters; entries live as long as the map.
class RAzadidIdentifierMap {
public:
    // An RAzadidIdentifier stays itself; any other identifier gets the map's entry of its external form.
    const RAzadidIdentifier& toGeneratedIdentifier(const IIdentifier& identifier);
    const RAzadidExternalIdentifier& toExternalIdentifier(const IIdentifier& identifier);
    std::size_t size() const { return entries_.size(); }

private:
    std::map<RAzadidExternalIdentifier, RAzadidIdentifier> entries_;
};

// The caller's data set seen in generated names; read only.
class RAzadidDaten : public IDaten {
public:
    RAzadidDaten(const IDaten& inner, RAzadidIdentifierMap& map) : inner_(inner), map_(map) {}

    std::string getWert(const IIdentifier& identifier) const override;
    std::string getIndexPfad(const IIdentifier& identifier) const override;
    IDatenIterator* iterator() const override;
    // Throws std::runtime_error.
    void addWert(const IIdentifier& identifier, std::string value) override;

    const IDaten& getInner() const { return inner_; }
    RAzadidIdentifierMap& getMap() const { return map_; }

private:
    const IDaten& inner_;
    RAzadidIdentifierMap& map_;
};

class RAzadidDatenIterator : public IDatenIterator {
public:
    explicit RAzadidDatenIterator(const RAzadidDaten& daten);

    bool isValid() const override { return inner_ != nullptr && inner_->isValid(); }
    void next() override { inner_->next(); }
    const IIdentifier& getIdentifier() const override;
    std::string getWert() const override { return inner_->getWert(); }

private:
    const RAzadidDaten& daten_;
    std::unique_ptr<IDatenIterator> inner_;
};

// Findings in generated names handed on in external names.
class RAzadidErgebnis : public IErgebnis {
public:
    RAzadidErgebnis(IErgebnis& inner, RAzadidIdentifierMap& map) : inner_(inner), map_(map) {}

    void addInfo(const std::string& ruleName, const std::string& ruleId, const IIdentifier& identifier,
                 const std::string& text) override;
    void addHinweis(const std::string& ruleName, const std::string& ruleId, const IIdentifier& identifier,
                    const std::string& text) override;
    void addFehler(const std::string& ruleName, const std::string& ruleId, const IIdentifier& identifier,
                   const std::string& text) override;
    int getAnzahl() override { return inner_.getAnzahl(); }
    bool reaches(int kind, const std::string& ruleId) const override { return inner_.reaches(kind, ruleId); }

private:
    IErgebnis& inner_;
    RAzadidIdentifierMap& map_;
};

class RAzadidMetaDatenartVZApp;

// One translated text value of a wrapper, derived once under its own mutex.
class RAzadidCachedName {
public:
    const boost::any& get(const IMetaEntity& inner, const std::string& key) const;

private:
    mutable std::mutex mutex_;
    mutable bool cached_ = false;
    mutable boost::any value_;
};

class RAzadidMetaFeld : public IMetaFeld {
public:
    RAzadidMetaFeld(const IMetaFeld& inner, const RAzadidMetaDatenartVZApp& /*owner*/) : inner_(inner) {}

    const std::set<std::string>& getSchluessel() const override { return inner_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;
    const std::string& getSbKzZusatz(const std::vector<int>& indices,
                                     const std::string& indexValue) const override {
        return inner_.getSbKzZusatz(indices, indexValue);
    }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        return inner_.getWertParams(key, params);
    }
    const std::string& getSbKzEintrag(const std::vector<int>& indices,
                                      const std::string& indexValue) const override {
        return inner_.getSbKzEintrag(indices, indexValue);
    }
    std::string convertFromDarstellung(const std::string& value, const DarstellungsInformation* display,
                                       bool toDarstellung, IDefdatenSteuernummer* defdaten) const override {
        return inner_.convertFromDarstellung(value, display, toDarstellung, defdaten);
    }

    const IMetaFeld& getInner() const { return inner_; }

private:
    const IMetaFeld& inner_;
    RAzadidCachedName name_;
    RAzadidCachedName uniqueName_;
    RAzadidCachedName pfadName_;
};

class RAzadidMetaContainer : public IMetaContainer {
public:
    RAzadidMetaContainer(const IMetaContainer& inner, const RAzadidMetaDatenartVZApp& /*owner*/)
        : inner_(inner) {}

    const std::set<std::string>& getSchluessel() const override { return inner_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        return inner_.getWertParams(key, params);
    }

    const IMetaContainer& getInner() const { return inner_; }

private:
    friend class RAzadidMetaDatenartVZApp;

    const IMetaContainer& inner_;
    boost::any containerListe_;
    boost::any felderListe_;
    boost::any indexFieldsValue_;
    std::vector<const IMetaFeld*> indexFields_;
    RAzadidCachedName name_;
    RAzadidCachedName pfadName_;
};

// A form's meta model in external names; its lookups accept external names. Owns every wrapper.
class RAzadidMetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    explicit RAzadidMetaDatenartVZApp(const IMetaDatenartVZApp& inner);
    ~RAzadidMetaDatenartVZApp() override;
    RAzadidMetaDatenartVZApp(const RAzadidMetaDatenartVZApp&) = delete;
    RAzadidMetaDatenartVZApp& operator=(const RAzadidMetaDatenartVZApp&) = delete;

    const std::set<std::string>& getSchluessel() const override { return inner_.getSchluessel(); }
    const std::string& getName() const override { return inner_.getName(); }
    const boost::any& getWert(const std::string& key) const override;
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;

    const RAzadidMetaContainer* wrapContainer(const IMetaContainer* inner) const;
    const RAzadidMetaFeld* wrapFeld(const IMetaFeld* inner) const;

private:
    const IMetaDatenartVZApp& inner_;
    mutable std::recursive_mutex cacheMutex_;
    mutable std::map<const IMetaContainer*, std::unique_ptr<RAzadidMetaContainer>> containers_;
    mutable std::map<const IMetaFeld*, std::unique_ptr<RAzadidMetaFeld>> felder_;
    boost::any containerListe_;
};

}  // namespace quarinrules_54_0
