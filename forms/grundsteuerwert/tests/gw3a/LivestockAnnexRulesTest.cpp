// The livestock annex GW3A: areas of the farm, the balance of owned, leased-out and leased-in areas, the
// owned area against the agricultural usage areas of the agriculture annex, and the bought-in animals.

#include "grundsteuerwert/tests/AnnexRulesSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace annextest;
namespace gw = nubo_grundsteuerwert_2;

// The expected lines are kept at namespace level because some, such as k004 and k006, serve more
// than one case or test. They hold the id, path, indices and full text, so a change to any of
// these in a rule has to be made here as well.
const std::string k001 =
    "E GW3A_001 /GW3A/Landw_Nutzung/E7402211[1,1,1] Bei der Erklärung des Tierbestandes fehlt die Angabe zu "
    "den "
    "Eigentumsflächen. Sofern keine Eigentumsflächen vorhanden sind, geben Sie bitte die "
    "Eigentumsflächen mit dem Wert 0 an.";
const std::string k002 =
    "E GW3A_002 /GW3A/Landw_Nutzung/E7402212[1,1,1] Bei der Erklärung des Tierbestandes fehlt die Angabe zu "
    "den "
    "verpachteten Flächen. Sofern keine Flächen verpachtet wurden, geben Sie bitte die verpachteten "
    "Flächen mit dem Wert 0 an.";
const std::string k003 =
    "E GW3A_003 /GW3A/Landw_Nutzung/E7402213[1,1,1] Bei der Erklärung des Tierbestandes fehlt die Angabe zu "
    "den "
    "zugepachteten Flächen. Sofern keine Flächen zugepachtet wurden, geben Sie bitte die "
    "zugepachteten Flächen mit dem Wert 0 an.";
const std::string k004 =
    "E GW3A_004 /GW3A/Landw_Nutzung/E7450401[1,1,1] Bei der Erklärung des Tierbestandes fehlt die Angabe der "
    "selbstbewirtschafteten Flächen.";
// Placed on the self-managed area, the field that is filled in, and not on the animals that are
// missing.
const std::string k005 =
    "E GW3A_005 /GW3A/Landw_Nutzung/E7450401[1,1,1] Bei der Erklärung des Tierbestandes wurde die "
    "selbstbewirtschaftete Fläche, jedoch keine Tiere angegeben (es liegen keine Angaben unter "
    "\"Tierarten nach dem Durchschnittsbestand\" oder \"Tierarten nach Erzeugung\" vor).";
const std::string k006 =
    "E GW3A_006 /GW3A/Landw_Nutzung/E7402211[1,1,1] Bei der Erklärung des Tierbestandes ist die Summe aus "
    "Eigentumsfläche abzüglich verpachtete Fläche zuzüglich zugepachtete Fläche gleich oder kleiner "
    "0. Bitte die Flächen berichtigen.";
const std::string k007 =
    "E GW3A_007 /GW3A/Landw_Nutzung/E7450401[1,1,1] Bei der Erklärung des Tierbestandes ergibt die Summe aus "
    "Eigentumsfläche abzüglich der verpachteten Fläche zuzüglich der zugepachteten Fläche nicht die "
    "angegebene selbstbewirtschaftete Fläche.";
// The text names three usages; in the tests these are the usage numbers 1, 15 and 16. The finding
// is on the owned area of the livestock annex, not on the parcels that make up the sum.
const std::string k008 =
    "E GW3A_008 /GW3A/Landw_Nutzung/E7402211[1,1,1] Die Summe der landwirtschaftlichen Flächen (Nutzungsart "
    "\"Landwirtschaftliche Nutzung\", \"Hopfen\" und \"Spargel\") der einzelnen auf der Anlage "
    "Land- und Forstwirtschaft angegebenen Flurstücke entspricht nicht der auf der Anlage "
    "Tierbestand angegebenen landwirtschaftlichen Eigentumsfläche (mit Hopfen und Spargel) zur "
    "Berechnung des Zuschlags für verstärkte Tierhaltung.";
// The path names the self-managed area even when that field is empty, as in the farm case below,
// where only an animal count is entered.
const std::string k009 =
    "E GW3A_009 /GW3A/Landw_Nutzung/E7450401[1,1,1] Es wurde eine Anlage Tierbestand erklärt. Bitte machen "
    "Sie auch "
    "entsprechende Angaben auf der Anlage Land- und Forstwirtschaft. Die Anlage Tierbestand ist nur "
    "bei einem Betrieb der Land- und Forstwirtschaft mit Tierbestand zu verwenden. Wenn Sie einen "
    "Betrieb der Land- und Forstwirtschaft vollständig gepachtet haben und Tiere halten, wenden Sie "
    "sich bitte für die weitere Vorgehensweise an das Finanzamt.";
// Reported only if the leased-out area is greater than owned and leased in together. If they are
// equal the balance is 0, which k006 covers alone; if it is greater, both rules have a finding.
const std::string k010 =
    "E GW3A_010 /GW3A/Landw_Nutzung/E7402212[1,1,1] Die Summe der verpachteten Flächen übersteigt die Summe "
    "der "
    "Eigentumsflächen und der zugepachteten Flächen. Berichtigen Sie bitte Ihre Angaben.";
// Points into the section by production, which is empty when this is reported, and not to the
// purchase that gives rise to it.
const std::string k020 =
    "H GW3A_020 /GW3A/Tierarten_Erzeugung/E7402272[1,1,1] Es wurden Ferkel und/oder Läufer zugekauft, es "
    "sind aber keine "
    "Eintragungen unter \"Tierarten nach der Erzeugung\" vorgenommen worden. Im Regelfall verkauft "
    "ein Mastbetrieb, der Ferkel und/oder Läufer zukauft, auch entsprechende (Mast-)Tiere. Bitte "
    "prüfen Sie daher Ihre Angaben.";
// Placed on the first purchase field, although the rule compares sums over several purchase and
// sales fields.
const std::string k12 =
    "H Grundsteuer_12 /GW3A/Zukauf/E7402281[1,1,1] Die Anzahl der zugekauften Ferkel und Läufer (Zeile 48 - "
    "52) ist kleiner als die Anzahl der verkauften Ferkel, Mastschweine und Jungzuchtschweine "
    "(Zeile 42 - 47). Dies ist nur in Betrieben möglich, die sowohl Ferkel produzieren, als auch "
    "fremde Ferkel zur Weitermast ankaufen.";

// The areas owned, leased out, leased in and self-managed; an empty text leaves the field out.
Values areas(const std::string& owned, const std::string& out, const std::string& in,
             const std::string& self) {
    Values v;
    // Pairs each field with a pointer to its argument, which avoids copying the texts. The
    // pointers are used only within this call, while the arguments are still alive.
    const std::pair<const char*, const std::string*> fields[]{
        {"E7402211", &owned}, {"E7402212", &out}, {"E7402213", &in}, {"E7450401", &self}};
    // The values are added in the order of the table, and an empty text is skipped. "0" is kept,
    // since the rules for missing areas accept an explicit 0 but not an absent field.
    for (const auto& [field, text] : fields)
        if (!text->empty())
            v.push_back(single(field, *text));
    return v;
}

// An animal count alone is enough to make the livestock annex present without any areas, which the
// cases on missing areas and on the missing agriculture annex rely on.
const Value kAverageStock = single("E7402221", "4");
// Belongs to the main form, so by itself it creates neither of the two annexes.
const Value kFarm = single("E7401310", "3");

TEST(LivestockAnnexRules, MissingAreas) {
    // Each rule is run once with its own field left out and once with 0, while the other three
    // areas are 0. That shows that a rule looks at its own field and takes 0 as an answer. In the
    // last case no area at all is given, but the animal count makes the annex present, so the
    // owned area is still demanded.
    runCases({
        {"owned empty", areas("", "0", "0", "0"), &gw::mvk_GW3A_001, {k001}},
        {"owned 0", areas("0", "0", "0", "0"), &gw::mvk_GW3A_001, {}},
        {"leased out empty", areas("0", "", "0", "0"), &gw::mvk_GW3A_002, {k002}},
        {"leased out 0", areas("0", "0", "0", "0"), &gw::mvk_GW3A_002, {}},
        {"leased in empty", areas("0", "0", "", "0"), &gw::mvk_GW3A_003, {k003}},
        {"leased in 0", areas("0", "0", "0", "0"), &gw::mvk_GW3A_003, {}},
        {"self-managed empty", areas("0", "0", "0", ""), &gw::mvk_GW3A_004, {k004}},
        {"self-managed 0", areas("0", "0", "0", "0"), &gw::mvk_GW3A_004, {}},
        {"annex of animals only", {kAverageStock}, &gw::mvk_GW3A_001, {k001}},
    });
}

TEST(LivestockAnnexRules, NoAnnexNoFinding) {
    const Values mainForm{kFarm};
    // Twelve rules, each with the outer index 0 and 1. With the main form alone the fields of the
    // annex are empty, so a rule that looked for missing fields without first asking whether the
    // annex exists would report here. A new livestock rule has to be added to this list by hand to
    // be covered.
    for (RuleFunction rule :
         {&gw::mvk_GW3A_001, &gw::mvk_GW3A_002, &gw::mvk_GW3A_003, &gw::mvk_GW3A_004, &gw::mvk_GW3A_005,
          &gw::mvk_GW3A_006, &gw::mvk_GW3A_007, &gw::mvk_GW3A_008, &gw::mvk_GW3A_009, &gw::mvk_GW3A_010,
          &gw::mvk_GW3A_020, &gw::mvk_GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW})
        for (const OuterIndices& outer : {OuterIndices{0}, OuterIndices{1}})
            EXPECT_TRUE(runRule(rule, mainForm, outer).empty());
}

TEST(LivestockAnnexRules, AnimalsForTheSelfManagedArea) {
    // Animals in either section, average stock or production, satisfy the rule. Without a
    // self-managed area it stays silent even though there are no animals, because the missing area
    // is reported by GW3A_004.
    runCases({
        {"no animals", areas("1", "0", "0", "1"), &gw::mvk_GW3A_005, {k005}},
        {"average stock", areas("1", "0", "0", "1") + Values{kAverageStock}, &gw::mvk_GW3A_005, {}},
        {"by production", areas("1", "0", "0", "1") + Values{single("E7402251", "2")}, &gw::mvk_GW3A_005, {}},
        {"no self-managed area", areas("1", "0", "0", ""), &gw::mvk_GW3A_005, {}},
    });
}

// The balance is owned minus leased out plus leased in. GW3A_006 reports a balance of 0 or less:
// 10 - 10 + 0 = 0 and 5 - 9 + 3 = -1 fail, 10 - 9 + 0 = 1 passes. An empty field suppresses the
// comparison rather than counting as 0, or "leased in empty" would give 10 - 10 = 0 and a finding.
TEST(LivestockAnnexRules, Balance) {
    // The rules are kept from reporting the same mistake twice. GW3A_007 accepts 10 - 2 + 3 = 11
    // and rejects 12, but leaves an empty self-managed area to GW3A_004 and a balance of 0 to
    // GW3A_006. GW3A_010 needs more than the sum: 9 > 5 + 3 is reported, 8 = 5 + 3 is not, and
    // then only GW3A_006 has a finding.
    runCases({
        {"balance 0", areas("10", "10", "0", "0"), &gw::mvk_GW3A_006, {k006}},
        {"balance 1", areas("10", "9", "0", "1"), &gw::mvk_GW3A_006, {}},
        {"balance -1", areas("5", "9", "3", ""), &gw::mvk_GW3A_006, {k006}},
        {"leased in empty", areas("10", "10", "", "0"), &gw::mvk_GW3A_006, {}},
        {"self-managed matches", areas("10", "2", "3", "11"), &gw::mvk_GW3A_007, {}},
        {"self-managed differs", areas("10", "2", "3", "12"), &gw::mvk_GW3A_007, {k007}},
        {"self-managed empty", areas("10", "2", "3", ""), &gw::mvk_GW3A_007, {}},
        {"self-managed empty (004)", areas("10", "2", "3", ""), &gw::mvk_GW3A_004, {k004}},
        {"balance 0, self-managed 5", areas("10", "10", "0", "5"), &gw::mvk_GW3A_007, {}},
        {"owned empty", areas("", "2", "3", "12"), &gw::mvk_GW3A_007, {}},
        {"leased out 9 > 5 + 3", areas("5", "9", "3", ""), &gw::mvk_GW3A_010, {k010}},
        {"leased out 8 = 5 + 3", areas("5", "8", "3", ""), &gw::mvk_GW3A_010, {}},
        {"leased out 8 = 5 + 3 (006)", areas("5", "8", "3", ""), &gw::mvk_GW3A_006, {k006}},
        {"owned empty (010)", areas("", "9", "3", ""), &gw::mvk_GW3A_010, {}},
    });
}

TEST(LivestockAnnexRules, OwnedAreaAgainstTheAgriculturalUsageAreas) {
    // Usages 1 and 15 count, 100 + 20 = 120, spread over two parcels of listing 1. Usage 2 in
    // listing 2 does not; had it been added, the sum would be 170, the value that the second case
    // expects to be rejected.
    const Values usages{usage("E7402121", 1, 1, 1, "1"),  usage("E7402122", 1, 1, 1, "100"),
                        usage("E7402121", 1, 2, 3, "15"), usage("E7402122", 1, 2, 3, "20"),
                        usage("E7402121", 2, 1, 1, "2"),  usage("E7402122", 2, 1, 1, "50")};
    // With usage 16 in a third listing the sum is 100 + 20 + 5 = 125, so the rule adds up all
    // listings. Usage numbers are compared as text: "01" is not "1", which leaves a sum of 0
    // against 100 owned. A missing area or a missing agriculture annex also gives 0, so owned 0
    // passes and owned 5 fails. An empty owned area is not compared at all.
    runCases({
        {"120 of 1 and 15", usages + Values{single("E7402211", "120")}, &gw::mvk_GW3A_008, {}},
        {"170 with the forest", usages + Values{single("E7402211", "170")}, &gw::mvk_GW3A_008, {k008}},
        {"asparagus in a third listing",
         usages + Values{usage("E7402121", 3, 5, 2, "16"), usage("E7402122", 3, 5, 2, "5"),
                         single("E7402211", "125")},
         &gw::mvk_GW3A_008,
         {}},
        {"01 does not count",
         {usage("E7402121", 1, 1, 1, "01"), usage("E7402122", 1, 1, 1, "100"), single("E7402211", "100")},
         &gw::mvk_GW3A_008,
         {k008}},
        {"usage row 1 without area",
         {usage("E7402121", 1, 1, 1, "1"), single("E7402211", "0")},
         &gw::mvk_GW3A_008,
         {}},
        {"no annex GW3, owned 0", {single("E7402211", "0")}, &gw::mvk_GW3A_008, {}},
        {"no annex GW3, owned 5", {single("E7402211", "5")}, &gw::mvk_GW3A_008, {k008}},
        {"owned empty", usages + Values{single("E7402212", "5")}, &gw::mvk_GW3A_008, {}},
    });
}

TEST(LivestockAnnexRules, FarmWithoutAgricultureAnnex) {
    // One parcel field is enough to make the agriculture annex present; the rule does not ask for
    // usages or areas.
    const Value farmland = parcel("E7402113", 1, 1, "12");
    // Three things must come together for a finding: kind 3 on the main form, a livestock annex
    // and no agriculture annex. Each of the other cases takes away just one of them.
    runCases({
        {"farm, livestock annex only", {kFarm, kAverageStock}, &gw::mvk_GW3A_009, {k009}},
        {"kind 2", {single("E7401310", "2"), kAverageStock}, &gw::mvk_GW3A_009, {}},
        {"farm with both annexes", {kFarm, kAverageStock, farmland}, &gw::mvk_GW3A_009, {}},
        {"farm without livestock annex", {kFarm}, &gw::mvk_GW3A_009, {}},
    });
}

TEST(LivestockAnnexRules, BoughtInAnimals) {
    // GW3A_020 only asks whether anything was produced; the other rule compares numbers. 10 bought
    // against 20 sold is reported, 20 against 20 is not. Both sides are sums over several fields:
    // 5 + 15 bought equals 10 + 10 sold, whereas the first purchase field alone would give 5 < 20.
    // If nothing was bought in, the comparison is skipped, so 20 sold gives no hint.
    runCases({
        {"bought in, none by production", {single("E7402283", "3")}, &gw::mvk_GW3A_020, {k020}},
        {"bought in and by production",
         {single("E7402283", "3"), single("E7402251", "1")},
         &gw::mvk_GW3A_020,
         {}},
        {"nothing bought in", {single("E7402251", "1")}, &gw::mvk_GW3A_020, {}},
        {"10 bought, 20 sold",
         {single("E7402281", "10"), single("E7402272", "20")},
         &gw::mvk_GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW,
         {k12}},
        {"20 bought, 20 sold",
         {single("E7402281", "20"), single("E7402272", "20")},
         &gw::mvk_GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW,
         {}},
        {"bought over lines 48 to 52",
         {single("E7402281", "5"), single("E7402285", "15"), single("E7402272", "10"),
          single("E7402277", "10")},
         &gw::mvk_GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW,
         {}},
        {"sold without buying",
         {single("E7402272", "20")},
         &gw::mvk_GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW,
         {}},
    });
}

TEST(LivestockAnnexRules, RulePaths) {
    StoreRun run;
    // The sales figure does double duty: it counts as an animal by production, which keeps
    // GW3A_005 silent, and it is the 20 against which the 1 + 1 animals bought in fall short.
    run.set("E7450401", {1, 1, 1}, "1").set("E7402272", {1, 1, 1}, "20").set("E7402281", {1, 1, 1}, "1");
    run.set("E7402283", {1, 1, 1}, "1");
    // The owned area is not set, so GW3A_001 reports it and GW3A_008 has nothing to compare. Of
    // the four rules run on this store, only the first and the last have a finding.
    run.run(&gw::mvk_GW3A_001).run(&gw::mvk_GW3A_005).run(&gw::mvk_GW3A_008);
    run.run(&gw::mvk_GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW);
    std::vector<std::string> paths;
    // The findings of successive runs collect in the same result, in the order in which the rules
    // were run, and the expected list depends on that order.
    for (const auto& f : run.ergebnis.findings)
        paths.push_back(f.rulePath + " " + f.path);
    // The left part is the place of the rule, the right part the field it reports, and the two
    // need not share a section: the purchase rule is located directly under /GW3A but points into
    // Zukauf.
    EXPECT_EQ(paths, (std::vector<std::string>{
                         "/GW3A/Landw_Nutzung/GW3A_001 /GW3A/Landw_Nutzung/E7402211",
                         "/GW3A/GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW /GW3A/Zukauf/E7402281",
                     }));
}

}  // namespace

}  // namespace NUBO_TU
