#pragma once

// The sections of the Bavarian change notice: those of the federal and Lower Saxony ones, whose payload paths
// it shares; and the Bavarian leading digits of office and file numbers and of postcodes.

#include "grundsteueraendaz/aenderungsanzeige/Sections.h"
#include "grundsteueraendazni/aenderungsanzeige/Sections.h"

#include <string>
#include <vector>

namespace nubo_grundsteueraendazby_2::aenderungsanzeige {

using nubo_grundsteueraendaz_2::aenderungsanzeige::kMitwirkung;
using nubo_grundsteueraendazni_2::aenderungsanzeige::kAenderungsanzeige;
using nubo_grundsteueraendazni_2::aenderungsanzeige::kAenderungsart;
using nubo_grundsteueraendazni_2::aenderungsanzeige::kindOfChange;
using nubo_grundsteueraendazni_2::aenderungsanzeige::kLage;

// The first digit of a Bavarian office number and of a Bavarian file number.
inline constexpr const char* kBavaria = "9";
// The leading digits of the Bavarian postcodes, each compared on as many digits as it has.
inline const std::vector<std::string> kPostcodeRegions{"63", "8", "9"};

}  // namespace nubo_grundsteueraendazby_2::aenderungsanzeige
