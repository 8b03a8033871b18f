#pragma once

// The agriculture and forestry annex GW3: its municipality listings (up to 99999), their parcels (up to 99999
// per listing) and the parcels' usage rows (up to 99 each), as the spaces of the rules that walk them and the
// containers those rules test.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2::gw3 {

// The present listings: [-2, 1, listing, 1, 1], the state of the fields of Ang_Gemeinde.
const nubo::forms::Space& listings();
// The present parcels: [-2, 1, listing, 1, parcel, 1].
const nubo::forms::Space& parcels();
// The present usage rows: [-2, 1, listing, 1, parcel, row, 1].
const nubo::forms::Space& usageRows();
// The present parcels at their first usage row: [-2, 1, listing, 1, parcel, 1, 1] (also a parcel without
// any).
const nubo::forms::Space& parcelsAtFirstUsageRow();

// The annex itself, /GW3@-2@1.
const quarinrules_54_0::FieldReference& annex();
// The listing, parcel and usage row the state stands on.
const quarinrules_54_0::FieldReferences& listing();
const quarinrules_54_0::FieldReferences& parcel();
const quarinrules_54_0::FieldReferences& usageRow();
// The usage number of the usage row the state stands on, E7402121@-2@1@e@1@e@e@1.
const quarinrules_54_0::FieldReference& usageNumber();

}  // namespace nubo_grundsteuerwert_2::gw3
