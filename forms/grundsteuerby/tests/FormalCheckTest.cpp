/*
 * Checks single values against the formats of their fields, without any rule between fields. Each
 * case puts one value into a declaration and names the error it should raise, and the shared
 * helper runs the whole list. Since a lone value leaves its group incomplete, errors about missing
 * company in the group are expected side effects, which is why solitaryIndex is passed along with
 * the cases.
 */
#include "ByTestSupport.h"

#include "frame/tests/FormalCheckCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerby_2::test::Declaration;

const std::string kStreet = "/GW1/Lage/E7401124";
// A group prefix with its closing slash, to which the field name is added; the neighbouring
// constants are complete field paths.
const std::string kOwner = "/GW1/Eigentuemer/";
const std::string kPercent = "/GW2/Herrichtung_Beguenstigt/E7441701";
const std::string kState = "/GW3/Ang_Grundsteuerwert/Ang_Gemeinde/Bundesland_GW3";
const std::string kSheet = "/GW1/Lage/Einz/E7403512";
const std::string kParcelShare = "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/E7423517";
// Expected texts consist of the error's name, a colon and the message. The message keeps $F$ where
// the field's name belongs, so one constant can serve several fields, as kZero does for the
// owner's number and the percentage.
const std::string kNotAllowed =
    "ZeichenNichtImZeichensatz: Das Feld '$F$' enthält ein oder mehrere ungültige Zeichen.";
const std::string kZero = "zahlIstNull: Feld '$F$': Der Wert muss größer als 0 sein.";

TEST(GrundsteuerBYFormalCheck, ValuesOfTheFormats) {
    // A case is path, indices, value and expected error, where an empty error means the value
    // passes. There is one index for each level of the path, the field included: three for
    // /GW1/Eigentuemer/Beteiligter, six for the parcel share. The values sit on both sides of a
    // limit: for the percentage 0 and 101 fail while 1 and 100 pass, and for the share six digits
    // before the comma pass while seven fail. Adding a case at a new limit needs both sides too.
    const std::vector<nubo::forms::test::FormalValueCase> cases{
        {kOwner + "Beteiligter", {1, 1, 1}, "1", ""},
        {kOwner + "Beteiligter", {1, 1, 1}, "0", kZero},
        {kOwner + "Beteiligter",
         {1, 1, 1},
         "007",
         "zahlHatFuehrendeNullen: Feld '$F$': Der Wert darf keine führenden Nullen enthalten."},
        {kOwner + "Beteiligter",
         {1, 1, 1},
         "123456",
         "zahlZuLang: Das Feld '$F$' darf höchstens 5 Stellen enthalten."},
        {kPercent, {1, 1, 1}, "0", kZero},
        {kPercent, {1, 1, 1}, "1", ""},
        {kPercent, {1, 1, 1}, "100", ""},
        {kPercent,
         {1, 1, 1},
         "101",
         "zahlZuGross: Der Wert des Feldes '$F$' darf nicht größer als 100 sein."},
        {kParcelShare, {1, 1, 1, 1, 1, 1}, "123456,12345", ""},
        {kParcelShare, {1, 1, 1, 1, 1, 1}, "12,5", ""},
        {kParcelShare,
         {1, 1, 1, 1, 1, 1},
         "1234567",
         "zahlZuvieleVorkommastellen: Feld '$F$': Der Wert darf höchstens 6 Stellen vor dem Dezimaltrenner "
         "enthalten."},
        {kSheet, {1, 1, 1, 1}, "12345A", ""},
        // Up to five digits and one letter or digit: six digits pass, seven do not.
        {kSheet, {1, 1, 1, 1}, "123456", ""},
        {kSheet, {1, 1, 1, 1}, "1234567", "stringFalschesMuster: Ungültiges Format für das Grundbuchblatt."},
        {kSheet, {1, 1, 1, 1}, "1234AB", "stringFalschesMuster: Ungültiges Format für das Grundbuchblatt."},
        {"/GW1/Lage/E7401121",
         {1, 1, 1},
         "8033A",
         "stringFalschesMuster: Ungültiges Format für inländische Postleitzahl."},
        {"/GW1/Lage/E7401121", {1, 1, 1}, "80331", ""},
        {kState,
         {1, 1, 1, 1},
         "by",
         "stringFalschesMuster: Das angegebene Bundesland beziehungsweise Bundeslandkürzel ist unstimmig."},
        {kState,
         {1, 1, 1, 1},
         "Bayern",
         "stringFalschesMuster: Das angegebene Bundesland beziehungsweise Bundeslandkürzel ist unstimmig."},
        {kState, {1, 1, 1, 1}, "BY", ""},
        {"/GW1/Eigentumsverh/E7401340",
         {1, 1, 1},
         "0 Alleineigentum einer natürlichen Person",
         "stringFalschesMuster: Bei den Eigentumsverhältnissen wurde ein ungültiger Wert angegeben."},
        {"/GW1/Eigentumsverh/E7401340", {1, 1, 1}, "9", ""},
        {"/GW2/Ermaessigung/Gesamt/E7440401", {1, 1, 1, 1}, "19", ""},
        {"/GW2/Ermaessigung/Gesamt/E7440401",
         {1, 1, 1, 1},
         "20",
         "stringFalschesMuster: Bei der Nummer der Ermäßigung wurde ein ungültiger Wert angegeben."},
        {"/Vorsatz/Vorgang",
         {1, 1},
         "02",
         "stringFalschesMuster: Bei der Datenart 'Grundsteuerwert' ist im Feld '$F$' nur der Wert \"01\" "
         "zulässig."},
        {kStreet, {1, 1, 1}, "Ährenweg ß 5 €", ""},
        {kStreet, {1, 1, 1}, "Haupt\tstraße", kNotAllowed},
        {kStreet, {1, 1, 1}, "Haupt\u201Astraße", kNotAllowed},
    };
    // The values' own formal errors; a lone value of a group with a key field also lacks the key, and a
    // lone key stands alone, which the occurrence rules report.
    nubo::forms::test::expectFormalError<Declaration>(cases, {"solitaryIndex"});
}

}  // namespace

}  // namespace NUBO_TU
