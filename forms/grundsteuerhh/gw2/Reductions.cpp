// Property annex GW2, reductions for listed monuments and subsidised housing: usable areas reduced without
// the monument, and the end dates of the subsidy periods against a housing-subsidy reduction. The filtered
// references are rows of data.

#include <string>
#include <vector>

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw2/ReductionFilters.h"
#include "grundsteuerhh/gw2/Sections.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using gw2::Filtered;
using gw2::kHousingSubsidyCodes;
using gw2::kMonumentCodes;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReference& uniformReduction() {
    static const FieldReference field = nubo::forms::ref("E7440401@-2@1@1@1@1");
    return field;
}
const FieldReferences& uniformReductions() {
    static const FieldReferences fields{uniformReduction()};
    return fields;
}

// (the uniform reduction with a housing-subsidy code, or a partial reduction with one) and the date empty.
template <typename Predicate>
void subsidyWithoutDate(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                        const char* date) {
    const Filtered<Predicate> parts(c, gw2::kSubsidisedParts);
    const FieldReferences dates{nubo::forms::ref(date)};
    runRule(c, outer, def, gw2::kOnceBelow, [&](Eval& x) {
        return ((x.isFilled(uniformReductions()) && x.isOneOf(uniformReduction(), kHousingSubsidyCodes)) ||
                x.isAnyFilled(parts.refs)) &&
               x.isEmpty(dates);
    });
}

// The date given, without a housing-subsidy code in the uniform reduction or in any partial reduction.
template <typename Predicate>
void dateWithoutSubsidy(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                        const char* date) {
    const Filtered<Predicate> parts(c, gw2::kSubsidisedParts);
    const FieldReferences dates{nubo::forms::ref(date)};
    runRule(c, outer, def, gw2::kOnceBelow, [&](Eval& x) {
        return x.isFilled(dates) &&
               (x.isEmpty(uniformReductions()) ||
                (x.isFilled(uniformReductions()) && x.isNoneOf(uniformReduction(), kHousingSubsidyCodes))) &&
               x.isEmpty(parts.refs);
    });
}

const char* const kWithoutMonument =
    "Nutzflächen werden nur ermäßigt, wenn sie Teil eines Baudenkmals sind. Überprüfen und berichtigen Sie "
    "bitte Ihre Angaben.";

}  // namespace

void mvk_GW2_1701_HH(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_1701", "/GW2/Ermaessigung/Gesamt/GW2_1701_HH", kHint, "E7440401",
                             kWithoutMonument};
    static const FieldReferences usableAreas{nubo::forms::ref("E7423616@-2@1@1@1..99999@1")};
    runRule(c, outer, def, gw2::kOnceBelow, [](Eval& x) {
        return x.isFilled(uniformReductions()) && x.isAnyFilled(usableAreas) &&
               x.isNoneOf(uniformReduction(), kMonumentCodes);
    });
}

void mvk_GW2_209_HH(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_209", "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung/GW2_209_HH", kError,
                             "E7422002", kWithoutMonument};
    static const FieldReference reduction = nubo::forms::ref(gw2::kTeilErmaessigung.field("E7422003"));
    static const FieldReferences reducedUsable{nubo::forms::ref(gw2::kTeilErmaessigung.field("E7422002")),
                                               reduction};
    runRule(c, outer, def, gw2::kTeilErmaessigung.space,
            [](Eval& x) { return x.isFilled(reducedUsable) && x.isNoneOf(reduction, kMonumentCodes); });
}

void mvk_GW2_404(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    class FP_filterCond0 : public OneOfFilter {
    public:
        using OneOfFilter::OneOfFilter;
    };
    static const RuleDef def{
        "GW2_404", "/GW2/Zusatz_Angaben/Wohnraum/GW2_404", kError, "E7443501",
        "Sie haben eine Grundsteuerermäßigung aufgrund Wohnraumförderung beantragt, aber keine Angaben zum "
        "Ablaufdatum des zuerst auslaufenden Förderungszeitraums gemacht. Ergänzen Sie bitte die Angabe."};
    subsidyWithoutDate<FP_filterCond0>(c, outer, def, "E7443501@-2@1@1@1@1");
}

void mvk_GW2_405(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    class FP_filterCond0 : public OneOfFilter {
    public:
        using OneOfFilter::OneOfFilter;
    };
    static const RuleDef def{
        "GW2_405", "/GW2/Zusatz_Angaben/Wohnraum/GW2_405", kError, "E7443601",
        "Sie haben Angaben zum zuletzt auslaufenden Förderungszeitraum gemacht, aber keine "
        "Grundsteuerermäßigung aufgrund Wohnraumförderung beantragt. Berichtigen Sie bitte Ihre Angaben."};
    dateWithoutSubsidy<FP_filterCond0>(c, outer, def, "E7443601@-2@1@1@1@1");
}

}  // namespace nubo_grundsteuerhh_2
