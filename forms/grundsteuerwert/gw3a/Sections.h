#pragma once

// The sections of the livestock annex GW3A: the annex and each of its sections occur at most once, so its
// rules evaluate the one state [-2, 1, 1, 1] whatever the data hold.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2::gw3a {

using nubo::forms::Section;
using nubo::forms::Space;

inline const Space kOnce = Space::single({-2, 1, 1, 1});

inline const Section kGW3A{"/GW3A", "@-2@1", "@-2@1@1", kOnce};
inline const Section kLandwNutzung{"/GW3A/Landw_Nutzung", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kTierartenDurchschnitt{"/GW3A/Tierarten_Durchschnitt", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kTierartenErzeugung{"/GW3A/Tierarten_Erzeugung", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kZukauf{"/GW3A/Zukauf", "@-2@1@1", "@-2@1@1@1", kOnce};

// The annex itself, /GW3A@-2@1; the bought-in animals and the animals by production.
const quarinrules_54_0::FieldReference& annex();
const quarinrules_54_0::FieldReferences& boughtIn();
const quarinrules_54_0::FieldReferences& byProduction();

}  // namespace nubo_grundsteuerwert_2::gw3a
