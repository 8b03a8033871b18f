/*
 * Runs the base fixation and the preparations built for declarations, states and change notices
 * against a small declaration in memory. Declaration supplies a complete default case; a test
 * changes block, options or parameters, then calls fixate, which creates print data and state if
 * start has not run, and reads the results from the export map or the global variables. Some tests
 * call a single export step directly instead. Results are compared as optionals, because a
 * variable that is not exported and one exported as empty mean different things. Where the print
 * date matters, a fixed clock is held in scope.
 */
#include "PrintClassTestSupport.h"
#include "PrintTestSupport.h"

#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "print/BaseFixation2.h"
#include "print/Preparations.h"
#include "print/PrintClock.h"
#include "print/PrintDaten.h"
#include "print2/PrintException.h"
#include "print2/PrintNames.h"
#include "standin/StandInTransfer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace nubo::print_test {
namespace NUBO_TU {
namespace {

using nubo::jux2::JUXIdentifier;
namespace bl = nubo::print2::businesslogic;

// One declaration block before its fixation: its Vorsatz and values, the call's options and tax case, the
// print context, the print data over the block and a print state over them.
struct Declaration {
    // The members are declared in order of dependence: the metadata points to these two fields,
    // the validator to the metadata, and the print data to block, options, validator and context.
    // Destruction runs backwards, so the state and the print data go before what they point to.
    FakeFeld langtext{"/GW1/Langtext"}, kennzahlFeld{"/X"};
    FakeMeta meta;
    FakeValidator validator{meta};
    nubo::jux2::JUXEErklDaten block;
    nubo::standin::StandInTransferOptions options;
    PrintContextDouble context;
    std::unique_ptr<nubo::jux2::PrintDaten> daten;
    std::unique_ptr<StateDouble> state;
    // Input and output of a fixation are separate maps, so an exported value cannot be mistaken
    // for a parameter.
    p2::BaseIntrusivePtr<p2::SimplyTypedMap> parameter{new p2::SimplyTypedMap()},
        exports{new p2::SimplyTypedMap()};

    // The defaults describe a case the fixations accept as it stands; each test changes only what
    // it is about.
    Declaration() {
        meta.values["Z94DV"] = true;
        // Ties the number to the path "/GW1/Langtext", so a value stored under that path is the
        // one found for 0100076.
        meta.felder["0100076"] = &langtext;
        // Two different numbers for one field let a test see which is picked: the document type
        // tests expect "22" or nothing.
        kennzahlFeld.sbKz[{{1}, ""}] = {"11", "22"};
        meta.felder["/X"] = &kennzahlFeld;
        block.setOrdNrArt("S");
        block.setStNr("1121081508150");
        block.setZeitraum("2025");
        block.setUnterfallart("88");
        block.setVorgang("01");
        block.setTeleNummer("ABC");
        block.setCopyright("Beispielsoftware GmbH");
        block.setEmpfaengerId("F");
        block.setEmpfaenger("1121");
        // The surrounding blanks are deliberate: the declaration headings are expected without
        // them, the change notice's line with them.
        context.steuernummern["1121081508150"] = " 21/815/08150 ";
        // Name and town are separate entries; the export joins them with a blank.
        context.finanzaemter["1121"] = {"Finanzamt Mitte", "Berlin"};
        // Becomes part of the output file name, behind the period.
        options.steuerfall.kennung = "K1";
        options.steuerfall.versandart = "normal";
    }
    void value(const std::string& path, const std::string& text) {
        block.addWert(JUXIdentifier(path, true), text);
    }
    void param(const std::string& name, const std::string& text) { parameter->setStringVariable(name, text); }
    // Builds the print data and the state; the globals the engine sets come from the arguments.
    StateDouble& start(const char* betriebsmodus = "2", int druckmodus = 1) {
        daten = std::make_unique<nubo::jux2::PrintDaten>(&block, 0, 1, &validator, &options, "", &context);
        state = std::make_unique<StateDouble>(daten.get());
        // With null the variable stays unset, which is different from a value that cannot be read.
        if (betriebsmodus)
            state->global->setStringVariable("nubo.betriebsmodus", betriebsmodus);
        // A negative mode leaves the variable out, so that a run without a print mode can be
        // tested.
        if (druckmodus >= 0)
            state->global->setIntVariable(p2::getNUBOPRINT2_CONTEXT_PRINT_MODE(), druckmodus);
        return *state;
    }
    template <class Fixation>
    void fixate() {
        // Tests that preset global variables call start themselves, since the store does not exist
        // before. Their state is kept here and not built anew.
        if (!state)
            start();
        Fixation fixation;
        fixation.fixate(&state->state, {}, parameter.get(), exports.get());
    }
    // An empty optional means that the fixation exported nothing under this name; an exported
    // empty text comes back as "".
    std::optional<std::string> exported(const std::string& name) const {
        std::string value;
        if (!exports->getStringVariable(name, value))
            return std::nullopt;
        return value;
    }
    // Reads the global scope, where the operating mode and the signed flag are kept, rather than
    // the export map.
    std::optional<std::string> global(const std::string& name) const {
        std::string value;
        if (!state->global->getStringVariable(name, value))
            return std::nullopt;
        return value;
    }
};

// Typed as an optional string so that it can stand in the result columns and in conditional
// expressions next to real values.
const std::optional<std::string> kNone;

// No marker, a single zero and nine zeros mean no test case. It is not enough that all characters
// are zero: "00" counts as a test case.
TEST(BaseFixation, TestMarkers) {
    for (const auto& [marker, testfall] : std::vector<std::pair<std::string, std::string>>{
             {"", "nein"}, {"0", "nein"}, {"000000000", "nein"}, {"00", "ja"}, {"700000004", "ja"}}) {
        Declaration d;
        d.options.steuerfall.testmerker = marker;
        d.fixate<bl::BaseFixation2>();
        // The marker itself is passed on unchanged, even when it is empty.
        EXPECT_EQ(d.exported("datensatz.testmerker"), marker);
        EXPECT_EQ(d.exported("export.steuerfall.istTestfall"), testfall) << marker;
    }
}

// Modes 1 and 2 map to server and client, and a missing variable is taken as client. A text that
// is no number is reported as mode 0.
TEST(BaseFixation, OperatingModesAndTheSignedFlag) {
    struct Row {
        // Null leaves the variable unset, which is a case of its own next to an unreadable value.
        const char* nuboModus;
        // A mode already present before the fixation, or null if there is none.
        const char* vorher;
        std::string modus;
        std::string log;
    };
    // The last row sets mode 1, which alone would give "server", but "client" is already present
    // and has to win.
    for (const Row& row :
         std::vector<Row>{{"1", nullptr, "server", ""},
                          {"2", nullptr, "client", ""},
                          {"x", nullptr, "unbekannt", "Unbekannter Betriebsmodus von nuboprint: 0"},
                          {"7", nullptr, "unbekannt", "Unbekannter Betriebsmodus von nuboprint: 7"},
                          {nullptr, nullptr, "client", ""},
                          {"1", "client", "client", ""}}) {
        LoggerScope log;
        Declaration d;
        // Signed in every row, so a freshly computed flag would always be "ja".
        d.options.steuerfall.signiert = true;
        d.start(row.nuboModus);
        // Has to follow start, which creates the global store. The preset "nein" contradicts the
        // signed option, and so shows that an existing flag is left alone too.
        if (row.vorher) {
            d.state->global->setStringVariable("export.nuboprint.betriebsmodus", row.vorher);
            d.state->global->setStringVariable("export.steuerfall.istSigniert", "nein");
        }
        d.fixate<bl::BaseFixation2>();
        EXPECT_EQ(d.global("export.nuboprint.betriebsmodus"), row.modus)
            << (row.nuboModus ? row.nuboModus : "-");
        EXPECT_EQ(d.global("export.steuerfall.istSigniert"), row.vorher ? "nein" : "ja");
        // An empty text only means that no message is checked, not that none may appear.
        if (!row.log.empty()) {
            EXPECT_TRUE(log.has(4, row.log));
        }
        // An assumed mode is logged at level 3, an unknown one at level 4.
        if (!row.nuboModus) {
            EXPECT_TRUE(
                log.has(3,
                        "Betriebsmodus per Variable nubo.betriebsmodus NICHT angegeben - Annahme: Client "
                        "- Betrieb"));
        }
    }
}

// Covers the texts that end up in the document's margin, and which of them are left out when their
// source is empty.
TEST(BaseFixation, VersionLinePrintModeAndCopyright) {
    Declaration d;
    // No print mode is set, and the export is expected to read "UNKNOWN" instead of failing.
    d.start("2", -1);
    // Versions arrive as four numbers separated by commas and blanks; the line prints the first
    // three with dots, so "41, 7, 2, 0" becomes "41.7.2".
    d.state->global->setStringVariable("nubo.print.PluginVersion", "43, 2, 4, 0");
    d.state->global->setStringVariable("nubo.print.nuboPrintVersion", "41, 7, 2, 0");
    d.state->global->setStringVariable("nubo.print.PluginName", "gswert");
    d.options.fusstext = "Fuss";
    d.options.steuerfall.hashcode = "H1";
    d.fixate<bl::BaseFixation2>();
    EXPECT_EQ(d.exported("export.meta.programmversion"), "gedruckt mit Nubo-Print 41.7.2/gswert 43.2.4");
    EXPECT_EQ(d.exported("export.meta.fusstext"), "Fuss");
    EXPECT_EQ(d.exported("export.hashcode"), "H1");
    EXPECT_EQ(d.exported("export.druckmodus"), "UNKNOWN");
    EXPECT_EQ(d.exported("export.meta.copyright"), "");
    // Without version variables the fixed parts of the line remain, including the slash and its
    // blanks. An empty hash code is not exported at all.
    Declaration leer;
    leer.fixate<bl::BaseFixation2>();
    EXPECT_EQ(leer.exported("export.meta.programmversion"), "gedruckt mit Nubo-Print / ");
    EXPECT_EQ(leer.exported("export.hashcode"), kNone);
    bl::BaseFixation2 base;
    // Blanks vanish wherever they stand, even between two digits.
    EXPECT_EQ(base.formatVersion("4 3"), "43");
    // Only a leading "check" is removed; at the end of a name it stays, as the next line shows.
    EXPECT_EQ(base.stripCheckPrefix("checkgswert"), "gswert");
    EXPECT_EQ(base.stripCheckPrefix("gscheck"), "gscheck");
    // The hint for live printing is a single blank, not an empty text. Mode 0 is known as
    // "unknown", whereas 9 lies outside the range and is called invalid.
    for (const auto& [mode, text, hint] :
         std::vector<std::tuple<int, std::string, std::string>>{{0, "UNKNOWN", "Unbekannter Druckmodus"},
                                                                {1, "PREVIEW", "*** Vorschau ***"},
                                                                {2, "LIVE", " "},
                                                                {3, "DEBUG", "*** Debugversion ***"},
                                                                {9, "UNGUELTIG", "Ungueltiger Druckmodus"}}) {
        p2::SimplyTypedMap exports;
        base.exportDruckmodus(mode, &exports);
        EXPECT_EQ(bl::textOf(&exports, "export.druckmodus"), text);
        EXPECT_EQ(bl::textOf(&exports, "export.druckmodus.hinweis"), hint);
    }
}

// Date and time are exported together or not at all.
TEST(BaseFixation, TransmissionTime) {
    struct Row {
        std::string zeit;
        std::optional<std::string> datum, uhrzeit;
    };
    // Set to a day that appears in no row, so a print date slipping in for a missing transmission
    // time would show.
    const nubo::print2::FixedPrintClock clock(nubo::util::NuboDate("05.03.2025 10:11:12"));
    // Fourteen digits give date and time, eight digits give the date with midnight. An empty value
    // exports nothing, and so does one that cannot be read.
    for (const Row& row :
         std::vector<Row>{{"20240229231500", std::string("29.02.2024"), std::string("23:15:00")},
                          {"20240229", std::string("29.02.2024"), std::string("00:00:00")},
                          {"", kNone, kNone},
                          {"2024", kNone, kNone},
                          {"gestern", kNone, kNone}}) {
        LoggerScope log;
        Declaration d;
        d.options.steuerfall.uebermittlungszeitpunkt = row.zeit;
        d.fixate<bl::BaseFixation2>();
        EXPECT_EQ(d.exported("export.meta.datenuebermittlung.datum"), row.datum) << row.zeit;
        EXPECT_EQ(d.exported("export.meta.datenuebermittlung.zeit"), row.uhrzeit) << row.zeit;
        // Only a value that is present but unreadable has to be logged; an empty one simply means
        // there was no transmission.
        if (!row.zeit.empty() && !row.datum) {
            EXPECT_TRUE(
                log.has(4, "Uebermittlungszeitpunkt nicht lesbar - wird nicht gedruckt: " + row.zeit));
        }
    }
}

// Covers the export of configured fields first, then three kinds of missing objects that have to
// stop the fixation.
TEST(BaseFixation, FieldVariablesAndMissingFrameworkObjects) {
    Declaration d;
    d.value("/GW1/A", "eins");
    d.value("/GW1/B", "zwei");
    // The ids are separated by a comma and a blank; the second one is found only if that blank is
    // removed.
    d.param("feldvariablen.feldids", "/GW1/A, /GW1/B");
    // There is no value for this field. Because it is listed as optional, the run goes on and no
    // variable is created for it.
    d.param("feldvariablen.feldids.optional", "/GW1/C");
    d.param("prefix.feldvariablen", "export.feld.");
    d.fixate<bl::BaseFixation2>();
    EXPECT_EQ(d.exported("export.feld./GW1/A"), "eins");
    EXPECT_EQ(d.exported("export.feld./GW1/B"), "zwei");
    EXPECT_EQ(d.exported("export.feld./GW1/C"), kNone);

    DatenDouble daten;
    // The flags switch off one framework object each: the last one the service, the second one the
    // global variables.
    StateDouble ohneService(&daten, true, true, false), ohneGlobale(&daten, false);
    p2::SimplyTypedMap exports;
    // Caught by hand because message and source file are compared as well; ADD_FAILURE reports the
    // case in which nothing is thrown.
    try {
        bl::BaseFixation2().fixate(&ohneService.state, {}, nullptr, &exports);
        ADD_FAILURE();
    } catch (const p2::PrintException& e) {
        EXPECT_EQ(e.getMessage(), "DataSetService nicht vorhanden - BaseFixation wird abgebrochen");
        EXPECT_EQ(e.getSourceFile(), "print/fixations/BaseFixation2");
    }
    try {
        bl::BaseFixation2().fixate(&ohneGlobale.state, {}, nullptr, &exports);
        ADD_FAILURE();
    } catch (const p2::PrintException& e) {
        EXPECT_EQ(e.getMessage(), "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen");
    }
    // Print data without a tax case.
    StateDouble ohneSteuerfall(&daten);
    // Service and global variables are present this time, so the missing tax case alone has to
    // raise the exception.
    EXPECT_THROW(bl::BaseFixation2().fixate(&ohneSteuerfall.state, {}, nullptr, &exports),
                 p2::PrintException);
}

TEST(BaseFixationExports, TaxOfficeAndNames) {
    struct Row {
        const char* kind;
        const char* nummer;
        std::string name;
    };
    // The name is looked up for recipient kind F only: with kind X the known number 1121 is
    // exported as it is. A number without an entry also stands for itself.
    for (const Row& row : std::vector<Row>{
             {"F", "1121", "Finanzamt Mitte Berlin"}, {"F", "9999", "9999"}, {"X", "1121", "1121"}}) {
        Declaration d;
        d.block.setEmpfaengerId(row.kind);
        d.block.setEmpfaenger(row.nummer);
        d.start();
        // Calls the one step directly, so no other part of the fixation can influence the result;
        // only the print data from start is needed.
        bl::BaseFixation2().exportFinanzamtname(d.daten.get(), d.exports.get());
        EXPECT_EQ(d.exported("export.meta.finanzamtname"), row.name) << row.kind << row.nummer;
    }
    struct Names {
        std::vector<std::pair<std::string, std::string>> felder;
        const char* optional;
        // An empty optional stands for no export, as opposed to an exported empty name.
        std::optional<std::string> namen;
    };
    // Surname precedes first name, and "und" joins the two persons. A missing part leaves no extra
    // blank, and a second person without a surname appears with the first name alone. If all names
    // are missing, "ja" exports an empty text and "nein" exports nothing.
    for (const Names& row : std::vector<Names>{
             {{{"/N1", "Muster"}, {"/V1", "Erika"}, {"/N2", "Beispiel"}},
              nullptr,
              std::string("Muster Erika und Beispiel")},
             {{{"/N1", "Muster"}, {"/V1", "Erika"}, {"/V2", "Max"}},
              nullptr,
              std::string("Muster Erika und Max")},
             {{{"/N1", "Muster"}, {"/N2", "Beispiel"}, {"/V2", "Max"}},
              nullptr,
              std::string("Muster und Beispiel Max")},
             {{}, "ja", std::string("")},
             {{}, "nein", kNone},
         }) {
        Declaration d;
        for (const auto& [path, text] : row.felder)
            d.value(path, text);
        d.param("feldid.stpfl1.nachname", "/N1");
        d.param("feldid.stpfl1.vorname", "/V1");
        d.param("feldid.stpfl2.nachname", "/N2");
        d.param("feldid.stpfl2.vorname", "/V2");
        // Null leaves the parameter unset, which the rows with names do not depend on.
        if (row.optional)
            d.param("stpfl.name.optional", row.optional);
        d.start();
        bl::BaseFixation2().exportSteuernamen(d.state->service, d.parameter.get(), d.exports.get());
        EXPECT_EQ(d.exported("export.steuernamen"), row.namen);
    }
}

// Calls three export steps on plain maps, without a declaration, since they need only their
// arguments.
TEST(BaseFixationExports, SignatureBlockFileNameAndPeriod) {
    struct Row {
        bool signiert;
        std::string typ;
        std::map<std::string, std::string> expected;
    };
    // Two sentences, because the split for the KEeU type works sentence by sentence.
    const std::string zwei = "Erster Satz. Zweiter Satz.";
    // The first two rows differ only in the document type: KEeU spreads the text over two numbered
    // variables and puts "-" in the main one, while KE keeps it whole. Unsigned cases take the
    // 1030 texts and add the signature line.
    for (const Row& row : std::vector<Row>{
             {true,
              "KEeU",
              {{"export.block103031.beschreibung", "-"},
               {"export.block103031.beschreibung.1", "Erster Satz."},
               {"export.block103031.beschreibung.2", "Zweiter Satz."}}},
             {true, "KE", {{"export.block103031.beschreibung", zwei}}},
             {false,
              "FZD",
              {{"export.block103031.beschreibung", "unsigniert kurz"},
               {"export.block1030.unterschriftlinie", "Linie"}}},
         }) {
        p2::SimplyTypedMap parameter, exports;
        // Only the short texts exist here. The call passes false as its second argument, which
        // selects them over the long ones.
        parameter.setStringVariable("1031_kurz", zwei);
        parameter.setStringVariable("1030_kurz", "unsigniert kurz");
        parameter.setStringVariable("1030_unterschriftlinie", "Linie");
        // The document type is read from the export map, so it has to be there before the step
        // runs.
        exports.setStringVariable("export.dokument.typ", row.typ);
        bl::BaseFixation2().exportUnterschriftsblock(row.signiert, false, "1031_lang", "1031_kurz",
                                                     "1030_lang", "1030_kurz", "1030_unterschriftlinie",
                                                     &parameter, &exports);
        for (const auto& [name, value] : row.expected) {
            EXPECT_EQ(bl::textOf(&exports, name), value) << row.typ << " " << name;
        }
        // The absence matters as much as the values: numbered variables may exist for the signed
        // KEeU case only, and the signature line for unsigned cases only.
        EXPECT_EQ(exports.hasEntry("export.block103031.beschreibung.1"), row.typ == "KEeU" && row.signiert);
        EXPECT_EQ(exports.hasEntry("export.block1030.unterschriftlinie"), !row.signiert);
    }
    nubo::standin::StandInTransferOptions options;
    options.steuerfall.kennung = "K1";
    p2::SimplyTypedMap exports;
    // The name is made of period, case identifier and suffix: "2025", "K1" and "_X" give
    // "2025K1_X.pdf".
    bl::BaseFixation2().exportAusgabedateiname(&options, "2025", "_X", &exports);
    EXPECT_EQ(bl::textOf(&exports, "nuboprint.output.filename"), "2025K1_X.pdf");
    options.preview = 1;
    // Writes into the same map again, so the second call also shows that an earlier name is
    // replaced.
    bl::BaseFixation2().exportAusgabedateiname(&options, "2025", "_X", &exports);
    EXPECT_EQ(bl::textOf(&exports, "nuboprint.output.filename"), "2025K1_X_Preview.pdf");
    // 3 is a month, 41 the first quarter, and an empty code stands for the whole year. A number
    // without a name, such as 13, leaves the name empty but keeps the blank before the year.
    for (const auto& [code, text] :
         std::vector<std::pair<std::string, std::string>>{{"3", "März 2024"},
                                                          {"41", "1. Kalendervierteljahr 2024"},
                                                          {"", "Kalenderjahr 2024"},
                                                          {"13", " 2024"}}) {
        bl::BaseFixation2().exportVeranlagungszeitraum(&exports, "vz", "2024", code);
        EXPECT_EQ(bl::textOf(&exports, "vz"), text) << code;
    }
    // A code that is not a number is not treated like an unknown number: it throws. The kind of
    // exception is left open.
    EXPECT_ANY_THROW(bl::BaseFixation2().exportVeranlagungszeitraum(&exports, "vz", "2024", "x"));
}

// The kind of reference number decides the heading in three places: the first page, its sb variant
// and the following pages.
TEST(DeclarationPreparation, HeadingsByOrdNrArt) {
    struct Row {
        const char* art;
        const char* text;
        std::optional<std::string> seite1, sb, seite2ff;
        std::string log;
    };
    // For kind O the configured text replaces the number on the first page only; later pages still
    // show "OB-7", and the sb variant is a single blank. The other two kinds show the same text in
    // all three places.
    for (const Row& row : std::vector<Row>{
             {"S", nullptr, std::string("Steuernummer 21/815/08150"),
              std::string("Steuernummer 21/815/08150"), std::string("Steuernummer 21/815/08150"), ""},
             {"O", "vom Berater", std::string("Ordnungsbegriff vom Berater"), std::string(" "),
              std::string("Ordnungsbegriff OB-7"), ""},
             {"O", nullptr, std::string("Ordnungsbegriff OB-7"), std::string(" "),
              std::string("Ordnungsbegriff OB-7"), ""},
             {"A", nullptr, std::string("Aktenzeichen: 12-345"), std::string("Aktenzeichen: 12-345"),
              std::string("Aktenzeichen: 12-345"), ""},
             {"", nullptr, kNone, kNone, kNone,
              "Weder Steuernummer oder Einheitswert-Aktenzeichen noch Ordnungsbegriff sind verfuegbar!"},
         }) {
        LoggerScope log;
        Declaration d;
        d.block.setOrdNrArt(row.art);
        // Every row carries both an Ordnungsbegriff and an Aktenzeichen, so the choice can come
        // from the kind alone and not from which value is present.
        d.value("/Vorsatz/Ordnungsbegriff", "OB-7");
        d.value("/Vorsatz/Aktenzeichen", "12345");
        d.context.aktenzeichen["12345"] = "12-345";
        // These two prefixes come from the parameters, including their trailing blank, whereas
        // "Aktenzeichen: " is supplied by the preparation itself.
        d.param("prefix.steuernummer", "Steuernummer ");
        d.param("prefix.ordnungsbegriff", "Ordnungsbegriff ");
        if (row.text)
            d.param("ordnungsbegriff.text.stb_erste_seite_druck", row.text);
        d.fixate<p2::ErklVorbereitung>();
        EXPECT_EQ(d.exported("steuernummer_oder_ordnungsbegriff_seite1"), row.seite1) << row.art;
        EXPECT_EQ(d.exported("steuernummer_oder_ordnungsbegriff_seite1_sb"), row.sb) << row.art;
        EXPECT_EQ(d.exported("steuernummer_oder_ordnungsbegriff_seite2ff"), row.seite2ff) << row.art;
        if (!row.log.empty()) {
            EXPECT_TRUE(log.has(4, row.log));
        }
    }
    LoggerScope log;
    Declaration d;
    d.block.setOrdNrArt("A");
    // The context has no conversion for this number. The heading is then left out and logged, and
    // the raw number is not used instead.
    d.value("/Vorsatz/Aktenzeichen", "falsch");
    d.fixate<p2::ErklVorbereitung>();
    EXPECT_EQ(d.exported("steuernummer_oder_ordnungsbegriff_seite1"), kNone);
    EXPECT_TRUE(log.has(4, "convertToBescheidEWAz: "));
    // Shows that the failed conversion does not end the preparation.
    EXPECT_EQ(d.exported("export.meta.copyright"), "Beispielsoftware GmbH");
}

// The short form is the period without its first two characters, so "20" gives an empty text and
// anything shorter has nothing to cut and throws.
TEST(DeclarationPreparation, ZeitraumLengths) {
    for (const auto& [zeitraum, kurz] :
         std::vector<std::pair<std::string, std::optional<std::string>>>{{"2024", std::string("24")},
                                                                         {"202", std::string("2")},
                                                                         {"20", std::string("")},
                                                                         {"2", kNone},
                                                                         {"", kNone}}) {
        Declaration d;
        d.block.setZeitraum(zeitraum);
        if (kurz) {
            d.fixate<p2::ErklVorbereitung>();
            // Period, identifier "K1" and tax number follow each other without separators: "2024",
            // "K1", "1121081508150".
            EXPECT_EQ(d.exported("nuboprint.output.filename"), zeitraum + "K11121081508150.pdf");
        } else {
            try {
                d.fixate<p2::ErklVorbereitung>();
                ADD_FAILURE() << zeitraum;
            } catch (const std::out_of_range& e) {
                // The wording is compared exactly. Standard libraries phrase their own range
                // errors differently, so the text is part of what is fixed here.
                EXPECT_STREQ(e.what(), "invalid string position");
            }
            EXPECT_EQ(d.exported("nuboprint.output.filename"), kNone);
            EXPECT_EQ(d.exported("export.meta.copyright"), "");
        }
        EXPECT_EQ(d.exported("export.meta.veranlagungszeitraum"), zeitraum);
        EXPECT_EQ(d.exported("export.meta.veranlagungszeitraum.kurzform"), kurz) << zeitraum;
    }
}

// Each row combines several independent settings, so a failure has to be traced by the variable
// that differs.
TEST(DeclarationPreparation, DateOfIssueLongTextTelephoneAndFileName) {
    // Without a transmission time the date of issue is the print date, which would change daily
    // without this clock.
    const nubo::print2::FixedPrintClock clock(nubo::util::NuboDate("05.03.2025 10:11:12"));
    struct Row {
        std::string bescheid, feld0100076, typ, telefon;
        bool lang;
        std::string ziel, wert;
    };
    // A number made of digits only gets the prefix: "0301234" becomes "Tel. 0301234", but
    // "030/1234" stays as it is. For the FZD type the number goes to the variable ending in
    // ".ende". Only the last row, where 0100076 is "0", takes the short text.
    for (const Row& row : std::vector<Row>{
             {"ja", "", "FZD", "0301234", true, "export.mitwirkung.aufbereiteteTelefonNr.ende",
              "Tel. 0301234"},
             {"1", "", "KE", "030/1234", true, "export.mitwirkung.aufbereiteteTelefonNr", "030/1234"},
             {"Ja", "1", "KE", "1", true, "export.mitwirkung.aufbereiteteTelefonNr", "Tel. 1"},
             {"Ja", "0", "KE", "1", false, "export.mitwirkung.aufbereiteteTelefonNr", "Tel. 1"},
         }) {
        Declaration d;
        d.block.setBescheid(row.bescheid);
        d.block.setID("86095742719");
        d.value("/GW1/Tel", row.telefon);
        // An empty entry means that the field is not in the block at all, which differs from a
        // stored empty value.
        if (!row.feld0100076.empty())
            d.value("/GW1/Langtext", row.feld0100076);
        d.param("mitwirkung.telefon.feldid", "/GW1/Tel");
        d.param("mitwirkung.telefon.prefixWennNumerisch", "Tel. ");
        // The signed and unsigned names hold equal texts, so the check sees only the choice
        // between long and short.
        d.param("1031_lang", "lang");
        d.param("1031_kurz", "kurz");
        d.param("1030_lang", "lang");
        d.param("1030_kurz", "kurz");
        // Set in advance because the preparation uses the type to choose where the telephone
        // number goes.
        d.exports->setStringVariable("export.dokument.typ", row.typ);
        d.fixate<p2::ErklVorbereitung>();
        EXPECT_EQ(d.exported("export.meta.ausfertigungsdatum"), "05.03.2025");
        EXPECT_EQ(d.exported(row.ziel), row.wert) << row.bescheid;
        EXPECT_EQ(d.exported("export.meta.telenummer"), "ABC");
        EXPECT_EQ(d.exported("export.meta.vorgang"), "01");
        EXPECT_EQ(d.exported("export.meta.unterfallart"), "88");
        // The ID follows the tax number behind an underscore; without an ID, as in the period
        // test, the underscore is missing too.
        EXPECT_EQ(d.exported("nuboprint.output.filename"), "2025K11121081508150_86095742719.pdf");
        EXPECT_EQ(d.exported("export.block103031.beschreibung"), row.lang ? "lang" : "kurz") << row.bescheid;
    }
    // A transmission date is the date of issue.
    Declaration d;
    // The clock is still fixed to 05.03.2025, so the expected date can only come from the
    // transmission time.
    d.options.steuerfall.uebermittlungszeitpunkt = "20240102030405";
    d.fixate<p2::ErklVorbereitung>();
    EXPECT_EQ(d.exported("export.meta.ausfertigungsdatum"), "02.01.2024");
}

// Shows how adviser flag, signature and suppression together determine the document type, and how
// that type steers the adviser's block.
TEST(StatePreparation, DocumentTypesAndAdviserBlock) {
    struct Row {
        const char* name;
        bool land;  // Lower Saxony's class
        const char* flag;
        bool signiert, unterdrueckt;
        bool mitFeld;
        std::string typ;
        // True if the Kennzahl of a field is suppressed in print; the getter then returns an empty
        // text instead of "22".
        bool printOption;
        // The surname appears either in its normal place or in the one at the end, never in both.
        // The last member tells whether the block at the end is used.
        std::optional<std::string> berater, zusatz, nachname, nachnameEnde, ende;
    };
    const std::string b = "Berater", z = "Zusatz";
    // An adviser flag of "1" gives FZD, a signature without the flag gives FZDoMStB, and neither
    // gives KE; the flag "X" does not count as set. Suppression empties the type and moves the
    // surname back to its normal place, but the adviser text remains.
    for (const Row& row : std::vector<Row>{
             {"adviser", false, "1", false, false, false, "FZD", true, b, std::string(""), kNone, kNone,
              std::string("ja")},
             {"adviser with field", false, "1", false, false, true, "FZD", true, b, std::string(""), kNone,
              std::string("Muster"), std::string("ja")},
             {"signed", false, nullptr, true, false, false, "FZDoMStB", true, kNone, z, kNone, kNone, kNone},
             {"signed with field", false, nullptr, true, false, true, "FZDoMStB", true, kNone, z, kNone,
              std::string("Muster"), std::string("ja")},
             {"adviser, suppressed", false, "1", false, true, true, "", false, b, std::string(""),
              std::string("Muster"), kNone, kNone},
             {"flag X", false, "X", false, false, true, "KE", false, kNone, z, std::string("Muster"), kNone,
              kNone},
             {"Lower Saxony signed", true, nullptr, true, false, true, "KE", false, kNone, std::string(""),
              kNone, kNone, kNone},
         }) {
        Declaration d;
        d.options.steuerfall.signiert = row.signiert;
        d.options.dokumenttypUnterdrueckt = row.unterdrueckt;
        // The two classes read the flag and the surname from different paths; the one for Lower
        // Saxony has no Mitwirkung level.
        if (row.flag)
            d.value(row.land ? "/GW1/Unterschrift/E7415801" : "/GW1/Unterschrift/Mitwirkung/E7415801",
                    row.flag);
        if (row.mitFeld)
            d.value(row.land ? "/GW1/Unterschrift/E7415901" : "/GW1/Unterschrift/Mitwirkung/E7415901",
                    "Muster");
        d.param("mitwirkung.berater", b);
        d.param("block103031_beschreibung_zusatz", z);
        if (row.land)
            d.fixate<nubo::grundsteuer::GrundsteuerNIVorbereitung>();
        else
            d.fixate<nubo::grundsteuer::GrundsteuerwertVorbereitung>();
        EXPECT_EQ(d.exported("export.dokument.typ"), row.typ) << row.name;
        // Asked after the fixation and through the same print data, because the preparation
        // changes what this getter returns.
        EXPECT_EQ(d.daten->getKennzahl(JUXIdentifier("/X", true)), row.printOption ? "" : "22") << row.name;
        EXPECT_EQ(d.exported("export.mitwirkung.berater"), row.berater) << row.name;
        EXPECT_EQ(d.exported("export.block103031.beschreibung.zusatz"), row.zusatz) << row.name;
        // The surname variables are compared for the general class only, so the empty columns of
        // the Lower Saxony row state nothing about them.
        if (!row.land) {
            EXPECT_EQ(d.exported("export.mitwirkung.nachname"), row.nachname) << row.name;
            EXPECT_EQ(d.exported("export.mitwirkung.nachname.ende"), row.nachnameEnde) << row.name;
        }
        EXPECT_EQ(d.exported("export.mitwirkung.ende"), row.ende) << row.name;
        EXPECT_EQ(d.exported("export.steuernamen"), "") << row.name;
        // Nothing here sets this variable beforehand, so the preparation itself has to publish it.
        EXPECT_EQ(d.global("nubo.print.PluginVersion"), "43, 2, 4, 0");
    }
}

// The classes do the same work on different field paths; a path mixed up between two of them would
// show here.
TEST(StatePreparation, EachStatesAdviserFlagAndFields) {
    struct Row {
        const char* name;
        // Wrapped in a function because the class is a template argument and cannot be stored in a
        // table as a value.
        std::function<void(Declaration&)> fixate;
        const char* flag;  // null: the class reads no flag
        const char* nachname;
        // The name of the fifth variable and its source field differ between the classes: a
        // telephone number, a client number or a free text.
        const char* fuenfte;
        const char* fuenfteFeld;
    };
    const std::vector<Row> rows{
        {"BW", [](Declaration& d) { d.fixate<nubo::grundsteuer::GrundsteuerBWVorbereitung>(); },
         "/GW1/Mitwirkung/E7415801", "/GW1/Mitwirkung/E7411902", "export.mitwirkung.aufbereiteteTelefonNr",
         "/GW1/Mitwirkung/E7416301"},
        {"HE", [](Declaration& d) { d.fixate<nubo::grundsteuer::GrundsteuerHEVorbereitung>(); },
         "/GW1/Unterschrift/E7415801", "/GW1/Unterschrift/Mitwirkung/E7415901",
         "export.mitwirkung.mandantennummer", "/GW1/Unterschrift/Mitwirkung/E7416601"},
        {"Grundsteuerwert",
         [](Declaration& d) { d.fixate<nubo::grundsteuer::GrundsteuerwertVorbereitung>(); },
         "/GW1/Unterschrift/Mitwirkung/E7415801", "/GW1/Unterschrift/Mitwirkung/E7415901",
         "export.mitwirkung.freitext", "/GW1/Unterschrift/Mitwirkung/E7416601"},
        {"BY", [](Declaration& d) { d.fixate<nubo::grundsteuer::GrundsteuerBYVorbereitung>(); }, nullptr,
         "/GW1/Unterschrift/E7415901", "export.mitwirkung.aufbereiteteTelefonNr",
         "/GW1/Unterschrift/E7412301"},
        {"HH", [](Declaration& d) { d.fixate<nubo::grundsteuer::GrundsteuerHHVorbereitung>(); }, nullptr,
         "/GW1/Unterschrift/E7415901", "export.mitwirkung.aufbereiteteTelefonNr",
         "/GW1/Unterschrift/E7412301"},
    };
    for (const Row& row : rows) {
        // With its flag the class prints the adviser at the end; a class without flag prints the stamp field.
        Declaration d;
        d.options.steuerfall.signiert = true;
        // For a class that reads no flag, the path of another class is set, and the expected KE
        // shows that it has no effect.
        d.value(row.flag ? row.flag : "/GW1/Unterschrift/Mitwirkung/E7415801", "1");
        d.value(row.nachname, "Muster");
        d.value(row.fuenfteFeld, "555");
        row.fixate(d);
        // The flag moves the adviser's data to the variables with this suffix, so one expression
        // covers both groups.
        const std::string ende = row.flag ? ".ende" : "";
        EXPECT_EQ(d.exported("export.dokument.typ"), row.flag ? "FZD" : "KE") << row.name;
        EXPECT_EQ(d.exported("export.mitwirkung.nachname" + ende), "Muster") << row.name;
        EXPECT_EQ(d.exported(row.fuenfte + ende), "555") << row.name;
        // No adviser text is passed as a parameter, so the classes with a flag export an empty
        // one; the others export none.
        EXPECT_EQ(d.exported("export.mitwirkung.berater"), row.flag ? std::optional<std::string>("") : kNone)
            << row.name;
    }
}

// Takes its numbers and adviser from fields of its own below "/Aenderungsanzeige" and not from the
// block's tax number.
TEST(StatePreparation, ChangeNotice) {
    struct Row {
        const char* name;
        std::string stnr, aktenzeichen, berater, steuerberatung;
        std::optional<std::string> zeile, typ;
    };
    // The tax number has priority: the first row's file number "99" has no conversion, yet does no
    // harm. An adviser with the Steuerberatung mark gives FZD, a name alone FZDoMStB, and neither
    // gives KEeU.
    for (const Row& row : std::vector<Row>{
             {"tax number, adviser", "1121081508150", "99", "Muster", "X",
              std::string("Steuernummer  21/815/08150 "), std::string("FZD")},
             {"file number, name only", "", "12345", "Muster", "", std::string("Aktenzeichen 12-345"),
              std::string("FZDoMStB")},
             {"neither", "", "", "", "", kNone, std::string("KEeU")},
             {"not convertible", "99", "", "", "", kNone, kNone},
         }) {
        Declaration d;
        d.context.aktenzeichen["12345"] = "12-345";
        // An empty entry stores no value, so the field is absent from the notice.
        if (!row.stnr.empty())
            d.value("/Aenderungsanzeige/StNr", row.stnr);
        if (!row.aktenzeichen.empty())
            d.value("/Aenderungsanzeige/Aktenzeichen", row.aktenzeichen);
        if (!row.berater.empty())
            d.value("/Aenderungsanzeige/Unterschrift/Mitwirkung/Name", row.berater);
        if (!row.steuerberatung.empty())
            d.value("/Aenderungsanzeige/Unterschrift/Mitwirkung/Steuerberatung", row.steuerberatung);
        d.fixate<nubo::grundsteuer::GrundsteuerAendAZVorbereitung>();
        // The double blank in the first row consists of the label's own blank and the leading one
        // of the converted number, which is not trimmed here.
        EXPECT_EQ(d.exported("export.steuernummer"), row.zeile) << row.name;
        EXPECT_EQ(d.exported("export.dokument.typ"), row.typ) << row.name;
        // Replaces the "88" from the block and is expected even in the row whose number cannot be
        // converted.
        EXPECT_EQ(d.exported("export.meta.unterfallart"), "GrundsteuerAendAZ");
        EXPECT_EQ(d.exported("export.meta.finanzamtname"), "Finanzamt Mitte Berlin");
        // In that row the type and the names are both missing, while the tax office is present:
        // the preparation ends at the failed conversion, after the general exports.
        EXPECT_EQ(d.exported("export.steuernamen"), row.typ ? std::optional<std::string>("") : kNone)
            << row.name;
    }
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::print_test
