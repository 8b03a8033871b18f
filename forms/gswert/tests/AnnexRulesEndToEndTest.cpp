// Agriculture and livestock annex rules end to end: transfer documents through gshost and the gswert plug-in,
// per rule kind. The receiving office 1121 fills the header's office number, so the district-number rule
// runs.

#include <gtest/gtest.h>

#include "GshostRun.h"

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using gswert_test::linesOf;

// Each expected line reads "kind ruleId field: message" and is compared whole. The pieces join
// without a separator, so the blank at the end of a piece belongs to the text.
const std::string kA005 =
    "error GW3A_005 /GW3A[1]/Landw_Nutzung[1]/E7450401[1]: Bei der Erklärung des Tierbestandes wurde die "
    "selbstbewirtschaftete Fläche, jedoch keine Tiere angegeben (es liegen keine Angaben unter "
    "\"Tierarten nach dem Durchschnittsbestand\" oder \"Tierarten nach Erzeugung\" vor).";
// The livestock annex states an owned area of 5, while without an agriculture annex there are no
// parcels to add up, so the two sides differ.
const std::string kA008 =
    "error GW3A_008 /GW3A[1]/Landw_Nutzung[1]/E7402211[1]: Die Summe der landwirtschaftlichen Flächen "
    "(Nutzungsart \"Landwirtschaftliche Nutzung\", \"Hopfen\" und \"Spargel\") der einzelnen auf der "
    "Anlage Land- und Forstwirtschaft angegebenen Flurstücke entspricht nicht der auf der Anlage "
    "Tierbestand angegebenen landwirtschaftlichen Eigentumsfläche (mit Hopfen und Spargel) zur "
    "Berechnung des Zuschlags für verstärkte Tierhaltung.";
// Reported at the same field as GW3A_005; the two lines differ in rule and text, and one document
// triggers both.
const std::string kA009 =
    "error GW3A_009 /GW3A[1]/Landw_Nutzung[1]/E7450401[1]: Es wurde eine Anlage Tierbestand erklärt. "
    "Bitte machen Sie auch entsprechende Angaben auf der Anlage Land- und Forstwirtschaft. Die Anlage "
    "Tierbestand ist nur bei einem Betrieb der Land- und Forstwirtschaft mit Tierbestand zu verwenden. "
    "Wenn Sie einen Betrieb der Land- und Forstwirtschaft vollständig gepachtet haben und Tiere halten, "
    "wenden Sie sich bitte für die weitere Vorgehensweise an das Finanzamt.";
// With the areas of annex-livestock.xml: 5 owned - 9 leased out + 3 leased in = -1, which is not
// above 0.
const std::string kA006 =
    "error GW3A_006 /GW3A[1]/Landw_Nutzung[1]/E7402211[1]: Bei der Erklärung des Tierbestandes ist die "
    "Summe aus Eigentumsfläche abzüglich verpachtete Fläche zuzüglich zugepachtete Fläche gleich oder "
    "kleiner 0. Bitte die Flächen berichtigen.";
// Same areas, other comparison: 9 leased out exceeds 5 + 3 = 8. It is reported at the leased-out
// field, GW3A_006 at the owned area.
const std::string kA010 =
    "error GW3A_010 /GW3A[1]/Landw_Nutzung[1]/E7402212[1]: Die Summe der verpachteten Flächen übersteigt "
    "die Summe der Eigentumsflächen und der zugepachteten Flächen. Berichtigen Sie bitte Ihre Angaben.";
// The path names a field under the animals by production, which the document leaves out: a finding
// can point to an element that is not there.
const std::string kA020 =
    "hint GW3A_020 /GW3A[1]/Tierarten_Erzeugung[1]/E7402272[1]: Es wurden Ferkel und/oder Läufer "
    "zugekauft, es sind aber keine Eintragungen unter \"Tierarten nach der Erzeugung\" vorgenommen "
    "worden. Im Regelfall verkauft ein Mastbetrieb, der Ferkel und/oder Läufer zukauft, auch "
    "entsprechende (Mast-)Tiere. Bitte prüfen Sie daher Ihre Angaben.";
// The 2 in Flurstueck[2] is the position within the listing, the 2 in the text is the parcel's
// running number. They agree here, but not in later listings.
const std::string k003 =
    "error GW3_003 /GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[2]/E7402119[1]: Auf der "
    "1. Anlage Land- und Forstwirtschaft fehlt beim Flurstück mit der laufenden Nummer 2 die Angabe der "
    "Gemarkung.";
// Parcel 1 has a district number that does not fit its place. Parcel 2 has none at all and gets
// GW3_004 at the same field instead.
const std::string kDynEnum =
    "error GW3_DynEnum_04 /GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402111[1]: "
    "Bundesland, Gemeinde, Gemarkung oder Gemarkungsnummer sind nicht schlüssig. Bitte prüfen Sie ihre "
    "Angaben.";
// This rule and the next two ask for an explicit 0 when there is no such area, so a missing value
// and a 0 are different input.
const std::string kA001 =
    "error GW3A_001 /GW3A[1]/Landw_Nutzung[1]/E7402211[1]: Bei der Erklärung des Tierbestandes fehlt die "
    "Angabe zu den Eigentumsflächen. Sofern keine Eigentumsflächen vorhanden sind, geben Sie bitte die "
    "Eigentumsflächen mit dem Wert 0 an.";
const std::string kA002 =
    "error GW3A_002 /GW3A[1]/Landw_Nutzung[1]/E7402212[1]: Bei der Erklärung des Tierbestandes fehlt die "
    "Angabe zu den verpachteten Flächen. Sofern keine Flächen verpachtet wurden, geben Sie bitte die "
    "verpachteten Flächen mit dem Wert 0 an.";
const std::string kA003 =
    "error GW3A_003 /GW3A[1]/Landw_Nutzung[1]/E7402213[1]: Bei der Erklärung des Tierbestandes fehlt die "
    "Angabe zu den zugepachteten Flächen. Sofern keine Flächen zugepachtet wurden, geben Sie bitte die "
    "zugepachteten Flächen mit dem Wert 0 an.";
const std::string kA004 =
    "error GW3A_004 /GW3A[1]/Landw_Nutzung[1]/E7450401[1]: Bei der Erklärung des Tierbestandes fehlt die "
    "Angabe der selbstbewirtschafteten Flächen.";
// Ang_Grundsteuerwert[2] is the second listing, Kiel; the text takes the municipality's name from
// the document.
const std::string k001 =
    "error GW3_001 /GW3[1]/Ang_Grundsteuerwert[2]/Ang_Gemeinde[1]/E7402118[1]: Zur Gemeinde Kiel wurde "
    "kein einziges Flurstück angegeben.";
// The third listing has no municipality, so the text can only give its position, "3.", where
// GW3_001 gives a name.
const std::string k002 =
    "error GW3_002 /GW3[1]/Ang_Grundsteuerwert[3]/Ang_Gemeinde[1]/E7402118[1]: Bei den 3. Angaben zur "
    "Feststellung des Grundsteuerwerts fehlt die Angabe der Gemeinde.";
const std::string k004 =
    "error GW3_004 /GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[2]/E7402111[1]: Bei den "
    "1. Angaben zur Feststellung des Grundsteuerwerts fehlt beim Flurstück mit der laufenden Nummer des "
    "Flurstücks 2 die Angabe der Gemarkungsnummer.";
const std::string k005 =
    "error GW3_005 /GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[2]/E7402113[1]: Bei den "
    "1. Angaben zur Feststellung des Grundsteuerwerts fehlt beim Flurstück mit der laufenden Nummer 2 "
    "die Angabe zum Flurstück (Zähler).";
const std::string k007 =
    "error GW3_007 /GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[2]/E7402115[1]: Bei den "
    "1. Angaben zur Feststellung des Grundsteuerwerts fehlt beim Flurstück mit der laufenden Nummer 2 "
    "die Angabe zur amtlichen Fläche.";
// Compares the sum over all usage rows of parcel 1 with its official area, so the finding sits at
// the parcel's area and not at a usage row.
const std::string k008 =
    "error GW3_008 /GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402115[1]: Die "
    "Summe der Flächen der einzelnen Nutzungen ist größer als die amtliche Fläche des Flurstücks. "
    "Berichtigen Sie bitte Ihre Angaben.";
// Usage rows 2, 3 and 4 of parcel 1 each carry one fault: GW3_015 for row 2, this rule for row 3
// and GW3_059 for row 4.
const std::string k009 =
    "error GW3_009 "
    "/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/Nutzung[3]/E7402121[1]: Es wurde "
    "eine Fläche der Nutzung, Ertragsmesszahl, Bruttogrundfläche der Wirtschaftsgebäude und/oder "
    "Durchflussmenge eingetragen, die Nummer der Nutzung fehlt jedoch.";
// Shares its usage row with GW3_012: the area is missing and a gross floor area is present, so one
// row gives two findings at different fields.
const std::string k010 =
    "error GW3_010 "
    "/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[2]/Nutzung[1]/E7402122[1]: Bei der "
    "landwirtschaftlichen Nutzung fehlt die Fläche der Nutzung.";
// The row holds a gross floor area of 0, and that already counts as given: this rule looks at
// whether the value is there, not at its size.
const std::string k012 =
    "error GW3_012 "
    "/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[2]/Nutzung[1]/E7402124[1]: Bei der "
    "landwirtschaftlichen Nutzung ist die Angabe einer Bruttogrundfläche nicht zulässig.";
const std::string k015 =
    "error GW3_015 "
    "/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/Nutzung[2]/E7402123[1]: Bei der "
    "forstwirtschaftlichen Nutzung ist die Angabe einer Ertragsmesszahl nicht zulässig.";
const std::string k059 =
    "error GW3_059 "
    "/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/Nutzung[4]/E7402125[1]: Bei den "
    "Wasserflächen mit fließendem Gewässer fehlt die Durchflussmenge.";
// The one hint of the agriculture document. Its id has no GW3 prefix, so kAnnexRules lists it by
// hand.
const std::string kGrundsteuer12 =
    "hint Grundsteuer_12 /GW3A[1]/Zukauf[1]/E7402281[1]: Die Anzahl der zugekauften Ferkel und Läufer "
    "(Zeile 48 - 52) ist kleiner als die Anzahl der verkauften Ferkel, Mastschweine und "
    "Jungzuchtschweine (Zeile 42 - 47). Dies ist nur in Betrieben möglich, die sowohl Ferkel "
    "produzieren, als auch fremde Ferkel zur Weitermast ankaufen.";

// The result line closes each expected list. One error is enough for this code, even if hints were
// found as well.
const std::string kErrors = "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER";
const std::string kHints = "result: 610001003 NUBO_GLOBAL_HINWEISE";

// One gshost run: the test document, the option that selects errors, hints or both, the expected
// exit status (2 with errors, 1 with hints only) and the expected lines in output order, result
// line last.
struct Case {
    std::string document;
    std::string kind;
    int status;
    std::vector<std::string> lines;
};

// Runs each document through gshost and compares the exit status and the lines that linesOf
// returns for the given rule ids. The vectors are compared element by element, so order and
// repetition count. EXPECT lets the remaining cases run after a failure, and the full output is
// printed with it.
void expectCases(const std::vector<Case>& cases, const std::set<std::string>& rules) {
    for (const Case& c : cases) {
        const gswert_test::GshostRun run = gswert_test::checkWithGshost(c.document, c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind << "\n" << run.out;
        EXPECT_EQ(linesOf(run.out, rules), c.lines) << c.document << " " << c.kind << "\n" << run.out;
    }
}

// Built once by a lambda that is called on the spot, so the set can be const although loops fill
// it. It also holds ids that neither annex test expects, such as GW3A_007 and GW3_006.
const std::set<std::string> kAnnexRules = [] {
    // Ids that the loops below do not produce; GW3A_020 lies outside their GW3A range of 001 to
    // 010.
    std::set<std::string> ids{"GW3_DynEnum_04", "Grundsteuer_12", "GW3A_020"};
    // Both families get 001 to 010 from ready-made three-digit strings.
    for (const char* id : {"001", "002", "003", "004", "005", "006", "007", "008", "009", "010"}) {
        ids.insert(std::string("GW3A_") + id);
        ids.insert(std::string("GW3_") + id);
    }
    // A single "0" in front is right only for two-digit numbers: 10 gives GW3_010 and 72 gives
    // GW3_072, but 9 would give GW3_09 and 100 would give GW3_0100. GW3_010 is already in from the
    // loop above, and the set drops the second insert.
    for (int i = 10; i <= 72; ++i)
        ids.insert("GW3_0" + std::to_string(i));
    // 3 + 20 + 63 inserts with one duplicate leave 85 ids.
    return ids;
}();

// Owned 5, leased out 9, leased in 3, self-managed 12, piglets bought in, no animals by production and no
// agriculture annex: the balance and leased-out errors, the owned area against no usage area, the farm
// without agriculture annex, and the hint on bought-in animals.
TEST(AnnexRulesEndToEnd, LivestockAnnex) {
    // The findings are listed in output order, not by number: GW3A_009 comes before GW3A_006. With
    // --hints the same faulty document ends with status 1, because its errors do not count in that
    // run; with --both the errors come first, then the hint, and the errors decide the result.
    expectCases({{"annex-livestock.xml", "--errors", 2, {kA005, kA008, kA009, kA006, kA010, kErrors}},
                 {"annex-livestock.xml", "--hints", 1, {kA020, kHints}},
                 {"annex-livestock.xml", "--both", 2, {kA005, kA008, kA009, kA006, kA010, kA020, kErrors}}},
                kAnnexRules);
}

// Three listings: Aasbüttel with a parcel of the wrong district number and usage rows over its official area,
// one without usage number, forestry with a yield, flowing water without flow, and a parcel without details
// whose agricultural row lacks its area and holds a gross floor area of 0; Kiel without parcels; a listing
// without municipality. The livestock annex has no areas and sells more piglets than it buys.
TEST(AnnexRulesEndToEnd, AgricultureAnnex) {
    // These six lines come before the other errors in the output, so the list is kept apart from
    // the next one and must stay in front. The GW3A findings stand before GW3_001 although their
    // annex comes later by name.
    const std::vector<std::string> formLevel{k003, kDynEnum, kA001, kA002, kA003, kA004};
    // Ordered by rule number, not by place in the document: findings for listings 2 and 3 come
    // before those for parcels of listing 1.
    const std::vector<std::string> annex{k001, k002, k004, k005, k007, k008, k009, k010, k012, k015, k059};
    // 6 + 11 = 17 error lines, still without a result line.
    std::vector<std::string> errors = formLevel;
    errors.insert(errors.end(), annex.begin(), annex.end());
    // The copy must be made before the result line is added to errors; otherwise that line would
    // stand in the middle of the combined list.
    std::vector<std::string> both = errors;
    errors.push_back(kErrors);
    // The hint goes between errors and result, which gives 17 + 1 + 1 = 19 lines for --both.
    both.push_back(kGrundsteuer12);
    both.push_back(kErrors);
    // The three runs share one document, so a change to annex-agriculture.xml has to be followed
    // in all three lists.
    expectCases({{"annex-agriculture.xml", "--errors", 2, errors},
                 {"annex-agriculture.xml", "--hints", 1, {kGrundsteuer12, kHints}},
                 {"annex-agriculture.xml", "--both", 2, both}},
                kAnnexRules);
}

// Office 3046 (Brandenburg) and listings in Hesse, Bavaria, Baden-Württemberg and Hamburg, the parcels
// numbered 1, 2, 3 and 5: the location and numbering errors, the Flur by state, a restricted forestry row
// without area, a farm building with gross floor area 0, a denominator in Hamburg; the hints on a yield index
// and a flow volume of 0, an arbour without allotment land, a parcel without Flur in Baden-Württemberg and
// one without usage.
TEST(AnnexRulesEndToEnd, LocationNumberingAndZeroValues) {
    // The numbers 1, 2, 3 and 5 leave out 4. The finding is reported once, at the number of the
    // very first parcel, not at the parcel after the gap.
    const std::string k100 =
        "error GW3_100 /GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/FlurstueckNr[1]: Die "
        "Flurstücke sind aus verarbeitungstechnischen Gründen gemeindeübergreifend mit einer laufenden "
        "Nummer des Flurstücks zu versehen. Verwenden Sie die laufende Nummer des Flurstücks bitte "
        "gemeindeübergreifend lückenlos aufsteigend und mit dem Wert 1 beginnend. Beispiel: Gemeinde A hat "
        "die Flurstücke mit laufender Nummer 1 und 2, Gemeinde B hat das Flurstück mit laufender Nummer "
        "Flurstück 3 und Gemeinde C hat die Flurstücke mit laufender Nummer Flurstück 4 und 5.";
    // The office is in Brandenburg but none of the four listings is. The path points to the state
    // of the first listing, as no single listing is at fault.
    const std::string k306BB =
        "error GW3_306_BB /GW3[1]/Ang_Grundsteuerwert[1]/Ang_Gemeinde[1]/Bundesland_GW3[1]: Bei einer "
        "wirtschaftlichen Einheit in Brandenburg muss mindestens ein Flurstück in Brandenburg liegen.";
    // Listing 4 is Hamburg. Flurstueck[1] is the position within that listing, whereas the 5 in
    // the text is the running number, which goes on across listings.
    const std::string kHH01 =
        "error GW3_HH_01 /GW3[1]/Ang_Grundsteuerwert[4]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402114[1]: Bei "
        "Flurstücken innerhalb des Bundeslandes Hamburg ist die Angabe von \"Flurstück: Nenner\" nicht "
        "möglich, da die Flurstücke in Hamburg ausschließlich über die Flurstücksnummer zugeordnet werden "
        "(Fehler bei Flurstück mit laufender Nummer des Flurstücks: 5).";
    // Listing 1 is in Hesse, where a missing Flur is an error. The same gap in listing 3,
    // Baden-Württemberg, gives only the hint GW3_201.
    const std::string k101 =
        "error GW3_101 /GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402112[1]: Es "
        "wurden im Abschnitt \"Flurstück\" der Anlage Land- und Forstwirtschaft Angaben getätigt, beim "
        "Flurstück mit der laufenden Nummer 1 fehlt jedoch die Angabe der Flur. Die Angabe der Flur ist für "
        "Flurstücke in Hessen und Niedersachsen erforderlich.";
    // The reverse case: listing 2 is in Bavaria, where giving a Flur is itself the error.
    const std::string k102 =
        "error GW3_102 /GW3[1]/Ang_Grundsteuerwert[2]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402112[1]: Beim "
        "Flurstück mit der laufenden Nummer 2 wurde die Flur angegeben. Die Angabe der Flur ist für "
        "Flurstücke, die in Bayern oder Hamburg liegen, nicht möglich.";
    // Here a gross floor area of 0 is treated like a missing one, while GW3_012 in the agriculture
    // test treats a 0 as given.
    const std::string k094 =
        "error GW3_094 "
        "/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/Nutzung[2]/E7402124[1]: Beim "
        "Wirtschaftsgebäude fehlt die Angabe der Bruttogrundfläche oder die Bruttogrundfläche wurde mit 0 "
        "angegeben.";
    const std::string k314 =
        "error GW3_314 "
        "/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/Nutzung[1]/E7402122[1]: Bei der "
        "Nutzung Bewirtschaftungsbeschränkung Forstwirtschaft fehlt die Fläche der Nutzung.";
    // A yield index of 0 is allowed for some areas, so it gives a hint and leaves the result to
    // the errors.
    const std::string kGrundsteuer8 =
        "hint Grundsteuer_8 "
        "/GW3[1]/Ang_Grundsteuerwert[3]/Ang_Flurstuecke[1]/Flurstueck[1]/Nutzung[1]/E7402123[1]: Die "
        "Ertragsmesszahl bei der landwirtschaftlichen Nutzung ist 0. Die Angabe einer Null ist nur bei "
        "Flächen zulässig, bei denen keine Ertragsmesszahl ausgewiesen wurde (ungeschätzte Flächen).";
    const std::string k502 =
        "hint GW3_502 "
        "/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/Nutzung[1]/E7402121[1]: Es wurde "
        "eine Gartenlaube größer 30 m² erklärt, jedoch kein Kleingarten- und Dauerkleingartenland. Bitte "
        "überprüfen Sie Ihre Angaben.";
    const std::string k201 =
        "hint GW3_201 /GW3[1]/Ang_Grundsteuerwert[3]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402112[1]: Es wurden "
        "im Abschnitt \"Flurstück\" der Anlage Land- und Forstwirtschaft Angaben getätigt, beim Flurstück "
        "mit der laufenden Nummer 3 fehlt jedoch die Angabe der Flur. Geben Sie die Flur bitte an, sofern "
        "Ihnen die Flur bekannt ist.";
    // The suffix _nubo is part of the id and has to appear in the rule set below in the same
    // spelling.
    const std::string k400nubo =
        "hint GW3_400_nubo "
        "/GW3[1]/Ang_Grundsteuerwert[4]/Ang_Flurstuecke[1]/Flurstueck[1]/Nutzung[1]/E7402121[1]: Für das "
        "Flurstück mit der laufenden Nummer 5 wurden keine Angaben zur Art der Nutzung vorgenommen. Bitte "
        "ergänzen Sie für dieses Flurstück die Angaben zur Art der Nutzung.";
    // A flow volume of 0 gives a hint; a flow volume left out gives the error GW3_059 in the
    // agriculture test.
    const std::string kGrundsteuer11 =
        "hint Grundsteuer_11 "
        "/GW3[1]/Ang_Grundsteuerwert[2]/Ang_Flurstuecke[1]/Flurstueck[1]/Nutzung[1]/E7402125[1]: Die "
        "Durchflussmenge bei der Nutzung Fischertrag bei fließenden Gewässern ist 0 Liter/Sekunde. Die "
        "Angabe einer Null ist nur bei der Binnenfischerei und bei Anlagen über mehrere Flurstücke, wenn die "
        "Angabe zur Durchflussmenge bei einem anderen betreffenden Flurstück vorgenommen wurde, zulässig.";
    // Has no id in common with kAnnexRules. Of the 17 ids, 7 belong to expected errors and 5 to
    // expected hints; the other five, GW3_501, GW3_098, GW3_099, GW3_304 and GW3_307, are in no
    // expected list.
    const std::set<std::string> rules{"GW3_100",      "GW3_306_BB",     "GW3_HH_01",     "GW3_101", "GW3_102",
                                      "GW3_094",      "GW3_314",        "Grundsteuer_8", "GW3_502", "GW3_201",
                                      "GW3_400_nubo", "Grundsteuer_11", "GW3_501",       "GW3_098", "GW3_099",
                                      "GW3_304",      "GW3_307"};
    // Output order again: the numbering and location rules come before the Flur rules, and GW3_094
    // follows GW3_102.
    const std::vector<std::string> errors{k100, k306BB, kHH01, k101, k102, k094, k314};
    const std::vector<std::string> hints{kGrundsteuer8, k502, k201, k400nubo, kGrundsteuer11};
    // Errors first, then hints: 7 + 5 = 12 lines before the result line.
    std::vector<std::string> both = errors;
    both.insert(both.end(), hints.begin(), hints.end());
    // Takes the list by value and returns the extended copy, so errors, hints and both stay
    // without a result line, and the order of the calls below does not matter.
    auto with = [](std::vector<std::string> lines, const std::string& result) {
        lines.push_back(result);
        return lines;
    };
    // The result line depends on the run: kErrors whenever errors are asked for, kHints with
    // status 1 when only hints are.
    expectCases({{"annex-location.xml", "--errors", 2, with(errors, kErrors)},
                 {"annex-location.xml", "--hints", 1, with(hints, kHints)},
                 {"annex-location.xml", "--both", 2, with(both, kErrors)}},
                rules);
}

}  // namespace

}  // namespace NUBO_TU
