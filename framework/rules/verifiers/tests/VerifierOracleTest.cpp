// Cross-check of IBAN, BIC and VAT-id verdicts against an independent implementation; the table
// was written by gen/verifier_oracle.py.
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "rules/verifiers/BankIdentifierVerifiers.h"
#include "rules/verifiers/IdentifierVerifiers.h"
#include "util/Calendar.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {

// Where this system's rules differ from the other implementation on purpose: kind, the value's
// first two characters, our verdict, and how many values of the table fall under it.
struct Difference {
    // Has to equal the text assembled in the loop below, for example "VAT GB refused"; a different
    // spelling makes the final comparison fail.
    std::string key;
    // An exact number, not an upper limit: a regenerated table or a changed rule needs this value
    // adjusted.
    int count;
    // For readers only; the comparison uses key and count.
    const char* reason;
};
const std::vector<Difference> DELIBERATE_DIFFERENCES = {
    {"BIC CH refused", 1, "a BIC of a country outside the list (US)"},
    {"BIC de refused", 1, "the country code of a BIC is compared in upper case only"},
    {"VAT BE refused", 1, "the check number must be 97 - (N mod 97) itself"},
    {"VAT CY refused", 3, "a first digit 7 or 8 is refused"},
    {"VAT ES refused", 2, "J, U, V take a control digit only, W a control letter only"},
    {"VAT FR accepted", 1, "the check digit of the SIREN part is not tested"},
    {"VAT GB refused", 26, "excluded ranges of the first seven digits; no sum of 55 mod 97"},
    {"VAT IE refused", 1, "the old layout needs a capital letter in the second place"},
    {"VAT LT accepted", 1, "the second weights count whenever the first do not match"},
    {"VAT LV accepted", 12, "natural persons are checked by their birth date only"},
    {"VAT MT refused", 18, "the check number must be 37 - (sum mod 37) itself"},
    {"VAT XI refused", 24, "the rules of GB"},
};

}  // namespace

TEST(VerifierOracle, AgreesWithAnIndependentImplementation) {
    std::ifstream in(std::string(NUBO_TEST_DATA_DIR) + "/verifier_oracle.tsv");
    // Without the table the test ends here instead of passing with nothing compared.
    ASSERT_TRUE(in.good());
    std::string header;
    std::getline(in, header);
    // The last word of the header line is the day for which the clock is set. Birth dates in VAT
    // ids are judged against the current date, so the verdicts would otherwise shift with the day
    // of the run.
    const std::string day = header.substr(header.rfind(' ') + 1);
    nubo::util::ScopedClockOverride clock(
        boost::posix_time::ptime(boost::gregorian::from_simple_string(day), boost::posix_time::hours(12)));

    UStIdNrVerifier vat;
    IBANinternationalVerifier ibanInternational;
    BICVerifier bicVerifier;
    std::map<std::string, int> counts;
    std::map<std::string, int> differences;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, value;
        int verdict = 0;
        // Fields are split at white space, so a value must not contain blanks.
        fields >> kind >> value >> verdict;
        bool ours = false;
        if (kind == "VAT") {
            ours = vat.check(value, nullptr) == 0;
        } else if (kind == "IBAN") {
            ours = ibanInternational.check(value, nullptr) == 0;
        } else if (kind == "BIC") {
            ours = bicVerifier.check(value, nullptr) == 0;
        } else {
            ADD_FAILURE() << line;
        }
        ++counts[kind];
        // A verdict of 1 means that the other implementation accepts the value.
        if (ours != (verdict == 1)) {
            ++differences[kind + " " + value.substr(0, 2) + (ours ? " accepted" : " refused")];
            // No IBAN difference is expected, so each one is named with its value instead of being
            // visible only in the count.
            if (kind == "IBAN") {
                ADD_FAILURE() << value << (ours ? " accepted" : " refused");
            }
        }
    }
    // Lower limits guard against a truncated table, in which few or no rows would be compared.
    EXPECT_GT(counts["VAT"], 1000);
    EXPECT_GT(counts["IBAN"], 200);
    std::map<std::string, int> expected;
    for (const auto& d : DELIBERATE_DIFFERENCES) {
        expected[d.key] = d.count;
    }
    // Comparing whole maps also fails when an expected difference no longer occurs.
    EXPECT_EQ(differences, expected);
}

}  // namespace NUBO_TU
