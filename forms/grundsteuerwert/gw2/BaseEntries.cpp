// Property annex GW2: a group with exemption or concession entries must give its own base entry (the number
// of garage spaces or flats, the location of a single further usable area, the gross floor area). One
// template; each rule is a row of data.

#include "frame/PresentWalks.h"
#include "frame/StraightConditions.h"
#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The group's base field and the ranges of its exemption and concession entries at the state.
struct BaseEntry {
    // Rule id, rule path, severity, reported field and message, in that order. In each row below
    // the reported field is the same as base, so the finding points at the value the user still
    // has to supply.
    RuleDef def;
    // A row only takes the address of the section and reads nothing from it while being built, so
    // the rows do not depend on the order in which global objects of different source files are
    // constructed.
    const Section* group;
    // A bare field number. It becomes a full reference through group->field() when the rule runs,
    // whereas the two members below already carry complete paths.
    const char* base;
    // A complete path with its index list after the @ signs. The list has one more index than the
    // path has parts: /GW2/AngabenNichtwohn/Befreiung has three parts and four indices, the garage
    // path four and five, the flat classes five and six. The last index is the range of entries,
    // so an entry beyond its upper bound is not covered by the rule.
    const char* exemptions;
    // Written like exemptions but with its own range, because the upper bounds can differ, as they
    // do for the single further usable area.
    const char* concessions;
};

// Both arguments must be string literals, since the message is put together by joining adjacent
// literals. "what" begins the sentence and therefore needs a capitalised article and a singular
// noun to fit "wurde"; "entries" follows "zu" and needs the dative.
#define NUBO_WITHOUT(what, entries)                                                                          \
    what                                                                                                     \
        " wurde nicht angegeben, jedoch wurden Steuerbefreiungen und/oder Steuervergünstigungen zu " entries \
        " erklärt."

// The row shares its name with the section it points to, so the gw2:: qualifier on the section
// must stay. Traced: if E7403131 is empty and exemption entry 3 is filled, GW2_042 is reported at
// E7403131; once the number is given, or if there are neither exemption nor concession entries,
// nothing is reported.
const BaseEntry kWohnUnter60{{"GW2_042",
                              "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/"
                              "Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Wohn_unter60",
                              kError, "E7403131",
                              NUBO_WITHOUT("Die Anzahl Wohnungen mit einer Wohnfläche unter 60 m²",
                                           "Wohnungen mit einer Wohnfläche unter 60 m²")},
                             &gw2::kWohnUnter60,
                             "E7403131",
                             "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Befreiung@-2@1@e@1@1@1..99",
                             "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Verguenstigung@-2@1@e@1@1@1..99"};
const BaseEntry kWohn60bis100{
    {"GW2_043",
     "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/"
     "Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Wohn_60bis100",
     kError, "E7403141",
     NUBO_WITHOUT("Die Anzahl Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m²",
                  "Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m²")},
    &gw2::kWohn60bis100,
    "E7403141",
    "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Befreiung@-2@1@e@1@1@1..99",
    "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Verguenstigung@-2@1@e@1@1@1..99"};
const BaseEntry kWohnAb100{
    {"GW2_044",
     "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Wohn_ab100",
     kError, "E7403151",
     NUBO_WITHOUT("Die Anzahl Wohnungen mit einer Wohnfläche von 100 m² und mehr",
                  "Wohnungen mit einer Wohnfläche von 100 m² und mehr")},
    &gw2::kWohnAb100,
    "E7403151",
    "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Befreiung@-2@1@e@1@1@1..99",
    "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Verguenstigung@-2@1@e@1@1@1..99"};
const BaseEntry kWeitereWohn{
    {"GW2_045",
     "/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/"
     "Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Weitere_Wohn",
     kError, "E7403121", NUBO_WITHOUT("Die Anzahl weiterer Wohnräume", "weiteren Wohnräumen")},
    &gw2::kWeitereWohn,
    "E7403121",
    "/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Befreiung@-2@1@e@1@1@1..99",
    "/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Verguenstigung@-2@1@e@1@1@1..99"};
// Here the base is a location and not a number, and the two ranges differ: up to 9 exemption
// entries but only 6 concession entries. Keep them apart when copying the row.
const BaseEntry kWeitereNutzflEinz{
    {"GW2_046",
     "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/"
     "Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Weitere_Nutzfl_Einz",
     kError, "E7421502", NUBO_WITHOUT("Die Lage der Räume weiterer Nutzflächen", "weiteren Nutzflächen")},
    &gw2::kEinz,
    "E7421502",
    "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Befreiung@-2@1@e@1@1@e@1..9",
    "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Verguenstigung@-2@1@e@1@1@e@1..6"};
// The message is written out because its sentence opens with the kind of property and does not fit
// the macro. The base E7403230 is also the total that GW2_716 compares areas with; that rule needs
// it filled and this one needs it empty, so the two do not both hold for the same building.
const BaseEntry kAngabenNichtWohn{
    {"GW2_047", "/GW2/AngabenNichtwohn/Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_AngabenNichtWohn",
     kError, "E7403230",
     "Beim Nichtwohngrundstück zum Sachwert wurde keine Bruttogrundfläche in m² angegeben, jedoch wurden "
     "Steuerbefreiungen und/oder Steuervergünstigungen zu diesem Nichtwohngrundstück erklärt."},
    &gw2::kNichtwohn,
    "E7403230",
    "/GW2/AngabenNichtwohn/Befreiung@-2@1@e@1..99",
    "/GW2/AngabenNichtwohn/Verguenstigung@-2@1@e@1..99"};
const BaseEntry kGaragen{
    {"GW2_048", "/GW2/Ang_Wohn/Garagen/Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Garagen", kError,
     "E7403171",
     NUBO_WITHOUT("Die Anzahl der Garagen-/Tiefgaragenstellplätze", "Garagen- und Tiefgaragenstellplätzen")},
    &gw2::kGaragen,
    "E7403171",
    "/GW2/Ang_Wohn/Garagen/Befreiung@-2@1@e@1@1..99",
    "/GW2/Ang_Wohn/Garagen/Verguenstigung@-2@1@e@1@1..99"};

#undef NUBO_WITHOUT

// isEmpty(base) and isAnyContainerFilled(exemption entries, concession entries). Only entries present in the
// data exist, so the entries are looked for among those only.
void baseEntry(MainValidatorController& c, const OuterIndices& outer, const BaseEntry& r) {
    // The field number is resolved against the row's own section, so base and group must belong
    // together in the row.
    const FieldReferences base{nubo::forms::ref(r.group->field(r.base))};
    // Both ranges go into one list, so a single filled entry of either kind is enough to require
    // the base entry.
    const FieldReferences entries{nubo::forms::ref(r.exemptions), nubo::forms::ref(r.concessions)};
    // The rule is evaluated over the space of the group, so the base of one group is judged for
    // that group. The lambda captures the two local lists by reference and is therefore valid only
    // while this function is running.
    runStraight(c, outer, r.def, r.group->space,
                [&](Eval& x) { return empty(x, base) && isAnyFilledPresent(x, entries); });
}

}  // namespace

// Named after the last part of the rule path and not after the id GW2_042 that the finding
// carries; the same holds for the six functions that follow.
void mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Wohn_unter60(const RuleObject&,
                                                                           MainValidatorController& c,
                                                                           const OuterIndices& outer) {
    baseEntry(c, outer, kWohnUnter60);
}
void mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Wohn_60bis100(const RuleObject&,
                                                                            MainValidatorController& c,
                                                                            const OuterIndices& outer) {
    baseEntry(c, outer, kWohn60bis100);
}
void mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Wohn_ab100(const RuleObject&,
                                                                         MainValidatorController& c,
                                                                         const OuterIndices& outer) {
    baseEntry(c, outer, kWohnAb100);
}
void mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Weitere_Wohn(const RuleObject&,
                                                                           MainValidatorController& c,
                                                                           const OuterIndices& outer) {
    baseEntry(c, outer, kWeitereWohn);
}
// Runs the row whose base is the location of the rooms, the only one of the seven with ranges up
// to 9 and 6.
void mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Weitere_Nutzfl_Einz(const RuleObject&,
                                                                                  MainValidatorController& c,
                                                                                  const OuterIndices& outer) {
    baseEntry(c, outer, kWeitereNutzflEinz);
}
// Runs over the non-residential buildings; the other six rules of this group concern parts of the
// residential section.
void mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_AngabenNichtWohn(const RuleObject&,
                                                                               MainValidatorController& c,
                                                                               const OuterIndices& outer) {
    baseEntry(c, outer, kAngabenNichtWohn);
}
void mvk_Steuerbefreiung_oder_Steuerbeguenstigung_alleine_bei_Garagen(const RuleObject&,
                                                                      MainValidatorController& c,
                                                                      const OuterIndices& outer) {
    baseEntry(c, outer, kGaragen);
}

}  // namespace nubo_grundsteuerwert_2
