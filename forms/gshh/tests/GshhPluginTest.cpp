#include "../../gswert/tests/GshostRun.h"
#include "testsupport/GshostRun.h"
#include "testsupport/PluginChecks.h"
#include "testsupport/PluginLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::testsupport::runGshost;

const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

nubo::testsupport::PluginLibrary& library() {
    static nubo::testsupport::PluginLibrary lib(NUBO_GSHH_LIBRARY);
    return lib;
}

// The declaration, then the change notice.
const std::vector<nubo::testsupport::RegisteredForm> kForms{
    {"grundsteuerhh", "GrundsteuerHH_2", "GrundsteuerHH", "43.0", "GrundsteuerHH_43.0_zu_25.0_v2",
     "2_grundsteuerhh.xml"},
    {"grundsteueraendazhh", "GrundsteuerAendAZHH_2", "GrundsteuerAendAZHH", "10.0", "",
     "2_grundsteueraendazhh.xml"}};

TEST(GshhPlugin, Registration) { nubo::testsupport::expectRegistration(library(), kForms); }

TEST(GshhPlugin, ExactlyTheExports) { nubo::testsupport::expectExactExports(NUBO_GSHH_LIBRARY, kForms); }

TEST(GshhPlugin, ProcessingInformation) {
    nubo::testsupport::expectDeclarationProcessingInformation(library(), kForms[0]);
}

// The test documents are valid transfer documents.
TEST(GshhPlugin, SchemaResolutionAndValidDocuments) {
    nubo::testsupport::expectSchemas(
        library(), nubo::testsupport::declarationSchemas(kForms[0]), kData,
        {"hh-clean.xml", "hh-no-kind-of-unit.xml", "hh-no-gw3.xml", "hh-two-owners-one-idnr.xml",
         "hh-office-9201.xml", "hh-main-form-rules.xml", "hh-supplementary-information.xml"});
}

// The declaration has no open enumerations.
TEST(GshhPlugin, SelectLists) {
    nubo::testsupport::expectNoSelectLists(library(), kForms[0].part, {"", "/GW1/Lage/E7401124"});
}

TEST(GshhEndToEnd, DeclarationsThroughGshost) {
    const std::string clean =
        "{\"code\":0,\"codeName\":\"NUBO_OK\",\"form\":\"grundsteuerhh\",\"stage\":\"process\",\"findings\":["
        "],"
        "\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"HH-0001\"}]}\n";
    const std::vector<nubo::testsupport::JsonCheck> cases{
        {"hh-clean.xml", "--errors", 0, clean},
        {"hh-clean.xml", "--hints", 0, clean},
        {"hh-clean.xml", "--both", 0, clean},
        // The kind of unit is the one finding, at its own field only.
        {"hh-no-kind-of-unit.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerhh\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW1_005\",\"ruleName\":\"/GW1/"
         "Ang_Feststellung/GW1_005\",\"field\":\"/GW1[1]/Ang_Feststellung[1]/E7401310[1]\",\"message\":\"Die "
         "Art der wirtschaftlichen Einheit wurde nicht angegeben.\",\"ticket\":\"HH-0002\"}],\"messages\":[],"
         "\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"HH-0002\"}]}\n"},
    };
    nubo::testsupport::expectJsonChecks("check gshh", kData, cases);
}

const std::string kRow = "/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[";
const std::string kUnbuilt = kRow + "1]/Unbebautes_Grundstueck[1]/";
const std::vector<std::string> kParcelListErrors{
    "GW2_233@/GW1[1]/Ang_Feststellung[1]/E7401310[1]",
    "GW1_701@/GW1[1]/BayGrSt_4[1]/E7411801[1]",
    "GW2_245@" + kRow + "1]/FlurstueckNr[1]",
    "GW2_240@" + kUnbuilt + "E7440501[1]",
    "GW2_226@/GW2[1]/Ang_Grund[1]/Zusaetzliche_Angaben[1]/E7422350[1]",
    "GW2_228@/GW2[1]/Ang_Grund[1]/Zusaetzliche_Angaben[1]/E7422350[1]",
    "GW2_249@/GW2[1]/Ang_Grund[1]/Gesamt_Sum[1]/E7421801[1]",
    "GW2_247@/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Sum[1]/E7423562[1]",
    "GW2_102@/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_Gemeinde[1]/E7423510[1]",
    "GW2_060_HH@" + kRow + "1]/E7423511[1]",
    "GW2_101@" + kRow + "1]/E7423517[1]",
    "GW2_214_Gemarkung@" + kRow + "2]/E7423511[1]",
    "GW2_214_Flurstueck_Zaehler@" + kRow + "2]/E7423514[1]",
    "GW2_214_Anteil_Zaehler@" + kRow + "2]/E7423517[1]",
    "GW2_214_Anteil_Nenner@" + kRow + "2]/E7423518[1]",
    "GW2_215@" + kRow + "2]/E7423517[1]",
    "GW2_241@" + kUnbuilt + "E7440501[1]",
    "GW2_243@" + kUnbuilt + "E7440505[1]"};

std::vector<std::string> withHint(std::vector<std::string> errors, const std::string& hint) {
    errors.push_back(hint);
    return errors;
}

// The form-level rules of the agriculture annex run without the annex; the identification number given twice
// is found by the Bavarian rule the lists link.
TEST(GshhEndToEnd, DeclarationFindingsThroughGshost) {
    struct Case {
        std::string document, kind;
        int status;
        std::vector<std::string> findings;
    };
    const std::string row = "/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[";
    const std::vector<Case> cases{
        {"hh-no-gw3.xml",
         "--errors",
         2,
         {"GW3_1018@/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402119[1]"}},
        {"hh-no-gw3.xml", "--hints", 0, {}},
        {"hh-two-owners-one-idnr.xml",
         "--errors",
         2,
         {"GW1_1013@/GW1[1]/Eigentuemer[1]/E7404519[1]", "GW1_1013@/GW1[1]/Eigentuemer[2]/E7404519[1]"}},
        // A Bavarian office and tax number: the header rules refuse both.
        {"hh-office-9201.xml",
         "--both",
         2,
         {"Grundsteuer_15@/Vorsatz[1]/OrdNrArt[1]", "Grundsteuer_34@/Vorsatz[1]/Bundesfinanzamtsnummer[1]",
          "Grundsteuer_46@/Vorsatz[1]/Bundesfinanzamtsnummer[1]"}},
        {"hh-office-9201.xml", "--hints", 0, {}},
        {"hh-two-owners-one-idnr.xml", "--hints", 1, {"GW1_1200@/GW1[1]/Eigentuemer[2]/E7404524[1]"}},
        // A district of Kiel in the Hamburg parcel list; two parcel rows with the same number.
        {"hh-district-of-kiel.xml", "--both", 2, {"GW2_060_HH@" + row + "1]/E7423511[1]"}},
        {"hh-district-of-kiel.xml", "--hints", 0, {}},
        {"hh-parcel-number-twice.xml",
         "--errors",
         2,
         {"uniqueIndex@" + row + "1]/FlurstueckNr[1]", "uniqueIndex@" + row + "2]/FlurstueckNr[1]"}},
        {"hh-parcel-number-twice.xml", "--hints", 0, {}},
        // The main form's own rules: a town with a district suffix and a postcode outside Hamburg, a district
        // without parcel number, several municipalities for real property, an owner without share, the mark
        // of supplementary information without its text, the exemption statement without annex data, and an
        // authorised recipient without a community of part-owners.
        {"hh-main-form-rules.xml",
         "--errors",
         2,
         {"GW1_032@/GW1[1]/BayGrSt_4[1]/E7411801[1]", "GW1_402@/GW1[1]/Lage[1]/E7401122[1]",
          "GW1_101@/GW1[1]/Lage[1]/Einz[1]/E7403511[1]", "GW1_802@/GW1[1]/Lage[1]/Einz[1]/E7403514[1]",
          "GW1_401@/GW1[1]/Mehrere_Gemeinden[1]/E7401190[1]",
          "GW1_053@/GW1[1]/Eigentuemer[1]/Anteil[1]/E7404570[1]",
          "GW1_302@/GW1[1]/Erg_Angaben[1]/E7411707[1]"}},
        {"hh-main-form-rules.xml",
         "--hints",
         1,
         {"GW1_HH_801@/GW1[1]/Lage[1]/E7401121[1]", "GW1_119@/GW1[1]/Empfangsv[1]/E7412901[1]"}},
        {"hh-main-form-rules.xml",
         "--both",
         2,
         {"GW1_032@/GW1[1]/BayGrSt_4[1]/E7411801[1]", "GW1_402@/GW1[1]/Lage[1]/E7401122[1]",
          "GW1_101@/GW1[1]/Lage[1]/Einz[1]/E7403511[1]", "GW1_802@/GW1[1]/Lage[1]/Einz[1]/E7403514[1]",
          "GW1_401@/GW1[1]/Mehrere_Gemeinden[1]/E7401190[1]",
          "GW1_053@/GW1[1]/Eigentuemer[1]/Anteil[1]/E7404570[1]",
          "GW1_302@/GW1[1]/Erg_Angaben[1]/E7411707[1]", "GW1_HH_801@/GW1[1]/Lage[1]/E7401121[1]",
          "GW1_119@/GW1[1]/Empfangsv[1]/E7412901[1]"}},
        // Mark and text of supplementary information both given, a parcel number without district.
        {"hh-supplementary-information.xml",
         "--errors",
         2,
         {"GW1_101@/GW1[1]/Lage[1]/Einz[1]/E7403511[1]", "GW1_804@/GW1[1]/Lage[1]/Einz[1]/E7403511[1]"}},
        {"hh-supplementary-information.xml", "--hints", 1, {"GW1_301@/GW1[1]/Erg_Angaben[1]/E7411707[1]"}},
        // The property annex's own rules: a built plot with an unbuilt row lacking designation and number
        // under parcel 1 (running number 2, share 3/2, a district of Kiel), parcel 2 with its running number
        // and area only, the municipality "Kiel", sums that differ, a built area beside an incomplete row.
        {"hh-parcel-list-rules.xml", "--errors", 2, kParcelListErrors},
        {"hh-parcel-list-rules.xml", "--hints", 1, {"GW2_216@" + row + "2]/E7423512[1]"}},
        {"hh-parcel-list-rules.xml", "--both", 2,
         withHint(kParcelListErrors, "GW2_216@" + row + "2]/E7423512[1]")},
        // A plot whose annex has a total but no parcel list.
        {"hh-without-parcel-list.xml",
         "--both",
         2,
         {"GW2_211@/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_Gemeinde[1]/E7423510[1]",
          "GW2_253@/GW2[1]/Ang_Grund[1]/Gesamt_Sum[1]/E7421801[1]"}},
        {"hh-without-parcel-list.xml", "--hints", 0, {}},
    };
    for (const Case& c : cases) {
        const auto run = runGshost("check gshh " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(nubo::testsupport::ruleFieldsOf(run.out), c.findings) << c.document << " " << c.kind;
    }
}

// The message of each rule's (first) finding of a check, by rule id.
std::map<std::string, std::string> textsOf(const std::string& document) {
    const auto run = runGshost("check gshh " + kData + document + " --json --both");
    std::map<std::string, std::string> texts;
    static const std::regex finding("\"ruleId\":\"([^\"]*)\",[^{}]*\"message\":\"((?:[^\"\\\\]|\\\\.)*)\"");
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), finding);
         it != std::sregex_iterator(); ++it)
        texts.emplace((*it)[1].str(), std::regex_replace((*it)[2].str(), std::regex("\\\\\""), "\""));
    return texts;
}

// The messages of the main form's own rules as gshost reports them.
TEST(GshhEndToEnd, MainFormRuleTexts) {
    auto texts = textsOf("hh-main-form-rules.xml");
    const std::map<std::string, std::string> expected{
        {"GW1_402",
         "Im aktuell verwendeten Programmmodul \"GrundsteuerHH\" für die Erklärung zur Feststellung des "
         "Grundsteuerwerts im Bundesland Hamburg kann bei der Lage des Grundstücks / Betriebs der Land- und "
         "Forstwirtschaft als Ort nur \"Hamburg\" angegeben werden. Bitte verzichten Sie beim Ortsnamen "
         "Hamburg "
         "auf die Angabe von Stadtteilzusätzen wie beispielsweise \"-Altona\"."},
        {"GW1_802",
         "Sie haben eine Gemarkung angegeben, aber keine Flurstücksnummer. Ergänzen Sie bitte die Angabe."},
        {"GW1_053",
         "Bitte geben Sie für jeden Beteiligten den Anteil an der wirtschaftlichen Einheit "
         "(Grundstück/Betrieb "
         "der Land- und Forstwirtschaft) an."},
        {"GW1_HH_801",
         "Sie haben bei \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" die Postleitzahl "
         "einer "
         "Gemeinde außerhalb von Hamburg eingegeben. Dieses Formular können Sie nur für Grundbesitz "
         "innerhalb "
         "Hamburgs verwenden. Bitte überprüfen Sie Ihre Angaben."},
        {"GW1_119",
         "Die Angabe in Zeile 66 zur/zum Empfangsbevollmächtigten im Sinne von § 183 der Abgabenordnung soll "
         "nur "
         "bei einer Bruchteilsgemeinschaft erfolgen."},
    };
    for (const auto& [rule, text] : expected)
        EXPECT_EQ(texts[rule], text) << rule;
}

// Messages of the property annex's own rules with their placeholders expanded.
TEST(GshhEndToEnd, ParcelListRuleTexts) {
    auto texts = textsOf("hh-parcel-list-rules.xml");
    const std::map<std::string, std::string> expected{
        {"GW2_247",
         "Die zur Gemeinde Kiel angegebene Summe der Flurstücksfläche(n) in m² entspricht nicht der Summe, "
         "die "
         "sich rechnerisch aus den zu dieser Gemeinde erklärten einzelnen Flurstücksflächen(n) ergibt."},
        {"GW2_214_Anteil_Nenner",
         "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks 3) wurde der Nenner des "
         "Anteils "
         "des Flurstücks, der zur wirtschaftlichen Einheit gehört, nicht angegeben. Der prozentuale Anteil "
         "der "
         "Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit gehört, ist als mathematischer Bruch "
         "mit "
         "Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des Nenners für diesen Bruch."},
        {"GW2_245",
         "Verwenden Sie die laufende Nummer des Flurstücks bitte lückenlos aufsteigend und mit dem Wert 1 "
         "beginnend."},
        {"GW2_216",
         "Die Angaben zum Grundbuchblatt fehlen. Ergänzen Sie bitte, falls möglich, diese Angabe."},
    };
    for (const auto& [rule, text] : expected)
        EXPECT_EQ(texts[rule], text) << rule;
}

TEST(GshhEndToEnd, InfoShowsTheRegistration) { nubo::testsupport::expectInfo("gshh", kForms); }

TEST(GshhPlugin, ChangeNoticeProcessingInformation) {
    nubo::testsupport::expectNoticeProcessingInformation(library(), kForms[1]);
}

TEST(GshhPlugin, ChangeNoticeSchemasAndValidDocuments) {
    nubo::testsupport::expectSchemas(library(), nubo::testsupport::noticeSchemas(kForms[1], kForms[0]), kData,
                                     {"aendazhh-clean.xml", "aendazhh-other-state.xml"});
}

TEST(GshhEndToEnd, ChangeNoticesThroughGshost) {
    const std::string attachments = "Anhaenge_9@/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]";
    // The Hamburg rules of a notice under a tax number of office 9201, located by a district without parcel
    // number and a postcode 19..., for real property with an agricultural change.
    const std::string taxNumber = "GW5_1504@/Aenderungsanzeige[1]/StNr[1]";
    const std::string parcel =
        "GW5_304@/Aenderungsanzeige[1]/Lage[1]/Gemarkung_Flurstueck[1]/Flurstuecksnummer[1]";
    const std::string street = "GW5_201@/Aenderungsanzeige[1]/Lage[1]/Str[1]";
    const std::string houseNumber = "GW5_202@/Aenderungsanzeige[1]/Lage[1]/HausNr[1]";
    const std::string postcode = "GW5_205@/Aenderungsanzeige[1]/Lage[1]/Plz[1]";
    const std::string sheet =
        "GW5_302@/Aenderungsanzeige[1]/Lage[1]/Gemarkung_Flurstueck[1]/Grundbuchblatt[1]";
    const std::string kindOfProperty =
        "GW5_702@/Aenderungsanzeige[1]/Aenderungsart[1]/Aenderung_Vermoegensart[1]/Grundvermoegen[1]";
    const std::vector<nubo::testsupport::FindingsCheck> cases{
        {"aendazhh-clean.xml", "--errors", 0, "\"code\":0,", {}},
        {"aendazhh-clean.xml", "--hints", 1, "\"code\":610001003,", {attachments}},
        {"aendazhh-clean.xml", "--both", 1, "\"code\":610001003,", {attachments}},
        {"aendazhh-other-state.xml", "--both", 3, "\"code\":610001869,", {}},
        {"aendazhh-hh-rules.xml", "--errors", 2, "\"code\":610001002,", {taxNumber, parcel}},
        {"aendazhh-hh-rules.xml",
         "--hints",
         1,
         "\"code\":610001003,",
         {street, houseNumber, postcode, sheet, kindOfProperty, attachments}},
        {"aendazhh-hh-rules.xml",
         "--both",
         2,
         "\"code\":610001002,",
         {taxNumber, parcel, street, houseNumber, postcode, sheet, kindOfProperty, attachments}},
    };
    nubo::testsupport::expectFindingsChecks("check gshh --form grundsteueraendazhh", "grundsteueraendazhh",
                                            kData, cases);
}

// A change notice reaches gshh for a Hamburg office only; the log line names the notice's Datenart.
TEST(GshhEndToEnd, ChangeNoticeToAnotherStatesOffice) {
    const auto run = gswert_test::runGshostWithLog("check gshh --form grundsteueraendazhh " + kData +
                                                   "aendazhh-other-state.xml --json --errors");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.log.find("Das Empfaenger-Element 9201 im NutzdatenHeader passt nicht zur Datenart "
                           "GrundsteuerAendAZHH"),
              std::string::npos)
        << run.log;
}

// Both forms print through their own embedded templates.
TEST(GshhEndToEnd, PrintsBothForms) {
    nubo::testsupport::expectPrints("gshh", kData, {"hh-clean.xml", "aendazhh-clean.xml"});
}

}  // namespace

}  // namespace NUBO_TU
