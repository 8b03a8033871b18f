#pragma once

// The sections of the main form GW1. Their containers, reference tails and states are those of the federal
// main form, described there once; this form's rules name them through this namespace.

#include "grundsteuerwert/gw1/Sections.h"

#include "frame/RuleRows.h"

namespace nubo_grundsteuerni_2::gw1 {

using namespace nubo_grundsteuerwert_2::gw1;

}  // namespace nubo_grundsteuerni_2::gw1
