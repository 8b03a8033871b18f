// Property annex GW2: exemptions, reductions and the preparation for exempt purposes that exclude each other,
// reductions of an undeveloped plot, and reductions of usable areas without the monument condition.
// Templates; each rule is a row of data.

#include <string>
#include <vector>

#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// The reduction numbers whose conditions include the monument condition.
const std::vector<std::string> kMonumentReductions{"02", "07", "12", "13", "14",
                                                   "15", "16", "17", "18", "19"};

// A section S declared together with one of the sections or rows R (isContainerFilled(S), then
// isContainerFilled(R) for a single section or isAnyContainerFilled(R)), once at the anchor of the space.
struct Exclusion {
    // Its id is the key by which exclusion finds the row; the field named in it is where the
    // message appears.
    RuleDef def;
    // Points to a shared space that the row does not own. It has to fit the depth of section: rows
    // with "@-2@1@1@1" use kOnceBelow, those with "@-2@1@1" use kOnce.
    const Space* space;
    // Kept as text and turned into a reference when the rule runs.
    const char* section;
    // Not the same as having one entry in excluded. GW2_205 has a single text but sets false,
    // because that text spans many rows (1..99999 and 1..99) and one filled row is enough. True is
    // for a text that names exactly one section, as in GW2_201.
    bool single;
    // Alternatives: with single set to false, one filled entry is enough for the conflict.
    std::vector<const char*> excluded;
};

// Stops after "als auch " so that the row's own text completes the sentence, beginning in lower
// case.
#define NUBO_WHOLE_EXEMPTION \
    "Sie haben sowohl eine Angabe zu einer Grundsteuerbefreiung des gesamten Grundbesitzes als auch "
// Expands to three list elements separated by commas, not to one string, so it fits only inside an
// initializer list. They are the exempt parts of undeveloped parcels, of developed parcels and of
// buildings, each with index ranges over the rows. GW2_203, GW2_204 and GW2_603 share them, so a
// change here alters those three rules.
#define NUBO_PARTS_EXEMPT                                             \
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/"     \
    "Unbebautes_Grundstueck@-2@1@1@1..99999@1@1..99999@1..99",        \
        "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/" \
        "Bebautes_Grundstueck@-2@1@1@1..99999@1@1..99999@1..99",      \
        "/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar@-2@1@1@1..99999@1..99"

// Whether a conflict blocks or merely warns is set by the severity of the row: GW2_601_T1_nubo is
// an error against the two exemption sections, GW2_601_T2_nubo a hint against the overall
// reduction. A new row also needs its own mvk_ function below that passes the same id.
const Exclusion kExclusions[] = {
    {{"GW2_201", "/GW2/Ang_Befreiung/Gesamt/GW2_201", kError, "E7401362",
      NUBO_WHOLE_EXEMPTION
      "eine Angabe zur Verwendung eines räumlich nicht abgrenzbaren Teils des Grundbesitzes "
      "für steuerbefreite Zwecke gemacht. Dies ist nicht zulässig. Berichtigen Sie bitte Ihre "
      "Angaben."},
     &gw2::kOnceBelow,
     "/GW2/Ang_Befreiung/Gesamt@-2@1@1@1",
     true,
     {"/GW2/Ang_Befreiung/Nicht_abgrenzbar@-2@1@1@1"}},
    {{"GW2_202", "/GW2/Ang_Befreiung/Gesamt/GW2_202", kError, "E7401362",
      NUBO_WHOLE_EXEMPTION
      "Angaben zu einer Grundsteuerermäßigung gemacht. Bei einer Grundsteuerbefreiung des "
      "gesamten Grundbesitzes ist keine Grundsteuerermäßigung möglich. Berichtigen Sie bitte "
      "Ihre Angaben."},
     &gw2::kOnceBelow,
     "/GW2/Ang_Befreiung/Gesamt@-2@1@1@1",
     false,
     {"/GW2/Ermaessigung/Gesamt@-2@1@1@1",
      "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung@-2@1@1@1..99999@1..99"}},
    {{"GW2_203", "/GW2/Ang_Befreiung/Gesamt/GW2_203", kError, "E7401362",
      NUBO_WHOLE_EXEMPTION
      "Angaben zu einer Grundsteuerbefreiung bei den einzelnen Flurstücken/Gebäuden gemacht. "
      "Bei einer Grundsteuerbefreiung des gesamten Grundbesitzes sind keine Angaben zur "
      "Steuerbefreiung bei den einzelnen Flurstücken/Gebäuden zulässig. Berichtigen Sie bitte "
      "Ihre Angaben."},
     &gw2::kOnceBelow,
     "/GW2/Ang_Befreiung/Gesamt@-2@1@1@1",
     false,
     {NUBO_PARTS_EXEMPT}},
    {{"GW2_204", "/GW2/Ang_Befreiung/Nicht_abgrenzbar/GW2_204", kError, "E7441101",
      "Sie haben sowohl Angaben zu steuerbefreiten Flächen einzelner Flurstücke/Gebäude als auch eine Angabe "
      "zur "
      "Verwendung eines räumlich nicht abgrenzbaren Teils des Grundbesitzes für steuerbefreite Zwecke "
      "gemacht. "
      "Dies ist nicht zulässig. Berichtigen Sie bitte Ihre Angaben."},
     &gw2::kOnceBelow,
     "/GW2/Ang_Befreiung/Nicht_abgrenzbar@-2@1@1@1",
     false,
     {NUBO_PARTS_EXEMPT}},
    {{"GW2_205", "/GW2/Ermaessigung/Gesamt/GW2_205", kError, "E7440401",
      "Sie haben sowohl eine Angabe zur einheitlichen Grundsteuerermäßigung aller Gebäude / Gebäudeteile als "
      "auch Angaben zu einer nicht einheitlichen Grundsteuerermäßigung bei den einzelnen Gebäuden gemacht. "
      "Beide Angaben sind gleichzeitig nicht möglich. Berichtigen Sie bitte Ihre Angaben."},
     &gw2::kOnceBelow,
     "/GW2/Ermaessigung/Gesamt@-2@1@1@1",
     false,
     {"/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung@-2@1@1@1..99999@1..99"}},
    {{"GW2_601_T1_nubo", "/GW2/Herrichtung_Beguenstigt/GW2_601_T1_nubo", kError, "E7441701",
      "Angaben zur Herrichtung für steuerbefreite Zwecke und gleichzeitig Angaben zu vollständiger "
      "Steuerbefreiung oder vollständiger Ermäßigung schließen sich gegenseitig aus. Berichtigen Sie bitte "
      "Ihre "
      "Angaben."},
     &gw2::kOnce,
     "/GW2/Herrichtung_Beguenstigt@-2@1@1",
     false,
     {"/GW2/Ang_Befreiung/Gesamt@-2@1@1@1", "/GW2/Ang_Befreiung/Nicht_abgrenzbar@-2@1@1@1"}},
    {{"GW2_601_T2_nubo", "/GW2/Herrichtung_Beguenstigt/GW2_601_T2_nubo", kHint, "E7441701",
      "Angaben zur Herrichtung für steuerbefreite Zwecke und gleichzeitig Angaben zu vollständiger "
      "Ermäßigung "
      "schließen sich gegenseitig aus. Berichtigen Sie bitte Ihre Angaben."},
     &gw2::kOnce,
     "/GW2/Herrichtung_Beguenstigt@-2@1@1",
     true,
     {"/GW2/Ermaessigung/Gesamt@-2@1@1@1"}},
    {{"GW2_602", "/GW2/Herrichtung_Beguenstigt/GW2_602", kHint, "E7441701",
      "Es liegen gleichzeitig Angaben zur Herrichtung für steuerbefreite Zwecke und Angaben zu teilweiser "
      "Ermäßigung vor. Beachten Sie bitte, dass nur steuerpflichtige Gebäude / Gebäudeteile ermäßigt werden "
      "können. Prüfen Sie bitte Ihre Angaben."},
     &gw2::kOnce,
     "/GW2/Herrichtung_Beguenstigt@-2@1@1",
     false,
     {"/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung@-2@1@1@1..99999@1..99"}},
    {{"GW2_603", "/GW2/Herrichtung_Beguenstigt/GW2_603", kHint, "E7441701",
      "Es liegen gleichzeitig Angaben zur Herrichtung für steuerbefreite Zwecke und Angaben zu teilweiser "
      "Steuerbefreiung vor. Beachten Sie bitte, dass die Flächen, die für steuerbefreite Zwecke hergerichtet "
      "werden, nicht zusätzlich als steuerbefreite Flächen erklärt werden dürfen."},
     &gw2::kOnce,
     "/GW2/Herrichtung_Beguenstigt@-2@1@1",
     false,
     {NUBO_PARTS_EXEMPT}},
};

#undef NUBO_PARTS_EXEMPT
#undef NUBO_WHOLE_EXEMPTION

// Runs the row named by id: it turns the row's texts into references and reports when the section
// and an excluded one are filled together. For GW2_203 that means one section against three
// references; if just the building part is filled, the error is already due.
void exclusion(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const Exclusion& r = familyMember(kExclusions, id);
    // Deliberately not static, unlike the lists in the single rules: the function serves several
    // ids, and a static would keep the section of whichever rule ran first.
    const FieldReferences section{nubo::forms::ref(r.section)};
    FieldReferences excluded;
    // Keeps the texts in one list, so that a single call below can test them together.
    for (const char* text : r.excluded)
        excluded.push_back(nubo::forms::ref(text));
    // The lambda refers to r, section and excluded on this stack frame, so it may run only before
    // this function returns.
    runStraight(c, outer, r.def, *r.space, [&](Eval& x) {
        // Both arms pass through erased so that the conditional operator has one result type.
        return containerFilled(x, section) &&
               (r.single ? erased(x.isContainerFilled(excluded)) : erased(x.isAnyContainerFilled(excluded)));
    });
}

// A section S of a reduction declared for an undeveloped plot: isContainerFilled(S) and isFilled(E7401310)
// and E7401310 == "1".
struct ReductionSection {
    // Unlike Exclusion this type has no space of its own, since its rules run at kOnceBelow
    // without exception.
    RuleDef def;
    // Names one section without index ranges, so the plain containerFilled test is enough.
    const char* section;
};

// Begins with a space and continues a sentence, so a row places it directly after its noun.
#define NUBO_UNDEVELOPED                                                                                        \
    " gemacht, als Art der wirtschaftlichen Einheit wurde auf dem Hauptvordruck aber ein unbebautes "           \
    "Grundstück "                                                                                              \
    "erklärt. Eine Grundsteuerermäßigung kommt nur bei bebauten Grundstücken in Betracht. Berichtigen Sie " \
    "bitte "                                                                                                    \
    "Ihre Angaben."
// Ends with "zur ", so the text that follows has to fit that article.
#define NUBO_SUPPLEMENT \
    "Sie haben im Abschnitt \"Zusätzliche Angaben bei Grundsteuerermäßigung\" Angaben zur "

// The rows differ in section, reported field and wording; the condition on the kind of unit is the
// same and sits in reductionSection.
const ReductionSection kReductionSections[] = {
    {{"GW2_206", "/GW2/Ermaessigung/Gesamt/GW2_206", kError, "E7440401",
      "Sie haben Angaben zur einheitlichen Grundsteuerermäßigung aller Gebäude / "
      "Gebäudeteile" NUBO_UNDEVELOPED},
     "/GW2/Ermaessigung/Gesamt@-2@1@1@1"},
    {{"GW2_207", "/GW2/Zusatz_Angaben/Wohnraum/GW2_207", kError, "E7443501",
      NUBO_SUPPLEMENT "Wohnraumförderung" NUBO_UNDEVELOPED},
     "/GW2/Zusatz_Angaben/Wohnraum@-2@1@1@1"},
    {{"GW2_208", "/GW2/Zusatz_Angaben/Wohnbaugesellschaft/GW2_208", kError, "E7443701",
      NUBO_SUPPLEMENT "Wohnungsbaugesellschaften, Genossenschaften und Vereinen" NUBO_UNDEVELOPED},
     "/GW2/Zusatz_Angaben/Wohnbaugesellschaft@-2@1@1@1"},
};

#undef NUBO_SUPPLEMENT
#undef NUBO_UNDEVELOPED

// Combines the section of the chosen row with the kind of unit from the main form, which is the
// same for the three rules.
void reductionSection(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const ReductionSection& r = familyMember(kReductionSections, id);
    // Depends on the row, so it is rebuilt per call and must not become static.
    const FieldReferences section{nubo::forms::ref(r.section)};
    runStraight(c, outer, r.def, gw2::kOnceBelow, [&](Eval& x) {
        // The kind must be entered before it is judged: with "1", undeveloped plot, a filled
        // section is an error; with another kind or none this rule is silent.
        return containerFilled(x, section) && filled(x, gw2::unitKinds()) && x.str(gw2::unitKind()) == "1";
    });
}

// Shared by the hint GW2_1701 and the error GW2_209, so the text has to suit both severities.
const char* const kWithoutMonument =
    "Nutzflächen werden nur ermäßigt, wenn sie Teil eines Baudenkmals sind. Überprüfen und berichtigen Sie "
    "bitte "
    "Ihre Angaben.";

}  // namespace

// Compares two sections that occur once each, hence the row with single set to true.
void mvk_GW2_201(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    exclusion(c, outer, "GW2_201");
}

// Covers both forms of reduction, the overall one and that of single buildings; one of them is
// enough.
void mvk_GW2_202(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    exclusion(c, outer, "GW2_202");
}

void mvk_GW2_203(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    exclusion(c, outer, "GW2_203");
}

// Uses the same list of exempt parts as GW2_203, but against the exemption of a part that cannot
// be separated.
void mvk_GW2_204(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    exclusion(c, outer, "GW2_204");
}

// Two reductions exclude each other here; GW2_202 sets both of them against the full exemption.
void mvk_GW2_205(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    exclusion(c, outer, "GW2_205");
}

void mvk_GW2_601_T1_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    exclusion(c, outer, "GW2_601_T1_nubo");
}

// A separate rule from T1 because a rule has one severity, and this conflict is only a hint.
void mvk_GW2_601_T2_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    exclusion(c, outer, "GW2_601_T2_nubo");
}

void mvk_GW2_602(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    exclusion(c, outer, "GW2_602");
}

// The same parts that are an error beside a full exemption in GW2_203 lead to a hint here, since
// preparation and partial exemption may concern different areas.
void mvk_GW2_603(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    exclusion(c, outer, "GW2_603");
}

// Reports a reduction for all buildings on a plot declared undeveloped; GW2_207 and GW2_208 do the
// same for the supplementary entries.
void mvk_GW2_206(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    reductionSection(c, outer, "GW2_206");
}

void mvk_GW2_207(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    reductionSection(c, outer, "GW2_207");
}

void mvk_GW2_208(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    reductionSection(c, outer, "GW2_208");
}

// Sets the one overall reduction against the usable areas of the whole annex, whereas GW2_209
// compares fields within one reduction row.
void mvk_GW2_1701_BY_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_1701", "/GW2/Ermaessigung/Gesamt/GW2_1701_BY_NI", kHint, "E7440401",
                             kWithoutMonument};
    // Needed singly for isNoneOf and in a list for filled; the list is built from it, so it has to
    // be declared first.
    static const FieldReference reduction = nubo::forms::ref("E7440401@-2@1@1@1@1");
    static const FieldReferences reductions{reduction};
    // Spans the building rows, so one usable area in any of them is enough.
    static const FieldReferences usableAreas{nubo::forms::ref("E7423616@-2@1@1@1..99999@1")};
    runStraight(c, outer, def, gw2::kOnceBelow, [](Eval& x) {
        // With a usable area entered, reduction "01" gives the hint because it is not in
        // kMonumentReductions, while "07" is listed and passes. Without a reduction the first test
        // fails and nothing is reported.
        return filled(x, reductions) && anyFilled(x, usableAreas) &&
               x.isNoneOf(reduction, kMonumentReductions);
    });
}

void mvk_GW2_209_BY_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_209", "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung/GW2_209_BY_NI", kError,
                             "E7422002", kWithoutMonument};
    // Taken from the section of the visited row, so an area is judged by its own reduction and not
    // by that of a neighbouring row.
    static const FieldReference reduction = nubo::forms::ref(gw2::kTeilErmaessigung.field("E7422003"));
    static const FieldReferences reducedUsable{nubo::forms::ref(gw2::kTeilErmaessigung.field("E7422002")),
                                               reduction};
    // Both fields of the row must be filled: an area with reduction "03" is an error, with "12" it
    // passes, and an area without a reduction number is not reported here.
    runStraight(c, outer, def, gw2::kTeilErmaessigung.space, [](Eval& x) {
        return filled(x, reducedUsable) && x.isNoneOf(reduction, kMonumentReductions);
    });
}

}  // namespace nubo_grundsteuerni_2
