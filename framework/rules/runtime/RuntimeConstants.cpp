/*
 * Defines the constants shared by the rules runtime: special values for numbers, strings and
 * dates, keys for meta-data and error lookups, and text pieces and patterns for output and checks.
 * They are namespace-scope objects built during program start. The order of construction across
 * translation units is not fixed, so a static initializer elsewhere must not rely on them. The
 * lookup keys are compared as text, which makes their exact spelling, including upper and lower
 * case, part of their meaning.
 */
#include "rules/runtime/RuntimeConstants.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/values/DatumTeil.h"
#include "rules/values/JUXDate.h"
#include "rules/values/JUXDateRange.h"
#include "rules/values/JUXRationalNumber.h"
#include "rules/values/JUXString.h"
#include "rules/values/RationalNumber.h"
#include "rules/values/ValueComparison.h"

namespace quarinrules_54_0 {

// Built in this order within this one translation unit: each constant after those it is made from.
const RationalNumber RATIONAL_ZERO(0);
// Made by the default constructor, unlike the zero above, which is given its value. It has to
// stand before NAN_NUMBER, which is built from it.
const RationalNumber RATIONAL_NAN;

// The two flags set this value apart from INVALID_STRING: true, false here and false, true there.
// Code that looks at the text alone cannot rely on telling the two apart.
const JUXString EMPTY_FIELD_STRING("", true, false);
const JUXString INVALID_STRING("", false, true);

// Built on the same zero as INVALID_NUMBER, with every flag the opposite way round. A comparison
// of the bare numeric value would take both for an ordinary 0, so the flags have to be asked.
const JUXRationalNumber EMPTY_FIELD_NUMBER(RATIONAL_ZERO, false, true, true, true);
const JUXRationalNumber INVALID_NUMBER(RATIONAL_ZERO, true, false, false, false);
// All four flags are false; what marks this number is the rational value inside it, not a flag.
const JUXRationalNumber NAN_NUMBER(RATIONAL_NAN, false, false, false, false);

// The three special dates share the time value not_a_date_time and differ only in the two flags:
// false, true for invalid; true, false for indeterminate; false, false for no date. Swapping the
// two arguments would silently turn one into another.
const JUXDate INVALID_DATE(TimePoint(boost::posix_time::not_a_date_time), false, true);
const JUXDate INDETERMINATE_DATE(TimePoint(boost::posix_time::not_a_date_time), true, false);
const JUXDate NO_DATE(TimePoint(boost::posix_time::not_a_date_time), false, false);
// The ranges follow the flag pattern of the single dates, with not_a_date_time at both ends. A
// change to the pattern has to be made in both groups.
const JUXDateRange INVALID_DATE_RANGE(TimePoint(boost::posix_time::not_a_date_time),
                                      TimePoint(boost::posix_time::not_a_date_time), false, true);
const JUXDateRange INDETERMINATE_DATE_RANGE(TimePoint(boost::posix_time::not_a_date_time),
                                            TimePoint(boost::posix_time::not_a_date_time), true, false);
const JUXDateRange NO_DATE_RANGE(TimePoint(boost::posix_time::not_a_date_time),
                                 TimePoint(boost::posix_time::not_a_date_time), false, false);

// Named copies of the three enumerators. Unknown is a result of its own, so code that tests only
// for RESULT_TRUE treats it like RESULT_FALSE.
const ValidationResultType RESULT_TRUE = True;
const ValidationResultType RESULT_UNKNOWN = Unknown;
const ValidationResultType RESULT_FALSE = False;

// Each part pairs a letter with a run of zeros: four for the year, two for month, day and hour.
// The case of the letters matters, since the month is a capital M.
const DatumTeil DATUMTEIL_JAHR('y', "0000");
const DatumTeil DATUMTEIL_MONAT('M', "00");
const DatumTeil DATUMTEIL_TAG('d', "00");
const DatumTeil DATUMTEIL_STUNDE('H', "00");

// Meta-data property keys.
const std::string KEY_Z94DV("Z94DV");
const std::string KEY_ALL_AnnotatedEntities("ALL_AnnotatedEntities");
const std::string KEY_AnhaengeNamespace("AnhaengeNamespace");
const std::string KEY_AnhaengeVersion("AnhaengeVersion");
const std::string KEY_Annotation("Annotation");
const std::string KEY_Anwendung("Anwendung");
const std::string KEY_AppVersion("AppVersion");
const std::string KEY_BranchUrsprung("BranchUrsprung");
const std::string KEY_ContainerListe("ContainerListe");
const std::string KEY_CustomErrorMessageForRequired("CustomErrorMessageForRequired");
const std::string KEY_DVLNamespace("DVLNamespace");
const std::string KEY_Datenart("Datenart");
const std::string KEY_Dezimaltrenner("Dezimaltrenner");
// Differs from KEY_Dezimaltrenner only in the capital T. String comparison is case-sensitive, so
// these are two separate keys and neither finds an entry stored under the other.
const std::string KEY_DezimalTrenner("DezimalTrenner");
const std::string KEY_EingefuegtKennzeichen("EingefuegtKennzeichen");
const std::string KEY_EnumerationCategoryValues("EnumerationCategoryValues");
const std::string KEY_EnumerationOberflaechenwerte("EnumerationOberflaechenwerte");
const std::string KEY_EnumerationWerte("EnumerationWerte");
const std::string KEY_ExplicitlyMandatory("ExplicitlyMandatory");
const std::string KEY_Fehlertext("Fehlertext");
const std::string KEY_FelderListe("FelderListe");
const std::string KEY_Feldtyp("Feldtyp");
const std::string KEY_Format("Format");
const std::string KEY_FormatKennzeichen("FormatKennzeichen");
const std::string KEY_HierarchyLevel4UsbMapping("HierarchyLevel4UsbMapping");
const std::string KEY_IndexField("IndexField");
const std::string KEY_IndexFieldRequired4SbKzQuery("IndexFieldRequired4SbKzQuery");
// A key separate from KEY_IndexField, one letter longer; KEY_MaxIndex and KEY_MaxIndices form a
// similar pair. Mixing them up compiles and only shows as a failed or wrong lookup.
const std::string KEY_IndexFields("IndexFields");
const std::string KEY_Validierung("Validierung");
const std::string KEY_MaxIndex("MaxIndex");
const std::string KEY_MaxIndices("MaxIndices");
const std::string KEY_MaxLaenge("MaxLaenge");
const std::string KEY_MaxUSB("MaxUSB");
const std::string KEY_MaxZeile("MaxZeile");
const std::string KEY_MetaContainer("MetaContainer");
const std::string KEY_MetaFeld("MetaFeld");
// The one meta-data key whose text differs from its constant's name: the name ends in Unique, the
// text in Eindeutig. Search for the text, not the name, when tracing it in data.
const std::string KEY_MetaFeldUnique("MetaFeldEindeutig");
const std::string KEY_MinLaenge("MinLaenge");
const std::string KEY_Nachkommastellen("Nachkommastellen");
const std::string KEY_Name("Name");
const std::string KEY_PfadName("PfadName");
const std::string KEY_SValue("SValue");
const std::string KEY_SbKz("SbKz");
const std::string KEY_SbKzRepetition1("SbKzRepetition1");
const std::string KEY_Sonderdruck("Sonderdruck");
const std::string KEY_TransientField("TransientField");
const std::string KEY_UniqueName("UniqueName");
const std::string KEY_USBIndexFeld("USBIndexFeld");
const std::string KEY_VZ("VZ");
const std::string KEY_VZbasiert("VZbasiert");
const std::string KEY_Version("Version");
const std::string KEY_VordruckZeilennummer("VordruckZeilennummer");
const std::string KEY_WertFalsch("WertFalsch");
const std::string KEY_WertWahr("WertWahr");
const std::string KEY_XMLReader("XMLReader");
const std::string KEY_XMLWriter("XMLWriter");
// The small j at the start of this key and the next two is part of the text.
const std::string KEY_jXMLRootElementName("jXMLRootElementName");
const std::string KEY_jXMLRootGroupLevelAsRoot("jXMLRootGroupLevelAsRoot");
const std::string KEY_jXMLSchemaSpecificationVersion("jXMLSchemaSpecificationVersion");

// Error keys of the formal-error catalogue.
const std::string ERRORKEY_datumFalsch("datumFalsch");
// As with the other error keys here, the text repeats the constant's name after the prefix.
// Renaming a constant is harmless, but changing the text breaks the link to the catalogue entry.
const std::string ERRORKEY_datumBereichDatumFalsch("datumBereichDatumFalsch");
const std::string ERRORKEY_datumBereichFormatFalsch("datumBereichFormatFalsch");
const std::string ERRORKEY_datumBereichNichtGueltig("datumBereichNichtGueltig");
const std::string ERRORKEY_datumBereichTrennerFehlt("datumBereichTrennerFehlt");
const std::string ERRORKEY_datumFormatFalsch("datumFormatFalsch");
const std::string ERRORKEY_falscheAnzahlIndices("falscheAnzahlIndices");
const std::string ERRORKEY_feldJaFalsch("feldJaFalsch");
const std::string ERRORKEY_feldJaNeinFalsch("feldJaNeinFalsch");
const std::string ERRORKEY_feldLeer("feldLeer");
const std::string ERRORKEY_feldUnbekannt("feldUnbekannt");
const std::string ERRORKEY_fuehrendesBlank("fuehrendesBlank");
const std::string ERRORKEY_uniqueIndex("uniqueIndex");
const std::string ERRORKEY_keinUsbAngegeben("keinUsbAngegeben");
// Upper and lower limits have separate keys, here for the context number and below for running
// number, repetition and line, so each can carry its own message.
const std::string ERRORKEY_zuGrosseKontextnummer("zuGrosseKontextnummer");
const std::string ERRORKEY_zuKleineKontextnummer("zuKleineKontextnummer");
const std::string ERRORKEY_zuGrosseLfdNummer("zuGrosseLfdNummer");
const std::string ERRORKEY_zuKleineLfdNummer("zuKleineLfdNummer");
const std::string ERRORKEY_nachfolgendesBlank("nachfolgendesBlank");
const std::string ERRORKEY_zahlNullEnthaeltVorzeichen("zahlNullEnthaeltVorzeichen");
const std::string ERRORKEY_mandatoryField("mandatoryField");
const std::string ERRORKEY_solitaryIndex("solitaryIndex");
const std::string ERRORKEY_stringFalschesMuster("stringFalschesMuster");
const std::string ERRORKEY_stringMitNewline("stringMitNewline");
const std::string ERRORKEY_stringZuKurz("stringZuKurz");
const std::string ERRORKEY_stringZuLang("stringZuLang");
const std::string ERRORKEY_usbAngegebenBeiMaxUsbNull("usbAngegebenBeiMaxUsbNull");
const std::string ERRORKEY_zuGrosserUsb("zuGrosserUsb");
const std::string ERRORKEY_zuKleinerUsb("zuKleinerUsb");
const std::string ERRORKEY_wertZuLang("wertZuLang");
const std::string ERRORKEY_zahlMitPlus("zahlMitPlus");
const std::string ERRORKEY_zahlMitVorzeichen("zahlMitVorzeichen");
const std::string ERRORKEY_zahlFalscheAnzahlNachkommastellen("zahlFalscheAnzahlNachkommastellen");
const std::string ERRORKEY_zahlHatDezimalTrenner("zahlHatDezimalTrenner");
const std::string ERRORKEY_zahlHatFuehrendeNullen("zahlHatFuehrendeNullen");
const std::string ERRORKEY_zahlIstNull("zahlIstNull");
const std::string ERRORKEY_zahlHatUngueltigeZeichen("zahlHatUngueltigeZeichen");
const std::string ERRORKEY_zahlOhneDezimalTrenner("zahlOhneDezimalTrenner");
const std::string ERRORKEY_zahlZuvieleVorkommastellen("zahlZuvieleVorkommastellen");
const std::string ERRORKEY_zahlZuGross("zahlZuGross");
const std::string ERRORKEY_zahlZuKlein("zahlZuKlein");
const std::string ERRORKEY_zahlZuKurz("zahlZuKurz");
const std::string ERRORKEY_zahlZuLang("zahlZuLang");
const std::string ERRORKEY_zuGrosseZeile("zuGrosseZeile");
const std::string ERRORKEY_zuKleineZeile("zuKleineZeile");
const std::string ERRORKEY_formalePruefung("formalePruefung");
const std::string ERRORKEY_stelligkeitZuLang("stelligkeitZuLang");
const std::string ERRORKEY_testIDNummer("testIDNummer");
const std::string ERRORKEY_ungueltigesDatumMMJJ("ungueltigesDatumMMJJ");
const std::string ERRORKEY_ungueltigesDatumTTMMJJ("ungueltigesDatumTTMMJJ");
const std::string ERRORKEY_ungueltigesEinheitswertAktenzeichen("ungueltigesEinheitswertAktenzeichen");
const std::string ERRORKEY_ungueltigesLaenderkuerzel("ungueltigesLaenderkuerzel");
const std::string ERRORKEY_ungueltigesStrafAktenzeichen("ungueltigesStrafAktenzeichen");
const std::string ERRORKEY_ungueltigeBIC("ungueltigeBIC");
const std::string ERRORKEY_ungueltigeBundesfinanzamtsnummer("ungueltigeBundesfinanzamtsnummer");
const std::string ERRORKEY_ungueltigeBundessteuernummer("ungueltigeBundessteuernummer");
const std::string ERRORKEY_ungueltigeDeutscheUStIDNr("ungueltigeDeutscheUStIDNr");
const std::string ERRORKEY_ungueltigeEmail("ungueltigeEmail");
const std::string ERRORKEY_ungueltigeIBAN("ungueltigeIBAN");
const std::string ERRORKEY_ungueltigeIBANinternational("ungueltigeIBANinternational");
const std::string ERRORKEY_ungueltigeIDNummer("ungueltigeIDNummer");
const std::string ERRORKEY_ungueltigeSteuernummer("ungueltigeSteuernummer");
const std::string ERRORKEY_ungueltigeUStIDNr("ungueltigeUStIDNr");
const std::string ERRORKEY_ungueltigeWirtschaftsIdentifikationsnummer(
    "ungueltigeWirtschaftsIdentifikationsnummer");
// A key of its own and not a spelling variant: it differs from the one before only in the final U,
// and the field types below have the same pair.
const std::string ERRORKEY_ungueltigeWirtschaftsIdentifikationsnummerU(
    "ungueltigeWirtschaftsIdentifikationsnummerU");
// The only error key that starts with a capital letter.
const std::string ERRORKEY_ZeichenNichtImZeichensatz("ZeichenNichtImZeichensatz");

// Names of the predefined field types.
const std::string FELDTYP_BIC("BIC");
const std::string FELDTYP_Bundesfinanzamtsnummer("Bundesfinanzamtsnummer");
const std::string FELDTYP_Bundessteuernummer("Bundessteuernummer");
const std::string FELDTYP_DATUM_MMJJ("DATUM_MMJJ");
const std::string FELDTYP_DATUM_TTMMJJ("DATUM_TTMMJJ");
// Spelled with Id, whereas the matching error key is written with ID and a capital D in Deutsche.
// The error key therefore cannot be formed by putting a prefix before the field type's name.
const std::string FELDTYP_deutscheUStIdNr("deutscheUStIdNr");
const std::string FELDTYP_EMail("EMail");
const std::string FELDTYP_EinheitswertAktenzeichen("EinheitswertAktenzeichen");
const std::string FELDTYP_IBAN("IBAN");
const std::string FELDTYP_IBANinternational("IBANinternational");
const std::string FELDTYP_IDNr("IDNr");
const std::string FELDTYP_Laenderkuerzel("Laenderkuerzel");
const std::string FELDTYP_Steuernummer("Steuernummer");
const std::string FELDTYP_StrafAktenzeichen("StrafAktenzeichen");
const std::string FELDTYP_UStIdNr("UStIdNr");
const std::string FELDTYP_WirtschaftsIdentifikationsnummer("WirtschaftsIdentifikationsnummer");
const std::string FELDTYP_WirtschaftsIdentifikationsnummerU("WirtschaftsIdentifikationsnummerU");

const std::string EMPTY_TEXT("");
const std::string SKIP_MARKER("X");
// The text forms of INDEX_KEYS, INDEX_SEMANTIC and INDEX_NO_LFD from RtInternalIdentifier.h.
// parseIndexList turns "-6" back into INDEX_KEYS, so number and token have to change together.
const std::string INDEX_TOKEN_KEYS("-6");
const std::string INDEX_TOKEN_SEMANTIC("-4");
const std::string INDEX_TOKEN_NO_LFD("-2");
const std::string REFERENCE_ARROW("->");
const std::string PLACEHOLDER_WERT(".Wert");
const std::string PLACEHOLDER_INDEX("index(");
// The dollar signs at both ends belong to the token. As a regular expression they would act as
// anchors, so this is text to be searched for literally.
const std::string PLACEHOLDER_FIELD_VALUE("$<fieldName>.Value$");
// A regular expression: a hash sign, digits, a plus or minus and digits again. It finds "#2+1" and
// "#10-3" but not "#2". The minus stands last in the brackets and so is a plain character, not a
// range.
const std::string PLACEHOLDER_OFFSET_PATTERN("#\\d+[+-]\\d+");
const std::string SUFFIX_CO("__co");
const std::string SUFFIX_PT("__pt");
const std::string READER_DATEN_BEGIN("<Daten>");
const std::string READER_DATEN_END("</Daten>");
const std::string READER_ERGEBNIS_BEGIN("<Ergebnis>");
const std::string READER_ERGEBNIS_END("</Ergebnis>");
// This piece and the next two form one element around two values: name, then A, then value, then
// B, then end gives <Feld name="A" wert="B"/>. The quotes are in the pieces, so the values are
// inserted without any.
const std::string READER_FELD_NAME("<Feld name=\"");
const std::string READER_FELD_WERT("\" wert=\"");
const std::string READER_FELD_END("\"/>");
// Ends inside the open beschreibung attribute. The text that follows has to finish the value and
// close the quote before the next attribute.
const std::string READER_TESTFALL_BEGIN(
    "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"Datenartversion laut jXML-Reader: ");
// Starts without a quote or blank, so both must come before it; its own end closes the start tag
// of the element.
const std::string READER_TESTFALL_METHOD("methodName=\"checkAll\">");
const std::string READER_TESTFALL_END("</Testfall>");
// Leaves a parenthesis open, to be closed after the text that is appended.
const std::string READER_ERGEBNIS_TITLE("Ergebnis des jXML-Readers (");
const std::string READER_DEBUG_FAILURE("Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ");
const std::string PAYLOAD_ONE("1");
const std::string PAYLOAD_ANHAENGE("Anhaenge");
const std::string PAYLOAD_SLASH("/");
const std::string PAYLOAD_VERSION_1_8("1.8");
// The leading blank separates the attribute from the element name before it. The opening quote is
// included, and PAYLOAD_QUOTE closes the value after the namespace.
const std::string PAYLOAD_XMLNS(" xmlns=\"");
const std::string PAYLOAD_QUOTE("\"");
const std::string PAYLOAD_MIVO_DV("MIVO_DV");
// Each of the version findings is a pair: a short key for code to test and an English sentence for
// people to read. The sentence can be reworded without touching the key.
const std::string VERSION_KEY_ANHAENGE_NOT_SET("AnhaengeVersionNotSet");
const std::string VERSION_MESSAGE_ANHAENGE_NOT_SET("The version for the root group 'Anhaenge' is not set.");
const std::string VERSION_KEY_INVALID_ATTRIBUTES("InvalidAttributesPresent");
const std::string VERSION_MESSAGE_INVALID_ATTRIBUTES(
    "There are XML elements with additional invalid attributes.");
const std::string VERSION_KEY_NOT_SET("VersionNotSet");
const std::string VERSION_MESSAGE_NOT_SET("The version information for the model is not set.");
// The plus sign is required here: "+12" and "+12,5" match as a whole, "12,5" does not. The variant
// below expects a point as the decimal separator.
const std::string NUMBER_PATTERN_PLUS_COMMA("[+][0-9]+(,[0-9]+)?");
const std::string NUMBER_PATTERN_PLUS_POINT("[+][0-9]+(\\.[0-9]+)?");
// Allows a minus but no plus. Digits are needed on both sides of the comma, so "-0,5" matches
// while ",5" and "5," do not. Grouping is not known: "1.000,5" fails as a whole, but leading zeros
// as in "007" pass.
const std::string NUMBER_PATTERN_COMMA("[-]?[0-9]+(,[0-9]+)?");
// The doubled backslash reaches the expression as one and makes the point literal; alone, a point
// would match any character. "1.234" is read here as a decimal fraction, not as a thousand.
const std::string NUMBER_PATTERN_POINT("[-]?[0-9]+(\\.[0-9]+)?");
const std::string YEAR_TOKEN("yyyy");
// The months are written with two digits, so a month has to be padded before it is looked up: a
// search for "1" would also hit inside "11". February is absent because its length depends on the
// year.
const std::string MONTHS_OF_30_DAYS("04,06,09,11");
// Contains the field name placeholder $<fieldName>$, which is not the same token as
// PLACEHOLDER_FIELD_VALUE. The umlaut makes the stored bytes depend on the encoding of this source
// file, so that must be kept when editing.
const std::string STEUERNUMMER_MESSAGE(
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.");
// Thirteen digits with a 0 in fifth place. The first two pairs are captured: "1234056789012" gives
// "12" and "34".
const std::string STEUERNUMMER_PATTERN("([0-9]{2})([0-9]{2})0[0-9]{8}");
const std::string DISPLAY_PREFIX_SEPARATOR("@");
const std::string AKTENZEICHEN_MESSAGE("Sie haben ein ungültiges Aktenzeichen angegeben.");
// Thirteen to nineteen digits, the fifth being 0, 4 or 5. That digit is a third capture group
// after the two leading pairs: "1234456789012" gives "12", "34" and "4".
const std::string AKTENZEICHEN_PATTERN("([0-9]{2})([0-9]{2})([045])[0-9]{8,14}");

// Three entries, so only the subscripts 0 to 2 are valid. A running number must be checked first,
// since special values such as INDEX_NO_LFD are negative and operator[] does not test the range.
const std::array<std::string, 3> LFD_LABELS{"", "steuerpflichtige Person/Ehemann/Person A",
                                            "Ehefrau/Person B"};

// AKTENZEICHEN_PATTERN accepts digits only, so text that still contains one of these characters
// between its digits cannot match it as a whole.
const std::array<char, 4> AKTENZEICHEN_SEPARATORS{' ', '/', '.', '-'};

}  // namespace quarinrules_54_0
