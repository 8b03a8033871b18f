// Property annex GW2, buildings and building parts: the exempt and reduced living or usable areas of a
// building's parts against the building's own area of that kind, and such areas declared without it. Two
// templates; each rule is a row of data.

#include <vector>

#include "frame/NumberLeaves.h"
#include "frame/PresentWalks.h"
#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using gw2::kWohnEinz;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// The building's area A and the part areas P over rows 1..99 of the visited building, one or two kinds of
// part.
struct AreaLimit {
    // In each row the anchor is the building's area field, so the message appears there and not at
    // the part that exceeds it.
    RuleDef def;
    // Bare field number; the templates complete it with kWohnEinz.field, unlike the parts, which
    // already carry their index tail.
    const char* area;
    // Must hold at least one entry, since aboveLimit takes the last one without checking. The
    // order matters too, as it sets the order of summing.
    std::vector<const char*> parts;
};

#define NUBO_PATH(id) "/GW2/Ang_Wohn/Ang_WohnEinz/" id
// Arguments are pasted between literals, so they must be literals themselves; the spaces around
// them belong to the fixed pieces.
#define NUBO_PARTS_ABOVE(intro, kind, area, parts)                                                   \
    "Bei den Angaben zur " intro " ist die " kind " " area " größer als die " area                   \
    " des dazugehörigen Gebäudes / Gebäudeteils. Bitte berichtigen Sie Ihre Angaben. Sofern die " \
    "gesamte " kind " " area " ausschließlich aufgrund einer bei den einzelnen " parts               \
    " erfolgten Rundung auf volle Quadratmeter größer als die " area                                 \
    " des dazugehörigen Gebäudes / Gebäudeteils ist, kann dieser Hinweis ignoriert werden."
#define NUBO_EXEMPT(area) \
    NUBO_PARTS_ABOVE("teilweisen Grundsteuerbefreiung", "steuerbefreite", area, "Steuerbefreiungen")
#define NUBO_REDUCED(area)                                                                            \
    NUBO_PARTS_ABOVE("nicht einheitlichen Ermäßigung von steuerpflichtigen Gebäuden / Gebäudeteilen", \
                     "ermäßigte", area, "Steuerermäßigungen")
// Needs the noun in plural and singular, for example "Wohnflächen" and "Wohnfläche", because the
// text speaks of the sums of many parts and of one building's total.
#define NUBO_BOTH_ABOVE(areas, area)                                                                            \
    "Bei den Angaben zu Gebäuden / Gebäudeteilen darf die Summe aller steuerbefreiten " areas                   \
    " und aller ermäßigten " areas " nicht größer als die gesamte " area                                        \
    " des dazugehörigen Gebäudes / Gebäudeteils sein. Sofern die Summe aller steuerbefreiten " areas            \
    " und aller ermäßigten " areas                                                                              \
    " ausschließlich aufgrund einer bei den einzelnen Steuerbefreiungen/Ermäßigungen erfolgten Rundung auf " \
    "volle Quadratmeter größer als die gesamte " area                                                           \
    " des dazugehörigen Gebäudes / Gebäudeteils ist, kann dieser Hinweis ignoriert werden."
// The e stands at the building's index and 1..99 spans its part rows, so a sum stays within one
// building. The four tails have to agree for the combined rules to add parts of the same building.
#define NUBO_EXEMPT_LIVING "E7440802@-2@1@1@e@1..99@1"
#define NUBO_EXEMPT_USABLE "E7440803@-2@1@1@e@1..99@1"
#define NUBO_REDUCED_LIVING "E7422001@-2@1@1@e@1..99@1"
#define NUBO_REDUCED_USABLE "E7422002@-2@1@1@e@1..99@1"

// The single-kind rows and the combined rows complement each other. With a living area of 100, 60
// exempt and 50 reduced, GW2_609 and GW2_611 stay silent, but GW2_619 reports 110 > 100. With 120
// exempt, GW2_609 and GW2_619 both report.
const AreaLimit kAboveLimit[] = {
    {{"GW2_609", NUBO_PATH("GW2_609"), kHint, "E7423615", NUBO_EXEMPT("Wohnfläche")},
     "E7423615",
     {NUBO_EXEMPT_LIVING}},
    {{"GW2_610", NUBO_PATH("GW2_610"), kHint, "E7423616", NUBO_EXEMPT("Nutzfläche")},
     "E7423616",
     {NUBO_EXEMPT_USABLE}},
    {{"GW2_611", NUBO_PATH("GW2_611"), kHint, "E7423615", NUBO_REDUCED("Wohnfläche")},
     "E7423615",
     {NUBO_REDUCED_LIVING}},
    {{"GW2_612", NUBO_PATH("GW2_612"), kHint, "E7423616", NUBO_REDUCED("Nutzfläche")},
     "E7423616",
     {NUBO_REDUCED_USABLE}},
    {{"GW2_619", NUBO_PATH("GW2_619"), kHint, "E7423615", NUBO_BOTH_ABOVE("Wohnflächen", "Wohnfläche")},
     "E7423615",
     {NUBO_EXEMPT_LIVING, NUBO_REDUCED_LIVING}},
    {{"GW2_620", NUBO_PATH("GW2_620"), kHint, "E7423616", NUBO_BOTH_ABOVE("Nutzflächen", "Nutzfläche")},
     "E7423616",
     {NUBO_EXEMPT_USABLE, NUBO_REDUCED_USABLE}},
};

#define NUBO_WITHOUT_AREA(kind)                                                                       \
    "Sie haben eine steuerbefreite oder ermäßigte " kind " erklärt, die zugehörige " kind             \
    " des Gebäude / Gebäudeteils wurde jedoch nicht erklärt. Bitte ergänzen Sie die Angabe der " kind \
    " des "                                                                                           \
    "Gebäude / Gebäudeteils."

// Errors, where the table above gives hints that rounding may explain. These rows need the
// building's area empty and those above need it filled, so for one kind of area a building cannot
// raise both.
const AreaLimit kWithoutArea[] = {
    {{"GW2_613", NUBO_PATH("GW2_613"), kError, "E7423615", NUBO_WITHOUT_AREA("Wohnfläche")},
     "E7423615",
     {NUBO_EXEMPT_LIVING, NUBO_REDUCED_LIVING}},
    {{"GW2_614", NUBO_PATH("GW2_614"), kError, "E7423616", NUBO_WITHOUT_AREA("Nutzfläche")},
     "E7423616",
     {NUBO_EXEMPT_USABLE, NUBO_REDUCED_USABLE}},
};

#undef NUBO_WITHOUT_AREA
#undef NUBO_REDUCED_USABLE
#undef NUBO_REDUCED_LIVING
#undef NUBO_EXEMPT_USABLE
#undef NUBO_EXEMPT_LIVING
#undef NUBO_BOTH_ABOVE
#undef NUBO_REDUCED
#undef NUBO_EXEMPT
#undef NUBO_PARTS_ABOVE
#undef NUBO_PATH

// isFilled(A) and isAnyFilled(P) and sum(P) > A: A read first, the part sums from the last kind to the first,
// added with the first kind's sum on the left.
void aboveLimit(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const AreaLimit& r = familyMember(kAboveLimit, id);
    const FieldReferences area{nubo::forms::ref(kWohnEinz.field(r.area))};
    FieldReferences parts;
    // One list per kind so that each can be summed separately, while parts keeps all kinds
    // together for the test that anything is filled.
    std::vector<FieldReferences> kinds;
    for (const char* field : r.parts) {
        parts.push_back(nubo::forms::ref(field));
        kinds.push_back({parts.back()});
    }
    runStraight(c, outer, r.def, kWohnEinz.space, [&](Eval& x) {
        // Starts with the last kind; in a row with one kind this is already the whole sum and the
        // loop below does not run.
        NumValue sum = summe(x, kinds.back());
        // Counts down with an unsigned index, so the test comes before the decrement: for two
        // kinds i starts at 1, the body runs once with i = 0, and the next test ends the loop. A
        // condition like i >= 0 would always be true.
        for (std::size_t i = kinds.size() - 1; i-- > 0;)
            sum = gw2::plusRightFirst(x, summe(x, kinds[i]), sum);
        // Without a filled area or a filled part there is nothing to compare. The comparison is
        // strict, so parts of 100 in a building of 100 raise nothing.
        return filled(x, area) && isAnyFilledPresent(x, parts) &&
               rightFirst(x, Comparison::Greater, sum, x.num(area.front()));
    });
}

// isEmpty(A) and isAnyFilled(P).
void withoutArea(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    // Searches its own table, so an id from kAboveLimit does not belong here.
    const AreaLimit& r = familyMember(kWithoutArea, id);
    const FieldReferences area{nubo::forms::ref(kWohnEinz.field(r.area))};
    FieldReferences parts;
    for (const char* field : r.parts)
        parts.push_back(nubo::forms::ref(field));
    // No sums are needed: one filled part of either kind is enough. An empty living area with a
    // single exempt living part raises GW2_613.
    runStraight(c, outer, r.def, kWohnEinz.space,
                [&](Eval& x) { return empty(x, area) && isAnyFilledPresent(x, parts); });
}

}  // namespace

void mvk_GW2_609(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    aboveLimit(c, outer, "GW2_609");
}

void mvk_GW2_610(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    aboveLimit(c, outer, "GW2_610");
}

void mvk_GW2_611(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    aboveLimit(c, outer, "GW2_611");
}

void mvk_GW2_612(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    aboveLimit(c, outer, "GW2_612");
}

// GW2_613 and GW2_614 have their rows in kWithoutArea and must go through withoutArea; the
// neighbouring rules use the other table.
void mvk_GW2_613(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    withoutArea(c, outer, "GW2_613");
}

void mvk_GW2_614(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    withoutArea(c, outer, "GW2_614");
}

// Back to the limit check, now with exempt and reduced living areas added together.
void mvk_GW2_619(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    aboveLimit(c, outer, "GW2_619");
}

// The same combined check for usable areas, measured against E7423616.
void mvk_GW2_620(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    aboveLimit(c, outer, "GW2_620");
}

}  // namespace nubo_grundsteuerni_2
