/*
 * Runs single values through the formal check of the declaration and compares the complete error
 * texts. A case pairs the fields it fills with the errors expected, and an empty error list means
 * that the value must pass. Most limits are tested from both sides, with the last accepted value
 * next to the first rejected one. The paths and the long message endings are constants because the
 * same text serves as input and as part of the expected error.
 */
#include "BwTestSupport.h"

#include "frame/tests/FormalCheckCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerbw_2::test::Declaration;

// An expected error starts with the path of its field, so these constants are used both to set the
// value and to build the message.
const std::string kLandValue = "/GW2/Ang_Grund/E7403011";
const std::string kShare = "/GW1/Gemarkungen/Gemarkung/E7410702";
const std::string kYield = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402123";
const std::string kSheet = "/GW1/Gemarkungen/Gemarkung/E7401142";
const std::string kCountry = "/GW1/Empfangsv/E7404630";
const std::string kReason = "/GW1/Ang_Feststellung/E7401311";
const std::string kBirth = "/GW1/Eigentuemer/E7404518";
const std::string kStreet = "/GW1/Lage/E7401124";
const std::string kArea = "/GW2/Ang_Grund/E7403010";
// Holds only the part after the error name. Two different errors, a wrong number of decimal places
// and a missing separator, end in this same text, and the cases put the name in front.
const std::string kMoney =
    ": Feld '$F$': Geldbeträge müssen vom Format '0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder "
    "Punkte sind nicht zulässig.";
// Unlike the money text, this one already contains the error name and follows the path directly.
const std::string kCharacters =
    ": ZeichenNichtImZeichensatz: Das Feld '$F$' enthält ein oder mehrere ungültige Zeichen.";

TEST(GrundsteuerBWFormalCheck, ValuesOfTheFormats) {
    const std::vector<nubo::forms::test::FormalCase> cases{
        // Two decimal places are required for the standard land value.
        {{{kLandValue, "1234,50"}}, {}},
        {{{kLandValue, "1234,5"}}, {kLandValue + ": zahlFalscheAnzahlNachkommastellen" + kMoney}},
        {{{kLandValue, "1234"}}, {kLandValue + ": zahlOhneDezimalTrenner" + kMoney}},
        // At most six places before and four after the separator, no zero.
        {{{kShare, "12"}}, {}},
        {{{kShare, "12,3456"}}, {}},
        {{{kShare, "12,34567"}},
         {kShare +
          ": zahlFalscheAnzahlNachkommastellen: Das Feld '$F$' muss mindestens 0 und darf höchstens 4 "
          "Nachkommastellen enthalten. Leerzeichen oder Punkte sind nicht zulässig."}},
        {{{kShare, "1234567"}},
         {kShare + ": zahlZuvieleVorkommastellen: Feld '$F$': Der Wert darf höchstens 6 Stellen vor dem "
                   "Dezimaltrenner enthalten."}},
        {{{kShare, "0"}}, {kShare + ": zahlIstNull: Feld '$F$': Der Wert muss größer als 0 sein."}},
        {{{kArea, "0"}}, {kArea + ": zahlIstNull: Feld '$F$': Der Wert muss größer als 0 sein."}},
        {{{kYield, "0"}}, {}},
        {{{kYield, "012"}},
         {kYield + ": zahlHatFuehrendeNullen: Feld '$F$': Der Wert darf keine führenden Nullen enthalten."}},
        {{{kYield, "-12"}},
         {kYield + ": zahlMitVorzeichen: Feld '$F$': Der Wert darf kein Vorzeichen enthalten."}},
        {{{kSheet, "12345A"}}, {}},
        {{{kSheet, "123456A"}},
         {kSheet + ": stringFalschesMuster: Ungültiges Format für das Grundbuchblatt."}},
        {{{kCountry, "004"}},
         {kCountry + ": stringFalschesMuster: Der im Feld '$F$' eingegebene Staatenschlüssel ist ungültig."}},
        {{{kCountry, "038"}}, {}},
        {{{kReason, "4"}}, {}},
        {{{kReason, "3"}},
         {kReason +
          ": stringFalschesMuster: Es wurde ein ungültiger Wert für den Grund der Feststellung angegeben."}},
        {{{"/Vorsatz/OrdNrArt", "A"}}, {}},
        {{{"/Vorsatz/OrdNrArt", "SA"}},
         {"/Vorsatz/OrdNrArt: stringFalschesMuster: Aktuell werden bei der Datenart Grundsteuerwert nur die "
          "Werte "
          "\"S\" für Steuernummer und \"A\" für Aktenzeichen im Feld '$F$' unterstützt."}},
        {{{"/Vorsatz/Unterfallart", "89"}},
         {"/Vorsatz/Unterfallart: stringFalschesMuster: Bei der Datenart 'Grundsteuerwert' ist die "
          "Unterfallart \"88\" im Feld '$F$' anzugeben."}},
        {{{"/Vorsatz/Vorgang", "02"}},
         {"/Vorsatz/Vorgang: stringFalschesMuster: Bei der Datenart 'Grundsteuerwert' ist im Feld '$F$' nur "
          "der Wert \"01\" zulässig."}},
        {{{"/Vorsatz/Rueckuebermittlung/ArtRueckuebermittlung", "PK"}}, {}},
        {{{kBirth, "31.12.1899"}},
         {kBirth +
          ": datumFalsch: '$F$': Bitte geben Sie ein gültiges Datum TT.MM.JJJJ ein. Es sind nur Daten ab "
          "dem 01.01.1900 erlaubt."}},
        {{{kBirth, "01.01.1900"}}, {}},
        {{{kBirth, "12.1968"}},
         {kBirth + ": datumFormatFalsch: '$F$': Bitte geben Sie ein gültiges Datum TT.MM.JJJJ ein."}},
        // The euro sign is allowed, the currency sign (164) and the tab are not.
        {{{kStreet, "K\u00f6nigstra\u00dfe 5 \u20ac"}}, {}},
        {{{kStreet, "K\u00f6nig\u00a4stra\u00dfe"}}, {kStreet + kCharacters}},
        {{{kStreet, "K\u00f6nig\tstra\u00dfe"}}, {kStreet + kCharacters}},
        {{{"/GW3/Ang_Grundsteuerwert/Ang_Gemeinde/E7402118", "Nirgendwo"}},
         {"/GW3/Ang_Grundsteuerwert/Ang_Gemeinde/E7402118: stringFalschesMuster: Der Gemeindename ist nicht "
          "bekannt."}},
    };
    nubo::forms::test::expectFormalErrors<Declaration>(cases);
}

}  // namespace

}  // namespace NUBO_TU
