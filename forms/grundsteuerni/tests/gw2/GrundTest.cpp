// Land of the Lower Saxony property annex: the municipality, the parcel rows and the area sum of its blocks,
// and the running numbers of the parcel rows.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace ni = nubo_grundsteuerni_2;
using namespace nigw2test;

// Checks the land blocks of the annex: whether municipality and parcels occur together, whether
// the running numbers are unique and without gaps across blocks, and whether the stated area sum
// matches the parcels. Inputs are lists of field values, written out in the tables or built by
// numbered and by loops, and each is compared with the exact messages expected. Several inputs put
// buildings beside the blocks, because the two share an index level and a building can make a
// block seem present.
const std::string k212 =
    "Bei der gemeindebezogenen Aufstellung der Gemarkung(en) und Flurstück(e) des Grundvermögens fehlt die "
    "Angabe der Gemeinde. Bitte ergänzen Sie ihre Angaben.";
// The placeholder refers to the municipality of the block concerned; expand fills in its name, so
// the expected text differs from block to block.
const std::string k213 =
    "Zur Gemeinde $E7423510@-2@1@1@e@1@1.Wert$ wurden keine Angaben zu Gemarkung(en) und Flurstück(e) des "
    "Grundvermögens getätigt.";

const std::string k244 =
    "Bitte verwenden Sie bei den Angaben zum Grund und Boden die laufende Nummer des Flurstücks "
    "gemeindeübergreifend eindeutig. Dies ist aus verarbeitungstechnischen Gründen erforderlich.";
const std::string k245 =
    "Die Flurstücke im Bereich Grund und Boden sind aus verarbeitungstechnischen Gründen "
    "gemeindeübergreifend mit einer laufenden Nummer des Flurstücks zu versehen. Verwenden Sie die laufende "
    "Nummer des Flurstücks bitte gemeindeübergreifend lückenlos aufsteigend und mit dem Wert 1 beginnend. "
    "Beispiel: Gemeinde A hat die Flurstücke mit laufender Nummer 1 und 2, Gemeinde B hat das Flurstück mit "
    "laufender Nummer Flurstück 3 und Gemeinde C hat die Flurstücke mit laufender Nummer Flurstück 4 und 5.";
const std::string k246 =
    "Bitte geben Sie zur Gemeinde $E7423510@-2@1@1@e@1@1.Wert$ die Summe der Flurstücksfläche(n) in m² an.";
const std::string k247 =
    "Die zur Gemeinde $E7423510@-2@1@1@e@1@1.Wert$ angegebene Summe der Flurstücksfläche(n) in m² entspricht "
    "nicht der Summe, die sich rechnerisch aus den zu dieser Gemeinde erklärten einzelnen "
    "Flurstücksflächen(n) ergibt.";

// An area alone is enough to make a parcel row, which keeps block 1 complete while the other
// blocks are varied.
const Value kLandOfBlock1 = parcel("E7423516", 1, 1, "500");

TEST(NiLand, MunicipalityAndParcelsOfTheBlocks) {
    const std::set<std::string> ids{"GW2_212", "GW2_213"};
    // Each rule reports at the field that is missing. For the municipality that is the block, {1,
    // 1, 2, 1, 1}; for the parcels it is the area in the first row of the block, {1, 1, 2, 1, 1,
    // 1}.
    expectCases({
        {"three blocks with parcels, the second without municipality",
         {municipality(1, "Achim, Stadt"), kLandOfBlock1, parcel("E7423516", 2, 1, "300"),
          municipality(3, "Hannover"), parcel("E7423516", 3, 1, "200")},
         ids,
         {error("GW2_212", "E7423510", {1, 1, 2, 1, 1}, k212)}},
        {"a municipality without parcels",
         {municipality(1, "Achim, Stadt"), kLandOfBlock1, municipality(2, "Hannover")},
         ids,
         {error("GW2_213", "E7423516", {1, 1, 2, 1, 1, 1}, expand(k213, "Hannover"))}},
        {"a municipality with one parcel", {municipality(1, "Achim, Stadt"), kLandOfBlock1}, ids, {}},
    });
}

// Three blocks and five buildings: the blocks 4 and 5 count as present through the buildings (both stand at
// the same level) and stay silent.
TEST(NiLand, BlocksBesideMoreBuildings) {
    // Block 3 has a municipality but no parcel, so one real error is expected beside the silent
    // blocks.
    Values values{municipality(1, "Achim, Stadt"), kLandOfBlock1, municipality(2, "Hannover"),
                  parcel("E7423516", 2, 1, "300"), municipality(3, "Hannover")};
    for (int w = 1; w <= 5; ++w)
        values.push_back(building("E7423611", w, "Haus"));
    // Compares the whole list, so a message for block 4 or 5 fails the test just as a missing one
    // for block 3 does.
    EXPECT_EQ(
        check(values, {"GW2_212", "GW2_213"}),
        std::vector<std::string>{error("GW2_213", "E7423516", {1, 1, 3, 1, 1, 1}, expand(k213, "Hannover"))});
}

// Blocks of parcel rows with the running numbers, one vector per block (0: a row without number).
Values numbered(const std::vector<std::vector<int>>& blocks) {
    Values values;
    // Positions in the vectors count from 0 and the indices of the annex from 1. For {{1, 2}, {3}}
    // the number 3 therefore goes to row 1 of block 2.
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const int block = static_cast<int>(b) + 1;
        values.push_back(municipality(block, "Achim, Stadt"));
        for (std::size_t r = 0; r < blocks[b].size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            // The area is written for every row, so a row whose number is left out still exists.
            values.push_back(parcel("E7423516", block, row, "100"));
            if (blocks[b][r] != 0)
                values.push_back(parcel("FlurstueckNr_0", block, row, std::to_string(blocks[b][r])));
        }
    }
    return values;
}

TEST(NiLand, RunningNumbersOfTheParcelRows) {
    const std::set<std::string> ids{"GW2_244", "GW2_245"};
    // Both messages are expected at the first row of the first block, whichever row breaks the
    // order, since they concern the numbering as a whole.
    const std::string at244 = error("GW2_244", "FlurstueckNr_0", {1, 1, 1, 1, 1, 1}, k244);
    const std::string at245 = error("GW2_245", "FlurstueckNr_0", {1, 1, 1, 1, 1, 1}, k245);
    // The numbers must run from 1 without gaps through all blocks. In "1 | 1, 2" three rows carry
    // 1, 1, 2 instead of 1, 2, 3, which breaks both rules. Rows without a number do not count, so
    // 1, 2 and an empty row pass.
    expectCases({
        {"1, 2 | 3", numbered({{1, 2}, {3}}), ids, {}},
        {"1, 2, 4", numbered({{1, 2, 4}}), ids, {at245}},
        {"2, 3", numbered({{2, 3}}), ids, {at245}},
        {"1", numbered({{1}}), ids, {}},
        {"5", numbered({{5}}), ids, {at245}},
        {"1 | 1, 2", numbered({{1}, {1, 2}}), ids, {at245, at244}},
        {"1, 2 and a row without number", numbered({{1, 2, 0}}), ids, {}},
        {"no numbers", numbered({{0}}), ids, {}},
        {"no parcel rows", {municipality(1, "Achim, Stadt")}, ids, {}},
    });
    // Equal numbers inside one block are refused by the occurrence rules before these rules run: the
    // repetition test skips them and the count is not applicable. On the rules alone, unrefused, they count.
    Values refused = numbered({{1, 1, 2}});
    // Rows 1 and 2 get a dash in place of their equal numbers, while the 2 of row 3 stays. This
    // imitates the state after the occurrence rules have refused the repetition.
    refused.push_back(parcel("FlurstueckNr_0", 1, 1, "-"));
    refused.push_back(parcel("FlurstueckNr_0", 1, 2, "-"));
    // Removes just the values with the text "1", so the dashes added before remain and each row
    // keeps one entry for its number.
    refused.erase(std::remove_if(refused.begin(), refused.end(),
                                 [](const Value& x) { return x.field == "FlurstueckNr_0" && x.text == "1"; }),
                  refused.end());
    // The same numbers are reported by both rules while they stand in the store, and by neither
    // once they have been replaced.
    expectStoreCases({
        {"1, 1, 2 on the rule (244)", &ni::mvk_GW2_244, numbered({{1, 1, 2}}), {at244}},
        {"1, 1, 2 on the rule (245)", &ni::mvk_GW2_245, numbered({{1, 1, 2}}), {at245}, {0}},
        {"1, 1, 2 refused (244)", &ni::mvk_GW2_244, refused, {}},
        {"1, 1, 2 refused (245)", &ni::mvk_GW2_245, refused, {}, {0}},
    });
}

TEST(NiLand, AreaSumsOfTheBlocks) {
    const std::set<std::string> ids{"GW2_246", "GW2_247"};
    // The sum stands at the block, {1, 1, 1, 1, 1}, without a row index; the third index says
    // which block it belongs to.
    const Value sum1000 = v("E7423562", {1, 1, 1, 1, 1}, "1000");
    // Two blocks, each with one parcel of 100 and a sum of 100, so neither rule has a reason to
    // report.
    Values beside{municipality(1, "Achim, Stadt"),       parcel("E7423516", 1, 1, "100"),
                  v("E7423562", {1, 1, 1, 1, 1}, "100"), municipality(2, "Hannover"),
                  parcel("E7423516", 2, 1, "100"),       v("E7423562", {1, 1, 2, 1, 1}, "100")};
    // Buildings 3 to 5 have no land block of the same index, and the rules must not ask for a sum
    // there.
    for (int w = 1; w <= 5; ++w)
        beside.push_back(building("E7423611", w, "Haus"));
    // 400 + 600 matches 1000, 400 + 500 gives 900 and is reported. In the case without a sum,
    // block 2 lacks the entry and block 1 states 1000 against 400, so both rules report, each for
    // its own block. Without parcel areas or without a municipality the sum is not compared, even
    // though 400 and 1000 differ in the latter case.
    expectCases({
        {"1000 against 400 + 600",
         {municipality(1, "Achim, Stadt"), parcel("E7423516", 1, 1, "400"), parcel("E7423516", 1, 2, "600"),
          sum1000},
         ids,
         {}},
        {"1000 against 400 + 500",
         {municipality(1, "Achim, Stadt"), parcel("E7423516", 1, 1, "400"), parcel("E7423516", 1, 2, "500"),
          sum1000},
         ids,
         {error("GW2_247", "E7423562", {1, 1, 1, 1, 1}, expand(k247, "Achim, Stadt"))}},
        {"a block without its sum",
         {municipality(1, "Achim, Stadt"), parcel("E7423516", 1, 1, "400"), sum1000,
          municipality(2, "Hannover"), parcel("E7423516", 2, 1, "400")},
         ids,
         {error("GW2_246", "E7423562", {1, 1, 2, 1, 1}, expand(k246, "Hannover")),
          error("GW2_247", "E7423562", {1, 1, 1, 1, 1}, expand(k247, "Achim, Stadt"))}},
        {"a sum without parcel areas",
         {municipality(1, "Achim, Stadt"), parcel("E7423511", 1, 1, "Achim"), sum1000},
         ids,
         {}},
        {"a sum without municipality", {parcel("E7423516", 1, 1, "400"), sum1000}, ids, {}},
        {"two blocks beside five buildings", beside, ids, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
