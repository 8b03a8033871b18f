// The agriculture annex: parcels without usage, yield indices too low for their area, arbours without
// allotment land, denominators in Hamburg, and values of 0 allowed only in special cases.

#include "grundsteuerwert/tests/AnnexRulesSupport.h"

#include "grundsteuerwert/gw3/UsageRules.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace annextest;
namespace gw = nubo_grundsteuerwert_2;

// An empty area or yield leaves that field out altogether, while "0" is stored as a value. The
// rules tested here treat a missing entry and a zero differently, so callers must pass "" for "not
// filled in" and "0" for an explicit zero.
Values row(int at, int p, int r, const std::string& code, const std::string& area, const std::string& yield) {
    Values v{usage("E7402121", at, p, r, code)};
    if (!area.empty())
        v.push_back(usage("E7402122", at, p, r, area));
    // The arbour and allotment rows below pass an empty yield, so they consist of the usage number
    // and the area only.
    if (!yield.empty())
        v.push_back(usage("E7402123", at, p, r, yield));
    return v;
}

// Both sides of each limit are covered, because a finding that fails to appear is as much a result
// as its exact text. An empty list of expected lines means that the rule must stay silent for
// those values.
TEST(UsageYieldAndAllotmentRules, Table) {
    // The index p of the parcel and its running number n are separate: p goes into the path, n
    // into the message. k400(2, 3, 9) expects the path [1,2,1,3,1,1] and "Nummer 9". The last
    // index stays 1, since a parcel without usage has no row of its own to point to.
    const auto k400 = [](int at, int p, int n) {
        return "H GW3_400_nubo /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402121[1," +
               std::to_string(at) + ",1," + std::to_string(p) +
               ",1,1] Für das Flurstück mit der laufenden Nummer " + std::to_string(n) +
               " wurden keine Angaben zur Art der Nutzung vorgenommen. Bitte ergänzen Sie für dieses "
               "Flurstück die "
               "Angaben zur Art der Nutzung.";
    };
    // The finding sits on the yield index, not on the area, although the rule weighs one against
    // the other.
    const std::string k501 =
        "H GW3_501 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402123[1,1,1,1,1,1] Die "
        "eingetragene Ertragsmesszahl ist zu niedrig. Bitte "
        "überprüfen Sie Ihre Angaben.";
    // The path names the very first usage row, whatever row holds the arbour: in the case below
    // the arbour is in listing 2, and the finding is still expected at [1,1,1,1,1,1].
    const std::string k502 =
        "H GW3_502 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402121[1,1,1,1,1,1] Es "
        "wurde eine Gartenlaube größer 30 m² erklärt, jedoch kein "
        "Kleingarten- und Dauerkleingartenland. Bitte überprüfen Sie Ihre Angaben.";
    // Only the parcel index p and the running number n vary, because the parcels of the Hamburg
    // case are all in listing 1. The path has five indices, one fewer than a usage path, as the
    // denominator belongs to the parcel and not to a usage row.
    const auto kHH = [](int p, int n) {
        return "E GW3_HH_01 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402114[1,1,1," +
               std::to_string(p) +
               ",1] Bei Flurstücken innerhalb des Bundeslandes Hamburg ist die Angabe von \"Flurstück: "
               "Nenner\" nicht "
               "möglich, da die Flurstücke in Hamburg ausschließlich über die Flurstücksnummer zugeordnet "
               "werden "
               "(Fehler bei Flurstück mit laufender Nummer des Flurstücks: " +
               std::to_string(n) + ").";
    };
    // Two parcels with a denominator each, but without a state. The cases below put a state in
    // front or leave it out, so the state alone decides between two findings and none.
    const Values denominators{parcel("FlurstueckNr", 1, 1, "1"), parcel("E7402114", 1, 1, "2"),
                              parcel("FlurstueckNr", 1, 2, "2"), parcel("E7402114", 1, 2, "3")};
    // The yield limit is 0.03 of the area: 299 / 10000 = 0.0299 is reported, 300 / 10000 = 0.03
    // passes. Usage 2 is exempt even at 1 / 10000, and a yield or an area of 0 gives no finding
    // here. Allotment land (13) clears an arbour (14) even from another listing and parcel. The
    // state must be exactly "HH"; "hh" does not count.
    runCases({
        {"parcel without usage",
         Values{parcel("FlurstueckNr", 2, 3, "9")} + row(1, 1, 1, "1", "5", "5"),
         &gw::mvk_GW3_400_nubo,
         {k400(2, 3, 9)}},
        {"parcel with usage", row(1, 1, 2, "1", "5", "5"), &gw::mvk_GW3_400_nubo, {}},
        {"0.0299", row(1, 1, 1, "1", "10000", "299"), &gw::mvk_GW3_501, {k501}},
        {"0.03", row(1, 1, 1, "1", "10000", "300"), &gw::mvk_GW3_501, {}},
        {"seed breeding 0.0299",
         row(1, 1, 1, "21", "10000", "299"),
         &gw::mvk_GW3_501,
         {"H GW3_501 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402123[1,1,1,1,1,1] Die "
          "eingetragene Ertragsmesszahl ist zu niedrig. Bitte überprüfen Sie Ihre "
          "Angaben."}},
        {"forestry", row(1, 1, 1, "2", "10000", "1"), &gw::mvk_GW3_501, {}},
        {"yield 0", row(1, 1, 1, "1", "10000", "0"), &gw::mvk_GW3_501, {}},
        {"area 0", row(1, 1, 1, "1", "0", "5"), &gw::mvk_GW3_501, {}},
        {"arbour, no allotment",
         row(1, 1, 1, "1", "5", "5") + row(2, 1, 1, "14", "5", ""),
         &gw::mvk_GW3_502,
         {k502}},
        {"arbour and allotment",
         row(2, 1, 1, "14", "5", "") + row(3, 4, 2, "13", "5", ""),
         &gw::mvk_GW3_502,
         {}},
        {"no arbour", row(1, 1, 1, "1", "5", "5"), &gw::mvk_GW3_502, {}},
        {"two denominators in HH",
         Values{listing("Bundesland_GW3", 1, "HH")} + denominators,
         &gw::mvk_GW3_HH_01,
         {kHH(1, 1), kHH(2, 2)}},
        {"in SH", Values{listing("Bundesland_GW3", 1, "SH")} + denominators, &gw::mvk_GW3_HH_01, {}},
        {"no state", denominators, &gw::mvk_GW3_HH_01, {}},
        {"hh", Values{listing("Bundesland_GW3", 1, "hh")} + denominators, &gw::mvk_GW3_HH_01, {}},
    });
}

// An evaluation error at the second of three parcels: the first finding stands, one error finding at the
// first state, the third parcel is not evaluated.
TEST(UsageYieldAndAllotmentRules, EvaluationErrorAtTheSecondOfThreeStates) {
    using namespace gw::gw3;
    // A row made up for this test. Of its four checks only the third has an id and a condition, so
    // T_314 is the one id that can turn up in the findings. The second member is the opening of
    // the expected message.
    const UsageTest testRow{{"2"},
                            "Bei der Testnutzung",
                            {{{nullptr, UsageCheck::none},
                              {nullptr, UsageCheck::none},
                              {"T_314", UsageCheck::missingOrZero},
                              {nullptr, UsageCheck::none}}}};
    StoreRun run;
    // Parcel 2 of listing 1 has a floor area of 0, which missingOrZero reports as an ordinary
    // finding before anything goes wrong.
    run.set("E7402121", {1, 1, 1, 2, 1, 1}, "2").set("E7402124", {1, 1, 1, 2, 1, 1}, "0");
    // "x1" cannot be read as a number, so the check fails here instead of giving a yes or no. The
    // parcel indices 2 and 4 leave gaps on purpose: the expected paths show that real indices are
    // used, not a running count.
    run.set("E7402121", {1, 1, 1, 4, 1, 1}, "2").set("E7402124", {1, 1, 1, 4, 1, 1}, "x1");
    // This parcel has a floor area of 0 like the first one. If the evaluation went on after the
    // error, a further T_314 line at [1,2,1,1,1,1] would appear and the comparison would fail.
    run.set("E7402121", {1, 2, 1, 1, 1, 1}, "2").set("E7402124", {1, 2, 1, 1, 1, 1}, "0");
    runUsageRule(run.controller(), {1}, testRow, kFloorArea);
    // Comparing the whole list fixes the number and order of the findings too. The error line
    // keeps the id T_314 but points to [1,1,1,1,1,1], not to parcel 4 where the bad value is, so
    // its path does not help to find the faulty entry; the quoted "x1" does.
    EXPECT_EQ(lines(run),
              (std::vector<std::string>{
                  "E T_314 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402124[1,1,1,2,1,1] "
                  "Bei der Testnutzung fehlt die Angabe der Bruttogrundfläche oder die "
                  "Bruttogrundfläche wurde mit 0 angegeben.",
                  "E T_314 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402124[1,1,1,1,1,1] "
                  "Es trat ein Fehler beim Auswerten der Datenprüfung auf: "
                  "RationalNumber(\"x1\"): unexpected character 'x' (U+0078) at index 0."}));
}

// A yield or flow of 0 is reported by a separate rule for each kind of usage, so the cases also
// check that a rule ignores the usage numbers of the others.
TEST(ZeroValueHints, Matrix) {
    const std::string k11 =
        "H Grundsteuer_11 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402125[1,1,1,1,1,1] "
        "Die Durchflussmenge bei der Nutzung Fischertrag bei "
        "fließenden Gewässern ist 0 Liter/Sekunde. Die Angabe einer Null ist nur bei der "
        "Binnenfischerei und bei Anlagen über mehrere Flurstücke, wenn die Angabe zur "
        "Durchflussmenge bei einem anderen betreffenden Flurstück vorgenommen wurde, zulässig.";
    const std::string k10 =
        "H Grundsteuer_10 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402123[1,1,1,1,1,1] "
        "Die Ertragsmesszahl bei der Nutzung "
        "Kurzumtriebsplantage ist 0. Die Angabe einer Null ist nur bei Flächen zulässig, bei denen "
        "keine Ertragsmesszahl ausgewiesen wurde (ungeschätzte Flächen).";
    const std::string k9 =
        "H Grundsteuer_9 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402123[1,1,1,1,1,1] "
        "Die Ertragsmesszahl bei der Nutzung Saatzucht ist 0. "
        "Die Angabe einer Null ist nur bei Flächen zulässig, bei denen keine Ertragsmesszahl "
        "ausgewiesen wurde (ungeschätzte Flächen).";
    const std::string k8 =
        "H Grundsteuer_8 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402123[1,1,1,1,1,1] "
        "Die Ertragsmesszahl bei der landwirtschaftlichen "
        "Nutzung ist 0. Die Angabe einer Null ist nur bei Flächen zulässig, bei denen keine "
        "Ertragsmesszahl ausgewiesen wurde (ungeschätzte Flächen).";
    // The usage number is fixed at 20, so only the flow varies. An empty text leaves the field
    // out, which must give no hint: the rule is about a declared 0, not about a missing value.
    const auto flow = [](const std::string& value) {
        Values v{usage("E7402121", 1, 1, 1, "20")};
        if (!value.empty())
            v.push_back(usage("E7402125", 1, 1, 1, value));
        return v;
    };
    const auto livestock = [](const std::string& owned, const std::string& leasedIn) {
        // The leased-out area is set in each call, so the livestock annex exists even if both
        // arguments are empty. That separates "owned and leased in empty", which gives no hint,
        // from "no livestock annex", which gives k8.
        Values v{single("E7402212", "0")};
        if (!owned.empty())
            v.push_back(single("E7402211", owned));
        if (!leasedIn.empty())
            v.push_back(single("E7402213", leasedIn));
        return v;
    };
    const auto farm = &gw::mvk_GW3_Ertragsmesszahl_0_landwirtschaftliche_Nutzung_HW;
    // Area 0 and yield 0 in a single parcel: the starting point for the exemption, from which most
    // of the farm cases depart in one respect.
    const Values onlyParcel = row(1, 1, 1, "1", "0", "0");
    // For usage 1 a yield of 0 is accepted without a hint if there is one parcel with area 0, a
    // livestock annex, an owned area of 0 or empty, and a leased-in area that is not 0. A second
    // parcel, leased in 0, owned 3, no annex or an area of 120 each break one of these conditions
    // and bring k8 back. The last case is silent for another reason: its yield is 5.
    runCases({
        {"flow 0", flow("0"), &gw::mvk_GW3_Durchflussmenge_0_Fischertrag_fliessendes_Gewaesser_HW, {k11}},
        {"flow 5", flow("5"), &gw::mvk_GW3_Durchflussmenge_0_Fischertrag_fliessendes_Gewaesser_HW, {}},
        {"flow empty", flow(""), &gw::mvk_GW3_Durchflussmenge_0_Fischertrag_fliessendes_Gewaesser_HW, {}},
        {"23, yield 0",
         row(1, 1, 1, "23", "5", "0"),
         &gw::mvk_GW3_Ertragsmesszahl_0_Kurzumtriebsplantage_HW,
         {k10}},
        {"21, yield 0", row(1, 1, 1, "21", "5", "0"), &gw::mvk_GW3_Ertragsmesszahl_0_Saatzucht_HW, {k9}},
        {"20, yield 0 (23)",
         row(1, 1, 1, "20", "5", "0"),
         &gw::mvk_GW3_Ertragsmesszahl_0_Kurzumtriebsplantage_HW,
         {}},
        {"20, yield 0 (21)", row(1, 1, 1, "20", "5", "0"), &gw::mvk_GW3_Ertragsmesszahl_0_Saatzucht_HW, {}},
        {"two parcels",
         onlyParcel + Values{parcel("FlurstueckNr", 1, 2, "2")} + livestock("0", "5"),
         farm,
         {k8},
         {0}},
        {"one parcel, owned 0, leased in 5", onlyParcel + livestock("0", "5"), farm, {}, {0}},
        {"one parcel, leased in 0", onlyParcel + livestock("0", "0"), farm, {k8}, {0}},
        {"one parcel, owned 3", onlyParcel + livestock("3", "5"), farm, {k8}, {0}},
        {"one parcel, no livestock annex", onlyParcel, farm, {k8}, {0}},
        {"one parcel, area 120", row(1, 1, 1, "1", "120", "0") + livestock("0", "5"), farm, {k8}, {0}},
        {"one parcel, owned and leased in empty", onlyParcel + livestock("", ""), farm, {}, {0}},
        {"yield 5", row(1, 1, 1, "1", "0", "5"), farm, {}, {0}},
    });
}

}  // namespace

}  // namespace NUBO_TU
