#pragma once

// Rules of the main form GW1: uniqueness and determination, location, per-state location hints, parcels and their
// cross-checks, communities, receiving proxy, address completeness, owner shares, exemption reference,
// supplementary information and assistance. Each is a free function of the form's namespace:
// (form-neutral rule object, the run's controller, the read-only outer indices).

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2 {

using nubo::forms::OuterIndices;
using nubo::forms::RuleObject;
using quarinrules_54_0::MainValidatorController;

#define NUBO_GW1_RULE(name) void name(const RuleObject&, MainValidatorController& c, const OuterIndices& outer)

// Form level and determination.
NUBO_GW1_RULE(mvk_GW1_1013);
NUBO_GW1_RULE(mvk_GW1_118);
NUBO_GW1_RULE(mvk_GW1_1200);
NUBO_GW1_RULE(mvk_NRW_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit);

// Location.
NUBO_GW1_RULE(mvk_GW1_920);
NUBO_GW1_RULE(mvk_GW1_1100);
NUBO_GW1_RULE(mvk_GW1_1102);

// Location postcode against the receiving tax office's state.
NUBO_GW1_RULE(mvk_GW1_BB_801);
NUBO_GW1_RULE(mvk_GW1_BE_801);
NUBO_GW1_RULE(mvk_GW1_HB_801);
NUBO_GW1_RULE(mvk_GW1_MV_801);
NUBO_GW1_RULE(mvk_GW1_NW_801);
NUBO_GW1_RULE(mvk_GW1_RP_801);
NUBO_GW1_RULE(mvk_GW1_SH_801);
NUBO_GW1_RULE(mvk_GW1_SL_801);
NUBO_GW1_RULE(mvk_GW1_SN_801);
NUBO_GW1_RULE(mvk_GW1_ST_801);
NUBO_GW1_RULE(mvk_GW1_TH_801);

// Parcels.
NUBO_GW1_RULE(mvk_GW1_070);
NUBO_GW1_RULE(mvk_GW1_090);
NUBO_GW1_RULE(mvk_GW1_092);
NUBO_GW1_RULE(mvk_GW1_1011);
NUBO_GW1_RULE(mvk_GW1_1012);
NUBO_GW1_RULE(mvk_GW1_1020);

// Parcel cross-checks.
NUBO_GW1_RULE(mvk_GW1_1101_nubo);
NUBO_GW1_RULE(mvk_GW1_201);
NUBO_GW1_RULE(mvk_GW1_202);
NUBO_GW1_RULE(mvk_GW1_203);
NUBO_GW1_RULE(mvk_GW1_602);
NUBO_GW1_RULE(mvk_GW1_NRW_01);

// Ownership relation and communities.
NUBO_GW1_RULE(mvk_GW1_100);
NUBO_GW1_RULE(mvk_GW1_210_Gemeinschaft);
NUBO_GW1_RULE(mvk_GW1_210_keineEigentuemer);
NUBO_GW1_RULE(mvk_GW1_210_nur1Eigentuemer);
NUBO_GW1_RULE(mvk_GW1_211);
NUBO_GW1_RULE(mvk_GW1_807);

// Receiving proxy.
NUBO_GW1_RULE(mvk_GW1_119);
NUBO_GW1_RULE(mvk_GW1_403_Schluessel_5);
NUBO_GW1_RULE(mvk_GW1_403_Schluessel_6);
NUBO_GW1_RULE(mvk_GW1_403_Schluessel_7);
NUBO_GW1_RULE(mvk_GW1_403_Schluessel_8);
NUBO_GW1_RULE(mvk_GW1_403_Schluessel_9);
NUBO_GW1_RULE(mvk_GW1_404);

// Address completeness.
NUBO_GW1_RULE(mvk_GW1_901);
NUBO_GW1_RULE(mvk_GW1_902);
NUBO_GW1_RULE(mvk_GW1_903);
NUBO_GW1_RULE(mvk_GW1_904);
NUBO_GW1_RULE(mvk_GW1_905);
NUBO_GW1_RULE(mvk_GW1_906);
NUBO_GW1_RULE(mvk_GW1_907);
NUBO_GW1_RULE(mvk_GW1_908);
NUBO_GW1_RULE(mvk_GW1_909);
NUBO_GW1_RULE(mvk_GW1_910);
NUBO_GW1_RULE(mvk_GW1_911);
NUBO_GW1_RULE(mvk_GW1_912);
NUBO_GW1_RULE(mvk_GW1_913);
NUBO_GW1_RULE(mvk_GW1_914);
NUBO_GW1_RULE(mvk_GW1_915);

// Owners.
NUBO_GW1_RULE(mvk_GW1_1002);
NUBO_GW1_RULE(mvk_GW1_1030);
NUBO_GW1_RULE(mvk_GW1_130);
NUBO_GW1_RULE(mvk_GW1_131_HW);
NUBO_GW1_RULE(mvk_GW1_601);

// Exemption reference, supplementary information, assistance.
NUBO_GW1_RULE(mvk_GW1_701);
NUBO_GW1_RULE(mvk_GW1_301_HW);
NUBO_GW1_RULE(mvk_GW1_302);
NUBO_GW1_RULE(mvk_GW1_711);

#undef NUBO_GW1_RULE

}  // namespace nubo_grundsteuerwert_2
