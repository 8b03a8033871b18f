/*
 * Checks when a kind of ownership counts as not admitted for an exemption number, using a small
 * table instead of real data. Each case fills a fresh fixture, points an evaluator at one state
 * and evaluates the condition directly, without running a rule.
 */
#include "frame/BeneficiaryHints.h"

#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

// A small table: "01" admits kinds "1" and "8", "02" admits every kind, "03" admits none.
const std::vector<nubo::forms::AdmittedOwnership> kTable{
    {"01", {"1", "8"}}, {"02", {"0", "1", "2", "8"}}, {"03", {}}};

// The exemption number in the Lage field "Text", the kind of ownership in "Zeile" (empty: not given; "-":
// refused).
TEST(BeneficiaryHints, OwnershipNotAdmitted) {
    struct Case {
        const char* exemption;
        const char* ownership;
        qr::ValidationResultType expected;
    };
    // A number must match a table key as written: "1" does not find "01", otherwise kind "0" would
    // give True. Unknown numbers and missing values give False, whereas "03" is listed with no
    // kinds and so rejects "1".
    const std::vector<Case> cases{
        {"01", "0", qr::True},  {"01", "1", qr::False}, {"01", "8", qr::False}, {"02", "0", qr::False},
        {"02", "2", qr::False}, {"03", "1", qr::True},  {"1", "0", qr::False},  {"04", "0", qr::False},
        {"01", "", qr::False},  {"", "0", qr::False},   {"01", "-", qr::False},
    };
    for (const Case& c : cases) {
        RuleApiFixture f;
        if (*c.exemption)
            f.set(RuleApiFixture::lage("Text"), c.exemption);
        if (std::string(c.ownership) == "-") {
            // The value is stored before it is refused. With "01" a plain "0" gives True, so the
            // expected False can only come from the refusal.
            f.set(qr::RtInternalIdentifier("Zeile", {1, 1, 1}, -2), "0");
            f.refuse(qr::RtInternalIdentifier("Zeile", {1, 1, 1}, -2));
        } else if (*c.ownership) {
            f.set(qr::RtInternalIdentifier("Zeile", {1, 1, 1}, -2), c.ownership);
        }
        const qr::FieldReferences exemption{nubo::forms::ref("Text@-2@1@1@1")};
        const qr::FieldReferences ownership{nubo::forms::ref("Zeile@-2@1@1@1")};
        nubo::forms::Eval x(f.controller());
        const qr::IterationState state({-2, 1, 1, 1}, std::string());
        x.setState(state);
        EXPECT_EQ(nubo::forms::ownershipNotAdmitted(x, exemption, ownership, kTable)(), c.expected)
            << c.exemption << " / " << c.ownership;
    }
}

}  // namespace

}  // namespace NUBO_TU
