/*
 * Drives the data store through its public calls: a test fills it with values addressed by field
 * name, indices and lfd, then asks for values, maxima, validity or key matches. The form supplies
 * the metadata that turns names into paths and tells which field is the key of a repeated group.
 * Keys let an identifier name an occurrence by the key's value instead of its number, so many
 * tests store the key field and its neighbour under the same occurrence. The last tests use the
 * key table directly, without a store.
 */
#include <gtest/gtest.h>

#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/IApplikationsBed.h"
#include "rules/runtime/IterationSpace.h"
#include "rules/runtime/RtDataStore.h"
#include "testsupport/RuntimeTestForm.h"

namespace quarinrules_54_0 {
namespace NUBO_TU {
namespace {

using testform::TestFeld;
using testform::TestForm;

// The arrays are parallel and end with nullptr: code "02" has the label "Zwei" and, as there is a
// single column, the text "B".
const char* const kCodes[] = {"01", "02", nullptr};
const char* const kLabels[] = {"Eins", "Zwei", nullptr};
const char* const kColumns[] = {"Kurz", nullptr};
const char* const kColumnTexts[] = {"A", "B", nullptr};
const char* const kRoles[] = {"1", "2", "3", "5", "10", nullptr};

// GW1 with the keyed group Eigentuemer (key field Beteiligter, default key "1") and Lage with an enumeration;
// GW3 with the repeated group Flurstueck.
struct Form : TestForm {
    explicit Form(bool mandatoryKey = false) {
        addContainer("/GW1", {1});
        addContainer("/GW1/Lage", {1, 1});
        addContainer("/GW1/Eigentuemer", {1, 999});
        addContainer("/GW3", {1});
        addContainer("/GW3/Flurstueck", {1, 9999});
        addField("E1", "/GW1/Lage/E1", {1, 1, 1}).format = std::make_unique<FormatDefinitionString>(
            FormatDatenEnumeration{"", kCodes, kLabels, kColumns, kColumnTexts, ""});
        // The index maxima of a field are those of its container plus one position for the field
        // itself: {1, 999} becomes {1, 999, 1}.
        TestFeld& key = addField("Beteiligter", "/GW1/Eigentuemer/Beteiligter", {1, 999, 1});
        key.format = std::make_unique<FormatDefinitionString>(
            FormatDatenEnumeration{"", kRoles, nullptr, nullptr, nullptr, "1"});
        key.mandatory = mandatoryKey;
        // Makes Beteiligter the key of its group; the resolution of keys to occurrences in the
        // tests below rests on this.
        makeIndexField("Beteiligter");
        addField("E7404511", "/GW1/Eigentuemer/E7404511", {1, 999, 1});
        addField("E3", "/GW3/Flurstueck/E3", {1, 9999, 1});
        addField("R1", "/GW3/R1", {1, 99});
    }
};

TEST(RtDataStoreTest, MaxOccurrences) {
    Form form;
    RtDataStore store(&form, nullptr, nullptr);
    // An empty store answers 1 for these positions, not 0.
    EXPECT_EQ(store.getMaxOccurrence(0), 1);
    EXPECT_EQ(store.getMaxOccurrence(5), 1);
    store.setValue(RtInternalIdentifier("R1", {2, 3}, -2), "x", "x");
    EXPECT_EQ(store.getMaxOccurrence(0), 2);
    // The second index of R1 is 3, yet position 1 stays at 1: the last index is a repetition and
    // is counted by getMaxRepetition instead.
    EXPECT_EQ(store.getMaxOccurrence(1), 1);
    EXPECT_EQ(store.getMaxRepetition(), 3);
    ASSERT_NE(store.findRepetitionTable("R1"), nullptr);
    // A table maps the lfd and all indices but the last to the highest last index, so {2, 3} with
    // lfd -2 gives {-2, 2} -> 3.
    EXPECT_EQ(store.findRepetitionTable("R1")->at({-2, 2}), 3);
    store.setValue(RtInternalIdentifier("E3", {1, 17, 1}, 4), "y", "y");
    // Here position 0 is the lfd, unlike in getMaxOccurrence, where it is the first index. The
    // identifier stored last reads as {4, 1, 17, 1}, so position 0 gives 4 and position 2 gives
    // 17.
    EXPECT_EQ(store.maxOccurrenceAt(0), 4);
    EXPECT_EQ(store.maxOccurrenceAt(2), 17);
    // The last index of E3 is 1, so the maximum of 3 set by R1 stands.
    EXPECT_EQ(store.getMaxRepetition(), 3);
    EXPECT_TRUE(store.hasContainerOccurrences("GW3"));
    EXPECT_FALSE(store.hasContainerOccurrences("GW1"));
    EXPECT_EQ(store.countContainerOccurrences("GW3", 4), 1);
    EXPECT_EQ(store.countContainerOccurrences("GW3", 5), 0);
    EXPECT_EQ(store.maxContainerLfd({"GW1", "GW3"}), 4);
    // The instance index stores the lfd in front of the indices.
    EXPECT_TRUE(store.getInstanceIndex()->contains({4, 1, 17, 1}));
    EXPECT_EQ(store.dataSetCount(), 0);
}

// The repetition tables are built when first asked for; values stored afterwards show in the next answer.
TEST(RtDataStoreTest, RepetitionTablesFollowLaterValues) {
    Form form;
    RtDataStore store(&form, nullptr, nullptr);
    store.setValue(RtInternalIdentifier("R1", {1, 2}, -2), "x", "x");
    ASSERT_NE(store.findRepetitionTable("R1"), nullptr);
    EXPECT_EQ(store.findRepetitionTable("R1")->at({-2, 1}), 2);
    // A known field without values has no table, which callers must expect as a null pointer.
    EXPECT_EQ(store.findRepetitionTable("E3"), nullptr);
    store.setValue(RtInternalIdentifier("R1", {1, 5}, -2), "y", "y");
    store.setValue(RtInternalIdentifier("E3", {1, 4, 1}, -2), "z", "z");
    EXPECT_EQ(store.findRepetitionTable("R1")->at({-2, 1}), 5);
    ASSERT_NE(store.findRepetitionTable("E3"), nullptr);
    // For {1, 4, 1} the key keeps the 4 and the last index 1 becomes the value.
    EXPECT_EQ(store.findRepetitionTable("E3")->at({-2, 1, 4}), 1);
    // Values below a container do not give the container a table of its own.
    EXPECT_EQ(store.findRepetitionTable("/GW3"), nullptr);
}

// Whether a name has values with indices is answered without building its repetition table, and answers as
// the table would.
TEST(RtDataStoreTest, RepeatedValuesAnswerAsTheTableWould) {
    Form form;
    RtDataStore store(&form, nullptr, nullptr);
    const std::vector<std::string> names{"R1", "E3", "/GW3", "unknown"};
    auto agree = [&] {
        for (const std::string& name : names) {
            // The answer is held in a variable so that it is taken before the table is requested.
            // Inside one macro call the order of evaluation would be open, and the table might be
            // built first.
            const bool repeated = store.hasRepeatedValues(name);
            EXPECT_EQ(repeated, store.findRepetitionTable(name) != nullptr) << name;
        }
    };
    // First round on an empty store: both ways must say no for the known names as well as for the
    // container and the unknown name.
    agree();
    store.setValue(RtInternalIdentifier("R1", {1, 2}, -2), "x", "x");
    EXPECT_TRUE(store.hasRepeatedValues("R1"));
    EXPECT_FALSE(store.hasRepeatedValues("E3"));
    agree();
    store.setValue(RtInternalIdentifier("E3", {1, 4, 1}, -2), "z", "z");
    EXPECT_TRUE(store.hasRepeatedValues("E3"));
    agree();
}

TEST(RtDataStoreTest, ValuesKeepTheFirstAndUnknownIsEmpty) {
    Form form;
    RtDataStore store(&form, nullptr, nullptr);
    RtInternalIdentifier id("E3", {1, 2, 1}, -2);
    store.setValue(id, "1.000", "1000");
    // A second value for the same identifier is ignored; the checks below still find the first
    // one. Text and value are kept apart, "1.000" as text and "1000" as value.
    store.setValue(id, "2", "2");
    EXPECT_TRUE(store.hasValue(id));
    EXPECT_EQ(store.getValueText(id), "1.000");
    EXPECT_EQ(store.getValue(id), "1000");
    RtInternalIdentifier other("E3", {1, 3, 1}, -2);
    // A neighbouring occurrence without a value reads as empty text, so hasValue is what tells
    // missing from present.
    EXPECT_FALSE(store.hasValue(other));
    EXPECT_EQ(store.getValueText(other), "");
    EXPECT_EQ(store.getValue(other), "");
    // The conversion swaps the field name for its path and keeps indices and lfd.
    EXPECT_EQ(store.toExternal(id), RtExternalIdentifier("/GW3/Flurstueck/E3", {1, 2, 1}, -2));
}

TEST(RtDataStoreTest, SemanticTextNamesAnEnumerationColumn) {
    Form form;
    RtDataStore store(&form, nullptr, nullptr);
    store.setValue(RtInternalIdentifier("E1", {1, 1, 1}, -2), "Zwei", "02");
    // The semantic text picks a column of the enumeration. The stored value "02" is the second
    // code, so column "Kurz" yields "B"; "Lang" is no column of this form and yields empty text.
    EXPECT_EQ(store.getValue(RtInternalIdentifier("E1", {1, 1, 1}, -2, "Kurz", SemanticIndexSpec())), "B");
    EXPECT_EQ(store.getValue(RtInternalIdentifier("E1", {1, 1, 1}, -2, "Lang", SemanticIndexSpec())), "");
}

TEST(RtDataStoreTest, SemanticKeysResolveToOccurrences) {
    Form form;
    RtDataStore store(&form, nullptr, nullptr);
    // Key and occurrence number agree for "2" but differ for "10", which sits at occurrence 4. A
    // lookup that took the key for the number would fail on the second pair.
    store.setValue(RtInternalIdentifier("Beteiligter", {1, 2, 1}, -2), "2", "2");
    store.setValue(RtInternalIdentifier("E7404511", {1, 2, 1}, -2), "Meier", "Meier");
    store.setValue(RtInternalIdentifier("Beteiligter", {1, 4, 1}, -2), "10", "10");
    store.setValue(RtInternalIdentifier("E7404511", {1, 4, 1}, -2), "Kunz", "Kunz");

    struct Case {
        std::string key;
        std::vector<int> resolved;
        std::string value;
    };
    const std::vector<Case> cases = {
        {"2", {1, 2, 1}, "Meier"},
        {"10", {1, 4, 1}, "Kunz"},
        {"3", {1, -5, 1}, ""},
    };
    for (const Case& c : cases) {
        // The -4 marks the position that the key fills. Resolving replaces it with the occurrence
        // holding that key, or with -5 if none does, and drops the semantic index: "10" turns {1,
        // -4, 1} into {1, 4, 1}.
        RtInternalIdentifier id("E7404511", {1, -4, 1}, -2, "", SemanticIndexSpec(c.key));
        EXPECT_EQ(store.resolve(id).getIndices(), c.resolved) << c.key;
        EXPECT_TRUE(store.resolve(id).getSemanticIndex().isNone());
        EXPECT_EQ(store.getValue(id), c.value) << c.key;
        EXPECT_EQ(store.hasValue(id), !c.value.empty()) << c.key;
        // A key that matches no occurrence has no value but still counts as a valid instance here;
        // the test on faulty key fields shows when that changes.
        EXPECT_TRUE(store.isValidInstance(id, true)) << c.key;
    }
    // The key taken from a key field instance's value.
    RtInternalIdentifier keySource("Beteiligter", {1, 4, 1}, -2);
    // The key is given as an identifier whose value is looked up: Beteiligter at {1, 4, 1} holds
    // "10", which leads back to occurrence 4.
    RtInternalIdentifier byField("E7404511", {1, -4, 1}, -2, "", SemanticIndexSpec(keySource));
    EXPECT_EQ(store.getValue(byField), "Kunz");
    EXPECT_EQ(store.toExternal(
                  RtInternalIdentifier("E7404511", {1, -4, 1}, -2, "", SemanticIndexSpec(std::string("2")))),
              RtExternalIdentifier("/GW1/Eigentuemer/E7404511", {1, 2, 1}, -2));
    // Just the name changes to that of the key field; the -4 and the semantic index stay
    // unresolved.
    EXPECT_EQ(store.keyFieldIdentifierFor(byField),
              RtInternalIdentifier("Beteiligter", {1, -4, 1}, -2, "", SemanticIndexSpec(keySource)));

    // Keys at an outer position, sorted as text, drive a semantic iteration level.
    EXPECT_EQ(store.semanticKeysAt({"/GW1/Eigentuemer"}, {-2, 1, -6}), (std::vector<std::string>{"10", "2"}));
    // The prefix drops the lfd in front and the semantic level -6, leaving the outer index 1.
    EXPECT_EQ(store.outerPrefixFor("/GW1/Eigentuemer", {-2, 1, -6}), std::vector<int>{1});
    // Lower and upper bound are equal, yet the cursor makes two steps, because -6 takes its steps
    // from the keys in the store.
    IterationSpace space({-2, 1, -6}, {-2, 1, -6}, {"/GW1/Eigentuemer"}, &store);
    IterationCursor cursor = space.begin();
    std::vector<std::string> keys;
    while (cursor.hasNext()) {
        IterationState state;
        cursor.next(state);
        // The indices stay the same in both steps, so the key is the only thing that tells the
        // states apart.
        EXPECT_EQ(state.indices(), (std::vector<int>{-2, 1, -6}));
        keys.push_back(state.semanticKey());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"10", "2"}));
    // Position 2 of the state is replaced by the occurrence of key "10", which is 4.
    EXPECT_EQ(
        store.stateWithKeyOccurrence(IterationState({-2, 1, -6}, ""), "/GW1/Eigentuemer", 2, "10").indices(),
        (std::vector<int>{-2, 1, 4}));
}

TEST(RtDataStoreTest, RefusedInstancesAndTheirContainers) {
    Form form;
    RtDataStore store(&form, nullptr, nullptr);
    RtInternalIdentifier field("E7404511", {1, 2, 1}, -2);
    // Refusing a field also affects its containers, but just for callers that ask with the second
    // argument true. The group {1, 2} and /GW1 above it then become invalid, while occurrence 3 of
    // the group stays valid.
    store.markInvalid(field);
    RtInternalIdentifier group("/GW1/Eigentuemer", {1, 2}, -2);
    RtInternalIdentifier top("/GW1", {1}, -2);
    struct Case {
        RtInternalIdentifier id;
        bool withoutContainers, withContainers;
    };
    const std::vector<Case> cases = {
        {field, false, false},
        {group, true, false},
        {top, true, false},
        {RtInternalIdentifier("/GW1/Eigentuemer", {1, 3}, -2), true, true},
        {RtInternalIdentifier("E7404511", {1, 3, 1}, -2), true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.isValidInstance(c.id, false), c.withoutContainers) << c.id.getName();
        EXPECT_EQ(store.isValidInstance(c.id, true), c.withContainers) << c.id.getName();
    }
    // This call also records the instance for copyFaultyIdentifiers. The field marked with
    // markInvalid above must not appear in that set.
    store.markInvalidAndRecord(RtInternalIdentifier("E3", {1, 5, 1}, -2));
    std::set<RtExternalIdentifier> faulty;
    store.copyFaultyIdentifiers(faulty);
    EXPECT_EQ(faulty,
              (std::set<RtExternalIdentifier>{RtExternalIdentifier("/GW3/Flurstueck/E3", {1, 5, 1}, -2)}));
}

TEST(RtDataStoreTest, FaultyKeyFieldMakesUnresolvedKeysInapplicable) {
    Form form;
    RtDataStore store(&form, nullptr, nullptr);
    store.setValue(RtInternalIdentifier("Beteiligter", {1, 2, 1}, -2), "2", "2");
    RtExternalIdentifier faultyKey("/GW1/Eigentuemer/Beteiligter", {1, 3, 1}, -2);
    store.addExternalIdentifier(&faultyKey);
    // Turns the external identifiers added before into the store's own form, so it has to follow
    // addExternalIdentifier and precede the validity checks.
    store.buildIdentifierTables();
    EXPECT_FALSE(store.isValidInstance(RtInternalIdentifier("Beteiligter", {1, 3, 1}, -2), false));
    // No occurrence holds the key "9", but occurrence 3 has a faulty key field, so the key might
    // belong there and the instance is refused. The key "2" is found at occurrence 2 and stays
    // valid.
    RtInternalIdentifier unresolved("E7404511", {1, -4, 1}, -2, "", SemanticIndexSpec(std::string("9")));
    EXPECT_FALSE(store.isValidInstance(unresolved, false));
    RtInternalIdentifier resolved("E7404511", {1, -4, 1}, -2, "", SemanticIndexSpec(std::string("2")));
    EXPECT_TRUE(store.isValidInstance(resolved, false));

    Form other;
    RtDataStore clean(&other, nullptr, nullptr);
    clean.setValue(RtInternalIdentifier("Beteiligter", {1, 2, 1}, -2), "2", "2");
    // The same unresolved identifier is valid in a store without a faulty key field.
    EXPECT_TRUE(clean.isValidInstance(unresolved, false));
    RtInternalIdentifier keyInvalid("Beteiligter", {1, 2, 1}, -2);
    // Refusing the key field also refuses instances reached through its key, whether the key is
    // given as text or as an identifier.
    clean.markInvalid(keyInvalid);
    EXPECT_FALSE(clean.isValidInstance(resolved, false));
    EXPECT_FALSE(clean.isValidInstance(
        RtInternalIdentifier("E7404511", {1, -4, 1}, -2, "", SemanticIndexSpec(keyInvalid)), false));
}

TEST(RtDataStoreTest, DefaultKeysForSingleGroupsWithoutKey) {
    {
        // One occurrence without a key receives the default "1" of the key field's enumeration,
        // and can then be addressed by that key. The call comes after the values, since it works
        // on the occurrences already stored.
        Form form;
        RtDataStore store(&form, nullptr, nullptr);
        store.setValue(RtInternalIdentifier("E7404511", {1, 1, 1}, -2), "Meier", "Meier");
        store.addDefaultKeyValues();
        RtInternalIdentifier key("Beteiligter", {1, 1, 1}, -2);
        EXPECT_TRUE(store.hasValue(key));
        EXPECT_EQ(store.getValue(key), "1");
        EXPECT_EQ(store.getValue(RtInternalIdentifier("E7404511", {1, -4, 1}, -2, "",
                                                      SemanticIndexSpec(std::string("1")))),
                  "Meier");
    }
    {
        // With two occurrences the default would give both the same key, so none is filled in.
        Form form;
        RtDataStore store(&form, nullptr, nullptr);
        store.setValue(RtInternalIdentifier("E7404511", {1, 1, 1}, -2), "Meier", "Meier");
        store.setValue(RtInternalIdentifier("E7404511", {1, 2, 1}, -2), "Kunz", "Kunz");
        store.addDefaultKeyValues();
        EXPECT_FALSE(store.hasValue(RtInternalIdentifier("Beteiligter", {1, 1, 1}, -2)));
    }
    {
        // A mandatory key field is left empty rather than filled with its default.
        Form form(true);
        RtDataStore store(&form, nullptr, nullptr);
        store.setValue(RtInternalIdentifier("E7404511", {1, 1, 1}, -2), "Meier", "Meier");
        store.addDefaultKeyValues();
        EXPECT_FALSE(store.hasValue(RtInternalIdentifier("Beteiligter", {1, 1, 1}, -2)));
    }
    {
        // A key that is already present keeps its value "3".
        Form form;
        RtDataStore store(&form, nullptr, nullptr);
        store.setValue(RtInternalIdentifier("Beteiligter", {1, 1, 1}, -2), "3", "3");
        store.addDefaultKeyValues();
        EXPECT_EQ(store.getValue(RtInternalIdentifier("Beteiligter", {1, 1, 1}, -2)), "3");
    }
}

// A condition that holds for whatever input; the test compares just its address.
class Holds : public IApplikationsBed {
public:
    bool evaluate(IDaten*, const IIdentifier&, std::set<const IIdentifier*>&,
                  const std::set<const IIdentifier*>&, ILogger*) override {
        return true;
    }
};

TEST(RtDataStoreTest, ConditionsAndUnmodelledEntries) {
    Form form;
    RtDataStore store(&form, nullptr, nullptr);
    Holds holds;
    store.setConditions({{"CheckSumme", &holds}});
    EXPECT_EQ(store.findApplikationsbedingung("CheckSumme"), &holds);
    EXPECT_EQ(store.findApplikationsbedingung("Andere"), nullptr);
    RtExternalIdentifier first("/GW9/X", {1}, -2);
    RtExternalIdentifier second("/GW9/X", {2}, -2);
    store.addUnmodelledEntry(&first);
    // Entries are kept by path, so the second instance of /GW9/X adds nothing and the first
    // remains.
    store.addUnmodelledEntry(&second);
    ASSERT_EQ(store.getUnmodelledEntries().size(), 1u);
    EXPECT_EQ(store.getUnmodelledEntries().at("/GW9/X"), first);
}

TEST(RtDataStoreTest, KeyTable) {
    Form form;
    SemanticKeyTable table(&form);
    table.recordKey("/GW1/Eigentuemer", {1}, "A", 2);
    // The same key at the same outer position again: the later occurrence, 5, replaces 2. Stored
    // values behave the other way round and keep the first.
    table.recordKey("/GW1/Eigentuemer", {1}, "A", 5);
    EXPECT_EQ(table.lookup("/GW1/Eigentuemer", {1}, "A"), 5);
    // An unknown key and an outer position without keys both give -5.
    EXPECT_EQ(table.lookup("/GW1/Eigentuemer", {1}, "B"), -5);
    EXPECT_EQ(table.lookup("/GW1/Eigentuemer", {2}, "A"), -5);
    EXPECT_TRUE(table.hasNoKeys("/GW1/Eigentuemer", {2}));
    EXPECT_EQ(table.keyFieldNameOf("/GW1/Eigentuemer"), "Beteiligter");
    EXPECT_EQ(table.keyFieldNameOf("/GW3/Flurstueck"), "");
    EXPECT_EQ(table.indexFieldPathsOf("/GW1/Eigentuemer"),
              (std::set<std::string>{"/GW1/Eigentuemer/Beteiligter"}));
    EXPECT_TRUE(table.hasSValue("Beteiligter"));
    // An enumeration alone is not enough: E1 has one and still gets false.
    EXPECT_FALSE(table.hasSValue("E1"));
    EXPECT_FALSE(table.hasSValue("E3"));
    // A text key is not normalised.
    EXPECT_EQ(table.normalizeKey("Beteiligter", "007"), "007");
}

TEST(RtDataStoreTest, NumberKeysAreNormalised) {
    struct Case {
        std::string text, expected;
    };
    // Leading zeros go, as do trailing zeros after the separator, and the separator too if nothing
    // follows it: "-0012,50" gives "-12,5" and "10,00" gives "10". A zero before a fraction
    // vanishes (",5"), a plain zero keeps one digit and loses its sign, and "100" keeps its zeros
    // because it has no separator.
    const std::vector<Case> cases = {
        {"-0012,50", "-12,5"}, {"000", "0"}, {"0,5", ",5"},  {"12", "12"},    {"007", "7"},
        {"7,0", "7"},          {"-0", "0"},  {"100", "100"}, {"10,00", "10"}, {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SemanticKeyTable::normalizeNumberKey(c.text, ','), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0
