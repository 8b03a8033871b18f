#pragma once

// The sections of the agriculture and forestry annex GW3. Their containers, reference tails and states are
// those of the federal annex, described there once; this form's rules name them through this namespace. The
// parcel's running number is FlurstueckNr_1 here.

#include "grundsteuerwert/gw3/Sections.h"

#include "frame/RuleRows.h"

namespace nubo_grundsteuerni_2::gw3 {

using namespace nubo_grundsteuerwert_2::gw3;

}  // namespace nubo_grundsteuerni_2::gw3
