/*
 * Connects the rule runtime to the host: findings become entries in the host's result list, and
 * the rules' log lines go to the host's logger. A finding enters through addHinweis or addFehler,
 * and handOver fills an entry from the identifier, the data block and the meta model. What the
 * model says about a field path is looked up once and cached, as many findings can share a path.
 * Data block, meta model and result list may each be null; the entry then carries less, or is not
 * made at all. LogScope brackets a stretch of work with an opening and a closing log line.
 */
#include "plugin/transfer/JuxAdapters.h"

#include "nuboapi/FactoryFunctions.h"
#include "nuboapi/HostSettings.h"
#include "nuboapi/ResultList.h"
#include "nuboapi/TransferOptions.h"
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/IMetaFeld.h"

#include <algorithm>
#include <boost/any.hpp>
#include <limits>
#include <memory>

namespace nubo::jux2 {

namespace iface = nubo::plugin2::iface;
using quarinrules_54_0::IIdentifier;
using quarinrules_54_0::IMetaContainer;
using quarinrules_54_0::IMetaFeld;

namespace {

// The pointer form of any_cast gives null for another type instead of throwing, so a missing
// value, a text or a failing lookup all read as false.
bool heldBool(const quarinrules_54_0::IMetaDatenartVZApp* meta, const std::string& key) {
    if (!meta)
        return false;
    try {
        const bool* value = boost::any_cast<bool>(&meta->getWert(key));
        return value && *value;
    } catch (const std::exception&) {
        return false;
    }
}

// The text a meta entity holds under a key; empty when it holds none or no text.
std::string heldText(const quarinrules_54_0::IMetaEntity& entity, const std::string& key) {
    try {
        const std::string* value = boost::any_cast<std::string>(&entity.getWert(key));
        return value ? *value : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

// The type must match exactly: a vector and a pointer to a vector are different answers, and the
// model uses both, for "ContainerListe" and "IndexFields". Null means another type is held.
template <class T>
const T* held(const boost::any& value) {
    return boost::any_cast<T>(&value);
}

// Empty segments are dropped, so "/GW1/Lage/E7401124" gives GW1, Lage and E7401124, and a leading
// or doubled slash does no harm.
std::vector<std::string> pathSegments(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start)
            segments.push_back(path.substr(start, end - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return segments;
}

// The key fields of the containers along a path, outermost first, as the meta model lists them.
void collectKeyFields(const std::vector<const IMetaContainer*>& containers, std::size_t level,
                      const std::vector<std::string>& segments,
                      std::vector<JuxErgebnisAdapter::KeyField>& keys) {
    // The last segment is the field itself, not a container: of three segments, levels 0 and 1 are
    // looked up.
    if (level + 1 >= segments.size())
        return;
    const IMetaContainer* container = nullptr;
    for (const IMetaContainer* c : containers)
        if (c && c->getName() == segments[level]) {
            container = c;
            break;
        }
    // Keys found further out are kept when an inner container is unknown.
    if (!container)
        return;
    if (const auto* indexFields =
            held<const std::vector<const IMetaFeld*>*>(container->getWert("IndexFields"));
        indexFields && *indexFields) {
        for (const IMetaFeld* feld : **indexFields) {
            if (!feld)
                continue;
            JuxErgebnisAdapter::KeyField key;
            key.pfad = heldText(*feld, "PfadName");
            // The number of slashes is the depth of the key: "/GW1/Lage/K" has 3 levels and takes
            // up to 3 indices.
            key.levels = static_cast<std::size_t>(std::count(key.pfad.begin(), key.pfad.end(), '/'));
            key.name = heldText(*feld, "Name");
            key.sValue = heldText(*feld, "SValue");
            keys.push_back(std::move(key));
        }
    }
    if (const auto* children = held<std::vector<const IMetaContainer*>>(container->getWert("ContainerListe")))
        collectKeyFields(*children, level + 1, segments, keys);
}

// The instance of a key field a finding's text list reads: a path without Usb, indices reused from key to
// key.
class KeyIdentifier final : public IIdentifier {
public:
    const std::string& getPfadName() const override { return *pfad; }
    const std::vector<int>& getIndizes() const override { return indizes; }
    // handOver treats -2 as an identifier without Usb.
    int getLfdNr() const override { return -2; }
    IIdentifier* clone() const override { return new KeyIdentifier(*this); }

    // Borrowed, not owned. It must be set before getPfadName is called, and a clone shares it.
    const std::string* pfad = nullptr;
    std::vector<int> indizes;
};

// The smallest 32-bit value is written as "-2"; other numbers keep their decimal form, so 7 gives
// "7".
std::string decimalOrMinus2(int value) {
    return value == std::numeric_limits<int32_t>::min() ? std::string("-2") : std::to_string(value);
}

}  // namespace

// Null pointers are accepted: heldBool answers false without a meta model, and the cast leaves
// erkl_ null for no data as well as for data that is not a JUXErklDaten.
JuxErgebnisAdapter::JuxErgebnisAdapter(const iface::TransferOptions& options, const JUXDaten* daten,
                                       const quarinrules_54_0::IMetaDatenartVZApp* meta,
                                       iface::ResultList* results)
    : isZ94DV_(heldBool(meta, "Z94DV")),
      isTestfall_(options.isTestfall()),
      daten_(daten),
      erkl_(dynamic_cast<const JUXErklDaten*>(daten)),
      results_(results),
      meta_(meta) {}

// Infos are dropped; they neither reach the host nor count.
void JuxErgebnisAdapter::addInfo(const std::string&, const std::string&, const IIdentifier&,
                                 const std::string&) {}

void JuxErgebnisAdapter::addHinweis(const std::string& ruleName, const std::string& ruleId,
                                    const IIdentifier& identifier, const std::string& message) {
    handOver(false, ruleName, ruleId, identifier, message);
}

void JuxErgebnisAdapter::addFehler(const std::string& ruleName, const std::string& ruleId,
                                   const IIdentifier& identifier, const std::string& message) {
    // A suppressed error is not counted either, so it cannot make the block fail through
    // errorCount_.
    if (!reaches(0, ruleId))
        return;
    handOver(true, ruleName, ruleId, identifier, message);
}

// Kind 0 is an error and kind 1 a hint; other kinds do not reach the host. In a test case the rule
// "testIDNummer" is silenced as an error, while addHinweis does not ask here.
bool JuxErgebnisAdapter::reaches(int kind, const std::string& ruleId) const {
    if (kind == 0)
        return !(isTestfall_ && ruleId == "testIDNummer");
    return kind == 1;
}

// Needs meta_ to be set, which handOver checks. lastFacts_ points into pathFacts_, so entries must
// not be removed while it is in use.
const JuxErgebnisAdapter::PathFacts& JuxErgebnisAdapter::factsOf(const std::string& pfadName) {
    // Findings come in runs of one field.
    if (lastFacts_ != nullptr && lastFacts_->first == pfadName)
        return lastFacts_->second;
    auto found = pathFacts_.find(pfadName);
    if (found != pathFacts_.end()) {
        lastFacts_ = &*found;
        return found->second;
    }
    PathFacts facts;
    try {
        // Kept in a local because feld below points into it.
        const boost::any answer = meta_->getWertParams("MetaFeld", {boost::any(pfadName)});
        if (const auto* feld = held<const IMetaFeld*>(answer); feld && *feld) {
            std::string zeile = heldText(**feld, "VordruckZeilennummer");
            // "0" stands for no line number, just like an empty text.
            if (!zeile.empty() && zeile != "0")
                facts.zeile = std::move(zeile);
        }
    } catch (const std::runtime_error&) {
        // A path the meta model does not know carries no form line number.
    } catch (const std::invalid_argument&) {
    }
    // A try of its own, so that a field unknown to the model can still get the keys of its
    // containers.
    try {
        if (const auto* top = held<std::vector<const IMetaContainer*>>(meta_->getWert("ContainerListe")))
            collectKeyFields(*top, 0, pathSegments(pfadName), facts.keys);
    } catch (const std::runtime_error&) {
        // Half a key list would mislead, so the keys found so far go, and the flag makes handOver
        // leave out the text list.
        facts.keys.clear();
        facts.keysFailed = true;
    }
    // Stored after a failed lookup too, so a path the model cannot answer is not asked for again
    // with the next finding.
    lastFacts_ = &*pathFacts_.emplace(pfadName, std::move(facts)).first;
    return lastFacts_->second;
}

// Fills one entry and adds it to the list as error or hint. Without a result list or an entry it
// returns early, and the finding is not counted.
void JuxErgebnisAdapter::handOver(bool error, const std::string& ruleName, const std::string& ruleId,
                                  const IIdentifier& identifier, const std::string& message) {
    if (!results_)
        return;
    // The entry belongs to this method and is deleted on return, also when a later step throws.
    const std::unique_ptr<iface::ResultEntry> entry(results_->createEntry());
    if (!entry)
        return;
    const std::vector<int>& indizes = identifier.getIndizes();
    static const std::string noTicket;
    entry->setTicket(daten_ ? daten_->getNutzdatenTicket() : noTicket);
    if (isZ94DV_ && !indizes.empty()) {
        // A buffer reused between findings; the path is appended to it, so it must be emptied
        // first.
        feld_.clear();
        appendIndexedPath(feld_, identifier);
        entry->setFeld(feld_);
    } else {
        entry->setFeld(lastPathSegment(identifier));
    }
    // An identifier of the rule runtime without indices counts as occurrence 0.
    entry->setLetzterIndex(indizes.empty() ? std::string("0") : std::to_string(indizes.back()));
    // A first index of -5 is written as "0": indices {-5, 2} give "0" here and "2" as the last
    // index.
    entry->setErsterIndex(indizes.empty() || indizes.front() == -5 ? std::string("0")
                                                                   : std::to_string(indizes.front()));
    // Left unset for -2, so the entry keeps whatever createEntry gave it.
    if (identifier.getLfdNr() != -2)
        entry->setUsb(decimalOrMinus2(identifier.getLfdNr()));
    if (erkl_ && !indizes.empty())
        entry->setPrivateKennnummer(erkl_->getPrivateKennnummer(identifier));
    const PathFacts* facts = meta_ ? &factsOf(identifier.getPfadName()) : nullptr;
    if (facts && !facts->zeile.empty())
        entry->setVordruckZeilennummer(facts->zeile);
    iface::TextList texts;
    if (facts && daten_ && !facts->keysFailed) {
        try {
            KeyIdentifier keyIdentifier;
            for (const KeyField& key : facts->keys) {
                // A key may lie deeper than the finding has indices, so the shorter length counts;
                // with no index at all the key is skipped.
                const std::size_t count = std::min(key.levels, indizes.size());
                if (count == 0)
                    continue;
                keyIdentifier.pfad = &key.pfad;
                // The key is read in the finding's own container instance, as its first
                // occurrence: the outer indices are copied and the last stays 1. For a key of 3
                // levels and indices {1, 4, 2} this gives {1, 4, 1}.
                keyIdentifier.indizes.assign(count, 1);
                for (std::size_t i = 0; i + 1 < count; ++i)
                    keyIdentifier.indizes[i] = indizes[i];
                std::string value = daten_->getWert(keyIdentifier);
                // The value in the data comes first, then the model's "SValue"; a key with neither
                // is left out of the list.
                if (!value.empty())
                    texts.emplace_back(key.name, std::move(value));
                else if (!key.sValue.empty())
                    texts.emplace_back(key.name, key.sValue);
            }
        } catch (const std::runtime_error&) {
            // One unreadable key drops the whole text list, but the finding itself is still handed
            // over.
            texts.clear();
        }
    }
    entry->setTextList(texts);
    entry->setRegelName(ruleName);
    entry->setRegelId(ruleId);
    entry->setNachricht(message);
    if (error) {
        results_->addError(*entry);
        // Counted after the list has taken the entry, so a throwing addError leaves the count as
        // it was.
        ++errorCount_;
    } else {
        results_->addHint(*entry);
        ++hintCount_;
    }
}

const std::string& ruleLoggingSettingKey() {
    // Gives "jux.logging.regeln", put together on first use.
    static const std::string key = std::string("jux") + '.' + "logging" + '.' + "regeln";
    return key;
}

iface::HostSettings* getHostSettings(iface::HostContext* hostContext) {
    // The factory is looked up once per process, but it is called with the context of each caller.
    static const iface::SettingsFactory factory =
        iface::getFactoryById<iface::SettingsFactory>(iface::FACTORY_SETTINGS);
    return factory ? factory(hostContext) : nullptr;
}

JuxLoggerAdapter::JuxLoggerAdapter(iface::HostContext* hostContext)
    : settings_(getHostSettings(hostContext)) {}

// Six rule levels map to four host levels: debug and info share 1, error and fatal share 4.
void JuxLoggerAdapter::debug(const std::string& text) { logLine(1, "JUX  " + text); }
void JuxLoggerAdapter::info(const std::string& text) { logLine(1, "JUX  " + text); }
void JuxLoggerAdapter::trace(const std::string& text) { logLine(0, "JUX  " + text); }
void JuxLoggerAdapter::warn(const std::string& text) { logLine(3, "JUX  " + text); }
void JuxLoggerAdapter::error(const std::string& text) { logLine(4, "JUX  " + text); }
void JuxLoggerAdapter::fatal(const std::string& text) { logLine(4, "JUX  " + text); }

bool JuxLoggerAdapter::isDebugEnabled() const {
    if (!settings_)
        return false;
    bool flag = false;
    // A return of 0 means the setting was read; on another code the flag is ignored and debug
    // stays off. The setting is asked for on each call, not cached.
    return settings_->getSettingBool(ruleLoggingSettingKey(), flag) == 0 && flag;
}

// The logger is fetched once and kept, so the opening and the closing line go to the same one.
// Without a logger both are left out.
LogScope::LogScope(uint32_t level, std::string name)
    : logger_(getLogger()), level_(level), name_(std::move(name)) {
    if (logger_)
        logger_->log(static_cast<int>(level_), "{{ >>" + name_ + "<<");
}

LogScope::~LogScope() {
    try {
        if (logger_)
            logger_->log(static_cast<int>(level_), "}} >>" + name_ + "<<");
    } catch (...) {
        // A closing line must not end the program.
    }
}

}  // namespace nubo::jux2
