// Land parts of the Lower Saxony property annex: the taxable and exempt parts of a developed plot, the partly
// exempt parts of an undeveloped one.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace ni = nubo_grundsteuerni_2;
using namespace nigw2test;

const std::string k1331 =
    "Sie haben Angaben zur ausschließlich steuerpflichtigen Fläche des Grund und Bodens in m² "
    "getätigt.\u00a0Bitte geben Sie auch die Bezeichnung / Verwendungsweise für die ausschließlich "
    "steuerpflichtige Fläche des Grund und Bodens an.";
const std::string k1332 =
    "Sie haben Angaben zur Bezeichnung / Verwendungsweise für die ausschließlich steuerpflichtige Fläche des "
    "Grund und Bodens getätigt. Bitte geben Sie auch die ausschließlich steuerpflichtige Fläche des Grund "
    "und Bodens in m² an.";
// k1333 to k1335 cover the three fields of an exempt part: description, area and exemption key.
// Each text asks for one field and names the other two as the ones that may have been filled in.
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
// Expected for a developed plot that carries parts of an undeveloped one. k241 to k243 concern
// gaps within such a part, whatever the kind of unit.
const std::string k240 =
    "Sie haben als Art der wirtschaftlichen Einheit \"bebautes Grundstück\" ausgewählt. Bei bebauten "
    "Grundstücken dürfen keine Angaben zu unbebauten Grundstücken mit teilweiser Grundsteuerbefreiung "
    "getätigt werden. Überprüfen Sie bitte Ihre Angaben. Sollte das Grundstück unbebaut sein, ändern Sie "
    "bitte auf dem Hauptvordruck Ihre Angabe unter \"Angaben zur Feststellung\" bezüglich der \"Art der "
    "wirtschaftlichen Einheit\".";
const std::string k241 =
    "Sie haben Angaben zu unbebauten Grundstücken mit teilweiser Grundsteuerbefreiung getätigt. Bitte geben "
    "Sie auch die Bezeichnung / Verwendungsweise an.";
const std::string k242 =
    "Sie haben Angaben zu unbebauten Grundstücken mit teilweiser Grundsteuerbefreiung getätigt. Bitte geben "
    "Sie auch die steuerbefreite Fläche in m² an.";
const std::string k243 =
    "Sie haben Angaben zu unbebauten Grundstücken mit teilweiser Grundsteuerbefreiung getätigt. Bitte geben "
    "Sie auch die Nummer der Steuerbefreiung an.";

// Block 1 in Achim with a parcel row r.
Values rowOf(int r) {
    // Each row brings the municipality of block 1 along, so joining rowOf(1) and rowOf(2) lists it
    // twice. The row has 500 m² with a share of 1/1, well above the 20 and 30 m² used for its land
    // parts.
    return {municipality(1, "Achim, Stadt"), parcel("FlurstueckNr_0", 1, r, std::to_string(r)),
            parcel("E7423516", 1, r, "500"), parcel("E7423517", 1, r, "1"), parcel("E7423518", 1, r, "1")};
}
// The first list is taken by value and extended, so the caller's list stays as it was and calls
// can be nested.
Values with(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A taxable part is a pair, description E7440506 and area E7440507; an exempt part is a trio,
// E7440508 to E7440510. Once one field of a group is filled, each empty one is reported at its own
// place, so a lone exemption key gives two errors. The fifth place of the path is the parcel row
// and the sixth the part: a description in part 2 without an area is reported at {1, 1, 1, 1, 1,
// 2, 1}.
TEST(NiLandParts, TaxableAndExemptPartsOfADevelopedPlot) {
    const std::set<std::string> ids{"GW2_1331", "GW2_1332", "GW2_1333", "GW2_1334", "GW2_1335"};
    // The complete case uses parts 1 and 3. Part 1 holds just the pair and part 3 just the trio,
    // so neither group may demand the other, and the gap at part 2 must not be reported.
    expectCases({
        {"a taxable area without description",
         with(rowOf(1), {landPart("E7440507", 1, 1, 1, "20")}),
         ids,
         {error("GW2_1331", "E7440506", {1, 1, 1, 1, 1, 1, 1}, k1331)}},
        {"a description without taxable area",
         with(rowOf(1), {landPart("E7440506", 1, 1, 2, "Hof")}),
         ids,
         {error("GW2_1332", "E7440507", {1, 1, 1, 1, 1, 2, 1}, k1332)}},
        {"only an exemption key",
         with(rowOf(1), {landPart("E7440510", 1, 1, 1, "01")}),
         ids,
         {error("GW2_1333", "E7440508", {1, 1, 1, 1, 1, 1, 1}, k1333),
          error("GW2_1334", "E7440509", {1, 1, 1, 1, 1, 1, 1}, k1334)}},
        {"an exempt part without exemption",
         with(rowOf(1), {landPart("E7440508", 1, 1, 1, "Kapelle"), landPart("E7440509", 1, 1, 1, "30")}),
         ids,
         {error("GW2_1335", "E7440510", {1, 1, 1, 1, 1, 1, 1}, k1335)}},
        {"complete parts 1 and 3",
         with(rowOf(1), {landPart("E7440506", 1, 1, 1, "Hof"), landPart("E7440507", 1, 1, 1, "20"),
                         landPart("E7440508", 1, 1, 3, "Kapelle"), landPart("E7440509", 1, 1, 3, "30"),
                         landPart("E7440510", 1, 1, 3, "01")}),
         ids,
         {}},
        {"a parcel row without land parts", rowOf(1), ids, {}},
    });
}

// GW2_240 depends on the kind of unit: it reports for 2 (developed) and is silent for 1 and when
// no kind is given. GW2_241 to GW2_243 do not need the kind, as the last two cases show, which
// leave it out and still expect errors.
TEST(NiLandParts, PartlyExemptPartsOfAnUndevelopedPlot) {
    const std::set<std::string> ids{"GW2_240", "GW2_241", "GW2_242", "GW2_243"};
    // One complete part in each of rows 1 and 2. Because all three fields are filled, GW2_241 to
    // GW2_243 have nothing to say and the first case isolates GW2_240.
    const Values parts{landPart("E7440501", 1, 1, 1, "Weg"), landPart("E7440502", 1, 1, 1, "20"),
                       landPart("E7440505", 1, 1, 1, "01"),  landPart("E7440501", 1, 2, 1, "Weg"),
                       landPart("E7440502", 1, 2, 1, "20"),  landPart("E7440505", 1, 2, 1, "01")};
    // Two rows with a part each must give two errors, told apart by the fifth place of the path. A
    // single finding for the whole annex would fail the first case.
    expectCases({
        {"developed plot, two rows with a part each",
         with(with(with(rowOf(1), rowOf(2)), parts), {unit("2")}),
         ids,
         {error("GW2_240", "E7440501", {1, 1, 1, 1, 1, 1, 1}, k240),
          error("GW2_240", "E7440501", {1, 1, 1, 1, 2, 1, 1}, k240)}},
        {"undeveloped plot", with(with(with(rowOf(1), rowOf(2)), parts), {unit("1")}), ids, {}},
        {"no kind of unit", with(with(rowOf(1), rowOf(2)), parts), ids, {}},
        {"a part with only its exempt area",
         with(rowOf(1), {landPart("E7440502", 1, 1, 1, "20")}),
         ids,
         {error("GW2_241", "E7440501", {1, 1, 1, 1, 1, 1, 1}, k241),
          error("GW2_243", "E7440505", {1, 1, 1, 1, 1, 1, 1}, k243)}},
        {"a part without area",
         with(rowOf(1), {landPart("E7440501", 1, 1, 2, "Weg"), landPart("E7440505", 1, 1, 2, "01")}),
         ids,
         {error("GW2_242", "E7440502", {1, 1, 1, 1, 1, 2, 1}, k242)}},
    });
}

}  // namespace

}  // namespace NUBO_TU
