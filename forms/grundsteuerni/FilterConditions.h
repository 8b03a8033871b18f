#pragma once

// The filter conditions of the form's rules: which repetitions of a repeated container a rule tests. A rule
// derives its local FP_filterCond0 from nubo::forms::OneOfFilter or EqualsFilter, builds it over the
// reference to the candidate's own value (its "e" levels take the candidate's indices) with the literals
// below, and hands it to the filtered reference; a candidate is left out when its condition is False.

#include <string>
#include <vector>

namespace nubo_grundsteuerni_2::filters {

// The reduction code of a reduction entry of a building part, and every reduction entry of every building
// part.
inline constexpr const char* kReductionCodeOfEntry = "E7422003@-2@1@1@e@e@1";
inline constexpr const char* kReductionCodesOfAllEntries = "E7422003@-2@1@1@1..99999@1..99@1";

// Reduction codes whose reasons include the housing subsidy (reason 3, § 6 Abs. 4 Nr. 1 NGrStG): the one-of
// filters of GW2_404, GW2_405 and GW2_415.
inline const std::vector<std::string> kCodesWohnraumfoerderung{"03", "08", "12", "16"};

// Reduction codes whose reasons include a housing company, a non-profit housing company or an exempt
// cooperative or association (reasons 4, 5 and 6, § 6 Abs. 4 Nr. 2 NGrStG): the one-of filter of GW2_403.
inline const std::vector<std::string> kCodesWohnungsbaugesellschaft{"04", "05", "06", "09", "10", "11",
                                                                    "13", "14", "15", "17", "18", "19"};

// The state of a municipality entry of the agriculture annex, and of every municipality entry; the equals
// filter of GW3_306_NI keeps the entries in Lower Saxony.
inline constexpr const char* kStateOfMunicipality = "Bundesland_GW3@-2@1@e@1@1";
inline constexpr const char* kStatesOfAllMunicipalities = "Bundesland_GW3@-2@1@1..99999@1@1";
inline constexpr const char* kNiedersachsen = "NI";

}  // namespace nubo_grundsteuerni_2::filters
