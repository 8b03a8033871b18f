#pragma once

// The condition of the agriculture annex's exemption hints: an exemption that needs a privileged legal
// entity, judged by the ownership relation. Exemption "6" needs ownership "1" or "8"; "16", "17" and "18"
// exclude all ten ownership codes, so they hold only for a code outside the list.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerni_2::gw3 {

// isFilled(exemption) and isFilled(relation) and (R6 or R16 or R17 or R18). References are kept by address.
nubo::forms::Cond privilegedEntityMissing(const nubo::forms::Eval& x,
                                          const nubo::forms::FieldReference& exemption,
                                          const nubo::forms::FieldReference& relation);

}  // namespace nubo_grundsteuerni_2::gw3
