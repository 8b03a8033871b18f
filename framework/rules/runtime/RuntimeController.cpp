/*
 * Answers the questions that rules ask about field and container instances: whether they are
 * filled, how many there are, whether their numbers have gaps, and what string, number or date
 * they hold. A reference and an iteration state are resolved to a plain instance where possible,
 * otherwise to a full identifier, and then looked up in the data store. Emptiness is passed around
 * as a code: 0 filled, 1 empty, 2 refused. The predicates walk a range of instances and stop at
 * the first that decides. Several const methods fill caches kept in the controller, so const here
 * does not mean that nothing is written.
 */
#include "rules/runtime/RuntimeController.h"

#include "rules/runtime/FormatDefinitionDatum.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/IMetaEntity.h"
#include "rules/runtime/IMetaFeld.h"
#include "rules/runtime/MetaLookups.h"
#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/Utf8CodePoints.h"
#include "rules/runtime/ValidationOptions.h"
#include "rules/values/DatePattern.h"

#include <boost/any.hpp>
#include <set>
#include <stdexcept>

namespace quarinrules_54_0 {

namespace {

// Builds a number with all four flags off. The first two flags are invalid and indeterminate, in
// that order, as `substringAsNumber` passes them.
JUXRationalNumber plainNumber(int value) { return JUXRationalNumber(value, false, false, false, false); }

}  // namespace

// The arguments are kept as plain addresses and not owned, so the result object, data store,
// logger, options and meta data must all outlive the controller.
RuntimeController::RuntimeController(IErgebnis& ergebnis, RtDataStore& dataStore, ValidationLogger& logger,
                                     const ValidationOptions& options, IMetaDataValidierung& meta)
    : meta_(&meta),
      ergebnis_(&ergebnis),
      logger_(&logger),
      options_(&options),
      dataStore_(&dataStore),
      now_(options.now) {}

// Instance model

RtInternalIdentifier RuntimeController::resolveIdentifier(const IterationState& state,
                                                          const FieldReference& ref) const {
    return makeReferenceIdentifier(ref, state);
}

// `hModel_` has three states: negative means not asked yet, 0 and 1 hold the answer. The meta data
// is asked on the first call and its answer is reused from then on.
bool RuntimeController::isHModel() const {
    if (hModel_ < 0) {
        hModel_ = meta_->isHModel() ? 1 : 0;
    }
    return hModel_ == 1;
}

// Strictness is dropped for an H model, so there a strict question gets the same answer as a
// lenient one. With `strict` false the model is not even asked for.
bool RuntimeController::isApplicable(const RtInternalIdentifier& id, bool strict) const {
    return dataStore_->isValidInstance(id, strict && !isHModel());
}

// Yields 0 for a filled, 1 for an empty and 2 for a refused instance. Callers compare with the
// exact code, since "not filled" covers both 1 and 2. The short path can never give 2, because it
// is taken only while the store holds no invalid instance.
int RuntimeController::emptinessOf(const RtInternalIdentifier& id, bool strict) const {
    if (!dataStore_->hasInvalidInstances() && id.getSemanticIndex().isNone()) {
        // Every instance is applicable, and an instance without semantic index is found by id and indices.
        if (holdsNoValue(id)) {
            return 1;
        }
        const std::vector<int>& indices = id.getIndices();
        return dataStore_->hasPlainValue(id.fieldId(), indices.data(), indices.size(), id.getLfd()) ? 0 : 1;
    }
    // Applicability is tested before the value, so a refused instance reports 2 even if a value is
    // stored for it.
    if (!isApplicable(id, strict)) {
        return 2;
    }
    return hasStoredValue(id) ? 0 : 1;
}

// A false result says only that the short path cannot be used, not that the instance is absent.
// The caller then has to go through `resolveIdentifier`. The store is asked first, so nothing is
// resolved once an instance has been refused.
bool RuntimeController::resolveApplicable(const IterationState& state, const FieldReference& ref,
                                          PlainInstance& at) const {
    return !dataStore_->hasInvalidInstances() && resolvePlainInstance(ref, state, at);
}

// Gives the same codes as `emptinessOf` but avoids building an identifier when the reference
// resolves to a plain instance. `strict` matters only on the fallback, as refusal is already ruled
// out on the short path.
int RuntimeController::emptinessAt(const IterationState& state, const FieldReference& ref,
                                   bool strict) const {
    PlainInstance at;
    if (!resolveApplicable(state, ref, at)) {
        return emptinessOf(resolveIdentifier(state, ref), strict);
    }
    if (holdsNoValue(ref, at)) {
        return 1;
    }
    return dataStore_->hasPlainValue(at.fieldId, at.indices, at.count, at.lfd) ? 0 : 1;
}

// On false, `code` is left untouched and must not be read. On true it is 0 or 1, never 2.
bool RuntimeController::plainEmptiness(const IterationState& state, const FieldReference& ref,
                                       int& code) const {
    PlainInstance at;
    if (!resolveApplicable(state, ref, at)) {
        return false;
    }
    code = emptinessOfPlain(ref, at);
    return true;
}

// Expects an instance obtained through `resolveApplicable`, since refusal is not tested here. The
// conditional operator binds weaker than `||`, so the whole disjunction selects between 1 and 0.
int RuntimeController::emptinessOfPlain(const FieldReference& ref, const PlainInstance& at) const {
    return holdsNoValue(ref, at) || !dataStore_->hasPlainValue(at.fieldId, at.indices, at.count, at.lfd) ? 1
                                                                                                         : 0;
}

bool RuntimeController::anyInstanceRefused() const { return dataStore_->hasInvalidInstances(); }

// `at` holds the running number first and the indices after it: {2, 5, 1} means running number 2
// with the indices 5 and 1, so `count` is 2. It needs at least one element, because the size is
// unsigned and the subtraction would wrap for an empty vector.
int RuntimeController::plainEmptinessOf(const FieldReference& ref, const std::vector<int>& at) const {
    const std::size_t count = at.size() - 1;
    // A leading slash marks a container, the form in which `isContainerMissing` builds its name.
    // Containers must not use the repetition shortcut, which speaks about field values only.
    const bool container = !ref.getName().empty() && ref.getName()[0] == '/';
    if (count > 0 && !container && holdsNoValue(ref.fieldId(), ref.getName())) {
        return 1;
    }
    return dataStore_->hasPlainValue(ref.fieldId(), at.data() + 1, count, at[0]) ? 0 : 1;
}

// Returns one slot per state, set to -1 for "not determined yet", which the caller fills with
// codes. The same states and an equally resolving reference get the same vector back.
std::vector<signed char>& RuntimeController::emptinessMemo(const WalkedStates& states,
                                                           const FieldReference& ref) const {
    // The states by address (they are kept for the run), the reference by what resolves it.
    const auto address = reinterpret_cast<std::uintptr_t>(&states);
    // The key is made of ints, so the address is split into its low and high 32 bits: 0x100000020
    // becomes 0x20 and 1. Whatever changes how a reference resolves has to enter the key,
    // otherwise two references would share one set of answers.
    std::vector<int> key{static_cast<int>(address & 0xffffffffU), static_cast<int>(address >> 32),
                         static_cast<int>(ref.fieldId()), ref.useOuterState() ? 1 : 0,
                         ref.getLfdSpec().getStart()};
    for (const LayerSpec& layer : ref.getLayerSpecs()) {
        key.push_back(layer.getStart());
    }
    auto found = emptinessMemos_.find(key);
    if (found == emptinessMemos_.end()) {
        found = emptinessMemos_.emplace(std::move(key), std::vector<signed char>(states.size(), -1)).first;
    }
    return found->second;
}

namespace {
// Below this many combinations a range is walked whole: a lookup per instance costs less than the index.
constexpr int64_t kPresentOnlyFrom = 8;
}  // namespace

// The reference first decides by its own measure of size. If it declines and nothing was refused,
// more than 8 combinations are enough: 8 are walked whole, 9 are walked present-only. With refused
// instances the second step is left out, because an absent instance could then be refused and not
// just empty.
void RuntimeController::walkPresentOnly(BoundReference& reference) const {
    if (!reference.enablePresenceIfLarge(*dataStore_) && !dataStore_->hasInvalidInstances() &&
        reference.getSpace().combinationCount() > kPresentOnlyFrom) {
        // While no instance was refused an absent instance is empty and decides no present-only walk: a
        // smaller range is walked present-only as well.
        reference.enablePresence(*dataStore_);
    }
}

bool RuntimeController::limitToData(BoundReference& reference) const {
    bool groupPresent = true;
    return limitToData(reference, groupPresent);
}

// Walks a space once and hands out the stored states for every later space with an equal key. A
// semantic level or a filter is rejected because neither is part of the key, and two different
// spaces would otherwise get the same states.
const WalkedStates& RuntimeController::combinationsOf(const IterationSpace& space) const {
    if (space.getSemanticLevel() >= 0 || space.getFilter() != nullptr) {
        throw std::logic_error("RuntimeController::combinationsOf(): space with semantic level or filter");
    }
    // Lower bounds {1, 1} and upper bounds {1, 3} give a key that starts 1, 1, 1, 3, followed by
    // the presence level and a 0 or 1 for the instance index.
    std::vector<int> key = space.getLower();
    key.insert(key.end(), space.getUpper().begin(), space.getUpper().end());
    key.push_back(space.getPresenceLevel());
    key.push_back(space.getInstanceIndex() != nullptr ? 1 : 0);
    auto found = combinations_.find(key);
    if (found == combinations_.end()) {
        found = combinations_.emplace(std::move(key), WalkedStates(space)).first;
    }
    return found->second;
}

// Every stored field instance with indices has an entry in its field's repetition table.
bool RuntimeController::holdsNoValue(const FieldReference& ref) const {
    return ref.isField() && holdsNoValue(ref.fieldId(), ref.getName());
}

// True means that the field certainly has no value at an indexed instance, so the lookup can be
// saved. False means only that this cannot be ruled out; it is also the answer for a field the
// meta data does not know as unique. The result is remembered per field id, so the repeated values
// must be in the store before the first question.
bool RuntimeController::holdsNoValue(FieldId id, const std::string& name) const {
    if (id >= noValueById_.size()) {
        // The vector grows on demand and marks new slots as unknown: id 7 on an empty vector gives
        // eight slots of -1.
        noValueById_.resize(id + 1, -1);
    }
    signed char& known = noValueById_[id];
    if (known < 0) {
        known = meta_->hasMetaFeldEindeutig(name) && !dataStore_->hasRepeatedValues(name) ? 1 : 0;
    }
    return known == 1;
}

// Instances without indices and containers are left out, since the repetition table has no entry
// for them and its silence would prove nothing.
bool RuntimeController::holdsNoValue(const RtInternalIdentifier& id) const {
    return !id.getIndices().empty() && !id.isContainer() && holdsNoValue(id.fieldId(), id.getName());
}

bool RuntimeController::hasStoredValue(const RtInternalIdentifier& id) const {
    return !holdsNoValue(id) && dataStore_->hasValue(id);
}

// Lowers the upper bounds of a range to what the data contains and tells whether a bound was cut.
// Level 0 is the running number and is limited by the container group, the first segment of the
// field's path; the levels from 1 on are limited by the store. Without levels `groupPresent` is
// not written, so the caller has to initialise it.
bool RuntimeController::limitToData(BoundReference& reference, bool& groupPresent) const {
    bool cut = false;
    if (reference.levelCount() == 0) {
        return false;
    }
    std::vector<std::string> groups{firstPathSegment(meta_->getPfadName(reference.getName()))};
    groupPresent = dataStore_->hasContainerOccurrences(groups.front());
    // The clamp stands to the left of `|| cut` on purpose: the other way round, an earlier cut
    // would short-circuit the expression and this bound would stay uncut.
    cut = reference.clampUpper(0, dataStore_->maxContainerLfd(groups)) || cut;
    cut = reference.clampToData(*dataStore_, 1) || cut;
    return cut;
}

// Limits each level to the highest occurrence seen at that position. For a field the last level is
// left alone: with three levels, positions 0 and 1 are cut for a field, but 0, 1 and 2 for a
// container.
bool RuntimeController::clampToOccurrences(BoundReference& reference) const {
    bool cut = false;
    std::size_t end = reference.levelCount();
    if (reference.isField() && end > 0) {
        --end;
    }
    for (std::size_t position = 0; position < end; ++position) {
        cut = reference.clampUpper(position, dataStore_->maxOccurrenceAt(position)) || cut;
    }
    return cut;
}

// Existence predicates

ValidationResultType RuntimeController::isFilled(const IterationState& state,
                                                 const FieldReferences& refs) const {
    // An empty and a refused instance both end the question with False. The range is not cut to
    // the data, because an occurrence missing there is an empty one and has to count against
    // "filled". A filter on one of the references weakens a positive answer to Unknown, and an
    // empty list of references gives True.
    bool filterMet = false;
    for (const FieldReference& ref : refs) {
        filterMet = filterMet || isFiltered(ref);
        if (walkEmptiness(state, ref, Cut::None, false, [](int code) { return code != 0; })) {
            return False;
        }
    }
    return filterMet ? Unknown : True;
}

// Over a range only the occurrences present in the data are visited: an absent one is empty.
ValidationResultType RuntimeController::isEmpty(const IterationState& state,
                                                const FieldReferences& refs) const {
    // Here a refused instance counts like a filled one and gives False. The positive answer is
    // Unknown and never True, so callers should test against False.
    for (const FieldReference& ref : refs) {
        if (walkEmptiness(state, ref, Cut::ToDataPresentOnly, true, [](int code) { return code != 1; })) {
            return False;
        }
    }
    return Unknown;
}

// The first filled instance decides, so the order of the references matters: if it comes from a
// filtered reference the answer is Unknown, even if a later unfiltered one is filled too.
ValidationResultType RuntimeController::isAnyFilled(const IterationState& state,
                                                    const FieldReferences& refs) const {
    for (const FieldReference& ref : refs) {
        if (walkEmptiness(
                state, ref, Cut::ToDataPresentOnly, false, [](int code) { return code == 0; }, true)) {
            return isFiltered(ref) ? Unknown : True;
        }
    }
    return False;
}

// The range is walked uncut, as cutting it to the data would remove the very occurrences that are
// empty.
ValidationResultType RuntimeController::isAnyEmpty(const IterationState& state,
                                                   const FieldReferences& refs) const {
    for (const FieldReference& ref : refs) {
        if (walkEmptiness(state, ref, Cut::None, true, [](int code) { return code == 1; })) {
            return Unknown;
        }
    }
    return False;
}

// Both parts are compared with False because Unknown counts as a positive answer here. If nothing
// is filled, the second and wider walk is saved.
ValidationResultType RuntimeController::isPartiallyFilled(const IterationState& state,
                                                          const FieldReferences& refs) const {
    if (isAnyFilled(state, refs) == False || isAnyEmpty(state, refs) == False) {
        return False;
    }
    return Unknown;
}

JUXRationalNumber RuntimeController::countFilled(const IterationState& state,
                                                 const FieldReferences& refs) const {
    int count = 0;
    int64_t total = 0;
    bool filterMet = false;
    for (const FieldReference& ref : refs) {
        BoundReference bound(ref, state);
        // The combinations are counted before `limitToData` lowers the bounds, so that `total`
        // reflects the full range and not just the part with data.
        int64_t combinations = bound.combinationCount();
        // The sum saturates instead of overflowing: with a total of 5, any count above INT64_MAX -
        // 5 sets it to INT64_MAX.
        total = combinations > INT64_MAX - total ? INT64_MAX : total + combinations;
        limitToData(bound);
        bound.enablePresenceIfLarge(*dataStore_);
        BoundReferenceCursor cursor(&bound);
        while (cursor.hasNext()) {
            RtInternalIdentifier id = cursor.nextInstance();
            int code = emptinessOf(id, false);
            // An instance found empty is asked for again strictly, so that one refused only under
            // the strict test still makes the whole count invalid. A filled instance is not tested
            // a second time.
            if (code == 1) {
                code = emptinessOf(id, true);
            }
            if (code == 2) {
                return INVALID_NUMBER;
            }
            if (code == 0) {
                ++count;
                filterMet = filterMet || ref.getFilter() != nullptr;
            }
        }
    }
    if (filterMet) {
        return JUXRationalNumber(count, false, true, true, false);
    }
    // The count is indeterminate as long as it stays below the full range: 3 filled of 10 gives an
    // indeterminate 3, 10 of 10 a definite 10.
    return JUXRationalNumber(count, false, count < total, false, false);
}

// Counts filled instances across all references together and stops at the second one. Two
// references filled once each therefore answer the same question as one reference filled twice.
ValidationResultType RuntimeController::isFilledMoreThanOnce(const IterationState& state,
                                                             const FieldReferences& refs) const {
    int count = 0;
    bool countedFromFilter = false;
    for (const FieldReference& ref : refs) {
        const bool iterated = ref.isIterated();
        const bool filtered = ref.getFilter() != nullptr;
        ValidationResultType answer = False;
        bool decided = walk(
            state, ref, Cut::ToData,
            [&](const RtInternalIdentifier& id) {
                if (emptinessOf(id, false) != 0) {
                    return false;
                }
                if (++count > 1) {
                    // The answer is Unknown if a filter was involved in one of the two hits. The
                    // current reference's own filter is considered only when it is iterated; for a
                    // single instance only the filter of the earlier hit matters.
                    bool unknown = iterated ? (filtered || countedFromFilter) : countedFromFilter;
                    answer = unknown ? Unknown : True;
                    return true;
                }
                countedFromFilter = countedFromFilter || filtered;
                return false;
            },
            true);
        if (decided) {
            return answer;
        }
    }
    return False;
}

// Nothing filled answers Unknown at once, otherwise the second hit decides. With exactly one
// filled instance both questions give False, and so does this one.
ValidationResultType RuntimeController::isNotFilledExactlyOnce(const IterationState& state,
                                                               const FieldReferences& refs) const {
    if (isEmpty(state, refs) != False) {
        return Unknown;
    }
    return isFilledMoreThanOnce(state, refs);
}

// Collects the second index of the filled instances over all references; equal numbers fall
// together in the set. Instances with fewer than two indices add nothing, and one refused instance
// gives False for the whole question.
ValidationResultType RuntimeController::filledOccurrencesContiguous(const IterationState& state,
                                                                    const FieldReferences& refs) const {
    std::set<int> occurrences;
    for (const FieldReference& ref : refs) {
        bool refused = walk(state, ref, Cut::None, [&](const RtInternalIdentifier& id) {
            int code = emptinessOf(id, false);
            if (code == 2) {
                return true;
            }
            if (code == 0 && id.getIndices().size() > 1) {
                occurrences.insert(id.getIndices()[1]);
            }
            return false;
        });
        if (refused) {
            return False;
        }
    }
    // Distinct numbers counted from 1 have no gap exactly if the greatest equals their count: {1,
    // 2, 3} has 3 and 3, {1, 3} has 3 and 2.
    if (!occurrences.empty() && *occurrences.rbegin() == static_cast<int>(occurrences.size())) {
        return Unknown;
    }
    return False;
}

// Reports Unknown when the current row has a filled field while the row before it is empty. The
// row is the third index of the state, so a shorter state gives False, and so does row 1, which
// has no predecessor.
ValidationResultType RuntimeController::zeilenNichtAufsteigend(const IterationState& state,
                                                               const FieldReferences& refs) const {
    if (logger_->isDebugEnabled()) {
        logger_->debug("zeilenNichtAufsteigend");
    }
    if (state.indices().size() < 3) {
        return False;
    }
    int row = state.get(2);
    if (row == 1) {
        return False;
    }
    if (isAnyFilled(state, refs) == False) {
        return False;
    }
    // Only the first three indices are carried over, with the row lowered by one: {1, 2, 4} asks
    // about {1, 2, 3}.
    IterationState previous(std::vector<int>{state.get(0), state.get(1), row - 1}, std::string());
    for (const FieldReference& ref : refs) {
        BoundReference bound(ref, previous);
        // Only code 1 counts as empty, so a refused instance in the previous row suppresses the
        // report just as a filled one does.
        if (emptinessOf(bound.firstInstance(), true) != 1) {
            return False;
        }
    }
    return Unknown;
}

ValidationResultType RuntimeController::hasKnownValue(const JUXValue& value) const {
    if (!value.hasValue() || value.isInvalid() || value.isIndeterminate()) {
        return False;
    }
    return True;
}

// This is not the negation of `hasKnownValue`: an invalid value gives False in both, and an
// indeterminate one without a value is not known but gives Unknown here.
ValidationResultType RuntimeController::isValueEmpty(const JUXValue& value) const {
    if (value.hasValue() || value.isInvalid()) {
        return False;
    }
    return value.isIndeterminate() ? Unknown : True;
}

// Containers

ValidationResultType RuntimeController::containerExists(const std::string& group, int occurrence,
                                                        int lfd) const {
    // Without a state or reference to draw on, this variant suits real occurrence numbers and 0,
    // not the special index values that need a context.
    return containerExistsAt(group, occurrence, lfd, IterationState(), FieldReference());
}

// The table maps a running number to the set of its occurrences. A 0 in either argument means
// "whichever": both 0 ask for any instance of the group, a single 0 leaves that side open.
ValidationResultType RuntimeController::containerExistsAt(const std::string& group, int occurrence, int lfd,
                                                          const IterationState& state,
                                                          const FieldReference& ref) const {
    const RtDataStore::OccurrenceTable* table = dataStore_->findContainerOccurrences(group);
    if (table == nullptr || table->empty()) {
        return False;
    }
    if (occurrence == 0 && lfd == 0) {
        return True;
    }
    if (occurrence == 0) {
        return table->count(lfd) != 0 ? True : False;
    }
    if (lfd == 0) {
        // Without a running number there is no direct access, so the occurrence is searched under
        // each running number in turn.
        for (const auto& entry : *table) {
            if (entry.second.count(occurrence) != 0) {
                return True;
            }
        }
        return False;
    }
    auto found = table->find(lfd);
    if (found == table->end()) {
        return False;
    }
    int resolved = resolveOccurrence(group, occurrence, state, ref);
    return found->second.count(resolved) != 0 ? True : False;
}

// Replaces the two special index values by the occurrence their key belongs to; ordinary numbers
// pass through. If the state is empty or no semantic index can be evaluated, the special value
// itself comes back, so callers must not take the result for a real number.
int RuntimeController::resolveOccurrence(const std::string& group, int occurrence,
                                         const IterationState& state, const FieldReference& ref) const {
    if (occurrence == INDEX_KEYS) {
        if (state.isEmpty()) {
            return occurrence;
        }
        return dataStore_->lookupTopKeyOccurrence(group, state.semanticKey());
    }
    if (occurrence == INDEX_SEMANTIC && !ref.isUnset() && ref.getSemanticIndex() != nullptr) {
        SemanticIndexSpec semantic = ref.getSemanticIndex()->evaluate(state);
        if (!semantic.isNone()) {
            return dataStore_->lookupTopKeyOccurrence(group, dataStore_->keyTextOf(semantic));
        }
    }
    return occurrence;
}

// Absence alone is not enough: the instance must also be applicable under the strict test before
// it is reported, with Unknown as the positive answer.
ValidationResultType RuntimeController::isContainerMissing(const std::string& group, int occurrence, int lfd,
                                                           const IterationState& state,
                                                           const FieldReference& ref) const {
    if (containerExistsAt(group, occurrence, lfd, state, ref) != False) {
        return False;
    }
    // The occurrence is resolved again for the identifier, because `containerExistsAt` does not
    // hand its resolved number back.
    RtInternalIdentifier id("/" + group, std::vector<int>{resolveOccurrence(group, occurrence, state, ref)},
                            lfd);
    return isApplicable(id, true) ? Unknown : False;
}

ValidationResultType RuntimeController::isContainerMissing(const std::string& group, int occurrence, int lfd,
                                                           const FieldReference& ref) const {
    return isContainerMissing(group, occurrence, lfd, IterationState(), ref);
}

// Numbers are expected to run from 1, so a missing start counts as a gap as well: {1, 2, 4} has 4
// against 3, and {2} has 2 against 1. Here a running number of 0 is looked up as it stands and
// does not mean "whichever".
ValidationResultType RuntimeController::occurrencesHaveGaps(const std::string& group, int lfd) const {
    const RtDataStore::OccurrenceTable* table = dataStore_->findContainerOccurrences(group);
    if (table == nullptr) {
        return False;
    }
    auto found = table->find(lfd);
    if (found == table->end() || found->second.empty()) {
        return False;
    }
    return *found->second.rbegin() != static_cast<int>(found->second.size()) ? Unknown : False;
}

// Translates the running numbers of the group into USB numbers and looks for gaps among those; a
// running number without a USB number is left out. If 1 maps to 1 and 2 maps to 3, the greatest is
// 3 but the count 2, which gives Unknown.
ValidationResultType RuntimeController::usbNumbersHaveGaps(const std::string& group) const {
    const RtDataStore::OccurrenceTable* table = dataStore_->findContainerOccurrences(group);
    if (table == nullptr || table->empty()) {
        return False;
    }
    const std::map<int, int>& usbByInternal = dataStore_->getUsbTable().getUsbByInternal();
    std::set<int> numbers;
    for (const auto& entry : *table) {
        auto usb = usbByInternal.find(entry.first);
        if (usb != usbByInternal.end()) {
            numbers.insert(usb->second);
        }
    }
    if (!numbers.empty() && *numbers.rbegin() != static_cast<int>(numbers.size())) {
        return Unknown;
    }
    return False;
}

// Meant to be asked before a rule that relies on USB numbers: on a conflict it records why the
// rule is not evaluated, and the false result tells the caller to leave the rule out.
bool RuntimeController::usbIndexFieldsValid() {
    if (dataStore_->getUsbTable().hasConflict()) {
        ruleNotEvaluated(
            "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
        return false;
    }
    return true;
}

// Value accessors

JUXString RuntimeController::getString(const IterationState& state, const FieldReference& ref) const {
    PlainInstance at;
    // A reference with a semantic text needs the full identifier, so it skips the short path. On
    // the short path refusal is already excluded, which is why `INVALID_STRING` can come only from
    // `getStringAt`.
    if (!ref.getSemanticText().empty() || !resolveApplicable(state, ref, at)) {
        return getStringAt(resolveIdentifier(state, ref));
    }
    if (holdsNoValue(ref, at)) {
        return EMPTY_FIELD_STRING;
    }
    const std::string_view text = dataStore_->plainValue(at.fieldId, at.indices, at.count, at.lfd);
    if (text.empty()) {
        return EMPTY_FIELD_STRING;
    }
    return JUXString(std::string(text), false, false);
}

// Refusal is tested first, so a stored value of a refused instance is not handed out. The result
// keeps refused and empty apart as two different constants.
JUXString RuntimeController::getStringAt(const RtInternalIdentifier& id) const {
    if (!isApplicable(id, false)) {
        return INVALID_STRING;
    }
    if (holdsNoValue(id)) {
        return EMPTY_FIELD_STRING;
    }
    std::string text = dataStore_->getValue(id);
    if (text.empty()) {
        return EMPTY_FIELD_STRING;
    }
    return JUXString(std::move(text), false, false);
}

JUXRationalNumber RuntimeController::getNumber(const IterationState& state, const FieldReference& ref) const {
    return JUXRationalNumber(getString(state, ref), meta_->getFormatDefinition(ref.getName()));
}

// Takes the format from the caller, who can fetch it once with `formatOf` and reuse it over many
// instances instead of looking it up by name each time.
JUXRationalNumber RuntimeController::getNumber(const IterationState& state, const FieldReference& ref,
                                               const IFormatDefinition* format) const {
    return JUXRationalNumber(getString(state, ref), format);
}

const IFormatDefinition* RuntimeController::formatOf(const FieldReference& ref) const {
    return meta_->getFormatDefinition(ref.getName());
}

JUXRationalNumber RuntimeController::getNumberAt(const RtInternalIdentifier& id) const {
    return JUXRationalNumber(getStringAt(id), meta_->getFormatDefinition(id.getName()));
}

// Skips the applicability test, so unlike `getNumberAt` it also reads the value of a refused
// instance.
JUXRationalNumber RuntimeController::numberFromStoredValue(const RtInternalIdentifier& id) const {
    std::string text = dataStore_->getValue(id);
    JUXString value = text.empty() ? EMPTY_FIELD_STRING : JUXString(std::move(text), false, false);
    return JUXRationalNumber(value, meta_->getFormatDefinition(id.getName()));
}

// getString answers as getStringAt of the reference's identifier.
JUXDate RuntimeController::getDate(const IterationState& state, const FieldReference& ref) const {
    const JUXString value = getString(state, ref);
    // The cast gives null if the field's format is not a date format, and `parseDateValue` turns
    // that into `NO_DATE`.
    const auto* format =
        dynamic_cast<const FormatDefinitionDatum*>(meta_->getFormatDefinition(ref.getName()));
    return parseDateValue(value, format);
}

JUXDate RuntimeController::getDateAt(const RtInternalIdentifier& id) const {
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(meta_->getFormatDefinition(id.getName()));
    return parseDateValue(getStringAt(id), format);
}

JUXDate RuntimeController::parseDateValue(const JUXString& value, const FormatDefinitionDatum* format) const {
    if (format == nullptr) {
        return NO_DATE;
    }
    // A doubtful or refused text is not parsed; its flags move on to a date without a time point.
    // Dates and strings take indeterminate before invalid, the reverse of the number constructor.
    if (value.isIndeterminate() || value.isInvalid()) {
        return JUXDate(TimePoint(boost::posix_time::not_a_date_time), value.isIndeterminate(),
                       value.isInvalid());
    }
    // The same texts come again and again (a date of many rows, several rules on one field): each text is
    // read once per format and run, up to a bound on the kept texts.
    constexpr std::size_t kKeptDatesPerFormat = 1U << 14;
    // The base year takes part in reading a date, so kept dates are worthless once it changes.
    // `parsedDatesYear_` must be set before `parseDateText` runs, which reads the year from there.
    const int baseYear = meta_->getBasisJahr();
    if (baseYear != parsedDatesYear_) {
        parsedDates_.clear();
        parsedDatesYear_ = baseYear;
    }
    std::unordered_map<std::string, JUXDate>& kept = parsedDates_[format];
    auto found = kept.find(value.getText());
    if (found != kept.end()) {
        return found->second;
    }
    JUXDate date = parseDateText(value.getText(), *format);
    // At 16384 texts per format the map stops growing; further new texts are parsed each time,
    // with the same result.
    if (kept.size() < kKeptDatesPerFormat) {
        kept.emplace(value.getText(), date);
    }
    return date;
}

// A text with an unknown year cannot become a date. For a partly known format the open parts are
// filled with `PERIOD_ANFANG` before parsing, so the order of these steps matters. The returned
// date carries neither flag, whatever the parse gave.
JUXDate RuntimeController::parseDateText(const std::string& value,
                                         const FormatDefinitionDatum& format) const {
    DatumText text(value, format.getDatumsmuster());
    if (text.isYearUnknown()) {
        return INVALID_DATE;
    }
    if (format.isTeilbekannt()) {
        text.fillUnknownParts(PERIOD_ANFANG);
    }
    return JUXDate(parseDateOrNotADate(text, parsedDatesYear_), false, false);
}

// A refused instance gives an empty text here, so a caller who must tell refused from empty needs
// `emptinessOf`.
std::string RuntimeController::valueTextAt(const RtInternalIdentifier& id) const {
    return isApplicable(id, false) ? dataStore_->getValueText(id) : std::string();
}

// Counts in code points, from 0, with `to` excluded: "ABCDEF" from 1 to 3 gives "BC". A range that
// reaches past the end gives an empty text and not a shorter piece, while the flags of the value
// are kept.
JUXString RuntimeController::substring(const RtInternalIdentifier& id, int from, int to) const {
    JUXString v = getStringAt(id);
    std::string text;
    const std::size_t length = utf8Length(v.getText());
    // The signs are checked before `to` is cast to an unsigned type, where a negative number would
    // become huge.
    if (!v.getText().empty() && from >= 0 && to >= from && length >= static_cast<std::size_t>(to)) {
        text =
            utf8Substring(v.getText(), static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    }
    return JUXString(std::move(text), v.isIndeterminate(), v.isInvalid());
}

JUXRationalNumber RuntimeController::substringAsNumber(const RtInternalIdentifier& id, int from,
                                                       int to) const {
    JUXString s = substring(id, from, to);
    const std::string& text = s.getText();
    // An empty text passes this search as well, hence the separate test below. Text with another
    // character, such as "4A", leaves the value at 0 without setting a flag.
    bool digits = text.find_first_not_of("0123456789") == std::string::npos;
    RationalNumber value(0);
    if (digits && !text.empty()) {
        value = RationalNumber(text);
    }
    return JUXRationalNumber(std::move(value), s.isInvalid(), s.isIndeterminate(), false, false);
}

JUXRationalNumber RuntimeController::textLength(const IterationState& state,
                                                const FieldReference& ref) const {
    JUXString s = getString(state, ref);
    return JUXRationalNumber(static_cast<int>(utf8Length(s.getText())), s.isInvalid(), s.isIndeterminate(),
                             false, false);
}

// Needs no stored value: the store resolves the identifier and its last index is the answer. An
// instance without indices or with an unresolved last index gives an invalid number.
JUXRationalNumber RuntimeController::occurrenceNumber(const IterationState& state,
                                                      const FieldReference& ref) const {
    RtInternalIdentifier resolved = dataStore_->resolve(resolveIdentifier(state, ref));
    if (resolved.getIndices().empty()) {
        return INVALID_NUMBER;
    }
    int last = resolved.lastIndex();
    return last == INDEX_UNRESOLVED ? INVALID_NUMBER : plainNumber(last);
}

// Unlike `occurrenceNumber` this takes the first index and requires the instance to be filled.
JUXRationalNumber RuntimeController::firstOccurrenceNumber(const IterationState& state,
                                                           const FieldReference& ref) const {
    RtInternalIdentifier id = resolveIdentifier(state, ref);
    if (emptinessOf(id, false) != 0 || id.getIndices().empty()) {
        return INVALID_NUMBER;
    }
    return plainNumber(id.getIndices().front());
}

bool RuntimeController::isNumberField(const std::string& fieldName) const {
    return isZahlFeld(fieldName, *meta_);
}

// Run services

int RuntimeController::getMaxOccurrence(int level) const {
    // A negative level yields 1; cast to an unsigned type it would otherwise turn into a huge
    // position.
    return level < 0 ? 1 : dataStore_->getMaxOccurrence(static_cast<std::size_t>(level));
}

int RuntimeController::getMaxRunningNumber() const { return dataStore_->maxOccurrenceAt(0); }

int RuntimeController::getMaxLastIndex() const { return dataStore_->getMaxRepetition(); }

ValidationLogger::Token RuntimeController::startTiming() const { return logger_->startTimer(); }

void RuntimeController::logTiming(const std::string& ruleFunctionName, int occurrence,
                                  const ValidationLogger::Token& start) const {
    logger_->logElapsed(ruleFunctionName, occurrence, start);
}

// Free functions

JUXDateRange datesAndFormatsToDateRange(const std::vector<DatumText>& dates, int baseYear) {
    // Exactly the first two entries are used, start and then end; further ones are ignored.
    // Failures are thrown and not returned as a flagged range.
    if (dates.size() < 2) {
        throw std::invalid_argument("RuntimeController::datesAndFormatsToDateRange(): start");
    }
    TimePoint start = parseDateText(dates[0], PERIOD_ANFANG, baseYear);
    if (start.is_not_a_date_time()) {
        throw std::invalid_argument("RuntimeController::datesAndFormatsToDateRange(): start");
    }
    // The end is read with `PERIOD_ENDE` where the start used `PERIOD_ANFANG`, so the two calls
    // must not be merged or swapped even if both texts are equal.
    TimePoint end = parseDateText(dates[1], PERIOD_ENDE, baseYear);
    if (end.is_not_a_date_time()) {
        throw std::invalid_argument("RuntimeController::datesAndFormatsToDateRange(): end");
    }
    return JUXDateRange(start, end, false, false);
}

}  // namespace quarinrules_54_0
