// Property annex GW2, land: the items every parcel must carry, its co-ownership share (both parts or
// neither, at most 1, given at all), and the exempt parts of the land with all three items or none.

#include "frame/NumberLeaves.h"
#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerhe/gw2/Sections.h"

#include <string_view>

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;
using quarinrules_54_0::JUXRationalNumber;

namespace {

// A parcel without one of its items: isContainerFilled(parcel) and isEmpty(F), anchored at F.
#define NUBO_PARCEL_LACKS(what) \
    "Bei den Angaben zu den Gemarkungen und Flurstücken des Grundvermögens fehlt die Angabe " what "."

// Holds nothing but the definition, because the rest of the rule follows from it: the anchor names
// the required field, and the group is the parcel for every row.
struct ParcelItem {
    RuleDef def;
};

// Each row requires one item, so a parcel that lacks two of them gets two errors, each at its own
// empty field.
const ParcelItem kParcelItems[] = {
    {{"GW2_HE_11", "/GW2/Ang_Grund/Gemarkungen/GW2_HE_11", kError, "E7423511",
      NUBO_PARCEL_LACKS("der Gemarkung")}},
    {{"GW2_HE_12", "/GW2/Ang_Grund/Gemarkungen/GW2_HE_12", kError, "E7423513",
      NUBO_PARCEL_LACKS("der Flur")}},
    {{"GW2_HE_13", "/GW2/Ang_Grund/Gemarkungen/GW2_HE_13", kError, "E7423514",
      NUBO_PARCEL_LACKS("von Flurstück: Zähler")}},
    {{"GW2_HE_15", "/GW2/Ang_Grund/Gemarkungen/GW2_HE_15", kError, "E7423516",
      NUBO_PARCEL_LACKS("der Gesamtfläche in m²")}},
    {{"GW2_HE_16", "/GW2/Ang_Grund/Gemarkungen/GW2_HE_16", kError, "E7423512",
      NUBO_PARCEL_LACKS("des Grundbuchblatts")}},
};

#undef NUBO_PARCEL_LACKS

// The parcel group at the index now being walked, not the range of all parcels that
// gw2::allParcels() gives.
const FieldReferences& parcel() {
    static const FieldReferences container{nubo::forms::ref(gw2::kGemarkungen.group())};
    return container;
}

// Numerator of the co-ownership share of the parcel being walked.
const FieldReference& numerator() {
    static const FieldReference field = nubo::forms::ref(gw2::kGemarkungen.field("E7423517"));
    return field;
}

// Denominator of the same parcel's share, and the divisor in GW2_101.
const FieldReference& denominator() {
    static const FieldReference field = nubo::forms::ref(gw2::kGemarkungen.field("E7423518"));
    return field;
}

// Both halves of the share as one list. Three rules split the cases between them: none filled is
// GW2_HE_40, one of two is GW2_HE_18, and a value above 1 is GW2_101.
const FieldReferences& share() {
    static const FieldReferences fields{numerator(), denominator()};
    return fields;
}

// The field under test is built from the row's anchor, so the error always stands at the missing
// item itself.
void parcelItem(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const RuleDef& def = familyMember(kParcelItems, id).def;
    const FieldReferences item{nubo::forms::ref(gw2::kGemarkungen.field(def.anchor))};
    // The container test keeps a parcel without any entry from drawing an error for every required
    // item.
    runRule(c, outer, def, gw2::kGemarkungen.space,
            [&](Eval& x) { return x.isContainerFilled(parcel()) && x.isEmpty(item); });
}

}  // namespace

// The five functions from here on differ only in the id, which must match a row of kParcelItems.
void mvk_GW2_HE_11(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    parcelItem(c, outer, "GW2_HE_11");
}
void mvk_GW2_HE_12(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    parcelItem(c, outer, "GW2_HE_12");
}
void mvk_GW2_HE_13(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    parcelItem(c, outer, "GW2_HE_13");
}
void mvk_GW2_HE_15(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    parcelItem(c, outer, "GW2_HE_15");
}
void mvk_GW2_HE_16(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    parcelItem(c, outer, "GW2_HE_16");
}

// Reports a share with exactly one half given. A share with both halves empty passes here and is
// caught by GW2_HE_40.
void mvk_GW2_HE_18(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_HE_18", "/GW2/Ang_Grund/Gemarkungen/GW2_HE_18", kError, "E7423517",
        "Beim Miteigentumsanteil laut Grundbuch sind die Angaben zu Zähler und Nenner gemeinsam zu machen."};
    runRule(c, outer, def, gw2::kGemarkungen.space, [](Eval& x) { return x.isPartiallyFilled(share()); });
}

// Only a value strictly above 1 is an error: 3 / 2 is reported, while 1 / 1, the entry for a sole
// owner, is accepted.
void mvk_GW2_101(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_101", "/GW2/Ang_Grund/Gemarkungen/GW2_101", kError, "E7423517",
                             "Der Miteigentumsanteil laut Grundbuch übersteigt den Wert 1. Bitte berichtigen "
                             "Sie ihre Eintragungen "
                             "zu Anteil: Zähler und Anteil: Nenner unter \"Angaben zum Grund und Boden\"."};
    // numerator / denominator > 1, exact; the literal first, then the denominator, then the numerator. A zero
    // denominator gives no number, which no comparison satisfies.
    runRule(c, outer, def, gw2::kGemarkungen.space, [](Eval& x) {
        const NumValue denominatorValue = x.num(denominator());
        const NumValue numeratorValue = x.num(numerator());
        // The quotient is itself a number that is worked out when called. It captures the two
        // operands by value, so it does not depend on the local variables around it.
        const NumValue quotient(&x, [denominatorValue, numeratorValue]() {
            // The denominator is called before the numerator to keep the reading order stated
            // above; writing the division as one expression would leave that order to the
            // compiler.
            const JUXRationalNumber d = denominatorValue();
            const JUXRationalNumber n = numeratorValue();
            return n / d;
        });
        // The filled test guards the division, and rightFirst makes the literal 1 the first
        // operand to be read.
        return x.isFilled(share()) && rightFirst(x, Comparison::Greater, quotient, x.number("1"));
    });
}

// Fires only when both halves are empty and the parcel has some other entry, so an unused parcel
// is not asked for its share.
void mvk_GW2_HE_40(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_HE_40", "/GW2/Ang_Grund/Gemarkungen/GW2_HE_40", kError, "E7423517",
        "Die Angaben zum Miteigentumsanteil fehlen. Ergänzen Sie diese bitte. Wenn Ihnen "
        "das Flurstück alleine gehört, tragen Sie bitte 1,00000 / 1 ein."};
    runRule(c, outer, def, gw2::kGemarkungen.space,
            [](Eval& x) { return x.isContainerFilled(parcel()) && x.isEmpty(share()); });
}

// Checked for each present land part on its own: one or two of the three items is an error, all
// three or none is not. Items given in another part do not complete this one.
void mvk_GW2_HE_19(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_HE_19", "/GW2/Ang_Grund/Abgrenzbar/Einz/GW2_HE_19", kError, "E7422333",
                             "Bei Verwendung eines räumlich abgrenzbaren Teils des Grund und Bodens für "
                             "steuerbefreite Zwecke muss für jeden Teil des Grund und Bodens die Nummer der "
                             "Befreiung, die begünstigte Fläche in m² und die Bezeichnung angegeben werden."};
    static const FieldReferences items{nubo::forms::ref(gw2::kEinz.field("E7422333")),
                                       nubo::forms::ref(gw2::kEinz.field("E7422332")),
                                       nubo::forms::ref(gw2::kEinz.field("E7422331"))};
    runRule(c, outer, def, gw2::kEinz.space, [](Eval& x) { return x.isPartiallyFilled(items); });
}

}  // namespace nubo_grundsteuerhe_2
