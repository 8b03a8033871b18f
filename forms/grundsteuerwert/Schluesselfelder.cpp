// Key-field occurrence rules of the repeated groups identified by a key field: the owners (/GW1/Eigentuemer,
// key Beteiligter) and the parcels of the agriculture annex
// (/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck, key FlurstueckNr). An occurrence must carry its key,
// must carry more than its key, and no two occurrences of one enclosing occurrence may carry the same key.
// They report formal errors at the key field of the occurrence, in every check.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

#include <string>
#include <vector>

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The parcels of the agriculture annex: every present parcel of every municipality listing, and their usages.
const Section kFlurstueck{"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck", "@-2@1@e@1@e",
                          "@-2@1@e@1@e@1",
                          Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{4, 99999}})};
const Section kNutzungen{"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung", "@-2@1@e@1@e@1..99",
                         "@-2@1@e@1@e@1..99@1", kFlurstueck.space};

// A group with a key field: its section (whose space visits every present occurrence), the key, the other
// fields and the sub-containers of an occurrence, the level of the occurrence index that the uniqueness test
// groups (the occurrences sharing the levels above it), and the three rule paths.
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

const KeyedGroup kOwners{gw1::kEigentuemer,
                         "Beteiligter",
                         {"E7404510", "E7404514", "E7404518", "E7404513", "E7404511", "E7404524", "E7404525",
                          "E7404526", "E7404540", "E7404527", "E7404522", "E7404520", "E7404530", "E7414601",
                          "E7404574", "E7404573", "E7404519", "E7404595"},
                         {&gw1::kAnteil, &gw1::kGesVertreter},
                         2,
                         "/GW1/Eigentuemer/vk_vkBeteiligter_req",
                         "/GW1/Eigentuemer/vk_vkBeteiligter_solo",
                         "/GW1/vk_vkEigentuemer_vk_grp_Beteiligter_unq"};

const KeyedGroup kParcels{kFlurstueck,
                          "FlurstueckNr",
                          {"E7402119", "E7402111", "E7402112", "E7402113", "E7402114", "E7402115"},
                          {&kNutzungen},
                          4,
                          "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/vk_vkFlurstueckNr_req",
                          "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/vk_vkFlurstueckNr_solo",
                          "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/vk_vkFlurstueck_vk_grp_FlurstueckNr_unq"};

FieldReferences keyOf(const KeyedGroup& group) { return {nubo::forms::ref(group.section.field(group.key))}; }

// isContainerFilled(occurrence) and isEmpty(key): formal error 94.
void runRequired(MainValidatorController& c, const OuterIndices& outer, const KeyedGroup& group) {
    const RuleDef def{"mandatoryField", group.requiredPath, kError, group.key, "", "mandatoryField", 94};
    const FieldReferences occurrence{nubo::forms::ref(group.section.group())};
    const FieldReferences key = keyOf(group);
    runRule(c, outer, def, group.section.space,
            [&](Eval& x) { return x.isContainerFilled(occurrence) && x.isEmpty(key); });
}

// isFilled(key) and isEmpty(other fields) and isContainerEmpty(sub-containers): formal error 96.
void runSolitary(MainValidatorController& c, const OuterIndices& outer, const KeyedGroup& group) {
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

// The key's value repeats within the occurrence's group: formal error 95.
void runUnique(MainValidatorController& c, const OuterIndices& outer, const KeyedGroup& group) {
    const RuleDef def{"uniqueField", group.uniquePath, kError, group.key, "", "uniqueIndex", 95};
    const FieldReferences key = keyOf(group);
    runRule(c, outer, def, group.section.space, [&](Eval& x) {
        return x.isRepetitionNotUnique(key, {static_cast<int>(group.groupLevel)}, group.groupLevel);
    });
}

}  // namespace

void mvk_vk_vkEigentuemer_vk_grp_Beteiligter_unq(const RuleObject&, MainValidatorController& c,
                                                 const OuterIndices& outer) {
    runUnique(c, outer, kOwners);
}
void mvk_vk_vkBeteiligter_req(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRequired(c, outer, kOwners);
}
void mvk_vk_vkBeteiligter_solo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runSolitary(c, outer, kOwners);
}

void mvk_vk_vkFlurstueck_vk_grp_FlurstueckNr_unq(const RuleObject&, MainValidatorController& c,
                                                 const OuterIndices& outer) {
    runUnique(c, outer, kParcels);
}
void mvk_vk_vkFlurstueckNr_req(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRequired(c, outer, kParcels);
}
void mvk_vk_vkFlurstueckNr_solo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runSolitary(c, outer, kParcels);
}

}  // namespace nubo_grundsteuerwert_2
