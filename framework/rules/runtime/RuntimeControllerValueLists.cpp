// Comparisons, value-list, table and repetition tests of the rule API.

#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/RepetitionNotUniqueErrorCache.h"
#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/RuntimeController.h"
#include "rules/values/RationalNumber.h"
#include "rules/values/RegexCache.h"
#include "rules/values/ValueRegex.h"

#include <map>
#include <stdexcept>

namespace quarinrules_54_0 {

namespace {

// Guards front(), which is undefined on an empty vector, by throwing out_of_range instead. The
// result refers into refs, so it must not outlive that vector.
const FieldReference& firstReference(const FieldReferences& refs) {
    if (refs.empty()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return refs.front();
}

// Usable means neither indeterminate nor invalid, with at least one character. tableTest applies
// this to the keys and to the tested value alike.
bool isUsableText(const JUXString& s) {
    return !s.isIndeterminate() && !s.isInvalid() && !s.getText().empty();
}

}  // namespace

// Comparisons

ValidationResultType RuntimeController::compareNumbers(const Vergleichsoperator& op,
                                                       const JUXRationalNumber& a,
                                                       const JUXRationalNumber& b) const {
    return quarinrules_54_0::compareNumbers(op, a, b);
}

// Three-valued: a comparison that fails, or an invalid side, gives False; one that holds gives
// Unknown if a side is indeterminate, otherwise True.
ValidationResultType RuntimeController::compareDates(const Vergleichsoperator& op, const JUXDate& a,
                                                     const JUXDate& b) const {
    // This check has to come before the indeterminate one: with a invalid and b indeterminate the
    // result is False, not Unknown.
    if (!compareTimePoints(op, a.getTimePoint(), b.getTimePoint()) || a.isInvalid() || b.isInvalid()) {
        return False;
    }
    return a.isIndeterminate() || b.isIndeterminate() ? Unknown : True;
}

// Follows the same order as compareDates: a failed comparison or an invalid range wins over an
// indeterminate one, and Unknown appears only when the comparison itself holds.
ValidationResultType RuntimeController::compareDateRanges(const Vergleichsoperator& op, const JUXDateRange& a,
                                                          const JUXDateRange& b) const {
    if (!quarinrules_54_0::compareDateRanges(op, a, b) || a.isInvalid() || b.isInvalid()) {
        return False;
    }
    return a.isIndeterminate() || b.isIndeterminate() ? Unknown : True;
}

// Common last step of the string comparisons below. It sees bare text, so callers holding a
// JUXString must rule out indeterminate and invalid values first.
ValidationResultType RuntimeController::compareStringValues(const Vergleichsoperator& op,
                                                            const std::string& a,
                                                            const std::string& b) const {
    return quarinrules_54_0::compareStrings(op, a, b) ? True : False;
}

// Unlike the date comparisons, an indeterminate side gives False here rather than Unknown. This
// holds for each operator, so a "not equal" test fails too when one side has no definite text.
ValidationResultType RuntimeController::compareStrings(const Vergleichsoperator& op, const JUXString& a,
                                                       const JUXString& b) const {
    if (a.isIndeterminate() || a.isInvalid() || b.isIndeterminate() || b.isInvalid()) {
        return False;
    }
    return compareStringValues(op, a.getText(), b.getText());
}

// The right side is plain text and carries no state flags, so a alone is checked.
ValidationResultType RuntimeController::compareString(const Vergleichsoperator& op, const JUXString& a,
                                                      const std::string& b) const {
    if (a.isIndeterminate() || a.isInvalid()) {
        return False;
    }
    return compareStringValues(op, a.getText(), b);
}

// Mirror of the overload above; the operand order is kept because op need not be symmetric.
ValidationResultType RuntimeController::compareString(const Vergleichsoperator& op, const std::string& a,
                                                      const JUXString& b) const {
    if (b.isIndeterminate() || b.isInvalid()) {
        return False;
    }
    return compareStringValues(op, a, b.getText());
}

// Tests the text against a regular expression taken from the cache by its pattern, so repeated
// rules need not build it again here.
ValidationResultType RuntimeController::matchesPattern(const Vergleichsoperator& op, const JUXString& value,
                                                       const std::string& pattern) const {
    // Empty text gives False before the operator is looked at, so the negated test does not hold
    // for it either.
    if (value.getText().empty()) {
        return False;
    }
    ValueRegexMatcher matcher(getCachedRegex(pattern), value.getText());
    bool matches = matcher.matches();
    // Operator 12 asks for a value that does not match; whatever other operator arrives is treated
    // as a plain match test.
    bool holds = op == 12 ? !matches : matches;
    return holds ? True : False;
}

// Value lists

ValidationResultType RuntimeController::isInValueList(const IterationState& state, const FieldReference& ref,
                                                      const std::set<JUXString>& list) const {
    JUXString v = getString(state, ref);
    // An empty value is in no list, even if the list holds an empty element.
    if (v.getText().empty()) {
        return False;
    }
    return list.count(v) != 0 ? True : False;
}

// Not the negation of isInValueList: an empty value gives False in both. A value that is absent
// from the list still needs a look at the elements, since one without a definite value may stand
// in the way of a True.
ValidationResultType RuntimeController::isNotInValueList(const IterationState& state,
                                                         const FieldReference& ref,
                                                         const std::set<JUXString>& list) const {
    JUXString v = getString(state, ref);
    if (v.getText().empty() || list.count(v) != 0) {
        return False;
    }
    // The first invalid or indeterminate element in set order decides. For the value B and a list
    // of A plus an indeterminate element, the lookup finds nothing and the loop then returns
    // Unknown.
    for (const JUXString& element : list) {
        if (element.isInvalid()) {
            return False;
        }
        if (element.isIndeterminate()) {
            return Unknown;
        }
    }
    return True;
}

ValidationResultType RuntimeController::isNumberInValueList(const IterationState& state,
                                                            const FieldReference& ref,
                                                            const NumberSet& numbers) const {
    std::string text = valueTextAt(resolveIdentifier(state, ref));
    if (text.empty()) {
        return False;
    }
    JUXRationalNumber n(text);
    // Scans with equals instead of looking the number up, because invalid and indeterminate
    // elements have to be passed over before they are compared.
    for (const JUXRationalNumber& element : numbers) {
        if (!element.isInvalid() && !element.isIndeterminate() && element.equals(n)) {
            return True;
        }
    }
    return False;
}

// Gives True only if the field has text, no element equals its number and the elements are all
// definite. With an empty set, a field that has text therefore gives True.
ValidationResultType RuntimeController::isNumberNotInValueList(const IterationState& state,
                                                               const FieldReference& ref,
                                                               const NumberSet& numbers) const {
    std::string text = valueTextAt(resolveIdentifier(state, ref));
    JUXRationalNumber n(text);
    if (text.empty()) {
        return False;
    }
    bool indeterminateSeen = false;
    for (const JUXRationalNumber& element : numbers) {
        if (element.isInvalid()) {
            return False;
        }
        if (element.isIndeterminate()) {
            // Only noted, not returned: a later element may still be invalid or equal to n, and
            // either of these must yield False rather than Unknown.
            indeterminateSeen = true;
        }
        if (element.equals(n)) {
            return False;
        }
    }
    return indeterminateSeen ? Unknown : True;
}

// Values of references against sets

bool RuntimeController::collectValues(const IterationState& state, const FieldReferences& refs,
                                      TextSet& texts, bool& incomplete) const {
    incomplete = false;
    for (const FieldReference& ref : refs) {
        // A filter makes the set incomplete at once, whether or not the reference goes on to
        // supply values.
        if (ref.getFilter() != nullptr) {
            incomplete = true;
        }
        BoundReference bound(ref, state);
        if (clampToOccurrences(bound)) {
            incomplete = true;
        }
        BoundReferenceCursor cursor(&bound);
        while (cursor.hasNext()) {
            RtInternalIdentifier id = cursor.nextInstance();
            int code = emptinessOf(id, false);
            if (code == 2) {
                return false;
            }
            // Code 1 leaves a gap in the set but does not end the collection; a later instance can
            // still have code 2 and end it.
            if (code == 1) {
                incomplete = true;
            } else {
                texts.insert(valueTextAt(id));
            }
        }
    }
    return true;
}

// Lenient counterpart of collectValues for anyValueAmong: instances without a value are skipped
// and neither abort nor weaken the result. It returns true only if at least one filled value came
// through a filtered reference. New texts are added to whatever the caller's set already holds.
bool RuntimeController::collectFilledValues(const IterationState& state, const FieldReferences& refs,
                                            TextSet& texts) const {
    bool fromFilter = false;
    for (const FieldReference& ref : refs) {
        BoundReference bound(ref, state);
        limitToData(bound);
        bound.enablePresenceIfLarge(*dataStore_);
        BoundReferenceCursor cursor(&bound);
        while (cursor.hasNext()) {
            RtInternalIdentifier id = cursor.nextInstance();
            if (emptinessOf(id, false) == 0) {
                texts.insert(valueTextAt(id));
                // Set per value found, so a filtered reference without filled instances leaves the
                // result unaffected.
                fromFilter = fromFilter || ref.getFilter() != nullptr;
            }
        }
    }
    return fromFilter;
}

// For text fields the number set stays empty on purpose, as the lookups then use texts. The same
// asNumbers must therefore be passed here and to the tests that receive both sets.
RuntimeController::NumberSet RuntimeController::toNumberSet(const TextSet& texts, bool asNumbers) const {
    NumberSet numbers;
    if (asNumbers) {
        for (const std::string& text : texts) {
            numbers.insert(JUXRationalNumber(text));
        }
    }
    return numbers;
}

// Looks the value up in just one of the two sets, chosen by asNumbers. An unfilled instance counts
// as not contained.
bool RuntimeController::isValueInSets(const RtInternalIdentifier& id, const NumberSet& numbers,
                                      const TextSet& texts, bool asNumbers) const {
    if (emptinessOf(id, false) != 0) {
        return false;
    }
    return asNumbers ? numbers.count(getNumberAt(id)) != 0 : texts.count(valueTextAt(id)) != 0;
}

// Deliberately more than a negated isValueInSets: an unfilled instance gives false in both, so it
// cannot trigger a "not in" rule.
bool RuntimeController::isValueNotInSets(const RtInternalIdentifier& id, const NumberSet& numbers,
                                         const TextSet& texts, bool asNumbers) const {
    if (emptinessOf(id, false) != 0) {
        return false;
    }
    return asNumbers ? numbers.count(getNumberAt(id)) == 0 : texts.count(valueTextAt(id)) == 0;
}

// Core of the "all values" tests. It stops with False at the first filled value outside the set or
// at emptiness code 2; gaps, filters and clamped ranges merely lower True to Unknown. For texts
// {A, B} the instances A, code 1, B give Unknown; for {A} the same instances give False at B. With
// no references at all the answer is True.
ValidationResultType RuntimeController::allValuesInSets(const IterationState& state,
                                                        const FieldReferences& refs, const NumberSet& numbers,
                                                        const TextSet& texts, bool asNumbers) const {
    bool flag = false;
    for (const FieldReference& ref : refs) {
        BoundReference bound(ref, state);
        if (clampToOccurrences(bound) || ref.getFilter() != nullptr) {
            flag = true;
        }
        BoundReferenceCursor cursor(&bound);
        while (cursor.hasNext()) {
            RtInternalIdentifier id = cursor.nextInstance();
            int code = emptinessOf(id, false);
            if (code == 2) {
                return False;
            }
            if (code == 1) {
                // The walk has to go on after a gap, because a later value outside the set still
                // turns the result into False.
                flag = true;
            } else if (!isValueInSets(id, numbers, texts, asNumbers)) {
                return False;
            }
        }
    }
    return flag ? Unknown : True;
}

// Adds the state of the comparison set: if values may be missing from it, True becomes Unknown
// while False stays False.
ValidationResultType RuntimeController::allValuesInSets(const IterationState& state,
                                                        const FieldReferences& refs, const NumberSet& numbers,
                                                        const TextSet& texts, bool incomplete,
                                                        bool asNumbers) const {
    ValidationResultType result = allValuesInSets(state, refs, numbers, texts, asNumbers);
    return incomplete && result != False ? Unknown : result;
}

// With skip set the answer is False without walking any instance. The three trailing flags are all
// bool, so the compiler will not notice if incomplete, skip and asNumbers are passed in the wrong
// order.
ValidationResultType RuntimeController::allValuesInSets(const IterationState& state,
                                                        const FieldReferences& refs, const NumberSet& numbers,
                                                        const TextSet& texts, bool incomplete, bool skip,
                                                        bool asNumbers) const {
    if (skip) {
        return False;
    }
    return allValuesInSets(state, refs, numbers, texts, incomplete, asNumbers);
}

// The first reference alone decides whether all of refs are compared as numbers or as text, so the
// fields should be of one kind. An empty refs throws through firstReference, whereas the core
// overload would return True.
ValidationResultType RuntimeController::allValuesInSets(const IterationState& state,
                                                        const FieldReferences& refs,
                                                        const TextSet& texts) const {
    bool asNumbers = isNumberField(firstReference(refs).getName());
    return allValuesInSets(state, refs, toNumberSet(texts, asNumbers), texts, asNumbers);
}

// Builds the comparison set from otherRefs first. If that fails on emptiness code 2 the answer is
// False, whatever refs contain.
ValidationResultType RuntimeController::allValuesAmong(const IterationState& state,
                                                       const FieldReferences& refs,
                                                       const FieldReferences& otherRefs) const {
    TextSet texts;
    bool incomplete = false;
    if (!collectValues(state, otherRefs, texts, incomplete)) {
        return False;
    }
    bool asNumbers = isNumberField(firstReference(refs).getName());
    return allValuesInSets(state, refs, toNumberSet(texts, asNumbers), texts, incomplete, asNumbers);
}

// Core of the "any value" tests: it ends at the first hit, and the reference that produced the hit
// decides between True and Unknown. References are tried in list order, so a hit in a filtered one
// gives Unknown without looking at those after it.
ValidationResultType RuntimeController::anyValueInSets(const IterationState& state,
                                                       const FieldReferences& refs, const NumberSet& numbers,
                                                       const TextSet& texts, bool asNumbers) const {
    // Without texts nothing can be contained. The test also covers number fields because the
    // callers here build numbers from texts; a caller supplying numbers alone would get False.
    if (texts.empty()) {
        return False;
    }
    for (const FieldReference& ref : refs) {
        // A reference that is not iterated resolves to one identifier, so no walk is needed and a
        // hit is a plain True.
        if (!ref.isIterated()) {
            if (isValueInSets(resolveIdentifier(state, ref), numbers, texts, asNumbers)) {
                return True;
            }
            continue;
        }
        if (walk(state, ref, Cut::ToDataPresentOnly, [&](const RtInternalIdentifier& id) {
                return isValueInSets(id, numbers, texts, asNumbers);
            })) {
            // A hit reached through a filter is not taken as certain, hence Unknown.
            return ref.getFilter() != nullptr ? Unknown : True;
        }
    }
    return False;
}

// An incomplete comparison set weakens a hit to Unknown; a False is passed on unchanged.
ValidationResultType RuntimeController::anyValueInSets(const IterationState& state,
                                                       const FieldReferences& refs, const NumberSet& numbers,
                                                       const TextSet& texts, bool incomplete,
                                                       bool asNumbers) const {
    ValidationResultType result = anyValueInSets(state, refs, numbers, texts, asNumbers);
    return incomplete && result != False ? Unknown : result;
}

ValidationResultType RuntimeController::anyValueInSets(const IterationState& state,
                                                       const FieldReferences& refs,
                                                       const TextSet& texts) const {
    bool asNumbers = isNumberField(firstReference(refs).getName());
    return anyValueInSets(state, refs, toNumberSet(texts, asNumbers), texts, asNumbers);
}

// Uses the lenient collectFilledValues, so gaps in otherRefs do not matter; only filled values
// from a filtered reference turn a True into Unknown. If otherRefs supply no values the set is
// empty and the answer is False.
ValidationResultType RuntimeController::anyValueAmong(const IterationState& state,
                                                      const FieldReferences& refs,
                                                      const FieldReferences& otherRefs) const {
    TextSet texts;
    bool incomplete = collectFilledValues(state, otherRefs, texts);
    bool asNumbers = isNumberField(firstReference(refs).getName());
    return anyValueInSets(state, refs, toNumberSet(texts, asNumbers), texts, incomplete, asNumbers);
}

// Looks for one filled value outside the set. There is no early exit for an empty set as in
// anyValueInSets: with nothing listed, the first filled value already counts as a hit.
ValidationResultType RuntimeController::anyValueNotInSets(const IterationState& state,
                                                          const FieldReferences& refs,
                                                          const NumberSet& numbers, const TextSet& texts,
                                                          bool asNumbers) const {
    for (const FieldReference& ref : refs) {
        if (!ref.isIterated()) {
            if (isValueNotInSets(resolveIdentifier(state, ref), numbers, texts, asNumbers)) {
                return True;
            }
            continue;
        }
        if (walk(state, ref, Cut::ToData, [&](const RtInternalIdentifier& id) {
                return isValueNotInSets(id, numbers, texts, asNumbers);
            })) {
            return ref.getFilter() != nullptr ? Unknown : True;
        }
    }
    return False;
}

// If the set may lack values, the one found outside it might belong to it after all, so True
// becomes Unknown.
ValidationResultType RuntimeController::anyValueNotInSets(const IterationState& state,
                                                          const FieldReferences& refs,
                                                          const NumberSet& numbers, const TextSet& texts,
                                                          bool incomplete, bool asNumbers) const {
    ValidationResultType result = anyValueNotInSets(state, refs, numbers, texts, asNumbers);
    return incomplete && result != False ? Unknown : result;
}

// skip gives False before any instance is examined; otherwise the call goes on to the overload
// without it. The flag order is the same as in allValuesInSets.
ValidationResultType RuntimeController::anyValueNotInSets(const IterationState& state,
                                                          const FieldReferences& refs,
                                                          const NumberSet& numbers, const TextSet& texts,
                                                          bool incomplete, bool skip, bool asNumbers) const {
    if (skip) {
        return False;
    }
    return anyValueNotInSets(state, refs, numbers, texts, incomplete, asNumbers);
}

ValidationResultType RuntimeController::anyValueNotInSets(const IterationState& state,
                                                          const FieldReferences& refs,
                                                          const TextSet& texts) const {
    bool asNumbers = isNumberField(firstReference(refs).getName());
    return anyValueNotInSets(state, refs, toNumberSet(texts, asNumbers), texts, asNumbers);
}

// Runs in three steps: leave if refs hold no value, collect the texts of otherRefs, then search
// refs for a value outside them. For refs A, B and otherRefs A the search hits B and gives True,
// or Unknown if the collection was incomplete.
ValidationResultType RuntimeController::anyValueNotAmong(const IterationState& state,
                                                         const FieldReferences& refs,
                                                         const FieldReferences& otherRefs) const {
    // Saves building the set when no value could be found outside it. It also makes an empty refs
    // return False here, before firstReference would throw.
    if (allUnfilled(state, refs)) {
        return False;
    }
    TextSet texts;
    bool incomplete = false;
    if (!collectValues(state, otherRefs, texts, incomplete)) {
        return False;
    }
    bool asNumbers = isNumberField(firstReference(refs).getName());
    return anyValueNotInSets(state, refs, toNumberSet(texts, asNumbers), texts, incomplete, asNumbers);
}

// Each walk looks for a filled instance, and the first one found ends the whole test. An empty
// refs counts as unfilled.
bool RuntimeController::allUnfilled(const IterationState& state, const FieldReferences& refs) const {
    for (const FieldReference& ref : refs) {
        if (walk(state, ref, Cut::ToData,
                 [&](const RtInternalIdentifier& id) { return emptinessOf(id, false) == 0; })) {
            return false;
        }
    }
    return true;
}

// Tables

ValidationResultType RuntimeController::tableTest(const IterationState& state, const FieldReferences& refs,
                                                  const std::vector<JUXString>& keys, bool listed) const {
    std::vector<std::string> keyTexts;
    keyTexts.reserve(keys.size());
    // Keys are checked before the reference list is touched: one unusable key settles the answer
    // as False, even where an empty refs would otherwise throw. Their order is kept for the table
    // lookup.
    for (const JUXString& key : keys) {
        if (!isUsableText(key)) {
            return False;
        }
        keyTexts.push_back(key.getText());
    }
    const FieldReference& first = firstReference(refs);
    JUXString v = getString(state, first);
    if (!isUsableText(v)) {
        return False;
    }
    bool found = false;
    // A field without a table-backed format lists nothing.
    if (const auto* format =
            dynamic_cast<const FormatDefinitionString*>(meta_->getFormatDefinition(first.getName()))) {
        found = format->isEnumerationCategoryValue(keyTexts, v.getText());
    }
    // Compares the outcome with the wanted one: found false and listed false gives True, found
    // true and listed false gives False.
    return found == listed ? True : False;
}

ValidationResultType RuntimeController::isInTable(const IterationState& state, const FieldReferences& refs,
                                                  const std::vector<JUXString>& keys) const {
    return tableTest(state, refs, keys, true);
}

ValidationResultType RuntimeController::isNotInTable(const IterationState& state, const FieldReferences& refs,
                                                     const std::vector<JUXString>& keys) const {
    return tableTest(state, refs, keys, false);
}

// Reads three key fields in the current state and passes them on in the order key1, key2, key3. A
// key field without usable text leads to False in tableTest.
ValidationResultType RuntimeController::isInTable3(const IterationState& state, const FieldReferences& fields,
                                                   const FieldReference& key1, const FieldReference& key2,
                                                   const FieldReference& key3) const {
    std::vector<JUXString> keys{getStringValueOf(key1, state), getStringValueOf(key2, state),
                                getStringValueOf(key3, state)};
    return isInTable(state, fields, keys);
}

// Reads its keys just as isInTable3 does, so an unusable key gives False here too and not "not in
// the table".
ValidationResultType RuntimeController::isNotInTable3(const IterationState& state,
                                                      const FieldReferences& fields,
                                                      const FieldReference& key1, const FieldReference& key2,
                                                      const FieldReference& key3) const {
    std::vector<JUXString> keys{getStringValueOf(key1, state), getStringValueOf(key2, state),
                                getStringValueOf(key3, state)};
    return isNotInTable(state, fields, keys);
}

ValidationResultType RuntimeController::isInTable2(const IterationState& state, const FieldReferences& refs,
                                                   const std::string& key1,
                                                   const FieldReference& key2) const {
    std::vector<JUXString> keys{makeJUXString(std::string(key1)), getStringValueOf(key2, state)};
    return isNotInTable(state, refs, keys);
}

// Repeated values

ValidationResultType RuntimeController::hasRepeatedValues(const IterationState& state,
                                                          const FieldReferences& refs) const {
    const bool asNumbers = isNumberField(firstReference(refs).getName());
    TextSet texts;
    NumberSet numbers;
    bool flag = false;
    // Also records the value, so it must run exactly once per filled instance; a second call for
    // the same instance would report a repeat of itself.
    auto seenBefore = [&](const RtInternalIdentifier& id) {
        return asNumbers ? !numbers.insert(getNumberAt(id)).second : !texts.insert(valueTextAt(id)).second;
    };
    for (const FieldReference& ref : refs) {
        if (!ref.isIterated()) {
            RtInternalIdentifier id = resolveIdentifier(state, ref);
            // The emptiness test has to come first, as otherwise two unfilled fields could be
            // recorded and taken for a repeat.
            if (emptinessOf(id, false) == 0 && seenBefore(id)) {
                return flag ? Unknown : True;
            }
            continue;
        }
        const bool filtered = ref.getFilter() != nullptr;
        // Only filled instances count, and every filled one is present: large ranges are walked present-only.
        bool repeated = walk(state, ref, Cut::ToDataPresentOnly, [&](const RtInternalIdentifier& id) {
            if (emptinessOf(id, false) != 0) {
                return false;
            }
            // Set before seenBefore so that a repeat completed by this very value is already
            // reported as Unknown. It is never reset: a value from a filtered reference also
            // weakens repeats found in later ones.
            flag = flag || filtered;
            return seenBefore(id);
        });
        if (repeated) {
            return flag ? Unknown : True;
        }
    }
    return False;
}

// Spans the repetitions to compare: indices stay fixed except at the given levels and at the last
// position. For indices {2, 3, 1} and levels {1}, lower becomes {2, 1, 1} and upper {2,
// getMaxOccurrence(0), getMaxLastIndex()}.
IterationSpace RuntimeController::repetitionSpace(const std::vector<int>& indices,
                                                  const std::vector<int>& levels, int presenceLevel) const {
    std::vector<int> lower = indices;
    std::vector<int> upper = indices;
    for (int level : levels) {
        // Levels outside the index vector are ignored. The sign is tested before the cast, which
        // would turn a negative level into a huge one.
        if (level >= 0 && static_cast<std::size_t>(level) < lower.size()) {
            lower[level] = 1;
            upper[level] = getMaxOccurrence(level - 1);
        }
    }
    // The last position runs over its full range whatever levels says, replacing a bound set by
    // the loop. The guard is needed because back() on an empty vector is undefined.
    if (!lower.empty()) {
        lower.back() = 1;
        upper.back() = getMaxLastIndex();
    }
    return IterationSpace(std::move(lower), std::move(upper), dataStore_->getInstanceIndex(), presenceLevel);
}

// For a single key: starts with a fresh memo of -1 entries, so each field's kind is looked up
// anew.
RepetitionKey RuntimeController::repetitionKeyAt(const IterationState& state,
                                                 const FieldReferences& refs) const {
    std::vector<signed char> numberFields(refs.size(), -1);
    return repetitionKeyAt(state, refs, numberFields);
}

// Builds the key of one repetition from the first instance of each reference, with one entry per
// reference in either numbers or texts. A text A and an absent number give texts {(A, true)} and
// numbers {(0, false)}. numberFields must have an entry per reference: -1 means not looked up yet,
// 0 text, 1 number. Passing the same vector for many repetitions avoids repeated lookups.
RepetitionKey RuntimeController::repetitionKeyAt(const IterationState& state, const FieldReferences& refs,
                                                 std::vector<signed char>& numberFields) const {
    RepetitionKey key;
    bool found = false;
    for (std::size_t i = 0; i < refs.size(); ++i) {
        const FieldReference& ref = refs[i];
        RtInternalIdentifier id = firstInstanceOf(ref, state);
        if (numberFields[i] < 0) {
            numberFields[i] = isNumberField(ref.getName()) ? 1 : 0;
        }
        const bool number = numberFields[i] == 1;
        switch (emptinessOf(id, false)) {
            case 0:
                found = true;
                if (number) {
                    key.numbers.emplace_back(getNumberAt(id), true);
                } else {
                    key.texts.emplace_back(valueTextAt(id), true);
                }
                break;
            case 1:
                if (number) {
                    // Keeps the place of the missing value so that positions in two keys still
                    // line up. The zero is mere filler: comparisons check the flag first and do
                    // not read it.
                    key.numbers.emplace_back(JUXRationalNumber(0, false, false, false, false), false);
                } else {
                    key.texts.emplace_back(std::string(), false);
                }
                break;
            default:
                // Any other emptiness code discards the whole key, including the values already
                // gathered.
                return RepetitionKey();
        }
    }
    // A key made up of absent positions alone is dropped, otherwise repetitions without data would
    // look like duplicates of each other.
    return found ? key : RepetitionKey();
}

// Position by position, both keys must agree on presence and, where present, on value. True needs
// all positions present; if some are absent in both the answer is Unknown. Two keys (A, absent)
// and (A, absent) have one absent position out of two and give Unknown, while (A, absent) and (A,
// B) give False.
ValidationResultType RuntimeController::compareRepetitionKeys(const RepetitionKey& a,
                                                              const RepetitionKey& b) const {
    if (a.isEmpty() || b.isEmpty() || a.texts.size() != b.texts.size() ||
        a.numbers.size() != b.numbers.size()) {
        return False;
    }
    std::size_t absent = 0;
    for (std::size_t i = 0; i < a.texts.size(); ++i) {
        if (a.texts[i].second != b.texts[i].second) {
            return False;
        }
        if (!a.texts[i].second) {
            ++absent;
        } else if (a.texts[i].first != b.texts[i].first) {
            return False;
        }
    }
    for (std::size_t i = 0; i < a.numbers.size(); ++i) {
        if (a.numbers[i].second != b.numbers[i].second) {
            return False;
        }
        if (!a.numbers[i].second) {
            ++absent;
        } else if (!a.numbers[i].first.equals(b.numbers[i].first)) {
            return False;
        }
    }
    const std::size_t positions = a.texts.size() + a.numbers.size();
    // Without a single present value there is nothing that could be repeated.
    if (absent == positions) {
        return False;
    }
    return absent == 0 ? True : Unknown;
}

// Replaces comparing each pair: repetitions with the same signature land in the same map entry,
// and the cache is marked as soon as an entry is hit again. For keys A, B, A, A at repetitions 1
// to 4, the third marks 1 and 3, the fourth marks just 4, and 2 stays unmarked.
void RuntimeController::fillRepetitionCache(const FieldReferences& refs, const IterationSpace& space,
                                            RepetitionNotUniqueErrorCache& cache) const {
    // Two keys clash exactly when they have the same present positions with equal values there, so the
    // repetitions are grouped by that signature in one pass; a NaN value never clashes.
    struct Group {
        // Indices of the repetition that opened the group. They are copied because the state is
        // reused for the next repetition.
        std::vector<int> first;
        // Tells whether the opening repetition is already in the cache, so that it is marked once
        // and only after a second member turns up.
        bool marked = false;
    };
    std::map<std::vector<std::string>, Group> groups;
    std::vector<signed char> numberFields(refs.size(), -1);
    IterationCursor cursor = space.begin();
    IterationState state;
    while (cursor.hasNext()) {
        cursor.next(state);
        RepetitionKey key = repetitionKeyAt(state, refs, numberFields);
        if (key.isEmpty()) {
            continue;
        }
        std::vector<std::string> signature;
        signature.reserve(key.texts.size() + key.numbers.size());
        bool comparable = true;
        for (const auto& text : key.texts) {
            if (text.second) {
                // The prefix keeps present and absent apart: an empty present text becomes "+", a
                // present "-" becomes "+-", and an absent position is a bare "-".
                signature.emplace_back(1, '+').append(text.first);
            } else {
                signature.emplace_back("-");
            }
        }
        for (const auto& number : key.numbers) {
            if (!number.second) {
                signature.emplace_back("-");
            } else if (isNaNNumber(number.first)) {
                // The break leaves just the inner loop, so the flag is needed to drop the
                // half-built signature afterwards.
                comparable = false;
                break;
            } else {
                // Grouping relies on equal numbers producing the same fraction text; a different
                // spelling of one value would split its group.
                signature.emplace_back(1, '+').append(number.first.getValue().fractionText());
            }
        }
        if (!comparable) {
            continue;
        }
        // The signature may be moved from even if the key already exists, so it must not be read
        // after this call.
        auto inserted = groups.emplace(std::move(signature), Group{state.indices(), false});
        if (!inserted.second) {
            Group& group = inserted.first->second;
            if (!group.marked) {
                cache.mark(group.first);
                group.marked = true;
            }
            cache.mark(state.indices());
        }
    }
}

// The first call with an unfilled cache works out all repetitions in one pass; later calls just
// look up their own indices. The cache stores no refs, levels or fixed indices here, so the caller
// has to use a separate or emptied one whenever any of these change.
ValidationResultType RuntimeController::isRepetitionNotUnique(const IterationState& state,
                                                              const FieldReferences& refs,
                                                              const std::vector<int>& levels,
                                                              RepetitionNotUniqueErrorCache& cache,
                                                              int presenceLevel) const {
    if (!cache.isFilled()) {
        IterationSpace space = repetitionSpace(state.indices(), levels, presenceLevel);
        fillRepetitionCache(refs, space, cache);
        // Set only after the fill has finished: if that throws, the next call tries again instead
        // of trusting a partial cache.
        cache.setFilled(true);
    }
    return cache.isMarked(state.indices()) ? True : False;
}

}  // namespace quarinrules_54_0
