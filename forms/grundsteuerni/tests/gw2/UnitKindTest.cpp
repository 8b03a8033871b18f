// The Lower Saxony property annex against the main form's kind of economic unit.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace nigw2test;

// k229 to k232 and k234 are expected for unit 1, an undeveloped plot, and each names the section
// that must be empty. k233 is the opposite: it is expected for unit 2 when the building data are
// absent.
const std::string k229 =
    "Sie haben als Art der wirtschaftlichen Einheit \"unbebautes Grundstück\" ausgewählt. Bei unbebauten "
    "Grundstücken dürfen keine Angaben zu Ermäßigungen gemacht werden (hier: Abschnitt \"Angaben bei "
    "einheitlicher und vollständiger Grundsteuerermäßigung\"). Ermäßigungen kommen nur für bebaute "
    "Grundstücke in Betracht. Überprüfen Sie bitte Ihre Angaben. Sollte das Grundstück bebaut sein, "
    "berichtigen Sie bitte auf dem Hauptvordruck Ihre Angabe unter \"Angaben zur Feststellung\" bezüglich "
    "der \"Art der wirtschaftlichen Einheit\".";
const std::string k230 =
    "Sie haben als Art der wirtschaftlichen Einheit \"unbebautes Grundstück\" ausgewählt. Bei unbebauten "
    "Grundstücken dürfen keine Angaben zu Ermäßigungen gemacht werden (hier: Abschnitt "
    "\"Wohnraumförderung\"). Ermäßigungen kommen nur für bebaute Grundstücke in Betracht. Überprüfen Sie "
    "bitte Ihre Angaben. Sollte das Grundstück bebaut sein, berichtigen Sie bitte auf dem Hauptvordruck Ihre "
    "Angabe unter \"Angaben zur Feststellung\" bezüglich der \"Art der wirtschaftlichen Einheit\".";
const std::string k231 =
    "Sie haben als Art der wirtschaftlichen Einheit \"unbebautes Grundstück\" ausgewählt. Bei unbebauten "
    "Grundstücken dürfen keine Angaben zu Gebäuden gemacht werden (hier: Abschnitt \"Gebäude / "
    "Gebäudeteil\"). Überprüfen Sie bitte Ihre Angaben. Sollte das Grundstück bebaut sein, berichtigen Sie "
    "bitte auf dem Hauptvordruck Ihre Angabe unter \"Angaben zur Feststellung\" bezüglich der \"Art der "
    "wirtschaftlichen Einheit\".";
const std::string k232 =
    "Sie haben als Art der wirtschaftlichen Einheit \"unbebautes Grundstück\" ausgewählt. Bei unbebauten "
    "Grundstücken dürfen keine Angaben zu Gebäudeflächen für den Zivilschutz gemacht werden. Überprüfen Sie "
    "bitte Ihre Angaben. Sollte das Grundstück bebaut sein, ändern Sie bitte auf dem Hauptvordruck Ihre "
    "Angabe unter \"Angaben zur Feststellung\" bezüglich der \"Art der wirtschaftlichen Einheit\".";
const std::string k233 =
    "Sie haben als Art der wirtschaftlichen Einheit \"bebautes Grundstück\" ausgewählt. Es fehlen aber "
    "Angaben zu Gebäuden, Zivilschutz oder Grund und Boden mit fremdem Gebäude. Ergänzen Sie bitte die "
    "Angaben. Sollte das Grundstück unbebaut sein, ändern Sie bitte auf dem Hauptvordruck Ihre Angabe unter "
    "\"Angaben zur Feststellung\" bezüglich der \"Art der wirtschaftlichen Einheit\".";
const std::string k234 =
    "Sie haben als Art der wirtschaftlichen Einheit \"unbebautes Grundstück\" ausgewählt. Bei unbebauten "
    "Grundstücken dürfen keine Angaben zu Gebäuden auf fremden Grund und Boden gemacht werden. Überprüfen "
    "Sie bitte Ihre Angaben. Sollte das Grundstück bebaut sein, ändern Sie bitte auf dem Hauptvordruck Ihre "
    "Angabe unter \"Angaben zur Feststellung\" bezüglich der \"Art der wirtschaftlichen Einheit\".";

// One text for all four rules GW2_701 to GW2_704; the findings differ in rule and field alone.
const std::string k701 =
    "Sie haben auf dem Hauptvordruck erklärt, dass es sich bei der wirtschaftlichen Einheit um ein "
    "unbebautes Grundstück handelt. Für unbebaute Grundstücke ist die angegebene Steuerbefreiung jedoch "
    "nicht relevant. Bitte prüfen Sie Ihre Angaben.";

// For the first test. The second one has a set of its own, so the exemption rules are not mixed
// with the section rules.
const std::set<std::string> kIds{"GW2_229", "GW2_230", "GW2_231", "GW2_232", "GW2_233", "GW2_234"};
const Value kReduction = v("E7440401", {1, 1, 1, 1}, "01");
const Value kFirstExpiry = v("E7443501", {1, 1, 1, 1}, "31.12.2030");
const Value kLastExpiry = v("E7443601", {1, 1, 1, 1}, "31.12.2035");
const Value kCivilDefence = v("E7422371", {1, 1, 1}, "20");
// Counts as a building on land of others: GW2_234 reports it, but on the neighbouring field
// E7401324 and not on the one filled here.
const Value kBuildingRight = v("E7421325", {1, 1, 1}, "1");

// Works on a copy of the first list, so the shared lists below can be combined with several kinds
// of unit without changing.
Values with(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The same values run under each kind of unit. Kind 1 raises the section rules, while 2, 3 and an
// absent kind raise none, so the rules may not treat an absent kind as undeveloped.
TEST(NiUnitKind, SectionsAgainstTheKindOfUnit) {
    // Fills each section that an undeveloped plot may not have. Building row 1 has a description
    // and a living area, row 2 a usable area alone. GW2_231 is expected once for each row and on
    // the description field, although row 2 has none. The two expiry dates together give a single
    // GW2_230.
    const Values everything{kReduction,
                            kFirstExpiry,
                            kLastExpiry,
                            building("E7423611", 1, "Haus"),
                            building("E7423615", 1, "100"),
                            building("E7423616", 2, "20"),
                            kCivilDefence,
                            kBuildingRight};
    // Two building rows beside four municipality blocks. The errors must follow the number of
    // building rows: a rule that counted the blocks would give four findings instead of two.
    Values blocksBesideBuildings{unit("1"), building("E7423611", 1, "Haus"),
                                 building("E7423611", 2, "Garage")};
    // Blocks are counted from 1, like the index paths.
    for (int b = 1; b <= 4; ++b)
        blocksBesideBuildings.push_back(municipality(b, "Achim, Stadt"));
    // For a developed plot GW2_233 wants a living or usable area, civil defence space or the
    // building right. A row with just a description does not count as a building, nor does
    // E7401323 help, so that case is reported. A living area in row 2 without any in row 1 is
    // enough, and so is civil defence alone. The last expiry by itself is still reported under the
    // first expiry field.
    expectCases({
        {"undeveloped with everything",
         with({unit("1")}, everything),
         kIds,
         {error("GW2_229", "E7440401", {1, 1, 1, 1}, k229), error("GW2_230", "E7443501", {1, 1, 1, 1}, k230),
          error("GW2_231", "E7423611", {1, 1, 1, 1}, k231), error("GW2_231", "E7423611", {1, 1, 2, 1}, k231),
          error("GW2_232", "E7422371", {1, 1, 1}, k232), error("GW2_234", "E7401324", {1, 1, 1}, k234)}},
        {"developed with everything", with({unit("2")}, everything), kIds, {}},
        {"agriculture with everything", with({unit("3")}, everything), kIds, {}},
        {"no kind with everything", everything, kIds, {}},
        {"undeveloped, only the last expiry",
         {unit("1"), kLastExpiry},
         kIds,
         {error("GW2_230", "E7443501", {1, 1, 1, 1}, k230)}},
        {"undeveloped, a row with only a usable area",
         {unit("1"), building("E7423616", 1, "20")},
         kIds,
         {error("GW2_231", "E7423611", {1, 1, 1, 1}, k231)}},
        {"undeveloped, two rows beside four blocks",
         blocksBesideBuildings,
         kIds,
         {error("GW2_231", "E7423611", {1, 1, 1, 1}, k231),
          error("GW2_231", "E7423611", {1, 1, 2, 1}, k231)}},
        {"developed without buildings, civil defence or building right",
         {unit("2"), v("E7401323", {1, 1, 1}, "1"), building("E7423611", 1, "Haus")},
         kIds,
         {error("GW2_233", "E7401310", {1, 1, 1}, k233)}},
        {"developed, a living area in row 2",
         {unit("2"), building("E7423611", 1, "Haus"), building("E7423615", 2, "80")},
         kIds,
         {}},
        {"developed, civil defence only", {unit("2"), kCivilDefence}, kIds, {}},
    });
}

// The exemption codes are judged against the kind of unit: with kind 1 they give hints, and with
// kind 2 the same values give none. The findings are hints because the text asks the user to check
// the declaration.
TEST(NiUnitKind, ExemptionsIrrelevantForAnUndevelopedPlot) {
    const std::set<std::string> ids{"GW2_701", "GW2_702", "GW2_703", "GW2_704"};
    // Parcel row r with one complete part, the code going into its exemption key. The row index
    // returns as the fifth place of the expected path.
    auto undevelopedPart = [](int r, const std::string& code) {
        return Values{parcel("E7423516", 1, r, "100"), landPart("E7440501", 1, r, 1, "Weg"),
                      landPart("E7440502", 1, r, 1, "20"), landPart("E7440505", 1, r, 1, code)};
    };
    // Puts an exemption into each of the four places the rules look at: E7401362, E7441101,
    // E7441801 and the land parts. The land parts come in two rows, so GW2_704 must report twice
    // and the others once.
    const Values all = with(with({municipality(1, "Achim, Stadt"), v("E7401362", {1, 1, 1, 1}, "04"),
                                  v("E7441101", {1, 1, 1, 1}, "05"), v("E7441801", {1, 1, 1}, "14")},
                                 undevelopedPart(1, "07")),
                            undevelopedPart(2, "07"));
    // For the whole property the codes 04 and 07 are irrelevant on an undeveloped plot, while 01
    // is accepted. The code decides, not the mere presence of an exemption.
    expectCases({
        {"undeveloped, everywhere",
         with({unit("1")}, all),
         ids,
         {hint("GW2_701", "E7401362", {1, 1, 1, 1}, k701), hint("GW2_702", "E7441101", {1, 1, 1, 1}, k701),
          hint("GW2_703", "E7441801", {1, 1, 1}, k701),
          hint("GW2_704", "E7440505", {1, 1, 1, 1, 1, 1, 1}, k701),
          hint("GW2_704", "E7440505", {1, 1, 1, 1, 2, 1, 1}, k701)}},
        {"undeveloped, whole property 07",
         {unit("1"), v("E7401362", {1, 1, 1, 1}, "07")},
         ids,
         {hint("GW2_701", "E7401362", {1, 1, 1, 1}, k701)}},
        {"undeveloped, whole property 01", {unit("1"), v("E7401362", {1, 1, 1, 1}, "01")}, ids, {}},
        {"developed, everywhere", with({unit("2")}, all), ids, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
