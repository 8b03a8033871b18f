#pragma once

// Property-annex rule tests of the Hamburg declaration: the shared annex checks
// (frame/tests/AnnexCases.h) with the form's validator and data store, and its fields by group.

#include "../HhTestSupport.h"
#include "frame/tests/AnnexCases.h"
#include "grundsteuerhh/RuleDeclarations.h"

namespace hhgw2test {

namespace qr = quarinrules_54_0;
using nubo::forms::test::annex::Case;
using nubo::forms::test::annex::Rule;
using nubo::forms::test::annex::StoreCase;
using nubo::forms::test::annex::v;
using nubo::forms::test::annex::Value;
using nubo::forms::test::annex::Values;

struct Form {
    using Declaration = nubo_grundsteuerhh_2::test::Declaration;
    using Store = nubo_grundsteuerhh_2::test::Store;
    static const qr::MetaDatenartVZApp& model() { return nubo_grundsteuerhh_2::test::model(); }
};

inline constexpr nubo::forms::test::annex::PathOf<Form> pathOf{};
inline constexpr nubo::forms::test::annex::FindingLine<Form, 'E'> error{};
inline constexpr nubo::forms::test::annex::FindingLine<Form, 'H'> hint{};
inline constexpr nubo::forms::test::annex::Check<Form> check{};
inline constexpr nubo::forms::test::annex::Run<Form> run{};
inline constexpr nubo::forms::test::annex::ExpectCases<Form> expectCases{};
inline constexpr nubo::forms::test::annex::ExpectStoreCases<Form> expectStoreCases{};

inline Values with(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The main form's kind of economic unit and kind of ownership.
inline Value unit(const std::string& code) { return {"E7401310", {1, 1, 1}, code}; }
inline Value ownership(const std::string& code) { return {"E7401340", {1, 1, 1}, code}; }
// A field of parcel p, and of row r of parcel p (an unbuilt or a built row, as the field says).
inline Value parcel(const std::string& field, int p, const std::string& text) {
    return {field, {1, 1, 1, 1, p, 1}, text};
}
inline Value parcelRow(const std::string& field, int p, int r, const std::string& text) {
    return {field, {1, 1, 1, 1, p, r, 1}, text};
}
// A field of building b, and of part r (partial reduction or exempt part) of building b.
inline Value building(const std::string& field, int b, const std::string& text) {
    return {field, {1, 1, b, 1}, text};
}
inline Value buildingPart(const std::string& field, int b, int r, const std::string& text) {
    return {field, {1, 1, b, r, 1}, text};
}
// A field of a group directly below the annex (as /GW2/Erbbaurecht), and one level further down.
inline Value once(const std::string& field, const std::string& text) { return {field, {1, 1, 1}, text}; }
inline Value onceBelow(const std::string& field, const std::string& text) {
    return {field, {1, 1, 1, 1}, text};
}

}  // namespace hhgw2test
