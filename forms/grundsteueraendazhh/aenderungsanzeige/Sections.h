#pragma once

// The sections of the Hamburg change notice's part "Aenderungsanzeige" that its own rules check, each
// described once: the part itself (its fields at (-2, 1, 1)), the location (its fields at (-2, 1, 1, 1)), the
// location's cadastral sub-section and the kind of change (their fields at (-2, 1, 1, 1, 1)); the number of
// the Hamburg office for property.

#include "grundsteueraendaz/aenderungsanzeige/Sections.h"

#include <string>

namespace nubo_grundsteueraendazhh_2::aenderungsanzeige {

using nubo::forms::Section;
using nubo::forms::Space;

// Described once with the federal change notice, whose layout these parts keep.
using nubo_grundsteueraendaz_2::aenderungsanzeige::kAenderungsanzeige;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kAenderungsart;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kGemarkungFlurstueck;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kindOfChange;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kLage;

// The office that receives every Hamburg change notice and issues its tax numbers.
inline constexpr const char* kHamburgOffice = "2216";

}  // namespace nubo_grundsteueraendazhh_2::aenderungsanzeige
