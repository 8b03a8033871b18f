#pragma once

// The sections of the main form GW1: those of the federal main form, described there once, and the cadastral
// details of the location and the exemption statement, which the federal main form does not have.

#include "grundsteuerwert/gw1/Sections.h"

#include "frame/RuleRows.h"

namespace nubo_grundsteuerhh_2::gw1 {

using namespace nubo_grundsteuerwert_2::gw1;

inline const Section kLageEinz{"/GW1/Lage/Einz", "@-2@1@1@1", "@-2@1@1@1@1", kOnceBelow};
inline const Section kBayGrSt4{"/GW1/BayGrSt_4", "@-2@1@1", "@-2@1@1@1", kOnce};

}  // namespace nubo_grundsteuerhh_2::gw1
