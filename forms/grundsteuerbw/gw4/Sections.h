#pragma once

// The sections of the annex GW4 (state-law exemptions and reductions), each described once: its container,
// the tails of its references and the states its rules walk. An index path has the running number (-2), the
// occurrence of GW4, one position per container below GW4 and the field's own occurrence last.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerbw_2::gw4 {

using nubo::forms::Iterated;
using nubo::forms::Section;
using nubo::forms::Space;

// The one state of a group two levels below the annex; the outer indices are not used.
inline const Space kOnce = Space::single({-2, 1, 1, 1, 1});

// Exemption of the whole property, of spatially separable parts and of a part that cannot be separated.
inline const Section kBefreiungGesamt{"/GW4/Befreiung/Gesamt", "@-2@1@1@1", "@-2@1@1@1@1", kOnce};
inline const Section kAbgrenzbar{"/GW4/Befreiung/Abgrenzbar", "@-2@1@1@1", "@-2@1@1@1@1", kOnce};
inline const Section kNichtAbgrenzbar{"/GW4/Befreiung/Nicht_abgrenzbar", "@-2@1@1@1", "@-2@1@1@1@1", kOnce};
// Every present separable part (up to 99), restricted to the outer indices.
inline const Section kEinz{"/GW4/Befreiung/Abgrenzbar/Grundbesitz/Einz", "@-2@1@1@1@1@e", "@-2@1@1@1@1@e@1",
                           Space::present({-2, 1, 1, 1, 1, 1, 1}, {Iterated{5, 99}})};

// Reduction for the whole property, and every present reduction part (up to 99,999), restricted.
inline const Section kVerguenstigungGesamt{"/GW4/Verguenstigung/Gesamt", "@-2@1@1@1", "@-2@1@1@1@1", kOnce};
inline const Section kTeil{"/GW4/Verguenstigung/Teil", "@-2@1@1@e", "@-2@1@1@e@1",
                           Space::present({-2, 1, 1, 1, 1}, {Iterated{3, 99999}})};

// Every reduction part, as one reference.
inline constexpr const char* kAllParts = "/GW4/Verguenstigung/Teil@-2@1@1@1..99999";

}  // namespace nubo_grundsteuerbw_2::gw4
