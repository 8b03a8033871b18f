// Main form GW1, the statement that the prerequisites of a tax exemption or of a reduction of the tax rate
// exist (E7411801): it needs exemption or reduction data on an annex, and such data needs the statement. The
// data are ten groups of the two annexes and the exemption number and exempt area of every use of every
// agricultural parcel. The rules are Lower Saxony's, run with this annex's groups (its parcel rows lie at
// other levels).

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw1/Sections.h"

#include "grundsteuerni/gw1/Conditions.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReferences& exemptionGroups() {
    static const FieldReferences groups{
        nubo::forms::ref("/GW2/Ang_Befreiung/Gesamt@-2@1@1@1"),
        nubo::forms::ref("/GW2/Ang_Befreiung/Nicht_abgrenzbar@-2@1@1@1"),
        nubo::forms::ref("/GW2/Ermaessigung/Gesamt@-2@1@1@1"),
        nubo::forms::ref("/GW2/Herrichtung_Beguenstigt@-2@1@1"),
        nubo::forms::ref("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck"
                         "@-2@1@1@1@1@1..99999@1..99"),
        nubo::forms::ref("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Bebautes_Grundstueck"
                         "@-2@1@1@1@1@1..99999@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar@-2@1@1@1..99999@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung@-2@1@1@1..99999@1..99"),
        nubo::forms::ref("/GW3/Ang_Befreiung/Gesamt@-2@1@1@1"),
        nubo::forms::ref("/GW3/Ang_Befreiung/Nicht_abgrenzbar@-2@1@1@1")};
    return groups;
}

}  // namespace

void mvk_GW1_032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    nubo_grundsteuerni_2::conditions::GW1_032(c, outer, exemptionGroups());
}

void mvk_GW1_701(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    nubo_grundsteuerni_2::conditions::GW1_701(c, outer, exemptionGroups());
}

}  // namespace nubo_grundsteuerhh_2
