#pragma once

#include <boost/any.hpp>
#include <string>

namespace nubo_grundsteueraendaz_2 {

// The validator's fixed properties: "Datenart", "AppVersion", "Version", "Anwendung", "BranchUrsprung" (texts),
// "Dezimaltrenner" (char), "VZbasiert", "Z94DV" (bool) and "VZ" (no value). Any other key throws
// std::runtime_error "Der Schlüssel wird nicht unterstützt!".
boost::any getFormProperty(const std::string& key);

}  // namespace nubo_grundsteueraendaz_2
