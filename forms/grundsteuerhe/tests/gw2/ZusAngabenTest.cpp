/*
 * Tests the two hints that compare an application date with the reference date of the declaration.
 * filed stores period and date, bothOn runs rule 617 and then 618 on one Store, and the cases walk
 * along the limits: the reference date itself, one year before it, and the end of the calendar.
 */
#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using namespace he::test;

// An empty string leaves the value out of the store altogether, which is how the cases without
// period or date are made. Both pointers are dereferenced and must not be null.
StoredValues filed(const char* period, const char* date) {
    StoredValues out;
    if (*period)
        out.push_back({"Zeitraum", {1, 1}, period});
    if (*date)
        out.push_back({"E7423601", {1, 1, 1}, date});
    return out;
}

// Both rules in their list order.
std::vector<std::string> bothOn(const StoredValues& values) {
    Store store;
    for (const Stored& v : values)
        store.set(v.field, v.indices, v.text);
    // 617 has to run first, because the case 31.12.9999 expects its finding ahead of that of 618.
    store.run(&he::mvk_GW2_617_HE, {0});
    store.run(&he::mvk_GW2_618_HE, {0});
    return findingLines(store.ergebnis.findings);
}

TEST(GrundsteuerHEAnnex, ApplicationDateAgainstTheReferenceDate) {
    const std::string k617 = "H GW2_617_HE /GW2/Zus_Angaben/E7423601[1,1,1]";
    const std::string k618 = "H GW2_618_HE /GW2/Zus_Angaben/E7423601[1,1,1]";
    struct Case {
        const char* name;
        StoredValues values;
        std::vector<std::string> expected;
    };
    // Period 2025 means the reference date 01.01.2025. 617 reports later dates; 618 adds a year
    // and reports if the result is still earlier: 31.12.2023 becomes 31.12.2024 and is reported,
    // 01.01.2024 becomes 01.01.2025 and passes.
    const std::vector<Case> cases{
        {"on the reference date", filed("2025", "01.01.2025"), {}},
        {"a day after", filed("2025", "02.01.2025"), {k617}},
        {"31.12.2023", filed("2025", "31.12.2023"), {k618}},
        {"01.01.2024", filed("2025", "01.01.2024"), {}},
        {"29.02.2024 moves to 28.02.2025", filed("2025", "29.02.2024"), {}},
        // Moved one year the date leaves the calendar: the evaluation error of 618.
        {"31.12.9999", filed("2025", "31.12.9999"), {k617, k618}},
        {"no period", filed("", "02.01.2025"), {}},
        {"no date", filed("2025", ""), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bothOn(c.values), c.expected) << c.name;
    EXPECT_EQ(
        findingTexts(ranOn(filed("2025", "02.01.2025"), &he::mvk_GW2_617_HE, {0})),
        std::vector<std::string>{
            "Das Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, liegt nach "
            "dem Stichtag der Erklärung zum Grundsteuermessbetrag. Passen Sie gegebenenfalls den Stichtag "
            "oder das Antragsdatum an."});
    EXPECT_EQ(
        findingTexts(ranOn(filed("2025", "31.12.2023"), &he::mvk_GW2_618_HE, {0})),
        std::vector<std::string>{
            "Das Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, liegt mehr "
            "als ein Jahr vor dem Stichtag der Erklärung zum Grundsteuermessbetrag. Ist das Wohnungs- oder "
            "Teileigentumsgrundbuchblatt zum Stichtag bereits angelegt, ist keine Angabe erforderlich."});
    // The failed date calculation is reported under 618 with this text in place of the rule's own.
    // The second half is the error's own wording, so a change there breaks this check.
    EXPECT_EQ(
        findingTexts(ranOn(filed("2025", "31.12.9999"), &he::mvk_GW2_618_HE, {0})),
        std::vector<std::string>{"Es trat ein Fehler beim Auswerten der Datenprüfung auf: Year is out of "
                                 "valid range: 1400..9999"});
}

}  // namespace

}  // namespace NUBO_TU
