#pragma once

// The sections of the land-value annex GW2, each described once: its container, the tails of its references
// and the states its rules walk. An index path has the running number (-2), the occurrence of GW2, one
// position per container below GW2 and the field's own occurrence last.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerbw_2::gw2 {

using nubo::forms::Iterated;
using nubo::forms::Section;
using nubo::forms::Space;

// The one state of a group directly below the annex, and of a group one level further down.
inline const Space kOnce = Space::single({-2, 1, 1, 1});
inline const Space kOnceBelow = Space::single({-2, 1, 1, 1, 1});

// Both (part) plots, visited whether present or not, restricted to the outer indices; and the deviating
// development state of each plot.
inline const Section kAngGrund{"/GW2/Ang_Grund", "@-2@1@e", "@-2@1@e@1",
                               Space::dense({-2, 1, 1, 1}, {Iterated{2, 2, false}})};
inline const Section kEntwZust{"/GW2/Ang_Grund/Entw_Zust", "@-2@1@e@1", "@-2@1@e@1@1",
                               Space::dense({-2, 1, 1, 1, 1}, {Iterated{2, 2, false}})};

// Property use, additional details, the heritable building right and the obliged party's name and address.
inline const Section kGrundstuecksart{"/GW2/Ang_Grundstuecksart", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kZusAngaben{"/GW2/Zus_Angaben", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kErbbaurecht{"/GW2/Erbbaurecht", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kAnschrErbauverpflicht{"/GW2/Erbbaurecht/Anschr_Erbauverpflicht", "@-2@1@1@1",
                                            "@-2@1@1@1@1", kOnceBelow};

// Where the state publishes its information on the land tax; the missing-land-value hint names it.
inline constexpr const char* kLandTaxInformationSite = "www.grundsteuer-bw.de";

}  // namespace nubo_grundsteuerbw_2::gw2
