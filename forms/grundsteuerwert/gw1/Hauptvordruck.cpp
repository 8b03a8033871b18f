// Main form GW1 as a whole: nothing entered on it, identification numbers repeated among the owners, and the
// shared address of spouses.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Conditions.h"
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// The repetition cache starts again at owner 1 (levels from 2 on at the lower bounds of kEigentuemer.space).
constexpr std::size_t kOwnerLevel = 2;

}  // namespace

// The condition handed to runRule describes the fault, not the valid state: it holds when the
// container GW1 is missing.
void mvk_GW1_001(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_001", "/GW1/GW1_001", kError, "E7401311",
                             "Auf dem Vordruck Hauptvordruck wurden keine Angaben getätigt."};
    // Static storage lets the lambda use gw1 with an empty capture list; an ordinary local would
    // have to be captured. The other rules with [] rely on the same.
    static const FieldReference gw1 = ref("/GW1@-2@1");
    runRule(c, outer, def, kGW1.space, [](Eval& x) { return x.isContainerMissing("GW1", 1, -2, gw1); });
}

void mvk_GW1_1013(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The placeholder between the dollar signs carries the same reference as idnr in
    // conditions::GW1_1013, so a change to one has to be made in the other as well.
    static const RuleDef def{"GW1_1013", "/GW1/GW1_1013", kError, "E7404519",
                             "Es wurde mehrfach die Identifikationsnummer $E7404519@-2@1@e@1.Wert$ beim "
                             "Eigentümer / der Eigentümerin "
                             "beziehungsweise bei dem/der Beteiligten angegeben. Da die "
                             "Identifikationsnummern personenbezogen eindeutig "
                             "vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben."};
    conditions::GW1_1013(c, outer, def);
}

// Holds only the test. Id, severity, field and text arrive through row, so a caller can report the
// same finding under a definition of its own.
void conditions::GW1_1013(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    static const FieldReferences idnr{ref("E7404519@-2@1@e@1")};
    runRule(c, outer, row, kEigentuemer.space,
            [](Eval& x) { return x.isRepetitionNotUnique(idnr, {2}, kOwnerLevel); });
}

void mvk_GW1_1200(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1200", "/GW1/GW1_1200", kHint, "E7404524",
        "Bei Ehegatten oder Lebenspartnern mit gemeinsamer Anschrift sind keine Eintragungen zu den "
        "Adressangaben "
        "(Straße, Hausnummer, Hausnummerzusatz, Postleitzahl, Postfach, Ort, Postleitzahl (Ausland), Land "
        "(bei "
        "Auslandsanschrift)) der zweiten Person vorzunehmen. Es genügt die Angabe der Adresse bei einem "
        "Ehegatten/Lebenspartner. In diesem Fall erhalten Sie einen zusammengefassten Bescheid unter ihrer "
        "gemeinsamen Anschrift."};
    // Read at the fixed index 1, whereas address and owner use the index e, so the same relation
    // value is tested at whichever owner is being looked at.
    static const FieldReference relation = ref("E7401340@-2@1@1@1");
    static const FieldReferences relations{relation};
    static const FieldReferences allOwners{ref("/GW1/Eigentuemer@-2@1@1..999")};
    // These eight references go into a single isRepetitionNotUnique call as one group, not into
    // eight separate tests.
    static const FieldReferences address{ref("E7404524@-2@1@e@1"), ref("E7404525@-2@1@e@1"),
                                         ref("E7404526@-2@1@e@1"), ref("E7404540@-2@1@e@1"),
                                         ref("E7404527@-2@1@e@1"), ref("E7404522@-2@1@e@1"),
                                         ref("E7404520@-2@1@e@1"), ref("E7404530@-2@1@e@1")};
    static const FieldReference owner = ref("/GW1/Eigentuemer@-2@1@e");
    // Both the number of filled owners and the current occurrence have to be 2. With two filled
    // owners, owner 1 fails the last test and only owner 2 can report, so a couple gets one hint,
    // placed at the second person. With three filled owners the count is 3 and the hint stays
    // away, even if two addresses agree.
    runRule(c, outer, def, kEigentuemer.space, [](Eval& x) {
        return x.isFilled(relations) && x.str(relation) == "4" &&
               x.countFilledContainers(allOwners) == x.number("2") &&
               x.isRepetitionNotUnique(address, {2}, kOwnerLevel) &&
               x.occurrenceNumber(owner) == x.number("2");
    });
}

}  // namespace nubo_grundsteuerwert_2
