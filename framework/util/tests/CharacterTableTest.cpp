/*
 * Checks the character table, its lookup and the text functions that go with it. Sample rows fix
 * single entries, while the layout and property tests walk the whole array: a part indexed
 * directly by code, an ascending part, and an empty entry at the end. Later tests use literal
 * texts for case mapping and for the search for characters that are not allowed, which shows how
 * the entries appear to callers. The final test regenerates the table source and compares it with
 * the committed one, so hand edits to the generated file fail.
 */
#include "util/CharacterTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "util/Utf8Text.h"

namespace NUBO_TU {

using namespace nubo::util;

namespace {

constexpr std::size_t NPOS = std::string::npos;

std::string utf8(std::uint16_t c) {
    std::string s;
    detail::appendUtf8Char(s, c);
    return s;
}

// The field is padded with zero bytes but may be completely full, so the length is bounded by its
// size and not by a terminator.
std::string decompositionText(const CharacterEntry& e) {
    std::size_t n = 0;
    while (n < sizeof e.decomposition && e.decomposition[n] != 0) {
        ++n;
    }
    return std::string(reinterpret_cast<const char*>(e.decomposition), n);
}

// An empty entry carries code 0xFFFF and 22 in both class fields, with all else zero. The local
// array must be as long as the decomposition field, or its tail would go unchecked.
bool isEmptyEntry(const CharacterEntry& e) {
    static const std::uint8_t zero[6] = {};
    return e.code == 0xFFFF && e.charClass == 22 && e.subClass == 22 && e.latin9 == 0 && e.allowed == 0 &&
           e.reserved == 0 && e.casePartner == 0 && std::memcmp(e.decomposition, zero, sizeof zero) == 0;
}

}  // namespace

TEST(CharacterTableTest, SampleRows) {
    struct Row {
        std::uint16_t code;
        std::uint32_t charClass;
        std::uint32_t subClass;
        std::uint16_t latin9;
        std::uint8_t allowed;
        std::uint16_t casePartner;
        std::string decomposition;
    };
    // casePartner can point one way only: U+1E9E names U+00DF and U+1EAD names U+1EAC, but neither
    // is named back. A decomposition is one step deep, so U+1EAC gives U+1EA0 plus U+0302 and not
    // the bare A. U+0009 shows that a latin9 value does not imply allowed.
    const std::vector<Row> rows = {
        {0x0009, 0, 1, 0x09, 0, 0, ""},
        {0x0020, 14, 15, 0x20, 1, 0, ""},
        {0x0041, 5, 6, 0x41, 1, 0x0061, ""},
        {0x00A0, 14, 15, 0, 0, 0, ""},
        {0x00C4, 5, 6, 0xC4, 1, 0x00E4, "\x41\xCC\x88"},
        {0x00DF, 5, 7, 0xDF, 1, 0, ""},
        {0x0108, 5, 6, 0, 0, 0, "\x43\xCC\x82"},
        {0x0152, 5, 6, 0xBC, 1, 0x0153, ""},
        {0x0391, 5, 6, 0, 0, 0, ""},
        {0x1E9E, 5, 6, 0, 0, 0x00DF, ""},
        {0x20AC, 8, 13, 0xA4, 1, 0, ""},
        // Further rows fixed by the table's rules.
        {0x0130, 5, 6, 0, 0, 0, "\x49\xCC\x87"},  // maps to two characters: no partner
        {0x0132, 5, 6, 0, 0, 0, ""},
        {0x1EAC, 5, 6, 0, 0, 0, "\xE1\xBA\xA0\xCC\x82"},
        {0x1EAD, 5, 7, 0, 0, 0x1EAC, "\xE1\xBA\xA1\xCC\x82"},
        {0x00FF, 5, 7, 0xFF, 1, 0x0178, "\x79\xCC\x88"},
        {0x0178, 5, 6, 0xBE, 1, 0x00FF, "\x59\xCC\x88"},
        {0x201A, 4, 16, 0, 0, 0, ""},
        {0x201E, 4, 16, 0, 0, 0, ""},
        {0x00A4, 8, 13, 0, 0, 0, ""},  // not in ISO-8859-15
        {0x0416, 5, 6, 0, 0, 0, ""},
        {0x03C3, 5, 7, 0, 0, 0, ""},
        {0x0301, 20, 21, 0, 0, 0, ""},
        {0x0030, 2, 3, 0x30, 1, 0, ""},
        {0x00B5, 5, 7, 0xB5, 1, 0, ""},
        {0x2265, 8, 10, 0, 0, 0, ""},
    };
    for (const Row& r : rows) {
        const CharacterEntry& e = lookupCharacter(r.code);
        // Adds the code, in decimal, to each failure message of this row.
        SCOPED_TRACE(r.code);
        EXPECT_EQ(e.code, r.code);
        EXPECT_EQ(e.charClass, r.charClass);
        EXPECT_EQ(e.subClass, r.subClass);
        EXPECT_EQ(e.latin9, r.latin9);
        EXPECT_EQ(e.allowed, r.allowed);
        EXPECT_EQ(e.reserved, 0);
        EXPECT_EQ(e.casePartner, r.casePartner);
        EXPECT_EQ(decompositionText(e), r.decomposition);
    }
}

TEST(CharacterTableTest, Layout) {
    EXPECT_EQ(sizeof(CharacterEntry), 24u);
    std::size_t described = 0;
    std::size_t allowed = 0;
    // In the direct part an entry sits at the index equal to its code, and codes without a
    // description keep an empty entry so that later ones do not shift.
    for (std::size_t i = 0; i < CHARACTER_TABLE_DIRECT; ++i) {
        const CharacterEntry& e = CHARACTER_TABLE[i];
        if (e.code == 0xFFFF) {
            EXPECT_TRUE(isEmptyEntry(e)) << i;
        } else {
            EXPECT_EQ(e.code, i);
            ++described;
        }
        allowed += e.allowed;
    }
    // Stops one short of the size, because the last element is the empty terminator checked below.
    for (std::size_t i = CHARACTER_TABLE_DIRECT; i + 1 < CHARACTER_TABLE_SIZE; ++i) {
        const CharacterEntry& e = CHARACTER_TABLE[i];
        EXPECT_GT(e.code, 0x01FFu);
        EXPECT_LE(e.code, 0x2265u);
        EXPECT_NE(e.charClass, 22u);
        // The first entry of this part has no predecessor within it. Strict ascent also rules out
        // duplicate codes.
        if (i > CHARACTER_TABLE_DIRECT) {
            EXPECT_GT(e.code, CHARACTER_TABLE[i - 1].code);
        }
        ++described;
        allowed += e.allowed;
    }
    EXPECT_TRUE(isEmptyEntry(CHARACTER_TABLE[CHARACTER_TABLE_SIZE - 1]));
    EXPECT_EQ(CHARACTER_TABLE[CHARACTER_TABLE_DIRECT].code, 0x0212u);
    EXPECT_EQ(CHARACTER_TABLE[CHARACTER_TABLE_SIZE - 2].code, 0x2265u);
    // Both totals are exact, so a row added or dropped by the generator must be matched here. The
    // second adds up the flag values, which makes it a count as long as allowed is 0 or 1.
    EXPECT_EQ(described, 781u);
    EXPECT_EQ(allowed, 186u);
    EXPECT_STREQ(CHARACTER_TABLE_UNICODE_VERSION, "15.0.0");
}

TEST(CharacterTableTest, EntryProperties) {
    // Rules that hold across all described entries, so a new row is covered without being listed
    // in SampleRows.
    for (std::size_t i = 0; i + 1 < CHARACTER_TABLE_SIZE; ++i) {
        const CharacterEntry& e = CHARACTER_TABLE[i];
        if (e.code == 0xFFFF) {
            continue;
        }
        SCOPED_TRACE(e.code);
        const bool greekOrCyrillic = e.code >= 0x0370 && e.code <= 0x04FF;
        if (e.casePartner != 0) {
            EXPECT_FALSE(greekOrCyrillic);
            EXPECT_TRUE(e.subClass == 6 || e.subClass == 7);
        }
        // The implication runs one way: an allowed character has a nonzero latin9 value, but TAB
        // has one and is not allowed.
        if (e.allowed != 0) {
            EXPECT_NE(e.latin9, 0);
        }
        if (e.code < 0x80) {
            EXPECT_EQ(e.latin9, e.code);
        }
        // Only entries of class 5 may decompose, and the stored bytes must be whole UTF-8
        // characters, which would catch a decomposition cut off by the field size.
        const std::string d = decompositionText(e);
        if (!d.empty()) {
            EXPECT_TRUE(isWellFormedUtf8(d));
            EXPECT_EQ(e.charClass, 5u);
        }
    }
}

TEST(CharacterTableTest, LookupCharacter) {
    // Addresses are compared to show which entry is returned. Below 0x0200 a code without
    // description yields its own empty slot, as 0x0180 does at index 384; above that, gaps and
    // codes past the end yield the terminator. Both carry code 0xFFFF, so that value is what tells
    // a caller that the character is not described.
    EXPECT_EQ(&lookupCharacter(0x01FF), &CHARACTER_TABLE[511]);
    EXPECT_EQ(lookupCharacter(0x01FF).code, 0x01FFu);
    EXPECT_EQ(&lookupCharacter(0x0180), &CHARACTER_TABLE[384]);
    EXPECT_EQ(lookupCharacter(0x0180).code, 0xFFFFu);
    EXPECT_EQ(&lookupCharacter(0x0212), &CHARACTER_TABLE[512]);
    const CharacterEntry* terminator = &CHARACTER_TABLE[CHARACTER_TABLE_SIZE - 1];
    EXPECT_EQ(&lookupCharacter(0x0200), terminator);
    EXPECT_EQ(&lookupCharacter(0x2266), terminator);
    EXPECT_EQ(&lookupCharacter(0xFFFF), terminator);
    EXPECT_EQ(lookupCharacter(0x20AC).code, 0x20ACu);
}

TEST(CharacterTableTest, CaseMapping) {
    struct Case {
        std::string in;
        std::string lower;
        std::string upper;
    };
    // Escapes are used so that the expected bytes do not depend on the encoding of the source
    // file.
    const std::string AUML = "\xC3\x84\xC3\x96\xC3\x9C";  // ÄÖÜ
    const std::string auml = "\xC3\xA4\xC3\xB6\xC3\xBC";  // äöü
    const std::string sz = "\xC3\x9F";
    const std::string jCaron = utf8(0x01F0);
    const std::string caron = utf8(0x030C);
    // Mapping follows casePartner, so a one-way partner changes in one direction only: U+1EAD
    // becomes U+1EAC in upper case, but U+1EAC stays as it is in lower case. U+01F0 is the
    // exception that changes length, since its upper case is J plus U+030C, and lower case joins J
    // or j with that mark again. The mark after another character, here a colon, is left alone.
    const std::vector<Case> cases = {
        {AUML, auml, AUML},
        {auml + sz, auml + sz, AUML + sz},
        {utf8(0x1E9E), sz, utf8(0x1E9E)},
        {utf8(0x00FF), utf8(0x00FF), utf8(0x0178)},
        {utf8(0x0108) + utf8(0x03A3) + utf8(0x0416), utf8(0x0108) + utf8(0x03A3) + utf8(0x0416),
         utf8(0x0108) + utf8(0x03A3) + utf8(0x0416)},
        {utf8(0x0130), utf8(0x0130), utf8(0x0130)},
        {utf8(0x0132), utf8(0x0132), utf8(0x0132)},
        {"ABC", "abc", "ABC"},
        {"abc", "abc", "ABC"},
        {jCaron, jCaron, "J" + caron},
        {"J" + caron, jCaron, "J" + caron},
        {"j" + caron, jCaron, "J" + caron},
        {":" + caron, ":" + caron, ":" + caron},
        {utf8(0x0152) + "X", utf8(0x0153) + "x", utf8(0x0152) + "X"},
        {utf8(0x1EAC) + utf8(0x1EAD), utf8(0x1EAC) + utf8(0x1EAD), utf8(0x1EAC) + utf8(0x1EAC)},
        {"", "", ""},
        // A byte that starts no sequence stays one character, written as U+FFFF.
        {"A\xE4"
         "B",
         "a\xEF\xBF\xBF"
         "b",
         "A\xEF\xBF\xBF"
         "B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toLowerUtf8(c.in), c.lower) << c.in;
        EXPECT_EQ(toUpperUtf8(c.in), c.upper) << c.in;
    }
    // Going up turns one character into two, and going down must join them again.
    EXPECT_EQ(toLowerUtf8(toUpperUtf8(jCaron)), jCaron);
}

TEST(CharacterTableTest, FindFirstNotAllowed) {
    struct Case {
        std::string text;
        bool allowControls;
        std::size_t expected;
    };
    // The result counts from 1 and names the last byte of the offending character: the no-break
    // space fills bytes 2 and 3 and gives 3. With allowControls set, TAB, CR and LF pass.
    const std::vector<Case> cases = {
        {"a\tb", true, NPOS},
        {"a\tb", false, 2},
        {"", false, NPOS},
        {"Stra\xC3\x9F"
         "e \xE2\x82\xAC",
         false, NPOS},
        {"a\xC2\xA0", false, 3},   // no-break space
        {"ab\xC4\x88", false, 4},  // Ĉ
        {"a\xE4", false, 2},       // undecodable byte
        {"x\r\n", true, NPOS},
        {"x\r\n", false, 2},
        {"\x7F", false, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findFirstNotAllowed(c.text, c.allowControls), c.expected) << c.text;
    }
}

TEST(CharacterTableTest, GeneratorReproducesTable) {
    const std::string source = NUBO_SOURCE_DIR;
    const std::string ucd = "/usr/share/unicode/UnicodeData.txt";
    // The installed Unicode data is an input of the generator, so both it and the interpreter must
    // be present; otherwise the test is skipped rather than failed.
    if (std::system("command -v python3 >/dev/null 2>&1") != 0 ||
        std::system(("test -r " + ucd).c_str()) != 0) {
        GTEST_SKIP() << "python3 or the Unicode data is not available";
    }
    const std::string output = testing::TempDir() + "CharacterTableData.regenerated.cpp";
    const std::string command =
        "python3 '" + source + "/framework/util/gen/character_table.py' /usr/share/unicode '" + output + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto readAll = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string committed = readAll(source + "/framework/util/CharacterTableData.cpp");
    // Guards against an unreadable committed file, which would read as empty and could equal an
    // empty output.
    EXPECT_FALSE(committed.empty());
    EXPECT_EQ(readAll(output), committed);
    std::remove(output.c_str());
}

}  // namespace NUBO_TU
