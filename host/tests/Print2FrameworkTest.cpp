/*
 * Checks the base layer of the print framework: reference-counted objects, typed variable maps,
 * the nested variable stores of a format state, the factory that creates objects by name, and
 * small text helpers. Ownership runs through BaseIntrusivePtr, whose count sits in the object, so
 * the tests read that count or count live instances to see who still holds what. The maps and
 * stores report a missing or unreadable value by returning false.
 */
#include "print2/DataField.h"
#include "print2/DataSetServiceNuboDataImpl.h"
#include "print2/EntryMap.h"
#include "print2/FormatConditionalAssignmentPredicate.h"
#include "print2/FormatState.h"
#include "print2/ObjectFactory.h"
#include "print2/PrintException.h"
#include "print2/PrintNames.h"
#include "print2/XMLConfigComponent.h"

#include <gtest/gtest.h>

namespace nubo::print2 {
namespace NUBO_TU {
namespace {

// Counts its live instances.
struct Counted : BaseObject {
    static int live;
    Counted() { ++live; }
    ~Counted() override { --live; }
};
int Counted::live = 0;

// Counts live entries, so that a test can see whether the map releases the one it replaces.
struct CountedEntry : ValueMapEntry {
    static int live;
    CountedEntry(const std::string& name, const std::string& text) : ValueMapEntry(name, text) { ++live; }
    ~CountedEntry() override { --live; }
};
int CountedEntry::live = 0;

TEST(Print2, TheLastHolderDeletesTheObject) {
    {
        BaseIntrusivePtr<Counted> a(new Counted());
        // Copying to a pointer of the base type shares the count stored in the object, so both
        // pointers together make 2.
        BaseIntrusivePtr<BaseObject> b = a;
        EXPECT_EQ(a->getReferenceCount(), 2);
        a.reset();
        EXPECT_EQ(Counted::live, 1);
        EXPECT_EQ(dynamicPointerCast<Counted>(b)->getReferenceCount(), 2);  // the cast holds one more
        // A cast to a class the object does not have gives null.
        EXPECT_EQ(dynamicPointerCast<ObjectFactory>(b), nullptr);
    }
    EXPECT_EQ(Counted::live, 0);
}

TEST(Print2, AnEntryStoredAgainReplacesAndReleasesTheOldOne) {
    SimplyTypedMap map;
    // The map takes over the bare pointer; the test never deletes it. The next line stores a
    // second entry under the same name through a counted pointer, and both ways must end with one
    // live entry.
    map.addEntry(new CountedEntry("a", "alt"));
    map.addEntry(BaseIntrusivePtr<AbstractMapEntry>(new CountedEntry("a", "neu")));
    EXPECT_EQ(map.getSize(), 1u);
    EXPECT_EQ(CountedEntry::live, 1);
    std::string value = "unveraendert";
    EXPECT_TRUE(map.getStringVariable("a", value));
    EXPECT_EQ(value, "neu");
    // The value is reset first, so the test can tell that a failed lookup leaves the caller's
    // variable alone.
    value = "unveraendert";
    EXPECT_FALSE(map.getStringVariable("b", value));
    EXPECT_EQ(value, "unveraendert");
    BaseIntrusivePtr<AbstractMapEntry> entry;
    EXPECT_FALSE(map.getEntry("b", entry));
    EXPECT_EQ(entry, nullptr);

    map.setIntVariable("n", -3);
    map.setStringVariable("t", "42");
    // Text converts to a number only as a whole: "42" is accepted above, while "4x" is refused and
    // not read as 4.
    map.setStringVariable("x", "4x");
    int32_t n = 0;
    uint32_t u = 7;
    EXPECT_TRUE(map.getIntVariable("n", n));
    EXPECT_EQ(n, -3);
    // A negative number does not fit an unsigned variable, so -3 is refused rather than wrapped,
    // and u keeps its 7.
    EXPECT_FALSE(map.getUnsignedVariable("n", u));
    EXPECT_EQ(u, 7u);
    EXPECT_TRUE(map.getIntVariable("t", n));
    EXPECT_EQ(n, 42);
    EXPECT_FALSE(map.getIntVariable("x", n));
    EXPECT_TRUE(map.getStringVariable("n", value));
    EXPECT_EQ(value, "-3");
    entry_type_t type = ENTRY_TYPE_STRING;
    EXPECT_TRUE(map.getEntryInfo("n", type));
    EXPECT_EQ(type, ENTRY_TYPE_INT);
}

TEST(Print2, AComponentWithoutParametersGetsOneEmptyMap) {
    XMLConfigComponent component;
    BaseIntrusivePtr<SimplyTypedMap> first, second;
    component.getParameters(first);
    component.getParameters(second);
    ASSERT_NE(first, nullptr);
    // Both calls must return the same map, not a new empty one each time.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first->getSize(), 0u);
    BaseIntrusivePtr<SimplyTypedMap> own(new SimplyTypedMap());
    component.setParameters(own);
    // One reference is held by own and one by the component, so the component shares the map
    // instead of copying it.
    EXPECT_EQ(own->getReferenceCount(), 2);
    component.getParameters(second);
    EXPECT_EQ(second.get(), own.get());
}

TEST(Print2, LocalStoresNestAndReadOutwards) {
    FormatState state;
    BaseIntrusivePtr<FormatStateVariables> store;
    EXPECT_FALSE(state.getVariables(store, FormatState::SCOPE_GLOBAL));
    EXPECT_FALSE(state.getVariables(store, FormatState::SCOPE_LOCAL));
    state.setGlobalVariables(BaseIntrusivePtr<FormatStateVariables>(new FormatStateVariables(1)));
    BaseIntrusivePtr<FormatStateVariables> block = state.pushLocalVariables();
    block->setIntVariable("setzeAbstandVorErstemFeld", 1);
    // The enclosing store is the next local one further out. With a single local store there is
    // none, even though global variables are set.
    EXPECT_FALSE(state.getEnclosingVariables(FormatState::SCOPE_LOCAL, store));
    BaseIntrusivePtr<FormatStateVariables> field = state.pushLocalVariables();
    int flag = 0;
    // The field store has no such variable, so the read goes outwards and finds the 1 in the
    // block.
    EXPECT_TRUE(field->getIntVariable("setzeAbstandVorErstemFeld", flag));
    EXPECT_EQ(flag, 1);
    ASSERT_TRUE(state.getEnclosingVariables(FormatState::SCOPE_LOCAL, store));
    EXPECT_EQ(store.get(), block.get());
    // Writes go to the store they are called on: the 0 lands in the block and is still there after
    // the inner store is popped, while the variable set on the field disappears from view with it.
    store->setIntVariable("setzeAbstandVorErstemFeld", 0);
    field->setStringVariable("nur.im.feld", "x");
    state.popLocalVariables();
    ASSERT_TRUE(state.getVariables(store, FormatState::SCOPE_LOCAL));
    EXPECT_EQ(store.get(), block.get());
    EXPECT_TRUE(store->getIntVariable("setzeAbstandVorErstemFeld", flag));
    EXPECT_EQ(flag, 0);
    EXPECT_FALSE(store->hasVariable("nur.im.feld"));
    // The popped store can still be asked for its id because field holds a reference to it.
    EXPECT_NE(block->getContextId(), field->getContextId());

    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    EXPECT_FALSE(state.findService(DataSetServiceNuboDataImpl::getDataSetServiceName(), service));
    // The service is built without data, so it is found by its name but delivers no field.
    state.addService(BaseIntrusivePtr<AbstractService>(new DataSetServiceNuboDataImpl(nullptr)));
    EXPECT_TRUE(state.findService(DataSetServiceNuboDataImpl::getDataSetServiceName(), service));
    BaseIntrusivePtr<DataField> field0;
    EXPECT_FALSE(service->getDataField("/A/B", field0));
}

struct Answer : formatting::finder::FormatConditionalAssignmentPredicate {
    bool evaluate(FormatState*) override { return true; }
};

TEST(Print2, ConditionParametersAndTheFactory) {
    ObjectFactory factory;
    factory.registerClass<Answer>("Antwort");
    // The factory returns the general base type, so the caller casts to the kind it needs and has
    // to check for null.
    BaseIntrusivePtr<BaseObject> object(factory.createObject("Antwort"));
    auto condition = dynamicPointerCast<formatting::finder::FormatConditionalAssignmentPredicate>(object);
    ASSERT_NE(condition, nullptr);
    condition->setParameters({{"negiert", "ja"}});
    std::string value;
    EXPECT_TRUE(condition->getParameter("negiert", value));
    EXPECT_EQ(value, "ja");
    EXPECT_FALSE(condition->getParameter("anders", value));
    EXPECT_EQ(factory.createObject("Unbekannt"), nullptr);
    // A null allocator is refused when it is registered, not when an object is first requested.
    EXPECT_FALSE(factory.registerAllocator("Leer", nullptr));
}

TEST(Print2, SplitStringAndNames) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> parts;
    };
    // Parts are trimmed, and the empty one after the last comma is dropped: " a , b ," gives a and
    // b. A separator of several characters counts as one unit, and an empty one leaves the text
    // whole.
    const std::vector<Case> cases{
        {"a,b", ",", {"a", "b"}},   {" a , b ,", ",", {"a", "b"}}, {"", ",", {}},
        {"a;;b", ";;", {"a", "b"}}, {"ganz", ",", {"ganz"}},       {"x", "", {"x"}}};
    for (const Case& c : cases) {
        std::vector<std::string> parts;
        PrintUtil_splitStringX(c.text, c.separator, parts);
        EXPECT_EQ(parts, c.parts) << c.text;
    }
    EXPECT_NE(getPrintOutput_VAR_FIELD_VALUE(), getPrintOutput_VAR_FIELD_KZVALUE());
    EXPECT_NE(getNUBOPRINT2_CONTEXT_PRINT_MODE(), getContext_KEY_LETZTER_SB());
    const PrintException e("Abbruch", "datei.cpp", 12);
    EXPECT_STREQ(e.what(), "Abbruch");
    // what() carries the message alone; file and line appear only in the exception stack.
    EXPECT_EQ(e.getExceptionStack(), "Abbruch (datei.cpp:12)");
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::print2
