#pragma once

// Baden-Wuerttemberg change notices for the form's tests: a payload checked by the notice's validator with
// the stand-in host's reference data, and the findings as lines "kind ruleId path[indices]: text".

#include "frame/tests/FormCheckSupport.h"
#include "grundsteueraendazbw/JXValidator_nubo_grundsteueraendazbw_2.h"
#include "grundsteueraendazbw/Meta_nubo_grundsteueraendazbw_2.h"
#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "plugin/pipeline/DefdatenSteuernummerImpl.h"
#include "rules/runtime/ValidationOptions.h"
#include "standin/ReferenceData.h"
#include "testsupport/RuleApiTestSupport.h"

#include <string>
#include <vector>

namespace nubo_grundsteueraendazbw_2::test {

namespace qr = quarinrules_54_0;
using nubo::forms::test::Value;
using nubo::forms::test::Values;

inline const qr::MetaDatenartVZApp& model() {
    return static_cast<Meta_nubo_grundsteueraendazbw_2*>(getMetaInstance())->model();
}

// A complete notice to the Baden-Wuerttemberg office 2801 under one of its file numbers: a natural person
// with identification number and street address, the location with street, house number, postcode and town,
// another kind of change and its description, and three attachments.
inline Values completeNotice() {
    const std::string n = "/Aenderungsanzeige/";
    const std::string p = n + "Anzeigepflichtige_Entitaet/";
    const std::string a = "/Anhaenge/Anhaenge/";
    Values values{
        {n + "Aenderungsstichtag", {1, 1}, "2025"},
        {n + "Aktenzeichen", {1, 1}, "2801412345678901236"},
        {p + "AnredeId", {1, 1, 1}, "03"},
        {p + "Vorname_Firma1", {1, 1, 1}, "Erika"},
        {p + "Name_Firma2", {1, 1, 1}, "Mustermann"},
        {p + "IdNr", {1, 1, 1}, "86095742719"},
        {p + "Str", {1, 1, 1}, "Königstraße"},
        {p + "HausNr", {1, 1, 1}, "12"},
        {p + "Plz", {1, 1, 1}, "70173"},
        {p + "Ort", {1, 1, 1}, "Stuttgart"},
        {p + "Eigenschaft_Anzeigepflichtige_Entitaet", {1, 1, 1}, "1"},
        {n + "Lage/Str", {1, 1, 1}, "Königstraße"},
        {n + "Lage/HausNr", {1, 1, 1}, "12"},
        {n + "Lage/Plz", {1, 1, 1}, "70173"},
        {n + "Lage/Ort", {1, 1, 1}, "Stuttgart"},
        {n + "Aenderungsart/Aenderung_Sonstiges/Sonstige_Aenderungen", {1, 1, 1, 1}, "X"},
        {n + "Aenderungsbeschreibung/Aenderungsbeschreibung_Freitext", {1, 1, 1}, "Anbau einer Garage"},
        {a + "Rueckmeldung/RueckmeldungGewuenscht", {1, 1, 1, 1}, "false"}};
    const char* const names[] = {"Lageplan", "Bauzeichnung", "Foto"};
    for (int i = 0; i < 3; ++i) {
        values.push_back({a + "Anhang/Dateibezeichnung", {1, 1, i + 1, 1}, names[i]});
        values.push_back({a + "Anhang/Dateityp", {1, 1, i + 1, 1}, "pdf"});
        values.push_back({a + "Anhang/Dateiinhalt", {1, 1, i + 1, 1}, "QUJDRA=="});
    }
    return values;
}

// Logs the timing line of every rule the check runs.
class TracingLogger : public qr::ruleapi::RecordingLogger {
public:
    bool isTraceEnabled() const override { return true; }
};

// Checks the values through the notice's validator with the rule kind: every finding as a line, or only the
// formal check's.
inline std::vector<std::string> check(const Values& values, int regelart, qr::ILogger* logger = nullptr,
                                      bool formalOnly = false) {
    static const JXValidator_nubo_grundsteueraendazbw_2 validator;
    static nubo::standin::ReferenceData referenceData =
        nubo::standin::ReferenceData::fromFile(nubo::standin::ReferenceData::defaultFixturePath());
    static nubo::jux2::DefdatenSteuernummerImpl defdaten(&referenceData);
    nubo::jux2::JUXDaten daten("");
    for (const Value& v : values)
        daten.addWert(nubo::jux2::JUXIdentifier(v.path, v.indices, -2), v.text);
    qr::ruleapi::RecordingErgebnis ergebnis;
    qr::ruleapi::RecordingLogger ownLogger;
    qr::ValidationOptions options;
    options.regelart = regelart;
    options.defdaten = &defdaten;
    options.checkMode = 2;
    options.now = nubo::forms::test::referenceTime();
    validator.checkAll(daten, {}, ergebnis, options, logger ? *logger : ownLogger);
    std::vector<std::string> lines;
    for (const auto& f : ergebnis.findings)
        if (!formalOnly || f.rulePath == "formalePruefung")
            lines.push_back(nubo::forms::test::lineOf(f));
    return lines;
}

}  // namespace nubo_grundsteueraendazbw_2::test
