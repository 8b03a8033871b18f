#pragma once

// The sections of the Baden-Wuerttemberg change notice's part "Aenderungsanzeige" that its own rules check,
// each described once: the part itself (its fields at (-2, 1, 1)), the location (its fields at (-2, 1, 1,
// 1)), the location's cadastral sub-section and the kind of change (their fields at (-2, 1, 1, 1, 1)); the
// leading digits of the state's office numbers.

#include "grundsteueraendaz/aenderungsanzeige/Sections.h"

#include <string>

namespace nubo_grundsteueraendazbw_2::aenderungsanzeige {

using nubo::forms::Section;
using nubo::forms::Space;

// Described once with the federal change notice, whose layout these parts keep.
using nubo_grundsteueraendaz_2::aenderungsanzeige::kAenderungsanzeige;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kAenderungsart;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kGemarkungFlurstueck;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kindOfChange;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kLage;

// The first two digits of the office numbers of Baden-Wuerttemberg.
inline constexpr const char* kBadenWuerttemberg = "28";

}  // namespace nubo_grundsteueraendazbw_2::aenderungsanzeige
