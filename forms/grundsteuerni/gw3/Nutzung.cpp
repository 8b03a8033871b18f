// Agriculture annex GW3, the uses of the parcels: the number and exempt area of an exempt part given
// together, an exempt area no larger than its use's area, a yield measure of at least 3/100 of the area of an
// agricultural, seed-breeding or short-rotation use, and the privileged owner an exempt part needs. Each rule
// walks the present uses; one row per rule.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw1/Sections.h"
#include "grundsteuerni/gw3/Beneficiary.h"
#include "grundsteuerni/gw3/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw3;
using quarinrules_54_0::FieldReferences;

namespace {

// Callers must pass one of the five ids below: the last branch does not test the id and returns
// the exempt area for whatever is left. The result refers to a static and stays valid after the
// call, which the condition of GW3_603 needs because it keeps references by address.
const FieldReference& useField(const char* field) {
    // One reference per field, kept for the run.
    static const FieldReference area = nubo::forms::ref(kNutzung.field("E7402122"));
    static const FieldReference yield = nubo::forms::ref(kNutzung.field("E7402123"));
    static const FieldReference kind = nubo::forms::ref(kNutzung.field("E7402121"));
    static const FieldReference exemption = nubo::forms::ref(kNutzung.field("E7440504"));
    static const FieldReference exemptArea = nubo::forms::ref(kNutzung.field("E7440503"));
    // The copy into a string makes the comparisons below compare text; on the bare pointers they
    // would compare addresses.
    const std::string id(field);
    return id == "E7402122"   ? area
           : id == "E7402123" ? yield
           : id == "E7402121" ? kind
           : id == "E7440504" ? exemption
                              : exemptArea;
}
// Gathers the references in the order given, for isFilled and isEmpty, which take lists. Functions
// that read one value, such as num, get useField directly.
FieldReferences use(std::initializer_list<const char*> fields) {
    FieldReferences refs;
    for (const char* field : fields)
        refs.push_back(useField(field));
    return refs;
}

// GW3_302 and GW3_303 mirror each other: a number without an area gives the first, an area without
// a number the second. With both given or both empty neither fires, so they cannot fire together
// for the same use.
const RuleRow kRules[] = {
    {{"GW3_301", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/GW3_301", kError, "E7440503",
      "Bei den Angaben zur Grundsteuerbefreiung für einen räumlich abgrenzbaren Teil ist die "
      "steuerbefreite Fläche größer als die Fläche der Nutzung. Bitte berichtigen Sie Ihre "
      "Angaben."},
     &kNutzung.space,
     [](Eval& x) {
         // The comparison is strict, so a use may be exempt as a whole: with an area of 500, an
         // exempt area of 500 passes and 501 is an error.
         return x.isFilled(use({"E7402122", "E7440503"})) &&
                x.num(useField("E7440503")) > x.num(useField("E7402122"));
     }},
    {{"GW3_302", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/GW3_302", kError, "E7440503",
      "Bei den Angaben zur Grundsteuerbefreiung für einen räumlich abgrenzbaren Teil fehlt die "
      "steuerbefreite Fläche. Bitte berichtigen Sie Ihre Angaben."},
     &kNutzung.space,
     [](Eval& x) { return x.isFilled(use({"E7440504"})) && x.isEmpty(use({"E7440503"})); }},
    {{"GW3_303", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/GW3_303", kError, "E7440504",
      "Bei den Angaben zur Grundsteuerbefreiung für einen räumlich abgrenzbaren Teil fehlt die "
      "Nummer der Befreiung. Bitte berichtigen Sie Ihre Angaben."},
     &kNutzung.space,
     [](Eval& x) { return x.isFilled(use({"E7440503"})) && x.isEmpty(use({"E7440504"})); }},
    {{"GW3_501", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/GW3_501", kHint, "E7402123",
      "Die eingetragene Ertragsmesszahl ist zu niedrig. Bitte überprüfen Sie Ihre Angaben."},
     &kNutzung.space,
     [](Eval& x) {
         // Yield and area are read ahead of the test that they are filled; the result counts only
         // if that test holds too.
         const NumValue yield = x.num(useField("E7402123"));
         const NumValue area = x.num(useField("E7402122"));
         // The hint is limited to the uses "1", "21" and "23". An area of 10000 with a yield of
         // 200 gives 0.02 and the hint, while a yield of 300 gives exactly 0.03 and passes. A
         // yield of 0 gives no hint here, and the zero test on the area keeps a zero divisor from
         // leading to one.
         return x.isFilled(use({"E7402121", "E7402122", "E7402123"})) &&
                x.isOneOf(useField("E7402121"), {"1", "21", "23"}) && yield != x.number("0") &&
                area != x.number("0") && x.quotient(yield, area) < x.number("0.03");
     }},
    {{"GW3_603", "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/GW3_603", kHint, "E7440504",
      "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein "
      "begünstigter Rechtsträger im Sinne der Vorschrift des Grundsteuergesetzes sein müssen."},
     &kNutzung.space,
     [](Eval& x) { return privilegedEntityMissing(x, useField("E7440504"), gw1::relation()); }},
};

}  // namespace

// The three errors of this table run from the error list of GW3, once for each state of the use
// space.
void mvk_GW3_301(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_301");
}
void mvk_GW3_302(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_302");
}
void mvk_GW3_303(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_303");
}
void mvk_GW3_501(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_501");
}
// Applies the condition of GW3_601 and GW3_602 to the exemption of a single use. Like those two it
// stands in the form-level hint list, not in the hint list of GW3.
void mvk_GW3_603(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_603");
}

}  // namespace nubo_grundsteuerni_2
