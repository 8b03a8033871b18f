/*
 * Exercises the controller's questions about fields: whether they are filled, how many are,
 * whether containers exist, and what text, number or date they hold. The fixture stores a few
 * filled, empty and refused fields, and each test asks the controller about them through
 * references, identifiers or names. Predicates answer in three values, while accessors return
 * value objects with flags. Filters and ranges running past the data change those answers, which
 * is why many cases repeat one question with different bounds.
 */
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarinrules_54_0::ruleapi {
namespace NUBO_TU {
namespace {

// Lage: Text "abc", Zahl empty, Datum refused. Owners 1..3: Name A, B, A; Anteil 5, -, 7; Geburt 2 refused.
class RuntimeControllerTest : public ::testing::Test, public RuleApiFixture {
protected:
    // Beyond the values listed above, Teil holds two incomplete dates: owner 1 lacks the day,
    // owner 2 day, month and year.
    void SetUp() override {
        set(lage("Text"), "abc");
        // Refusing differs from leaving a field unset, as is done with Zahl: a refused field
        // counts neither as filled nor as empty.
        refuse(lage("Datum"));
        set(owner("Name", 1), "A");
        set(owner("Name", 2), "B");
        set(owner("Name", 3), "A");
        set(owner("Anteil", 1), "5");
        set(owner("Anteil", 3), "7");
        set(owner("Geburt", 1), "01.02.1990");
        refuse(owner("Geburt", 2));
        set(owner("Teil", 1), "00.05.2020");
        set(owner("Teil", 2), "00.00.0000");
    }
};

using Predicate = ValidationResultType (RuntimeController::*)(const IterationState&,
                                                              const FieldReferences&) const;

// One row of the predicate table. The method is stored as a member pointer, so one loop can run
// predicates of the same signature and a new case needs no code of its own.
struct PredicateCase {
    // Printed when the row fails; the loop gives no other hint as to which row it was.
    const char* name;
    Predicate predicate;
    // Kept as text and parsed in the loop, since the filter has to be added to the parsed
    // reference there.
    std::vector<std::string> refs;
    // When set, each reference of the row is given the filter that leaves out owner 2.
    bool filterOwner2;
    ValidationResultType expected;
};

// Emptiness is rarely certain: an empty field makes isEmpty Unknown and not True. A refused field
// gives False for isFilled, isEmpty, isAnyEmpty and isAnyFilled alike, so none of them can stand
// in for the negation of another.
TEST_F(RuntimeControllerTest, ExistencePredicatesOnFilledEmptyRefusedAndFilteredData) {
    // An empty list has fixed answers: isFilled is True, isEmpty Unknown, isAnyEmpty and
    // isAnyFilled False. Anteil reads 5, empty, 7 over owners 1 to 3, so isFilled and the
    // contiguity check both fail on it. Name has no gap, yet contiguity up to 999 is Unknown and
    // not True. With the filter, answers that were True for Name become Unknown.
    const std::vector<PredicateCase> cases = {
        {"isFilled none", &RuntimeController::isFilled, {}, false, True},
        {"isFilled filled", &RuntimeController::isFilled, {"Text@-2@1@1@1"}, false, True},
        {"isFilled empty", &RuntimeController::isFilled, {"Zahl@-2@1@1@1"}, false, False},
        {"isFilled refused", &RuntimeController::isFilled, {"Datum@-2@1@1@1"}, false, False},
        {"isFilled filled+empty",
         &RuntimeController::isFilled,
         {"Text@-2@1@1@1", "Zahl@-2@1@1@1"},
         false,
         False},
        {"isFilled range", &RuntimeController::isFilled, {"Name@-2@1@1-3@1"}, false, True},
        {"isFilled range filtered", &RuntimeController::isFilled, {"Name@-2@1@1-3@1"}, true, Unknown},
        {"isFilled range with gap", &RuntimeController::isFilled, {"Anteil@-2@1@1-3@1"}, false, False},
        {"isFilled range with refused",
         &RuntimeController::isFilled,
         {"Geburt@-2@1@1-1@1", "Geburt@-2@1@2@1"},
         false,
         False},
        {"isEmpty none", &RuntimeController::isEmpty, {}, false, Unknown},
        {"isEmpty empty", &RuntimeController::isEmpty, {"Zahl@-2@1@1@1"}, false, Unknown},
        {"isEmpty filled", &RuntimeController::isEmpty, {"Text@-2@1@1@1"}, false, False},
        {"isEmpty refused", &RuntimeController::isEmpty, {"Datum@-2@1@1@1"}, false, False},
        {"isEmpty range", &RuntimeController::isEmpty, {"Anteil@-2@1@1-999@1"}, false, False},
        {"isAnyEmpty none", &RuntimeController::isAnyEmpty, {}, false, False},
        {"isAnyEmpty filled", &RuntimeController::isAnyEmpty, {"Name@-2@1@1-3@1"}, false, False},
        {"isAnyEmpty uncut range", &RuntimeController::isAnyEmpty, {"Name@-2@1@1-999@1"}, false, Unknown},
        {"isAnyEmpty refused only", &RuntimeController::isAnyEmpty, {"Datum@-2@1@1@1"}, false, False},
        {"isAnyFilled none", &RuntimeController::isAnyFilled, {}, false, False},
        {"isAnyFilled empty", &RuntimeController::isAnyFilled, {"Zahl@-2@1@1@1"}, false, False},
        {"isAnyFilled one", &RuntimeController::isAnyFilled, {"Zahl@-2@1@1@1", "Text@-2@1@1@1"}, false, True},
        {"isAnyFilled refused", &RuntimeController::isAnyFilled, {"Datum@-2@1@1@1"}, false, False},
        {"isAnyFilled filtered", &RuntimeController::isAnyFilled, {"Name@-2@1@1-999@1"}, true, Unknown},
        {"isAnyFilled range", &RuntimeController::isAnyFilled, {"Anteil@-2@1@1-999@1"}, false, True},
        {"isAnyFilled range without values",
         &RuntimeController::isAnyFilled,
         {"Zahl@-2@1@1-999@1", "Datum@-2@1@1-999@1"},
         false,
         False},
        {"isPartiallyFilled mixed",
         &RuntimeController::isPartiallyFilled,
         {"Text@-2@1@1@1", "Zahl@-2@1@1@1"},
         false,
         Unknown},
        {"isPartiallyFilled filled", &RuntimeController::isPartiallyFilled, {"Text@-2@1@1@1"}, false, False},
        {"isPartiallyFilled empty", &RuntimeController::isPartiallyFilled, {"Zahl@-2@1@1@1"}, false, False},
        {"isFilledMoreThanOnce single",
         &RuntimeController::isFilledMoreThanOnce,
         {"Text@-2@1@1@1"},
         false,
         False},
        {"isFilledMoreThanOnce range",
         &RuntimeController::isFilledMoreThanOnce,
         {"Name@-2@1@1-999@1"},
         false,
         True},
        {"isFilledMoreThanOnce filtered",
         &RuntimeController::isFilledMoreThanOnce,
         {"Name@-2@1@1-999@1"},
         true,
         Unknown},
        {"isFilledMoreThanOnce range without values",
         &RuntimeController::isFilledMoreThanOnce,
         {"Zahl@-2@1@1-999@1", "Anteil@-2@1@1-999@1"},
         false,
         True},
        {"isFilledMoreThanOnce two singles",
         &RuntimeController::isFilledMoreThanOnce,
         {"Name@-2@1@1@1", "Name@-2@1@2@1"},
         false,
         True},
        {"isNotFilledExactlyOnce empty",
         &RuntimeController::isNotFilledExactlyOnce,
         {"Zahl@-2@1@1@1"},
         false,
         Unknown},
        {"isNotFilledExactlyOnce once",
         &RuntimeController::isNotFilledExactlyOnce,
         {"Text@-2@1@1@1"},
         false,
         False},
        {"isNotFilledExactlyOnce thrice",
         &RuntimeController::isNotFilledExactlyOnce,
         {"Name@-2@1@1-999@1"},
         false,
         True},
        {"contiguous 1..3",
         &RuntimeController::filledOccurrencesContiguous,
         {"Name@-2@1@1-999@1"},
         false,
         Unknown},
        {"contiguous with gap",
         &RuntimeController::filledOccurrencesContiguous,
         {"Anteil@-2@1@1-999@1"},
         false,
         False},
        {"contiguous refused",
         &RuntimeController::filledOccurrencesContiguous,
         {"Geburt@-2@1@1-999@1"},
         false,
         False},
    };
    // The references receive the filter by address, so it is declared ahead of the loop and
    // outlives them.
    ExcludeOccurrence withoutOwner2(2, 2);
    RuntimeController& c = controller();
    for (const PredicateCase& test : cases) {
        FieldReferences refs;
        for (const std::string& text : test.refs) {
            FieldReference r = fieldRef(text);
            if (test.filterOwner2) {
                // The parsed reference is rebuilt through the builder, which takes over its parts
                // and then adds the kind and the filter.
                r = FieldReferenceBuilder().fromReference(r).kind(1).filter(&withoutOwner2).build();
            }
            refs.push_back(r);
        }
        // The parentheses around c.*test.predicate are required, because a call binds more tightly
        // than the member pointer operator.
        EXPECT_EQ((c.*test.predicate)(lageState(), refs), test.expected) << test.name;
    }
}

TEST_F(RuntimeControllerTest, CountFilledCarriesTheMayBeFlags) {
    RuntimeController& c = controller();
    ExcludeOccurrence withoutOwner2(2, 2);
    struct Case {
        FieldReferences refs;
        std::string expected;
    };
    // Name has three filled owners. Asked up to 999, the count gets the > mark; asked up to 3, it
    // is exact. The gap in Anteil also brings the mark. A refused Geburt turns the result into 0
    // invalid instead of counting the rest, and leaving out owner 2 by filter gives 2 with both
    // marks.
    const std::vector<Case> cases = {
        {{}, "0"},
        {{fieldRef("Name@-2@1@1-999@1")}, "3 >"},
        {{fieldRef("Name@-2@1@1-3@1")}, "3"},
        {{fieldRef("Anteil@-2@1@1-3@1")}, "2 >"},
        {{fieldRef("Geburt@-2@1@1-3@1")}, "0 invalid"},
        {{filtered("Name", 1, 3, &withoutOwner2)}, "2 > <"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(flags(c.countFilled(lageState(), test.refs)), test.expected);
    }
}

TEST_F(RuntimeControllerTest, ContainerTests) {
    RuntimeController& c = controller();
    // A default reference stands for no field in the calls that demand one.
    FieldReference unset;
    // A 0 for the second or third argument matches any occurrence or number. GW1 exists once, as
    // occurrence 1 under -2, so asking for occurrence 2 or number 3 fails while the zeros succeed.
    EXPECT_EQ(c.containerExists("GW1", 0, 0), True);
    EXPECT_EQ(c.containerExists("GW1", 1, 0), True);
    EXPECT_EQ(c.containerExists("GW1", 2, 0), False);
    EXPECT_EQ(c.containerExists("GW1", 0, -2), True);
    EXPECT_EQ(c.containerExists("GW1", 0, 3), False);
    EXPECT_EQ(c.containerExists("GW1", 1, -2), True);
    EXPECT_EQ(c.containerExists("GW2", 0, 0), False);
    // The missing occurrence is reported as Unknown and not as True; for the existing one the
    // answer is a definite False.
    EXPECT_EQ(c.isContainerMissing("GW1", 2, -2, unset), Unknown);
    EXPECT_EQ(c.isContainerMissing("GW1", 1, -2, unset), False);
    EXPECT_EQ(c.occurrencesHaveGaps("GW1", -2), False);
    // Nothing is stored under number 7, and a sequence without entries counts as having no gaps.
    EXPECT_EQ(c.occurrencesHaveGaps("GW1", 7), False);
    EXPECT_EQ(c.usbNumbersHaveGaps("GW2"), False);
    EXPECT_TRUE(c.usbIndexFieldsValid());
}

TEST_F(RuntimeControllerTest, ValueAccessors) {
    RuntimeController& c = controller();
    IterationState s = lageState();
    JUXString text = c.getString(s, fieldRef("Text@-2@1@1@1"));
    EXPECT_EQ(text.getText(), "abc");
    EXPECT_FALSE(text.isIndeterminate() || text.isInvalid());
    // Empty and refused fields both return an empty text. The flags separate them: indeterminate
    // for empty, invalid for refused.
    JUXString empty = c.getString(s, fieldRef("Zahl@-2@1@1@1"));
    EXPECT_TRUE(empty.getText().empty() && empty.isIndeterminate() && !empty.isInvalid());
    JUXString refused = c.getString(s, fieldRef("Datum@-2@1@1@1"));
    EXPECT_TRUE(refused.getText().empty() && refused.isInvalid());

    // An empty number reads as 0 and is marked as empty, so it cannot pass for an entered zero.
    // The marks depend on the field: Zahl has one of them, Betrag both.
    EXPECT_EQ(flags(c.getNumber(s, fieldRef("Zahl@-2@1@1@1"))), "0 > empty");
    EXPECT_EQ(flags(c.getNumber(s, fieldRef("Betrag@-2@1@2@1"))), "0 > < empty");
    EXPECT_EQ(flags(c.getNumber(s, fieldRef("Anteil@-2@1@1@1"))), "5");
    EXPECT_EQ(flags(c.getNumber(s, fieldRef("Datum@-2@1@1@1"))), "0 invalid empty");

    JUXDate birth = c.getDate(s, fieldRef("Geburt@-2@1@1@1"));
    EXPECT_EQ(birth.getTimePoint(), boost::posix_time::ptime(boost::gregorian::date(1990, 2, 1)));
    EXPECT_FALSE(birth.isIndeterminate() || birth.isInvalid());
    // Owner 3 has no birth date and owner 2 a refused one. Neither yields a value, but the first
    // is indeterminate and the second invalid.
    JUXDate absent = c.getDate(s, fieldRef("Geburt@-2@1@3@1"));
    EXPECT_TRUE(!absent.hasValue() && absent.isIndeterminate() && !absent.isInvalid());
    JUXDate refusedDate = c.getDate(s, fieldRef("Geburt@-2@1@2@1"));
    EXPECT_TRUE(!refusedDate.hasValue() && refusedDate.isInvalid());
    // The unknown day in 00.05.2020 is read as the first of the month, whereas the unknown year in
    // the next case makes the date invalid.
    JUXDate partly = c.getDate(s, fieldRef("Teil@-2@1@1@1"));
    EXPECT_EQ(partly.getTimePoint(), boost::posix_time::ptime(boost::gregorian::date(2020, 5, 1)));
    JUXDate unknownYear = c.getDate(s, fieldRef("Teil@-2@1@2@1"));
    EXPECT_TRUE(!unknownYear.hasValue() && unknownYear.isInvalid());
    // Text that is no date leaves both flags clear, so a caller must ask hasValue() before using
    // the time point.
    JUXDate textAsDate = c.getDate(s, fieldRef("Text@-2@1@1@1"));
    EXPECT_TRUE(!textAsDate.hasValue() && !textAsDate.isInvalid() && !textAsDate.isIndeterminate());

    EXPECT_EQ(c.valueTextAt(owner("Name", 2)), "B");
    // This accessor returns bare text without flags, so a refused field looks just like an empty
    // one. Use getString where the difference matters.
    EXPECT_EQ(c.valueTextAt(lage("Datum")), "");
    // The answer is 1 although the reference points at owner 3, so this is not a way to get the
    // owner's number.
    EXPECT_EQ(flags(c.occurrenceNumber(s, fieldRef("Name@-2@1@3@1"))), "1");
    EXPECT_EQ(flags(c.firstOccurrenceNumber(s, fieldRef("Name@-2@1@3@1"))), "1");
    EXPECT_EQ(flags(c.firstOccurrenceNumber(s, fieldRef("Zahl@-2@1@1@1"))), "0 invalid");
    EXPECT_FALSE(c.isNumberField("Text"));
    // An unknown field name is answered with false and does not throw.
    EXPECT_FALSE(c.isNumberField("Unbekannt"));
}

TEST_F(RuntimeControllerTest, SubstringsAndLengths) {
    set(owner("Name", 4), "12345");
    set(owner("Name", 5), "1a3");
    set(owner("Name", 6), "Grüße");
    RuntimeController& c = controller();
    struct Case {
        int occurrence, from, to;
        std::string text;
        std::string number;
    };
    // The start is included and the end is not: 1 to 3 of 12345 gives 23. An end past the text
    // gives an empty result instead of a shortened one, as do a negative start and an end before
    // the start. Positions count characters, so 2 to 4 of Grüße gives üß. Text that is not a
    // number converts to a plain 0.
    const std::vector<Case> cases = {
        {4, 0, 7, "", "0"},   {4, 1, 3, "23", "23"}, {4, 0, 5, "12345", "12345"}, {5, 0, 3, "1a3", "0"},
        {6, 2, 4, "üß", "0"}, {6, 3, 1, "", "0"},    {6, -1, 2, "", "0"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(c.substring(owner("Name", test.occurrence), test.from, test.to).getText(), test.text);
        EXPECT_EQ(flags(c.substringAsNumber(owner("Name", test.occurrence), test.from, test.to)),
                  test.number);
    }
    // A field without a value gives 0 with the > mark, which sets it apart from the plain 0 for
    // text that is no number.
    EXPECT_EQ(flags(c.substringAsNumber(owner("Name", 7), 0, 1)), "0 >");
    EXPECT_TRUE(c.substring(lage("Datum"), 0, 1).isInvalid());
    // The length is 5 characters, although ü and ß take two bytes each in UTF-8 and the stored
    // text would then be 7 bytes long.
    EXPECT_EQ(flags(c.textLength(lageState(), fieldRef("Name@-2@1@6@1"))), "5");
    EXPECT_EQ(flags(c.textLength(lageState(), fieldRef("Zahl@-2@1@1@1"))), "0 >");
}

TEST_F(RuntimeControllerTest, KnownAndEmptyValueTests) {
    RuntimeController& c = controller();
    EXPECT_EQ(c.hasKnownValue(JUXString("x", false, false)), True);
    EXPECT_EQ(c.hasKnownValue(EMPTY_FIELD_STRING), False);
    // The invalid number does carry a 0, but that is not a known value. The test accepts numbers
    // as well as texts.
    EXPECT_EQ(c.hasKnownValue(INVALID_NUMBER), False);
    // Three kinds of empty text get three answers: an empty field is Unknown, an empty text
    // without flags is True, and a refused one is False.
    EXPECT_EQ(c.isValueEmpty(EMPTY_FIELD_STRING), Unknown);
    EXPECT_EQ(c.isValueEmpty(JUXString("", false, false)), True);
    EXPECT_EQ(c.isValueEmpty(INVALID_STRING), False);
    EXPECT_EQ(c.isValueEmpty(JUXString("x", false, false)), False);
}

TEST_F(RuntimeControllerTest, RunServices) {
    RuntimeController& c = controller();
    // Owners 1 to 3 make 3 the highest occurrence at level 1. Level 7, which no field here
    // reaches, gives 1 and not 0.
    EXPECT_EQ(c.getMaxOccurrence(1), 3);
    EXPECT_EQ(c.getMaxOccurrence(0), 1);
    EXPECT_EQ(c.getMaxOccurrence(7), 1);
    EXPECT_EQ(c.getMaxLastIndex(), 1);
    // Comparing addresses proves that the controller works on the fixture's own store and not on a
    // copy.
    EXPECT_EQ(&c.getDataStore(), &store);
    EXPECT_EQ(c.startTiming(), 0);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0::ruleapi
