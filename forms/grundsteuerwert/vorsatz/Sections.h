#pragma once

// The header group /Vorsatz of the declaration (one occurrence, its fields at (-2, 1, 1)) and its
// return-delivery group /Vorsatz/Rueckuebermittlung (one occurrence, its fields at (-2, 1, 1, 1)), each
// described once; and the header fields that name the recipient office and the case. The header rules
// evaluate the single state of their group whatever occurrence their list passes.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2::vorsatz {

using nubo::forms::Section;
using nubo::forms::Space;

inline const Section kVorsatz{"/Vorsatz", "@-2@1", "@-2@1@1", Space::single({-2, 1, 1})};
inline const Section kRueckuebermittlung{"/Vorsatz/Rueckuebermittlung", "@-2@1@1", "@-2@1@1@1",
                                         Space::single({-2, 1, 1, 1})};

// The federal tax-office number of the recipient, the kind of reference number ("S" tax number, "A" file
// number), the tax number and the file number.
const quarinrules_54_0::FieldReference& office();
const quarinrules_54_0::FieldReference& kindOfNumber();
const quarinrules_54_0::FieldReference& taxNumber();
const quarinrules_54_0::FieldReference& fileNumber();

}  // namespace nubo_grundsteuerwert_2::vorsatz
