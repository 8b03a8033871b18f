/*
 * Declares the string and character constants that the rule runtime, its readers and writers and
 * its format checks share by name. Each constant is only declared here, and `extern` gives it one
 * object for the whole library instead of a private copy per translation unit. The strings are
 * `std::string` objects constructed at load time, so another static initialiser must not read
 * them: C++ leaves the order between translation units open. The two arrays at the end carry their
 * length in their type, so a changed number of entries must be made here and at the definition
 * together. The namespace is part of every symbol name.
 */
#pragma once

#include <array>
#include <string>

// Names, keys and texts of the rule framework, built when the library is loaded.
namespace quarinrules_54_0 {

// Meta-data property keys.
extern const std::string KEY_Z94DV;
extern const std::string KEY_ALL_AnnotatedEntities;
extern const std::string KEY_AnhaengeNamespace;
extern const std::string KEY_AnhaengeVersion;
extern const std::string KEY_Annotation;
extern const std::string KEY_Anwendung;
extern const std::string KEY_AppVersion;
extern const std::string KEY_BranchUrsprung;
extern const std::string KEY_ContainerListe;
extern const std::string KEY_CustomErrorMessageForRequired;
extern const std::string KEY_DVLNamespace;
extern const std::string KEY_Datenart;
// This key and the next differ only in the case of one letter, yet they are two separate objects.
// Swapping them compiles without a warning, so check which spelling the property in question is
// read with before using either.
extern const std::string KEY_Dezimaltrenner;
extern const std::string KEY_DezimalTrenner;
extern const std::string KEY_EingefuegtKennzeichen;
extern const std::string KEY_EnumerationCategoryValues;
extern const std::string KEY_EnumerationOberflaechenwerte;
extern const std::string KEY_EnumerationWerte;
extern const std::string KEY_ExplicitlyMandatory;
extern const std::string KEY_Fehlertext;
extern const std::string KEY_FelderListe;
extern const std::string KEY_Feldtyp;
extern const std::string KEY_Format;
extern const std::string KEY_FormatKennzeichen;
extern const std::string KEY_HierarchyLevel4UsbMapping;
// Three keys begin with the same word here, and the plural form is an object of its own. None of
// them stands in for another, so a lookup has to use the exact one under which the property was
// stored.
extern const std::string KEY_IndexField;
extern const std::string KEY_IndexFieldRequired4SbKzQuery;
extern const std::string KEY_IndexFields;
extern const std::string KEY_Validierung;
// The singular and the plural key are again two distinct constants. Code that reads one does not
// see a property that was filed under the other.
extern const std::string KEY_MaxIndex;
extern const std::string KEY_MaxIndices;
extern const std::string KEY_MaxLaenge;
extern const std::string KEY_MaxUSB;
extern const std::string KEY_MaxZeile;
extern const std::string KEY_MetaContainer;
extern const std::string KEY_MetaFeld;
extern const std::string KEY_MetaFeldUnique;
extern const std::string KEY_MinLaenge;
extern const std::string KEY_Nachkommastellen;
extern const std::string KEY_Name;
extern const std::string KEY_PfadName;
extern const std::string KEY_SValue;
extern const std::string KEY_SbKz;
extern const std::string KEY_SbKzRepetition1;
extern const std::string KEY_Sonderdruck;
extern const std::string KEY_TransientField;
extern const std::string KEY_UniqueName;
extern const std::string KEY_USBIndexFeld;
extern const std::string KEY_VZ;
extern const std::string KEY_VZbasiert;
extern const std::string KEY_Version;
extern const std::string KEY_VordruckZeilennummer;
extern const std::string KEY_WertFalsch;
extern const std::string KEY_WertWahr;
extern const std::string KEY_XMLReader;
extern const std::string KEY_XMLWriter;
extern const std::string KEY_jXMLRootElementName;
extern const std::string KEY_jXMLRootGroupLevelAsRoot;
extern const std::string KEY_jXMLSchemaSpecificationVersion;

// Error keys of the formal-error catalogue.
extern const std::string ERRORKEY_datumFalsch;
// The four range keys are separate from the single-date keys around them. A check that reports a
// date range should pick from this group, so that a message looked up by key speaks of the range
// and not of a lone date.
extern const std::string ERRORKEY_datumBereichDatumFalsch;
extern const std::string ERRORKEY_datumBereichFormatFalsch;
extern const std::string ERRORKEY_datumBereichNichtGueltig;
extern const std::string ERRORKEY_datumBereichTrennerFehlt;
extern const std::string ERRORKEY_datumFormatFalsch;
extern const std::string ERRORKEY_falscheAnzahlIndices;
extern const std::string ERRORKEY_feldJaFalsch;
extern const std::string ERRORKEY_feldJaNeinFalsch;
extern const std::string ERRORKEY_feldLeer;
extern const std::string ERRORKEY_feldUnbekannt;
extern const std::string ERRORKEY_fuehrendesBlank;
extern const std::string ERRORKEY_uniqueIndex;
extern const std::string ERRORKEY_keinUsbAngegeben;
// Context number and running number each have a pair of keys, one for the upper and one for the
// lower bound. A bound check therefore needs to choose both the right number and the right
// direction; the names differ in one word only.
extern const std::string ERRORKEY_zuGrosseKontextnummer;
extern const std::string ERRORKEY_zuKleineKontextnummer;
extern const std::string ERRORKEY_zuGrosseLfdNummer;
extern const std::string ERRORKEY_zuKleineLfdNummer;
extern const std::string ERRORKEY_nachfolgendesBlank;
extern const std::string ERRORKEY_zahlNullEnthaeltVorzeichen;
extern const std::string ERRORKEY_mandatoryField;
extern const std::string ERRORKEY_solitaryIndex;
extern const std::string ERRORKEY_stringFalschesMuster;
extern const std::string ERRORKEY_stringMitNewline;
extern const std::string ERRORKEY_stringZuKurz;
extern const std::string ERRORKEY_stringZuLang;
// The USB limits have three keys, not two: the case where the maximum is zero has a key apart from
// the ordinary upper and lower bound. A check has to look at the zero maximum before the general
// upper bound, or the general key would be reported for it.
extern const std::string ERRORKEY_usbAngegebenBeiMaxUsbNull;
extern const std::string ERRORKEY_zuGrosserUsb;
extern const std::string ERRORKEY_zuKleinerUsb;
extern const std::string ERRORKEY_wertZuLang;
extern const std::string ERRORKEY_zahlMitPlus;
extern const std::string ERRORKEY_zahlMitVorzeichen;
extern const std::string ERRORKEY_zahlFalscheAnzahlNachkommastellen;
extern const std::string ERRORKEY_zahlHatDezimalTrenner;
extern const std::string ERRORKEY_zahlHatFuehrendeNullen;
extern const std::string ERRORKEY_zahlIstNull;
extern const std::string ERRORKEY_zahlHatUngueltigeZeichen;
extern const std::string ERRORKEY_zahlOhneDezimalTrenner;
extern const std::string ERRORKEY_zahlZuvieleVorkommastellen;
extern const std::string ERRORKEY_zahlZuGross;
extern const std::string ERRORKEY_zahlZuKlein;
extern const std::string ERRORKEY_zahlZuKurz;
extern const std::string ERRORKEY_zahlZuLang;
extern const std::string ERRORKEY_zuGrosseZeile;
extern const std::string ERRORKEY_zuKleineZeile;
extern const std::string ERRORKEY_formalePruefung;
extern const std::string ERRORKEY_stelligkeitZuLang;
extern const std::string ERRORKEY_testIDNummer;
extern const std::string ERRORKEY_ungueltigesDatumMMJJ;
extern const std::string ERRORKEY_ungueltigesDatumTTMMJJ;
extern const std::string ERRORKEY_ungueltigesEinheitswertAktenzeichen;
extern const std::string ERRORKEY_ungueltigesLaenderkuerzel;
extern const std::string ERRORKEY_ungueltigesStrafAktenzeichen;
extern const std::string ERRORKEY_ungueltigeBIC;
extern const std::string ERRORKEY_ungueltigeBundesfinanzamtsnummer;
extern const std::string ERRORKEY_ungueltigeBundessteuernummer;
extern const std::string ERRORKEY_ungueltigeDeutscheUStIDNr;
extern const std::string ERRORKEY_ungueltigeEmail;
extern const std::string ERRORKEY_ungueltigeIBAN;
extern const std::string ERRORKEY_ungueltigeIBANinternational;
extern const std::string ERRORKEY_ungueltigeIDNummer;
extern const std::string ERRORKEY_ungueltigeSteuernummer;
extern const std::string ERRORKEY_ungueltigeUStIDNr;
extern const std::string ERRORKEY_ungueltigeWirtschaftsIdentifikationsnummer;
extern const std::string ERRORKEY_ungueltigeWirtschaftsIdentifikationsnummerU;
extern const std::string ERRORKEY_ZeichenNichtImZeichensatz;

// Names of the predefined field types.
extern const std::string FELDTYP_BIC;
extern const std::string FELDTYP_Bundesfinanzamtsnummer;
extern const std::string FELDTYP_Bundessteuernummer;
extern const std::string FELDTYP_DATUM_MMJJ;
extern const std::string FELDTYP_DATUM_TTMMJJ;
extern const std::string FELDTYP_deutscheUStIdNr;
extern const std::string FELDTYP_EMail;
extern const std::string FELDTYP_EinheitswertAktenzeichen;
extern const std::string FELDTYP_IBAN;
extern const std::string FELDTYP_IBANinternational;
extern const std::string FELDTYP_IDNr;
extern const std::string FELDTYP_Laenderkuerzel;
extern const std::string FELDTYP_Steuernummer;
extern const std::string FELDTYP_StrafAktenzeichen;
extern const std::string FELDTYP_UStIdNr;
extern const std::string FELDTYP_WirtschaftsIdentifikationsnummer;
extern const std::string FELDTYP_WirtschaftsIdentifikationsnummerU;

// Tokens and texts of the runtime, the payload reader and writer, the formats and the verifiers.
extern const std::string EMPTY_TEXT;
extern const std::string SKIP_MARKER;
extern const std::string INDEX_TOKEN_KEYS;
extern const std::string INDEX_TOKEN_SEMANTIC;
extern const std::string INDEX_TOKEN_NO_LFD;
extern const std::string REFERENCE_ARROW;
extern const std::string PLACEHOLDER_WERT;
extern const std::string PLACEHOLDER_INDEX;
extern const std::string PLACEHOLDER_FIELD_VALUE;
extern const std::string PLACEHOLDER_OFFSET_PATTERN;
extern const std::string SUFFIX_CO;
extern const std::string SUFFIX_PT;
// The reader tokens belong together in groups: a begin token has an end token, and a field has a
// name, a value and an end token. Change the members of a group together, since text written with
// one form is only recognised by a reader that expects the same form.
extern const std::string READER_DATEN_BEGIN;
extern const std::string READER_DATEN_END;
extern const std::string READER_ERGEBNIS_BEGIN;
extern const std::string READER_ERGEBNIS_END;
extern const std::string READER_FELD_NAME;
extern const std::string READER_FELD_WERT;
extern const std::string READER_FELD_END;
extern const std::string READER_TESTFALL_BEGIN;
extern const std::string READER_TESTFALL_METHOD;
extern const std::string READER_TESTFALL_END;
extern const std::string READER_ERGEBNIS_TITLE;
extern const std::string READER_DEBUG_FAILURE;
extern const std::string PAYLOAD_ONE;
extern const std::string PAYLOAD_ANHAENGE;
extern const std::string PAYLOAD_SLASH;
extern const std::string PAYLOAD_VERSION_1_8;
extern const std::string PAYLOAD_XMLNS;
extern const std::string PAYLOAD_QUOTE;
extern const std::string PAYLOAD_MIVO_DV;
// The version errors come as key and message pairs, three in all. When one is added or reworded,
// keep both halves next to each other and use them together, because nothing in the types ties a
// message to its key.
extern const std::string VERSION_KEY_ANHAENGE_NOT_SET;
extern const std::string VERSION_MESSAGE_ANHAENGE_NOT_SET;
extern const std::string VERSION_KEY_INVALID_ATTRIBUTES;
extern const std::string VERSION_MESSAGE_INVALID_ATTRIBUTES;
extern const std::string VERSION_KEY_NOT_SET;
extern const std::string VERSION_MESSAGE_NOT_SET;
// Four patterns cover the combinations of two choices: with or without plus, and comma or point as
// the decimal separator. A number format has to select on both, for example without plus and with
// a comma takes `NUMBER_PATTERN_COMMA`.
extern const std::string NUMBER_PATTERN_PLUS_COMMA;
extern const std::string NUMBER_PATTERN_PLUS_POINT;
extern const std::string NUMBER_PATTERN_COMMA;
extern const std::string NUMBER_PATTERN_POINT;
extern const std::string YEAR_TOKEN;
// This is one string and not a container of numbers, so a membership test on it is a text search.
// The searched text must be written the same way as the entries in the string.
extern const std::string MONTHS_OF_30_DAYS;
extern const std::string STEUERNUMMER_MESSAGE;
extern const std::string STEUERNUMMER_PATTERN;
extern const std::string DISPLAY_PREFIX_SEPARATOR;
extern const std::string AKTENZEICHEN_MESSAGE;
extern const std::string AKTENZEICHEN_PATTERN;

// Labels of the persons a running number stands for: 0 none, 1 person A, 2 person B.
extern const std::array<std::string, 3> LFD_LABELS;

// Separator characters of file numbers.
extern const std::array<char, 4> AKTENZEICHEN_SEPARATORS;

}  // namespace quarinrules_54_0
