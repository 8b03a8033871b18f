#include "NiTestSupport.h"

#include "frame/tests/FormalCheckCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerni_2::test::Declaration;

const std::string kStreet = "/GW1/Lage/E7401124";
const std::string kOwner = "/GW1/Eigentuemer/";
const std::string kPercent = "/GW2/Herrichtung_Beguenstigt/E7441701";
const std::string kState = "/GW3/Ang_Grundsteuerwert/Ang_Gemeinde/Bundesland_GW3";
const std::string kSheet = "/GW1/Lage/Einz/E7403512";
const std::string kNotAllowed =
    "ZeichenNichtImZeichensatz: Das Feld '$F$' enthält ein oder mehrere ungültige Zeichen.";
const std::string kSalutation =
    "stringFalschesMuster: Beim Anredeschlüssel wurde ein ungültiger Wert angegeben.";
const std::string kZero = "zahlIstNull: Feld '$F$': Der Wert muss größer als 0 sein.";

TEST(GrundsteuerNIFormalCheck, ValuesOfTheFormats) {
    const std::vector<nubo::forms::test::FormalValueCase> cases{
        {kStreet, {1, 1, 1}, std::string(25, 'a'), ""},
        {kStreet,
         {1, 1, 1},
         std::string(26, 'a'),
         "stringZuLang: Das Feld '$F$' darf höchstens 25 Zeichen enthalten."},
        {"/GW1/Lage/E7401125",
         {1, 1, 1},
         "12a",
         "stringFalschesMuster: Das Feld '$F$' darf nur Ziffern enthalten."},
        {"/GW1/Lage/E7401125", {1, 1, 1}, "12", ""},
        {"/GW1/Lage/E7401121",
         {1, 1, 1},
         "3012",
         "stringZuKurz: Das Feld '$F$' muss mindestens 5 Zeichen enthalten."},
        {"/GW1/Lage/E7401121", {1, 1, 1}, "30120", ""},
        {kSheet, {1, 1, 1, 1}, "12345A", ""},
        {kSheet, {1, 1, 1, 1}, "1234567", "stringFalschesMuster: Ungültiges Format für das Grundbuchblatt."},
        {kSheet, {1, 1, 1, 1}, "12-3", "stringFalschesMuster: Ungültiges Format für das Grundbuchblatt."},
        {"/GW1/Lage/Einz/E7403313", {1, 1, 1, 1}, "0", ""},
        {kOwner + "Beteiligter", {1, 1, 1}, "0", kZero},
        {kOwner + "Beteiligter",
         {1, 1, 1},
         "01",
         "zahlHatFuehrendeNullen: Feld '$F$': Der Wert darf keine führenden Nullen enthalten."},
        {kOwner + "Beteiligter",
         {1, 1, 1},
         "-1",
         "zahlMitVorzeichen: Feld '$F$': Der Wert darf kein Vorzeichen enthalten."},
        {kPercent, {1, 1, 1}, "0", kZero},
        {kPercent, {1, 1, 1}, "1", ""},
        {kPercent, {1, 1, 1}, "100", ""},
        {kPercent,
         {1, 1, 1},
         "101",
         "zahlZuGross: Der Wert des Feldes '$F$' darf nicht größer als 100 sein."},
        {kState,
         {1, 1, 1, 1},
         "XX",
         "stringFalschesMuster: Das angegebene Bundesland beziehungsweise Bundeslandkürzel ist unstimmig."},
        {kState, {1, 1, 1, 1}, "NI", ""},
        {"/Vorsatz/Rueckuebermittlung/ArtRueckuebermittlung",
         {1, 1, 1},
         "INTERNETXY",
         "stringFalschesMuster: Bei der Art der Benachrichtigung über zur Abholung bereitstehende "
         "Bescheiddaten ist "
         "aktuell nur der Wert \"INTERNET\" zulässig."},
        {"/Vorsatz/Rueckuebermittlung/ArtRueckuebermittlung", {1, 1, 1}, "INTERNET", ""},
        {kStreet, {1, 1, 1}, "Haupt\tstraße", kNotAllowed},
        {kStreet, {1, 1, 1}, "Haupt\u00ADstraße", kNotAllowed},
        {kStreet, {1, 1, 1}, "\u00A9 Straße", kNotAllowed},
        {kStreet, {1, 1, 1}, "Ährenweg ß 5 €", ""},
        {kOwner + "E7404510", {1, 1, 1}, "04", kSalutation},
        {kOwner + "E7404510", {1, 1, 1}, "02", ""},
        {"/GW1/Eigentumsverh/E7401340",
         {1, 1, 1},
         "10",
         "stringFalschesMuster: Bei den Eigentumsverhältnissen wurde ein ungültiger Wert angegeben."},
        {"/GW1/Eigentumsverh/E7401340", {1, 1, 1}, "0", ""},
        {"/GW3/Ang_Befreiung/Gesamt/E7431362",
         {1, 1, 1, 1},
         "06",
         "stringFalschesMuster: Bei der Nummer der Steuerbefreiung wurde ein ungültiger Wert angegeben."},
        {"/GW3/Ang_Befreiung/Gesamt/E7431362", {1, 1, 1, 1}, "6", ""},
        {kOwner + "E7404530",
         {1, 1, 1},
         "000",
         "stringFalschesMuster: Der im Feld '$F$' eingegebene Staatenschlüssel ist ungültig."},
        {kOwner + "E7404530", {1, 1, 1}, "001", ""},
        // The codes whose display texts differ from the exemption list of the whole property are codes of the
        // list.
        {"/GW2/Ang_Befreiung/Nicht_abgrenzbar/E7441101", {1, 1, 1, 1}, "15", ""},
        {"/GW2/Ang_Befreiung/Nicht_abgrenzbar/E7441101", {1, 1, 1, 1}, "06", ""},
    };
    // The values' own formal errors; a lone value of an owner also lacks the owner's key field, which the
    // occurrence rules report.
    nubo::forms::test::expectFormalError<Declaration>(cases, {});
}

}  // namespace

}  // namespace NUBO_TU
