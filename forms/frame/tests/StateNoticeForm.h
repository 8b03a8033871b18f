#pragma once

// A state change notice whose office copies in its number (Bavaria, Lower Saxony) in its form's tests: its
// fields by their group, its complete notice, the check through its validator, tables of changes with the
// findings of their rule ids, a notice prepared by hand in a data store, and the checks its dispatch, head
// rules, formal check and tables share. Each form gives its validator, its meta model and its office as a
// form description:
//
//     struct Form {
//         using Validator = ...;  // the notice's validator
//         using Meta = ...;       // its meta model
//         static constexpr auto metaInstance = &...::getMetaInstance;
//         static constexpr NoticePlace place{office, file number, street, postcode, town};
//     };

#include "frame/tests/FormTables.h"
#include "frame/tests/FormalCheckCases.h"
#include "frame/tests/RuleListOrder.h"
#include "frame/tests/StateNotice.h"

#include <gtest/gtest.h>
#include <boost/any.hpp>

#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace nubo::forms::test::notice_form {

namespace qr = quarinrules_54_0;
using namespace notice_names;

// A field of the head data, of the person obliged to notify (its element name, without the "_0" of the
// field), of the location (without "_2"), of its cadastral sub-section, of the description of the change, of
// the receiving agent, and of attachment e.
inline Value notice(const std::string& field, const std::string& text) {
    return {"/Aenderungsanzeige/" + field, {1, 1}, text};
}
inline Value person(const std::string& element, const std::string& text) {
    return {"/Aenderungsanzeige/Anzeigepflichtige_Entitaet/" + element, {1, 1, 1}, text};
}
inline Value lage(const std::string& element, const std::string& text) {
    return {"/Aenderungsanzeige/Lage/" + element, {1, 1, 1}, text};
}
inline Value parcel(const std::string& element, const std::string& text) {
    return {"/Aenderungsanzeige/Lage/Gemarkung_Flurstueck/" + element, {1, 1, 1, 1}, text};
}
inline Value description(const std::string& text) {
    return {"/Aenderungsanzeige/Aenderungsbeschreibung/Aenderungsbeschreibung_Freitext", {1, 1, 1}, text};
}
inline Value agent(const std::string& element, const std::string& text) {
    return {"/Aenderungsanzeige/Empfangsv/" + element, {1, 1, 1}, text};
}
// A field of a group of the kind of change ("Aenderung_LuF/...").
inline Value kind(const std::string& groupAndField, const std::string& text) {
    return {"/Aenderungsanzeige/Aenderungsart/" + groupAndField, {1, 1, 1, 1}, text};
}
inline Value attachment(int e, const std::string& field, const std::string& text) {
    return {"/Anhaenge/Anhaenge/Anhang/" + field, {1, 1, e, 1}, text};
}

// The office of a complete notice (its number copied in from the recipient as the pipeline does), one of
// its file numbers, and the street, postcode and town of the party and of the location.
struct NoticePlace {
    const char* office;
    const char* fileNumber;
    const char* street;
    const char* postcode;
    const char* town;
};

// A complete notice to the form's office: a natural person with identification number and street address,
// the location with street, house number, postcode and town, another kind of change and its description.
template <class Form>
struct CompleteNotice {
    Values operator()() const {
        const NoticePlace& p = Form::place;
        return {notice("Aenderungsstichtag", "2025"),
                notice("Bundesfinanzamtsnummer", p.office),
                notice("Aktenzeichen", p.fileNumber),
                person("AnredeId", "03"),
                person("Vorname_Firma1", "Erika"),
                person("Name_Firma2", "Mustermann"),
                person("IdNr", "86095742719"),
                person("Str", p.street),
                person("HausNr", "12"),
                person("Plz", p.postcode),
                person("Ort", p.town),
                person("Eigenschaft_Anzeigepflichtige_Entitaet", "1"),
                lage("Str", p.street),
                lage("HausNr", "12"),
                lage("Plz", p.postcode),
                lage("Ort", p.town),
                kind("Aenderung_Sonstiges/Sonstige_Aenderungen", "X"),
                description("Anbau einer Garage")};
    }
};

// Runs the validator on the notice with the rule kind; the findings go to the result.
template <class Form>
struct CheckInto {
    void operator()(const Values& values, int regelart, qr::ruleapi::RecordingErgebnis& ergebnis,
                    qr::ILogger& logger) const {
        checkNoticeInto<typename Form::Validator>(values, regelart, ergebnis, logger);
    }
};

// Checks the notice with the rule kind and returns the findings of the rule ids (all findings when ids is
// empty), as lines "kind ruleId path[indices]: text".
template <class Form>
struct Check {
    std::vector<std::string> operator()(const Values& values, int regelart,
                                        const std::set<std::string>& ids = {}) const {
        return linesOf(checkNotice<typename Form::Validator>(values, regelart), ids);
    }
};

// The cases through the validator with the rule kind; the findings of the ids without their texts.
template <class Form>
struct RunCases {
    void operator()(const std::vector<Case>& cases, const std::set<std::string>& ids,
                    int regelart = 3) const {
        runNoticeCases(cases, ids, regelart,
                       [](const Values& changes, int kind, const std::set<std::string>& ruleIds) {
                           return Check<Form>{}(with(CompleteNotice<Form>{}(), changes), kind, ruleIds);
                       });
    }
};

// A change notice prepared by hand in a data store, for a rule on its own.
template <class Form>
class FormNotice : public StoredNotice {
public:
    FormNotice() : StoredNotice(static_cast<typename Form::Meta*>(Form::metaInstance())->model()) {}
};

// The complete notice with one attachment.
template <class Form>
Values withAttachment() {
    return with(CompleteNotice<Form>{}(),
                {attachment(1, "Dateibezeichnung", "Plan"), attachment(1, "Dateityp", "pdf"),
                 attachment(1, "Dateiinhalt", "QUJDRA==")});
}

// The rules a check of the values with the rule kind ran, in order.
template <class Form>
std::vector<std::string> rulesRunBy(const Values& values, int regelart, TracingLogger& logger) {
    qr::ruleapi::RecordingErgebnis ergebnis;
    CheckInto<Form>{}(values, regelart, ergebnis, logger);
    return rulesRun(logger);
}

// The lists each rule kind runs, with and without attachments and without the notice itself; kind 4 is
// refused after the occurrence rules, logged as an unexpected error of the validator's check.
template <class Form>
void expectListsOfEveryRuleKind(std::span<const NamedRuleList> lists, const std::string& validatorName) {
    const Values attached = withAttachment<Form>();
    // Only the attachments, without the notice itself.
    const Values onlyAttachment{attachment(1, "Dateibezeichnung", "Plan")};
    struct Row {
        const char* name;
        Values values;
        int regelart;
        std::vector<std::string> expected;
    };
    const std::vector<Row> cases{
        {"errors", attached, 0,
         expectedRules(lists,
                       {"Vorkommen", "Formebene.Fehler", "Aenderungsanzeige.Fehler", "Anhaenge.Fehler"})},
        // No form-level hint list: kind 1 runs no form-level rule.
        {"hints", attached, 1,
         expectedRules(lists, {"Vorkommen", "Aenderungsanzeige.Hinweise", "Anhaenge.Hinweise"})},
        {"occurrences only", attached, 2, expectedRules(lists, {"Vorkommen"})},
        {"both", attached, 3,
         expectedRules(lists, {"Vorkommen", "Formebene.Fehler", "Aenderungsanzeige.Fehler",
                               "Aenderungsanzeige.Hinweise", "Anhaenge.Fehler", "Anhaenge.Hinweise"})},
        // A notice without attachments skips their lists; the occurrence rules run.
        {"no attachments", CompleteNotice<Form>{}(), 3,
         expectedRules(lists, {"Vorkommen", "Formebene.Fehler", "Aenderungsanzeige.Fehler",
                               "Aenderungsanzeige.Hinweise"})},
        // Without the notice the form-level list still runs.
        {"no notice", onlyAttachment, 3,
         expectedRules(lists, {"Vorkommen", "Formebene.Fehler", "Anhaenge.Fehler", "Anhaenge.Hinweise"})},
    };
    for (const Row& c : cases) {
        TracingLogger logger;
        EXPECT_EQ(rulesRunBy<Form>(c.values, c.regelart, logger), c.expected) << c.name;
    }
    TracingLogger logger;
    EXPECT_THROW(rulesRunBy<Form>(attached, 4, logger), std::runtime_error);
    EXPECT_EQ(rulesRun(logger), expectedRules(lists, {"Vorkommen"}));
    ASSERT_FALSE(logger.lines.empty());
    EXPECT_EQ(logger.lines.back(), "error:Unerwarteter Fehler in " + validatorName +
                                       "::checkAll(): Regelart 4 wird nicht unterstuetzt.");
}

// The validator from the form's factory (release accepts null) answers the form's data kind and refuses
// other keys, has the form's meta model, and finds nothing in the complete notice under any rule kind.
template <class Form, typename Create, typename Release>
void expectFactoryAndCleanNotice(Create create, Release release, const std::string& datenart) {
    release(nullptr);
    const auto* validator = create();
    EXPECT_EQ(boost::any_cast<std::string>(validator->getProperty("Datenart")), datenart);
    EXPECT_THROW(validator->getProperty("Datum"), std::runtime_error);
    EXPECT_EQ(validator->getMetaDatenartVZApp(), Form::metaInstance());
    release(validator);
    for (int regelart : {0, 1, 2, 3})
        EXPECT_EQ(Check<Form>{}(CompleteNotice<Form>{}(), regelart), std::vector<std::string>{}) << regelart;
}

// The head rules on offices and file numbers that the formal check accepts, through the validator under
// the errors; under the hints the changes give none of the ids.
template <class Form>
void expectHeadThroughTheValidator(const std::vector<Case>& cases, const std::set<std::string>& ids,
                                   const Values& hintChanges) {
    RunCases<Form>{}(cases, ids, 0);
    EXPECT_EQ(Check<Form>{}(with(CompleteNotice<Form>{}(), hintChanges), 1, ids), std::vector<std::string>{});
}

// One value of the complete notice changed: the formal errors it gets at its field ("key: text" with the
// field's index path in place of "$F$"), none for a valid value.
struct FormalRow {
    Value value;
    std::string error;
};

template <class Form>
void expectNoticeFormalErrors(const std::vector<FormalRow>& cases) {
    for (const FormalRow& c : cases) {
        std::vector<std::string> errors;
        for (const std::string& line : Check<Form>{}(with(CompleteNotice<Form>{}(), {c.value}), 0)) {
            const std::size_t space = line.find(' ', 2);
            const std::size_t colon = line.find("]: ");
            const std::string key = line.substr(2, space - 2);
            const std::string path = line.substr(space + 1, line.find('[', space) - space - 1);
            if (path == c.value.path && key.find("GW5") == std::string::npos)
                errors.push_back(key + ": " + line.substr(colon + 3));
        }
        std::vector<std::string> expected;
        if (!c.error.empty())
            expected.push_back(withIndexPath(c.error, c.value.path, c.value.indices));
        EXPECT_EQ(errors, expected) << c.value.path << " " << c.value.text;
    }
}

// The data-kind head and the records of the containers and fields that every such notice has: the location's
// cadastral sub-section, the attachments (up to 100 by their file name) with their mandatory fields, the
// office number copied in, and the street fields of the party, the agent and the location.
template <class Head>
void expectNoticeRecords(const Head& head, const qr::ContainerEintrag* containers,
                         const qr::FeldEintrag* fields, const std::string& datenart,
                         const std::string& namespacePart) {
    const auto field = [&](const std::string& name) { return fieldEntry(fields, name); };
    EXPECT_STREQ(head.datenart, datenart.c_str());
    EXPECT_STREQ(head.jXMLRootElementName, datenart.c_str());
    EXPECT_STREQ(head.version, "8.0");
    EXPECT_STREQ(head.anhaengeVersion, "3");
    EXPECT_NE(std::string(head.dvlNamespace).find(namespacePart), std::string::npos);
    EXPECT_STREQ(containers[2].pfad, "/Aenderungsanzeige/Lage/Gemarkung_Flurstueck");
    EXPECT_STREQ(containers[21].pfad, "/Anhaenge/Anhaenge/Anhang");
    EXPECT_EQ(containers[21].maxIndex, 100);
    EXPECT_STREQ(containers[21].indexFelder, "Dateibezeichnung");
    for (const std::string name : {"RueckmeldungGewuenscht", "Dateibezeichnung", "Dateityp"}) {
        EXPECT_TRUE(field(name)->explicitlyMandatory) << name;
        EXPECT_STREQ(field(name)->customErrorMessageForRequired, "") << name;
    }
    EXPECT_STREQ(field("Bundesfinanzamtsnummer")->eingefuegtKennzeichen, "J");
    EXPECT_TRUE(field("Bundesfinanzamtsnummer")->transientField);
    EXPECT_STREQ(field("Str_0")->pfad, "/Aenderungsanzeige/Anzeigepflichtige_Entitaet/Str");
    EXPECT_STREQ(field("Str_1")->pfad, "/Aenderungsanzeige/Empfangsv/Str");
    EXPECT_STREQ(field("Str_2")->pfad, "/Aenderungsanzeige/Lage/Str");
    EXPECT_EQ(field("StNr"), nullptr);
    EXPECT_STREQ(
        static_cast<const qr::FormatDatenEnumeration*>(field("StaatId_0")->formatDaten)->oberflaechenwerte[0],
        "Afghanistan");
}

// The notice's meta model from its tables, with index fields and without a table cache.
template <class Form>
void expectNoticeMetaModel(const std::string& name, const std::string& datenart) {
    expectMetaModel(
        Form::metaInstance,
        {name, {{"Datenart", datenart}, {"AnhaengeVersion", "3"}}, {}, {"Aenderungsanzeige", "Anhaenge"}});
    qr::IMetaDatenartVZApp* meta = Form::metaInstance();
    EXPECT_TRUE(boost::any_cast<bool>(meta->getWert("IndexFields")));
    // The change notice has no table cache.
    EXPECT_THROW(static_cast<typename Form::Meta*>(meta)->model().getTableCache(), std::runtime_error);
}

}  // namespace nubo::forms::test::notice_form
