// The (part) plots of the land-value annex: area, standard land value and the deviating development state.

#include "grundsteuerbw/gw2/Sections.h"
#include "grundsteuerbw/tests/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace bwannextest;

// The k constants hold the full message of each rule; the cases hand them to error() or hint(), so
// a change of wording in a rule has to be repeated here.
const std::string k005 =
    "Beim (Teil-)Grundstück muss bei den Angaben zum Grund und Boden die Fläche des Grundstücks in m² (Summe "
    "zur "
    "wirtschaftlichen Einheit gehörende anteilige Flächen vom gesamten Flurstück mit diesem Bodenrichtwert) "
    "angegeben werden.";
const std::string k1001 =
    "Es wurden Angaben zum Grundstück getätigt, die Angabe zum Bodenrichtwert fehlt jedoch. Wenn "
    "ausnahmsweise "
    "vom Gutachterausschuss für Ihr einzelnes Flurstück kein Bodenrichtwert ermittelt wurde, kann dieses "
    "Feld "
    "unausgefüllt bleiben. Für nähere Informationen hierzu, beachten Sie bitte die Informationen in der "
    "Anleitung oder über www.grundsteuer-bw.de.";
const std::string k006 =
    "Bei einem bebauten Grundstück mit überwiegender Wohnnutzung darf kein abweichender Entwicklungszustand "
    "angegeben werden.";

// Every case of expectCases below passes this set. GW2_004 is in it although no case expects a
// finding of that rule.
const std::set<std::string> kIds{"GW2_004", "GW2_005", "GW2_006", "GW2_1001"};
// GW2_006 depends on this flag: a development state is reported with it and accepted without it.
const Value kResidential = v("E7421322", {1, 1, 1}, "1");
// The second index is the plot, so area(2, "20") and landValue(2, "80,50") describe the same plot.
Value area(int plot, const std::string& m2) { return v("E7403010", {1, plot, 1}, m2); }
Value landValue(int plot, const std::string& euro) { return v("E7403011", {1, plot, 1}, euro); }
// The development state sits one level deeper than area and land value and takes a fourth index,
// which its findings repeat, as in {1, 2, 1, 1}.
Value developmentState(int plot, const std::string& code) { return v("E7403051", {1, plot, 1, 1}, code); }

// A finding about a missing entry points at the empty field, not at the filled one: with only
// landValue(2, "80,50") stored, GW2_005 is expected at E7403010[1,2,1]. A missing land value is
// just a hint, and it is expected where the plot has an area; plot 2 with nothing but a
// development state gives GW2_005 alone.
TEST(BwLandValueAnnex, AreaAndStandardLandValueOfEachPlot) {
    expectCases({
        {"both plots complete",
         {kResidential, area(1, "500"), landValue(1, "120,00"), area(2, "20"), landValue(2, "80,50")},
         kIds,
         {}},
        {"plot 2 with only a land value",
         {kResidential, area(1, "500"), landValue(1, "120,00"), landValue(2, "80,50")},
         kIds,
         {error("GW2_005", "E7403010", {1, 2, 1}, k005)}},
        {"an area without land value",
         {kResidential, area(1, "500")},
         kIds,
         {hint("GW2_1001", "E7403011", {1, 1, 1}, k1001)}},
        {"a plot with only a development state",
         {area(1, "500"), landValue(1, "120,00"), developmentState(2, "1")},
         kIds,
         {error("GW2_005", "E7403010", {1, 2, 1}, k005)}},
        {"the flag set, two plots with a development state",
         {kResidential, area(1, "500"), landValue(1, "120,00"), developmentState(1, "1"), area(2, "20"),
          landValue(2, "80,50"), developmentState(2, "2")},
         kIds,
         {error("GW2_006", "E7403051", {1, 1, 1, 1}, k006),
          error("GW2_006", "E7403051", {1, 2, 1, 1}, k006)}},
        {"the flag empty, a development state",
         {area(1, "500"), landValue(1, "120,00"), developmentState(1, "1")},
         kIds,
         {}},
    });
}

// The text ends with the state's land-tax information site.
TEST(BwLandValueAnnex, TheInformationSiteOfTheLandValueHint) {
    // The constant and the message are checked separately, so the address in k1001 cannot drift
    // from the one the sections header declares.
    EXPECT_EQ(std::string(nubo_grundsteuerbw_2::gw2::kLandTaxInformationSite), "www.grundsteuer-bw.de");
    // 23 is the length of the expected ending: 21 characters of address, the space before it and
    // the full stop after it.
    EXPECT_EQ(k1001.substr(k1001.size() - 23), " www.grundsteuer-bw.de.");
}

// The plot rules walk the first annex only: another outer occurrence gives nothing.
TEST(BwLandValueAnnex, PlotRulesOutsideTheirOuterOccurrence) {
    namespace bw = nubo_grundsteuerbw_2;
    // Each of the three rules has something to report here: plot 1 lacks a land value (GW2_1001)
    // and has a development state under the flag (GW2_006), plot 2 lacks an area (GW2_005). The
    // empty results for {2} therefore come from the outer index and not from missing data.
    const Values values{kResidential, area(1, "500"), developmentState(1, "1"), landValue(2, "80,50")};
    // The trailing {2} is the outer occurrence handed to the rule; rows without it expect findings
    // whose first index is 1.
    expectStoreCases({
        {"GW2_005 for the annex", &bw::mvk_GW2_005, values, {error("GW2_005", "E7403010", {1, 2, 1}, k005)}},
        {"GW2_005 for a second annex", &bw::mvk_GW2_005, values, {}, {2}},
        {"GW2_1001 for a second annex", &bw::mvk_GW2_1001, values, {}, {2}},
        {"GW2_006 for a second annex", &bw::mvk_GW2_006, values, {}, {2}},
        {"GW2_006 for the annex",
         &bw::mvk_GW2_006,
         values,
         {error("GW2_006", "E7403051", {1, 1, 1, 1}, k006)}},
    });
}

}  // namespace

}  // namespace NUBO_TU
