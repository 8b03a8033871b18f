#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "rules/runtime/RtDataStore.h"

namespace quarinrules_54_0 {
namespace NUBO_TU {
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

// Instances of every index count, in the order a group's fields and their containers arrive (so that some
// share the indices stored before them), with short, empty, long and very long texts: each keeps its
// indices and the texts of its first arrival while the table grows past its text and index chunks.
TEST(CheckedValueTableTest, IndicesAndTextsKeepTheirFirstValues) {
    const std::string longText(3000, 'l');
    const std::string veryLong(70000, 'v');
    const struct {
        RtInternalIdentifier identifier;
        std::string entered;
        std::string internal;
    } cases[] = {
        {plain("E6", {1, 2, 3, 4, 5, 6}, 1), "6", "6"},
        {plain("/G5", {1, 2, 3, 4, 5}, 1), "", ""},              // a prefix of the indices before
        {plain("E6", {1, 2, 3, 4, 5, 7}, 1), "1.000", "1000"},   // differs in the last index
        {plain("E7", {1, 2, 3, 4, 5, 6, 1}, 1), longText, "l"},  // one index more than before
        {plain("/G2", {1, 2}, 1), "x", veryLong},
        {plain("E6", {1, 2, 3, 4, 5, 6}, 2), veryLong, veryLong},  // other lfd
        {plain("E0", {}, INDEX_NO_LFD), "null", ""},
        {plain("E1", {9}, INDEX_NO_LFD), "", "intern"},
        {plain("/G2", {1, 3}, 1), longText, longText},
    };
    // Medium texts first: the text chunks fill up and a new one begins.
    CheckedValueTable table;
    const std::size_t fillers = 100;
    for (std::size_t i = 0; i < fillers; ++i) {
        table.tryEmplace(plain("F", {static_cast<int>(i) + 1, 1, 1, 1, 1}, 1),
                         std::string(900, static_cast<char>('a' + i % 26)), "");
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto [position, inserted] =
            table.tryEmplace(RtInternalIdentifier(cases[i].identifier), cases[i].entered, cases[i].internal);
        ASSERT_TRUE(inserted) << i;
        ASSERT_EQ(position, fillers + i) << i;
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(table.tryEmplace(RtInternalIdentifier(cases[i].identifier), "neu", "neu").second) << i;
    }
    for (std::size_t i = 0; i < fillers; ++i) {
        EXPECT_EQ(table.enteredText(table.at(i)), std::string(900, static_cast<char>('a' + i % 26))) << i;
        EXPECT_EQ(table.internalValue(table.at(i)), "") << i;
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const CheckedValueTable::Entry* entry = table.find(cases[i].identifier);
        ASSERT_EQ(entry, &table.at(fillers + i)) << i;
        EXPECT_EQ(table.enteredText(*entry), cases[i].entered) << i;
        EXPECT_EQ(table.internalValue(*entry), cases[i].internal) << i;
        EXPECT_EQ(table.identifierOf(*entry), cases[i].identifier) << i;
        EXPECT_EQ(std::vector<int>(table.indicesOf(*entry), table.indicesOf(*entry) + table.countOf(*entry)),
                  cases[i].identifier.getIndices())
            << i;
    }
    const auto taken = table.takeAll();
    ASSERT_EQ(taken.size(), fillers + std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(taken[fillers + i].first, cases[i].identifier) << i;
        EXPECT_EQ(taken[fillers + i].second, std::make_pair(cases[i].entered, cases[i].internal)) << i;
    }
}

// Indices stored before are found again while the index pool's slots grow: instances of a second name with
// the indices of the first (not the run stored last) share the first's run, a container's indices share the
// run of the instance before it, and other indices get runs of their own.
TEST(CheckedValueTableTest, EqualIndicesShareOneRunAcrossGrowth) {
    CheckedValueTable table;
    const int rows = 5000;
    for (int row = 1; row <= rows; ++row) {
        table.tryEmplace(plain("E1", {2, row, 7}, 1), "a", "a");
    }
    table.tryEmplace(plain("/G", {2, rows}, 1), "", "");
    for (int row = rows; row >= 1; --row) {
        table.tryEmplace(plain("E2", {2, row, 7}, 1), "b", "b");
        table.tryEmplace(plain("E3", {2, row, 8}, 1), "c", "c");
    }
    ASSERT_EQ(table.size(), static_cast<std::size_t>(3 * rows + 1));
    const int* last = table.indicesOf(*table.find(plain("E1", {2, rows, 7}, 1)));
    EXPECT_EQ(table.indicesOf(*table.find(plain("/G", {2, rows}, 1))), last);
    for (int row = 1; row <= rows; ++row) {
        const int* first = table.indicesOf(*table.find(plain("E1", {2, row, 7}, 1)));
        const CheckedValueTable::Entry& second = *table.find(plain("E2", {2, row, 7}, 1));
        const CheckedValueTable::Entry& other = *table.find(plain("E3", {2, row, 8}, 1));
        ASSERT_EQ(table.indicesOf(second), first) << row;
        ASSERT_NE(table.indicesOf(other), first) << row;
        ASSERT_EQ(std::vector<int>(table.indicesOf(other), table.indicesOf(other) + table.countOf(other)),
                  (std::vector<int>{2, row, 8}))
            << row;
        ASSERT_EQ(std::vector<int>(first, first + 3), (std::vector<int>{2, row, 7})) << row;
    }
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0
