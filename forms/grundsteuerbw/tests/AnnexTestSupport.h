#pragma once

// Annex rule tests of the Baden-Wuerttemberg declaration: the shared annex checks
// (frame/tests/AnnexCases.h) with the form's validator and data store, and its fields by group.

#include "frame/tests/AnnexCases.h"
#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/tests/BwTestSupport.h"

namespace bwannextest {

namespace qr = quarinrules_54_0;
using nubo::forms::test::annex::Case;
using nubo::forms::test::annex::Rule;
using nubo::forms::test::annex::StoreCase;
using nubo::forms::test::annex::v;
using nubo::forms::test::annex::Value;
using nubo::forms::test::annex::Values;

struct Form {
    using Declaration = nubo_grundsteuerbw_2::test::Declaration;
    using Store = nubo_grundsteuerbw_2::test::Store;
    static const qr::MetaDatenartVZApp& model() { return nubo_grundsteuerbw_2::test::model(); }
};

inline constexpr nubo::forms::test::annex::PathOf<Form> pathOf{};
inline constexpr nubo::forms::test::annex::FindingLine<Form, 'E'> error{};
inline constexpr nubo::forms::test::annex::FindingLine<Form, 'H'> hint{};
inline constexpr nubo::forms::test::annex::Check<Form> check{};
inline constexpr nubo::forms::test::annex::Run<Form> run{};
inline constexpr nubo::forms::test::annex::ExpectCases<Form> expectCases{};
inline constexpr nubo::forms::test::annex::ExpectStoreCases<Form> expectStoreCases{};

// The main form's kind of economic unit and kind of ownership.
inline Value unit(const std::string& code) { return v("E7401310", {1, 1, 1}, code); }
inline Value ownership(const std::string& code) { return v("E7401340", {1, 1, 1}, code); }

}  // namespace bwannextest
