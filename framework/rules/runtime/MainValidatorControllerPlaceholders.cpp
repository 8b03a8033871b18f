// Expansion of the placeholders in rule messages.

#include "rules/runtime/FormalUngueltigException.h"
#include "rules/runtime/IDaten.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/IMetaFeld.h"
#include "rules/runtime/MainValidatorController.h"
#include "rules/runtime/MetaLookups.h"
#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/runtime/ValidationOptions.h"
#include "rules/values/ValueRegex.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

namespace quarinrules_54_0 {

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test has to come first, since the unsigned subtraction would wrap around for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A decimal 32-bit integer with an optional sign, covering the whole text.
std::optional<int32_t> parseInt32(const std::string& text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Reached with an empty text or with a sign alone; neither is a number.
    if (pos == text.size()) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[pos] - '0');
        // One more than the largest int32 is let through here so that -2147483648 can be read.
        // Stopping at once also keeps the 64-bit value from overflowing on long digit strings.
        if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    // Now that the sign is applied, a positive 2147483648 is refused.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

// The state's index at a position; nullopt outside the state.
std::optional<int> indexAt(const IterationState& state, int64_t position) {
    // The signed 64-bit position lets callers pass a computed one unchecked, such as size minus
    // one, which is -1 for an empty state.
    if (position < 0 || position >= static_cast<int64_t>(state.indices().size())) {
        return std::nullopt;
    }
    return state.indices()[static_cast<std::size_t>(position)];
}

// Built on first use and shared by all later tokens, so the pattern is not compiled again for each
// message.
const ValueRegex& offsetPattern() {
    static const ValueRegex pattern(PLACEHOLDER_OFFSET_PATTERN);
    return pattern;
}

// Runs a step that reads field references; failures of other kinds than std::runtime_error become one,
// so that a message text can only make the rule report an evaluation error, never end the whole check.
template <typename Step>
std::string guarded(Step&& step) {
    try {
        return step();
    } catch (const std::runtime_error&) {
        // Rethrown as it is, which keeps the concrete type for the caller; other standard
        // exceptions keep only their text.
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

}  // namespace

// Splits the message at each dollar sign, with plain text and placeholder tokens taking turns.
// "Feld $a$ fehlt" gives the text "Feld ", the token "a" and the text " fehlt". Two adjacent
// dollar signs enclose an empty token, which stands for one dollar sign, so "100$$" becomes
// "100$".
std::string MainValidatorController::expandPlaceholders(const IterationState& state,
                                                        const std::string& message) {
    std::string result;
    std::size_t start = 0;
    bool placeholder = false;
    if (message.empty()) {
        return result;
    }
    while (true) {
        std::size_t dollar = message.find('$', start);
        // Without a further dollar sign the piece runs to the end of the message, so a token that
        // is never closed is still resolved.
        const std::size_t length = dollar == std::string::npos ? std::string::npos : dollar - start;
        if (placeholder) {
            result += resolvePlaceholder(*this, message.substr(start, length), state);
        } else {
            result.append(message, start, length);
        }
        if (dollar == std::string::npos) {
            break;
        }
        placeholder = !placeholder;
        start = dollar + 1;
    }
    return result;
}

// Has to cut the message exactly as expandPlaceholders does; if the two differ, whether a rule
// throws would depend on whether its finding reaches beyond the sink.
void MainValidatorController::resolvePlaceholders(const IterationState& state, const std::string& message) {
    bool placeholder = false;
    for (std::size_t start = 0; !message.empty();) {
        const std::size_t dollar = message.find('$', start);
        if (placeholder) {
            const std::size_t length = dollar == std::string::npos ? std::string::npos : dollar - start;
            resolvePlaceholder(*this, message.substr(start, length), state);
        }
        if (dollar == std::string::npos)
            break;
        placeholder = !placeholder;
        start = dollar + 1;
    }
}

// The tests run from the special to the general: fixed names, offset form, other tokens with '#',
// index form, and last the plain field references. The general '#' branch would take the first
// three forms if it came earlier.
std::string resolvePlaceholder(MainValidatorController& controller, std::string token,
                               const IterationState& state) {
    // Tested before trimming, so only two directly adjacent dollar signs give a dollar sign, not a
    // pair with blanks between them.
    if (token.empty()) {
        return "$";
    }
    std::size_t first = token.find_first_not_of(' ');
    token = first == std::string::npos ? std::string()
                                       : token.substr(first, token.find_last_not_of(' ') - first + 1);
    if (token == "#LfdNr.AnlageNBez") {
        // The index of the first level, at position 1 behind the lfd, selects the label. A missing
        // index or one outside the table gives an empty text.
        std::optional<int> occurrence = indexAt(state, 1);
        if (!occurrence || *occurrence < 0 || *occurrence >= static_cast<int>(LFD_LABELS.size())) {
            return std::string();
        }
        return LFD_LABELS[static_cast<std::size_t>(*occurrence)];
    }
    if (token == "#Usb") {
        return controller.usbText(indexAt(state, 0).value_or(INDEX_NO_LFD));
    }
    // The offset pattern begins with '#'.
    if (!token.empty() && token[0] == '#' && ValueRegexMatcher(offsetPattern(), token).matches()) {
        // The innermost index is the last of the state; an empty state counts as 0.
        std::optional<int> last = indexAt(state, static_cast<int64_t>(state.indices().size()) - 1);
        return resolveOffsetPlaceholder(controller, token, last.value_or(0));
    }
    if (startsWith(token, "#")) {
        return controller.resolveNumberPlaceholder(token, state);
    }
    // For the index form this is the name of the key field, for the others the text of a field
    // reference.
    std::string fieldText = parsePlaceholderReference(token);
    if (startsWith(token, PLACEHOLDER_INDEX)) {
        return controller.resolveIndexPlaceholder(token, state, fieldText);
    }
    // A reference may denote several instances; the first one at this state is used. The suffix
    // asks for the value text, an arrow for the raw value, and a bare reference for the path of
    // the instance.
    return guarded([&]() {
        const FieldReference& reference = controller.placeholderReference(fieldText);
        RtInternalIdentifier instance = firstInstanceOf(reference, state);
        if (endsWith(token, PLACEHOLDER_WERT)) {
            return controller.valueTextOf(instance);
        }
        RtDataStore& store = controller.getDataStore();
        if (token.find(REFERENCE_ARROW) != std::string::npos) {
            return store.getValue(instance);
        }
        RtExternalIdentifier external = store.toExternal(instance);
        // Follows the same choice as reportFinding, but takes the lfd from the referenced instance
        // instead of the state.
        if (!controller.isKeepMappedLfd()) {
            external.setLfdNr(instance.getLfd());
        }
        IDaten* daten = store.getDaten();
        // The path goes out between dollar signs again, so the finished message still marks it as
        // a field. Without data the path name of the identifier itself is used.
        return "$" + (daten != nullptr ? daten->getIndexPfad(external) : external.getPfadName()) + "$";
    });
}

// A text is parsed on its first request only. The returned reference stays valid while more
// entries are added, because a rehash of an unordered_map does not move its elements. A text that
// fails to parse throws before anything is stored.
const FieldReference& MainValidatorController::placeholderReference(const std::string& text) const {
    auto found = placeholderReferences_.find(text);
    if (found == placeholderReferences_.end()) {
        found = placeholderReferences_.emplace(text, parseFieldReference(text)).first;
    }
    return found->second;
}

// Cuts the token at its signs and uses the piece after the first one as the offset. With last
// index 4, "#1+2" gives "6"; with last index 1, "#1-2" would be -1 and gives "0". The level in
// front of the sign does not enter the calculation.
std::string resolveOffsetPlaceholder(MainValidatorController&, const std::string& token, int lastIndex) {
    std::vector<std::string> pieces;
    std::string current;
    for (char c : token) {
        if (c == '+' || c == '-') {
            if (!current.empty()) {
                pieces.push_back(std::move(current));
                current.clear();
            }
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        pieces.push_back(std::move(current));
    }
    // Without a sign and an offset behind it there is nothing to calculate, and the token is
    // returned as written.
    if (pieces.size() < 2) {
        return token;
    }
    std::optional<int32_t> offset = parseInt32(pieces[1]);
    if (!offset) {
        // An offset beyond 32 bits names no occurrence; the token stays as written.
        return token;
    }
    // The split removed the sign, so it is looked up in the token again. The sum is made in 64
    // bits because index and offset together can exceed an int.
    int64_t result = token.find('-') == std::string::npos ? static_cast<int64_t>(lastIndex) + *offset
                                                          : static_cast<int64_t>(lastIndex) - *offset;
    return result < 0 ? "0" : std::to_string(result);
}

// A plain number names a level, anything else a field reference whose innermost index is wanted.
// With state {5, 2, 7}, "#0" gives "2" and "#1" gives "7", as position 0 holds the lfd.
std::string MainValidatorController::resolveNumberPlaceholder(const std::string& token,
                                                              const IterationState& state) const {
    std::string rest = token.substr(1);
    if (std::optional<int32_t> level = parseInt32(rest)) {
        // A level outside the state has no occurrence.
        std::optional<int> occurrence = indexAt(state, static_cast<int64_t>(*level) + 1);
        return occurrence ? std::to_string(*occurrence) : "0";
    }
    return guarded([&]() {
        const FieldReference& reference = placeholderReference(rest);
        // The instance is resolved through the data store before its last index is read. An index
        // that is still unresolved afterwards prints as "?", and a field without indices as "0".
        RtInternalIdentifier instance = dataStore_->resolve(firstInstanceOf(reference, state));
        if (instance.getIndices().empty()) {
            return std::string("0");
        }
        int last = instance.lastIndex();
        return last == INDEX_UNRESOLVED ? std::string("?") : std::to_string(last);
    });
}

std::string MainValidatorController::resolveIndexPlaceholder(const std::string& token,
                                                             const IterationState& state,
                                                             const std::string& keyFieldName) const {
    return guarded([&]() {
        std::string key = keyValueAt(keyFieldName, state);
        // Without a key there is nothing to look up, so the text is empty whatever form the token
        // has.
        if (key.empty()) {
            return std::string();
        }
        if (endsWith(token, PLACEHOLDER_WERT)) {
            const IMetaFeld* field = meta_->getMetaFeld(keyFieldName);
            if (field == nullptr) {
                return std::string();
            }
            // A key that is formally invalid for its field gives an empty text; caught here, it
            // does not become an evaluation error of the rule.
            try {
                return field->convertFromDarstellung(key, &options_->darstellungsInformation, true,
                                                     options_->defdaten);
            } catch (const FormalUngueltigException&) {
                return std::string();
            }
        }
        // What follows the arrow names the enumeration column to read for the key. A token with
        // neither suffix nor arrow yields nothing.
        std::size_t arrow = token.find(REFERENCE_ARROW);
        if (arrow == std::string::npos) {
            return std::string();
        }
        return lookupEnumerationColumn(*meta_, keyFieldName, key,
                                       token.substr(arrow + REFERENCE_ARROW.size()));
    });
}

// The index form is tested first, so its name ends at the closing parenthesis whatever follows,
// including a value suffix. Without a parenthesis the whole rest is taken.
std::string parsePlaceholderReference(const std::string& token) {
    if (startsWith(token, PLACEHOLDER_INDEX)) {
        std::string rest = token.substr(PLACEHOLDER_INDEX.size());
        return rest.substr(0, rest.find(')'));
    }
    if (endsWith(token, PLACEHOLDER_WERT)) {
        return token.substr(0, token.size() - PLACEHOLDER_WERT.size());
    }
    return token;
}

}  // namespace quarinrules_54_0
