#pragma once

// Cases of the main-form rules: the shared declaration cases (frame/tests/DeclarationCases.h) with the
// form's declaration, and values of the main form by shape.

#include "../BwTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace nubo_grundsteuerbw_2::test {

using Case = DeclarationCase;

inline void expectCases(const std::vector<Case>& cases, const std::set<std::string>& ruleIds,
                        int regelart = 3) {
    ExpectDeclarationCases<Declaration>{}(cases, ruleIds, regelart);
}

// Values of the main form by shape.
inline Value kind(const std::string& text) { return {"/GW1/Ang_Feststellung/E7401310", {1, 1, 1}, text}; }
inline Value reason(const std::string& text) { return {"/GW1/Ang_Feststellung/E7401311", {1, 1, 1}, text}; }
inline Value entry(const std::string& field, int e, const std::string& text) {
    return {"/GW1/Gemarkungen/Gemarkung/" + field, {1, 1, e, 1}, text};
}
// A complete parcel entry: district, parcel number, area and share.
inline Values completeEntry(int e, const std::string& area, const std::string& numerator,
                            const std::string& denominator) {
    return {entry("E7401141", e, "Stuttgart"), entry("E7401144", e, std::to_string(e)),
            entry("E7411001", e, area), entry("E7410702", e, numerator), entry("E7410703", e, denominator)};
}
inline Value landArea(int k, const std::string& text) { return {"/GW2/Ang_Grund/E7403010", {1, k, 1}, text}; }

}  // namespace nubo_grundsteuerbw_2::test
