// Main form GW1, line 4 "Angaben zur Feststellung": reason of the determination and kind of economic unit
// against the main form, the assessment year and the annexes present, the kind update of a farm, and the file
// number of North Rhine-Westphalia against the kind of unit.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"
#include "grundsteuerwert/gw1/Templates.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// The reference is shared by the entries of kMissingEntries, whose rules all depend on the main
// form being there.
const FieldReference& mainForm() {
    static const FieldReference gw1 = ref("/GW1@-2@1");
    return gw1;
}

// Template: the main form is present and the line-4 field F is empty.
struct MissingEntry {
    // The id inside def is also the lookup key for familyMember, so it must agree with the string
    // the entry point passes.
    RuleDef def;
    // The field is kept as text with its indices and is turned into a reference when the rule
    // runs.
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

// One body serves all rows of kMissingEntries; id decides which definition and which field are
// used.
void missingEntry(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const MissingEntry& m = familyMember(kMissingEntries, id);
    // field depends on id and must not become static: the first rule to run would fix it, and
    // GW1_005 could then test the field of GW1_002.
    const FieldReferences field{ref(m.field)};
    runRule(c, outer, m.def, kFeststellung.space,
            [&](Eval& x) { return x.containerExistsAt("GW1", 1, -2, mainForm()) && x.isEmpty(field); });
}

using templates::KindAgainstAnnex;

// Equal means the annex is wrong for a farm, NotEqual that it is wrong for anything but a farm.
// GW2 is thus refused for kind "3", GW3 and GW3A for the other kinds.
const KindAgainstAnnex kKindsAgainstAnnexes[] = {
    {{"GW1_017", "/GW1/Ang_Feststellung/GW1_017", kError, "E7401310",
      "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein Betrieb der Land- und "
      "Forstwirtschaft "
      "erklärt. Angaben auf der Anlage Grundstück sind daher nicht zulässig, es ist stattdessen die Anlage "
      "Land- und "
      "Forstwirtschaft zu verwenden."},
     Comparison::Equal,
     "GW2",
     "/GW2@-2@1"},
    {{"GW1_019", "/GW1/Ang_Feststellung/GW1_019", kError, "E7401310",
      "Es wurde eine Anlage Land- und Forstwirtschaft erklärt. Gemäß der Angaben zur Art der "
      "wirtschaftlichen Einheit "
      "auf dem Hauptvordruck handelt es sich aber um ein unbebautes oder ein bebautes Grundstück "
      "(wirtschaftliche "
      "Einheit des Grundvermögens) und nicht um einen Betrieb der Land- und Forstwirtschaft."},
     Comparison::NotEqual,
     "GW3",
     "/GW3@-2@1"},
    {{"GW1_020", "/GW1/Ang_Feststellung/GW1_020", kError, "E7401310",
      "Es wurde eine Anlage \"Tierbestand\" erklärt. Gemäß der Angaben zur Art der wirtschaftlichen Einheit "
      "auf dem "
      "Hauptvordruck handelt es sich aber um ein unbebautes oder ein bebautes Grundstück (wirtschaftliche "
      "Einheit des "
      "Grundvermögens) und nicht um einen Betrieb der Land- und Forstwirtschaft. Die Anlage Tierbestand ist "
      "nur von "
      "Landwirten mit Tierbestand dann zusätzlich zu verwenden, wenn bei einem Betrieb der Land- und "
      "Forstwirtschaft "
      "Tierhaltung betrieben wird."},
     Comparison::NotEqual,
     "GW3A",
     "/GW3A@-2@1"},
};

// The lookup is separate from the test, which lives in templates::kindAgainstAnnex and takes any
// row of this type.
void kindAgainstAnnex(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    templates::kindAgainstAnnex(c, outer, familyMember(kKindsAgainstAnnexes, id));
}

}  // namespace

void mvk_GW1_002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    missingEntry(c, outer, "GW1_002");
}

// GW1_003 and GW1_004 divide the assessment years: 2022 admits only reason "1", and from 2023 on
// that reason is refused.
void mvk_GW1_003(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_003", "/GW1/Ang_Feststellung/GW1_003", kError, "E7401311",
                             "Auf den 01.01.2022 darf nur eine Hauptfeststellung eingegeben werden."};
    static const FieldReference period = ref("Zeitraum@-2@1@1");
    static const FieldReference reason = ref("E7401311@-2@1@1@1");
    static const FieldReferences both{period, reason};
    // For 2022 a reason of "2" meets the condition and "1" does not. Both fields must be filled,
    // since an absent reason would otherwise have to be weighed as different from "1"; GW1_002
    // handles the absent one.
    runRule(c, outer, def, kFeststellung.space,
            [](Eval& x) { return x.isFilled(both) && x.str(period) == "2022" && x.str(reason) != "1"; });
}

void mvk_GW1_004(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_004", "/GW1/Ang_Feststellung/GW1_004", kError, "E7401311",
        "Auf den Stichtag 01.01.2023 und später darf keine Hauptfeststellung eingegeben werden."};
    static const FieldReference period = ref("Zeitraum@-2@1@1");
    static const FieldReference reason = ref("E7401311@-2@1@1@1");
    static const FieldReferences both{period, reason};
    runRule(c, outer, def, kFeststellung.space, [](Eval& x) {
        // The year is compared as a number so that later years are included: 2023 and 2025 with
        // reason "1" both meet the condition, while 2022 does not.
        return x.isFilled(both) && x.num(period) >= x.number("2023") && x.str(reason) == "1";
    });
}

void mvk_GW1_005(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    missingEntry(c, outer, "GW1_005");
}

void mvk_GW1_017(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    kindAgainstAnnex(c, outer, "GW1_017");
}

void mvk_GW1_019(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    kindAgainstAnnex(c, outer, "GW1_019");
}

void mvk_GW1_020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    kindAgainstAnnex(c, outer, "GW1_020");
}

// Kind "3" is the farm, and reasons "3" and "5" are the ones refused for it. A farm with a
// different reason passes.
void mvk_GW1_118(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_118", "/GW1/Ang_Feststellung/GW1_118", kError, "E7401311",
        "Bei einem Betrieb der Land- und Forstwirtschaft ist eine Artfortschreibung nicht möglich."};
    static const FieldReference reason = ref("E7401311@-2@1@1@1");
    static const FieldReference kind = ref("E7401310@-2@1@1@1");
    static const FieldReferences both{reason, kind};
    runRule(c, outer, def, kFeststellung.space, [](Eval& x) {
        return x.isFilled(both) && x.str(kind) == "3" && x.isOneOf(reason, {"3", "5"});
    });
}

// The rule compares single digits of the file number with the kind of unit, and applies only when
// both are filled.
void mvk_NRW_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit(const RuleObject&,
                                                                   MainValidatorController& c,
                                                                   const OuterIndices& outer) {
    static const RuleDef def{
        "NRW_GW1_001", "/GW1/Ang_Feststellung/NRW_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit",
        kError, "E7401310",
        "Die angegebene Art der wirtschaftlichen Einheit passt nicht zum erklärten "
        "Aktenzeichen."};
    static const FieldReference kind = ref("E7401310@-2@1@1@1");
    static const FieldReferences kinds{kind};
    static const FieldReference file = ref("Aktenzeichen@-2@1@1");
    static const FieldReferences files{file};
    // A leading 5 limits the rule to North Rhine-Westphalia. The digit at index 8, counted from 0,
    // then decides: 1 does not go with a farm and 3 goes only with other kinds' absence of "3"
    // violated, that is, 3 together with kind "3" is the mismatch. With 1 there, kind "1" is
    // reported and kind "3" passes; with 3 there it is the other way round. Other digits at that
    // place lead to no report.
    runRule(c, outer, def, kFeststellung.space, [](Eval& x) {
        return x.isFilled(kinds) && x.isFilled(files) && x.substringAsNumber(file, 0, 1) == x.number("5") &&
               ((x.substringAsNumber(file, 8, 9) == x.number("1") && x.str(kind) != "3") ||
                (x.substringAsNumber(file, 8, 9) == x.number("3") && x.str(kind) == "3"));
    });
}

// The row supplies the annex and the direction of the comparison, so the same code serves the farm
// with a property annex and the property with a farm annex.
void templates::kindAgainstAnnex(MainValidatorController& c, const OuterIndices& outer,
                                 const KindAgainstAnnex& k) {
    static const FieldReferences kind{kindOfUnit()};
    // The annex comes from the row, so this reference is made anew on each call, while the kind
    // above is the same for all rows and can be static.
    const FieldReference annex = ref(k.annexContainer);
    runRule(c, outer, k.def, kFeststellung.space, [&](Eval& x) {
        // For Equal, farm is true when the kind is "3"; for NotEqual it is true when the kind is
        // something else, despite the variable's name.
        Cond farm = k.relation == Comparison::Equal ? x.str(kindOfUnit()) == "3" : x.str(kindOfUnit()) != "3";
        // The filled test matters most for NotEqual, where an empty kind would otherwise count as
        // not being a farm. Example: kind "1" with a GW3 present meets the condition of GW1_019,
        // kind "3" with the same annex does not.
        return x.isFilled(kind) && farm && x.containerExistsAt(k.annex, 1, -2, annex);
    });
}

}  // namespace nubo_grundsteuerwert_2
