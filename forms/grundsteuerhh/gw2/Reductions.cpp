// Property annex GW2, reductions for listed monuments and subsidised housing: usable areas reduced without
// the monument, the end dates of the subsidy periods against a housing-subsidy reduction, reductions that
// need a (reduced) living area, a monument reduction of at most half a building's areas, and buildings below
// 1 m². The filtered references and the reductions needing a living area are rows of data.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "frame/ConjunctRows.h"
#include "frame/NumberLeaves.h"
#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw2/ReductionFilters.h"
#include "grundsteuerhh/gw2/Sections.h"
#include "rules/runtime/IndexPrefixSet.h"
#include "rules/runtime/RtDataStore.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using gw2::Filtered;
using gw2::kHousingSubsidyCodes;
using gw2::kMonumentCodes;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// The single field, for tests that compare its value, such as isOneOf and isNoneOf. Its indices
// are fixed, because the uniform reduction is declared once for all buildings.
const FieldReference& uniformReduction() {
    static const FieldReference field = nubo::forms::ref("E7440401@-2@1@1@1@1");
    return field;
}
// The same field as a list, the form that isFilled and isEmpty are given here.
const FieldReferences& uniformReductions() {
    static const FieldReferences fields{uniformReduction()};
    return fields;
}

// (the uniform reduction with a housing-subsidy code, or a partial reduction with one) and the date empty.
template <typename Predicate>
void subsidyWithoutDate(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                        const char* date) {
    // Built anew for each call and not static, because its predicate keeps the controller of this
    // call. It must also stay alive until runRule returns, since the filtered reference points at
    // the predicate inside it.
    const Filtered<Predicate> parts(c, gw2::kSubsidisedParts);
    const FieldReferences dates{nubo::forms::ref(date)};
    runRule(c, outer, def, gw2::kOnceBelow, [&](Eval& x) {
        // Either way of claiming the subsidy is enough. A uniform "03" with an empty date is an
        // error; a uniform "01" with partial reductions of "01" is not, because the filter drops
        // those and leaves nothing filled.
        return ((x.isFilled(uniformReductions()) && x.isOneOf(uniformReduction(), kHousingSubsidyCodes)) ||
                x.isAnyFilled(parts.refs)) &&
               x.isEmpty(dates);
    });
}

// The date given, without a housing-subsidy code in the uniform reduction or in any partial reduction.
template <typename Predicate>
void dateWithoutSubsidy(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                        const char* date) {
    // Uses the same filtered reference as subsidyWithoutDate, so both directions agree on what
    // counts as a housing subsidy. The same lifetime rule applies.
    const Filtered<Predicate> parts(c, gw2::kSubsidisedParts);
    const FieldReferences dates{nubo::forms::ref(date)};
    runRule(c, outer, def, gw2::kOnceBelow, [&](Eval& x) {
        // Both places have to be without a subsidy code. With a date, a uniform "01" and one
        // partial "07", the filtered list is not empty and no error is raised. The empty uniform
        // reduction has a branch of its own, so that a declaration with only partial reductions is
        // judged by those.
        return x.isFilled(dates) &&
               (x.isEmpty(uniformReductions()) ||
                (x.isFilled(uniformReductions()) && x.isNoneOf(uniformReduction(), kHousingSubsidyCodes))) &&
               x.isEmpty(parts.refs);
    });
}

// The living and the usable area of the state's building.
const FieldReferences& buildingAreas() {
    // Resolved in the building's section, so each run sees the areas of its own building. GW2_623
    // and GW2_624 share the list.
    static const FieldReferences fields{nubo::forms::ref(gw2::kWohnEinz.field("E7423615")),
                                        nubo::forms::ref(gw2::kWohnEinz.field("E7423616"))};
    return fields;
}

// Covers only the rules of a partial reduction; the uniform ones write out their own path under
// /GW2/Ermaessigung/Gesamt.
#define NUBO_PATH(id) "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung/" id
// Stops in the middle of a sentence, after "Angabe der ". Each user has to continue it with the
// area that is missing, as GW2_615 and GW2_635 do.
#define NUBO_MONUMENT_COMBINED                                                                                  \
    "Die angegebene Ermäßigung (Vollständige oder teilweise Ermäßigung für Denkmalschutz in Kombination " \
    "mit "                                                                                                      \
    "weiterer Ermäßigung) kommt für Nutzfläche allein, ohne Angabe einer Wohnfläche, nicht in Betracht. "  \
    "Prüfen Sie bitte Ihre Angaben. Es wurde eine falsche Nummer der Ermäßigung ausgewählt und / oder die " \
    "Angabe der "

// A partial reduction whose code needs a reduced living area.
const ConjunctRule kPartialReductions[] = {
    {{"GW2_615", NUBO_PATH("GW2_615"), kError, "E7422001",
      NUBO_MONUMENT_COMBINED "ermäßigten Wohnfläche fehlt."},
     {filled({"E7422002", "E7422003"}), empty({"E7422001"}),
      oneOf("E7422003", gw2::kMonumentWithSubsidyCodes)}},
    {{"GW2_622", NUBO_PATH("GW2_622"), kError, "E7422001",
      "Sie haben bei der nicht einheitlichen Ermäßigung von steuerpflichtigen Gebäuden / Gebäudeteilen eine "
      "Ermäßigung bezüglich Wohnflächen angegeben, es wurde aber keine ermäßigte Wohnfläche erklärt. Bitte "
      "korrigieren Sie Ihre Angaben."},
     {filled({"E7422003"}), oneOf("E7422003", gw2::kSubsidyOnlyCodes), empty({"E7422001"})}},
};

#undef NUBO_PATH

// The uniform reduction with one of the codes and no living area among the buildings' (filtered or all).
struct UniformWithoutLivingArea {
    // Held by value, so the table owns its definitions and runRule can be given a reference into
    // it.
    RuleDef def;
    // Points to one of the code lists of ReductionFilters.h, which live as long as the program;
    // nothing is owned here.
    const std::vector<std::string>* codes;
};

// The two code lists do not overlap: "02" to "05" belong to GW2_621, "06" to "09" to GW2_635. One
// uniform code can thus raise at most one of them.
const UniformWithoutLivingArea kUniformWithoutLivingArea[] = {
    {{"GW2_621", "/GW2/Ermaessigung/Gesamt/GW2_621", kError, "E7440401",
      "Sie haben bei der einheitlichen Ermäßigung von allen steuerpflichtigen Gebäuden / Gebäudeteilen eine "
      "Ermäßigung bezüglich Wohnflächen angegeben, es wurde aber bei den Angaben zu Gebäuden / Gebäudeteilen "
      "keine Wohnfläche mit mindestens 1 m² erklärt. Bitte korrigieren Sie Ihre Angaben."},
     &gw2::kSubsidyOnlyCodes},
    {{"GW2_635", "/GW2/Ermaessigung/Gesamt/GW2_635", kError, "E7440401",
      NUBO_MONUMENT_COMBINED "Wohnfläche beim Gebäude / Gebäudeteil fehlt."},
     &gw2::kMonumentWithSubsidyCodes},
};

#undef NUBO_MONUMENT_COMBINED

// The caller decides what counts as a living area by the list it passes: GW2_621 a filtered one,
// GW2_635 the plain one. The list is only borrowed and must outlive this call.
void uniformWithoutLivingArea(MainValidatorController& c, const OuterIndices& outer,
                              const UniformWithoutLivingArea& r, const FieldReferences& livingAreas) {
    // Runs once for the declaration, so one building with a suitable living area is enough to
    // satisfy the rule for all of them.
    runRule(c, outer, r.def, gw2::kOnceBelow, [&](Eval& x) {
        return x.isFilled(uniformReductions()) && x.isOneOf(uniformReduction(), *r.codes) &&
               x.isEmpty(livingAreas);
    });
}

// The last partial reduction present under the state's building (0 without one).
int lastPresentPart(const Eval& x) {
    // The first four indices identify the building, the fourth being its number. The state
    // therefore has to come from a rule that runs per building or deeper.
    const std::vector<int>& state = x.state().indices();
    const std::vector<int> prefix{state[0], state[1], state[2], state[3], 0};
    quarinrules_54_0::IndexPrefixSet* index = x.controller().getDataStore().getInstanceIndex();
    int last = 0;
    // Jumps from one present occurrence to the next instead of trying all 99. With parts 1 and 3
    // present it finds 1, goes on from 2, finds 3, goes on from 4, finds nothing and returns 3.
    for (int from = 1; from <= 99;) {
        const std::optional<int> present = index->nextWithWildcard(prefix, -1, from, 99);
        if (!present)
            break;
        last = *present;
        // Stepping past the hit guarantees progress, and a hit at 99 ends the loop.
        from = *present + 1;
    }
    return last;
}

// A row's filtered reference over the partial reductions 1..99 of the state's building, cut to the last one
// present: an absent partial reduction holds no reduction number, so no code filter takes it, and the
// answers are those of the whole range without a filter call for every absent occurrence (a range of up to
// 99 is walked densely). The reference is rebuilt when the cut changes.
template <typename Predicate>
class PresentParts {
public:
    // Keeps the reference up to the building's index, so "E7422001@-2@1@1@e@1..99@1" leaves
    // "E7422001@-2@1@1@e". The row's reference must end in "@1..99@1", or the range appended later
    // would not fit.
    PresentParts(MainValidatorController& c, const gw2::OneOfFilterRow& row)
        : filtered_(c, row),
          head_(std::string(row.filtered).substr(0, std::string(row.filtered).rfind("@1..99@1"))) {}

    // The lambda holds this object and the evaluation by address, so the condition may only be
    // used while both exist, as it is within the rule.
    Cond isAnyFilled(const Eval& x) const {
        return Cond([this, &x]() { return x.controller().isAnyFilled(x.state(), at(x)); });
    }
    // Adds up the field over the partial reductions that the filter accepts; captures as
    // isAnyFilled does.
    NumValue summe(const Eval& x) const {
        return NumValue(&x, [this, &x]() { return x.controller().summe(x.state(), at(x)); });
    }

private:
    // Returns the cached list for the current building. The reference becomes outdated when a
    // later building needs another cut, so it is used at once and not kept.
    const FieldReferences& at(const Eval& x) const {
        // At least 1..2: a range of one occurrence would name a single instance, unfiltered.
        const int last = std::max(lastPresentPart(x), 2);
        // The cache starts at 0 while last is at least 2, so the first call always builds the
        // reference. Consecutive buildings with the same cut reuse it.
        if (last != last_) {
            // For a last part of 3 the range becomes "@1..3@1". The predicate is the one held in
            // filtered_, so the new reference filters by the same codes as the row.
            refs_ = {nubo::forms::ref(head_ + "@1.." + std::to_string(last) + "@1", &filtered_.predicate)};
            last_ = last;
        }
        return refs_;
    }

    // Declared before refs_ and so destroyed after it, which keeps the predicate alive for as long
    // as a reference points at it. As Filtered cannot be copied, neither can this class, and the
    // pointer stays valid.
    const Filtered<Predicate> filtered_;
    const std::string head_;
    // Mutable because the const queries refresh the cut and the list; the two must change
    // together.
    mutable int last_ = 0;
    mutable FieldReferences refs_;
};

// Used by the uniform rule GW2_1701 and the partial rule GW2_209, which object to the same thing
// in different places.
const char* const kWithoutMonument =
    "Nutzflächen werden nur ermäßigt, wenn sie Teil eines Baudenkmals sind. Überprüfen und berichtigen Sie "
    "bitte Ihre Angaben.";

}  // namespace

// Fires for a uniform code without the monument as soon as one building has a usable area: "02"
// gives the hint, "06" does not, since it includes the monument.
void mvk_GW2_1701_HH(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_1701", "/GW2/Ermaessigung/Gesamt/GW2_1701_HH", kHint, "E7440401",
                             kWithoutMonument};
    // Covers the usable areas of all buildings, because the uniform reduction applies to all of
    // them.
    static const FieldReferences usableAreas{nubo::forms::ref("E7423616@-2@1@1@1..99999@1")};
    runRule(c, outer, def, gw2::kOnceBelow, [](Eval& x) {
        return x.isFilled(uniformReductions()) && x.isAnyFilled(usableAreas) &&
               x.isNoneOf(uniformReduction(), kMonumentCodes);
    });
}

// Runs for each partial reduction by itself and is an error, where the uniform counterpart is only
// a hint.
void mvk_GW2_209_HH(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_209", "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung/GW2_209_HH", kError,
                             "E7422002", kWithoutMonument};
    static const FieldReference reduction = nubo::forms::ref(gw2::kTeilErmaessigung.field("E7422003"));
    // Both the reduced usable area and the reduction number must be given. Without a number there
    // is no code to judge, and the rule stays silent.
    static const FieldReferences reducedUsable{nubo::forms::ref(gw2::kTeilErmaessigung.field("E7422002")),
                                               reduction};
    runRule(c, outer, def, gw2::kTeilErmaessigung.space,
            [](Eval& x) { return x.isFilled(reducedUsable) && x.isNoneOf(reduction, kMonumentCodes); });
}

// Demands E7443501 once a subsidy is claimed; GW2_415 demands the reverse for the same date. One
// needs the date empty and the other filled, so they cannot fire together.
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

// The same test as GW2_415, for the later end date E7443601. Each date is judged alone, so giving
// both without a subsidy raises both rules.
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

// Example: E7443501 is given, the uniform reduction is empty and the only partial reduction is
// "01". The filter leaves nothing, and the error appears.
void mvk_GW2_415(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    class FP_filterCond0 : public OneOfFilter {
    public:
        using OneOfFilter::OneOfFilter;
    };
    static const RuleDef def{
        "GW2_415", "/GW2/Zusatz_Angaben/Wohnraum/GW2_415", kError, "E7443501",
        "Sie haben Angaben zum zuerst auslaufenden Förderungszeitraum gemacht, aber keine "
        "Grundsteuerermäßigung aufgrund Wohnraumförderung beantragt. Berichtigen Sie bitte Ihre Angaben."};
    dateWithoutSubsidy<FP_filterCond0>(c, outer, def, "E7443501@-2@1@1@1@1");
}

// Needs a reduced usable area together with a code from "06" to "09" and no reduced living area.
// GW2_209 lets such a row pass, because these codes include the monument.
void mvk_GW2_615(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, gw2::kTeilErmaessigung, familyMember(kPartialReductions, "GW2_615"));
}

// Covers the codes "02" to "05", which concern living areas alone, and so asks for the reduced
// living area whether or not a usable area is given.
void mvk_GW2_622(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, gw2::kTeilErmaessigung, familyMember(kPartialReductions, "GW2_622"));
}

void mvk_GW2_621(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    class FP_filterCond0 : public CompareNumberFilter {
    public:
        using CompareNumberFilter::CompareNumberFilter;
    };
    // The filter drops living areas below 1, so buildings with nothing larger count as having
    // none. With areas of 0 only, the list is empty and a uniform "03" is an error; one building
    // of 80 prevents it. The object has to stay alive while its refs are in use.
    const Filtered<FP_filterCond0> livingAreas(c, gw2::kLivingAreaAtLeastOne);
    uniformWithoutLivingArea(c, outer, familyMember(kUniformWithoutLivingArea, "GW2_621"), livingAreas.refs);
}

void mvk_GW2_635(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Takes every living area without a filter. No predicate ties it to a controller, which is why
    // it can be static, unlike the list in GW2_621.
    static const FieldReferences livingAreas{nubo::forms::ref("E7423615@-2@1@1@1..99999@1")};
    uniformWithoutLivingArea(c, outer, familyMember(kUniformWithoutLivingArea, "GW2_635"), livingAreas);
}

// Compares, for each building, the area reduced as a monument with half of the whole area, and
// gives the hint at or below that half.
void mvk_GW2_623(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    class FP_filterCond0 : public OneOfFilter {
    public:
        using OneOfFilter::OneOfFilter;
    };
    class FP_filterCond1 : public OneOfFilter {
    public:
        using OneOfFilter::OneOfFilter;
    };
    class FP_filterCond2 : public OneOfFilter {
    public:
        using OneOfFilter::OneOfFilter;
    };
    static const RuleDef def{
        "GW2_623", "/GW2/Ang_Wohn/Ang_WohnEinz/GW2_623", kHint, "E7423615",
        "Angaben zu Ermäßigung für Denkmalschutz vorhanden, aber nicht mehr als 50 % der Wohn- und "
        "Nutzflächen "
        "als Baudenkmal nach § 4 Absatz 2 Denkmalschutzgesetz qualifiziert. Eine Ermäßigung wird in diesen "
        "Fällen ausschließlich gewährt, wenn ein Ensemble nach § 4 Absatz 3 Denkmalschutzgesetz vorliegt. "
        "Überprüfen und berichtigen Sie bitte gegebenenfalls Ihre Angaben."};
    // Each object has its own filter and its own cut. All three test the number in E7422003, but
    // read different fields of the accepted partial reductions: the number, the living area and
    // the usable area.
    const PresentParts<FP_filterCond0> numbers(c, gw2::kMonumentNumbers);
    const PresentParts<FP_filterCond1> living(c, gw2::kMonumentLivingAreas);
    const PresentParts<FP_filterCond2> usable(c, gw2::kMonumentUsableAreas);
    runRule(c, outer, def, gw2::kWohnEinz.space, [&](Eval& x) {
        // Reduced as a monument R = living + usable; half the building H = roundUp(areas x 0.50, 0).
        const NumValue reduced = living.summe(x) + usable.summe(x);
        // Rounding up favours the hint for odd totals. Living 100 and usable 51 make 151, half is
        // 75.5 and H is 76: a reduced area of 76 still gives the hint, 77 does not.
        const NumValue half = roundUp(x, summe(x, buildingAreas()) * x.number("0.50"), 0);
        // The first test restricts the rule to buildings with a monument reduction; without it, a
        // building that claims none would be measured too, and an R of 0 is never above H.
        return numbers.isAnyFilled(x) && reduced <= half;
    });
}

// Compares the sum of both areas with 0, so a zero in one field is harmless if the other holds an
// area: 0 and 25 pass, 0 and 0 give the hint.
void mvk_GW2_624(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_624", "/GW2/Ang_Wohn/Ang_WohnEinz/GW2_624", kHint, "E7423615",
        "Bei Wohn- und Nutzfläche wurde insgesamt eine Fläche von weniger als 1 m² angegeben. Bitte beachten "
        "Sie hierzu die Anleitung (auch zur Art der wirtschaftlichen Einheit (Hauptvordruck))."};
    runRule(c, outer, def, gw2::kWohnEinz.space, [](Eval& x) {
        // At least one area must be entered, which keeps the hint away from a building where both
        // fields are still blank.
        return x.isAnyFilled(buildingAreas()) && summe(x, buildingAreas()) == x.number("0");
    });
}

}  // namespace nubo_grundsteuerhh_2
