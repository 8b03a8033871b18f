/*
 * Checks lookups that answer questions about a form's metadata, for small forms built inside the
 * tests. A test registers containers and fields first and then queries by bare field name or by
 * full path. The spelling matters for unknown names: a bare name gets a neutral answer, while a
 * path raises an exception.
 */
#include <gtest/gtest.h>

#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/MetaLookups.h"
#include "rules/runtime/ValidatorException.h"
#include "testsupport/RuntimeTestForm.h"

namespace quarinrules_54_0 {
namespace NUBO_TU {
namespace {

TEST(MetaLookupsTest, MaxUsbAndNames) {
    testform::TestForm form;
    form.addContainer("/GW1", {1});
    form.addContainer("/GW2", {1}).maxUsb = 12;
    form.addField("E1", "/GW1/E1", {1, 1});
    form.addField("E2", "/GW2/E2", {1, 4});
    EXPECT_EQ(getMaxUsb("/GW2/E2", form), 12);
    EXPECT_EQ(getMaxUsb("E2", form), 12);
    // The container of E1 sets no maxUsb, so E1 gives -2, the same as the unknown bare name below.
    EXPECT_EQ(getMaxUsb("E1", form), -2);
    EXPECT_EQ(getMaxUsb("Unbekannt", form), -2);
    EXPECT_THROW(getMaxUsb("/GW9/X", form), std::invalid_argument);
    EXPECT_EQ(getUniqueNameOfPfad("/GW2/E2", form), "E2");
    // Position 1 of {1, 4} has the maximum 4; position 2 lies past the list and throws.
    EXPECT_EQ(getMaxIndex("E2", 1, form), 4u);
    EXPECT_THROW(getMaxIndex("E2", 2, form), std::out_of_range);
    EXPECT_FALSE(hasUsbIndexFelder(form));
    form.usbIndexFeldNamen = {"E2"};
    EXPECT_TRUE(hasUsbIndexFelder(form));
}

TEST(MetaLookupsTest, ValidatorExceptionCarriesTheFormsNames) {
    testform::TestForm form;
    try {
        throwValidatorException("Applikationsbedingung fehlt", form);
        // All checks sit in the catch block, so without this line a missing exception would pass
        // unnoticed.
        FAIL() << "no exception";
    } catch (const ValidatorException& e) {
        EXPECT_STREQ(e.what(), "Applikationsbedingung fehlt");
        EXPECT_EQ(e.getAnwendung(), form.getAnwendung());
        EXPECT_EQ(e.getAppVersion(), form.getAppVersion());
        EXPECT_EQ(e.getDatenart(), form.getDatenart());
    }
}

TEST(MetaLookupsTest, NumberFieldsAndEnumerationColumns) {
    static const char* const codes[] = {"1", "2", nullptr};
    static const char* const columns[] = {"Kurz", "Lang", nullptr};
    // Texts lie row by row, one row per code: "2" is row 1 and "Lang" column 1 of 2, so entry 1 *
    // 2 + 1 = 3, "zwei".
    static const char* const texts[] = {"a", "eins", "b", "zwei", nullptr};
    testform::TestForm form;
    form.addContainer("/GW1", {1});
    form.addField("E1", "/GW1/E1", {1, 1}).format = std::make_unique<FormatDefinitionString>(
        FormatDatenEnumeration{"", codes, nullptr, columns, texts, ""});
    form.addField("E2", "/GW1/E2", {1, 1});
    EXPECT_FALSE(isZahlFeld("E1", form));
    EXPECT_FALSE(isZahlFeld("E2", form));
    EXPECT_FALSE(isZahlFeld("E9", form));
    EXPECT_EQ(lookupEnumerationColumn(form, "E1", "2", "Lang"), "zwei");
    EXPECT_EQ(lookupEnumerationColumn(form, "E1", "1", "Kurz"), "a");
    EXPECT_EQ(lookupEnumerationColumn(form, "E1", "3", "Kurz"), "");
    EXPECT_EQ(lookupEnumerationColumn(form, "E1", "1", "Mittel"), "");
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0
