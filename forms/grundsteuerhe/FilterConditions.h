#pragma once

// The filter conditions of the form's rules: which repetitions of a repeated container a rule tests. A rule
// derives its local FP_filterCond0 from nubo::forms::EqualsFilter, builds it over the reference to the
// candidate's own value (its "e" levels take the candidate's indices) with the literal below, and hands it to
// the filtered reference; a candidate is left out when its condition is False.

namespace nubo_grundsteuerhe_2::filters {

// The state of a municipality entry of the agriculture annex, and of every municipality entry; the equals
// filter of GW3_306_HE keeps the entries in Hesse.
inline constexpr const char* kStateOfMunicipality = "Bundesland_GW3@-2@1@e@1@1";
inline constexpr const char* kStatesOfAllMunicipalities = "Bundesland_GW3@-2@1@1..99999@1@1";
inline constexpr const char* kHessen = "HE";

}  // namespace nubo_grundsteuerhe_2::filters
