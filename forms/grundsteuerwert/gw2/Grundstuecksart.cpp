// Property annex GW2, property type: the type against the main form, the buildings and the number of flats.

#include <string>
#include <vector>

#include "frame/NumberLeaves.h"
#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using gw1::kindOfUnit;
using gw2::kGrundstuecksart;
using gw2::propertyType;
using gw2::propertyTypes;
using quarinrules_54_0::FieldReferences;

namespace {

// A property type (codes) without any building of the kind it needs.
struct TypeWithoutBuildings {
    RuleDef def;
    // Compared as strings with the entered type. The two rows share no code and neither lists "1",
    // so a given type can trigger at most one of GW2_009 and GW2_020, and undeveloped land
    // triggers neither.
    std::vector<std::string> codes;
    // A function pointer instead of the list itself, so the list is fetched when the rule runs and
    // not while these namespace-scope rows are being initialised.
    const FieldReferences& (*buildings)();
};

// Types "2" to "5" need at least one building of the residential kind. A non-residential building
// does not satisfy the rule, because only the row's own building list is looked at.
const TypeWithoutBuildings kResidentialWithoutBuildings{
    {"GW2_009", "/GW2/Ang_Grundstuecksart/GW2_009", kError, "E7401322",
     "Bei Wohngrundstücken müssen Angaben zum Ertragswert gemacht werden."},
    {"2", "3", "4", "5"},
    &gw2::residentialBuildings};
// Mirror image of the row above for types "6" to "9". A new type code has to be added to one of
// the two rows, or it escapes both checks.
const TypeWithoutBuildings kNonResidentialWithoutBuildings{
    {"GW2_020", "/GW2/Ang_Grundstuecksart/GW2_020", kError, "E7401322",
     "Bei Nichtwohngrundstücken müssen Angaben zum Sachwert gemacht werden."},
    {"6", "7", "8", "9"},
    &gw2::nonResidentialBuildings};

// isFilled(type) and isOneOf(type; codes) and isContainerEmpty(buildings).
void typeWithoutBuildings(MainValidatorController& c, const OuterIndices& outer,
                          const TypeWithoutBuildings& r) {
    // The row is captured by reference, which holds because both rows are constants at namespace
    // scope and outlive the call.
    runRule(c, outer, r.def, kGrundstuecksart.space, [&r](Eval& x) {
        return x.isFilled(propertyTypes()) && x.isOneOf(propertyType(), r.codes) &&
               x.isContainerEmpty(r.buildings());
    });
}

// The property type against the total number of flats N over all residential buildings: for the type T, the
// hint when 0 < N and the last comparison holds.
struct FlatCount {
    RuleDef def;
    // Code of the property type the hint is meant for. Each of the three rows has its own code, so
    // at most one flat count hint applies to a given type.
    const char* type;
    // The comparison that describes the unexpected case, not the expected one: the hint appears
    // when it is true.
    Comparison last;
    // Right-hand side of that comparison, held as text and turned into a number by x.number at
    // evaluation.
    const char* against;
};

// With the common condition N > 0, "not equal to 1" leaves only counts from 2 upwards, which is
// why the message can speak of more than one flat. N = 1 passes, N = 2 gives the hint.
const FlatCount kOneFamilyHouse{{"GW2_1031", "/GW2/Ang_Grundstuecksart/GW2_1031", kHint, "E7401322",
                                 "Es wurde als Art des Grundstücks ein Einfamilienhaus angegeben. Dieses "
                                 "besteht im Normalfall aus genau einer "
                                 "Wohnung. Sie haben insgesamt bei den Angaben zu Wohnungen aber mehr als "
                                 "eine Wohnung erklärt. Bitte prüfen Sie "
                                 "Ihre Angaben."},
                                "2",
                                Comparison::NotEqual,
                                "1"};
// Deviates in both directions: N = 1 and N = 3 give the hint, N = 2 does not. Hence the message
// says "not exactly two" instead of "more than".
const FlatCount kTwoFamilyHouse{{"GW2_1032", "/GW2/Ang_Grundstuecksart/GW2_1032", kHint, "E7401322",
                                 "Es wurde als Art des Grundstücks ein Zweifamilienhaus angegeben. Dieses "
                                 "besteht im Normalfall aus genau zwei "
                                 "Wohnungen. Sie haben insgesamt bei den Angaben zu Wohnungen aber nicht "
                                 "genau zwei Wohnungen erklärt. Bitte "
                                 "prüfen Sie ihre Angaben."},
                                "3",
                                Comparison::NotEqual,
                                "2"};
// "Less than 3" is the message's "not more than two" for whole flats: N = 1 and N = 2 give the
// hint, N = 3 does not.
const FlatCount kRentalProperty{{"GW2_1033", "/GW2/Ang_Grundstuecksart/GW2_1033", kHint, "E7401322",
                                 "Es wurde als Art des Grundstücks ein Mietwohngrundstück angegeben. Dieses "
                                 "besteht in der Regel aus mehr als "
                                 "zwei Wohnungen. Sie haben insgesamt bei den Angaben zu Wohnungen aber "
                                 "nicht mehr als zwei Wohnungen erklärt. "
                                 "Bitte prüfen Sie Ihre Angaben."},
                                "4",
                                Comparison::Less,
                                "3"};

// isFilled(type) and type == T and N > 0 and N (last) literal; each comparison sums N itself.
void flatCount(MainValidatorController& c, const OuterIndices& outer, const FlatCount& r) {
    // Three count fields are added up, each with the range 1..99999 in one index position, so the
    // total spans the buildings and not just one. The list does not depend on the row and can
    // therefore be static and shared by the three rules.
    static const FieldReferences flats{ref("E7403131@-2@1@1..99999@1@1@1"),
                                       ref("E7403141@-2@1@1..99999@1@1@1"),
                                       ref("E7403151@-2@1@1..99999@1@1@1")};
    runRule(c, outer, r.def, kGrundstuecksart.space, [&r](Eval& x) {
        // Computed once per evaluation, ahead of the type test, and then used in both comparisons.
        const NumValue n = summe(x, flats);
        // N > 0 keeps the hint away when no flats were declared. Without it a total of 0 would
        // satisfy "not equal to 1", "not equal to 2" and "less than 3" and so give a hint for each
        // of the three types.
        return x.isFilled(propertyTypes()) && x.str(propertyType()) == r.type && n > x.number("0") &&
               n.compare(r.last, x.number(r.against));
    });
}

}  // namespace

// The one rule here that reports an empty type; the others in this file first require the type to
// be filled, so a missing type yields this error and not a string of follow-up errors.
void mvk_GW2_001(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_001", "/GW2/Ang_Grundstuecksart/GW2_001", kError, "E7401322",
                             "Die Grundstücksart wurde nicht angegeben."};
    runRule(c, outer, def, kGrundstuecksart.space, [](Eval& x) {
        // The annex itself has to exist first, otherwise a return without a GW2 annex would be
        // told that its property type is missing.
        return x.containerExistsAt("GW2", 1, -2, gw2::annex()) && x.isEmpty(propertyTypes());
    });
}

// Code "1" means undeveloped in both fields compared here, the main form's kind of unit and the
// annex's property type. Unit "1" with type "2" is reported, unit "1" with type "1" agrees.
void mvk_GW2_002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_002", "/GW2/Ang_Grundstuecksart/GW2_002", kError, "E7401322",
        "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein unbebautes Grundstück erklärt. "
        "Auf der "
        "Anlage Grundstück wurde jedoch bei der Art des Grundstücks ein bebautes Grundstück (Wohngrundstück "
        "beziehungsweise Nichtwohngrundstück) angegeben."};
    // Both sides have to be filled, because the inequality test on its own would not tell an
    // absent type from a different one.
    static const FieldReferences both{kindOfUnit(), propertyType()};
    runRule(c, outer, def, kGrundstuecksart.space, [](Eval& x) {
        return x.isFilled(both) && x.str(kindOfUnit()) == "1" && x.str(propertyType()) != "1";
    });
}

// Counterpart of GW2_002 for a developed unit, code "2" on the main form. The two conditions
// exclude each other, and a unit with some other code than "1" or "2" is checked by neither.
void mvk_GW2_003(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_003", "/GW2/Ang_Grundstuecksart/GW2_003", kError, "E7401322",
        "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein bebautes Grundstück erklärt. "
        "Auf der "
        "Anlage Grundstück wurde jedoch bei der Art des Grundstücks ein unbebautes Grundstück angegeben."};
    static const FieldReferences both{kindOfUnit(), propertyType()};
    runRule(c, outer, def, kGrundstuecksart.space, [](Eval& x) {
        return x.isFilled(both) && x.str(kindOfUnit()) == "2" && x.str(propertyType()) == "1";
    });
}

// Looks at buildings of either kind, so one filled building container is enough to contradict type
// "1". Types other than "1" are matched with their buildings in GW2_009 and GW2_020.
void mvk_GW2_007(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_007", "/GW2/Ang_Grundstuecksart/GW2_007", kError, "E7401322",
        "Die Grundstücksart \"Unbebautes Grundstück\" und \"Angaben zu Gebäuden\" schließen sich "
        "aus."};
    runRule(c, outer, def, kGrundstuecksart.space, [](Eval& x) {
        return x.isFilled(propertyTypes()) && x.str(propertyType()) == "1" &&
               x.isAnyContainerFilled(gw2::allBuildings());
    });
}

// Which type was chosen plays no part, only that one was. With type "2" and buildings of both
// kinds, GW2_009 is satisfied and this rule alone objects to the mixture.
void mvk_GW2_008(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_008", "/GW2/Ang_Grundstuecksart/GW2_008", kError, "E7401322",
                             "Es wurden sowohl Angaben zum Ertragswert, als auch zum Sachwert gemacht."};
    runRule(c, outer, def, kGrundstuecksart.space, [](Eval& x) {
        return x.isFilled(propertyTypes()) && x.isAnyContainerFilled(gw2::residentialBuildings()) &&
               x.isAnyContainerFilled(gw2::nonResidentialBuildings());
    });
}

void mvk_GW2_009(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    typeWithoutBuildings(c, outer, kResidentialWithoutBuildings);
}

void mvk_GW2_020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    typeWithoutBuildings(c, outer, kNonResidentialWithoutBuildings);
}

// Type "4" is the rental property, the one type for which further usable areas are admissible. The
// test is an exclusion, so every other filled type is reported, including "1" and the
// non-residential codes.
void mvk_GW2_034(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_034", "/GW2/Ang_Grundstuecksart/GW2_034", kError, "E7401322",
                             "Sie haben bei den Wohngrundstücken zum Ertragswert weitere Nutzflächen, die "
                             "keine Wohnflächen sind (ohne "
                             "Zubehörräume wie zum Beispiel Keller, Waschküche) angegeben. Diese Angaben "
                             "sind nur für Mietwohngrundstücke "
                             "zulässig."};
    // Refers to the container, not to its fields, with a range over the position 1..99999; a
    // single filled container anywhere in that range triggers the error.
    static const FieldReferences usableAreas{ref("/GW2/Ang_Wohn/Weitere_Nutzflaechen@-2@1@1..99999@1")};
    runRule(c, outer, def, kGrundstuecksart.space, [](Eval& x) {
        return x.isFilled(propertyTypes()) && x.str(propertyType()) != "4" &&
               x.isAnyContainerFilled(usableAreas);
    });
}

// This and the next two rules use kHint where the other rules of this file use kError: an unusual
// number of flats is to be checked, not forbidden.
void mvk_GW2_1031(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    flatCount(c, outer, kOneFamilyHouse);
}

void mvk_GW2_1032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    flatCount(c, outer, kTwoFamilyHouse);
}

void mvk_GW2_1033(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    flatCount(c, outer, kRentalProperty);
}

}  // namespace nubo_grundsteuerwert_2
