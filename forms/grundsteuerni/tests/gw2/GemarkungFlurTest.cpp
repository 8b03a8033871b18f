// Parcel rows of the Lower Saxony property annex: the district against the block's municipality, the row's
// mandatory fields, the share and the land register sheet, the share above 1 and the land parts of a
// developed plot.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace ni = nubo_grundsteuerni_2;
using namespace nigw2test;

// Checks the rules on parcel rows by starting from a complete row and removing, replacing or
// adding single fields. The helpers row, without and achimRow produce the rows and the two plus
// operators chain them with municipalities and land parts into one input. The tables for
// expectCases name the rule ids to look at and the messages to expect; those for expectStoreCases
// call one rule directly, which also allows values that the formal check refuses. In the paths of
// parcel rows the third index is the block and the fifth the row.
const std::string k060 =
    "Die Kombination aus Bundesland Niedersachsen, der angegebenen Gemeinde und der angegebenen Gemarkung "
    "ist nicht schlüssig. Bitte prüfen Sie ihre Angaben.";
const std::string kNummer_Flurstueck =
    "Bei den Angaben zum Grund und Boden wurde die laufende Nummer des Flurstücks nicht angegeben. Bitte "
    "ergänzen Sie die Angabe der laufenden Nummer des Flurstücks.";
// The placeholder stands for the running number of the row, and expand puts it in when the
// expected message is built. With an empty number the gap in the sentence simply stays empty.
const std::string kFlurstueckflaeche =
    "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks $index(FlurstueckNr_0).Wert$ "
    "wurde die Fläche des Flurstücks nicht angegeben. Bitte ergänzen Sie die Angabe der Fläche des "
    "Flurstücks in m².";
const std::string kGemarkung =
    "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks $index(FlurstueckNr_0).Wert$ "
    "wurde die Gemarkung nicht angegeben. Bitte ergänzen Sie die Angabe der Gemarkung.";
const std::string kFlurstueck_Zaehler =
    "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks $index(FlurstueckNr_0).Wert$ "
    "wurde der Flurstück: Zähler nicht angegeben. Bitte ergänzen Sie die Angabe des Flurstück: Zählers.";
const std::string kAnteil_Zaehler =
    "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks $index(FlurstueckNr_0).Wert$ "
    "wurde der Zähler des Anteils des Flurstücks, der zur wirtschaftlichen Einheit gehört, nicht angegeben. "
    "Der prozentuale Anteil der Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit gehört, ist "
    "als mathematischer Bruch mit Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des Zählers für "
    "diesen Bruch.";
const std::string kAnteil_Nenner =
    "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks $index(FlurstueckNr_0).Wert$) "
    "wurde der Nenner des Anteils des Flurstücks, der zur wirtschaftlichen Einheit gehört, nicht angegeben. "
    "Der prozentuale Anteil der Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit gehört, ist "
    "als mathematischer Bruch mit Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des Nenners für "
    "diesen Bruch.";
const std::string k101 =
    "Der zur wirtschaftlichen Einheit gehörende Anteil übersteigt den Wert 1. Bitte berichtigen Sie ihre "
    "Angaben zu Anteil: Zähler und Anteil: Nenner im Bereich \"Angaben zum Grund und Boden\".";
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
// Used whether the numerator or the denominator is missing, unlike the GW2_214 texts, which have
// one for each half of the fraction.
const std::string k215 =
    "Die Angaben zum \"Zur wirtschaftlichen Einheit gehörender Anteil\" fehlen. Ergänzen Sie diese bitte. "
    "Falls Ihnen das Flurstück alleine gehört, tragen Sie bitte 1,00000/1 ein.";
const std::string k216 =
    "Die Angaben zum Grundbuchblatt fehlen. Ergänzen Sie bitte, falls möglich, diese Angabe.";

const std::string kNI_12 =
    "Bei den Angaben zu den Gemarkungen und Flurstücken des Grundvermögens fehlt die Angabe der Flur.";

// A complete parcel row r of block b with the running number n.
Values row(int b, int r, const std::string& n) {
    // The list holds neither the Flur field E7423513 nor the municipality. The Flur test adds the
    // former itself, and the tables append a municipality for each block they use. The share is
    // 1/1 and the district Baden, which fits Achim, Stadt.
    return {parcel("FlurstueckNr_0", b, r, n), parcel("E7423516", b, r, "500"),
            parcel("E7423511", b, r, "Baden"), parcel("E7423514", b, r, "12"),
            parcel("E7423517", b, r, "1"),     parcel("E7423518", b, r, "1"),
            parcel("E7423512", b, r, "123")};
}
// The row without the field.
Values without(Values values, const std::string& field) {
    // Compares the field name alone and not the block or row, so it removes the field from every
    // row in the list. Call it on a single row before joining rows; on a joined list, the rows
    // meant to stay complete would lose the field too.
    values.erase(
        std::remove_if(values.begin(), values.end(), [&](const Value& x) { return x.field == field; }),
        values.end());
    return values;
}
// The left operand has to be a list, since both overloads take Values first. A chain therefore
// starts with a row or with Values{kAchim}, and the following terms are added from left to right.
Values operator+(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Values operator+(Values a, const Value& b) {
    a.push_back(b);
    return a;
}
// Belongs to block 1 only; rows of block 2 need a municipality of their own, as in the tables
// below.
const Value kAchim = municipality(1, "Achim, Stadt");
// Builds row r of block 1 with the running number r and the given district, and leaves the
// municipality to the caller.
Values achimRow(int r, const std::string& district) {
    // The default district is taken out before the new one is added, so the row never holds
    // E7423511 twice.
    Values values = without(row(1, r, std::to_string(r)), "E7423511");
    values.push_back(parcel("E7423511", 1, r, district));
    return values;
}

// The rule compares the district with the municipality of the same block by name. Since the name
// Asendorf stands for two municipalities, a district of either is accepted. If one of the two
// names is missing there is nothing to compare and the rule stays silent; the gap is left to the
// rules for mandatory fields.
TEST(NiParcelRows, DistrictOfTheMunicipality) {
    const std::set<std::string> ids{"GW2_060_NI"};
    // In the direct cases below, the spelling has to match exactly, so "achim" is reported. Linden
    // is wrong in block 1 under Achim, Stadt but right in block 2 under Hannover, and Baden the
    // other way round. This gives one error in row 2 of each block and would fail if all rows were
    // held against one municipality.
    expectCases({
        {"Achim, Stadt with Baden", achimRow(1, "Baden") + kAchim, ids, {}},
        {"a district of one Asendorf under the other",
         achimRow(1, "Dierkshausen") + municipality(1, "Asendorf"),
         ids,
         {}},
        {"empty district", without(row(1, 1, "1"), "E7423511") + kAchim, ids, {}},
        {"empty municipality", row(1, 1, "1"), ids, {}},
    });
    // Values the formal check refuses, on the rule alone.
    expectStoreCases({
        {"district in lower case",
         &ni::mvk_Angabe_Gemeinde_Gemarkung_falsch_GW2_NI_nubo,
         {kAchim, parcel("E7423511", 1, 1, "Baden"), parcel("E7423511", 1, 2, "achim")},
         {error("GW2_060_NI", "E7423511", {1, 1, 1, 1, 2, 1}, k060)}},
        {"a municipality of another state",
         &ni::mvk_Angabe_Gemeinde_Gemarkung_falsch_GW2_NI_nubo,
         {municipality(1, "Hamburg"), parcel("E7423511", 1, 1, "Altona")},
         {error("GW2_060_NI", "E7423511", {1, 1, 1, 1, 1, 1}, k060)}},
        {"two blocks, each row against its own municipality; a block without rows",
         &ni::mvk_Angabe_Gemeinde_Gemarkung_falsch_GW2_NI_nubo,
         {kAchim, parcel("E7423511", 1, 1, "Baden"), parcel("E7423511", 1, 2, "Linden"),
          municipality(2, "Hannover"), parcel("E7423511", 2, 1, "Linden"), parcel("E7423511", 2, 2, "Baden"),
          municipality(3, "Hannover")},
         {error("GW2_060_NI", "E7423511", {1, 1, 1, 1, 2, 1}, k060),
          error("GW2_060_NI", "E7423511", {1, 1, 2, 1, 2, 1}, k060)}},
    });
}

// There is one rule per field, so a row with several gaps gives several errors. They carry the
// path of the row, while the text names its running number.
TEST(NiParcelRows, MandatoryFields) {
    const std::set<std::string> ids{"GW2_214_Nummer_Flurstueck", "GW2_214_Flurstueckflaeche",
                                    "GW2_214_Gemarkung",         "GW2_214_Flurstueck_Zaehler",
                                    "GW2_214_Anteil_Zaehler",    "GW2_214_Anteil_Nenner"};
    // Path and text can differ: the row without a district is row 2 of block 2, hence {1, 1, 2, 1,
    // 2, 1}, but its running number is 5 because the numbers go on from the three rows of block 1.
    // A block with a municipality and no rows has no field to miss.
    expectCases({
        {"complete row", row(1, 1, "1") + kAchim, ids, {}},
        {"row 7 without area",
         without(row(1, 1, "7"), "E7423516") + kAchim,
         ids,
         {error("GW2_214_Flurstueckflaeche", "E7423516", {1, 1, 1, 1, 1, 1},
                expand(kFlurstueckflaeche, "7"))}},
        {"second row of the second block without district",
         row(1, 1, "1") + row(1, 2, "2") + row(1, 3, "3") + row(2, 1, "4") +
             without(row(2, 2, "5"), "E7423511") + row(2, 3, "6") + kAchim + municipality(2, "Achim, Stadt"),
         ids,
         {error("GW2_214_Gemarkung", "E7423511", {1, 1, 2, 1, 2, 1}, expand(kGemarkung, "5"))}},
        {"both share fields empty",
         without(without(row(1, 1, "3"), "E7423517"), "E7423518") + kAchim,
         ids,
         {error("GW2_214_Anteil_Zaehler", "E7423517", {1, 1, 1, 1, 1, 1}, expand(kAnteil_Zaehler, "3")),
          error("GW2_214_Anteil_Nenner", "E7423518", {1, 1, 1, 1, 1, 1}, expand(kAnteil_Nenner, "3"))}},
        // A row without running number is refused by the occurrence rules first: the number's own rule is
        // silent; on the rule alone it reports.
        {"running number and area empty, parcel numerator empty",
         without(without(without(row(1, 1, "1"), "FlurstueckNr_0"), "E7423516"), "E7423514") + kAchim,
         ids,
         {error("GW2_214_Flurstueckflaeche", "E7423516", {1, 1, 1, 1, 1, 1}, expand(kFlurstueckflaeche, "")),
          error("GW2_214_Flurstueck_Zaehler", "E7423514", {1, 1, 1, 1, 1, 1},
                expand(kFlurstueck_Zaehler, ""))}},
        {"a block without parcel rows", Values{kAchim}, ids, {}},
    });
}

// Calls the rule directly, because in a full run a row without its number is already refused
// earlier. The area and the district make the row exist, so the missing number can be noticed at
// row 1.
TEST(NiParcelRows, RunningNumberOnTheRule) {
    expectStoreCases({
        {"running number empty",
         &ni::mvk_GW2_214_Nummer_Flurstueck,
         {parcel("E7423516", 1, 1, "500"), parcel("E7423511", 1, 1, "Baden")},
         {error("GW2_214_Nummer_Flurstueck", "FlurstueckNr_0", {1, 1, 1, 1, 1, 1}, kNummer_Flurstueck)}},
        {"running number given",
         &ni::mvk_GW2_214_Nummer_Flurstueck,
         {parcel("FlurstueckNr_0", 1, 1, "1")},
         {}},
    });
}

TEST(NiParcelRows, Flur) {
    // Adds the Flur to row r of block 1. The number must be the row index that was passed to row,
    // otherwise the field lands in a different row.
    auto withFlur = [](Values values, int r) {
        values.push_back(parcel("E7423513", 1, r, "3"));
        return values;
    };
    // Only the middle row lacks the Flur, so the error must point to row 2 and not to the first
    // row or the block. A block without rows gives nothing.
    expectCases({
        {"three rows, the second without Flur",
         withFlur(row(1, 1, "1"), 1) + row(1, 2, "2") + withFlur(row(1, 3, "3"), 3) + kAchim,
         {"GW2_NI_12"},
         {error("GW2_NI_12", "E7423513", {1, 1, 1, 1, 2, 1}, kNI_12)}},
        {"a block without rows", Values{kAchim}, {"GW2_NI_12"}, {}},
    });
}

// GW2_215 is an error on the share and is expected at the numerator E7423517 even when only the
// denominator is missing. GW2_216 is a hint on the missing sheet.
TEST(NiParcelRows, ShareAndLandRegisterSheet) {
    const std::set<std::string> ids{"GW2_215", "GW2_216"};
    // Six rows without a sheet give six hints, one per row, listed by block and then by row. With
    // the closing 0 the same omission in one row is expected to give nothing, since the sheet only
    // causes a hint.
    expectCases({
        {"complete rows", row(1, 1, "1") + row(1, 2, "2") + kAchim, ids, {}},
        {"denominator empty",
         without(row(1, 1, "1"), "E7423518") + kAchim,
         ids,
         {error("GW2_215", "E7423517", {1, 1, 1, 1, 1, 1}, k215)}},
        {"numerator empty",
         without(row(1, 1, "1"), "E7423517") + kAchim,
         ids,
         {error("GW2_215", "E7423517", {1, 1, 1, 1, 1, 1}, k215)}},
        {"two blocks of three rows without sheet",
         without(row(1, 1, "1"), "E7423512") + without(row(1, 2, "2"), "E7423512") +
             without(row(1, 3, "3"), "E7423512") + without(row(2, 1, "1"), "E7423512") +
             without(row(2, 2, "2"), "E7423512") + without(row(2, 3, "3"), "E7423512") + kAchim +
             municipality(2, "Achim, Stadt"),
         ids,
         {hint("GW2_216", "E7423512", {1, 1, 1, 1, 1, 1}, k216),
          hint("GW2_216", "E7423512", {1, 1, 1, 1, 2, 1}, k216),
          hint("GW2_216", "E7423512", {1, 1, 1, 1, 3, 1}, k216),
          hint("GW2_216", "E7423512", {1, 1, 2, 1, 1, 1}, k216),
          hint("GW2_216", "E7423512", {1, 1, 2, 1, 2, 1}, k216),
          hint("GW2_216", "E7423512", {1, 1, 2, 1, 3, 1}, k216)}},
        {"errors only", without(row(1, 1, "1"), "E7423512") + kAchim, ids, {}, 0},
        {"no parcel row", Values{kAchim}, ids, {}},
    });
}

TEST(NiParcelRows, ShareAboveOneAndLandPartsOfADevelopedPlot) {
    // Swaps the share 1/1 of the complete row for z/n. Both old fields are removed first, so that
    // each half of the fraction occurs once.
    auto share = [](const std::string& z, const std::string& n) {
        return without(without(row(1, 1, "1"), "E7423517"), "E7423518") + parcel("E7423517", 1, 1, z) +
               parcel("E7423518", 1, 1, n) + kAchim;
    };
    // Serves both the undeveloped and the developed case, so that there the kind of unit decides
    // whether GW2_1301 reports.
    const Value developed = landPart("E7440506", 1, 1, 1, "Kapelle");
    // The limit itself is allowed: 2/2 is 1 and passes, 3/2 is 1.5 and fails. A numerator with a
    // decimal comma is computed as well, so 1,5/1 also exceeds 1. For GW2_1301 the sixth index is
    // the land-part group: group 2 holds only E7440507, yet its error is expected on E7440506.
    // GW2_1321 names the block but not the row: the key stands in row 3 of block 2, the hint at
    // row 1 of that block.
    expectCases({
        {"share 3/2", share("3", "2"), {"GW2_101"}, {error("GW2_101", "E7423517", {1, 1, 1, 1, 1, 1}, k101)}},
        {"share 2/2", share("2", "2"), {"GW2_101"}, {}},
        {"share 1,5/1",
         share("1,5", "1"),
         {"GW2_101"},
         {error("GW2_101", "E7423517", {1, 1, 1, 1, 1, 1}, k101)}},
        {"undeveloped plot with two land-part groups",
         row(1, 1, "1") + kAchim + unit("1") + developed + landPart("E7440507", 1, 1, 2, "20"),
         {"GW2_1301"},
         {error("GW2_1301", "E7440506", {1, 1, 1, 1, 1, 1, 1}, k1301),
          error("GW2_1301", "E7440506", {1, 1, 1, 1, 1, 2, 1}, k1301)}},
        {"developed plot with a land-part group",
         row(1, 1, "1") + kAchim + unit("2") + developed,
         {"GW2_1301"},
         {}},
        {"an exemption key only in row 3 of block 2",
         row(1, 1, "1") + kAchim + row(2, 1, "1") + row(2, 2, "2") + row(2, 3, "3") +
             municipality(2, "Achim, Stadt") + landPart("E7440510", 2, 3, 1, "01"),
         {"GW2_1321"},
         {hint("GW2_1321", "E7440506", {1, 1, 2, 1, 1, 1, 1}, k1321)}},
    });
    // Without a usable denominator there is no quotient to compare with 1. Both 5/0 and 5 with no
    // denominator must therefore pass without a message or a failed division.
    expectStoreCases({
        {"share 5/0", &ni::mvk_GW2_101, {parcel("E7423517", 1, 1, "5"), parcel("E7423518", 1, 1, "0")}, {}},
        {"denominator empty", &ni::mvk_GW2_101, {parcel("E7423517", 1, 1, "5")}, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
