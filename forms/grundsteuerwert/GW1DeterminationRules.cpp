// Main form GW1, line 4 and the location: reason of the determination and kind of economic unit against the main
// form, the assessment year and the annexes present, and the address of a built property.

#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The rules here have no iterated index: each is evaluated once, at the indices that the line-4
// fields carry in "@-2@1@1@1".
Space line4() { return Space::single({-2, 1, 1, 1}); }

// Returning a reference is sound because the static lives until the program ends.
const FieldReference& mainForm() {
    static const FieldReference gw1 = ref("/GW1@-2@1");
    return gw1;
}

// Template: the main form is present and the line-4 field F is empty.
struct MissingEntry {
    RuleDef def;
    // The anchor of def with its indices. Both have to name the same field, or the finding would
    // point to a field other than the one tested.
    const char* field;
};

const MissingEntry kMissingEntries[] = {
    {{"GW1_002", "/GW1/Ang_Feststellung/GW1_002", kError, "E7401311",
      "Bitte geben Sie den Grund der Feststellung an."},
     "E7401311@-2@1@1@1"},
    {{"GW1_005", "/GW1/Ang_Feststellung/GW1_005", kError, "E7401310",
      "Die Art der wirtschaftlichen Einheit wurde nicht angegeben."},
     "E7401310@-2@1@1@1"},
};

// The id picks the row, so it must equal the id inside that row's def. The reference is built per
// call because it differs between rows.
void missingEntry(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const MissingEntry& m = familyMember(kMissingEntries, id);
    const FieldReferences field{ref(m.field)};
    runRule(c, outer, m.def, line4(), [&](Eval& x) {
        return x.containerExistsAt("GW1", 1, -2, mainForm()) && x.isEmpty(field);
    });
}

// Template: the kind of unit is filled, compares with "3" (a farm) by the relation, and the annex is present.
struct KindAgainstAnnex {
    RuleDef def;
    quarinrules_54_0::Vergleichsoperator relation;  // 3 equal, 1 not equal
    // Has to name the same annex as annexContainer, since the two are passed together to
    // containerExistsAt.
    const char* annex;
    const char* annexContainer;
};

// The first row rejects a farm with GW2; the other two reject a unit that is not a farm with GW3
// or GW3A.
const KindAgainstAnnex kKindsAgainstAnnexes[] = {
    {{"GW1_017", "/GW1/Ang_Feststellung/GW1_017", kError, "E7401310",
      "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein Betrieb der Land- und Forstwirtschaft "
      "erklärt. Angaben auf der Anlage Grundstück sind daher nicht zulässig, es ist stattdessen die Anlage Land- und "
      "Forstwirtschaft zu verwenden."},
     3, "GW2", "/GW2@-2@1"},
    {{"GW1_019", "/GW1/Ang_Feststellung/GW1_019", kError, "E7401310",
      "Es wurde eine Anlage Land- und Forstwirtschaft erklärt. Gemäß der Angaben zur Art der wirtschaftlichen Einheit "
      "auf dem Hauptvordruck handelt es sich aber um ein unbebautes oder ein bebautes Grundstück (wirtschaftliche "
      "Einheit des Grundvermögens) und nicht um einen Betrieb der Land- und Forstwirtschaft."},
     1, "GW3", "/GW3@-2@1"},
    {{"GW1_020", "/GW1/Ang_Feststellung/GW1_020", kError, "E7401310",
      "Es wurde eine Anlage \"Tierbestand\" erklärt. Gemäß der Angaben zur Art der wirtschaftlichen Einheit auf dem "
      "Hauptvordruck handelt es sich aber um ein unbebautes oder ein bebautes Grundstück (wirtschaftliche Einheit des "
      "Grundvermögens) und nicht um einen Betrieb der Land- und Forstwirtschaft. Die Anlage Tierbestand ist nur von "
      "Landwirten mit Tierbestand dann zusätzlich zu verwenden, wenn bei einem Betrieb der Land- und Forstwirtschaft "
      "Tierhaltung betrieben wird."},
     1, "GW3A", "/GW3A@-2@1"},
};

// Reports a contradiction between the kind of unit and an annex that is present. Kind "2" with GW3
// raises GW1_019, and with GW3A also GW1_020; kind "3" with both raises neither, but with GW2 it
// raises GW1_017.
void kindAgainstAnnex(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const KindAgainstAnnex& k = familyMember(kKindsAgainstAnnexes, id);
    static const FieldReferences kind{kindOfUnit()};
    const FieldReference annex = ref(k.annexContainer);
    runRule(c, outer, k.def, line4(), [&](Eval& x) {
        // Holds the result of the row's comparison, so for relation 1 it is true when the kind is
        // not "3". Any relation other than 3 is treated as not equal.
        Cond farm = k.relation == 3 ? x.str(kindOfUnit()) == "3" : x.str(kindOfUnit()) != "3";
        // The filled test matters most for relation 1: a blank kind would also differ from "3",
        // and that case belongs to GW1_005.
        return x.isFilled(kind) && farm && x.containerExistsAt(k.annex, 1, -2, annex);
    });
}

}  // namespace

void mvk_GW1_002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    missingEntry(c, outer, "GW1_002");
}

// For 2022 the only reason accepted is "1". Year 2022 with reason "2" fires; a blank reason does
// not, as GW1_002 reports it.
void mvk_GW1_003(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_003", "/GW1/Ang_Feststellung/GW1_003", kError, "E7401311",
                             "Auf den 01.01.2022 darf nur eine Hauptfeststellung eingegeben werden."};
    // The period lies one level higher than the reason, hence three indices instead of four.
    static const FieldReference period = ref("Zeitraum@-2@1@1");
    static const FieldReference reason = ref("E7401311@-2@1@1@1");
    static const FieldReferences both{period, reason};
    runRule(c, outer, def, line4(), [](Eval& x) {
        return x.isFilled(both) && x.str(period) == "2022" && x.str(reason) != "1";
    });
}

// Mirror of GW1_003 for later years: 2023 with reason "1" fires, 2024 with reason "2" does not.
// The year is compared as a number here because a lower bound is needed, where GW1_003 compares
// text for one exact year.
void mvk_GW1_004(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_004", "/GW1/Ang_Feststellung/GW1_004", kError, "E7401311",
                             "Auf den Stichtag 01.01.2023 und später darf keine Hauptfeststellung eingegeben werden."};
    static const FieldReference period = ref("Zeitraum@-2@1@1");
    static const FieldReference reason = ref("E7401311@-2@1@1@1");
    static const FieldReferences both{period, reason};
    runRule(c, outer, def, line4(), [](Eval& x) {
        return x.isFilled(both) && x.num(period) >= x.number("2023") && x.str(reason) == "1";
    });
}

// A blank kind of unit is reported here only; GW1_007 and the three annex rules require it to be
// filled.
void mvk_GW1_005(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    missingEntry(c, outer, "GW1_005");
}

// Applies to kind "2" only. Street and house number count as a pair, postcode and town singly: a
// street without a number passes, but a missing town alone fires.
void mvk_GW1_007(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_007", "/GW1/Lage/GW1_007", kError, "E7401124",
                             "Bei einem bebauten Grundstück müssen Straße (soweit vorhanden), Hausnummer (soweit "
                             "vorhanden), Postleitzahl und Ort ausgefüllt werden."};
    static const FieldReferences kind{kindOfUnit()};
    static const FieldReferences streetAndNumber{ref("E7401124@-2@1@1@1"), ref("E7401125@-2@1@1@1")};
    static const FieldReferences postcodeAndTown{ref("E7401121@-2@1@1@1"), ref("E7401122@-2@1@1@1")};
    runRule(c, outer, def, line4(), [](Eval& x) {
        // isEmpty needs both fields of its list blank, while isAnyEmpty is met by one; swapping
        // them would reject addresses that have no house number.
        return x.isFilled(kind) && x.str(kindOfUnit()) == "2" &&
               (x.isEmpty(streetAndNumber) || x.isAnyEmpty(postcodeAndTown));
    });
}

// Rejects GW2 beside a farm. Its row is the only one with relation 3.
void mvk_GW1_017(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    kindAgainstAnnex(c, outer, "GW1_017");
}

void mvk_GW1_019(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    kindAgainstAnnex(c, outer, "GW1_019");
}

// Separate from GW1_019, so a declaration with both GW3 and GW3A gets a message for each annex.
void mvk_GW1_020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    kindAgainstAnnex(c, outer, "GW1_020");
}

}  // namespace nubo_grundsteuerwert_2
