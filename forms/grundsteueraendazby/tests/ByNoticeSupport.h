#pragma once

// Bavarian change notices for the form's tests: a complete notice to the office 9201 checked through the
// validator, tables of changes to it with the findings they give, and notices prepared by hand in a data
// store for a rule on its own.

#include "grundsteueraendazby/JXValidator_nubo_grundsteueraendazby_2.h"
#include "grundsteueraendazby/Meta_nubo_grundsteueraendazby_2.h"
#include "grundsteueraendazby/RuleDeclarations.h"

#include "frame/tests/FormCheckSupport.h"
#include "frame/tests/StoredPayload.h"

#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "plugin/pipeline/DefdatenSteuernummerImpl.h"
#include "rules/meta/MetaDataValidierungIntern.h"
#include "rules/runtime/ValidationOptions.h"
#include "standin/ReferenceData.h"
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace bynotice {

namespace qr = quarinrules_54_0;
using nubo::forms::test::lineOf;
using nubo::forms::test::Value;
using nubo::forms::test::Values;
using nubo::forms::test::with;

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

// A complete notice to the Bavarian office 9201 under one of its file numbers (the office number copied in
// from the recipient as the pipeline does): a natural person with identification number and street address,
// the location in Abenberg with street, house number, postcode and town, another kind of change and its
// description.
inline Values completeNotice() {
    return {notice("Aenderungsstichtag", "2025"),
            notice("Bundesfinanzamtsnummer", "9201"),
            notice("Aktenzeichen", "9201412345678901235"),
            person("AnredeId", "03"),
            person("Vorname_Firma1", "Erika"),
            person("Name_Firma2", "Mustermann"),
            person("IdNr", "86095742719"),
            person("Str", "Hauptstraße"),
            person("HausNr", "12"),
            person("Plz", "91183"),
            person("Ort", "Abenberg"),
            person("Eigenschaft_Anzeigepflichtige_Entitaet", "1"),
            lage("Str", "Hauptstraße"),
            lage("HausNr", "12"),
            lage("Plz", "91183"),
            lage("Ort", "Abenberg"),
            kind("Aenderung_Sonstiges/Sonstige_Aenderungen", "X"),
            description("Anbau einer Garage")};
}

inline const nubo_grundsteueraendazby_2::JXValidator_nubo_grundsteueraendazby_2& validator() {
    static const nubo_grundsteueraendazby_2::JXValidator_nubo_grundsteueraendazby_2 instance;
    return instance;
}

// The tax-office data of the stand-in host's reference data, which the formal check of the office number
// and the file number asks.
inline nubo::jux2::DefdatenSteuernummerImpl& defdaten() {
    static nubo::standin::ReferenceData referenceData =
        nubo::standin::ReferenceData::fromFile(nubo::standin::ReferenceData::defaultFixturePath());
    static nubo::jux2::DefdatenSteuernummerImpl instance(&referenceData);
    return instance;
}

// Runs the validator on the notice with the rule kind; the findings go to the result.
inline void checkInto(const Values& values, int regelart, qr::ruleapi::RecordingErgebnis& ergebnis,
                      qr::ILogger& logger) {
    nubo::jux2::JUXDaten daten("");
    for (const Value& v : values)
        daten.addWert(nubo::jux2::JUXIdentifier(v.path, v.indices, -2), v.text);
    qr::ValidationOptions options;
    options.regelart = regelart;
    options.checkMode = 2;
    options.defdaten = &defdaten();
    options.now = nubo::forms::test::referenceTime();
    validator().checkAll(daten, {}, ergebnis, options, logger);
}

// Checks the notice with the rule kind and returns the findings of the rule ids (all findings when ids is
// empty), as lines "kind ruleId path[indices]: text".
inline std::vector<std::string> check(const Values& values, int regelart,
                                      const std::set<std::string>& ids = {}) {
    qr::ruleapi::RecordingErgebnis ergebnis;
    qr::ruleapi::RecordingLogger logger;
    checkInto(values, regelart, ergebnis, logger);
    std::vector<std::string> lines;
    for (const auto& f : ergebnis.findings)
        if (ids.empty() || ids.count(f.ruleId))
            lines.push_back(lineOf(f));
    return lines;
}

// A table row: the changes to the complete notice and the findings of the table's rule ids.
struct Case {
    const char* name;
    Values changes;
    std::vector<std::string> expected;
};

// "kind ruleId path[indices]" of every line, without the text.
inline std::vector<std::string> withoutTexts(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        out.push_back(line.substr(0, line.find("]: ") + 1));
    return out;
}

// The cases through the validator with the rule kind; the findings of the ids without their texts.
inline void runCases(const std::vector<Case>& cases, const std::set<std::string>& ids, int regelart = 3) {
    for (const Case& c : cases)
        EXPECT_EQ(withoutTexts(check(with(completeNotice(), c.changes), regelart, ids)), c.expected)
            << c.name;
}

// A change notice prepared by hand in a data store, for a rule on its own: values the formal check would
// refuse, and data that the pipeline or other rules would stop before it runs.
class Notice : public nubo::forms::test::StoredPayload {
public:
    Notice() : StoredPayload(validierung()) {}
    static qr::IMetaDataValidierung& validierung() {
        auto* meta = dynamic_cast<nubo_grundsteueraendazby_2::Meta_nubo_grundsteueraendazby_2*>(
            nubo_grundsteueraendazby_2::getMetaInstance());
        return meta->model().getValidierung();
    }
    // A field of the head data at (-2, 1, 1).
    Notice& head(const std::string& field, const std::string& text) {
        set(field, {1, 1}, text);
        return *this;
    }
    // The lines "kind ruleId path[indices]: text" of the rule's findings.
    std::vector<std::string> lines(nubo::forms::RuleFunction rule) {
        std::vector<std::string> out;
        for (const auto& f : run(rule))
            out.push_back(lineOf(f));
        return out;
    }
};

}  // namespace bynotice
