// Main form GW1: identification numbers and shared addresses repeated among the owners, the kind update of a
// farm, and the file number of North Rhine-Westphalia against the kind of unit.

#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The repetition cache starts again at owner 1 (levels from 2 on at the lower bounds of owners()).
constexpr std::size_t kOwnerLevel = 2;

}  // namespace

void mvk_GW1_1013(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The part between the dollar signs is a placeholder for the value at that address; it names
    // the same field and row e as idnr, so the message shows the number of the owner being
    // visited.
    static const RuleDef def{
        "GW1_1013", "/GW1/GW1_1013", kError, "E7404519",
        "Es wurde mehrfach die Identifikationsnummer $E7404519@-2@1@e@1.Wert$ beim Eigentümer / der Eigentümerin "
        "beziehungsweise bei dem/der Beteiligten angegeben. Da die Identifikationsnummern personenbezogen eindeutig "
        "vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben."};
    static const FieldReferences idnr{ref("E7404519@-2@1@e@1")};
    // Both arguments point at the owner position in the address: counted from 0, -2 is level 0, 1
    // is level 1 and e is level 2. Numbers are thus compared from owner to owner within one form.
    runRule(c, outer, def, owners(), [](Eval& x) { return x.isRepetitionNotUnique(idnr, {2}, kOwnerLevel); });
}

void mvk_GW1_118(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_118", "/GW1/Ang_Feststellung/GW1_118", kError, "E7401311",
                             "Bei einem Betrieb der Land- und Forstwirtschaft ist eine Artfortschreibung nicht möglich."};
    static const FieldReference reason = ref("E7401311@-2@1@1@1");
    static const FieldReference kind = ref("E7401310@-2@1@1@1");
    static const FieldReferences both{reason, kind};
    // The 3 of the kind and the 3 of the reason come from different fields: a farm (kind 3) with
    // reason 3 or 5 is rejected, kind 1 with the same reasons is not.
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}),
            [](Eval& x) { return x.isFilled(both) && x.str(kind) == "3" && x.isOneOf(reason, {"3", "5"}); });
}

void mvk_GW1_1200(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1200", "/GW1/GW1_1200", kHint, "E7404524",
        "Bei Ehegatten oder Lebenspartnern mit gemeinsamer Anschrift sind keine Eintragungen zu den Adressangaben "
        "(Straße, Hausnummer, Hausnummerzusatz, Postleitzahl, Postfach, Ort, Postleitzahl (Ausland), Land (bei "
        "Auslandsanschrift)) der zweiten Person vorzunehmen. Es genügt die Angabe der Adresse bei einem "
        "Ehegatten/Lebenspartner. In diesem Fall erhalten Sie einen zusammengefassten Bescheid unter ihrer "
        "gemeinsamen Anschrift."};
    static const FieldReference relation = ref("E7401340@-2@1@1@1");
    static const FieldReferences relations{relation};
    // A range over the owners for counting them, while owner below uses e and means the one being
    // visited.
    static const FieldReferences allOwners{ref("/GW1/Eigentuemer@-2@1@1..999")};
    // Eight fields, matching the eight parts the message lists in brackets; a change to one needs
    // the other.
    static const FieldReferences address{ref("E7404524@-2@1@e@1"), ref("E7404525@-2@1@e@1"),
                                         ref("E7404526@-2@1@e@1"), ref("E7404540@-2@1@e@1"),
                                         ref("E7404527@-2@1@e@1"), ref("E7404522@-2@1@e@1"),
                                         ref("E7404520@-2@1@e@1"), ref("E7404530@-2@1@e@1")};
    static const FieldReference owner = ref("/GW1/Eigentuemer@-2@1@e");
    runRule(c, outer, def, owners(), [](Eval& x) {
        // Exactly two owners are required, and the last test leaves the hint to the second. With
        // equal addresses, owner 1 has occurrence number 1 and stays quiet and owner 2 gives the
        // hint, so it appears once, at the person whose address is superfluous.
        return x.isFilled(relations) && x.str(relation) == "4" &&
               countFilledContainers(x, allOwners) == x.number("2") &&
               x.isRepetitionNotUnique(address, {2}, kOwnerLevel) && occurrenceNumber(x, owner) == x.number("2");
    });
}

void mvk_NRW_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit(const RuleObject&, MainValidatorController& c,
                                                                    const OuterIndices& outer) {
    static const RuleDef def{"NRW_GW1_001",
                             "/GW1/Ang_Feststellung/NRW_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit", kError,
                             "E7401310", "Die angegebene Art der wirtschaftlichen Einheit passt nicht zum erklärten "
                                         "Aktenzeichen."};
    static const FieldReference kind = ref("E7401310@-2@1@1@1");
    static const FieldReferences kinds{kind};
    static const FieldReference file = ref("Aktenzeichen@-2@1@1");
    static const FieldReferences files{file};
    // The file number must start with 5, then its ninth character (index 8) decides. A 1 there
    // goes with kind 3 alone, so kind 2 is an error; a 3 there rules kind 3 out. Other digits
    // raise nothing.
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}), [](Eval& x) {
        // Without a filled kind the test for "not 3" would have nothing to judge, so both fields
        // are required first.
        return x.isFilled(kinds) && x.isFilled(files) && substringAsNumber(x, file, 0, 1) == x.number("5") &&
               ((substringAsNumber(x, file, 8, 9) == x.number("1") && x.str(kind) != "3") ||
                (substringAsNumber(x, file, 8, 9) == x.number("3") && x.str(kind) == "3"));
    });
}

}  // namespace nubo_grundsteuerwert_2
