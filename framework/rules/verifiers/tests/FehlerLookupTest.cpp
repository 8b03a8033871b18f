/*
 * Covers the catalogue of error texts: lookup by runtime id, lookup by error key and id, and
 * loading the tables from their JSON document. Lookups go through a shared default object or
 * through a variant that shortens some texts. The loader tests feed it small faulty documents and
 * compare the exact message, which also shows in what order faults are detected. Placeholders such
 * as <fieldName> are expected to remain in the texts, since a lookup does not fill them in.
 */
#include <gtest/gtest.h>

#include "rules/verifiers/FehlerLookup.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {
// Turns a throw into a comparable string. Only std::runtime_error is caught, so an exception of
// another type escapes and fails the test; a call that does not throw yields a text that matches
// no expected message.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no exception";
}
}  // namespace

TEST(FehlerLookup, RuntimeTexts) {
    struct Case {
        int32_t id;
        std::string text;
    };
    // Id 0 is valid and has an empty text. The placeholders are expected under their English
    // names, with the surrounding German sentence kept.
    const std::vector<Case> cases = {
        {0, ""},
        {85, "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein."},
        {91,
         "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber "
         "<numberOfIndicesExpected> Indices erwartet."},
        {8,
         "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne "
         "Vorzeichen "
         "eingetragen werden."},
        {97, "Das Feld '$Feld$' enthält einen ungültigen Wert."},
        {2,
         "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau "
         "<numberOfDecimalPlaces> "
         "Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
        {34,
         "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 "
         "Nachkommastellen "
         "sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
        {92,
         "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind "
         "aber "
         "nur Zahlen größer 0 erlaubt."},
        {96,
         "Sie haben angegeben, dass Sie Angaben für '$<fieldName>.Value$' machen möchten, haben aber außer "
         "der "
         "Angabe im Feld '$<fieldName>$' keine weiteren Angaben getätigt."},
        {94, "'$<fieldName>$': Das Feld muss angegeben werden."},
        {46, "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(defaultFehlerLookup.getFehlertextById(c.id), c.text) << c.id;
    }
    // The ids end at 97, so this is the first one beyond the table.
    EXPECT_EQ(messageOf([] { defaultFehlerLookup.getFehlertextById(98); }), "Unbekannte fehlerId '98'\n");
}

// Searches each text for the openings of German placeholder names. Leaving off the closing bracket
// lets one entry catch all names that start alike.
TEST(FehlerLookup, EveryTextIsTranslated) {
    for (int32_t id = 1; id <= 97; ++id) {
        const std::string text = defaultFehlerLookup.getFehlertextById(id);
        for (const char* p : {"<Feld", "<Kontext", "<Anzahl", "<Datum", "<Wahr", "<Falsch", "<Min", "<Max",
                              "<DezimalTrenner", "<Null"}) {
            EXPECT_EQ(text.find(p), std::string::npos) << id << ": " << text;
        }
    }
}

TEST(FehlerLookup, PredefinedTexts) {
    EXPECT_EQ(defaultFehlerLookup.getFehlertext("ungueltigeSteuernummer", 1003),
              "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.");
    // Id 0 means no error and gives an empty text even for a key that does not exist.
    EXPECT_EQ(defaultFehlerLookup.getFehlertext("egal", 0), "");
    // A known key with an unknown id fails in the same way as an unknown key, and the message
    // names both.
    EXPECT_EQ(messageOf([] { defaultFehlerLookup.getFehlertext("ungueltigeIBAN", 605); }),
              "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n");
    EXPECT_EQ(messageOf([] { defaultFehlerLookup.getFehlertext("unbekannt", 1); }),
              "Unbekannte Kombination aus errorKey 'unbekannt' und fehlerId '1'\n");
    // This variant removes a leading field reference that ends in a colon, as the IBAN text shows.
    // Where the field is part of the sentence, as in the next two texts, it stays.
    UtilFehlerLookup util;
    EXPECT_EQ(util.getFehlertext("ungueltigeIBAN", 604),
              "Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden "
              "Prüfziffer.");
    EXPECT_EQ(
        util.getFehlertext("testIDNummer", 705),
        "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.");
    EXPECT_EQ(util.getFehlertext("ungueltigesDatumMMJJ", 1),
              "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ).");
    EXPECT_EQ(
        defaultFehlerLookup.getFehlertext("ungueltigeBIC", 102),
        "Feld '$<fieldName>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im "
        "QUARIN-Verfahren nicht unterstützt.");
}

TEST(FehlerLookup, DocumentFaults) {
    // The built-in document must load without error before the faulty ones are tried; it also
    // fills the tables that the later failures have to empty.
    const std::string full = buildFehlerJson();
    FehlerTabellen tables;
    loadFehlertabelle(full, tables);
    EXPECT_EQ(tables.runtime.size(), 97u);
    // Entries are counted over all keys, because one error key can own several ids.
    std::size_t predefined = 0;
    for (const auto& [key, map] : tables.vordefiniert)
        predefined += map.size();
    EXPECT_EQ(predefined, 35u);

    // Writes one JSON object. The member name decides whether it counts as a runtime or a
    // predefined entry, and the strings are inserted without escaping, so they must not contain
    // quotes.
    auto entry = [](const std::string& member, int id, const std::string& key) {
        return "{\"" + member + "\":" + std::to_string(id) + ",\"errorKey\":\"" + key +
               "\",\"errorText\":\"t\"}";
    };
    // One entry short of the 97 that are required. On its own it triggers the completeness fault,
    // and with a second 5 appended it has 97 entries but must be reported as a duplicate.
    std::string runtime96;
    for (int i = 1; i <= 96; ++i)
        runtime96 += (i > 1 ? "," : "") + entry("runtimeFormalError", i, "");
    const std::string prefix = "Fehler beim Initialisieren der Fehlertexte: ";
    struct Case {
        std::string document;
        std::string message;
    };
    // The documents without runtime entries still report their predefined fault, so that check
    // comes before the one for completeness. The id -1 must be the sole entry of its key, and it
    // is tried both before and after another id to show that the order does not matter.
    const std::vector<Case> cases = {
        {"{\"formalErrors\":[" + runtime96 + "]}",
         prefix + "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden."},
        {"{\"formalErrors\":[" + runtime96 + "," + entry("runtimeFormalError", 5, "") + "]}",
         prefix + "Mehrmals verwendeter runtimeFormalError 5"},
        {"{\"formalErrors\":[" + entry("feldTypVordefiniertFehlerId", -1, "k") + "," +
             entry("feldTypVordefiniertFehlerId", 101, "k") + "]}",
         prefix +
             "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in der "
             "FehlerIdZuFehlertextMap sein"},
        {"{\"formalErrors\":[" + entry("feldTypVordefiniertFehlerId", 101, "k") + "," +
             entry("feldTypVordefiniertFehlerId", -1, "k") + "]}",
         prefix +
             "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in der "
             "FehlerIdZuFehlertextMap sein"},
        {"{\"formalErrors\":[" + entry("feldTypVordefiniertFehlerId", 101, "k") + "," +
             entry("feldTypVordefiniertFehlerId", 101, "k") + "]}",
         prefix + "Mehrmals verwendete feldTypVordefiniertFehlerId 101"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(messageOf([&] { loadFehlertabelle(c.document, tables); }), c.message);
        // A failed load leaves both tables empty: neither the entries of the earlier successful
        // load nor the 96 good ones of the first document may remain.
        EXPECT_TRUE(tables.runtime.empty() && tables.vordefiniert.empty());
    }
    // An entry with neither id member is refused. Searching backwards from position 0 finds the
    // prefix only at the very start, so the result differs from npos exactly when the message
    // begins with it.
    EXPECT_NE(messageOf([&] {
                  loadFehlertabelle("{\"formalErrors\":[{\"errorKey\":\"x\"}]}", tables);
              }).rfind(prefix, 0),
              std::string::npos);
    // Text that is not complete JSON is reported as a std::runtime_error with the same prefix, so
    // callers need not handle a separate parser exception.
    EXPECT_NE(messageOf([&] { loadFehlertabelle("{", tables); }).rfind(prefix, 0), std::string::npos);
}

}  // namespace NUBO_TU
