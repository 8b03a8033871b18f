#pragma once

// Property-annex rule tests of the Lower Saxony declaration: the shared annex checks
// (frame/tests/AnnexCases.h) with the form's validator and data store, and its fields by group.

#include "frame/tests/AnnexCases.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/tests/NiTestSupport.h"

namespace nigw2test {

namespace qr = quarinrules_54_0;
using nubo::forms::test::annex::Case;
using nubo::forms::test::annex::Rule;
using nubo::forms::test::annex::StoreCase;
using nubo::forms::test::annex::v;
using nubo::forms::test::annex::Value;
using nubo::forms::test::annex::Values;

struct Form {
    using Declaration = nubo_grundsteuerni_2::test::Declaration;
    using Store = nubo_grundsteuerni_2::test::Store;
    static const qr::MetaDatenartVZApp& model() { return nubo_grundsteuerni_2::test::model(); }
};

inline constexpr nubo::forms::test::annex::PathOf<Form> pathOf{};
inline constexpr nubo::forms::test::annex::FindingLine<Form, 'E'> error{};
inline constexpr nubo::forms::test::annex::FindingLine<Form, 'H'> hint{};
inline constexpr nubo::forms::test::annex::Check<Form> check{};
inline constexpr nubo::forms::test::annex::Run<Form> run{};
inline constexpr nubo::forms::test::annex::ExpectCases<Form> expectCases{};
inline constexpr nubo::forms::test::annex::ExpectStoreCases<Form> expectStoreCases{};

// The message with every placeholder "$...$" replaced by the value.
inline std::string expand(std::string text, const std::string& value) {
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + value.size())) {
        const std::size_t end = text.find('$', at + 1);
        text.replace(at, end - at + 1, value);
    }
    return text;
}

// The main form's kind of economic unit.
inline Value unit(const std::string& code) { return v("E7401310", {1, 1, 1}, code); }
// A field of block b's municipality, of parcel row r of block b, and of land part p of that row.
inline Value municipality(int b, const std::string& name) { return v("E7423510", {1, 1, b, 1, 1}, name); }
inline Value parcel(const std::string& field, int b, int r, const std::string& text) {
    return v(field, {1, 1, b, 1, r, 1}, text);
}
inline Value landPart(const std::string& field, int b, int r, int p, const std::string& text) {
    return v(field, {1, 1, b, 1, r, p, 1}, text);
}
// A field of building w, and of part p of building w.
inline Value building(const std::string& field, int w, const std::string& text) {
    return v(field, {1, 1, w, 1}, text);
}
inline Value buildingPart(const std::string& field, int w, int p, const std::string& text) {
    return v(field, {1, 1, w, p, 1}, text);
}

}  // namespace nigw2test
