/*
 * Feeds single field values to the formal check and compares the outcome with the expected error
 * text. Each case replaces one value of a notice; an empty expected text means that the value is
 * accepted.
 */
#include "NiNoticeSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace ninotice;

TEST(GrundsteueraendazniFormalCheck, ValuesOfTheFormats) {
    const std::string plz =
        "stringFalschesMuster: Das Feld '$F$' muss eine gültige fünfstellige deutsche Postleitzahl sein. Es "
        "sind nur die Ziffern (0-9) für die einzelnen Stellen der Postleitzahl erlaubt.";
    // The cases sit at the edges of each format. 012 has only three digits, so it fails for its
    // leading zero and not for its length. 1899 has the right shape but lies before 1900, whereas
    // 01.01.2025 already fails on the shape, hence two different date errors. The placeholder $F$
    // is still unreplaced in these texts.
    expectNoticeFormalErrors<Form>({
        {parcel("Flur", "0"), ""},
        {parcel("Flur", "999"), ""},
        {parcel("Flur", "1000"), "zahlZuLang: Das Feld '$F$' darf höchstens 3 Stellen enthalten."},
        {parcel("Flur", "012"),
         "zahlHatFuehrendeNullen: Feld '$F$': Der Wert darf keine führenden Nullen enthalten."},
        {parcel("Flur", "-1"), "zahlMitVorzeichen: Feld '$F$': Der Wert darf kein Vorzeichen enthalten."},
        {lage("Plz", "01234"), ""},
        {lage("Plz", "00123"), plz},
        {notice("Aenderungsstichtag", "2025"), ""},
        {notice("Aenderungsstichtag", "1899"),
         "datumFalsch: '$F$': Bitte geben Sie ein gültiges Datum JJJJ ein. Es sind nur Daten ab dem "
         "01.01.1900 "
         "erlaubt."},
        {notice("Aenderungsstichtag", "01.01.2025"),
         "datumFormatFalsch: '$F$': Bitte geben Sie ein gültiges Datum JJJJ ein."},
        {agent("AnredeId", "18"), ""},
        {agent("AnredeId", "08"),
         "stringFalschesMuster: Beim Anredeschlüssel wurde ein ungültiger Wert angegeben."},
        {person("Eigenschaft_Anzeigepflichtige_Entitaet", "4"), ""},
        {parcel("Grundbuchblatt", "12345A"), ""},
        {parcel("Grundbuchblatt", "1234567"),
         "stringFalschesMuster: Ungültiges Format für das Grundbuchblatt."},
    });
}

}  // namespace

}  // namespace NUBO_TU
