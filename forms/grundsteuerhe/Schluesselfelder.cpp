// Key-field occurrence rule of the owners (/GW1/Eigentuemer, key Beteiligter): an owner that holds nothing but
// its key is refused with the formal error 96, at the key field, in every check.

#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;
namespace gw1 = nubo_grundsteuerwert_2::gw1;

// isFilled(key) and isEmpty(the owner's 18 other fields) and isContainerEmpty(share, legal representative).
void mvk_vk_vkBeteiligter_solo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"solitaryIndex", "/GW1/Eigentuemer/vk_vkBeteiligter_solo", kError, "Beteiligter",
                             "", "solitaryIndex", 96};
    static const FieldReferences key{nubo::forms::ref(gw1::kEigentuemer.field("Beteiligter"))};
    static const FieldReferences others = [] {
        FieldReferences fields;
        for (const char* field : {"E7404510", "E7404514", "E7404513", "E7404511", "E7404518", "E7404524",
                                  "E7404525", "E7404526", "E7404540", "E7404522", "E7404541", "E7404527",
                                  "E7404520", "E7404530", "E7404574", "E7404573", "E7404519", "E7404595"})
            fields.push_back(nubo::forms::ref(gw1::kEigentuemer.field(field)));
        return fields;
    }();
    static const FieldReferences groups{nubo::forms::ref(gw1::kAnteil.group()), nubo::forms::ref(gw1::kGesVertreter.group())};
    runRule(c, outer, def, gw1::kEigentuemer.space,
            [](Eval& x) { return x.isFilled(key) && x.isEmpty(others) && x.isContainerEmpty(groups); });
}

}  // namespace nubo_grundsteuerhe_2
