/*
 * Pins the texts and states of the shared rule constants by comparing them with literals and by
 * asking the value objects for their flags. The three tests are independent, share no state and
 * call nothing beyond getters on the constants. The first guards exact spelling, the second guards
 * against two constants having the same text, and the third guards the flags that tell empty,
 * refused and absent values apart.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/runtime/RuntimeConstants.h"
#include "rules/values/DatumTeil.h"
#include "rules/values/JUXDate.h"
#include "rules/values/JUXDateRange.h"
#include "rules/values/JUXRationalNumber.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

// The comparisons are by content, so a changed letter in a key fails here instead of surfacing
// later as a lookup that finds nothing.
TEST(RuntimeConstants, BuiltAtLoadTime) {
    EXPECT_EQ(KEY_MetaContainer, "MetaContainer");
    EXPECT_EQ(KEY_MetaFeld, "MetaFeld");
    // These two keys differ in the case of one letter and are both in use as separate keys.
    // Folding them into one would also lower the count in the next test from 59 to 58.
    EXPECT_EQ(KEY_Dezimaltrenner, "Dezimaltrenner");
    EXPECT_EQ(KEY_DezimalTrenner, "DezimalTrenner");
    EXPECT_EQ(KEY_Z94DV, "Z94DV");
    EXPECT_EQ(ERRORKEY_mandatoryField, "mandatoryField");
    EXPECT_EQ(ERRORKEY_testIDNummer, "testIDNummer");
    EXPECT_EQ(FELDTYP_EMail, "EMail");
    // After C++ unescaping the pattern reads #\d+[+-]\d+, so a text such as #12-1 matches, while
    // #12 without a sign and a second number does not.
    EXPECT_EQ(PLACEHOLDER_OFFSET_PATTERN, "#\\d+[+-]\\d+");
    EXPECT_EQ(PLACEHOLDER_FIELD_VALUE, "$<fieldName>.Value$");
    // Labels are looked up by a number starting at 1. Index 0 is filled with an empty text so that
    // 1 and 2 can be used directly, without subtracting one.
    EXPECT_EQ(LFD_LABELS[1], "steuerpflichtige Person/Ehemann/Person A");
    EXPECT_EQ(LFD_LABELS[2], "Ehefrau/Person B");
    EXPECT_EQ(LFD_LABELS[0], "");
    // The plus sign is mandatory and a point must be followed by a digit: +12 and +12.5 match in
    // full, 12 and +12. do not.
    EXPECT_EQ(NUMBER_PATTERN_PLUS_POINT, "[+][0-9]+(\\.[0-9]+)?");
    EXPECT_EQ(READER_FELD_NAME, "<Feld name=\"");
    // The message contains an umlaut, and the comparison is byte by byte, so this source and the
    // one defining the constant must be stored in the same encoding.
    EXPECT_EQ(STEUERNUMMER_MESSAGE, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.");
    EXPECT_EQ(SKIP_MARKER, "X");
    EXPECT_EQ(EMPTY_TEXT, "");
    // The separators are single characters, hence the character literal instead of a string.
    EXPECT_EQ(AKTENZEICHEN_SEPARATORS[1], '/');
}

// A set drops duplicates, so its size equals the number of listed constants just as long as their
// texts all differ. Whoever adds a key extends the list and raises the expected count with it.
TEST(RuntimeConstants, KeyListsAreComplete) {
    const std::set<std::string> metaKeys = {KEY_Z94DV,
                                            KEY_ALL_AnnotatedEntities,
                                            KEY_AnhaengeNamespace,
                                            KEY_AnhaengeVersion,
                                            KEY_Annotation,
                                            KEY_Anwendung,
                                            KEY_AppVersion,
                                            KEY_BranchUrsprung,
                                            KEY_ContainerListe,
                                            KEY_CustomErrorMessageForRequired,
                                            KEY_DVLNamespace,
                                            KEY_Datenart,
                                            KEY_Dezimaltrenner,
                                            KEY_DezimalTrenner,
                                            KEY_EingefuegtKennzeichen,
                                            KEY_EnumerationCategoryValues,
                                            KEY_EnumerationOberflaechenwerte,
                                            KEY_EnumerationWerte,
                                            KEY_ExplicitlyMandatory,
                                            KEY_Fehlertext,
                                            KEY_FelderListe,
                                            KEY_Feldtyp,
                                            KEY_Format,
                                            KEY_FormatKennzeichen,
                                            KEY_HierarchyLevel4UsbMapping,
                                            KEY_IndexField,
                                            KEY_IndexFieldRequired4SbKzQuery,
                                            KEY_IndexFields,
                                            KEY_Validierung,
                                            KEY_MaxIndex,
                                            KEY_MaxIndices,
                                            KEY_MaxLaenge,
                                            KEY_MaxUSB,
                                            KEY_MaxZeile,
                                            KEY_MetaContainer,
                                            KEY_MetaFeld,
                                            KEY_MetaFeldUnique,
                                            KEY_MinLaenge,
                                            KEY_Nachkommastellen,
                                            KEY_Name,
                                            KEY_PfadName,
                                            KEY_SValue,
                                            KEY_SbKz,
                                            KEY_SbKzRepetition1,
                                            KEY_Sonderdruck,
                                            KEY_TransientField,
                                            KEY_UniqueName,
                                            KEY_USBIndexFeld,
                                            KEY_VZ,
                                            KEY_VZbasiert,
                                            KEY_Version,
                                            KEY_VordruckZeilennummer,
                                            KEY_WertFalsch,
                                            KEY_WertWahr,
                                            KEY_XMLReader,
                                            KEY_XMLWriter,
                                            KEY_jXMLRootElementName,
                                            KEY_jXMLRootGroupLevelAsRoot,
                                            KEY_jXMLSchemaSpecificationVersion};
    // The list above has 59 entries. If two of them shared one text, the set would hold 58 and the
    // test would fail.
    EXPECT_EQ(metaKeys.size(), 59u);
    const std::set<std::string> typeNames = {FELDTYP_BIC,
                                             FELDTYP_Bundesfinanzamtsnummer,
                                             FELDTYP_Bundessteuernummer,
                                             FELDTYP_DATUM_MMJJ,
                                             FELDTYP_DATUM_TTMMJJ,
                                             FELDTYP_deutscheUStIdNr,
                                             FELDTYP_EMail,
                                             FELDTYP_EinheitswertAktenzeichen,
                                             FELDTYP_IBAN,
                                             FELDTYP_IBANinternational,
                                             FELDTYP_IDNr,
                                             FELDTYP_Laenderkuerzel,
                                             FELDTYP_Steuernummer,
                                             FELDTYP_StrafAktenzeichen,
                                             FELDTYP_UStIdNr,
                                             FELDTYP_WirtschaftsIdentifikationsnummer,
                                             FELDTYP_WirtschaftsIdentifikationsnummerU};
    // Several of these names are prefixes of others, such as IBAN and IBANinternational, so a
    // shortened text could collide with its neighbour and reduce the 17.
    EXPECT_EQ(typeNames.size(), 17u);
}

TEST(RuntimeConstants, ValueConstants) {
    // Empty and invalid both carry the number 0, so the number alone cannot tell them from a real
    // zero; code has to look at the flags as well.
    EXPECT_TRUE(EMPTY_FIELD_NUMBER.getValue().equalsInt(0));
    EXPECT_TRUE(INVALID_NUMBER.getValue().equalsInt(0));
    EXPECT_TRUE(NAN_NUMBER.getValue().isNaN());
    // An invalid date has neither a value nor the indeterminate flag, which keeps a refused input
    // apart from one that was not filled in.
    EXPECT_TRUE(INVALID_DATE.isInvalid() && !INVALID_DATE.isIndeterminate() && !INVALID_DATE.hasValue());
    EXPECT_TRUE(!INDETERMINATE_DATE.isInvalid() && INDETERMINATE_DATE.isIndeterminate());
    // This is the third state without a value: no flag is set at all. Code that tests the two
    // flags alone would take it for a real date, so hasValue() must be asked too.
    EXPECT_TRUE(!NO_DATE.isInvalid() && !NO_DATE.isIndeterminate() && !NO_DATE.hasValue());
    EXPECT_TRUE(INVALID_DATE_RANGE.isInvalid() && !INVALID_DATE_RANGE.hasValue());
    EXPECT_TRUE(INDETERMINATE_DATE_RANGE.isIndeterminate() && !INDETERMINATE_DATE_RANGE.isInvalid());
    EXPECT_EQ(RESULT_TRUE, True);
    EXPECT_EQ(RESULT_UNKNOWN, Unknown);
    EXPECT_EQ(RESULT_FALSE, False);
    // The marker is as long as the year in a dd.MM.yyyy text, so 00.00.0000 has an unknown year.
    EXPECT_EQ(DATUMTEIL_JAHR.getUnknownMarker(), "0000");
}

}  // namespace NUBO_TU
