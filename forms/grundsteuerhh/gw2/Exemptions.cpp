// Property annex GW2, exemptions of parcel rows: the owner must be a beneficiary of an exemption whose number
// does not admit the declaration's kind of ownership (Lower Saxony's exemption table, the rows here), and
// exemptions that do not apply to an unbuilt plot.

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw2/Sections.h"
#include "grundsteuerni/gw2/Conditions.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;
namespace conditions = nubo_grundsteuerni_2::conditions;

namespace {

// Text shared by GW2_607 and GW2_640, so the hint reads the same for unbuilt and built plots.
#define NUBO_BENEFICIARY                                                                                  \
    "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein begünstigter " \
    "Rechtsträger im Sinne der Vorschrift des Grundsteuergesetzes sein müssen."
// The argument carries the subsection as well as the id, such as "Bebautes_Grundstueck/GW2_640",
// because the rules here lie in two different subsections of the parcel row.
#define NUBO_PATH(id) "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/" id

}  // namespace

// Leaves the test to the shared beneficiary condition and supplies only the message, the section
// and the exemption field of the unbuilt plot.
void mvk_GW2_607(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef row{"GW2_607", NUBO_PATH("Unbebautes_Grundstueck/GW2_607"), kHint, "E7440505",
                             NUBO_BENEFICIARY};
    // Static so that the pointer from c_str() stays valid beyond this call.
    static const std::string exemption = gw2::kUnbebautRow.field("E7440505");
    conditions::beneficiary(c, outer, row, gw2::kUnbebautRow.space, exemption.c_str());
}

// The same condition as GW2_607, applied to the built plot and its own exemption field E7440510.
void mvk_GW2_640(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef row{"GW2_640", NUBO_PATH("Bebautes_Grundstueck/GW2_640"), kHint, "E7440510",
                             NUBO_BENEFICIARY};
    static const std::string exemption = gw2::kBebautRow.field("E7440510");
    conditions::beneficiary(c, outer, row, gw2::kBebautRow.space, exemption.c_str());
}

// Fires for E7401310 "1" with an exemption "04", "05", "07" or "14" in the parcel row. "05" with
// kind "1" gives the hint, "05" with another kind does not.
void mvk_GW2_704(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_704", NUBO_PATH("Unbebautes_Grundstueck/GW2_704"), kHint, "E7440505",
        "Sie haben auf dem Hauptvordruck erklärt, dass es sich bei der wirtschaftlichen Einheit um ein "
        "unbebautes Grundstück handelt. Für unbebaute Grundstücke ist die angegebene Steuerbefreiung jedoch "
        "nicht relevant. Bitte prüfen Sie Ihre Angaben."};
    static const FieldReference exemption = nubo::forms::ref(gw2::kUnbebautRow.field("E7440505"));
    static const FieldReferences exemptions{exemption};
    // All indices are fixed, so every parcel row is compared with the same single entry of the
    // main form.
    static const FieldReference unitKind = nubo::forms::ref("E7401310@-2@1@1@1");
    static const FieldReferences unitKinds{unitKind};
    runRule(c, outer, def, gw2::kUnbebautRow.space, [](Eval& x) {
        // Both fields must be filled before their values are compared, so a row without an
        // exemption raises nothing.
        return x.isFilled(exemptions) && x.isFilled(unitKinds) && x.str(unitKind) == "1" &&
               x.isOneOf(exemption, {"04", "05", "07", "14"});
    });
}

#undef NUBO_PATH
#undef NUBO_BENEFICIARY

}  // namespace nubo_grundsteuerhh_2
