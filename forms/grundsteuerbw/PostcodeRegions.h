#pragma once

// The leading characters of the postcodes of Baden-Wuerttemberg, in the order the location rules of the
// Baden-Wuerttemberg forms test them as text. Shared by the declaration and the change notice.

#include <string>
#include <vector>

namespace nubo_grundsteuerbw_2 {

inline const std::vector<std::string> kPostcodeRegions{"63", "64", "68", "69", "7", "88", "89", "97"};

}  // namespace nubo_grundsteuerbw_2
