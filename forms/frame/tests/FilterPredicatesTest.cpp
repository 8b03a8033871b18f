/*
 * Checks which owners the filter predicates let through when values match, differ, are empty or
 * are refused. Most tests fill a fixture, build filters on its controller and a field reference,
 * and call them directly for one owner after another, comparing the accepted occurrence numbers.
 * The last test attaches filters to range references and evaluates these through the controller.
 * Filters receive the controller and the reference by address, so both must outlive them.
 */
#include "frame/FilterPredicates.h"
#include "frame/RuleFrame.h"

#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using quarinrules_54_0::ruleapi::ownerState;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

// Owners 1 to 5 named "1", "3", "2", "" (empty) and "be"; owner 6 not applicable.
void fillOwners(RuleApiFixture& f) {
    const std::vector<std::string> names{"1", "3", "2", "", "be"};
    // The empty entry is skipped but keeps its place in the list, so owner 4 gets no Name at all
    // and "be" still lands at owner 5.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty())
            f.set(RuleApiFixture::owner("Name", static_cast<int>(i + 1)), names[i]);
    f.set(RuleApiFixture::owner("Name", 6), "BE");
    f.refuse(RuleApiFixture::owner("Name", 6));
}

// Returns occurrence numbers counted from 1, in ascending order, and not the values found there.
std::vector<int> visited(const qr::FilterPredicate& filter, int owners) {
    std::vector<int> out;
    for (int i = 1; i <= owners; ++i)
        if (filter(ownerState(i)))
            out.push_back(i);
    return out;
}

TEST(FilterPredicates, OneOfVisitsTheListedValuesOnly) {
    RuleApiFixture f;
    fillOwners(f);
    const qr::FieldReference name = nubo::forms::ref("Name@-2@1@e@1");
    nubo::forms::OneOfFilter oneOrThree(&f.controller(), &name, {"1", "3"});
    nubo::forms::OneOfFilter twoOrThree(&f.controller(), &name, {"2", "3"});
    // Owner 2 holds "3" and owner 3 holds "2", so the values 1 and 3 select owners 1 and 2.
    EXPECT_EQ(visited(oneOrThree, 6), (std::vector<int>{1, 2}));
    EXPECT_EQ(visited(twoOrThree, 6), (std::vector<int>{2, 3}));
}

TEST(FilterPredicates, EqualsComparesExactly) {
    RuleApiFixture f;
    fillOwners(f);
    const qr::FieldReference name = nubo::forms::ref("Name@-2@1@e@1");
    nubo::forms::EqualsFilter be(&f.controller(), &name, "BE");
    nubo::forms::EqualsFilter lower(&f.controller(), &name, "be");
    EXPECT_TRUE(visited(be, 6).empty());  // "be" differs, and the refused "BE" is invalid
    EXPECT_EQ(visited(lower, 6), (std::vector<int>{5}));
}

TEST(FilterPredicates, CompareNumberSelectsByTheComparison) {
    RuleApiFixture f;
    // Shares 1 to 4: 1, 0, (empty), 5; share 5 not applicable.
    f.set(RuleApiFixture::owner("Anteil", 1), "1");
    f.set(RuleApiFixture::owner("Anteil", 2), "0");
    f.set(RuleApiFixture::owner("Anteil", 4), "5");
    // 7 would pass the "at least 1" filter; only the refusal keeps owner 5 out of the result.
    f.set(RuleApiFixture::owner("Anteil", 5), "7");
    f.refuse(RuleApiFixture::owner("Anteil", 5));
    const qr::FieldReference share = nubo::forms::ref("Anteil@-2@1@e@1");
    nubo::forms::CompareNumberFilter atLeastOne(&f.controller(), &share, 4, "1");
    nubo::forms::CompareNumberFilter belowOne(&f.controller(), &share, 2, "1");
    // The share equal to 1 counts, while the empty share of owner 3 does not.
    EXPECT_EQ(visited(atLeastOne, 5), (std::vector<int>{1, 4}));
    // The empty share is an indeterminate 0: possibly below 1.
    EXPECT_EQ(visited(belowOne, 5), (std::vector<int>{2, 3}));
}

TEST(FilterPredicates, FilteredRangeMakesAPredicateUnknown) {
    RuleApiFixture f;
    fillOwners(f);
    const qr::FieldReference name = nubo::forms::ref("Name@-2@1@e@1");
    nubo::forms::OneOfFilter three(&f.controller(), &name, {"3"});
    nubo::forms::OneOfFilter none(&f.controller(), &name, {"9"});
    const qr::FieldReference withThree = nubo::forms::ref("Name@-2@1@1..999@1", &three);
    const qr::FieldReference withNone = nubo::forms::ref("Name@-2@1@1..999@1", &none);
    const qr::IterationState state({-2, 1, 1, 1}, std::string());
    // Owner 2 is filled and passes the filter, yet the answer is Unknown and not True. It is False
    // only when the filter lets no owner through, as with "9".
    EXPECT_EQ(f.controller().isAnyFilled(state, {withThree}), qr::Unknown);
    EXPECT_EQ(f.controller().isAnyFilled(state, {withNone}), qr::False);
}

}  // namespace

}  // namespace NUBO_TU
