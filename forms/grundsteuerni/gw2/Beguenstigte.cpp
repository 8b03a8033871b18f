// Property annex GW2: hints that the owner must be a beneficiary of each exemption whose number does not
// admit the declaration's kind of ownership, at the six places an exemption number is given. The exemption
// table once as data; each rule is a row of data.

#include <string>
#include <vector>

#include "frame/BeneficiaryHints.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Conditions.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The kinds of ownership each exemption number admits: public bodies ("1", "8"), with charitable purposes
// also "3" and "9", for public traffic also "2" and "6"; every kind for the exemptions of § 4 GrStG and
// foreign states.
const std::vector<std::string> kPublicBodies{"1", "8"};
// Written out in full because a table row names the kinds it admits; there is no separate marker
// for an unrestricted exemption.
const std::vector<std::string> kEveryKind{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
// Must stay below the two lists, since its initialisation reads them and objects in one source
// file are initialised in order of definition. Example: number "03" with ownership "2" leads to
// the hint, as "2" is not among "1", "3", "8" and "9"; number "09" admits it.
const std::vector<AdmittedOwnership> kExemptionTable{
    {"01", kPublicBodies}, {"02", kPublicBodies}, {"03", {"1", "3", "8", "9"}},
    {"04", kPublicBodies}, {"05", kPublicBodies}, {"06", kPublicBodies},
    {"07", kEveryKind},    {"08", kEveryKind},    {"09", {"1", "2", "3", "6", "8", "9"}},
    {"10", kEveryKind},    {"11", kEveryKind},    {"12", kEveryKind},
    {"13", kEveryKind},    {"14", kEveryKind},    {"15", kEveryKind},
};

// The exemption field X and the occurrences visited.
struct ExemptionPlace {
    // The anchor names the same field as the exemption reference, so the hint appears at the
    // number it is about.
    RuleDef def;
    // Points to a space defined elsewhere and does not own it. It is dereferenced unchecked, so
    // each row must set it.
    const Space* space;
    // Full reference text, index tail included. The tail must suit the space: rows run once have
    // fixed indices, rows run over a repeated section carry e in places.
    const char* exemption;
};

#define NUBO_BENEFICIARY                                                                                  \
    "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein begünstigter " \
    "Rechtsträger im Sinne der Vorschrift des Grundsteuergesetzes sein müssen."
// Joins adjacent string literals, so id must be a literal and not a variable.
#define NUBO_PARCEL_ROW(id) "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/" id

const ExemptionPlace kExemptionPlaces[] = {
    {{"GW2_604", "/GW2/Ang_Befreiung/Gesamt/GW2_604", kHint, "E7401362", NUBO_BENEFICIARY},
     &gw2::kOnceBelow,
     "E7401362@-2@1@1@1@1"},
    {{"GW2_605", "/GW2/Ang_Befreiung/Nicht_abgrenzbar/GW2_605", kHint, "E7441101", NUBO_BENEFICIARY},
     &gw2::kOnceBelow,
     "E7441101@-2@1@1@1@1"},
    {{"GW2_606", "/GW2/Herrichtung_Beguenstigt/GW2_606", kHint, "E7441801", NUBO_BENEFICIARY},
     &gw2::kOnce,
     "E7441801@-2@1@1@1"},
    {{"GW2_607", NUBO_PARCEL_ROW("Unbebautes_Grundstueck/GW2_607"), kHint, "E7440505", NUBO_BENEFICIARY},
     &gw2::kUnbebaut.space,
     "E7440505@-2@1@1@e@1@e@e@1"},
    {{"GW2_640", NUBO_PARCEL_ROW("Bebautes_Grundstueck/GW2_640"), kHint, "E7440510", NUBO_BENEFICIARY},
     &gw2::kBebaut.space,
     "E7440510@-2@1@1@e@1@e@e@1"},
    {{"GW2_608", "/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar/GW2_608", kHint, "E7440405", NUBO_BENEFICIARY},
     &gw2::kAbgrenzbar.space,
     "E7440405@-2@1@1@e@e@1"},
};

#undef NUBO_PARCEL_ROW
#undef NUBO_BENEFICIARY

// The part shared by the table rows and the conditions callable from outside. The ownership field
// is the same for all callers and is built once; the exemption reference depends on the argument
// and is built on each call.
void beneficiary(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row,
                 const Space& space, const char* exemptionField) {
    static const FieldReferences ownership{nubo::forms::ref("E7401340@-2@1@1@1")};
    const FieldReferences exemption{nubo::forms::ref(exemptionField)};
    runRule(c, outer, row, space,
            [&](Eval& x) { return ownershipNotAdmitted(x, exemption, ownership, kExemptionTable); });
}

// Looks up the row by id, then hands its parts to the five-argument overload.
void beneficiary(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const ExemptionPlace& r = familyMember(kExemptionPlaces, id);
    beneficiary(c, outer, r.def, *r.space, r.exemption);
}

}  // namespace

void mvk_GW2_604(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, "GW2_604");
}

void mvk_GW2_605(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, "GW2_605");
}

void mvk_GW2_606(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, "GW2_606");
}

void mvk_GW2_607(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, "GW2_607");
}

void mvk_GW2_640(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, "GW2_640");
}

// Takes the field text from the table, while conditions::GW2_608 derives it from the anchor of the
// row it is given; both end in the same five-argument function and space.
void mvk_GW2_608(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    beneficiary(c, outer, "GW2_608");
}

// The qualification is essential: an unqualified call would find this very function first and
// recurse without end. The qualified name reaches the function in the unnamed namespace above.
void conditions::beneficiary(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row,
                             const Space& space, const char* exemptionField) {
    nubo_grundsteuerni_2::beneficiary(c, outer, row, space, exemptionField);
}

void conditions::GW2_608(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    // Held in a named string because the pointer from c_str() must stay valid throughout the call
    // below. The row's anchor therefore decides which field is tested, not just where the message
    // appears.
    const std::string exemption = gw2::kAbgrenzbar.field(row.anchor);
    beneficiary(c, outer, row, gw2::kAbgrenzbar.space, exemption.c_str());
}

}  // namespace nubo_grundsteuerni_2
