#pragma once

// A state change notice in its form's tests: the values checked by the notice's validator with the stand-in
// host's reference data and the findings as lines "kind ruleId path[indices]: text", the findings of a
// table's rule ids without their texts, the notice's fields by their group, and a notice prepared by hand in
// a data store for a rule on its own. Each form gives its validator, its complete notice and its office.

#include "frame/tests/FormCheckSupport.h"
#include "frame/tests/StoredPayload.h"
#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "plugin/pipeline/DefdatenSteuernummerImpl.h"
#include "rules/meta/MetaDataValidierungIntern.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/runtime/ValidationOptions.h"
#include "standin/ReferenceData.h"
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nubo::forms::test {

// The office a complete notice goes to and the place it names: the notice's reference field ("Aktenzeichen"
// or "StNr") with a checked reference of the office, the street, postcode and town of the party and the
// location, and the attachments (name, content).
struct NoticeOffice {
    std::string referenceField;
    std::string reference;
    std::string street;
    std::string postcode;
    std::string town;
    std::vector<std::pair<std::string, std::string>> attachments;
};

// A complete notice to the office: a natural person with identification number and street address, the
// location with street, house number, postcode and town, another kind of change and its description, the
// attachments as pdf, and no feedback asked for.
inline Values completeStateNotice(const NoticeOffice& office) {
    const std::string n = "/Aenderungsanzeige/";
    const std::string p = n + "Anzeigepflichtige_Entitaet/";
    const std::string a = "/Anhaenge/Anhaenge/";
    Values values{
        {n + "Aenderungsstichtag", {1, 1}, "2025"},
        {n + office.referenceField, {1, 1}, office.reference},
        {p + "AnredeId", {1, 1, 1}, "03"},
        {p + "Vorname_Firma1", {1, 1, 1}, "Erika"},
        {p + "Name_Firma2", {1, 1, 1}, "Mustermann"},
        {p + "IdNr", {1, 1, 1}, "86095742719"},
        {p + "Str", {1, 1, 1}, office.street},
        {p + "HausNr", {1, 1, 1}, "12"},
        {p + "Plz", {1, 1, 1}, office.postcode},
        {p + "Ort", {1, 1, 1}, office.town},
        {p + "Eigenschaft_Anzeigepflichtige_Entitaet", {1, 1, 1}, "1"},
        {n + "Lage/Str", {1, 1, 1}, office.street},
        {n + "Lage/HausNr", {1, 1, 1}, "12"},
        {n + "Lage/Plz", {1, 1, 1}, office.postcode},
        {n + "Lage/Ort", {1, 1, 1}, office.town},
        {n + "Aenderungsart/Aenderung_Sonstiges/Sonstige_Aenderungen", {1, 1, 1, 1}, "X"},
        {n + "Aenderungsbeschreibung/Aenderungsbeschreibung_Freitext", {1, 1, 1}, "Anbau einer Garage"}};
    for (std::size_t i = 0; i < office.attachments.size(); ++i) {
        const std::vector<int> at{1, 1, static_cast<int>(i) + 1, 1};
        values.push_back({a + "Anhang/Dateibezeichnung", at, office.attachments[i].first});
        values.push_back({a + "Anhang/Dateityp", at, "pdf"});
        values.push_back({a + "Anhang/Dateiinhalt", at, office.attachments[i].second});
    }
    values.push_back({a + "Rueckmeldung/RueckmeldungGewuenscht", {1, 1, 1, 1}, "false"});
    return values;
}

// Runs the notice's validator on the values with the rule kind and the stand-in host's tax-office data; the
// findings go to the result.
template <typename Validator>
void checkNoticeInto(const Values& values, int regelart, qr::ruleapi::RecordingErgebnis& ergebnis,
                     qr::ILogger& logger) {
    static const Validator validator;
    static nubo::standin::ReferenceData referenceData =
        nubo::standin::ReferenceData::fromFile(nubo::standin::ReferenceData::defaultFixturePath());
    static nubo::jux2::DefdatenSteuernummerImpl defdaten(&referenceData);
    nubo::jux2::JUXDaten daten("");
    for (const Value& v : values)
        daten.addWert(nubo::jux2::JUXIdentifier(v.path, v.indices, -2), v.text);
    qr::ValidationOptions options;
    options.regelart = regelart;
    options.defdaten = &defdaten;
    options.checkMode = 2;
    options.now = referenceTime();
    validator.checkAll(daten, {}, ergebnis, options, logger);
}

// Checks the values through the notice's validator with the rule kind: every finding as a line, or only the
// formal check's.
template <typename Validator>
std::vector<std::string> checkNotice(const Values& values, int regelart, qr::ILogger* logger = nullptr,
                                     bool formalOnly = false) {
    qr::ruleapi::RecordingErgebnis ergebnis;
    qr::ruleapi::RecordingLogger ownLogger;
    checkNoticeInto<Validator>(values, regelart, ergebnis, logger ? *logger : ownLogger);
    std::vector<std::string> lines;
    for (const auto& f : ergebnis.findings)
        if (!formalOnly || f.rulePath == "formalePruefung")
            lines.push_back(lineOf(f));
    return lines;
}

// The lines of the rule ids (all lines when ids is empty).
inline std::vector<std::string> linesOf(const std::vector<std::string>& lines,
                                        const std::set<std::string>& ids) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        const std::size_t from = 2, to = line.find(' ', from);
        if (ids.empty() || ids.count(line.substr(from, to - from)))
            out.push_back(line);
    }
    return out;
}

// "kind ruleId path[indices]" of every line, without the text.
inline std::vector<std::string> withoutTexts(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        out.push_back(line.substr(0, line.find("]: ") + 1));
    return out;
}

// A table row: the changes to the complete notice and the findings of the table's rule ids, without texts.
struct NoticeCase {
    const char* name;
    Values changes;
    std::vector<std::string> expected;
};

// Runs the table's rows through the form's findings (changes, rule kind, rule ids).
template <typename Findings>
void runNoticeCases(const std::vector<NoticeCase>& cases, const std::set<std::string>& ids, int regelart,
                    Findings findings) {
    for (const NoticeCase& c : cases)
        EXPECT_EQ(withoutTexts(findings(c.changes, regelart, ids)), c.expected) << c.name;
}

namespace notice_fields {

// A field of the head data, of the location (by element name), of its cadastral sub-section, and of a group
// of the kind of change ("Aenderung_Sonstiges/Sonstige_Aenderungen").
inline Value notice(const std::string& field, const std::string& text) {
    return {"/Aenderungsanzeige/" + field, {1, 1}, text};
}
inline Value location(const std::string& element, const std::string& text) {
    return {"/Aenderungsanzeige/Lage/" + element, {1, 1, 1}, text};
}
inline Value cadastral(const std::string& element, const std::string& text) {
    return {"/Aenderungsanzeige/Lage/Gemarkung_Flurstueck/" + element, {1, 1, 1, 1}, text};
}
inline Value kind(const std::string& groupAndField, const std::string& text) {
    return {"/Aenderungsanzeige/Aenderungsart/" + groupAndField, {1, 1, 1, 1}, text};
}

}  // namespace notice_fields

// A change notice prepared by hand in a data store, for a rule on its own: values the formal check would
// refuse, and data that the pipeline would stop before any rule runs.
class StoredNotice : public StoredPayload {
public:
    explicit StoredNotice(const qr::MetaDatenartVZApp& model) : StoredPayload(model.getValidierung()) {}
    StoredNotice& head(const std::string& field, const std::string& text) {
        set(field, {1, 1}, text);
        return *this;
    }
    std::vector<std::string> lines(RuleFunction rule) {
        std::vector<std::string> out;
        for (const auto& f : run(rule))
            out.push_back(lineOf(f));
        return out;
    }
};

// An office and a file number (in its field) prepared by hand in a notice of the form, none where empty, and
// the findings of the head rules without their texts.
struct HeadRow {
    const char* name;
    std::string office, fileNumber;
    std::vector<std::string> expected;
};

template <class Notice>
void expectHeadRulesOnPreparedValues(const std::vector<HeadRow>& rows, const std::vector<RuleFunction>& rules,
                                     const std::string& fileNumberField = "Aktenzeichen") {
    for (const HeadRow& row : rows) {
        Notice n;
        if (!row.office.empty())
            n.head("Bundesfinanzamtsnummer", row.office);
        if (!row.fileNumber.empty())
            n.head(fileNumberField, row.fileNumber);
        std::vector<std::string> found;
        for (auto rule : rules)
            for (const std::string& line : n.lines(rule))
                found.push_back(line.substr(0, line.find("]: ") + 1));
        EXPECT_EQ(found, row.expected) << row.name;
    }
}

// An office and a file number prepared by hand (none where empty), and the lines of each rule in turn on
// that one notice.
struct MessageRow {
    std::string office, fileNumber;
    std::vector<std::pair<RuleFunction, std::vector<std::string>>> rules;
};

template <class Notice>
void expectHeadMessages(const std::vector<MessageRow>& rows,
                        const std::string& fileNumberField = "Aktenzeichen") {
    for (const MessageRow& row : rows) {
        Notice n;
        if (!row.office.empty())
            n.head("Bundesfinanzamtsnummer", row.office);
        if (!row.fileNumber.empty())
            n.head(fileNumberField, row.fileNumber);
        for (const auto& [rule, lines] : row.rules)
            EXPECT_EQ(n.lines(rule), lines) << row.office << " " << row.fileNumber;
    }
}

// Without the section only the form-level rules run (the lines of the prefix), under the errors and under
// both kinds.
template <typename Check>
void expectOnlyFormLevelRulesWithoutSection(Check check, const std::string& prefix,
                                            const std::vector<std::string>& expected) {
    for (int regelart : {0, 3}) {
        std::vector<std::string> found;
        for (const std::string& line : withoutTexts(check(Values{}, regelart)))
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        EXPECT_EQ(found, expected) << regelart;
    }
}

// A state change notice whose file number names its office (Baden-Wuerttemberg, Hesse, Hamburg) in its
// form's tests: its meta model, its complete notice, the check through its validator, the findings of the
// complete notice with the office number the pipeline copies in from the recipient, tables of changes with
// the findings of their rule ids, and notices prepared by hand. Each form gives them its validator, its meta
// model and its office as a form description:
//
//     struct Form {
//         using Validator = ...;  // the notice's validator
//         using Meta = ...;       // its meta model
//         static constexpr auto metaInstance = &getMetaInstance;
//         static constexpr const char* officeNumber = "...";
//         static NoticeOffice office();  // where its complete notice goes
//     };
// The names the notice kits below and in StateNoticeForm.h give their form's tests.
namespace notice_names {

using nubo::forms::test::expectHeadMessages;
using nubo::forms::test::expectHeadRulesOnPreparedValues;
using nubo::forms::test::expectOnlyFormLevelRulesWithoutSection;
using nubo::forms::test::HeadRow;
using nubo::forms::test::lineOf;
using nubo::forms::test::MessageRow;
using nubo::forms::test::TracingLogger;
using nubo::forms::test::Value;
using nubo::forms::test::Values;
using nubo::forms::test::with;
using nubo::forms::test::withoutTexts;
using Case = nubo::forms::test::NoticeCase;

}  // namespace notice_names

namespace state_notice {

using namespace notice_names;
using nubo::forms::test::notice_fields::cadastral;
using nubo::forms::test::notice_fields::kind;
using nubo::forms::test::notice_fields::location;
using nubo::forms::test::notice_fields::notice;

template <class Form>
struct Model {
    const qr::MetaDatenartVZApp& operator()() const {
        return static_cast<typename Form::Meta*>(Form::metaInstance())->model();
    }
};

// The complete notice to the form's office.
template <class Form>
struct CompleteNotice {
    Values operator()() const { return completeStateNotice(Form::office()); }
};

// Checks the values through the notice's validator with the rule kind: every finding as a line, or only the
// formal check's.
template <class Form>
struct Check {
    std::vector<std::string> operator()(const Values& values, int regelart, qr::ILogger* logger = nullptr,
                                        bool formalOnly = false) const {
        return checkNotice<typename Form::Validator>(values, regelart, logger, formalOnly);
    }
};

// The findings of the rule ids (all when ids is empty) of the changed notice under the rule kind, the
// office number copied in.
template <class Form>
struct Findings {
    std::vector<std::string> operator()(const Values& changes, int regelart,
                                        const std::set<std::string>& ids) const {
        const Values complete = with(CompleteNotice<Form>{}(),
                                     {notice_fields::notice("Bundesfinanzamtsnummer", Form::officeNumber)});
        return linesOf(Check<Form>{}(with(complete, changes), regelart), ids);
    }
};

template <class Form>
struct RunCases {
    void operator()(const std::vector<Case>& cases, const std::set<std::string>& ids,
                    int regelart = 3) const {
        runNoticeCases(cases, ids, regelart, Findings<Form>{});
    }
};

// A change notice prepared by hand in a data store, for a rule on its own.
template <class Form>
class FormNotice : public StoredNotice {
public:
    FormNotice() : StoredNotice(Model<Form>{}()) {}
};

}  // namespace state_notice

}  // namespace nubo::forms::test
