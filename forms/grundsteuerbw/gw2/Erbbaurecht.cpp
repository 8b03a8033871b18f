// Land-value annex GW2, heritable building right: the obliged party's name and address against the mark of
// the right, and the parts of that address. Rows of conjunctions over the address; the mark and the kinds of
// address have templates of their own.

#include "frame/ConjunctRows.h"
#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw2/Sections.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using gw2::kAnschrErbauverpflicht;
using quarinrules_54_0::FieldReferences;

namespace {

// Checks the obliged party's entries for completeness and for contradictions. Rules that are plain
// conjunctions over the address group live as rows in one table, and their functions only pass
// their number to addressRule, which finds the row and runs it. Two rules do not fit that shape
// and build their own condition: one compares the address with a field of the parent group, the
// other needs alternatives between kinds of address. The path macro serves the table and the
// second of these, so it stays defined until after both.
#define NUBO_PATH(id) "/GW2/Erbbaurecht/Anschr_Erbauverpflicht/" id
// Joined to the literal that follows it in a row, hence the space at its end. The message stays
// one constant string.
#define NUBO_AT_OBLIGOR "Bei dem/der Erbbauverpflichteten wurde keine Angabe zur "

// The address holds data and the listed fields are empty; the street hints only without a post-office box.
const ConjunctRule kAddressRules[] = {
    {{"GW2_029", NUBO_PATH("GW2_029"), kError, "E7424001",
      "Bitte geben Sie den Namen beziehungsweise Firmennamen des/der Erbbauverpflichteten an."},
     {containerFilled(), empty({"E7424001"})}},
    {{"GW2_031", NUBO_PATH("GW2_031"), kError, "E7424202",
      "Ein Hausnummernzusatz kann nur zu einer Hausnummer angegeben werden."},
     {filled({"E7424202"}), empty({"E7424201"})}},
    {{"GW2_032", NUBO_PATH("GW2_032"), kError, "E7424301",
      "Bei der Adresse des/der Erbbauverpflichteten muss die Postleitzahl angegeben werden."},
     {containerFilled(), empty({"E7424301", "E7434401"})}},
    {{"GW2_033", NUBO_PATH("GW2_033"), kError, "E7422403",
      "Bei der Adresse des/der Erbbauverpflichteten ist der Ort anzugeben."},
     {containerFilled(), empty({"E7422403"})}},
    {{"GW2_050", NUBO_PATH("GW2_050"), kError, "E7434401",
      "Bei der Adresse des/der Erbbauverpflichteten wurde eine Auslandsanschrift erklärt. Bei einer "
      "Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land (Ausland) angegeben werden."},
     {partiallyFilled({"E7434401", "E7434402"})}},
    {{"GW2_301", NUBO_PATH("GW2_301"), kHint, "E7423901",
      "Sie haben bei dem/der Erbbauverpflichteten keine Angaben im Feld \"Vorname\" gemacht. Bei einer "
      "Person "
      "ergänzen Sie bitte den Vornamen, sofern dieser existiert."},
     {containerFilled(), empty({"E7423901"})}},
    {{"GW2_302", NUBO_PATH("GW2_302"), kHint, "E7424101",
      NUBO_AT_OBLIGOR "Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie diese bitte."},
     {containerFilled(), empty({"E7424302"}), empty({"E7424101"})}},
    {{"GW2_303", NUBO_PATH("GW2_303"), kHint, "E7424201",
      NUBO_AT_OBLIGOR
      "Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, ergänzen Sie diese bitte."},
     {containerFilled(), empty({"E7424302"}), empty({"E7424201"})}},
};

#undef NUBO_AT_OBLIGOR

// The number given must match the number in a row of the table, as it is the only link between a
// rule function and its data. Renaming one means renaming the other.
void addressRule(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    runConjunctRule(c, outer, kAnschrErbauverpflicht, familyMember(kAddressRules, id));
}

// The address group as a whole, for the two rules outside the table; the rows express the same
// test through containerFilled().
const FieldReferences& obligorAddress() {
    static const FieldReferences container{nubo::forms::ref(kAnschrErbauverpflicht.group())};
    return container;
}

// Builds a new list on each call, so callers keep the result in a static.
FieldReferences obligorFields(std::initializer_list<const char*> ids) {
    return nubo::forms::fieldRefs(kAnschrErbauverpflicht, ids);
}

}  // namespace

// The address holds data and the mark of the heritable building right is empty.
void mvk_GW2_027(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_027", "/GW2/Erbbaurecht/GW2_027", kError, "E7401323",
                             "Es wurden Angaben zu einem Erbbauverpflichteten gemacht, jedoch keine Angabe "
                             "zum Erbbaurecht (Zeile 8)."};
    static const FieldReferences mark{nubo::forms::ref(gw2::kErbbaurecht.field("E7401323"))};
    // Runs in the state of the parent group, where the mark belongs, although the address lies one
    // level deeper. A mark without an address is not reported here.
    runRule(c, outer, def, gw2::kErbbaurecht.space,
            [](Eval& x) { return x.isContainerFilled(obligorAddress()) && x.isEmpty(mark); });
}

void mvk_GW2_029(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    addressRule(c, outer, "GW2_029");
}

// Needs no test of the group: a filled supplement is itself the reason for the rule. Supplement
// "a" without a house number is reported.
void mvk_GW2_031(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    addressRule(c, outer, "GW2_031");
}

// Either postcode satisfies the rule, domestic or foreign. If only the foreign country is given,
// both postcodes are empty and this rule reports together with GW2_050.
void mvk_GW2_032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    addressRule(c, outer, "GW2_032");
}

// Makes no exception for a post-office box or a foreign address: the place is demanded with both.
void mvk_GW2_033(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    addressRule(c, outer, "GW2_033");
}

// Street address and post-office box, foreign address and post-office box, foreign address and domestic
// postcode: the first that holds reports, once, at the street.
void mvk_GW2_036(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_036", NUBO_PATH("GW2_036"), kError, "E7424101",
        "Bitte geben Sie nur genau eine Adresse des/der Erbbauverpflichteten an (entweder inländische "
        "Straßenadresse oder Großkundenadresse, inländische Postfachadresse, Auslandsadresse)."};
    // House number and supplement count as street data, so a lone house number beside a
    // post-office box is already a conflict.
    static const FieldReferences street = obligorFields({"E7424101", "E7424201", "E7424202"});
    static const FieldReferences foreign = obligorFields({"E7434401", "E7434402"});
    static const FieldReferences postBox = obligorFields({"E7424302"});
    static const FieldReferences postcode = obligorFields({"E7424301"});
    runRule(c, outer, def, kAnschrErbauverpflicht.space, [](Eval& x) {
        // The pairs are joined by "or" in one condition, so box, foreign country and domestic
        // postcode together still give one finding. Street with domestic postcode is an ordinary
        // address and matches no pair.
        return x.isContainerFilled(obligorAddress()) && ((x.isAnyFilled(street) && x.isFilled(postBox)) ||
                                                         (x.isAnyFilled(foreign) && x.isFilled(postBox)) ||
                                                         (x.isAnyFilled(foreign) && x.isFilled(postcode)));
    });
}

// Reports when exactly one of foreign postcode and foreign country is given. Both filled or both
// empty pass, so a domestic address is left alone.
void mvk_GW2_050(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    addressRule(c, outer, "GW2_050");
}

void mvk_GW2_301(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    addressRule(c, outer, "GW2_301");
}

// A filled post-office box switches this hint off, since such an address has no street. The same
// holds for the house number in GW2_303.
void mvk_GW2_302(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    addressRule(c, outer, "GW2_302");
}

// Independent of the street hint: an address holding only a name receives both.
void mvk_GW2_303(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    addressRule(c, outer, "GW2_303");
}

#undef NUBO_PATH

}  // namespace nubo_grundsteuerbw_2
