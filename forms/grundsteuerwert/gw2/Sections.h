#pragma once

// The property annex GW2 as its rules see it: the spaces they visit and the references many of them share.
// An index path has the running number (-2), the occurrence of GW2, one position per container below GW2
// and the field's own occurrence last. References are built once per process and live as long as it.

#include "frame/RuleFrame.h"

#include <cstddef>

namespace nubo_grundsteuerwert_2::gw2 {

// The single state of a field n containers below GW2: [1 | 1 ... | 1] with n + 1 positions after GW2's.
nubo::forms::Space single(std::size_t depth);
// The two (part) plots of /GW2/Ang_Grund/Ang_Flaeche, both visited whether present or not, restricted; the
// state has depth positions after the plot's.
nubo::forms::Space plots(std::size_t depth);
// Every present residential (or non-residential) building, restricted; the state has depth positions after the
// building's.
nubo::forms::Space buildings(std::size_t depth);

// Every single further usable area of every present residential building, restricted:
// [1 | building | 1 | 1 | single area | 1].
nubo::forms::Space singleAreas();

// The property type E7401322 (alone and as a list).
const quarinrules_54_0::FieldReference& propertyType();
const quarinrules_54_0::FieldReferences& propertyTypes();
// The assessment year of the header (Zeitraum, alone and as a list).
const quarinrules_54_0::FieldReference& period();
const quarinrules_54_0::FieldReferences& periods();
// The annex itself.
const quarinrules_54_0::FieldReference& annex();
// Every residential building and every non-residential building, as a range each.
const quarinrules_54_0::FieldReferences& residentialBuildings();
const quarinrules_54_0::FieldReferences& nonResidentialBuildings();
const quarinrules_54_0::FieldReferences& allBuildings();

// A container that holds exemption or concession entries, one entry per occurrence: its path, the index path
// of a field of the visited entry (appended to the field's id) and the space over every entry of every
// building.
struct EntryPlace {
    const char* container;
    const char* fieldPath;
    nubo::forms::Space space;
};

// The seven groups with exemption and concession entries, by the suffix of their rules' names.
struct EntryGroup {
    EntryPlace exemptions;
    EntryPlace concessions;
};
const EntryGroup& garagen();
const EntryGroup& wohnUnter60();
const EntryGroup& wohn60bis100();
const EntryGroup& wohnAb100();
const EntryGroup& weitereWohn();
const EntryGroup& weitereNutzflEinz();
const EntryGroup& angabenNichtWohn();

} // namespace nubo_grundsteuerwert_2::gw2
