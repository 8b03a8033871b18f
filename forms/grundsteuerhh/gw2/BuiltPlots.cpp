// Property annex GW2, built plots with a delimitable exempt part of their land: no such rows for an unbuilt
// plot, the hints on the rows, each row's taxable and exempt part complete, and an exemption of the whole
// property, of a part that cannot be delimited or a preparation for exempt purposes against single exemption
// entries. The completeness and the
// exclusivity rules are rows of data.

#include "frame/ConjunctRows.h"
#include "frame/PresentWalks.h"
#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw2/Sections.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using gw2::kBebautRow;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// Joins adjacent string literals at compile time, so the argument has to be a literal:
// NUBO_PATH("GW2_1331") ends in "Bebautes_Grundstueck/GW2_1331". A variable holding the id would
// not compile.
#define NUBO_PATH(id) "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Bebautes_Grundstueck/" id

// The row's given fields (all of them, or any) and the anchor field empty; four messages separate their
// sentences by a no-break space.
const ConjunctRule kCompleteRows[] = {
    {{"GW2_1331", NUBO_PATH("GW2_1331"), kError, "E7440506",
      "Sie haben Angaben zur ausschließlich steuerpflichtigen Fläche des Grund und Bodens in m² "
      "getätigt.\u00a0Bitte geben Sie auch die Bezeichnung / Verwendungsweise für die ausschließlich "
      "steuerpflichtige Fläche des Grund und Bodens an."},
     {filled({"E7440507"}), empty({"E7440506"})}},
    {{"GW2_1332", NUBO_PATH("GW2_1332"), kError, "E7440507",
      "Sie haben Angaben zur Bezeichnung / Verwendungsweise für die ausschließlich steuerpflichtige Fläche "
      "des Grund und Bodens getätigt. Bitte geben Sie auch die ausschließlich steuerpflichtige Fläche des "
      "Grund und Bodens in m² an."},
     {filled({"E7440506"}), empty({"E7440507"})}},
    {{"GW2_1333", NUBO_PATH("GW2_1333"), kError, "E7440508",
      "Sie haben Angaben zur ausschließlich steuerbefreiten Fläche des Grund und Bodens in m² bzw. zur "
      "Steuerbefreiung getätigt.\u00a0Bitte geben Sie auch die Bezeichnung / Verwendungsweise der "
      "ausschließlich steuerbefreiten Fläche des Grund und Bodens an."},
     {anyFilled({"E7440509", "E7440510"}), empty({"E7440508"})}},
    {{"GW2_1334", NUBO_PATH("GW2_1334"), kError, "E7440509",
      "Sie haben Angaben zur Bezeichnung / Verwendungsweise der ausschließlich steuerbefreiten Fläche des "
      "Grund und Bodens bzw. zur Steuerbefreiung getätigt.\u00a0Bitte geben Sie auch die ausschließlich "
      "steuerbefreite Fläche des Grund und Bodens in m² an."},
     {anyFilled({"E7440508", "E7440510"}), empty({"E7440509"})}},
    {{"GW2_1335", NUBO_PATH("GW2_1335"), kError, "E7440510",
      "Sie haben Angaben zur Bezeichnung / Verwendungsweise der ausschließlich steuerbefreiten Fläche des "
      "Grund und Bodens bzw. zur ausschließlich steuerbefreiten Fläche des Grund und Bodens in m² "
      "getätigt.\u00a0Bitte geben Sie auch die Steuerbefreiung an."},
     {anyFilled({"E7440508", "E7440509"}), empty({"E7440510"})}},
};

// Runs one completeness rule over the built rows. The taxable part is a pair, so one missing field
// gives one message. The exempt part is a group of three: if just E7440508 is filled, both
// GW2_1334 and GW2_1335 hold; if two are filled, one rule names the third. A part left wholly
// empty meets none of the rules.
void completeRow(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    runConjunctRule(c, outer, kBebautRow, familyMember(kCompleteRows, id));
}

// A container present beside a single exemption entry, once at the container's anchor.
struct WholeExemption {
    // The field named here is where the message is attached; the condition itself does not read it
    // from here.
    RuleDef def;
    // Has to match the depth of the container: kOnceBelow goes with the four indices of the two
    // Ang_Befreiung groups, kOnce with the three of Herrichtung_Beguenstigt.
    const Space* space;
    // A full reference with its indices, not a bare path, because it is handed to ref() unchanged.
    const char* container;
};

// The first two rows are errors, since their statements exclude single exemption entries. The
// third is a hint: preparation for exempt purposes may stand beside a partial exemption as long as
// the same areas are not declared twice.
const WholeExemption kWholeExemptions[] = {
    {{"GW2_203", "/GW2/Ang_Befreiung/Gesamt/GW2_203", kError, "E7401362",
      "Sie haben sowohl eine Angabe zu einer Grundsteuerbefreiung des gesamten Grundbesitzes als auch "
      "Angaben "
      "zu einer Grundsteuerbefreiung bei den einzelnen Flurstücken/Gebäuden gemacht. Bei einer "
      "Grundsteuerbefreiung des gesamten Grundbesitzes sind keine Angaben zur Steuerbefreiung bei den "
      "einzelnen Flurstücken/Gebäuden zulässig. Berichtigen Sie bitte Ihre Angaben."},
     &gw2::kOnceBelow,
     "/GW2/Ang_Befreiung/Gesamt@-2@1@1@1"},
    {{"GW2_204", "/GW2/Ang_Befreiung/Nicht_abgrenzbar/GW2_204", kError, "E7441101",
      "Sie haben sowohl Angaben zu steuerbefreiten Flächen einzelner Flurstücke/Gebäude als auch eine Angabe "
      "zur Verwendung eines räumlich nicht abgrenzbaren Teils des Grundbesitzes für steuerbefreite Zwecke "
      "gemacht. Dies ist nicht zulässig. Berichtigen Sie bitte Ihre Angaben."},
     &gw2::kOnceBelow,
     "/GW2/Ang_Befreiung/Nicht_abgrenzbar@-2@1@1@1"},
    {{"GW2_603", "/GW2/Herrichtung_Beguenstigt/GW2_603", kHint, "E7441701",
      "Es liegen gleichzeitig Angaben zur Herrichtung für steuerbefreite Zwecke und Angaben zu teilweiser "
      "Steuerbefreiung vor. Beachten Sie bitte, dass die Flächen, die für steuerbefreite Zwecke hergerichtet "
      "werden, nicht zusätzlich als steuerbefreite Flächen erklärt werden dürfen."},
     &gw2::kOnce,
     "/GW2/Herrichtung_Beguenstigt@-2@1@1"},
};

// Shared condition of the three rules: the row's container is filled and at least one of the
// single exemption entries is too. The list of those entries comes from
// gw2::singleExemptionEntries(), so a change there alters all three rules.
void wholeExemption(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const WholeExemption& r = familyMember(kWholeExemptions, id);
    // Deliberately not static like the references in the other rules: it depends on the row, and a
    // static would keep the container of whichever rule ran first for the other two.
    const FieldReferences container{nubo::forms::ref(r.container)};
    runRule(c, outer, r.def, *r.space, [&](Eval& x) {
        return x.isContainerFilled(container) && x.isAnyContainerFilled(gw2::singleExemptionEntries());
    });
}

#define NUBO_ALL_ROWS "@-2@1@1@1@1@1..99999@1..99@1"

}  // namespace

// Evaluated over the space of the built rows, although the kind of unit is a single field outside
// them. Kind "1" with a filled row is reported; kind "2" or an empty kind ends the condition
// before the row is looked at.
void mvk_GW2_1301(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_1301", NUBO_PATH("GW2_1301"), kError, "E7440506",
        "Sie haben als Art der wirtschaftlichen Einheit \"unbebautes Grundstück\" ausgewählt. Bei unbebauten "
        "Grundstücken dürfen keine Angaben zu bebauten Grundstücken mit teilweiser Grundsteuerbefreiung "
        "eines "
        "räumlich abgrenzbaren Teils des Grund und Bodens getätigt werden. Überprüfen Sie bitte Ihre "
        "Angaben. "
        "Sollte das Grundstück bebaut sein, ändern Sie bitte auf dem Hauptvordruck Ihre Angabe unter "
        "\"Angaben "
        "zur Feststellung\" bezüglich der \"Art der wirtschaftlichen Einheit\"."};
    // Written with fixed indices, so the same field is read whichever built row is being tested.
    // unitKinds is built from it and has to follow it.
    static const FieldReference unitKind = nubo::forms::ref("E7401310@-2@1@1@1");
    static const FieldReferences unitKinds{unitKind};
    // Refers to the row as a group, so any content in the row counts and not one particular field.
    static const FieldReferences row{nubo::forms::ref(kBebautRow.group())};
    runRule(c, outer, def, kBebautRow.space, [](Eval& x) {
        return x.isFilled(unitKinds) && x.str(unitKind) == "1" && x.isContainerFilled(row);
    });
}

// Gives general advice once for the whole form and not once per row, hence the anchor at the first
// parcel row and a path that ends above GemarkungFlur instead of using NUBO_PATH.
void mvk_GW2_1321(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_1321", "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GW2_1321", kHint, "E7440506",
        "Sie haben Angaben zu bebauten Grundstücken mit teilweiser Steuerbefreiung eines räumlich "
        "abgrenzbaren "
        "Teils des Grund und Bodens getätigt. Bitte beachten Sie, dass die Angabe in diesem Bereich nicht "
        "für "
        "die Gebäudeflächen gilt. Entsprechende Angaben zum Gebäude/zu Gebäudeteilen sind im Abschnitt "
        "\"Angaben zu Gebäuden/Gebäudeteilen\" zu erklären."};
    // The same five fields as in kCompleteRows; a field added to the built row has to be
    // considered in both places.
    static const FieldReferences rowFields{
        nubo::forms::ref("E7440506" NUBO_ALL_ROWS), nubo::forms::ref("E7440507" NUBO_ALL_ROWS),
        nubo::forms::ref("E7440508" NUBO_ALL_ROWS), nubo::forms::ref("E7440509" NUBO_ALL_ROWS),
        nubo::forms::ref("E7440510" NUBO_ALL_ROWS)};
    // The five references span 5 × 99999 × 99 = 49,499,505 possible positions, so the way this
    // test walks them matters for the running time.
    runRule(c, outer, def, gw2::kOnceFirstParcelRow,
            [](Eval& x) { return isAnyFilledPresent(x, rowFields); });
}

// The two sides need not belong together: a built row on parcel 3 and an exempt part of building 7
// are enough for the hint.
void mvk_GW2_1322(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_1322", "/GW2/GW2_1322", kHint, "E7440506",
        "Sie haben Angaben zur teilweisen Grundsteuerbefreiung nur des Grund und Bodens bei bebauten "
        "Grundstücken und gleichzeitig Angaben zur teilweisen Grundsteuerbefreiung von Gebäuden / "
        "Gebäudeteilen gemacht. Bitte prüfen Sie Ihre Angaben."};
    // A group reference, so it ends with the row index 1..99 and lacks the final 1 that
    // NUBO_ALL_ROWS adds for a field.
    static const FieldReferences builtRows{
        nubo::forms::ref("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/"
                         "Bebautes_Grundstueck@-2@1@1@1@1@1..99999@1..99")};
    static const FieldReferences exemptParts{
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar@-2@1@1@1..99999@1..99")};
    // Anchored at the first parcel row because the message belongs to E7440506, even though half
    // of the condition concerns the buildings.
    runRule(c, outer, def, gw2::kOnceFirstParcelRow,
            [](Eval& x) { return x.isAnyContainerFilled(builtRows) && x.isAnyContainerFilled(exemptParts); });
}

// Area E7440507 without its description E7440506; GW2_1332 is the reverse, so the two never hold
// for the same row.
void mvk_GW2_1331(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    completeRow(c, outer, "GW2_1331");
}

void mvk_GW2_1332(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    completeRow(c, outer, "GW2_1332");
}

// Either the exempt area or the exemption is enough to require the description; both together
// still give one message.
void mvk_GW2_1333(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    completeRow(c, outer, "GW2_1333");
}

void mvk_GW2_1334(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    completeRow(c, outer, "GW2_1334");
}

// Completes the group of three: description or area given, exemption missing.
void mvk_GW2_1335(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    completeRow(c, outer, "GW2_1335");
}

// Differs from GW2_204 only in its row of data: the container, the anchor field, the path and the
// message.
void mvk_GW2_203(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    wholeExemption(c, outer, "GW2_203");
}

void mvk_GW2_204(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    wholeExemption(c, outer, "GW2_204");
}

// Runs through the same condition as the two errors above; its milder severity comes from the row
// alone.
void mvk_GW2_603(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    wholeExemption(c, outer, "GW2_603");
}

#undef NUBO_ALL_ROWS
#undef NUBO_PATH

}  // namespace nubo_grundsteuerhh_2
