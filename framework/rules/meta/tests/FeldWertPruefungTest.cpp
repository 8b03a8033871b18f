/*
 * Tests how FeldWertPruefung validates field values, works out lengths for a given display form
 * and converts displayed values into internal ones. The first tests build field and form by hand
 * in the Field fixture and pair them with a format object, so that each field type can be tried
 * alone. The last test takes the same route through a MetaFeld of a built form. Errors are
 * compared by their full German text, so a changed wording breaks these tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "rules/formats/FormatDefinitionJa.h"
#include "rules/formats/FormatDefinitionJaNein.h"
#include "rules/meta/FeldWertPruefung.h"
#include "rules/meta/MetaFeld.h"
#include "rules/runtime/FormalUngueltigException.h"
#include "rules/runtime/FormatDefinitionDatum.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/FormatDefinitionVordefiniert.h"
#include "rules/values/FormatDefinitionZahl.h"
#include "testsupport/DefdatenSteuernummerTestDouble.h"
#include "testsupport/FormatCheckSupport.h"
#include "testsupport/MetaTestForm.h"
#include "testsupport/WriterTestMeta.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using formatcheck::info;

namespace {

// Bundles everything a check needs. The check goes on reading the form after it was built, so a
// Field must outlive the checks made from it.
struct Field {
    explicit Field(const std::string& feldtyp) : feld("/GW1/E7401311") {
        // The value map is typed by what is put in: the type is a std::string, the lengths are
        // int. A test that overrides an entry must keep that type.
        feld.v.values[KEY_Feldtyp] = feldtyp;
        // Length 1 is the stored default; tests that expect another number show that it was
        // derived or overridden.
        feld.v.values[KEY_MaxLaenge] = 1;
        feld.v.values[KEY_MinLaenge] = 1;
        form.v.values[KEY_Dezimaltrenner] = ',';
    }
    FeldWertPruefung pruefung(const IFormatDefinition* format) const {
        return FeldWertPruefung(feld, form, format, &view);
    }
    writertest::Feld feld;
    writertest::Form form;
    testform::TestForm view;
};

// Turns the outcome into text, so one EXPECT_EQ covers both the throw and its wording. A call that
// does not throw yields "no exception" and fails the comparison.
std::string message(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}

TEST(FeldWertPruefung, Validierung) {
    Field field("Bundesfinanzamtsnummer");
    FormatDefinitionVordefiniert format(4, 4, "Bundesfinanzamtsnummer");
    auto p = field.pruefung(&format);
    // Without the tax office data as second parameter this field type cannot be decided, so the
    // answer is a ValidType saying unchecked, not an error.
    boost::any unchecked = p.getWertParams(KEY_Validierung, {boost::any(std::string("abcd"))});
    EXPECT_EQ(boost::any_cast<ValidType>(unchecked), ValidTypeUngeprueft);
    verifier_test::DefdatenSteuernummerTestDouble defdaten;
    // boost::any matches types exactly, so the pointer is first converted to the interface type
    // under which it is to be read back.
    const IDefdatenSteuernummer* d = &defdaten;
    EXPECT_EQ(message([&] {
                  p.getWertParams(KEY_Validierung, {boost::any(std::string("abcd")), boost::any(d)});
              }),
              "Der Wert 'abcd' ist fuer das Feld '/GW1/E7401311' nicht gueltig.");
    EXPECT_EQ(message([&] { p.getWertParams(KEY_Validierung, {}); }),
              "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    // A value of the wrong type is not translated into a German message; the failed cast comes
    // through as it is.
    EXPECT_THROW(p.getWertParams(KEY_Validierung, {boost::any(5)}), boost::bad_any_cast);

    Field idnr("IDNr");
    FormatDefinitionVordefiniert idnrFormat(11, 11, "IDNr");
    auto q = idnr.pruefung(&idnrFormat);
    // Here the answer is a bool, unlike the ValidType above, so the caller has to cast by field
    // type.
    EXPECT_TRUE(
        boost::any_cast<bool>(q.getWertParams(KEY_Validierung, {boost::any(std::string("02476291358"))})));
    EXPECT_TRUE(
        boost::any_cast<bool>(q.getWertParams(KEY_Validierung, {boost::any(std::string("86095742719"))})));
    // The last digit is a check digit by ISO 7064 MOD 11,10. The first ten digits 8609574271 give
    // 9, so ending in 8 makes the number invalid.
    EXPECT_THROW(q.getWertParams(KEY_Validierung, {boost::any(std::string("86095742718"))}),
                 std::runtime_error);
}

TEST(FeldWertPruefung, DisplayLengths) {
    Field jaNein("JaNein");
    jaNein.feld.v.values[KEY_WertWahr] = std::string("1");
    jaNein.feld.v.values[KEY_WertFalsch] = std::string("2");
    FormatDefinitionJaNein jnFormat(FormatDatenJaNein{"1", "2"});
    auto p = jaNein.pruefung(&jnFormat);
    // The words replace the stored "1" and "2" in the display, so the lengths become 4 for "nein"
    // and 2 for "ja" instead of the stored 1.
    const auto jaNeinWorte = info({{"WertWahr", "ja"}, {"WertFalsch", "nein"}});
    EXPECT_TRUE(p.answers(KEY_MaxLaenge, {boost::any(jaNeinWorte)}));
    EXPECT_EQ(boost::any_cast<int>(p.getWertParams(KEY_MaxLaenge, {boost::any(jaNeinWorte)})), 4);
    EXPECT_EQ(boost::any_cast<int>(p.getWertParams(KEY_MinLaenge, {boost::any(jaNeinWorte)})), 2);
    EXPECT_EQ(
        boost::any_cast<int>(p.getWertParams(KEY_MaxLaenge, {boost::any(info({{"WertWahr", "jawohl"}}))})),
        6);
    // answers() tells whether the check has something of its own to say. Without a display form it
    // has not, and getWertParams falls back to the stored length 1.
    EXPECT_FALSE(p.answers(KEY_MaxLaenge, {}));
    EXPECT_EQ(boost::any_cast<int>(p.getWertParams(KEY_MaxLaenge, {})), 1);
    EXPECT_EQ(message([&] { p.getWertParams(KEY_MaxLaenge, {boost::any(5)}); }),
              "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");

    Field ja("Ja");
    FormatDefinitionJa jaFormat(FormatDatenJa{"X"});
    auto j = ja.pruefung(&jaFormat);
    // The display form names no WertWahr, so nothing replaces the length 1.
    EXPECT_EQ(
        boost::any_cast<int>(j.getWertParams(KEY_MaxLaenge, {boost::any(info({{"DezimalTrenner", "."}}))})),
        1);
    // Lengths count characters, not bytes: this word takes three bytes in UTF-8 but has two
    // characters.
    EXPECT_EQ(
        boost::any_cast<int>(j.getWertParams(KEY_MaxLaenge, {boost::any(info({{"WertWahr", "\xC3\xA4j"}}))})),
        2);

    Field zahl("Zahl");
    zahl.feld.v.values[KEY_MaxLaenge] = 9;
    FormatDefinitionZahl zahlFormat(
        FormatDatenZahl{false, true, false, -1, 0, 0, -1, 1, 9, 9, false, "", ""});
    auto z = zahl.pruefung(&zahlFormat);
    // An empty display form changes nothing for a number, so the stored 9 stands.
    EXPECT_FALSE(z.answers(KEY_MaxLaenge, {boost::any(DarstellungsInformation())}));
    EXPECT_EQ(boost::any_cast<int>(z.getWertParams(KEY_MaxLaenge, {boost::any(DarstellungsInformation())})),
              9);
    // Too many parameters are claimed as well, so that the call ends in the error below and not in
    // the stored value.
    EXPECT_TRUE(z.answers(KEY_MaxLaenge, {boost::any(1), boost::any(2)}));
    EXPECT_EQ(message([&] {
                  z.getWertParams(KEY_MaxLaenge, {boost::any(1), boost::any(2)});
              }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");

    Field datum("Datum");
    FormatDefinitionDatum datumFormat("dd.MM.yyyy", false, 0);
    auto dp = datum.pruefung(&datumFormat);
    // Day, month, year with optional leading zeros: "01.02.2023" is the longest form with 10
    // characters, "1.2.2023" the shortest with 8.
    const auto tmj = info({{"DatumTrenner", "."},
                           {"DatumBereichTrenner", "-"},
                           {"DatumReihenfolge", "TMJ"},
                           {"DatumNullenOptional", "j"}});
    EXPECT_EQ(boost::any_cast<int>(dp.getWertParams(KEY_MaxLaenge, {boost::any(tmj)})), 10);
    EXPECT_EQ(boost::any_cast<int>(dp.getWertParams(KEY_MinLaenge, {boost::any(tmj)})), 8);
}

TEST(FeldWertPruefung, ConvertFromDarstellung) {
    Field datum("Datum");
    FormatDefinitionDatum datumFormat("dd.MM.yyyy", false, 0);
    auto p = datum.pruefung(&datumFormat);
    const auto jmt = info({{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}});
    EXPECT_EQ(p.convertFromDarstellung("2023-02-01", &jmt, false, nullptr), "01.02.2023");
    // Without a display form the value must already be in internal form and comes back unchanged.
    EXPECT_EQ(p.convertFromDarstellung("01.02.2023", nullptr, false, nullptr), "01.02.2023");
    try {
        // The shape fits JMT, but February has no day 30, so the calendar check has to reject it.
        p.convertFromDarstellung("2023-02-30", &jmt, false, nullptr);
        ADD_FAILURE();
    } catch (const FormalUngueltigException& e) {
        // Fills the placeholders of the shared error text, so its wording is not repeated here.
        // The date format "JJJJ-MM-TT" follows from the order JMT and the trenner "-".
        const std::string expected =
            "Der Wert '2023-02-30' ist mit der gegebenen Darstellungsinformation formal ungueltig: " +
            replaceAll(replaceAll(replaceAll(replaceAll(getFormalErrorText(54), "<dateString>", "2023-02-30"),
                                             "<dateStringDay>", "30"),
                                  "<dateFormat>", "JJJJ-MM-TT"),
                       "<fieldName>", "/[]/E7401311[1]");
        EXPECT_EQ(std::string(e.what()), expected);
    }
    // To the display form the value is checked in its internal form.
    EXPECT_THROW(p.convertFromDarstellung("2023-02-01", &jmt, true, nullptr), FormalUngueltigException);

    Field text("String");
    FormatDefinitionString skipping(FormatDatenString{1, 5, 1, 5, nullptr, nullptr, false, true});
    auto s = text.pruefung(&skipping);
    // These 19 characters pass unchanged although the field's stored MaxLaenge is 1.
    EXPECT_EQ(s.convertFromDarstellung("far too long for it", nullptr, false, nullptr),
              "far too long for it");
    // With no KEY_VZ in the form the base year falls back to 2000. Once it is set, the same check
    // object sees it, and the "x" after the digits is ignored.
    EXPECT_EQ(s.getBasisJahr(), 2000);
    text.form.v.values[KEY_VZ] = std::string("2025x");
    EXPECT_EQ(s.getBasisJahr(), 2025);
    // The cast makes an lvalue whose address can be taken; a temporary behind it lives until the
    // end of the full expression, which covers the call.
    EXPECT_THROW(s.createDarstellungsEinstellungen(
                     &static_cast<const DarstellungsInformation&>(info({{"DezimalTrenner", ";"}}))),
                 UngueltigeDarstellungsInformationException);
}

}  // namespace

namespace {

// The field meta data of a built form answers through these checks.
TEST(FeldWertPruefung, ThroughTheFieldMetaData) {
    metatest::Form form;
    const MetaFeld* field = form.app.getMetaFeldByUniqueName("E7401311");
    // ASSERT, not EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(boost::any_cast<bool>(field->getWertParams(KEY_Validierung, {boost::any(std::string("1"))})));
    // Validation reports only that the value is invalid for the field; the conversion below also
    // gives the reason from the format.
    EXPECT_EQ(message([&] { field->getWertParams(KEY_Validierung, {boost::any(std::string("9"))}); }),
              "Der Wert '9' ist fuer das Feld '/GW2/E7401311' nicht gueltig.");
    try {
        field->convertFromDarstellung("9", nullptr, false, nullptr);
        ADD_FAILURE();
    } catch (const FormalUngueltigException& e) {
        const std::string text = e.what();
        EXPECT_EQ(
            text,
            "Der Wert '9' ist mit der gegebenen Darstellungsinformation formal ungueltig: Die Art '9' ist "
            "unbekannt.");
    }
    EXPECT_EQ(field->convertFromDarstellung("1", nullptr, false, nullptr), "1");
}

}  // namespace

}  // namespace NUBO_TU
