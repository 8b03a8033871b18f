// Header and occurrence rules end to end: transfer documents through gshost and the gswert plug-in, per rule
// kind. The recipient tax office is copied into the header from the data block's recipient.

#include <gtest/gtest.h>

#include "GshostRun.h"

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

const std::string kErrors = "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER";
const std::string kHints = "result: 610001003 NUBO_GLOBAL_HINWEISE";
const std::string kOk = "result: 0 NUBO_OK";

using Case = gswert_test::CheckCase;
const auto runCases = gswert_test::expectCheckCases;

std::string at(const std::string& document, const std::string& kind) {
    return gswert_test::testDocument(document) + " " + kind;
}

// The sender's name missing, an identification number, the kind "A" with a tax number only, the period 2021
// and a collection key without the wish for electronic collection.
TEST(HeaderRulesEndToEnd, HeaderErrors) {
    const std::vector<std::string> errors{
        "error 10100 /Vorsatz[1]/AbsName[1]: Der Absendername muss im Feld $/Vorsatz[1]/AbsName[1]$ "
        "angegeben "
        "werden.",
        "error 10079 /Vorsatz[1]/ID[1]: Die Angabe einer Identifikationsnummer der steuerpflichtigen Person "
        "/ Ehemann "
        "/ Person A im Feld $/Vorsatz[1]/ID[1]$ ist derzeit nur bei der Einkommensteuererklärung für "
        "unbeschränkt "
        "Steuerpflichtige ab dem Veranlagungszeitraum 2007 und bei der Einkommensteuererklärung für "
        "beschränkt "
        "Steuerpflichtige ab dem Veranlagungszeitraum 2011 erlaubt.",
        "error 109000006 /Vorsatz[1]/Aktenzeichen[1]: Es wurde im Feld $/Vorsatz[1]/OrdNrArt[1]$ angegeben, "
        "dass "
        "die Steuererklärung mit einem Aktenzeichen abgegeben wird. Dieses Aktenzeichen ist im Feld "
        "$/Vorsatz[1]/Aktenzeichen[1]$ zu erklären.",
        "error 109000008 /Vorsatz[1]/StNr[1]: Es wurde im Feld $/Vorsatz[1]/OrdNrArt[1]$ angegeben, dass die "
        "Steuererklärung mit einem Aktenzeichen abgegeben wird. Im Feld $/Vorsatz[1]/StNr[1]$ wurde jedoch "
        "eine "
        "Steuernummer erklärt. Die Abgabe der Datenart Grundsteuerwert kann nicht gleichzeitig für eine "
        "Steuernummer und ein Aktenzeichen erfolgen.",
        "error Grundsteuer_23 /Vorsatz[1]/Zeitraum[1]: Von diesem Programmmodul werden bei der "
        "elektronischen "
        "Grundsteuer aktuell nur die Zeiträume 2022 bis einschließlich 2028 unterstützt.",
        "error 10437 /Vorsatz[1]/Rueckuebermittlung[1]/Bescheid[1]: Es wurde im Feld "
        "$/Vorsatz[1]/Rueckuebermittlung[1]/Bescheid[1]$ angegeben, dass die Bereitstellung des Bescheids "
        "zur "
        "elektronischen Abholung nicht gewünscht wird. Daher dürfen auch keine Angaben zum Schlüssel für die "
        "Bescheidabholung und zur Adresse für die Benachrichtigung über zur Abholung bereitstehende "
        "Bescheide "
        "gemacht werden.",
        kErrors};
    const std::set<std::string> ids{"10100",          "10079", "109000006",      "109000008",
                                    "Grundsteuer_23", "10437", "Grundsteuer_14", "Grundsteuer_61"};
    runCases({{at("header-errors.xml", "--errors"), 2, errors},
              {at("header-errors.xml", "--both"), 2, errors},
              {at("header-errors.xml", "--hints"), 0, {kOk}}},
             ids);
}

// A Bavarian office in the federal form, under one of its tax numbers: the recipient check lets it pass (it
// asks only whether the office exists), the header rules report the state.
TEST(HeaderRulesEndToEnd, RecipientOutsideTheStatesOfTheForm) {
    const std::vector<std::string> errors{
        "error Grundsteuer_15 /Vorsatz[1]/OrdNrArt[1]: Die Angabe der Steuernummer bei der Erklärung zur "
        "Feststellung "
        "des Grundsteuerwerts ist nur in den Bundesländern Berlin, Bremen und Schleswig-Holstein zulässig. "
        "Für die "
        "Bundesländer Brandenburg, Mecklenburg-Vorpommern, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, "
        "Sachsen, "
        "Sachsen-Anhalt und Thüringen ist stattdessen ein Aktenzeichen als Ordnungsbegriff zu verwenden.",
        "error Grundsteuer_31 /Vorsatz[1]/Bundesfinanzamtsnummer[1]: Das aktuelle Programmmodul "
        "\"Grundsteuerwert\" "
        "unterstützt die Abgabe der Erklärung zur Feststellung des Grundsteuerwerts ausschließlich in den "
        "Bundesländern Berlin, Brandenburg, Bremen, Mecklenburg-Vorpommern, Nordrhein-Westfalen, "
        "Rheinland-Pfalz, "
        "Saarland, Sachsen, Sachsen-Anhalt, Schleswig-Holstein und Thüringen. Für die Bundesländer "
        "Baden-Württemberg, Bayern, Hamburg, Hessen sowie Niedersachsen muss das jeweilige landesspezifische "
        "Programmmodul verwendet werden. Wenden Sie sich diesbezüglich bitte an ihren Softwarehersteller.",
        kErrors};
    const std::set<std::string> ids{"Grundsteuer_15", "Grundsteuer_31", "Grundsteuer_43", "Grundsteuer_61"};
    runCases({{at("header-bavaria.xml", "--errors"), 2, errors},
              {at("header-bavaria.xml", "--both"), 2, errors},
              {at("header-bavaria.xml", "--hints"), 0, {kOk}}},
             ids);
}

// "S" with a tax number of another Berlin office: the recipient check records host message 10010 and the
// block goes on to the rules, which report the number at the header.
TEST(HeaderRulesEndToEnd, TaxNumberOfAnotherOffice) {
    const std::string finding =
        "error Grundsteuer_43 /Vorsatz[1]/StNr[1]: Die angegebene Steuernummer gehört nicht zum als "
        "Empfänger der "
        "Erklärung zur Feststellung des Grundsteuerwerts angegebenen Berliner Finanzamt mit der "
        "Finanzamtsnummer "
        "1121. Bitte prüfen Sie ihre Eingabe.";
    const std::string message = "message 10010 ticket GW-0303";
    const std::set<std::string> ids{"Grundsteuer_43", "10010"};
    runCases({{at("header-other-office.xml", "--errors"), 2, {finding, message, kErrors}},
              {at("header-other-office.xml", "--both"), 2, {finding, message, kErrors}},
              {at("header-other-office.xml", "--hints"), 2, {message, kErrors}}},
             ids);
}

// Owners 1, 2 and 1: both owners of the repeated key get the formal error, under the rule kinds that report
// formal errors.
TEST(HeaderRulesEndToEnd, RepeatedOwnerKey) {
    const std::vector<std::string> errors{
        "error uniqueIndex /GW1[1]/Eigentuemer[1]/Beteiligter[1]: '$/GW1[1]/Eigentuemer[1]/Beteiligter[1]$': "
        "Die "
        "Werte des Feldes müssen eindeutig sein.",
        "error uniqueIndex /GW1[1]/Eigentuemer[3]/Beteiligter[1]: '$/GW1[1]/Eigentuemer[3]/Beteiligter[1]$': "
        "Die "
        "Werte des Feldes müssen eindeutig sein.",
        kErrors};
    const std::set<std::string> ids{"uniqueIndex", "mandatoryField", "solitaryIndex"};
    runCases({{at("owners-repeated-key.xml", "--errors"), 2, errors},
              {at("owners-repeated-key.xml", "--both"), 2, errors},
              {at("owners-repeated-key.xml", "--hints"), 1, {kHints}}},
             ids);
}

}  // namespace

}  // namespace NUBO_TU
