/*
 * Checks how RuntimeController compares form values with literals, value sets, other references,
 * tables and sibling repetitions. A fixture stores or refuses field values; a test then hands
 * field references and an IterationState to the controller and compares the answer, which is True,
 * False or Unknown. The positive and negative forms of a check are not negations of each other: a
 * single empty or refused field makes both answer False. The repetition tests also carry one
 * RepetitionNotUniqueErrorCache from call to call, so later answers can draw on what an earlier
 * call stored.
 */
#include "testsupport/RuleApiTestSupport.h"

#include "rules/meta/TableCache.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/RepetitionNotUniqueErrorCache.h"

#include <gtest/gtest.h>

namespace quarinrules_54_0::ruleapi {
namespace NUBO_TU {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;

// Both flags false give a plain value. Tests that need a flagged string call the JUXString
// constructor directly.
JUXString text(const std::string& t) { return JUXString(t, false, false); }

// Owners: Name 2, 3, 01, -, 2; Lage: Text a, Zahl empty, Datum refused.
class ValueListTestsTest : public ::testing::Test, public RuleApiFixture {
protected:
    // Owner 5 repeats the value of owner 1. RepeatedValues and the comparisons between references
    // depend on that pair, so changing either value alters several expectations.
    void SetUp() override {
        set(lage("Text"), "a");
        refuse(lage("Datum"));
        set(owner("Name", 1), "2");
        set(owner("Name", 2), "3");
        set(owner("Name", 3), "01");
        set(owner("Name", 5), "2");
    }
    // The occurrence sits in the second to last position of the reference. Other tests put a range
    // such as 1-2 there to address several owners at once.
    FieldReference name(int occurrence) { return fieldRef("Name@-2@1@" + std::to_string(occurrence) + "@1"); }
};

TEST_F(ValueListTestsTest, LiteralSets) {
    RuntimeController& c = controller();
    IterationState s = lageState();
    // Both expected answers are listed because one does not follow from the other: the empty and
    // the refused field give False twice.
    struct Case {
        FieldReference field;
        ValidationResultType oneOf, noneOf;
    };
    const std::vector<Case> cases = {
        {name(1), True, False},                      // 2 is a literal
        {name(2), False, True},                      // 3 is none
        {name(3), False, True},                      // 01 is not the literal 1
        {name(4), False, False},                     // empty
        {fieldRef("Datum@-2@1@1@1"), False, False},  // refused
    };
    for (const Case& test : cases) {
        EXPECT_EQ(c.isOneOf(s, test.field, "1", "2"), test.oneOf);
        EXPECT_EQ(c.isNoneOf(s, test.field, "1", "2"), test.noneOf);
    }
    // Duplicate literals collapse, so three arguments leave two elements.
    EXPECT_EQ(makeValueSet("1", "1", "2").size(), 2u);
    // The same call also takes ten literals; owner 2 holds 3, which is the third of them.
    EXPECT_EQ(c.isOneOf(s, name(2), "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"), True);
}

TEST_F(ValueListTestsTest, ValueListsWithFlaggedElements) {
    RuntimeController& c = controller();
    IterationState s = lageState();
    std::set<JUXString> plain{text("1"), text("2")};
    // Neither 1 nor a flagged element settles the check for the value 3. With this set the answer
    // is Unknown, while invalidFirst gives False, so which flag is set on the elements matters and
    // not just that one is flagged.
    std::set<JUXString> indeterminateLast{text("1"), JUXString("x", true, false),
                                          JUXString("y", false, true)};
    std::set<JUXString> invalidFirst{JUXString("0", false, true), JUXString("x", true, false)};
    EXPECT_EQ(c.isNotInValueList(s, name(2), plain), True);
    EXPECT_EQ(c.isNotInValueList(s, name(1), plain), False);
    // An empty field is not reported as missing from the list; it gives False here and for
    // isInValueList as well.
    EXPECT_EQ(c.isNotInValueList(s, name(4), plain), False);
    EXPECT_EQ(c.isNotInValueList(s, name(2), indeterminateLast), Unknown);
    EXPECT_EQ(c.isNotInValueList(s, name(2), invalidFirst), False);
    EXPECT_EQ(c.isInValueList(s, name(4), plain), False);
    EXPECT_EQ(c.isInValueList(s, name(1), invalidFirst), False);

    // The numeric checks follow the same pattern: 2 is listed, 3 is not, and the empty owner 4
    // gives False in both directions.
    RuntimeController::NumberSet numbers{JUXRationalNumber("2"), JUXRationalNumber("4")};
    EXPECT_EQ(c.isNumberInValueList(s, name(1), numbers), True);
    EXPECT_EQ(c.isNumberInValueList(s, name(2), numbers), False);
    EXPECT_EQ(c.isNumberInValueList(s, name(4), numbers), False);
    EXPECT_EQ(c.isNumberNotInValueList(s, name(2), numbers), True);
    EXPECT_EQ(c.isNumberNotInValueList(s, name(1), numbers), False);
    EXPECT_EQ(c.isNumberNotInValueList(s, name(4), numbers), False);
    // The value 3 differs from the plain 4, but the flagged 9 keeps the check from being certain,
    // hence Unknown instead of True.
    RuntimeController::NumberSet flagged{JUXRationalNumber("4"),
                                         JUXRationalNumber(9, false, true, false, false)};
    EXPECT_EQ(c.isNumberNotInValueList(s, name(2), flagged), Unknown);
}

TEST_F(ValueListTestsTest, Comparisons) {
    RuntimeController& c = controller();
    // An empty field compares as False, and so does an invalid right-hand side below, whatever the
    // other operand holds.
    EXPECT_EQ(c.compareString(3, EMPTY_FIELD_STRING, "1"), False);
    EXPECT_EQ(c.compareString(3, text("1"), "1"), True);
    EXPECT_EQ(c.compareString(1, text("1"), "2"), True);
    EXPECT_EQ(c.compareString(3, "1", INVALID_STRING), False);
    // Code 0 is rejected for strings with an exception, although compareNumbers accepts the same
    // code at the end of this test.
    EXPECT_THROW(c.compareString(0, text("a"), "b"), std::runtime_error);
    EXPECT_EQ(c.compareStrings(3, text("x"), text("x")), True);
    EXPECT_EQ(c.compareStrings(3, text("x"), EMPTY_FIELD_STRING), False);
    EXPECT_EQ(c.compareStringValues(3, "", ""), False);

    // Code 12 holds when the text does not match and code 3 when it does. The whole text has to
    // match: 12345 contains four digits in a row but still counts as no match.
    EXPECT_EQ(c.matchesPattern(12, text("12345"), "[0-9]{4}"), True);
    EXPECT_EQ(c.matchesPattern(3, text("12345"), "[0-9]{4}"), False);
    EXPECT_EQ(c.matchesPattern(3, text("1234"), "[0-9]{4}"), True);
    // An empty field gives False under both codes, so the negative form does not treat it as a
    // mismatch.
    EXPECT_EQ(c.matchesPattern(12, EMPTY_FIELD_STRING, "[0-9]{4}"), False);
    EXPECT_EQ(c.matchesPattern(3, EMPTY_FIELD_STRING, "[0-9]{4}"), False);

    JUXDate early(ptime(date(2020, 1, 1)), false, false);
    JUXDate late(ptime(date(2021, 1, 1)), false, false);
    // The constant INDETERMINATE_DATE gives False, whereas a real time point with the first flag
    // set gives Unknown two lines further down. The second flag gives False again.
    EXPECT_EQ(c.compareDates(2, INDETERMINATE_DATE, late), False);
    EXPECT_EQ(c.compareDates(2, early, late), True);
    EXPECT_EQ(c.compareDates(2, JUXDate(early.getTimePoint(), true, false), late), Unknown);
    EXPECT_EQ(c.compareDates(2, JUXDate(early.getTimePoint(), false, true), late), False);
    EXPECT_EQ(c.compareNumbers(0, JUXRationalNumber("2"), JUXRationalNumber("1")), True);
}

TEST_F(ValueListTestsTest, ValuesAgainstSetsAndOtherReferences) {
    RuntimeController& c = controller();
    IterationState s = lageState();
    // Owners 1 and 2 hold 2 and 3, both filled. The wider range below also takes in owner 4 and
    // the many owners that were never set.
    FieldReference owners12 = fieldRef("Name@-2@1@1-2@1");
    FieldReference allOwners = fieldRef("Name@-2@1@1-999@1");
    EXPECT_EQ(c.allValuesInSets(s, {owners12}, {"2", "3"}), True);
    EXPECT_EQ(c.allValuesInSets(s, {owners12}, {"2"}), False);
    // The set covers each filled owner (2, 3, 01, 2), yet the unfilled ones in the range keep the
    // answer at Unknown instead of True.
    EXPECT_EQ(c.allValuesInSets(s, {allOwners}, {"2", "3", "01"}), Unknown);
    EXPECT_EQ(c.allValuesInSets(s, {fieldRef("Datum@-2@1@1@1")}, {"2"}), False);
    // One hit settles an "any" check, so the unfilled owners do not matter here. Without a hit the
    // answer is False, not Unknown.
    EXPECT_EQ(c.anyValueInSets(s, {allOwners}, {"3"}), True);
    EXPECT_EQ(c.anyValueInSets(s, {allOwners}, {"9"}), False);
    // With no sets given there is nothing to hit, so the answer is False and no exception is
    // thrown.
    EXPECT_EQ(c.anyValueInSets(s, {allOwners}, {}), False);
    EXPECT_EQ(c.anyValueInSets(s, {name(1)}, {"2"}), True);
    // Owner 2 holds 3, which is outside the set. Once 3 is added on the next line, no such value
    // is left.
    EXPECT_EQ(c.anyValueNotInSets(s, {owners12}, {"2"}), True);
    EXPECT_EQ(c.anyValueNotInSets(s, {owners12}, {"2", "3"}), False);
    // The allowed values come from the second list of references: owner 5 holds 2, which owner 1
    // holds too. Owner 3 fails because 01 is compared as text.
    EXPECT_EQ(c.allValuesAmong(s, {name(5)}, {owners12}), True);
    EXPECT_EQ(c.allValuesAmong(s, {name(3)}, {owners12}), False);
    EXPECT_EQ(c.anyValueAmong(s, {owners12}, {name(5)}), True);
    EXPECT_EQ(c.anyValueNotAmong(s, {name(3)}, {owners12}), True);
    // An empty field does not count as a value outside the others, so this is False.
    EXPECT_EQ(c.anyValueNotAmong(s, {name(4)}, {owners12}), False);
    EXPECT_TRUE(c.allUnfilled(s, {name(4), fieldRef("Zahl@-2@1@1@1")}));
    EXPECT_FALSE(c.allUnfilled(s, {allOwners}));
    // An empty list of references is an error, unlike the empty list of sets above.
    EXPECT_THROW(c.allValuesInSets(s, {}, {"1"}), std::out_of_range);
}

// Keeps every candidate and counts them.
class CountingCandidates : public FilterPredicate {
public:
    // Counts each call, so a test can tell how many candidates the controller really looked at.
    bool operator()(const IterationState&) const override {
        ++calls;
        return true;
    }
    // Mutable because operator() is const and still has to count.
    mutable int calls = 0;
};

TEST_F(ValueListTestsTest, RepeatedValues) {
    RuntimeController& c = controller();
    IterationState s = lageState();
    set(owner("Name", 6), "a");
    set(owner("Name", 7), "A");
    set(owner("Name", 8), "a");
    // Case matters: a and A are different values. Only owner 8 brings a second a into the range.
    EXPECT_EQ(c.hasRepeatedValues(s, {fieldRef("Name@-2@1@6-7@1")}), False);
    EXPECT_EQ(c.hasRepeatedValues(s, {fieldRef("Name@-2@1@6-8@1")}), True);
    ExcludeOccurrence withoutOwner7(2, 7);
    // Owners 6 and 8 both hold a and remain after the filter, but a filtered reference gives
    // Unknown here instead of True.
    EXPECT_EQ(c.hasRepeatedValues(s, {filtered("Name", 6, 8, &withoutOwner7)}), Unknown);
    // Values are pooled over all references passed in, so owners 1 and 5 clash although each
    // reference names one owner.
    EXPECT_EQ(c.hasRepeatedValues(s, {name(1), name(5)}), True);
    EXPECT_EQ(c.hasRepeatedValues(s, {name(1), name(2)}), False);
}

// Over a large range only the filled instances are visited, refused ones skipped as before.
TEST_F(ValueListTestsTest, RepeatedValuesOverALargeRange) {
    set(owner("Name", 17), "x");
    set(owner("Name", 905), "x");
    refuse(owner("Name", 400));
    CountingCandidates counting;
    RuntimeController& c = controller();
    IterationState s = lageState();
    // Besides the two x values, owners 1 and 5 also repeat 2 within this range.
    EXPECT_EQ(c.hasRepeatedValues(s, {fieldRef("Name@-2@1@1-999@1")}), True);
    // Starting at 18 leaves out owner 17, so x occurs once. The refused owner 400 does not disturb
    // the answer.
    EXPECT_EQ(c.hasRepeatedValues(s, {fieldRef("Name@-2@1@18-999@1")}), False);
    // The predicate keeps every candidate, yet the answer is still Unknown, so it is not the
    // removal of an owner that causes it.
    EXPECT_EQ(c.hasRepeatedValues(s, {filtered("Name", 1, 999, &counting)}), Unknown);
    // Six owners are filled (1, 2, 3, 5, 17, 905) and one is refused, so a limit of 20 leaves room
    // while a walk over all 999 would fail.
    EXPECT_LE(counting.calls, 20);
}

TEST_F(ValueListTestsTest, TablesOfBothFamilies) {
    RuntimeController& c = controller();
    IterationState s = lageState();
    FieldReferences field{name(1)};
    // A field without a table lists nothing for any key.
    EXPECT_EQ(c.isInTable(s, field, {text("BY")}), False);
    EXPECT_EQ(c.isNotInTable(s, field, {text("BY")}), True);
    // One bad key is enough to make both checks False, even though the first key is a good one.
    for (const JUXString& badKey :
         {EMPTY_FIELD_STRING, INVALID_STRING, text(""), JUXString("BY", true, false)}) {
        EXPECT_EQ(c.isInTable(s, field, {text("BY"), badKey}), False);
        EXPECT_EQ(c.isNotInTable(s, field, {text("BY"), badKey}), False);
    }
    EXPECT_EQ(c.isInTable(s, {name(4)}, {text("BY")}), False);
    EXPECT_EQ(c.isNotInTable(s, {name(4)}, {text("BY")}), False);
    EXPECT_EQ(c.isNotInTable(s, {fieldRef("Datum@-2@1@1@1")}, {text("BY")}), False);
    // Unlike isInTable, isInTable2 answers True for a value that is not listed. Its second key
    // comes from a reference, and if that field is empty the answer is False.
    EXPECT_EQ(c.isInTable2(s, field, "BY", name(2)), True);
    EXPECT_EQ(c.isInTable2(s, field, "BY", name(4)), False);
    // The variants with three key references follow their names again: nothing is listed, so
    // isNotInTable3 is True and isInTable3 is False. An empty key field gives False.
    EXPECT_EQ(c.isNotInTable3(s, field, name(1), name(2), name(3)), True);
    EXPECT_EQ(c.isNotInTable3(s, field, name(1), name(4), name(3)), False);
    EXPECT_EQ(c.isInTable3(s, field, name(1), name(2), name(3)), False);
    EXPECT_THROW(c.isNotInTable(s, {}, {text("BY")}), std::out_of_range);
}

// A table-backed enumeration: Gemeinde listed under (Bundesland, Kreis).
class TableTest : public ::testing::Test {
protected:
    // The table is stored by column, and a row is the same position in each list: position 0 is
    // BY, Schwaben, Augsburg. A new row needs an entry in all three columns.
    void SetUp() override {
        cache.tabellen["gemeinden"] = {{"Bundesland", {"BY", "BY", "NI"}},
                                       {"Kreis", {"Schwaben", "Oberbayern", "Region"}},
                                       {"Gemeinde", {"Augsburg", "Muenchen", "Hannover"}}};
    }
    void addFields(RuleApiFixture& data) {
        // The key columns are listed in the order in which the test passes its keys, land before
        // kreis. The array is static, so it outlives this function.
        static const char* const categories[] = {"Bundesland", "Kreis", nullptr};
        FormatDatenTabellenEnumeration record{"Die Gemeinde ist nicht bekannt.", "gemeinden", "Gemeinde",
                                              categories};
        data.form.addField("Gemeinde", "/GW1/Lage/Gemeinde", {1, 1, 1}).format =
            std::make_unique<FormatDefinitionString>(record, cache);
        data.form.addField("Land", "/GW1/Lage/Land", {1, 1, 1});
        data.form.addField("Kreis", "/GW1/Lage/Kreis", {1, 1, 1});
    }
    // Belongs to the fixture, so it outlives the forms built inside the test whose format is
    // constructed with it.
    ITableCache cache{nullptr};
};

TEST_F(TableTest, ListedUnlistedAndEmptyValuesForBothFamilies) {
    struct Case {
        std::string land, kreis, gemeinde;
        ValidationResultType inTable, notInTable;
    };
    // Hannover is in the table, but under other keys, and augsburg differs only in case; both
    // count as not listed. An empty key or value gives False for both checks.
    const std::vector<Case> cases = {
        {"BY", "Schwaben", "Augsburg", True, False}, {"BY", "Oberbayern", "Muenchen", True, False},
        {"BY", "Schwaben", "Hannover", False, True}, {"BY", "Schwaben", "augsburg", False, True},
        {"XX", "Schwaben", "Augsburg", False, True}, {"BY", "", "Augsburg", False, False},
        {"BY", "Schwaben", "", False, False},
    };
    for (const Case& test : cases) {
        // A new form for each case, so that no value from the previous case stays behind in a
        // field that should be empty.
        RuleApiFixture data;
        addFields(data);
        if (!test.land.empty())
            data.set(RuleApiFixture::lage("Land"), test.land);
        if (!test.kreis.empty())
            data.set(RuleApiFixture::lage("Kreis"), test.kreis);
        if (!test.gemeinde.empty())
            data.set(RuleApiFixture::lage("Gemeinde"), test.gemeinde);
        RuntimeController& c = data.controller();
        IterationState s = lageState();
        FieldReferences field{fieldRef("Gemeinde@-2@1@1@1")};
        FieldReference land = fieldRef("Land@-2@1@1@1");
        FieldReference kreis = fieldRef("Kreis@-2@1@1@1");
        std::vector<JUXString> keys{c.getStringValueOf(land, s), c.getStringValueOf(kreis, s)};
        std::string label = test.land + "/" + test.kreis + "/" + test.gemeinde;
        EXPECT_EQ(c.isInTable(s, field, keys), test.inTable) << label;
        EXPECT_EQ(c.isNotInTable(s, field, keys), test.notInTable) << label;
        // isInTable2 gets the literal BY as its first key, so only cases with that land are
        // comparable. Its answer equals that of isNotInTable.
        if (test.land == "BY") {
            EXPECT_EQ(c.isInTable2(s, field, "BY", kreis), test.notInTable) << label;
        }
    }
}

class RepetitionTest : public ::testing::Test, public RuleApiFixture {};

TEST_F(RepetitionTest, GroupsClashOnEqualKeysAndAgreeingEmptyFields) {
    // Owners 1..8 as repetitions keyed by Name and Anteil; owner 9 has a refused key field.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"A", "1"}, {"B", "1"}, {"A", "1"}, {"C", ""}, {"C", ""}, {"", ""}, {"", ""}, {"A", "2"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int occurrence = static_cast<int>(i) + 1;
        if (!rows[i].first.empty())
            set(owner("Name", occurrence), rows[i].first);
        if (!rows[i].second.empty())
            set(owner("Anteil", occurrence), rows[i].second);
    }
    refuse(owner("Name", 9));
    set(owner("Anteil", 9), "1");
    RuntimeController& c = controller();
    // These references name no fixed owner; the state passed with each call selects the
    // repetition.
    FieldReferences keys{fieldRef("Name@-2@1@e@1"), fieldRef("Anteil@-2@1@e@1")};
    RepetitionNotUniqueErrorCache cache;
    // Owners 1 and 3 share A/1. Owners 4 and 5 share C and are both empty in Anteil, which counts
    // as agreement. Owners 6 and 7 are wholly empty and do not clash, owner 8 differs in Anteil,
    // and the refused owner 9 is not marked.
    const std::vector<ValidationResultType> expected = {True,  False, True,  True, True,
                                                        False, False, False, False};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        int occurrence = static_cast<int>(i) + 1;
        EXPECT_EQ(c.isRepetitionNotUnique(ownerState(occurrence), keys, {2}, cache, -1), expected[i])
            << "owner " << occurrence;
    }
    EXPECT_TRUE(cache.isFilled());

    // Each part of a key is a text and whether it is filled. Equal keys with an empty part compare
    // as Unknown, although such repetitions are marked True above. Wholly empty keys, or a key
    // without parts, give False.
    RepetitionKey a{{{"A", true}, {"", false}}, {}};
    RepetitionKey b{{{"A", true}, {"", false}}, {}};
    RepetitionKey none{{{"", false}, {"", false}}, {}};
    EXPECT_EQ(c.compareRepetitionKeys(a, b), Unknown);
    EXPECT_EQ(c.compareRepetitionKeys(none, none), False);
    EXPECT_EQ(c.compareRepetitionKeys(a, RepetitionKey()), False);
}

TEST_F(RepetitionTest, OneFillServesEveryRepetitionOfALargeGroup) {
    // 99,999 rows; rows 2k-1 and 2k share their key, the last row is alone.
    const int rows = 99999;
    // Integer division pairs the rows: 1 and 2 give 1, 3 and 4 give 2, and row 99999 alone gives
    // 50000.
    for (int i = 1; i <= rows; ++i) {
        set(owner("Name", i), std::to_string((i + 1) / 2));
    }
    RuntimeController& c = controller();
    FieldReferences keys{fieldRef("Name@-2@1@e@1")};
    RepetitionNotUniqueErrorCache cache;
    int marked = 0;
    for (int i = 1; i <= rows; ++i) {
        // The comparison is evaluated first, so each True answer adds one.
        marked += c.isRepetitionNotUnique(ownerState(i), keys, {2}, cache, -1) == True;
    }
    EXPECT_EQ(marked, rows - 1);
    EXPECT_EQ(c.isRepetitionNotUnique(ownerState(rows), keys, {2}, cache, -1), False);
    // Row 1 has an entry in the cache, but its partner list is empty even though row 2 shares its
    // key.
    EXPECT_EQ(cache.partnersOf(ownerState(1).indices())->size(), 0u);
}

// A field whose format is exactly the number format compares its values as numbers.
TEST_F(RepetitionTest, NumberFieldsCompareByValue) {
    // The members are set by position, so their order must match the struct.
    FormatDatenZahl record{false, true, false, 10, 1, 1, -1, -1, -1, -1, false, nullptr, nullptr};
    form.addField("Menge", "/GW1/Eigentuemer/Menge", {1, 999, 1}).format =
        std::make_unique<FormatDefinitionZahl>(record);
    set(owner("Menge", 1), "1");
    set(owner("Menge", 2), "1.0");
    set(owner("Menge", 3), "2");
    set(owner("Name", 1), "1");
    set(owner("Name", 2), "1.0");
    RuntimeController& c = controller();
    IterationState s = lageState();
    EXPECT_TRUE(c.isNumberField("Menge"));
    EXPECT_FALSE(c.isNumberField("Anteil"));
    // As numbers 1 and 1.0 are equal; the Name field holds the same texts and sees two different
    // values.
    EXPECT_EQ(c.hasRepeatedValues(s, {fieldRef("Menge@-2@1@1-2@1")}), True);
    EXPECT_EQ(c.hasRepeatedValues(s, {fieldRef("Name@-2@1@1-2@1")}), False);
    EXPECT_EQ(c.allValuesInSets(s, {fieldRef("Menge@-2@1@1-2@1")}, {"1"}), True);
    EXPECT_EQ(c.allValuesInSets(s, {fieldRef("Name@-2@1@1-2@1")}, {"1"}), False);
    // The literals are compared as numbers too, so 2.0 covers the stored 2 and no value is left
    // outside.
    EXPECT_EQ(c.anyValueNotInSets(s, {fieldRef("Menge@-2@1@1-3@1")}, {"1", "2.0"}), False);
    RepetitionNotUniqueErrorCache cache;
    FieldReferences keys{fieldRef("Menge@-2@1@e@1")};
    // Repetition keys use the numeric value as well, so owner 2 with 1.0 clashes with owner 1.
    EXPECT_EQ(c.isRepetitionNotUnique(ownerState(2), keys, {2}, cache, -1), True);
    EXPECT_EQ(c.isRepetitionNotUnique(ownerState(3), keys, {2}, cache, -1), False);
    EXPECT_EQ(flags(c.countEqualNumber(s, JUXRationalNumber("1"), {fieldRef("Menge@-2@1@1-3@1")})), "2");
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0::ruleapi
