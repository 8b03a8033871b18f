/*
 * Runs the complete Hesse notice through the formal check with one value replaced per case and
 * compares the findings with the expected lines. The cases sit at the edges of the field formats:
 * length, line breaks, zero, code values and the tick. Each expected line holds the kind, the id
 * of the formal error, the path with its indices and the message, so a changed wording fails as
 * well as a changed format. An empty expectation means that the value passes without any finding.
 */
#include "NoticeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::test::Values;
using nubo::forms::test::with;
using nubo_grundsteueraendazhe_2::test::check;
using nubo_grundsteueraendazhe_2::test::completeNotice;

// Prefix of the field paths below; its closing slash is needed because they are appended directly.
const std::string kNotice = "/Aenderungsanzeige/";
const std::string kSheet = kNotice + "Lage/Gemarkung_Flurstueck/Grundbuchblatt";
const std::string kFlur = kNotice + "Lage/Gemarkung_Flurstueck/Flur";
const std::string kStreet = kNotice + "Anzeigepflichtige_Entitaet/Str";
const std::string kDescription = kNotice + "Aenderungsbeschreibung/Aenderungsbeschreibung_Freitext";

// The complete notice with one value changed, through the formal check: its formal findings.
struct Case {
    const char* name;
    // Each change is a path, the occurrence indices and the new value. The indices go down with
    // the nesting: a field directly in the party has three, one in Gemarkung_Flurstueck below Lage
    // has four.
    Values changes;
    // Compared as a whole and in order, so an additional finding fails the case too.
    std::vector<std::string> expected;
};

TEST(GrundsteueraendazheFormalCheck, EdgeValuesOfTheFormats) {
    // Neighbouring cases show that a limit belongs to its field: 0 passes as Flur but not as file
    // size, a line break passes in the description but not in a street, and 1 passes for
    // Empfangsbev_nach_AO while Sonstige_Aenderungen takes only X. For lengths, 12345A with six
    // characters passes and 123456A with seven does not.
    const std::vector<Case> cases{
        {"sheet of six", {{kSheet, {1, 1, 1, 1}, "12345A"}}, {}},
        {"sheet of seven",
         {{kSheet, {1, 1, 1, 1}, "123456A"}},
         {"E stringFalschesMuster /Aenderungsanzeige/Lage/Gemarkung_Flurstueck/Grundbuchblatt[1,1,1,1]: "
          "Ungültiges Format für das Grundbuchblatt."}},
        {"line break in the description", {{kDescription, {1, 1, 1}, "Anbau\neiner Garage"}}, {}},
        {"line break in a street",
         {{kStreet, {1, 1, 1}, "Rhein\nstraße"}},
         {"E stringMitNewline /Aenderungsanzeige/Anzeigepflichtige_Entitaet/Str[1,1,1]: Das Feld "
          "'$/Aenderungsanzeige[1]/Anzeigepflichtige_Entitaet[1]/Str[1]$' darf keinen Zeilenumbruch "
          "enthalten."}},
        {"state 000",
         {{kNotice + "Anzeigepflichtige_Entitaet/StaatId", {1, 1, 1}, "000"}},
         {"E stringFalschesMuster /Aenderungsanzeige/Anzeigepflichtige_Entitaet/StaatId[1,1,1]: Der im Feld "
          "'$/Aenderungsanzeige[1]/Anzeigepflichtige_Entitaet[1]/StaatId[1]$' eingegebene Staatenschlüssel "
          "ist "
          "ungültig."}},
        {"property 4",
         {{kNotice + "Anzeigepflichtige_Entitaet/Eigenschaft_Anzeigepflichtige_Entitaet", {1, 1, 1}, "4"}},
         {"E stringFalschesMuster "
          "/Aenderungsanzeige/Anzeigepflichtige_Entitaet/Eigenschaft_Anzeigepflichtige_Entitaet[1,1,1]: Das "
          "Feld "
          "'$/Aenderungsanzeige[1]/Anzeigepflichtige_Entitaet[1]/Eigenschaft_Anzeigepflichtige_Entitaet[1]$' "
          "enthält einen ungültigen Wert."}},
        {"Flur 0", {{kFlur, {1, 1, 1, 1}, "0"}}, {}},
        {"Flur of four digits",
         {{kFlur, {1, 1, 1, 1}, "1234"}},
         {"E zahlZuLang /Aenderungsanzeige/Lage/Gemarkung_Flurstueck/Flur[1,1,1,1]: Das Feld "
          "'$/Aenderungsanzeige[1]/Lage[1]/Gemarkung_Flurstueck[1]/Flur[1]$' darf höchstens 3 Stellen "
          "enthalten."}},
        {"file size 0",
         {{"/Anhaenge/Anhaenge/Anhang/Dateigroesse", {1, 1, 1, 1}, "0"}},
         {"E zahlIstNull /Anhaenge/Anhaenge/Anhang/Dateigroesse[1,1,1,1]: Feld "
          "'$/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateigroesse[1]$': Der Wert muss größer als 0 sein."}},
        {"yes as 1",
         {{kNotice + "Aenderungsart/Aenderung_Sonstiges/Sonstige_Aenderungen", {1, 1, 1, 1}, "1"}},
         {"E feldJaFalsch "
          "/Aenderungsanzeige/Aenderungsart/Aenderung_Sonstiges/Sonstige_Aenderungen[1,1,1,1]: "
          "'$/Aenderungsanzeige[1]/Aenderungsart[1]/Aenderung_Sonstiges[1]/Sonstige_Aenderungen[1]$': "
          "Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden."}},
        {"agent under the tax code with 1",
         {{kNotice + "Empfangsv/Empfangsbev_nach_AO", {1, 1, 1}, "1"}},
         {}},
        {"response key not checked",
         {{"/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung",
           {1, 1, 1, 1},
           std::string(120000, '\t')}},
         {}},
    };
    // Every case starts from a fresh complete notice, so changes do not add up. Rule kind 0 runs
    // the errors without the hints, and no logger is passed.
    for (const Case& c : cases)
        EXPECT_EQ(check(with(completeNotice(), c.changes), 0, nullptr, true), c.expected) << c.name;
}

}  // namespace

}  // namespace NUBO_TU
