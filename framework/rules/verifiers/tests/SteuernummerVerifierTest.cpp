/*
 * Exercises the tax number verifiers with and without definition data: shape, office, district,
 * forbidden patterns, the four check digit procedures and the conversion to and from the display
 * form. The function defdaten builds a test double by value, so each test alters its own copy and
 * passes its address to check or to a conversion. Wrong numbers come back as an error code or as a
 * pair of unchanged input and message, whereas faulty definition data or a missing data pointer in
 * a conversion shows up as std::runtime_error.
 */
#include <gtest/gtest.h>

#include "rules/verifiers/SteuernummerVerifier.h"
#include "testsupport/DefdatenSteuernummerTestDouble.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using verifier_test::DefdatenSteuernummerTestDouble;
using verifier_test::Layout;
using verifier_test::Verfahren;

namespace {

// One factor per digit before the check digit, hence 12. For 918108150815 the products add up to
// 138; 138 mod 11 is 6, and 11 - 6 = 5 is the check digit of 9181081508155.
const std::vector<int32_t> FAKTOREN_11{0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};

// Layouts and procedures by prefix: 91 and 92 "181/815/08155" with the mod-11 procedure, 28 the
// modified procedure, 51 the remainder procedure, 23 the procedure with addends.
DefdatenSteuernummerTestDouble defdaten() {
    DefdatenSteuernummerTestDouble d;
    Layout by;
    d.layouts[91] = by;
    d.layouts[92] = by;
    // District and distinguishing digits share seven places, so a layout that widens one must
    // narrow the other: 3 + 4 here, 4 + 3 for prefix 51.
    Layout bw;
    bw.finanzamt = 2;
    bw.bezirk = 3;
    bw.unterscheidung = 4;
    d.layouts[28] = bw;
    Layout nw;
    nw.bezirk = 4;
    nw.unterscheidung = 3;
    d.layouts[51] = nw;
    Layout ni;
    ni.finanzamt = 2;
    ni.trenner1 = " ";
    ni.trenner2 = " ";
    d.layouts[23] = ni;
    d.finanzaemter = {9181, 9201, 2801, 5133, 2312};
    d.verfahren[91] = Verfahren{"11er-Verfahren", FAKTOREN_11, {}};
    d.verfahren[92] = Verfahren{"11er-Verfahren", FAKTOREN_11, {}};
    d.verfahren[28] = Verfahren{"modifiziertes 11er-Verfahren", {0, 0, 0, 0, 0, 2, 1, 2, 1, 2, 1, 2}, {}};
    d.verfahren[51] = Verfahren{"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}, {}};
    // The second list is added digit by digit, and only the last digit of that sum is multiplied.
    // For 231208150815 the first step is 8 + 9 = 17, 7 x 2 = 14, cross sum 5; all steps together
    // give 42, and 50 - 42 = 8 is the check digit.
    d.verfahren[23] = Verfahren{
        "2er-Verfahren", {0, 0, 0, 0, 0, 2, 1, 2, 1, 2, 1, 2}, {0, 0, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3}};
    return d;
}

}  // namespace

TEST(SteuernummerVerifier, ChecksShapeOnlyWithoutDefinitionData) {
    SteuernummerVerifier v;
    BundessteuernummerVerifier bund;
    struct Case {
        std::string value;
        int32_t expected;
    };
    // The fifth digit has to be 0, which is why 9181181508155 is refused. Office, district and
    // check digit are not looked at without data, so thirteen zeros pass.
    const std::vector<Case> cases = {
        {"9181081508155", 0},   {"9181081508154", 0},     {"0000000000000", 0},    {"9181181508155", 1001},
        {"918108150815", 1001}, {"91810815081555", 1001}, {"918108150815a", 1001}, {"", 1001},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(v.check(c.value, nullptr), c.expected) << c.value;
    }
    // The federal verifier tests nothing at all without definition data, not even the shape.
    EXPECT_EQ(bund.check("beliebig", nullptr), 0);
}

TEST(SteuernummerVerifier, ChecksWithDefinitionData) {
    struct Case {
        std::string value;
        int32_t expected;
    };
    // For prefix 28 the products of 280109912345, reduced to single digits, add up to 33, and 40 -
    // 33 = 7. For prefix 51 the sum is 130, and 130 mod 11 = 9 is used directly.
    const std::vector<Case> cases = {
        {"9181081508155", 0},                           // 11er-Verfahren
        {"9181081508154", 1005},                        // wrong check digit
        {"9199081508155", 1002},                        // office unknown
        {"9181000008155", 1003},                        // district 0
        {"2801099123457", 0},                           // modified: 9 x 2 = 18 counts as 9
        {"2801099123458", 1005}, {"5133081508159", 0},  // remainder itself is the check digit
        {"5133081508158", 1005}, {"2312081508158", 0},  // addends, single-digit cross sums
        {"2312081508157", 1005},
    };
    auto d = defdaten();
    SteuernummerVerifier v;
    for (const auto& c : cases) {
        EXPECT_EQ(v.check(c.value, &d), c.expected) << c.value;
    }
    // A remainder of 10 matches no digit.
    for (char digit = '0'; digit <= '9'; ++digit) {
        // The digits 513308150816 give the sum 131, and 131 mod 11 = 10, so each of the ten
        // possible last digits must be refused.
        EXPECT_EQ(v.check(std::string("513308150816") + digit, &d), 1005) << digit;
    }
    EXPECT_EQ(v.check("9181081508155", &d), 0);
    // The procedure is requested with prefix, office and district, the last taken from digits six
    // to eight of the number.
    EXPECT_EQ(d.lastVerfahrenArgs_, (std::vector<int32_t>{91, 9181, 815}));
}

TEST(SteuernummerVerifier, ForbiddenPatternsComeBeforeTheProcedure) {
    auto d = defdaten();
    SteuernummerVerifier v;
    // The first pattern does not match and the second is the number itself, so the whole list has
    // to be searched, not just its first entry.
    d.negativmuster[91] = {"[0-9]{4}0999[0-9]{5}", "9181081508155"};
    EXPECT_EQ(v.check("9181081508155", &d), 1004);
    d.verfahren.erase(91);  // not asked: a forbidden pattern matched first
    EXPECT_EQ(v.check("9181081508155", &d), 1004);

    d = defdaten();
    // A pattern that cannot be compiled is a fault of the definition data, not of the number, so
    // check throws instead of returning 1004.
    d.negativmuster[91] = {"[0-9"};
    try {
        v.check("9181081508155", &d);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Das Negativmuster \"[0-9\" hat eine ungueltige Syntax.");
    }
}

TEST(SteuernummerVerifier, FaultyProceduresOfTheDefinitionData) {
    auto d = defdaten();
    SteuernummerVerifier v;
    // Eleven factors no longer cover the twelve digits, and check throws rather than computing
    // with a short list.
    d.verfahren[91].faktoren.pop_back();
    try {
        v.check("9181081508155", &d);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die "
                     "erwartete Laenge 12.");
    }
    d = defdaten();
    // The procedure name is compared with case. An unknown name does not throw; the otherwise
    // correct number simply fails with 1005.
    d.verfahren[91].bezeichnung = "11er-verfahren";
    EXPECT_EQ(v.check("9181081508155", &d), 1005);
}

TEST(SteuernummerVerifier, FederalTaxNumbers) {
    auto d = defdaten();
    BundessteuernummerVerifier v;
    // Office 9116 is missing from finanzaemter, yet the number passes, because -1 is handed on in
    // place of an office. The products add up to 135; 135 mod 11 is 3, and 11 - 3 = 8 matches the
    // last digit.
    EXPECT_EQ(v.check("9116012345688", &d), 0) << "prefix 91, office -1";
    EXPECT_EQ(d.lastVerfahrenArgs_, (std::vector<int32_t>{91, -1, 123}));
    EXPECT_EQ(v.check("9116012345687", &d), 301);
    EXPECT_EQ(v.check("9117012345688", &d), 301);
    EXPECT_EQ(v.check("9116000005683", &d), 301) << "district 0";
}

TEST(SteuernummerVerifier, ConvertsFromDisplayForm) {
    auto d = defdaten();
    SteuernummerVerifier v;
    const std::string fehler = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
    struct Case {
        std::string display;
        std::string value;
        std::string error;
    };
    // The 0 in fifth place is not displayed and has to be inserted: 01/991/2345 7 with 28 becomes
    // 28 01 0 991 2345 7. The check digit is not tested in this direction: 920108150815 gives 111,
    // remainder 1, for which no digit fits, yet the row for 92 converts.
    const std::vector<Case> cases = {
        {"181/815/08155@91", "9181081508155", ""},
        {"201/815/08155@92", "9201081508155", ""},
        {"01/991/2345 7@28", "2801099123457", ""},  // the trailing separator text is empty
        {"133/8150/815 9@51", "5133081508159", ""},
        {"181/815/08155@", "181/815/08155@", fehler},
        {"181/815/08155@x1", "181/815/08155@x1", fehler},
        {"181/815/08155@77", "181/815/08155@77", fehler},  // layout lookup throws
        {"181-815-08155@91", "181-815-08155@91", fehler},
        {"181/815/08155@92", "181/815/08155@92", fehler},  // 9181 does not begin with 92
    };
    d.layouts[28].trenner3 = " ";
    d.layouts[51].trenner3 = " ";
    for (const auto& c : cases) {
        // On failure the first element is the input unchanged, including '@', and the second the
        // message with its field name placeholder still unfilled.
        auto result = v.convertFromDisplay(c.display, &d);
        EXPECT_EQ(result.first, c.value) << c.display;
        EXPECT_EQ(result.second, c.error) << c.display;
    }
}

TEST(SteuernummerVerifier, ConversionFailuresThatThrow) {
    auto d = defdaten();
    SteuernummerVerifier v;
    const std::string keineDefdaten =
        "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
        "(IMetafeld::convert)";
    try {
        v.convertFromDisplay("181/815/08155@91", nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), keineDefdaten);
    }
    try {
        v.convertToDisplay("9181081508155", nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), keineDefdaten);
    }
    // A missing '@' throws, whereas an '@' with nothing after it only yields the error message.
    try {
        v.convertFromDisplay("181/815/08155", &d);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Der uebergebene String \"181/815/08155\" muss neben der Steuernummer in "
                     "Oberflaechendarstellung, getrennt durch das Zeichen '@', auch die Bundeslandnummer "
                     "enthalten.");
    }
}

TEST(SteuernummerVerifier, ConvertsToDisplayFormAndBack) {
    auto d = defdaten();
    d.layouts[28].trenner3 = " ";
    SteuernummerVerifier v;
    struct Case {
        std::string value;
        std::string display;
    };
    // Prefix 51 keeps the default third separator here, so the check digit follows without a
    // blank, unlike in the test above.
    const std::vector<Case> cases = {
        {"9181081508155", "181/815/08155@91"},
        {"2801099123457", "01/991/2345 7@28"},
        {"5133081508159", "133/8150/8159@51"},
    };
    for (const auto& c : cases) {
        auto shown = v.convertToDisplay(c.value, &d);
        EXPECT_EQ(shown, std::make_pair(c.display, std::string())) << c.value;
        EXPECT_EQ(v.convertFromDisplay(shown.first, &d), std::make_pair(c.value, std::string())) << c.value;
    }
    // Unlike the way back, this direction verifies the number first; 4 instead of 5 as check digit
    // returns the value unconverted.
    EXPECT_EQ(
        v.convertToDisplay("9181081508154", &d),
        std::make_pair(std::string("9181081508154"), std::string("Konvertiere nur gültige Steuernummmern.")));
}

TEST(SteuernummerVerifier, CachesOneCompiledPatternPerLayout) {
    SteuernummerVerifier v;
    Layout a;
    Layout b = a;
    Layout c = a;
    c.trenner1 = "-";
    // Two separate but equal layouts must yield the same object, so the cache goes by content and
    // not by address.
    EXPECT_EQ(&v.getFormatierungsmuster(a), &v.getFormatierungsmuster(b));
    EXPECT_NE(&v.getFormatierungsmuster(a), &v.getFormatierungsmuster(c));
    Layout kaputt;
    // An opening parenthesis without its partner makes the assembled pattern invalid, which must
    // surface as an exception.
    kaputt.praefix = "(";
    EXPECT_THROW(v.getFormatierungsmuster(kaputt), std::runtime_error);
}

}  // namespace NUBO_TU
