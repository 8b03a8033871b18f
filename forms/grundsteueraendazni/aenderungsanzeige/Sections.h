#pragma once

// The sections of the Lower Saxony change notice's part "Aenderungsanzeige" that its own rules check, each
// described once: the part itself (its fields at (-2, 1, 1)), the person obliged to notify, the location and
// the receiving agent (one occurrence each, their fields at (-2, 1, 1, 1)), the location's cadastral
// sub-section and the kind of change (their fields at (-2, 1, 1, 1, 1)); the state number of Lower Saxony.

#include "grundsteueraendaz/aenderungsanzeige/Sections.h"

namespace nubo_grundsteueraendazni_2::aenderungsanzeige {

using nubo::forms::Section;
using nubo::forms::Space;

// Described once with the federal change notice, whose layout these parts keep.
using nubo_grundsteueraendaz_2::aenderungsanzeige::kAenderungsanzeige;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kAenderungsart;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kAnzeigepflichtige;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kEmpfangsv;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kGemarkungFlurstueck;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kindOfChange;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kLage;

// The number that the first two digits of a Lower Saxony office number or file number read as.
inline constexpr const char* kLowerSaxony = "23";

}  // namespace nubo_grundsteueraendazni_2::aenderungsanzeige
