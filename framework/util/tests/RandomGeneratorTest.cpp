/*
 * Checks how the random generator is seeded, which engine it runs, and the numbers and identifiers
 * it draws. Seeds are compared with an independent MD5 computed by the md5sum program, and the
 * engine with the known outputs of the standard Mersenne Twister. Most tests use a fixed seed so
 * that a failure can be repeated; where the default constructor is used, the checks hold for
 * whatever seed results. The last test ties the current seed to a pinned date, the process id and
 * the processor clock.
 */
#include "util/RandomGenerator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "util/Calendar.h"
#include "util/NuboDate.h"

namespace NUBO_TU {

using nubo::util::RandomGenerator;

namespace {

// A copy as std::string, which gives the tests size, find and iteration.
const std::string alphabet = RandomGenerator::ID_ALPHABET;

// First four digest bytes of md5sum over the bytes, read little-endian.
uint32_t seedByMd5sum(const std::vector<uint8_t>& bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "seed-oracle-XXXXXX").string();
    // mkstemp replaces the six X characters in place, so pattern holds the real file name from
    // here on and must be a writable buffer.
    const int fd = ::mkstemp(pattern.data());
    EXPECT_GE(fd, 0);
    ::close(fd);
    {
        // The inner block closes the stream and so flushes it; otherwise md5sum could read an
        // incomplete file.
        std::ofstream out(pattern, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string hex;
    if (FILE* pipe = ::popen(("md5sum '" + pattern + "'").c_str(), "r")) {
        char buffer[128] = {};
        if (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            // md5sum prints the digest first, and eight hex characters are its first four bytes.
            // If nothing can be read, hex stays empty and std::stoul below throws, so the test
            // fails instead of comparing a made-up seed.
            hex.assign(buffer, 8);
        }
        ::pclose(pipe);
    }
    std::filesystem::remove(pattern);
    uint32_t seed = 0;
    for (int i = 0; i < 4; ++i) {
        // Byte i is shifted to bits 8 * i and up, so the hex text 01020304 becomes 0x04030201.
        seed |= static_cast<uint32_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16)) << (8 * i);
    }
    return seed;
}

// Lowest byte first, whatever the byte order of the host: 4242 is 0x1092 and gives 92 10 00 00 for
// four bytes.
std::vector<uint8_t> littleEndian(uint64_t value, int bytes) {
    std::vector<uint8_t> out;
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    return out;
}

}  // namespace

TEST(RandomGeneratorTest, SeedIsMd5OfInstantProcessAndClock) {
    struct Case {
        int64_t instant;
        uint32_t processId;
        uint32_t clock;
    };
    // Covers all zeros, a negative instant, and 32-bit values with the top bit set, where a signed
    // conversion would show.
    const std::vector<Case> cases = {
        {0, 0, 0},
        {63871338605123LL * 1, 4242, 17},
        {-86400000LL, 0xFFFFFFFFu, 0x80000000u},
        {int64_t(738960) * 86400000 + 52205000, 1, 2},
    };
    for (const auto& c : cases) {
        // The hashed message is 16 bytes: eight for the instant, then four each for process id and
        // clock. The order matters, since swapping two fields changes the digest. The cast keeps
        // the two's complement bits of a negative instant.
        std::vector<uint8_t> bytes = littleEndian(static_cast<uint64_t>(c.instant), 8);
        const auto pid = littleEndian(c.processId, 4);
        const auto clk = littleEndian(c.clock, 4);
        bytes.insert(bytes.end(), pid.begin(), pid.end());
        bytes.insert(bytes.end(), clk.begin(), clk.end());
        EXPECT_EQ(RandomGenerator::seedFrom(c.instant, c.processId, c.clock), seedByMd5sum(bytes))
            << c.instant;
        // Same readings, same seed.
        EXPECT_EQ(RandomGenerator::seedFrom(c.instant, c.processId, c.clock),
                  RandomGenerator::seedFrom(c.instant, c.processId, c.clock));
    }
    EXPECT_NE(RandomGenerator::seedFrom(1, 2, 3), RandomGenerator::seedFrom(1, 2, 4));
}

TEST(RandomGeneratorTest, EngineIsStandardMersenneTwister) {
    // 5489 is the engine's default seed; its first output is 3499211612 and its
    // 10000th is 4123659995. nextInt drops the lowest bit.
    RandomGenerator g(5489u);
    // Dropping the lowest bit leaves 31 bits, so the value fits a non-negative int: 3499211612
    // becomes 1749605806.
    EXPECT_EQ(g.nextInt(), static_cast<int>(3499211612u >> 1));
    // One number is already drawn, and these 9998 calls bring the count to 9999, so the next one
    // is the 10000th.
    for (int i = 2; i < 10000; ++i) {
        g.nextInt();
    }
    EXPECT_EQ(g.nextInt(), static_cast<int>(4123659995u >> 1));
}

TEST(RandomGeneratorTest, SameSeedSameSequence) {
    RandomGenerator a(123456u);
    RandomGenerator b(123456u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.nextInt(), b.nextInt());
    }
    // Both generators must still be in step here, so this also shows that identifiers and ranges
    // depend on nothing but the engine state.
    EXPECT_EQ(a.makeRandomId(8), b.makeRandomId(8));
    EXPECT_EQ(a.uniformInt(-50, 50), b.uniformInt(-50, 50));
}

TEST(RandomGeneratorTest, UniformInt) {
    RandomGenerator g(99u);
    for (int i = 0; i < 100; ++i) {
        // The upper bound is exclusive, so the range from 5 to 6 holds just the 5.
        EXPECT_EQ(g.uniformInt(5, 6), 5);
    }
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = g.uniformInt(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        seen.insert(v);
    }
    // From -3 up to but excluding 4 there are seven values, and 2000 draws give each about 285
    // chances.
    EXPECT_EQ(seen.size(), 7u);
    // An equal pair is an empty interval and is rejected like a reversed one.
    const std::vector<std::pair<int, int>> bad = {{5, 5}, {6, 5}, {0, -1}};
    for (const auto& [min, max] : bad) {
        try {
            g.uniformInt(min, max);
            ADD_FAILURE() << min << ", " << max;
        } catch (const std::range_error& e) {
            EXPECT_STREQ(e.what(),
                         "Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
        }
    }
}

TEST(RandomGeneratorTest, IdentifiersFromAlphabet) {
    EXPECT_EQ(alphabet.size(), 34u);
    EXPECT_EQ(alphabet.find('0'), std::string::npos);
    EXPECT_EQ(alphabet.find('O'), std::string::npos);
    RandomGenerator g;
    std::set<char> seen;
    for (int i = 0; i < 500; ++i) {
        const std::string id = g.makeRandomId(3);
        ASSERT_EQ(id.size(), 3u);
        for (char c : id) {
            EXPECT_NE(alphabet.find(c), std::string::npos) << id;
            seen.insert(c);
        }
    }
    // 1500 characters are drawn, about 44 for each of the 34, so a character missing here points
    // to a wrong index range rather than bad luck, even with an unfixed seed.
    EXPECT_EQ(seen.size(), 34u);
    EXPECT_EQ(g.makeRandomId(0), "");
}

TEST(RandomGeneratorTest, UsedIdentifiersAreAvoided) {
    // Every identifier that starts with 1 except 1ZZ is in use.
    std::set<std::string> used;
    for (char b : alphabet) {
        for (char c : alphabet) {
            used.insert(std::string{'1', b, c});
        }
    }
    // Leaves 1155 of the 1156 identifiers under 1 in use. Roughly one identifier in 34 would start
    // with 1, so 300 draws run into the blocked group several times.
    used.erase("1ZZ");
    RandomGenerator g(2024u);
    for (int i = 0; i < 300; ++i) {
        const std::string id = g.makeRandomId(3, used);
        ASSERT_EQ(id.size(), 3u);
        EXPECT_EQ(used.count(id), 0u) << id;
    }
    // A short used identifier never occurs as a part of the result.
    for (int i = 0; i < 300; ++i) {
        // The empty entry has to be ignored: it is contained in every string, so treating it as a
        // forbidden part would rule out every identifier.
        const std::string id = g.makeRandomId(3, {"A", "", "9Z"});
        ASSERT_EQ(id.size(), 3u);
        EXPECT_EQ(id.find('A'), std::string::npos) << id;
        EXPECT_EQ(id.find("9Z"), std::string::npos) << id;
    }
}

// The current seed comes from the local date and time, the process id and the clock count.
TEST(RandomGeneratorTest, CurrentSeedFromClockReadings) {
    using namespace boost::posix_time;
    // Pins the date for the rest of the test, so the instant read next and the one used for the
    // seed agree.
    const nubo::util::ScopedClockOverride fixed(
        ptime(boost::gregorian::date(2024, 3, 15), hours(13) + minutes(30) + seconds(5) + milliseconds(123)));
    const auto instant = static_cast<int64_t>(nubo::util::NuboDate().instant());
    const std::clock_t before = std::clock();
    const uint32_t seed = RandomGenerator::currentSeed();
    const std::clock_t after = std::clock();
    bool found = false;
    // The clock value used inside currentSeed is not visible, but it lies between the two
    // readings, so each tick in between is tried until one reproduces the seed.
    for (std::clock_t c = before; c <= after && !found; ++c) {
        found = RandomGenerator::seedFrom(instant, static_cast<uint32_t>(::getpid()),
                                          static_cast<uint32_t>(c)) == seed;
    }
    EXPECT_TRUE(found);
    RandomGenerator fresh;
    EXPECT_GE(fresh.nextInt(), 0);
}

}  // namespace NUBO_TU
