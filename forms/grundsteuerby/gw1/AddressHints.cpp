// Main form GW1, hints on an owner's name and address: a continued name without the first line, and a street
// or house number missing where the owner gives an address (spouses may give their common address at one of
// them only); and a location postcode outside Bavaria. One row per rule.

#include "grundsteuerby/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

#include "frame/PrefixLeaves.h"

#include <string>
#include <vector>

namespace nubo_grundsteuerby_2 {

using namespace nubo::forms;
using namespace nubo_grundsteuerwert_2::gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// Turns field names into references below the owner group, one per name and in the same order, for
// the checks that take a list.
FieldReferences ownerFields(const std::vector<const char*>& fields) {
    FieldReferences refs;
    for (const char* field : fields)
        refs.push_back(nubo::forms::ref(kEigentuemer.field(field)));
    return refs;
}

// The owner group as a list of one, built on the first call and then shared by the rules on
// owners.
const FieldReferences& owner() {
    static const FieldReferences group{nubo::forms::ref(kEigentuemer.group())};
    return group;
}

// isContainerFilled(owner) and isEmpty(post-office box) and isEmpty(part) and isFilled(relation) and
// ((relation == "4" and isAnyFilled(the five other fields)) or relation != "4").
void runAddressPart(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def) {
    // The lists that are the same for every caller are static and built once.
    static const FieldReferences postOfficeBox = ownerFields({"E7404527"});
    // Neither the street E7404524 nor the house number E7404525 is in this list, so under relation
    // "4" one of them alone does not call for the other.
    static const FieldReferences others =
        ownerFields({"E7404526", "E7404540", "E7404522", "E7404520", "E7404530"});
    // Must not be static like the lists above: the anchor changes with the rule, and a static list
    // would keep the field of whichever rule ran first.
    const FieldReferences part = ownerFields({def.anchor});
    // The lambda holds a reference to the local list, so it may only be used while this call is
    // running.
    runRule(c, outer, def, kPerOwner, [&part](Eval& x) {
        // The relation must be filled because an empty one also differs from "4" and would
        // otherwise count. With relation "4", an owner without any of the five other address
        // fields gets no hint, but one with E7404540 filled and the street empty does. With any
        // other relation the empty street is enough. A filled post-office box silences the hint in
        // both cases.
        return x.isContainerFilled(owner()) && x.isEmpty(postOfficeBox) && x.isEmpty(part) &&
               x.isFilled(relations()) &&
               ((x.str(relation()) == "4" && x.isAnyFilled(others)) || x.str(relation()) != "4");
    });
}

}  // namespace

// The hint is anchored at the empty first line E7404513, where the entry is missing, and not at
// the filled continuation.
void mvk_GW1_910(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_910", "/GW1/Eigentuemer/GW1_910", kHint, "E7404513",
        "Sie haben beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem Miteigentümer / bei der "
        "Miteigentümerin die Angabe \"Name / Firma Fortsetzung\" ausgefüllt. Im Feld \"Vorname / Firma\" "
        "wurde "
        "jedoch keine Angabe gemacht. Bei einer Firma verwenden Sie bitte zunächst die Angabemöglichkeit "
        "\"Vorname / "
        "Firma\" bevor Sie die Angabemöglichkeit \"Name / Firma Fortsetzung\" verwenden. Bei einer Person "
        "ergänzen "
        "Sie bitte den Vornamen, sofern dieser existiert."};
    static const FieldReferences continued = ownerFields({"E7404511"});
    static const FieldReferences first = ownerFields({"E7404513"});
    // The two lists are static, so the lambda can use them without capturing them.
    runRule(c, outer, def, kPerOwner, [](Eval& x) {
        return x.isContainerFilled(owner()) && x.isFilled(continued) && x.isEmpty(first);
    });
}

// The anchor E7404524 has two jobs: runAddressPart() tests this field for being empty and the hint
// is reported there. Changing it changes the condition as well.
void mvk_GW1_911(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_911", "/GW1/Eigentuemer/GW1_911", kHint, "E7404524",
        "Beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem Miteigentümer / bei der "
        "Miteigentümerin wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße "
        "beinhaltet, ergänzen Sie diese bitte."};
    runAddressPart(c, outer, def);
}

// Same condition as GW1_911 with the house number as anchor, so an owner who lacks both street and
// house number can get both hints.
void mvk_GW1_912(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_912", "/GW1/Eigentuemer/GW1_912", kHint, "E7404525",
        "Beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem Miteigentümer / bei der "
        "Miteigentümerin wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine "
        "Hausnummer beinhaltet, ergänzen Sie diese bitte."};
    runAddressPart(c, outer, def);
}

// isFilled(postcode) and it begins neither with 63 nor with 8 nor with 9.
void mvk_GW1_BY_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Reported at the postcode itself, as a hint and not as an error.
    static const RuleDef def{"GW1_BY_801", "/GW1/Lage/GW1_BY_801", kHint, "E7401121",
                             "Sie haben bei \"Lage des Grundstücks / Betriebs der Land- und "
                             "Forstwirtschaft\" die Postleitzahl einer "
                             "Gemeinde außerhalb des Freistaates Bayern eingegeben. Dieses Formular können "
                             "Sie nur für Grundbesitz "
                             "innerhalb Bayerns verwenden. Bitte überprüfen Sie Ihre Angaben."};
    // The same field is kept in two forms, since isFilled() takes a list and the check of the
    // leading digits a single reference.
    static const FieldReference postcode = nubo::forms::ref(kLage.field("E7401121"));
    static const FieldReferences postcodes{postcode};
    // Runs over the location section and not per owner, unlike the other rules here.
    runRule(c, outer, def, kLage.space, [](Eval& x) {
        // The filled check comes first, so a missing postcode gives no hint. 80331 begins with 8
        // and 63739 with 63, so both pass; 60311 begins with 6 but not with 63 and is reported.
        return x.isFilled(postcodes) && leadingNumberIsNoneOf(x, postcode, {"63", "8", "9"});
    });
}

}  // namespace nubo_grundsteuerby_2
