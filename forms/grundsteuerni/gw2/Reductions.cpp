// Property annex GW2: monument reductions declared for usable area alone, and supplementary data of a
// reduction without any reduction.

#include <string>
#include <vector>

#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// The reduction numbers that combine the monument condition with a further one.
const std::vector<std::string> kMonumentCombinations{"07", "12", "13", "14", "15", "16", "17", "18", "19"};

// The argument must be a string literal and names the living area the rule misses: that of the
// reduced part in GW2_615, that of the building in GW2_635.
#define NUBO_USABLE_ALONE(missing)                                                                              \
    "Die angegebene Ermäßigung (Vollständige oder teilweise Ermäßigung für Denkmalschutz in Kombination " \
    "mit "                                                                                                      \
    "weiterer Ermäßigung) kommt für Nutzfläche allein, ohne Angabe einer Wohnfläche, nicht in Betracht. "  \
    "Prüfen Sie bitte Ihre Angaben. Es wurde eine falsche Nummer der Ermäßigung ausgewählt und / oder die " \
    "Angabe der " missing " fehlt."

// A section of supplementary data S declared without the uniform reduction and without any reduced part.
struct SupplementAlone {
    // The anchor only places the message here; unlike in the land part rules it plays no role in
    // the condition.
    RuleDef def;
    // A complete reference with its index part, passed on unchanged, so a new row has to spell it
    // out in full.
    const char* section;
};

// The argument brings its own preposition, "zur" in one row and "bei" in the other, so that the
// German sentence stays correct.
#define NUBO_SUPPLEMENT_ALONE(what)                                                                              \
    "Sie haben unter \"Zusätzliche Angaben bei Grundsteuerermäßigung\" Angaben " what                            \
    " gemacht, es wurden jedoch weder Angaben zu einer einheitlichen Ermäßigung von allen "                    \
    "steuerpflichtigen "                                                                                         \
    "Gebäuden / Gebäudeteilen noch zu einer nicht einheitlichen Ermäßigung von steuerpflichtigen Gebäuden " \
    "/ "                                                                                                         \
    "Gebäudeteilen gemacht. Bitte prüfen Sie Ihre Angaben."

// The two rows differ in section, anchor and wording. The section must be the group that contains
// the anchor field, or the message would appear away from the data that caused it.
const SupplementAlone kSupplementsAlone[] = {
    {{"GW2_801", "/GW2/Zusatz_Angaben/Wohnraum/GW2_801", kError, "E7443501",
      NUBO_SUPPLEMENT_ALONE("zur Wohnraumförderung")},
     "/GW2/Zusatz_Angaben/Wohnraum@-2@1@1@1"},
    {{"GW2_802", "/GW2/Zusatz_Angaben/Wohnbaugesellschaft/GW2_802", kError, "E7443701",
      NUBO_SUPPLEMENT_ALONE("bei Wohnungsbaugesellschaften, Genossenschaften und Vereinen")},
     "/GW2/Zusatz_Angaben/Wohnbaugesellschaft@-2@1@1@1"},
};

#undef NUBO_SUPPLEMENT_ALONE

// isContainerFilled(S) and isEmpty(E7440401) and isContainerEmpty(every reduced part).
void supplementAlone(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const SupplementAlone& r = familyMember(kSupplementsAlone, id);
    // These two lists are static because both rules use the same ones. The section below depends
    // on the row and is built anew for each call.
    static const FieldReferences uniform{nubo::forms::ref("E7440401@-2@1@1@1@1")};
    // Runs over all buildings and all their reduced parts without a filter on the reduction
    // number, so any kind of partial reduction counts.
    static const FieldReferences reducedParts{
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung@-2@1@1@1..99999@1..99")};
    const FieldReferences section{nubo::forms::ref(r.section)};
    runStraight(c, outer, r.def, gw2::kOnceBelow, [&](Eval& x) {
        // With the housing subsidy section filled and no reduction declared, GW2_801 reports. One
        // reduced part with content, whatever its number, silences it; whether the number fits the
        // section is not tested here.
        return containerFilled(x, section) && empty(x, uniform) && containerEmpty(x, reducedParts);
    });
}

}  // namespace

// Checks each partial reduction by itself. Number "07" with a usable area of 80 and no living area
// is reported; adding a living area of 60 to the same entry silences it, whereas a living area in
// another entry does not.
void mvk_GW2_615(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_615", "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung/GW2_615", kError,
                             "E7422001", NUBO_USABLE_ALONE("ermäßigten Wohnfläche")};
    static const FieldReference reduction = nubo::forms::ref(gw2::kTeilErmaessigung.field("E7422003"));
    // Both fields must be given, so an entry with a usable area but no reduction number is left
    // alone.
    static const FieldReferences usableAndReduction{
        nubo::forms::ref(gw2::kTeilErmaessigung.field("E7422002")), reduction};
    static const FieldReferences living{nubo::forms::ref(gw2::kTeilErmaessigung.field("E7422001"))};
    runStraight(c, outer, def, gw2::kTeilErmaessigung.space, [](Eval& x) {
        // The numbers are kept as text with their leading zero, so the list has to contain "07"
        // and not "7".
        return filled(x, usableAndReduction) && empty(x, living) &&
               x.isOneOf(reduction, kMonumentCombinations);
    });
}

// The counterpart of GW2_615 for the uniform reduction, which covers the whole declaration and is
// therefore checked once instead of per entry.
void mvk_GW2_635(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_635", "/GW2/Ermaessigung/Gesamt/GW2_635", kError, "E7440401",
                             NUBO_USABLE_ALONE("Wohnfläche beim Gebäude / Gebäudeteil")};
    static const FieldReference reduction = nubo::forms::ref("E7440401@-2@1@1@1@1");
    static const FieldReferences reductions{reduction};
    // Spans all buildings, and the list counts as empty only if none of them has a living area.
    // One building with a living area is enough to keep the rule silent.
    static const FieldReferences living{nubo::forms::ref("E7423615@-2@1@1@1..99999@1")};
    runStraight(c, outer, def, gw2::kOnceBelow, [](Eval& x) {
        return filled(x, reductions) && x.isOneOf(reduction, kMonumentCombinations) && empty(x, living);
    });
}

void mvk_GW2_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    supplementAlone(c, outer, "GW2_801");
}

void mvk_GW2_802(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    supplementAlone(c, outer, "GW2_802");
}

#undef NUBO_USABLE_ALONE

}  // namespace nubo_grundsteuerni_2
