/*
 * Tests the formal check from payload to result and store. Most cases go through CheckRun, which
 * reads an XML body into a DatenImpl, hands it to the check's store and runs the check; the tests
 * then compare the findings or look up stored values by internal identifier. Cases that XML
 * reading would get in the way of add their values to the DatenImpl directly. The last tests cover
 * the iterator wrapper's log lines, the info line of a finding and the mapping of running numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/formats/CheckCommand.h"
#include "rules/payload/DatenImpl.h"
#include "rules/payload/ErgebnisFacade.h"
#include "rules/payload/LoggerImpl.h"
#include "testsupport/MetaTestForm.h"
#include "testsupport/PayloadTestDoubles.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using metatest::Form;

namespace {

// One result entry reduced to error key and message. The equality operator lets whole vectors of
// findings be compared in a single expectation.
struct Finding {
    std::string key;
    std::string text;
    bool operator==(const Finding& o) const { return key == o.key && text == o.text; }
};
// GoogleTest prints values through this operator, so a failed comparison shows key and text
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Finding& f) { return out << f.key << ": " << f.text; }

// Runs the formal check of a payload and exposes the store.
class Check : public CheckCommand {
public:
    Check(Form& form, const ValidationOptions& options, ILogger* logger)
        : CheckCommand(nullptr, options, &form.view(), logger) {}
    RtDataStore& store() { return dataStore; }
};

// Reads a body, runs the check in the constructor and keeps everything the check refers to. The
// check is declared last and is therefore destroyed first, while form, data and logger still
// exist.
struct CheckRun {
    Form form;
    DatenImpl daten;
    ErgebnisFacade result;
    LoggerImpl silent;
    std::unique_ptr<Check> check;

    // The body goes inside the E88 root element, so callers pass only its children. By default the
    // rule kind is 0 and no display conversion is set.
    explicit CheckRun(const std::string& body, int regelart = 0, DarstellungsInformation info = {}) {
        testdoubles::SteuerungsInformation steuerung;
        XMLReaderTarget target;
        target.steuerungsInformation = &steuerung;
        target.daten = &daten;
        std::vector<Einlesefehler> errors;
        form.reader().read("<E88 version=\"2\">" + body + "</E88>", target, &silent, &errors);
        ValidationOptions options;
        options.regelart = regelart;
        options.darstellungsInformation = info;
        check = std::make_unique<Check>(form, options, &silent);
        // The check takes its values from the store, so the data must be set there before run,
        // which gets only the result.
        check->store().setDaten(&daten);
        check->run(&result);
    }
    // Returns the entries in the order of the result. It also expects each one to carry the rule
    // name and kind of the formal check, so every test that calls it covers these two fields.
    std::vector<Finding> findings() const {
        std::vector<Finding> out;
        for (const auto& e : result.getEintraege()) {
            EXPECT_EQ(e.ruleName, "formalePruefung");
            EXPECT_EQ(e.kind, 0);
            out.push_back({e.ruleId, e.text});
        }
        return out;
    }
    bool stored(const std::string& name, std::vector<int> indices) const {
        return check->store().hasValue(RtInternalIdentifier(name, std::move(indices), -2));
    }
    std::string value(const std::string& name, std::vector<int> indices) const {
        return check->store().getValue(RtInternalIdentifier(name, std::move(indices), -2));
    }
};

// Leaves Eigentuemer and GW1 open so that a test can append one more field and the closing tags.
// OWNER_ONE is the same owner, closed.
const std::string OWNER_OPEN = "<GW1><Eigentuemer><Beteiligter>1</Beteiligter><E7404510>Name</E7404510>";
const std::string OWNER_ONE =
    "<GW1><Eigentuemer><Beteiligter>1</Beteiligter><E7404510>Name</E7404510></Eigentuemer></GW1>";

}  // namespace

// Each body is compared with its complete list of findings, so an additional finding fails as much
// as a missing one. The two GW9 elements with the same unknown field expect one finding, whose
// form and line are both given as 0.
TEST(CheckCommand, ValuesAndTheirFindings) {
    struct Case {
        std::string body;
        std::vector<Finding> findings;
    };
    const std::string p2 = "/[]/[1]/GW2[]/E7401311[1]";
    const std::vector<Case> cases = {
        {"<GW2><E7401311>2</E7401311></GW2>", {}},
        {"<GW2><E7401311></E7401311></GW2>",
         {{"feldLeer", "Der Wert des Feldes '$" + p2 + "$' darf kein Leerstring sein."}}},
        {"<GW2><E7401311>9</E7401311></GW2>", {{"stringFalschesMuster", "Die Art '9' ist unbekannt."}}},
        {"<GW2><E7401311> 2</E7401311></GW2>",
         {{"fuehrendesBlank",
           "Der Wert des Feldes '$" + p2 + "$' darf nicht mit einem Leerzeichen beginnen."}}},
        {"<GW2><E7401311>2 </E7401311></GW2>",
         {{"nachfolgendesBlank",
           "Der Wert des Feldes '$" + p2 + "$' darf nicht mit einem Leerzeichen enden."}}},
        {"<GW2><E7401311>\t2</E7401311></GW2>",
         {{"ZeichenNichtImZeichensatz",
           "Das Feld '$" + p2 + "$' enthält ein oder mehrere ungültige Zeichen."}}},
        {"<Vorsatz><Bundesfinanzamtsnummer>91a8</Bundesfinanzamtsnummer></Vorsatz>",
         {{"stringFalschesMuster",
           "Die Bundesfinanzamtsnummer '91a8' in $/[]/[1]/Vorsatz[]/Bundesfinanzamtsnummer[1]$ ist "
           "ungueltig."}}},
        {"<GW1><Eigentuemer><Anteil><E7404570>1</E7404570></Anteil></Eigentuemer></GW1>",
         {{"stringZuKurz",
           "Das Feld '$/[]/[1]/GW1[]/Eigentuemer[]/Anteil[]/E7404570[1]$' muss mindestens 2 Zeichen "
           "enthalten."}}},
        {"<GW1><Eigentuemer><E7404510>" + std::string(26, 'a') + "</E7404510></Eigentuemer></GW1>",
         {{"stringZuLang",
           "Das Feld '$/[]/[1]/GW1[]/Eigentuemer[]/E7404510[1]$' darf höchstens 25 Zeichen enthalten."}}},
        {"<GW1><Eigentuemer><E7404510>a&#10;b</E7404510></Eigentuemer></GW1>",
         {{"stringMitNewline",
           "Das Feld '$/[]/[1]/GW1[]/Eigentuemer[]/E7404510[1]$' darf keinen Zeilenumbruch enthalten."}}},
        {"<GW9><X>1</X></GW9><GW9><X>2</X></GW9>",
         {{"feldUnbekannt",
           "Das Feld '$/[]/[0]/GW9[]/X[0]$' wird im angegebenen Veranlagungszeitraum bzw. bei der "
           "angegebenen "
           "Veranlagungsart nicht unterstützt."}}},
        {"<GW3><Flurstueck><FlurstueckNr>1</FlurstueckNr><E7411002>Braunschweig</E7411002></Flurstueck></"
         "GW3>",
         {}},
        {"<GW3><Flurstueck><E7411002>Berlin</E7411002></Flurstueck></GW3>",
         {{"stringFalschesMuster", "Unbekannte Gemeinde."}}},
    };
    for (const Case& c : cases) {
        CheckRun run(c.body);
        EXPECT_EQ(run.findings(), c.findings) << c.body;
    }
}

// Each of the eight values breaks one rule about its indices or its running number, and eight
// findings are expected. The values are added directly because the numbers of elements read from
// XML could not be chosen so freely.
TEST(CheckCommand, IndexAndUsbChecks) {
    Form form;
    DatenImpl daten;
    // The first index is the form number, so 0 gives zuKleineLfdNummer.
    daten.addWert(RtExternalIdentifier("/GW2/E7401311", {0, 1}, -2), "1");
    // The last index is the line; 0 is reported as zuKleineZeile.
    daten.addWert(RtExternalIdentifier("/GW1/Eigentuemer/E7404510", {1, 1, 0}, -2), "a");
    // The second index counts the Eigentuemer context, where 1 to 999 is allowed: 0 here and 1000
    // in the next value lie just outside at either end.
    daten.addWert(RtExternalIdentifier("/GW1/Eigentuemer/Anteil/E7404570", {1, 0, 1, 1}, -2), "ab");
    daten.addWert(RtExternalIdentifier("/GW1/Eigentuemer/Anteil/E7404570", {1, 1000, 1, 1}, -2), "ab");
    // Three indices for a field that needs four: form, Eigentuemer, Anteil and line.
    daten.addWert(RtExternalIdentifier("/GW1/Eigentuemer/Anteil/E7404570", {1, 1, 1}, -2), "ab");
    daten.addWert(RtExternalIdentifier("/GW2/E7401350", {1, 2}, -2), "x");
    daten.addWert(RtExternalIdentifier("/GW2/E7401350", {2, 1}, -2), "x");
    // Form and line are valid here. Only the running number 5 is wrong, as GW2 is a form without
    // one.
    daten.addWert(RtExternalIdentifier("/GW2/E7401350", {1, 1}, 5), "x");
    ErgebnisFacade result;
    LoggerImpl silent;
    ValidationOptions options;
    CheckCommand check(nullptr, options, &form.view(), &silent);
    check.dataStore.setDaten(&daten);
    check.run(&result);
    std::vector<std::string> keys;
    for (const auto& e : result.getEintraege())
        keys.push_back(e.ruleId + " " + e.text);
    // Both lists are sorted, so the comparison does not depend on the order in which the check
    // reports.
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> expected{
        "falscheAnzahlIndices Für das Feld '/GW1/Eigentuemer/Anteil/E7404570' wurden 3 Indices "
        "spezifiziert, aber 4 Indices erwartet.",
        "zuKleineKontextnummer Die Instanznummer für Kontext '/GW1/Eigentuemer' wurde mit 0 "
        "spezifiziert, es sind aber nur Zahlen größer 0 erlaubt.",
        "zuGrosseKontextnummer Die Instanznummer für Kontext '/GW1/Eigentuemer' wurde mit 1000 "
        "spezifiziert, es sind aber maximal 999 erlaubt.",
        "zuKleineZeile Das Feld '$/[]/[1]/GW1[]/Eigentuemer[]/E7404510[0]$' hat eine ungültige "
        "Zeilennummer.",
        "zuGrosseZeile Zeilenangabe für das Feld '$/[]/[1]/GW2[]/E7401350[2]$' ist größer als die maximal "
        "erlaubte Zeilenangabe.",
        "usbAngegebenBeiMaxUsbNull Für das Feld '$/[5]/[1]/GW2[]/E7401350[1]$' wurde ein USB angegeben, "
        "obwohl es auf einem Vordruck ohne USB liegt.",
        "zuGrosseLfdNummer Laufende Nummer für das Feld '$/[]/[2]/GW2[]/E7401350[1]$' ist größer als die "
        "maximal erlaubte laufende Nummer.",
        "zuKleineLfdNummer Das Feld '$/[]/[0]/GW2[]/E7401311[1]$' befindet sich auf einem Vordruck mit "
        "ungültiger Nummer.",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
}

// Shows what the store holds after a check without findings: CR LF becomes a single LF, the empty
// Datei is kept as X instead of being reported as empty, and containers are stored next to the
// fields. A container's indices lack the line, so the owner in GW1 is {1, 1} while its name is {1,
// 1, 1}.
TEST(CheckCommand, StoreContents) {
    CheckRun run(OWNER_ONE +
                 "<GW2><E7401311>2</E7401311><E7401350>a\r\nb</E7401350><Datei></Datei></GW2><GW3/>");
    EXPECT_TRUE(run.findings().empty());
    EXPECT_EQ(run.value("E7401311", {1, 1}), "2");
    EXPECT_EQ(run.value("E7401350", {1, 1}), "a\nb");
    EXPECT_EQ(run.value("Datei", {1, 1}), "X");
    EXPECT_EQ(run.value("E7404510", {1, 1, 1}), "Name");
    EXPECT_TRUE(run.stored("/GW1/Eigentuemer", {1, 1}));
    EXPECT_TRUE(run.stored("/GW1", {1}));
    EXPECT_EQ(run.value("/GW3", {1}), "");
}

// The rule kind decides only whether the finding is reported: kinds 0 and 3 yield one, kinds 1 and
// 2 none. In all four runs the rejected 9 is kept out of the store and the valid neighbour stays
// in.
TEST(CheckCommand, RejectedValuesStayOutOfTheStore) {
    for (int regelart : {0, 1, 2, 3}) {
        CheckRun run("<GW2><E7401311>9</E7401311><E7401350>ok</E7401350></GW2>", regelart);
        EXPECT_EQ(run.findings().size(), regelart == 0 || regelart == 3 ? 1u : 0u) << regelart;
        EXPECT_FALSE(run.stored("E7401311", {1, 1}));
        EXPECT_TRUE(run.stored("E7401350", {1, 1}));
    }
}

// The boundary lies between 99999 and 100000 characters. The shorter value still goes through the
// field's own checks and fails its maximum length; one more character gives wertZuLang.
TEST(CheckCommand, LengthLimit) {
    const std::string ok(99999, 'a');
    CheckRun accepted("<GW2><E7401350>" + ok + "</E7401350></GW2>");
    EXPECT_EQ(accepted.findings().size(), 1u);  // too long for the field, but checked
    EXPECT_EQ(accepted.findings()[0].key, "stringZuLang");
    CheckRun refused("<GW2><E7401350>" + ok + "\t</E7401350></GW2>");
    // The added character is a tab, yet wertZuLang is the only finding: no complaint about the
    // character or the field length joins it.
    ASSERT_EQ(refused.findings().size(), 1u);
    EXPECT_EQ(refused.findings()[0].key, "wertZuLang");
}

// With the conversion switched on, the payload must hold the label, and the store receives its
// code: Herrn becomes 02. The code itself is then refused. Without the setting it is the label
// that is refused.
TEST(CheckCommand, EnumerationConversion) {
    DarstellungsInformation info;
    info.set("KonvertiereEnumerationen", "j");
    CheckRun labels(OWNER_OPEN + "<E7404511>Herrn</E7404511></Eigentuemer></GW1>", 0, info);
    EXPECT_TRUE(labels.findings().empty());
    EXPECT_EQ(labels.value("E7404511", {1, 1, 1}), "02");
    CheckRun code(OWNER_OPEN + "<E7404511>02</E7404511></Eigentuemer></GW1>", 0, info);
    ASSERT_EQ(code.findings().size(), 1u);
    EXPECT_EQ(code.findings()[0].text,
              "Das Feld '$/[]/[1]/GW1[]/Eigentuemer[]/E7404511[1]$' enthält einen ungültigen Wert.");
    CheckRun plain(OWNER_OPEN + "<E7404511>Herrn</E7404511></Eigentuemer></GW1>");
    ASSERT_EQ(plain.findings().size(), 1u);
    EXPECT_EQ(plain.findings()[0].key, "stringFalschesMuster");
}

// Follows one value through the wrapper: valid at first, exhausted after a single next.
TEST(FeldWerteIteratorWrapper, TraceLinesAndExhaustion) {
    DatenImpl daten;
    daten.addWert(RtExternalIdentifier("/A/F", {1, 1}, -2), "v");
    testdoubles::RecordingLogger logger(true);
    FeldWerteIteratorWrapper wrapper(&logger, daten.iterator());
    ASSERT_TRUE(wrapper.isValid());
    EXPECT_EQ(wrapper.getIdentifier().getPfadName(), "/A/F");
    wrapper.next();
    EXPECT_FALSE(wrapper.isValid());
    try {
        // Reading past the end must throw; if it does not, FAIL ends the test.
        wrapper.getIdentifier();
        FAIL();
    } catch (const std::runtime_error& e) {
        const std::string text = e.what();
        // The text after the @ differs between runs, so only the parts around it are compared.
        // rfind with position 0 matches solely at the start of the string.
        EXPECT_EQ(text.rfind("Es wird versucht das aktuelle Element fuer den FeldWerteIterator @", 0), 0u);
        EXPECT_NE(text.find(" abzufragen, aber dieser iterator ist nicht gueltig."), std::string::npos);
    }
    // The count is asserted first because the lines are accessed by index below. They follow the
    // calls: construction, getIdentifier, next and the failed getIdentifier.
    ASSERT_GE(logger.lines.size(), 4u);
    EXPECT_EQ(logger.lines[0].rfind("trace Neuer FeldWerteIteratorWrapper fuer iterator @", 0), 0u);
    EXPECT_EQ(logger.lines[1].rfind("trace Aktuelles Element des FeldWerteIterators @", 0), 0u);
    EXPECT_NE(logger.lines[2].find(" wird weitergeschaltet."), std::string::npos);
    EXPECT_EQ(logger.lines[3].rfind("error Es wird versucht", 0), 0u);
}

// The log line names the field by its path at the start, while the message inside it keeps the
// $<fieldName>$ placeholder. The same finding in the result has the path in that place, as
// ValuesAndTheirFindings expects.
TEST(CheckCommand, InfoLineOfAFormalError) {
    Form form;
    DatenImpl daten;
    daten.addWert(RtExternalIdentifier("/GW2/E7401311", {1, 1}, -2), "");
    testdoubles::RecordingLogger logger(true);
    ErgebnisFacade result;
    ValidationOptions options;
    CheckCommand check(nullptr, options, &form.view(), &logger);
    check.dataStore.setDaten(&daten);
    check.run(&result);
    EXPECT_TRUE(
        logger.contains("info Feld </[]/[1]/GW2[]/E7401311[1]> hat formalen Fehler feldLeer: Der Wert des "
                        "Feldes '$<fieldName>$' darf kein Leerstring sein."));
    EXPECT_TRUE(logger.contains("debug Starte die formale Pruefung"));
}

namespace {
// Two forms for the running number test: /A is used without a running number and /U with one. The
// tables are passed on without a length, so a row of null names closes each.
const ContainerEintrag USB_CONTAINERS[] = {
    {"/A", 1, "", -1, "", nullptr},
    {"/U", 1, "", 9, "", nullptr},
    {nullptr, -1, nullptr, -1, nullptr, nullptr},
};
const FeldEintrag USB_FIELDS[] = {
    {0,     "F",     "/A/F", 1,  1, &metatest::TEXT25, "", "",      "", "",     false,
     false, nullptr, false,  -1, 0, nullptr,           0,  nullptr, "", nullptr},
    {1,     "G",     "/U/G", 1,  1, &metatest::TEXT25, "", "",      "", "",     false,
     false, nullptr, false,  -1, 0, nullptr,           0,  nullptr, "", nullptr},
    {0,     nullptr, nullptr, 0,  10, nullptr, nullptr, nullptr, nullptr, nullptr, false,
     false, nullptr, false,   -1, 0,  nullptr, 0,       nullptr, nullptr, nullptr},
};
const FeldEintrag* const USB_FIELD_TABLES[] = {USB_FIELDS, nullptr};
}  // namespace

// Values without running numbers reach the store before the first one with a running number to map; they
// stay, and the mapped ones land under their internal numbers.
TEST(CheckCommand, RunningNumbersAfterValuesWithout) {
    // The cache is built on the table's descriptors and the app on the cache, so they are declared
    // in this order and destroyed in reverse.
    metatest::EmbeddedTable table;
    ITableCache cache{table.descriptors};
    MetaDatenartVZApp app{metatest::HEADER, USB_FIELD_TABLES, USB_CONTAINERS, &cache};
    app.getValidierung().setLegalCharRanges(std::begin(metatest::LEGAL_CHARS),
                                            std::end(metatest::LEGAL_CHARS));
    DatenImpl daten;
    daten.addWert(RtExternalIdentifier("/A/F", {1, 1}, -2), "a");
    daten.addWert(RtExternalIdentifier("/U/G", {1, 1}, 7), "x");
    daten.addWert(RtExternalIdentifier("/U/G", {1, 1}, 3), "y");
    ErgebnisFacade result;
    LoggerImpl silent;
    ValidationOptions options;
    CheckCommand check(nullptr, options, &app.getValidierung(), &silent);
    check.dataStore.setDaten(&daten);
    check.run(&result);
    EXPECT_TRUE(result.getEintraege().empty());
    const RtDataStore& store = check.dataStore;
    EXPECT_EQ(store.getValue(RtInternalIdentifier("F", {1, 1}, -2)), "a");
    EXPECT_TRUE(store.hasValue(RtInternalIdentifier("/A", {1}, -2)));
    // The external numbers 7 and 3 are replaced by the internal numbers 1 and 2, so the maximum is
    // 2 and not 7.
    EXPECT_EQ(store.getMaxLfd(), 2);
    for (int internal : {1, 2}) {
        const RtInternalIdentifier g("G", {1, 1}, internal);
        // Which external number gets which internal one is left open. The test asks the store for
        // the external number and expects the matching value: x for 7 and y for 3.
        const int external = store.toExternal(g).getLfdNr();
        EXPECT_EQ(store.getValue(g), external == 7 ? "x" : "y") << internal;
        EXPECT_TRUE(external == 7 || external == 3) << internal;
        EXPECT_TRUE(store.hasValue(RtInternalIdentifier("/U", {1}, internal))) << internal;
    }
    // External numbers are not keys of the store: the value that came in under 7 cannot be found
    // under 7.
    EXPECT_FALSE(store.hasValue(RtInternalIdentifier("G", {1, 1}, 7)));
}

}  // namespace NUBO_TU
