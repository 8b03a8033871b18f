/*
 * Checks how the location of the property has to be given: by street address or, failing that, by
 * the cadastral group, plus two rules that tie the location to other parts of the form. The five
 * rules on the cadastral group are always run together on the same values, so a case states which
 * of them report and thereby that the rest are silent. The other tests run one rule per table.
 * Value builders and finding lines are shared, and the comparison is on complete lines.
 */
#include "StoredRuleCases.h"

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using he::test::expectMainFormCases;
using he::test::MainFormCase;
using he::test::Value;

// GW1_104 and GW1_1100 are hints and the others errors; that difference shows in the first letter
// of the finding lines, not in these texts.
const std::map<std::string, std::string> kTexts{
    {"GW1_101",
     "Im Abschnitt \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" des Hauptvordrucks ist "
     "vorrangig die Straßenadresse des Grundstücks anzugeben. Wird eine Straße / Hausnummer angegeben, so "
     "darf nicht zusätzlich auch noch Gemarkung und Flurstück in diesem Abschnitt ausgefüllt werden. Bitte "
     "entfernen Sie die Angaben zu Gemarkung und Flurstück in diesem Abschnitt."},
    {"GW1_103",
     "Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" Angaben zu "
     "Gemarkung und Flurstück vorgenommen, da Straße / Hausnummer nicht vorhanden sind. Bei diesen Angaben "
     "fehlt jedoch die Angabe der Gemarkung."},
    {"GW1_104",
     "Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" Angaben zu "
     "Gemarkung und Flurstück vorgenommen, da Straße / Hausnummer nicht vorhanden sind. Bei diesen Angaben "
     "fehlt jedoch die Angabe des Grundbuchblatts. Sofern das Grundbuchblatt bekannt ist, ergänzen Sie bitte "
     "ihre Angaben."},
    {"GW1_105",
     "Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" Angaben zu "
     "Gemarkung und Flurstück vorgenommen, da Straße / Hausnummer nicht vorhanden sind. Bei diesen Angaben "
     "fehlt jedoch die Angabe der Flur."},
    {"GW1_106",
     "Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" Angaben zu "
     "Gemarkung und Flurstück vorgenommen, da Straße / Hausnummer nicht vorhanden sind. Bei diesen Angaben "
     "fehlt jedoch die Angabe von Flurstück: Zähler."},
    {"GW1_805",
     "Sie haben hinsichtlich der Lage des Grundstücks / des Betriebs der Land- und Forstwirtschaft weder "
     "eine Straße / Hausnummer angegeben noch eine Gemarkung und ein Flurstück. Ergänzen Sie bitte die "
     "Angaben. Verwenden Sie bitte vorrangig die Straße / Hausnummer, nur wenn sowohl Straße als auch "
     "Hausnummer nicht vorhanden sind, sind stattdessen Gemarkung und Flurstück anzugeben."},
    {"GW1_1100",
     "Sie haben auf der Anlage Grundstück im Bereich \"Zusätzliche Angaben bei Wohnungs-/Teileigentum\" ein "
     "Datum angegeben, an dem die Neueintragung beim Grundbuchamt eingereicht wurde. Durch diese Eingabe "
     "eines Datums haben Sie Wohnungs- oder Teileigentum erklärt. Bitte ergänzen Sie auf dem Hauptvordruck "
     "im Abschnitt \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" im Feld "
     "\"Zusatzangaben\" nach Möglichkeit eine nähere Bezeichnung für dieses Wohnungs- / Teileigentum (zum "
     "Beispiel Wohnung Nummer 3)."},
    {"Hessen_GW1_002",
     "Als Art der wirtschaftlichen Einheit wurde ein bebautes oder ein unbebautes Grundstück "
     "(wirtschaftliche Einheit des Grundvermögens) angegeben und es wurde erklärt, dass sich das Grundstück "
     "über mehrere hebeberechtigte Gemeinden erstreckt. Diese Eingabekombination ist nicht zulässig."}};

// Street and house number lie directly in the location and take three indices. Cadastral values
// sit one level deeper and need a fourth.
Value street(const char* text) { return {"E7401124", {1, 1, 1}, text}; }
Value houseNumber(const char* text) { return {"E7401125", {1, 1, 1}, text}; }
Value cadastral(const char* field, const char* text) { return {field, {1, 1, 1, 1}, text}; }

// GW1_101 and GW1_103 point at the same field with opposite meaning: the first reports a group
// that should not be there, the second a value missing from the group. Their rule paths differ, as
// GW1_101 belongs to the location and the other four to the group inside it.
const char* const k101 = "E GW1_101 /GW1/Lage/GW1_101 /GW1/Lage/Gemarkungen/E7401133[1,1,1,1]";
const char* const k103 = "E GW1_103 /GW1/Lage/Gemarkungen/GW1_103 /GW1/Lage/Gemarkungen/E7401133[1,1,1,1]";
const char* const k104 = "H GW1_104 /GW1/Lage/Gemarkungen/GW1_104 /GW1/Lage/Gemarkungen/E7401134[1,1,1,1]";
const char* const k105 = "E GW1_105 /GW1/Lage/Gemarkungen/GW1_105 /GW1/Lage/Gemarkungen/E7401135[1,1,1,1]";
const char* const k106 = "E GW1_106 /GW1/Lage/Gemarkungen/GW1_106 /GW1/Lage/Gemarkungen/E7401136[1,1,1,1]";

// Each location rule on one set of values.
std::vector<MainFormCase> everyLocationRule(const char* name, const std::vector<Value>& values,
                                            const std::vector<const char*>& reporting) {
    // Pairs each rule with the one line it can report. Entries of the reporting list must be among
    // these five lines, since any other text would match no rule and have no effect.
    const std::pair<nubo::forms::RuleFunction, const char*> rules[] = {{he::mvk_GW1_101, k101},
                                                                       {he::mvk_GW1_103, k103},
                                                                       {he::mvk_GW1_104, k104},
                                                                       {he::mvk_GW1_105, k105},
                                                                       {he::mvk_GW1_106, k106}};
    std::vector<MainFormCase> cases;
    for (const auto& [rule, finding] : rules) {
        bool reports = false;
        // Compared as strings, because comparing the two const char pointers would test addresses
        // instead of contents.
        for (const char* r : reporting)
            reports = reports || std::string(r) == finding;
        // A rule that is not listed still gets a case with an empty expectation. One call
        // therefore yields five cases, whatever the length of the reporting list.
        cases.push_back(
            {name, values, rule, reports ? std::vector<std::string>{finding} : std::vector<std::string>{}});
    }
    return cases;
}

TEST(HeLageKataster, StreetAddressTakesPrecedenceOverTheCadastralGroup) {
    // The order of these four values matters, because one of them is removed by position further
    // down.
    const std::vector<Value> complete{cadastral("E7401133", "Bessungen"), cadastral("E7401134", "123"),
                                      cadastral("E7401135", "4"), cadastral("E7401136", "17")};
    std::vector<Value> withStreet = complete;
    withStreet.push_back(street("Heinrichstraße"));
    std::vector<Value> withNumber = complete;
    withNumber.push_back(houseNumber("12"));
    std::vector<Value> withoutSheet = complete;
    // Position 1 is E7401134, the value whose absence GW1_104 reports.
    withoutSheet.erase(withoutSheet.begin() + 1);
    // Six sets of values times five rules make 30 cases. With a street or just a house number the
    // complete group draws GW1_101 alone. The Nenner by itself is enough to make the group exist,
    // so its four missing values are each reported, while GW1_101 stays silent for lack of an
    // address. A street without any group leaves nothing to be incomplete.
    for (const auto& cases :
         {everyLocationRule("street and the cadastral group", withStreet, {k101}),
          everyLocationRule("house number alone and the cadastral group", withNumber, {k101}),
          everyLocationRule("no Grundbuchblatt", withoutSheet, {k104}),
          everyLocationRule("only the Nenner", {cadastral("E7401137", "2")}, {k103, k104, k105, k106}),
          everyLocationRule("complete cadastral group", complete, {}),
          everyLocationRule("street without cadastral group", {street("Heinrichstraße")}, {})})
        expectMainFormCases(cases, kTexts);
}

// GW1_805 reports once the main form holds something but neither way of giving the location.
// Postcode and town do not count as a location, whereas a house number alone or a single cadastral
// value does. With just a file number there is no GW1 content, and the rule stays silent.
TEST(HeLageKataster, LocationGivenByNeither) {
    // Points at the street, the preferred way of giving the location, although that field is empty
    // in the reporting cases.
    const char* const k805 = "E GW1_805 /GW1/Lage/GW1_805 /GW1/Lage/E7401124[1,1,1]";
    expectMainFormCases(
        {
            {"postcode and town only",
             {{"E7401121", {1, 1, 1}, "64283"}, {"E7401122", {1, 1, 1}, "Darmstadt"}},
             he::mvk_GW1_805,
             {k805},
             {0}},
            {"another GW1 group only", {{"E7401310", {1, 1, 1}, "1"}}, he::mvk_GW1_805, {k805}, {0}},
            {"house number", {houseNumber("12")}, he::mvk_GW1_805, {}, {0}},
            {"cadastral group", {cadastral("E7401136", "17")}, he::mvk_GW1_805, {}, {0}},
            {"no GW1", {{"Aktenzeichen", {1, 1}, "2613412345678901232"}}, he::mvk_GW1_805, {}, {0}},
        },
        kTexts);
}

// The trigger is the date and the finding lies on the empty details field E7401131. Details
// without a date are fine, so the rule works in one direction only.
TEST(HeLageKataster, CondominiumDateAsksForTheFlatDesignation) {
    const Value filed{"E7423601", {1, 1, 1}, "01.02.2023"};
    expectMainFormCases(
        {
            {"date without details",
             {filed},
             he::mvk_GW1_1100,
             {"H GW1_1100 /GW1/Lage/GW1_1100 /GW1/Lage/E7401131[1,1,1]"},
             {0}},
            {"date with details", {filed, {"E7401131", {1, 1, 1}, "Wohnung 3"}}, he::mvk_GW1_1100, {}, {0}},
            {"details alone", {{"E7401131", {1, 1, 1}, "Wohnung 3"}}, he::mvk_GW1_1100, {}, {0}},
        },
        kTexts);
}

// Kinds 1 and 2 conflict with the box while kind 3 allows it. Both values are needed for a
// finding: the box without a kind and a kind without the box are silent.
TEST(HeLageKataster, SeveralMunicipalitiesOnlyForAFarm) {
    const Value box{"E7401190", {1, 1, 1}, "1"};
    const auto kind = [](const char* k) { return Value{"E7401310", {1, 1, 1}, k}; };
    // The finding is attached to the box and not to the kind, even though either value could
    // resolve the conflict.
    const std::vector<std::string> reported{
        "E Hessen_GW1_002 /GW1/Mehrere_Gemeinden/Hessen_GW1_002 /GW1/Mehrere_Gemeinden/E7401190[1,1,1]"};
    expectMainFormCases(
        {
            {"unbuilt with the box", {kind("1"), box}, he::mvk_Hessen_GW1_002, reported},
            {"built with the box", {kind("2"), box}, he::mvk_Hessen_GW1_002, reported},
            {"farm with the box", {kind("3"), box}, he::mvk_Hessen_GW1_002, {}},
            {"the box alone", {box}, he::mvk_Hessen_GW1_002, {}},
            {"built without the box", {kind("2")}, he::mvk_Hessen_GW1_002, {}},
        },
        kTexts);
}

}  // namespace

}  // namespace NUBO_TU
