/*
 * Checks a version number kept as a list of 16-bit parts. Parsing accepts almost any text and
 * reports through its result, and later through isComplete, whether at least four numbers were
 * found. Printing and comparing use the first four parts and ignore further ones. The last test
 * ties the version numbers of the program itself to fixed values.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "util/Version.h"

namespace NUBO_TU {

using nubo::util::Version;

namespace {

struct ParseCase {
    std::string text;
    std::vector<int16_t> parts;
    // True when at least four numbers were read. Missing parts are filled with zeros in either
    // case.
    bool complete;
    std::string printed;
};

TEST(VersionTest, ParsesLeniently) {
    // Whatever is not a digit separates numbers, so the minus in "-5" is lost and "v1a2b3c4" gives
    // four parts. A number above 32767 ends the parsing: "1,40000,2,3" keeps the 1, drops the 2
    // and 3 as well, and is filled up to 1, 0, 0, 0. A version with four zeros prints as empty
    // text even when it is complete.
    const std::vector<ParseCase> cases = {
        {"2025, 43, 2, 4", {2025, 43, 2, 4}, true, "2025, 43, 2, 4"},
        {"1.2.3.4", {1, 2, 3, 4}, true, "1, 2, 3, 4"},
        {"1 2 3 4", {1, 2, 3, 4}, true, "1, 2, 3, 4"},
        {"1,2,3", {1, 2, 3, 0}, false, "1, 2, 3, 0"},
        {"1,2,3,4,5", {1, 2, 3, 4, 5}, true, "1, 2, 3, 4"},
        {"-5", {5, 0, 0, 0}, false, "5, 0, 0, 0"},
        {"007", {7, 0, 0, 0}, false, "7, 0, 0, 0"},
        {"1,40000,2,3", {1, 0, 0, 0}, false, "1, 0, 0, 0"},
        {"40000", {0, 0, 0, 0}, false, ""},
        {"32767,0,0,1", {32767, 0, 0, 1}, true, "32767, 0, 0, 1"},
        {"", {0, 0, 0, 0}, false, ""},
        {"abc, .-", {0, 0, 0, 0}, false, ""},
        {"v1a2b3c4", {1, 2, 3, 4}, true, "1, 2, 3, 4"},
        {"0, 0, 0, 0", {0, 0, 0, 0}, true, ""},
        {"99999999999999999999999", {0, 0, 0, 0}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Version v;
        EXPECT_EQ(v.parse(c.text), c.complete);
        EXPECT_EQ(v.getParts(), c.parts);
        EXPECT_EQ(v.isComplete(), c.complete);
        EXPECT_EQ(v.toString(), c.printed);
        // Both text constructors must give the same parts as parse.
        Version fromText(c.text);
        EXPECT_EQ(fromText.getParts(), c.parts);
        Version fromChars(c.text.c_str());
        EXPECT_EQ(fromChars.getParts(), c.parts);
    }
}

TEST(VersionTest, ReparseReplacesParts) {
    Version v("1,2,3,4,5,6");
    EXPECT_FALSE(v.parse("9"));
    // The six earlier parts are gone, including the fifth and sixth, and the list is back to four.
    EXPECT_EQ(v.getParts(), (std::vector<int16_t>{9, 0, 0, 0}));
}

TEST(VersionTest, OtherConstructorsAreNotComplete) {
    EXPECT_FALSE(Version().isComplete());
    EXPECT_EQ(Version().getParts(), (std::vector<int16_t>{0, 0, 0, 0}));
    Version v(1, 2, 3, 4);
    // isComplete tells about parsed text, so four numbers passed directly do not set it.
    EXPECT_FALSE(v.isComplete());
    EXPECT_EQ(v.toString(), "1, 2, 3, 4");
    // The cast selects the const char* constructor, where null gives a version that prints as
    // empty.
    Version null(static_cast<const char*>(nullptr));
    EXPECT_EQ(null.toString(), "");
}

struct CompareCase {
    std::string a;
    std::string b;
    // The result of compare(a, b), exactly -1, 0 or 1; the loop negates it for the swapped call.
    int expected;
};

TEST(VersionTest, ComparesNumerically) {
    // The first differing part decides, and it is compared as a number: 4 is less than 10 although
    // "4" sorts after "10" as text. Versions that differ only from the fifth part on are equal,
    // even though getParts differs.
    const std::vector<CompareCase> cases = {
        {"2025, 43, 2, 4", "43, 2, 4, 0", 1},
        {"1, 2, 3, 4", "1, 2, 3, 10", -1},
        {"1,2,3,4,5", "1,2,3,4", 0},
        {"1,2,3,4", "1,2,3,4,9", 0},
        {"1", "1,0,0,0", 0},
        {"2", "1,9,9,9", 1},
        {"1,2", "1,3", -1},
        {"", "0,0,0,1", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        const Version a(c.a);
        const Version b(c.b);
        EXPECT_EQ(Version::compare(a, b), c.expected);
        EXPECT_EQ(Version::compare(b, a), -c.expected);
        EXPECT_EQ(a == b, c.expected == 0);
        EXPECT_EQ(a != b, c.expected != 0);
        EXPECT_EQ(a < b, c.expected < 0);
        EXPECT_EQ(a <= b, c.expected <= 0);
        EXPECT_EQ(a > b, c.expected > 0);
        EXPECT_EQ(a >= b, c.expected >= 0);
    }
}

TEST(VersionTest, SettersAndNegativeParts) {
    Version v;
    // Parsing cannot produce a negative part, since it skips the minus, but a setter can. Such a
    // version sorts below all zeros and is printed in full.
    v.setMajor(-1);
    EXPECT_LT(v, Version(0, 0, 0, 0));
    EXPECT_EQ(v.toString(), "-1, 0, 0, 0");
    v.setMinor(2);
    v.setBuild(3);
    v.setRevision(4);
    EXPECT_EQ(v.toString(), "-1, 2, 3, 4");
}

TEST(VersionTest, PrintsThroughStream) {
    std::ostringstream out;
    out << Version("2025, 43, 2, 4") << '|' << Version();
    EXPECT_EQ(out.str(), "2025, 43, 2, 4|");
}

TEST(VersionTest, PrintsWithoutGroupingUnderAnyLocale) {
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale owns the facet. With its grouping, 2025 would be printed as 2.025.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    const std::string text = Version(2025, 43, 2, 4).toString();
    // Put back before the check, so the locale is restored whatever its outcome.
    std::locale::global(previous);
    EXPECT_EQ(text, "2025, 43, 2, 4");
}

TEST(VersionTest, PluginVersions) {
    const auto file = nubo::util::getFileVersion();
    const auto product = nubo::util::getProductVersion();
    // These literals must change together with the version numbers they repeat. The file version
    // starts with the year, which makes it greater than the product version below.
    EXPECT_EQ(file->toString(), "2025, 43, 2, 4");
    EXPECT_TRUE(file->isComplete());
    EXPECT_EQ(product->toString(), "43, 2, 4, 0");
    EXPECT_TRUE(product->isComplete());
    EXPECT_GT(*file, *product);
    // This text is joined with points, unlike the comma form of toString.
    EXPECT_EQ(nubo::util::getRequiredVersionText(), "42.0.0.0");
}

}  // namespace

}  // namespace NUBO_TU
