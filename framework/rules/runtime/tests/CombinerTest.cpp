/*
 * Checks what the RuntimeController's aggregates return when they fold the values behind field
 * references into a sum, an extreme, a first value or a count of different values. The fixtures
 * store values for some owner rows, leave others empty and refuse some. Results are compared as
 * text holding both value and flags. An empty instance can leave a result open, written > where it
 * may be greater and < where it may be less, while a refused one makes it invalid. Small ranges
 * are walked in full or over present instances only, with equal results.
 */
#include "testsupport/RuleApiTestSupport.h"

#include "rules/runtime/Combiner.h"

#include <gtest/gtest.h>

namespace quarinrules_54_0::ruleapi {
namespace NUBO_TU {
namespace {

// Puts the date and its flags into one string, so that a single comparison covers both, as in
// "19900201 indeterminate".
std::string dateText(const JUXDate& d) {
    // Without this test an unset time point would print the library's own text for a special value
    // instead of none.
    std::string s = d.getTimePoint().is_not_a_date_time()
                        ? "none"
                        : boost::gregorian::to_iso_string(d.getTimePoint().date());
    if (d.isIndeterminate())
        s += " indeterminate";
    if (d.isInvalid())
        s += " invalid";
    return s;
}

// Owners 1..3: Anteil (no sign) 5, -, 7; Betrag (signed) 5, -, 7; Name A, B, A; Geburt 1990, refused, 1980.
class CombinerTest : public ::testing::Test, public RuleApiFixture {
protected:
    void SetUp() override {
        set(owner("Anteil", 1), "5");
        set(owner("Anteil", 3), "7");
        set(owner("Betrag", 1), "5");
        set(owner("Betrag", 3), "7");
        set(owner("Name", 1), "A");
        set(owner("Name", 2), "B");
        set(owner("Name", 3), "A");
        set(owner("Geburt", 1), "01.02.1990");
        // Unlike an empty row, a refused one makes an aggregate over it invalid instead of open.
        refuse(owner("Geburt", 2));
        set(owner("Geburt", 3), "05.06.1980");
    }
};

using NumberAggregate = JUXRationalNumber (RuntimeController::*)(const IterationState&,
                                                                 const FieldReferences&);

TEST_F(CombinerTest, NumberAggregatesWithTheMayBeFlags) {
    // Leaves out the value 2 at level 2, which is the owner range in these references.
    ExcludeOccurrence withoutOwner2(2, 2);
    struct Case {
        const char* name;
        NumberAggregate aggregate;
        FieldReferences refs;
        std::string expected;
    };
    // No references give a plain 0, while an empty instance gives 0 with flags. For Anteil 5, -, 7
    // the missing value can only raise the sum 12 or the maximum 7, or lower the minimum 5; Betrag
    // may be negative, so its sum is open both ways. A filtered sum is open both ways even when
    // the one row kept has a value. A first value is flagged only for empty rows before the hit:
    // from row 1 it is a plain 5, from row 2 it is 7 with a flag.
    const std::vector<Case> cases = {
        {"sum none", &RuntimeController::summe, {}, "0"},
        {"max none", &RuntimeController::maxWert, {}, "0"},
        {"min none", &RuntimeController::minWert, {}, "0"},
        {"different none", &RuntimeController::countDifferentNumbers, {}, "0"},
        {"sum all empty", &RuntimeController::summe, {fieldRef("Zahl@-2@1@1@1")}, "0 > <"},
        {"max all empty", &RuntimeController::maxWert, {fieldRef("Zahl@-2@1@1@1")}, "0 > <"},
        {"min all empty", &RuntimeController::minWert, {fieldRef("Zahl@-2@1@1@1")}, "0 > <"},
        {"different all empty",
         &RuntimeController::countDifferentNumbers,
         {fieldRef("Zahl@-2@1@1@1")},
         "0 >"},
        {"sum without sign", &RuntimeController::summe, {fieldRef("Anteil@-2@1@1-3@1")}, "12 >"},
        {"sum with sign", &RuntimeController::summe, {fieldRef("Betrag@-2@1@1-3@1")}, "12 > <"},
        {"max", &RuntimeController::maxWert, {fieldRef("Anteil@-2@1@1-3@1")}, "7 >"},
        {"min", &RuntimeController::minWert, {fieldRef("Anteil@-2@1@1-3@1")}, "5 <"},
        {"sum filtered", &RuntimeController::summe, {filtered("Anteil", 1, 3, &withoutOwner2)}, "12 > <"},
        {"sum filtered complete",
         &RuntimeController::summe,
         {filtered("Anteil", 3, 3, &withoutOwner2)},
         "7 > <"},
        {"sum cut range", &RuntimeController::summe, {fieldRef("Anteil@-2@1@1-999@1")}, "12 >"},
        {"first after empty", &RuntimeController::firstNumber, {fieldRef("Betrag@-2@1@2-3@1")}, "7 <"},
        {"first before empty", &RuntimeController::firstNumber, {fieldRef("Betrag@-2@1@1-2@1")}, "5"},
        {"first only empty", &RuntimeController::firstNumber, {fieldRef("Zahl@-2@1@1@1")}, "0 > <"},
        {"sum refused",
         &RuntimeController::summe,
         {fieldRef("Anteil@-2@1@1-3@1"), fieldRef("Geburt@-2@1@2@1")},
         "0 invalid"},
    };
    RuntimeController& c = controller();
    for (const Case& test : cases) {
        EXPECT_EQ(flags((c.*test.aggregate)(lageState(), test.refs)), test.expected) << test.name;
    }
}

// Counts the candidates it is asked about and keeps them all.
class CountingFilter : public FilterPredicate {
public:
    // Counting the calls lets a test tell a present-only walk from a full one, which gives the
    // same sum.
    bool operator()(const IterationState&) const override {
        ++calls;
        return true;
    }
    mutable int calls = 0;
};

// Without refused instances a small range is walked present-only, with the answers of the full walk (which a
// refused instance elsewhere brings back).
TEST(CombinerSmallRanges, PresentOnlyWithTheAnswersOfTheFullWalk) {
    auto fill = [](RuleApiFixture& f) {
        f.set(RuleApiFixture::owner("Anteil", 1), "5");
        f.set(RuleApiFixture::owner("Anteil", 3), "7");
        f.set(RuleApiFixture::owner("Betrag", 3), "7");
        // Owner 60 exists through its Name alone; Anteil has values in rows 1 and 3 only, so a
        // range up to 60 is mostly empty.
        f.set(RuleApiFixture::owner("Name", 60), "Z");
    };
    RuleApiFixture present;
    fill(present);
    RuleApiFixture full;
    fill(full);
    // Datum occurs in none of the references below, so refusing it changes the way of walking but
    // not the expected results.
    full.refuse(RuleApiFixture::lage("Datum"));
    struct Case {
        const char* name;
        NumberAggregate aggregate;
        FieldReferences refs;
        std::string expected;
    };
    // The flags must not depend on whether empty rows are visited: 5 and 7 in 1-60 still count as
    // "2 >", because an empty row could hold a third value.
    const std::vector<Case> cases = {
        {"sum", &RuntimeController::summe, {fieldRef("Anteil@-2@1@1-3@1")}, "12 >"},
        {"sum to 60", &RuntimeController::summe, {fieldRef("Anteil@-2@1@1-60@1")}, "12 >"},
        {"max", &RuntimeController::maxWert, {fieldRef("Anteil@-2@1@1-60@1")}, "7 >"},
        {"min", &RuntimeController::minWert, {fieldRef("Anteil@-2@1@1-60@1")}, "5 <"},
        {"first after empty", &RuntimeController::firstNumber, {fieldRef("Betrag@-2@1@2-3@1")}, "7 <"},
        {"first before empty", &RuntimeController::firstNumber, {fieldRef("Anteil@-2@1@1-2@1")}, "5"},
        {"all absent", &RuntimeController::summe, {fieldRef("Anteil@-2@1@4-9@1")}, "0 > <"},
        {"different", &RuntimeController::countDifferentNumbers, {fieldRef("Anteil@-2@1@1-60@1")}, "2 >"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(flags((present.controller().*test.aggregate)(lageState(), test.refs)), test.expected)
            << test.name;
        EXPECT_EQ(flags((full.controller().*test.aggregate)(lageState(), test.refs)), test.expected)
            << test.name;
    }
    // Two Anteil values are present, so at most four candidates may reach the filter; the full
    // walk asks about all 60.
    CountingFilter counting;
    EXPECT_EQ(flags(present.controller().summe(lageState(), {filtered("Anteil", 1, 60, &counting)})),
              "12 > <");
    EXPECT_LE(counting.calls, 4);
    // Both runs share this filter, so the count is cleared or the exact 60 below would include the
    // first run's calls.
    counting.calls = 0;
    EXPECT_EQ(flags(full.controller().summe(lageState(), {filtered("Anteil", 1, 60, &counting)})), "12 > <");
    EXPECT_EQ(counting.calls, 60);
    // A refused instance of the range is not in the index: the range is walked in full and the sum is
    // invalid.
    present.refuse(RuleApiFixture::owner("Anteil", 2));
    EXPECT_EQ(flags(present.controller().summe(lageState(), {fieldRef("Anteil@-2@1@1-3@1")})), "0 invalid");
}

TEST_F(CombinerTest, DifferentValuesCountEquivalentValuesOnce) {
    set(owner("Betrag", 4), "1");
    set(owner("Betrag", 5), "1,0");
    RuntimeController& c = controller();
    // The texts 1 and 1,0 are the same number and count once; both rows are filled, so no flag
    // appears.
    EXPECT_EQ(flags(c.countDifferentNumbers(lageState(), {fieldRef("Betrag@-2@1@4-5@1")})), "1");
    EXPECT_EQ(flags(c.countDifferentStrings(lageState(), {fieldRef("Name@-2@1@1-3@1")})), "2");
    // The wider range takes in owners without a Name, such as 4 and 5, so a further different text
    // is possible.
    EXPECT_EQ(flags(c.countDifferentStrings(lageState(), {fieldRef("Name@-2@1@1-999@1")})), "2 >");
    // The two texts differ only in a constructor flag, which neither makes a second value nor
    // reaches the result.
    NumberOfDifferentValuesCombiner<JUXString> combiner;
    combiner.add(JUXString("A", false, false), nullptr, true);
    combiner.add(JUXString("A", true, false), nullptr, true);
    EXPECT_EQ(flags(combiner.result(false)), "1");
}

TEST_F(CombinerTest, TextAndDateAggregates) {
    RuntimeController& c = controller();
    ExcludeOccurrence withoutOwner1(2, 1);
    // Without references the first text is empty and indeterminate, whereas the first date below
    // is unset without a flag.
    EXPECT_EQ(c.firstString(lageState(), {}).getText(), "");
    EXPECT_TRUE(c.firstString(lageState(), {}).isIndeterminate());
    // References are tried in list order: Zahl is empty, so the search moves on to Name, where row
    // 2 holds B.
    EXPECT_EQ(c.firstString(lageState(), {fieldRef("Zahl@-2@1@1@1"), fieldRef("Name@-2@1@2-3@1")}).getText(),
              "B");
    // In contrast to the filtered sums, leaving out a row does not flag a first value.
    JUXString filteredFirst = c.firstString(lageState(), {filtered("Name", 1, 3, &withoutOwner1)});
    EXPECT_EQ(filteredFirst.getText(), "B");
    EXPECT_FALSE(filteredFirst.isIndeterminate());

    // Naming rows 1 and 3 separately keeps the refused row 2 out. The 1990 date comes first in the
    // list, so the first date is also the maximum.
    FieldReferences births{fieldRef("Geburt@-2@1@1@1"), fieldRef("Geburt@-2@1@3@1")};
    EXPECT_EQ(dateText(c.maxDate(lageState(), births)), "19900201");
    EXPECT_EQ(dateText(c.minDate(lageState(), births)), "19800605");
    EXPECT_EQ(dateText(c.firstDate(lageState(), births)), "19900201");
    // The range includes the refused row 2, so no date is returned although rows 1 and 3 have one.
    EXPECT_EQ(dateText(c.maxDate(lageState(), {fieldRef("Geburt@-2@1@1-3@1")})), "none invalid");
    EXPECT_EQ(dateText(c.maxDate(lageState(), {})), "none");
    EXPECT_EQ(dateText(c.firstDate(lageState(), {})), "none");
    EXPECT_EQ(dateText(c.firstDate(lageState(), {fieldRef("Datum@-2@1@1@1")})), "none indeterminate");
    // The empty Datum leaves the maximum found so far in place and only marks it indeterminate.
    EXPECT_EQ(dateText(c.maxDate(lageState(), {fieldRef("Geburt@-2@1@1@1"), fieldRef("Datum@-2@1@1@1")})),
              "19900201 indeterminate");
    EXPECT_EQ(flags(c.countDifferentDates(lageState(), births)), "2");
}

TEST_F(CombinerTest, FoldingGivenCollections) {
    RuntimeController& c = controller();
    std::set<JUXRationalNumber, NumberOrder> numbers{JUXRationalNumber("3"), JUXRationalNumber("5"),
                                                     JUXRationalNumber("4")};
    EXPECT_EQ(flags(c.maxOfValues(numbers)), "5");
    EXPECT_EQ(flags(c.minOfValues(numbers)), "3");
    // An empty collection folds to a plain 0, just as an empty list of references does.
    EXPECT_EQ(flags(c.maxOfValues({})), "0");
    std::list<JUXDate> dates{
        JUXDate(boost::posix_time::ptime(boost::gregorian::date(2020, 1, 1)), false, false),
        JUXDate(boost::posix_time::ptime(boost::gregorian::date(2021, 1, 1)), false, false)};
    EXPECT_EQ(dateText(c.maxDateOfValues(dates)), "20210101");
    EXPECT_EQ(dateText(c.minDateOfValues(dates)), "20200101");
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0::ruleapi
