// The agriculture annex GW3: municipality listings, parcels against the municipality table, missing parcel
// details, usage areas above the official area and usage rows without usage number.

#include "grundsteuerwert/tests/AnnexRulesSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace annextest;
namespace gw = nubo_grundsteuerwert_2;

const std::string kDynEnum =
    "Bundesland, Gemeinde, Gemarkung oder Gemarkungsnummer sind nicht schlüssig. Bitte "
    "prüfen Sie ihre Angaben.";

// Listing `at` in Schleswig-Holstein's Aasbüttel.
Values aasbuettel(int at) {
    // The listing gets a state and a municipality but no parcel, which is exactly what GW3_001
    // reports when nothing is added.
    return {listing("Bundesland_GW3", at, "SH"), listing("E7402118", at, "Aasbüttel")};
}
// Parcel p of listing `at` with its running number, cadastral district and district number.
Values located(int at, int p, const std::string& district, const std::string& number) {
    // The running number is set in any case, so the parcel exists even when both texts are empty.
    // An empty text leaves its field out instead of storing an empty value.
    Values v{parcel("FlurstueckNr", at, p, std::to_string(p))};
    if (!district.empty())
        v.push_back(parcel("E7402119", at, p, district));
    if (!number.empty())
        v.push_back(parcel("E7402111", at, p, number));
    return v;
}
// A parcel with every detail the rules ask for.
Values complete(int at, int p) {
    // The listing's state and municipality are not set here. A test that uses this alone therefore
    // has a parcel in a listing without municipality, which the GW3_002 case relies on.
    return located(at, p, "Oldenbüttel", "012091") +
           Values{parcel("E7402113", at, p, "12"), parcel("E7402115", at, p, "100")};
}

TEST(ListingAndParcelRules, DistrictNumberAgainstTheMunicipalityTable) {
    // The cases run this rule with outer index 0, except for the last one, which shows that index
    // 2 yields nothing.
    const auto rule = &gw::mvk_Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo;
    // The rule needs the receiving office: the case without it has a mismatched number and still
    // expects no finding.
    const Values office2101{office("2101")};
    // In these cases Oldenbüttel goes with 012091 and Aasbüttel with 012001. The cases that leave
    // out the office, the district or the state keep the mismatched 012001, so their silence comes
    // from the missing value and not from a valid combination. In the case with two listings,
    // parcel 1 of each is consistent, while parcels 3 and 4 of listing 2 have the numbers swapped,
    // which gives findings at [1,2,1,3,1] and [1,2,1,4,1] in parcel order.
    runCases({
        {"number of the district",
         office2101 + aasbuettel(1) + located(1, 1, "Oldenbüttel", "012091"),
         rule,
         {},
         {0}},
        {"number of the other district",
         office2101 + aasbuettel(1) + located(1, 1, "Oldenbüttel", "012001"),
         rule,
         {"E GW3_DynEnum_04 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402111[1,1,1,1,1] " +
          kDynEnum},
         {0}},
        {"district of another municipality",
         office2101 + aasbuettel(1) + located(1, 1, "Felde", "012644"),
         rule,
         {"E GW3_DynEnum_04 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402111[1,1,1,1,1] " +
          kDynEnum},
         {0}},
        {"state that has no such municipality",
         office2101 + Values{listing("Bundesland_GW3", 1, "HH"), listing("E7402118", 1, "Aasbüttel")} +
             located(1, 1, "Oldenbüttel", "012091"),
         rule,
         {"E GW3_DynEnum_04 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402111[1,1,1,1,1] " +
          kDynEnum},
         {0}},
        {"no receiving office", aasbuettel(1) + located(1, 1, "Oldenbüttel", "012001"), rule, {}, {0}},
        {"no district", office2101 + aasbuettel(1) + located(1, 1, "", "012001"), rule, {}, {0}},
        {"no district number", office2101 + aasbuettel(1) + located(1, 1, "Oldenbüttel", ""), rule, {}, {0}},
        {"no state",
         office2101 + Values{listing("E7402118", 1, "Aasbüttel")} + located(1, 1, "Oldenbüttel", "012001"),
         rule,
         {},
         {0}},
        {"every listing and parcel in one call",
         office2101 + aasbuettel(1) + aasbuettel(2) + located(1, 1, "Oldenbüttel", "012091") +
             located(2, 1, "Aasbüttel", "012001") + located(2, 3, "Aasbüttel", "012091") +
             located(2, 4, "Oldenbüttel", "012001"),
         rule,
         {"E GW3_DynEnum_04 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402111[1,2,1,3,1] " +
              kDynEnum,
          "E GW3_DynEnum_04 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402111[1,2,1,4,1] " +
              kDynEnum},
         {0}},
        {"outer index 2", office2101 + aasbuettel(1) + located(1, 1, "Oldenbüttel", "012001"), rule, {}, {2}},
    });
}

TEST(ListingAndParcelRules, Listings) {
    // The finding stands at the municipality field of the listing, whose number is the second
    // index, and the text quotes the municipality as entered.
    const std::string k001 =
        "E GW3_001 /GW3/Ang_Grundsteuerwert/Ang_Gemeinde/E7402118[1,1,1,1] Zur Gemeinde Aasbüttel wurde kein "
        "einziges Flurstück "
        "angegeben.";
    // The "2." in the text is the listing's index, matching the 2 in [1,2,1,1]. Two cases share
    // this text, since a parcel or a state alone is enough to make listing 2 count as filled in.
    const std::string k002 =
        "E GW3_002 /GW3/Ang_Grundsteuerwert/Ang_Gemeinde/E7402118[1,2,1,1] Bei den 2. Angaben zur "
        "Feststellung des Grundsteuerwerts "
        "fehlt die Angabe der Gemeinde.";
    // One parcel of any number satisfies GW3_001, as parcel 4 shows. A listing with a state but no
    // municipality is left to GW3_002, so GW3_001 stays silent there. In the case that fills only
    // the state of listing 2, the empty listing 1 is not reported. Cases without a fifth entry use
    // the default outer indices of the case type.
    runCases({
        {"municipality without parcel", aasbuettel(1), &gw::mvk_GW3_001, {k001}},
        {"municipality with a parcel", aasbuettel(1) + complete(1, 4), &gw::mvk_GW3_001, {}},
        {"second listing without parcel",
         aasbuettel(1) + complete(1, 1) + Values{listing("E7402118", 2, "Felde")},
         &gw::mvk_GW3_001,
         {"E GW3_001 /GW3/Ang_Grundsteuerwert/Ang_Gemeinde/E7402118[1,2,1,1] Zur Gemeinde Felde wurde kein "
          "einziges Flurstück angegeben."}},
        {"state only", {listing("Bundesland_GW3", 1, "SH")}, &gw::mvk_GW3_001, {}},
        {"parcels without municipality",
         aasbuettel(1) + complete(1, 1) + complete(2, 1),
         &gw::mvk_GW3_002,
         {k002}},
        {"state without municipality", {listing("Bundesland_GW3", 2, "SH")}, &gw::mvk_GW3_002, {k002}},
        {"municipality given", aasbuettel(1) + complete(1, 1), &gw::mvk_GW3_002, {}},
        {"outer index 2", aasbuettel(1), &gw::mvk_GW3_001, {}, {2}},
    });
}

TEST(ListingAndParcelRules, MissingParcelDetails) {
    // Parcel 2 has the running number 7, so the expected findings can tell the two apart: the path
    // shows index 2, the text shows 7.
    const Values numbered{parcel("FlurstueckNr", 1, 2, "7")};
    // A parcel counts as soon as one of its fields is set, and parcel 1, which has none here, is
    // not reported. The table rule stays silent when the district is missing, so only GW3_003
    // reports that gap. In the last case parcel 3 of listing 2 has a numerator but no running
    // number: the text then has two blanks where the number would stand, and its "2." comes from
    // the listing index.
    runCases({
        {"no district",
         aasbuettel(1) + numbered,
         &gw::mvk_GW3_003,
         {"E GW3_003 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402119[1,1,1,2,1] Auf der 1. "
          "Anlage Land- und Forstwirtschaft fehlt beim Flurstück mit der "
          "laufenden Nummer 7 die Angabe der Gemarkung."},
         {0}},
        {"district given", aasbuettel(1) + complete(1, 1), &gw::mvk_GW3_003, {}, {0}},
        {"no district (DynEnum)",
         Values{office("2101")} + aasbuettel(1) + numbered,
         &gw::mvk_Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo,
         {},
         {0}},
        {"no district number",
         aasbuettel(1) + numbered,
         &gw::mvk_GW3_004,
         {"E GW3_004 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402111[1,1,1,2,1] Bei den 1. "
          "Angaben zur Feststellung des Grundsteuerwerts fehlt beim Flurstück "
          "mit der laufenden Nummer des Flurstücks 7 die Angabe der Gemarkungsnummer."}},
        {"no numerator",
         aasbuettel(1) + numbered,
         &gw::mvk_GW3_005,
         {"E GW3_005 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402113[1,1,1,2,1] Bei den 1. "
          "Angaben zur Feststellung des Grundsteuerwerts fehlt beim Flurstück "
          "mit der laufenden Nummer 7 die Angabe zum Flurstück (Zähler)."}},
        {"no official area",
         aasbuettel(1) + numbered,
         &gw::mvk_GW3_007,
         {"E GW3_007 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402115[1,1,1,2,1] Bei den 1. "
          "Angaben zur Feststellung des Grundsteuerwerts fehlt beim Flurstück "
          "mit der laufenden Nummer 7 die Angabe zur amtlichen Fläche."}},
        {"complete (004)", complete(1, 1), &gw::mvk_GW3_004, {}},
        {"complete (005)", complete(1, 1), &gw::mvk_GW3_005, {}},
        {"complete (007)", complete(1, 1), &gw::mvk_GW3_007, {}},
        {"second listing",
         complete(1, 1) + Values{parcel("E7402113", 2, 3, "5")},
         &gw::mvk_GW3_007,
         {"E GW3_007 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402115[1,2,1,3,1] Bei den 2. "
          "Angaben zur Feststellung des Grundsteuerwerts fehlt beim Flurstück "
          "mit der laufenden Nummer  die Angabe zur amtlichen Fläche."}},
    });
}

TEST(ListingAndParcelRules, UsageAreasAgainstTheOfficialArea) {
    // The finding is attached to the official area of the parcel, not to a usage row, because the
    // rule judges the sum over the rows.
    const std::string k008 =
        "E GW3_008 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402115[1,1,1,1,1] Die Summe der "
        "Flächen der einzelnen Nutzungen ist größer "
        "als die amtliche Fläche des Flurstücks. Berichtigen Sie bitte Ihre Angaben.";
    // The 100 is the limit for the sums below: 60 + 40 = 100 passes, since equality is allowed,
    // and 60 + 41 = 101 is reported.
    const Value official = parcel("E7402115", 1, 1, "100");
    // Gaps between row numbers do not matter, as rows 1 and 3 are added up. Only E7402122 counts
    // towards the sum, so the 500 in E7402123 changes nothing, and without an official area there
    // is nothing to compare with. Each parcel is summed on its own: in the last case parcel 1 has
    // 60 of 100 and passes, parcel 2 has 11 of 10 and is reported.
    runCases({
        {"60 and 40",
         {official, usage("E7402122", 1, 1, 1, "60"), usage("E7402122", 1, 1, 2, "40")},
         &gw::mvk_GW3_008,
         {}},
        {"60 and 41",
         {official, usage("E7402122", 1, 1, 1, "60"), usage("E7402122", 1, 1, 3, "41")},
         &gw::mvk_GW3_008,
         {k008}},
        {"rows without area",
         {official, usage("E7402121", 1, 1, 1, "1"), usage("E7402123", 1, 1, 2, "500")},
         &gw::mvk_GW3_008,
         {}},
        {"no official area",
         {usage("E7402122", 1, 1, 1, "60"), usage("E7402121", 1, 1, 1, "1")},
         &gw::mvk_GW3_008,
         {}},
        {"another parcel's rows",
         {official, usage("E7402122", 1, 1, 1, "60"), parcel("E7402115", 1, 2, "10"),
          usage("E7402122", 1, 2, 1, "11")},
         &gw::mvk_GW3_008,
         {"E GW3_008 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402115[1,1,1,2,1] Die Summe der "
          "Flächen der einzelnen Nutzungen ist größer als die amtliche "
          "Fläche des Flurstücks. Berichtigen Sie bitte Ihre Angaben."}},
    });
}

TEST(ListingAndParcelRules, UsageRowWithoutUsageNumber) {
    // The text lists the four kinds of entry together, so it is the same whichever of them is
    // present. The finding stands at the missing usage number E7402121.
    const std::string k009 =
        "Es wurde eine Fläche der Nutzung, Ertragsmesszahl, Bruttogrundfläche der "
        "Wirtschaftsgebäude und/oder Durchflussmenge eingetragen, die Nummer der Nutzung fehlt "
        "jedoch.";
    // One filled field is enough to demand a usage number, here the flow volume in parcel 2, row
    // 3. A parcel without usage rows must not be reported, although a walk over the usage space
    // visits such a parcel at row 1. In the last case row 1 has its number and row 2 does not, so
    // the number of one row does not serve another.
    runCases({
        {"flow volume only",
         {usage("E7402125", 1, 2, 3, "5")},
         &gw::mvk_GW3_009,
         {"E GW3_009 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402121[1,1,1,2,3,1] " +
          k009}},
        {"usage number given",
         {usage("E7402125", 1, 2, 3, "5"), usage("E7402121", 1, 2, 3, "20")},
         &gw::mvk_GW3_009,
         {}},
        {"parcel without usage rows", complete(1, 1), &gw::mvk_GW3_009, {}},
        {"second row of two",
         {usage("E7402121", 1, 1, 1, "1"), usage("E7402122", 1, 1, 1, "5"), usage("E7402122", 1, 1, 2, "5")},
         &gw::mvk_GW3_009,
         {"E GW3_009 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402121[1,1,1,1,2,1] " +
          k009}},
    });
}

TEST(ListingAndParcelRules, NoAnnexNoFinding) {
    // No field of the annex is set. Most of these rules look for something missing, so they must
    // tell an absent listing or parcel from an incomplete one.
    const Values mainForm{office("2101"), single("E7401310", "3")};
    // Both outer indices that select data elsewhere in these tests are tried, so the silence
    // cannot come from an index that matches nothing.
    for (RuleFunction rule : {&gw::mvk_Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo,
                              &gw::mvk_GW3_001, &gw::mvk_GW3_002, &gw::mvk_GW3_003, &gw::mvk_GW3_004,
                              &gw::mvk_GW3_005, &gw::mvk_GW3_007, &gw::mvk_GW3_008, &gw::mvk_GW3_009})
        for (const OuterIndices& outer : {OuterIndices{0}, OuterIndices{1}})
            EXPECT_TRUE(runRule(rule, mainForm, outer).empty());
}

TEST(ListingAndParcelRules, RulePaths) {
    StoreRun run;
    // Parcel 1 violates two rules at once: its number does not fit the district, and it has no
    // official area.
    for (const Value& v : Values{office("2101")} + aasbuettel(1) + located(1, 1, "Oldenbüttel", "012001"))
        run.set(v.field, v.indices, v.text);
    // The second listing has a municipality and no parcel, so that GW3_001 has something to
    // report.
    run.set("E7402118", {1, 2, 1, 1}, "Felde");
    // Findings accumulate in the one run, so the order of these calls fixes the order of the
    // expected paths. GW3_009 finds no usage row and adds nothing, which is why four rules give
    // three paths.
    run.run(&gw::mvk_Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo, {0}).run(&gw::mvk_GW3_001);
    run.run(&gw::mvk_GW3_007).run(&gw::mvk_GW3_009);
    std::vector<std::string> paths;
    for (const auto& f : run.ergebnis.findings)
        paths.push_back(f.rulePath);
    // A rule path names the scope of the rule and not the field of the finding: GW3_001 sits
    // directly under Ang_Grundsteuerwert, although its findings point to E7402118 under
    // Ang_Gemeinde. Rule paths carry no indices.
    EXPECT_EQ(paths, (std::vector<std::string>{
                         "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/"
                         "Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo",
                         "/GW3/Ang_Grundsteuerwert/GW3_001",
                         "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_007",
                     }));
}

}  // namespace

}  // namespace NUBO_TU
