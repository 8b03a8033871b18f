// Main form GW1, owners and participants: birth date and identification number only for a natural single person,
// the tax number (hint), a complete share, and no birth date in the future.

#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The "e" stands for the owner of the current evaluation, so the reference is only meaningful in a
// rule that runs over owners.
const FieldReference& salutation() {
    static const FieldReference field = ref("E7404510@-2@1@e@1");
    return field;
}

// Template: the salutation and X are both filled and the salutation is none of the keys of a natural single
// person ("01" ohne Anrede, "02" Herrn, "03" Frau).
struct NaturalPersonData {
    // Its anchor may differ from the field tested: GW1_050 tests E7404519 but places its error on
    // the salutation, E7404510.
    RuleDef def;
    // The X of the template, whose presence is at odds with the salutation.
    const char* field;
};

const NaturalPersonData kNaturalPersonData[] = {
    {{"GW1_049", "/GW1/Eigentuemer/GW1_049", kError, "E7404518",
      "Die Angabe des Geburtsdatums ist nur bei einer natürlichen Einzelperson (Anredeschlüssel: ohne Anrede, Herrn "
      "beziehungsweise Frau) zulässig."},
     "E7404518@-2@1@e@1"},
    {{"GW1_050", "/GW1/Eigentuemer/GW1_050", kError, "E7404510",
      "Die Angabe einer persönlichen Identifikationsnummer ist nur bei einer natürlichen Einzelperson "
      "(Anredeschlüssel: ohne Anrede, Herrn beziehungsweise Frau) zulässig."},
     "E7404519@-2@1@e@1"},
};

// Both rules differ only in the tested field and the texts, so the list of allowed keys stands
// here once. A salutation of "04" with a birth date violates GW1_049, while "02" with the same
// date passes.
void naturalPersonData(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const NaturalPersonData& n = familyMember(kNaturalPersonData, id);
    // Requiring both to be filled leaves out an owner without a salutation; that gap is reported
    // by GW1_041 and would otherwise count as "none of the keys" here.
    const FieldReferences both{salutation(), ref(n.field)};
    runRule(c, outer, n.def, owners(),
            [&](Eval& x) { return x.isFilled(both) && x.isNoneOf(salutation(), {"01", "02", "03"}); });
}

}  // namespace

void mvk_GW1_049(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    naturalPersonData(c, outer, "GW1_049");
}

void mvk_GW1_050(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    naturalPersonData(c, outer, "GW1_050");
}

// Asks only whether the owner block holds data and the number is empty. The salutation plays no
// part, so natural persons and other owners get the same hint.
void mvk_GW1_051(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_051", "/GW1/Eigentuemer/GW1_051", kHint, "E7404573",
                             "Geben Sie bitte - falls vorhanden - für den Eigentümer / die Eigentümerin "
                             "beziehungsweise für den Beteiligten/die Beteiligte die Einkommen- beziehungsweise "
                             "Körperschaftsteuernummer an. Diese finden Sie auf Ihrem letzten Einkommen- "
                             "beziehungsweise Körperschaftsteuerbescheid."};
    static const FieldReferences owner{ref("/GW1/Eigentuemer@-2@1@e")};
    static const FieldReferences taxNumber{ref("E7404573@-2@1@e@1")};
    runRule(c, outer, def, owners(), [](Eval& x) { return x.isContainerFilled(owner) && x.isEmpty(taxNumber); });
}

// Reports a share with just one of its two parts, such as numerator 1 and no denominator. If both
// are empty this rule is silent; GW1_130 and GW1_131_HW deal with a share that is missing
// altogether.
void mvk_GW1_052(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_052", "/GW1/Eigentuemer/Anteil/GW1_052", kError, "E7404570",
                             "Beim Anteil am Grundstück/Betrieb der Land- und Forstwirtschaft geben Sie bitte sowohl "
                             "den Zähler als auch den Nenner an."};
    static const FieldReferences share{ref("/GW1/Eigentuemer/Anteil@-2@1@e@1")};
    static const FieldReferences fraction{ref("E7404570@-2@1@e@1@1"), ref("E7404571@-2@1@e@1@1")};
    // The fraction's fields lie one container below the owner and carry five indices, so the tuple
    // has five entries, with the owner still at position 2.
    runRule(c, outer, def, Space::present({-2, 1, 1, 1, 1}, {Iterated{2, 999}}),
            [](Eval& x) { return x.isContainerFilled(share) && x.isPartiallyFilled(fraction); });
}

// The comparison is strict, so a birth date equal to the current date passes and the following day
// is the first one reported.
void mvk_GW1_069(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_069", "/GW1/Eigentuemer/GW1_069", kError, "E7404518",
                             "Das Geburtsdatum des Eigentümers/der Eigentümerin liegt in der Zukunft."};
    static const FieldReference birth = ref("E7404518@-2@1@e@1");
    static const FieldReferences births{birth};
    // The filled check has to come before date(), so that no date is read from an empty field.
    runRule(c, outer, def, owners(),
            [](Eval& x) { return x.isFilled(births) && x.date(birth) > x.currentDate(); });
}

}  // namespace nubo_grundsteuerwert_2
