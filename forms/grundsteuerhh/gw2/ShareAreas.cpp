// Property annex GW2, parcels: the areas of the partly exempt and the partly taxable rows of a parcel against
// the parcel's share that belongs to the economic unit, area x numerator / denominator rounded up to whole
// square metres. One template; each rule is a row of data.

#include <vector>

#include "frame/NumberLeaves.h"
#include "frame/PresentWalks.h"
#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw2/Sections.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using gw2::kGemarkungFlur;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;
using quarinrules_54_0::JUXRationalNumber;

namespace {

// The summed fields (each over the rows 1..99 of the visited parcel, summed apart and added in order) and
// the space (one that places the anchor in the parcel's first row, or that of the parcel).
struct ParcelAreaSum {
    RuleDef def;
    const Space* space;
    std::vector<const char*> summed;
};

// Every present parcel, restricted, for a field of its first row.
const Space kPerParcelFirstRow = Space::present({-2, 1, 1, 1, 1, 1, 1, 1}, {Iterated{5, 99999}});

#define NUBO_PARCEL "$FlurstueckNr_0@-2@1@1@1@1@e@1.Wert$"
#define NUBO_ABOVE_SHARE(kind, be)                                                                              \
    "Die Summe der zum Flurstück mit der laufenden Nummer " NUBO_PARCEL " angegebenen teilweise " kind          \
    " Flächen übersteigt den Anteil des Flurstücks, der zur wirtschaftlichen Einheit gehört. Bei zum "      \
    "Beispiel "                                                                                                 \
    "einem Flurstück von 2000 m² und einem zur wirtschaftlichen Einheit gehörenden Anteil von 1/2, können " \
    "maximal 1000 m² " be                                                                                       \
    " sein. Bitte korrigieren Sie die Angaben. Sofern die Summe der zum Flurstück angegebenen "                \
    "teilweise " kind " Flächen ausschließlich aufgrund einer bei den einzelnen teilweise " kind                \
    " Flächen erfolgten Rundung auf volle Quadratmeter größer ist als der Anteil des Flurstücks, der zur "  \
    "wirtschaftlichen Einheit gehört, kann dieser Hinweis ignoriert werden."
#define NUBO_PATH(id) "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/" id

const ParcelAreaSum kParcelAreaSums[] = {
    {{"GW2_501", NUBO_PATH("GW2_501"), kHint, "E7440502",
      NUBO_ABOVE_SHARE("steuerbefreiten", "steuerbefreit")},
     &kPerParcelFirstRow,
     {"E7440502@-2@1@1@1@1@e@1..99@1"}},
    {{"GW2_502", NUBO_PATH("GW2_502"), kHint, "E7440509",
      NUBO_ABOVE_SHARE("steuerbefreiten", "steuerbefreit")},
     &kPerParcelFirstRow,
     {"E7440509@-2@1@1@1@1@e@1..99@1"}},
    {{"GW2_503", NUBO_PATH("GW2_503"), kHint, "E7440507",
      NUBO_ABOVE_SHARE("steuerpflichtigen", "steuerpflichtig")},
     &kPerParcelFirstRow,
     {"E7440507@-2@1@1@1@1@e@1..99@1"}},
    {{"GW2_504", NUBO_PATH("GW2_504"), kHint, "E7423516",
      "Die Summe aller zum Flurstück mit der laufenden Nummer " NUBO_PARCEL
      " angegebenen teilweise steuerbefreiten und aller zum Flurstück mit der laufenden Nummer " NUBO_PARCEL
      " angegebenen teilweise steuerpflichtigen Flächen übersteigt den Anteil des Flurstücks, der zur "
      "wirtschaftlichen Einheit gehört. Bei zum Beispiel einem Flurstück von 2000 m² und einem zur "
      "wirtschaftlichen Einheit gehörenden Anteil von 1/2, können insgesamt maximal 1000 m² steuerpflichtig "
      "oder steuerbefreit sein. Bitte korrigieren Sie die Angaben. Sofern die Summe der zum Flurstück "
      "angegebenen teilweise steuerbefreiten Flächen und der teilweise steuerpflichtigen Flächen "
      "ausschließlich aufgrund einer bei den einzelnen teilweise steuerbefreiten Flächen bzw. "
      "steuerpflichtigen Flächen erfolgten Rundung auf volle Quadratmeter größer ist als der Anteil des "
      "Flurstücks, der zur wirtschaftlichen Einheit gehört, kann dieser Hinweis ignoriert werden."},
     &kGemarkungFlur.space,
     {"E7440507@-2@1@1@1@1@e@1..99@1", "E7440509@-2@1@1@1@1@e@1..99@1"}},
};

#undef NUBO_PATH
#undef NUBO_ABOVE_SHARE
#undef NUBO_PARCEL

// isFilled(number, area A, numerator Z, denominator N) and isAnyFilled(summed) and
// sum > roundUp(A x Z / N, 0), N, Z and A read in this order; a denominator 0 gives NaN, which no
// comparison satisfies.
void parcelAreaSum(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const ParcelAreaSum& r = familyMember(kParcelAreaSums, id);
    static const FieldReference area = nubo::forms::ref(kGemarkungFlur.field("E7423516"));
    static const FieldReference numerator = nubo::forms::ref(kGemarkungFlur.field("E7423517"));
    static const FieldReference denominator = nubo::forms::ref(kGemarkungFlur.field("E7423518"));
    static const FieldReferences parcel{nubo::forms::ref(kGemarkungFlur.field("FlurstueckNr_0")), area,
                                        numerator, denominator};
    FieldReferences summed;
    std::vector<FieldReferences> each;
    for (const char* field : r.summed) {
        summed.push_back(nubo::forms::ref(field));
        each.push_back({summed.back()});
    }
    runRule(c, outer, r.def, *r.space, [&](Eval& x) {
        NumValue sum = summe(x, each.front());
        for (std::size_t i = 1; i < each.size(); ++i)
            sum = sum + summe(x, each[i]);
        const NumValue share(&x, [&x]() {
            const JUXRationalNumber n = x.controller().getNumber(x.state(), denominator);
            const JUXRationalNumber z = x.controller().getNumber(x.state(), numerator);
            const JUXRationalNumber a = x.controller().getNumber(x.state(), area);
            return a * z / n;
        });
        return x.isFilled(parcel) && isAnyFilledPresent(x, summed) && sum > roundUp(x, share, 0);
    });
}

}  // namespace

void mvk_GW2_501(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    parcelAreaSum(c, outer, "GW2_501");
}

void mvk_GW2_502(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    parcelAreaSum(c, outer, "GW2_502");
}

void mvk_GW2_503(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    parcelAreaSum(c, outer, "GW2_503");
}

void mvk_GW2_504(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    parcelAreaSum(c, outer, "GW2_504");
}

}  // namespace nubo_grundsteuerhh_2
