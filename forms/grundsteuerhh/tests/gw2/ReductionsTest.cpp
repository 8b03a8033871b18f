// Reductions in the Hamburg property annex: usable areas reduced without the monument, the end dates of the
// subsidy periods against a housing-subsidy reduction, and the filter conditions over reductions and
// buildings.

#include "PropertyAnnexCases.h"
#include "grundsteuerhh/gw2/ReductionFilters.h"

namespace NUBO_TU {

namespace {

using namespace hhgw2test;
namespace hh = nubo_grundsteuerhh_2;

// Both the uniform rule GW2_1701 (a hint) and the partial rule GW2_209 (an error) are expected to
// answer with this same text, so a change of wording in one rule breaks the cases of the other.
const std::string k1701 =
    "Nutzflächen werden nur ermäßigt, wenn sie Teil eines Baudenkmals sind. Überprüfen und berichtigen Sie "
    "bitte Ihre Angaben.";
// Expected on the first end date E7443501 itself, the field that is absent from the input.
const std::string k404 =
    "Sie haben eine Grundsteuerermäßigung aufgrund Wohnraumförderung beantragt, aber keine Angaben zum "
    "Ablaufdatum des zuerst auslaufenden Förderungszeitraums gemacht. Ergänzen Sie bitte die Angabe.";
const std::string k405 =
    "Sie haben Angaben zum zuletzt auslaufenden Förderungszeitraum gemacht, aber keine Grundsteuerermäßigung "
    "aufgrund Wohnraumförderung beantragt. Berichtigen Sie bitte Ihre Angaben.";

// Has to equal the indices that onceBelow() writes, because the expected findings on E7440401,
// E7443501 and E7443601 are compared with this position.
const std::vector<int> kOnceBelow{1, 1, 1, 1};
// One code for the whole annex, in contrast to reduced(), whose code belongs to a single part of a
// single building.
Value uniform(const std::string& code) { return onceBelow("E7440401", code); }
Value firstEnd(const std::string& date) { return onceBelow("E7443501", date); }
Value lastEnd(const std::string& date) { return onceBelow("E7443601", date); }
// The code and the reduced areas of one entry belong together only through equal b and r:
// reduced(3, 1, "05") and reducedUsable(3, 1, "5") both land on {1, 1, 3, 1, 1}.
Value reduced(int b, int r, const std::string& code) { return buildingPart("E7422003", b, r, code); }
Value reducedUsable(int b, int r, const std::string& area) { return buildingPart("E7422002", b, r, area); }

// Covers the uniform and the partial form of the same restriction. Uniform 02 is reported once any
// building has a usable area, while 01, 06 and 09 allow one. Among the partial entries, 03 and 05
// with a reduced usable area are each reported at their own row, 07 is not, and 02 passes because
// its row holds a reduced living area only.
TEST(HhReductions, UsableAreasReducedWithoutTheMonument) {
    const std::set<std::string> ids{"GW2_1701", "GW2_209"};
    // Placed in building 2, so the hint for uniform 02 also shows that the usable area need not be
    // in the first building.
    const Value usable = building("E7423616", 2, "80");
    expectCases({
        {"uniform 02 with a usable area",
         {uniform("02"), usable},
         ids,
         {hint("GW2_1701", "E7440401", kOnceBelow, k1701)}},
        {"uniform 01", {uniform("01"), usable}, ids, {}},
        {"uniform 06", {uniform("06"), usable}, ids, {}},
        {"uniform 09", {uniform("09"), usable}, ids, {}},
        {"uniform 02 without a usable area", {uniform("02"), building("E7423615", 1, "80")}, ids, {}},
        {"no uniform reduction", {usable}, ids, {}},
        {"partial 03 and 07 each with a reduced usable area, 02 without one",
         {reduced(1, 1, "03"), reducedUsable(1, 1, "20"), reduced(1, 2, "07"), reducedUsable(1, 2, "20"),
          reduced(2, 1, "02"), buildingPart("E7422001", 2, 1, "20"), reduced(3, 1, "05"),
          reducedUsable(3, 1, "5")},
         ids,
         {error("GW2_209", "E7422002", {1, 1, 1, 1, 1}, k1701),
          error("GW2_209", "E7422002", {1, 1, 3, 1, 1}, k1701)}},
    });
    // The outer index {2} lies outside the annex: nothing is evaluated.
    const Values parts{reduced(1, 1, "03"), reducedUsable(1, 1, "20")};
    EXPECT_EQ(run(&hh::mvk_GW2_209_HH, parts, {2}), std::vector<std::string>{});
    // The same two values give one finding with index 0, which proves that the empty result before
    // it comes from the index {2} and not from the values.
    EXPECT_EQ(run(&hh::mvk_GW2_209_HH, parts, {0}).size(), 1u);
}

// The two rules are opposites: GW2_404 wants a first end date when a subsidy reduction exists,
// GW2_405 wants a subsidy reduction when a last end date exists. Code 01 never counts as one,
// neither uniform nor partial. A single partial entry in any building is enough, even beside
// uniform 01. The last case pins that the dates are compared neither with each other nor with
// today: 2030 before 1990 gives no finding.
TEST(HhReductions, SubsidyDates) {
    // Both rules run on every case. That is why the cases with a last end date and a valid
    // reduction also carry a first end date: without it GW2_404 would report and the expected list
    // would not be empty.
    const std::set<std::string> ids{"GW2_404", "GW2_405"};
    expectCases({
        {"uniform 05 without a first end date",
         {uniform("05")},
         ids,
         {error("GW2_404", "E7443501", kOnceBelow, k404)}},
        {"uniform 06 without a first end date",
         {uniform("06")},
         ids,
         {error("GW2_404", "E7443501", kOnceBelow, k404)}},
        {"uniform 01 and a partial 02 without a first end date",
         {uniform("01"), reduced(2, 1, "02")},
         ids,
         {error("GW2_404", "E7443501", kOnceBelow, k404)}},
        {"uniform 01 alone", {uniform("01"), reduced(1, 1, "01")}, ids, {}},
        {"a last end date without reduction",
         {lastEnd("31.12.2030")},
         ids,
         {error("GW2_405", "E7443601", kOnceBelow, k405)}},
        {"a last end date with uniform 01",
         {lastEnd("31.12.2030"), uniform("01")},
         ids,
         {error("GW2_405", "E7443601", kOnceBelow, k405)}},
        {"a last end date with uniform 09, and the first end date",
         {lastEnd("31.12.2030"), uniform("09"), firstEnd("31.12.2025")},
         ids,
         {}},
        {"a last end date with a partial 04 in the third building",
         {lastEnd("31.12.2030"), reduced(1, 1, "01"), reduced(3, 2, "04"), firstEnd("31.12.2025")},
         ids,
         {}},
        {"dates in reverse order and long past",
         {uniform("02"), firstEnd("31.12.2030"), lastEnd("01.01.1990")},
         ids,
         {}},
    });
}

// The buildings (1 to 4) a living-area filter selects: areas 1, 0, none and 250.
TEST(HhReductions, LivingAreaFilterSelectsAtLeastOne) {
    // Filtered takes the filter class as its template argument. This class adds nothing but the
    // inherited constructors, and being local to the test it does not clash with the class of the
    // same name in the next test, which has another base.
    class FP_filterCond0 : public nubo::forms::CompareNumberFilter {
    public:
        using CompareNumberFilter::CompareNumberFilter;
    };
    hh::test::Store store;
    store.set("E7423615", {1, 1, 1, 1}, "1");
    store.set("E7423615", {1, 1, 2, 1}, "0");
    // Building 3 gets a usable area only, so it exists in the store but has no living area for the
    // filter to compare.
    store.set("E7423616", {1, 1, 3, 1}, "10");
    store.set("E7423615", {1, 1, 4, 1}, "250");
    // Offers the condition in two forms, both tested here: predicate judges one candidate state,
    // and refs is handed to the controller's own functions.
    const hh::gw2::Filtered<FP_filterCond0> living(store.controller(), hh::gw2::kLivingAreaAtLeastOne);
    std::vector<int> selected;
    // The state repeats the store's indices behind a leading -2, so the building number is the
    // fourth entry here but the third in store.set.
    for (int b = 1; b <= 4; ++b)
        if (living.predicate(qr::IterationState({-2, 1, 1, b, 1}, std::string())))
            selected.push_back(b);
    // Building 1 shows that the bound itself is included (1 passes), building 2 that 0 fails, and
    // building 3 that a missing area is not selected.
    EXPECT_EQ(selected, (std::vector<int>{1, 4}));
    const qr::IterationState state({-2, 1, 1, 1, 1}, std::string());
    // The area 1 of building 1 passes the filter, so the answer is a definite False, not Unknown
    // as for isAnyFilled in the next test.
    EXPECT_EQ(store.controller().isEmpty(state, living.refs), qr::False);
}

// The partial reductions a code filter selects, of every building and of the state's building.
TEST(HhReductions, CodeFiltersSelectTheirCodes) {
    // Same pattern as in the living-area test, but with a base that accepts a list of codes
    // instead of comparing a number.
    class FP_filterCond0 : public nubo::forms::OneOfFilter {
    public:
        using OneOfFilter::OneOfFilter;
    };
    hh::test::Store store;
    // Position r in this list becomes row r + 1 of building 2, so the expected row numbers further
    // down read as 1 = 01, 2 = 02, 3 = 05, 4 = 06, 5 = 09 and 6 = no code.
    const std::vector<std::string> codes{"01", "02", "05", "06", "09", ""};
    for (std::size_t r = 0; r < codes.size(); ++r) {
        store.set("E7422001", {1, 1, 2, static_cast<int>(r) + 1, 1}, "10");
        // Row 6 keeps its area but gets no code entry at all, which tests a missing code rather
        // than a stored empty text.
        if (!codes[r].empty())
            store.set("E7422003", {1, 1, 2, static_cast<int>(r) + 1, 1}, codes[r]);
    }
    const hh::gw2::Filtered<FP_filterCond0> subsidised(store.controller(), hh::gw2::kSubsidisedParts);
    const hh::gw2::Filtered<FP_filterCond0> monument(store.controller(), hh::gw2::kMonumentLivingAreas);
    std::vector<int> subsidy;
    std::vector<int> monuments;
    // Runs to 6 so that the row without a code is offered to both filters too; neither may select
    // it.
    for (int r = 1; r <= 6; ++r) {
        // Both filters judge the same state, whose fifth entry is the row; the 2 before it is the
        // building that holds all the data.
        const qr::IterationState candidate({-2, 1, 1, 2, r, 1}, std::string());
        if (subsidised.predicate(candidate))
            subsidy.push_back(r);
        if (monument.predicate(candidate))
            monuments.push_back(r);
    }
    // Rows 2 to 5 carry 02, 05, 06 and 09. Rows 4 and 5 turn up in the monument list as well,
    // because 06 and 09 belong to both sets of codes.
    EXPECT_EQ(subsidy, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(monuments, (std::vector<int>{1, 4, 5}));
    // A test over a filtered reference is undetermined where it would be True.
    EXPECT_EQ(
        store.controller().isAnyFilled(qr::IterationState({-2, 1, 1, 1, 1}, std::string()), subsidised.refs),
        qr::Unknown);
    // Rows 1, 4 and 5 pass the filter with an area of 10 each, hence 30. An unfiltered sum over
    // the six rows would be 60.
    EXPECT_TRUE(store.controller()
                    .summe(qr::IterationState({-2, 1, 1, 2, 1}, std::string()), monument.refs)
                    .equals(qr::JUXRationalNumber("30")));
}

const std::string k415 =
    "Sie haben Angaben zum zuerst auslaufenden Förderungszeitraum gemacht, aber keine Grundsteuerermäßigung "
    "aufgrund Wohnraumförderung beantragt. Berichtigen Sie bitte Ihre Angaben.";
// Differs from k635 only at its end: this text misses the reduced living area of a partial entry,
// the other the living area of a building.
const std::string k615 =
    "Die angegebene Ermäßigung (Vollständige oder teilweise Ermäßigung für Denkmalschutz in Kombination mit "
    "weiterer Ermäßigung) kommt für Nutzfläche allein, ohne Angabe einer Wohnfläche, nicht in Betracht. "
    "Prüfen Sie bitte Ihre Angaben. Es wurde eine falsche Nummer der Ermäßigung ausgewählt und / oder die "
    "Angabe der ermäßigten Wohnfläche fehlt.";
const std::string k621 =
    "Sie haben bei der einheitlichen Ermäßigung von allen steuerpflichtigen Gebäuden / Gebäudeteilen eine "
    "Ermäßigung bezüglich Wohnflächen angegeben, es wurde aber bei den Angaben zu Gebäuden / Gebäudeteilen "
    "keine Wohnfläche mit mindestens 1 m² erklärt. Bitte korrigieren Sie Ihre Angaben.";
// The partial counterpart of k621, expected at the entry's own reduced living area instead of at
// the uniform code.
const std::string k622 =
    "Sie haben bei der nicht einheitlichen Ermäßigung von steuerpflichtigen Gebäuden / Gebäudeteilen eine "
    "Ermäßigung bezüglich Wohnflächen angegeben, es wurde aber keine ermäßigte Wohnfläche erklärt. Bitte "
    "korrigieren Sie Ihre Angaben.";
const std::string k623 =
    "Angaben zu Ermäßigung für Denkmalschutz vorhanden, aber nicht mehr als 50 % der Wohn- und Nutzflächen "
    "als Baudenkmal nach § 4 Absatz 2 Denkmalschutzgesetz qualifiziert. Eine Ermäßigung wird in diesen "
    "Fällen ausschließlich gewährt, wenn ein Ensemble nach § 4 Absatz 3 Denkmalschutzgesetz vorliegt. "
    "Überprüfen und berichtigen Sie bitte gegebenenfalls Ihre Angaben.";
const std::string k624 =
    "Bei Wohn- und Nutzfläche wurde insgesamt eine Fläche von weniger als 1 m² angegeben. Bitte beachten Sie "
    "hierzu die Anleitung (auch zur Art der wirtschaftlichen Einheit (Hauptvordruck)).";
const std::string k635 =
    "Die angegebene Ermäßigung (Vollständige oder teilweise Ermäßigung für Denkmalschutz in Kombination mit "
    "weiterer Ermäßigung) kommt für Nutzfläche allein, ohne Angabe einer Wohnfläche, nicht in Betracht. "
    "Prüfen Sie bitte Ihre Angaben. Es wurde eine falsche Nummer der Ermäßigung ausgewählt und / oder die "
    "Angabe der Wohnfläche beim Gebäude / Gebäudeteil fehlt.";

// The full areas of building b. They are separate from the reduced areas of its parts, and GW2_623
// compares the two.
Value living(int b, const std::string& area) { return building("E7423615", b, area); }
Value usableArea(int b, const std::string& area) { return building("E7423616", b, area); }
Value reducedLiving(int b, int r, const std::string& area) { return buildingPart("E7422001", b, r, area); }

// Counterpart of GW2_404 for the first end date: the date is present but no subsidy reduction is.
// Uniform 03 or one partial 05, here in building 2 beside a 01 in building 1, satisfies the rule.
// Without the date there is nothing to report, whatever the code.
TEST(HhReductions, FirstEndDateWithoutSubsidy) {
    const std::set<std::string> ids{"GW2_415"};
    const Value date = firstEnd("31.12.2030");
    expectCases({
        {"uniform 01", {date, uniform("01")}, ids, {error("GW2_415", "E7443501", kOnceBelow, k415)}},
        {"uniform 03", {date, uniform("03")}, ids, {}},
        {"a partial 05", {date, reduced(1, 1, "01"), reduced(2, 1, "05")}, ids, {}},
        {"partials 01 only",
         {date, reduced(1, 1, "01"), reduced(2, 1, "01")},
         ids,
         {error("GW2_415", "E7443501", kOnceBelow, k415)}},
        {"no date", {uniform("01")}, ids, {}},
    });
}

// The two rules treat a living area of 0 differently. GW2_621, tested with 03, needs at least one
// building with an area of 1 or more, so 0 is reported just like a missing area or no building at
// all. GW2_635, tested with 07, only needs the field to be filled, so 0 is accepted. Code 01
// concerns neither rule.
TEST(HhReductions, LivingAreasOfTheUniformReduction) {
    expectCases({
        {"03 with a living area 1", {uniform("03"), living(1, "0"), living(2, "1")}, {"GW2_621"}, {}},
        {"03 with a living area 0",
         {uniform("03"), living(1, "0")},
         {"GW2_621"},
         {error("GW2_621", "E7440401", kOnceBelow, k621)}},
        {"03 with a building without living area",
         {uniform("03"), usableArea(1, "40")},
         {"GW2_621"},
         {error("GW2_621", "E7440401", kOnceBelow, k621)}},
        {"03 without buildings",
         {uniform("03")},
         {"GW2_621"},
         {error("GW2_621", "E7440401", kOnceBelow, k621)}},
        {"07 with a living area 0", {uniform("07"), living(1, "0")}, {"GW2_635"}, {}},
        {"07 without a living area",
         {uniform("07"), usableArea(1, "40")},
         {"GW2_635"},
         {error("GW2_635", "E7440401", kOnceBelow, k635)}},
        {"01 without a living area", {uniform("01")}, {"GW2_621", "GW2_635"}, {}},
    });
}

// GW2_615 reports 06, 07 and 08 when an entry has a reduced usable area but no reduced living
// area. GW2_622 reports 02 as soon as the reduced living area is missing, with or without a usable
// one. Each entry is judged by itself, so two faulty entries in building 2 give two findings.
TEST(HhReductions, ReducedLivingAreasOfPartialReductions) {
    const std::set<std::string> ids{"GW2_615", "GW2_622"};
    // Building 1, entry 2. The finding points at E7422001, which is missing from the input, so its
    // position has to follow from the code's row.
    const std::vector<int> part{1, 1, 1, 2, 1};
    expectCases({
        {"06 with a reduced usable area only",
         {reduced(1, 2, "06"), reducedUsable(1, 2, "20")},
         ids,
         {error("GW2_615", "E7422001", part, k615)}},
        {"06 with a reduced living area",
         {reduced(1, 2, "06"), reducedUsable(1, 2, "20"), reducedLiving(1, 2, "5")},
         ids,
         {}},
        {"01 with a reduced usable area only", {reduced(1, 2, "01"), reducedUsable(1, 2, "20")}, ids, {}},
        {"02 without a reduced living area",
         {reduced(1, 2, "02")},
         ids,
         {error("GW2_622", "E7422001", part, k622)}},
        {"02 with a reduced usable area only",
         {reduced(1, 2, "02"), reducedUsable(1, 2, "20")},
         ids,
         {error("GW2_622", "E7422001", part, k622)}},
        {"two entries of one building",
         {reduced(2, 1, "07"), reducedUsable(2, 1, "20"), reduced(2, 2, "08"), reducedUsable(2, 2, "20")},
         ids,
         {error("GW2_615", "E7422001", {1, 1, 2, 1, 1}, k615),
          error("GW2_615", "E7422001", {1, 1, 2, 2, 1}, k615)}},
    });
}

// Per building, the reduced living and usable areas under monument codes are added and compared
// with half of the building's full areas, rounded up. The hint appears when the sum does not
// exceed that half: 40 + 11 = 51 against 51 is reported, 52 is not. Without rounding, 51 would
// already be more than 50.5 and pass. A building with none of these codes is left alone.
TEST(HhReductions, MonumentReductionOfAtMostHalfTheAreas) {
    const std::set<std::string> ids{"GW2_623"};
    // The hint sits on the living area of the building, not on one of its reduction entries, so
    // several entries still give one finding per building.
    const std::vector<int> at{1, 1, 2, 1};
    // Building 2 with living area 100 and usable area 1: half is 51.
    const Values areas{living(2, "100"), usableArea(2, "1")};
    // In the case with four buildings, 5 of 10 is reported for buildings 1 and 3, while 60 of 100
    // and 6 of 10 pass. In the last case 51 + 40 = 91 would clear the half, but the 40 stand under
    // code 03 and are left out, so 51 against 51 gives the hint.
    expectCases({
        {"51 of 100 + 1",
         with(areas, {reduced(2, 1, "01"), reducedLiving(2, 1, "40"), reduced(2, 2, "06"),
                      reducedUsable(2, 2, "11")}),
         ids,
         {hint("GW2_623", "E7423615", at, k623)}},
        {"52 of 100 + 1", with(areas, {reduced(2, 1, "01"), reducedLiving(2, 1, "52")}), ids, {}},
        {"50 of 100",
         {living(2, "100"), reduced(2, 1, "09"), reducedLiving(2, 1, "50")},
         ids,
         {hint("GW2_623", "E7423615", at, k623)}},
        {"51 of 100", {living(2, "100"), reduced(2, 1, "09"), reducedLiving(2, 1, "51")}, ids, {}},
        {"codes 02 to 05 only",
         with(areas,
              {reduced(2, 1, "02"), reducedLiving(2, 1, "5"), reduced(2, 2, "05"), reducedLiving(2, 2, "5")}),
         ids,
         {}},
        {"buildings with one, three and one partial reductions",
         {living(1, "10"), reduced(1, 1, "01"), reducedLiving(1, 1, "5"), living(2, "100"),
          reduced(2, 1, "02"), reducedLiving(2, 1, "5"), reduced(2, 3, "09"), reducedLiving(2, 3, "60"),
          living(3, "10"), reduced(3, 1, "07"), reducedLiving(3, 1, "5"), living(4, "10"),
          reduced(4, 2, "08"), reducedLiving(4, 2, "6")},
         ids,
         {hint("GW2_623", "E7423615", {1, 1, 1, 1}, k623), hint("GW2_623", "E7423615", {1, 1, 3, 1}, k623)}},
        {"a single partial reduction 02",
         with(areas, {reduced(2, 1, "02"), reducedLiving(2, 1, "5")}),
         ids,
         {}},
        {"a single partial reduction 01",
         with(areas, {reduced(2, 1, "01"), reducedLiving(2, 1, "5")}),
         ids,
         {hint("GW2_623", "E7423615", at, k623)}},
        {"reductions without a monument code do not count",
         with(areas, {reduced(2, 1, "01"), reducedLiving(2, 1, "51"), reduced(2, 2, "03"),
                      reducedLiving(2, 2, "40")}),
         ids,
         {hint("GW2_623", "E7423615", at, k623)}},
    });
}

// The sum of living and usable area counts, and a missing one adds nothing: 0 and empty is
// reported like 0 and 0, while 0 and 1 reaches the limit. If both are missing the rule stays
// silent. The text "Schuppen" is there so that the building has an entry although it has no area.
TEST(HhReductions, BuildingsBelowOneSquareMetre) {
    const std::set<std::string> ids{"GW2_624"};
    const std::vector<int> at{1, 1, 1, 1};
    expectCases({
        {"0 and empty",
         {living(1, "0"), building("E7423611", 1, "Schuppen")},
         ids,
         {hint("GW2_624", "E7423615", at, k624)}},
        {"both empty", {building("E7423611", 1, "Schuppen")}, ids, {}},
        {"0 and 0", {living(1, "0"), usableArea(1, "0")}, ids, {hint("GW2_624", "E7423615", at, k624)}},
        {"0 and 1", {living(1, "0"), usableArea(1, "1")}, ids, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
