#pragma once

// The sections of the Hesse change notice's part "Aenderungsanzeige" that its own rules check, each described
// once: the part itself (its fields at (-2, 1, 1)), the notifying party and the receiving agent (one
// occurrence each, their fields at (-2, 1, 1, 1)), the participation block and the kind of change (their
// fields at (-2, 1, 1, 1, 1)); the state number of Hesse.

#include "frame/RuleFrame.h"

#include <string>

namespace nubo_grundsteueraendazhe_2::aenderungsanzeige {

using nubo::forms::Section;
using nubo::forms::Space;

inline const Section kAenderungsanzeige{"/Aenderungsanzeige", "@-2@1", "@-2@1@1", Space::single({-2, 1, 1})};
inline const Section kAnzeigepflichtige{"/Aenderungsanzeige/Anzeigepflichtige_Entitaet", "@-2@1@1",
                                        "@-2@1@1@1", Space::single({-2, 1, 1, 1})};
inline const Section kEmpfangsv{"/Aenderungsanzeige/Empfangsv", "@-2@1@1", "@-2@1@1@1",
                                Space::single({-2, 1, 1, 1})};
inline const Section kMitwirkung{"/Aenderungsanzeige/Unterschrift/Mitwirkung", "@-2@1@1@1", "@-2@1@1@1@1",
                                 Space::single({-2, 1, 1, 1, 1})};
// The groups of the kind of change: each at (-2, 1, 1, 1), their fields at (-2, 1, 1, 1, 1).
inline const Section kAenderungsart{"/Aenderungsanzeige/Aenderungsart", "@-2@1@1", "@-2@1@1@1@1",
                                    Space::single({-2, 1, 1, 1, 1})};
inline std::string kindOfChange(const std::string& group) {
    return "/Aenderungsanzeige/Aenderungsart/" + group + "@-2@1@1@1";
}

// The number that the first two digits of a Hesse office number or file number read as.
inline constexpr const char* kHesse = "26";

}  // namespace nubo_grundsteueraendazhe_2::aenderungsanzeige
