/*
 * Feeds tables of values to the verifiers for identification numbers, case file numbers, tax
 * offices, state codes, short dates and VAT ids, and compares the returned code with the expected
 * one, where 0 means accepted. A test fills Case rows and hands them with a temporary verifier to
 * expectAll, which calls check once per row. Lookups of offices and states draw on a
 * DefdatenSteuernummerTestDouble filled in the test and are skipped when the pointer is null. Some
 * rows break two rules at once and so pin the order in which the rules are tested.
 */
#include <gtest/gtest.h>

#include "rules/verifiers/IdentifierVerifiers.h"
#include "testsupport/DefdatenSteuernummerTestDouble.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using verifier_test::DefdatenSteuernummerTestDouble;

namespace {
struct Case {
    std::string value;
    int32_t expected;
};
using Cases = std::vector<Case>;

// The pointer defaults to null, so a call with two arguments exercises a verifier without
// definition data. EXPECT_EQ does not end the test, so one run reports each wrong row together
// with its value.
void expectAll(const IFeldtypVordefiniert& verifier, const Cases& cases,
               IDefdatenSteuernummer* defdaten = nullptr) {
    for (const auto& c : cases) {
        EXPECT_EQ(verifier.check(c.value, defdaten), c.expected) << c.value;
    }
}
}  // namespace

TEST(IdentifierVerifiers, IdentificationNumbers) {
    // Length is counted in bytes and tested before the digits: ten digits plus the two UTF-8 bytes
    // of an umlaut make 12 and give 703, not 701. The check digit is tested before the test-number
    // rule, as 02476291357 gives 704 and only the matching digit 8 leads to 705.
    const Cases cases = {
        {"86095742719", 0},          {"65929970489", 0},
        {"86095742718", 704},        {"1234567890", 703},  // 10 digits
        {"123456789012", 703},                             // 12 digits
        {"12345a78901", 701},        {"1234567890a", 701},
        {"12345678903", 702},  // ten different digits
        {"11213145673", 702},  // one digit four times
        {"11223456785", 702},  // two digits twice
        {"11213456783", 0},    // one digit three times, not adjacent
        {"11123456786", 702},  // three times in a row
        {"02476291358", 705},  // a valid test number
        {"02476291357", 704},        {"", 703},
        {"8609574271\xC3\xA4", 703},
    };
    expectAll(IdNrVerifier(), cases);
}

TEST(IdentifierVerifiers, BusinessIdentificationNumbers) {
    // Under ISO 7064 MOD 11,10 the digits 13669597 leave 5, and 11 - 5 = 6 is the last digit of
    // 136695976; a 5 in its place gives 1702.
    const Cases ohne = {
        {"DE136695976", 0},    {"DE012345679", 0},  // a leading 0 is allowed here
        {"DE136695975", 1702}, {"DE13669597", 1701}, {"de136695976", 1701}, {"DE136695976-00001", 1701},
    };
    expectAll(WIdNrVerifier(), ohne);
    // The suffix of five digits is compulsory for this verifier, and 00000 counts as a wrong shape
    // (1901) rather than a wrong check digit (1902).
    const Cases mit = {
        {"DE136695976-00001", 0},    {"DE136695976-99999", 0},   {"DE012345679-12345", 0},
        {"DE136695976-00000", 1901}, {"DE136695976-0001", 1901}, {"DE136695976", 1901},
        {"DE136695975-00001", 1902},
    };
    expectAll(WIdNrUVerifier(), mit);
}

TEST(IdentifierVerifiers, CriminalCaseFileNumbers) {
    DefdatenSteuernummerTestDouble defdaten;
    // The 0 lets the office digits 0000 pass the lookup, so those rows reach the check digit.
    defdaten.finanzaemter = {2475, 1010, 0};
    const Cases cases = {
        {"2475D202112345677", 0},                               // the product is negative when read as signed
        {"2475D202112345671", 1802},                            // what an unsigned remainder would give
        {"2475D202112345673", 1802},                            // what the exact product would give
        {"1010D000000000013", 0},    {"0000D000000000012", 0},  // positive product
        {"0000D000000000024", 0},    {"9198D202100000123", 1803},  // unknown office before the check digit
        {"9198D202100000120", 1803}, {"2475E202112345677", 1801},
        {"2475D20211234567", 1801},  {"2475D2021123456777", 1801},
    };
    expectAll(StrafAzVerifier(), cases, &defdaten);
    // The method computes the digit instead of confirming the one passed in: the argument ends in
    // 0, the result is 7.
    EXPECT_EQ(StrafAzVerifier::berechnePruefzifferStrafAz("2475D202112345670"), 7);
    // Without definition data the office is not looked up.
    EXPECT_EQ(StrafAzVerifier().check("9198D202100000123", nullptr), 0);
    // The check digit is still tested without definition data, so a last digit of 7 instead of 3
    // fails.
    EXPECT_EQ(StrafAzVerifier().check("9198D202100000127", nullptr), 1802);
}

TEST(IdentifierVerifiers, TaxOfficeNumbersAndStateCodes) {
    DefdatenSteuernummerTestDouble defdaten;
    defdaten.finanzaemter = {9181, 2216};
    defdaten.laenderkuerzel = {"BY", "HH"};
    const Cases aemter = {{"9181", 0},  {"2216", 0},    {"9182", 202},
                          {"918", 201}, {"91811", 201}, {"91a1", 201}};
    expectAll(BundesfinanzamtsnummerVerifier(), aemter, &defdaten);
    // With a null pointer even the shape goes untested, which is why "abc" passes.
    expectAll(BundesfinanzamtsnummerVerifier(), {{"9182", 0}, {"abc", 0}});
    const Cases kuerzel = {{"BY", 0}, {"HH", 0}, {"by", 801}, {"XX", 801}, {"", 801}};
    expectAll(LaenderkuerzelVerifier(), kuerzel, &defdaten);
    expectAll(LaenderkuerzelVerifier(), {{"XX", 0}});
}

TEST(IdentifierVerifiers, ShortDates) {
    const Cases mmjj = {
        {"00.21", 401}, {"13.21", 401}, {"19.21", 401},   {"12.21", 0},   {"01.00", 0},
        {"10.99", 0},   {"1.21", 401},  {"01.2021", 401}, {"01-21", 401}, {"", 401},
    };
    expectAll(DatumMMJJVerifier(), mmjj);
    // 29.02.00 passes, so year 00 is treated as a leap year, as 2000 was and 1900 was not.
    const Cases ttmmjj = {
        {"29.02.20", 0},   {"29.02.21", 401},   {"29.02.00", 0},   {"30.02.20", 401}, {"28.02.21", 0},
        {"31.04.21", 401}, {"30.04.21", 0},     {"31.11.21", 401}, {"31.05.21", 0},   {"32.01.21", 401},
        {"01.13.21", 401}, {"01.00.21", 401},   {"00.01.21", 401}, {"31.12.99", 0},   {"40.01.21", 401},
        {"1.01.21", 401},  {"01.01.2021", 401},
    };
    expectAll(DatumTTMMJJVerifier(), ttmmjj);
}

TEST(IdentifierVerifiers, GermanVatIds) {
    // 1101 covers a wrong length only; nine characters that include a letter or start with 0 give
    // 1102.
    const Cases cases = {
        {"136695976", 0},   {"136695975", 1103},  {"012345679", 1102},  // a leading 0 is refused here
        {"13669597", 1101}, {"1366959766", 1101}, {"13669597a", 1102}, {"DE1366959", 1102},
    };
    expectAll(DeutscheUStIdNrVerifier(), cases);
}

TEST(IdentifierVerifiers, VatIds) {
    const Cases cases = {
        {"DE136695976", 0},
        {"DE13669597", 902},
        {"DE1366959761", 902},
        {"DE012345679", 905},
        {"FR1234", 903},
        {"FR1234567890123", 904},
        {"ATU13585627", 0},
        {"ATU1358562+", 905},
        {"NL004495445B01", 0},
        {"NL00449544+B01", 905},  // '+' passes the shape only for the Netherlands; wrong number
        {"XX123456789", 905},
        {"GR094259216", 905},  // Greece is EL
        {"EL094259216", 0},
        {"de136695976", 901},
        {"D1136695976", 901},
        {"DE", 902},
        {"", 901},
        {"DE 136695976", 901},
    };
    expectAll(UStIdNrVerifier(), cases);
}

}  // namespace NUBO_TU
