#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quarinrules_54_0 {

// A small number standing for a field or container name: equal names have equal ids. Ids are handed out on a
// name's first use and kept for the life of the process; 0 is never handed out.
using FieldId = uint32_t;

FieldId internFieldName(std::string_view name);
// The name of an id handed out by internFieldName; it lives as long as the process.
const std::string& fieldName(FieldId id);

}  // namespace quarinrules_54_0
