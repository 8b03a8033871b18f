// Key-field occurrence rules that are the form's own: owners (/GW1/Eigentuemer, key Beteiligter) holding
// nothing but their key, and the parcel rows of the property annex (/GW2/.../GemarkungFlur, key
// FlurstueckNr_0) without number, with a number repeated in their list, or with nothing but their number.
// Each group is a row of data with the form's own fields; the other occurrence rules are shared.

#include "grundsteuerhh/RuleDeclarations.h"

#include "frame/KeyedGroups.h"
#include "grundsteuerhh/gw2/Sections.h"
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
namespace gw1 = nubo_grundsteuerwert_2::gw1;

namespace {

const KeyedGroup kOwners{gw1::kEigentuemer,
                         "Beteiligter",
                         {"E7404510", "E7404514", "E7414601", "E7404513", "E7404511", "E7404518", "E7404519",
                          "E7404595", "E7404524", "E7404525", "E7404526", "E7404540", "E7404527", "E7404522",
                          "E7404520", "E7404530", "E7404574", "E7404573"},
                         {&gw1::kAnteil, &gw1::kGesVertreter},
                         2,
                         "/GW1/Eigentuemer/vk_vkBeteiligter_req",
                         "/GW1/Eigentuemer/vk_vkBeteiligter_solo",
                         "/GW1/vk_vkEigentuemer_vk_grp_Beteiligter_unq"};

// The parcel rows of the property annex's one list of land, with their unbuilt and built parts.
const KeyedGroup kPropertyParcels{
    gw2::kGemarkungFlur,
    "FlurstueckNr_0",
    {"E7423516", "E7423511", "E7423514", "E7423512", "E7423517", "E7423518"},
    {&gw2::kUnbebaut, &gw2::kBebaut},
    5,
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/vk_vkFlurstueckNr_req",
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/vk_vkFlurstueckNr_solo",
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/vk_vkGemarkungFlur_vk_grp_FlurstueckNr_unq"};

}  // namespace

void mvk_vk_vkBeteiligter_solo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runKeySolitary(c, outer, kOwners);
}

void mvk_vk_vkGemarkungFlur_vk_grp_FlurstueckNr_unq(const RuleObject&, MainValidatorController& c,
                                                    const OuterIndices& outer) {
    runKeyUnique(c, outer, kPropertyParcels);
}

void mvk_vk_vkFlurstueckNr_req_0(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runKeyRequired(c, outer, kPropertyParcels);
}

void mvk_vk_vkFlurstueckNr_solo_0(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runKeySolitary(c, outer, kPropertyParcels);
}

}  // namespace nubo_grundsteuerhh_2
