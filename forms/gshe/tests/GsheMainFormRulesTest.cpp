// The Hesse main form's own rules end to end: gshost checks declarations to office 2613 under each rule kind
// and answers with the exact findings and result code.

#include "testsupport/GshostRun.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::testsupport::runGshost;
using nubo::testsupport::withoutTeleNummern;

// The build supplies the directory as a string literal; the slash lets a document name be appended
// directly.
const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

// Message texts by rule id, written with plain quotes; quoted() adds the JSON escapes. answer()
// reads them with at(), so a finding whose id has no entry here throws and fails its test instead
// of expecting an empty message. The comparison is exact, so spaces at the joints of the split
// literals count too.
const std::map<std::string, std::string> kTexts{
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
     "über mehrere hebeberechtigte Gemeinden erstreckt. Diese Eingabekombination ist nicht zulässig."},
    {"GW1_130",
     "Bei Bruchteilsgemeinschaften (Eigentumsverhältnis Ziffer 6 laut Zeile 11) sind Angaben zum Anteil an "
     "der wirtschaftlichen Einheit erforderlich."},
    {"GW1_210_Gemeinschaft",
     "Bei Erbengemeinschaft und Bruchteilsgemeinschaft muss die Gemeinschaft im Abschnitt \"Angaben zu "
     "Erbengemeinschaften, Bruchteilsgemeinschaften und anderen Gemeinschaften ohne geschäftsüblichen "
     "Namen\" angegeben werden."},
    {"GW1_601",
     "Der Anteil an der wirtschaftlichen Einheit übersteigt den Wert 1. Bitte berichtigen Sie ihre Angaben "
     "zu Anteil: Zähler und Anteil: Nenner beim Eigentümer / bei der Eigentümerin beziehungsweise dem/der "
     "Beteiligten."},
    {"GW1_302",
     "Es wurde angegeben, dass ergänzende Angaben oder Sachverhalte zur Erklärung zum Grundsteuermessbetrag "
     "zu berücksichtigen sind. Im dazugehörigen Textfeld wurden jedoch keine weiteren Angaben gemacht, oder "
     "umgekehrt. Bitte prüfen Sie Ihre Eingaben."},
    {"Hessen_GW1_001",
     "Die angegebene Art der wirtschaftlichen Einheit passt nicht zum erklärten Aktenzeichen."},
    {"GW1_403_Schluessel_6",
     "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Bruchteilsgemeinschaft, Sie haben aber "
     "keine Eintragungen zu einem Empfangsbevollmächtigten gemacht. Bitte prüfen Sie, ob es sich hierbei um "
     "ein Versehen handelt."},
    {"GW1_404",
     "Beim angegebenen Eigentumsverhältnis handelt es sich um eine Bruchteilsgemeinschaft und es liegen "
     "Angaben zur Empfangsvollmacht vor, Sie haben aber keine Angaben dazu gemacht, ob es sich um einen "
     "gemeinsamen Empfangsbevollmächtigten im Sinne von § 183 der Abgabenordnung handelt. Prüfen Sie bitte "
     "Ihre Angaben und ergänzen Sie diese bitte gegebenenfalls."},
    {"GW1_711",
     "Es wurde angegeben, dass die Steuererklärung unter Mitwirkung eines Angehörigen der steuerberatenden "
     "Berufe im Sinne der §§ 3 und 4 des Steuerberatungsgesetzes erstellt wurde, der Name des oder der "
     "Mitwirkenden wurde jedoch nicht angegeben."},
    {"GW1_807",
     "Sie haben eine Angabe bei \"Name der Gemeinschaft Fortsetzung\" gemacht, die Angabemöglichkeit \"Name "
     "der Gemeinschaft (mit fehlendem geschäftsüblichen Namen)\" wurde jedoch nicht genutzt. Bitte "
     "überprüfen Sie Ihre Angaben."},
    {"GW1_905",
     "Sie haben bei der Empfangsvollmacht die Angabe \"Name / Firma Fortsetzung\" ausgefüllt. Im Feld "
     "\"Vorname / Firma\" wurden jedoch keine Angaben gemacht. Bei einer Firma verwenden Sie bitte zunächst "
     "die Angabemöglichkeit \"Vorname /Firma\", bevor Sie die Angabemöglichkeit \"Name / Firma Fortsetzung\" "
     "verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser existiert."},
    {"GW1_910",
     "Sie haben beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem/der Beteiligten die Angabe "
     "\"Name / Firma / geschäftsüblicher Name im Rechtsverkehr Fortsetzung\" ausgefüllt. Im Feld \"Vorname / "
     "Firma / geschäftsüblicher Name im Rechtsverkehr\" wurde jedoch keine Angabe gemacht. Bei einer Firma "
     "verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname / Firma / geschäftsüblicher Name im "
     "Rechtsverkehr\" bevor Sie die Angabemöglichkeit \"Name / Firma / geschäftsüblicher Name im "
     "Rechtsverkehr Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser "
     "existiert."},
    {"GW1_913",
     "Sie haben beim gesetzlichen Vertreter/der gesetzlichen Vertreterin die Angabe \"Name/Firma "
     "Fortsetzung\" ausgefüllt. Im Feld \"Vorname/Firma\" wurden jedoch keine Angaben gemacht. Bei einer "
     "Firma verwenden Sie bitte zunächst die Angabemöglichkeit \"Vorname/Firma\", bevor Sie die "
     "Angabemöglichkeit \"Name/Firma Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den "
     "Vornamen, sofern dieser existiert."},
    {"GW1_906",
     "Bei der Empfangsvollmacht wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße "
     "beinhaltet, ergänzen Sie diese bitte."},
    {"GW1_907",
     "Bei der Empfangsvollmacht wurde keine Angaben zur Hausnummer gemacht. Sofern die Adresse eine "
     "Hausnummer beinhaltet, ergänzen Sie diese bitte."},
    {"GW1_908",
     "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen "
     "Namen wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie "
     "diese bitte."},
    {"GW1_909",
     "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen "
     "Namen wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, "
     "ergänzen Sie diese bitte."},
    {"GW1_914",
     "Beim gesetzlichen Vertreter/der gesetzlichen Vertreterin wurde keine Angabe zur Straße gemacht. Sofern "
     "die Adresse eine Straße beinhaltet, ergänzen Sie diese bitte."},
    {"GW1_915",
     "Beim gesetzlichen Vertreter/der gesetzlichen Vertreterin wurde keine Angabe zur Hausnummer gemacht. "
     "Sofern die Adresse eine Hausnummer beinhaltet, ergänzen Sie diese bitte."}};

// One expected finding, filled by position in the tables below. The rule name is kept apart from
// the id because it cannot be derived from it: Hessen_GW1_001 stands under a path ending in
// Hessen_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit. The field carries an index at each
// step, so Eigentuemer[2] pins the finding to the second owner.
struct Finding {
    const char* kind;
    const char* ruleId;
    const char* ruleName;
    const char* field;
};

// Turns a text into a JSON string: Feld "Flur" becomes "Feld \"Flur\"" with the outer quotes
// included. Only quotes are escaped, so the texts in kTexts must contain no backslash, line break
// or other control character.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    // Working byte by byte is enough for the umlauts, because no byte of a multi-byte UTF-8
    // character equals a quote.
    for (char c : text)
        out += c == '"' ? std::string("\\\"") : std::string(1, c);
    return out + "\"";
}

// gshost's JSON answer for a data block with the findings; the TeleNummer, drawn at random, as "###".
std::string answer(int code, const char* codeName, const char* ticket, const std::vector<Finding>& findings) {
    // The answer is compared as text and not parsed, so the order of the keys and the absence of
    // spaces matter. Form and stage are constant because the tests here check declarations that
    // reach the process stage.
    std::string out = "{\"code\":" + std::to_string(code) + ",\"codeName\":\"" + codeName +
                      "\",\"form\":\"grundsteuerhe\",\"stage\":\"process\",\"findings\":[";
    // The comma is written before a finding, except at index 0, so one finding gets none and an
    // empty list gives a plain pair of brackets.
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& f = findings[i];
        // The leading std::string makes the chain a string concatenation; adding the bare literals
        // and char pointers to each other would not compile.
        out += std::string(i ? "," : "") + "{\"kind\":\"" + f.kind + "\",\"ruleId\":\"" + f.ruleId +
               "\",\"ruleName\":\"" + f.ruleName + "\",\"field\":\"" + f.field +
               "\",\"message\":" + quoted(kTexts.at(f.ruleId)) + ",\"ticket\":\"" + ticket + "\"}";
    }
    // The ticket is expected twice over: in each finding and once more beside the number, which is
    // listed even when the check found errors. The closing line break is part of gshost's output
    // and therefore of the comparison.
    return out + "],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"" + ticket +
           "\"}]}\n";
}

// One run of gshost: the document, the rule kind option, the exit status and the complete output
// expected. The output is an owning string because answer() builds it at run time, while the other
// texts are literals.
struct Case {
    const char* document;
    const char* kind;
    int status;
    std::string out;
};

// Runs the cases one after another. The checks are EXPECT and not ASSERT, so a mismatch under
// --errors still lets --hints and --both run, and the failure text names document and option.
void expectAnswers(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const auto run = runGshost("check gshe " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        // The random number would differ from run to run, so it is masked before the comparison
        // with the "###" that answer() writes.
        EXPECT_EQ(withoutTeleNummern(run.out), c.out) << c.document << " " << c.kind;
    }
}

// Each name belongs to one result code: the errors to 610001002 with status 2, the hints to
// 610001003 with status 1. answer() takes code and name separately, so the tables must pair them
// correctly.
const char* const kErrors = "NUBO_GLOBAL_PRUEF_FEHLER";
const char* const kHints = "NUBO_GLOBAL_HINWEISE";

// Findings are listed in the order gshost reports them, which follows the sections of the form and
// not the rule numbers: GW1_210_Gemeinschaft comes before GW1_130. Its rule stands under
// Eigentumsverh, yet the field it names lies in Ang_Gemeinschaften, so rule path and field may
// belong to different sections. The two rules on shares hit different owners, GW1_130 the first
// and GW1_601 the second.
TEST(GsheMainFormRules, CoOwnersWithCadastralLocation) {
    const std::vector<Finding> errors{
        {"error", "GW1_103", "/GW1/Lage/Gemarkungen/GW1_103", "/GW1[1]/Lage[1]/Gemarkungen[1]/E7401133[1]"},
        {"error", "GW1_105", "/GW1/Lage/Gemarkungen/GW1_105", "/GW1[1]/Lage[1]/Gemarkungen[1]/E7401135[1]"},
        {"error", "GW1_106", "/GW1/Lage/Gemarkungen/GW1_106", "/GW1[1]/Lage[1]/Gemarkungen[1]/E7401136[1]"},
        {"error", "GW1_210_Gemeinschaft", "/GW1/Eigentumsverh/GW1_210_Gemeinschaft",
         "/GW1[1]/Ang_Gemeinschaften[1]/E7404850[1]"},
        {"error", "GW1_130", "/GW1/Eigentuemer/GW1_130", "/GW1[1]/Eigentuemer[1]/Anteil[1]/E7404570[1]"},
        {"error", "GW1_601", "/GW1/Eigentuemer/Anteil/GW1_601",
         "/GW1[1]/Eigentuemer[2]/Anteil[1]/E7404570[1]"},
        {"error", "GW1_302", "/GW1/Erg_Angaben/GW1_302", "/GW1[1]/Erg_Angaben[1]/E7413001[1]"},
        {"error", "GW1_711", "/GW1/Unterschrift/Mitwirkung/GW1_711",
         "/GW1[1]/Unterschrift[1]/Mitwirkung[1]/E7415901[1]"},
    };
    // The missing Grundbuchblatt is only a hint, although the three other gaps in the same
    // Gemarkungen entry are errors.
    const std::vector<Finding> hints{
        {"hint", "GW1_104", "/GW1/Lage/Gemarkungen/GW1_104", "/GW1[1]/Lage[1]/Gemarkungen[1]/E7401134[1]"},
        {"hint", "GW1_910", "/GW1/Eigentuemer/GW1_910", "/GW1[1]/Eigentuemer[2]/E7404513[1]"},
        {"hint", "GW1_403_Schluessel_6", "/GW1/Empfangsv/GW1_403_Schluessel_6",
         "/GW1[1]/Empfangsv[1]/Bescheidadresse[1]/E7404610[1]"},
    };
    // With --both the hints come after the last error, even where their section is an earlier one:
    // GW1_104 on the location follows GW1_711 on the signature. Appending to a copy leaves the
    // errors unchanged for their own case.
    std::vector<Finding> both = errors;
    both.insert(both.end(), hints.begin(), hints.end());
    expectAnswers({
        {"he-co-owners.xml", "--errors", 2, answer(610001002, kErrors, "HE-0101", errors)},
        {"he-co-owners.xml", "--hints", 1, answer(610001003, kHints, "HE-0101", hints)},
        {"he-co-owners.xml", "--both", 2, answer(610001002, kErrors, "HE-0101", both)},
    });
}

// A continuation line filled in without the line it continues is judged by section: for the
// community it is the error GW1_807, for the representative and the agent the hints GW1_913 and
// GW1_905. That leaves a single error beside nine hints.
TEST(GsheMainFormRules, CommunityAgentAndRepresentativeWithContinuationLinesOnly) {
    const std::vector<Finding> errors{
        {"error", "GW1_807", "/GW1/Ang_Gemeinschaften/GW1_807", "/GW1[1]/Ang_Gemeinschaften[1]/E7412701[1]"},
    };
    // The order is again that of the sections: community, representative, agent. Within the
    // agent's section GW1_404 belongs to Empfangsv itself and precedes the rules of the nested
    // Bescheidadresse, so 404 stands after 915 and before 905.
    const std::vector<Finding> hints{
        {"hint", "GW1_908", "/GW1/Ang_Gemeinschaften/GW1_908", "/GW1[1]/Ang_Gemeinschaften[1]/E7404853[1]"},
        {"hint", "GW1_909", "/GW1/Ang_Gemeinschaften/GW1_909", "/GW1[1]/Ang_Gemeinschaften[1]/E7404854[1]"},
        {"hint", "GW1_913", "/GW1/Eigentuemer/Ges_Vertreter/GW1_913",
         "/GW1[1]/Eigentuemer[1]/Ges_Vertreter[1]/E7404813[1]"},
        {"hint", "GW1_914", "/GW1/Eigentuemer/Ges_Vertreter/GW1_914",
         "/GW1[1]/Eigentuemer[1]/Ges_Vertreter[1]/E7404824[1]"},
        {"hint", "GW1_915", "/GW1/Eigentuemer/Ges_Vertreter/GW1_915",
         "/GW1[1]/Eigentuemer[1]/Ges_Vertreter[1]/E7404825[1]"},
        {"hint", "GW1_404", "/GW1/Empfangsv/GW1_404", "/GW1[1]/Empfangsv[1]/Bescheidadresse[1]/E7411601[1]"},
        {"hint", "GW1_905", "/GW1/Empfangsv/Bescheidadresse/GW1_905",
         "/GW1[1]/Empfangsv[1]/Bescheidadresse[1]/E7404613[1]"},
        {"hint", "GW1_906", "/GW1/Empfangsv/Bescheidadresse/GW1_906",
         "/GW1[1]/Empfangsv[1]/Bescheidadresse[1]/E7404624[1]"},
        {"hint", "GW1_907", "/GW1/Empfangsv/Bescheidadresse/GW1_907",
         "/GW1[1]/Empfangsv[1]/Bescheidadresse[1]/E7404625[1]"},
    };
    std::vector<Finding> both = errors;
    both.insert(both.end(), hints.begin(), hints.end());
    // One ticket serves all three cases, as they check the same document; only the rule kind and
    // the findings expected from it change.
    expectAnswers({
        {"he-persons.xml", "--errors", 2, answer(610001002, kErrors, "HE-0102", errors)},
        {"he-persons.xml", "--hints", 1, answer(610001003, kHints, "HE-0102", hints)},
        {"he-persons.xml", "--both", 2, answer(610001002, kErrors, "HE-0102", both)},
    });
}

TEST(GsheMainFormRules, FileNumberAndSeveralMunicipalitiesAgainstTheKindOfUnit) {
    // A farm's file number (7 as ninth character) for an unbuilt property on several municipalities; the
    // form-level list runs before the section's.
    const std::vector<Finding> errors{
        {"error", "Hessen_GW1_001",
         "/GW1/Ang_Feststellung/Hessen_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit",
         "/GW1[1]/Ang_Feststellung[1]/E7401310[1]"},
        {"error", "Hessen_GW1_002", "/GW1/Mehrere_Gemeinden/Hessen_GW1_002",
         "/GW1[1]/Mehrere_Gemeinden[1]/E7401190[1]"},
    };
    // The document raises no hints, so --both must give exactly the answer of --errors, with the
    // same code and status.
    expectAnswers({
        {"he-farm-file-number.xml", "--errors", 2, answer(610001002, kErrors, "HE-0103", errors)},
        {"he-farm-file-number.xml", "--both", 2, answer(610001002, kErrors, "HE-0103", errors)},
    });
    // The run for hints alone is clean and is checked more loosely, by status and code, without
    // fixing the rest of the output. The comma in the searched text makes sure that 0 is the whole
    // code and not its first digit.
    const auto hints = runGshost("check gshe " + kData + "he-farm-file-number.xml --json --hints");
    EXPECT_EQ(hints.status, 0);
    EXPECT_NE(hints.out.find("{\"code\":0,"), std::string::npos) << hints.out;
}

// Without street and house number or a parcel the location is incomplete, which GW1_805 reports as
// an error. The hint GW1_1100 is also placed in the location, though what triggers it, according
// to its text, is a date entered on the annex for the property.
TEST(GsheMainFormRules, LocationByPostcodeAndTownOnly) {
    // A land-property file number (1 as ninth character) for an unbuilt property: no file-number finding.
    const std::vector<Finding> errors{
        {"error", "GW1_805", "/GW1/Lage/GW1_805", "/GW1[1]/Lage[1]/E7401124[1]"}};
    const std::vector<Finding> hints{
        {"hint", "GW1_1100", "/GW1/Lage/GW1_1100", "/GW1[1]/Lage[1]/E7401131[1]"}};
    // The combined list is written out from the first element of each vector, which is complete
    // only while each holds one finding; a further one has to be added here as well.
    expectAnswers({
        {"he-location-missing.xml", "--errors", 2, answer(610001002, kErrors, "HE-0104", errors)},
        {"he-location-missing.xml", "--hints", 1, answer(610001003, kHints, "HE-0104", hints)},
        {"he-location-missing.xml", "--both", 2,
         answer(610001002, kErrors, "HE-0104", {errors[0], hints[0]})},
    });
}

}  // namespace

}  // namespace NUBO_TU
