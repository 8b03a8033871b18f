#pragma once

// The reduction numbers of the uniform reduction (E7440401) and of a partial reduction (E7422003) that the
// rules test, "01" a listed monument, "02" to "05" four housing-subsidy regimes, "06" to "09" the monument
// together with "02" to "05"; and the filter conditions of the rules over reductions and buildings as rows:
// the field a condition tests at the candidate (its "e" levels take the candidate's indices), the test, and
// the reference whose repetitions it filters. A rule derives its local FP_filterCond0, ... from the frame's
// filter of the row and makes it with Filtered before the filtered reference; both live for the rule call.

#include <string>
#include <vector>

#include "frame/FilterPredicates.h"
#include "frame/RuleFrame.h"

namespace nubo_grundsteuerhh_2::gw2 {

// The codes with the monument (M) and those with a housing subsidy (W).
inline const std::vector<std::string> kMonumentCodes{"01", "06", "07", "08", "09"};
inline const std::vector<std::string> kHousingSubsidyCodes{"02", "03", "04", "05", "06", "07", "08", "09"};
// The housing subsidy alone, and the monument together with a housing subsidy.
inline const std::vector<std::string> kSubsidyOnlyCodes{"02", "03", "04", "05"};
inline const std::vector<std::string> kMonumentWithSubsidyCodes{"06", "07", "08", "09"};

// The tested field holds one of the codes.
struct OneOfFilterRow {
    const char* tested;
    const std::vector<std::string>* codes;
    const char* filtered;
};
// The tested field's number compared with the literal.
struct NumberFilterRow {
    const char* tested;
    quarinrules_54_0::Vergleichsoperator op;
    const char* literal;
    const char* filtered;
};

// The partial reductions of every building with a housing-subsidy code (GW2_404, GW2_405, GW2_415).
inline const OneOfFilterRow kSubsidisedParts{"E7422003@-2@1@1@e@e@1", &kHousingSubsidyCodes,
                                             "E7422003@-2@1@1@1..99999@1..99@1"};
// The buildings with a living area of at least 1 (GW2_621).
inline const NumberFilterRow kLivingAreaAtLeastOne{"E7423615@-2@1@1@e@1", 4, "1",
                                                   "E7423615@-2@1@1@1..99999@1"};
// Of the partial reductions of the state's building those with a monument code: their reduction numbers,
// reduced living areas and reduced usable areas (GW2_623).
inline const OneOfFilterRow kMonumentNumbers{"E7422003@-2@1@1@e@e@1", &kMonumentCodes,
                                             "E7422003@-2@1@1@e@1..99@1"};
inline const OneOfFilterRow kMonumentLivingAreas{"E7422003@-2@1@1@e@e@1", &kMonumentCodes,
                                                 "E7422001@-2@1@1@e@1..99@1"};
inline const OneOfFilterRow kMonumentUsableAreas{"E7422003@-2@1@1@e@e@1", &kMonumentCodes,
                                                 "E7422002@-2@1@1@e@1..99@1"};

// The filter object of a row (Predicate derived from OneOfFilter or CompareNumberFilter) and the filtered
// reference, alone and as a list.
template <typename Predicate>
struct Filtered {
    Filtered(quarinrules_54_0::MainValidatorController& c, const OneOfFilterRow& row)
        : tested(nubo::forms::ref(row.tested)),
          predicate(&c, &tested, *row.codes),
          reference(nubo::forms::ref(row.filtered, &predicate)),
          refs{reference} {}
    Filtered(quarinrules_54_0::MainValidatorController& c, const NumberFilterRow& row)
        : tested(nubo::forms::ref(row.tested)),
          predicate(&c, &tested, row.op, row.literal),
          reference(nubo::forms::ref(row.filtered, &predicate)),
          refs{reference} {}
    Filtered(const Filtered&) = delete;
    Filtered& operator=(const Filtered&) = delete;

    const quarinrules_54_0::FieldReference tested;
    const Predicate predicate;
    const quarinrules_54_0::FieldReference reference;
    const quarinrules_54_0::FieldReferences refs;
};

}  // namespace nubo_grundsteuerhh_2::gw2
