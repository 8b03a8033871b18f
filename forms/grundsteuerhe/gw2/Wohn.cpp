// Property annex GW2, buildings: the items a building and its exempt and reduced parts must carry, the part
// areas against the building's areas (each alone, and exempt plus reduced together), and a reduction that
// rests on living space without a reduced living area. One template per shape; each rule is a row of data.

#include "frame/NumberLeaves.h"
#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerhe/gw2/Sections.h"

#include <string_view>
#include <vector>

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// A group without any of its items F: isContainerFilled(G) and isEmpty(F), anchored at the first of F.
struct GroupItems {
    // The anchor equals the first entry of items in every row, so the error stands at the first
    // field that could be filled.
    RuleDef def;
    // Its group is tested for content, its fields are the items, and its space sets how often the
    // rule runs.
    const Section* group;
    // Alternatives, not a list of duties: one filled item satisfies the rule. Items that are each
    // required need a row of their own, as GW2_HE_22 and GW2_HE_23 show.
    std::vector<const char*> items;
};

// Shared opening of the messages on exempt and reduced parts; it ends in "muss " so that the row's
// own literal can complete the sentence.
#define NUBO_PART(purpose)                                                                      \
    "Bei Verwendung eines räumlich abgrenzbaren Teils des Gebäudes / Gebäudeteils für " purpose \
    " Zwecke "                                                                                  \
    "muss "

// Two rows apply to the building, two to its exempt part and two to its reduced part. In each pair
// one row asks for the areas or the name and the other for the remaining item.
const GroupItems kGroupItems[] = {
    {{"GW2_HE_20", "/GW2/Ang_Wohn/GW2_HE_20", kError, "E7423611",
      "Bei den Angaben zu Gebäuden / Gebäudeteilen muss die Bezeichnung angegeben werden."},
     &gw2::kWohn,
     {"E7423611"}},
    {{"GW2_HE_21", "/GW2/Ang_Wohn/GW2_HE_21", kError, "E7403615",
      "Bei den Angaben zu Gebäuden / Gebäudeteilen muss die Wohnfläche in m² (bei Wohnzwecken) und / oder "
      "die Nutzungsfläche in m² (bei anderen Zwecken) angegeben werden. Sofern sich Garagen und Nebengebäude "
      "auf der wirtschaftlichen Einheit befinden, die nicht anzugeben sind, ist die Wohn- und / oder "
      "Nutzungsfläche für diese Gebäude mit 0 m² anzugeben."},
     &gw2::kWohn,
     {"E7403615", "E7403616"}},
    {{"GW2_HE_22", "/GW2/Ang_Wohn/Abgrenzbar/GW2_HE_22", kError, "E7423622",
      NUBO_PART("steuerbefreite") "die begünstigte Wohnfläche in m² und/oder die begünstigte Nutzungsfläche "
                                  "in m² angegeben werden."},
     &gw2::kWohnAbgrenzbar,
     {"E7423622", "E7423623"}},
    {{"GW2_HE_23", "/GW2/Ang_Wohn/Abgrenzbar/GW2_HE_23", kError, "E7423624",
      NUBO_PART("steuerbefreite") "die Nummer der Befreiung angegeben werden."},
     &gw2::kWohnAbgrenzbar,
     {"E7423624"}},
    {{"GW2_HE_24", "/GW2/Ang_Wohn/Teile/GW2_HE_24", kError, "E7423692",
      NUBO_PART("steuerermäßigte") "die ermäßigte Wohnfläche in m² und/oder die ermäßigte Nutzungsfläche in "
                                   "m² angegeben werden."},
     &gw2::kWohnTeile,
     {"E7423692", "E7423693"}},
    {{"GW2_HE_25", "/GW2/Ang_Wohn/Teile/GW2_HE_25", kError, "E7423694",
      NUBO_PART("steuerermäßigte") "die Nummer der Ermäßigung angegeben werden."},
     &gw2::kWohnTeile,
     {"E7423694"}},
};

#undef NUBO_PART

// Turns the row into references for the element being walked: one for its group and one for each
// item.
void groupItems(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const GroupItems& row = familyMember(kGroupItems, id);
    const FieldReferences group{nubo::forms::ref(row.group->group())};
    FieldReferences items;
    // All items take their tail from the same section, so a row cannot mix fields of different
    // groups.
    for (const char* item : row.items)
        items.push_back(nubo::forms::ref(row.group->field(item)));
    // An element with no entry at all is not reported. A building with only a usable area passes
    // GW2_HE_21, because just one of its two areas has to be filled.
    runRule(c, outer, row.def, row.group->space,
            [&](Eval& x) { return x.isContainerFilled(group) && x.isEmpty(items); });
}

// A part area P above the building's area T: isFilled(T) and isFilled(P) and P > T, T read first.
struct PartAboveTotal {
    RuleDef def;
    // A field of the building itself, always looked up in gw2::kWohn.
    const char* total;
    // The group below the building that holds the part area: the exempt or the reduced part.
    const Section* part;
    // Must measure the same kind of area as total, living against living or usable against usable,
    // as nothing in the code checks the pairing.
    const char* area;
};

#define NUBO_PART_ABOVE(part, purpose, area, total)                                       \
    "Bei Verwendung eines räumlich abgrenzbaren Teils des Gebäudes " part " für " purpose \
    " Zwecke darf "                                                                       \
    "die " area " die gesamte " total " nicht übersteigen."

// Four rows from two kinds of part and two kinds of area. The error stands at the building's area,
// not at the part's.
const PartAboveTotal kPartAboveTotal[] = {
    {{"GW2_609_HE", "/GW2/Ang_Wohn/GW2_609_HE", kError, "E7403615",
      NUBO_PART_ABOVE("/ Gebäudeteils", "steuerbefreite", "begünstigte Wohnfläche", "Wohnfläche")},
     "E7403615",
     &gw2::kWohnAbgrenzbar,
     "E7423622"},
    {{"GW2_610_HE", "/GW2/Ang_Wohn/GW2_610_HE", kError, "E7403616",
      NUBO_PART_ABOVE("/ Gebäudeteils", "steuerbefreite", "begünstigte Nutzungsfläche", "Nutzungsfläche")},
     "E7403616",
     &gw2::kWohnAbgrenzbar,
     "E7423623"},
    {{"GW2_611_HE", "/GW2/Ang_Wohn/GW2_611_HE", kError, "E7403615",
      NUBO_PART_ABOVE("/Gebäudeteils", "steuerermäßigte", "ermäßigte Wohnfläche", "Wohnfläche")},
     "E7403615",
     &gw2::kWohnTeile,
     "E7423692"},
    {{"GW2_612_HE", "/GW2/Ang_Wohn/GW2_612_HE", kError, "E7403616",
      NUBO_PART_ABOVE("/Gebäudeteils", "steuerermäßigte", "ermäßigte Nutzungsfläche", "Nutzungsfläche")},
     "E7403616",
     &gw2::kWohnTeile,
     "E7423693"},
};

#undef NUBO_PART_ABOVE

// Compares one part area with the area of the same building. Both references hold the building's
// position open, so walking the buildings fills it with the same index in each.
void partAboveTotal(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const PartAboveTotal& row = familyMember(kPartAboveTotal, id);
    const FieldReference total = nubo::forms::ref(gw2::kWohn.field(row.total));
    const FieldReference part = nubo::forms::ref(row.part->field(row.area));
    const FieldReferences totals{total};
    const FieldReferences parts{part};
    // Walks buildings rather than parts, as each building has at most one exempt and one reduced
    // group in these references.
    runRule(c, outer, row.def, gw2::kWohn.space, [&](Eval& x) {
        // Both must be filled before they are compared; a part without a building area is the case
        // of GW2_613_HE and GW2_614_HE. With a total of 100, a part of 101 is an error and a part
        // of 100 is not.
        return x.isFilled(totals) && x.isFilled(parts) &&
               rightFirst(x, Comparison::Greater, x.num(part), x.num(total));
    });
}

// The exempt or reduced area P1, P2 without the building's area T: isEmpty(T) and isAnyFilled(P1, P2).
struct PartWithoutTotal {
    // The anchor is the building's empty area, the field the user has to fill in.
    RuleDef def;
    const char* total;
    const char* exempt;
    const char* reduced;
};

#define NUBO_PART_WITHOUT(area)                                                                       \
    "Sie haben eine begünstigte oder ermäßigte " area " erklärt, die zugehörige " area                \
    " des Gebäude / Gebäudeteils wurde jedoch nicht erklärt. Bitte ergänzen Sie die Angabe der " area \
    " des Gebäude / Gebäudeteils."

// Living and usable area are handled apart, one row for each, so a usable area cannot stand in for
// a missing living area.
const PartWithoutTotal kPartWithoutTotal[] = {
    {{"GW2_613_HE", "/GW2/Ang_Wohn/GW2_613_HE", kError, "E7403615", NUBO_PART_WITHOUT("Wohnfläche")},
     "E7403615",
     "E7423622",
     "E7423692"},
    {{"GW2_614_HE", "/GW2/Ang_Wohn/GW2_614_HE", kError, "E7403616", NUBO_PART_WITHOUT("Nutzungsfläche")},
     "E7403616",
     "E7423623",
     "E7423693"},
};

#undef NUBO_PART_WITHOUT

// The two part areas come from different groups below the same building and are put into one list,
// so either of them is enough to require the total.
void partWithoutTotal(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const PartWithoutTotal& row = familyMember(kPartWithoutTotal, id);
    const FieldReferences totals{nubo::forms::ref(gw2::kWohn.field(row.total))};
    const FieldReferences parts{nubo::forms::ref(gw2::kWohnAbgrenzbar.field(row.exempt)),
                                nubo::forms::ref(gw2::kWohnTeile.field(row.reduced))};
    // An exempt living area of 40 in a building with only a usable area gives GW2_613_HE, although
    // GW2_HE_21 accepts that building.
    runRule(c, outer, row.def, gw2::kWohn.space,
            [&](Eval& x) { return x.isEmpty(totals) && x.isAnyFilled(parts); });
}

// Exempt plus reduced area above the building's area: isFilled(T) and isAnyFilled(B, V) and
// summe(B, V) > T, T read before the sum.
struct PartsAboveTotal {
    // Both rows are hints, unlike the errors for a single part above its total, because rounding
    // up to full square metres can push the sum slightly over.
    RuleDef def;
    const char* total;
    const char* exempt;
    const char* reduced;
};

// Needs the singular and the plural of the area name, since the message uses both.
#define NUBO_PARTS_ABOVE(area, areas)                                                                       \
    "Bei den Angaben zu Gebäuden / Gebäudeteilen darf die Summe aus begünstigter und ermäßigter " area      \
    " nicht größer als die gesamte " area                                                                   \
    " des dazugehörigen Gebäudes / Gebäudeteils sein. Sofern die Summe der begünstigten und der "       \
    "ermäßigten " areas                                                                                     \
    " ausschließlich aufgrund einer bei der Begünstigung und/oder der Ermäßigung erfolgten Aufrundung " \
    "auf volle Quadratmeter größer als die gesamte " area                                                   \
    " des dazugehörigen Gebäudes / Gebäudeteils ist, kann dieser Hinweis ignoriert werden."

// Total, exempt and reduced must be of the same kind of area, as in kPartWithoutTotal; the fields
// are the same as there, row for row.
const PartsAboveTotal kPartsAboveTotal[] = {
    {{"GW2_619_HE", "/GW2/Ang_Wohn/GW2_619_HE", kHint, "E7403615",
      NUBO_PARTS_ABOVE("Wohnfläche", "Wohnflächen")},
     "E7403615",
     "E7423622",
     "E7423692"},
    {{"GW2_620_HE", "/GW2/Ang_Wohn/GW2_620_HE", kHint, "E7403616",
      NUBO_PARTS_ABOVE("Nutzungsfläche", "Nutzungsflächen")},
     "E7403616",
     "E7423623",
     "E7423693"},
};

#undef NUBO_PARTS_ABOVE

// Adds what partAboveTotal cannot see: two parts that each fit into the building but not together.
void partsAboveTotal(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const PartsAboveTotal& row = familyMember(kPartsAboveTotal, id);
    const FieldReference total = nubo::forms::ref(gw2::kWohn.field(row.total));
    const FieldReferences totals{total};
    // Serves both as the list for the filled test and as the terms of the sum, so the two cannot
    // drift apart.
    const FieldReferences parts{nubo::forms::ref(gw2::kWohnAbgrenzbar.field(row.exempt)),
                                nubo::forms::ref(gw2::kWohnTeile.field(row.reduced))};
    runRule(c, outer, row.def, gw2::kWohn.space, [&](Eval& x) {
        // With a total of 100, parts of 60 and 50 pass the single checks but sum to 110 and give
        // the hint. Parts of 120 and 10 give the error for the first part and this hint as well.
        return x.isFilled(totals) && x.isAnyFilled(parts) &&
               rightFirst(x, Comparison::Greater, summe(x, parts), x.num(total));
    });
}

}  // namespace

// The id must match a row of kGroupItems; this one and the next test the building's own fields.
void mvk_GW2_HE_20(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    groupItems(c, outer, "GW2_HE_20");
}
void mvk_GW2_HE_21(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    groupItems(c, outer, "GW2_HE_21");
}
// From here to GW2_HE_25 the rules look at the parts below a building, so an empty part is not
// asked for its areas or number.
void mvk_GW2_HE_22(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    groupItems(c, outer, "GW2_HE_22");
}
void mvk_GW2_HE_23(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    groupItems(c, outer, "GW2_HE_23");
}
void mvk_GW2_HE_24(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    groupItems(c, outer, "GW2_HE_24");
}
void mvk_GW2_HE_25(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    groupItems(c, outer, "GW2_HE_25");
}

// The four comparisons of a single part: first the exempt areas, then the reduced ones, each with
// living before usable area.
void mvk_GW2_609_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    partAboveTotal(c, outer, "GW2_609_HE");
}
void mvk_GW2_610_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    partAboveTotal(c, outer, "GW2_610_HE");
}
void mvk_GW2_611_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    partAboveTotal(c, outer, "GW2_611_HE");
}
void mvk_GW2_612_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    partAboveTotal(c, outer, "GW2_612_HE");
}
// Takes the case that the comparisons above skip, a part area whose building area is empty.
void mvk_GW2_613_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    partWithoutTotal(c, outer, "GW2_613_HE");
}
void mvk_GW2_614_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    partWithoutTotal(c, outer, "GW2_614_HE");
}

// Goes further than GW2_HE_24, which accepts a reduced usable area alone: for the listed
// reductions the reduced living area itself must be given.
void mvk_GW2_615_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_615_HE", "/GW2/Ang_Wohn/Teile/GW2_615_HE", kError, "E7423692",
                             "Die angegebene Ermäßigung kommt für Nutzungsfläche allein nicht in Betracht. "
                             "Prüfen Sie bitte Ihre Angaben. Es wurde eine falsche Nummer der Ermäßigung "
                             "ausgewählt und / oder die ermäßigte Wohnfläche fehlt."};
    static const FieldReference reduction = nubo::forms::ref(gw2::kWohnTeile.field("E7423694"));
    static const FieldReferences reductions{reduction};
    static const FieldReferences livingAreas{nubo::forms::ref(gw2::kWohnTeile.field("E7423692"))};
    // Runs per building, and all fields belong to its reduced part, so a living area in another
    // building does not help.
    runRule(c, outer, def, gw2::kWohnTeile.space, [](Eval& x) {
        // Reduction "3" with only a usable area is an error; reduction "6" is not in the list and
        // passes.
        return x.isFilled(reductions) && x.isOneOf(reduction, gw2::kReductionsOnLivingSpace) &&
               x.isEmpty(livingAreas);
    });
}

// Living area: the sum of exempt and reduced parts against the building's total.
void mvk_GW2_619_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    partsAboveTotal(c, outer, "GW2_619_HE");
}
// The same sum check for the usable area.
void mvk_GW2_620_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    partsAboveTotal(c, outer, "GW2_620_HE");
}

}  // namespace nubo_grundsteuerhe_2
