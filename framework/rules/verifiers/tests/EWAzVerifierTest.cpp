/*
 * Tests the verifier for unit-value file numbers in both directions: checking the internal digits,
 * and converting between them and the display form that ends in @ and a state code. A test double
 * supplies the definition data, that is the tax-number procedure, the state codes and extra
 * offices. Several expected results depend on what the double contains or leaves out, so changes
 * to it have to be weighed against the case tables.
 */
#include <gtest/gtest.h>

#include "rules/verifiers/EWAzVerifier.h"
#include "rules/verifiers/FehlerLookup.h"
#include "testsupport/DefdatenSteuernummerTestDouble.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using verifier_test::DefdatenSteuernummerTestDouble;
using verifier_test::Verfahren;

namespace {

// The tax-number procedure of the city states: layout and procedure for prefixes 11, 21, 22.
DefdatenSteuernummerTestDouble defdaten() {
    // Filled by hand for every test that needs it. The double is returned by value, so a test can
    // keep its own copy and pass its address.
    DefdatenSteuernummerTestDouble d;
    for (int32_t prefix : {11, 21, 22}) {
        d.layouts[prefix] = verifier_test::Layout();
        // Worked on 2216012345675: the weights applied to the first twelve digits sum to 138, 138
        // mod 11 is 6, and 11 - 6 = 5 is the last digit.
        d.verfahren[prefix] = Verfahren("11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {});
    }
    // HE is absent on purpose of the display cases: a code in ewazLaender is still refused when it
    // is not listed here.
    d.laenderkuerzel = {"BY", "BW", "NI", "NW", "HH", "SH", "BE", "BB"};
    // Not in the built-in range table, so a file number of this office gets past the office check
    // only through this entry.
    d.aktenzeichenFinanzaemter = {9199};
    return d;
}

// Conversion from the display form gives this one text for each kind of refusal, whether pattern,
// state code or office is wrong.
const char* const UNGUELTIG = "Sie haben ein ungültiges Aktenzeichen angegeben.";

}  // namespace

TEST(EWAzVerifier, ChecksFileNumbers) {
    struct Case {
        std::string value;
        int32_t expected;
    };
    // 1601 stands for a malformed number, 1602 for an unknown office, 1603 for a wrong check digit
    // and 1606 for type digit 0 where 4 is due. Positions count from zero: in 510151231234567 the
    // type digit 5 is at position 4 and the 1 at position 8. For SH the refused values 000 and 899
    // are the three digits after the type digit.
    const std::vector<Case> cases = {
        {"9102412345678901233", 0},  // BY, procedure 0 (state 9 from the first digit)
        {"9102412345678901234", 1603},
        {"3046412345678901236", 0},  // BB, procedure 0
        {"2801412345678901236", 0},  // BW, procedure 1
        {"2801412345678901237", 1603},
        {"2313412345678901231", 0},     // NI, procedure 2
        {"2313012345678901231", 1606},  // type digit 0 instead of 4
        {"2313412345678901232", 1603},
        {"510151231234567", 0},     // NW, procedure 4
        {"510151232234567", 1601},  // NW: position 8 must be 1 or 3
        {"510151231234568", 1603},
        {"2216012345675", 0},  // HH, a tax number
        {"2216012345674", 1603},
        {"2171001123456", 0},  // SH
        {"2171089812345", 0},
        {"2171089912340", 1601},  // SH: 899 to 999 refused
        {"2171000012340", 1601},  // SH: 000 refused
        {"1100012345688", 0},     // BE: state 11
        {"1100012345687", 1603},
        {"9199412345678901233", 1603},  // office only in the definition data
        {"9101412345678901233", 1602},  // office nowhere
        {"0102412345678901233", 1601},  // no state 1
        {"1202412345678901233", 1601},  // no state 12
        {"910241234567890123", 1601},   // wrong length for BY
        {"23134123456789012310", 1601},
        {"2313412345678901a31", 1601},
        {"2313912345678901231", 1601},  // type digit outside 0, 4, 5
        {"", 1601},
        {"ab", 1601},
        {"5", 1601},
    };
    auto d = defdaten();
    EWAzVerifier v;
    for (const auto& c : cases) {
        EXPECT_EQ(v.check(c.value, &d), c.expected) << c.value;
    }
}

TEST(EWAzVerifier, StateNumbers) {
    // The state number has one or two digits: 9 and 5 come from the first digit alone, 11 from
    // two. A text that does not begin with a digit has no state number and throws.
    EXPECT_EQ(getBundeslandnummer("9102412345678901233"), 9);
    EXPECT_EQ(getBundeslandnummer("5101"), 5);
    EXPECT_EQ(getBundeslandnummer("1101"), 11);
    EXPECT_EQ(getBundeslandnummer("2a"), 2);
    EXPECT_THROW(getBundeslandnummer("ab"), std::invalid_argument);
    EXPECT_THROW(getBundeslandnummer(""), std::invalid_argument);
}

TEST(EWAzVerifier, NeedsDefinitionData) {
    EWAzVerifier v;
    // Each pass calls one of the three entry points with otherwise good input, so that the missing
    // definition data is the only reason to throw.
    for (int op = 0; op < 3; ++op) {
        try {
            if (op == 0) {
                v.check("9102412345678901233", nullptr);
            } else if (op == 1) {
                v.convertFromDisplay("102-123-4567-890-123-3@BY", nullptr);
            } else {
                v.convertToDisplay("9102412345678901233", nullptr);
            }
            FAIL() << op;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Der Parameter IDefdatenSteuernummer ist nullptr.");
        }
    }
    // Procedures are numbered 0 to 4, so 5 reaches no procedure and is refused.
    EXPECT_THROW(EWAzVerifier::checkPruefziffer("9102412345678901233", 5, nullptr), std::runtime_error);
}

TEST(EWAzVerifier, ConvertsDisplayForms) {
    struct Case {
        std::string display;
        std::string value;
        std::string error;
    };
    // Conversion puts back what the display form omits: 102-123-4567-890-123-3@BY gets the state
    // digit 9 in front and the type digit 4 after the office, giving 9102412345678901233. A
    // refused text comes back unchanged together with the error.
    const std::vector<Case> cases = {
        {"102-123-4567-890-123-3@BY", "9102412345678901233", ""},
        {"102 123/4567.890-123 3@BY", "9102412345678901233", ""},
        {"10212345678901233@BY", "9102412345678901233", ""},
        {"01-123-4567-890-123-6@BW", "2801412345678901236", ""},
        {"13-123-4567-890-123-1@NI", "2313412345678901231", ""},
        {"101-123-1-23456-7@NW", "510151231234567", ""},
        {"16-123-45675@HH", "2216012345675", ""},
        {"046-123-4567-890-123-6@BB", "3046412345678901236", ""},
        {"146-123-4567-890-123-6@BB", "146-123-4567-890-123-6@BB", UNGUELTIG},  // office 3146 is not 30..
        {"102-123-4567-890-123-3@", "102-123-4567-890-123-3@", UNGUELTIG},
        {"102-123-4567-890-123-3", "102-123-4567-890-123-3", UNGUELTIG},
        {"102-123-4567-890-123-3@XX", "102-123-4567-890-123-3@XX", UNGUELTIG},
        {"102-123-4567-890-123-3@by", "102-123-4567-890-123-3@by", UNGUELTIG},
        {"102-123-4567-890-123-3@HE", "102-123-4567-890-123-3@HE", UNGUELTIG},  // HE unknown to the host
        {"102--123-4567-890-123-3@BY", "102--123-4567-890-123-3@BY", UNGUELTIG},
        {"02-123-4567-890-123-3@BY", "02-123-4567-890-123-3@BY", UNGUELTIG},
    };
    auto d = defdaten();
    EWAzVerifier v;
    for (const auto& c : cases) {
        EXPECT_EQ(v.convertFromDisplay(c.display, &d), std::make_pair(c.value, c.error)) << c.display;
    }
}

TEST(EWAzVerifier, ConvertsToDisplayFormAndBack) {
    auto d = defdaten();
    EWAzVerifier v;
    struct Case {
        std::string value;
        std::string display;
    };
    // The display form drops the leading state digits and the type digit and has no separators:
    // 2216012345675 loses 22 and 0 and becomes 1612345675@HH.
    const std::vector<Case> cases = {
        {"9102412345678901233", "10212345678901233@BY"},
        {"2801412345678901236", "0112345678901236@BW"},
        {"510151231234567", "1011231234567@NW"},
        {"2216012345675", "1612345675@HH"},
        {"2171001123456", "7101123456@SH"},
    };
    for (const auto& c : cases) {
        auto shown = v.convertToDisplay(c.value, &d);
        EXPECT_EQ(shown, std::make_pair(c.display, std::string())) << c.value;
        // The round trip must restore the omitted digits exactly, with an empty error text.
        EXPECT_EQ(v.convertFromDisplay(shown.first, &d), std::make_pair(c.value, std::string())) << c.value;
    }
    // The catalogue's text of the key without its leading field reference.
    const std::string katalog = UtilFehlerLookup().getFehlertext("ungueltigesEinheitswertAktenzeichen", 1603);
    // Pins the catalogue text itself, so that the next expectation does not merely compare the
    // lookup with its own result.
    EXPECT_EQ(katalog, "Sie haben ein ungültiges Aktenzeichen angegeben.");
    // The last digit is wrong, so the value is returned as it was, and the error joins a fixed
    // sentence with the text for code 1603.
    EXPECT_EQ(v.convertToDisplay("9102412345678901234", &d),
              std::make_pair(std::string("9102412345678901234"),
                             std::string("Konvertiere nur gültige Aktenzeichen. ") + katalog));
}

}  // namespace NUBO_TU
