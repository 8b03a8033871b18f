// Main form GW1, addresses: a part missing from the location, from the community's address and from a legal
// representative's address (one template, its members as rows of data), and a location postcode outside
// Baden-Wuerttemberg on a declaration to one of its tax offices.

#include "grundsteuerbw/PostcodeRegions.h"
#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw1/Sections.h"

#include "frame/PrefixLeaves.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// Template: the group is present, (for the community) another part of the address is given, the post-office
// box is empty, and the part asked for (the anchor) is empty.
struct MissingAddressPart {
    // Its anchor does double duty: the finding is attached to that field, and
    // runMissingAddressPart tests the same field for being empty.
    RuleDef def;
    // Supplies the group reference, the field references and the space the rule runs in. It is
    // dereferenced without a test, so each row must point to a section.
    const Section* group;
    // One filled part is enough, since the list goes to isAnyFilled as a whole. Each entry must be
    // a field of the row's own section.
    std::vector<const char*> otherParts;  // none: not tested
    const char* box;                      // nullptr: not tested
};

// Ends in "zur " with a blank, so that the row's literal, starting with "Straße" or "Hausnummer",
// joins on as the next word when adjacent literals are concatenated.
#define NUBO_COMMUNITY                                                                                         \
    "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen " \
    "Namen wurde keine Angabe zur "
// Same pattern for the representative's rows; the trailing blank is part of the sentence. Both
// macros are undefined again right after the table.
#define NUBO_REPRESENTATIVE "Beim gesetzlichen Vertreter/der gesetzlichen Vertreterin wurde keine Angabe zur "

// The two community rows mirror each other: each has the other's anchor among its other parts, and
// the remaining five parts are the same. With a house number given but no street and no
// post-office box, GW1_908 fires and GW1_909 does not; with only some other listed part given,
// both fire.
const MissingAddressPart kMissingAddressParts[] = {
    {{"GW1_903", "/GW1/Lage/GW1_903", kHint, "E7401121",
      "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft wurde die Postleitzahl nicht "
      "angegeben. Sofern die Postleitzahl bekannt ist, ergänzen Sie diese bitte."},
     &kLage,
     {},
     nullptr},
    {{"GW1_908", "/GW1/Ang_Gemeinschaften/GW1_908", kHint, "E7413501",
      NUBO_COMMUNITY "Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie diese bitte."},
     &kGemeinschaften,
     {"E7413601", "E7414526", "E7413701", "E7413703", "E7413901", "E7413801"},
     "E7413702"},
    {{"GW1_909", "/GW1/Ang_Gemeinschaften/GW1_909", kHint, "E7413601",
      NUBO_COMMUNITY
      "Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, ergänzen Sie diese bitte."},
     &kGemeinschaften,
     {"E7413501", "E7414526", "E7413701", "E7413703", "E7413901", "E7413801"},
     "E7413702"},
    {{"GW1_914", "/GW1/Eigentuemer/Ges_Vertreter/GW1_914", kHint, "E7415401",
      NUBO_REPRESENTATIVE
      "Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie diese bitte."},
     &kGesVertreter,
     {},
     "E7405602"},
    {{"GW1_915", "/GW1/Eigentuemer/Ges_Vertreter/GW1_915", kHint, "E7415501",
      NUBO_REPRESENTATIVE
      "Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, ergänzen Sie diese "
      "bitte."},
     &kGesVertreter,
     {},
     "E7405602"},
};

#undef NUBO_COMMUNITY
#undef NUBO_REPRESENTATIVE

// Builds the references from the row, then joins up to four tests into one condition. For GW1_903
// only two remain, group filled and postcode empty; GW1_914 and GW1_915 add the empty post-office
// box; the community rows use all four.
void runMissingAddressPart(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    // The id has to match the id in a row's RuleDef, so renaming a rule means changing both the
    // table and the mvk function that passes the id.
    const MissingAddressPart& r = familyMember(kMissingAddressParts, id);
    const Section& s = *r.group;
    const FieldReferences group{nubo::forms::ref(s.group())};
    FieldReferences others;
    // For a row without other parts the loop adds nothing, and the empty list later switches the
    // isAnyFilled test off.
    for (const char* part : r.otherParts)
        others.push_back(nubo::forms::ref(s.field(part)));
    // A null box becomes an empty list instead of a reference, which the lambda reads as "do not
    // test".
    const FieldReferences box = r.box ? FieldReferences{nubo::forms::ref(s.field(r.box))} : FieldReferences{};
    const FieldReferences missing{nubo::forms::ref(s.field(r.def.anchor))};
    // The lambda captures the local reference lists by reference, so it may only run while this
    // function is active. Inside it, c is the condition being built and hides the controller of
    // the same name.
    runRule(c, outer, r.def, s.space, [&](Eval& x) {
        Cond c = x.isContainerFilled(group);
        // Without this guard the rows for the location and the representative would ask
        // isAnyFilled about an empty list, and the result would decide a rule that has no such
        // requirement.
        if (!others.empty())
            c = std::move(c) && x.isAnyFilled(others);
        // An address with a post-office box needs neither street nor house number, so a filled box
        // ends the rule here.
        if (!box.empty())
            c = std::move(c) && x.isEmpty(box);
        // The anchor comes last and applies to every row: once the part asked for is filled, the
        // rule cannot fire.
        return std::move(c) && x.isEmpty(missing);
    });
}

}  // namespace

void mvk_GW1_903(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingAddressPart(c, outer, "GW1_903");
}
void mvk_GW1_908(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingAddressPart(c, outer, "GW1_908");
}
void mvk_GW1_909(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingAddressPart(c, outer, "GW1_909");
}
void mvk_GW1_914(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingAddressPart(c, outer, "GW1_914");
}
void mvk_GW1_915(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runMissingAddressPart(c, outer, "GW1_915");
}

// Asks for the town as soon as the main form exists. Unlike GW1_903 it does not require the
// location group to be filled, because the town is the minimum that has to be given; hence an
// error here and only a hint for the postcode.
void mvk_GW1_904(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_904", "/GW1/Lage/GW1_904", kError, "E7401122",
        "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft muss, auch "
        "wenn die Adresse nicht vollständig vorliegt, zumindest der Ort angegeben werden."};
    // Kept as a single reference, since containerExistsAt takes one, while isEmpty takes a list.
    // Both are static so that the lambda can use them without capturing.
    static const FieldReference mainForm = nubo::forms::ref(kGW1.group());
    static const FieldReferences town{nubo::forms::ref(kLage.field("E7401122"))};
    runRule(c, outer, def, kLage.space,
            [](Eval& x) { return x.containerExistsAt("GW1", 1, -2, mainForm) && x.isEmpty(town); });
}

// Four tests must hold together: postcode filled, office filled, office number starting with "28",
// and the postcode starting with none of the listed regions. An office number starting with "27"
// ends the rule whatever the postcode is. The result is only a hint, as the prefixes give an
// indication and no proof.
void mvk_GW1_BW_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_BW_801", "/GW1/Lage/GW1_BW_801", kHint, "E7401121",
                             "Sie haben möglicherweise bei \"Lage des Grundstücks /Betriebs der Land- und "
                             "Forstwirtschaft\" die Postleitzahl einer Gemeinde außerhalb Baden-Württembergs "
                             "eingegeben. Bitte überprüfen Sie Ihre Angaben."};
    static const FieldReference postcode = nubo::forms::ref(kLage.field("E7401121"));
    // Addressed by its full path, because the office number is not a field of the location
    // section.
    static const FieldReference office = nubo::forms::ref("Bundesfinanzamtsnummer@-2@1@1");
    runRule(c, outer, def, kLage.space, [](Eval& x) {
        // An empty postcode begins with none of the regions either, so without the filled test a
        // missing postcode would be reported as one outside the state. That case is left to
        // GW1_903.
        return x.isFilled(FieldReferences{postcode}) && x.isFilled(FieldReferences{office}) &&
               x.substring(office, 0, 2) == "28" && beginsWithNoneOf(x, postcode, kPostcodeRegions);
    });
}

}  // namespace nubo_grundsteuerbw_2
