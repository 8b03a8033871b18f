// Property-annex rules end to end: transfer documents through gshost and the gswert plug-in with a fixed test
// date (15 March 2025) and the assessment year 2025; the findings of the annex's rules and the result line.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GshostRun.h"

namespace NUBO_TU {

namespace {

using gswert_test::linesOf;

// The leading space separates these options from the kind that check() puts in front. The date is
// fixed because several rules ask whether a year or a date lies in the future or in the past; with
// the running clock the expected findings would change over time.
const std::string kOptions = " --test-case --setting test.datum=20250315120000";
// The result line closes each expected list although its id is not in annexRules(), so linesOf has
// to keep it beside the findings.
const std::string kErrors = "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER";
const std::string kHints = "result: 610001003 NUBO_GLOBAL_HINWEISE";

// The ids the property-annex rules report, the three exemption-annex rules among them included.
std::set<std::string> annexRules() {
    // These ids follow no continuous run and are written out. The set goes to linesOf together
    // with the program's output, and the tests share it, so a rule added to the annex needs its id
    // here before a test can expect its finding.
    std::set<std::string> ids{"GW4_009",        "GW4_010",       "GW4_020",       "Grundsteuer_2",
                              "Grundsteuer_3",  "Grundsteuer_4", "Grundsteuer_6", "Grundsteuer_7",
                              "Grundsteuer_19", "Grundsteuer_20"};
    // These numbers already have three or four digits and need no padding, unlike the run from 1
    // to 73 below.
    for (int n : {301,  302,  303,  700,  711,  712,  713,  714,  715,  716,  901,  1016, 1031,
                  1032, 1033, 1101, 1120, 1202, 1203, 1204, 1211, 1212, 1213, 1601, 1602, 1603})
        ids.insert("GW2_" + std::to_string(n));
    // The ids carry at least three digits: 7 has one digit, gets two zeros and becomes "GW2_007",
    // while 73 becomes "GW2_073". The padding length is an unsigned subtraction, so the upper
    // bound must stay below 1000; a four-digit number would wrap it to a huge length.
    for (int n = 1; n <= 73; ++n) {
        const std::string number = std::to_string(n);
        ids.insert("GW2_" + std::string(3 - number.size(), '0') + number);
    }
    // Both ends are included here and in the next loop, which gives ten ids from 1401 and twenty
    // from 1501.
    for (int n = 1401; n <= 1410; ++n)
        ids.insert("GW2_" + std::to_string(n));
    for (int n = 1501; n <= 1520; ++n)
        ids.insert("GW2_" + std::to_string(n));
    // With the 10 ids and 26 numbers written out and the runs of 73, 10 and 20, the set holds 139
    // ids.
    return ids;
}

// The kind comes first and must not end in a space: "--both" gives "--both --test-case --setting
// test.datum=20250315120000". The document is passed on by its bare file name.
gswert_test::GshostRun check(const std::string& document, const std::string& kind) {
    return gswert_test::checkWithGshost(document, kind + kOptions);
}

// Used by the findings on the missing name and the missing town, GW2_029 and GW2_033. GW2_036 and
// GW2_050 speak of the same party but write the slash without spaces around it, so their texts are
// spelled out in full and cannot use this constant.
const std::string kParty =
    "des/der Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) Eigentümers / der "
    "(wirtschaftlichen) "
    "Eigentümerin des Gebäudes auf fremdem Grund und Boden";
// This is the whole text of the expected 14xx hints and also the beginning of kTypeHint, so a
// change here alters the expectations of both groups.
const std::string kBeneficiary =
    "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein begünstigter "
    "Rechtsträger "
    "im Sinne der Vorschrift des Grundsteuergesetzes sein müssen.";
// It is built from kBeneficiary at start-up. Strings at namespace scope are initialized in the
// order of their definition within a file, so this one has to stay below the one it reads.
const std::string kTypeHint =
    kBeneficiary +
    " Für die von Ihnen erklärte Art des Grundstücks ist die angegebene Steuerbefreiung in "
    "der Regel nicht zutreffend/nicht relevant. Bitte prüfen Sie Ihre Angaben.";
// The hints put the party in another grammatical case than the errors, so this is a text of its
// own and not a piece of kParty. It is inserted in mid-sentence, after "Sie haben bei " in GW2_301
// and after "Bei " in GW2_302 and GW2_303.
const std::string kPartyHint =
    "dem/der Erbbauverpflichteten beziehungsweise beim (wirtschaftlichen) Eigentümer/der (wirtschaftlichen) "
    "Eigentümerin des Gebäudes auf fremden Grund und Boden";

// One document is run three times, with errors and hints, with errors only and with hints only.
// The two lists are written once and the three expectations are put together from them, so the
// runs cannot drift apart in wording.
TEST(PropertyAnnexEndToEnd, ResidentialBuildings) {
    // The vectors are compared element by element, so the order counts: it is the order of the
    // report and not that of the rule numbers, as GW2_013, GW2_034 and GW2_005 at the top show.
    // Indices in the paths start at 1 and agree with the running number in the text, so
    // Ang_Wohn[3] is "Nummer 3". One entry can break several rules: the first Steuerbefreiung of
    // the first area gives GW2_1202, GW2_1211 and GW2_1213 on three different fields, while
    // GW2_035 and GW2_037 both report the same date field.
    const std::vector<std::string> errors{
        "error GW2_013 /GW2[1]/Ang_Wohn[1]/E7403114[1]: Sie haben eine Erklärung zur Feststellung des "
        "Grundsteuerwerts auf den 1. Januar 2025 (Bewertungsstichtag) getätigt. Das angegebene Baujahr des "
        "Gebäudes "
        "mit der laufenden Nummer 1 muss vor diesem Bewertungsstichtag liegen.",
        "error GW2_034 /GW2[1]/Ang_Grundstuecksart[1]/E7401322[1]: Sie haben bei den Wohngrundstücken zum "
        "Ertragswert weitere Nutzflächen, die keine Wohnflächen sind (ohne Zubehörräume wie zum Beispiel "
        "Keller, "
        "Waschküche) angegeben. Diese Angaben sind nur für Mietwohngrundstücke zulässig.",
        "error GW2_005 /GW2[1]/Ang_Grund[1]/Ang_Flaeche[2]/E7403010[1]: Beim (Teil-)Grundstück müssen bei "
        "den "
        "Angaben zum Grund und Boden die Fläche des Grundstücks in m² (Summe zur wirtschaftlichen Einheit "
        "gehörende "
        "anteilige Flächen vom gesamten Flurstück mit diesem Bodenrichtwert) und der Bodenrichtwert je m² "
        "angegeben "
        "werden.",
        "error GW2_1202 /GW2[1]/Ang_Grund[1]/Ang_Flaeche[1]/Steuerbefreiung[1]/E7403013[1]: Die angegebene "
        "steuerfreie Fläche vom (Teil-)Grundstück ist höher als die Fläche des (Teil-)Grundstücks. Bitte "
        "korrigieren "
        "Sie Ihre Angaben.",
        "error GW2_1211 /GW2[1]/Ang_Grund[1]/Ang_Flaeche[1]/Steuerbefreiung[1]/E7403012[1]: Die Angaben zu "
        "teilweise "
        "steuerbefreiten Flächen des Grund und Bodens sind unvollständig. Bitte geben Sie eine Bezeichnung "
        "für die "
        "steuerfreie Fläche an.",
        "error GW2_1213 /GW2[1]/Ang_Grund[1]/Ang_Flaeche[1]/Steuerbefreiung[1]/E7403014[1]: Die Angaben zu "
        "teilweise "
        "steuerbefreiten Flächen des Grund und Bodens sind unvollständig. Bitte geben Sie die Nutzungsart "
        "an.",
        "error GW2_006 /GW2[1]/Ang_Grund[1]/Entw_Zust[1]/E7403051[1]: Ein abweichender Erschließungszustand "
        "darf nur "
        "bei unbebauten Grundstücken eingegeben werden.",
        "error GW2_010 /GW2[1]/Ang_Wohn[3]/E7403114[1]: Beim Gebäude mit der laufenden Nummer 3 fehlen die "
        "Angaben "
        "zum Baujahr des Gebäudes.",
        "error GW2_012 /GW2[1]/Ang_Wohn[2]/E7403113[1]: Beim Gebäude mit der laufenden Nummer 2 wurde die "
        "Kennzeichnung Baujahr \"vor 1949\" gesetzt und gleichzeitig ein Baujahr ab 1949 erklärt.",
        "error GW2_015 /GW2[1]/Ang_Wohn[1]/E7403115[1]: Beim Gebäude mit der laufenden Nummer 1 liegt das "
        "Jahr, in "
        "dem die Kernsanierung abgeschlossen wurde, in der Zukunft.",
        "error GW2_016 /GW2[1]/Ang_Wohn[1]/Ang_Durchschn[1]/Wohn_unter60[1]/E7403131[1]: Beim Gebäude mit "
        "der "
        "laufenden Nummer 1 müssen bei den Angaben zu Wohnungen mit einer Wohnfläche unter 60 m² die Anzahl "
        "der "
        "Wohnungen und die gesamte Wohnfläche in m² gemeinsam erklärt werden.",
        "error GW2_048 /GW2[1]/Ang_Wohn[1]/Garagen[1]/E7403171[1]: Die Anzahl der "
        "Garagen-/Tiefgaragenstellplätze "
        "wurde nicht angegeben, jedoch wurden Steuerbefreiungen und/oder Steuervergünstigungen zu Garagen- "
        "und "
        "Tiefgaragenstellplätzen erklärt.",
        "error GW2_040 /GW2[1]/Ang_Wohn[1]/Garagen[1]/Befreiung[1]/E7421002[1]: Der bei Garagen- und "
        "Tiefgaragenstellplätze eingetragene Wert der steuerfreien Fläche in m² ist nicht restlos durch 15 "
        "teilbar. "
        "Bei den Steuerbefreiungen zu Garagen- und Tiefgaragenstellplätzen ist bei der steuerfreien Fläche "
        "in m² "
        "unabhängig von der tatsächlichen Größe des Stellplatzes eine Fläche von 15 m² je Stellplatz "
        "einzutragen.",
        "error GW2_061 /GW2[1]/Ang_Wohn[1]/Garagen[1]/Verguenstigung[1]/E7421004[1]: Die Angaben zu "
        "Steuervergünstigungen bei Garagen- und Tiefgaragenstellplätzen sind unvollständig. Es müssen die "
        "Bezeichnung, die vergünstigte Fläche in m² und die Nummer der Vergünstigung angegeben werden.",
        "error GW2_071 /GW2[1]/Ang_Wohn[2]/Weitere_Nutzflaechen[1]/Sum[1]/E7423162[1]: Sie haben einzelne "
        "Nutzflächen, die keine Wohnflächen sind, angegeben. Bitte geben Sie auch die Summe dieser "
        "Nutzflächen an.",
        "error GW2_070 /GW2[1]/Ang_Wohn[2]/Weitere_Nutzflaechen[1]/Weitere_Nutzfl[1]/Einz[1]/E7421502[1]: "
        "Die "
        "Angaben zu weiteren Nutzflächen, die keine Wohnflächen sind, sind unvollständig. Es müssen die Lage "
        "der "
        "Räume, die Nutzung und die Nutzfläche in m² angegeben werden.",
        "error GW2_035 /GW2[1]/Zus_Angaben[1]/E7423601[1]: Sie haben im Abschnitt \"Zusätzliche Angabe bei "
        "Wohnungs-/Teileigentum\" angegeben, dass ein Antrag auf Neueintragung beim Grundbuchamt eingereicht "
        "wurde. "
        "Bei der Art des Grundstücks wurde aber kein Wohnungs- oder Teileigentum angegeben.",
        "error GW2_037 /GW2[1]/Zus_Angaben[1]/E7423601[1]: Das angegebene Datum, an dem der Antrag auf "
        "Neueintragung "
        "beim Grundbuchamt eingereicht wurde, liegt in der Zukunft.",
        "error GW2_027 /GW2[1]/Erbbaurecht[1]/E7401323[1]: Es wurden Angaben zu einem Erbbauverpflichteten "
        "oder "
        "einem wirtschaftlichen Eigentümer gemacht, jedoch keine Angabe zum Erbbaurecht (Zeile 37) oder zu "
        "einem auf "
        "fremden Grund und Boden errichteten Gebäude (Zeile 38).",
        "error GW2_031 /GW2[1]/Erbbaurecht[1]/Anschr_Erbauverpflicht[1]/E7424202[1]: Ein Hausnummerzusatz "
        "kann nur "
        "zu einer Hausnummer angegeben werden.",
    };
    // GW2_1404 and GW2_1504 report the same field, and the text of the second begins with the
    // whole text of the first, so the id at the front is what tells them apart quickly. GW2_1031
    // stands on the field that GW2_034 reports as an error: the declared type is a single-family
    // house, which clashes with the further areas and also does not fit more than one dwelling.
    const std::vector<std::string> hints{
        "hint GW2_1404 /GW2[1]/Ang_Wohn[1]/Garagen[1]/Befreiung[1]/E7421003[1]: " + kBeneficiary,
        "hint GW2_1031 /GW2[1]/Ang_Grundstuecksart[1]/E7401322[1]: Es wurde als Art des Grundstücks ein "
        "Einfamilienhaus angegeben. Dieses besteht im Normalfall aus genau einer Wohnung. Sie haben "
        "insgesamt bei "
        "den Angaben zu Wohnungen aber mehr als eine Wohnung erklärt. Bitte prüfen Sie Ihre Angaben.",
        "hint GW2_1101 /GW2[1]/Ang_Wohn[3]/Ang_Durchschn[1]/Wohn_unter60[1]/E7403131[1]: Beim Gebäude mit "
        "der "
        "laufenden Nummer 3 wurden keine Wohnungen/Wohnräume und keine Wohnflächen erklärt. Bitte ergänzen "
        "Sie die "
        "Angaben.",
        "hint GW2_1504 /GW2[1]/Ang_Wohn[1]/Garagen[1]/Befreiung[1]/E7421003[1]: " + kTypeHint,
        "hint GW2_301 /GW2[1]/Erbbaurecht[1]/Anschr_Erbauverpflicht[1]/E7423901[1]: Sie haben bei " +
            kPartyHint +
            " keine Angaben im Feld \"Vorname\" gemacht. Bei einer Person ergänzen Sie bitte den Vornamen, "
            "sofern "
            "dieser existiert.",
        "hint GW2_302 /GW2[1]/Erbbaurecht[1]/Anschr_Erbauverpflicht[1]/E7424101[1]: Bei " + kPartyHint +
            " wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie "
            "diese "
            "bitte.",
        "hint GW2_303 /GW2[1]/Erbbaurecht[1]/Anschr_Erbauverpflicht[1]/E7424201[1]: Bei " + kPartyHint +
            " wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, "
            "ergänzen Sie "
            "diese bitte.",
    };
    // The findings are joined before a result line is added, because the result line may occur
    // only once and at the end. With 20 errors and 7 hints the combined list has 28 lines, the
    // errors alone 21 and the hints alone 8.
    std::vector<std::string> both = errors;
    both.insert(both.end(), hints.begin(), hints.end());
    std::vector<std::string> onlyErrors = errors;
    std::vector<std::string> onlyHints = hints;
    // When errors and hints are both reported, the result is that of the errors; the hints do not
    // add a second result line.
    both.push_back(kErrors);
    onlyErrors.push_back(kErrors);
    onlyHints.push_back(kHints);
    // One row for each kind of run: the option, the exit status and the complete lines expected
    // from it.
    struct Case {
        std::string kind;
        int status;
        std::vector<std::string> lines;
    };
    // The document is the same in each row, so the status follows from what was asked for: the run
    // for hints ends with 1 and the hint result although the document also contains errors.
    for (const Case& c :
         std::vector<Case>{{"--both", 2, both}, {"--errors", 2, onlyErrors}, {"--hints", 1, onlyHints}}) {
        const gswert_test::GshostRun run = check("annex-residential.xml", c.kind);
        // Neither comparison stops the loop, so one failing kind does not hide the outcome of the
        // others. The full output is attached because the filtered lines alone would not show what
        // else was reported.
        EXPECT_EQ(run.status, c.status) << c.kind << "\n" << run.out;
        EXPECT_EQ(linesOf(run.out, annexRules()), c.lines) << c.kind << "\n" << run.out;
    }
}

// The second half of the list is about the address of the obliged party, the first about the
// buildings, and a single run covers both. Errors come before hints here too, and the result line
// closes the list.
TEST(PropertyAnnexEndToEnd, NonResidentialBuildingsAndTheObligedPartysAddress) {
    // Some inputs are meant to set off several rules. The full exemption in E7401362 gives the
    // errors GW4_009 and GW2_1203 and the hint GW2_1401. The missing gross floor area of building
    // 2 is reported by GW2_026 as missing and by GW2_047 because exemptions or concessions were
    // declared for it. The years are measured differently: GW2_022 names 1 January 2025 as its
    // limit, while GW2_023 and GW2_024 speak of past and future. Of the three address hints only
    // GW2_301 is expected, so a GW2_302 or GW2_303 would fail the comparison.
    const std::vector<std::string> lines{
        "error GW2_022 /GW2[1]/AngabenNichtwohn[1]/E7403220[1]: Sie haben eine Erklärung zur Feststellung "
        "des "
        "Grundsteuerwerts auf den 1. Januar 2025 (Bewertungsstichtag) getätigt. Das angegebene Baujahr des "
        "Gebäudes "
        "mit der laufenden Nummer 1 muss vor diesem Bewertungsstichtag liegen.",
        "error GW2_023 /GW2[1]/AngabenNichtwohn[1]/E7403222[1]: Das Jahr der Abbruchverpflichtung beim "
        "Gebäude mit "
        "der laufenden Nummer 1 liegt in der Vergangenheit.",
        "error GW4_009 /GW2[1]/Ang_Befreiung[1]/Gesamt[1]/E7401362[1]: Bei einer vollständigen "
        "Steuerbefreiung sind "
        "Angaben zur Steuerbefreiung bei den einzelnen Gebäuden nicht zulässig.",
        "error GW2_008 /GW2[1]/Ang_Grundstuecksart[1]/E7401322[1]: Es wurden sowohl Angaben zum Ertragswert, "
        "als auch "
        "zum Sachwert gemacht.",
        "error GW2_1203 /GW2[1]/Ang_Befreiung[1]/Gesamt[1]/E7401362[1]: Bei vollständig steuerbefreitem "
        "Grundbesitz "
        "sind Angaben zu teilweise steuerbefreiten Flächen des Grund und Bodens nicht zulässig.",
        "error GW2_021 /GW2[1]/AngabenNichtwohn[2]/E7403220[1]: Beim Gebäude mit der laufenden Nummer 2 "
        "fehlen die "
        "Angaben zum Baujahr des Gebäudes.",
        "error GW2_024 /GW2[1]/AngabenNichtwohn[1]/E7403221[1]: Das Jahr, in dem die Kernsanierung des "
        "Gebäudes mit "
        "der laufenden Nummer 1 abgeschlossen wurde, liegt in der Zukunft.",
        "error GW2_025 /GW2[1]/AngabenNichtwohn[1]/E7403212[1]: Beim Gebäude/Gebäudeteil mit der laufenden "
        "Nummer 1 "
        "wurde keine Gebäudeart angegeben.",
        "error GW2_026 /GW2[1]/AngabenNichtwohn[2]/E7403230[1]: Beim Gebäude/Gebäudeteil mit der laufenden "
        "Nummer 2 "
        "wurde keine Angabe zur Bruttogrundfläche gemacht.",
        "error GW2_047 /GW2[1]/AngabenNichtwohn[2]/E7403230[1]: Beim Nichtwohngrundstück zum Sachwert wurde "
        "keine "
        "Bruttogrundfläche in m² angegeben, jedoch wurden Steuerbefreiungen und/oder Steuervergünstigungen "
        "zu diesem "
        "Nichtwohngrundstück erklärt.",
        "error GW2_057 /GW2[1]/AngabenNichtwohn[1]/Befreiung[1]/E7422201[1]: Die Angaben zu "
        "Steuerbefreiungen bei "
        "Nichtwohngrundstücken zum Sachwert sind unvollständig. Es müssen die vergünstigte Fläche in m² und "
        "die "
        "Nummer der Nutzungsart angegeben werden.",
        "error GW2_067 /GW2[1]/AngabenNichtwohn[2]/Verguenstigung[1]/E7422203[1]: Die Angaben zu "
        "Steuervergünstigungen bei Nichtwohngrundstücken zum Sachwert sind unvollständig. Es müssen die "
        "vergünstigte "
        "Fläche in m² und die Nummer der Vergünstigung angegeben werden.",
        "error GW2_029 /GW2[1]/Erbbaurecht[1]/Anschr_Erbauverpflicht[1]/E7424001[1]: Bitte geben Sie den "
        "Namen "
        "beziehungsweise Firmennamen " +
            kParty + " an.",
        "error GW2_033 /GW2[1]/Erbbaurecht[1]/Anschr_Erbauverpflicht[1]/E7424303[1]: Bei der Adresse " +
            kParty + " ist der Ort anzugeben.",
        "error GW2_036 /GW2[1]/Erbbaurecht[1]/Anschr_Erbauverpflicht[1]/E7424101[1]: Bitte geben Sie nur "
        "genau eine "
        "Adresse des/der Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) Eigentümers/der "
        "(wirtschaftlichen) Eigentümerin des Gebäudes auf fremdem Grund und Boden an (entweder inländische "
        "Straßenadresse oder Großkundenadresse, inländische Postfachadresse, Auslandsadresse).",
        "error GW2_050 /GW2[1]/Erbbaurecht[1]/Anschr_Erbauverpflicht[1]/E7434401[1]: Bei der Adresse des/der "
        "Erbbauverpflichteten beziehungsweise des (wirtschaftlichen) Eigentümers/der (wirtschaftlichen) "
        "Eigentümerin "
        "des Gebäudes auf fremdem Grund und Boden wurde eine Auslandsanschrift erklärt. Bei einer "
        "Auslandsanschrift "
        "müssen die Postleitzahl (Ausland) und das Land (Ausland) angegeben werden.",
        "hint GW2_1401 /GW2[1]/Ang_Befreiung[1]/Gesamt[1]/E7401362[1]: " + kBeneficiary,
        "hint GW2_1410 /GW2[1]/AngabenNichtwohn[1]/Befreiung[1]/E7422202[1]: " + kBeneficiary,
        "hint GW2_301 /GW2[1]/Erbbaurecht[1]/Anschr_Erbauverpflicht[1]/E7423901[1]: Sie haben bei " +
            kPartyHint +
            " keine Angaben im Feld \"Vorname\" gemacht. Bei einer Person ergänzen Sie bitte den Vornamen, "
            "sofern "
            "dieser existiert.",
        kErrors,
    };
    const gswert_test::GshostRun run = check("annex-nonresidential.xml", "--both");
    // The output is attached to the status check as well, since a run that broke off early would
    // otherwise show nothing but a wrong number.
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_EQ(linesOf(run.out, annexRules()), lines) << run.out;
}

// Three small documents look at the declared type of property, each with its own short list. The
// lists are complete, so they also state which rules must stay silent.
TEST(PropertyAnnexEndToEnd, TypeAgainstTheMainForm) {
    // The exit status is not part of a row because each of these documents contains an error and
    // is expected to end with 2.
    struct Case {
        std::string document;
        std::vector<std::string> lines;
    };
    // For the missing annex the path still names GW2[1] and the type field, although the message
    // says that nothing was entered there. In the second document the type "undeveloped" clashes
    // twice, with the main form in GW2_003 and with the building data in GW2_007, and both are
    // reported on the type field. Without a type GW2_001 stands alone: the rules that compare the
    // type are not expected to report anything more.
    const std::vector<Case> cases{
        {"annex-missing.xml",
         {"error GW2_1016 /GW2[1]/Ang_Grundstuecksart[1]/E7401322[1]: Auf dem Hauptvordruck wurde als Art "
          "der "
          "wirtschaftlichen Einheit ein unbebautes beziehungsweise ein bebautes Grundstück (wirtschaftliche "
          "Einheit "
          "des Grundvermögens) erklärt. Es wurden aber keinerlei Angaben auf der Anlage Grundstück getätigt. "
          "Bitte "
          "fügen Sie der Erklärung die Anlage Grundstück hinzu und füllen Sie die erforderlichen Angaben auf "
          "der "
          "Anlage Grundstück aus.",
          kErrors}},
        {"annex-undeveloped.xml",
         {"error GW2_004 /GW2[1]/Ang_Grund[1]/Ang_Flaeche[1]/E7403010[1]: Angaben zu Fläche und "
          "Bodenrichtwert des "
          "(Teil-)Grundstücks fehlen.",
          "error GW2_003 /GW2[1]/Ang_Grundstuecksart[1]/E7401322[1]: Auf dem Hauptvordruck wurde als Art der "
          "wirtschaftlichen Einheit ein bebautes Grundstück erklärt. Auf der Anlage Grundstück wurde jedoch "
          "bei der "
          "Art des Grundstücks ein unbebautes Grundstück angegeben.",
          "error GW2_007 /GW2[1]/Ang_Grundstuecksart[1]/E7401322[1]: Die Grundstücksart \"Unbebautes "
          "Grundstück\" und "
          "\"Angaben zu Gebäuden\" schließen sich aus.",
          kErrors}},
        {"annex-without-type.xml",
         {"error GW2_001 /GW2[1]/Ang_Grundstuecksart[1]/E7401322[1]: Die Grundstücksart wurde nicht "
          "angegeben.",
          kErrors}},
    };
    for (const Case& c : cases) {
        // Hints are requested as well although none is expected, so a hint of this annex appearing
        // in one of these documents fails the comparison too.
        const gswert_test::GshostRun run = check(c.document, "--both");
        EXPECT_EQ(run.status, 2) << c.document << "\n" << run.out;
        EXPECT_EQ(linesOf(run.out, annexRules()), c.lines) << c.document << "\n" << run.out;
    }
}

// This document exercises the plausibility rules on areas and years, and shows how one exemption
// number can lead to a general hint and to a more specific one on the same field.
TEST(PropertyAnnexEndToEnd, ExemptionsConcessionsAndAreas) {
    // The expected text of GW2_1512, which is reported on the same field as GW2_1402. Unlike
    // kTypeHint it does not begin with kBeneficiary, so the two hints share no wording that could
    // be taken from a constant.
    const std::string fund =
        "Sie haben eine Steuerbefreiung nach § 3 Absatz 1 Satz 1 Nummer 6 GrStG für Grundbesitz der "
        "Religionsgesellschaften, die Körperschaften des öffentlichen Rechts sind, oder der jüdischen "
        "Kultusgemeinden "
        "beantragt. Die Steuerbefreiung kann nur gewährt werden, wenn der Grundbesitz am 1. Januar 1987 und "
        "zum "
        "Veranlagungszeitpunkt zu einem nach Kirchenrecht gesonderten Vermögen, insbesondere einem "
        "Stellenfonds, "
        "gehört. In den \"neuen Bundesländern\" reicht es aus, wenn der Grundbesitz zu einem Zeitpunkt vor "
        "dem 1. "
        "Januar 1987 und zum Veranlagungszeitpunkt zu diesem gesonderten Vermögen gehört. Die Erträge aus "
        "dem "
        "gesonderten Vermögen dürfen ausschließlich für die Besoldung und Versorgung der Geistlichen und "
        "Kirchendiener sowie ihrer Hinterbliebenen bestimmt sein. Bitte prüfen Sie Ihre Eintragung.";
    // Grundsteuer_6 and Grundsteuer_19 check a total area from opposite sides. Going by their
    // messages, two dwellings of 60 to under 100 m² cannot total 110 m², as they need at least
    // 120, and two dwellings under 60 m² cannot total 130 m². GW2_714 and GW2_715 are hints and
    // not errors because rounding to whole square metres can push a sum over the limit, as their
    // texts explain. The hints are not sorted by number either: GW2_1512 comes before GW2_1505, in
    // the same order of fields as GW2_1402 before GW2_1405.
    const std::vector<std::string> lines{
        "error GW4_020 /GW2[1]/Ang_Verguenstigung[1]/Gesamt[1]/E7441201[1]: Bei einer vollständigen "
        "Steuervergünstigung sind Angaben zur Steuervergünstigung bei den einzelnen Gebäuden nicht zulässig.",
        "error Grundsteuer_2 /GW2[1]/Ang_Wohn[1]/E7403115[1]: Das Jahr der Kernsanierung kann nicht vor dem "
        "Baujahr "
        "(=Zeitpunkt der erstmaligen Bezugsfertigkeit) liegen.",
        "error Grundsteuer_6 /GW2[1]/Ang_Wohn[2]/Ang_Durchschn[1]/Wohn_60bis100[1]/E7403142[1]: Bei den "
        "Angaben zu "
        "Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m² ist die angegebene gesamte Wohnfläche "
        "niedriger "
        "als die Summe der Wohnflächen der einzelnen Wohnungen.",
        "error Grundsteuer_19 /GW2[1]/Ang_Wohn[1]/Ang_Durchschn[1]/Wohn_unter60[1]/E7403132[1]: Bei den "
        "Angaben zu "
        "Wohnungen mit einer Wohnfläche bis unter 60 m² ist die angegebene gesamte Wohnfläche höher als die "
        "Maximalsumme der Wohnflächen der einzelnen Wohnungen.",
        "error GW2_073 /GW2[1]/Ang_Wohn[2]/Weitere_Nutzflaechen[1]/Sum[1]/E7423162[1]: Die Summe der "
        "Nutzflächen, die "
        "keine Wohnflächen sind, stimmt nicht mit der sich rechnerisch ergebenden Summe der einzelnen "
        "Nutzflächen "
        "überein.",
        "hint GW2_1402 /GW2[1]/Ang_Befreiung[1]/Nicht_abgrenzbar[1]/E7441101[1]: " + kBeneficiary,
        "hint GW2_1405 /GW2[1]/Ang_Wohn[1]/Ang_Durchschn[1]/Wohn_unter60[1]/Befreiung[1]/E7421103[1]: " +
            kBeneficiary,
        "hint GW2_1512 /GW2[1]/Ang_Befreiung[1]/Nicht_abgrenzbar[1]/E7441101[1]: " + fund,
        "hint GW2_1505 /GW2[1]/Ang_Wohn[1]/Ang_Durchschn[1]/Wohn_unter60[1]/Befreiung[1]/E7421103[1]: " +
            kTypeHint,
        "hint GW2_714 /GW2[1]/Ang_Wohn[2]/Ang_Durchschn[1]/Weitere_Wohn[1]/E7403122[1]: Bei den weiteren "
        "Wohnräumen "
        "übersteigt die Summe der steuerfreien und der vergünstigten Flächen die gesamte Wohnfläche. Bitte "
        "prüfen Sie "
        "Ihre Angaben. Sofern die Summe der steuerfreien und der vergünstigten Flächen ausschließlich "
        "aufgrund von "
        "Rundungen auf volle Quadratmeter bei den steuerfreien/vergünstigten Flächen die gesamte Wohnfläche "
        "übersteigt, kann dieser Hinweis ignoriert werden.",
        "hint GW2_715 /GW2[1]/Ang_Wohn[2]/Weitere_Nutzflaechen[1]/Weitere_Nutzfl[1]/Einz[1]/E7421504[1]: Bei "
        "den "
        "weiteren Nutzflächen, die keine Wohnflächen sind, übersteigt die Summe der begünstigten und der "
        "vergünstigten "
        "Flächen die Nutzfläche (Lage der Räume: $#1$; Nutzung: Büro). Bitte prüfen Sie Ihre Angaben. Sofern "
        "die "
        "Summe der begünstigten und der vergünstigten Flächen ausschließlich aufgrund von Rundungen auf "
        "volle "
        "Quadratmeter bei den begünstigen/vergünstigten Flächen die Nutzfläche übersteigt, kann dieser "
        "Hinweis "
        "ignoriert werden.",
        kErrors,
    };
    const gswert_test::GshostRun run = check("annex-exemptions.xml", "--both");
    // The 5 errors decide the status; the 6 hints in the same report do not change it.
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_EQ(linesOf(run.out, annexRules()), lines) << run.out;
}

// The land is undeveloped both on the main form and on the annex, which is why the two hints about
// the concession appear together. If only one of the two places said so, one of them would be
// expected to drop out.
TEST(PropertyAnnexEndToEnd, MonumentAndConcessionOnUndevelopedLand) {
    // The common opening of GW2_1601 and GW2_1602. It ends with a space because the sentence that
    // tells the two hints apart is appended directly.
    const std::string given =
        "Sie haben auf der Anlage Grundstück bei den Angaben zu Grundsteuervergünstigungen erklärt, dass für "
        "den "
        "gesamten Grundbesitz die Voraussetzungen für eine Ermäßigung der Steuermesszahl vorliegen und haben "
        "dazu die "
        "Art der Vergünstigung angegeben. ";
    // GW2_1601 refers to the kind of economic unit on the main form and GW2_1602 to the type of
    // property on the annex, and both point at the same concession field. GW2_700 concerns the
    // monument entry in E7421365, a neighbouring field, and is an error; it alone turns the result
    // from hints into errors.
    const std::vector<std::string> lines{
        "error GW2_700 /GW2[1]/Ang_Verguenstigung[1]/Gesamt[1]/E7421365[1]: Auf einem unbebauten Grundstück "
        "kann sich "
        "kein Gebäude, das ein Baudenkmal im Sinne des jeweiligen Landesdenkmalschutzgesetzes ist, befinden. "
        "Bitte "
        "prüfen Sie Ihre Eingaben.",
        "hint GW2_1601 /GW2[1]/Ang_Verguenstigung[1]/Gesamt[1]/E7441201[1]: " + given +
            "Laut den auf dem Hauptvordruck zur Art der wirtschaftlichen Einheit vorgenommenen Eintragungen "
            "handelt es "
            "sich jedoch um ein unbebautes Grundstück. Für unbebaute Grundstücke können die Ermäßigungen der "
            "Steuermesszahl nach § 15 Absatz 2, 3 oder 4 GrStG nicht gewährt werden. Bitte prüfen Sie Ihre "
            "Angaben.",
        "hint GW2_1602 /GW2[1]/Ang_Verguenstigung[1]/Gesamt[1]/E7441201[1]: " + given +
            "Laut der auf der Anlage Grundstück getätigten Angabe zur Art des Grundstücks handelt es sich "
            "jedoch um ein "
            "unbebautes Grundstück. Für unbebaute Grundstücke können die Ermäßigungen der Steuermesszahl "
            "nach § 15 "
            "Absatz 2, 3 oder 4 GrStG nicht gewährt werden. Bitte prüfen Sie Ihre Angaben.",
        kErrors,
    };
    const gswert_test::GshostRun run = check("annex-monument.xml", "--both");
    EXPECT_EQ(run.status, 2) << run.out;
    // The comparison covers the number of lines, their order and their wording, including paths
    // and umlauts, so a changed message text in a rule has to be changed here in the same step.
    EXPECT_EQ(linesOf(run.out, annexRules()), lines) << run.out;
}

}  // namespace

}  // namespace NUBO_TU
