#pragma once

// The usage-type rules of the agriculture annex: each usage row is checked against its usage number E7402121.
// A usage test (one code, or a group of codes) and its message beginning make a row; each of the row's four
// cells names the rule that applies one kind of check to one field of the usage row.

#include <array>
#include <string>
#include <vector>

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2::gw3 {

// The tested fields of a usage row, in column order.
enum UsageColumn { kArea, kYield, kFloorArea, kFlow };  // E7402122 to E7402125

enum class UsageCheck {
    none,           // the usage type has no rule for the field
    missing,        // isEmpty(F)
    forbidden,      // isFilled(F), whatever the value
    missingOrZero,  // isEmpty(F) or (isFilled(F) and num(F) == 0)
};

struct UsageCell {
    const char* id;
    UsageCheck check;
};

struct UsageTest {
    // One code is tested by str(U) == code, several by isOneOf(U, codes...).
    std::vector<std::string> codes;
    const char* beginning;
    std::array<UsageCell, 4> cells;
};

// Runs the rule of the row's cell in the column over every present usage row:
// isContainerFilled(row) and isFilled(U) and <usage test> and <check of the field>.
void runUsageRule(nubo::forms::MainValidatorController& c, const nubo::forms::OuterIndices& outer,
                  const UsageTest& row, UsageColumn column);

}  // namespace nubo_grundsteuerwert_2::gw3
