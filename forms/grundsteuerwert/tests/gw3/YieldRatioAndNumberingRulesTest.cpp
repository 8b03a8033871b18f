// The agriculture annex as a whole: the yield index against the agricultural area of a parcel, the running
// numbers of all parcels, the annex for a farm, its listings and their states.

#include "grundsteuerwert/tests/AnnexRulesSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace annextest;
namespace gw = nubo_grundsteuerwert_2;

// A usage row with its usage number, area and yield index.
Values row(int at, int p, int r, const std::string& code, const std::string& area, const std::string& yield) {
    // Unlike a helper that skips empty texts, this one puts the three fields in the list whatever
    // their text, so callers have to pass real values.
    return {usage("E7402121", at, p, r, code), usage("E7402122", at, p, r, area),
            usage("E7402123", at, p, r, yield)};
}

// Parcels with the running numbers, spread over listings as {listing, number}.
Values numbered(std::vector<std::pair<int, int>> parcels) {
    Values v;
    // The parcel index runs on across the listings and is not reset. {{1, 1}, {1, 2}, {2, 2}}
    // becomes parcels 1 and 2 in listing 1 and parcel 3 in listing 2, so two parcels with the same
    // running number still have distinct indices.
    int p = 0;
    for (const auto& [at, number] : parcels) {
        ++p;
        v.push_back(parcel("FlurstueckNr", at, p, std::to_string(number)));
        // The same value for each parcel, so that the cases differ only in running numbers and
        // listings.
        v.push_back(parcel("E7402113", at, p, "7"));
    }
    return v;
}

TEST(YieldRatioAndNumberingRules, YieldIndexAgainstTheAgriculturalArea) {
    // Only the message is shared. The cases put the path in front themselves, because the parcel
    // that is reported changes from case to case.
    const std::string k098 =
        "Das Verhältnis von Ertragsmesszahl zur Fläche ist unplausibel. Bitte die Angaben zur "
        "Fläche und zur Ertragsmesszahl prüfen.";
    // The limit is 1.1 times the area: 110 per 100 passes, 111 does not. The rows of usage 1 in a
    // parcel count together: 60 + 60 per 50 + 50 gives 1.2 and one finding, not two. A usage 2 row
    // with 900 per 1 changes nothing. The path takes the listing and parcel from the data but
    // names usage row 1, even when the values are in row 3 as in the last case.
    runCases({
        {"110 per 100", row(1, 1, 1, "1", "100", "110"), &gw::mvk_GW3_098, {}},
        {"111 per 100",
         row(1, 1, 1, "1", "100", "111"),
         &gw::mvk_GW3_098,
         {"E GW3_098 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402123[1,1,1,1,1,1] " +
          k098}},
        {"two rows of 50 and 60",
         row(1, 2, 1, "1", "50", "60") + row(1, 2, 2, "1", "50", "60"),
         &gw::mvk_GW3_098,
         {"E GW3_098 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402123[1,1,1,2,1,1] " +
          k098}},
        {"other usages ignored",
         row(1, 1, 1, "1", "100", "100") + row(1, 1, 2, "2", "1", "900"),
         &gw::mvk_GW3_098,
         {}},
        {"no agricultural row", row(1, 1, 1, "21", "1", "900"), &gw::mvk_GW3_098, {}},
        {"second listing",
         row(2, 4, 3, "1", "10", "12"),
         &gw::mvk_GW3_098,
         {"E GW3_098 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402123[1,2,1,4,1,1] " +
          k098}},
    });
}

TEST(YieldRatioAndNumberingRules, RunningNumbersOfAllParcels) {
    // The path is that of the first parcel, though in the failing case it is the third parcel that
    // repeats the number 2. The finding concerns the numbering as a whole.
    const std::string k099 =
        "E GW3_099 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr[1,1,1,1,1] Bitte "
        "erfassen Sie die Flurstücke zunächst innerhalb "
        "einer Gemeinde vollständig, bevor Sie Flurstücke zu einer weiteren Gemeinde angeben. Die "
        "laufende Nummer der Flurstücke muss gemeindeübergreifend fortlaufend und eindeutig sein. "
        "Dies ist aus verarbeitungstechnischen Gründen erforderlich.";
    // Also tied to the first parcel, wherever the gap or the repeated number lies.
    const std::string k100 =
        "E GW3_100 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr[1,1,1,1,1] Die "
        "Flurstücke sind aus verarbeitungstechnischen Gründen "
        "gemeindeübergreifend mit einer laufenden Nummer des Flurstücks zu versehen. Verwenden Sie "
        "die laufende Nummer des Flurstücks bitte gemeindeübergreifend lückenlos aufsteigend und mit "
        "dem Wert 1 beginnend. Beispiel: Gemeinde A hat die Flurstücke mit laufender Nummer 1 und 2, "
        "Gemeinde B hat das Flurstück mit laufender Nummer Flurstück 3 und Gemeinde C hat die "
        "Flurstücke mit laufender Nummer Flurstück 4 und 5.";
    // GW3_099 asks for unique numbers across listings, GW3_100 for the numbers 1 to n without
    // gaps. So 1, 2, 4 fails for the missing 3, 2, 3, 4 for the missing 1, and 1, 1, 2 for the
    // repeated 1 among three parcels. The order of entry does not matter: 3, 1, 2 passes. A
    // listing that has only a municipality provides an annex without parcels, and both rules stay
    // silent.
    runCases({
        {"1 and 2, then 2 elsewhere", numbered({{1, 1}, {1, 2}, {2, 2}}), &gw::mvk_GW3_099, {k099}},
        {"unique", numbered({{1, 1}, {1, 2}, {2, 3}}), &gw::mvk_GW3_099, {}},
        {"no parcels", {listing("E7402118", 1, "Kiel")}, &gw::mvk_GW3_099, {}},
        {"1, 2, 3", numbered({{1, 1}, {2, 2}, {3, 3}}), &gw::mvk_GW3_100, {}, {0}},
        {"1, 2, 4", numbered({{1, 1}, {1, 2}, {2, 4}}), &gw::mvk_GW3_100, {k100}, {0}},
        {"2, 3, 4", numbered({{1, 2}, {1, 3}, {1, 4}}), &gw::mvk_GW3_100, {k100}, {0}},
        {"1, 1, 2 across listings", numbered({{1, 1}, {2, 1}, {3, 2}}), &gw::mvk_GW3_100, {k100}, {0}},
        {"1 alone", numbered({{1, 1}}), &gw::mvk_GW3_100, {}, {0}},
        {"3, 1, 2", numbered({{1, 3}, {2, 1}, {2, 2}}), &gw::mvk_GW3_100, {}, {0}},
        {"no parcels (100)", {listing("E7402118", 1, "Kiel")}, &gw::mvk_GW3_100, {}, {0}},
    });
}

TEST(YieldRatioAndNumberingRules, AnnexAndListings) {
    // The finding is placed on a field of the annex that has not been filled in, not on the kind
    // of unit on the main form that triggers it.
    const std::string k1018 =
        "E GW3_1018 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402119[1,1,1,1,1] Auf dem "
        "Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein Betrieb der "
        "Land- und Forstwirtschaft erklärt, es wurden aber keine Angaben auf der Anlage Land- und "
        "Forstwirtschaft "
        "getätigt. Bitte fügen Sie der Erklärung die Anlage Land- und Forstwirtschaft hinzu und füllen Sie "
        "die "
        "erforderlichen Angaben auf der Anlage Land- und Forstwirtschaft aus. Sofern zutreffend fügen Sie "
        "der Erklärung "
        "bitte darüber hinaus auch noch die Anlage Tierbestand hinzu.";
    // Points to the first listing, which does not exist in the failing case, since the lack of
    // listings is the very thing reported.
    const std::string k103 =
        "E GW3_103 /GW3/Ang_Grundsteuerwert/Ang_Gemeinde/E7402118[1,1,1,1] Es wurde eine Anlage Land- und "
        "Forstwirtschaft erklärt, "
        "jedoch wurden keine Angaben im Abschnitt \"Angaben zur Feststellung des Grundsteuerwerts\" "
        "gemacht.";
    // A value of the agriculture annex that belongs to no listing. It makes the annex present
    // while the listings are still empty, the one state that GW3_103 reports.
    const Value exemption{"E7431362", {1, 1, 1, 1}, "16"};
    // GW3_1018 and GW3_103 divide the work: a farm (kind 3) without the annex is for 1018, an
    // annex without listings for 103, and 103 is silent if there is no annex. "kind empty" fills
    // another field of the main form, so the form has data but no kind. For GW3_110 the listing
    // number appears twice, as the index in [1,2,1,1] and in the text "2. Angaben"; listings 1 and
    // 3 have a state and are not reported.
    runCases({
        {"farm without annex", {single("E7401310", "3")}, &gw::mvk_GW3_1018, {k1018}, {0}},
        {"farm with annex",
         {single("E7401310", "3"), listing("E7402118", 1, "Kiel")},
         &gw::mvk_GW3_1018,
         {},
         {0}},
        {"kind 2", {single("E7401310", "2")}, &gw::mvk_GW3_1018, {}, {0}},
        {"kind empty", {single("E7401311", "1")}, &gw::mvk_GW3_1018, {}, {0}},
        {"annex without listings", {exemption}, &gw::mvk_GW3_103, {k103}, {0}},
        {"annex with a listing", {exemption, listing("Bundesland_GW3", 1, "SH")}, &gw::mvk_GW3_103, {}, {0}},
        {"no annex", {single("E7401310", "3")}, &gw::mvk_GW3_103, {}, {0}},
        {"second of three without state",
         {listing("Bundesland_GW3", 1, "SH"), listing("E7402118", 2, "Kiel"),
          listing("Bundesland_GW3", 3, "SH")},
         &gw::mvk_GW3_110,
         {"E GW3_110 /GW3/Ang_Grundsteuerwert/Ang_Gemeinde/Bundesland_GW3[1,2,1,1] Bei den 2. Angaben zur "
          "Feststellung des Grundsteuerwerts fehlt die Angabe "
          "des Bundeslandes."}},
    });
}

}  // namespace

}  // namespace NUBO_TU
