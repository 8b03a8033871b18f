// The cadastral sub-section of the location (/Aenderungsanzeige/Lage/Gemarkung_Flurstueck): given only when
// neither street nor house number is, and then with the district, the section, the parcel numerator and,
// asked for by a hint, the land-register sheet; without street and house number it must be given.

#include "grundsteueraendazni/RuleDeclarations.h"
#include "grundsteueraendazni/aenderungsanzeige/Sections.h"

namespace nubo_grundsteueraendazni_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;
using quarinrules_54_0::FieldReferences;

namespace {

// Both fields sit in one list, so isEmpty holds only if street and house number are both empty,
// and isAnyFilled as soon as one is given. The two tests are opposites, which keeps GW5_300 apart
// from the other rules here.
const FieldReferences& streetAddress() {
    static const FieldReferences fields{nubo::forms::ref(kLage.field("Str_2")),
                                        nubo::forms::ref(kLage.field("HausNr_2"))};
    return fields;
}
// Holds the group and not its fields, so it goes with isContainerFilled and isContainerEmpty,
// while isEmpty gets field lists.
const FieldReferences& subSection() {
    static const FieldReferences container{nubo::forms::ref(kGemarkungFlurstueck.group())};
    return container;
}

// A field of the sub-section missing there although the location has no street address: the field is the
// anchor.
struct MissingCadastralField {
    // The anchor is the field tested as well as the field reported; changing it changes the
    // condition too.
    RuleDef def;
};

// A macro, because only adjacent literals are joined at compile time. The text ends in a space so
// that each row can continue the sentence with its own field.
#define NUBO_OHNE_STRASSE                                                                                     \
    "Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" Angaben im "    \
    "Unterabschnitt \"Gemarkung und Flurstück\" vorgenommen, da Straße / Hausnummer nicht vorhanden sind. " \
    "Bei diesen Angaben fehlt jedoch die Angabe "
#define NUBO_PATH "/Aenderungsanzeige/Lage/Gemarkung_Flurstueck/"

// The id is the search key for the lookup and has no state suffix, while the path keeps it:
// "GW5_303" against GW5_303_HE_NI. GW5_302 is the only hint among them.
const MissingCadastralField kMissing[] = {
    {{"GW5_301", NUBO_PATH "GW5_301", kError, "Gemarkung", NUBO_OHNE_STRASSE "der Gemarkung."}},
    {{"GW5_302", NUBO_PATH "GW5_302", kHint, "Grundbuchblatt",
      NUBO_OHNE_STRASSE "des Grundbuchblatts. Sofern das Grundbuchblatt bekannt ist, ergänzen Sie bitte ihre "
                        "Angaben."}},
    {{"GW5_303", NUBO_PATH "GW5_303_HE_NI", kError, "Flur",
      NUBO_OHNE_STRASSE "der Flur. Bitte ergänzen Sie Ihre Angaben."}},
    {{"GW5_304", NUBO_PATH "GW5_304_BW_BY_HE_NI", kError, "Flurstueck_Zaehler",
      NUBO_OHNE_STRASSE "des \"Flurstück: Zähler\". Bitte ergänzen Sie Ihre Angaben."}},
};

#undef NUBO_OHNE_STRASSE
#undef NUBO_PATH

// isEmpty(Str_2, HausNr_2) and isContainerFilled(sub-section) and isEmpty(F), F the anchor.
void runMissingCadastralField(MainValidatorController& c, const OuterIndices& outer, const char* id) {
    // The field list is built on each call, since the anchor differs from rule to rule.
    const RuleDef& def = familyMember(kMissing, id).def;
    const FieldReferences field{nubo::forms::ref(kGemarkungFlurstueck.field(def.anchor))};
    // With street and house number empty, Gemarkung filled and Flur empty, GW5_303 fires and
    // GW5_301 does not. A given street address leaves the case to GW5_300, an empty sub-section to
    // GW5_305. Several of these rules can report on one notice, one for each missing field.
    runRule(c, outer, def, kGemarkungFlurstueck.space, [&](Eval& x) {
        return x.isEmpty(streetAddress()) && x.isContainerFilled(subSection()) && x.isEmpty(field);
    });
}

}  // namespace

// isAnyFilled(Str_2, HausNr_2) and isContainerFilled(sub-section).
void mvk_GW5_300(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Any entry in the sub-section can set this off, yet the finding always hangs on Gemarkung,
    // which may itself be empty.
    static const RuleDef def{
        "GW5_300", "/Aenderungsanzeige/Lage/Gemarkung_Flurstueck/GW5_300", kError, "Gemarkung",
        "Im Abschnitt \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" ist vorrangig die "
        "Straßenadresse anzugeben. Wird eine Straße / Hausnummer angegeben, so dürfen im untergeordneten "
        "Abschnitt \"Gemarkung und Flurstück\" keine Angaben erfolgen. Bitte entfernen Sie die Angaben im "
        "Abschnitt \"Gemarkung und Flurstück\"."};
    runRule(c, outer, def, kGemarkungFlurstueck.space,
            [](Eval& x) { return x.isAnyFilled(streetAddress()) && x.isContainerFilled(subSection()); });
}

void mvk_GW5_301(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingCadastralField(c, outer, "GW5_301");
}

void mvk_GW5_302(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingCadastralField(c, outer, "GW5_302");
}

// Passes the short id of the table row, not the name of the function, which would match no row.
void mvk_GW5_303_HE_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingCadastralField(c, outer, "GW5_303");
}

void mvk_GW5_304_BW_BY_HE_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingCadastralField(c, outer, "GW5_304");
}

// isEmpty(Str_2, HausNr_2) and isContainerEmpty(sub-section).
void mvk_GW5_305(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Called from the form-level error list, unlike the other rules of the sub-section: it reports
    // that the sub-section has no entries at all.
    static const RuleDef def{"GW5_305", "/Aenderungsanzeige/Lage/Gemarkung_Flurstueck/GW5_305", kError,
                             "Gemarkung",
                             "Sie haben hinsichtlich der Lage des Grundstücks / des Betriebs der Land- und "
                             "Forstwirtschaft weder eine "
                             "Straße / Hausnummer angegeben noch eine Gemarkung und ein Flurstück. Ergänzen "
                             "Sie bitte die Angaben. "
                             "Verwenden Sie bitte vorrangig die Straße / Hausnummer, nur wenn sowohl Straße "
                             "als auch Hausnummer nicht "
                             "vorhanden sind, sind stattdessen Gemarkung und Flurstück anzugeben."};
    // Here both ways of giving the location are empty; filling either one ends the finding, though
    // the sub-section then has to satisfy GW5_301 to GW5_304.
    runRule(c, outer, def, kGemarkungFlurstueck.space,
            [](Eval& x) { return x.isEmpty(streetAddress()) && x.isContainerEmpty(subSection()); });
}

}  // namespace nubo_grundsteueraendazni_2
