/*
 * Feeds single values, or small sets of them, to the form's formal check and compares the errors
 * it reports. Each case pairs a map of payload paths and values with the expected messages, and an
 * empty list means that the input is accepted. A message consists of the path, the error name and
 * the text, joined by colons, with the placeholder '$F$' still unreplaced. The path constants
 * serve both sides of a case, so input and expected message cannot drift apart.
 */
#include "HhTestSupport.h"

#include "frame/tests/FormalCheckCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerhh_2::test::Declaration;

using Values = nubo::forms::test::FormalValues;

const std::string kShare = "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/E7423517";
const std::string kDistrict = "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/E7423511";
const std::string kStreet = "/GW1/Lage/E7401124";
const std::string kRate = "/GW2/Herrichtung_Beguenstigt/E7441701";
// This and kParcel end in a slash because element names are appended to them; the constants above
// are complete field paths.
const std::string kMunicipality = "/GW3/Ang_Grundsteuerwert/Ang_Gemeinde/";
const std::string kParcel = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/";
// Must stay below kMunicipality: these strings are initialized in the order they are written, and
// this one reads the other.
const std::string kState = kMunicipality + "Bundesland_GW3";
const std::string kStateText =
    "stringFalschesMuster: Das angegebene Bundesland beziehungsweise Bundeslandkürzel ist "
    "unstimmig.";

// A parcel of the agriculture annex, in a row of the shipped municipality table or not.
Values parcel(const std::string& state, const std::string& municipality, const std::string& district,
              const std::string& number) {
    // The key field FlurstueckNr is fixed at "1"; the other four values vary by case. The
    // municipality goes to E7402118, the district to E7402119 and its number to E7402111.
    return {{kState, state},
            {kMunicipality + "E7402118", municipality},
            {kParcel + "FlurstueckNr", "1"},
            {kParcel + "E7402119", district},
            {kParcel + "E7402111", number}};
}

TEST(GrundsteuerHHFormalCheck, ValuesOfTheFormats) {
    // Most groups set an accepted value beside a refused one. The share may have six digits before
    // the comma and five after it, but must not be 0; "hh" fails where "HH" passes; a tab in the
    // street fails while umlauts, ß and € pass. "Altona Nord" without its hyphen is unknown, and
    // together with "Hamburg-Altona" it yields two errors, the municipality's first.
    const std::vector<nubo::forms::test::FormalCase> cases{
        {{{kShare, "0"}}, {kShare + ": zahlIstNull: Feld '$F$': Der Wert muss größer als 0 sein."}},
        {{{kShare, "1,00000"}}, {}},
        {{{kShare, "123456,12345"}}, {}},
        {{{kRate, "1"}}, {}},
        {{{kRate, "100"}}, {}},
        {{{"/Vorsatz/Vorgang", "02"}},
         {"/Vorsatz/Vorgang: stringFalschesMuster: Bei der Datenart 'Grundsteuerwert' ist im Feld '$F$' nur "
          "der Wert \"01\" zulässig."}},
        {{{"/Vorsatz/Unterfallart", "89"}},
         {"/Vorsatz/Unterfallart: stringFalschesMuster: Bei der Datenart 'Grundsteuerwert' ist die "
          "Unterfallart \"88\" im Feld '$F$' anzugeben."}},
        {{{"/Vorsatz/Unterfallart", "88"}}, {}},
        {{{"/Vorsatz/OrdNrArt", "S"}}, {}},
        {{{"/Vorsatz/OrdNrArt", "A"}}, {}},
        {{{"/Vorsatz/Rueckuebermittlung/ArtRueckuebermittlung", "PK"}}, {}},
        {{{kStreet, "Rhein\tstraße"}},
         {kStreet +
          ": ZeichenNichtImZeichensatz: Das Feld '$F$' enthält ein oder mehrere ungültige Zeichen."}},
        {{{kStreet, "Ährenweg ß 5 €"}}, {}},
        {{{kState, "hh"}}, {kState + ": " + kStateText}},
        {{{kState, "HH"}}, {}},
        {parcel("HH", "Hamburg", "Altona-Nord", "020213"), {}},
        {parcel("HH", "Hamburg", "Öjendorf", "020116"), {}},
        // The formal check takes every value of the table's column; a value that no row holds is refused.
        {parcel("HH", "Hamburg", "Ellerbek", "010125"), {}},
        {parcel("HH", "Hamburg", "Altona-Nord", "020299"),
         {kParcel + "E7402111: stringFalschesMuster: Die Gemarkungsnummer ist nicht bekannt."}},
        // T2 (the property annex's district) ends without a full stop, T3 (the agriculture annex's) with one.
        {parcel("HH", "Hamburg-Altona", "Altona Nord", "020213"),
         {kMunicipality + "E7402118: stringFalschesMuster: Der Gemeindename ist nicht bekannt.",
          kParcel + "E7402119: stringFalschesMuster: Die Gemarkung ist nicht bekannt."}},
        {{{"/GW2/Ang_Grund/Aufstellung/Ang_Gemeinde/E7423510", "Hamburg"}, {kDistrict, "Altona Nord"}},
         {kDistrict + ": stringFalschesMuster: Die Gemarkung ist nicht bekannt"}},
    };
    // Declaration ties the shared helper to this form's validator and meta instance.
    nubo::forms::test::expectFormalErrors<Declaration>(cases);
}

}  // namespace

}  // namespace NUBO_TU
