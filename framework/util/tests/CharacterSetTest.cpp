/*
 * Checks the byte automaton behind checkCharacterSet against a slow reference that works on code
 * points and is built from two hand-written lists. Swept and random texts take two paths: utf8
 * turns them into bytes for the automaton, while Repertoire looks for a split into permitted
 * units, and both answers must agree. A result of 0 from checkCharacterSet means accepted. Fixed
 * cases pin the reported byte positions and the table-based alternative. The last tests look at
 * the unpacked transition table, its use from several threads and its match with the generator
 * script's output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "util/CharacterSet.h"

namespace NUBO_TU {

namespace {

using namespace nubo::util::utf8str;

// The permitted repertoire, written out independently of the generator: single characters, and base
// characters with the combining sequences that may follow them.
const std::vector<std::pair<char32_t, char32_t>> SINGLE_RANGES = {
    {0x0009, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x007E}, {0x00A0, 0x00AC}, {0x00AE, 0x017E},
    {0x0187, 0x0188}, {0x018F, 0x018F}, {0x0192, 0x0192}, {0x0197, 0x0197}, {0x01A0, 0x01A1},
    {0x01AF, 0x01B0}, {0x01B7, 0x01B7}, {0x01CD, 0x01DC}, {0x01DE, 0x01DF}, {0x01E2, 0x01F0},
    {0x01F4, 0x01F5}, {0x01F8, 0x01FF}, {0x0212, 0x0213}, {0x0218, 0x021B}, {0x021E, 0x021F},
    {0x0227, 0x0233}, {0x0259, 0x0259}, {0x0268, 0x0268}, {0x0292, 0x0292}, {0x02B0, 0x02B0},
    {0x02B3, 0x02B3}, {0x02B9, 0x02BA}, {0x02BE, 0x02BF}, {0x02C6, 0x02C6}, {0x02C8, 0x02C8},
    {0x02CC, 0x02CC}, {0x02DC, 0x02DC}, {0x02E2, 0x02E2}, {0x0386, 0x0386}, {0x0388, 0x038A},
    {0x038C, 0x038C}, {0x038E, 0x03A1}, {0x03A3, 0x03CE}, {0x040D, 0x040D}, {0x0410, 0x042A},
    {0x042C, 0x042C}, {0x042E, 0x044A}, {0x044C, 0x044C}, {0x044E, 0x044F}, {0x045D, 0x045D},
    {0x1D48, 0x1D48}, {0x1D57, 0x1D57}, {0x1E02, 0x1E03}, {0x1E06, 0x1E07}, {0x1E0A, 0x1E11},
    {0x1E17, 0x1E17}, {0x1E1C, 0x1E2B}, {0x1E2F, 0x1E37}, {0x1E3A, 0x1E3B}, {0x1E40, 0x1E49},
    {0x1E52, 0x1E5B}, {0x1E5E, 0x1E63}, {0x1E6A, 0x1E6F}, {0x1E80, 0x1E87}, {0x1E8C, 0x1E97},
    {0x1E9E, 0x1E9E}, {0x1EA0, 0x1EF9}, {0x2018, 0x201A}, {0x201C, 0x201E}, {0x2020, 0x2021},
    {0x2026, 0x2026}, {0x2030, 0x2030}, {0x2032, 0x2033}, {0x2039, 0x203A}, {0x2070, 0x2070},
    {0x2074, 0x2079}, {0x207F, 0x2089}, {0x20AC, 0x20AC}, {0x2122, 0x2122}, {0x221E, 0x221E},
    {0x2264, 0x2265},
};

// Every base goes with every sequence, so one entry stands for bases times sequences units: the
// entry for C and c yields 2 * 8 = 16. Upper and lower case need separate entries where their
// sequences differ, as for H and h.
struct Combination {
    std::vector<char32_t> bases;
    // A sequence may hold two code points and need not end in a mark: U+035F spans two letters, so
    // the H or h after it belongs to the same unit as the K before it.
    std::vector<std::u32string> sequences;
};

// A prefix of a listed sequence is not a unit unless it is listed itself. C with U+0328 and U+0306
// is permitted but C with U+0328 alone is not, whereas L with U+0325 is listed both alone and
// followed by U+0304.
const std::vector<Combination> COMBINATIONS = {
    {{0x41, 0x61}, {U"\u030B"}},
    {{0x43, 0x63},
     {U"\u0300", U"\u0304", U"\u0306", U"\u0308", U"\u0315", U"\u0323", U"\u0326", U"\u0328\u0306"}},
    {{0x44, 0x64}, {U"\u0302"}},
    {{0x46, 0x66}, {U"\u0300", U"\u0304"}},
    {{0x47, 0x67}, {U"\u0300"}},
    {{0x48}, {U"\u0304", U"\u0326", U"\u0331"}},
    {{0x68}, {U"\u0304", U"\u0326"}},
    {{0x4A}, {U"\u0301", U"\u030C"}},
    {{0x6A}, {U"\u0301"}},
    {{0x4B},
     {U"\u0300", U"\u0302", U"\u0304", U"\u0307", U"\u0315", U"\u031B", U"\u0326", U"\u035FH", U"\u035Fh"}},
    {{0x6B}, {U"\u0300", U"\u0302", U"\u0304", U"\u0307", U"\u0315", U"\u031B", U"\u0326", U"\u035Fh"}},
    {{0x4C, 0x6C}, {U"\u0302", U"\u0326", U"\u0325", U"\u0325\u0304"}},
    {{0x4D, 0x6D}, {U"\u0300", U"\u0302", U"\u0306", U"\u0310"}},
    {{0x4E, 0x6E}, {U"\u0302", U"\u0304", U"\u0306", U"\u0326"}},
    {{0x50, 0x70}, {U"\u0300", U"\u0304", U"\u0315", U"\u0323"}},
    {{0x52, 0x72}, {U"\u0306", U"\u0325", U"\u0325\u0304"}},
    {{0x53, 0x73}, {U"\u0300", U"\u0304", U"\u0331", U"\u031B\u0304"}},
    {{0x54}, {U"\u0300", U"\u0304", U"\u0308", U"\u0315", U"\u031B"}},
    {{0x74}, {U"\u0300", U"\u0304", U"\u0315", U"\u031B"}},
    {{0x55, 0x75}, {U"\u0307"}},
    {{0x5A, 0x7A}, {U"\u0300", U"\u0304", U"\u0306", U"\u0308", U"\u0327"}},
    {{0xC7, 0xE7}, {U"\u0306"}},
    {{0xDB, 0xFB, 0x1E32, 0x1E33, 0x1E62, 0x1E63, 0x1E6C, 0x1E6D}, {U"\u0304"}},
    {{0xFF, 0x12A, 0x12B}, {U"\u0301"}},
    {{0x10C, 0x10D}, {U"\u0315", U"\u0323"}},
    {{0x113, 0x14D}, {U"\u030D"}},
    {{0x17D, 0x17E}, {U"\u0326", U"\u0327"}},
    {{0x1EA0, 0x1EA1, 0x1ECC, 0x1ECD}, {U"\u0308"}},
    {{0x1EE4, 0x1EE5}, {U"\u0304", U"\u0308"}},
};

// Code-point level reference: is the text a sequence of units?
class Repertoire {
public:
    // Flattens both lists into one set of strings; ranges include both ends. The set absorbs
    // repeats, so an entry that duplicates an existing unit leaves unitCount unchanged.
    Repertoire() {
        for (const auto& [first, last] : SINGLE_RANGES)
            for (char32_t c = first; c <= last; ++c)
                units_.insert(std::u32string(1, c));
        for (const auto& combination : COMBINATIONS)
            for (char32_t base : combination.bases)
                for (const auto& sequence : combination.sequences)
                    units_.insert(base + sequence);
    }

    // A combining mark gives false here, because it is permitted only inside a longer unit.
    bool isSingle(char32_t c) const { return units_.count(std::u32string(1, c)) != 0; }

    // Marks each prefix length that can be split completely into units. For K, U+035F, H, position
    // 0 reaches 1 through K and 3 through the whole unit; U+035F starts no unit, so position 2
    // stays unreachable, but 3 is the end and the text is accepted. Trying all lengths matters,
    // since taking the shortest unit first would get stuck after K.
    bool accepts(const std::u32string& text) const {
        std::vector<bool> reachable(text.size() + 1, false);
        reachable[0] = true;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!reachable[i])
                continue;
            // Three code points is the longest unit, a base with a two-element sequence. A longer
            // sequence in COMBINATIONS needs a higher limit here, or the reference would refuse
            // it.
            for (std::size_t n = 1; n <= 3 && i + n <= text.size(); ++n)
                if (units_.count(text.substr(i, n)))
                    reachable[i + n] = true;
        }
        // For empty text this is reachable[0], so nothing at all counts as accepted.
        return reachable[text.size()];
    }

    std::size_t unitCount() const { return units_.size(); }

private:
    std::set<std::u32string> units_;
};

// Built on the first call rather than at program start, and then shared by the tests, because
// filling the set for every lookup would make the sweeps far too slow.
const Repertoire& repertoire() {
    static const Repertoire r;
    return r;
}

// Handles code points up to U+FFFF only, which covers both lists and the sweeps. It encodes
// surrogates without complaint, so callers must leave them out if they want well-formed text.
std::string utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // U+20AC shows the split: the top four bits give E2, the middle six give 82 and the
            // low six give AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Makes failure messages readable where the text holds marks or control characters that a terminal
// would not show.
std::string hex(const std::u32string& text) {
    std::string out;
    char buffer[16];
    for (char32_t c : text) {
        std::snprintf(buffer, sizeof buffer, " %04X", static_cast<unsigned>(c));
        out += buffer;
    }
    return out;
}

TEST(CharacterSetTest, ReferenceRepertoireHasItsSize) {
    // Pins the reference itself, so that a slip while editing the lists is noticed before the
    // automaton gets the blame. 149 is the sum of bases times sequences over all entries of
    // COMBINATIONS, which also proves that no two entries yield the same unit.
    std::size_t singles = 0;
    for (char32_t c = 0; c < 0x10000; ++c)
        singles += repertoire().isSingle(c);
    EXPECT_EQ(singles, 761u);
    EXPECT_EQ(repertoire().unitCount(), 761u + 149u);
}

TEST(CharacterSetTest, EveryCharacterOfThePlaneAloneAndAmongOthers) {
    // Starts at 1 because a single NUL byte is accepted by checkCharacterSet as a trailing
    // terminator, although the reference has no unit for it.
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::u32string one(1, c);
        const bool expected = repertoire().isSingle(c);
        EXPECT_EQ(checkCharacterSet(utf8(one)) == 0, expected) << hex(one);
        // The expectation comes from accepts and not from isSingle, because the leading a can
        // absorb the character: U+030B is refused alone but permitted after a.
        const std::u32string framed = U"a" + one + U" z";
        EXPECT_EQ(checkCharacterSet(utf8(framed)) == 0, repertoire().accepts(framed)) << hex(framed);
    }
}

TEST(CharacterSetTest, EveryCharacterFollowedByEveryCombiningMark) {
    std::vector<char32_t> characters;
    // The bound lies above U+2265, the last entry of SINGLE_RANGES, so no permitted character is
    // missed.
    for (char32_t c = 1; c < 0x2300; ++c)
        if (repertoire().isSingle(c))
            characters.push_back(c);
    for (char32_t c : characters) {
        for (char32_t mark = 0x0300; mark <= 0x036F; ++mark) {
            // The first character is permitted by itself and no mark is, so the pair passes only
            // if it is listed as a unit. A wrong answer therefore points at the transition after
            // the base.
            const std::u32string text{c, mark};
            EXPECT_EQ(checkCharacterSet(utf8(text)) == 0, repertoire().accepts(text)) << hex(text);
        }
    }
}

TEST(CharacterSetTest, BaseWithMarkAndAThirdCharacter) {
    // H and h complete the units with U+035F, while the other entries start a new character of
    // one, two or three bytes at the point where a unit may still be open.
    std::vector<char32_t> thirds = {U' ', U'A', U'H', U'h', U'a', 0xC4, 0x1EA0};
    for (char32_t mark = 0x0300; mark <= 0x036F; ++mark)
        thirds.push_back(mark);
    for (const auto& combination : COMBINATIONS) {
        for (char32_t base : combination.bases) {
            for (const auto& sequence : combination.sequences) {
                for (char32_t third : thirds) {
                    // Only the first element of the sequence is used, so the third character
                    // decides whether a longer unit gets completed. K, U+035F, H is permitted, but
                    // k, U+035F, H is not.
                    const std::u32string text{base, sequence[0], third};
                    EXPECT_EQ(checkCharacterSet(utf8(text)) == 0, repertoire().accepts(text)) << hex(text);
                }
            }
        }
    }
}

TEST(CharacterSetTest, RandomSequencesAgreeWithTheReference) {
    // U+007F, U+00AD and U+20AD are outside the repertoire and sit next to permitted characters,
    // so refusals come from plain characters as well as from misplaced marks.
    std::vector<char32_t> pool = {U' ', U'a',  U'L',   U'\t',  0x7F,   0xA0,
                                  0xAD, 0x187, 0x1E9E, 0x20AC, 0x20AD, 0x2265};
    for (const auto& combination : COMBINATIONS) {
        pool.push_back(combination.bases.front());
        for (const auto& sequence : combination.sequences)
            pool.insert(pool.end(), sequence.begin(), sequence.end());
    }
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 random(20260101);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::uniform_int_distribution<int> length(1, 6);
    int accepted = 0;
    for (int round = 0; round < 50000; ++round) {
        std::u32string text;
        for (int n = length(random); n > 0; --n)
            text += pool[pick(random)];
        const bool expected = repertoire().accepts(text);
        accepted += expected;
        // Stops at the first disagreement, since a broken table could otherwise report thousands
        // of rounds.
        ASSERT_EQ(checkCharacterSet(utf8(text)) == 0, expected) << hex(text);
    }
    EXPECT_GT(accepted, 1000);  // the sample reaches both answers
}

struct PositionCase {
    const char* name;
    std::string text;
    // Counted from 1, with 0 for accepted text. If the text ends inside a unit or a byte sequence,
    // the value is the text length.
    std::size_t position;
};

TEST(CharacterSetTest, PositionOfTheFirstOffendingByte) {
    // The position names the first byte after which no permitted text can follow, not the start of
    // the character: E2 82 begins the euro sign, so E2 82 AD fails at 3, while E0 begins nothing
    // permitted and fails at 1. Texts with NUL carry an explicit length, because a plain literal
    // would end at the first NUL.
    const std::vector<PositionCase> cases = {
        {"empty", "", 0},
        {"Mueller", "M\xC3\xBCller", 0},
        {"u with diaeresis mark", "Mu\xCC\x88", 4},
        {"C with ogonek alone ends inside a unit", "C\xCC\xA8", 3},
        {"C with ogonek and breve", "C\xCC\xA8\xCC\x86", 0},
        {"C with ogonek then a letter", "C\xCC\xA8x", 4},
        {"K, double macron below, H", "K\xCD\x9FH", 0},
        {"k, double macron below, H", "k\xCD\x9FH", 4},
        {"K with double macron below at the end", "K\xCD\x9F", 3},
        {"L with ring below and macron", "L\xCC\xA5\xCC\x84", 0},
        {"L with ring below", "L\xCC\xA5", 0},
        {"a mark alone", "\xCC\x88", 1},
        {"TAB LF CR", "a\tb\nc\rd", 0},
        {"other control", "a\x0B", 2},
        {"DEL", "\x7F", 1},
        {"NUL inside", std::string("ab\0cd", 5), 3},
        {"trailing NUL ignored", std::string("ab\0", 3), 0},
        {"NUL alone", std::string("\0", 1), 0},
        {"two NULs", std::string("\0\0", 2), 1},
        {"lone continuation byte", "a\x80", 2},
        {"overlong slash", "\xC0\xAF", 1},
        {"overlong three-byte form", "\xE0\x80\xAF", 1},
        {"surrogate", "\xED\xA0\x80", 1},
        {"four-byte sequence", "x\xF0\x9F\x98\x80", 2},
        {"cut-off sequence", "M\xC3", 2},
        {"cut-off three-byte sequence", "\xE2\x82", 2},
        {"lead byte before ASCII", "\xC3x", 2},
        {"euro sign", "\xE2\x82\xAC", 0},
        {"unlisted euro neighbour", "\xE2\x82\xAD", 3},
        {"byte FF", "\xFF", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkCharacterSet(c.text), c.position) << c.name;
}

struct TableCase {
    const char* name;
    std::string text;
    // True asks the character table, false asks the automaton; the two accept different sets, as
    // TAB shows.
    bool useTable;
    bool answer;
    std::size_t position;  // 77: left as it was
};

TEST(CharacterSetTest, FindFirstOutsideCharacterTable) {
    const std::size_t none = std::string::npos;
    // Table positions count from 0 and name the first byte of the character: in a, a umlaut, C
    // circumflex the last one starts at byte 3. Success sets npos, whereas the automaton path
    // leaves the argument alone.
    const std::vector<TableCase> cases = {
        {"Mueller with table", "M\xC3\xBCller", true, true, none},
        {"TAB", "a\tb", true, false, 1},
        {"no-break space", "a\xC2\xA0", true, false, 1},
        {"C with circumflex", "\xC4\x88", true, false, 0},
        {"empty", "", true, true, none},
        {"trade mark sign", "x\xE2\x84\xA2", true, false, 1},
        {"euro sign and Latin-9 letters",
         "\xE2\x82\xAC\xC5\x92\xC5\x93\xC5\xA0\xC5\xA1\xC5\xB8\xC5\xBD\xC5\xBE", true, true, none},
        {"a, a umlaut, C circumflex", "a\xC3\xA4\xC4\x88", true, false, 3},
        {"undecodable byte", "ab\xFF", true, false, 2},
        {"Latin-1 byte", "M\xFCller", true, false, 1},
        {"combining mark", "u\xCC\x88", true, false, 1},
        {"automaton accepts TAB", "a\tb", false, true, 77},
        {"automaton accepts C with circumflex", "\xC4\x88", false, true, 77},
        {"automaton accepts K, double macron below, H", "K\xCD\x9FH", false, true, 77},
        {"automaton refuses an unlisted mark", "Mu\xCC\x88", false, false, 77},
        {"automaton refuses Latin-1", "M\xFCller", false, false, 77},
    };
    for (const auto& c : cases) {
        std::size_t position = 77;
        EXPECT_EQ(findFirstOutsideCharacterTable(c.text, c.useTable, position), c.answer) << c.name;
        EXPECT_EQ(position, c.position) << c.name;
        EXPECT_EQ(isInCharacterTable(c.text, c.useTable), c.answer) << c.name;
    }
}

TEST(CharacterSetTest, BuiltTableIsConsistent) {
    // Rows of 256 cells, one per state, indexed by state * 256 + byte.
    const CharacterSetTable& table = characterSetTable();
    EXPECT_EQ(table.back(), automaton::INVALID_STATE);
    for (std::size_t cell = 0; cell < table.size(); ++cell)
        ASSERT_TRUE(table[cell] < automaton::STATE_COUNT || table[cell] == automaton::INVALID_STATE) << cell;
    // Bytes that never occur in well-formed UTF-8 are invalid everywhere.
    for (std::size_t state = 0; state < automaton::STATE_COUNT; ++state)
        for (unsigned byte : {0xC0u, 0xC1u, 0xF5u, 0xFEu, 0xFFu})
            EXPECT_EQ(table[state * 256 + byte], automaton::INVALID_STATE) << state << " " << byte;
    // The stored runs fill the table exactly.
    std::size_t cells = 0;
    // RUNS holds pairs, and the odd elements are the run lengths. A sum that is too small would
    // leave cells unfilled, and one that is too large would write past the table.
    for (std::size_t i = 0; i < automaton::PAIR_COUNT; ++i)
        cells += automaton::RUNS[2 * i + 1];
    EXPECT_EQ(cells, table.size());
    // A second call returns the same table unchanged.
    const CharacterSetTable copy = table;
    EXPECT_EQ(&characterSetTable(), &table);
    EXPECT_EQ(characterSetTable(), copy);
}

TEST(CharacterSetTest, ConcurrentFirstUseGivesOneTable) {
    std::vector<std::thread> threads;
    // 99 is no possible answer for this text, so a thread that never stored its result is noticed.
    // Each thread writes only its own element and the vector is not resized, so no lock is needed.
    std::vector<std::size_t> answers(8, 99);
    for (std::size_t i = 0; i < answers.size(); ++i)
        threads.emplace_back([&answers, i] { answers[i] = checkCharacterSet("K\xCD\x9FH M\xC3\xBCller"); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(std::count(answers.begin(), answers.end(), 0u), 8);
}

TEST(CharacterSetTest, CommittedTableMatchesTheGenerator) {
    // NUBO_SOURCE_DIR has to be defined by the build as a string literal, because it is joined
    // with the next literal at compile time.
    const std::string source = NUBO_SOURCE_DIR "/framework/util";
    if (std::system("python3 --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 not available";
    const std::string generated = ::testing::TempDir() + "character_set_automaton.h";
    const std::string command =
        "python3 '" + source + "/gen/character_set_automaton.py' '" + generated + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const std::string committed = read(source + "/CharacterSetAutomatonData.h");
    // A file that cannot be opened reads as empty, so without this check two unreadable files
    // would compare as equal.
    EXPECT_FALSE(committed.empty());
    EXPECT_EQ(read(generated), committed);
    std::remove(generated.c_str());
}

}  // namespace

}  // namespace NUBO_TU
