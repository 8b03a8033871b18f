#pragma once

#include "rules/runtime/IMetaEntity.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace quarinrules_54_0 {

// A key outside an entity's key set.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(const std::string& key, const IMetaEntity* entity)
        : std::runtime_error("Unbekannter Schluessel '" + key +
                             "' beim Zugriff auf die Metadatenschnittstelle."),
          key_(key),
          entity_(entity) {}
    const std::string& getKey() const { return key_; }
    const IMetaEntity* getEntity() const { return entity_; }

private:
    std::string key_;
    const IMetaEntity* entity_;
};

// Property store of the meta model: typed values under a fixed set of keys.
class MetaEntity : public IMetaEntity {
public:
    // keys: null-terminated table of key texts.
    explicit MetaEntity(const char* const* keys);
    MetaEntity(const MetaEntity&) = delete;
    MetaEntity& operator=(const MetaEntity&) = delete;

    const std::set<std::string>& getSchluessel() const override { return *schluessel_; }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;
    // An empty value removes the key's value.
    void setWert(const std::string& key, const boost::any& value);
    // The annotation value of one key (params: one std::string); empty when absent.
    boost::any getAnnotation(const std::vector<boost::any>& params) const;

private:
    // Shared by the entities made from the same key table.
    std::shared_ptr<const std::set<std::string>> schluessel_;
    std::unordered_map<std::string, boost::any> werte_;
};

// Checks the single std::string parameter of a parameter key; the message names what it stands for.
const std::string& singleTextParameter(const std::vector<boost::any>& params, const std::string& countMessage,
                                       const std::string& typeMessage);

}  // namespace quarinrules_54_0
