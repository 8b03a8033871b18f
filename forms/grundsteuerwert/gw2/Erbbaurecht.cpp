// Property annex GW2, heritable building right and buildings on land owned by others: the marks of the
// section against the obliged party's name and address and against the buildings.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

// Works from the party to the marks: something in the name and address group of the obliged party
// is filled, but the marks E7401323 and E7401324 are empty. The finding is placed at E7401323,
// although the message names either mark as the remedy.
void mvk_GW2_027(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_027", "/GW2/Erbbaurecht/GW2_027", kError, "E7401323",
        "Es wurden Angaben zu einem Erbbauverpflichteten oder einem wirtschaftlichen Eigentümer "
        "gemacht, jedoch keine Angabe zum Erbbaurecht (Zeile 37) oder zu einem auf fremden Grund "
        "und Boden errichteten Gebäude (Zeile 38)."};
    // The whole group is referenced instead of single fields, so any entry about the party counts
    // and the list need not name each field.
    static const FieldReferences obligedParty{nubo::forms::ref(gw2::kAnschrErbauverpflicht.group())};
    static const FieldReferences marks{nubo::forms::ref(gw2::kErbbaurecht.field("E7401323")),
                                       nubo::forms::ref(gw2::kErbbaurecht.field("E7401324"))};
    runRule(c, outer, def, gw2::kErbbaurecht.space,
            [](Eval& x) { return x.isContainerFilled(obligedParty) && x.isEmpty(marks); });
}

// Works from the mark E7401324 to the buildings: the mark is set but neither residential nor
// non-residential buildings are declared. It complements GW2_027, since setting this mark to
// satisfy that rule makes the building entries necessary.
void mvk_GW2_038(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_038", "/GW2/Erbbaurecht/GW2_038", kError, "E7401324",
        "Es wurde angegeben, dass Gebäude auf fremden Grund und Boden errichtet wurden, jedoch "
        "wurden auf der Anlage Grundstück keinerlei Angaben zu Gebäuden auf Wohngrundstücken oder "
        "Nichtwohngrundstücken getätigt."};
    static const FieldReferences otherLand{nubo::forms::ref(gw2::kErbbaurecht.field("E7401324"))};
    // The building references are fetched inside the condition, while the mark is kept in a static
    // list. They lie outside the section whose space the rule runs over.
    runRule(c, outer, def, gw2::kErbbaurecht.space,
            [](Eval& x) { return x.isFilled(otherLand) && x.isContainerEmpty(gw2::allBuildings()); });
}

}  // namespace nubo_grundsteuerwert_2
