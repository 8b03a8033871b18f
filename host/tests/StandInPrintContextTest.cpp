/*
 * Checks that a print context built over the fixture data turns 13-digit tax numbers and longer
 * file numbers into the printed layout of their state, and that it finds offices by their
 * four-digit number.
 */
#include "standin/ReferenceData.h"
#include "standin/StandInPrintContext.h"

#include <gtest/gtest.h>

namespace nubo::standin {
namespace NUBO_TU {
namespace {

TEST(StandInPrintContext, ConvertsByTheStatesLayouts) {
    const ReferenceData data = ReferenceData::fromFile(ReferenceData::defaultFixturePath());
    const StandInPrintContext context(data);
    struct Case {
        const char* input;
        int steuernummerResult;
        const char* steuernummer;
        int aktenzeichenResult;
        const char* aktenzeichen;
    };
    // A result of 0 means converted and 1 means refused. In 2613081508153 the 26 is dropped,
    // office 13 gets a 0 in front, the fifth digit is left out, and 815 and 08153 follow.
    const std::vector<Case> cases{
        {"9181081508155", 0, "181/815/08155", 1, ""},             // BY: FFF/BBB/UUUUP
        {"2893081508152", 0, "93815/08152", 1, ""},               // BW: FFBBB/UUUUP
        {"5133081508159", 0, "133/8150/8159", 1, ""},             // NW: FFF/BBBB/UUUP
        {"2613081508153", 0, "013 815 08153", 1, ""},             // HE: 0FF BBB UUUUP
        {"2722081508154", 0, "22/815/0815/4", 1, ""},             // RP: FF/BBB/UUUU/P
        {"1121081508150", 0, "21/815/08150", 0, "21-815-08150"},  // BE: a tax number is its file number
        {"91810412345678901", 1, "", 1, ""},
        {"91810412345678901234", 1, "", 1, ""},
        {"9181412345678901234", 1, "", 0, "181-123-4567-890-123-4"},
        {"5133512345678", 1, "", 1, ""},
        {"513351234567890", 1, "", 0, "133-123-4-56789-0"},
        {"", 1, "", 1, ""},
        {"12a4", 1, "", 1, ""},
        {"9999081508155", 1, "", 1, ""},  // no state with that prefix
    };
    for (const Case& c : cases) {
        std::string out = "vorher";
        EXPECT_EQ(context.convertSteuernummer(c.input, out), c.steuernummerResult) << c.input;
        // The text is compared after a success alone, so the test leaves open what a refused
        // conversion does to it.
        if (c.steuernummerResult == 0) {
            EXPECT_EQ(out, c.steuernummer) << c.input;
        }
        // Filled again so that text left by the first conversion cannot pass for the result of the
        // second.
        out = "vorher";
        EXPECT_EQ(context.convertToBescheidEWAz(c.input, out), c.aktenzeichenResult) << c.input;
        if (c.aktenzeichenResult == 0) {
            EXPECT_EQ(out, c.aktenzeichen) << c.input;
        }
    }
    std::string name, zusatz, a, b, d;
    // 1121 is in the office table. 1115 has the right length but is unknown, and 11 is a bare
    // prefix; both give 1.
    EXPECT_EQ(context.getFinanzamt("1121", name, zusatz, a, b, d, false), 0);
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(zusatz, "");
    EXPECT_EQ(context.getFinanzamt("1115", name, zusatz, a, b, d, false), 1);
    EXPECT_EQ(context.getFinanzamt("11", name, zusatz, a, b, d, false), 1);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::standin
