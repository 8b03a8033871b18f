#pragma once

// The sections of the Baden-Wuerttemberg change notice's part "Aenderungsanzeige" that its own rules check,
// each described once: the part itself (its fields at (-2, 1, 1)), the location (its fields at (-2, 1, 1,
// 1)), the location's cadastral sub-section and the kind of change (their fields at (-2, 1, 1, 1, 1)); the
// leading digits of the state's office numbers.

#include "frame/RuleFrame.h"

#include <string>

namespace nubo_grundsteueraendazbw_2::aenderungsanzeige {

using nubo::forms::Section;
using nubo::forms::Space;

inline const Section kAenderungsanzeige{"/Aenderungsanzeige", "@-2@1", "@-2@1@1", Space::single({-2, 1, 1})};
inline const Section kLage{"/Aenderungsanzeige/Lage", "@-2@1@1", "@-2@1@1@1", Space::single({-2, 1, 1, 1})};
inline const Section kGemarkungFlurstueck{"/Aenderungsanzeige/Lage/Gemarkung_Flurstueck", "@-2@1@1@1",
                                          "@-2@1@1@1@1", Space::single({-2, 1, 1, 1, 1})};
// The groups of the kind of change: each at (-2, 1, 1, 1), their fields at (-2, 1, 1, 1, 1).
inline const Section kAenderungsart{"/Aenderungsanzeige/Aenderungsart", "@-2@1@1", "@-2@1@1@1@1",
                                    Space::single({-2, 1, 1, 1, 1})};
inline std::string kindOfChange(const std::string& group) {
    return "/Aenderungsanzeige/Aenderungsart/" + group + "@-2@1@1@1";
}

// The first two digits of the office numbers of Baden-Wuerttemberg.
inline constexpr const char* kBadenWuerttemberg = "28";

}  // namespace nubo_grundsteueraendazbw_2::aenderungsanzeige
