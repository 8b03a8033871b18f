#pragma once

// Rules of the main form GW1: determination and location, parcels, ownership relation, names and salutations,
// addresses, owners' personal data, the exemption reference of line 31, signature and assistance. Each is a free
// function of the form's namespace: (form-neutral rule object, the run's controller, the read-only outer indices).

#include "frame/RuleFrame.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace nubo_grundsteuerwert_2 {

using nubo::forms::OuterIndices;
using nubo::forms::RuleObject;
using quarinrules_54_0::MainValidatorController;

// Determination and location.
void mvk_GW1_002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_003(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_004(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_005(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_007(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_017(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_019(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);

// Parcels.
void mvk_GW1_008(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_009_Anteil_Nenner(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_009_Anteil_Zaehler(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_009_Flurstueck_Zaehler(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_009_Flurstueckflaeche(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_009_Gemarkung(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_015(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_021(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);

// Ownership relation.
void mvk_GW1_010(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_011(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_012(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_014(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);

// Names and salutations.
void mvk_GW1_023(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_024(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_025(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_033(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_034(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_041(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_042(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_054(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_055(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);

// Addresses of the receiving proxy, the community, the owners and their legal representatives.
void mvk_GW1_027(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_028(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_029(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_030(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_031(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_036(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_037(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_038(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_039(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_040(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_044(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_045(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_046(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_047(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_048(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_057(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_058(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_059(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_060(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_061(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);

// Owners' personal data and shares.
void mvk_GW1_049(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_050(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_051(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_052(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_069(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);

// Exemption reference of line 31.
void mvk_GW1_032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);

// The exemption data set of the annexes: 19 containers, then the two fields of the agriculture annex's parcel
// uses (the use-type number for an exemption and the privileged area).
const quarinrules_54_0::FieldReferences& exemptionDataContainers();
const quarinrules_54_0::FieldReferences& exemptionDataFields();

// Signature and assistance.
void mvk_GW1_062(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_063(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_064(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_065(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_066(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);
void mvk_GW1_067(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);

// The member of a rule family's table with the rule id; a missing id is a fault of the table.
template <typename Row, std::size_t N>
const Row& familyMember(const Row (&rows)[N], std::string_view id) {
    for (const Row& row : rows)
        if (id == row.def.id)
            return row;
    throw std::logic_error("Regel " + std::string(id) + " fehlt in ihrer Tabelle");
}

}  // namespace nubo_grundsteuerwert_2
