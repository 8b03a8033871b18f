#pragma once

// The sections of the main form GW1, each described once: its container, the tails of its references and the
// states its rules walk; and the references that rules of several sections share.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2::gw1 {

using nubo::forms::Iterated;
using nubo::forms::Section;
using nubo::forms::Space;

// The one state of a group that occurs once below the main form, and of a group one level further down.
inline const Space kOnce = Space::single({-2, 1, 1, 1});
inline const Space kOnceBelow = Space::single({-2, 1, 1, 1, 1});
// Every present owner, and a group that occurs once in each owner.
inline const Space kPerOwner = Space::present({-2, 1, 1, 1}, {Iterated{2, 999}});
inline const Space kPerOwnerBelow = Space::present({-2, 1, 1, 1, 1}, {Iterated{2, 999}});
// Every present parcel row.
inline const Space kPerParcelRow = Space::present({-2, 1, 1, 1, 1}, {Iterated{3, 9999}});

// The main form itself (its rules stand at its groups' single state).
inline const Section kGW1{"/GW1", "@-2@1", "@-2@1@1", kOnce};

// Line 4 and the location.
inline const Section kFeststellung{"/GW1/Ang_Feststellung", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kLage{"/GW1/Lage", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kMehrereGemeinden{"/GW1/Mehrere_Gemeinden", "@-2@1@1", "@-2@1@1@1", kOnce};

// Districts and parcels: the block as a whole, and each parcel row.
inline const Section kGemarkungen{"/GW1/Gemarkungen", "@-2@1@1", "@-2@1@1@1", kOnceBelow};
inline const Section kFlurstuecke{"/GW1/Gemarkungen/Einz", "@-2@1@1@e", "@-2@1@1@e@1", kPerParcelRow};

// Receiving proxy, supplementary information, exemption reference, ownership relation, communities.
inline const Section kEmpfangsv{"/GW1/Empfangsv", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kErgAngaben{"/GW1/Erg_Angaben", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kGW4{"/GW1/GW4", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kEigentumsverh{"/GW1/Eigentumsverh", "@-2@1@1", "@-2@1@1@1", kOnce};
inline const Section kGemeinschaften{"/GW1/Ang_Gemeinschaften", "@-2@1@1", "@-2@1@1@1", kOnce};

// Owners, their shares and their legal representatives.
inline const Section kEigentuemer{"/GW1/Eigentuemer", "@-2@1@e", "@-2@1@e@1", kPerOwner};
inline const Section kAnteil{"/GW1/Eigentuemer/Anteil", "@-2@1@e@1", "@-2@1@e@1@1", kPerOwnerBelow};
inline const Section kGesVertreter{"/GW1/Eigentuemer/Ges_Vertreter", "@-2@1@e@1", "@-2@1@e@1@1", kPerOwnerBelow};

// Signature: the person who assisted.
inline const Section kMitwirkung{"/GW1/Unterschrift/Mitwirkung", "@-2@1@1@1", "@-2@1@1@1@1", kOnceBelow};

// References many rules share: the ownership relation E7401340 (alone and as a list), every owner group
// /GW1/Eigentuemer 1 to 999, and the kind of the economic unit E7401310 (alone and as a list).
const quarinrules_54_0::FieldReference& relation();
const quarinrules_54_0::FieldReferences& relations();
const quarinrules_54_0::FieldReferences& allOwners();
const quarinrules_54_0::FieldReference& kindOfUnit();
const quarinrules_54_0::FieldReferences& kindsOfUnit();

// The exemption data set of the annexes: 19 containers, then the two fields of the agriculture annex's parcel
// uses (the use-type number for an exemption and the privileged area).
const quarinrules_54_0::FieldReferences& exemptionDataContainers();
const quarinrules_54_0::FieldReferences& exemptionDataFields();

}  // namespace nubo_grundsteuerwert_2::gw1
