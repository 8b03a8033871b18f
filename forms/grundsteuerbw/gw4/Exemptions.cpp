// Annex GW4, exemptions: the hints that an exemption needs a beneficiary whose kind of ownership its number
// admits, and the conditions of the church-fund exemption, at the three places an exemption number is given
// (whole property, every separable part, the part that cannot be separated). The exemption table once as
// data; each rule is a row of data.

#include <string>
#include <vector>

#include "frame/BeneficiaryHints.h"
#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw4/Sections.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The kinds of ownership each exemption number admits: public bodies ("1", "8"), for charitable purposes also
// other communities ("9"); every kind for the exemptions of § 5 LGrStG and foreign states.
const std::vector<std::string> kPublicBodies{"1", "8"};
const std::vector<std::string> kEveryKind{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const std::vector<AdmittedOwnership> kExemptionTable{
    {"1", kPublicBodies}, {"2", kPublicBodies}, {"3", {"1", "8", "9"}}, {"4", kPublicBodies},
    {"5", kPublicBodies}, {"6", kPublicBodies}, {"7", kEveryKind},      {"8", kEveryKind},
    {"9", kEveryKind},    {"10", kEveryKind},   {"11", kEveryKind},     {"12", kEveryKind},
    {"13", kEveryKind},   {"14", kEveryKind},   {"15", kEveryKind},
};

// The exemption number's field (also the anchor) and the section whose states are visited.
struct ExemptionPlace {
    RuleDef def;
    const Section* section;
};

#define NUBO_BENEFICIARY                                                                                  \
    "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein begünstigter " \
    "Rechtsträger im Sinne der Vorschrift des Landesgrundsteuergesetzes sein müssen."
#define NUBO_CHURCH_FUND                                                                                   \
    "Sie haben eine Steuerbefreiung nach § 4 Absatz 1 Satz 1 Nummer 6 LGrStG für Grundbesitz der "       \
    "Religionsgesellschaften, die Körperschaften des öffentlichen Rechts sind, oder der jüdischen "     \
    "Kultusgemeinden beantragt. Die Steuerbefreiung kann nur gewährt werden, wenn der Grundbesitz am 1. " \
    "Januar 1987 und zum Veranlagungszeitpunkt zu einem nach Kirchenrecht gesonderten Vermögen, "         \
    "insbesondere einem Stellenfonds, gehört. Die Erträge aus dem gesonderten Vermögen dürfen "        \
    "ausschließlich für die Besoldung und Versorgung der Geistlichen und Kirchendiener sowie ihrer "     \
    "Hinterbliebenen bestimmt sein. Bitte prüfen Sie Ihre Eintragung."
#define NUBO_PART(id) "/GW4/Befreiung/Abgrenzbar/Grundbesitz/Einz/" id

// Family A: the exemption number does not admit the kind of ownership.
const ExemptionPlace kBeneficiaryPlaces[] = {
    {{"GW4_1601", "/GW4/Befreiung/Gesamt/GW4_1601", kHint, "E7401362", NUBO_BENEFICIARY},
     &gw4::kBefreiungGesamt},
    {{"GW4_1602", NUBO_PART("GW4_1602"), kHint, "E7403163", NUBO_BENEFICIARY}, &gw4::kEinz},
    {{"GW4_1603", "/GW4/Befreiung/Nicht_abgrenzbar/GW4_1603", kHint, "E7440301", NUBO_BENEFICIARY},
     &gw4::kNichtAbgrenzbar},
};

// Family B: the exemption number "6".
const ExemptionPlace kChurchFundPlaces[] = {
    {{"GW4_1611", "/GW4/Befreiung/Gesamt/GW4_1611", kHint, "E7401362", NUBO_CHURCH_FUND},
     &gw4::kBefreiungGesamt},
    {{"GW4_1612", NUBO_PART("GW4_1612"), kHint, "E7403163", NUBO_CHURCH_FUND}, &gw4::kEinz},
    {{"GW4_1613", "/GW4/Befreiung/Nicht_abgrenzbar/GW4_1613", kHint, "E7440301", NUBO_CHURCH_FUND},
     &gw4::kNichtAbgrenzbar},
};

#undef NUBO_PART
#undef NUBO_CHURCH_FUND
#undef NUBO_BENEFICIARY

void beneficiary(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    static const FieldReferences ownership{nubo::forms::ref("E7401340@-2@1@1@1")};
    const ExemptionPlace& r = familyMember(kBeneficiaryPlaces, id);
    const FieldReferences exemption{nubo::forms::ref(r.section->field(r.def.anchor))};
    runRule(c, outer, r.def, r.section->space,
            [&](Eval& x) { return ownershipNotAdmitted(x, exemption, ownership, kExemptionTable); });
}

// isFilled(number) and getString(number) == "6".
void churchFund(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const ExemptionPlace& r = familyMember(kChurchFundPlaces, id);
    const FieldReferences number{nubo::forms::ref(r.section->field(r.def.anchor))};
    runRule(c, outer, r.def, r.section->space,
            [&](Eval& x) { return x.isFilled(number) && x.str(number.front()) == "6"; });
}

}  // namespace

void mvk_GW4_1601(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, "GW4_1601");
}

void mvk_GW4_1602(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, "GW4_1602");
}

void mvk_GW4_1603(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, "GW4_1603");
}

void mvk_GW4_1611(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    churchFund(c, outer, "GW4_1611");
}

void mvk_GW4_1612(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    churchFund(c, outer, "GW4_1612");
}

void mvk_GW4_1613(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    churchFund(c, outer, "GW4_1613");
}

}  // namespace nubo_grundsteuerbw_2
