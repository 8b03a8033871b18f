/*
 * Runs the formal check over delivered data and fills the data store. run walks the entries,
 * resolves each path to cached PathFacts, checks indices, running number and text, and converts
 * what passes; findings reach the sink through report. Accepted values go straight to the store
 * while streaming_ holds. Once a running number has to be mapped, or if the store was not empty at
 * the start, they are collected and stored in identifier order instead. Unless the metadata
 * reports the H model, both routes add skip markers for enclosing containers. Identifier tables
 * and unknown fields follow after the last value.
 */
#include "rules/formats/CheckCommand.h"

#include "rules/meta/FormalCheckContext.h"
#include "rules/runtime/FieldPath.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/IDaten.h"
#include "rules/runtime/IErgebnis.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/MetaLookups.h"
#include "rules/runtime/MetaPath.h"
#include "rules/runtime/RtExternalIdentifier.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/runtime/Utf8CodePoints.h"
#include "rules/values/IFormatDefinition.h"
#include "util/StringUtils.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace quarinrules_54_0 {

namespace {
const std::string ENUMERATION("Enumeration");

// Both arrays must hold at least count elements; a count of 0 compares as equal.
bool equalIndices(const int* a, const int* b, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        if (a[k] != b[k]) {
            return false;
        }
    }
    return true;
}

std::string hexAddress(const void* p) {
    std::ostringstream out;
    out << std::hex << reinterpret_cast<std::uintptr_t>(p);
    return out.str();
}

std::string replace(const std::string& text, const std::string& from, const std::string& to) {
    return nubo::util::replaceAll(text, from, to);
}
}  // namespace

// Takes ownership of the iterator: the destructor deletes it, so the caller must not. The trace
// level is read once here, so a later change of level does not affect this wrapper, and a null
// logger means no tracing.
FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator)
    : logger_(logger), iterator_(iterator), trace_(logger_ != nullptr && logger_->isTraceEnabled()) {
    if (trace_) {
        logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + address());
    }
}

FeldWerteIteratorWrapper::~FeldWerteIteratorWrapper() { delete iterator_; }

std::string FeldWerteIteratorWrapper::address() const { return hexAddress(iterator_); }

bool FeldWerteIteratorWrapper::isValid() const { return iterator_->isValid(); }

const IIdentifier& FeldWerteIteratorWrapper::getIdentifier() const {
    // Asking for the current element past the end is an error of the caller. The same text goes to
    // the log, if there is one, and into the exception.
    if (!iterator_->isValid()) {
        const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                 address() + " abzufragen, aber dieser iterator ist nicht gueltig.";
        if (logger_ != nullptr && logger_->isErrorEnabled()) {
            logger_->error(text);
        }
        throw std::runtime_error(text);
    }
    const IIdentifier& identifier = iterator_->getIdentifier();
    if (trace_) {
        logger_->trace("Aktuelles Element des FeldWerteIterators @" + address() + " liefert <" +
                       hexAddress(&identifier) + ">.");
    }
    return identifier;
}

void FeldWerteIteratorWrapper::next() {
    if (trace_) {
        logger_->trace("FeldWerteIterator @" + address() + " wird weitergeschaltet.");
    }
    iterator_->next();
}

// metaData is dereferenced while the members are initialised and must not be null. The rule kinds
// 0 and 3 report formal errors; with 1 or 2 the same checks run and the same values are rejected,
// but the findings are dropped in report.
CheckCommand::CheckCommand(IValidatorIntern* validatorIntern, const ValidationOptions& runOptions,
                           IMetaDataValidierung* metaData, ILogger* hostLogger)
    : logger(hostLogger),
      options(runOptions),
      darstellung(metaData->getDezimalTrenner(), runOptions.darstellungsInformation,
                  metaData->getBasisJahr()),
      validator(validatorIntern),
      meta(metaData),
      dataStore(metaData, &darstellung, runOptions.defdaten),
      legalChars(metaData->getLegalCharRanges().first, metaData->getLegalCharRanges().second,
                 metaData->getLegalCharSequences(), metaData->isLegalCharCheckDeactivated()),
      reportsFormalErrors_(runOptions.regelart == 0 || runOptions.regelart == 3),
      defdaten_(runOptions.defdaten) {}

CheckCommand::~CheckCommand() = default;

void CheckCommand::report(IErgebnis* sink, const IIdentifier* identifier, const std::string& errorKey,
                          const std::string& message, bool log) {
    if (!reportsFormalErrors_) {
        return;
    }
    IDaten* daten = dataStore.getDaten();
    // With data at hand the path comes from getIndexPfad, otherwise the plain path name has to do.
    // It is used for the log line and for the message placeholder.
    const std::string path = daten != nullptr ? daten->getIndexPfad(*identifier) : identifier->getPfadName();
    if (log && logger.isInfoEnabled()) {
        logger.info("Feld <" + path + "> hat formalen Fehler " + errorKey + ": " + message);
    }
    // The placeholder is filled in only for the sink; the log line above puts the path in front
    // and prints the message as it came.
    sink->addFehler(ERRORKEY_formalePruefung, errorKey, *identifier, replace(message, "<fieldName>", path));
}

void CheckCommand::addFormalError(IErgebnis* sink, const IIdentifier* identifier, const std::string& errorKey,
                                  const std::string& message) {
    report(sink, identifier, errorKey, message, true);
}

// Silent concerns the info log only; the finding still reaches the sink.
void CheckCommand::addFormalErrorSilently(IErgebnis* sink, const IIdentifier* identifier,
                                          const std::string& errorKey, const std::string& message) {
    report(sink, identifier, errorKey, message, false);
}

void CheckCommand::run(IErgebnis* sink) {
    if (logger.isDebugEnabled()) {
        logger.debug("Starte die formale Pruefung");
    }
    const ValidationLogger::Token start = logger.startTimer();
    std::vector<Recorded> recorded;
    // Streaming needs a store that starts empty, because storeEnclosingContainers later pairs
    // storedFacts_[i] with the i-th checked instance of the store. Earlier contents would shift
    // that pairing.
    streaming_ = dataStore.isEmpty();
    storedFacts_.clear();
    usbRecorded_.clear();
    IDaten* daten = dataStore.getDaten();
    FeldWerteIteratorWrapper it(logger.getInner(), daten->iterator());
    const bool trace = logger.isTraceEnabled();
    for (; it.isValid(); it.next()) {
        const IIdentifier& identifier = it.getIdentifier();
        PathFacts& facts = factsOf(identifier.getPfadName());
        // A path that is no field is either a container entry, recorded outside the H model, or is
        // set aside as unmodelled and reported by reportUnknownFields after the loop.
        if (!facts.field) {
            if (facts.container && !meta->isHModel()) {
                recordContainerEntry(sink, identifier, it.getWert(), recorded);
            } else {
                dataStore.addUnmodelledEntry(&identifier);
            }
            continue;
        }
        const MaxIndexVector& maxima = *facts.maxima;
        // hasValidIndices decides the normal case without building any text. Only if it fails do
        // the detailed checks run, and the first one that fails reports and stops the others, so
        // an entry gets at most one index finding. The index count must come first, as the later
        // checks compare position by position. An entry rejected here is not passed to
        // addExternalIdentifier, unlike one rejected for its text.
        if (!hasValidIndices(identifier, maxima, facts.maxUsb) &&
            (!checkIndexCount(sink, identifier, maxima.size()) || !checkIndicesPositive(sink, identifier) ||
             !checkIndicesWithinMax(sink, identifier, maxima) || !checkUsb(sink, identifier, facts.maxUsb))) {
            continue;
        }
        if (trace) {
            logger.trace("Field == " + daten->getIndexPfad(identifier));
        }
        const std::vector<int>& indices = identifier.getIndizes();
        // One member object is reused for every entry to save allocations. The next assignPlain
        // overwrites it, so whoever wants to keep the identifier has to copy it, as the push into
        // recorded does.
        RtInternalIdentifier& internal = instance_;
        internal.assignPlain(facts.uniqueName, facts.id, identifier.getLfdNr(), indices.data(),
                             indices.size());
        // For these fields the marker stands in for both texts: the delivered value is not even
        // fetched, and no length, character or format check takes place.
        if (facts.skipsFormalCheck) {
            recordValue(recorded, internal, std::string(SKIP_MARKER), std::string(SKIP_MARKER), facts);
            continue;
        }
        std::string value = it.getWert();
        // A text has at most as many characters as bytes.
        if (value.size() >= 100000 && utf8Length(value) >= 100000) {
            addFormalError(sink, &identifier, ERRORKEY_wertZuLang, getFormalErrorText(86));
            dataStore.addExternalIdentifier(&identifier);
            continue;
        }
        // Line ends are unified before the check and the conversion, so the recorded delivered
        // text is the changed one: "a\r\nb" becomes "a\nb". A carriage return without a line feed
        // stays.
        if (value.find('\r') != std::string::npos) {
            value = replace(value, "\r\n", "\n");
        }
        const IFormatDefinition* format = facts.format;
        const int result = checkValue(sink, identifier, value, facts);
        // Result 1 rejects the value and keeps only its external identifier. Result 2 counts the
        // value in testIdNummerCount and then records it like the remaining results.
        if (result == 1) {
            dataStore.addExternalIdentifier(&identifier);
            continue;
        }
        if (result == 2) {
            ++testIdNummerCount;
        }
        // The conversion has to read value before the next statement moves it away. Without a
        // format the converted text equals the delivered one.
        std::string converted =
            format != nullptr ? format->convert(value, darstellung, false, defdaten_) : value;
        recordValue(recorded, internal, std::move(value), std::move(converted), facts);
    }
    // The tables are built only after this call, when the values, the skip markers and the default
    // key values are in the store.
    storeValues(recorded);
    usbRecorded_.clear();
    dataStore.buildIdentifierTables();
    reportUnknownFields(sink);
    if (logger.isTraceEnabled()) {
        logger.logElapsed("Die formale Pruefung benoetigt ", start);
    }
}

// Neighbouring entries often share a path, so the last result is tried before the map. lastFacts_
// and storedFacts_ hold pointers into pathFacts_, which therefore must keep its elements in place
// when it grows.
CheckCommand::PathFacts& CheckCommand::factsOf(const std::string& path) {
    if (lastFacts_ != nullptr && lastFacts_->first == path) {
        return lastFacts_->second;
    }
    auto found = pathFacts_.find(path);
    if (found != pathFacts_.end()) {
        lastFacts_ = &*found;
        return found->second;
    }
    PathFacts facts;
    facts.field = meta->hasMetaFeld(path);
    // The path stands in as the name of containers and unknown paths; for a field the unique name
    // replaces it below. The interned id at the end is made from whichever remains.
    facts.uniqueName = path;
    if (facts.field) {
        facts.uniqueName = getUniqueNameOfPfad(path, *meta);
        // maxima points into the metadata, which must outlive the cached facts. It is set for
        // fields and containers only, so the kind of path has to be tested before it is
        // dereferenced.
        facts.maxima = &meta->getMaxIndices(facts.uniqueName);
        facts.maxUsb = getMaxUsb(path, *meta);
        facts.format = meta->getFormatDefinition(facts.uniqueName);
        const auto* string = dynamic_cast<const FormatDefinitionString*>(facts.format);
        facts.skipsFormalCheck = string != nullptr && string->skipsFormalCheck();
        if (facts.format != nullptr) {
            // The pointer form of any_cast gives null for a parameter that is not a string, where
            // the reference form would throw. Such a field simply does not count as an
            // enumeration.
            const std::string* type = boost::any_cast<std::string>(&facts.format->getParameter(KEY_Feldtyp));
            facts.enumeration = type != nullptr && *type == ENUMERATION;
        }
    } else {
        facts.container = meta->hasMetaContainer(path);
        if (facts.container) {
            facts.maxima = &meta->getContainerMaxIndices(path);
            facts.maxUsb = getMaxUsb(path, *meta);
        }
    }
    facts.id = internFieldName(facts.uniqueName);
    lastFacts_ = &*pathFacts_.emplace(path, std::move(facts)).first;
    return lastFacts_->second;
}

// Says yes or no without a finding. With maxima {5, 3} and a maxUsb of 2, the indices {5, 3} with
// running number 2 pass, while {5, 4} or running number 3 fail.
bool CheckCommand::hasValidIndices(const IIdentifier& identifier, const MaxIndexVector& maxima, int maxUsb) {
    const std::vector<int>& indices = identifier.getIndizes();
    if (indices.size() != maxima.size()) {
        return false;
    }
    for (std::size_t k = 0; k < indices.size(); ++k) {
        if (indices[k] < 1 || indices[k] > maxima[k]) {
            return false;
        }
    }
    const int lfd = identifier.getLfdNr();
    // A maximum of INDEX_NO_LFD demands that the entry has no running number; any other maximum
    // demands one from 1 up to it.
    return maxUsb == INDEX_NO_LFD ? lfd == INDEX_NO_LFD : lfd != INDEX_NO_LFD && lfd >= 1 && lfd <= maxUsb;
}

bool CheckCommand::checkIndexCount(IErgebnis* sink, const IIdentifier& identifier, std::size_t expected) {
    const std::vector<int>& indices = identifier.getIndizes();
    if (indices.size() == expected) {
        return true;
    }
    std::string text = getFormalErrorText(91);
    text = replace(text, "<fieldPathName>", identifier.getPfadName());
    text = replace(text, "<numberOfIndicesSpecified>", intToString(static_cast<int>(indices.size())));
    text = replace(text, "<numberOfIndicesExpected>", intToString(static_cast<int>(expected)));
    addFormalError(sink, &identifier, ERRORKEY_falscheAnzahlIndices, text);
    return false;
}

// Only the first index below 1 is reported, and its position picks the text: position 0 the
// running number, the last one the row, those between a group named by its path prefix. {1, 0}
// thus reports a row, {1, 0, 4} a group. A single index counts as position 0.
bool CheckCommand::checkIndicesPositive(IErgebnis* sink, const IIdentifier& identifier) {
    const std::vector<int>& i = identifier.getIndizes();
    if (i.empty()) {
        return true;
    }
    if (i[0] < 1) {
        addFormalErrorSilently(sink, &identifier, ERRORKEY_zuKleineLfdNummer, getFormalErrorText(77));
        return false;
    }
    for (std::size_t k = 1; k < i.size(); ++k) {
        if (i[k] >= 1) {
            continue;
        }
        if (k == i.size() - 1) {
            addFormalErrorSilently(sink, &identifier, ERRORKEY_zuKleineZeile, getFormalErrorText(79));
        } else {
            std::string text = getFormalErrorText(92);
            text = replace(text, "<groupName>", getPathPrefix(identifier.getPfadName(), static_cast<int>(k)));
            text = replace(text, "<groupIndexSpecified>", intToString(i[k]));
            addFormalErrorSilently(sink, &identifier, ERRORKEY_zuKleineKontextnummer, text);
        }
        return false;
    }
    return true;
}

bool CheckCommand::checkIndicesWithinMax(IErgebnis* sink, const IIdentifier& identifier,
                                         const MaxIndexVector& m) {
    const std::vector<int>& i = identifier.getIndizes();
    // The smaller size keeps both accesses in range even if the counts differ; the callers have
    // compared them beforehand.
    const std::size_t n = std::min(i.size(), m.size());
    if (n == 0) {
        return true;
    }
    if (m[0] < i[0]) {
        addFormalError(sink, &identifier, ERRORKEY_zuGrosseLfdNummer, getFormalErrorText(78));
        return false;
    }
    // Position decides the text as in checkIndicesPositive, and again the first hit ends the
    // search. With maxima {9, 3, 20} and indices {1, 4, 25} the group index 4 is reported against
    // 3, and 25 is not looked at.
    for (std::size_t k = 1; k < n; ++k) {
        if (m[k] >= i[k]) {
            continue;
        }
        if (k == n - 1) {
            addFormalError(sink, &identifier, ERRORKEY_zuGrosseZeile, getFormalErrorText(80));
        } else {
            std::string text = getFormalErrorText(93);
            text = replace(text, "<groupName>", getPathPrefix(identifier.getPfadName(), static_cast<int>(k)));
            text = replace(text, "<groupIndexSpecified>", intToString(i[k]));
            text = replace(text, "<maxGroupIndex>", intToString(m[k]));
            addFormalError(sink, &identifier, ERRORKEY_zuGrosseKontextnummer, text);
        }
        return false;
    }
    return true;
}

bool CheckCommand::checkIndexRanges(IErgebnis* sink, const IIdentifier& identifier,
                                    const MaxIndexVector& maxima) {
    return checkIndicesPositive(sink, identifier) && checkIndicesWithinMax(sink, identifier, maxima);
}

// Here m is the largest running number allowed and u the one given; -2 means none on either side.
// The cases are told apart in this order so that a missing number, also -2, is not reported as one
// that is too small.
bool CheckCommand::checkUsb(IErgebnis* sink, const IIdentifier& identifier, int m) {
    const int u = identifier.getLfdNr();
    if (m == -2) {
        if (u == -2) {
            return true;
        }
        addFormalError(sink, &identifier, ERRORKEY_usbAngegebenBeiMaxUsbNull, getFormalErrorText(84));
        return false;
    }
    if (u == -2) {
        addFormalError(sink, &identifier, ERRORKEY_keinUsbAngegeben, getFormalErrorText(83));
        return false;
    }
    if (u < 1) {
        addFormalErrorSilently(sink, &identifier, ERRORKEY_zuKleinerUsb, getFormalErrorText(81));
        return false;
    }
    if (u > m) {
        addFormalError(sink, &identifier, ERRORKEY_zuGrosserUsb, getFormalErrorText(82));
        return false;
    }
    return true;
}

bool CheckCommand::hasLegalChars(const std::string& value, const PathFacts& facts) const {
    // Enumeration texts are exempt from the character check when the presentation information asks
    // for enumerations to be converted.
    if (facts.enumeration && darstellung.konvertiereEnumerationen()) {
        return true;
    }
    return legalChars.isLegal(value);
}

int CheckCommand::checkValue(IErgebnis* sink, const IIdentifier& identifier, const std::string& value,
                             const PathFacts& facts) {
    const IFormatDefinition* format = facts.format;
    // The empty value must be dealt with first, because front and back below are undefined on an
    // empty string. Each failed test returns at once, so these tests give at most one finding per
    // value, and the format check sees only texts that passed them.
    if (value.empty()) {
        addFormalError(sink, &identifier, ERRORKEY_feldLeer, getFormalErrorText(85));
        return 1;
    }
    if (!hasLegalChars(value, facts)) {
        addFormalError(sink, &identifier, ERRORKEY_ZeichenNichtImZeichensatz, getFormalErrorText(90));
        return 1;
    }
    if (value.front() == ' ' || value.front() == '\t') {
        addFormalError(sink, &identifier, ERRORKEY_fuehrendesBlank, getFormalErrorText(87));
        return 1;
    }
    if (value.back() == ' ' || value.back() == '\t') {
        addFormalError(sink, &identifier, ERRORKEY_nachfolgendesBlank, getFormalErrorText(88));
        return 1;
    }
    if (format == nullptr) {
        return 0;
    }
    FormalCheckContext context(&value, identifier, sink, !reportsFormalErrors_, darstellung, defdaten_,
                               &logger, dataStore.getDaten());
    // The format's result is handed on unchanged, so its 1 and 2 have the meaning run gives them:
    // rejected, and to be counted.
    return format->check(context, meta);
}

void CheckCommand::recordContainerEntry(IErgebnis* sink, const IIdentifier& identifier, std::string text,
                                        std::vector<Recorded>& recorded) {
    PathFacts& facts = factsOf(identifier.getPfadName());
    const MaxIndexVector& maxima = *facts.maxima;
    // A container entry is checked for its indices only: neither the running number nor the text
    // is examined, and an entry with empty text passes without being recorded.
    if (!checkIndexCount(sink, identifier, maxima.size()) || !checkIndexRanges(sink, identifier, maxima)) {
        return;
    }
    if (!text.empty()) {
        std::string converted = text;
        const std::vector<int>& indices = identifier.getIndizes();
        instance_.assignPlain(facts.uniqueName, facts.id, identifier.getLfdNr(), indices.data(),
                              indices.size());
        recordValue(recorded, instance_, std::move(text), std::move(converted), facts);
    }
}

void CheckCommand::recordValue(std::vector<Recorded>& recorded, const RtInternalIdentifier& identifier,
                               std::string&& delivered, std::string&& converted, PathFacts& facts) {
    const int maxUsb = facts.maxUsb;
    // Fields without running numbers skip this block, duplicates included; for the others, a
    // repeated identifier is dropped before it reaches the table or the store.
    if (maxUsb != -2) {
        // The running-number table hears of the first of equal instances only, in the data's order.
        if (!usbRecorded_.insert(identifier).second) {
            return;
        }
        dataStore.getUsbTable().registerEntry(identifier, converted);
        const int lfd = identifier.getLfd();
        // The first running number that needs mapping ends streaming for the rest of the run. If A
        // and B were streamed and C brings running number 3, A and B are taken back out of the
        // store into recorded, and C joins them at the end of this method. A running number of 0
        // or INDEX_NO_LFD does not trigger this.
        if (streaming_ && lfd != 0 && lfd != INDEX_NO_LFD) {
            // Running numbers to map: everything has to reach the store in identifier order.
            for (auto& [stored, texts] : dataStore.takeCheckedValues()) {
                recorded.push_back(Recorded{RtInternalIdentifier(stored), std::move(texts.first),
                                            std::move(texts.second), getMaxUsb(stored.getName(), *meta)});
            }
            streaming_ = false;
            std::vector<PathFacts*>().swap(storedFacts_);
        }
    }
    if (streaming_) {
        // Facts are pushed only if the store took the value; otherwise storedFacts_ would run
        // ahead of the stored instances and every later pair would be off by one.
        if (dataStore.addCheckedValue(identifier, std::move(delivered), std::move(converted),
                                      facts.storeHint) != CheckedValueTable::npos) {
            storedFacts_.push_back(&facts);
        }
        return;
    }
    recorded.push_back(Recorded{identifier, std::move(delivered), std::move(converted), maxUsb});
}

void CheckCommand::recordEnclosingContainers(RecordedValues& recorded) {
    if (meta->isHModel()) {
        return;
    }
    // The identifiers are copied first because the loop below adds markers to the very collection
    // it would otherwise be walking.
    std::vector<RtInternalIdentifier> start;
    start.reserve(recorded.size());
    for (const auto& entry : recorded) {
        start.push_back(entry.first);
    }
    for (const RtInternalIdentifier& identifier : start) {
        std::optional<RtInternalIdentifier> parent =
            makeParentIdentifier(identifier, meta->getPfadName(identifier.getName()));
        while (parent) {
            // If the parent is present already, the climb can stop: either it is a marker whose
            // own parents were added with it, or a recorded value that gets its turn in start.
            if (!recorded.emplace(*parent, std::make_pair(SKIP_MARKER, SKIP_MARKER)).second) {
                break;
            }
            parent = makeParentIdentifier(*parent, parent->getName());
        }
    }
}

// Only the keys of index fields (later ones win) and new running numbers depend on the order in which
// values reach the store. Without running numbers to map, values go in the data's order as they are
// checked, the keys follow in identifier order; otherwise everything goes in identifier order at the end.
void CheckCommand::storeValues(std::vector<Recorded>& recorded) {
    if (!streaming_) {
        storeInOrder(recorded);
        return;
    }
    if (!meta->isHModel()) {
        // This has to run before storedFacts_ is released, as it reads the facts of each stored
        // value from there.
        storeEnclosingContainers();
    }
    std::vector<PathFacts*>().swap(storedFacts_);
    dataStore.recordPendingKeys();
    dataStore.addDefaultKeyValues();
}

// Every container instance enclosing a stored value gets a skip marker. A container found stored already has
// its own enclosing containers stored; values in a row mostly share their container instance.
void CheckCommand::storeEnclosingContainers() {
    // The number is fixed before the loop. Markers added below go directly to the store and not
    // into storedFacts_, so they are not visited themselves.
    const std::size_t values = storedFacts_.size();
    const PathFacts* previousFacts = nullptr;
    RtDataStore::StoredInstance previous{0, 0, nullptr, 0};
    for (std::size_t i = 0; i < values; ++i) {
        const RtDataStore::StoredInstance stored = dataStore.checkedInstance(i);
        PathFacts& facts = *storedFacts_[i];
        const bool sameFacts = &facts == previousFacts;
        const RtDataStore::StoredInstance before = previous;
        previousFacts = &facts;
        previous = stored;
        // The chain of enclosing containers is worked out once per path and extended only as far
        // as needed. An id of 0 marks its upper end.
        if (facts.ancestors.empty()) {
            std::string parent = parentPath(meta->getPfadName(facts.uniqueName));
            const FieldId id = parent.empty() ? 0 : internFieldName(parent);
            facts.ancestors.push_back(Ancestor{std::move(parent), id, {}});
        }
        if (facts.ancestors[0].id == 0) {
            continue;
        }
        // The container has one index less than the value, but at least one index remains: {2, 5,
        // 7} gives a count of 2, {2} stays at 1.
        const std::size_t count = stored.count > 1 ? stored.count - 1 : stored.count;
        // The value before of the same path in the same container instance has seen to it.
        if (sameFacts && before.lfd == stored.lfd && before.count == stored.count &&
            equalIndices(before.indices, stored.indices, count)) {
            continue;
        }
        if (dataStore.hasPlainValue(facts.ancestors[0].id, stored.indices, count, stored.lfd)) {
            continue;
        }
        // The enclosing containers up to the first one stored; each level has one index less (one index
        // stays).
        std::vector<int>& indices = ancestorIndices_;
        indices.assign(stored.indices, stored.indices + count);
        // For a value with indices {2, 5, 7} the innermost container is stored with {2, 5}, the
        // next with {2}, and further ones also with {2}. The climb ends at the top or at the first
        // container the store does not take as new.
        for (std::size_t level = 0;; ++level) {
            if (level == facts.ancestors.size()) {
                // The next path is copied to a local before push_back, which may move the
                // elements; the reference to the ancestor is taken only afterwards for the same
                // reason.
                const std::string next = parentPath(facts.ancestors[level - 1].path);
                facts.ancestors.push_back(Ancestor{next, next.empty() ? 0 : internFieldName(next), {}});
            }
            Ancestor& ancestor = facts.ancestors[level];
            if (ancestor.id == 0) {
                break;
            }
            instance_.assignPlain(ancestor.path, ancestor.id, stored.lfd, indices.data(), indices.size());
            if (dataStore.addCheckedValue(instance_, std::string(SKIP_MARKER), std::string(SKIP_MARKER),
                                          ancestor.storeHint) == CheckedValueTable::npos) {
                break;
            }
            if (indices.size() > 1) {
                indices.pop_back();
            }
        }
    }
}

void CheckCommand::storeInOrder(std::vector<Recorded>& values) {
    RecordedValues recorded;
    for (Recorded& entry : values) {
        // emplace leaves an existing entry alone, so the first of several equal identifiers wins
        // here.
        recorded.emplace(std::move(entry.identifier),
                         std::make_pair(std::move(entry.delivered), std::move(entry.converted)));
    }
    std::vector<Recorded>().swap(values);
    recordEnclosingContainers(recorded);
    for (auto& [identifier, texts] : recorded) {
        // The key in recorded must not change, so the mapped running number goes into a copy,
        // while mapLfd is asked with the original identifier.
        RtInternalIdentifier mapped = identifier;
        mapped.setLfd(dataStore.getUsbTable().mapLfd(identifier));
        dataStore.setValue(mapped, texts.first, texts.second);
    }
    dataStore.addDefaultKeyValues();
}

void CheckCommand::reportUnknownFields(IErgebnis* sink) {
    for (const auto& [name, entry] : dataStore.getUnmodelledEntries()) {
        // The finding concerns the field as such, so the indices are replaced by zeros in the same
        // number: {4, 2} with running number 3 is reported as {0, 0} with 0. A running number of
        // -2 is kept, since it means that none was given.
        const RtExternalIdentifier identifier(name, std::vector<int>(entry.getIndizes().size(), 0),
                                              entry.getLfdNr() == -2 ? -2 : 0);
        addFormalError(sink, &identifier, ERRORKEY_feldUnbekannt, getFormalErrorText(89));
    }
}

}  // namespace quarinrules_54_0
