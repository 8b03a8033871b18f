// Property annex GW2, heritable building right: the boxes against the building rows and the obligor's
// address, the obligor's name and address and their hints; and the mandatory entries of a preparation for
// exempt purposes. Templates; each rule is a row of data.

#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Conditions.h"
#include "grundsteuerni/gw2/RowEntries.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using gw2::kAnschrErbauverpflicht;
using gw2::kErbbaurecht;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// The pieces are joined as adjacent string literals, so id must be a literal and not a variable:
// NUBO_PATH("GW2_029") becomes "/GW2/Erbbaurecht/Anschr_Erbauverpflicht/GW2_029". Rules outside
// the address section, such as GW2_235 or GW2_238, write their path in full.
#define NUBO_PATH(id) "/GW2/Erbbaurecht/Anschr_Erbauverpflicht/" id
// The phrase has no space at either end; a row that inserts it brings the space before and after,
// otherwise words run together in the message.
#define NUBO_OBLIGOR                                                                          \
    "des/der Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) Eigentümers / der " \
    "(wirtschaftlichen) "                                                                     \
    "Eigentümerin des Gebäudes auf fremdem Grund und Boden"
// Ends with a space, so the text that follows starts directly with "wurde".
#define NUBO_AT_OBLIGOR                                                                         \
    "Bei dem/der Erbbauverpflichteten beziehungsweise beim (wirtschaftlichen) Eigentümer/der " \
    "(wirtschaftlichen) Eigentümerin "

// A row holds the rule data (id, path, severity, reported field, message), the section it belongs
// to and the fields to look at. Where two fields are listed, either one satisfies the rule: with
// E7424302 filled and E7424101 empty GW2_302 stays quiet, with both empty it is reported. The
// reported field need not come first in the list: GW2_029 lists E7423901 first but reports at
// E7424001. Callers name a row by its id, not by its position.
const gw2::RowEntries kRequiredEntries[] = {
    {{"GW2_029", NUBO_PATH("GW2_029"), kError, "E7424001",
      "Bitte geben Sie den Namen beziehungsweise Firmennamen " NUBO_OBLIGOR " an."},
     &kAnschrErbauverpflicht,
     {"E7423901", "E7424001"}},
    {{"GW2_032", NUBO_PATH("GW2_032"), kError, "E7424301",
      "Bei der Adresse " NUBO_OBLIGOR " muss die Postleitzahl angegeben werden."},
     &kAnschrErbauverpflicht,
     {"E7424301", "E7424801"}},
    {{"GW2_033", NUBO_PATH("GW2_033"), kError, "E7422403",
      "Bei der Adresse " NUBO_OBLIGOR " ist der Ort anzugeben."},
     &kAnschrErbauverpflicht,
     {"E7422403"}},
    {{"GW2_301", NUBO_PATH("GW2_301"), kHint, "E7423901",
      "Sie haben bei dem/der Erbbauverpflichteten beziehungsweise beim (wirtschaftlichen) Eigentümer/der "
      "(wirtschaftlichen) Eigentümerin keine Angaben im Feld \"Vorname / Firma\" gemacht. Bei einer Firma "
      "verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname / Firma\", bevor Sie die "
      "Angabemöglichkeit "
      "\"Name/Firma Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser "
      "existiert."},
     &kAnschrErbauverpflicht,
     {"E7423901"}},
    // No post-office box and no street, no post-office box and no house number.
    {{"GW2_302", NUBO_PATH("GW2_302"), kHint, "E7424101",
      NUBO_AT_OBLIGOR
      "wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen "
      "Sie diese bitte."},
     &kAnschrErbauverpflicht,
     {"E7424302", "E7424101"}},
    {{"GW2_303", NUBO_PATH("GW2_303"), kHint, "E7424201",
      NUBO_AT_OBLIGOR
      "wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, "
      "ergänzen Sie diese bitte."},
     &kAnschrErbauverpflicht,
     {"E7424302", "E7424201"}},
    {{"GW2_238", "/GW2/Herrichtung_Beguenstigt/GW2_238", kError, "E7441701",
      "Es wurde eine Herrichtung für steuerbefreite Zwecke erklärt, die voraussichtliche Verwendung für "
      "steuerbefreite Zwecke in Prozent wurde jedoch nicht angegeben."},
     &gw2::kHerrichtung,
     {"E7441701"}},
    {{"GW2_239", "/GW2/Herrichtung_Beguenstigt/GW2_239", kError, "E7441801",
      "Es wurde eine Herrichtung für steuerbefreite Zwecke erklärt, die Nummer der Steuerbefreiung wurde "
      "jedoch "
      "nicht angegeben."},
     &gw2::kHerrichtung,
     {"E7441801"}},
};

#undef NUBO_AT_OBLIGOR

// GW2_036, GW2_236 and GW2_237 test this same reference, so they agree on what counts as a
// declared address.
const FieldReferences& obligorAddress() {
    // Initialized once at the first call, so the returned reference stays valid for later callers.
    static const FieldReferences container{nubo::forms::ref(kAnschrErbauverpflicht.group())};
    return container;
}
// Builds a new list at each call. The callers below keep it in a static, so the names are resolved
// once and their lambdas can use the list without capturing it.
FieldReferences obligorFields(std::initializer_list<const char*> ids) {
    return nubo::forms::fieldRefs(kAnschrErbauverpflicht, ids);
}

}  // namespace

// The id passed here has to match the id in the table row to the letter, because it selects the
// row. One filled name field is enough; if just E7423901 is empty, GW2_301 gives a hint instead of
// this error.
void mvk_GW2_029(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRequiredEntries, "GW2_029");
}

// A foreign entry in E7424801 satisfies this rule as well as E7424301 does, so an address abroad
// is not asked for a domestic postcode.
void mvk_GW2_032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRequiredEntries, "GW2_032");
}

// The town has no alternative field, so it is needed whichever kind of address is given.
void mvk_GW2_033(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRequiredEntries, "GW2_033");
}

// Path, severity and message come from the caller in row, which keeps the condition free of
// wording. The statics do not depend on row and may therefore be kept across calls.
void conditions::GW2_036(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    static const FieldReferences street = obligorFields({"E7424101", "E7424201", "E7424202"});
    // The same pair that GW2_050 wants complete; the two lists have to stay in step.
    static const FieldReferences foreign = obligorFields({"E7424801", "E7424802"});
    static const FieldReferences postBox = obligorFields({"E7424302"});
    static const FieldReferences postcode = obligorFields({"E7424301"});
    // Street with a post-office box, foreign data with a post-office box, foreign data with a postcode.
    runStraight(c, outer, row, kAnschrErbauverpflicht.space, [](Eval& x) {
        // One conflicting pair is enough, and one filled field counts as its kind of address.
        // E7424201 with E7424302 is reported through the first pair, E7424802 with E7424301
        // through the third. A street with E7424301 is no conflict, since a domestic street
        // address needs its postcode.
        return containerFilled(x, obligorAddress()) && ((anyFilled(x, street) && filled(x, postBox)) ||
                                                        (anyFilled(x, foreign) && filled(x, postBox)) ||
                                                        (anyFilled(x, foreign) && filled(x, postcode)));
    });
}

void mvk_GW2_036(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_036", NUBO_PATH("GW2_036"), kError, "E7424101",
        "Bitte geben Sie nur genau eine Adresse des/der Erbbauverpflichteten beziehungsweise "
        "des (wirtschaftlichen) Eigentümers/der (wirtschaftlichen) Eigentümerin des Gebäudes "
        "auf fremdem Grund und Boden an (entweder inländische Straßenadresse oder "
        "Großkundenadresse, inländische Postfachadresse, Auslandsadresse)."};
    conditions::GW2_036(c, outer, def);
}

// Reports a foreign address of which just one half is given: E7424801 filled and E7424802 empty is
// an error, while both filled or both empty passes.
void mvk_GW2_050(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_050", NUBO_PATH("GW2_050"), kError, "E7424801",
        "Bei der Adresse des/der Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) "
        "Eigentümers/der (wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und "
        "Boden wurde eine Auslandsanschrift erklärt. Bei einer Auslandsanschrift müssen die "
        "Postleitzahl (Ausland) und das Land (Ausland) angegeben werden."};
    static const FieldReferences foreign = obligorFields({"E7424801", "E7424802"});
    runStraight(c, outer, def, kAnschrErbauverpflicht.space,
                [](Eval& x) { return partiallyFilled(x, foreign); });
}

void mvk_GW2_301(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRequiredEntries, "GW2_301");
}

void mvk_GW2_302(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRequiredEntries, "GW2_302");
}

void mvk_GW2_303(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRequiredEntries, "GW2_303");
}

// Reported at the box itself, because without a building there is no building row to report at.
void mvk_GW2_235(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_235", "/GW2/Erbbaurecht/GW2_235", kError, "E7401324",
        "Sie haben angegeben, dass es sich um ein Gebäude auf fremdem Grund und Boden handelt. "
        "Es wurde aber keine Angaben zu Gebäuden beziehungsweise Gebäudeteilen gemacht. "
        "Ergänzen Sie bitte Ihre Angaben."};
    static const FieldReferences box{nubo::forms::ref(kErbbaurecht.field("E7401324"))};
    // The last index spans the building rows 1 to 99999, so a building in any of them, for example
    // the third, satisfies the rule.
    static const FieldReferences buildings{nubo::forms::ref("/GW2/Ang_Wohn/Ang_WohnEinz@-2@1@1@1..99999")};
    runStraight(c, outer, def, kErbbaurecht.space,
                [](Eval& x) { return filled(x, box) && containerEmpty(x, buildings); });
}

// Either of the two boxes calls for the address. E7401324 is not among them, so that box alone
// does not lead to this error.
void mvk_GW2_236(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_236", "/GW2/Erbbaurecht/GW2_236", kError, "E7424211",
        "Es wurden Angaben zum Erbbaurecht oder für ein Gebäude auf fremdem Grund und Boden "
        "gemacht, die Angaben zu einem Erbbauverpflichteten oder einem wirtschaftlichen "
        "Eigentümer fehlen jedoch."};
    static const FieldReferences boxes{nubo::forms::ref(kErbbaurecht.field("E7421325")),
                                       nubo::forms::ref(kErbbaurecht.field("E7401323"))};
    // At the missing address's first field.
    runStraight(c, outer, def, kAnschrErbauverpflicht.space,
                [](Eval& x) { return anyFilled(x, boxes) && containerEmpty(x, obligorAddress()); });
}

// The reverse of GW2_236: here the address is given and the boxes are missing.
void mvk_GW2_237(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_237", "/GW2/Erbbaurecht/GW2_237", kError, "E7401324",
        "Es wurden Angaben zu einem Erbbauverpflichteten oder einem wirtschaftlichen Eigentümer des/der "
        "Gebäude(s) auf fremden Grund und Boden gemacht, die Angabe \"Sie sind Erbbauberechtigte/r.\" "
        "beziehungsweise \"Auf Ihrem Grund und Boden wurde ein fremdes / wurden fremde Gebäude errichtet.\" "
        "fehlt "
        "jedoch."};
    // E7401324 is listed besides the two boxes of GW2_236, so a filled E7401324 also explains why
    // an address was entered.
    static const FieldReferences boxes{nubo::forms::ref(kErbbaurecht.field("E7401324")),
                                       nubo::forms::ref(kErbbaurecht.field("E7421325")),
                                       nubo::forms::ref(kErbbaurecht.field("E7401323"))};
    // The boxes must be empty together; one filled box ends the rule.
    runStraight(c, outer, def, kErbbaurecht.space,
                [](Eval& x) { return containerFilled(x, obligorAddress()) && empty(x, boxes); });
}

// This row and that of GW2_239 name the section kHerrichtung instead of the address, yet share the
// table because the check has the same form.
void mvk_GW2_238(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRequiredEntries, "GW2_238");
}

// Looks at E7441801 alone, so it is independent of GW2_238; a declaration lacking both the
// percentage and the number can get both errors.
void mvk_GW2_239(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kRequiredEntries, "GW2_239");
}

#undef NUBO_OBLIGOR
#undef NUBO_PATH

}  // namespace nubo_grundsteuerni_2
