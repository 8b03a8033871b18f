/*
 * Checks the built plug-in from two sides. In process, one shared library object goes to helpers
 * that check registration, processing information, schemas and select lists, with the table kForms
 * as the expected data and its first entry as the declaration. From outside, runs of the gshost
 * command check XML documents from the test data folder. Their JSON output is either expected as a
 * whole, or cut down by findingsOf to chosen rule ids and by placesOf further to rule id and
 * field. Exit status and findings are compared separately, because the filter drops findings that
 * still count for the status.
 */
#include "testsupport/GshostRun.h"
#include "testsupport/PluginChecks.h"
#include "testsupport/PluginLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::testsupport::runGshost;

// Ends in a slash so that a document name can be appended directly: kData + "ni-clean.xml" is a
// complete path.
const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

// Hands out the one library object that the in-process tests share. It is created at the first
// call and not at program start, so a run filtered to the gshost tests never loads the library
// through this function. The reference stays valid until the program ends.
nubo::testsupport::PluginLibrary& library() {
    // A function-local static is initialised once. If the constructor throws, it counts as not
    // initialised, and the next test that calls library() tries again.
    static nubo::testsupport::PluginLibrary lib(NUBO_GSNI_LIBRARY);
    return lib;
}

// The declaration, then the change notice.
const std::vector<nubo::testsupport::RegisteredForm> kForms{
    {"grundsteuerni", "GrundsteuerNI_2", "GrundsteuerNI", "45.0", "GrundsteuerNI_45.0_zu_27.0_v2",
     "2_grundsteuerni.xml"},
    {"grundsteueraendazni", "GrundsteuerAendAZNI_2", "GrundsteuerAendAZNI", "8.0", "",
     "2_grundsteueraendazni.xml"}};

// kForms holds its own copies of the strings in GsniPlugin.cpp and doesn't read them from there. A
// changed version or file name in the plug-in therefore needs the same change in the table, and an
// unintended change has something independent to be compared with.
TEST(GsniPlugin, Registration) { nubo::testsupport::expectRegistration(library(), kForms); }

// Takes the path of the library and not the shared object from library(). The form names in kForms
// matter here because they end the exported getters' names, as in
// nubo_plugin_get_selectlistservice_grundsteuerni.
TEST(GsniPlugin, ExactlyTheExports) { nubo::testsupport::expectExactExports(NUBO_GSNI_LIBRARY, kForms); }

TEST(GsniPlugin, ProcessingInformation) {
    // Index 0 is the declaration. Reordering kForms would point this check, and the schema and
    // select list checks below, at the change notice.
    nubo::testsupport::expectDeclarationProcessingInformation(library(), kForms[0]);
}

// The test documents are valid transfer documents.
TEST(GsniPlugin, SchemaResolutionAndValidDocuments) {
    // Being valid against the schema says nothing about the rule check: ni-no-kind-of-unit.xml is
    // in this list and still ends with status 2 and the finding GW1_005 below, and
    // ni-unknown-office.xml ends with status 3. A document written to break a rule must still keep
    // to the schema to stand here. The names are relative to kData.
    nubo::testsupport::expectSchemas(
        library(), nubo::testsupport::declarationSchemas(kForms[0]), kData,
        {"ni-clean.xml", "ni-no-kind-of-unit.xml", "ni-unknown-office.xml", "ni-tax-number.xml",
         "ni-other-office-file-number.xml", "ni-office-of-another-state.xml", "ni-location-hints.xml",
         "ni-equal-parcel-numbers.xml", "ni-repeated-identification-number.xml",
         "ni-owner-preparer-exemption.xml", "ni-agriculture-other-states.xml",
         "ni-district-of-another-district.xml"});
}

// The declaration has no open enumerations.
TEST(GsniPlugin, SelectLists) {
    // The second entry is a field the declaration really has, written without occurrence indices:
    // GW1_006 below is reported at the same field as /GW1[1]/Lage[1]/E7401124[1]. The check thus
    // also covers an existing field and not just a made-up path.
    nubo::testsupport::expectNoSelectLists(library(), kForms[0].part, {"", "/GW1/Lage/E7401124"});
}

// Each case expects the complete JSON text, so the order of the findings, the German messages and
// the tickets are all pinned. In the expected outputs errors come before hints, but within each
// kind the rules don't follow their numbers: GW2_240 stands before GW2_227 in the annex case. A
// rule change that merely reorders findings needs new expectations here. The tests further down
// filter by rule id and are less sensitive.
TEST(GsniEndToEnd, DeclarationsThroughGshost) {
    // Shared by three runs of the same document with --errors, --hints and --both: where nothing
    // is found, the choice of kinds must not alter the output. The ticket is NI-0001 in all three,
    // so it belongs to the document and isn't counted up from run to run. The closing line break
    // is part of the expected text.
    const std::string clean =
        "{\"code\":0,\"codeName\":\"NUBO_OK\",\"form\":\"grundsteuerni\",\"stage\":\"process\",\"findings\":["
        "],"
        "\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"NI-0001\"}]}\n";
    // A case gives the document, the options, the exit status and the output. The options are one
    // string and may hold several switches, as in the two cases that add --test-case and a fixed
    // test.datum. The table shows three outcomes: status 0 with code 0 and no findings, status 2
    // with code 610001002 as soon as one finding is an error, and status 3 with code 610001038 for
    // the unknown office, where findings and teleNummern stay empty because the check doesn't get
    // as far as the rules. A rule whose evaluation fails keeps its kind: GW2_226 reports its
    // division by zero as an error, GW2_618 its year out of range as a hint.
    const std::vector<nubo::testsupport::JsonCheck> cases{
        {"ni-clean.xml", "--errors", 0, clean},
        {"ni-clean.xml", "--hints", 0, clean},
        {"ni-clean.xml", "--both", 0, clean},
        {"ni-no-kind-of-unit.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerni\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW1_005\",\"ruleName\":\"/GW1/"
         "Ang_Feststellung/"
         "GW1_005\",\"field\":\"/GW1[1]/Ang_Feststellung[1]/E7401310[1]\",\"message\":\"Die Art der "
         "wirtschaftlichen "
         "Einheit wurde nicht "
         "angegeben.\",\"ticket\":\"NI-0002\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":"
         "\"###\",\"ticket\":\"NI-0002\"}]}\n"},
        // A developed plot with a finding of each kind of the annex's land, parcel, building and subsidy
        // rules.
        {"ni-annex-findings.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerni\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW1_701\",\"ruleName\":\"/GW1/BayGrSt_4/"
         "GW1_701\",\"field\":\"/GW1[1]/BayGrSt_4[1]/E7411801[1]\",\"message\":\"Es wurden Angaben zur "
         "Grundsteuerbefreiung / -ermäßigung auf der Anlage Grundstück beziehungsweise der Anlage Land- und "
         "Forstwirtschaft erklärt. Sie haben auf dem Hauptvordruck jedoch nicht angegeben, dass die "
         "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine sonstige Ermäßigung "
         "der Grundsteuermesszahl vorliegen. Bitte ergänzen Sie diese Angabe.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_240\",\"ruleName\":\"/GW2/Ang_Grund/Aufstellung/"
         "Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck/GW2_240\",\"field\":\"/GW2[1]/Ang_Grund[1]/"
         "Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[4]/Unbebautes_Grundstueck[1]/"
         "E7440501[1]\",\"message\":\"Sie haben als Art der wirtschaftlichen Einheit \\\"bebautes "
         "Grundstück\\\" ausgewählt. Bei bebauten Grundstücken dürfen keine Angaben zu unbebauten "
         "Grundstücken mit teilweiser Grundsteuerbefreiung getätigt werden. Überprüfen Sie bitte Ihre "
         "Angaben. Sollte das Grundstück unbebaut sein, ändern Sie bitte auf dem Hauptvordruck Ihre Angabe "
         "unter \\\"Angaben zur Feststellung\\\" bezüglich der \\\"Art der wirtschaftlichen "
         "Einheit\\\".\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_227\",\"ruleName\":\"/GW2/Ang_Grund/Zusaetzliche_Angaben/"
         "GW2_227\",\"field\":\"/GW2[1]/Ang_Grund[1]/Zusaetzliche_Angaben[1]/E7422350[1]\",\"message\":\"Da "
         "die Summe aller Flurstücksflächen der wirtschaftlichen Einheit mehr als 10.000 m² beträgt, sind "
         "Angaben zur Fläche des gesamten zur wirtschaftlichen Einheit gehörenden Anteils des Grund und "
         "Bodens in m², die bebaut oder befestigt ist, zu machen.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_210\",\"ruleName\":\"/GW2/Zusatz_Angaben/Wohnraum/"
         "GW2_210\",\"field\":\"/GW2[1]/Zusatz_Angaben[1]/Wohnraum[1]/E7443601[1]\",\"message\":\"Das "
         "Ablaufdatum des zuletzt auslaufenden Förderzeitraums liegt vor dem Datum des zuerst auslaufenden "
         "Förderzeitraums. Berichtigen Sie bitte Ihre Angaben.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_415\",\"ruleName\":\"/GW2/Zusatz_Angaben/Wohnraum/"
         "GW2_415\",\"field\":\"/GW2[1]/Zusatz_Angaben[1]/Wohnraum[1]/E7443501[1]\",\"message\":\"Sie haben "
         "Angaben zum zuerst auslaufenden Förderungszeitraum gemacht, aber keine Grundsteuerermäßigung "
         "aufgrund Wohnraumförderung beantragt. Berichtigen Sie bitte Ihre "
         "Angaben.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_405\",\"ruleName\":\"/GW2/Zusatz_Angaben/Wohnraum/"
         "GW2_405\",\"field\":\"/GW2[1]/Zusatz_Angaben[1]/Wohnraum[1]/E7443601[1]\",\"message\":\"Sie haben "
         "Angaben zum zuletzt auslaufenden Förderungszeitraum gemacht, aber keine Grundsteuerermäßigung "
         "aufgrund Wohnraumförderung beantragt. Berichtigen Sie bitte Ihre "
         "Angaben.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_801\",\"ruleName\":\"/GW2/Zusatz_Angaben/Wohnraum/"
         "GW2_801\",\"field\":\"/GW2[1]/Zusatz_Angaben[1]/Wohnraum[1]/E7443501[1]\",\"message\":\"Sie haben "
         "unter \\\"Zusätzliche Angaben bei Grundsteuerermäßigung\\\" Angaben zur Wohnraumförderung gemacht, "
         "es wurden jedoch weder Angaben zu einer einheitlichen Ermäßigung von allen steuerpflichtigen "
         "Gebäuden / Gebäudeteilen noch zu einer nicht einheitlichen Ermäßigung von steuerpflichtigen "
         "Gebäuden / Gebäudeteilen gemacht. Bitte prüfen Sie Ihre Angaben.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_060_NI\",\"ruleName\":\"/GW2/Ang_Grund/Aufstellung/"
         "Ang_GemarkungFlur/GemarkungFlur/Angabe_Gemeinde_Gemarkung_falsch_GW2_NI_nubo\",\"field\":\"/GW2[1]/"
         "Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[1]/E7423511[1]\",\"message\":\"Die "
         "Kombination aus Bundesland Niedersachsen, der angegebenen Gemeinde und der angegebenen Gemarkung "
         "ist nicht schlüssig. Bitte prüfen Sie ihre Angaben.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_101\",\"ruleName\":\"/GW2/Ang_Grund/Aufstellung/"
         "Ang_GemarkungFlur/GemarkungFlur/GW2_101\",\"field\":\"/GW2[1]/Ang_Grund[1]/Aufstellung[1]/"
         "Ang_GemarkungFlur[1]/GemarkungFlur[3]/E7423517[1]\",\"message\":\"Der zur wirtschaftlichen Einheit "
         "gehörende Anteil übersteigt den Wert 1. Bitte berichtigen Sie ihre Angaben zu Anteil: Zähler und "
         "Anteil: Nenner im Bereich \\\"Angaben zum Grund und Boden\\\".\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_214_Flurstueckflaeche\",\"ruleName\":\"/GW2/Ang_Grund/"
         "Aufstellung/Ang_GemarkungFlur/GemarkungFlur/GW2_214_Flurstueckflaeche\",\"field\":\"/GW2[1]/"
         "Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[2]/E7423516[1]\",\"message\":\"Bei "
         "den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks 2 wurde die Fläche des "
         "Flurstücks nicht angegeben. Bitte ergänzen Sie die Angabe der Fläche des Flurstücks in "
         "m².\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_214_Anteil_Nenner\",\"ruleName\":\"/GW2/Ang_Grund/Aufstellung/"
         "Ang_GemarkungFlur/GemarkungFlur/GW2_214_Anteil_Nenner\",\"field\":\"/GW2[1]/Ang_Grund[1]/"
         "Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[5]/E7423518[1]\",\"message\":\"Bei den Angaben "
         "zum Grund und Boden zur laufenden Nummer des Flurstücks 5) wurde der Nenner des Anteils des "
         "Flurstücks, der zur wirtschaftlichen Einheit gehört, nicht angegeben. Der prozentuale Anteil der "
         "Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit gehört, ist als mathematischer Bruch "
         "mit Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des Nenners für diesen "
         "Bruch.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_215\",\"ruleName\":\"/GW2/Ang_Grund/Aufstellung/"
         "Ang_GemarkungFlur/GemarkungFlur/GW2_215\",\"field\":\"/GW2[1]/Ang_Grund[1]/Aufstellung[1]/"
         "Ang_GemarkungFlur[1]/GemarkungFlur[5]/E7423517[1]\",\"message\":\"Die Angaben zum \\\"Zur "
         "wirtschaftlichen Einheit gehörender Anteil\\\" fehlen. Ergänzen Sie diese bitte. Falls Ihnen das "
         "Flurstück alleine gehört, tragen Sie bitte 1,00000/1 ein.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_250\",\"ruleName\":\"/GW2/Ang_Wohn/GW2_250\",\"field\":\"/"
         "GW2[1]/Ang_Wohn[1]/Sum[1]/E7423501[1]\",\"message\":\"Bitte geben Sie bei den Angaben zu Gebäude / "
         "Gebäudeteilen die Summe der Wohn- beziehungsweise Nutzfläche an.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_218\",\"ruleName\":\"/GW2/Ang_Wohn/Ang_WohnEinz/"
         "GW2_218\",\"field\":\"/GW2[1]/Ang_Wohn[1]/Ang_WohnEinz[1]/E7423615[1]\",\"message\":\"Beim Gebäude "
         "/ Gebäudeteil mit der Bezeichnung \\\"Wohnhaus\\\" wurde weder eine Wohnfläche noch eine "
         "Nutzfläche angegeben. Bitte ergänzen Sie ihre Angaben.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"hint\",\"ruleId\":\"GW2_607\",\"ruleName\":\"/GW2/Ang_Grund/Aufstellung/"
         "Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck/GW2_607\",\"field\":\"/GW2[1]/Ang_Grund[1]/"
         "Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[4]/Unbebautes_Grundstueck[1]/"
         "E7440505[1]\",\"message\":\"Beachten Sie bitte, dass Sie für die Gewährung der angegebenen "
         "Steuerbefreiung ein begünstigter Rechtsträger im Sinne der Vorschrift des Grundsteuergesetzes sein "
         "müssen.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"hint\",\"ruleId\":\"GW2_608\",\"ruleName\":\"/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar/"
         "GW2_608\",\"field\":\"/GW2[1]/Ang_Wohn[1]/Ang_WohnEinz[2]/Abgrenzbar[1]/"
         "E7440405[1]\",\"message\":\"Beachten Sie bitte, dass Sie für die Gewährung der angegebenen "
         "Steuerbefreiung ein begünstigter Rechtsträger im Sinne der Vorschrift des Grundsteuergesetzes sein "
         "müssen.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"hint\",\"ruleId\":\"GW2_608\",\"ruleName\":\"/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar/"
         "GW2_608\",\"field\":\"/GW2[1]/Ang_Wohn[1]/Ang_WohnEinz[2]/Abgrenzbar[2]/"
         "E7440405[1]\",\"message\":\"Beachten Sie bitte, dass Sie für die Gewährung der angegebenen "
         "Steuerbefreiung ein begünstigter Rechtsträger im Sinne der Vorschrift des Grundsteuergesetzes sein "
         "müssen.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"hint\",\"ruleId\":\"GW2_216\",\"ruleName\":\"/GW2/Ang_Grund/Aufstellung/"
         "Ang_GemarkungFlur/GemarkungFlur/GW2_216\",\"field\":\"/GW2[1]/Ang_Grund[1]/Aufstellung[1]/"
         "Ang_GemarkungFlur[1]/GemarkungFlur[5]/E7423512[1]\",\"message\":\"Die Angaben zum Grundbuchblatt "
         "fehlen. Ergänzen Sie bitte, falls möglich, diese Angabe.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"hint\",\"ruleId\":\"GW2_501\",\"ruleName\":\"/GW2/Ang_Grund/Aufstellung/"
         "Ang_GemarkungFlur/GemarkungFlur/GW2_501\",\"field\":\"/GW2[1]/Ang_Grund[1]/Aufstellung[1]/"
         "Ang_GemarkungFlur[1]/GemarkungFlur[4]/Unbebautes_Grundstueck[1]/E7440502[1]\",\"message\":\"Die "
         "Summe der zum Flurstück mit der laufenden Nummer 4 angegebenen teilweise steuerbefreiten Flächen "
         "übersteigt den Anteil des Flurstücks, der zur wirtschaftlichen Einheit gehört. Bei zum Beispiel "
         "einem Flurstück von 2000 m² und einem zur wirtschaftlichen Einheit gehörenden Anteil von 1/2, "
         "können maximal 1000 m² steuerbefreit sein. Bitte korrigieren Sie die Angaben. Sofern die Summe der "
         "zum Flurstück angegebenen teilweise steuerbefreiten Flächen ausschließlich aufgrund einer bei den "
         "einzelnen teilweise steuerbefreiten Flächen erfolgten Rundung auf volle Quadratmeter größer ist "
         "als der Anteil des Flurstücks, der zur wirtschaftlichen Einheit gehört, kann dieser Hinweis "
         "ignoriert werden.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"hint\",\"ruleId\":\"GW2_609\",\"ruleName\":\"/GW2/Ang_Wohn/Ang_WohnEinz/"
         "GW2_609\",\"field\":\"/GW2[1]/Ang_Wohn[1]/Ang_WohnEinz[2]/E7423615[1]\",\"message\":\"Bei den "
         "Angaben zur teilweisen Grundsteuerbefreiung ist die steuerbefreite Wohnfläche größer als die "
         "Wohnfläche des dazugehörigen Gebäudes / Gebäudeteils. Bitte berichtigen Sie Ihre Angaben. Sofern "
         "die gesamte steuerbefreite Wohnfläche ausschließlich aufgrund einer bei den einzelnen "
         "Steuerbefreiungen erfolgten Rundung auf volle Quadratmeter größer als die Wohnfläche des "
         "dazugehörigen Gebäudes / Gebäudeteils ist, kann dieser Hinweis ignoriert "
         "werden.\",\"ticket\":\"NI-0005\"},"
         "{\"kind\":\"hint\",\"ruleId\":\"GW2_619\",\"ruleName\":\"/GW2/Ang_Wohn/Ang_WohnEinz/"
         "GW2_619\",\"field\":\"/GW2[1]/Ang_Wohn[1]/Ang_WohnEinz[2]/E7423615[1]\",\"message\":\"Bei den "
         "Angaben zu Gebäuden / Gebäudeteilen darf die Summe aller steuerbefreiten Wohnflächen und aller "
         "ermäßigten Wohnflächen nicht größer als die gesamte Wohnfläche des dazugehörigen Gebäudes / "
         "Gebäudeteils sein. Sofern die Summe aller steuerbefreiten Wohnflächen und aller ermäßigten "
         "Wohnflächen ausschließlich aufgrund einer bei den einzelnen Steuerbefreiungen/Ermäßigungen "
         "erfolgten Rundung auf volle Quadratmeter größer als die gesamte Wohnfläche des dazugehörigen "
         "Gebäudes / Gebäudeteils ist, kann dieser Hinweis ignoriert "
         "werden.\",\"ticket\":\"NI-0005\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\","
         "\"ticket\":\"NI-0005\"}]}\n"},
        {"ni-farm-usage-over-area.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerni\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW3_008\",\"ruleName\":\"/GW3/"
         "Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_008\",\"field\":\"/GW3[1]/"
         "Ang_Grundsteuerwert[1]/"
         "Ang_Flurstuecke[1]/Flurstueck[1]/E7402115[1]\",\"message\":\"Die Summe der Flächen der einzelnen "
         "Nutzungen ist größer als die amtliche Fläche des Flurstücks. Berichtigen Sie bitte Ihre "
         "Angaben.\",\"ticket\":\"NI-0004\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\","
         "\"ticket\":\"NI-0004\"}]}\n"},
        // The clean one with a second parcel row without denominator and a built-on area: every area
        // condition holds.
        {"ni-half-filled-row.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerni\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW2_226\",\"ruleName\":\"/GW2/Ang_Grund/"
         "Zusaetzliche_Angaben/GW2_226\",\"field\":\"/GW2[1]/Ang_Grund[1]/Zusaetzliche_Angaben[1]/"
         "E7422350[1]\",\"message\":\"Sie müssen nur Angaben zur bebauten oder befestigten Fläche machen, "
         "wenn die Summe aller zur wirtschaftlichen Einheit gehörenden Flurstücksflächen mehr als 10.000 m² "
         "beträgt. Berichtigen Sie bitte Ihre Angaben.\",\"ticket\":\"NI-0006\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_228\",\"ruleName\":\"/GW2/Ang_Grund/Zusaetzliche_Angaben/"
         "GW2_228\",\"field\":\"/GW2[1]/Ang_Grund[1]/Zusaetzliche_Angaben[1]/E7422350[1]\",\"message\":\"Die "
         "angegebene bebaute beziehungsweise befestigte Fläche übersteigt die zur wirtschaftlichen Einheit "
         "gehörende Gesamtfläche des Grund und Bodens. Berichtigen Sie bitte Ihre "
         "Angaben.\",\"ticket\":\"NI-0006\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_214_Anteil_Nenner\",\"ruleName\":\"/GW2/Ang_Grund/Aufstellung/"
         "Ang_GemarkungFlur/GemarkungFlur/GW2_214_Anteil_Nenner\",\"field\":\"/GW2[1]/Ang_Grund[1]/"
         "Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[2]/E7423518[1]\",\"message\":\"Bei den Angaben "
         "zum Grund und Boden zur laufenden Nummer des Flurstücks 2) wurde der Nenner des Anteils des "
         "Flurstücks, der zur wirtschaftlichen Einheit gehört, nicht angegeben. Der prozentuale Anteil der "
         "Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit gehört, ist als mathematischer Bruch "
         "mit Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des Nenners für diesen "
         "Bruch.\",\"ticket\":\"NI-0006\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_215\",\"ruleName\":\"/GW2/Ang_Grund/Aufstellung/"
         "Ang_GemarkungFlur/GemarkungFlur/GW2_215\",\"field\":\"/GW2[1]/Ang_Grund[1]/Aufstellung[1]/"
         "Ang_GemarkungFlur[1]/GemarkungFlur[2]/E7423517[1]\",\"message\":\"Die Angaben zum \\\"Zur "
         "wirtschaftlichen Einheit gehörender Anteil\\\" fehlen. Ergänzen Sie diese bitte. Falls Ihnen das "
         "Flurstück alleine gehört, tragen Sie bitte 1,00000/1 "
         "ein.\",\"ticket\":\"NI-0006\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\","
         "\"ticket\":\"NI-0006\"}]}\n"},
        // The same row with the denominator 0 (a formal error): the conditions throw, each rule that asks one
        // reports its evaluation error and the check goes on.
        {"ni-zero-denominator.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerni\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"zahlIstNull\",\"ruleName\":"
         "\"formalePruefung\",\"field\":\"/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/"
         "GemarkungFlur[2]/E7423518[1]\",\"message\":\"Feld "
         "'$/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[2]/E7423518[1]$': Der "
         "Wert muss größer als 0 sein.\",\"ticket\":\"NI-0007\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_226\",\"ruleName\":\"/GW2/Ang_Grund/Zusaetzliche_Angaben/"
         "GW2_226\",\"field\":\"/GW2[1]/Ang_Grund[1]/Zusaetzliche_Angaben[1]/E7422350[1]\",\"message\":\"Es "
         "trat ein Fehler beim Auswerten der Datenprüfung auf: Applikationsbedingung "
         "'Summe_Flurstuecksflaechen_wE_kleiner_gleich_10000' in Regel "
         "'/GW2/Ang_Grund/Zusaetzliche_Angaben/GW2_226' wirft Exception: 'Integer division by "
         "zero'.\",\"ticket\":\"NI-0007\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_228\",\"ruleName\":\"/GW2/Ang_Grund/Zusaetzliche_Angaben/"
         "GW2_228\",\"field\":\"/GW2[1]/Ang_Grund[1]/Zusaetzliche_Angaben[1]/E7422350[1]\",\"message\":\"Es "
         "trat ein Fehler beim Auswerten der Datenprüfung auf: Applikationsbedingung "
         "'Bebaut_Befestigt_groesser_Summe_Flurstuecksflaechen_wE' in Regel "
         "'/GW2/Ang_Grund/Zusaetzliche_Angaben/GW2_228' wirft Exception: 'Integer division by "
         "zero'.\",\"ticket\":\"NI-0007\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\","
         "\"ticket\":\"NI-0007\"}]}\n"},
        // A second block numbering its rows 1 and 2 again.
        {"ni-numbers-across-blocks.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerni\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW2_245\",\"ruleName\":\"/GW2/Ang_Grund/"
         "GW2_245\",\"field\":\"/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[1]/"
         "FlurstueckNr[1]\",\"message\":\"Die Flurstücke im Bereich Grund und Boden sind aus "
         "verarbeitungstechnischen Gründen gemeindeübergreifend mit einer laufenden Nummer des Flurstücks zu "
         "versehen. Verwenden Sie die laufende Nummer des Flurstücks bitte gemeindeübergreifend lückenlos "
         "aufsteigend und mit dem Wert 1 beginnend. Beispiel: Gemeinde A hat die Flurstücke mit laufender "
         "Nummer 1 und 2, Gemeinde B hat das Flurstück mit laufender Nummer Flurstück 3 und Gemeinde C hat "
         "die Flurstücke mit laufender Nummer Flurstück 4 und 5.\",\"ticket\":\"NI-0008\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_244\",\"ruleName\":\"/GW2/Ang_Grund/GW2_244\",\"field\":\"/"
         "GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[1]/"
         "FlurstueckNr[1]\",\"message\":\"Bitte verwenden Sie bei den Angaben zum Grund und Boden die "
         "laufende Nummer des Flurstücks gemeindeübergreifend eindeutig. Dies ist aus "
         "verarbeitungstechnischen Gründen erforderlich.\",\"ticket\":\"NI-0008\"},"
         "{\"kind\":\"hint\",\"ruleId\":\"GW1_1006\",\"ruleName\":\"/GW1/Mehrere_Gemeinden/"
         "GW1_1006\",\"field\":\"/GW1[1]/Mehrere_Gemeinden[1]/E7401190[1]\",\"message\":\"Es wurden auf der "
         "Anlage Grundstück Angaben zu mindestens zwei verschiedenen Gemeinden gemacht, auf dem "
         "Hauptvordruck wurde aber keine Angabe zu mehreren hebeberechtigten Gemeinden gemacht. Bitte "
         "überprüfen Sie diese "
         "Angaben.\",\"ticket\":\"NI-0008\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\","
         "\"ticket\":\"NI-0008\"}]}\n"},
        // The numbers 1, 1 and 2 in one block: the occurrence rules refuse the equal numbers, and the
        // numbering rules, which skip refused numbers, stay silent.
        {"ni-numbers-in-one-block.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerni\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"uniqueIndex\",\"ruleName\":"
         "\"formalePruefung\",\"field\":\"/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/"
         "GemarkungFlur[1]/FlurstueckNr[1]\",\"message\":\"'$/GW2[1]/Ang_Grund[1]/Aufstellung[1]/"
         "Ang_GemarkungFlur[1]/GemarkungFlur[1]/FlurstueckNr[1]$': Die Werte des Feldes müssen eindeutig "
         "sein.\",\"ticket\":\"NI-0011\"},"
         "{\"kind\":\"error\",\"ruleId\":\"uniqueIndex\",\"ruleName\":\"formalePruefung\",\"field\":\"/"
         "GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[2]/"
         "FlurstueckNr[1]\",\"message\":\"'$/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/"
         "GemarkungFlur[2]/FlurstueckNr[1]$': Die Werte des Feldes müssen eindeutig "
         "sein.\",\"ticket\":\"NI-0011\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\","
         "\"ticket\":\"NI-0011\"}]}\n"},
        // A natural person with a reduction for housing companies and no kind of plot, checked as a test
        // case.
        {"ni-natural-person-reduction.xml", "--both --test-case --setting test.datum=20250315120000", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerni\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW1_701\",\"ruleName\":\"/GW1/BayGrSt_4/"
         "GW1_701\",\"field\":\"/GW1[1]/BayGrSt_4[1]/E7411801[1]\",\"message\":\"Es wurden Angaben zur "
         "Grundsteuerbefreiung / -ermäßigung auf der Anlage Grundstück beziehungsweise der Anlage Land- und "
         "Forstwirtschaft erklärt. Sie haben auf dem Hauptvordruck jedoch nicht angegeben, dass die "
         "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine sonstige Ermäßigung "
         "der Grundsteuermesszahl vorliegen. Bitte ergänzen Sie diese Angabe.\",\"ticket\":\"NI-0009\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_401\",\"ruleName\":\"/GW2/Ermaessigung/Gesamt/"
         "GW2_401\",\"field\":\"/GW2[1]/Ermaessigung[1]/Gesamt[1]/E7440401[1]\",\"message\":\"Sie haben bei "
         "den \\\"Angaben bei einheitlicher und vollständiger Grundsteuerermäßigung\\\" eine "
         "Grundsteuerermäßigung nach Artikel 4 Absatz 4 Nummer 2 Grundsteuergesetz beantragt. Diese "
         "Ermäßigung kommt für natürliche Personen nicht in Betracht. Berichtigen Sie bitte Ihre "
         "Angaben.\",\"ticket\":\"NI-0009\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_403\",\"ruleName\":\"/GW2/Zusatz_Angaben/Wohnbaugesellschaft/"
         "GW2_403\",\"field\":\"/GW2[1]/Zusatz_Angaben[1]/Wohnbaugesellschaft[1]/"
         "E7443701[1]\",\"message\":\"Es wurde eine Grundsteuerermäßigung (einheitliche Ermäßigung von allen "
         "steuerpflichtigen Gebäuden / Gebäudeteilen beziehungsweise nicht einheitliche Ermäßigung von "
         "steuerpflichtigen Gebäuden / Gebäudeteilen) nach Artikel 4 Absatz 4 Nummer 2 Grundsteuergesetz "
         "beantragt. Hierzu ist im Abschnitt \\\"Zusätzliche Angaben bei Grundsteuerermäßigung\\\" die Art "
         "des Grundstücks anzugeben. Ergänzen Sie bitte die "
         "Angabe.\",\"ticket\":\"NI-0009\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\","
         "\"ticket\":\"NI-0009\"}]}\n"},
        // An application date in 9999 under the period 2025: the date cannot move by a year, the check goes
        // on.
        {"ni-application-date-9999.xml", "--both --test-case --setting test.datum=20250315120000", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerni\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW1_004\",\"ruleName\":\"/GW1/"
         "Ang_Feststellung/GW1_004\",\"field\":\"/GW1[1]/Ang_Feststellung[1]/E7401313[1]\",\"message\":\"Auf "
         "den Stichtag 01.01.2023 und später darf keine Hauptfeststellung eingegeben "
         "werden.\",\"ticket\":\"NI-0010\"},"
         "{\"kind\":\"error\",\"ruleId\":\"GW2_409\",\"ruleName\":\"/GW2/Zus_Angaben/GW2_409\",\"field\":\"/"
         "GW2[1]/Zus_Angaben[1]/E7421725[1]\",\"message\":\"Das Datum, wann der Antrag auf Neueintragung "
         "beim Grundbuchamt eingereicht wurde, liegt in der Zukunft. Bitte korrigieren Sie die "
         "Angabe.\",\"ticket\":\"NI-0010\"},"
         "{\"kind\":\"hint\",\"ruleId\":\"GW1_1100\",\"ruleName\":\"/GW1/Lage/GW1_1100\",\"field\":\"/GW1[1]/"
         "Lage[1]/E7401131[1]\",\"message\":\"Sie haben auf der Anlage Grundstück im Bereich \\\"Zusätzliche "
         "Angaben bei neuem Wohnungs-/Teileigentum\\\" ein Datum angegeben, an dem die Neueintragung beim "
         "Grundbuchamt eingereicht wurde. Durch diese Eingabe eines Datums haben Sie Wohnungs- oder "
         "Teileigentum erklärt. Bitte ergänzen Sie auf dem Hauptvordruck im Abschnitt \\\"Lage des "
         "Grundstücks / Betriebs der Land- und Forstwirtschaft\\\" im Feld \\\"Zusatzangaben\\\" nach "
         "Möglichkeit eine nähere Bezeichnung für dieses Wohnungs- / Teileigentum (zum Beispiel Wohnung "
         "Nummer 3).\",\"ticket\":\"NI-0010\"},"
         "{\"kind\":\"hint\",\"ruleId\":\"GW2_617\",\"ruleName\":\"/GW2/Zivilschutz/GW2_617\",\"field\":\"/"
         "GW2[1]/Zus_Angaben[1]/E7421725[1]\",\"message\":\"Das Datum, an dem der Antrag auf Neueintragung "
         "beim Grundbuchamt eingereicht wurde, liegt nach dem Stichtag der Grundsteuererklärung. Passen Sie "
         "gegebenenfalls den Stichtag oder das Antragsdatum an.\",\"ticket\":\"NI-0010\"},"
         "{\"kind\":\"hint\",\"ruleId\":\"GW2_618\",\"ruleName\":\"/GW2/Zivilschutz/GW2_618\",\"field\":\"/"
         "GW2[1]/Zus_Angaben[1]/E7421725[1]\",\"message\":\"Es trat ein Fehler beim Auswerten der "
         "Datenprüfung auf: Year is out of valid range: "
         "1400..9999\",\"ticket\":\"NI-0010\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\","
         "\"ticket\":\"NI-0010\"}]}\n"},
        {"ni-unknown-office.xml", "--both", 3,
         "{\"code\":610001038,\"codeName\":\"NUBO_GLOBAL_BUFANR_UNBEKANNT\",\"form\":\"grundsteuerni\","
         "\"stage\":"
         "\"process\",\"findings\":[],\"messages\":[],\"teleNummern\":[]}\n"},
    };
    // The command prefix and the data folder are passed apart from the cases, so a case names just
    // its document. The other tests build the same command by hand, with --json in front of the
    // kind.
    nubo::testsupport::expectJsonChecks("check gsni", kData, cases);
}

// The findings of gshost's JSON output whose rule id is one of the given, each as "ruleId field: message".
std::vector<std::string> findingsOf(const std::string& out, const std::set<std::string>& ruleIds) {
    // Matches one finding from its opening brace to the end of its message; group 1 is the rule
    // id, group 2 the field and group 3 the message. The keys must come in exactly this order, so
    // a new key between them would make the pattern match nothing. The message part takes either a
    // plain character or a backslash with the character after it. An escaped quote, as around
    // GrundsteuerNI in Grundsteuer_36, therefore doesn't end the message. The ticket lies behind
    // the match and plays no part. Being static, the pattern is compiled once.
    static const std::regex finding(
        "\\{\"kind\":\"[a-z]+\",\"ruleId\":\"([^\"]*)\",\"ruleName\":\"[^\"]*\",\"field\":\"([^\"]*)\","
        "\"message\":\"((?:[^\"\\\\]|\\\\.)*)\"");
    // A vector and not a set, because order and repetition are part of the result: GW1_1013 is
    // reported for owners 1 and 3 and gives two entries. Without a match the list stays empty,
    // which is what the run of ni-location-hints.xml with --errors expects.
    std::vector<std::string> found;
    // A default-constructed iterator marks the end. The iterator keeps referring to the searched
    // text and to the pattern, so both have to outlive the loop; the caller's string and the
    // static pattern do. The message is copied as it stands in the JSON, with its escapes, so
    // expected texts must contain the backslash before a quote as well. The colon and space put in
    // after the field are what placesOf later cuts at.
    for (auto it = std::sregex_iterator(out.begin(), out.end(), finding); it != std::sregex_iterator(); ++it)
        if (ruleIds.count((*it)[1]))
            found.push_back((*it)[1].str() + " " + (*it)[2].str() + ": " + (*it)[3].str());
    return found;
}

// The state's header, location, ownership and occurrence rules end to end, to the Lower Saxony office 2313.
TEST(GsniEndToEnd, StateRulesThroughGshost) {
    // The same text is expected twice in one document, at owner 1 and at owner 3. The rule reports
    // each place where the number occurs, and the unaffected owner between them gets no finding.
    const std::string sameNumber =
        "Es wurde mehrfach die Identifikationsnummer 86095742719 beim Eigentümer / der Eigentümerin "
        "beziehungsweise beim Miteigentümer / der Miteigentümerin beziehungsweise beim Erbbauberechtigen "
        "beziehungsweise bei dem/der Beteiligten angegeben. Da die Identifikationsnummern personenbezogen "
        "eindeutig vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben.";
    // Stops after the opening bracket so that a case can supply the index: parcel +
    // "3]/FlurstueckNr[1]" names the number of the third parcel. The uniqueIndex findings need the
    // path twice, once as the field and once inside the message between two dollar signs.
    const std::string parcel = "/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[";
    // One gshost run and what is expected of it. The filter may name more rules than the
    // expectation, and those extra rules must then stay silent: the first case filters for
    // Grundsteuer_14 and Grundsteuer_49 and expects just the latter, so a finding of
    // Grundsteuer_14 would fail it. Findings of rules outside the filter don't affect the list.
    struct Case {
        // The second string is the command line switch, such as --errors, that selects which kinds
        // are reported; it isn't the "kind" value of a finding.
        std::string document, kind;
        // 2 when an error is reported, 1 when there are hints but no error, 0 when nothing is
        // reported. ni-location-hints.xml shows the difference: it gives 0 with --errors and 1
        // with --both.
        int status;
        // Has to contain the id of each expected finding, otherwise findingsOf drops that finding
        // and the comparison fails.
        std::set<std::string> ruleIds;
        // Compared element by element, so the entries must stand in the order in which gshost
        // reports them.
        std::vector<std::string> expected;
    };
    // ni-location-hints.xml runs twice on purpose of contrast: with --errors its two rules are
    // silent, with --both they appear, which shows that both are hints. GW1_007 and GW1_916 are in
    // the second filter to show that they don't fire along with them. In
    // ni-equal-parcel-numbers.xml parcels 1 and 3 share a number. Both places are reported, parcel
    // 2 is not, and the equal numbers count neither as missing nor as solitary.
    const std::vector<Case> cases{
        {"ni-other-office-file-number.xml",
         "--errors",
         2,
         {"Grundsteuer_14", "Grundsteuer_49"},
         {"Grundsteuer_49 /Vorsatz[1]/Aktenzeichen[1]: Das angegebene Aktenzeichen gehört nicht zum als "
          "Empfänger der Grundsteuererklärung angegebenen niedersächsischen Finanzamt mit der "
          "Bundesfinanzamtsnummer 2313. Bitte prüfen Sie ihre Eingabe."}},
        {"ni-office-of-another-state.xml",
         "--errors",
         2,
         {"Grundsteuer_36", "Grundsteuer_49"},
         {"Grundsteuer_36 /Vorsatz[1]/Bundesfinanzamtsnummer[1]: Das aktuelle Programmmodul "
          "\\\"GrundsteuerNI\\\" unterstützt die Abgabe der Grundsteuererklärung ausschließlich im "
          "Bundesland "
          "Niedersachsen. Für andere Bundesländer verwenden Sie bitte das entsprechende Programmmodul des "
          "anderen Bundeslandes. Wenden Sie sich diesbezüglich bitte an ihren Softwarehersteller."}},
        {"ni-tax-number.xml",
         "--errors",
         2,
         {"Grundsteuer_14", "Grundsteuer_15"},
         {"Grundsteuer_15 /Vorsatz[1]/OrdNrArt[1]: In Niedersachsen ist bei der Grundsteuererklärung als "
          "Ordnungsbegriff ein Aktenzeichen des Landes Niedersachsen anzugeben."}},
        {"ni-location-hints.xml", "--errors", 0, {"GW1_006", "GW1_NI_801"}, {}},
        {"ni-location-hints.xml",
         "--both",
         1,
         {"GW1_006", "GW1_007", "GW1_NI_801", "GW1_916"},
         {"GW1_006 /GW1[1]/Lage[1]/E7401124[1]: Es wurde eine Hausnummer eingegeben, die Straße fehlt "
          "jedoch.",
          "GW1_NI_801 /GW1[1]/Lage[1]/E7401121[1]: Sie haben bei \\\"Lage des Grundstücks / Betriebs der "
          "Land- "
          "und Forstwirtschaft\\\" die Postleitzahl einer Gemeinde außerhalb von Niedersachsen eingegeben. "
          "Dieses Formular können Sie nur für Grundbesitz innerhalb Niedersachsens verwenden. Bitte "
          "überprüfen "
          "Sie Ihre Angaben."}},
        {"ni-equal-parcel-numbers.xml",
         "--errors",
         2,
         {"uniqueIndex", "mandatoryField", "solitaryIndex"},
         {"uniqueIndex " + parcel + "1]/FlurstueckNr[1]: '$" + parcel +
              "1]/FlurstueckNr[1]$': Die Werte des Feldes müssen eindeutig sein.",
          "uniqueIndex " + parcel + "3]/FlurstueckNr[1]: '$" + parcel +
              "3]/FlurstueckNr[1]$': Die Werte des Feldes müssen eindeutig sein."}},
        {"ni-repeated-identification-number.xml",
         "--errors",
         2,
         {"GW1_1013"},
         {"GW1_1013 /GW1[1]/Eigentuemer[1]/E7404519[1]: " + sameNumber,
          "GW1_1013 /GW1[1]/Eigentuemer[3]/E7404519[1]: " + sameNumber}},
    };
    // The checks in the loop are expectations and not assertions, so a failing case doesn't stop
    // the ones after it.
    for (const Case& c : cases) {
        // For the tax number case the command reads: check gsni, the path of ni-tax-number.xml,
        // --json, --errors. The --json switch is needed because findingsOf reads nothing but the
        // JSON form.
        const auto run = runGshost("check gsni " + kData + c.document + " --json " + c.kind);
        // The status covers the whole run while the list below covers the filtered rules. If
        // ni-location-hints.xml started to draw an error from some other rule, its list would stay
        // the same, but the status of the --errors run would move from 0 to 2.
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        // Document and kind are both printed on failure, since a document can occur in more than
        // one case. Where an empty list is expected, output of a wholly different shape would give
        // the same list, so the status check above belongs to the proof.
        EXPECT_EQ(findingsOf(run.out, c.ruleIds), c.expected) << c.document << " " << c.kind;
    }
}

// The findings of the given rules as "ruleId field", in the order gshost reports them.
std::vector<std::string> placesOf(const std::string& out, const std::set<std::string>& ruleIds) {
    // Builds on findingsOf and drops the messages, for tests where the rule and its place matter
    // but the wording doesn't. Order and repetitions carry over.
    std::vector<std::string> places;
    // The cut is at the first colon followed by a space, which is the one findingsOf put after the
    // field, as the rule ids and field paths have none. Later ones don't matter: the uniqueIndex
    // message itself has a colon and a space after its quoted path, and it is removed as a whole.
    // Since findingsOf adds the separator to each entry, the search can't come back empty.
    for (const std::string& finding : findingsOf(out, ruleIds))
        places.push_back(finding.substr(0, finding.find(": ")));
    return places;
}

// The owner, preparer, exemption-box and agriculture rules end to end, to office 2313.
TEST(GsniEndToEnd, OwnerPreparerAndAgricultureRulesThroughGshost) {
    // Unlike the string of the same name in the test above, this one stops at the index of
    // Ang_Grundsteuerwert, one level higher. A case must therefore supply the rest of the path, as
    // in parcel + "2]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402112[1]" for the first parcel of the
    // second block.
    const std::string parcel = "/GW3[1]/Ang_Grundsteuerwert[";
    // Has no status member because all documents of this table end with status 2, which the loop
    // expects as a constant. A document with nothing but hints would end with 1 and needs a status
    // member first.
    struct Case {
        std::string document, kind;
        // Here too the filter holds rules that must stay silent: GW1_701, GW3_102, GW3_099 and
        // GW3_100 are asked for but appear in no expectation.
        std::set<std::string> ruleIds;
        // Rule id and field without the message, in the form placesOf returns.
        std::vector<std::string> expected;
    };
    // The expected order is that of the report and not that of the rule numbers: GW1_051 follows
    // GW1_066. In the agriculture document GW3_101 and GW3_201 are reported at the same field but
    // in different blocks, the first in Ang_Grundsteuerwert[1] and the second in
    // Ang_Grundsteuerwert[2], so the block index in the path tells the two situations apart.
    const std::vector<Case> cases{
        {"ni-owner-preparer-exemption.xml",
         "--both",
         {"GW1_032", "GW1_041", "GW1_051", "GW1_062", "GW1_064", "GW1_065", "GW1_066", "GW1_067", "GW1_701"},
         {"GW1_032 /GW1[1]/BayGrSt_4[1]/E7411801[1]", "GW1_041 /GW1[1]/Eigentuemer[1]/E7404510[1]",
          "GW1_062 /GW1[1]/Unterschrift[1]/E7415901[1]", "GW1_064 /GW1[1]/Unterschrift[1]/E7415901[1]",
          "GW1_066 /GW1[1]/Unterschrift[1]/E7416201[1]", "GW1_051 /GW1[1]/Eigentuemer[1]/E7404573[1]",
          "GW1_065 /GW1[1]/Unterschrift[1]/E7416101[1]", "GW1_067 /GW1[1]/Unterschrift[1]/E7412301[1]"}},
        {"ni-agriculture-other-states.xml",
         "--both",
         {"GW3_306_NI", "GW3_101", "GW3_102", "GW3_201"},
         {"GW3_306_NI " + parcel + "1]/Ang_Gemeinde[1]/Bundesland_GW3[1]",
          "GW3_101 " + parcel + "1]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402112[1]",
          "GW3_201 " + parcel + "2]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402112[1]"}},
        {"ni-district-of-another-district.xml",
         "--errors",
         {"GW3_DynEnum_04"},
         {"GW3_DynEnum_04 " + parcel + "1]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402111[1]"}},
        // The occurrence rule refuses the equal numbers of the block before the numbering rules run: they
        // see no repetition, and the refused numbers leave the span without a value.
        {"ni-equal-parcel-numbers.xml",
         "--errors",
         {"uniqueIndex", "GW3_099", "GW3_100"},
         {"uniqueIndex " + parcel + "1]/Ang_Flurstuecke[1]/Flurstueck[1]/FlurstueckNr[1]",
          "uniqueIndex " + parcel + "1]/Ang_Flurstuecke[1]/Flurstueck[3]/FlurstueckNr[1]"}},
    };
    for (const Case& c : cases) {
        // The kind goes last, as in the test above. With --both the list can mix errors and hints,
        // and the result of placesOf doesn't say which is which.
        const auto run = runGshost("check gsni " + kData + c.document + " --json " + c.kind);
        // Holds for the --both runs as well, because an error decides the status even when hints
        // are reported beside it.
        EXPECT_EQ(run.status, 2) << c.document;
        // A changed message text leaves this comparison untouched; a changed field, a changed
        // order or an extra finding of a filtered rule breaks it.
        EXPECT_EQ(placesOf(run.out, c.ruleIds), c.expected) << c.document << " " << c.kind;
    }
    // Runs the agriculture document a second time, now with --errors, because the loop above
    // compared places and no wording. That GW3_306_NI still appears without the hints also shows
    // that it is an error.
    const auto run = runGshost("check gsni " + kData + "ni-agriculture-other-states.xml --json --errors");
    // The filter holds one rule, so the other findings of this document don't matter. The braces
    // hold a single string and so make a list with one entry; a second GW3_306_NI finding would
    // fail the comparison.
    EXPECT_EQ(
        findingsOf(run.out, {"GW3_306_NI"}),
        std::vector<std::string>{"GW3_306_NI " + parcel +
                                 "1]/Ang_Gemeinde[1]/Bundesland_GW3[1]: Bei einer wirtschaftlichen Einheit "
                                 "in Niedersachsen muss mindestens ein Flurstück in Niedersachsen liegen."});
}

// A tax number of the recipient office draws only Grundsteuer_15; one of another office also the host message
// 10010.
TEST(GsniEndToEnd, TaxNumberOfTheRecipientOrAnotherOffice) {
    // Both documents must give exactly this finding, so the office the tax number belongs to
    // changes nothing in the rule's result. The difference has to show in the messages array
    // instead.
    const std::string finding =
        "Grundsteuer_15 /Vorsatz[1]/OrdNrArt[1]: In Niedersachsen ist bei der Grundsteuererklärung als "
        "Ordnungsbegriff ein Aktenzeichen des Landes Niedersachsen anzugeben.";
    // First the document whose tax number belongs to the recipient office. The status isn't looked
    // at here; the table above already expects 2 for this document and switch.
    const auto own = runGshost("check gsni " + kData + "ni-tax-number.xml --json --errors");
    EXPECT_EQ(findingsOf(own.out, {"Grundsteuer_15"}), std::vector<std::string>{finding});
    // Searching the raw text is precise enough: a finding's own key is "message" without the s,
    // and quotes inside a message text are escaped, so the pattern can match just the top-level
    // array. The empty brackets mean that the host added no message. On failure the whole output
    // is printed.
    EXPECT_NE(own.out.find("\"messages\":[]"), std::string::npos) << own.out;
    // The counterpart, with the number of an office other than the recipient. It runs with the
    // same switches, so any difference in the output comes from the document.
    const auto other = runGshost("check gsni " + kData + "ni-tax-number-other-office.xml --json --errors");
    EXPECT_EQ(findingsOf(other.out, {"Grundsteuer_15"}), std::vector<std::string>{finding});
    // The closing bracket right after the entry makes the array hold exactly one message. The
    // ticket NI-0014 is part of the searched text, so giving the document another ticket means
    // changing it here as well.
    EXPECT_NE(other.out.find("\"messages\":[{\"number\":10010,\"ticket\":\"NI-0014\"}]"), std::string::npos)
        << other.out;
}

// Uses the full table again, this time through the plug-in name that the check commands also use.
// Together with the registration test it ties the same strings to both ways of reaching the
// library, so a new form or version has to be entered in kForms just once for both.
TEST(GsniEndToEnd, InfoShowsTheRegistration) { nubo::testsupport::expectInfo("gsni", kForms); }

}  // namespace

}  // namespace NUBO_TU
