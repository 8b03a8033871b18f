// Copies an XML document with the content of selected elements replaced, in one parse.
#pragma once

#include <cstddef>
#include <string>

namespace nubo::util::xml {

// Replaces the content of every element at the XPath by the replacement text; all other bytes
// are copied unchanged. A document error throws std::runtime_error.
std::string transformXml(const char* xml, std::size_t length, const std::string& xpath,
                         const std::string& replacement);
std::string transformXml(const std::string& xml, const std::string& xpath, const std::string& replacement);

}  // namespace nubo::util::xml
