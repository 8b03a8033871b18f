#pragma once

#include <map>
#include <string>

namespace quarinrules_54_0 {

// The characters the payload writer escapes, with their entity texts.
std::map<char, std::string> makeXmlEntityTable();

}  // namespace quarinrules_54_0
