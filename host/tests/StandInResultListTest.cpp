#include "standin/StandInResultList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubo::standin {
namespace NUBO_TU {
namespace {

namespace iface = nubo::plugin2::iface;

// Fills a new entry of the list as the plug-in does and adds it as a hint.
void addHint(StandInResultList& list, const std::string& feld, const std::string& index,
             const std::string& nachricht) {
    std::unique_ptr<iface::ResultEntry> entry(list.createEntry());
    entry->setTicket("T");
    entry->setFeld(feld);
    entry->setLetzterIndex(index);
    entry->setErsterIndex("1");
    entry->setTextList({});
    entry->setRegelName("/GW1/R");
    entry->setRegelId("R");
    entry->setNachricht(nachricht);
    list.addHint(*entry);
}

TEST(ResultTextPool, HoldsATextOnceWhileItRepeatsForTheSameSetter) {
    struct Case {
        std::vector<std::pair<std::size_t, std::string>> holds;  // (setter, text)
        std::vector<uint32_t> places;
        std::size_t texts;  // the empty one included
    };
    const std::vector<Case> cases = {
        // The empty text is place 0 for every setter and never added.
        {{{0, ""}, {9, ""}}, {0, 0}, 1},
        // A run of equal texts of one setter: one place.
        {{{9, "m"}, {9, "m"}, {9, "m"}}, {1, 1, 1}, 2},
        // Equal texts of two setters: each setter its own place.
        {{{7, "x"}, {8, "x"}, {7, "x"}, {8, "x"}}, {1, 2, 1, 2}, 3},
        // A text that comes back after another is held again.
        {{{9, "a"}, {9, "b"}, {9, "a"}}, {1, 2, 3}, 4},
        // An empty text between equal ones keeps the run.
        {{{1, "f"}, {1, ""}, {1, "f"}}, {1, 0, 1}, 2},
        // A prefix of the last text is a text of its own.
        {{{9, "abc"}, {9, "ab"}}, {1, 2}, 3},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        ResultTextPool pool;
        std::vector<uint32_t> places;
        for (const auto& [setter, text] : cases[c].holds)
            places.push_back(pool.holdText(setter, text));
        EXPECT_EQ(places, cases[c].places) << c;
        EXPECT_EQ(pool.textCount(), cases[c].texts) << c;
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_EQ(pool.text(places[i]), cases[c].holds[i].second) << c << " " << i;
    }
}

TEST(ResultTextPool, TextsKeepTheirPlaceWhileThePoolGrows) {
    ResultTextPool pool;
    const std::string& first = pool.text(pool.holdText(1, "/GW1[1]/Einz[1]/E1[1]"));
    std::vector<uint32_t> places;
    for (int i = 0; i < 5000; ++i)
        places.push_back(pool.holdText(1, "/GW1[1]/Einz[" + std::to_string(i + 2) + "]/E1[1]"));
    EXPECT_EQ(first, "/GW1[1]/Einz[1]/E1[1]");
    EXPECT_EQ(pool.textCount(), 5002u);
    EXPECT_EQ(pool.text(places[4999]), "/GW1[1]/Einz[5001]/E1[1]");
}

TEST(ResultTextPool, TextListsAreHeldOnceWhileTheyRepeat) {
    ResultTextPool pool;
    const ResultTextPool::TextList a{{"Beteiligter", "1"}}, b{{"Beteiligter", "2"}};
    EXPECT_EQ(pool.holdTextList({}), 0u);
    const uint32_t first = pool.holdTextList(a);
    EXPECT_EQ(pool.holdTextList(a), first);
    const uint32_t second = pool.holdTextList(b);
    EXPECT_NE(second, first);
    EXPECT_NE(pool.holdTextList(a), first);
    EXPECT_EQ(pool.textListCount(), 4u);
    EXPECT_EQ(pool.textList(second), b);
    EXPECT_TRUE(pool.textList(0).empty());
}

TEST(ResultTextPool, SetterOrdersShareTheirCommonBeginning) {
    struct Case {
        std::vector<int> slots;
    };
    const std::vector<Case> cases = {
        {{}},
        {{12, 13, 14, 15, 19, 17, 20, 21, 22}},
        {{12, 13, 14, 15, 19, 16, 17, 20, 21, 22}},
        {{12, 13, 14, 15, 18, 19, 16, 17, 20, 21, 22}},
        // A setter called again, and more calls than there are setters.
        {{21, 21, 21, 12, 21, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 22, 22}},
    };
    ResultTextPool pool;
    std::vector<uint32_t> orders;
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            uint32_t order = 0;
            for (int slot : c.slots)
                order = pool.continueOrder(order, slot);
            EXPECT_EQ(pool.slotsOf(order), c.slots);
            if (round == 0)
                orders.push_back(order);
            else
                EXPECT_EQ(order, orders[&c - cases.data()]) << "the same calls give the same order";
        }
    }
    EXPECT_EQ(orders[0], 0u);
    EXPECT_NE(orders[1], orders[2]);
}

TEST(StandInResultList, EntriesOfOneRuleShareTheirTextsAndKeepTheirOwn) {
    StandInResultList list;
    for (int i = 1; i <= 100; ++i)
        addHint(list, "/GW1[1]/Einz[" + std::to_string(i) + "]/E1[1]", std::to_string(i), "Angabe fehlt.");
    ASSERT_EQ(list.hints.size(), 100u);
    // The ticket, rule name, rule id, message and first index once; the field and last index of each entry.
    EXPECT_EQ(list.pool().textCount(), 1u + 5u + 2u * 100u);
    for (int i = 1; i <= 100; ++i) {
        const StandInResultEntry& e = list.hints[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(e.getFeld(), "/GW1[1]/Einz[" + std::to_string(i) + "]/E1[1]");
        EXPECT_EQ(e.getLetzterIndex(), std::to_string(i));
        EXPECT_EQ(e.getNachricht(), "Angabe fehlt.");
        EXPECT_EQ(e.getTicket(), "T");
        EXPECT_EQ(e.getUsb(), "");
        EXPECT_FALSE(e.isUsbSet());
        EXPECT_EQ(e.setterOrder(), (std::vector<int>{12, 13, 14, 15, 17, 20, 21, 22}));
    }
}

TEST(StandInResultList, CopiesEntriesOfAnotherListAndOfOtherTypesIntoItsOwnTexts) {
    auto other = std::make_unique<StandInResultList>();
    std::unique_ptr<iface::ResultEntry> foreign(other->createEntry());
    foreign->setUsb("7");
    foreign->setNachricht("fremd");
    foreign->setTextList({{"a", "b"}});
    StandInResultList list;
    list.addError(*foreign);
    foreign.reset();
    other.reset();
    ASSERT_EQ(list.errors.size(), 1u);
    const StandInResultEntry& e = list.errors[0];
    EXPECT_EQ(e.getNachricht(), "fremd");
    EXPECT_EQ(e.getUsb(), "7");
    EXPECT_TRUE(e.isUsbSet());
    EXPECT_EQ(e.getTextList(), (iface::TextList{{"a", "b"}}));
    EXPECT_EQ(e.setterOrder(), (std::vector<int>{18, 22, 17}));

    list.addErrorEntry("T2", "F", "1", "2", "3", {}, "4", "", "n", "id", "m");
    const StandInResultEntry& direct = list.errors[1];
    EXPECT_EQ(direct.getVordruckZeilennummer(), "3");
    EXPECT_EQ(direct.getUsb(), "4");
    EXPECT_FALSE(direct.isUsbSet());
    EXPECT_FALSE(direct.isVordruckZeilennummerSet());
    EXPECT_TRUE(direct.setterOrder().empty());
    // A later entry changes none of the texts held before it.
    addHint(list, "G", "2", "m2");
    EXPECT_EQ(list.errors[0].getNachricht(), "fremd");
    EXPECT_EQ(list.errors[1].getNachricht(), "m");
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::standin
