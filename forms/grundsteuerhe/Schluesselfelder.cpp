// Key-field occurrence rule of the owners (/GW1/Eigentuemer, key Beteiligter) that is the form's own: its
// owners carry E7404541 where the federal ones carry E7414601. An owner that holds nothing but its key is
// refused with the formal error 96 at the key field, in every check. The other two owner rules are the
// federal ones.

#include "frame/KeyedGroups.h"
#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
namespace gw1 = nubo_grundsteuerwert_2::gw1;

namespace {

const KeyedGroup kOwners{gw1::kEigentuemer,
                         "Beteiligter",
                         {"E7404510", "E7404514", "E7404513", "E7404511", "E7404518", "E7404524", "E7404525",
                          "E7404526", "E7404540", "E7404522", "E7404541", "E7404527", "E7404520", "E7404530",
                          "E7404574", "E7404573", "E7404519", "E7404595"},
                         {&gw1::kAnteil, &gw1::kGesVertreter},
                         2,
                         "/GW1/Eigentuemer/vk_vkBeteiligter_req",
                         "/GW1/Eigentuemer/vk_vkBeteiligter_solo",
                         "/GW1/vk_vkEigentuemer_vk_grp_Beteiligter_unq"};

}  // namespace

void mvk_vk_vkBeteiligter_solo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runKeySolitary(c, outer, kOwners);
}

}  // namespace nubo_grundsteuerhe_2
