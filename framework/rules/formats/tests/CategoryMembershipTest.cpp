// The membership query of a table-backed enumeration's categories against the category's value set, and
// that a query allocates nothing once the format is built. The file replaces the global operator new and
// delete of this test program to count the allocations of the calling thread.

#include <gtest/gtest.h>

#include "rules/meta/TableCache.h"
#include "rules/runtime/FormatDefinitionString.h"

#include "testsupport/MetaTestForm.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {
namespace {

// The operator new calls of this thread.
thread_local std::size_t allocations = 0;

void* allocate(std::size_t size) {
    ++allocations;
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

}  // namespace
}  // namespace NUBO_TU

void* operator new(std::size_t size) { return NUBO_TU::allocate(size); }
void* operator new[](std::size_t size) { return NUBO_TU::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++NUBO_TU::allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++NUBO_TU::allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {

// A municipality's districts by state and municipality; one row without municipality, one district in two
// municipalities and one municipality in two states.
const std::string TABLE_CSV =
    "Bundesland;Gemeinde;Gemarkung\r\n"
    "SH;Aasbüttel;Aasbüttel\r\n"
    "SH;Agethorst;Agethorst\r\n"
    "NI;Braunschweig;Lehndorf\r\n"
    "NI;Braunschweig;Broitzem\r\n"
    "NI;Wolfsburg;Lehndorf\r\n"
    "HH;;Altona\r\n"
    "HH;Hamburg;Billwerder\r\n"
    "BY;Neustadt;Mitte\r\n"
    "HE;Neustadt;Nord\r\n";

struct Tables {
    std::string bytes = metatest::compressed(TABLE_CSV);
    TabellenEintrag descriptors[2] = {
        {"gemarkungen", static_cast<int32_t>(TABLE_CSV.size()), static_cast<int32_t>(bytes.size()),
         reinterpret_cast<const unsigned char*>(bytes.data())},
        {"", 0, 0, nullptr}};
    ITableCache cache{descriptors};
};

const char* const BY_STATE[] = {"Bundesland", nullptr};
const char* const BY_STATE_AND_MUNICIPALITY[] = {"Bundesland", "Gemeinde", nullptr};
const char* const CODES[] = {"01", "02", nullptr};
const char* const LABELS[] = {"ohne Anrede", "Herrn", nullptr};
const char* const KIND_COLUMN[] = {"Art", nullptr};
const char* const KINDS[] = {"a", "b", nullptr};

}  // namespace

TEST(CategoryMembership, AnswersAsTheCategorySet) {
    const Tables tables;
    const FormatDefinitionString municipality(
        FormatDatenTabellenEnumeration{"", "gemarkungen", "Gemeinde", BY_STATE}, tables.cache);
    const FormatDefinitionString district(
        FormatDatenTabellenEnumeration{"", "gemarkungen", "Gemarkung", BY_STATE_AND_MUNICIPALITY},
        tables.cache);
    const FormatDefinitionString closed(FormatDatenEnumeration{"", CODES, LABELS, KIND_COLUMN, KINDS, ""});
    struct Case {
        const FormatDefinitionString* format;
        std::vector<std::string> key;
        std::string value;
        bool listed;
    };
    const std::vector<Case> cases = {
        {&municipality, {"NI"}, "Braunschweig", true},
        {&municipality, {"NI"}, "Wolfsburg", true},
        {&municipality, {"SH"}, "Aasbüttel", true},
        {&municipality, {"HH"}, "", true},            // the row without municipality lists an empty value
        {&municipality, {"NI"}, "Agethorst", false},  // only in another category
        {&municipality, {"NI"}, "braunschweig", false},
        {&municipality, {"NI"}, "Braunschweig ", false},
        {&municipality, {"NI"}, "", false},
        {&municipality, {"HB"}, "Braunschweig", false},  // unknown category
        {&municipality, {""}, "Braunschweig", false},
        {&municipality, {}, "Braunschweig", false},
        {&municipality, {"NI", "Braunschweig"}, "Braunschweig", false},  // a key of two parts
        {&municipality, {"Braunschweig"}, "NI", false},                  // not the value column
        {&district, {"NI", "Braunschweig"}, "Lehndorf", true},
        {&district, {"NI", "Braunschweig"}, "Broitzem", true},
        {&district, {"NI", "Wolfsburg"}, "Lehndorf", true},
        {&district, {"NI", "Wolfsburg"}, "Broitzem", false},  // only in another category
        {&district, {"SH", "Braunschweig"}, "Lehndorf", false},
        {&district, {"HH", ""}, "Altona", true},  // an empty key part matches the empty cell
        {&district, {"HH", "Hamburg"}, "Altona", false},
        {&district, {"HH"}, "Altona", false},
        {&district, {"HH", "", ""}, "Altona", false},
        {&district, {"BY", "Neustadt"}, "Nord", false},
        {&district, {"HE", "Neustadt"}, "Nord", true},
        {&district, {"Neustadt", "HE"}, "Nord", false},  // key parts in the columns' order
        {&district, {"NI"}, "Braunschweig", false},
        {&closed, {"a"}, "01", false},  // a closed enumeration lists no categories
        {&closed, {}, "01", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.key) + " " + c.value);
        const std::set<std::string> values = c.format->getEnumerationCategoryValues(c.key);
        EXPECT_EQ(values.count(c.value) != 0, c.listed);
        EXPECT_EQ(c.format->isEnumerationCategoryValue(c.key, c.value), c.listed);
    }
}

TEST(CategoryMembership, QueryAllocatesNothing) {
    const Tables tables;
    const FormatDefinitionString district(
        FormatDatenTabellenEnumeration{"", "gemarkungen", "Gemarkung", BY_STATE_AND_MUNICIPALITY},
        tables.cache);
    const std::vector<std::string> key{"NI", "Braunschweig"};
    const std::vector<std::string> unknown{"HB", "Bremen"};
    const std::string present = "Broitzem";
    const std::string absent = "Billwerder";
    ASSERT_TRUE(district.isEnumerationCategoryValue(key, present));
    bool answers[3] = {};
    const std::size_t before = allocations;
    answers[0] = district.isEnumerationCategoryValue(key, present);
    answers[1] = district.isEnumerationCategoryValue(key, absent);
    answers[2] = district.isEnumerationCategoryValue(unknown, present);
    const std::size_t during = allocations - before;
    EXPECT_EQ(during, 0u);
    EXPECT_TRUE(answers[0]);
    EXPECT_FALSE(answers[1]);
    EXPECT_FALSE(answers[2]);
    // The counter sees the set that getEnumerationCategoryValues builds.
    const std::size_t copied = allocations;
    EXPECT_EQ(district.getEnumerationCategoryValues(key).size(), 2u);
    EXPECT_GT(allocations, copied);
}

}  // namespace NUBO_TU
