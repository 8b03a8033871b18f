#pragma once

// The sections of the main form GW1: those it shares with the federal main form, described there once, and
// those of its own: the parcel list of its districts and the preparer's group, which stands directly below
// the main form.

#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerbw_2::gw1 {

using namespace nubo_grundsteuerwert_2::gw1;

// Districts and parcels: each entry of the parcel list.
inline const Section kGemarkung{"/GW1/Gemarkungen/Gemarkung", "@-2@1@1@e", "@-2@1@1@e@1", kPerParcelRow};

// The person who assisted in preparing the declaration (federally below the signature).
inline const Section kMitwirkung{"/GW1/Mitwirkung", "@-2@1@1", "@-2@1@1@1", kOnce};

}  // namespace nubo_grundsteuerbw_2::gw1
