// Exemptions and reductions of the Lower Saxony property annex that exclude each other, reductions of an
// undeveloped plot, and reductions of usable areas without the monument condition.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace ni = nubo_grundsteuerni_2;
using namespace nigw2test;

// Feeds small sets of annex field values to the rules on exemptions and reductions and compares
// the messages they give with the expected ones. The string constants hold the expected texts,
// reducedPart and the shared values supply the input, and with joins them. Each table row pairs
// such an input with rule ids and the messages to expect, built by error or hint from rule id,
// field, index path and text; an empty list expects silence. The last table passes a rule function
// to expectStoreCases, so that one rule runs by itself on the given values.
const std::string k201 =
    "Sie haben sowohl eine Angabe zu einer Grundsteuerbefreiung des gesamten Grundbesitzes als auch eine "
    "Angabe zur Verwendung eines räumlich nicht abgrenzbaren Teils des Grundbesitzes für steuerbefreite "
    "Zwecke gemacht. Dies ist nicht zulässig. Berichtigen Sie bitte Ihre Angaben.";
const std::string k202 =
    "Sie haben sowohl eine Angabe zu einer Grundsteuerbefreiung des gesamten Grundbesitzes als auch Angaben "
    "zu einer Grundsteuerermäßigung gemacht. Bei einer Grundsteuerbefreiung des gesamten Grundbesitzes ist "
    "keine Grundsteuerermäßigung möglich. Berichtigen Sie bitte Ihre Angaben.";
const std::string k203 =
    "Sie haben sowohl eine Angabe zu einer Grundsteuerbefreiung des gesamten Grundbesitzes als auch Angaben "
    "zu einer Grundsteuerbefreiung bei den einzelnen Flurstücken/Gebäuden gemacht. Bei einer "
    "Grundsteuerbefreiung des gesamten Grundbesitzes sind keine Angaben zur Steuerbefreiung bei den "
    "einzelnen Flurstücken/Gebäuden zulässig. Berichtigen Sie bitte Ihre Angaben.";
const std::string k204 =
    "Sie haben sowohl Angaben zu steuerbefreiten Flächen einzelner Flurstücke/Gebäude als auch eine Angabe "
    "zur Verwendung eines räumlich nicht abgrenzbaren Teils des Grundbesitzes für steuerbefreite Zwecke "
    "gemacht. Dies ist nicht zulässig. Berichtigen Sie bitte Ihre Angaben.";
const std::string k205 =
    "Sie haben sowohl eine Angabe zur einheitlichen Grundsteuerermäßigung aller Gebäude / Gebäudeteile als "
    "auch Angaben zu einer nicht einheitlichen Grundsteuerermäßigung bei den einzelnen Gebäuden gemacht. "
    "Beide Angaben sind gleichzeitig nicht möglich. Berichtigen Sie bitte Ihre Angaben.";
const std::string k206 =
    "Sie haben Angaben zur einheitlichen Grundsteuerermäßigung aller Gebäude / Gebäudeteile gemacht, als Art "
    "der wirtschaftlichen Einheit wurde auf dem Hauptvordruck aber ein unbebautes Grundstück erklärt. Eine "
    "Grundsteuerermäßigung kommt nur bei bebauten Grundstücken in Betracht. Berichtigen Sie bitte Ihre "
    "Angaben.";
const std::string k207 =
    "Sie haben im Abschnitt \"Zusätzliche Angaben bei Grundsteuerermäßigung\" Angaben zur Wohnraumförderung "
    "gemacht, als Art der wirtschaftlichen Einheit wurde auf dem Hauptvordruck aber ein unbebautes "
    "Grundstück erklärt. Eine Grundsteuerermäßigung kommt nur bei bebauten Grundstücken in Betracht. "
    "Berichtigen Sie bitte Ihre Angaben.";
const std::string k208 =
    "Sie haben im Abschnitt \"Zusätzliche Angaben bei Grundsteuerermäßigung\" Angaben zur "
    "Wohnungsbaugesellschaften, Genossenschaften und Vereinen gemacht, als Art der wirtschaftlichen Einheit "
    "wurde auf dem Hauptvordruck aber ein unbebautes Grundstück erklärt. Eine Grundsteuerermäßigung kommt "
    "nur bei bebauten Grundstücken in Betracht. Berichtigen Sie bitte Ihre Angaben.";
// Expected from two rules: as a hint from GW2_1701 on the uniform reduction and as an error from
// GW2_209 on a single building part.
const std::string k1701 =
    "Nutzflächen werden nur ermäßigt, wenn sie Teil eines Baudenkmals sind. Überprüfen und berichtigen Sie "
    "bitte Ihre Angaben.";

// The T1 text belongs to an error and the T2 text to a hint, so the two are not interchangeable
// although their wording nearly agrees.
const std::string k601T1 =
    "Angaben zur Herrichtung für steuerbefreite Zwecke und gleichzeitig Angaben zu vollständiger "
    "Steuerbefreiung oder vollständiger Ermäßigung schließen sich gegenseitig aus. Berichtigen Sie bitte "
    "Ihre Angaben.";
const std::string k601T2 =
    "Angaben zur Herrichtung für steuerbefreite Zwecke und gleichzeitig Angaben zu vollständiger Ermäßigung "
    "schließen sich gegenseitig aus. Berichtigen Sie bitte Ihre Angaben.";
const std::string k602 =
    "Es liegen gleichzeitig Angaben zur Herrichtung für steuerbefreite Zwecke und Angaben zu teilweiser "
    "Ermäßigung vor. Beachten Sie bitte, dass nur steuerpflichtige Gebäude / Gebäudeteile ermäßigt werden "
    "können. Prüfen Sie bitte Ihre Angaben.";
const std::string k603 =
    "Es liegen gleichzeitig Angaben zur Herrichtung für steuerbefreite Zwecke und Angaben zu teilweiser "
    "Steuerbefreiung vor. Beachten Sie bitte, dass die Flächen, die für steuerbefreite Zwecke hergerichtet "
    "werden, nicht zusätzlich als steuerbefreite Flächen erklärt werden dürfen.";

// These three values stand at the path {1, 1, 1, 1}, which names no building, part or parcel, and
// the messages about them are expected at that same path.
const Value kWhole = v("E7401362", {1, 1, 1, 1}, "01");
const Value kNotSeparable = v("E7441101", {1, 1, 1, 1}, "01");
const Value kUniformReduction = v("E7440401", {1, 1, 1, 1}, "03");
// Builds part p of building w with a usable area and its reduction code. The building's field
// E7423611 comes along on every call, so two parts of one building repeat it with the same text.
// The code matters to GW2_209, which reports 03 and 01 but not 12; the tables for the other rules
// use 12.
Values reducedPart(int w, int p, const std::string& code, const std::string& usable = "40") {
    return {building("E7423611", w, "Haus"), buildingPart("E7445502", w, p, "Laden"),
            buildingPart("E7422002", w, p, usable), buildingPart("E7422003", w, p, code)};
}
// Takes the first list by value, so a shared list such as sections keeps its content, and calls
// can be nested to join three lists.
Values with(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The messages are expected at the property-wide declaration, not at the entry that contradicts
// it: a reduced part of building 3 and a land part of parcel 2 in block 5 both lead to {1, 1, 1,
// 1} on E7401362.
TEST(NiExclusions, ExemptionsAndReductionsApart) {
    const std::set<std::string> ids{"GW2_201", "GW2_202", "GW2_203", "GW2_204", "GW2_205"};
    const std::vector<int> at{1, 1, 1, 1};
    // In the case with a uniform reduction and reduced parts in buildings 1 and 2, three entries
    // contradict kWhole, yet GW2_202 is expected once. GW2_205 joins it because the uniform
    // reduction also meets the parts. The cases with a lone declaration make sure that neither is
    // reported without a counterpart.
    expectCases({
        {"whole and not separable", {kWhole, kNotSeparable}, ids, {error("GW2_201", "E7401362", at, k201)}},
        {"whole alone", {kWhole}, ids, {}},
        {"whole with a reduced part of building 3",
         with({kWhole}, reducedPart(3, 1, "12")),
         ids,
         {error("GW2_202", "E7401362", at, k202)}},
        {"whole with a uniform reduction and reduced parts",
         with(with({kWhole, kUniformReduction}, reducedPart(1, 1, "12")), reducedPart(2, 4, "12")),
         ids,
         {error("GW2_202", "E7401362", at, k202), error("GW2_205", "E7440401", at, k205)}},
        {"whole with a developed land part of parcel 2 of block 5",
         {kWhole, municipality(5, "Achim, Stadt"), landPart("E7440506", 5, 2, 1, "Hof"),
          landPart("E7440507", 5, 2, 1, "20")},
         ids,
         {error("GW2_203", "E7401362", at, k203)}},
        {"not separable with an exempt building part",
         {kNotSeparable, building("E7423611", 1, "Haus"), buildingPart("E7440801", 1, 1, "Kapelle")},
         ids,
         {error("GW2_204", "E7441101", at, k204)}},
        {"a uniform reduction alone", {kUniformReduction}, ids, {}},
    });
}

// The input sets E7441801, while the messages are expected on E7441701, at a path of three
// indices. Severity depends on the counterpart: a full exemption gives an error, the reductions
// and the partly exempt building give hints.
TEST(NiExclusions, PreparationForExemptPurposes) {
    const std::set<std::string> ids{"GW2_601_T1_nubo", "GW2_601_T2_nubo", "GW2_602", "GW2_603"};
    const Value preparation = v("E7441801", {1, 1, 1}, "01");
    const std::vector<int> at{1, 1, 1};
    Values tenRows{preparation};
    // Spreads ten parts over three buildings: r = 0, 1, 2 give part 1 of buildings 1, 2, 3, r = 3
    // gives part 2 of building 1, and r = 9 gives part 4 of building 1. The table expects a single
    // GW2_602 for all ten.
    for (int r = 0; r < 10; ++r)
        for (const Value& x : reducedPart(r % 3 + 1, r / 3 + 1, "12"))
            tenRows.push_back(x);
    // The first case combines declarations that exclude each other, but without the preparation
    // these four rules stay silent. With both exemptions present GW2_601_T1_nubo is expected once,
    // not once per exemption. The last case uses building 7 with no buildings before it, so a gap
    // in the numbering must not hide the exempt part.
    expectCases({
        {"no preparation", {kWhole, kNotSeparable, kUniformReduction}, ids, {}},
        {"with the whole and the not separable exemption",
         {preparation, kWhole, kNotSeparable},
         ids,
         {error("GW2_601_T1_nubo", "E7441701", at, k601T1)}},
        {"with a uniform reduction",
         {preparation, kUniformReduction},
         ids,
         {hint("GW2_601_T2_nubo", "E7441701", at, k601T2)}},
        {"with ten reduced parts of three buildings", tenRows, ids, {hint("GW2_602", "E7441701", at, k602)}},
        {"with an exempt part of the last building",
         {preparation, building("E7423611", 7, "Haus"), buildingPart("E7440801", 7, 1, "Kapelle")},
         ids,
         {hint("GW2_603", "E7441701", at, k603)}},
    });
}

TEST(NiExclusions, ReductionsOfAnUndevelopedPlot) {
    const std::set<std::string> ids{"GW2_206", "GW2_207", "GW2_208"};
    // One entry for each of the three rules, so an undeveloped plot gives three errors at once,
    // each on its own field.
    const Values sections{kUniformReduction, v("E7443501", {1, 1, 1, 1}, "31.12.2030"),
                          v("E7443701", {1, 1, 1, 1}, "3")};
    // Only the kind "1" makes the rules report. With "2", "3" or no kind at all the same entries
    // pass, so a missing kind must not be treated as undeveloped.
    expectCases({
        {"undeveloped",
         with({unit("1")}, sections),
         ids,
         {error("GW2_206", "E7440401", {1, 1, 1, 1}, k206), error("GW2_207", "E7443501", {1, 1, 1, 1}, k207),
          error("GW2_208", "E7443701", {1, 1, 1, 1}, k208)}},
        {"developed", with({unit("2")}, sections), ids, {}},
        {"agriculture", with({unit("3")}, sections), ids, {}},
        {"no kind", sections, ids, {}},
    });
}

// GW2_1701 sets the uniform code against usable areas of buildings (E7423616), GW2_209 looks at
// the code and the usable area of the same building part.
TEST(NiExclusions, UsableAreasWithoutTheMonumentCondition) {
    const std::set<std::string> ids{"GW2_1701", "GW2_209"};
    // Stands in building 2, so the rule has to look beyond the first building to find it.
    const Value usable = building("E7423616", 2, "50");
    auto uniform = [](const std::string& code) { return v("E7440401", {1, 1, 1, 1}, code); };
    // The two offending rows show how the path is read: part 2 of building 1 is {1, 1, 1, 2, 1}
    // and part 1 of building 2 is {1, 1, 2, 1, 1}. The case "errors only" repeats the input of the
    // first case with a closing 0 and expects no message, because GW2_1701 is a hint.
    expectCases({
        {"01 with a usable area",
         {uniform("01"), usable},
         ids,
         {hint("GW2_1701", "E7440401", {1, 1, 1, 1}, k1701)}},
        {"02 with a usable area", {uniform("02"), usable}, ids, {}},
        {"07 with a usable area", {uniform("07"), usable}, ids, {}},
        {"19 with a usable area", {uniform("19"), usable}, ids, {}},
        {"01 with living areas only", {uniform("01"), building("E7423615", 1, "80")}, ids, {}},
        {"a reduced usable area under 03",
         reducedPart(1, 1, "03"),
         ids,
         {error("GW2_209", "E7422002", {1, 1, 1, 1, 1}, k1701)}},
        {"a reduced usable area under 12", reducedPart(1, 1, "12"), ids, {}},
        {"two offending rows under two buildings",
         with(reducedPart(1, 2, "03"), reducedPart(2, 1, "01")),
         ids,
         {error("GW2_209", "E7422002", {1, 1, 1, 2, 1}, k1701),
          error("GW2_209", "E7422002", {1, 1, 2, 1, 1}, k1701)}},
        {"errors only", {uniform("01"), usable}, ids, {}, 0},
    });
    // A code without its leading zero is refused by the formal check: on the rules alone.
    expectStoreCases({
        {"2 is not 02",
         &ni::mvk_GW2_1701_BY_NI,
         {uniform("2"), usable},
         {hint("GW2_1701", "E7440401", {1, 1, 1, 1}, k1701)}},
        {"a reduction without usable area",
         &ni::mvk_GW2_209_BY_NI,
         {buildingPart("E7422003", 1, 1, "03"), buildingPart("E7422001", 1, 1, "40")},
         {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
