#pragma once

// Case tables for single rules of the Baden-Wuerttemberg declaration: the shared rule cases
// (frame/tests/DeclarationCases.h) run in the form's store.

#include "BwTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubo_grundsteuerbw_2::test {

using Case = RuleCase;

inline void expectCases(nubo::forms::RuleFunction rule, const std::vector<Case>& cases,
                        const nubo::forms::OuterIndices& outer = {1}) {
    ExpectRuleCases<Store>{}(rule, cases, outer);
}

}  // namespace nubo_grundsteuerbw_2::test
