/*
 * Defines the two number ranges of validation errors and the lookup that turns an error number
 * into its message text. Verifiers of the predefined types answer plain ids from 101 upwards,
 * which are resolved through getFehlertext together with a text key, while the runtime's own
 * errors 1 to 97 are resolved by number alone through getFehlertextById. buildFehlerJson supplies
 * the catalogue as one JSON document, and loadFehlertabelle turns such a document into a
 * FehlerTabellen with one map per range. The numbers are what joins code and catalogue, so
 * changing one here needs the same change in the catalogue.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace quarinrules_54_0 {

// Numbers of the runtime's own formal errors.
enum RuntimeFormalErrorEnum : int32_t {
    // The values are keys of the runtime text table, so inserting an enumerator must not shift the
    // others. They run from 1 to 97 without a gap, and 0 stays free for "no error". The enum is
    // unscoped with an int32_t base: an enumerator passes to getFehlertextById without a cast, but
    // its name must be unique in the whole namespace.
    ZAHL_NUR_GANZZAHL = 1,
    ZAHL_FESTE_NACHKOMMASTELLEN = 2,
    ZAHL_FESTE_NACHKOMMASTELLEN_MIT_VORZEICHEN = 3,
    ZAHL_VARIABLE_NACHKOMMASTELLEN = 4,
    ZAHL_FALSCHER_DEZIMALTRENNER = 5,
    ZAHL_STELLIGKEIT_ZU_LANG = 6,
    ZAHL_MIT_VORZEICHEN = 7,
    ZAHL_UNZULAESSIGES_VORZEICHEN = 8,
    ZAHL_HAT_DEZIMALTRENNER = 9,
    ZAHL_NULL_ENTHAELT_VORZEICHEN = 10,
    ZAHL_ZUVIELE_VORKOMMASTELLEN = 11,
    ZAHL_ZUVIELE_VORKOMMASTELLEN_MINUS = 12,
    ZAHL_ZUVIELE_STELLEN = 13,
    ZAHL_ZUVIELE_STELLEN_MINUS = 14,
    ZAHL_NICHT_GROESSER_NULL = 15,
    ZAHL_IST_NULL = 16,
    ZAHL_FUEHRENDE_NULLEN = 17,
    ZAHL_ZU_KURZ = 18,
    ZAHL_ZU_LANG = 19,
    ZAHL_ZU_KLEIN = 20,
    ZAHL_ZU_GROSS = 21,
    // Amounts without cents (22 to 33) and with cents (34 to 45) form two parallel blocks of
    // twelve, so a check must take its number from the block of its own field type: ZU_KURZ is 30
    // in the first and 42 in the second.
    GELD_OHNE_CENT_FORMAT = 22,
    GELD_OHNE_CENT_FORMAT_MINUS = 23,
    GELD_OHNE_CENT_MIT_VORZEICHEN = 24,
    GELD_OHNE_CENT_UNZULAESSIGES_VORZEICHEN = 25,
    GELD_OHNE_CENT_NULL_ENTHAELT_VORZEICHEN = 26,
    GELD_OHNE_CENT_ZUVIELE_STELLEN = 27,
    GELD_OHNE_CENT_ZUVIELE_STELLEN_MINUS = 28,
    GELD_OHNE_CENT_FUEHRENDE_NULLEN = 29,
    GELD_OHNE_CENT_ZU_KURZ = 30,
    GELD_OHNE_CENT_ZU_LANG = 31,
    GELD_OHNE_CENT_ZU_KLEIN = 32,
    GELD_OHNE_CENT_ZU_GROSS = 33,
    GELD_MIT_CENT_FORMAT = 34,
    GELD_MIT_CENT_FORMAT_MIT_VORZEICHEN = 35,
    GELD_MIT_CENT_MIT_VORZEICHEN = 36,
    GELD_MIT_CENT_UNZULAESSIGES_VORZEICHEN = 37,
    GELD_MIT_CENT_NULL_ENTHAELT_VORZEICHEN = 38,
    GELD_MIT_CENT_ZUVIELE_VORKOMMASTELLEN = 39,
    GELD_MIT_CENT_ZUVIELE_VORKOMMASTELLEN_MIT_VORZEICHEN = 40,
    GELD_MIT_CENT_FUEHRENDE_NULLEN = 41,
    GELD_MIT_CENT_ZU_KURZ = 42,
    GELD_MIT_CENT_ZU_LANG = 43,
    GELD_MIT_CENT_ZU_KLEIN = 44,
    GELD_MIT_CENT_ZU_GROSS = 45,
    STRING_ZU_KURZ = 46,
    STRING_ZU_LANG = 47,
    STRING_MIT_NEWLINE = 48,
    FELD_JA_NEIN_FALSCH = 49,
    FELD_JA_FALSCH = 50,
    DATUM_FORMAT_FALSCH = 51,
    DATUM_VOR_1583 = 52,
    DATUM_VOR_1900 = 53,
    DATUM_TAG_UNGUELTIG = 54,
    DATUM_MONAT_UNGUELTIG = 55,
    DATUM_KEIN_SCHALTJAHR = 56,
    DATUM_TEILBEKANNT_MONAT_00 = 57,
    DATUM_TEILBEKANNT_MONAT_0 = 58,
    DATUM_TEILBEKANNT_JAHR_0000 = 59,
    DATUM_TEILBEKANNT_MONAT_00_TAG_BEKANNT = 60,
    DATUM_TEILBEKANNT_MONAT_0_TAG_BEKANNT = 61,
    DATUM_TEILBEKANNT_JAHR_0000_TAG_ODER_MONAT_BEKANNT = 62,
    DATUM_TEILBEKANNT_MONAT_0_TAG_UNBEKANNT = 63,
    DATUM_TEILBEKANNT_TAG_0 = 64,
    DATUM_TEILBEKANNT_TAG_0_STATT_00 = 65,
    DATUM_TEILBEKANNT_MONAT_0_STATT_00 = 66,
    DATUM_BEREICH_FORMAT_FALSCH = 67,
    DATUM_BEREICH_NICHT_GUELTIG = 68,
    DATUM_BEREICH_DATUM_VOR_1583 = 69,
    DATUM_BEREICH_DATUM_VOR_1900 = 70,
    // Day, month and leap-year errors of a range tell its ends apart: 71 to 73 for the start, 74
    // to 76 for the end. The 1583 and 1900 limits above have one number for both ends.
    DATUM_BEREICH_START_TAG_UNGUELTIG = 71,
    DATUM_BEREICH_START_MONAT_UNGUELTIG = 72,
    DATUM_BEREICH_START_KEIN_SCHALTJAHR = 73,
    DATUM_BEREICH_ENDE_TAG_UNGUELTIG = 74,
    DATUM_BEREICH_ENDE_MONAT_UNGUELTIG = 75,
    DATUM_BEREICH_ENDE_KEIN_SCHALTJAHR = 76,
    ZU_KLEINE_LFD_NUMMER = 77,
    ZU_GROSSE_LFD_NUMMER = 78,
    ZU_KLEINE_ZEILE = 79,
    ZU_GROSSE_ZEILE = 80,
    ZU_KLEINER_USB = 81,
    ZU_GROSSER_USB = 82,
    KEIN_USB_ANGEGEBEN = 83,
    USB_ANGEGEBEN_BEI_MAX_USB_NULL = 84,
    FELD_LEER = 85,
    WERT_ZU_LANG = 86,
    FUEHRENDES_BLANK = 87,
    NACHFOLGENDES_BLANK = 88,
    FELD_UNBEKANNT = 89,
    ZEICHEN_NICHT_IM_ZEICHENSATZ = 90,
    FALSCHE_ANZAHL_INDICES = 91,
    ZU_KLEINE_KONTEXTNUMMER = 92,
    ZU_GROSSE_KONTEXTNUMMER = 93,
    MANDATORY_FIELD = 94,
    UNIQUE_INDEX = 95,
    SOLITARY_INDEX = 96,
    // The highest number in use. The predefined-type ids begin at 101, so the two ranges do not
    // overlap.
    STRING_FALSCHES_MUSTER = 97,
};

// Error ids that the verifiers of the predefined field types answer.
class IFeldtypVordefiniertFehlerIds {
public:
    virtual ~IFeldtypVordefiniertFehlerIds() = default;

    // Negative, so it cannot collide with an id from the list below or with the success value 0.
    static constexpr int32_t ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;
    // Doubles as the success result of check() and as the id with an empty text, so a check result
    // can go straight into the lookup.
    static constexpr int32_t KEIN_FEHLER = 0;
    // From here on the last two digits number the case and the digits before them the field type:
    // 705 is case 5 of type 7, 1001 is case 1 of type 10. The verifiers return these numbers as
    // literals, so a changed value has to be changed there too.
    static constexpr int32_t BIC_101 = 101;
    static constexpr int32_t BIC_102 = 102;
    static constexpr int32_t BUNDESFINANZAMTSNUMMER_201 = 201;
    static constexpr int32_t BUNDESFINANZAMTSNUMMER_202 = 202;
    static constexpr int32_t BUNDESSTEUERNUMMER_301 = 301;
    static constexpr int32_t DATUM_401 = 401;
    static constexpr int32_t EMAIL_501 = 501;
    static constexpr int32_t IBAN_601 = 601;
    static constexpr int32_t IBAN_602 = 602;
    static constexpr int32_t IBAN_603 = 603;
    static constexpr int32_t IBAN_604 = 604;
    static constexpr int32_t IDNR_701 = 701;
    static constexpr int32_t IDNR_702 = 702;
    static constexpr int32_t IDNR_703 = 703;
    static constexpr int32_t IDNR_704 = 704;
    // IdNrVerifier answers this id only after every other test has passed and the first digit is
    // 0. A caller that accepts test numbers must therefore let 705 through as well as 0.
    static constexpr int32_t IDNR_TEST_705 = 705;
    static constexpr int32_t LAENDERKUERZEL_801 = 801;
    static constexpr int32_t USTIDNR_901 = 901;
    static constexpr int32_t USTIDNR_902 = 902;
    static constexpr int32_t USTIDNR_903 = 903;
    static constexpr int32_t USTIDNR_904 = 904;
    static constexpr int32_t USTIDNR_905 = 905;
    static constexpr int32_t STEUERNUMMER_1001 = 1001;
    static constexpr int32_t STEUERNUMMER_1002 = 1002;
    static constexpr int32_t STEUERNUMMER_1003 = 1003;
    static constexpr int32_t STEUERNUMMER_1004 = 1004;
    static constexpr int32_t STEUERNUMMER_1005 = 1005;
    static constexpr int32_t DEUTSCHE_USTIDNR_1101 = 1101;
    static constexpr int32_t DEUTSCHE_USTIDNR_1102 = 1102;
    static constexpr int32_t DEUTSCHE_USTIDNR_1103 = 1103;
    static constexpr int32_t EWAZ_1601 = 1601;
    static constexpr int32_t EWAZ_1602 = 1602;
    static constexpr int32_t EWAZ_1603 = 1603;
    // 1604 and 1605 are not assigned. Ids are looked up by value, so the gap does no harm and
    // closing it would change the meaning of 1606.
    static constexpr int32_t EWAZ_1606 = 1606;
    static constexpr int32_t WIDNR_1701 = 1701;
    static constexpr int32_t WIDNR_1702 = 1702;
    static constexpr int32_t STRAFAKTENZEICHEN_1801 = 1801;
    static constexpr int32_t STRAFAKTENZEICHEN_1802 = 1802;
    static constexpr int32_t STRAFAKTENZEICHEN_1803 = 1803;
    static constexpr int32_t WIDNRU_1901 = 1901;
    static constexpr int32_t WIDNRU_1902 = 1902;
    static constexpr int32_t IBANINTERNATIONAL_2001 = 2001;
    static constexpr int32_t IBANINTERNATIONAL_2002 = 2002;
    static constexpr int32_t IBANINTERNATIONAL_2003 = 2003;
};

// Carries nothing but a virtual destructor and serves as a second base type of
// DefaultFehlerLookup; the runtime numbers themselves are in RuntimeFormalErrorEnum.
class IFormaleFehlerConstants {
public:
    virtual ~IFormaleFehlerConstants() = default;
};

using FehlerIdZuFehlertextMap = std::map<int32_t, std::string>;

// The catalogue of formal error texts, loaded once from its JSON document at the first lookup.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    ~DefaultFehlerLookup() override = default;
    // Text of a predefined-type error; id 0 gives the empty text.
    virtual std::string getFehlertext(const std::string& errorKey, int32_t fehlerId) const;
    // Text of a runtime formal error; number 0 gives the empty text.
    virtual std::string getFehlertextById(int32_t fehlerId) const;
};

// The same texts without their leading field reference ("Feld '...': ").
class UtilFehlerLookup : public DefaultFehlerLookup {
public:
    // Only the keyed lookup is overridden; getFehlertextById is inherited unchanged. The call is
    // virtual, so code holding a DefaultFehlerLookup reference gets the variant of the actual
    // object.
    std::string getFehlertext(const std::string& errorKey, int32_t fehlerId) const override;
};

// The process-wide catalogue object.
extern const DefaultFehlerLookup defaultFehlerLookup;

// The catalogue document.
std::string buildFehlerJson();
// Catalogue placeholders to the runtime's placeholders.
std::string translateFehlertext(const std::string& text);

// The parsed form of the catalogue, with a separate table for each of the two number ranges.
struct FehlerTabellen {
    // Runtime error number to text. Use find for lookups: operator[] would add an empty text for
    // an unknown number.
    std::map<int32_t, std::string> runtime;
    // Two steps, first a text key and then the id, so the same id can have different texts under
    // different keys.
    std::map<std::string, FehlerIdZuFehlertextMap> vordefiniert;
};
// Reads a catalogue document into the tables (emptied first); throws std::runtime_error on any fault.
void loadFehlertabelle(const std::string& json, FehlerTabellen& tables);

}  // namespace quarinrules_54_0
