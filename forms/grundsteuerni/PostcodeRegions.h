#pragma once

// The postcode regions that hold municipalities of Lower Saxony: the first two digits of a postcode, read as
// a number, in the order the location rules of the Lower Saxony forms test them. Shared by the declaration
// and the change notice.

#include <string>
#include <vector>

namespace nubo_grundsteuerni_2 {

inline const std::vector<std::string> kPostcodeRegions{"19", "21", "26", "27", "28", "29", "30",
                                                       "31", "34", "37", "38", "48", "49"};

}  // namespace nubo_grundsteuerni_2
