/*
 * Checks how UsbTable translates between the occurrence numbers of a form and its own numbering.
 * Without index fields it hands out dense numbers in order of first appearance. Once the form
 * names index fields, numbers stay as they are, the text comes from those fields, and inconsistent
 * data raises a conflict flag. Each test sets up the form first and then builds the table on it.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "rules/runtime/UsbTable.h"
#include "testsupport/RuntimeTestForm.h"

namespace quarinrules_54_0 {
namespace NUBO_TU {
namespace {

using testform::TestForm;

// Only /GW3 gets a maxUsb, so E3 is renumbered while E1 keeps its number.
void addFields(TestForm& form) {
    form.addContainer("/GW1", {1});
    form.addContainer("/GW3", {1}).maxUsb = 99;
    form.addField("E1", "/GW1/E1", {1, 1});
    form.addField("E3", "/GW3/E3", {1, 1});
    form.addField("UsbNr", "/GW3/UsbNr", {1, 1});
}

TEST(UsbTableTest, DenseNumbersInOrderOfAppearance) {
    TestForm form;
    addFields(form);
    UsbTable table(&form);
    EXPECT_FALSE(table.isPerOccurrence());
    table.registerEntry(RtInternalIdentifier("E3", {1, 1}, 5), "x");
    table.registerEntry(RtInternalIdentifier("E3", {1, 1}, 3), "x");
    // Registering 5 again does not use up a number: 5 stays 1 and 3 stays 2.
    table.registerEntry(RtInternalIdentifier("E3", {1, 1}, 5), "x");
    EXPECT_EQ(table.mapLfd(RtInternalIdentifier("E3", {1, 1}, 5)), 1);
    EXPECT_EQ(table.mapLfd(RtInternalIdentifier("E3", {1, 1}, 3)), 2);
    EXPECT_EQ(table.externalLfd(RtInternalIdentifier("E3", {1, 1}, 2)), 3);
    EXPECT_EQ(table.usbText(2), "3");
    // Unknown numbers have fixed fallbacks: the text is 0 and the external number is 1.
    EXPECT_EQ(table.usbText(9), "0");
    EXPECT_EQ(table.externalLfd(RtInternalIdentifier("E3", {1, 1}, 9)), 1);
    EXPECT_EQ(table.mapLfd(RtInternalIdentifier("E3", {1, 1}, -2)), -2);
    EXPECT_EQ(table.mapLfd(RtInternalIdentifier("E3", {1, 1}, 0)), 0);
    EXPECT_EQ(table.mapLfd(RtInternalIdentifier("E1", {1, 1}, 7)), 7);
    // Never registered: the next number.
    EXPECT_EQ(table.mapLfd(RtInternalIdentifier("E3", {1, 1}, 8)), 3);
    EXPECT_EQ(table.externalLfd(RtInternalIdentifier("E3", {1, 1}, 3)), 8);
    EXPECT_FALSE(table.hasConflict());
    EXPECT_EQ(table.getInternalByUsb().size(), 3u);
}

TEST(UsbTableTest, PerOccurrenceNumbersFromUsbIndexFields) {
    TestForm form;
    addFields(form);
    form.usbIndexFeldNamen = {"UsbNr"};
    UsbTable table(&form);
    EXPECT_TRUE(table.isPerOccurrence());
    // E3 is not an index field, so its value does not become the text.
    table.registerEntry(RtInternalIdentifier("E3", {1, 1}, 1), "ignored");
    table.registerEntry(RtInternalIdentifier("UsbNr", {1, 1}, 1), "77");
    EXPECT_FALSE(table.hasConflict());
    // A second occurrence with the same number 77 is the conflict.
    table.registerEntry(RtInternalIdentifier("UsbNr", {1, 1}, 2), "77");
    EXPECT_TRUE(table.hasConflict());
    EXPECT_EQ(table.mapLfd(RtInternalIdentifier("E3", {1, 1}, 1)), 1);
    EXPECT_EQ(table.mapLfd(RtInternalIdentifier("E3", {0, 1}, 1)), 1);
    EXPECT_EQ(table.externalLfd(RtInternalIdentifier("E3", {1, 1}, 1)), 1);
    EXPECT_EQ(table.usbText(1), "77");
    // The value of an index field has to be a number; 7a makes the conversion throw.
    EXPECT_THROW(table.registerEntry(RtInternalIdentifier("UsbNr", {2, 1}, 3), "7a"),
                 boost::bad_lexical_cast);
}

TEST(UsbTableTest, PerOccurrenceUnknownLfdSetsConflict) {
    TestForm form;
    addFields(form);
    form.usbIndexFeldNamen = {"UsbNr"};
    UsbTable table(&form);
    table.registerEntry(RtInternalIdentifier("UsbNr", {1, 1}, 1), "12");
    // Occurrence 2 was never registered. The number comes back unchanged, but the lookup sets the
    // conflict flag.
    EXPECT_EQ(table.mapLfd(RtInternalIdentifier("E3", {1, 1}, 2)), 2);
    EXPECT_TRUE(table.hasConflict());
    EXPECT_EQ(table.externalLfd(RtInternalIdentifier("E3", {1, 1}, 2)), 2);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0
