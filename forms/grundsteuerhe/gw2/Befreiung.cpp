// Property annex GW2, exemptions and reductions: an exemption or reduction of the whole property beside data
// of parts, a whole-property reduction that rests on living space without any living area, and the hint that
// an exemption for a beneficiary legal entity is claimed for an owner who is none.

#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerhe/gw2/Sections.h"
#include "grundsteuerwert/gw1/Sections.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;
namespace gw1 = nubo_grundsteuerwert_2::gw1;

namespace {

// The whole property's field W against partial data P, a field or a container range:
// isFilled(W) and isFilled(P), or isFilled(W) and isAnyContainerFilled(P).
struct WholeAgainstPart {
    // The anchor is only where the message is shown; unlike in the beneficiary rules, the tested
    // fields come from whole and part.
    RuleDef def;
    const char* whole;
    // Either a field reference or a container reference; the leading slash of a container path is
    // what tells them apart.
    const char* part;
};

// These references carry their full tails because wholeAgainstPart hands them to ref() as they
// stand, with no section to add one.
const char* const kExemption = "E7401362@-2@1@1@1@1";
const char* const kReduction = "E7441201@-2@1@1@1@1";
const char* const kNotDelimitable = "E7441101@-2@1@1@1@1";
// The upper bound repeats the count in gw2::kLandParts, an int of the same name in another
// namespace. If the number of land parts changes, both places must follow.
const char* const kLandParts = "/GW2/Ang_Grund/Abgrenzbar/Einz@-2@1@1@1@1..15";
// The range stands at the building position, with one exempt group below each building, so the
// reference reaches the exempt parts of all buildings at once.
const char* const kBuildingExemptParts = "/GW2/Ang_Wohn/Abgrenzbar@-2@1@1..99999@1";
const char* const kBuildingReducedParts = "/GW2/Ang_Wohn/Teile@-2@1@1..99999@1";

// The argument must be a string literal, since the text is put together by joining adjacent
// literals. Both macros are undefined again after the table.
#define NUBO_FULL_EXEMPTION(what) \
    "Bei einer vollständigen Steuerbefreiung sind Angaben zur Verwendung " what " nicht zulässig."
#define NUBO_FULL_REDUCTION(what)                                                                     \
    "Bei einer Verwendung des gesamten Grundbesitzes für steuerermäßigte Zwecke sind Angaben zur " \
    "Verwendung " what " nicht zulässig."

// The exemption is set against five kinds of data and the reduction against four. The clash
// between exemption and reduction has one row only, GW2_HE_02, anchored at the exemption; a
// mirrored row would report the same clash twice.
const WholeAgainstPart kWholeAgainstPart[] = {
    {{"GW2_HE_01", "/GW2/Ang_Befreiung/GW2_HE_01", kError, "E7401362",
      NUBO_FULL_EXEMPTION(
          "eines räumlich nicht abgrenzbaren Teils des Grundbesitzes für steuerbefreite Zwecke")},
     kExemption,
     kNotDelimitable},
    {{"GW2_HE_02", "/GW2/Ang_Befreiung/GW2_HE_02", kError, "E7401362",
      NUBO_FULL_EXEMPTION("des gesamten Grundbesitzes für steuerermäßigte Zwecke")},
     kExemption,
     kReduction},
    {{"GW2_HE_03", "/GW2/Ang_Befreiung/GW2_HE_03", kError, "E7401362",
      NUBO_FULL_EXEMPTION(
          "eines räumlich abgrenzbaren Teils des Grund und Bodens für steuerbefreite Zwecke")},
     kExemption,
     kLandParts},
    {{"GW2_HE_04", "/GW2/Ang_Befreiung/GW2_HE_04", kError, "E7401362",
      NUBO_FULL_EXEMPTION(
          "eines räumlich abgrenzbaren Teils des Gebäudes / Gebäudeteils für steuerbefreite Zwecke")},
     kExemption,
     kBuildingExemptParts},
    {{"GW2_HE_05", "/GW2/Ang_Befreiung/GW2_HE_05", kError, "E7401362",
      NUBO_FULL_EXEMPTION("von Teilen des Gebäudes / Gebäudeteils für steuerermäßigte Zwecke")},
     kExemption,
     kBuildingReducedParts},
    {{"GW2_HE_06", "/GW2/Ang_Ermaessigung/GW2_HE_06", kError, "E7441201",
      NUBO_FULL_REDUCTION("eines räumlich nicht abgrenzbaren Teils Grundbesitzes für steuerbefreite Zwecke")},
     kReduction,
     kNotDelimitable},
    {{"GW2_HE_07", "/GW2/Ang_Ermaessigung/GW2_HE_07", kError, "E7441201",
      NUBO_FULL_REDUCTION(
          "eines räumlich abgrenzbaren Teils des Grund und Bodens für steuerbefreite Zwecke")},
     kReduction,
     kLandParts},
    {{"GW2_HE_08", "/GW2/Ang_Ermaessigung/GW2_HE_08", kError, "E7441201",
      NUBO_FULL_REDUCTION(
          "eines räumlich abgrenzbaren Teils des Gebäudes / Gebäudeteils für steuerbefreite Zwecke")},
     kReduction,
     kBuildingExemptParts},
    {{"GW2_HE_09", "/GW2/Ang_Ermaessigung/GW2_HE_09", kError, "E7441201",
      NUBO_FULL_REDUCTION("von Teilen des Gebäudes / Gebäudeteils für steuerermäßigte Zwecke")},
     kReduction,
     kBuildingReducedParts},
};

#undef NUBO_FULL_EXEMPTION
#undef NUBO_FULL_REDUCTION

// Serves all nine rules of the table. The references have fixed indices or ranges and no current
// element, so a single state is enough, and several filled parts still lead to one evaluation of
// the rule.
void wholeAgainstPart(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const WholeAgainstPart& row = familyMember(kWholeAgainstPart, id);
    const FieldReferences whole{nubo::forms::ref(row.whole)};
    const FieldReferences part{nubo::forms::ref(row.part)};
    // For example, "/GW2/Ang_Wohn/Teile@..." is taken as a container and "E7441101@..." as a
    // field. A container written without its leading slash would be tested as a field.
    const bool container = row.part[0] == '/';
    runRule(c, outer, row.def, gw2::kOnceBelow, [&](Eval& x) {
        // One filled group within the range is enough for the clash; the others may be empty.
        return x.isFilled(whole) && (container ? x.isAnyContainerFilled(part) : x.isFilled(part));
    });
}

// The exemption field F of a place against the owner structure: isFilled(F) and isOneOf(F, "1" to "6") and
// isFilled(E7401340) and isOneOf(E7401340, the owners who are no beneficiary legal entity).
struct Beneficiary {
    // The anchor is also the exemption field under test, looked up within place.
    RuleDef def;
    // Gives the field its tail and decides how often the rule runs: once for the two
    // whole-property places, once per present element for land parts and buildings.
    const Section* place;
};

constexpr const char* kBeneficiaryMessage =
    "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein begünstigter "
    "Rechtsträger im Sinne der Vorschrift des Grundsteuergesetzes sein müssen.";

// The rows differ only in place and field; the message and the condition are shared. Each anchor
// must be a field of the section named beside it.
const Beneficiary kBeneficiaries[] = {
    {{"GW2_604", "/GW2/Ang_Befreiung/Gesamt/GW2_604", kHint, "E7401362", kBeneficiaryMessage},
     &gw2::kBefreiungGesamt},
    {{"GW2_605", "/GW2/Ang_Befreiung/Nicht_abgrenzbar/GW2_605", kHint, "E7441101", kBeneficiaryMessage},
     &gw2::kBefreiungNichtAbgrenzbar},
    {{"GW2_607_HE", "/GW2/Ang_Grund/Abgrenzbar/Einz/GW2_607_HE", kHint, "E7422333", kBeneficiaryMessage},
     &gw2::kEinz},
    {{"GW2_608_HE", "/GW2/Ang_Wohn/Abgrenzbar/GW2_608_HE", kHint, "E7423624", kBeneficiaryMessage},
     &gw2::kWohnAbgrenzbar},
};

// Combines two forms: the exemption number comes from the annex GW2 at the row's place, the owner
// structure from the main form GW1. The owner side is the same for every row and every part.
void beneficiary(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const Beneficiary& row = familyMember(kBeneficiaries, id);
    const FieldReference exemption = nubo::forms::ref(row.place->field(row.def.anchor));
    // The same field is kept as a single reference for isOneOf and as a list for isFilled, which
    // take different types.
    const FieldReferences exemptions{exemption};
    runRule(c, outer, row.def, row.place->space, [&](Eval& x) {
        // All four tests must hold. Exemption "3" with owner structure "2" gives the hint;
        // exemption "7" or owner structure "1" gives none. An owner structure left empty gives no
        // hint either, as nothing is then known about the owner.
        return x.isFilled(exemptions) && x.isOneOf(exemption, {"1", "2", "3", "4", "5", "6"}) &&
               x.isFilled(gw1::relations()) && x.isOneOf(gw1::relation(), {"0", "2", "4", "5", "7"});
    });
}

}  // namespace

// In this group of functions the id is an ordinary run-time argument, so the compiler does not
// notice one that has no row in kWholeAgainstPart.
void mvk_GW2_HE_01(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    wholeAgainstPart(c, outer, "GW2_HE_01");
}
void mvk_GW2_HE_02(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    wholeAgainstPart(c, outer, "GW2_HE_02");
}
void mvk_GW2_HE_03(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    wholeAgainstPart(c, outer, "GW2_HE_03");
}
void mvk_GW2_HE_04(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    wholeAgainstPart(c, outer, "GW2_HE_04");
}
void mvk_GW2_HE_05(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    wholeAgainstPart(c, outer, "GW2_HE_05");
}
void mvk_GW2_HE_06(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    wholeAgainstPart(c, outer, "GW2_HE_06");
}
void mvk_GW2_HE_07(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    wholeAgainstPart(c, outer, "GW2_HE_07");
}
void mvk_GW2_HE_08(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    wholeAgainstPart(c, outer, "GW2_HE_08");
}
void mvk_GW2_HE_09(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    wholeAgainstPart(c, outer, "GW2_HE_09");
}

// The counterpart for the whole property of GW2_615_HE, which makes the same check for the reduced
// part of a single building.
void mvk_GW2_635_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_635_HE", "/GW2/Ang_Ermaessigung/Gesamt/GW2_635_HE", kError, "E7441201",
                             "Die angegebene Ermäßigung kommt für Nutzungsfläche allein nicht in Betracht. "
                             "Prüfen Sie bitte Ihre Angaben. Es wurde eine falsche Nummer der Ermäßigung "
                             "ausgewählt und / oder die Angabe der Wohnfläche beim Gebäude / Gebäudeteil "
                             "fehlt."};
    static const FieldReference reduction = nubo::forms::ref(kReduction);
    static const FieldReferences reductions{reduction};
    // Ranges over all buildings, so a living area in any one of them is enough to avoid the error.
    static const FieldReferences livingAreas{nubo::forms::ref("E7403615@-2@1@1..99999@1")};
    runRule(c, outer, def, gw2::kOnceBelow, [](Eval& x) {
        // Reduction "6" is not in the list and so is accepted with usable area alone. Reduction
        // "3" without a living area in any building is an error.
        return x.isFilled(reductions) && x.isOneOf(reduction, gw2::kReductionsOnLivingSpace) &&
               x.isEmpty(livingAreas);
    });
}

// Runs once, for the exemption of the whole property.
void mvk_GW2_604(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, "GW2_604");
}
void mvk_GW2_605(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, "GW2_605");
}
// Runs for each present land part, so the hint concerns the part whose own exemption number is
// from "1" to "6".
void mvk_GW2_607_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, "GW2_607_HE");
}
// Runs for each present building and reads the exemption number of that building's exempt part.
void mvk_GW2_608_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, "GW2_608_HE");
}

}  // namespace nubo_grundsteuerhe_2
