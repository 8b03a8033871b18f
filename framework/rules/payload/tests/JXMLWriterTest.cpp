/*
 * Tests the payload writer against a form's meta data: values go into a DatenImpl and the XML text
 * is compared as a whole. The first tests build the values by hand through writeValues and
 * failure; the round-trip tests let the reader fill them and expect the writer to give back the
 * same text. That works only for payloads already in the writer's layout, because the order comes
 * from the meta data and not from the input. The last tests cover escaping and a second form
 * model.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/payload/DatenImpl.h"
#include "rules/payload/JXMLReader.h"
#include "rules/payload/JXMLWriter.h"
#include "rules/payload/LoggerImpl.h"
#include "rules/runtime/RtExternalIdentifier.h"
#include "testsupport/MetaTestForm.h"
#include "testsupport/PayloadTestDoubles.h"
#include "testsupport/WriterTestMeta.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using testdoubles::MivoDaten;
using testdoubles::SteuerungsInformation;
using writertest::Form;

namespace {

// Attributes expected on the root element of the declaration form; it starts with a blank so that
// it can follow the element name directly.
const std::string NS =
    " xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerwert/e88/v2\" version=\"2\"";

// One field value to be written, with one index per path level, counted from 1.
struct Value {
    std::string path;
    std::vector<int> indices;
    std::string value;
};

// The order of the list does not matter for the expected output, so cases may give their values
// unsorted.
void fill(DatenImpl& daten, const std::vector<Value>& values) {
    for (const auto& v : values) {
        daten.addWert(RtExternalIdentifier(v.path, v.indices, -2), v.value);
    }
}

// Runs one complete write with fresh data and a fresh writer, so no case depends on the one before
// it.
std::string writeValues(const Form& form, const std::vector<Value>& values, bool escape = true,
                        const IMivoDaten* mivo = nullptr) {
    DatenImpl daten;
    fill(daten, values);
    JXMLWriter writer(&form);
    return writer.write(daten, nullptr, mivo, XMLWriterModus("", escape), nullptr);
}

// Returns the message of the refusal, so that a table can compare it. Only std::invalid_argument
// is caught; another exception leaves the helper and fails the test. The text for success equals
// none of the expected messages.
std::string failure(const Form& form, const std::vector<Value>& values) {
    try {
        writeValues(form, values);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no failure";
}

// GoogleTest constructs the fixture anew for each test, so a test may change the form's values or
// annotations without affecting the others.
struct Fixture : ::testing::Test {
    Fixture() { writertest::buildDeclaration(form); }
    Form form;
};

using JXMLWriterTest = Fixture;

TEST_F(JXMLWriterTest, Layouts) {
    struct Case {
        std::vector<Value> values;
        std::string expected;
    };
    // The second case is an entry for the group itself, as the reader delivers it for an empty
    // element; it writes no tags.
    const std::vector<Case> cases = {
        {{}, "<E88" + NS + "></E88>"},
        {{{"/GW2", {1}, ""}}, "<E88" + NS + "></E88>"},
        // Meta-data order of groups and fields, fields before groups, occurrences by index.
        {{{"/GW1/Eigentuemer/E7404510", {1, 2, 1}, "b"},
          {"/GW1/E7401312", {1, 1}, "z"},
          {"/GW1/Eigentuemer/E7404510", {1, 1, 1}, "a"},
          {"/Vorsatz/Zeitraum", {1, 1}, "2025"},
          {"/GW1/E7401311", {1, 1}, "y"},
          {"/Vorsatz/Bundesfinanzamtsnummer", {1, 1}, "9198"}},
         "<E88" + NS +
             "><Vorsatz><Bundesfinanzamtsnummer>9198</Bundesfinanzamtsnummer><Zeitraum>2025</Zeitraum></"
             "Vorsatz>"
             "<GW1><E7401311>y</E7401311><E7401312>z</E7401312><Eigentuemer><E7404510>a</E7404510></"
             "Eigentuemer>"
             "<Eigentuemer><E7404510>b</E7404510></Eigentuemer></GW1></E88>"},
        // The index 10 sorts after 9 (numbers, not texts); an empty value is an empty tag pair.
        {{{"/GW1/Eigentuemer/E7404510", {1, 10, 1}, "10"},
          {"/GW1/Eigentuemer/E7404510", {1, 1, 1}, ""},
          {"/GW1/Eigentuemer/E7404510", {1, 2, 1}, "2"},
          {"/GW1/Eigentuemer/E7404510", {1, 3, 1}, "3"},
          {"/GW1/Eigentuemer/E7404510", {1, 4, 1}, "4"},
          {"/GW1/Eigentuemer/E7404510", {1, 5, 1}, "5"},
          {"/GW1/Eigentuemer/E7404510", {1, 6, 1}, "6"},
          {"/GW1/Eigentuemer/E7404510", {1, 7, 1}, "7"},
          {"/GW1/Eigentuemer/E7404510", {1, 8, 1}, "8"},
          {"/GW1/Eigentuemer/E7404510", {1, 9, 1}, "9"}},
         "<E88" + NS +
             "><GW1><Eigentuemer><E7404510></E7404510></Eigentuemer><Eigentuemer><E7404510>2</E7404510></"
             "Eigentuemer>"
             "<Eigentuemer><E7404510>3</E7404510></Eigentuemer><Eigentuemer><E7404510>4</E7404510></"
             "Eigentuemer>"
             "<Eigentuemer><E7404510>5</E7404510></Eigentuemer><Eigentuemer><E7404510>6</E7404510></"
             "Eigentuemer>"
             "<Eigentuemer><E7404510>7</E7404510></Eigentuemer><Eigentuemer><E7404510>8</E7404510></"
             "Eigentuemer>"
             "<Eigentuemer><E7404510>9</E7404510></Eigentuemer><Eigentuemer><E7404510>10</E7404510></"
             "Eigentuemer>"
             "</GW1></E88>"},
        // Transient fields are not written, nor a group holding only such fields.
        {{{"/GW2/Merker", {1, 1}, "x"}, {"/GW3/Merker", {1, 1}, "x"}, {"/GW2/E7402001", {1, 1}, "1"}},
         "<E88" + NS + "><GW2><E7402001>1</E7402001></GW2></E88>"},
        // Escaping byte by byte; multi-byte sequences stay.
        {{{"/GW2/E7402001", {1, 1}, "a<b>&\"c'\xC3\xA4"}},
         "<E88" + NS + "><GW2><E7402001>a&lt;b&gt;&amp;&quot;c&apos;\xC3\xA4</E7402001></GW2></E88>"},
        // Attachments: the inner "Anhaenge" level with the attachments namespace and version.
        {{{"/Anhaenge/Anhaenge/Anhang/Dateiname", {1, 1, 2, 1}, "b.pdf"},
          {"/Anhaenge/Anhaenge/Anhang/Dateiname", {1, 1, 1, 1}, "a.pdf"},
          {"/Anhaenge/Anhaenge/Anhang/Dateigroesse", {1, 1, 1, 1}, "12"}},
         "<E88" + NS +
             "></E88><Anhaenge xmlns=\"http://xml.nubo.local/quarin/anhaenge/complex/v1\" "
             "version=\"1\"><Anhang>"
             "<Dateiname>a.pdf</Dateiname><Dateigroesse>12</Dateigroesse></Anhang><Anhang><Dateiname>b.pdf"
             "</Dateiname></Anhang></Anhaenge>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writeValues(form, c.values), c.expected);
    }
    // With escaping switched off the ampersand goes out as it was given.
    EXPECT_EQ(writeValues(form, {{"/GW2/E7402001", {1, 1}, "a&b"}}, false),
              "<E88" + NS + "><GW2><E7402001>a&b</E7402001></GW2></E88>");
}

// Covers three places of refusal: the data during a write, the other arguments of write, and the
// form in the constructor.
TEST_F(JXMLWriterTest, Refusals) {
    struct Case {
        std::vector<Value> values;
        std::string message;
    };
    // Occurrences must run from 1 without a hole at each level, and the message names the level
    // where one is missing. Indices 1,2,1 without 1,1,1 lack the first Eigentuemer; 1,2 for a
    // field lacks the first occurrence of the field itself. Paths unknown to the form, the empty
    // one included, are refused with a different message.
    const std::vector<Case> cases = {
        {{{"/GW1/Eigentuemer/E7404510", {1, 2, 1}, "b"}},
         "The given data contains gaps (see /GW1/Eigentuemer)."},
        {{{"/GW1/Eigentuemer/E7404510", {1, 1, 1}, "a"}, {"/GW1/Eigentuemer/E7404510", {1, 3, 1}, "c"}},
         "The given data contains gaps (see /GW1/Eigentuemer)."},
        {{{"/GW1/E7401311", {2, 1}, "a"}}, "The given data contains gaps (see /GW1)."},
        {{{"/GW1/E7401311", {1, 2}, "a"}}, "The given data contains gaps (see /GW1/E7401311)."},
        // A gap deep inside an earlier sibling is named before a gap among the siblings.
        {{{"/GW1/Eigentuemer/Anteil/E7404570", {1, 1, 2, 1}, "a"}, {"/GW1/E7401311", {3, 1}, "b"}},
         "The given data contains gaps (see /GW1/Eigentuemer/Anteil)."},
        {{{"/GW9/X", {1, 1}, "a"}}, "The field identifier '/GW9/X' is not modelled in the meta data."},
        {{{"", {}, "a"}}, "The field identifier '' is not modelled in the meta data."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failure(form, c.values), c.message);
    }
    // Occurrences restart in every parent occurrence: (1,1,1,1), (1,2,1,1) has no gap.
    EXPECT_NO_THROW(writeValues(form, {{"/GW1/Eigentuemer/Anteil/E7404570", {1, 1, 1, 1}, "a"},
                                       {"/GW1/Eigentuemer/Anteil/E7404570", {1, 2, 1, 1}, "b"}}));

    DatenImpl daten;
    JXMLWriter writer(&form);
    std::map<std::string, std::string> zusatz;
    // An empty map is accepted just like a null pointer; only an entry in it leads to the refusal.
    EXPECT_NO_THROW(writer.write(daten, &zusatz, nullptr, XMLWriterModus(), nullptr));
    zusatz["a"] = "b";
    // A try block is used instead of EXPECT_THROW because the message is compared as well;
    // ADD_FAILURE reports a write that did not throw.
    try {
        writer.write(daten, &zusatz, nullptr, XMLWriterModus(), nullptr);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The parameter 'zusatzDaten' must be empty or null.");
    }
    try {
        // The additional data is null here, so the refusal can only come from the modus.
        writer.write(daten, nullptr, nullptr, XMLWriterModus("x", true), nullptr);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
    }
    Form hModel;
    hModel.v.values[KEY_Z94DV] = false;
    try {
        // This form is refused on construction, before there are any data to write.
        JXMLWriter refused(&hModel);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The given IMetaDatenartVZApp must not correspond to an H model.");
    }
}

// Each id holds a different special character, so the expected text shows that both root
// attributes and the field attribute are escaped: m"1 becomes m&quot;1.
TEST_F(JXMLWriterTest, MivoAttributesAreEscaped) {
    MivoDaten mivo;
    mivo.mivoId = "m\"1";
    mivo.verifikationsId = "v&2";
    mivo.setReferenzId(RtExternalIdentifier("/GW2/E7402001", {1, 1}, -2), "r<3");
    const std::vector<Value> values = {{"/GW2/E7402001", {1, 1}, "1"}};
    // Without the annotation no Mivo attribute is written.
    EXPECT_EQ(writeValues(form, values, true, &mivo),
              "<E88" + NS + "><GW2><E7402001>1</E7402001></GW2></E88>");
    // The annotation is the only difference from the call before, and it brings in all three
    // attributes.
    form.annotations["MIVO_DV"] = "";
    EXPECT_EQ(writeValues(form, values, true, &mivo),
              "<E88" + NS +
                  " mivoId=\"m&quot;1\" verifikationsId=\"v&amp;2\"><GW2><E7402001 "
                  "referenzId=\"r&lt;3\">1</E7402001>"
                  "</GW2></E88>");
    // Clearing one id drops only its own attribute; the other one and the field's referenzId stay.
    mivo.mivoId.clear();
    EXPECT_EQ(
        writeValues(form, values, true, &mivo),
        "<E88" + NS +
            " verifikationsId=\"v&amp;2\"><GW2><E7402001 referenzId=\"r&lt;3\">1</E7402001></GW2></E88>");
}

// With these settings the group GW2 gets no tags of its own and its field stands directly below
// E88. Both Anhaenge levels are written, with the version on the outer one, whereas the Layouts
// test expects a single level.
TEST_F(JXMLWriterTest, RootGroupLevelAsRootAndOldAttachments) {
    form.v.values[KEY_jXMLRootGroupLevelAsRoot] = true;
    form.v.values[KEY_DVLNamespace] = std::string();
    form.v.values[KEY_jXMLSchemaSpecificationVersion] = std::string("1.8");
    EXPECT_EQ(writeValues(form, {{"/GW2/E7402001", {1, 1}, "1"},
                                 {"/Anhaenge/Anhaenge/Anhang/Dateiname", {1, 1, 1, 1}, "a"}}),
              "<E88 version=\"2\"><E7402001>1</E7402001></E88><Anhaenge version=\"1\"><Anhaenge><Anhang>"
              "<Dateiname>a</Dateiname></Anhang></Anhaenge></Anhaenge>");
    // No group at all: the root element is still written.
    EXPECT_EQ(writeValues(form, {}), "<E88 version=\"2\"></E88>");
}

// Payloads in the writer's layout read and write back identically.
TEST_F(JXMLWriterTest, ReadThenWriteRoundTrip) {
    LoggerImpl silent;
    // The text holds what could get lost on the way: blanks at the ends of a value, an empty
    // field, all five escaped characters, and groups that repeat within a repeated group.
    const std::string declaration =
        "<E88" + NS +
        "><Vorsatz><Bundesfinanzamtsnummer>9198</Bundesfinanzamtsnummer></Vorsatz><GW1><E7401311> a &amp; b "
        "</E7401311><Eigentuemer><E7404510>1</E7404510><E7404511></E7404511><Anteil><E7404570>x</E7404570></"
        "Anteil>"
        "<Anteil><E7404570>y</E7404570></Anteil></Eigentuemer><Eigentuemer><E7404510>2</E7404510><Anteil>"
        "<E7404570>z</E7404570></Anteil></Eigentuemer></GW1><GW2><E7402001>&lt;&gt;&quot;&apos;</E7402001></"
        "GW2>"
        "</E88>";
    {
        // The inner scope keeps these objects apart from those of the same names used for the
        // notice further down.
        SteuerungsInformation steuerung;
        DatenImpl daten;
        // The alias and Mivo sinks are left unset here, as in the other round trips.
        XMLReaderTarget target;
        target.steuerungsInformation = &steuerung;
        target.daten = &daten;
        std::vector<Einlesefehler> errors;
        JXMLReader({.datenart = "Grundsteuerwert", .rootElementName = "E88"})
            .read(declaration, target, &silent, &errors);
        // Checked before writing, so that a reading problem is not mistaken for a writer problem.
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(JXMLWriter(&form).write(daten, nullptr, nullptr, XMLWriterModus(), nullptr), declaration);
    }

    // A second form, built by hand for the notice. It needs its own root name, namespaces and
    // attachment version, and a declaration of every group and field, since the writer refuses
    // paths that are not modelled.
    Form notice;
    notice.v.values[KEY_jXMLRootElementName] = std::string("GrundsteuerAendAZ");
    notice.v.values[KEY_DVLNamespace] =
        std::string("http://xml.nubo.local/quarin/quarinnachricht/grundsteueraendaz/v2");
    notice.v.values[KEY_AnhaengeVersion] = std::string("3");
    notice.v.values[KEY_AnhaengeNamespace] = std::string("http://xml.nubo.local/quarin/anhaenge/simple/v3");
    notice.container("/Empfaenger");
    notice.field("/Empfaenger/Ziel");
    notice.container("/Anhaenge");
    notice.container("/Anhaenge/Anhaenge");
    notice.container("/Anhaenge/Anhaenge/Anhang");
    notice.field("/Anhaenge/Anhaenge/Anhang/Dateiname");
    notice.field("/Anhaenge/Anhaenge/Anhang/Dateigroesse");
    const std::string payload =
        "<GrundsteuerAendAZ xmlns=\"http://xml.nubo.local/quarin/quarinnachricht/grundsteueraendaz/v2\" "
        "version=\"2\">"
        "<Empfaenger><Ziel>BY</Ziel></Empfaenger></GrundsteuerAendAZ>"
        "<Anhaenge xmlns=\"http://xml.nubo.local/quarin/anhaenge/simple/v3\" "
        "version=\"3\"><Anhang><Dateiname>a.pdf"
        "</Dateiname><Dateigroesse>1</Dateigroesse></Anhang><Anhang><Dateiname>b.pdf</"
        "Dateiname><Dateigroesse>2"
        "</Dateigroesse></Anhang></Anhaenge>";
    SteuerungsInformation steuerung;
    DatenImpl daten;
    XMLReaderTarget target;
    target.steuerungsInformation = &steuerung;
    target.daten = &daten;
    std::vector<Einlesefehler> errors;
    // The payload has two top-level elements, so the reader has to wrap it before parsing.
    JXMLReader({.datenart = "GrundsteuerAendAZ", .wrapInNutzdaten = true})
        .read(payload, target, &silent, &errors);
    EXPECT_TRUE(errors.empty());
    // The reader adds the second Anhaenge level for version 3, so the size of the second file is
    // found under 1,1,2,1.
    EXPECT_EQ(daten.getWert(RtExternalIdentifier("/Anhaenge/Anhaenge/Anhang/Dateigroesse", {1, 1, 2, 1}, -2)),
              "2");
    // The writer leaves that extra level out again and adds no wrapping, which makes the text
    // equal to the input.
    EXPECT_EQ(JXMLWriter(&notice).write(daten, nullptr, nullptr, XMLWriterModus(), nullptr), payload);

    // "art", alias and schema-instance attributes are dropped; the version is the form's.
    const std::string delivered =
        "<E88 xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerwert/e88/v2\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"x y\" version=\"7\" "
        "art=\"A\">"
        "<GW2><E7402001 alias=\"q\">1</E7402001></GW2></E88>";
    // A new object keeps the notice's values out of the next write; the target is redirected to it
    // and otherwise reused.
    DatenImpl second;
    target.daten = &second;
    // The reader appends to the vector and does not clear it itself.
    errors.clear();
    JXMLReader({.datenart = "Grundsteuerwert", .rootElementName = "E88"})
        .read(delivered, target, &silent, &errors);
    // Version 7 goes in and version 2 comes out.
    EXPECT_EQ(JXMLWriter(&form).write(second, nullptr, nullptr, XMLWriterModus(), nullptr),
              "<E88" + NS + "><GW2><E7402001>1</E7402001></GW2></E88>");
}

// Every input character is replaced once, so the ampersand of a written entity is not escaped
// again: two ampersands give exactly two entities. The three bytes of a multi-byte character match
// no table entry and pass unchanged.
TEST(XmlEscape, Table) {
    EXPECT_EQ(buildXmlEntityTable().size(), 5u);
    EXPECT_EQ(xmlEscape(""), "");
    EXPECT_EQ(xmlEscape("&&"), "&amp;&amp;");
    EXPECT_EQ(xmlEscape("a\xE2\x82\xAC<"), "a\xE2\x82\xAC&lt;");
}

}  // namespace

namespace {

// The writer over the form's own meta model: a payload in the writer's layout reads and writes back
// identically.
TEST(JXMLWriterOverMetaModel, RoundTrip) {
    // Reader and writer both come from this one form, so the test also shows that the two agree on
    // its model.
    metatest::Form form;
    const std::string payload =
        "<E88 xmlns=\"http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerwert/e88/v2\" "
        "version=\"2\"><Vorsatz>"
        "<Bundesfinanzamtsnummer>9198</Bundesfinanzamtsnummer><ID>a&amp;b</ID></Vorsatz><GW1><Eigentuemer>"
        "<Beteiligter>1</Beteiligter><E7404510>Erna</E7404510><Anteil><E7404570>1/2</E7404570></Anteil></"
        "Eigentuemer>"
        "<Eigentuemer><Beteiligter>2</Beteiligter><E7404511>02</E7404511></Eigentuemer></GW1><GW2><E7401311>1"
        "</E7401311></GW2><GW3><Flurstueck><FlurstueckNr>1</FlurstueckNr></"
        "Flurstueck><Flurstueck><FlurstueckNr>2"
        "</FlurstueckNr></Flurstueck></GW3></E88>";
    // Passed as the logger, which this test does not examine.
    LoggerImpl silent;
    SteuerungsInformation steuerung;
    DatenImpl daten;
    XMLReaderTarget target;
    target.steuerungsInformation = &steuerung;
    target.daten = &daten;
    std::vector<Einlesefehler> errors;
    form.reader().read(payload, target, &silent, &errors);
    // An attribute the reader does not accept would show up here, before the texts are compared.
    EXPECT_TRUE(errors.empty());
    // The same writer is used for both writes below, so the second one also shows that nothing is
    // left over from the first.
    JXMLWriter writer(&form.app);
    EXPECT_EQ(writer.write(daten, nullptr, nullptr, XMLWriterModus(), nullptr), payload);
    // The transient file field is not written back.
    daten.addWert(RtExternalIdentifier("/GW2/Datei", {1, 1}, -2), "x");
    // The data now hold one more value than before, yet the expected text is the same.
    EXPECT_EQ(writer.write(daten, nullptr, nullptr, XMLWriterModus(), nullptr), payload);
}

}  // namespace

}  // namespace NUBO_TU
