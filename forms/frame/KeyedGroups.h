#pragma once

// Key-field occurrence rules of a repeated group identified by a key field: an occurrence must carry its key
// (formal error 94), must carry more than its key (96), and no two occurrences of one enclosing occurrence
// may carry the same key (95). They report formal errors at the key field of the occurrence.

#include "frame/RuleFrame.h"

#include <cstddef>
#include <vector>

namespace nubo::forms {

// A group with a key field: its section (whose space visits every present occurrence), the key, the other
// fields and the sub-containers of an occurrence (in the order the rules test them), the level of the
// occurrence index that the uniqueness test groups (the occurrences sharing the levels above it), and the
// three rule paths.
struct KeyedGroup {
    const Section& section;
    const char* key;
    std::vector<const char*> otherFields;
    std::vector<const Section*> subContainers;
    std::size_t groupLevel;
    const char* requiredPath;
    const char* solitaryPath;
    const char* uniquePath;
};

// isContainerFilled(occurrence) and isEmpty(key): "mandatoryField" 94.
void runKeyRequired(MainValidatorController& c, const OuterIndices& outer, const KeyedGroup& group);
// isFilled(key) and isEmpty(other fields) and isContainerEmpty(sub-containers): "solitaryIndex" 96.
void runKeySolitary(MainValidatorController& c, const OuterIndices& outer, const KeyedGroup& group);
// The key's value repeats within the occurrence's group: "uniqueIndex" 95 (evaluation errors "uniqueField").
void runKeyUnique(MainValidatorController& c, const OuterIndices& outer, const KeyedGroup& group);

}  // namespace nubo::forms
