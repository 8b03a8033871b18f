/*
 * Keeps values under a fixed key set and rejects foreign keys. The set comes from keySet, which
 * shares it between entities built from the same table; setWert checks against it before storing,
 * so getWert can look for a value first. A known key without a value reads as an empty boost::any,
 * an unknown key throws.
 */
#include "rules/meta/MetaEntity.h"

#include "rules/runtime/RuntimeConstants.h"

#include <mutex>
#include <vector>

namespace quarinrules_54_0 {

namespace {
// getWert returns references, so the empty value needs static lifetime.
const boost::any& emptyValue() {
    static const boost::any value;
    return value;
}
const std::string ANNOTATION_COUNT =
    "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein";
const std::string ANNOTATION_TYPE =
    "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).";
// The key set of a key table, made once per table: a table counts as known when its address and texts are
// those it had when its set was made.
std::shared_ptr<const std::set<std::string>> keySet(const char* const* keys) {
    struct Known {
        const char* const* table;
        std::vector<std::string> texts;
        std::shared_ptr<const std::set<std::string>> set;
    };
    static std::mutex mutex;
    static std::vector<Known> known;
    const std::lock_guard<std::mutex> lock(mutex);
    for (const Known& k : known) {
        if (k.table != keys)
            continue;
        std::size_t i = 0;
        while (i < k.texts.size() && keys[i] != nullptr && k.texts[i] == keys[i])
            ++i;
        // Both must end together: a table that stops before the stored texts do, or goes on beyond
        // them, does not match.
        if (i == k.texts.size() && keys[i] == nullptr)
            return k.set;
    }
    Known added{keys, {}, nullptr};
    for (const char* const* key = keys; key != nullptr && *key != nullptr; ++key)
        added.texts.emplace_back(*key);
    added.set = std::make_shared<const std::set<std::string>>(added.texts.begin(), added.texts.end());
    // A null table gets an empty set and is not recorded, so the comparison above does not read
    // through a null pointer.
    if (keys == nullptr)
        return added.set;
    known.push_back(added);
    return added.set;
}
}  // namespace

const std::string& singleTextParameter(const std::vector<boost::any>& params, const std::string& countMessage,
                                       const std::string& typeMessage) {
    if (params.size() != 1) {
        throw std::runtime_error(countMessage);
    }
    const std::string* text = boost::any_cast<std::string>(&params.front());
    if (text == nullptr) {
        throw std::runtime_error(typeMessage);
    }
    // The reference points into params, which must outlive its use.
    return *text;
}

MetaEntity::MetaEntity(const char* const* keys) : schluessel_(keySet(keys)) {}

const std::string& MetaEntity::getName() const {
    static const std::string name("MetaEntity");
    return name;
}

const boost::any& MetaEntity::getWert(const std::string& key) const {
    // A stored value's key passed the key check in setWert, so only a miss needs the key table.
    auto it = werte_.find(key);
    if (it != werte_.end()) {
        return it->second;
    }
    if (schluessel_->count(key) == 0) {
        throw SchluesselNichtDefiniertException(key, this);
    }
    return emptyValue();
}

void MetaEntity::setWert(const std::string& key, const boost::any& value) {
    if (schluessel_->count(key) == 0) {
        throw SchluesselNichtDefiniertException(key, this);
    }
    // Erasing keeps the rule that werte_ holds non-empty values, so a later getWert returns the
    // shared empty value.
    if (value.empty()) {
        werte_.erase(key);
    } else {
        werte_[key] = value;
    }
}

// An unset KEY_Annotation, a value of another type and a missing annotation key all give an empty
// value; a wrong parameter throws.
boost::any MetaEntity::getAnnotation(const std::vector<boost::any>& params) const {
    const std::string& key = singleTextParameter(params, ANNOTATION_COUNT, ANNOTATION_TYPE);
    auto it = werte_.find(KEY_Annotation);
    if (it == werte_.end()) {
        return boost::any();
    }
    const auto* annotations = boost::any_cast<std::map<std::string, std::string>>(&it->second);
    if (annotations == nullptr) {
        return boost::any();
    }
    auto found = annotations->find(key);
    return found == annotations->end() ? boost::any() : boost::any(found->second);
}

}  // namespace quarinrules_54_0
