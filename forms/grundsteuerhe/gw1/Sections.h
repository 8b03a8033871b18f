#pragma once

// The sections of the main form GW1. Their containers, reference tails and states are those of the federal
// main form, described there once; this form adds the notice address of the receiving agent, a group below
// the agent's group that holds the agent's fields.

#include "grundsteuerwert/gw1/Sections.h"

#include "frame/RuleRows.h"

namespace nubo_grundsteuerhe_2::gw1 {

using namespace nubo_grundsteuerwert_2::gw1;

inline const Section kBescheidadresse{"/GW1/Empfangsv/Bescheidadresse", "@-2@1@1@1", "@-2@1@1@1@1",
                                      kOnceBelow};

}  // namespace nubo_grundsteuerhe_2::gw1
