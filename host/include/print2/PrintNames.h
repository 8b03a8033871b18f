#pragma once

#include "nuboapi/Export.h"

#include <string>
#include <vector>

namespace nubo::print2 {

// Names of the local variables in which the iteration attendants publish the field being rendered.
NUBOAPI_EXPORT const std::string& getPrintOutput_VAR_FIELD_VALUE();
NUBOAPI_EXPORT const std::string& getPrintOutput_VAR_FIELD_SB();
NUBOAPI_EXPORT const std::string& getPrintOutput_VAR_FIELD_SBKEY();
NUBOAPI_EXPORT const std::string& getPrintOutput_VAR_FIELD_KZ();
NUBOAPI_EXPORT const std::string& getPrintOutput_VAR_FIELD_KZVALUE();
NUBOAPI_EXPORT const std::string& getPrintOutput_VAR_FIELD_MIVOMARKIERUNG();
// The global int variable of the print mode (0 unknown, 1 preview, 2 live, 3 debug).
NUBOAPI_EXPORT const std::string& getNUBOPRINT2_CONTEXT_PRINT_MODE();
// The global variable of the last Sachbereich printed.
NUBOAPI_EXPORT const std::string& getContext_KEY_LETZTER_SB();

// The parts of the text between the separators, trimmed of blanks, tabs and line ends; empty parts are
// dropped.
NUBOAPI_EXPORT void PrintUtil_splitStringX(const std::string& text, const std::string& separator,
                                           std::vector<std::string>& parts);

}  // namespace nubo::print2
