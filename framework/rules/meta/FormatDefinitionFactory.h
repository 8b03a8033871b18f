#pragma once

#include <cstdint>

namespace quarinrules_54_0 {

class IFormatDefinition;
class IMetaDatenartVZApp;

// The format definition of a field from its generated format record; a new object owned by the caller, or
// null for a code without format class. Code 9 takes the table cache of the form.
IFormatDefinition* createFormatDefinition(int32_t code, const void* record, const IMetaDatenartVZApp* meta);

}  // namespace quarinrules_54_0
