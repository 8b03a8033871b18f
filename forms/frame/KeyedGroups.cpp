/*
 * Each function turns a KeyedGroup into one rule: it fills a RuleDef, resolves field names to
 * references and lets runRule test the condition over the section's space. The reference lists are
 * named locals because the conditions use them until runRule returns.
 */
#include "frame/KeyedGroups.h"

namespace nubo::forms {

namespace {

FieldReferences keyOf(const KeyedGroup& group) { return {nubo::forms::ref(group.section.field(group.key))}; }

}  // namespace

void runKeyRequired(MainValidatorController& c, const OuterIndices& outer, const KeyedGroup& group) {
    const RuleDef def{"mandatoryField", group.requiredPath, kError, group.key, "", "mandatoryField", 94};
    const FieldReferences occurrence{nubo::forms::ref(group.section.group())};
    const FieldReferences key = keyOf(group);
    runRule(c, outer, def, group.section.space,
            [&](Eval& x) { return x.isContainerFilled(occurrence) && x.isEmpty(key); });
}

// An occurrence whose key is filled and whose other fields and sub-containers are all empty meets
// the condition; one filled other field is enough to make isEmpty(others) fail.
void runKeySolitary(MainValidatorController& c, const OuterIndices& outer, const KeyedGroup& group) {
    const RuleDef def{"solitaryIndex", group.solitaryPath, kError, group.key, "", "solitaryIndex", 96};
    const FieldReferences key = keyOf(group);
    FieldReferences others;
    for (const char* field : group.otherFields)
        others.push_back(nubo::forms::ref(group.section.field(field)));
    FieldReferences containers;
    for (const Section* container : group.subContainers)
        containers.push_back(nubo::forms::ref(container->group()));
    runRule(c, outer, def, group.section.space,
            [&](Eval& x) { return x.isFilled(key) && x.isEmpty(others) && x.isContainerEmpty(containers); });
}

void runKeyUnique(MainValidatorController& c, const OuterIndices& outer, const KeyedGroup& group) {
    const RuleDef def{"uniqueField", group.uniquePath, kError, group.key, "", "uniqueIndex", 95};
    const FieldReferences key = keyOf(group);
    runRule(c, outer, def, group.section.space, [&](Eval& x) {
        // The level is passed twice, as a one-element list and by itself: groupLevel 2 gives {2}
        // and 2.
        return x.isRepetitionNotUnique(key, {static_cast<int>(group.groupLevel)}, group.groupLevel);
    });
}

}  // namespace nubo::forms
