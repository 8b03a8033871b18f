/*
 * Runs a form of seven fields through the whole format check and looks at both outcomes: which
 * findings are reported and which values reach the data store. A CheckRun does the complete pass
 * in its constructor, from external values and display settings to the result, so the tests
 * afterwards only read from it. One run feeds values in a display notation and expects the
 * internal one; the other feeds a faulty value to each field and expects all of them refused. A
 * last test builds formats by type code through the factory, without a form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "rules/formats/CheckCommand.h"
#include "rules/formats/FormatDefinitionJa.h"
#include "rules/formats/FormatDefinitionJaNein.h"
#include "rules/meta/FormatDefinitionFactory.h"
#include "rules/meta/LegalCharTester.h"
#include "rules/payload/DatenImpl.h"
#include "rules/payload/ErgebnisFacade.h"
#include "rules/payload/LoggerImpl.h"
#include "rules/runtime/FormatDefinitionDatum.h"
#include "rules/runtime/FormatDefinitionDatumBereich.h"
#include "rules/runtime/FormatDefinitionVordefiniert.h"
#include "rules/values/FormatDefinitionZahl.h"
#include "testsupport/RuntimeTestForm.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {

// The runtime's test form with the allowed-character check switched off.
class Form : public testform::TestForm {
public:
    Form() {
        addContainer("/GW1", {1});
        // The closing "1000" acts as the upper limit: 1000,01 is refused as zahlZuGross.
        add("Zahl", std::make_unique<FormatDefinitionZahl>(
                        FormatDatenZahl{false, true, false, 6, 0, 2, -1, 1, -1, 15, false, "", "1000"}));
        add("Betrag", std::make_unique<FormatDefinitionZahl>(
                          FormatDatenZahl{true, true, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""}));
        add("Datum", std::make_unique<FormatDefinitionDatum>(FormatDatenDatum{"dd.MM.yyyy", true, 0}));
        add("Bereich", std::make_unique<FormatDefinitionDatumBereich>(
                           FormatDatenDatumBereich{"dd.MM.yyyy", false, 0, "-", 0}));
        add("Ja", std::make_unique<FormatDefinitionJa>(FormatDatenJa{"X"}));
        add("JaNein", std::make_unique<FormatDefinitionJaNein>(FormatDatenJaNein{"1", "2"}));
        add("IDNr", std::make_unique<FormatDefinitionVordefiniert>(FormatDatenVordefiniert{11, 11, "IDNr"}));
    }
    const LegalCharTrieNode& getLegalCharSequences() const override { return sequences_; }
    bool isLegalCharCheckDeactivated() const override { return true; }

private:
    // The short name is the internal one that stored() looks up; the path with "/GW1/" is the
    // external one under which values come in and findings are reported.
    void add(const std::string& name, std::unique_ptr<IFormatDefinition> format) {
        addField(name, "/GW1/" + name, {1, 1}).format = std::move(format);
    }
    LegalCharTrieNode sequences_;
};

// Opens the data store of the command, so that input can be attached before the run and stored
// values read after it.
class Check : public CheckCommand {
public:
    Check(Form& form, const ValidationOptions& options, ILogger* logger)
        : CheckCommand(nullptr, options, &form, logger) {}
    RtDataStore& store() { return dataStore; }
};

// Members are destroyed in reverse order, so check goes before the form, input, result and logger
// whose addresses it was given. Keep it last.
struct CheckRun {
    Form form;
    DatenImpl daten;
    ErgebnisFacade result;
    LoggerImpl silent;
    std::unique_ptr<Check> check;

    CheckRun(const std::vector<std::pair<std::string, std::string>>& values,
             const DarstellungsInformation& info) {
        for (const auto& [name, value] : values) {
            // The indices {1, 1} and -2 must agree with those in stored(), or the lookup there
            // misses the value.
            daten.addWert(RtExternalIdentifier("/GW1/" + name, {1, 1}, -2), value);
        }
        ValidationOptions options;
        options.darstellungsInformation = info;
        check = std::make_unique<Check>(form, options, &silent);
        // The input has to be attached before run(), which takes the values to check from this
        // store.
        check->store().setDaten(&daten);
        check->run(&result);
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& e : result.getEintraege()) {
            out.push_back(e.identifier.getName() + ":" + e.ruleId);
        }
        return out;
    }
    // A value missing from the store after the run counts as refused; the marker text keeps that
    // apart from a stored empty string.
    std::string stored(const std::string& name) const {
        RtInternalIdentifier id(name, {1, 1}, -2);
        return check->store().hasValue(id) ? check->store().getValue(id) : "<refused>";
    }
};

TEST(FormalCheckOfFormats, ValidValuesAreStoredInInternalForm) {
    DarstellungsInformation info;
    info.set("DezimalTrenner", ".");
    info.set("WertWahr", "ja");
    info.set("WertFalsch", "nein");
    info.set("DatumTrenner", "-");
    info.set("DatumBereichTrenner", "/");
    // Year, month, day: 2023-02-01 is read as 1 February and stored as 01.02.2023.
    info.set("DatumReihenfolge", "JMT");
    CheckRun run({{"Zahl", "12.5"},
                  {"Betrag", "-3.10"},
                  {"Datum", "2023-02-01"},
                  {"Bereich", "2023-01-01/2023-12-31"},
                  {"Ja", "ja"},
                  {"JaNein", "nein"},
                  {"IDNr", "02476291358"}},
                 info);
    // Only the test identification number is reported, as a tolerated finding.
    EXPECT_EQ(run.keys(), (std::vector<std::string>{"/GW1/IDNr:testIDNummer"}));
    EXPECT_EQ(run.check->getTestIdNummerCount(), 1);
    EXPECT_EQ(run.stored("Zahl"), "12,5");
    EXPECT_EQ(run.stored("Betrag"), "-3,10");
    EXPECT_EQ(run.stored("Datum"), "01.02.2023");
    EXPECT_EQ(run.stored("Bereich"), "01.01.2023-31.12.2023");
    EXPECT_EQ(run.stored("Ja"), "X");
    EXPECT_EQ(run.stored("JaNein"), "2");
    EXPECT_EQ(run.stored("IDNr"), "02476291358");
}

// With default display settings the values are read in internal notation. 29.02.2023 fails because
// 2023 is no leap year, the range ends before it starts, "x" is not the "X" of the field, and "3"
// is neither "1" nor "2".
TEST(FormalCheckOfFormats, FaultyValuesAreReportedAndRefused) {
    CheckRun run({{"Zahl", "1000,01"},
                  {"Betrag", "+3,10"},
                  {"Datum", "29.02.2023"},
                  {"Bereich", "31.12.2023-01.01.2023"},
                  {"Ja", "x"},
                  {"JaNein", "3"},
                  {"IDNr", "86095742718"}},
                 DarstellungsInformation());
    auto keys = run.keys();
    // Sorting makes the comparison independent of the order of the findings, so the expected list
    // must be sorted too. "Ja:" comes before "JaNein:" because a colon sorts before letters.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"/GW1/Bereich:datumBereichNichtGueltig",
                                              "/GW1/Betrag:zahlMitPlus", "/GW1/Datum:datumFormatFalsch",
                                              "/GW1/IDNr:ungueltigeIDNummer", "/GW1/Ja:feldJaFalsch",
                                              "/GW1/JaNein:feldJaNeinFalsch", "/GW1/Zahl:zahlZuGross"}));
    for (const char* name : {"Zahl", "Betrag", "Datum", "Bereich", "Ja", "JaNein", "IDNr"}) {
        EXPECT_EQ(run.stored(name), "<refused>") << name;
    }
}

}  // namespace

namespace {

TEST(FormalCheckOfFormats, FactoryBuildsEveryFormat) {
    const FormatDatenZahl zahl{false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
    const FormatDatenDatum datum{"dd.MM.yyyy", true, 0};
    const FormatDatenDatumBereich bereich{"dd.MM.yyyy", false, 0, "-", 0};
    const FormatDatenJa ja{"X"};
    const FormatDatenJaNein jaNein{"1", "2"};
    const FormatDatenVordefiniert vordefiniert{4, 4, "Bundesfinanzamtsnummer"};
    // The record travels as an untyped pointer, so the code alone tells the factory its type. A
    // code paired with the wrong record would be undefined behaviour, not a failed expectation.
    const std::vector<std::pair<int, const void*>> records = {{0, &zahl}, {2, &datum},  {3, &bereich},
                                                              {4, &ja},   {5, &jaNein}, {6, &vordefiniert}};
    for (const auto& [code, record] : records) {
        std::unique_ptr<IFormatDefinition> format(createFormatDefinition(code, record, nullptr));
        ASSERT_NE(format, nullptr) << code;
        EXPECT_EQ(format->getFormatTyp(), code);
    }
    std::unique_ptr<IFormatDefinition> z(createFormatDefinition(0, &zahl, nullptr));
    // Applied to a reference to a polymorphic object, typeid yields the dynamic type, which shows
    // the concrete class behind the interface.
    const IFormatDefinition& created = *z;
    EXPECT_EQ(typeid(created), typeid(FormatDefinitionZahl));
    // A code without a format gives null even though the record is a valid one.
    EXPECT_EQ(createFormatDefinition(10, &zahl, nullptr), nullptr);
}

}  // namespace

}  // namespace NUBO_TU
