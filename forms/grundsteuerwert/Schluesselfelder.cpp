// Key-field occurrence rules of the repeated groups identified by a key field: the owners (/GW1/Eigentuemer,
// key Beteiligter) and the parcels of the agriculture annex
// (/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck, key FlurstueckNr), each group a row of data. They
// report formal errors at the key field of the occurrence, in every check.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

#include "frame/KeyedGroups.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;

namespace {

// The parcels of the agriculture annex: every present parcel of every municipality listing, and their usages.
const Section kFlurstueck{"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck", "@-2@1@e@1@e",
                          "@-2@1@e@1@e@1",
                          Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{4, 99999}})};
const Section kNutzungen{"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung", "@-2@1@e@1@e@1..99",
                         "@-2@1@e@1@e@1..99@1", kFlurstueck.space};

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

}  // namespace

void mvk_vk_vkEigentuemer_vk_grp_Beteiligter_unq(const RuleObject&, MainValidatorController& c,
                                                 const OuterIndices& outer) {
    runKeyUnique(c, outer, kOwners);
}
void mvk_vk_vkBeteiligter_req(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runKeyRequired(c, outer, kOwners);
}
void mvk_vk_vkBeteiligter_solo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runKeySolitary(c, outer, kOwners);
}

void mvk_vk_vkFlurstueck_vk_grp_FlurstueckNr_unq(const RuleObject&, MainValidatorController& c,
                                                 const OuterIndices& outer) {
    runKeyUnique(c, outer, kParcels);
}
void mvk_vk_vkFlurstueckNr_req(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runKeyRequired(c, outer, kParcels);
}
void mvk_vk_vkFlurstueckNr_solo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runKeySolitary(c, outer, kParcels);
}

}  // namespace nubo_grundsteuerwert_2
