#pragma once

// The sections of the main form GW1. Their containers, reference tails and states are those of the federal
// main form, described there once; this form lists its parcels in the group Gemarkung, names the person who
// assisted in a group of the main form itself (federally below the signature), and declares at most two
// land-value areas in the property annex (the group Ang_Grund).

#include "grundsteuerwert/gw1/Sections.h"

#include "frame/RuleRows.h"

namespace nubo_grundsteuerbw_2::gw1 {

using namespace nubo_grundsteuerwert_2::gw1;

// Every present parcel, and the parcel block as a whole (its single state is that of the first parcel).
inline const Section kGemarkung{"/GW1/Gemarkungen/Gemarkung", "@-2@1@1@e", "@-2@1@1@e@1", kPerParcelRow};
inline const Section kParcels{"/GW1/Gemarkungen", "@-2@1@1", "@-2@1@1@1", kOnceBelow};
// The person who assisted in preparing the declaration.
inline const Section kMitwirkung{"/GW1/Mitwirkung", "@-2@1@1", "@-2@1@1@1", kOnce};

}  // namespace nubo_grundsteuerbw_2::gw1
