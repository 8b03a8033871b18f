// Supplementary data of the Lower Saxony property annex: the subsidy periods of a housing subsidy.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace ni = nubo_grundsteuerni_2;
using namespace nigw2test;

// Checks that the last subsidy period does not end before the first one. Cases run the rule by id
// and also directly through its pointer, where a date in a foreign format can reach it.
const std::string k210 =
    "Das Ablaufdatum des zuletzt auslaufenden Förderzeitraums liegt vor dem Datum des zuerst auslaufenden "
    "Förderzeitraums. Berichtigen Sie bitte Ihre Angaben.";

TEST(NiSupplementaryData, SubsidyPeriods) {
    // An empty text leaves that date out, so one-sided entries can be tested.
    auto periods = [](const std::string& first, const std::string& last) {
        Values values;
        if (!first.empty())
            values.push_back(v("E7443501", {1, 1, 1, 1}, first));
        if (!last.empty())
            values.push_back(v("E7443601", {1, 1, 1, 1}, last));
        return values;
    };
    // Only a strictly earlier last date is an error; equal dates pass, and without a first date
    // there is nothing to compare.
    const std::set<std::string> ids{"GW2_210"};
    expectCases({
        {"last before first",
         periods("31.12.2030", "31.12.2029"),
         ids,
         {error("GW2_210", "E7443601", {1, 1, 1, 1}, k210)}},
        {"equal dates", periods("31.12.2029", "31.12.2029"), ids, {}},
        {"last after first", periods("31.12.2029", "31.12.2030"), ids, {}},
        {"first empty", periods("", "31.12.2029"), ids, {}},
    });
    // 2029-12-31 would lie before 31.12.2030 if it were read as a date, yet no finding is
    // expected: the rule passes over text outside its pattern.
    expectStoreCases({
        {"a date outside the pattern", &ni::mvk_GW2_210, periods("31.12.2030", "2029-12-31"), {}},
        {"last before first, on the rule",
         &ni::mvk_GW2_210,
         periods("31.12.2030", "31.12.2029"),
         {error("GW2_210", "E7443601", {1, 1, 1, 1}, k210)}},
    });
}

}  // namespace

}  // namespace NUBO_TU
