#pragma once

// The sections of the agriculture and forestry annex GW3, each described once: its municipality listings (up
// to 99999), their parcels (up to 99999 per listing) and the parcels' usage rows (up to 99 each), with the
// states their rules walk; and the references that rules of several sections share.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2::gw3 {

using nubo::forms::Iterated;
using nubo::forms::Section;
using nubo::forms::Space;

inline constexpr int kListings = 99999;
inline constexpr int kParcels = 99999;
inline constexpr int kUsageRows = 99;

// The annex itself; its exemption block and sub-blocks (one state each).
inline const Section kGW3{"/GW3", "@-2@1", "@-2@1@1", Space::single({-2, 1, 1})};
inline const Section kAngBefreiung{"/GW3/Ang_Befreiung", "@-2@1@1", "@-2@1@1@1",
                                   Space::single({-2, 1, 1, 1})};
inline const Section kGesamt{"/GW3/Ang_Befreiung/Gesamt", "@-2@1@1@1", "@-2@1@1@1@1",
                             Space::single({-2, 1, 1, 1, 1})};
inline const Section kNichtAbgrenzbar{"/GW3/Ang_Befreiung/Nicht_abgrenzbar", "@-2@1@1@1", "@-2@1@1@1@1",
                                      Space::single({-2, 1, 1, 1, 1})};
// Each present listing, at the fields of its municipality group Ang_Gemeinde.
inline const Section kAngGrundsteuerwert{"/GW3/Ang_Grundsteuerwert", "@-2@1@e", "@-2@1@e@1@1",
                                         Space::present({-2, 1, 1, 1, 1}, {Iterated{2, kListings}})};
// Each present parcel of each listing.
inline const Section kFlurstueck{
    "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck", "@-2@1@e@1@e", "@-2@1@e@1@e@1",
    Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{2, kListings}, Iterated{4, kParcels}})};
// Each present usage row of each parcel.
inline const Section kNutzung{
    "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung", "@-2@1@e@1@e@e", "@-2@1@e@1@e@e@1",
    Space::present({-2, 1, 1, 1, 1, 1, 1},
                   {Iterated{2, kListings}, Iterated{4, kParcels}, Iterated{5, kUsageRows}})};
// Each present parcel at its first usage row (also a parcel without any).
inline const Space kPerParcelAtFirstUsageRow =
    Space::present({-2, 1, 1, 1, 1, 1, 1}, {Iterated{2, kListings}, Iterated{4, kParcels}});

// The annex /GW3@-2@1; the listing, parcel and usage row the state stands on; the usage number of that row.
const quarinrules_54_0::FieldReference& annex();
const quarinrules_54_0::FieldReferences& listing();
const quarinrules_54_0::FieldReferences& parcel();
const quarinrules_54_0::FieldReferences& usageRow();
const quarinrules_54_0::FieldReference& usageNumber();

}  // namespace nubo_grundsteuerwert_2::gw3
