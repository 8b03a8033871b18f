#pragma once

// The header group /Vorsatz and its fields that name the recipient office and the case: those of the
// federal declaration, described there once.

#include "grundsteuerwert/vorsatz/Sections.h"

#include "frame/RuleRows.h"

namespace nubo_grundsteuerni_2::vorsatz {

using namespace nubo_grundsteuerwert_2::vorsatz;

}  // namespace nubo_grundsteuerni_2::vorsatz
