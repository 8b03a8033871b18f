#pragma once

// The livestock annex GW3A: the annex and each of its sections occur at most once, so its rules evaluate the
// one state [-2, 1, 1, 1] whatever the data hold.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2::gw3a {

// The one state of every livestock-annex rule.
const nubo::forms::Space& annexState();
// The annex itself, /GW3A@-2@1.
const quarinrules_54_0::FieldReference& annex();
// The bought-in animals, /GW3A/Zukauf@-2@1@1, and the animals by production.
const quarinrules_54_0::FieldReferences& boughtIn();
const quarinrules_54_0::FieldReferences& byProduction();

}  // namespace nubo_grundsteuerwert_2::gw3a
