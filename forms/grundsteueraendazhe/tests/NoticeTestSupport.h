#pragma once

// Hesse change notices for the form's tests: the shared notice checks (frame/tests/StateNotice.h) with
// the notice's validator and its complete notice.

#include "frame/tests/StateNotice.h"
#include "grundsteueraendazhe/JXValidator_nubo_grundsteueraendazhe_2.h"
#include "grundsteueraendazhe/Meta_nubo_grundsteueraendazhe_2.h"

#include <string>
#include <vector>

namespace nubo_grundsteueraendazhe_2::test {

namespace qr = quarinrules_54_0;
using nubo::forms::test::TracingLogger;
using nubo::forms::test::Value;
using nubo::forms::test::Values;

inline const qr::MetaDatenartVZApp& model() {
    return static_cast<Meta_nubo_grundsteueraendazhe_2*>(getMetaInstance())->model();
}

// A complete notice to the Hesse office 2613 under one of its file numbers: a natural person with
// identification number and street address, the location with street, house number, postcode and town,
// another kind of change and its description, and two attachments.
inline Values completeNotice() {
    const std::string n = "/Aenderungsanzeige/";
    const std::string p = n + "Anzeigepflichtige_Entitaet/";
    const std::string a = "/Anhaenge/Anhaenge/";
    return {{n + "Aenderungsstichtag", {1, 1}, "2025"},
            {n + "Aktenzeichen", {1, 1}, "2613412345678901232"},
            {p + "AnredeId", {1, 1, 1}, "03"},
            {p + "Vorname_Firma1", {1, 1, 1}, "Erika"},
            {p + "Name_Firma2", {1, 1, 1}, "Mustermann"},
            {p + "IdNr", {1, 1, 1}, "86095742719"},
            {p + "Str", {1, 1, 1}, "Rheinstraße"},
            {p + "HausNr", {1, 1, 1}, "12"},
            {p + "Plz", {1, 1, 1}, "64283"},
            {p + "Ort", {1, 1, 1}, "Darmstadt"},
            {p + "Eigenschaft_Anzeigepflichtige_Entitaet", {1, 1, 1}, "1"},
            {n + "Lage/Str", {1, 1, 1}, "Rheinstraße"},
            {n + "Lage/HausNr", {1, 1, 1}, "12"},
            {n + "Lage/Plz", {1, 1, 1}, "64283"},
            {n + "Lage/Ort", {1, 1, 1}, "Darmstadt"},
            {n + "Aenderungsart/Aenderung_Sonstiges/Sonstige_Aenderungen", {1, 1, 1, 1}, "X"},
            {n + "Aenderungsbeschreibung/Aenderungsbeschreibung_Freitext", {1, 1, 1}, "Anbau einer Garage"},
            {a + "Anhang/Dateibezeichnung", {1, 1, 1, 1}, "Lageplan"},
            {a + "Anhang/Dateityp", {1, 1, 1, 1}, "pdf"},
            {a + "Anhang/Dateiinhalt", {1, 1, 1, 1}, "QUJDRA=="},
            {a + "Anhang/Dateibezeichnung", {1, 1, 2, 1}, "Bauzeichnung"},
            {a + "Anhang/Dateityp", {1, 1, 2, 1}, "pdf"},
            {a + "Anhang/Dateiinhalt", {1, 1, 2, 1}, "RUZHSA=="},
            {a + "Rueckmeldung/RueckmeldungGewuenscht", {1, 1, 1, 1}, "false"}};
}

// Checks the values through the notice's validator with the rule kind: every finding as a line, or only the
// formal check's.
inline std::vector<std::string> check(const Values& values, int regelart, qr::ILogger* logger = nullptr,
                                      bool formalOnly = false) {
    return nubo::forms::test::checkNotice<JXValidator_nubo_grundsteueraendazhe_2>(values, regelart, logger,
                                                                                  formalOnly);
}

}  // namespace nubo_grundsteueraendazhe_2::test
