#pragma once

// The sections of the Hesse change notice's part "Aenderungsanzeige" that its own rules check, each described
// once: the part itself (its fields at (-2, 1, 1)), the notifying party and the receiving agent (one
// occurrence each, their fields at (-2, 1, 1, 1)), the participation block and the kind of change (their
// fields at (-2, 1, 1, 1, 1)); the state number of Hesse.

#include "grundsteueraendaz/aenderungsanzeige/Sections.h"

#include <string>

namespace nubo_grundsteueraendazhe_2::aenderungsanzeige {

using nubo::forms::Section;
using nubo::forms::Space;

// Described once with the federal change notice, whose layout these parts keep.
using nubo_grundsteueraendaz_2::aenderungsanzeige::kAenderungsanzeige;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kAenderungsart;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kAnzeigepflichtige;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kEmpfangsv;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kindOfChange;
using nubo_grundsteueraendaz_2::aenderungsanzeige::kMitwirkung;

// The number that the first two digits of a Hesse office number or file number read as.
inline constexpr const char* kHesse = "26";

}  // namespace nubo_grundsteueraendazhe_2::aenderungsanzeige
