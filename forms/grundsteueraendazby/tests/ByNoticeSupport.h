#pragma once

// Bavarian change notices for the form's tests: a complete notice to the office 9201 checked through the
// validator, tables of changes to it with the findings they give, and notices prepared by hand in a data
// store for a rule on its own.

#include "frame/tests/StateNotice.h"
#include "grundsteueraendazby/JXValidator_nubo_grundsteueraendazby_2.h"
#include "grundsteueraendazby/Meta_nubo_grundsteueraendazby_2.h"
#include "grundsteueraendazby/RuleDeclarations.h"

#include <set>
#include <string>
#include <vector>

namespace bynotice {

namespace qr = quarinrules_54_0;
using nubo::forms::test::lineOf;
using nubo::forms::test::Value;
using nubo::forms::test::Values;
using nubo::forms::test::with;
using nubo::forms::test::withoutTexts;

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

using Validator = nubo_grundsteueraendazby_2::JXValidator_nubo_grundsteueraendazby_2;

// Runs the validator on the notice with the rule kind; the findings go to the result.
inline void checkInto(const Values& values, int regelart, qr::ruleapi::RecordingErgebnis& ergebnis,
                      qr::ILogger& logger) {
    nubo::forms::test::checkNoticeInto<Validator>(values, regelart, ergebnis, logger);
}

// Checks the notice with the rule kind and returns the findings of the rule ids (all findings when ids is
// empty), as lines "kind ruleId path[indices]: text".
inline std::vector<std::string> check(const Values& values, int regelart,
                                      const std::set<std::string>& ids = {}) {
    return nubo::forms::test::linesOf(nubo::forms::test::checkNotice<Validator>(values, regelart), ids);
}

using Case = nubo::forms::test::NoticeCase;

// The cases through the validator with the rule kind; the findings of the ids without their texts.
inline void runCases(const std::vector<Case>& cases, const std::set<std::string>& ids, int regelart = 3) {
    nubo::forms::test::runNoticeCases(
        cases, ids, regelart, [](const Values& changes, int kind, const std::set<std::string>& ruleIds) {
            return check(with(completeNotice(), changes), kind, ruleIds);
        });
}

// A change notice prepared by hand in a data store, for a rule on its own.
class Notice : public nubo::forms::test::StoredNotice {
public:
    Notice()
        : StoredNotice(static_cast<nubo_grundsteueraendazby_2::Meta_nubo_grundsteueraendazby_2*>(
                           nubo_grundsteueraendazby_2::getMetaInstance())
                           ->model()) {}
};

}  // namespace bynotice
