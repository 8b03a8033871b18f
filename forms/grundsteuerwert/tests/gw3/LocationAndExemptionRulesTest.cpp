// The agriculture annex: the Flur by the listing's state, the exempt part of a usage row, repeated
// municipalities, the unit's location against the receiving office's state, and the exemption blocks.

#include "grundsteuerwert/tests/AnnexRulesSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace annextest;
namespace gw = nubo_grundsteuerwert_2;

// Listing `at` in the state with parcel 1, running number n, with or without Flur.
Values parcelIn(int at, const std::string& state, int n, bool flur) {
    // The numerator and the running number make the parcel exist whether or not the Flur is set,
    // so a missing Flur is a gap in a filled parcel. The running number is chosen apart from the
    // parcel index, which stays 1.
    Values v{listing("Bundesland_GW3", at, state), parcel("FlurstueckNr", at, 1, std::to_string(n)),
             parcel("E7402113", at, 1, "4")};
    if (flur)
        v.push_back(parcel("E7402112", at, 1, "12"));
    return v;
}

TEST(LocationAndExemptionRules, FlurByState) {
    // The listing number goes into the second index of the path and the running number into the
    // text; k101(2, 2) expects [1,2,1,1,1] and "Nummer 2".
    const auto k101 = [](int at, int n) {
        return "E GW3_101 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402112[1," +
               std::to_string(at) +
               ",1,1,1] Es wurden im Abschnitt \"Flurstück\" der Anlage Land- und Forstwirtschaft Angaben "
               "getätigt, "
               "beim Flurstück mit der laufenden Nummer " +
               std::to_string(n) +
               " fehlt jedoch die Angabe der Flur. Die Angabe der Flur ist für Flurstücke in Hessen und "
               "Niedersachsen "
               "erforderlich.";
    };
    // GW3_102 is the opposite of GW3_101: it reports at the same field, but because the Flur is
    // present.
    const auto k102 = [](int at, int n) {
        return "E GW3_102 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402112[1," +
               std::to_string(at) + ",1,1,1] Beim Flurstück mit der laufenden Nummer " + std::to_string(n) +
               " wurde die Flur angegeben. Die Angabe der Flur ist für Flurstücke, die in Bayern "
               "oder Hamburg liegen, nicht möglich.";
    };
    // This one starts with H instead of E, since in the states concerned a missing Flur is pointed
    // out and not treated as an error.
    const std::string k201 =
        "H GW3_201 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402112[1,1,1,1,1] Es wurden im "
        "Abschnitt \"Flurstück\" der Anlage Land- und "
        "Forstwirtschaft Angaben getätigt, beim Flurstück mit der laufenden Nummer 5 fehlt jedoch "
        "die Angabe der Flur. Geben Sie die Flur bitte an, sofern Ihnen die Flur bekannt ist.";
    // The three rules divide the states among themselves: HE and NI require the Flur, BY and HH
    // forbid it, and for BW its absence gives the milder finding. GW3_201 stays silent for HE,
    // where GW3_101 already reports, so one gap is not reported twice. Without a state neither
    // GW3_101 nor GW3_201 applies, even with a municipality given.
    runCases({
        {"HE without Flur",
         parcelIn(1, "HE", 1, false) + parcelIn(2, "NI", 2, false),
         &gw::mvk_GW3_101,
         {k101(1, 1), k101(2, 2)}},
        {"HE with Flur", parcelIn(1, "HE", 1, true), &gw::mvk_GW3_101, {}},
        {"BY and HH with Flur",
         parcelIn(1, "BY", 3, true) + parcelIn(2, "HH", 4, true),
         &gw::mvk_GW3_102,
         {k102(1, 3), k102(2, 4)}},
        {"BY without Flur", parcelIn(1, "BY", 3, false), &gw::mvk_GW3_102, {}},
        {"BW without Flur", parcelIn(1, "BW", 5, false), &gw::mvk_GW3_201, {k201}},
        {"BW with Flur", parcelIn(1, "BW", 5, true), &gw::mvk_GW3_201, {}},
        {"HE without Flur (201)", parcelIn(1, "HE", 5, false), &gw::mvk_GW3_201, {}},
        {"no state (101)",
         {parcel("FlurstueckNr", 1, 1, "1"), listing("E7402118", 1, "Kassel")},
         &gw::mvk_GW3_101,
         {}},
        {"no state (201)",
         {parcel("FlurstueckNr", 1, 1, "1"), listing("E7402118", 1, "Kassel")},
         &gw::mvk_GW3_201,
         {}},
    });
}

TEST(LocationAndExemptionRules, ExemptPartOfAUsageRow) {
    // An empty argument leaves its field out of the row, so the cases can tell a missing value
    // from a given one. The usage number is set in any case, so the row exists even with three
    // empty arguments.
    const auto exempt = [](const std::string& area, const std::string& exemptArea,
                           const std::string& ground) {
        Values v{usage("E7402121", 1, 1, 1, "1")};
        if (!area.empty())
            v.push_back(usage("E7402122", 1, 1, 1, area));
        if (!exemptArea.empty())
            v.push_back(usage("E7440503", 1, 1, 1, exemptArea));
        if (!ground.empty())
            v.push_back(usage("E7440504", 1, 1, 1, ground));
        return v;
    };
    // GW3_301 and GW3_302 both report at the exempt area E7440503, the first because it is too
    // large, the second because it is missing. GW3_303 reports at E7440504.
    const std::string k301 =
        "E GW3_301 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7440503[1,1,1,1,1,1] Bei den "
        "Angaben zur Grundsteuerbefreiung für einen "
        "räumlich abgrenzbaren Teil ist die begünstigte Fläche größer als die Fläche der Nutzung. "
        "Bitte berichtigen Sie Ihre Angaben.";
    const std::string k302 =
        "E GW3_302 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7440503[1,1,1,1,1,1] Bei den "
        "Angaben zur Grundsteuerbefreiung für einen "
        "räumlich abgrenzbaren Teil fehlt die begünstigte Fläche. Bitte berichtigen Sie Ihre "
        "Angaben.";
    const std::string k303 =
        "E GW3_303 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7440504[1,1,1,1,1,1] Bei den "
        "Angaben zur Grundsteuerbefreiung für einen "
        "räumlich abgrenzbaren Teil fehlt die Nummer der Nutzungsart. Bitte berichtigen Sie Ihre "
        "Angaben.";
    // An exempt area equal to the area of the row is allowed, 100 of 100, and 101 of 100 is
    // reported. Without an area GW3_301 has nothing to compare and stays silent, while GW3_303
    // still reports the same row for its missing ground. GW3_302 and GW3_303 mirror each other:
    // each demands one of the two fields once the other is present, and neither asks for anything
    // when both are absent.
    runCases({
        {"100 of 100", exempt("100", "100", "16"), &gw::mvk_GW3_301, {}},
        {"101 of 100", exempt("100", "101", "16"), &gw::mvk_GW3_301, {k301}},
        {"no area (301)", exempt("", "101", ""), &gw::mvk_GW3_301, {}},
        {"no area (303)", exempt("", "101", ""), &gw::mvk_GW3_303, {k303}},
        {"ground without exempt area", exempt("100", "", "16"), &gw::mvk_GW3_302, {k302}},
        {"exempt area without ground", exempt("100", "5", ""), &gw::mvk_GW3_303, {k303}},
        {"neither (302)", exempt("100", "", ""), &gw::mvk_GW3_302, {}},
        {"neither (303)", exempt("100", "", ""), &gw::mvk_GW3_303, {}},
    });
}

TEST(LocationAndExemptionRules, RepeatedMunicipality) {
    // With both texts empty the listing would hold no field at all, so a parcel's running number
    // is added to make it exist. Otherwise the case of two listings without state and municipality
    // would test an empty form.
    const auto place = [](int at, const std::string& state, const std::string& municipality) {
        Values v;
        if (!state.empty())
            v.push_back(listing("Bundesland_GW3", at, state));
        if (!municipality.empty())
            v.push_back(listing("E7402118", at, municipality));
        if (state.empty() && municipality.empty())
            v.push_back(parcel("FlurstueckNr", at, 1, std::to_string(at)));
        return v;
    };
    // The finding stands at the municipality field even when that field is empty, as in the case
    // of two listings that only have a state.
    const auto k304 = [](int at, const std::string& municipality, const std::string& state) {
        return "E GW3_304 /GW3/Ang_Grundsteuerwert/Ang_Gemeinde/E7402118[1," + std::to_string(at) +
               ",1,1] Die Gemeinde " + municipality + " im Bundesland " + state +
               " wurde mehrfach angegeben. Bitte erfassen Sie alle Flurstücke innerhalb einer Gemeinde "
               "gemeinsam in "
               "einer gemeindebezogenen Aufstellung.";
    };
    // Each listing of a repeated pair is reported, including the first: Hannover at 1, 3 and 4
    // gives three findings, Lilienthal at 2 none. State and municipality are compared together, so
    // Hannover in NI and in HE do not clash. Two listings with the same state and no municipality
    // do count as repeated, and the text then has a blank in place of the name. Two listings with
    // neither value do not.
    runCases({
        {"two in NI",
         place(1, "NI", "Hannover") + place(2, "NI", "Hannover"),
         &gw::mvk_GW3_304,
         {k304(1, "Hannover", "NI"), k304(2, "Hannover", "NI")}},
        {"three in NI, one other",
         place(1, "NI", "Hannover") + place(2, "NI", "Lilienthal") + place(3, "NI", "Hannover") +
             place(4, "NI", "Hannover"),
         &gw::mvk_GW3_304,
         {k304(1, "Hannover", "NI"), k304(3, "Hannover", "NI"), k304(4, "Hannover", "NI")}},
        {"NI and HE", place(1, "NI", "Hannover") + place(2, "HE", "Hannover"), &gw::mvk_GW3_304, {}},
        {"two in NI without municipality",
         place(1, "NI", "") + place(2, "NI", ""),
         &gw::mvk_GW3_304,
         {k304(1, "", "NI"), k304(2, "", "NI")}},
        {"two without state and municipality", place(1, "", "") + place(2, "", ""), &gw::mvk_GW3_304, {}},
        {"outer index 2", place(1, "NI", "Hannover") + place(2, "NI", "Hannover"), &gw::mvk_GW3_304, {}, {2}},
    });
}

// One row of the table below: a rule, the office that brings it into play, and what its finding
// contains. The test runs each rule against the office of each row.
struct State {
    RuleFunction rule;
    // The rule id as it appears in the finding; it also labels a failed expectation.
    const char* id;
    // The value the state field of a listing must have for the rule to be satisfied.
    const char* code;
    // A receiving office of the state. It is one sample and not the complete range: NW has 5101
    // here and is also tested with 5901.
    const char* office;
    // The state with its preposition, because the Saarland takes "im" and the others "in". The
    // finding text uses it twice.
    const char* message;
};

TEST(LocationAndExemptionRules, UnitInTheReceivingOfficesState) {
    // The cases after the loop refer to states[0] for BB and states[4] for NW, so a row inserted
    // before those changes what they expect.
    const std::vector<State> states{
        {&gw::mvk_GW3_306_BB, "GW3_306_BB", "BB", "3046", "in Brandenburg"},
        {&gw::mvk_GW3_306_BE, "GW3_306_BE", "BE", "1121", "in Berlin"},
        {&gw::mvk_GW3_306_HB, "GW3_306_HB", "HB", "2457", "in Bremen"},
        {&gw::mvk_GW3_306_MV, "GW3_306_MV", "MV", "4079", "in Mecklenburg-Vorpommern"},
        {&gw::mvk_GW3_306_NW, "GW3_306_NW", "NW", "5101", "in Nordrhein-Westfalen"},
        {&gw::mvk_GW3_306_RP, "GW3_306_RP", "RP", "2701", "in Rheinland-Pfalz"},
        {&gw::mvk_GW3_306_SH, "GW3_306_SH", "SH", "2171", "in Schleswig-Holstein"},
        {&gw::mvk_GW3_306_SL, "GW3_306_SL", "SL", "1010", "im Saarland"},
        {&gw::mvk_GW3_306_SN, "GW3_306_SN", "SN", "3201", "in Sachsen"},
        {&gw::mvk_GW3_306_ST, "GW3_306_ST", "ST", "3101", "in Sachsen-Anhalt"},
        {&gw::mvk_GW3_306_TH, "GW3_306_TH", "TH", "4151", "in Thüringen"},
    };
    // The finding is expected at [1,1,1,1] regardless of how many listings there are, because the
    // rule judges the listings as a whole.
    const auto finding = [](const State& s) {
        return std::string("E ") + s.id + " " + pathOf("Bundesland_GW3") +
               "[1,1,1,1] Bei einer wirtschaftlichen Einheit " + s.message +
               " muss mindestens ein Flurstück " + s.message + " liegen.";
    };
    for (const State& s : states) {
        // The office's state and only municipalities elsewhere: this rule reports, no other.
        const Values elsewhere{office(s.office),
                               listing("Bundesland_GW3", 1, std::string(s.code) == "BY" ? "HE" : "BY"),
                               listing("Bundesland_GW3", 2, "")};
        // Eleven rules run against each of the eleven offices, and only the rule belonging to the
        // office may report. This shows that the offices of the table do not overlap between
        // rules.
        for (const State& other : states)
            EXPECT_EQ(runRule(other.rule, elsewhere, {0}), other.rule == s.rule
                                                               ? std::vector<std::string>{finding(s)}
                                                               : std::vector<std::string>{})
                << s.id << " " << other.id;
        // One listing in the right state is enough, even as the third one after a listing
        // elsewhere and one with an empty state.
        EXPECT_TRUE(runRule(s.rule, elsewhere + Values{listing("Bundesland_GW3", 3, s.code)}, {0}).empty())
            << s.id;
        // Without a listing the rule has nothing to judge, so the office alone gives no finding.
        EXPECT_TRUE(runRule(s.rule, {office(s.office)}, {0}).empty()) << s.id;
    }
    // A listing that has a municipality but no state counts as lying outside the state and is
    // reported. Without an office no state is demanded. For office 9101 the rule for BE stays
    // silent.
    runCases({
        {"an empty state field",
         {office("3046"), listing("E7402118", 1, "Potsdam")},
         &gw::mvk_GW3_306_BB,
         {finding(states[0])},
         {0}},
        {"no office", {listing("Bundesland_GW3", 1, "BY")}, &gw::mvk_GW3_306_BB, {}, {0}},
        {"59 is NW",
         {office("5901"), listing("Bundesland_GW3", 1, "BE")},
         &gw::mvk_GW3_306_NW,
         {finding(states[4])},
         {0}},
        {"an office of no rule",
         {office("9101"), listing("Bundesland_GW3", 1, "BE")},
         &gw::mvk_GW3_306_BE,
         {},
         {0}},
    });
}

TEST(LocationAndExemptionRules, ExemptionBlocks) {
    // Two of the three kinds of exemption are single fields of the annex with four indices; the
    // third, the exempt areas below, belongs to usage rows. The rules forbid these kinds pairwise.
    const Value full{"E7431362", {1, 1, 1, 1}, "16"};
    const Value nonDelimitable{"E7431364", {1, 1, 1, 1}, "17"};
    // GW3_307 and GW4_040 both report at E7431364, the field of the part that cannot be delimited,
    // but the first objects to exempt usage rows beside it and the second to a full exemption.
    const std::string k307 =
        "E GW3_307 /GW3/Ang_Befreiung/Nicht_abgrenzbar/E7431364[1,1,1,1] Es liegen Angaben zur "
        "Grundsteuerbefreiung für einen räumlich "
        "abgrenzbaren Teil sowie gleichzeitig zu einem räumlich nicht abgrenzbaren Teil vor. Diese "
        "Angaben schließen sich gegenseitig aus. Bitte berichtigen Sie diese Angaben.";
    // The path shows the first usage row, [1,1,1,1,1,1], and not the row with the exemption. The
    // same text therefore serves rows in listings 1, 2 and 3.
    const std::string k030 =
        "E GW4_030 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7440504[1,1,1,1,1,1] Bei "
        "einer vollständigen Steuerbefreiung sind Angaben zur "
        "Steuerbefreiung bei den einzelnen Nutzungsflächen nicht zulässig.";
    const std::string k040 =
        "E GW4_040 /GW3/Ang_Befreiung/Nicht_abgrenzbar/E7431364[1,1,1,1] Bei einer vollständigen "
        "Steuerbefreiung sind gleichzeitige "
        "Angaben zur Verwendung eines räumlich nicht abgrenzbaren Teils des Grundbesitzes für "
        "steuerbegünstigte Zwecke nicht zulässig. Bitte prüfen Sie Ihre Angaben.";
    // The rows lie in different listings and none is at the first position, so a rule has to
    // search the usage rows of all listings to notice them.
    const Values exemptAreas{usage("E7440503", 1, 2, 1, "5"), usage("E7440503", 2, 1, 3, "5")};
    // For GW4_030 an exempt area alone or a ground alone is enough beside a full exemption, the
    // latter shown by a row in listing 3. The other cases give one kind of exemption alone and
    // expect silence, since a conflict needs two.
    runCases({
        {"both kinds of exemption", Values{nonDelimitable} + exemptAreas, &gw::mvk_GW3_307, {k307}},
        {"non-delimitable part only", {nonDelimitable}, &gw::mvk_GW3_307, {}},
        {"exempt areas only", exemptAreas, &gw::mvk_GW3_307, {}},
        {"full exemption and exempt area", Values{full} + exemptAreas, &gw::mvk_GW4_030, {k030}},
        {"full exemption and a ground", {full, usage("E7440504", 3, 1, 1, "6")}, &gw::mvk_GW4_030, {k030}},
        {"no full exemption", exemptAreas, &gw::mvk_GW4_030, {}},
        {"full exemption and non-delimitable part", {full, nonDelimitable}, &gw::mvk_GW4_040, {k040}},
        {"no full exemption (040)", {nonDelimitable}, &gw::mvk_GW4_040, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
