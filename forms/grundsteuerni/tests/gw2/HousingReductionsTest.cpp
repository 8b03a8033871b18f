// Housing reductions of the Lower Saxony property annex: reductions not open to natural persons, their
// supplementary data, the subsidy periods against the reference date, and the land-register application date.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace ni = nubo_grundsteuerni_2;
using namespace nigw2test;

// Goes with a code in E7440401. k402 differs in the section it quotes and goes with the code of a
// single building part in E7422003, so the two must not be swapped.
const std::string k401 =
    "Sie haben bei den \"Angaben bei einheitlicher und vollständiger Grundsteuerermäßigung\" eine "
    "Grundsteuerermäßigung nach Artikel 4 Absatz 4 Nummer 2 Grundsteuergesetz beantragt. Diese Ermäßigung "
    "kommt für natürliche Personen nicht in Betracht. Berichtigen Sie bitte Ihre Angaben.";
const std::string k402 =
    "Sie haben bei \"Nicht einheitliche Ermäßigung von steuerpflichtigen Gebäuden / Gebäudeteilen\" eine "
    "Grundsteuerermäßigung nach Artikel 4 Absatz 4 Nummer 2 Grundsteuergesetz beantragt. Diese Ermäßigung "
    "kommt für natürliche Personen nicht in Betracht. Berichtigen Sie bitte Ihre Angaben.";
// One text serves both ways of applying: it is expected for a uniform code 05 as well as for a
// single part with code 11.
const std::string k403 =
    "Es wurde eine Grundsteuerermäßigung (einheitliche Ermäßigung von allen steuerpflichtigen Gebäuden / "
    "Gebäudeteilen beziehungsweise nicht einheitliche Ermäßigung von steuerpflichtigen Gebäuden / "
    "Gebäudeteilen) nach Artikel 4 Absatz 4 Nummer 2 Grundsteuergesetz beantragt. Hierzu ist im Abschnitt "
    "\"Zusätzliche Angaben bei Grundsteuerermäßigung\" die Art des Grundstücks anzugeben. Ergänzen Sie bitte "
    "die Angabe.";
const std::string k404 =
    "Sie haben eine Grundsteuerermäßigung aufgrund Wohnraumförderung beantragt, aber keine Angaben zum "
    "Ablaufdatum des zuerst auslaufenden Förderungszeitraums gemacht. Ergänzen Sie bitte die Angabe.";
// k405 speaks of the period that ends last and k415 of the one that ends first. They differ in
// that one word, and their findings sit on E7443601 and E7443501.
const std::string k405 =
    "Sie haben Angaben zum zuletzt auslaufenden Förderungszeitraum gemacht, aber keine Grundsteuerermäßigung "
    "aufgrund Wohnraumförderung beantragt. Berichtigen Sie bitte Ihre Angaben.";
const std::string k415 =
    "Sie haben Angaben zum zuerst auslaufenden Förderungszeitraum gemacht, aber keine Grundsteuerermäßigung "
    "aufgrund Wohnraumförderung beantragt. Berichtigen Sie bitte Ihre Angaben.";
const std::string k406 =
    "Das Ablaufdatum des zuerst auslaufenden Förderungszeitraums der Wohnraumförderung liegt vor dem "
    "Stichtag der Grundsteuererklärung. Dies ist nicht zulässig. Ist der Förderzeitraum bereits vor dem "
    "Stichtag abgelaufen, kann keine Grundsteuerermäßigung gewährt werden.";
const std::string k407 =
    "Das Ablaufdatum des zuletzt auslaufenden Förderungszeitraums der Wohnraumförderung liegt vor dem "
    "Stichtag der Grundsteuererklärung. Dies ist nicht zulässig. Ist der Förderzeitraum bereits vor dem "
    "Stichtag abgelaufen, kann keine Grundsteuerermäßigung gewährt werden.";
// Expected as a hint, while the other messages of this test are expected as errors. The "errors
// only" case below relies on that.
const std::string k408 =
    "Sie haben als Art des Grundstücks \"Wohnungseigentum\" angegeben. Auf der Anlage Grundstück fehlt das "
    "Datum, wann der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde. Ergänzen Sie bitte die "
    "Angabe.";
const std::string k409 =
    "Das Datum, wann der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, liegt in der Zukunft. "
    "Bitte korrigieren Sie die Angabe.";

// Index path for annex fields that occur once. Its length belongs to the field: ownership, reason
// and application date take three levels, the period two.
const std::vector<int> kOnce{1, 1, 1, 1};
Value ownership(const std::string& code) { return v("E7401340", {1, 1, 1}, code); }
Value uniform(const std::string& code) { return v("E7440401", kOnce, code); }
// w and p become the third and fourth place of the index path, so reducedPart(2, 1, "17") is
// reported at {1, 1, 2, 1, 1}.
Value reducedPart(int w, int p, const std::string& code) { return buildingPart("E7422003", w, p, code); }
Value firstExpiry(const std::string& date) { return v("E7443501", kOnce, date); }
Value lastExpiry(const std::string& date) { return v("E7443601", kOnce, date); }
// By the case names below, code 3 is a rented plot and code 4 a flat.
Value kindOfPlot(const std::string& code) { return v("E7443701", kOnce, code); }
Value period(const std::string& year) { return v("Zeitraum", {1, 1}, year); }
Value reason(const std::string& code) { return v("E7401313", {1, 1, 1}, code); }
Value applicationDate(const std::string& date) { return v("E7421725", {1, 1, 1}, date); }

// GW2_401 needs the ownership code and the uniform code together: leaving out the ownership, or
// changing either code, gives an empty result. The last case has parts 02 and 17 but a single
// finding at {1, 1, 2, 1, 1}, so 17 is refused and 02 is not.
TEST(NiHousingReductions, NotForNaturalPersons) {
    const std::set<std::string> ids{"GW2_401", "GW2_402"};
    expectCases({
        {"0 with 04", {ownership("0"), uniform("04")}, ids, {error("GW2_401", "E7440401", kOnce, k401)}},
        {"0 with 03", {ownership("0"), uniform("03")}, ids, {}},
        {"1 with 04", {ownership("1"), uniform("04")}, ids, {}},
        {"no ownership with 04", {uniform("04")}, ids, {}},
        {"4 with parts 02 and 17",
         {ownership("4"), reducedPart(1, 1, "02"), reducedPart(2, 1, "17")},
         ids,
         {error("GW2_402", "E7422003", {1, 1, 2, 1, 1}, k402)}},
    });
    // Codes count as two-character text. A rule that turned them into numbers would take "4" for
    // "04" and report here.
    expectStoreCases(
        {{"a code without its leading zero", &ni::mvk_GW2_401, {ownership("0"), uniform("4")}, {}}});
}

// Each case is held against all four rules, so one expected finding also states that the other
// three stay silent. Codes 05 and 11 call for the kind of plot. Uniform 02 with a part 12 calls
// for the first expiry but not for the kind of plot. Uniform 16 or a part 03 justifies an expiry
// date, whereas 01 and 04 do not. With both expiries and code 04, GW2_415 and GW2_405 report
// independently, each on its own date field.
TEST(NiHousingReductions, SupplementaryData) {
    const std::set<std::string> ids{"GW2_403", "GW2_404", "GW2_405", "GW2_415"};
    expectCases({
        {"uniform 05 without kind of plot",
         {uniform("05")},
         ids,
         {error("GW2_403", "E7443701", kOnce, k403)}},
        {"a part 11 without kind of plot",
         {reducedPart(1, 1, "11")},
         ids,
         {error("GW2_403", "E7443701", kOnce, k403)}},
        {"uniform 05 with kind 2", {uniform("05"), kindOfPlot("2")}, ids, {}},
        {"uniform 02 and a part 12 without first expiry",
         {uniform("02"), reducedPart(1, 1, "12")},
         ids,
         {error("GW2_404", "E7443501", kOnce, k404)}},
        {"last expiry, parts 01 and 04 only",
         {lastExpiry("31.12.2030"), kindOfPlot("3"), reducedPart(1, 1, "01"), reducedPart(1, 2, "04")},
         ids,
         {error("GW2_405", "E7443601", kOnce, k405)}},
        {"last expiry with uniform 16",
         {lastExpiry("31.12.2030"), firstExpiry("31.12.2029"), uniform("16")},
         ids,
         {}},
        {"last expiry with a part 03",
         {lastExpiry("31.12.2030"), firstExpiry("31.12.2029"), reducedPart(2, 3, "03")},
         ids,
         {}},
        {"both expiries with uniform 04 and kind 3",
         {lastExpiry("31.12.2030"), firstExpiry("31.12.2029"), uniform("04"), kindOfPlot("3")},
         ids,
         {error("GW2_415", "E7443501", kOnce, k415), error("GW2_405", "E7443601", kOnce, k405)}},
    });
    // The same rule about the leading zero for building parts: "3" is not "03", so no first expiry
    // is demanded.
    expectStoreCases({{"a part 3 counts for no set", &ni::mvk_GW2_404, {reducedPart(1, 1, "3")}, {}}});
}

// The reference date is 1 January of the period, and a period ending on that very day is still
// accepted: under 2025, 31.12.2024 is reported for both fields and 01.01.2025 for neither. Without
// a period there is nothing to compare with, and no finding is expected.
TEST(NiHousingReductions, SubsidyPeriodsAgainstTheReferenceDate) {
    const std::set<std::string> ids{"GW2_406", "GW2_407"};
    expectCases({
        {"31.12.2024 under 2025",
         {period("2025"), firstExpiry("31.12.2024"), lastExpiry("31.12.2024")},
         ids,
         {error("GW2_406", "E7443501", kOnce, k406), error("GW2_407", "E7443601", kOnce, k407)}},
        {"01.01.2025 under 2025",
         {period("2025"), firstExpiry("01.01.2025"), lastExpiry("01.01.2025")},
         ids,
         {}},
        {"no period", {firstExpiry("31.12.2024")}, ids, {}},
    });
    // Values that form no real date must give no finding. 2024 has 29 days in February, so a rule
    // that rolled 31.02.2024 over to 2 March 2024 would find it before 1 January 2025 and fail
    // this case.
    expectStoreCases({
        {"period 0000", &ni::mvk_GW2_406, {period("0000"), firstExpiry("31.12.2024")}, {}, {0}},
        {"31.02.2024", &ni::mvk_GW2_407, {period("2025"), lastExpiry("31.02.2024")}, {}, {0}},
    });
}

// The run's current date is 15 March 2024.
TEST(NiHousingReductions, LandRegisterApplication) {
    // GW2_409 reports dates strictly after the current day, so today passes and tomorrow does not.
    // GW2_408 needs reason 2, period 2023 and kind 4 together with an absent date. The cases after
    // the first hint change or drop one of these at a time: period 2022, reason 1, kind 3, no
    // period, and finally the date supplied. The closing case repeats the values of the hint with
    // a trailing 0 and expects nothing.
    const std::set<std::string> ids{"GW2_408", "GW2_409"};
    const Value flat = kindOfPlot("4");
    // The first two cases depend on the fixed current date. Were the run one day later, 16.03.2024
    // would no longer lie in the future.
    expectCases({
        {"today", {applicationDate("15.03.2024")}, ids, {}},
        {"tomorrow", {applicationDate("16.03.2024")}, ids, {error("GW2_409", "E7421725", {1, 1, 1}, k409)}},
        {"a later assessment of a flat for 2023 without date",
         {reason("2"), period("2023"), flat},
         ids,
         {hint("GW2_408", "E7421725", {1, 1, 1}, k408)}},
        {"for 2022", {reason("2"), period("2022"), flat}, ids, {}},
        {"a main assessment", {reason("1"), period("2023"), flat}, ids, {}},
        {"a rented plot", {reason("2"), period("2023"), kindOfPlot("3")}, ids, {}},
        {"no period", {reason("2"), flat}, ids, {}},
        {"with the date", {reason("2"), period("2023"), flat, applicationDate("01.03.2023")}, ids, {}},
        {"errors only", {reason("2"), period("2023"), flat}, ids, {}, 0},
    });
    expectStoreCases({{"31.02.2024", &ni::mvk_GW2_409, {applicationDate("31.02.2024")}, {}}});
}

}  // namespace

}  // namespace NUBO_TU
