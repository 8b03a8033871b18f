/*
 * Sends single values through the formal check, which tests each against the format of its field
 * before any rule judges the content. The helper takes the complete notice, changes one value and
 * returns the errors, so a finding can be traced to that one change. The cases go through number,
 * postcode, tick and year fields, mostly as an accepted value beside a refused one, and the last
 * test covers attachment content. Expected texts are compared in full.
 */
#include "NoticeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteueraendazbw_2::test;
using nubo::forms::test::with;

const std::string kFlur = "/Aenderungsanzeige/Lage/Gemarkung_Flurstueck/Flur";
// The form in which messages name a field, with an occurrence number at each level, while the
// finding's own address uses the plain path and an index list.
const std::string kFlurPath = "$/Aenderungsanzeige[1]/Lage[1]/Gemarkung_Flurstueck[1]/Flur[1]$";
const std::string kPlz = "/Aenderungsanzeige/Lage/Plz";
const std::string kRealProperty = "/Aenderungsanzeige/Aenderungsart/Aenderung_Vermoegensart/Grundvermoegen";
const std::string kDivision = "/Aenderungsanzeige/Aenderungsart/Erstmalige_Feststellung/Teilung";
const std::string kDay = "/Aenderungsanzeige/Aenderungsstichtag";
const std::string kDayPath = "$/Aenderungsanzeige[1]/Aenderungsstichtag[1]$";

// The complete notice with one value changed, through the formal check: its formal errors.
std::vector<std::string> formalErrors(const Value& change) {
    // Rule kind 0 asks for errors only, no logger is passed, and the last argument switches the
    // formal check on.
    return check(with(completeNotice(), {change}), 0, nullptr, true);
}

TEST(GrundsteueraendazbwFormalCheck, ValuesOfTheFormats) {
    struct Case {
        Value change;
        std::vector<std::string> errors;
    };
    // The index list has one number per path level: four for Flur, three for Plz, two for the day.
    // The numbers for Flur sit on the limits: 1 and 999 pass, 0 and 1000 do not, each refused for
    // a different reason. A postcode may begin with one zero, as 01234, but not with two, as
    // 00123. For the year, a wrong shape and a year before 1900 give different errors.
    const std::vector<Case> cases{
        {{kFlur, {1, 1, 1, 1}, "1"}, {}},
        {{kFlur, {1, 1, 1, 1}, "999"}, {}},
        {{kFlur, {1, 1, 1, 1}, "0"},
         {"E zahlIstNull " + kFlur + "[1,1,1,1]: Feld '" + kFlurPath +
          "': Der Wert muss größer als 0 sein."}},
        {{kFlur, {1, 1, 1, 1}, "1000"},
         {"E zahlZuLang " + kFlur + "[1,1,1,1]: Das Feld '" + kFlurPath +
          "' darf höchstens 3 Stellen enthalten."}},
        {{kPlz, {1, 1, 1}, "01234"}, {}},
        {{kPlz, {1, 1, 1}, "00123"},
         {"E stringFalschesMuster " + kPlz +
          "[1,1,1]: Das Feld '$/Aenderungsanzeige[1]/Lage[1]/Plz[1]$' muss eine "
          "gültige fünfstellige deutsche Postleitzahl sein. Es sind nur die Ziffern (0-9) für die einzelnen "
          "Stellen der Postleitzahl erlaubt."}},
        // The kinds of change take "1" or "X", each its own.
        {{kRealProperty, {1, 1, 1, 1}, "1"}, {}},
        {{kRealProperty, {1, 1, 1, 1}, "X"},
         {"E feldJaFalsch " + kRealProperty +
          "[1,1,1,1]: '$/Aenderungsanzeige[1]/Aenderungsart[1]/"
          "Aenderung_Vermoegensart[1]/Grundvermoegen[1]$': Unzulässiges Zeichen: Es darf nur '1' (für Ja) "
          "eingetragen werden."}},
        {{kDivision, {1, 1, 1, 1}, "X"}, {}},
        {{kDivision, {1, 1, 1, 1}, "1"},
         {"E feldJaFalsch " + kDivision +
          "[1,1,1,1]: '$/Aenderungsanzeige[1]/Aenderungsart[1]/"
          "Erstmalige_Feststellung[1]/Teilung[1]$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) "
          "eingetragen "
          "werden."}},
        // The year of the change, not a date.
        {{kDay, {1, 1}, "01.01.2025"},
         {"E datumFormatFalsch " + kDay + "[1,1]: '" + kDayPath +
          "': Bitte geben Sie ein gültiges Datum JJJJ ein."}},
        {{kDay, {1, 1}, "1899"},
         {"E datumFalsch " + kDay + "[1,1]: '" + kDayPath +
          "': Bitte geben Sie ein gültiges Datum JJJJ ein. Es sind nur Daten ab dem 01.01.1900 erlaubt."}},
    };
    // Path and text name the failing case, as several cases share a field.
    for (const Case& c : cases)
        EXPECT_EQ(formalErrors(c.change), c.errors) << c.change.path << " " << c.change.text;
}

// The content of an attachment is checked as "X", never measured: a text far longer than its format allows
// passes.
TEST(GrundsteueraendazbwFormalCheck, AttachmentContentIsNotMeasured) {
    // An empty result is expected for 5000 characters; a length error here would mean that the
    // content itself had reached the check.
    EXPECT_EQ(formalErrors({"/Anhaenge/Anhaenge/Anhang/Dateiinhalt", {1, 1, 1, 1}, std::string(5000, 'Q')}),
              std::vector<std::string>{});
}

}  // namespace

}  // namespace NUBO_TU
