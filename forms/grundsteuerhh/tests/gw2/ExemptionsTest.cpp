// Exemptions of parcel rows in the Hamburg property annex: the beneficiary hints at unbuilt and built rows,
// and exemptions that do not apply to an unbuilt plot.

#include "PropertyAnnexCases.h"

namespace NUBO_TU {

namespace {

using namespace hhgw2test;
namespace hh = nubo_grundsteuerhh_2;

// GW2_607 and GW2_640 share this text. They differ in the field they look at: E7440505 and
// E7440510.
const std::string k607 =
    "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein begünstigter "
    "Rechtsträger im Sinne der Vorschrift des Grundsteuergesetzes sein müssen.";
const std::string k704 =
    "Sie haben auf dem Hauptvordruck erklärt, dass es sich bei der wirtschaftlichen Einheit um ein "
    "unbebautes Grundstück handelt. Für unbebaute Grundstücke ist die angegebene Steuerbefreiung jedoch "
    "nicht relevant. Bitte prüfen Sie Ihre Angaben.";

// Index path of a parcel row's field, with the parcel p in fifth place and its row r in sixth:
// row(2, 3) is {1, 1, 1, 1, 2, 3, 1}.
std::vector<int> row(int p, int r) { return {1, 1, 1, 1, p, r, 1}; }

TEST(HhRowExemptions, BeneficiaryOfTheExemption) {
    struct Row {
        const char* exemption;
        const char* ownership;
        bool hinted;
    };
    // The exemption table's rows: "01" admits "1" and "8", "03" also "3" and "9", "09" also "2" and "6",
    // "07" every kind.
    const std::vector<Row> table{
        {"01", "0", true},  {"01", "1", false}, {"01", "8", false}, {"03", "3", false}, {"03", "2", true},
        {"09", "6", false}, {"09", "4", true},  {"07", "0", false}, {"07", "9", false}, {"15", "5", false},
    };
    for (const Row& t : table) {
        std::vector<std::string> expected;
        // Both rules judge the same exemption and ownership, but at different positions, parcel 1
        // row 2 and parcel 2 row 1, so swapped or fixed indices fail the comparison. Row 1 of
        // parcel 1 has no exemption and must stay without a hint.
        if (t.hinted)
            expected = {hint("GW2_607", "E7440505", row(1, 2), k607),
                        hint("GW2_640", "E7440510", row(2, 1), k607)};
        EXPECT_EQ(check({ownership(t.ownership), parcel("FlurstueckNr_0", 1, "1"),
                         parcel("FlurstueckNr_0", 2, "2"), parcelRow("E7440501", 1, 1, "Weg"),
                         parcelRow("E7440505", 1, 2, t.exemption), parcelRow("E7440510", 2, 1, t.exemption)},
                        {"GW2_607", "GW2_640"}),
                  expected)
            << t.exemption << " " << t.ownership;
    }
    // A missing ownership is not the same as "0": exemption "01" is hinted with "0" but not when
    // no ownership is given.
    expectCases({
        {"no ownership", {parcelRow("E7440505", 1, 1, "01")}, {"GW2_607", "GW2_640"}, {}},
        {"no exemption", {ownership("0"), parcelRow("E7440501", 1, 1, "Weg")}, {"GW2_607", "GW2_640"}, {}},
    });
}

// GW2_704 needs kind 1 and looks at each row by itself. Of the four rows with 04, 05, 07 and 01,
// the first three are hinted and the last is not. With kind 2, or with no kind, even 14 passes.
TEST(HhRowExemptions, NotForAnUnbuiltPlot) {
    const std::set<std::string> ids{"GW2_704"};
    expectCases({
        {"kind 1 with 14",
         {unit("1"), parcelRow("E7440505", 2, 3, "14")},
         ids,
         {hint("GW2_704", "E7440505", row(2, 3), k704)}},
        {"kind 1 with 04, 05, 07, 01",
         {unit("1"), parcelRow("E7440505", 1, 1, "04"), parcelRow("E7440505", 1, 2, "05"),
          parcelRow("E7440505", 1, 3, "07"), parcelRow("E7440505", 1, 4, "01")},
         ids,
         {hint("GW2_704", "E7440505", row(1, 1), k704), hint("GW2_704", "E7440505", row(1, 2), k704),
          hint("GW2_704", "E7440505", row(1, 3), k704)}},
        {"kind 2 with 14", {unit("2"), parcelRow("E7440505", 1, 1, "14")}, ids, {}},
        {"no kind", {parcelRow("E7440505", 1, 1, "14")}, ids, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
