/*
 * Checks that an authorised agent may be named only together with a choice of what the
 * authorisation covers. The complete notice has no agent and so gives no finding.
 */
#include "../NiNoticeSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace ninotice;

TEST(GrundsteueraendazniEmpfangsv, ChoiceOfTheAuthorisation) {
    const Values agentWithoutChoice{
        agent("AnredeId", "02"),      agent("Vorname_Firma1", "Max"), agent("Name_Firma2", "Mustermann"),
        agent("Str", "Lange Straße"), agent("HausNr", "1"),           agent("Plz", "26122"),
        agent("Ort", "Oldenburg")};
    // Differs from the failing input by the choice alone, which ties the error to that one field
    // and not to the agent's name or address.
    Values withChoice = agentWithoutChoice;
    withChoice.push_back(agent("Auswahl_Empfangsvollmacht", "1"));
    runCases({{"no agent", {}, {}}, {"agent with choice", withChoice, {}}}, {"GW5_403"});
    // This form's message ends without a full stop.
    EXPECT_EQ(
        check(with(completeNotice(), agentWithoutChoice), 0, {"GW5_403"}),
        std::vector<std::string>{
            "E GW5_403 /Aenderungsanzeige/Empfangsv/Auswahl_Empfangsvollmacht[1,1,1]: Sie haben Angaben zu "
            "einem Empfangsbevollmächtigten getätigt. Bitte nehmen Sie hierzu auch im Feld \"Für die "
            "Empfangsvollmacht bzw. die Bescheide gilt\" die entsprechende Auswahl vor"});
}

}  // namespace

}  // namespace NUBO_TU
