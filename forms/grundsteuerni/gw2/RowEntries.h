#pragma once

// The mandatory entries of a row: a visited row (block, parcel row, land part, building or building part)
// that exists with all the fields F empty, isContainerFilled(row) and isEmpty(F). Each rule is a row of data.

#include <string_view>
#include <vector>

#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2::gw2 {

struct RowEntries {
    nubo::forms::RuleDef def;
    const Section* row;
    std::vector<const char*> empty;
};

void requireEntries(nubo::forms::MainValidatorController& c, const nubo::forms::OuterIndices& outer,
                    const RowEntries& r);

// The member of the table with the rule id, required.
template <std::size_t N>
void requireEntries(nubo::forms::MainValidatorController& c, const nubo::forms::OuterIndices& outer,
                    const RowEntries (&rows)[N], std::string_view id) {
    requireEntries(c, outer, nubo::forms::familyMember(rows, id));
}

}  // namespace nubo_grundsteuerni_2::gw2
