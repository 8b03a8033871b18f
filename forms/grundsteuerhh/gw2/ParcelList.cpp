// Property annex GW2, the parcel list of the municipality (/GW2/Ang_Grund/Aufstellung): the list for every
// plot but that of a building owner on foreign land, its municipality "Hamburg" with at least one parcel row,
// and in every row its running number, district, parcel number, area and both parts of a share of at most 1,
// and its land register sheet (a hint).

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/TownRows.h"
#include "grundsteuerhh/gw2/Sections.h"
#include "grundsteuerwert/gw1/Sections.h"

#include "frame/ConjunctRows.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using namespace gw2;
using nubo_grundsteuerwert_2::gw1::kindOfUnit;
using nubo_grundsteuerwert_2::gw1::kindsOfUnit;
using quarinrules_54_0::FieldReferences;

namespace {

// The rule paths of the parcel row; the argument has to be a string literal. It stays defined to
// the end of the file because GW2_101 uses it outside the table.
#define NUBO_PATH(id) "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/" id
// The part between the dollar signs is a placeholder for the running number of the row concerned.
// The row for the missing running number does not use this text, as there would be no number to
// show.
#define NUBO_AT_NUMBER \
    "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks $index(FlurstueckNr_0).Wert$"
// Takes the name of the missing part in the genitive, "Zählers" or "Nenners", and serves the two
// rows that report one part of the share each.
#define NUBO_SHARE(part)                                                                                       \
    "Der prozentuale Anteil der Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit gehört, ist " \
    "als "                                                                                                     \
    "mathematischer Bruch mit Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des " part            \
    " für diesen Bruch."

// A present parcel row without the field: isContainerFilled(row) and isEmpty(field).
const ConjunctRule kRowFields[] = {
    {{"GW2_214_Nummer_Flurstueck", NUBO_PATH("GW2_214_Nummer_Flurstueck"), kError, "FlurstueckNr_0",
      "Bei den Angaben zum Grund und Boden wurde die laufende Nummer des Flurstücks nicht angegeben. Bitte "
      "ergänzen Sie die Angabe der laufenden Nummer des Flurstücks."},
     {containerFilled(), empty({"FlurstueckNr_0"})}},
    {{"GW2_214_Flurstueckflaeche", NUBO_PATH("GW2_214_Flurstueckflaeche"), kError, "E7423516",
      NUBO_AT_NUMBER " wurde die Fläche des Flurstücks nicht angegeben. Bitte ergänzen Sie die Angabe der "
                     "Fläche des Flurstücks in m²."},
     {containerFilled(), empty({"E7423516"})}},
    {{"GW2_214_Gemarkung", NUBO_PATH("GW2_214_Gemarkung"), kError, "E7423511",
      NUBO_AT_NUMBER " wurde die Gemarkung nicht angegeben. Bitte ergänzen Sie die Angabe der Gemarkung."},
     {containerFilled(), empty({"E7423511"})}},
    {{"GW2_214_Flurstueck_Zaehler", NUBO_PATH("GW2_214_Flurstueck_Zaehler"), kError, "E7423514",
      NUBO_AT_NUMBER " wurde der Flurstück: Zähler nicht angegeben. Bitte ergänzen Sie die Angabe des "
                     "Flurstück: Zählers."},
     {containerFilled(), empty({"E7423514"})}},
    {{"GW2_214_Anteil_Zaehler", NUBO_PATH("GW2_214_Anteil_Zaehler"), kError, "E7423517",
      NUBO_AT_NUMBER " wurde der Zähler des Anteils des Flurstücks, der zur wirtschaftlichen Einheit gehört, "
                     "nicht angegeben. " NUBO_SHARE("Zählers")},
     {containerFilled(), empty({"E7423517"})}},
    // The stray ")" after the running number belongs to the message.
    {{"GW2_214_Anteil_Nenner", NUBO_PATH("GW2_214_Anteil_Nenner"), kError, "E7423518",
      NUBO_AT_NUMBER
      ") wurde der Nenner des Anteils des Flurstücks, der zur wirtschaftlichen Einheit gehört, "
      "nicht angegeben. " NUBO_SHARE("Nenners")},
     {containerFilled(), empty({"E7423518"})}},
    {{"GW2_215", NUBO_PATH("GW2_215"), kError, "E7423517",
      "Die Angaben zum \"Zur wirtschaftlichen Einheit gehörender Anteil\" fehlen. Ergänzen Sie diese bitte. "
      "Falls Ihnen das Flurstück alleine gehört, tragen Sie bitte 1,00000/1 ein."},
     {containerFilled(), anyEmpty({"E7423517", "E7423518"})}},
    {{"GW2_216", NUBO_PATH("GW2_216"), kHint, "E7423512",
      "Die Angaben zum Grundbuchblatt fehlen. Ergänzen Sie bitte, falls möglich, diese Angabe."},
     {containerFilled(), empty({"E7423512"})}},
};

#undef NUBO_SHARE
#undef NUBO_AT_NUMBER

// Runs one row of kRowFields in the parcel row's section. The rows are independent of each other:
// a parcel row with nothing but its running number gets a separate message for area, district,
// parcel number, each part of the share, the share as a whole and the land register sheet.
void rowField(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    runConjunctRule(c, outer, kGemarkungFlur, familyMember(kRowFields, id));
}

// The parcel list, and its municipality.
const FieldReferences& parcelList() {
    // The reference names the container, not a field, and is therefore tested with
    // isContainerFilled or isContainerEmpty.
    static const FieldReferences container{nubo::forms::ref("/GW2/Ang_Grund/Aufstellung@-2@1@1@1")};
    return container;
}
// Shared by GW2_212 and GW2_213, which test it in opposite ways: the first wants it empty, the
// second filled. One declaration therefore never raises both.
const FieldReferences& municipality() {
    static const FieldReferences field{nubo::forms::ref(kGemeinde.field("E7423510"))};
    return field;
}

}  // namespace

// isFilled(E7401310), E7401310 "!=" "3", isEmpty(E7401324) and isContainerEmpty(the list), at the
// municipality of the missing list.
void mvk_GW2_211(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // A worked case: E7401310 is "1", E7401324 is empty and there is no list, so the error
    // appears. With E7401310 "3", with the box E7401324 filled, or with E7401310 itself empty, it
    // does not.
    static const RuleDef def{
        "GW2_211", "/GW2/Ang_Grund/GW2_211", kError, "E7423510",
        "Es wurde als Art der wirtschaftlichen Einheit ein Grundstück (wirtschaftliche Einheit des "
        "Grundvermögens) angegeben. Hierzu sind auf der Anlage Grundstück Angaben zum Grund und Boden zu "
        "tätigen, sofern es sich nicht um die Erklärung zur Feststellung des Grundsteuerwerts des "
        "Gebäudebesitzers handelt, dessen Gebäude auf fremden Grund und Boden errichtet wurde(n)."};
    // This box is the exception for the owner of a building on foreign land, who has no land of
    // their own to list. It is the same field that GW2_237 counts among its three boxes.
    static const FieldReferences buildingOnForeignLand{nubo::forms::ref("E7401324@-2@1@1@1")};
    runRule(c, outer, def, kGemeinde.space, [](Eval& x) {
        // The kind is compared only once it is known to be filled; otherwise an empty kind, being
        // different from "3", would pass as a plot.
        return x.isFilled(kindsOfUnit()) && x.str(kindOfUnit()) != "3" && x.isEmpty(buildingOnForeignLand) &&
               x.isContainerEmpty(parcelList());
    });
}

// Applies only to a list that is present; its absence is the subject of GW2_211. The two therefore
// exclude each other.
void mvk_GW2_212(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_212", "/GW2/Ang_Grund/Aufstellung/GW2_212", kError, "E7423510",
        "Bei der gemeindebezogenen Aufstellung der Gemarkung(en) und Flurstück(e) des "
        "Grundvermögens fehlt die Angabe der Gemeinde. Bitte ergänzen Sie ihre Angaben."};
    runRule(c, outer, def, kGemeinde.space,
            [](Eval& x) { return x.isContainerFilled(parcelList()) && x.isEmpty(municipality()); });
}

// A municipality without parcel rows, at the area of parcel row 1.
void mvk_GW2_213(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_213", "/GW2/Ang_Grund/Aufstellung/GW2_213", kError, "E7423516",
        "Zur Gemeinde $E7423510@-2@1@1@1@1@1.Wert$ wurden keine Angaben zu Gemarkung(en) "
        "und Flurstück(e) des Grundvermögens getätigt."};
    // Spans every possible parcel row as one reference, so isContainerEmpty holds only if none of
    // them exists. A single row, however incomplete, ends this error and hands over to the rules
    // of the row itself.
    static const FieldReferences parcelRows{
        nubo::forms::ref("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur@-2@1@1@1@1@1..99999")};
    // The rule concerns the absence of rows, so it runs once at fixed indices instead of once for
    // each row. These are the indices of parcel row 1, where the user would start entering.
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1, 1, 1}),
            [](Eval& x) { return x.isFilled(municipality()) && x.isContainerEmpty(parcelRows); });
}

// The row only names the message, the section and the field; the comparison is made by
// requireHamburg.
void mvk_GW2_102(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const TownRow row{
        {"GW2_102", "/GW2/Ang_Grund/Aufstellung/Ang_Gemeinde/GW2_102", kError, "E7423510",
         "Im aktuell verwendeten Programmmodul \"GrundsteuerHH\" für die Erklärung zur Feststellung des "
         "Grundsteuerwerts im Bundesland Hamburg kann sich die Gemarkung/das Flurstück des Grundvermögens "
         "nur in "
         "Hamburg befinden, daher ist als Gemeinde stets \"Hamburg\" anzugeben. Bitte verzichten Sie bei der "
         "Angabe von Hamburg auf die Angabe von Stadtteilzusätzen wie beispielsweise \"-Altona\"."},
        &kGemeinde,
        "E7423510"};
    requireHamburg(c, outer, row);
}

// Both parts of the share given and their exact quotient "greater than" 1; a zero denominator gives NaN,
// which is greater than nothing.
void mvk_GW2_101(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The limit itself is allowed: 1,00000/1 gives 1 and passes, while 3/2 gives 1.5 and is an
    // error. The error is placed at the numerator, whichever part is mistaken.
    static const RuleDef def{"GW2_101", NUBO_PATH("GW2_101"), kError, "E7423517",
                             "Der zur wirtschaftlichen Einheit gehörende Anteil übersteigt den Wert 1. Bitte "
                             "berichtigen Sie ihre Angaben zu Anteil: Zähler und Anteil: Nenner im Bereich "
                             "\"Angaben zum Grund und Boden\"."};
    // The order matters, since the condition takes the entries by position: share[0] is the
    // numerator and share[1] the denominator. Swapping them would report shares below 1.
    static const FieldReferences share{nubo::forms::ref(kGemarkungFlur.field("E7423517")),
                                       nubo::forms::ref(kGemarkungFlur.field("E7423518"))};
    runRule(c, outer, def, kGemarkungFlur.space, [](Eval& x) {
        // Requires both parts first, leaving an incomplete share to GW2_215. The quotient must not
        // be rounded before the comparison: 100001/100000 is over the limit, but would be 1 after
        // rounding to two places.
        return x.isFilled(share) && x.quotient(x.num(share[0]), x.num(share[1])) > x.number("1");
    });
}

// Looks only at whether the number is there. That the numbers are unique and without gaps is
// checked by GW2_244 and GW2_245.
void mvk_GW2_214_Nummer_Flurstueck(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    rowField(c, outer, "GW2_214_Nummer_Flurstueck");
}
// Demands the area of each present parcel row. GW2_213 uses the same field as its place of report
// when there is no row at all.
void mvk_GW2_214_Flurstueckflaeche(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    rowField(c, outer, "GW2_214_Flurstueckflaeche");
}
// Checks presence only; whether the district belongs to the municipality is a separate rule, which
// in turn stays silent while the district is empty.
void mvk_GW2_214_Gemarkung(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    rowField(c, outer, "GW2_214_Gemarkung");
}
// Only the numerator of the parcel number is demanded by this row; its condition does not look at
// a denominator.
void mvk_GW2_214_Flurstueck_Zaehler(const RuleObject&, MainValidatorController& c,
                                    const OuterIndices& outer) {
    rowField(c, outer, "GW2_214_Flurstueck_Zaehler");
}
// A missing numerator raises this error and GW2_215 as well, both at E7423517.
void mvk_GW2_214_Anteil_Zaehler(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    rowField(c, outer, "GW2_214_Anteil_Zaehler");
}
// The counterpart for the denominator, reported at E7423518. With the numerator given and the
// denominator empty, this rule and GW2_215 fire, but GW2_214_Anteil_Zaehler does not.
void mvk_GW2_214_Anteil_Nenner(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    rowField(c, outer, "GW2_214_Anteil_Nenner");
}
// Uses anyEmpty, so one missing part is enough, where the two rules before it test one part each.
// It reports at the numerator even if only the denominator is missing.
void mvk_GW2_215(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    rowField(c, outer, "GW2_215");
}
// The only hint among the row rules: a missing land register sheet does not count as an error.
void mvk_GW2_216(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    rowField(c, outer, "GW2_216");
}

#undef NUBO_PATH

}  // namespace nubo_grundsteuerhh_2
