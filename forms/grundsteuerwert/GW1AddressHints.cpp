// Main form GW1: incomplete addresses and names of the location, the receiving proxy, the community, the owners
// and their legal representatives. Four families, each a template with its members as rows of data.

#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The four indices match the field tail "@-2@1@1@1" that runLocation and runGroup append for
// blocks that occur once.
Space single() { return Space::single({-2, 1, 1, 1}); }
// One index more than a single block, as a representative sits below an owner. The index at
// position 2, counted from zero, runs up to 999 and stands for the "e" in "@-2@1@e@1@1".
Space representatives() { return Space::present({-2, 1, 1, 1, 1}, {Iterated{2, 999}}); }

// Chooses two things that have to agree: the space a rule runs over (spaceOf) and the index tails
// of its references (runGroup).
enum class Shape { Single, Owners, Representatives };

// A new shape needs its own case here and its own tails in runGroup. Without a case it falls to
// the default and is evaluated once, as a single block.
Space spaceOf(Shape shape) {
    switch (shape) {
        case Shape::Owners:
            return owners();
        case Shape::Representatives:
            return representatives();
        default:
            return single();
    }
}

// Family 1, the location: a group test, isEmpty(F), and for two members the kind of unit among {"1", "3"}.
struct LocationMember {
    // Also the last segment of the rule path: "GW1_903" becomes "/GW1/Lage/GW1_903".
    const char* id;
    int severity;
    // Bare field number without indices, because it serves both as the anchor and as the stem of
    // the reference that runLocation builds.
    const char* field;
    // When true, the rule can fire even if the whole location group is blank. When false, a blank
    // group keeps it silent.
    bool wholeForm;     // containerExistsAt("GW1", 1, -2) instead of the location group
    // When true, the kind of unit must also be filled and be "1" or "3". Kind "2" is left to
    // GW1_007, which demands postcode and town itself.
    bool kindOneOrThree;
    const char* message;
};

// Builds path, definition and reference from the row, then runs one condition: the group test, the
// empty field and, if the row asks for it, the kind of unit. For GW1_903 the tested field is
// "E7401121@-2@1@1@1".
void runLocation(MainValidatorController& c, const OuterIndices& outer, const LocationMember& m) {
    // Kept in a named local because def is built from its c_str(), which has to stay valid until
    // runRule returns.
    const std::string path = std::string("/GW1/Lage/") + m.id;
    const RuleDef def{m.id, path.c_str(), m.severity, m.field, m.message};
    // These two references are the same for each location member, so they are built once. The
    // reference to the missing field depends on the row and must not become static, or the first
    // rule called would fix it for the others.
    static const FieldReferences lage{ref("/GW1/Lage@-2@1@1")};
    static const FieldReference gw1 = ref("/GW1@-2@1");
    // The qualified name matters: with a std::string argument, an unqualified ref would also find
    // std::ref by argument-dependent lookup.
    const FieldReferences missing{nubo::forms::ref(std::string(m.field) + "@-2@1@1@1")};
    runRule(c, outer, def, single(), [&m, &missing](Eval& x) {
        Cond cond = (m.wholeForm ? x.containerExistsAt("GW1", 1, -2, gw1) : x.isContainerFilled(lage)) &&
                    x.isEmpty(missing);
        // isFilled stands beside isOneOf so that a blank kind of unit does not count as a match.
        if (m.kindOneOrThree)
            cond = std::move(cond) && x.isFilled(kindsOfUnit()) && x.isOneOf(kindOfUnit(), {"1", "3"});
        return cond;
    });
}

// Family 2, second name line without the first: isContainerFilled(C) and isFilled(L2) and isEmpty(L1).
// Family 3, street or house number without post-office box: isContainerFilled(C) and isEmpty(P) and isEmpty(F).
struct GroupMember {
    const char* id;
    const char* path;
    // Has to fit the nesting of the group path: Owners for "/GW1/Eigentuemer", Representatives for
    // the block below it.
    Shape shape;
    const char* group;   // container reference
    // Its meaning turns with secondLine: a field that must be filled when the flag is true, and
    // one that must be empty when it is false.
    const char* first;   // L2 (family 2) or P (family 3)
    // The field whose absence is reported, so the finding is attached to the input the user has to
    // add.
    const char* anchor;  // L1 or F, also the anchor
    bool secondLine;     // family 2
    const char* message;
};

// Serves families 2 and 3 with one condition. The group must be filled and the anchor empty in
// both; only the test on "first" is reversed by secondLine. The filled group keeps a block that
// was not used at all from raising hints about its parts.
void runGroup(MainValidatorController& c, const OuterIndices& outer, const GroupMember& m) {
    const RuleDef def{m.id, m.path, kHint, m.anchor, m.message};
    // A container tail is one index shorter than the tail of a field inside it. For GW1_910 the
    // group becomes "/GW1/Eigentuemer@-2@1@e" and the anchor "E7404513@-2@1@e@1"; the shared "e"
    // ties both to the same owner.
    const char* tail = m.shape == Shape::Single ? "@-2@1@1" : m.shape == Shape::Owners ? "@-2@1@e" : "@-2@1@e@1";
    const char* fieldTail =
        m.shape == Shape::Single ? "@-2@1@1@1" : m.shape == Shape::Owners ? "@-2@1@e@1" : "@-2@1@e@1@1";
    const FieldReferences group{nubo::forms::ref(std::string(m.group) + tail)};
    const FieldReferences first{nubo::forms::ref(std::string(m.first) + fieldTail)};
    const FieldReferences anchor{nubo::forms::ref(std::string(m.anchor) + fieldTail)};
    // The lambda borrows the three local reference lists and the row, so it must not be kept
    // beyond this call.
    runRule(c, outer, def, spaceOf(m.shape), [&](Eval& x) {
        return x.isContainerFilled(group) && (m.secondLine ? x.isFilled(first) : x.isEmpty(first)) &&
               x.isEmpty(anchor);
    });
}

// Family 4, the owners' street and house number, with the exception for spouses and civil partners.
void runOwnerAddress(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def) {
    static const FieldReferences owner{ref("/GW1/Eigentuemer@-2@1@e")};
    static const FieldReferences postfach{ref("E7404527@-2@1@e@1")};
    // Indexed without "e": the relation is stated once for the declaration and applies to each
    // owner tested.
    static const FieldReference relation = ref("E7401340@-2@1@1@1");
    static const FieldReferences relations{relation};
    // With street, house number and post-office box, these five make up the eight address fields
    // that GW1_100 tests. A new address field belongs in both places.
    static const FieldReferences further{ref("E7404526@-2@1@e@1"), ref("E7404540@-2@1@e@1"), ref("E7404522@-2@1@e@1"),
                                         ref("E7404520@-2@1@e@1"), ref("E7404530@-2@1@e@1")};
    const FieldReferences missing{nubo::forms::ref(std::string(def.anchor) + "@-2@1@e@1")};
    runRule(c, outer, def, owners(), [&missing](Eval& x) {
        // The relation must be filled, because a blank value would otherwise pass the test for
        // "not 4" below. Example: relation "4" and an owner with only E7404540 filled raises the
        // hint; the same owner with no address field filled does not.
        return x.isContainerFilled(owner) && x.isEmpty(postfach) && x.isEmpty(missing) && x.isFilled(relations) &&
               ((x.str(relation) == "4" && x.isAnyFilled(further)) || x.str(relation) != "4");
    });
}

// Common start of the four location messages. The callers turn it into a std::string first, since
// two C strings cannot be joined with +.
const char* const kLagePrefix = "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft ";

}  // namespace

// Fires for each kind of unit, as the row sets neither flag, but only once something else in the
// location group is filled.
void mvk_GW1_901(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Has to be declared before m and be static too: m keeps the pointer from c_str() for the rest
    // of the program. The next three rules follow the same pattern.
    static const std::string message = std::string(kLagePrefix) +
        "wurde die Straße / Lagebezeichnung nicht angegeben. Sofern die Straße / Lagebezeichnung bekannt ist, "
        "ergänzen Sie diese bitte.";
    static const LocationMember m{"GW1_901", kHint, "E7401124", false, false, message.c_str()};
    runLocation(c, outer, m);
}

// Independent of GW1_901: a location with only postcode and town raises both hints.
void mvk_GW1_902(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const std::string message = std::string(kLagePrefix) +
        "wurde die Hausnummer nicht angegeben. Sofern die Hausnummer bekannt ist, ergänzen Sie diese bitte.";
    static const LocationMember m{"GW1_902", kHint, "E7401125", false, false, message.c_str()};
    runLocation(c, outer, m);
}

// Limited to kinds "1" and "3"; for kind "2" the missing postcode is already an error in GW1_007.
void mvk_GW1_903(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const std::string message = std::string(kLagePrefix) +
        "wurde die Postleitzahl nicht angegeben. Sofern die Postleitzahl bekannt ist, ergänzen Sie diese bitte.";
    static const LocationMember m{"GW1_903", kHint, "E7401121", false, true, message.c_str()};
    runLocation(c, outer, m);
}

// The one error among the location members. It tests for the main form instead of the location
// group, so a location left wholly blank is reported too, given kind "1" or "3".
void mvk_GW1_904(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const std::string message = std::string(kLagePrefix) +
        "muss, auch wenn die Adresse nicht vollständig vorliegt, zumindest der Ort angegeben werden.";
    static const LocationMember m{"GW1_904", kError, "E7401122", true, true, message.c_str()};
    runLocation(c, outer, m);
}

// Fires when E7404611 is filled and E7404613 is empty. The true flag selects family 2, so no
// post-office box is involved.
void mvk_GW1_905(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{
        "GW1_905", "/GW1/Empfangsv/GW1_905", Shape::Single, "/GW1/Empfangsv", "E7404611", "E7404613", true,
        "Sie haben bei der Empfangsvollmacht die Angabe \"Name/Firma Zeile 2\" ausgefüllt. Im Feld \"Vorname/Firma "
        "Zeile 1\" wurden jedoch keine Angaben gemacht. Bei einer Firma verwenden Sie bitte zunächst die "
        "Angabemöglichkeit \"Firma Zeile 1\", bevor Sie die Angabemöglichkeit \"Firma Zeile 2\" verwenden. Bei einer "
        "Person ergänzen Sie bitte den Vornamen, sofern dieser existiert."};
    runGroup(c, outer, m);
}

// E7404627 is the post-office box here; once it is filled, neither this hint nor GW1_907 appears.
void mvk_GW1_906(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{"GW1_906", "/GW1/Empfangsv/GW1_906", Shape::Single, "/GW1/Empfangsv", "E7404627",
                               "E7404624", false,
                               "Bei der Empfangsvollmacht wurde keine Angabe zur Straße gemacht. Sofern die Adresse "
                               "eine Straße beinhaltet, ergänzen Sie diese bitte."};
    runGroup(c, outer, m);
}

// Differs from GW1_906 in the anchor only, so a proxy without street, number and box gets both
// hints.
void mvk_GW1_907(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{"GW1_907", "/GW1/Empfangsv/GW1_907", Shape::Single, "/GW1/Empfangsv", "E7404627",
                               "E7404625", false,
                               "Bei der Empfangsvollmacht wurde keine Angaben zur Hausnummer gemacht. Sofern die "
                               "Adresse eine Hausnummer beinhaltet, ergänzen Sie diese bitte."};
    runGroup(c, outer, m);
}

// Same test as GW1_906 on the community block, with E7413702 as the field that suppresses it.
void mvk_GW1_908(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{
        "GW1_908", "/GW1/Ang_Gemeinschaften/GW1_908", Shape::Single, "/GW1/Ang_Gemeinschaften", "E7413702",
        "E7413501", false,
        "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen Namen "
        "wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie diese bitte."};
    runGroup(c, outer, m);
}

// Shares group and box with GW1_908; a change to either reference has to be made in both rules.
void mvk_GW1_909(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{
        "GW1_909", "/GW1/Ang_Gemeinschaften/GW1_909", Shape::Single, "/GW1/Ang_Gemeinschaften", "E7413702",
        "E7413601", false,
        "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen Namen "
        "wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, ergänzen Sie diese "
        "bitte."};
    runGroup(c, outer, m);
}

// Evaluated for each owner separately: a first line filled for owner 1 does not silence the hint
// for owner 2.
void mvk_GW1_910(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{
        "GW1_910", "/GW1/Eigentuemer/GW1_910", Shape::Owners, "/GW1/Eigentuemer", "E7404511", "E7404513", true,
        "Sie haben beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem/der Beteiligten die Angabe \"Name / "
        "Firma Zeile 2\" ausgefüllt. Im Feld \"Vorname / Firma Zeile 1\" wurde jedoch keine Angabe gemacht. Bei einer "
        "Firma verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname / Firma Zeile 1\" bevor Sie die "
        "Angabemöglichkeit \"Name / Firma Zeile 2\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, "
        "sofern dieser existiert."};
    runGroup(c, outer, m);
}

// Uses runOwnerAddress instead of runGroup because of the exception for relation "4". The anchor
// in def is also the field tested for being empty.
void mvk_GW1_911(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_911", "/GW1/Eigentuemer/GW1_911", kHint, "E7404524",
                             "Beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem/der Beteiligten wurde "
                             "keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie "
                             "diese bitte."};
    runOwnerAddress(c, outer, def);
}

void mvk_GW1_912(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_912", "/GW1/Eigentuemer/GW1_912", kHint, "E7404525",
                             "Beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem/der Beteiligten wurde "
                             "keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, "
                             "ergänzen Sie diese bitte."};
    runOwnerAddress(c, outer, def);
}

// The shape adds the extra index of the nested block: the tested field is "E7415201@-2@1@e@1@1",
// with "e" as the owner.
void mvk_GW1_913(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{
        "GW1_913", "/GW1/Eigentuemer/Ges_Vertreter/GW1_913", Shape::Representatives,
        "/GW1/Eigentuemer/Ges_Vertreter", "E7415301", "E7415201", true,
        "Sie haben beim gesetzlichen Vertreter/der gesetzlichen Vertreterin die Angabe \"Name/Firma Zeile 2\" "
        "ausgefüllt. Im Feld \"Vorname/Firma Zeile 1\" wurden jedoch keine Angaben gemacht. Bei einer Firma verwenden "
        "Sie bitte zunächst die Angabemöglichkeit \"Firma Zeile 1\", bevor Sie die Angabemöglichkeit \"Firma Zeile "
        "2\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser existiert."};
    runGroup(c, outer, m);
}

// Follows family 3 without the partner exception of the owners, so the relation plays no part for
// representatives.
void mvk_GW1_914(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{"GW1_914", "/GW1/Eigentuemer/Ges_Vertreter/GW1_914", Shape::Representatives,
                               "/GW1/Eigentuemer/Ges_Vertreter", "E7415602", "E7415401", false,
                               "Beim gesetzlichen Vertreter/der gesetzlichen Vertreterin wurde keine Angabe zur Straße "
                               "gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie diese bitte."};
    runGroup(c, outer, m);
}

// Same group and box as GW1_914, tested for the house number.
void mvk_GW1_915(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const GroupMember m{"GW1_915", "/GW1/Eigentuemer/Ges_Vertreter/GW1_915", Shape::Representatives,
                               "/GW1/Eigentuemer/Ges_Vertreter", "E7415602", "E7415501", false,
                               "Beim gesetzlichen Vertreter/der gesetzlichen Vertreterin wurde keine Angabe zur "
                               "Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, ergänzen Sie diese "
                               "bitte."};
    runGroup(c, outer, m);
}

}  // namespace nubo_grundsteuerwert_2
