/*
 * Inflates the embedded municipality table and checks its format, its row order and some known
 * rows. Each test unpacks the table afresh and cuts it first into lines at CR LF, then into values
 * at ";". The tests share no mutable state, so they can run in any order.
 */
#include "assets/EmbeddedTable.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

std::string inflateTable(const nubo::assets::EmbeddedTable& table) {
    // The buffer has the declared size, and uncompress gets that as capacity in length, then
    // overwrites it with the bytes actually written. A wrong declared size thus shows up as an
    // error code or a differing length.
    std::string text(table.uncompressedSize, '\0');
    uLongf length = table.uncompressedSize;
    int rc = uncompress(reinterpret_cast<Bytef*>(text.data()), &length, table.data, table.compressedSize);
    EXPECT_EQ(rc, Z_OK);
    EXPECT_EQ(length, table.uncompressedSize);
    return text;
}

std::vector<std::string> split(const std::string& text, const std::string& sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find(sep, from);
        // At the last part, at is npos; the huge count is cut to the rest of the text. Empty parts
        // are kept: "a;;b" gives three, and an empty text gives one.
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos)
            return parts;
        from = at + sep.size();
    }
}

}  // namespace

TEST(GemarkungenTable, IsAZlibStreamOfCrLfLinesWithFiveColumns) {
    const auto& table = nubo::assets::gemarkungenTable();
    EXPECT_STREQ(table.name, "gemarkungen");
    ASSERT_GT(table.compressedSize, 2u);
    EXPECT_EQ(table.data[0] & 0x0f, 8);  // deflate method of a zlib header
    std::string text = inflateTable(table);
    EXPECT_NE(text.substr(text.size() - 2), "\r\n");
    auto lines = split(text, "\r\n");
    // The header and 211 rows; fatal, because fixed indexes follow.
    ASSERT_EQ(lines.size(), 212u);
    EXPECT_EQ(lines[0], "Bundesland;Gemeindeschluessel;Gemeinde;Gemarkung;Gemarkungsnummer");
    for (const auto& line : lines) {
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_EQ(line.find('\r'), std::string::npos);
        EXPECT_EQ(split(line, ";").size(), 5u) << line;
    }
    EXPECT_EQ(lines[1], "SH;01061001;Aasbüttel;Aasbüttel;012001");
    EXPECT_EQ(lines[2], "SH;01061001;Aasbüttel;Oldenbüttel;012091");
    EXPECT_EQ(lines[3], "SH;01058001;Achterwehr;Felde;012644");
    EXPECT_EQ(lines.back(), "TH;16074114;Zöllnitz;Zöllnitz;163096");
}

TEST(GemarkungenTable, StateBlocksFollowTheStateNumbers) {
    static const std::vector<std::string> order{"SH", "HH", "NI", "HB", "NW", "HE", "RP", "BW",
                                                "BY", "SL", "BE", "BB", "MV", "SN", "ST", "TH"};
    auto lines = split(inflateTable(nubo::assets::gemarkungenTable()), "\r\n");
    std::map<std::string, int> rowsPerState;
    std::size_t block = 0;
    std::string previousName;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto v = split(lines[i], ";");
        // The block only moves forward, so a state that reappears after its block runs to the end
        // of the list and fails below.
        while (block < order.size() && order[block] != v[0]) {
            ++block;
            previousName.clear();
        }
        ASSERT_LT(block, order.size()) << "state out of order: " << lines[i];
        char number[3];
        // NI at index 2 gives "03"; two digits and the terminator fill the buffer.
        std::snprintf(number, sizeof number, "%02zu", block + 1);
        EXPECT_EQ(v[1].substr(0, 2), number) << lines[i];
        EXPECT_EQ(v[4].substr(0, 2), number) << lines[i];
        EXPECT_EQ(v[1].size(), 8u);
        EXPECT_EQ(v[4].size(), 6u);
        std::string name = v[2] + ";" + v[3];
        // Strings compare by unsigned bytes, which for UTF-8 is code point order; equal names may
        // follow each other.
        EXPECT_LE(previousName, name) << "not ascending by code point: " << lines[i];
        previousName = name;
        ++rowsPerState[v[0]];
    }
    // Also catches a state without rows, which the loop skips silently. It must precede the
    // lookups below, as operator[] inserts missing keys.
    EXPECT_EQ(rowsPerState.size(), 16u);
    EXPECT_EQ(rowsPerState["HH"], 123);
    EXPECT_EQ(rowsPerState["BE"], 6);
}

TEST(GemarkungenTable, HamburgRowsAreOneMunicipality) {
    auto lines = split(inflateTable(nubo::assets::gemarkungenTable()), "\r\n");
    std::vector<std::string> districts;
    for (const auto& line : lines) {
        if (line.rfind("HH;", 0) != 0)
            continue;
        auto v = split(line, ";");
        EXPECT_EQ(v[1], "02000000");
        EXPECT_EQ(v[2], "Hamburg");
        districts.push_back(v[3] + " " + v[4]);
    }
    ASSERT_EQ(districts.size(), 123u);
    EXPECT_EQ(districts.front(), "Allermöhe 020601");
    EXPECT_EQ(districts[8], "Altstadt Nord 020101");
    // Last despite its low number: rows sort by name, and "Ö" lies after the ASCII letters.
    EXPECT_EQ(districts.back(), "Öjendorf 020116");
}

}  // namespace NUBO_TU
