// Built plots with a delimitable exempt part of their land in the Hamburg property annex: no such rows for an
// unbuilt plot, the hints on them, each row complete, and the exemptions of the whole property against single
// exemption entries.

#include "PropertyAnnexCases.h"

namespace NUBO_TU {

namespace {

using namespace hhgw2test;
namespace hh = nubo_grundsteuerhh_2;

const std::string k1301 =
    "Sie haben als Art der wirtschaftlichen Einheit \"unbebautes Grundstück\" ausgewählt. Bei unbebauten "
    "Grundstücken dürfen keine Angaben zu bebauten Grundstücken mit teilweiser Grundsteuerbefreiung eines "
    "räumlich abgrenzbaren Teils des Grund und Bodens getätigt werden. Überprüfen Sie bitte Ihre Angaben. "
    "Sollte das Grundstück bebaut sein, ändern Sie bitte auf dem Hauptvordruck Ihre Angabe unter \"Angaben "
    "zur Feststellung\" bezüglich der \"Art der wirtschaftlichen Einheit\".";
const std::string k1321 =
    "Sie haben Angaben zu bebauten Grundstücken mit teilweiser Steuerbefreiung eines räumlich abgrenzbaren "
    "Teils des Grund und Bodens getätigt. Bitte beachten Sie, dass die Angabe in diesem Bereich nicht für "
    "die Gebäudeflächen gilt. Entsprechende Angaben zum Gebäude/zu Gebäudeteilen sind im Abschnitt \"Angaben "
    "zu Gebäuden/Gebäudeteilen\" zu erklären.";
const std::string k1322 =
    "Sie haben Angaben zur teilweisen Grundsteuerbefreiung nur des Grund und Bodens bei bebauten "
    "Grundstücken und gleichzeitig Angaben zur teilweisen Grundsteuerbefreiung von Gebäuden / Gebäudeteilen "
    "gemacht. Bitte prüfen Sie Ihre Angaben.";
const std::string k1331 =
    "Sie haben Angaben zur ausschließlich steuerpflichtigen Fläche des Grund und Bodens in m² "
    "getätigt.\u00a0Bitte geben Sie auch die Bezeichnung / Verwendungsweise für die ausschließlich "
    "steuerpflichtige Fläche des Grund und Bodens an.";
const std::string k1332 =
    "Sie haben Angaben zur Bezeichnung / Verwendungsweise für die ausschließlich steuerpflichtige Fläche des "
    "Grund und Bodens getätigt. Bitte geben Sie auch die ausschließlich steuerpflichtige Fläche des Grund "
    "und Bodens in m² an.";
const std::string k1333 =
    "Sie haben Angaben zur ausschließlich steuerbefreiten Fläche des Grund und Bodens in m² bzw. zur "
    "Steuerbefreiung getätigt.\u00a0Bitte geben Sie auch die Bezeichnung / Verwendungsweise der "
    "ausschließlich steuerbefreiten Fläche des Grund und Bodens an.";
const std::string k1334 =
    "Sie haben Angaben zur Bezeichnung / Verwendungsweise der ausschließlich steuerbefreiten Fläche des "
    "Grund und Bodens bzw. zur Steuerbefreiung getätigt.\u00a0Bitte geben Sie auch die ausschließlich "
    "steuerbefreite Fläche des Grund und Bodens in m² an.";
const std::string k1335 =
    "Sie haben Angaben zur Bezeichnung / Verwendungsweise der ausschließlich steuerbefreiten Fläche des "
    "Grund und Bodens bzw. zur ausschließlich steuerbefreiten Fläche des Grund und Bodens in m² "
    "getätigt.\u00a0Bitte geben Sie auch die Steuerbefreiung an.";
const std::string k203 =
    "Sie haben sowohl eine Angabe zu einer Grundsteuerbefreiung des gesamten Grundbesitzes als auch Angaben "
    "zu einer Grundsteuerbefreiung bei den einzelnen Flurstücken/Gebäuden gemacht. Bei einer "
    "Grundsteuerbefreiung des gesamten Grundbesitzes sind keine Angaben zur Steuerbefreiung bei den "
    "einzelnen Flurstücken/Gebäuden zulässig. Berichtigen Sie bitte Ihre Angaben.";
const std::string k204 =
    "Sie haben sowohl Angaben zu steuerbefreiten Flächen einzelner Flurstücke/Gebäude als auch eine Angabe "
    "zur Verwendung eines räumlich nicht abgrenzbaren Teils des Grundbesitzes für steuerbefreite Zwecke "
    "gemacht. Dies ist nicht zulässig. Berichtigen Sie bitte Ihre Angaben.";

std::vector<int> row(int p, int r) { return {1, 1, 1, 1, p, r, 1}; }
// Parcels 1 to n with their running numbers.
Values parcels(int n) {
    Values out;
    for (int p = 1; p <= n; ++p)
        out.push_back(parcel("FlurstueckNr_0", p, std::to_string(p)));
    return out;
}
Value built(const std::string& field, int p, int r, const std::string& text) {
    return parcelRow(field, p, r, text);
}
// A built row with its taxable part.
Values taxablePart(int p, int r) {
    return {built("E7440506", p, r, "Garten"), built("E7440507", p, r, "100")};
}

TEST(HhBuiltPlots, NoBuiltRowsForAnUnbuiltPlot) {
    const std::set<std::string> ids{"GW2_1301"};
    const Values rows = with(with(with(parcels(3), taxablePart(2, 1)), taxablePart(2, 2)), taxablePart(3, 1));
    expectCases({
        {"kind 1 with rows under parcels 2 and 3",
         with({unit("1")}, rows),
         ids,
         {error("GW2_1301", "E7440506", row(2, 1), k1301), error("GW2_1301", "E7440506", row(2, 2), k1301),
          error("GW2_1301", "E7440506", row(3, 1), k1301)}},
        {"kind 2", with({unit("2")}, rows), ids, {}},
        {"kind 3", with({unit("3")}, rows), ids, {}},
        {"no kind", rows, ids, {}},
        {"kind 1 without built rows", with({unit("1")}, parcels(3)), ids, {}},
    });
    // From the form-level list with {0}; the outer index {2} lies outside the annex.
    const Values stored{unit("1"), built("E7440506", 2, 1, "Garten")};
    EXPECT_EQ(run(&hh::mvk_GW2_1301, stored, {0}),
              (std::vector<std::string>{error("GW2_1301", "E7440506", row(2, 1), k1301)}));
    EXPECT_EQ(run(&hh::mvk_GW2_1301, stored, {2}), std::vector<std::string>{});
}

TEST(HhBuiltPlots, EachRowComplete) {
    const std::set<std::string> ids{"GW2_1331", "GW2_1332", "GW2_1333", "GW2_1334", "GW2_1335"};
    expectCases({
        {"a taxable area without designation",
         with(parcels(1), {built("E7440507", 1, 1, "100")}),
         ids,
         {error("GW2_1331", "E7440506", row(1, 1), k1331)}},
        {"a designation without taxable area",
         with(parcels(1), {built("E7440506", 1, 1, "Garten")}),
         ids,
         {error("GW2_1332", "E7440507", row(1, 1), k1332)}},
        {"the taxable part complete", with(parcels(1), taxablePart(1, 1)), ids, {}},
        {"only the exemption",
         with(parcels(1), {built("E7440510", 1, 1, "03")}),
         ids,
         {error("GW2_1333", "E7440508", row(1, 1), k1333), error("GW2_1334", "E7440509", row(1, 1), k1334)}},
        {"the exempt part without its exemption, in the second row of parcel 2",
         with(with(parcels(2), taxablePart(2, 1)),
              {built("E7440508", 2, 2, "Kapelle"), built("E7440509", 2, 2, "50")}),
         ids,
         {error("GW2_1335", "E7440510", row(2, 2), k1335)}},
        {"the exempt part complete, the taxable part empty",
         with(parcels(1), {built("E7440508", 1, 1, "Kapelle"), built("E7440509", 1, 1, "50"),
                           built("E7440510", 1, 1, "07")}),
         ids,
         {}},
    });
}

TEST(HhBuiltPlots, HintsOnBuiltRows) {
    const std::set<std::string> ids{"GW2_1321", "GW2_1322"};
    const Value exemptPart = buildingPart("E7440801", 1, 1, "Kapelle");
    expectCases({
        {"rows under two parcels: one hint at the first row of the first parcel",
         with(with(parcels(2), taxablePart(2, 1)), {built("E7440509", 2, 3, "5")}),
         ids,
         {hint("GW2_1321", "E7440506", row(1, 1), k1321)}},
        {"rows and a delimitable exempt part of a building",
         with(with(parcels(1), taxablePart(1, 1)), {exemptPart}),
         ids,
         {hint("GW2_1322", "E7440506", row(1, 1), k1322), hint("GW2_1321", "E7440506", row(1, 1), k1321)}},
        {"a delimitable exempt part alone", with(parcels(1), {exemptPart}), ids, {}},
        {"no rows", parcels(1), ids, {}},
    });
}

TEST(HhBuiltPlots, WholeExemptionAgainstSingleEntries) {
    const std::set<std::string> ids{"GW2_203", "GW2_204"};
    const Value whole = onceBelow("E7401362", "01");
    const Value notDelimitable = onceBelow("E7441101", "03");
    const std::vector<int> at{1, 1, 1, 1};
    expectCases({
        {"the whole property alone", {whole}, ids, {}},
        {"the whole property and an unbuilt row",
         with(parcels(2), {whole, parcelRow("E7440502", 2, 1, "10")}),
         ids,
         {error("GW2_203", "E7401362", at, k203)}},
        {"the whole property and a built row",
         with(parcels(1), {whole, built("E7440509", 1, 1, "10")}),
         ids,
         {error("GW2_203", "E7401362", at, k203)}},
        {"a part not delimitable and a building's exempt part",
         {notDelimitable, buildingPart("E7440802", 3, 2, "10")},
         ids,
         {error("GW2_204", "E7441101", at, k204)}},
        {"both beside a single entry",
         {whole, notDelimitable, buildingPart("E7440802", 1, 1, "10")},
         ids,
         {error("GW2_203", "E7401362", at, k203), error("GW2_204", "E7441101", at, k204)}},
    });
}

const std::string k603 =
    "Es liegen gleichzeitig Angaben zur Herrichtung für steuerbefreite Zwecke und Angaben zu teilweiser "
    "Steuerbefreiung vor. Beachten Sie bitte, dass die Flächen, die für steuerbefreite Zwecke hergerichtet "
    "werden, nicht zusätzlich als steuerbefreite Flächen erklärt werden dürfen.";

TEST(HhBuiltPlots, PreparationBesideSingleExemptionEntries) {
    const std::set<std::string> ids{"GW2_603"};
    const Value preparation = once("E7441701", "50");
    expectCases({
        {"a preparation and a building's exempt part",
         {preparation, buildingPart("E7440802", 1, 1, "10")},
         ids,
         {hint("GW2_603", "E7441701", {1, 1, 1}, k603)}},
        {"a preparation and a built row",
         with(parcels(1), {preparation, built("E7440509", 1, 1, "10")}),
         ids,
         {hint("GW2_603", "E7441701", {1, 1, 1}, k603)}},
        {"a preparation alone", {preparation}, ids, {}},
        {"a row without preparation", with(parcels(1), {built("E7440509", 1, 1, "10")}), ids, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
