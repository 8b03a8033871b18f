// Key-field occurrence rules of the repeated groups identified by a key field: the owners (/GW1/Eigentuemer, key
// Beteiligter) and the parcels of the agriculture annex (/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck, key
// FlurstueckNr). An occurrence must carry its key, must carry more than its key, and no two occurrences of one
// enclosing occurrence may carry the same key. They report formal errors at the key field of the occurrence, in
// every check.

#include "grundsteuerwert/RuleDeclarations.h"

#include <string>
#include <vector>

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// A group with a key field. References are written at the state's occurrence ("e"); the space visits every
// occurrence present, and the uniqueness test groups the occurrences of the level groupLevel that share the
// levels above it.
struct KeyedGroup {
    const char* key;
    std::vector<int> lower;
    std::vector<Iterated> levels;
    std::size_t groupLevel;
    const char* occurrence;
    const char* keyField;
    std::vector<const char*> otherFields;
    std::vector<const char*> subContainers;
    const char* requiredPath;
    const char* solitaryPath;
    const char* uniquePath;
};

const KeyedGroup kOwners{
    "Beteiligter",
    {-2, 1, 1, 1},
    {Iterated{2, 999}},
    2,
    "/GW1/Eigentuemer@-2@1@e",
    "Beteiligter@-2@1@e@1",
    {"E7404510@-2@1@e@1", "E7404514@-2@1@e@1", "E7404518@-2@1@e@1", "E7404513@-2@1@e@1", "E7404511@-2@1@e@1",
     "E7404524@-2@1@e@1", "E7404525@-2@1@e@1", "E7404526@-2@1@e@1", "E7404540@-2@1@e@1", "E7404527@-2@1@e@1",
     "E7404522@-2@1@e@1", "E7404520@-2@1@e@1", "E7404530@-2@1@e@1", "E7414601@-2@1@e@1", "E7404574@-2@1@e@1",
     "E7404573@-2@1@e@1", "E7404519@-2@1@e@1", "E7404595@-2@1@e@1"},
    {"/GW1/Eigentuemer/Anteil@-2@1@e@1", "/GW1/Eigentuemer/Ges_Vertreter@-2@1@e@1"},
    "/GW1/Eigentuemer/vk_vkBeteiligter_req",
    "/GW1/Eigentuemer/vk_vkBeteiligter_solo",
    "/GW1/vk_vkEigentuemer_vk_grp_Beteiligter_unq"};

const KeyedGroup kParcels{
    "FlurstueckNr",
    {-2, 1, 1, 1, 1, 1},
    {Iterated{2, 99999}, Iterated{4, 99999}},
    4,
    "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck@-2@1@e@1@e",
    "FlurstueckNr@-2@1@e@1@e@1",
    {"E7402119@-2@1@e@1@e@1", "E7402111@-2@1@e@1@e@1", "E7402112@-2@1@e@1@e@1", "E7402113@-2@1@e@1@e@1",
     "E7402114@-2@1@e@1@e@1", "E7402115@-2@1@e@1@e@1"},
    {"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung@-2@1@e@1@e@1..99"},
    "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/vk_vkFlurstueckNr_req",
    "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/vk_vkFlurstueckNr_solo",
    "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/vk_vkFlurstueck_vk_grp_FlurstueckNr_unq"};

FieldReferences refsOf(const std::vector<const char*>& texts) {
    FieldReferences refs;
    for (const char* text : texts)
        refs.push_back(ref(text));
    return refs;
}

Space spaceOf(const KeyedGroup& group) { return Space::present(group.lower, group.levels); }

// isContainerFilled(occurrence) and isEmpty(key): formal error 94.
void runRequired(MainValidatorController& c, const OuterIndices& outer, const KeyedGroup& group) {
    const RuleDef def{"mandatoryField", group.requiredPath, kError, group.key, "", "mandatoryField", 94};
    const FieldReferences occurrence{ref(group.occurrence)};
    const FieldReferences key{ref(group.keyField)};
    runRule(c, outer, def, spaceOf(group),
            [&](Eval& x) { return x.isContainerFilled(occurrence) && x.isEmpty(key); });
}

// isFilled(key) and isEmpty(other fields) and isContainerEmpty(sub-containers): formal error 96.
void runSolitary(MainValidatorController& c, const OuterIndices& outer, const KeyedGroup& group) {
    const RuleDef def{"solitaryIndex", group.solitaryPath, kError, group.key, "", "solitaryIndex", 96};
    const FieldReferences key{ref(group.keyField)};
    const FieldReferences others = refsOf(group.otherFields);
    const FieldReferences containers = refsOf(group.subContainers);
    runRule(c, outer, def, spaceOf(group), [&](Eval& x) {
        return x.isFilled(key) && x.isEmpty(others) && x.isContainerEmpty(containers);
    });
}

// The key's value repeats within the occurrence's group: formal error 95.
void runUnique(MainValidatorController& c, const OuterIndices& outer, const KeyedGroup& group) {
    const RuleDef def{"uniqueField", group.uniquePath, kError, group.key, "", "uniqueIndex", 95};
    const FieldReferences key{ref(group.keyField)};
    runRule(c, outer, def, spaceOf(group), [&](Eval& x) {
        return x.isRepetitionNotUnique(key, {static_cast<int>(group.groupLevel)}, group.groupLevel);
    });
}

}  // namespace

void mvk_vk_vkEigentuemer_vk_grp_Beteiligter_unq(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUnique(c, outer, kOwners); }
void mvk_vk_vkBeteiligter_req(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runRequired(c, outer, kOwners); }
void mvk_vk_vkBeteiligter_solo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runSolitary(c, outer, kOwners); }

void mvk_vk_vkFlurstueck_vk_grp_FlurstueckNr_unq(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runUnique(c, outer, kParcels); }
void mvk_vk_vkFlurstueckNr_req(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runRequired(c, outer, kParcels); }
void mvk_vk_vkFlurstueckNr_solo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runSolitary(c, outer, kParcels); }

}  // namespace nubo_grundsteuerwert_2
