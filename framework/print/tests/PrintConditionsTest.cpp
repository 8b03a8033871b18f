/*
 * Evaluates the print conditions against a state whose variables and current field the tests set,
 * and compares the answers with tables. Conditions over the document read global variables;
 * conditions over a field read the current field from the data-set service and, for a change of
 * Sachbereich, the last one stored as a global variable. Some tests build a fresh state for each
 * row, but the field test runs its rows through one shared state, where their order matters.
 * Others take away a store, the service or the current field, to which the conditions react with
 * false or with an exception.
 */
#include "PrintClassTestSupport.h"
#include "PrintTestSupport.h"

#include "print/PrintConditions.h"
#include "print2/PrintNames.h"

#include <gtest/gtest.h>

#include <functional>

namespace nubo::print_test {
namespace NUBO_TU {
namespace {

// The global variables of one evaluation; an absent entry is an absent variable.
struct Globals {
    const char* betriebsmodus = nullptr;
    const char* dokumenttyp = nullptr;
    int druckmodus = -1;  // negative: absent
    const char* signiert = nullptr;
};

// Needs a state built with its global store as soon as one entry is given, since it writes through
// s.global.
void setGlobals(StateDouble& s, const Globals& g) {
    if (g.betriebsmodus)
        s.global->setStringVariable("export.nuboprint.betriebsmodus", g.betriebsmodus);
    if (g.dokumenttyp)
        s.global->setStringVariable("export.dokument.typ", g.dokumenttyp);
    if (g.druckmodus >= 0)
        s.global->setIntVariable(p2::getNUBOPRINT2_CONTEXT_PRINT_MODE(), g.druckmodus);
    if (g.signiert)
        s.global->setStringVariable("export.steuerfall.istSigniert", g.signiert);
}

// Builds data, state and condition anew for each call, so no variable from one row reaches the
// next. Parameters are set before the evaluation; an empty map means none.
template <class Condition>
bool evaluate(const Globals& g, const std::map<std::string, std::string>& parameter = {}) {
    DatenDouble daten;
    StateDouble s(&daten);
    setGlobals(s, g);
    Condition c;
    c.setParameters(parameter);
    return c.evaluate(&s.state);
}

TEST(PrintConditions, DocumentTypesAndModes) {
    struct Row {
        const char* name;
        Globals g;
        bool nichtFuerFA, vorschau;
    };
    // {client, KE, 2, ja} is the one row for which Bedingung_nichtFuerFABestimmt is true; the type
    // FZD, the signature nein, the mode 1 or the operating mode server each turn it to false. For
    // the preview an absent print mode or document type still gives true for the client, but with
    // no variable set at all the answer is false.
    const std::vector<Row> rows{
        {"client live signed", {"client", "KE", 2, "ja"}, true, false},
        {"client live signed FZD", {"client", "FZD", 2, "ja"}, false, false},
        {"client live unsigned", {"client", "KE", 2, "nein"}, false, false},
        {"client preview", {"client", "KE", 1, "ja"}, false, true},
        {"client preview FZD", {"client", "FZD", 1, "ja"}, false, false},
        {"server", {"server", "KE", 1, "ja"}, false, false},
        {"server live", {"server", "KE", 2, "ja"}, false, false},
        {"unknown preview KEeU", {"unbekannt", "KEeU", 1, "nein"}, false, true},
        {"no document type", {"client", nullptr, 1, nullptr}, false, true},
        {"no print mode", {"client", "KE", -1, "ja"}, false, true},
        {"nothing set", {}, false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(evaluate<p2::Bedingung_nichtFuerFABestimmt>(row.g), row.nichtFuerFA) << row.name;
        EXPECT_EQ(evaluate<p2::Bedingung_istVorschau>(row.g), row.vorschau) << row.name;
        EXPECT_FALSE(evaluate<p2::Bedingung_istFalse>(row.g)) << row.name;
    }
}

TEST(PrintConditions, AdviserAtTheEndAndItsNegation) {
    struct Row {
        const char* typ;
        const char* negiert;  // null: no parameter
        bool answer;
    };
    // negiert turns the answer round when it is ja in whatever case of letters; nein and the empty
    // text leave it. An absent type counts as no match, so {null, ja} gives false first and true
    // after the negation.
    const std::vector<Row> rows{
        {"FZD", nullptr, true}, {"FZDoMStB", nullptr, true}, {"KEeU", nullptr, true},
        {"KE", nullptr, false}, {nullptr, nullptr, false},   {"FZD", "ja", false},
        {"FZD", "JA", false},   {"KE", "Ja", true},          {"KE", "nein", false},
        {"FZD", "", true},      {nullptr, "ja", true},
    };
    for (const Row& row : rows) {
        Globals g;
        g.dokumenttyp = row.typ;
        std::map<std::string, std::string> parameter;
        if (row.negiert)
            parameter["negiert"] = row.negiert;
        EXPECT_EQ(evaluate<p2::Bedingung_istFZDoderKEeU>(g, parameter), row.answer)
            << (row.typ ? row.typ : "-") << " " << (row.negiert ? row.negiert : "-");
    }
    // Without global variables: false, whatever "negiert" says.
    DatenDouble daten;
    StateDouble s(&daten, false);
    p2::Bedingung_istFZDoderKEeU c;
    c.setParameters({{"negiert", "ja"}});
    EXPECT_FALSE(c.evaluate(&s.state));
}

TEST(PrintConditions, MissingGlobalsThrowOrAnswerFalse) {
    LoggerScope log;
    DatenDouble daten;
    StateDouble s(&daten, false);
    p2::Bedingung_istVorschau vorschau;
    // EXPECT_THROW would check the type alone; the message needs the caught object. ADD_FAILURE is
    // reached just when evaluate returned normally.
    try {
        vorschau.evaluate(&s.state);
        ADD_FAILURE() << "no exception";
    } catch (const p2::PrintException& e) {
        EXPECT_EQ(e.getMessage(),
                  "Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.");
    }
    p2::Bedingung_nichtFuerFABestimmt fa;
    EXPECT_THROW(fa.evaluate(&s.state), p2::PrintException);
    EXPECT_TRUE(
        log.has(4,
                "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - Bedingung "
                "wird ignoriert!"));
    // This condition treats the missing store as a plain false, unlike the two above, so a caller
    // cannot count on one reaction for them all.
    p2::Bedingung_mitSendAuthVersendet send;
    EXPECT_FALSE(send.evaluate(&s.state));
}

TEST(PrintConditions, SentWithAuthentication) {
    struct Row {
        bool datum;
        const char* signiert;
        bool answer;
    };
    for (const Row& row : std::vector<Row>{
             {true, "ja", true}, {true, "nein", false}, {false, "ja", false}, {true, nullptr, false}}) {
        DatenDouble daten;
        StateDouble s(&daten);
        // The date is set to an empty text and the first row still expects true: its presence
        // decides, not its content.
        if (row.datum)
            s.global->setStringVariable("export.meta.datenuebermittlung.datum", "");
        if (row.signiert)
            s.global->setStringVariable("export.steuerfall.istSigniert", row.signiert);
        p2::Bedingung_mitSendAuthVersendet c;
        EXPECT_EQ(c.evaluate(&s.state), row.answer) << row.datum << (row.signiert ? row.signiert : "-");
    }
}

// The field conditions over a sequence of fields: each is evaluated while the field is current, then its
// Sachbereich becomes the last one, as the value form's attendant leaves it.
struct FieldRow {
    const char* name;
    const char* sachbereich;  // null: none
    bool kennzahl;
    int mzi;  // 0: none
    int usb;  // -2: none
    const char* typ;
    bool kzWechsel, kzKeinWechsel, mzi1, mzi1Wechsel, hatUsb, usbKz, usbMziWechsel;
};

TEST(PrintConditions, FieldProperties) {
    // The order of the rows is part of the test. A is new at first and the same in the second row;
    // the third has none, which counts as no change and leaves A as the last one, so B in the
    // fourth row is a change again. D with FZD shows that the document type alone switches off the
    // three USB conditions although the field has USB 4.
    const std::vector<FieldRow> rows{
        {"first with Sachbereich A", "A", true, 1, -2, nullptr, true, false, true, true, false, false, false},
        {"same Sachbereich", "A", true, 1, -2, nullptr, false, true, true, false, false, false, false},
        {"no Sachbereich", nullptr, true, 1, -2, nullptr, false, true, true, false, false, false, false},
        {"Sachbereich B, MZI 2", "B", true, 2, -2, nullptr, true, false, false, false, false, false, false},
        {"no Kennzahl, USB", "C", false, 1, 4, "KE", false, false, true, true, true, false, true},
        {"USB with Kennzahl", "C", true, 1, 4, nullptr, false, true, true, false, true, true, false},
        {"USB but FZD", "D", true, 1, 4, "FZD", true, false, true, true, false, false, false},
        {"no MZI", "E", true, 0, -2, nullptr, true, false, false, false, false, false, false},
    };
    DatenDouble daten;
    StateDouble s(&daten);
    for (const FieldRow& row : rows) {
        p2::DataFieldEigenschaften e;
        e.id = row.name;
        e.hasSachbereich = row.sachbereich != nullptr;
        e.sachbereich = row.sachbereich ? row.sachbereich : "";
        e.hasKennzahl = row.kennzahl;
        e.hasMzi = row.mzi != 0;
        e.mzi = row.mzi;
        s.service->setCurrentDataField(dataField(e, row.usb));
        // Rows without a type keep the one set earlier: KE from the fifth row still holds in the
        // sixth, FZD from the seventh in the eighth.
        if (row.typ)
            s.global->setStringVariable("export.dokument.typ", row.typ);
        auto eval = [&](auto condition) { return condition.evaluate(&s.state); };
        EXPECT_EQ(eval(p2::Bedingung_hatKennzahl()), row.kennzahl) << row.name;
        EXPECT_EQ(eval(p2::Bedingung_hatKennzahl_istSachbereichswechsel()), row.kzWechsel) << row.name;
        EXPECT_EQ(eval(p2::Bedingung_hatKennzahl_keinSachbereichswechsel()), row.kzKeinWechsel) << row.name;
        EXPECT_EQ(eval(p2::Bedingung_hatMZI_1()), row.mzi1) << row.name;
        EXPECT_EQ(eval(p2::Bedingung_hatMZI_1_istSachbereichswechsel()), row.mzi1Wechsel) << row.name;
        EXPECT_EQ(eval(p2::Bedingung_hatUSB()), row.hatUsb) << row.name;
        EXPECT_EQ(eval(p2::Bedingung_hatUSB_hatKennzahl()), row.usbKz) << row.name;
        EXPECT_EQ(eval(p2::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel()), row.usbMziWechsel)
            << row.name;
        // Has to follow the checks: set before them, the last Sachbereich would equal the field's
        // own and no change would be seen.
        if (row.sachbereich)
            s.global->setStringVariable(p2::getContext_KEY_LETZTER_SB(), row.sachbereich);
    }
}

TEST(PrintConditions, NoCurrentField) {
    LoggerScope log(1);
    DatenDouble daten;
    StateDouble s(&daten);
    EXPECT_FALSE(p2::Bedingung_hatKennzahl().evaluate(&s.state));
    EXPECT_FALSE(p2::Bedingung_hatMZI_1().evaluate(&s.state));
    EXPECT_FALSE(p2::Bedingung_hatKennzahl_istSachbereichswechsel().evaluate(&s.state));
    EXPECT_TRUE(log.has(1, "keine Daten vorhanden"));
    // The USB conditions cannot go on without a data-item field.
    for (const std::function<bool()>& eval : std::vector<std::function<bool()>>{
             [&] { return p2::Bedingung_hatUSB().evaluate(&s.state); },
             [&] { return p2::Bedingung_hatUSB_hatKennzahl().evaluate(&s.state); },
             [&] { return p2::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel().evaluate(&s.state); }}) {
        try {
            eval();
            ADD_FAILURE() << "no exception";
        } catch (const p2::IllegalStateException& e) {
            EXPECT_EQ(e.getMessage(), "DataField scheint nicht vom Typ DataItemDataField zu sein!");
        }
    }
    // A type with the adviser at the end answers false before the field is looked at.
    s.global->setStringVariable("export.dokument.typ", "FZD");
    EXPECT_FALSE(p2::Bedingung_hatUSB().evaluate(&s.state));
    // Without the data-set service every field condition answers false.
    StateDouble ohne(&daten, true, true, false);
    EXPECT_FALSE(p2::Bedingung_hatKennzahl().evaluate(&ohne.state));
    EXPECT_FALSE(p2::Bedingung_hatUSB().evaluate(&ohne.state));
    EXPECT_TRUE(log.has(4,
                        "Kann Service DataSetServiceNuboData zum Zugriff auf NuboData nicht auffinden - "
                        "Bedingung wird ignoriert"));
}

TEST(PrintConditions, AuxiliaryColumn) {
    // The comparison is exact here: JA is false, although the parameter negiert accepts it.
    for (const auto& [wert, answer] : std::vector<std::pair<const char*, bool>>{
             {"ja", true}, {"JA", false}, {"nein", false}, {nullptr, false}}) {
        DatenDouble daten;
        StateDouble s(&daten);
        if (wert)
            s.feld->setStringVariable("mehrfachangabe.hat.hilfsspalte", wert);
        EXPECT_EQ(p2::Bedingung_hatHilfsspalte().evaluate(&s.state), answer) << (wert ? wert : "-");
    }
    DatenDouble daten;
    // No block or field store is pushed, so there is nowhere to find the variable, and the answer
    // is false without an exception.
    StateDouble ohne(&daten, true, false);
    EXPECT_FALSE(p2::Bedingung_hatHilfsspalte().evaluate(&ohne.state));
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::print_test
