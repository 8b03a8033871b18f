// Property annex GW2, parcel rows: the district against the block's municipality, the share of the economic
// unit, the row's mandatory fields, the land register sheet, and the land parts of a developed plot.

#include "frame/PresentWalks.h"
#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Conditions.h"
#include "grundsteuerni/gw2/RowEntries.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using gw2::kGemarkungFlur;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;
using quarinrules_54_0::JUXRationalNumber;

namespace {

// The visited parcel row.
const FieldReferences& parcelRow() {
    // Built once from the group of the section. GW2_215 and GW2_216 test it so that a row left
    // blank is not asked for its fields.
    static const FieldReferences container{nubo::forms::ref(kGemarkungFlur.group())};
    return container;
}
// A field of the visited parcel row.
FieldReference rowField(const char* id) { return nubo::forms::ref(kGemarkungFlur.field(id)); }

// Takes a string literal and puts the path of the parcel rows before it; GW2_1301 passes a longer
// tail, "Bebautes_Grundstueck/GW2_1301", to reach the level below.
#define NUBO_PATH(id) "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/" id
// The part between the dollar signs is a placeholder for the parcel's running number and belongs
// in the message text as it stands.
#define NUBO_AT_NUMBER \
    "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks $index(FlurstueckNr_0).Wert$"
// part has to be a string literal in the genitive, because it follows "Angabe des ":
// NUBO_SHARE("Zählers") ends in "Angabe des Zählers für diesen Bruch."
#define NUBO_SHARE(part)                                                                                       \
    "Der prozentuale Anteil der Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit gehört, ist " \
    "als "                                                                                                     \
    "mathematischer Bruch mit Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des " part            \
    " für diesen Bruch."

// The mandatory fields of a parcel row, each required by its own rule, and its Flur.
const gw2::RowEntries kRowFields[] = {
    {{"GW2_214_Nummer_Flurstueck", NUBO_PATH("GW2_214_Nummer_Flurstueck"), kError, "FlurstueckNr_0",
      "Bei den Angaben zum Grund und Boden wurde die laufende Nummer des Flurstücks nicht angegeben. Bitte "
      "ergänzen Sie die Angabe der laufenden Nummer des Flurstücks."},
     &kGemarkungFlur,
     {"FlurstueckNr_0"}},

    {{"GW2_214_Flurstueckflaeche", NUBO_PATH("GW2_214_Flurstueckflaeche"), kError, "E7423516",
      NUBO_AT_NUMBER " wurde die Fläche des Flurstücks nicht angegeben. Bitte ergänzen Sie die Angabe der "
                     "Fläche des Flurstücks in m²."},
     &kGemarkungFlur,
     {"E7423516"}},

    {{"GW2_214_Gemarkung", NUBO_PATH("GW2_214_Gemarkung"), kError, "E7423511",
      NUBO_AT_NUMBER " wurde die Gemarkung nicht angegeben. Bitte ergänzen Sie die Angabe der Gemarkung."},
     &kGemarkungFlur,
     {"E7423511"}},

    {{"GW2_214_Flurstueck_Zaehler", NUBO_PATH("GW2_214_Flurstueck_Zaehler"), kError, "E7423514",
      NUBO_AT_NUMBER " wurde der Flurstück: Zähler nicht angegeben. Bitte ergänzen Sie die Angabe des "
                     "Flurstück: Zählers."},
     &kGemarkungFlur,
     {"E7423514"}},

    {{"GW2_214_Anteil_Zaehler", NUBO_PATH("GW2_214_Anteil_Zaehler"), kError, "E7423517",
      NUBO_AT_NUMBER " wurde der Zähler des Anteils des Flurstücks, der zur wirtschaftlichen Einheit gehört, "
                     "nicht angegeben. " NUBO_SHARE("Zählers")},
     &kGemarkungFlur,
     {"E7423517"}},

    {{"GW2_214_Anteil_Nenner", NUBO_PATH("GW2_214_Anteil_Nenner"), kError, "E7423518",
      NUBO_AT_NUMBER ") wurde der Nenner des Anteils des Flurstücks, der zur wirtschaftlichen Einheit "
                     "gehört, nicht angegeben. " NUBO_SHARE("Nenners")},
     &kGemarkungFlur,
     {"E7423518"}},
    {{"GW2_NI_12", NUBO_PATH("GW2_NI_12"), kError, "E7423513",
      "Bei den Angaben zu den Gemarkungen und Flurstücken des Grundvermögens fehlt die Angabe der Flur."},
     &kGemarkungFlur,
     {"E7423513"}},
};

#undef NUBO_SHARE
#undef NUBO_AT_NUMBER

}  // namespace

// Supplies the wording and the state "NI"; the comparison itself is in conditions::GW2_060,
// defined below.
void mvk_Angabe_Gemeinde_Gemarkung_falsch_GW2_NI_nubo(const RuleObject&, MainValidatorController& c,
                                                      const OuterIndices& outer) {
    // The id GW2_060_NI differs from the last part of the path, so neither can be derived from the
    // other.
    static const RuleDef def{"GW2_060_NI", NUBO_PATH("Angabe_Gemeinde_Gemarkung_falsch_GW2_NI_nubo"), kError,
                             "E7423511",
                             "Die Kombination aus Bundesland Niedersachsen, der angegebenen Gemeinde und der "
                             "angegebenen Gemarkung ist nicht schlüssig. Bitte prüfen Sie ihre Angaben."};
    conditions::GW2_060(c, outer, def, "NI");
}

// The state is a parameter, so the condition is not tied to Lower Saxony; the caller has to pass a
// message that names the same state.
void conditions::GW2_060(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row,
                         const char* state) {
    // Comes from the block that holds the parcel rows, while the district comes from the row
    // itself: the rows of a block are checked against the same municipality.
    static const FieldReference municipality = nubo::forms::ref(gw2::kGemeinde.field("E7423510"));
    // A list with one element, because the table lookup takes the district as a list and the
    // municipality as a single reference.
    static const FieldReferences district{rowField("E7423511")};
    // Reads district.front(), so district must be declared before it; local statics are
    // initialized in the order in which control reaches them.
    static const FieldReferences both{municipality, district.front()};
    // The district is not listed for the state and the block's municipality.
    runRule(c, outer, row, kGemarkungFlur.space, [state](Eval& x) {
        // Both entries must be present before the table is consulted. A missing district is the
        // business of GW2_214_Gemarkung and does not lead to this error as well.
        return x.isFilled(both) && x.holds([state](const Eval& e) {
            // e.state() belongs to the evaluation, whereas the captured state is the code of the
            // federal state, such as "NI". The two are unrelated despite the name.
            return e.controller().isInTable2(e.state(), district, state, municipality);
        });
    });
}

void mvk_GW2_101(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_101", NUBO_PATH("GW2_101"), kError, "E7423517",
                             "Der zur wirtschaftlichen Einheit gehörende Anteil übersteigt den Wert 1. Bitte "
                             "berichtigen Sie ihre Angaben zu Anteil: Zähler und Anteil: Nenner im Bereich "
                             "\"Angaben zum Grund und Boden\"."};
    static const FieldReference numerator = rowField("E7423517");
    static const FieldReference denominator = rowField("E7423518");
    static const FieldReferences share{numerator, denominator};
    runRule(c, outer, def, kGemarkungFlur.space, [](Eval& x) {
        // z and n are called further down to obtain their numbers, so the division is set out here
        // but carried out inside the lambda of quotient.
        const NumValue z = x.num(numerator);
        const NumValue n = x.num(denominator);
        // The denominator is read first; a zero one gives NaN, which no comparison holds for.
        const NumValue quotient(&x, [z, n]() {
            // Kept in a local variable to fix the order of the reads; in a single expression the
            // language would leave the order of the two calls open.
            const JUXRationalNumber below = n();
            return z() / below;
        });
        // Strictly greater, so a parcel owned outright, 1 over 1, passes. With one half of the
        // fraction missing this rule stays quiet and leaves it to GW2_215 and the GW2_214 rules.
        return x.isFilled(share) && quotient > x.number("1");
    });
}

// The running number has a rule of its own whose message does not quote it, since the other texts
// use that number to identify the parcel.
void mvk_GW2_214_Nummer_Flurstueck(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowFields, "GW2_214_Nummer_Flurstueck");
}

// The id is the key into kRowFields and has to equal the one in the row exactly.
void mvk_GW2_214_Flurstueckflaeche(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowFields, "GW2_214_Flurstueckflaeche");
}

// Asks just for an entry; whether the district suits the municipality is checked by
// conditions::GW2_060.
void mvk_GW2_214_Gemarkung(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowFields, "GW2_214_Gemarkung");
}

// Concerns the numerator of the parcel number, E7423514, not that of the share, E7423517.
void mvk_GW2_214_Flurstueck_Zaehler(const RuleObject&, MainValidatorController& c,
                                    const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowFields, "GW2_214_Flurstueck_Zaehler");
}

// Looks at the numerator alone, so a share with neither half given can be reported here and again
// for the denominator.
void mvk_GW2_214_Anteil_Zaehler(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowFields, "GW2_214_Anteil_Zaehler");
}

// The counterpart for E7423518; the row names that field, so the message appears at the
// denominator.
void mvk_GW2_214_Anteil_Nenner(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowFields, "GW2_214_Anteil_Nenner");
}

// The Flur is in the same table as the GW2_214 fields, though its rule has its own number and a
// message without the parcel's running number.
void mvk_GW2_NI_12(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRowFields, "GW2_NI_12");
}

// Treats the share as a whole: one message at the numerator, whether one half is missing or both.
// With E7423517 filled and E7423518 empty it is still reported at E7423517.
void mvk_GW2_215(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_215", NUBO_PATH("GW2_215"), kError, "E7423517",
                             "Die Angaben zum \"Zur wirtschaftlichen Einheit gehörender Anteil\" fehlen. "
                             "Ergänzen Sie diese bitte. Falls Ihnen das Flurstück alleine gehört, tragen Sie "
                             "bitte 1,00000/1 ein."};
    static const FieldReferences share{rowField("E7423517"), rowField("E7423518")};
    // The row must contain something; otherwise an untouched row would be reported for its missing
    // share.
    runStraight(c, outer, def, kGemarkungFlur.space,
                [](Eval& x) { return containerFilled(x, parcelRow()) && anyEmpty(x, share); });
}

// Just a hint, because the sheet is asked for "falls möglich"; the other missing fields of a row
// are errors.
void mvk_GW2_216(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_216", NUBO_PATH("GW2_216"), kHint, "E7423512",
        "Die Angaben zum Grundbuchblatt fehlen. Ergänzen Sie bitte, falls möglich, diese "
        "Angabe."};
    static const FieldReferences sheet{rowField("E7423512")};
    runStraight(c, outer, def, kGemarkungFlur.space,
                [](Eval& x) { return containerFilled(x, parcelRow()) && empty(x, sheet); });
}

// Reports the land part of a developed parcel when the main form declares an undeveloped plot, the
// same kind "1" that reductionSection tests.
void mvk_GW2_1301(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_1301", NUBO_PATH("Bebautes_Grundstueck/GW2_1301"), kError, "E7440506",
        "Sie haben als Art der wirtschaftlichen Einheit \"unbebautes Grundstück\" ausgewählt. Bei unbebauten "
        "Grundstücken dürfen keine Angaben zu bebauten Grundstücken mit teilweiser Grundsteuerbefreiung "
        "eines "
        "räumlich abgrenzbaren Teils des Grund und Bodens getätigt werden. Überprüfen Sie bitte Ihre "
        "Angaben. "
        "Sollte das Grundstück bebaut sein, ändern Sie bitte auf dem Hauptvordruck Ihre Angabe unter "
        "\"Angaben "
        "zur Feststellung\" bezüglich der \"Art der wirtschaftlichen Einheit\"."};
    static const FieldReferences landPart{nubo::forms::ref(gw2::kBebaut.group())};
    // Runs over the land parts, one level below the parcel rows, so the message appears at the
    // part that has to be removed.
    runStraight(c, outer, def, gw2::kBebaut.space, [](Eval& x) {
        // An empty kind of unit fails the first test, so a missing entry on the main form is not
        // taken for an undeveloped plot.
        return filled(x, gw2::unitKinds()) && x.str(gw2::unitKind()) == "1" && containerFilled(x, landPart);
    });
}

// A reminder that does not depend on the kind of unit. On a plot of kind "1" it can therefore
// appear together with the error GW2_1301.
void mvk_GW2_1321(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_1321", "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GW2_1321", kHint, "E7440506",
        "Sie haben Angaben zu bebauten Grundstücken mit teilweiser Steuerbefreiung eines räumlich "
        "abgrenzbaren "
        "Teils des Grund und Bodens getätigt. Bitte beachten Sie, dass die Angabe in diesem Bereich nicht "
        "für "
        "die Gebäudeflächen gilt. Entsprechende Angaben zum Gebäude/zu Gebäudeteilen sind im Abschnitt "
        "\"Angaben zu Gebäuden/Gebäudeteilen\" zu erklären."};
    // The five fields of a land part share one index pattern over parcels (1..99999) and parts
    // (1..99), so they have to be changed together.
    static const FieldReferences landParts{nubo::forms::ref("E7440506@-2@1@1@e@1@1..99999@1..99@1"),
                                           nubo::forms::ref("E7440507@-2@1@1@e@1@1..99999@1..99@1"),
                                           nubo::forms::ref("E7440508@-2@1@1@e@1@1..99999@1..99@1"),
                                           nubo::forms::ref("E7440509@-2@1@1@e@1@1..99999@1..99@1"),
                                           nubo::forms::ref("E7440510@-2@1@1@e@1@1..99999@1..99@1")};
    // One filled field among the five is enough. The space is per block, so many land parts do not
    // repeat the hint for each part.
    runRule(c, outer, def, gw2::kPerBlockFirstLandPart,
            [](Eval& x) { return isAnyFilledPresent(x, landParts); });
}

#undef NUBO_PATH

}  // namespace nubo_grundsteuerni_2
