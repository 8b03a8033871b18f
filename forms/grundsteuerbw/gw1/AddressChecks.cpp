// Main form GW1, the addresses of the community, the owners and their legal representatives: a postcode, a
// complete foreign address, a town, and only one kind of address.

#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw1/Sections.h"
#include "grundsteuerwert/gw1/Conditions.h"
#include "grundsteuerwert/gw1/Templates.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using namespace gw1;
using nubo_grundsteuerwert_2::templates::AddressSection;
using nubo_grundsteuerwert_2::templates::Expected;
namespace templates = nubo_grundsteuerwert_2::templates;

namespace {

// The community's foreign postcode and the representative's post box have fields of their own.
const AddressSection kCommunity{&kGemeinschaften, Expected::kWithOtherFields,
                                "E7413501",       "E7413601",
                                "E7414526",       "E7413701",
                                "E7413702",       "E7413703",
                                "E7413901",       "E7413801"};
// The field codes are matched by position, so two swapped codes would still compile but make the
// templates read the wrong field. GW1_061 uses this section, while GW1_037 to GW1_040 use the
// community's.
const AddressSection kRepresentative{&kGesVertreter, Expected::kAlways, "E7415401", "E7415501", "E7415502",
                                     "E7415601",     "E7405602",        "E7415603", "E7415702", "E7415701"};

// Shared by GW1_040 and GW1_061, so a change of wording reaches the community and the
// representative alike.
constexpr const char* kOneAddressMessage =
    "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder Großkundenadresse, "
    "inländische Postfachadresse, Auslandsadresse).";

}  // namespace

// An inland or a foreign postcode will do, but the error is always attached to E7413701. The
// definition is static, so it is built on the first call and reused afterwards; the other rules do
// the same.
void mvk_GW1_037(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_037", "/GW1/Ang_Gemeinschaften/GW1_037", kError, "E7413701",
        "Bei der Adresse der Gemeinschaft muss die Postleitzahl (Inland) beziehungsweise "
        "die Postleitzahl (Ausland) angegeben werden."};
    templates::postcodeRequired(c, outer, def, kCommunity);
}

// Hands over the foreign postcode and the country as the two fields that a foreign address must
// contain. Both are taken from kCommunity, so the codes are kept in one place.
void mvk_GW1_038(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_038", "/GW1/Ang_Gemeinschaften/GW1_038", kError, "E7413801",
        "Bei der Adresse der Gemeinschaft wurde eine Auslandsanschrift erklärt. Bei einer "
        "Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land (Ausland) "
        "angegeben werden."};
    templates::foreignAddressIncomplete(c, outer, def, kCommunity, kCommunity.foreignPostcode,
                                        kCommunity.country);
}

// Uses the same section as the postcode rule but is reported separately, so an address lacking
// both can give two errors, each at its own field.
void mvk_GW1_039(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_039", "/GW1/Ang_Gemeinschaften/GW1_039", kError, "E7413703",
                             "Bei der Adresse der Gemeinschaft ist der Ort anzugeben."};
    templates::townRequired(c, outer, def, kCommunity);
}

// The error is attached to E7413501, the first code of the section, because the conflict concerns
// the address as a whole.
void mvk_GW1_040(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_040", "/GW1/Ang_Gemeinschaften/GW1_040", kError, "E7413501",
                             kOneAddressMessage};
    templates::onlyOneAddress(c, outer, def, kCommunity);
}

// For spouses or civil partners (ownership "4") only when another part of the address is given.
void mvk_GW1_045(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_045", "/GW1/Eigentuemer/GW1_045", kError, "E7404540",
                             "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des/der "
                             "Beteiligten muss die Postleitzahl (Inland) beziehungsweise die Postleitzahl "
                             "(Ausland) angegeben werden."};
    // Takes no address section, unlike the rules around it: the exception for spouses and civil
    // partners needs the ownership as well, so the whole condition is delegated and only the
    // definition is supplied here.
    nubo_grundsteuerwert_2::conditions::GW1_045(c, outer, def);
}

// Applies the same template as GW1_040 to the representative and likewise reports at the first
// code of the section. The path places it one level deeper, below the owner.
void mvk_GW1_061(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_061", "/GW1/Eigentuemer/Ges_Vertreter/GW1_061", kError, "E7415401",
                             kOneAddressMessage};
    templates::onlyOneAddress(c, outer, def, kRepresentative);
}

}  // namespace nubo_grundsteuerbw_2
