/*
 * Feeds single values or small groups of values to the form's formal check and compares the errors
 * word for word. A case pairs values, addressed by their full path, with the expected errors, each
 * made of path, error id and text; an empty list means that the values are accepted. The cases are
 * plain data, and expectFormalErrors runs them on the Declaration type.
 */
#include "HeTestSupport.h"

#include "frame/tests/FormalCheckCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerhe_2::test::Declaration;

using Values = nubo::forms::test::FormalValues;

const std::string kShare = "/GW2/Ang_Grund/Gemarkungen/E7423517";
const std::string kStreet = "/GW1/Lage/E7401124";
const std::string kLandPart = "/GW2/Ang_Grund/Abgrenzbar/Einz/E7422333";
const std::string kMunicipality = "/GW3/Ang_Grundsteuerwert/Ang_Gemeinde/";
const std::string kParcel = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/";
// Built from kMunicipality, which must stay defined above it: constants of one source file are
// initialised in the order of their definition.
const std::string kState = kMunicipality + "Bundesland_GW3";
// Begins with the error id, so a case puts only the path and a colon in front.
const std::string kStateText =
    "stringFalschesMuster: Das angegebene Bundesland beziehungsweise Bundeslandkürzel ist "
    "unstimmig.";

// A parcel of the agriculture annex in Darmstadt, a row of the shipped municipality table.
Values parcel(const std::string& state, const std::string& municipality, const std::string& district,
              const std::string& number) {
    // The first two values lie in the municipality container, the others in the parcel, whose key
    // field is filled with 1 so that a case varies just the four arguments.
    return {{kState, state},
            {kMunicipality + "E7402118", municipality},
            {kParcel + "FlurstueckNr", "1"},
            {kParcel + "E7402119", district},
            {kParcel + "E7402111", number}};
}

TEST(GrundsteuerHEFormalCheck, ValuesOfTheFormats) {
    // The placeholder '$F$' is part of the expected texts as it stands. A leading blank in the
    // state yields its own error and not the one for a wrong pattern. In the last case
    // municipality and district are refused while the number 060201 passes, so one unknown value
    // does not spoil the others.
    const std::vector<nubo::forms::test::FormalCase> cases{
        {{{kShare, "0"}}, {kShare + ": zahlIstNull: Feld '$F$': Der Wert muss größer als 0 sein."}},
        {{{kShare, "1,00000"}}, {}},
        {{{kShare, "123456,12345"}}, {}},
        {{{"/Vorsatz/Vorgang", "02"}},
         {"/Vorsatz/Vorgang: stringFalschesMuster: Bei der Datenart 'Grundsteuerwert' ist im Feld '$F$' nur "
          "der "
          "Wert \"01\" zulässig."}},
        {{{"/Vorsatz/Vorgang", "01"}}, {}},
        {{{"/Vorsatz/Unterfallart", "89"}},
         {"/Vorsatz/Unterfallart: stringFalschesMuster: Bei der Datenart 'GrundsteuerHE' ist die "
          "Unterfallart "
          "\"88\" im Feld '$F$' anzugeben."}},
        {{{kStreet, "Rhein\tstraße"}},
         {kStreet +
          ": ZeichenNichtImZeichensatz: Das Feld '$F$' enthält ein oder mehrere ungültige Zeichen."}},
        {{{kStreet, "Ährenweg ß 5 €"}}, {}},
        // The land parts' exemption list has no error text of its own: the formal check's general one.
        {{{kLandPart, "16"}},
         {kLandPart + ": stringFalschesMuster: Das Feld '$F$' enthält einen ungültigen Wert."}},
        {{{kLandPart, "15"}}, {}},
        {{{"/GW2/Ang_Befreiung/Gesamt/E7401362", "16"}},
         {"/GW2/Ang_Befreiung/Gesamt/E7401362: stringFalschesMuster: Bei der Nummer der Befreiung wurde ein "
          "ungültiger Wert angegeben."}},
        {{{kState, "he"}}, {kState + ": " + kStateText}},
        {{{kState, " HE"}},
         {kState +
          ": fuehrendesBlank: Der Wert des Feldes '$F$' darf nicht mit einem Leerzeichen beginnen."}},
        {{{kState, "HE"}}, {}},
        {{{"/GW1/Lage/Gemarkungen/E7401134", "12345A"}}, {}},
        {{{"/GW1/Lage/Gemarkungen/E7401134", "1234567"}},
         {"/GW1/Lage/Gemarkungen/E7401134: stringFalschesMuster: Ungültiges Format für das Grundbuchblatt."}},
        {parcel("HE", "Darmstadt", "Darmstadt", "060201"), {}},
        // Values of the table's columns; a value the column lacks is refused.
        {parcel("HE", "Frankfurt am Main", "Bockenheim", "060101"), {}},
        {parcel("HE", "Darmstadt", "Darmstadt", "060299"),
         {kParcel + "E7402111: stringFalschesMuster: Die Gemarkungsnummer ist nicht bekannt."}},
        {parcel("HE", "Darmstädter Land", "Darmstadt-Nord", "060201"),
         {kMunicipality + "E7402118: stringFalschesMuster: Der Gemeindename ist nicht bekannt.",
          kParcel + "E7402119: stringFalschesMuster: Die Gemarkung ist nicht bekannt."}},
    };
    nubo::forms::test::expectFormalErrors<Declaration>(cases);
}

}  // namespace

}  // namespace NUBO_TU
