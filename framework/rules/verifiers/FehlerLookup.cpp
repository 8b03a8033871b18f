/*
 * Holds the catalogue of German error texts and answers lookups by error id or by error key and
 * id. At the first lookup with a nonzero id, the catalogue is written out as one JSON document,
 * parsed back, checked for duplicates and completeness, and stored in two maps with the
 * placeholders translated. The runtime map goes from id to text; the other goes from error key to
 * a map of ids. The load runs under a once flag, and after it succeeds the lookups only read the
 * maps.
 */
#include "rules/verifiers/FehlerLookup.h"

#include <boost/optional.hpp>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/thread/once.hpp>

#include <locale>
#include <sstream>
#include <stdexcept>

namespace quarinrules_54_0 {

// Creating this object loads nothing: the getters read the maps of this file, which stay empty
// until a lookup with a nonzero id asks for them.
const DefaultFehlerLookup defaultFehlerLookup;

namespace {

using F = IFeldtypVordefiniertFehlerIds;

// Decides under which JSON name an entry's id is written, and through that name which of the two
// maps the loader puts its text into: Runtime entries are found by id alone, Vordefiniert entries
// by error key and id.
enum class IdArt { Runtime, Vordefiniert };

// One error of the catalogue. It holds plain pointers to string literals, so nothing is owned or
// freed, and a new error is added as one more line of EINTRAEGE. A further Runtime line also
// changes the number of entries that loadFehlertabelle insists on.
struct Eintrag {
    IdArt art;
    // Runtime ids must be unique in the whole catalogue. Vordefiniert ids must be unique only
    // within their error key, which is why ERRORKEY_VERWENDET_KEINE_FEHLERIDS can appear on
    // several lines, each with another key.
    int32_t id;
    // The loader does not read the family; it is there for readers of the JSON text, where null is
    // written without quotes.
    const char* fieldtype;  // null: no family
    // For Vordefiniert entries this is the outer map key that getFehlertext searches. Runtime
    // entries carry it for information, and it may be empty there, but a null pointer is not
    // allowed because writeJsonText reads through it.
    const char* errorKey;
    const char* description;
    // The text with its German placeholders. The maps hold the form that translateFehlertext makes
    // of it, so a lookup returns $<fieldName>$ where $<FeldSchluessel>$ stands here.
    const char* errorText;
};

// The catalogue, one entry a line: id member, family, error key, condition, text.
const Eintrag EINTRAEGE[] = {
    {IdArt::Runtime, ZAHL_NUR_GANZZAHL, "Zahl", "", "Nur ganzzahlige Werte erlaubt",
     "Das Feld '$<FeldSchluessel>$' darf nur einen ganzzahligen Wert enthalten."},
    {IdArt::Runtime, ZAHL_FESTE_NACHKOMMASTELLEN, "Zahl", "", "Feste Anzahl Nachkommastellen ohne Vorzeichen",
     "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' mit genau "
     "<AnzahlNachkommastellen> "
     "Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Runtime, ZAHL_FESTE_NACHKOMMASTELLEN_MIT_VORZEICHEN, "Zahl", "",
     "Feste Anzahl Nachkommastellen mit Vorzeichen",
     "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' oder "
     "'-0<DezimalTrenner><Nullen>' "
     "mit genau <AnzahlNachkommastellen> Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind "
     "nicht "
     "zulässig."},
    {IdArt::Runtime, ZAHL_VARIABLE_NACHKOMMASTELLEN, "Zahl", "", "Variable Anzahl Nachkommastellen",
     "Das Feld '$<FeldSchluessel>$' muss mindestens <AnzahlNachkommastellen> und darf höchstens "
     "<AnzahlNachkommastellenBis> Nachkommastellen enthalten. Leerzeichen oder <DezimalTrennerFalsch> sind "
     "nicht "
     "zulässig."},
    {IdArt::Runtime, ZAHL_FALSCHER_DEZIMALTRENNER, "Zahl", "", "Leerzeichen oder falscher Dezimaltrenner",
     "Das Feld '$<FeldSchluessel>$' darf weder Leerzeichen noch <DezimalTrennerFalsch> enthalten."},
    {IdArt::Runtime, ZAHL_STELLIGKEIT_ZU_LANG, "Zahl", "stelligkeitZuLang",
     "Vor- und Nachkommastellen zusammen überschreiten die maximale Länge oder 15",
     "Das Feld '$<FeldSchluessel>$' darf insgesamt höchstens <MaxLaenge> Vor- und Nachkommastellen "
     "enthalten."},
    {IdArt::Runtime, ZAHL_MIT_VORZEICHEN, "Zahl", "zahlMitVorzeichen",
     "Vorzeichen obwohl ohne Vorzeichen definiert",
     "Feld '$<FeldSchluessel>$': Der Wert darf kein Vorzeichen enthalten."},
    {IdArt::Runtime, ZAHL_UNZULAESSIGES_VORZEICHEN, "Zahl", "", "Vorzeichen bei Null oder positivem Wert",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Wert <NullWert> sowie positive Werte müssen "
     "ohne "
     "Vorzeichen eingetragen werden."},
    {IdArt::Runtime, ZAHL_HAT_DEZIMALTRENNER, "Zahl", "zahlHatDezimalTrenner",
     "Dezimaltrenner obwohl ohne Nachkommastellen definiert",
     "Feld '$<FeldSchluessel>$': Der Wert darf keinen Dezimaltrenner enthalten."},
    {IdArt::Runtime, ZAHL_NULL_ENTHAELT_VORZEICHEN, "Zahl", "zahlNullEnthaeltVorzeichen",
     "Null mit Vorzeichen",
     "Feld '$<FeldSchluessel>$': Der Wert <NullWert> muss ohne Vorzeichen eingetragen werden."},
    {IdArt::Runtime, ZAHL_ZUVIELE_VORKOMMASTELLEN, "Zahl", "", "Zu viele Vorkommastellen, ohne Vorzeichen",
     "Feld '$<FeldSchluessel>$': Der Wert darf höchstens <AnzahlVorkommastellen> Stellen vor dem "
     "Dezimaltrenner "
     "enthalten."},
    {IdArt::Runtime, ZAHL_ZUVIELE_VORKOMMASTELLEN_MINUS, "Zahl", "",
     "Zu viele Vorkommastellen, nur Minuszeichen",
     "Feld '$<FeldSchluessel>$': Der Wert darf höchstens <AnzahlVorkommastellen> Stellen vor dem "
     "Dezimaltrenner "
     "enthalten. Als Vorzeichen ist nur das Minuszeichen zulässig."},
    {IdArt::Runtime, ZAHL_ZUVIELE_STELLEN, "Zahl", "",
     "Zu viele Stellen ohne Nachkommastellen, ohne Vorzeichen",
     "Feld '$<FeldSchluessel>$': Der Wert darf höchstens <AnzahlVorkommastellen> Stellen enthalten."},
    {IdArt::Runtime, ZAHL_ZUVIELE_STELLEN_MINUS, "Zahl", "",
     "Zu viele Stellen ohne Nachkommastellen, nur Minuszeichen",
     "Feld '$<FeldSchluessel>$': Der Wert darf höchstens <AnzahlVorkommastellen> Stellen enthalten. Als "
     "Vorzeichen "
     "ist nur das Minuszeichen zulässig."},
    {IdArt::Runtime, ZAHL_NICHT_GROESSER_NULL, "Zahl", "", "Wert muss größer 0 sein",
     "Feld '$<FeldSchluessel>$': Der Wert muss größer als 0 sein."},
    {IdArt::Runtime, ZAHL_IST_NULL, "Zahl", "", "Wert darf nicht 0 sein",
     "Feld '$<FeldSchluessel>$': Der Wert darf nicht 0 sein."},
    {IdArt::Runtime, ZAHL_FUEHRENDE_NULLEN, "Zahl", "zahlHatFuehrendeNullen", "Führende Nullen",
     "Feld '$<FeldSchluessel>$': Der Wert darf keine führenden Nullen enthalten."},
    {IdArt::Runtime, ZAHL_ZU_KURZ, "Zahl", "zahlZuKurz", "Zu wenige Stellen",
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Stellen enthalten."},
    {IdArt::Runtime, ZAHL_ZU_LANG, "Zahl", "zahlZuLang", "Zu viele Stellen",
     "Das Feld '$<FeldSchluessel>$' darf höchstens <MaxLaenge> Stellen enthalten."},
    {IdArt::Runtime, ZAHL_ZU_KLEIN, "Zahl", "zahlZuKlein", "Wert kleiner als der Mindestwert",
     "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht kleiner als <MinWert> sein."},
    {IdArt::Runtime, ZAHL_ZU_GROSS, "Zahl", "zahlZuGross", "Wert größer als der Höchstwert",
     "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht größer als <MaxWert> sein."},

    {IdArt::Runtime, GELD_OHNE_CENT_FORMAT, "Geldbetrag ohne Cent", "", "Nur Ziffern, negativ nicht erlaubt",
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder "
     "Komma "
     "eingetragen werden. Negative Geldbeträge sind nicht zulässig."},
    {IdArt::Runtime, GELD_OHNE_CENT_FORMAT_MINUS, "Geldbetrag ohne Cent", "",
     "Nur Ziffern, negativ mit Minuszeichen",
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder "
     "Komma "
     "eingetragen werden. Negativen Geldbeträgen ist ein Minuszeichen voranzustellen."},
    {IdArt::Runtime, GELD_OHNE_CENT_MIT_VORZEICHEN, "Geldbetrag ohne Cent", "zahlMitVorzeichen",
     "Vorzeichen obwohl ohne Vorzeichen definiert",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag darf kein Vorzeichen enthalten."},
    {IdArt::Runtime, GELD_OHNE_CENT_UNZULAESSIGES_VORZEICHEN, "Geldbetrag ohne Cent", "",
     "Vorzeichen bei Null oder positivem Betrag",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne "
     "Vorzeichen eingetragen werden."},
    {IdArt::Runtime, GELD_OHNE_CENT_NULL_ENTHAELT_VORZEICHEN, "Geldbetrag ohne Cent",
     "zahlNullEnthaeltVorzeichen", "Null mit Vorzeichen",
     "Feld '$<FeldSchluessel>$': Der Betrag 0 muss ohne Vorzeichen eingetragen werden."},
    {IdArt::Runtime, GELD_OHNE_CENT_ZUVIELE_STELLEN, "Geldbetrag ohne Cent", "",
     "Zu viele Stellen, ohne Vorzeichen",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag darf höchstens <AnzahlVorkommastellen> Stellen enthalten."},
    {IdArt::Runtime, GELD_OHNE_CENT_ZUVIELE_STELLEN_MINUS, "Geldbetrag ohne Cent", "",
     "Zu viele Stellen, nur Minuszeichen",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag darf höchstens <AnzahlVorkommastellen> Stellen enthalten. "
     "Als "
     "Vorzeichen ist nur das Minuszeichen zulässig."},
    {IdArt::Runtime, GELD_OHNE_CENT_FUEHRENDE_NULLEN, "Geldbetrag ohne Cent", "zahlHatFuehrendeNullen",
     "Führende Nullen", "Feld '$<FeldSchluessel>$': Der Geldbetrag darf keine führenden Nullen enthalten."},
    {IdArt::Runtime, GELD_OHNE_CENT_ZU_KURZ, "Geldbetrag ohne Cent", "zahlZuKurz", "Zu wenige Stellen",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag muss mindestens <MinLaenge> Stellen enthalten."},
    {IdArt::Runtime, GELD_OHNE_CENT_ZU_LANG, "Geldbetrag ohne Cent", "zahlZuLang", "Zu viele Stellen",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag darf höchstens <MaxLaenge> Stellen enthalten."},
    {IdArt::Runtime, GELD_OHNE_CENT_ZU_KLEIN, "Geldbetrag ohne Cent", "zahlZuKlein",
     "Betrag kleiner als Mindestwert",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag darf nicht kleiner als <MinWert> sein."},
    {IdArt::Runtime, GELD_OHNE_CENT_ZU_GROSS, "Geldbetrag ohne Cent", "zahlZuGross",
     "Betrag größer als Höchstwert",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag darf nicht größer als <MaxWert> sein."},

    {IdArt::Runtime, GELD_MIT_CENT_FORMAT, "Geldbetrag mit Cent", "",
     "Genau zwei Nachkommastellen, ohne Vorzeichen",
     "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' mit genau 2 "
     "Nachkommastellen "
     "sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Runtime, GELD_MIT_CENT_FORMAT_MIT_VORZEICHEN, "Geldbetrag mit Cent", "",
     "Genau zwei Nachkommastellen, mit Vorzeichen",
     "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' oder "
     "'-0<DezimalTrenner>00' "
     "mit genau 2 Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {IdArt::Runtime, GELD_MIT_CENT_MIT_VORZEICHEN, "Geldbetrag mit Cent", "zahlMitVorzeichen",
     "Vorzeichen obwohl ohne Vorzeichen definiert",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag darf kein Vorzeichen enthalten."},
    {IdArt::Runtime, GELD_MIT_CENT_UNZULAESSIGES_VORZEICHEN, "Geldbetrag mit Cent", "",
     "Vorzeichen bei Null oder positivem Betrag",
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0<DezimalTrenner>00 sowie positive "
     "Beträge "
     "müssen ohne Vorzeichen eingetragen werden."},
    {IdArt::Runtime, GELD_MIT_CENT_NULL_ENTHAELT_VORZEICHEN, "Geldbetrag mit Cent",
     "zahlNullEnthaeltVorzeichen", "Null mit Vorzeichen",
     "Feld '$<FeldSchluessel>$': Der Betrag 0<DezimalTrenner>00 muss ohne Vorzeichen eingetragen werden."},
    {IdArt::Runtime, GELD_MIT_CENT_ZUVIELE_VORKOMMASTELLEN, "Geldbetrag mit Cent", "",
     "Zu viele Vorkommastellen, ohne Vorzeichen",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag darf höchstens <AnzahlVorkommastellen> Stellen vor dem "
     "Dezimaltrenner enthalten."},
    {IdArt::Runtime, GELD_MIT_CENT_ZUVIELE_VORKOMMASTELLEN_MIT_VORZEICHEN, "Geldbetrag mit Cent", "",
     "Zu viele Vorkommastellen, mit Vorzeichen",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag darf höchstens <AnzahlVorkommastellen> Stellen vor dem "
     "Dezimaltrenner enthalten. Als Vorzeichen ist nur das Minuszeichen zulässig."},
    {IdArt::Runtime, GELD_MIT_CENT_FUEHRENDE_NULLEN, "Geldbetrag mit Cent", "zahlHatFuehrendeNullen",
     "Führende Nullen", "Feld '$<FeldSchluessel>$': Der Geldbetrag darf keine führenden Nullen enthalten."},
    {IdArt::Runtime, GELD_MIT_CENT_ZU_KURZ, "Geldbetrag mit Cent", "zahlZuKurz", "Zu wenige Stellen",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag muss mindestens <MinLaenge> Stellen enthalten."},
    {IdArt::Runtime, GELD_MIT_CENT_ZU_LANG, "Geldbetrag mit Cent", "zahlZuLang", "Zu viele Stellen",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag darf höchstens <MaxLaenge> Stellen enthalten."},
    {IdArt::Runtime, GELD_MIT_CENT_ZU_KLEIN, "Geldbetrag mit Cent", "zahlZuKlein",
     "Betrag kleiner als Mindestwert",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag darf nicht kleiner als <MinWert> sein."},
    {IdArt::Runtime, GELD_MIT_CENT_ZU_GROSS, "Geldbetrag mit Cent", "zahlZuGross",
     "Betrag größer als Höchstwert",
     "Feld '$<FeldSchluessel>$': Der Geldbetrag darf nicht größer als <MaxWert> sein."},

    {IdArt::Runtime, STRING_ZU_KURZ, "String", "stringZuKurz", "Text zu kurz",
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {IdArt::Runtime, STRING_ZU_LANG, "String", "stringZuLang", "Text zu lang",
     "Das Feld '$<FeldSchluessel>$' darf höchstens <MaxLaenge> Zeichen enthalten."},
    {IdArt::Runtime, STRING_MIT_NEWLINE, "String", "stringMitNewline", "Zeilenumbruch nicht erlaubt",
     "Das Feld '$<FeldSchluessel>$' darf keinen Zeilenumbruch enthalten."},
    {IdArt::Runtime, FELD_JA_NEIN_FALSCH, "JaNein", "feldJaNeinFalsch", "Weder Wert für Ja noch für Nein",
     "'$<FeldSchluessel>$': Unzulässiges Zeichen: Es darf nur '<WahrWert>' (für Ja) oder '<FalschWert>' (für "
     "Nein) "
     "eingetragen werden."},
    {IdArt::Runtime, FELD_JA_FALSCH, "Ja", "feldJaFalsch", "Nicht der Wert für Ja",
     "'$<FeldSchluessel>$': Unzulässiges Zeichen: Es darf nur '<WahrWert>' (für Ja) eingetragen werden."},

    {IdArt::Runtime, DATUM_FORMAT_FALSCH, "Datum", "datumFormatFalsch", "Kein gültiges Datum",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein."},
    {IdArt::Runtime, DATUM_VOR_1583, "Datum", "datumFalsch", "Datum vor dem 16.10.1583",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Es sind nur Daten ab dem "
     "16.10.1583 erlaubt. Falls ein älteres Datum zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 "
     "als "
     "Datum ein."},
    {IdArt::Runtime, DATUM_VOR_1900, "Datum", "datumFalsch", "Datum vor 1900 bei zusätzlicher Prüfung",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Es sind nur Daten ab dem "
     "01.01.1900 erlaubt."},
    {IdArt::Runtime, DATUM_TAG_UNGUELTIG, "Datum", "datumFormatFalsch", "Tag existiert im Monat nicht",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Im Datum <Datumwert> ist "
     "der Tag "
     "<DatumwertTag> ungültig."},
    {IdArt::Runtime, DATUM_MONAT_UNGUELTIG, "Datum", "datumFormatFalsch", "Ungültiger Monat",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Der Monat <DatumwertMonat> "
     "ist "
     "ungültig."},
    {IdArt::Runtime, DATUM_KEIN_SCHALTJAHR, "Datum", "datumFormatFalsch",
     "29. Februar außerhalb eines Schaltjahres",
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Das Datum <Datumwert> "
     "existiert "
     "nicht, da <DatumwertJahr> kein Schaltjahr ist."},
    {IdArt::Runtime, DATUM_TEILBEKANNT_MONAT_00, "Datum", "datumFalsch",
     "Monat 00, wo nur der Tag unbekannt sein darf",
     "'$<FeldSchluessel>$': Bei diesem Datum darf nur der Tag als unbekannt (00) angegeben werden, nicht der "
     "Monat."},
    {IdArt::Runtime, DATUM_TEILBEKANNT_MONAT_0, "Datum", "datumFalsch",
     "Monat 0, wo nur der Tag unbekannt sein darf",
     "'$<FeldSchluessel>$': Der Monat 0 ist ungültig. Bei diesem Datum darf nur der Tag als unbekannt (00) "
     "angegeben "
     "werden."},
    {IdArt::Runtime, DATUM_TEILBEKANNT_JAHR_0000, "Datum", "datumFalsch",
     "Jahr 0000, wo nur Tag oder Monat unbekannt sein dürfen",
     "'$<FeldSchluessel>$': Das Jahr darf nicht als unbekannt (0000) angegeben werden."},
    {IdArt::Runtime, DATUM_TEILBEKANNT_MONAT_00_TAG_BEKANNT, "Datum", "datumFalsch",
     "Monat 00 bei bekanntem Tag",
     "'$<FeldSchluessel>$': Ist der Monat unbekannt (00), muss auch der Tag als unbekannt (00) angegeben "
     "werden."},
    {IdArt::Runtime, DATUM_TEILBEKANNT_MONAT_0_TAG_BEKANNT, "Datum", "datumFalsch",
     "Monat 0 bei bekanntem Tag",
     "'$<FeldSchluessel>$': Der Monat 0 ist ungültig. Geben Sie einen gültigen Monat an."},
    {IdArt::Runtime, DATUM_TEILBEKANNT_JAHR_0000_TAG_ODER_MONAT_BEKANNT, "Datum", "datumFalsch",
     "Jahr 0000 bei bekanntem Tag oder Monat",
     "'$<FeldSchluessel>$': Ist das Jahr unbekannt (0000), müssen auch Tag und Monat als unbekannt (00) "
     "angegeben "
     "werden."},
    {IdArt::Runtime, DATUM_TEILBEKANNT_MONAT_0_TAG_UNBEKANNT, "Datum", "datumFalsch",
     "Monat 0 bei unbekanntem Tag",
     "'$<FeldSchluessel>$': Der Monat 0 ist ungültig. Ein unbekannter Monat ist als 00 anzugeben."},
    {IdArt::Runtime, DATUM_TEILBEKANNT_TAG_0, "Datum", "datumFalsch", "Tag 0",
     "'$<FeldSchluessel>$': Der Tag 0 ist ungültig. Ein unbekannter Tag ist als 00 anzugeben."},
    {IdArt::Runtime, DATUM_TEILBEKANNT_TAG_0_STATT_00, "Datum", "datumFalsch", "Tag 0, wo 00 verlangt ist",
     "'$<FeldSchluessel>$': Der Tag 0 ist ungültig. Tag und Monat sind als unbekannt (00) anzugeben."},
    {IdArt::Runtime, DATUM_TEILBEKANNT_MONAT_0_STATT_00, "Datum", "datumFalsch",
     "Monat 0, wo 00 verlangt ist",
     "'$<FeldSchluessel>$': Der Monat 0 ist ungültig. Tag und Monat sind als unbekannt (00) anzugeben."},

    {IdArt::Runtime, DATUM_BEREICH_FORMAT_FALSCH, "DatumBereich", "datumBereichFormatFalsch",
     "Nicht im definierten Format",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein."},
    {IdArt::Runtime, DATUM_BEREICH_NICHT_GUELTIG, "DatumBereich", "datumBereichNichtGueltig",
     "Ende vor Anfang",
     "Der Datumsbereich im Feld '$<FeldSchluessel>$' beschreibt kein gültiges Datumsintervall, da das Ende "
     "des "
     "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: "
     "<Datumsbereichsformat>)."},
    {IdArt::Runtime, DATUM_BEREICH_DATUM_VOR_1583, "DatumBereich", "datumBereichDatumFalsch",
     "Ein Datum vor dem 16.10.1583",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Es sind "
     "nur Daten "
     "ab dem 16.10.1583 erlaubt."},
    {IdArt::Runtime, DATUM_BEREICH_DATUM_VOR_1900, "DatumBereich", "datumBereichDatumFalsch",
     "Ein Datum vor 1900 bei zusätzlicher Prüfung",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Es sind "
     "nur Daten "
     "ab dem 01.01.1900 erlaubt."},
    {IdArt::Runtime, DATUM_BEREICH_START_TAG_UNGUELTIG, "DatumBereich", "datumBereichFormatFalsch",
     "Anfangstag ungültig",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Im "
     "Anfangsdatum "
     "<Datumwert> ist der Tag <DatumwertTag> ungültig."},
    {IdArt::Runtime, DATUM_BEREICH_START_MONAT_UNGUELTIG, "DatumBereich", "datumBereichFormatFalsch",
     "Anfangsmonat ungültig",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Der "
     "Monat "
     "<DatumwertMonat> des Anfangsdatums ist ungültig."},
    {IdArt::Runtime, DATUM_BEREICH_START_KEIN_SCHALTJAHR, "DatumBereich", "datumBereichFormatFalsch",
     "Anfangsdatum 29. Februar außerhalb eines Schaltjahres",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Das "
     "Anfangsdatum <Datumwert> existiert nicht, da <DatumwertJahr> kein Schaltjahr ist."},
    {IdArt::Runtime, DATUM_BEREICH_ENDE_TAG_UNGUELTIG, "DatumBereich", "datumBereichFormatFalsch",
     "Endtag ungültig",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Im "
     "Enddatum "
     "<Datumwert> ist der Tag <DatumwertTag> ungültig."},
    {IdArt::Runtime, DATUM_BEREICH_ENDE_MONAT_UNGUELTIG, "DatumBereich", "datumBereichFormatFalsch",
     "Endmonat ungültig",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Der "
     "Monat "
     "<DatumwertMonat> des Enddatums ist ungültig."},
    {IdArt::Runtime, DATUM_BEREICH_ENDE_KEIN_SCHALTJAHR, "DatumBereich", "datumBereichFormatFalsch",
     "Enddatum 29. Februar außerhalb eines Schaltjahres",
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Das "
     "Enddatum "
     "<Datumwert> existiert nicht, da <DatumwertJahr> kein Schaltjahr ist."},

    {IdArt::Runtime, ZU_KLEINE_LFD_NUMMER, nullptr, "zuKleineLfdNummer", "Laufende Nummer kleiner 1",
     "Das Feld '$<FeldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer."},
    {IdArt::Runtime, ZU_GROSSE_LFD_NUMMER, nullptr, "zuGrosseLfdNummer", "Laufende Nummer zu groß",
     "Laufende Nummer für das Feld '$<FeldSchluessel>$' ist größer als die maximal erlaubte laufende "
     "Nummer."},
    {IdArt::Runtime, ZU_KLEINE_ZEILE, nullptr, "zuKleineZeile", "Zeile kleiner 1",
     "Das Feld '$<FeldName>$' hat eine ungültige Zeilennummer."},
    {IdArt::Runtime, ZU_GROSSE_ZEILE, nullptr, "zuGrosseZeile", "Zeile zu groß",
     "Zeilenangabe für das Feld '$<FeldSchluessel>$' ist größer als die maximal erlaubte Zeilenangabe."},
    {IdArt::Runtime, ZU_KLEINER_USB, nullptr, "zuKleinerUsb", "USB kleiner 1",
     "Das Feld '$<FeldName>$' hat einen ungültigen USB."},
    {IdArt::Runtime, ZU_GROSSER_USB, nullptr, "zuGrosserUsb", "USB zu groß",
     "Der angegebene USB für das Feld '$<FeldSchluessel>$' ist größer als der maximal erlaubte USB."},
    {IdArt::Runtime, KEIN_USB_ANGEGEBEN, nullptr, "keinUsbAngegeben", "Kein USB angegeben",
     "Für das Feld '$<FeldSchluessel>$' wurde kein oder ein ungültiger USB angegeben."},
    {IdArt::Runtime, USB_ANGEGEBEN_BEI_MAX_USB_NULL, nullptr, "usbAngegebenBeiMaxUsbNull",
     "USB bei Vordruck ohne USB",
     "Für das Feld '$<FeldSchluessel>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB "
     "liegt."},
    {IdArt::Runtime, FELD_LEER, nullptr, "feldLeer", "Leerer Wert",
     "Der Wert des Feldes '$<FeldSchluessel>$' darf kein Leerstring sein."},
    {IdArt::Runtime, WERT_ZU_LANG, nullptr, "wertZuLang", "Wert mit 100000 oder mehr Zeichen",
     "Der Wert des Feldes '$<FeldSchluessel>$' überschreitet die maximal erlaubte Anzahl an Zeichen."},
    {IdArt::Runtime, FUEHRENDES_BLANK, nullptr, "fuehrendesBlank", "Führendes Leerzeichen",
     "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht mit einem Leerzeichen beginnen."},
    {IdArt::Runtime, NACHFOLGENDES_BLANK, nullptr, "nachfolgendesBlank", "Nachfolgendes Leerzeichen",
     "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht mit einem Leerzeichen enden."},
    {IdArt::Runtime, FELD_UNBEKANNT, nullptr, "feldUnbekannt", "Feld nicht im Modell",
     "Das Feld '$<FeldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen "
     "Veranlagungsart "
     "nicht unterstützt."},
    {IdArt::Runtime, ZEICHEN_NICHT_IM_ZEICHENSATZ, nullptr, "ZeichenNichtImZeichensatz",
     "Zeichen außerhalb des Zeichensatzes",
     "Das Feld '$<FeldSchluessel>$' enthält ein oder mehrere ungültige Zeichen."},
    {IdArt::Runtime, FALSCHE_ANZAHL_INDICES, nullptr, "falscheAnzahlIndices", "Falsche Anzahl Indices",
     "Für das Feld '$<FeldPfadname>$' wurden <AnzahlIndicesAngegeben> Indices spezifiziert, aber "
     "<AnzahlIndicesErwartet> Indices erwartet."},
    {IdArt::Runtime, ZU_KLEINE_KONTEXTNUMMER, nullptr, "zuKleineKontextnummer", "Kontextnummer kleiner 1",
     "Die Instanznummer für Kontext '$<KontextName>$' wurde mit <KontextIndexAngegeben> spezifiziert, es "
     "sind aber "
     "nur Zahlen größer 0 erlaubt."},
    {IdArt::Runtime, ZU_GROSSE_KONTEXTNUMMER, nullptr, "zuGrosseKontextnummer", "Kontextnummer zu groß",
     "Die Instanznummer für Kontext '$<KontextName>$' wurde mit <KontextIndexAngegeben> spezifiziert, es "
     "sind aber "
     "maximal <MaxKontextIndex> erlaubt."},
    {IdArt::Runtime, MANDATORY_FIELD, nullptr, "mandatoryField", "Pflichtfeld fehlt",
     "'$<FeldName>$': Das Feld muss angegeben werden."},
    {IdArt::Runtime, UNIQUE_INDEX, nullptr, "uniqueIndex", "Indexwerte nicht eindeutig",
     "'$<FeldName>$': Die Werte des Feldes müssen eindeutig sein."},
    {IdArt::Runtime, SOLITARY_INDEX, nullptr, "solitaryIndex", "Nur das Indexfeld angegeben",
     "Sie haben angegeben, dass Sie Angaben für '$<FeldName>.Wert$' machen möchten, haben aber außer der "
     "Angabe im "
     "Feld '$<FeldName>$' keine weiteren Angaben getätigt."},
    {IdArt::Runtime, STRING_FALSCHES_MUSTER, "Enumeration", "stringFalschesMuster",
     "Wert passt nicht zum Muster", "Das Feld '$<FeldName>$' enthält einen ungültigen Wert."},

    {IdArt::Vordefiniert, F::BIC_101, "BIC", "ungueltigeBIC", "Aufbau ungültig",
     "Feld '$<FeldSchluessel>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {IdArt::Vordefiniert, F::BIC_102, "BIC", "ungueltigeBIC", "Ländercode ungültig",
     "Feld '$<FeldSchluessel>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im "
     "QUARIN-Verfahren nicht unterstützt."},
    {IdArt::Vordefiniert, F::BUNDESFINANZAMTSNUMMER_201, "Bundesfinanzamtsnummer",
     "ungueltigeBundesfinanzamtsnummer", "Aufbau ungültig",
     "Feld '$<FeldSchluessel>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer muss aus genau "
     "4 "
     "Ziffern bestehen."},
    {IdArt::Vordefiniert, F::BUNDESFINANZAMTSNUMMER_202, "Bundesfinanzamtsnummer",
     "ungueltigeBundesfinanzamtsnummer", "Finanzamt unbekannt",
     "Feld '$<FeldSchluessel>$': Ungültige Bundesfinanzamtsnummer: Das angegebene Finanzamt ist nicht "
     "bekannt."},
    {IdArt::Vordefiniert, F::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "Bundessteuernummer",
     "ungueltigeBundessteuernummer", "Bundessteuernummer ungültig",
     "Feld '$<FeldSchluessel>$': Sie haben eine ungültige Steuernummer im bundeseinheitlichen Format "
     "angegeben."},
    {IdArt::Vordefiniert, F::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "DATUM_MMJJ", "ungueltigesDatumMMJJ",
     "Datum ungültig",
     "Das Datum im Feld '$<FeldSchluessel>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {IdArt::Vordefiniert, F::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ",
     "Datum ungültig",
     "Das Datum im Feld '$<FeldSchluessel>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {IdArt::Vordefiniert, F::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "EMail", "ungueltigeEmail",
     "Adresse ungültig", "Feld '$<FeldSchluessel>$': ungültige E-Mail-Adresse."},
    {IdArt::Vordefiniert, F::IBAN_601, "IBAN", "ungueltigeIBAN", "Aufbau ungültig",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Der formale Aufbau der angegebenen IBAN ist ungültig."},
    {IdArt::Vordefiniert, F::IBAN_602, "IBAN", "ungueltigeIBAN", "Ländercode ungültig",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im "
     "QUARIN-Verfahren nicht unterstützt."},
    {IdArt::Vordefiniert, F::IBAN_603, "IBAN", "ungueltigeIBAN", "Länderformat verletzt",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem Format des "
     "Landes."},
    {IdArt::Vordefiniert, F::IBAN_604, "IBAN", "ungueltigeIBAN", "Prüfziffer falsch",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu "
     "einer "
     "abweichenden Prüfziffer."},
    {IdArt::Vordefiniert, F::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "IDNr", "ungueltigeIDNummer",
     "IdNr ungültig", "Feld '$<FeldSchluessel>$': Ungültige Identifikationsnummer."},
    {IdArt::Vordefiniert, F::IDNR_TEST_705, "IDNr", "testIDNummer", "Test-Identifikationsnummer",
     "Feld '$<FeldSchluessel>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
    {IdArt::Vordefiniert, F::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "Laenderkuerzel",
     "ungueltigesLaenderkuerzel", "Länderkürzel unbekannt",
     "Feld '$<FeldSchluessel>$': Ungültiges Länderkürzel."},
    {IdArt::Vordefiniert, F::USTIDNR_901, "UStIdNr", "ungueltigeUStIDNr", "Aufbau ungültig",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist "
     "ungültig."},
    {IdArt::Vordefiniert, F::USTIDNR_902, "UStIdNr", "ungueltigeUStIDNr", "Ländercode ungültig",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der angegebene Ländercode ist ungültig."},
    {IdArt::Vordefiniert, F::USTIDNR_903, "UStIdNr", "ungueltigeUStIDNr", "Länderformat verletzt",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Die angegebene UStIDNr entspricht nicht dem Format des "
     "Landes."},
    {IdArt::Vordefiniert, F::USTIDNR_904, "UStIdNr", "ungueltigeUStIDNr", "Prüfziffer falsch",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Die Prüfziffernberechnung zur angegebenen UStIDNr führt "
     "zu einer "
     "abweichenden Prüfziffer."},
    {IdArt::Vordefiniert, F::USTIDNR_905, "UStIdNr", "ungueltigeUStIDNr", "Land nicht unterstützt",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Für den angegebenen Ländercode ist keine Prüfung "
     "möglich."},
    {IdArt::Vordefiniert, F::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "Steuernummer", "ungueltigeSteuernummer",
     "Steuernummer ungültig", "Feld '$<FeldSchluessel>$': Sie haben eine ungültige Steuernummer angegeben."},
    {IdArt::Vordefiniert, F::DEUTSCHE_USTIDNR_1101, "deutscheUStIdNr", "ungueltigeDeutscheUStIDNr",
     "Aufbau ungültig",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. "
     "In "
     "Deutschland muss die UStIDNr genau 9 Ziffern enthalten."},
    {IdArt::Vordefiniert, F::DEUTSCHE_USTIDNR_1102, "deutscheUStIdNr", "ungueltigeDeutscheUStIDNr",
     "Ländercode nicht DE",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Es ist nur eine deutsche UStIDNr mit dem Ländercode DE "
     "zulässig."},
    {IdArt::Vordefiniert, F::DEUTSCHE_USTIDNR_1103, "deutscheUStIdNr", "ungueltigeDeutscheUStIDNr",
     "Prüfziffer falsch",
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Die Prüfziffernberechnung zur angegebenen UStIDNr führt "
     "zu einer "
     "abweichenden Prüfziffer."},
    {IdArt::Vordefiniert, F::ERRORKEY_VERWENDET_KEINE_FEHLERIDS, "EinheitswertAktenzeichen",
     "ungueltigesEinheitswertAktenzeichen", "Aktenzeichen ungültig",
     "Feld '$<FeldSchluessel>$': Sie haben ein ungültiges Aktenzeichen angegeben."},
    {IdArt::Vordefiniert, F::WIDNR_1701, "WirtschaftsIdentifikationsnummer",
     "ungueltigeWirtschaftsIdentifikationsnummer", "Aufbau ungültig",
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer: Der formale Aufbau ist "
     "ungültig."},
    {IdArt::Vordefiniert, F::WIDNR_1702, "WirtschaftsIdentifikationsnummer",
     "ungueltigeWirtschaftsIdentifikationsnummer", "Prüfziffer falsch",
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer: Die Prüfziffernberechnung "
     "führt zu "
     "einer abweichenden Prüfziffer."},
    {IdArt::Vordefiniert, F::STRAFAKTENZEICHEN_1801, "StrafAktenzeichen", "ungueltigesStrafAktenzeichen",
     "Aktenzeichen ungültig",
     "Feld '$<FeldSchluessel>$': Ungültiges Aktenzeichen der Straf- und Bußgeldsache."},
    {IdArt::Vordefiniert, F::STRAFAKTENZEICHEN_1802, "StrafAktenzeichen", "ungueltigesStrafAktenzeichen",
     "Aktenzeichen ungültig",
     "Feld '$<FeldSchluessel>$': Ungültiges Aktenzeichen der Straf- und Bußgeldsache."},
    {IdArt::Vordefiniert, F::STRAFAKTENZEICHEN_1803, "StrafAktenzeichen", "ungueltigesStrafAktenzeichen",
     "Aktenzeichen ungültig",
     "Feld '$<FeldSchluessel>$': Ungültiges Aktenzeichen der Straf- und Bußgeldsache."},
    {IdArt::Vordefiniert, F::WIDNRU_1901, "WirtschaftsIdentifikationsnummerU",
     "ungueltigeWirtschaftsIdentifikationsnummerU", "Aufbau ungültig",
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsmerkmal: Der "
     "formale "
     "Aufbau ist ungültig."},
    {IdArt::Vordefiniert, F::WIDNRU_1902, "WirtschaftsIdentifikationsnummerU",
     "ungueltigeWirtschaftsIdentifikationsnummerU", "Prüfziffer falsch",
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsmerkmal: Die "
     "Prüfziffernberechnung führt zu einer abweichenden Prüfziffer."},
    {IdArt::Vordefiniert, F::IBANINTERNATIONAL_2001, "IBANinternational", "ungueltigeIBANinternational",
     "Aufbau ungültig",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Der formale Aufbau der angegebenen IBAN ist ungültig."},
    {IdArt::Vordefiniert, F::IBANINTERNATIONAL_2002, "IBANinternational", "ungueltigeIBANinternational",
     "Länderformat verletzt",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem Format des "
     "Landes."},
    {IdArt::Vordefiniert, F::IBANINTERNATIONAL_2003, "IBANinternational", "ungueltigeIBANinternational",
     "Prüfziffer falsch",
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu "
     "einer "
     "abweichenden Prüfziffer."},
};

// Writes a null-terminated text as a JSON string. Umlauts pass through as the bytes they have in
// the literal, and no escape is made for control characters, which JSON forbids inside a string,
// so a catalogue text must not contain a line break or tab.
void writeJsonText(std::ostream& out, const char* text) {
    out << '"';
    for (const char* p = text; *p != '\0'; ++p) {
        // A quote would end the string early and a backslash would start an escape, so both get a
        // backslash in front: a"b becomes a\"b.
        if (*p == '"' || *p == '\\') {
            out << '\\';
        }
        out << *p;
    }
    out << '"';
}

// A ready-made member of the top-level object, already quoted and escaped, that describes the
// field and context placeholders. loadFehlertabelle reads the formalErrors array and skips this
// member, so a change here affects readers of the JSON text but not the lookups.
const char* const PARAMETERS =
    "\"parameters\":["
    "{\"name\":\"<FeldSchluessel>\",\"replacement\":\"Feldname mit laufender Nummer, Zeile und USB\"},"
    "{\"name\":\"<FeldName>\",\"replacement\":\"Feldname\"},"
    "{\"name\":\"<FeldPfadname>\",\"replacement\":\"Pfad des Feldes ohne Indices\"},"
    "{\"name\":\"<KontextName>\",\"replacement\":\"Name des Kontextes\"}]";

// The exact catalogue text of the entry STRING_FALSCHES_MUSTER, which translateFehlertext
// recognises by comparing the whole string. If the wording in the catalogue changes without the
// same change here, the entry is translated like the others and gets '$<fieldName>$' instead of
// '$Feld$'.
const std::string ENTRY_97_STORED = "Das Feld '$<FeldName>$' enthält einen ungültigen Wert.";

struct Replacement {
    // Searched literally and with case; it must not be empty, since replaceEvery would then find a
    // match at the same place again and again.
    const char* from;
    const char* to;
};

// Applied from top to bottom, one pass over the text for each rule. The closing bracket keeps
// similar names apart, so <AnzahlNachkommastellen> does not match inside
// <AnzahlNachkommastellenBis>, nor <Datumwert> inside <DatumwertTag>. No replacement contains a
// search text of the list, so a later pass does not pick up what an earlier one wrote.
// <DezimalTrenner> has no rule of its own: it is replaced together with the zeros around it. In
// any other combination, or when a placeholder has no rule at all, the German name stays in the
// text.
const Replacement REPLACEMENTS[] = {
    {"$<FeldName>.Wert$", "$<fieldName>.Value$"},
    {"$<FeldName>$", "$<fieldName>$"},
    {"$<FeldSchluessel>$", "$<fieldName>$"},
    {"$<FeldPfadname>$", "<fieldPathName>"},
    {"$<KontextName>$", "<groupName>"},
    {"<AnzahlIndicesAngegeben>", "<numberOfIndicesSpecified>"},
    {"<AnzahlIndicesErwartet>", "<numberOfIndicesExpected>"},
    {"<KontextIndexAngegeben>", "<groupIndexSpecified>"},
    {"<MaxKontextIndex>", "<maxGroupIndex>"},
    {"<MinLaenge>", "<minLength>"},
    {"<MaxLaenge>", "<maxLength>"},
    {"<MinWert>", "<minValue>"},
    {"<MaxWert>", "<maxValue>"},
    {"<AnzahlVorkommastellen>", "<numberOfDigitsBeforeDecimalPoint>"},
    {"<AnzahlNachkommastellen>", "<numberOfDecimalPlaces>"},
    {"<AnzahlNachkommastellenBis>", "<maxNumberOfDecimalPlaces>"},
    {"<WahrWert>", "<trueValue>"},
    {"<FalschWert>", "<falseValue>"},
    {"<Datumformat>", "<dateFormat>"},
    {"<Datumwert>", "<dateString>"},
    {"<DatumwertTag>", "<dateStringDay>"},
    {"<DatumwertMonat>", "<dateStringMonth>"},
    {"<DatumwertJahr>", "<dateStringYear>"},
    {"<Datumsbereichsformat>", "<timeIntervalFormat>"},
    {"0<DezimalTrenner>00", "0<decimalSeparator>00"},
    {"0<DezimalTrenner><Nullen>", "0<decimalSeparator><zeros>"},
    {"<DezimalTrennerFalsch>", "<decimalSeparatorInvalid>"},
    {"<NullWert>", "0"},
};

// Copies the text piece by piece, putting in the replacement for each match from left to right.
// With "aXbX", "X" and "yy", the pieces are "a", "yy", "b", "yy" and an empty rest, giving
// "ayybyy". A text without a match comes back unchanged.
std::string replaceEvery(const std::string& text, const std::string& from, const std::string& to) {
    std::string out;
    std::size_t start = 0;
    // The search goes on behind the match in the source text, not in the output, so inserted text
    // is not searched again and a replacement that contains its own search text cannot loop.
    for (std::size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size()) {
        out.append(text, start, at - start);
        out += to;
    }
    out.append(text, start, std::string::npos);
    return out;
}

// Opens the messages of the load failures that loadFehlertabelle detects or wraps, which sets them
// apart from the exceptions for an unknown id or key.
const std::string LOAD_PREFIX = "Fehler beim Initialisieren der Fehlertexte: ";

// The shared result of the one load, used by DefaultFehlerLookup and UtilFehlerLookup alike. It is
// written inside ensureLoaded and read afterwards without a lock, so nothing else may change it.
// The maps are built during the static initialisation of this file, and lookups have to come after
// that.
FehlerTabellen tabellen;
boost::once_flag tabellenFlag = BOOST_ONCE_INIT;

// Has to run before each access to tabellen. The first caller does the load while threads arriving
// at the same time wait; once it has succeeded, later calls return at once.
void ensureLoaded() {
    // When the load throws, call_once leaves the flag unset and passes the exception on, so that
    // lookup fails and the next one tries again with a fresh load.
    boost::call_once(tabellenFlag, [] { loadFehlertabelle(buildFehlerJson(), tabellen); });
}

// Gives the same message for an unknown key and for an unknown id under a known key, so the
// message alone does not tell which of the two failed. The line break at the end belongs to it.
std::string unknownCombination(const std::string& errorKey, int32_t fehlerId) {
    return "Unbekannte Kombination aus errorKey '" + errorKey + "' und fehlerId '" +
           std::to_string(fehlerId) + "'\n";
}

}  // namespace

// Writes the catalogue as {"formalErrors":[...],"parameters":[...]}, one array element per entry
// in catalogue order. loadFehlertabelle depends on the member names formalErrors, errorKey,
// errorText and the two id names, so a renamed member has to change in both functions.
std::string buildFehlerJson() {
    std::ostringstream out;
    // A stream takes on the global locale when it is created, and one with digit grouping would
    // write a number such as 1601 as 1.601 or 1,601, which the parser would not give back as that
    // id.
    out.imbue(std::locale::classic());
    out << "{\"formalErrors\":[";
    // Puts the comma in front of each element except the first, since JSON allows none after the
    // last.
    bool first = true;
    for (const Eintrag& e : EINTRAEGE) {
        out << (first ? "" : ",") << '{';
        first = false;
        // Each element gets one of the two id names, and the loader takes the kind of the entry
        // from whichever is present. A Runtime entry begins {"runtimeFormalError":, a Vordefiniert
        // entry {"feldTypVordefiniertFehlerId":.
        out << (e.art == IdArt::Runtime ? "\"runtimeFormalError\":" : "\"feldTypVordefiniertFehlerId\":")
            << e.id;
        out << ",\"fieldtype\":";
        // The general errors, such as FELD_LEER, belong to no family; the null pointer must be
        // caught here because writeJsonText would read through it.
        if (e.fieldtype == nullptr) {
            out << "null";
        } else {
            writeJsonText(out, e.fieldtype);
        }
        out << ",\"errorKey\":";
        writeJsonText(out, e.errorKey);
        out << ",\"description\":";
        writeJsonText(out, e.description);
        out << ",\"errorText\":";
        writeJsonText(out, e.errorText);
        out << '}';
    }
    out << "]," << PARAMETERS << '}';
    return out.str();
}

// Turns the German placeholders into those that callers of the lookups get: "Der Wert des Feldes
// '$<FeldSchluessel>$' darf nicht größer als <MaxWert> sein." becomes "Der Wert des Feldes
// '$<fieldName>$' darf nicht größer als <maxValue> sein." The sentence around them stays German.
std::string translateFehlertext(const std::string& text) {
    // This entry is given a fixed $Feld$ and has to return before the rules, which would turn
    // $<FeldName>$ into $<fieldName>$.
    if (text == ENTRY_97_STORED) {
        return "Das Feld '$Feld$' enthält einen ungültigen Wert.";
    }
    std::string out = text;
    // Each rule works on the result of the one before it, so one text can hold several
    // placeholders: the text of ZU_GROSSE_KONTEXTNUMMER needs the rules for the context name, the
    // index and the maximum.
    for (const Replacement& r : REPLACEMENTS) {
        out = replaceEvery(out, r.from, r.to);
    }
    return out;
}

// Parses the JSON text and fills the tables, or leaves both empty and throws. A text is accepted
// when each element has errorKey and errorText, no runtime id occurs twice, no id occurs twice
// under one error key, ERRORKEY_VERWENDET_KEINE_FEHLERIDS stands alone under its key, and exactly
// 97 runtime entries are found. The checks run while the maps are being filled, so the tables hold
// part of the data until the function ends, and another thread must not read them meanwhile.
void loadFehlertabelle(const std::string& json, FehlerTabellen& tables) {
    namespace pt = boost::property_tree;
    // Old content has to go first, since an id left over from an earlier load would be reported as
    // used twice.
    tables.runtime.clear();
    tables.vordefiniert.clear();
    pt::ptree document;
    try {
        std::istringstream in(json);
        pt::read_json(in, document);
        // Counts the runtime entries alone. Vordefiniert entries have no such total to meet, so
        // one that is left out shows up only when a lookup asks for it.
        std::size_t runtimeCount = 0;
        // Array elements come as children with empty names, hence child.second. Without a
        // formalErrors member get_child throws a ptree_error, handled below like a syntax error.
        for (const auto& child : document.get_child("formalErrors")) {
            const pt::ptree& entry = child.second;
            // get without a default throws when the member is absent, so both texts are required
            // for either kind. An empty errorKey, as in the entry ZAHL_NUR_GANZZAHL, is a valid
            // value.
            const std::string errorKey = entry.get<std::string>("errorKey");
            const std::string errorText = entry.get<std::string>("errorText");
            // get_optional gives none both for an absent member and for one that is no integer, so
            // an id that cannot be read counts as not being there. An element with neither id is
            // passed over without an error; if it was meant as a runtime entry, the count at the
            // end reveals it.
            const boost::optional<int32_t> vordefiniert =
                entry.get_optional<int32_t>("feldTypVordefiniertFehlerId");
            const boost::optional<int32_t> runtime = entry.get_optional<int32_t>("runtimeFormalError");
            // An element with both ids would be taken as Vordefiniert and its runtime id ignored.
            if (vordefiniert) {
                // The first entry of an error key creates its inner map here, and later entries of
                // the key share it: the four IBAN entries end up as four ids under ungueltigeIBAN.
                FehlerIdZuFehlertextMap& map = tables.vordefiniert[errorKey];
                const int32_t id = *vordefiniert;
                // Without this test the assignment further down would silently replace the earlier
                // text. The same id under a different key is allowed, since each key has its own
                // map.
                if (map.count(id) != 0) {
                    throw std::runtime_error(LOAD_PREFIX +
                                             "Mehrmals verwendete feldTypVordefiniertFehlerId " +
                                             std::to_string(id));
                }
                // ERRORKEY_VERWENDET_KEINE_FEHLERIDS stands for every id of its key, so
                // getFehlertext would never reach a specific entry beside it. Both orders are
                // refused: a specific id arriving after the general one, and the general one
                // arriving when the map already has entries. ungueltigeEmail has the general entry
                // alone, ungueltigeBIC has two specific ones.
                if ((id != IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS &&
                     map.count(IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS) != 0) ||
                    (id == IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS &&
                     !map.empty())) {
                    throw std::runtime_error(
                        LOAD_PREFIX +
                        "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß "
                        "einziger Eintrag in der FehlerIdZuFehlertextMap sein");
                }
                map[id] = translateFehlertext(errorText);
            } else if (runtime) {
                // Runtime ids share a single map, so here a duplicate is judged across all runtime
                // entries whatever their error key; datumFalsch, for example, is the key of
                // several of them.
                if (tables.runtime.count(*runtime) != 0) {
                    throw std::runtime_error(LOAD_PREFIX + "Mehrmals verwendeter runtimeFormalError " +
                                             std::to_string(*runtime));
                }
                tables.runtime[*runtime] = translateFehlertext(errorText);
                ++runtimeCount;
            }
        }
        // The catalogue has 97 Runtime lines. A line added or removed without changing this number
        // makes the load fail, and with it each lookup with a nonzero id, not just the one for
        // that line.
        if (runtimeCount != 97) {
            throw std::runtime_error(LOAD_PREFIX +
                                     "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
        }
    } catch (const pt::ptree_error& e) {
        // Reached for syntax errors as well as absent members. The Boost exception is turned into
        // std::runtime_error with the common opening, so these failures have the same type as
        // those of the checks above.
        tables.runtime.clear();
        tables.vordefiniert.clear();
        throw std::runtime_error(LOAD_PREFIX + e.what());
    } catch (...) {
        // The checks above throw their own finished message, so it goes on unchanged. Clearing the
        // maps matters because the failing element may come late, when much of the catalogue is
        // already stored, and a caller that catches the exception must not find half a catalogue.
        tables.runtime.clear();
        tables.vordefiniert.clear();
        throw;
    }
}

// Looks up a runtime error by id alone. The text comes back with its placeholders still in it;
// field name and limits are not filled in here.
std::string DefaultFehlerLookup::getFehlertextById(int32_t fehlerId) const {
    // 0 is the result of a successful check, so it can be passed in directly and gives an empty
    // text, even if the catalogue could not be loaded.
    if (fehlerId == 0) {
        return std::string();
    }
    ensureLoaded();
    auto it = tabellen.runtime.find(fehlerId);
    if (it == tabellen.runtime.end()) {
        throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(fehlerId) + "'\n");
    }
    return it->second;
}

// Looks up a predefined field type error in two steps, first the error key and then the id under
// it. Runtime entries are not found this way, even by their own error key, such as zahlZuLang.
std::string DefaultFehlerLookup::getFehlertext(const std::string& errorKey, int32_t fehlerId) const {
    // Tested before the key, so 0 gives an empty text even with an unknown error key.
    if (fehlerId == 0) {
        return std::string();
    }
    ensureLoaded();
    // find is used rather than operator[], which would add an empty map for an unknown key and so
    // write to a table that other threads may be reading.
    auto key = tabellen.vordefiniert.find(errorKey);
    if (key == tabellen.vordefiniert.end()) {
        throw std::runtime_error(unknownCombination(errorKey, fehlerId));
    }
    // Keys without separate ids hold one text under this id, and it answers for whatever nonzero
    // id is asked: ungueltigesEinheitswertAktenzeichen gives the same text for 1601, 1602, 1603
    // and 1606.
    auto all = key->second.find(ERRORKEY_VERWENDET_KEINE_FEHLERIDS);
    if (all != key->second.end()) {
        return all->second;
    }
    auto it = key->second.find(fehlerId);
    // Keys with separate ids are strict: an id that is not listed under the key throws instead of
    // falling back to another text.
    if (it == key->second.end()) {
        throw std::runtime_error(unknownCombination(errorKey, fehlerId));
    }
    return it->second;
}

// Shortens the text by cutting off the leading field reference: "Feld '$<fieldName>$': Ungültige
// Identifikationsnummer." becomes "Ungültige Identifikationsnummer."
// EWAzVerifier::convertToDisplay puts the result behind its own sentence.
std::string UtilFehlerLookup::getFehlertext(const std::string& errorKey, int32_t fehlerId) const {
    // The qualified call runs the base class version; a plain getFehlertext would call this
    // function again. Id 0 gives an empty text, which passes the steps below unchanged, and the
    // exceptions for unknown keys and ids pass through.
    std::string text = DefaultFehlerLookup::getFehlertext(errorKey, fehlerId);
    // Only a text that begins with the field reference is cut. "Das Datum im Feld '$<fieldName>$'
    // ist nicht gültig. (Erforderliches Format: MM.JJ)." also has a colon, but cutting there would
    // leave just "MM.JJ).".
    if (text.compare(0, 4, "Feld") == 0) {
        // The first colon ends the field reference; later ones belong to the message, so a BIC
        // text keeps its "Ungültiger BIC: " in front of the explanation.
        std::size_t colon = text.find(':');
        // The text of testIDNummer begins with "Feld" but has no colon, as the field name is part
        // of its sentence, so it is returned whole.
        if (colon != std::string::npos) {
            // Skips the space behind the colon. When nothing but white space follows, npos would
            // make substr throw, hence the empty text.
            std::size_t start = text.find_first_not_of(" \t\n\v\f\r", colon + 1);
            return start == std::string::npos ? std::string() : text.substr(start);
        }
    }
    return text;
}

}  // namespace quarinrules_54_0
