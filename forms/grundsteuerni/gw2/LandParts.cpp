// Property annex GW2, land parts of a parcel row: the complete pairs and triples of a developed plot's
// taxable and exempt land parts, and the partly exempt parts of an undeveloped plot. Templates; each rule is
// a row of data.

#include <vector>

#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/RowEntries.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using gw2::kBebaut;
using gw2::kUnbebaut;
using quarinrules_54_0::FieldReferences;

namespace {

// A land part of a developed plot with the fields G given (all of them, or any) and the anchor field empty.
struct LandPartPair {
    // The anchor in this definition has a second role: landPartPair takes it as the field that
    // must be empty. Changing the anchor therefore changes the condition, not just the place of
    // the message.
    RuleDef def;
    // False demands every field in given, true is content with one. For a list with a single field
    // both come to the same.
    bool anyGiven;
    // Bare field ids; landPartPair turns them into full references with kBebaut.field.
    std::vector<const char*> given;
};

// The name is defined a second time further down with the path of undeveloped plots. The #undef
// after this table has to stay between the two.
#define NUBO_PATH(id) "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Bebautes_Grundstueck/" id

// The first two rows mirror each other: each of the two taxable fields demands the other. The last
// three do the same for the exempt fields, each row taking one as anchor and the other two as
// given. With only E7440509 entered, GW2_1333 and GW2_1335 report, while GW2_1334 is silent
// because its anchor is filled. With all of them empty, no row reports.
const LandPartPair kLandPartPairs[] = {
    {{"GW2_1331", NUBO_PATH("GW2_1331"), kError, "E7440506",
      "Sie haben Angaben zur ausschließlich steuerpflichtigen Fläche des Grund und Bodens in m² "
      "getätigt.\u00a0Bitte geben Sie auch die Bezeichnung / Verwendungsweise für die ausschließlich "
      "steuerpflichtige Fläche des Grund und Bodens an."},
     false,
     {"E7440507"}},
    {{"GW2_1332", NUBO_PATH("GW2_1332"), kError, "E7440507",
      "Sie haben Angaben zur Bezeichnung / Verwendungsweise für die ausschließlich steuerpflichtige Fläche "
      "des Grund und Bodens getätigt. Bitte geben Sie auch die ausschließlich steuerpflichtige Fläche des "
      "Grund und Bodens in m² an."},
     false,
     {"E7440506"}},
    {{"GW2_1333", NUBO_PATH("GW2_1333"), kError, "E7440508",
      "Sie haben Angaben zur ausschließlich steuerbefreiten Fläche des Grund und Bodens in m² bzw. zur "
      "Steuerbefreiung getätigt.\u00a0Bitte geben Sie auch die Bezeichnung / Verwendungsweise der "
      "ausschließlich steuerbefreiten Fläche des Grund und Bodens an."},
     true,
     {"E7440509", "E7440510"}},
    {{"GW2_1334", NUBO_PATH("GW2_1334"), kError, "E7440509",
      "Sie haben Angaben zur Bezeichnung / Verwendungsweise der ausschließlich steuerbefreiten Fläche des "
      "Grund und Bodens bzw. zur Steuerbefreiung getätigt.\u00a0Bitte geben Sie auch die ausschließlich "
      "steuerbefreite Fläche des Grund und Bodens in m² an."},
     true,
     {"E7440508", "E7440510"}},
    {{"GW2_1335", NUBO_PATH("GW2_1335"), kError, "E7440510",
      "Sie haben Angaben zur Bezeichnung / Verwendungsweise der ausschließlich steuerbefreiten Fläche des "
      "Grund und Bodens bzw. zur ausschließlich steuerbefreiten Fläche des Grund und Bodens in m² "
      "getätigt.\u00a0Bitte geben Sie auch die Steuerbefreiung an."},
     true,
     {"E7440508", "E7440509"}},
};

#undef NUBO_PATH

// isFilled(G) or isAnyFilled(G), then isEmpty(anchor), at each present land part.
void landPartPair(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    // The id must match the one in a table row. The row is bound by reference, which is sound as
    // the table lives for the whole program.
    const LandPartPair& r = familyMember(kLandPartPairs, id);
    // Rebuilt on each call, since five rules share this function; a static list would keep the
    // fields of whichever rule ran first.
    FieldReferences given;
    for (const char* field : r.given)
        given.push_back(nubo::forms::ref(kBebaut.field(field)));
    const FieldReferences empty{nubo::forms::ref(kBebaut.field(r.def.anchor))};
    runStraight(c, outer, r.def, kBebaut.space, [&](Eval& x) {
        // The flag picks between "all given" and "any given"; the anchor must be empty in both
        // cases.
        return (r.anyGiven ? anyFilled(x, given) : filled(x, given)) && nubo::forms::empty(x, empty);
    });
}

// Stays defined beyond the table, because GW2_240 below builds its path with it too.
#define NUBO_PATH(id) "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck/" id
// The space at the end is needed: the next literal is joined on directly, and the two sentences
// would otherwise run together.
#define NUBO_GIVEN \
    "Sie haben Angaben zu unbebauten Grundstücken mit teilweiser Grundsteuerbefreiung getätigt. "

// Each row requires a different field, which is also its anchor, so each missing entry has its own
// message at its own place.
const gw2::RowEntries kUndevelopedParts[] = {
    {{"GW2_241", NUBO_PATH("GW2_241"), kError, "E7440501",
      NUBO_GIVEN "Bitte geben Sie auch die Bezeichnung / Verwendungsweise an."},
     &kUnbebaut,
     {"E7440501"}},
    {{"GW2_242", NUBO_PATH("GW2_242"), kError, "E7440502",
      NUBO_GIVEN "Bitte geben Sie auch die steuerbefreite Fläche in m² an."},
     &kUnbebaut,
     {"E7440502"}},
    {{"GW2_243", NUBO_PATH("GW2_243"), kError, "E7440505",
      NUBO_GIVEN "Bitte geben Sie auch die Nummer der Steuerbefreiung an."},
     &kUnbebaut,
     {"E7440505"}},
};

#undef NUBO_GIVEN

}  // namespace

// This function and the four after it differ only in the id. Fields, texts and the choice between
// all and any come from kLandPartPairs, so a change to a rule belongs there.
void mvk_GW2_1331(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    landPartPair(c, outer, "GW2_1331");
}

void mvk_GW2_1332(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    landPartPair(c, outer, "GW2_1332");
}

void mvk_GW2_1333(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    landPartPair(c, outer, "GW2_1333");
}

void mvk_GW2_1334(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    landPartPair(c, outer, "GW2_1334");
}

void mvk_GW2_1335(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    landPartPair(c, outer, "GW2_1335");
}

// Reports an undeveloped land part with content when the kind of unit is "2", developed plot. The
// message is placed at E7440501 even if another field of the part was the one filled in.
void mvk_GW2_240(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_240", NUBO_PATH("GW2_240"), kError, "E7440501",
        "Sie haben als Art der wirtschaftlichen Einheit \"bebautes Grundstück\" ausgewählt. Bei bebauten "
        "Grundstücken dürfen keine Angaben zu unbebauten Grundstücken mit teilweiser Grundsteuerbefreiung "
        "getätigt werden. Überprüfen Sie bitte Ihre Angaben. Sollte das Grundstück unbebaut sein, ändern Sie "
        "bitte auf dem Hauptvordruck Ihre Angabe unter \"Angaben zur Feststellung\" bezüglich der \"Art der "
        "wirtschaftlichen Einheit\"."};
    // Refers to the whole group rather than to one field, so the rule does not hinge on which
    // entry of the land part was made.
    static const FieldReferences landPart{nubo::forms::ref(kUnbebaut.group())};
    runStraight(c, outer, def, kUnbebaut.space, [](Eval& x) {
        return filled(x, gw2::unitKinds()) && x.str(gw2::unitKind()) == "2" && containerFilled(x, landPart);
    });
}

// This rule and the next two share kUndevelopedParts and the condition in requireEntries; only the
// id selects the required field.
void mvk_GW2_241(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kUndevelopedParts, "GW2_241");
}

void mvk_GW2_242(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kUndevelopedParts, "GW2_242");
}

void mvk_GW2_243(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    gw2::requireEntries(c, outer, kUndevelopedParts, "GW2_243");
}

#undef NUBO_PATH

}  // namespace nubo_grundsteuerni_2
