/*
 * Stands between rules that use generated names and callers that use external ones, translating in
 * both directions. Data access and findings turn each identifier into its external form before
 * they reach the wrapped object, while iteration turns it back into the generated form; both go
 * through an identifier map passed in by reference. The meta model is wrapped the other way round,
 * showing generated names as external ones and translating lookup names back. Its wrappers are
 * created on demand, cached by inner pointer and owned by the model wrapper. All wrapped objects
 * are held by reference and must outlive their adapters.
 */
#include "rules/payload/RAzadidAdapters.h"

#include <stdexcept>

#include "rules/runtime/RuntimeConstants.h"
#include "rules/values/RuleText.h"

namespace quarinrules_54_0 {

namespace {

const std::string kParameterCount = "Anzahl der Parameter muss 1 sein";

}  // namespace

// For example "a:b.c" becomes "a__cob__ptc". A name already in generated form holds neither
// character and passes unchanged.
std::string substitutePointColon(const std::string& name) {
    return replaceAll(replaceAll(name, ":", "__co"), ".", "__pt");
}

// Undoes substitutePointColon exactly only while the external name has no "__co" or "__pt" of its
// own.
std::string restorePointColon(const std::string& name) {
    return replaceAll(replaceAll(name, "__co", ":"), "__pt", ".");
}

RAzadidExternalIdentifier::RAzadidExternalIdentifier(const IIdentifier& identifier)
    : path_(restorePointColon(identifier.getPfadName())),
      indices_(identifier.getIndizes()),
      lfd_(identifier.getLfdNr()) {}

// Serves as the key order of the identifier map, so two identifiers share an entry only if path,
// indices and running number all agree. Indices compare lexicographically: {1, 5} sorts before
// {2}.
bool RAzadidExternalIdentifier::operator<(const RAzadidExternalIdentifier& other) const {
    int c = path_.compare(other.path_);
    if (c != 0) {
        return c < 0;
    }
    if (indices_ != other.indices_) {
        return indices_ < other.indices_;
    }
    return lfd_ < other.lfd_;
}

// Both forms are derived from the argument, whichever naming it uses: "a.b" and "a__ptb" each give
// the path "a__ptb" and the external path "a.b".
RAzadidIdentifier::RAzadidIdentifier(const IIdentifier& identifier)
    : path_(substitutePointColon(identifier.getPfadName())), external_(identifier) {}

// The key is always the external form, so both spellings of a path find the same entry. References
// handed out stay valid while the map lives, because std::map does not move its nodes on
// insertion. There is no lock here, so concurrent calls on one map need outside synchronisation.
const RAzadidIdentifier& RAzadidIdentifierMap::toGeneratedIdentifier(const IIdentifier& identifier) {
    if (const auto* generated = dynamic_cast<const RAzadidIdentifier*>(&identifier)) {
        return *generated;
    }
    RAzadidExternalIdentifier key(identifier);
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        found = entries_.emplace(std::move(key), RAzadidIdentifier(identifier)).first;
    }
    return found->second;
}

const RAzadidExternalIdentifier& RAzadidIdentifierMap::toExternalIdentifier(const IIdentifier& identifier) {
    return toGeneratedIdentifier(identifier).getExternal();
}

std::string RAzadidDaten::getWert(const IIdentifier& identifier) const {
    return inner_.getWert(map_.toExternalIdentifier(identifier));
}

std::string RAzadidDaten::getIndexPfad(const IIdentifier& identifier) const {
    return inner_.getIndexPfad(map_.toExternalIdentifier(identifier));
}

// The caller owns the iterator, which refers back to this adapter and must not outlive it.
IDatenIterator* RAzadidDaten::iterator() const { return new RAzadidDatenIterator(*this); }

void RAzadidDaten::addWert(const IIdentifier&, std::string) {
    throw std::runtime_error("RAzadidDaten::addWert(): not allowed");
}

RAzadidDatenIterator::RAzadidDatenIterator(const RAzadidDaten& daten)
    : daten_(daten), inner_(daten.getInner().iterator()) {}

// For an identifier that is not yet in generated form, the reference points into the map rather
// than into the inner iterator, so it survives next().
const IIdentifier& RAzadidDatenIterator::getIdentifier() const {
    return daten_.getMap().toGeneratedIdentifier(inner_->getIdentifier());
}

void RAzadidErgebnis::addInfo(const std::string& ruleName, const std::string& ruleId,
                              const IIdentifier& identifier, const std::string& text) {
    inner_.addInfo(ruleName, ruleId, map_.toExternalIdentifier(identifier), text);
}

void RAzadidErgebnis::addHinweis(const std::string& ruleName, const std::string& ruleId,
                                 const IIdentifier& identifier, const std::string& text) {
    inner_.addHinweis(ruleName, ruleId, map_.toExternalIdentifier(identifier), text);
}

void RAzadidErgebnis::addFehler(const std::string& ruleName, const std::string& ruleId,
                                const IIdentifier& identifier, const std::string& text) {
    inner_.addFehler(ruleName, ruleId, map_.toExternalIdentifier(identifier), text);
}

// The value is written once and never changed, so the returned reference can be used after the
// lock is gone. The key counts only on the first call; each instance must therefore serve a single
// key. If the cast throws, nothing is marked as cached and the next call tries again.
const boost::any& RAzadidCachedName::get(const IMetaEntity& inner, const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!cached_) {
        value_ = restorePointColon(boost::any_cast<std::string>(inner.getWert(key)));
        cached_ = true;
    }
    return value_;
}

// The reference points into the cached value and so lives as long as this wrapper.
const std::string& RAzadidMetaFeld::getName() const {
    return boost::any_cast<const std::string&>(getWert(KEY_Name));
}

const boost::any& RAzadidMetaFeld::getWert(const std::string& key) const {
    if (key == KEY_Name) {
        return name_.get(inner_, key);
    }
    if (key == KEY_UniqueName) {
        return uniqueName_.get(inner_, key);
    }
    if (key == KEY_PfadName) {
        return pfadName_.get(inner_, key);
    }
    return inner_.getWert(key);
}

const std::string& RAzadidMetaContainer::getName() const {
    return boost::any_cast<const std::string&>(getWert(KEY_Name));
}

// The three lists were filled in by wrapContainer, so navigating from here leads to wrappers again
// and not to the inner model.
const boost::any& RAzadidMetaContainer::getWert(const std::string& key) const {
    if (key == KEY_ContainerListe) {
        return containerListe_;
    }
    if (key == KEY_FelderListe) {
        return felderListe_;
    }
    if (key == KEY_IndexFields) {
        return indexFieldsValue_;
    }
    if (key == KEY_Name) {
        return name_.get(inner_, key);
    }
    if (key == KEY_PfadName) {
        return pfadName_.get(inner_, key);
    }
    return inner_.getWert(key);
}

RAzadidMetaDatenartVZApp::RAzadidMetaDatenartVZApp(const IMetaDatenartVZApp& inner) : inner_(inner) {
    try {
        const auto& top =
            boost::any_cast<const std::vector<const IMetaContainer*>&>(inner_.getWert(KEY_ContainerListe));
        std::vector<const IMetaContainer*> wrapped;
        for (const IMetaContainer* c : top) {
            wrapped.push_back(wrapContainer(c));
        }
        containerListe_ = wrapped;
    } catch (const boost::bad_any_cast&) {
        // A list of another type leaves an empty value instead of failing the construction.
        containerListe_ = boost::any();
    }
}

RAzadidMetaDatenartVZApp::~RAzadidMetaDatenartVZApp() = default;

const boost::any& RAzadidMetaDatenartVZApp::getWert(const std::string& key) const {
    if (key == KEY_ContainerListe) {
        return containerListe_;
    }
    return inner_.getWert(key);
}

boost::any RAzadidMetaDatenartVZApp::getWertParams(const std::string& key,
                                                   const std::vector<boost::any>& params) const {
    bool feld = key == KEY_MetaFeld || key == KEY_MetaFeldUnique;
    if (!feld && key != KEY_MetaContainer) {
        return inner_.getWertParams(key, params);
    }
    if (params.size() != 1) {
        throw std::runtime_error(kParameterCount);
    }
    const std::string& name = boost::any_cast<const std::string&>(params[0]);
    // The inner model knows only generated names: a lookup of "a.b" asks it for "a__ptb".
    boost::any answer = inner_.getWertParams(key, {boost::any(substitutePointColon(name))});
    if (feld) {
        const IMetaFeld* field = boost::any_cast<const IMetaFeld*>(answer);
        // boost::any matches the exact type on extraction, so the wrapper is stored as the
        // interface pointer that callers cast to. A miss stays a null pointer of that type, not an
        // empty value.
        return static_cast<const IMetaFeld*>(field == nullptr ? nullptr : wrapFeld(field));
    }
    const IMetaContainer* container = boost::any_cast<const IMetaContainer*>(answer);
    return static_cast<const IMetaContainer*>(container == nullptr ? nullptr : wrapContainer(container));
}

const RAzadidMetaContainer* RAzadidMetaDatenartVZApp::wrapContainer(const IMetaContainer* inner) const {
    if (inner == nullptr) {
        return nullptr;
    }
    // The mutex has to be recursive, as this method calls itself for child containers and wrapFeld
    // for fields while holding it.
    std::lock_guard<std::recursive_mutex> lock(cacheMutex_);
    auto found = containers_.find(inner);
    if (found != containers_.end()) {
        return found->second.get();
    }
    auto wrapper = std::make_unique<RAzadidMetaContainer>(*inner, *this);
    // The pointer form of any_cast gives null on a type mismatch, so a container without such a
    // list keeps an empty value.
    if (const auto* children =
            boost::any_cast<std::vector<const IMetaContainer*>>(&inner->getWert(KEY_ContainerListe))) {
        std::vector<const IMetaContainer*> wrapped;
        for (const IMetaContainer* c : *children) {
            wrapped.push_back(wrapContainer(c));
        }
        wrapper->containerListe_ = wrapped;
    }
    if (const auto* fields =
            boost::any_cast<std::vector<const IMetaFeld*>>(&inner->getWert(KEY_FelderListe))) {
        std::vector<const IMetaFeld*> wrapped;
        for (const IMetaFeld* f : *fields) {
            wrapped.push_back(wrapFeld(f));
        }
        wrapper->felderListe_ = wrapped;
    }
    // Unlike the two lists above, this entry must hold a pointer to a vector: another type throws,
    // whereas a null pointer just means no index fields.
    const auto* indexFields =
        boost::any_cast<const std::vector<const IMetaFeld*>*>(inner->getWert(KEY_IndexFields));
    if (indexFields != nullptr) {
        for (const IMetaFeld* f : *indexFields) {
            wrapper->indexFields_.push_back(wrapFeld(f));
        }
        // Points at the wrapper's own member, whose address is stable because the wrapper lives on
        // the heap and only its unique_ptr is moved into the cache.
        wrapper->indexFieldsValue_ =
            static_cast<const std::vector<const IMetaFeld*>*>(&wrapper->indexFields_);
    }
    const RAzadidMetaContainer* result = wrapper.get();
    // Stored only once complete, so the container hierarchy must be free of cycles for the
    // recursion to end.
    containers_.emplace(inner, std::move(wrapper));
    return result;
}

// One wrapper per inner field: a field reached through a field list, the index fields or a lookup
// yields the same pointer each time.
const RAzadidMetaFeld* RAzadidMetaDatenartVZApp::wrapFeld(const IMetaFeld* inner) const {
    if (inner == nullptr) {
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> lock(cacheMutex_);
    auto found = felder_.find(inner);
    if (found == felder_.end()) {
        found = felder_.emplace(inner, std::make_unique<RAzadidMetaFeld>(*inner, *this)).first;
    }
    return found->second.get();
}

}  // namespace quarinrules_54_0
