// Property annex GW2: exemption and concession entries of the seven groups that must be complete or empty.
// One template; each rule is a row of data: its entry container and the entry's fields, the first one the
// anchor.

#include <string>
#include <vector>

#include "frame/StraightConditions.h"
#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// One row per rule. The mvk_ functions at the end of the file hand a row to incompleteEntry, which
// turns its codes into references and runs the common test. Exemptions and concessions have seven
// rows each, in the same order of groups, so a change to a group usually has a counterpart in the
// other half.
struct IncompleteEntry {
    // Its fourth value, the field the error is attached to, equals the first entry of the fields
    // list in every row. Keep the two the same when editing a row.
    RuleDef def;
    // Not owned. Storing the address means the section is read only when the rule runs, not while
    // this table is being initialised. The same section supplies the entry container, the field
    // references and the space the rule runs over, so these three cannot drift apart.
    const Section* entries;
    // Two or three codes, all belonging to the section above. Leaving one out would weaken the
    // rule unnoticed: an entry lacking just that value would pass as complete.
    std::vector<const char*> fields;
};

// Both arguments have to be string literals, since the text is formed by joining adjacent
// literals. The second lists all required details except the last one, because the number of the
// kind of use is added here: for garages it reads "Es müssen die Bezeichnung, die steuerfreie
// Fläche in m² und die Nummer der Nutzungsart angegeben werden."
#define NUBO_EXEMPTIONS(where, fields)                                                     \
    "Die Angaben zu Steuerbefreiungen bei " where " sind unvollständig. Es müssen " fields \
    " und die Nummer "                                                                     \
    "der Nutzungsart angegeben werden."
// Same construction, but the closing words ask for the number of the concession in place of the
// kind of use. Using the wrong macro in a row would compile and show the user a misleading text.
#define NUBO_CONCESSIONS(where, fields)                                                        \
    "Die Angaben zu Steuervergünstigungen bei " where " sind unvollständig. Es müssen " fields \
    " und die "                                                                                \
    "Nummer der Vergünstigung angegeben werden."

// With E7421001 and E7421002 filled and E7421003 empty the rule reports; with all three filled, or
// all three empty, it stays silent.
const IncompleteEntry kExemptionGaragen{
    {"GW2_051", "/GW2/Ang_Wohn/Garagen/Befreiung/Angaben_Steuerbefreiung_unvollstaendig_bei_Garagen", kError,
     "E7421001",
     NUBO_EXEMPTIONS("Garagen- und Tiefgaragenstellplätzen",
                     "die Bezeichnung, die steuerfreie Fläche in m²")},
    &gw2::kGaragenBefreiung,
    {"E7421001", "E7421002", "E7421003"}};
// In the garage and flat groups the first three numbers of a code block belong to the exemption
// and the next three to the concession: here E7421101 to E7421103, and E7421104 to E7421106 in the
// matching row kConcessionWohnUnter60.
const IncompleteEntry kExemptionWohnUnter60{
    {"GW2_052",
     "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Befreiung/"
     "Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_unter60",
     kError, "E7421101",
     NUBO_EXEMPTIONS("Wohnungen mit einer Wohnfläche unter 60 m²",
                     "die Lage der Räume / Bezeichnung, die steuerfreie Fläche in m²")},
    &gw2::kWohnUnter60Befreiung,
    {"E7421101", "E7421102", "E7421103"}};
// By the wording of the messages, a flat of exactly 60 m² belongs in this group and one of exactly
// 100 m² in the next. The rule does not check the size; it only looks at the exemption fields
// entered under this group.
const IncompleteEntry kExemptionWohn60bis100{
    {"GW2_053",
     "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Befreiung/"
     "Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_60bis100",
     kError, "E7421201",
     NUBO_EXEMPTIONS("Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m²",
                     "die Lage der Räume / Bezeichnung, die steuerfreie Fläche in m²")},
    &gw2::kWohn60bis100Befreiung,
    {"E7421201", "E7421202", "E7421203"}};
const IncompleteEntry kExemptionWohnAb100{
    {"GW2_054",
     "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Befreiung/Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_ab100",
     kError, "E7421301",
     NUBO_EXEMPTIONS("Wohnungen mit einer Wohnfläche von 100 m² und mehr",
                     "die Lage der Räume / Bezeichnung, die steuerfreie Fläche in m²")},
    &gw2::kWohnAb100Befreiung,
    {"E7421301", "E7421302", "E7421303"}};
// Separate from the three size groups, with its own section and code block, so an incomplete entry
// here does not affect GW2_052 to GW2_054.
const IncompleteEntry kExemptionWeitereWohn{
    {"GW2_055",
     "/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Befreiung/"
     "Angaben_Steuerbefreiung_unvollstaendig_bei_Weitere_Wohn",
     kError, "E7421401",
     NUBO_EXEMPTIONS("weiteren Wohnräumen",
                     "die Lage der Räume / Bezeichnung, die steuerfreie Fläche in m²")},
    &gw2::kWeitereWohnBefreiung,
    {"E7421401", "E7421402", "E7421403"}};
// Only two fields, without a designation, so the rule amounts to "exactly one of the two is
// filled". The comma at the end of the first macro argument closes the German relative clause
// before "sind unvollständig".
const IncompleteEntry kExemptionWeitereNutzflEinz{
    {"GW2_056",
     "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Befreiung/"
     "Angaben_Steuerbefreiung_unvollstaendig_bei_Weitere_Nutzfl_Einz",
     kError, "E7421505",
     NUBO_EXEMPTIONS("weiteren Nutzflächen, die keine Wohnflächen sind,", "die vergünstigte Fläche in m²")},
    &gw2::kEinzBefreiung,
    {"E7421505", "E7421506"}};
// The only exemption group outside Ang_Wohn: its path starts at AngabenNichtwohn and its codes lie
// in a different block, E74222. As in the row above, two fields make up a complete entry.
const IncompleteEntry kExemptionAngabenNichtWohn{
    {"GW2_057", "/GW2/AngabenNichtwohn/Befreiung/Angaben_Steuerbefreiung_unvollstaendig_bei_AngabenNichtWohn",
     kError, "E7422201",
     NUBO_EXEMPTIONS("Nichtwohngrundstücken zum Sachwert", "die vergünstigte Fläche in m²")},
    &gw2::kNichtwohnBefreiung,
    {"E7422201", "E7422202"}};

// Exemption and concession of a group are judged separately, each with its own section and codes.
// A complete garage exemption next to a half-filled garage concession gives GW2_061 alone,
// attached to E7421004.
const IncompleteEntry kConcessionGaragen{
    {"GW2_061",
     "/GW2/Ang_Wohn/Garagen/Verguenstigung/Angaben_Steuerverguenstigung_unvollstaendig_bei_Garagen", kError,
     "E7421004",
     NUBO_CONCESSIONS("Garagen- und Tiefgaragenstellplätzen",
                      "die Bezeichnung, die vergünstigte Fläche in m²")},
    &gw2::kGaragenVerguenstigung,
    {"E7421004", "E7421005", "E7421006"}};
// Differs from kExemptionWohnUnter60 in section, codes and macro, and in naming a reduced area
// ("vergünstigte") instead of an exempt one ("steuerfreie"). The same holds for the other three
// rows about flats and living rooms.
const IncompleteEntry kConcessionWohnUnter60{
    {"GW2_062",
     "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Verguenstigung/"
     "Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_unter60",
     kError, "E7421104",
     NUBO_CONCESSIONS("Wohnungen mit einer Wohnfläche unter 60 m²",
                      "die Lage der Räume / Bezeichnung, die vergünstigte Fläche in m²")},
    &gw2::kWohnUnter60Verguenstigung,
    {"E7421104", "E7421105", "E7421106"}};
const IncompleteEntry kConcessionWohn60bis100{
    {"GW2_063",
     "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Verguenstigung/"
     "Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_60bis100",
     kError, "E7421204",
     NUBO_CONCESSIONS("Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m²",
                      "die Lage der Räume / Bezeichnung, die vergünstigte Fläche in m²")},
    &gw2::kWohn60bis100Verguenstigung,
    {"E7421204", "E7421205", "E7421206"}};
// Copying a neighbouring row is the natural way to add one. Rule id, path, anchor, message,
// section and field list then all have to change, as nothing in the code compares them with one
// another.
const IncompleteEntry kConcessionWohnAb100{
    {"GW2_064",
     "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Verguenstigung/"
     "Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_ab100",
     kError, "E7421304",
     NUBO_CONCESSIONS("Wohnungen mit einer Wohnfläche von 100 m² und mehr",
                      "die Lage der Räume / Bezeichnung, die vergünstigte Fläche in m²")},
    &gw2::kWohnAb100Verguenstigung,
    {"E7421304", "E7421305", "E7421306"}};
const IncompleteEntry kConcessionWeitereWohn{
    {"GW2_065",
     "/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Verguenstigung/"
     "Angaben_Steuerverguenstigung_unvollstaendig_bei_Weitere_Wohn",
     kError, "E7421404",
     NUBO_CONCESSIONS("weiteren Wohnräumen",
                      "die Lage der Räume / Bezeichnung, die vergünstigte Fläche in m²")},
    &gw2::kWeitereWohnVerguenstigung,
    {"E7421404", "E7421405", "E7421406"}};
// Continues the exemption's two codes E7421505 and E7421506 with E7421507 and E7421508, so the
// split after the third number seen in the garage and flat groups does not apply here.
const IncompleteEntry kConcessionWeitereNutzflEinz{
    {"GW2_066",
     "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Verguenstigung/"
     "Angaben_Steuerverguenstigung_unvollstaendig_bei_Weitere_Nutzfl_Einz",
     kError, "E7421507",
     NUBO_CONCESSIONS("weiteren Nutzflächen, die keine Wohnflächen sind,", "die vergünstigte Fläche in m²")},
    &gw2::kEinzVerguenstigung,
    {"E7421507", "E7421508"}};
// Has two fields like its exemption counterpart: E7422203 filled with E7422204 empty is reported,
// and so is the reverse.
const IncompleteEntry kConcessionAngabenNichtWohn{
    {"GW2_067",
     "/GW2/AngabenNichtwohn/Verguenstigung/Angaben_Steuerverguenstigung_unvollstaendig_bei_AngabenNichtWohn",
     kError, "E7422203",
     NUBO_CONCESSIONS("Nichtwohngrundstücken zum Sachwert", "die vergünstigte Fläche in m²")},
    &gw2::kNichtwohnVerguenstigung,
    {"E7422203", "E7422204"}};

#undef NUBO_CONCESSIONS
#undef NUBO_EXEMPTIONS

// isPartiallyFilled(the entry's fields), at every entry of every building.
void incompleteEntry(MainValidatorController& c, const OuterIndices& outer, const IncompleteEntry& r) {
    // Built anew on each call because it depends on the row; a static here would fix the section
    // of the first rule that ran for all fourteen.
    const FieldReferences entry{nubo::forms::ref(r.entries->group())};
    FieldReferences fields;
    // Codes are resolved through the row's section, so the references share the index space in
    // which the rule is evaluated below.
    for (const char* field : r.fields)
        fields.push_back(nubo::forms::ref(r.entries->field(field)));
    // The fields of an entry that does not exist hold no value, so the entry's existence, one look-up,
    // answers as isPartiallyFilled does when it is False.
    runStraight(c, outer, r.def, r.entries->space,
                [&](Eval& x) { return containerFilled(x, entry) && partiallyFilled(x, fields); });
}

}  // namespace

// The function names here follow the last segment of the rule's path, not its GW2_ number as in
// the other rules of this annex. To find the function for a reported id, look up the id in the
// table and then the row's name below.
void mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Garagen(const RuleObject&, MainValidatorController& c,
                                                            const OuterIndices& outer) {
    incompleteEntry(c, outer, kExemptionGaragen);
}
void mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_unter60(const RuleObject&,
                                                                 MainValidatorController& c,
                                                                 const OuterIndices& outer) {
    incompleteEntry(c, outer, kExemptionWohnUnter60);
}
void mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_60bis100(const RuleObject&,
                                                                  MainValidatorController& c,
                                                                  const OuterIndices& outer) {
    incompleteEntry(c, outer, kExemptionWohn60bis100);
}
void mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_ab100(const RuleObject&, MainValidatorController& c,
                                                               const OuterIndices& outer) {
    incompleteEntry(c, outer, kExemptionWohnAb100);
}
void mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Weitere_Wohn(const RuleObject&,
                                                                 MainValidatorController& c,
                                                                 const OuterIndices& outer) {
    incompleteEntry(c, outer, kExemptionWeitereWohn);
}
// The table row carries the shorter name kExemptionWeitereNutzflEinz, while function and path
// write Weitere_Nutzfl_Einz.
void mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Weitere_Nutzfl_Einz(const RuleObject&,
                                                                        MainValidatorController& c,
                                                                        const OuterIndices& outer) {
    incompleteEntry(c, outer, kExemptionWeitereNutzflEinz);
}
// Mind the spelling: the rule name has "NichtWohn" with a capital W, whereas the section in the
// path is "AngabenNichtwohn".
void mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_AngabenNichtWohn(const RuleObject&,
                                                                     MainValidatorController& c,
                                                                     const OuterIndices& outer) {
    incompleteEntry(c, outer, kExemptionAngabenNichtWohn);
}

// From here on the concession rules, GW2_061 to GW2_067, in the order of the exemption rules
// above. The names differ only in Steuerverguenstigung against Steuerbefreiung, and as all rows
// have the same type, the compiler does not notice an exemption row passed by mistake.
void mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Garagen(const RuleObject&,
                                                                 MainValidatorController& c,
                                                                 const OuterIndices& outer) {
    incompleteEntry(c, outer, kConcessionGaragen);
}
void mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_unter60(const RuleObject&,
                                                                      MainValidatorController& c,
                                                                      const OuterIndices& outer) {
    incompleteEntry(c, outer, kConcessionWohnUnter60);
}
void mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_60bis100(const RuleObject&,
                                                                       MainValidatorController& c,
                                                                       const OuterIndices& outer) {
    incompleteEntry(c, outer, kConcessionWohn60bis100);
}
void mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_ab100(const RuleObject&,
                                                                    MainValidatorController& c,
                                                                    const OuterIndices& outer) {
    incompleteEntry(c, outer, kConcessionWohnAb100);
}
void mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Weitere_Wohn(const RuleObject&,
                                                                      MainValidatorController& c,
                                                                      const OuterIndices& outer) {
    incompleteEntry(c, outer, kConcessionWeitereWohn);
}
void mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Weitere_Nutzfl_Einz(const RuleObject&,
                                                                             MainValidatorController& c,
                                                                             const OuterIndices& outer) {
    incompleteEntry(c, outer, kConcessionWeitereNutzflEinz);
}
// Last of the fourteen rules. A further group needs a row, a function of this form and a section
// to point to; incompleteEntry takes any number of fields and needs no change.
void mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_AngabenNichtWohn(const RuleObject&,
                                                                          MainValidatorController& c,
                                                                          const OuterIndices& outer) {
    incompleteEntry(c, outer, kConcessionAngabenNichtWohn);
}

}  // namespace nubo_grundsteuerwert_2
