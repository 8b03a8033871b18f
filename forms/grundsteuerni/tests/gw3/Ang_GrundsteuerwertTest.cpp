/*
 * Checks how the state of a municipality block decides whether a parcel must, may or must not have
 * a Flur and a denominator. A table of states and parcel details is run first and compared by
 * finding lines; after that the message texts are compared one by one. The values come from the
 * support header, which builds a complete parcel that the cases then change.
 */
#include "AgricultureTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerni_2::test;

// Starts from the complete parcel, so the Flur is the only detail missing.
Fields withoutFlur() {
    Fields fields = completeParcel();
    fields.erase("E7402112");
    return fields;
}

TEST(GrundsteuerNIAgricultureStates, FlurAndDenominatorByState) {
    // Restricts the compared lines to these four rules, so findings of others do not disturb the
    // table.
    const std::set<std::string> ids{"GW3_101", "GW3_102", "GW3_201", "GW3_HH_01"};
    // Keeps the Flur as well, which is why Hamburg reports both GW3_HH_01 and GW3_102 for it,
    // while Lower Saxony accepts both entries.
    Fields denominator = completeParcel();
    denominator["E7402114"] = "2";
    struct Case {
        const char* state;
        Fields fields;
        std::vector<std::string> expected;
    };
    // A missing Flur is an error in NI and HE, a hint in NW and correct in BY; a given one is an
    // error in BY and HH. Without a state neither rule applies. Whole vectors are compared, so the
    // order of the expected lines counts.
    const std::vector<Case> cases{
        {"NI", withoutFlur(), {atParcel("E", "GW3_101", "E7402112", 1, 1)}},
        {"HE", withoutFlur(), {atParcel("E", "GW3_101", "E7402112", 1, 1)}},
        {"NI", completeParcel(), {}},
        {"BY", completeParcel(), {atParcel("E", "GW3_102", "E7402112", 1, 1)}},
        {"HH", completeParcel(), {atParcel("E", "GW3_102", "E7402112", 1, 1)}},
        {"BY", withoutFlur(), {}},
        {"NW", withoutFlur(), {atParcel("H", "GW3_201", "E7402112", 1, 1)}},
        {"NW", completeParcel(), {}},
        {"", withoutFlur(), {}},
        {"HH",
         denominator,
         {atParcel("E", "GW3_HH_01", "E7402114", 1, 1), atParcel("E", "GW3_102", "E7402112", 1, 1)}},
        {"NI", denominator, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(join({block(1, c.state), parcel(1, 1, "1", c.fields)}), 3), ids),
                  c.expected)
            << c.state;
    // Hints only with the hint rules.
    EXPECT_EQ(findingLines(checked(join({block(1, "NW"), parcel(1, 1, "1", withoutFlur())}), 0), ids),
              std::vector<std::string>{});
    // The running number is 7 while the parcel is row 1, so the text shows that the message takes
    // the stored number and not the index.
    EXPECT_EQ(
        textOf(checked(join({block(1, "NI"), parcel(1, 1, "7", withoutFlur())}), 0), "GW3_101"),
        "Es wurden im Abschnitt \"Flurstück\" der Anlage Land- und Forstwirtschaft Angaben getätigt, beim "
        "Flurstück mit der laufenden Nummer 7 fehlt jedoch die Angabe der Flur. Die Angabe der Flur ist für "
        "Flurstücke in Hessen und Niedersachsen erforderlich.");
    EXPECT_EQ(
        textOf(checked(join({block(1, "BY"), parcel(1, 1, "7")}), 0), "GW3_102"),
        "Beim Flurstück mit der laufenden Nummer 7 wurde die Flur angegeben. Die Angabe der Flur ist für "
        "Flurstücke, die in Bayern oder Hamburg liegen, nicht möglich.");
    // Needs the argument 1 instead of 0, because this finding is a hint.
    EXPECT_EQ(
        textOf(checked(join({block(1, "NW"), parcel(1, 1, "7", withoutFlur())}), 1), "GW3_201"),
        "Es wurden im Abschnitt \"Flurstück\" der Anlage Land- und Forstwirtschaft Angaben getätigt, beim "
        "Flurstück mit der laufenden Nummer 7 fehlt jedoch die Angabe der Flur. Geben Sie die Flur bitte an, "
        "sofern Ihnen die Flur bekannt ist.");
    EXPECT_EQ(
        textOf(checked(join({block(1, "HH"), parcel(1, 1, "7", denominator)}), 0), "GW3_HH_01"),
        "Bei Flurstücken innerhalb des Bundeslandes Hamburg ist die Angabe von \"Flurstück: Nenner\" nicht "
        "möglich, da die Flurstücke in Hamburg ausschließlich über die Flurstücksnummer zugeordnet werden "
        "(Fehler bei Flurstück mit laufender Nummer des Flurstücks: 7).");
}

}  // namespace

}  // namespace NUBO_TU
