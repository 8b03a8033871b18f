#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/runtime/RtDataStore.h"

namespace quarinrules_54_0 {
namespace {

RtInternalIdentifier plain(const std::string& name, std::vector<int> indices, int lfd) {
    return RtInternalIdentifier(name, std::move(indices), lfd);
}

std::size_t findPlain(const CheckedValueTable& table, const RtInternalIdentifier& identifier) {
    const std::vector<int>& indices = identifier.getIndices();
    return table.findPlain(internFieldName(identifier.getName()), indices.data(), indices.size(),
                           identifier.getLfd());
}

// Thousands of instances of a few names: the index grows several times, entries fill several chunks, and
// neighbouring instances share home slots. Every instance keeps its position and first texts.
TEST(CheckedValueTableTest, GrowthKeepsEveryEntryAndItsFirstTexts) {
    CheckedValueTable table;
    std::vector<RtInternalIdentifier> stored;
    for (int row = 1; row <= 1500; ++row) {
        stored.push_back(plain("E7411001", {1, 1, row, 1}, INDEX_NO_LFD));
        stored.push_back(plain("E7411002", {1, 1, row, 1}, INDEX_NO_LFD));
        stored.push_back(plain("/GW1/Gemarkungen/Einz", {1, 1, row}, row % 3 + 1));
    }
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const auto [position, inserted] =
            table.tryEmplace(RtInternalIdentifier(stored[i]), std::to_string(i), std::to_string(i));
        ASSERT_TRUE(inserted);
        ASSERT_EQ(position, i);
    }
    ASSERT_EQ(table.size(), stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        ASSERT_EQ(findPlain(table, stored[i]), i) << i;
        const CheckedValueTable::Entry* entry = table.find(stored[i]);
        ASSERT_EQ(entry, &table.at(i));
        EXPECT_EQ(table.enteredText(*entry), std::to_string(i));
        EXPECT_EQ(table.identifierOf(*entry), stored[i]);
    }
    const auto [position, inserted] = table.tryEmplace(RtInternalIdentifier(stored[1234]), "neu", "neu");
    EXPECT_FALSE(inserted);
    EXPECT_EQ(position, 1234u);
    EXPECT_EQ(table.enteredText(table.at(1234)), "1234");
}

// Instances of one name arriving in any order, with one and two indices, some twice: each keeps the position
// and texts of its first arrival and is found from anywhere (forwards, backwards, out of order), also after
// the out-of-order ones are merged in.
TEST(CheckedValueTableTest, InstancesInAnyOrderAreFoundFromAnywhere) {
    for (const std::string order : {"ascending", "descending", "interleaved", "few late"}) {
        std::vector<int> rows;
        for (int i = 0; i < 3000; ++i) {
            if (order == "ascending") {
                rows.push_back(i + 1);
            } else if (order == "descending") {
                rows.push_back(3000 - i);
            } else if (order == "interleaved") {
                rows.push_back((i * 1237) % 3000 + 1);  // 1237 is prime to 3000: every row once
            } else {
                rows.push_back(i % 500 == 7 ? 3001 + i : i + 1);
            }
        }
        CheckedValueTable table;
        std::vector<RtInternalIdentifier> stored;
        for (int row : rows) {
            stored.push_back(plain("E1", {row}, INDEX_NO_LFD));
            stored.push_back(plain("E1", {row, row % 7}, 2));
        }
        for (std::size_t i = 0; i < stored.size(); ++i) {
            ASSERT_EQ(table.tryEmplace(RtInternalIdentifier(stored[i]), std::to_string(i), "").first, i)
                << order;
        }
        for (std::size_t i = 0; i < stored.size(); i += 97) {
            const auto [position, inserted] = table.tryEmplace(RtInternalIdentifier(stored[i]), "neu", "neu");
            EXPECT_FALSE(inserted) << order;
            EXPECT_EQ(position, i) << order;
        }
        ASSERT_EQ(table.size(), stored.size());
        std::vector<std::size_t> asked;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            asked.push_back(i);
        }
        for (std::size_t i = stored.size(); i-- > 0;) {
            asked.push_back(i);
        }
        for (std::size_t i = 0; i < stored.size(); ++i) {
            asked.push_back(i * 389 % stored.size());
        }
        for (std::size_t i : asked) {
            ASSERT_EQ(findPlain(table, stored[i]), i) << order << " " << i;
            EXPECT_EQ(table.enteredText(table.at(i)), std::to_string(i));
        }
        EXPECT_EQ(findPlain(table, plain("E1", {0}, INDEX_NO_LFD)), CheckedValueTable::npos) << order;
        EXPECT_EQ(findPlain(table, plain("E1", {7000}, INDEX_NO_LFD)), CheckedValueTable::npos) << order;
        EXPECT_EQ(findPlain(table, plain("E1", {5, 5 % 7}, 3)), CheckedValueTable::npos) << order;
        EXPECT_EQ(findPlain(table, plain("E1", {5}, 2)), CheckedValueTable::npos) << order;
    }
}

// An instance differing from a stored one in any part of its key is absent.
TEST(CheckedValueTableTest, AbsentInstances) {
    CheckedValueTable empty;
    EXPECT_EQ(findPlain(empty, plain("E1", {1, 1}, 1)), CheckedValueTable::npos);
    EXPECT_EQ(empty.find(plain("E1", {1, 1}, 1)), nullptr);

    CheckedValueTable table;
    table.tryEmplace(plain("E1", {1, 2, 3}, 4), "x", "x");
    table.tryEmplace(plain("E2", {}, INDEX_NO_LFD), "y", "y");
    const struct {
        RtInternalIdentifier identifier;
        bool present;
    } cases[] = {
        {plain("E1", {1, 2, 3}, 4), true},
        {plain("E2", {}, INDEX_NO_LFD), true},
        {plain("E3", {1, 2, 3}, 4), false},        // other name
        {plain("E1", {1, 2, 3}, 5), false},        // other lfd
        {plain("E1", {1, 2}, 4), false},           // a prefix of the indices
        {plain("E1", {1, 2, 3, 1}, 4), false},     // one index more
        {plain("E1", {1, 2, 4}, 4), false},        // other last index
        {plain("E2", {1}, INDEX_NO_LFD), false},   // indices where there are none
        {plain("E2", {}, 1), false},               // an lfd where there is none
        {plain("E1", {1, 2, 3, 1, 1}, 4), false},  // beyond the inline indices
    };
    for (const auto& c : cases) {
        EXPECT_EQ(findPlain(table, c.identifier) != CheckedValueTable::npos, c.present)
            << c.identifier.getName();
        EXPECT_EQ(table.find(c.identifier) != nullptr, c.present) << c.identifier.getName();
    }
}

// Instances with more indices than the entry holds in place, and instances with a semantic index or text, are
// held whole; each answers as an inline one does.
TEST(CheckedValueTableTest, WideInstancesAnswerAsInlineOnes) {
    const std::vector<RtInternalIdentifier> identifiers{
        plain("E0", {}, INDEX_NO_LFD),
        plain("E4", {1, 2, 3, 4}, 1),
        plain("E5", {1, 2, 3, 4, 5}, 1),
        plain("E5", {1, 2, 3, 4, 6}, 1),
        plain("E7", {7, 6, 5, 4, 3, 2, 1}, INDEX_NO_LFD),
    };
    const RtInternalIdentifier keyed("E4", {1, 2, 3, 4}, 1, std::string(),
                                     SemanticIndexSpec(std::string("A")));
    const RtInternalIdentifier texted("E5", {1, 2, 3, 4, 9}, 1, "Kurz", SemanticIndexSpec());
    CheckedValueTable table;
    for (const RtInternalIdentifier& identifier : identifiers) {
        EXPECT_TRUE(
            table.tryEmplace(RtInternalIdentifier(identifier), std::string(identifier.getName()), "intern")
                .second);
    }
    EXPECT_TRUE(table.tryEmplace(RtInternalIdentifier(keyed), "keyed", "keyed").second);
    EXPECT_TRUE(table.tryEmplace(RtInternalIdentifier(texted), "texted", "texted").second);
    EXPECT_FALSE(table.tryEmplace(RtInternalIdentifier(keyed), "again", "again").second);
    EXPECT_FALSE(table.tryEmplace(RtInternalIdentifier(identifiers[3]), "again", "again").second);

    for (std::size_t i = 0; i < identifiers.size(); ++i) {
        EXPECT_EQ(findPlain(table, identifiers[i]), i);
        const CheckedValueTable::Entry& entry = table.at(i);
        EXPECT_EQ(table.identifierOf(entry), identifiers[i]);
        EXPECT_EQ(table.internalValue(entry), "intern");
        EXPECT_EQ(std::vector<int>(table.indicesOf(entry), table.indicesOf(entry) + table.countOf(entry)),
                  identifiers[i].getIndices());
    }
    // The keyed instance is not the plain one of the same indices, and is found only with its key.
    EXPECT_EQ(findPlain(table, keyed), 1u);
    ASSERT_NE(table.find(keyed), nullptr);
    EXPECT_EQ(table.enteredText(*table.find(keyed)), "keyed");
    EXPECT_EQ(table.identifierOf(*table.find(keyed)).getSemanticIndex(), keyed.getSemanticIndex());
    EXPECT_EQ(table.identifierOf(table.at(6)).semanticText(), "Kurz");

    const auto taken = table.takeAll();
    ASSERT_EQ(taken.size(), 7u);
    for (std::size_t i = 0; i < identifiers.size(); ++i) {
        EXPECT_EQ(taken[i].first, identifiers[i]);
        EXPECT_EQ(taken[i].second.first, identifiers[i].getName());
        EXPECT_EQ(taken[i].second.second, "intern");
    }
    EXPECT_EQ(taken[5].first, keyed);
    EXPECT_EQ(taken[6].second, std::make_pair(std::string("texted"), std::string("texted")));
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(findPlain(table, identifiers[1]), CheckedValueTable::npos);
}

}  // namespace
}  // namespace quarinrules_54_0
