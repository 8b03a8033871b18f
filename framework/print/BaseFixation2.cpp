/*
 * Fills the export variables that a printed tax form shows, such as test marker, program version,
 * transmission time, print mode, signature text and sender. fixate is the driver: it fetches the
 * data service, the print data and the global variables, throws if one of them is missing, and
 * then runs its export steps in a fixed order. Global variables carry state between steps and
 * runs, and values already set there for signature and operating mode are kept. The exports for
 * names, tax office, tax number, file name, period and sender are not called by fixate and get
 * what they need through their arguments. Outside the throwing checks, a gap in the data is mostly
 * logged and the variable left out or given a fallback.
 */
#include "print/BaseFixation2.h"

#include "nuboapi/IPrintDaten.h"
#include "nuboapi/PrintContext.h"
#include "nuboapi/Steuerfall.h"
#include "nuboapi/TransferOptions.h"
#include "plugin/datablocks/JUXDaten.h"
#include "print/PrintClock.h"
#include "print/PrintLog.h"
#include "print/PrintVariables.h"
#include "print2/PrintException.h"
#include "print2/PrintNames.h"
#include "util/GermanNumberText.h"
#include "util/NuboDate.h"
#include "util/StringUtils.h"
#include "util/ValueConversion.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace nubo::print2::businesslogic {
namespace {

namespace iface = nubo::plugin2::iface;

const char* const kSource = "print/fixations/BaseFixation2";
const char* const kBlanks = " \t\r\n";

// The caller passes __LINE__ because using it in here would report this line for each failure. As
// the function does not return, code after a failed check may rely on the checked value.
[[noreturn]] void fail(const std::string& message, int line) { throw PrintException(message, kSource, line); }

// Callers have already built the text when this runs, so a call inside the argument is executed
// whatever the log level is.
void trace(const std::string& text) {
    logIfEnabled(1, [&] { return text; });
}

// Null at any step of the chain (data, options, case) comes back as null, so callers need one
// check only.
const iface::Steuerfall* steuerfallOf(const iface::IPrintDaten* daten) {
    const iface::TransferOptions* options = daten ? daten->getOptions() : nullptr;
    return options ? options->getSteuerfall() : nullptr;
}

// A null map is skipped silently. The export methods can therefore run without a target and still
// do their logging.
void set(SimplyTypedMap* map, const std::string& name, const std::string& value) {
    if (map)
        map->setStringVariable(name, value);
}

// The value of a field of the block by id; false when the service has no such field.
bool fieldValue(const DataSetServiceNuboDataImpl& service, const std::string& id, std::string& value) {
    BaseIntrusivePtr<DataField> field;
    // An empty id counts as a missing field and is not passed to the service. On false, value
    // keeps its former content, so callers that reuse one variable must look at the result before
    // reading it.
    if (id.empty() || !service.getDataField(id, field))
        return false;
    value = field->getValue();
    return true;
}

// Gives an empty string for a missing field, which makes it look the same as an empty one. Where
// presence decides, fieldValue has to be used instead.
std::string fieldOr(const DataSetServiceNuboDataImpl& service, const std::string& id) {
    std::string value;
    fieldValue(service, id, value);
    return value;
}

// Whether the text begins with the eight digits of a date (yyyyMMdd).
bool beginsWithFullDate(const std::string& text) {
    // The length is tested first, otherwise begin() + 8 could lie past the end. "20240105103000"
    // passes, while "2024-01-05" fails at its fifth character.
    return text.size() >= 8 &&
           std::all_of(text.begin(), text.begin() + 8, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Reads as an empty string when the map is null, so optional parameter maps need no check at the
// call.
std::string textOf(const SimplyTypedMap* map, const std::string& name) {
    std::string value;
    if (map)
        map->getStringVariable(name, value);
    return value;
}

// The three lookups come first and each throws on failure, so nothing is exported without service,
// print data and globals. The list of strings is not used.
void BaseFixation2::fixate(FormatState* state, std::vector<std::string>, SimplyTypedMap* parameter,
                           SimplyTypedMap* exports) {
    Service service;
    if (!getDataSetService(state, service))
        fail("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", __LINE__);
    const Daten* daten = service->getPrintDaten();
    if (!daten)
        fail(
            "Keine Steuerfalldaten vorhanden. Besteht eine NuboData Anbindung? Klasse nicht funktionsfaehig "
            "- "
            "BaseFixation wird abgebrochen",
            __LINE__);
    Globals global;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global))
        fail("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", __LINE__);
    // Must stay ahead of the other exports: it throws when there is no Steuerfall, and at this
    // point exports is still untouched.
    exportSigniert(global, daten);
    exportTestfall(service, exports);
    exportOperatingMode(state, global);
    exportProgrammversion(daten, global, parameter, exports);
    const iface::Steuerfall* steuerfall = steuerfallOf(daten);
    exportHashcode(steuerfall ? steuerfall->getHashcode() : std::string(), exports);
    exportUebermittlungszeitpunkt(daten, exports);
    // Both id lists take the same path. The last argument, passed on to exportDataField, marks the
    // fields of the second list as optional.
    exportFeldvariablen(state, parameter, exports, parameter::feldids, false);
    exportFeldvariablen(state, parameter, exports, parameter::feldidsOptional, true);
    exportDebugVariablen(state, exports, felder::debugVariable);
    // Zero is the starting value for the lookup, and exportDruckmodus turns it into UNKNOWN and
    // logs an error.
    int druckmodus = 0;
    global->getIntVariable(getNUBOPRINT2_CONTEXT_PRINT_MODE(), druckmodus);
    exportDruckmodus(druckmodus, exports);
    set(exports, exports::copyright, std::string());
}

void BaseFixation2::complete() {}

// A missing Steuerfall throws instead of returning false, so that missing data is not mistaken for
// an unsigned case.
bool BaseFixation2::isSigniert(const Daten* daten) {
    const iface::Steuerfall* steuerfall = steuerfallOf(daten);
    if (!steuerfall) {
        logError("Kein Steuerfall übergeben!");
        fail("Kein Steuerfall übergeben! - Abbruch.", __LINE__);
    }
    trace("Steuerfall Versandart: " + steuerfall->getVersandart());
    return steuerfall->isSigniert();
}

// The first decision wins: once the global variable exists, its value stays and a later call only
// traces it.
void BaseFixation2::exportSigniert(Globals& global, const Daten* daten) {
    // Asking a new BaseFixation2 object means that this class's own isSigniert decides, whatever
    // the type of the current object. The call comes before the look at the global variable, so a
    // missing Steuerfall throws even if the flag is already set.
    const bool signiert = BaseFixation2().isSigniert(daten);
    if (global->hasVariable(global::istSigniert)) {
        std::string value;
        global->getStringVariable(global::istSigniert, value);
        trace("Ausdruck gilt bereits als signiert: " + value);
        return;
    }
    // The pointer cannot be null here because isSigniert would have thrown.
    trace("Steuerfall Versandart: " + steuerfallOf(daten)->getVersandart());
    global->setStringVariable(global::istSigniert, signiert ? werte::ja : werte::nein);
    trace(signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

// Works without a service or Steuerfall too: the marker is then empty, is exported as such, and
// the case counts as no test.
void BaseFixation2::exportTestfall(Service service, SimplyTypedMap* exports) {
    const iface::Steuerfall* steuerfall = steuerfallOf(service ? service->getPrintDaten() : nullptr);
    const std::string marker = steuerfall ? steuerfall->getTestmerker() : std::string();
    set(exports, exports::testmerker, marker);
    trace("Testmerker: " + marker);
    trace("Hersteller: " + (steuerfall ? steuerfall->getHersteller() : std::string()));
    // The comparison is by exact text. An empty marker, "0" and nine zeros mean no test case,
    // while a marker such as "5" or "00" makes it one.
    const bool testfall = !marker.empty() && marker != "0" && marker != "000000000";
    trace(testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    set(exports, exports::istTestfall, testfall ? werte::ja : werte::nein);
}

void BaseFixation2::exportOperatingMode(FormatState* state, Globals& global) {
    Service service;
    if (!getDataSetService(state, service))
        fail("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", __LINE__);
    // A mode that is already set is kept and the mode hooks are not called again, so repeated runs
    // on the same globals have no further effect here.
    if (global->hasVariable(global::betriebsmodus))
        return;
    std::string text;
    // Without a mode given from outside, client mode is assumed. This is logged but is no failure,
    // and the client hook runs as it does for an explicit 2.
    if (!global->getStringVariable(global::nuboBetriebsmodus, text)) {
        nubo::jux2::logLine(3, "Betriebsmodus per Variable " + global::nuboBetriebsmodus +
                                   " NICHT angegeben - Annahme: Client - Betrieb");
        global->setStringVariable(global::betriebsmodus, werte::client);
        onClientMode(global);
        return;
    }
    // Text that is no number becomes 0 and so ends in the unknown branch, just as an unlisted
    // number like 7 does. Only the number in the log tells them apart.
    const int mode = nubo::util::fromStringOrDefault<int>(text, 0);
    std::string modus;
    if (mode == 1) {
        modus = werte::server;
        // The variable is set before the hook is called, so the hook can already read the mode
        // from the globals.
        global->setStringVariable(global::betriebsmodus, modus);
        onServerMode(global);
    } else if (mode == 2) {
        modus = werte::client;
        global->setStringVariable(global::betriebsmodus, modus);
        onClientMode(global);
    } else {
        // An unknown mode is stored as well, which stops later calls at the check above, but
        // neither hook is run for it.
        modus = werte::unbekannt;
        global->setStringVariable(global::betriebsmodus, modus);
        logError("Unbekannter Betriebsmodus von nuboprint: " + std::to_string(mode));
    }
    trace("NuboPrint Betriebsmodus: " + modus);
}

// Both hooks do nothing here. They receive the globals after the operating mode has been stored
// there.
void BaseFixation2::onClientMode(Globals&) {}
void BaseFixation2::onServerMode(Globals&) {}

// Builds the program line from three global variables. With "1, 2, 3, 4" as print version,
// "checkABC" as plugin name and "5, 0, 1" as plugin version it reads "gedruckt mit Nubo-Print
// 1.2.3/ABC 5.0".
void BaseFixation2::exportProgrammversion(const Daten* daten, Globals& global, SimplyTypedMap*,
                                          SimplyTypedMap* exports) {
    const iface::TransferOptions* options = daten ? daten->getOptions() : nullptr;
    const std::string fusstext = options ? options->getFusstext() : std::string();
    // An empty footer is not written, so a value that exports already holds is left alone.
    if (!fusstext.empty())
        set(exports, exports::fusstext, fusstext);
    std::string printVersion, name, version;
    global->getStringVariable(global::nuboPrintVersion, printVersion);
    global->getStringVariable(global::pluginName, name);
    global->getStringVariable(global::pluginVersion, version);
    set(exports, exports::programmversion,
        "gedruckt mit Nubo-Print " + formatVersion(printVersion) + "/" + stripCheckPrefix(name) + " " +
            formatVersion(version));
}

// Drops the last comma-separated part and turns the rest into a dotted number: "54, 0, 2, 7" is
// cut to "54, 0, 2" and becomes "54.0.2". Text without a comma is kept whole apart from its
// blanks.
std::string BaseFixation2::formatVersion(const std::string& version) {
    const std::size_t comma = version.rfind(',');
    const std::string head = comma == std::string::npos ? version : version.substr(0, comma);
    // Replacing has to follow the cut, because the cut looks for the last comma.
    return nubo::util::replaceAll(nubo::util::replaceAll(head, ",", "."), " ", "");
}

// Removes the prefix only at the very start and only in lower case: "checkABC" gives "ABC",
// "recheckABC" stays as it is, and "check" alone gives an empty name.
std::string BaseFixation2::stripCheckPrefix(const std::string& name) {
    return name.rfind("check", 0) == 0 ? name.substr(5) : name;
}

// An empty hash leaves the variable unset, unlike the test marker, which is exported even when
// empty.
void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap* exports) {
    if (!hashcode.empty())
        set(exports, exports::hashcode, hashcode);
}

// Missing print data is an error, but a missing transmission time is only traced, and in both
// cases no variable is written.
void BaseFixation2::exportUebermittlungszeitpunkt(const Daten* daten, SimplyTypedMap* exports) {
    if (!daten) {
        logError("Steuerfall ist nicht gesetzt!");
        return;
    }
    const iface::Steuerfall* steuerfall = steuerfallOf(daten);
    const std::string zeit = steuerfall ? steuerfall->getUebermittlungszeitpunkt() : std::string();
    if (zeit.empty()) {
        trace("Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    // A time that names no full date would export a false transmission date (today's, or the year's first).
    nubo::util::NuboDate datum = printNow();
    // The digit test runs first, so the parser sees only text that starts with eight digits. If
    // either test fails, the method returns before datum, which started as the current time, can
    // be printed.
    if (!beginsWithFullDate(zeit) || !nubo::util::parseNuboDate(zeit, datum)) {
        logError("Uebermittlungszeitpunkt nicht lesbar - wird nicht gedruckt: " + zeit);
        return;
    }
    // Date and time become two separate variables. 5 January 2024, half past ten in the morning,
    // gives "05.01.2024" and "10:30:00".
    const std::string tag = datum.format("%d.%m.%Y"), uhrzeit = datum.format("%H:%M:%S");
    if (!tag.empty())
        set(exports, exports::uebermittlungsdatum, tag);
    if (!uhrzeit.empty())
        set(exports, exports::uebermittlungszeit, uhrzeit);
}

// Exports each field named in a comma-separated parameter under the common prefix plus its id.
// With the list "100,101" and the prefix "F_", field 100 goes to F_100 and field 101 to F_101.
// Without a parameter map or without the list nothing happens.
void BaseFixation2::exportFeldvariablen(FormatState* state, SimplyTypedMap* parameter,
                                        SimplyTypedMap* exports, const std::string& listName, bool optional) {
    std::string liste;
    if (!parameter || !parameter->getStringVariable(listName, liste))
        return;
    const std::string prefix = textOf(parameter, parameter::prefixFeldvariablen);
    std::vector<std::string> ids;
    PrintUtil_splitStringX(liste, ",", ids);
    // The prefix belongs to the target name only; the field itself is looked up by the bare id.
    for (const std::string& id : ids)
        exportDataField(state, id, exports, prefix + id, optional, std::string());
}

// Exports numbered debug fields, and only in print mode 3. Unlike fixate, it returns when service,
// print data or globals are missing, so debug output cannot abort a print.
void BaseFixation2::exportDebugVariablen(FormatState* state, SimplyTypedMap* exports,
                                         const std::string& name) {
    Service service;
    if (!getDataSetService(state, service))
        return;
    if (!service->getPrintDaten()) {
        logError(
            "Keine Steuerfalldaten vorhanden. Besteht eine NuboData Anbindung? Klasse nicht "
            "funktionsfaehig!");
        return;
    }
    Globals global;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global))
        return;
    int druckmodus = 0;
    global->getIntVariable(getNUBOPRINT2_CONTEXT_PRINT_MODE(), druckmodus);
    if (druckmodus != 3) {
        trace(
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< "
            "moeglich ist!");
        return;
    }
    // The fields are name.1, name.2 and so on, and the first number without a field ends the loop.
    // If .1, .2 and .4 exist, .4 is not reached.
    for (unsigned n = 1;; ++n) {
        BaseIntrusivePtr<DataField> field;
        if (!service->getDataField(name + "." + std::to_string(n), field))
            return;
        // A field of another type gives a null pointer here and therefore null data, which is
        // logged below. The loop then goes on with the next number.
        const auto* item = dynamic_cast<const DataItemDataField*>(field.get());
        BaseIntrusivePtr<AbstractDataItem> data = item ? item->getDataItem() : nullptr;
        if (!data) {
            logError(
                "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem "
                "neuen Data API benutzt werden!");
            continue;
        }
        std::string variable;
        // The item's property called name holds the name of the target variable, while the value
        // comes from the field. So each numbered field decides for itself which variable it fills.
        if (data->getProperty(name, variable))
            set(exports, variable, field->getValue());
        else
            logError("Bei Feld mit ID >" + name + "< ist die Eigenschaft >" + data->getKeyText() +
                     "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
    }
}

// Translates the numeric print mode into a key and a hint for the printout. Mode 1 gives PREVIEW
// with "*** Vorschau ***", and the live mode has a single blank as its hint rather than an empty
// text.
void BaseFixation2::exportDruckmodus(int druckmodus, SimplyTypedMap* exports) {
    struct Eintrag {
        const char* modus;
        const char* hinweis;
    };
    static const std::map<int, Eintrag> table{{0, {"UNKNOWN", "Unbekannter Druckmodus"}},
                                              {1, {"PREVIEW", "*** Vorschau ***"}},
                                              {2, {"LIVE", " "}},
                                              {3, {"DEBUG", "*** Debugversion ***"}}};
    const auto it = table.find(druckmodus);
    // A number outside the table, such as 4, does not stop the print: it is exported as UNGUELTIG
    // with its own hint.
    const Eintrag e = it != table.end() ? it->second : Eintrag{"UNGUELTIG", "Ungueltiger Druckmodus"};
    set(exports, exports::druckmodus, e.modus);
    set(exports, exports::druckmodusHinweis, e.hinweis);
    // Mode 0 is in the table but still counts as an error, as do unlisted modes. The exported hint
    // doubles as the log text.
    if (druckmodus == 0 || it == table.end())
        logError(e.hinweis);
}

// Exports the name of the tax office, or its number when no name can be found. Only print data
// that is missing or of another type leaves the variable unset.
void BaseFixation2::exportFinanzamtname(const Daten* daten, SimplyTypedMap* exports) {
    if (!daten) {
        logError("Steuerfall ist nicht gesetzt!");
        return;
    }
    const auto* block = dynamic_cast<const nubo::jux2::JUXDaten*>(daten->getNutzdatenblock());
    if (!block) {
        logError("Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const std::string& nummer = block->getEmpfaenger();
    const iface::PrintContext* context = daten->getPrintContext();
    std::string name, zusatz, drittens, viertens, fuenftens;
    // The order matters: the context is tested before it is used, and the lookup runs only for
    // receivers with the id "F". A result of 0 means found, so "Musterstadt" with the addition
    // "Nord" is exported as "Musterstadt Nord".
    if (block->getEmpfaengerId() == "F" && context &&
        context->getFinanzamt(nummer, name, zusatz, drittens, viertens, fuenftens, false) == 0) {
        set(exports, exports::finanzamtname, zusatz.empty() ? name : name + " " + zusatz);
        return;
    }
    logError("Kann Namen fuer Finanzamt mit Nr=" + nummer + " nicht ermitteln - vermerke Nummer");
    set(exports, exports::finanzamtname, nummer);
}

// The four parameters hold field ids, not names; the names are then read from the data. Without an
// id for the first person, or without a service, the method ends and exports nothing.
void BaseFixation2::exportSteuernamen(Service service, SimplyTypedMap* parameter, SimplyTypedMap* exports) {
    const std::string nachname1 = textOf(parameter, parameter::stpfl1Nachname);
    const std::string vorname1 = textOf(parameter, parameter::stpfl1Vorname);
    const std::string nachname2 = textOf(parameter, parameter::stpfl2Nachname);
    const std::string vorname2 = textOf(parameter, parameter::stpfl2Vorname);
    if ((nachname1.empty() && vorname1.empty()) || !service)
        return;
    std::string namen, wert;
    if (fieldValue(*service, nachname1, wert))
        namen += wert;
    if (fieldValue(*service, vorname1, wert))
        namen += " " + wert;
    // Trimming removes the leading blank left when only the first name exists. It also turns
    // fields holding nothing but blanks into an empty result, which leads to the fallback below.
    namen = nubo::util::trim(namen, kBlanks);
    // The second person is added only if the first has a name. "Muster", "Eva", "Muster" and "Jan"
    // give "Muster Eva und Muster Jan"; without the second surname field it is "Muster Eva und
    // Jan".
    if (!namen.empty()) {
        // Remembers whether the connecting word is already there, so that the first name adds it
        // only when the surname did not.
        bool und = false;
        if (fieldValue(*service, nachname2, wert)) {
            namen += " und " + wert;
            und = true;
        }
        if (fieldValue(*service, vorname2, wert))
            namen += (und ? " " : " und ") + wert;
        set(exports, exports::steuernamen, nubo::util::trim(namen, kBlanks));
        return;
    }
    // If the name is declared optional, an empty variable is exported without an error. Otherwise
    // the error is logged and the variable stays unset.
    if (textOf(parameter, parameter::stpflNameOptional) == werte::ja)
        set(exports, exports::steuernamen, std::string());
    else
        logError("Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >" + nachname1 + "< oder >" +
                 vorname1 + "< muss im Nutzdatensatz vorhanden sein.");
}

void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* exports) {
    set(exports, exports::unterfallart, unterfallart);
}

// The four text arguments and linie are names of parameter variables, not the texts themselves.
// signiert and lang pick one of the four, and the signature line is written for unsigned cases
// only.
void BaseFixation2::exportUnterschriftsblock(bool signiert, bool lang, const std::string& signiertLang,
                                             const std::string& signiertKurz,
                                             const std::string& unsigniertLang,
                                             const std::string& unsigniertKurz, const std::string& linie,
                                             SimplyTypedMap* parameter, SimplyTypedMap* exports) {
    if (!signiert) {
        set(exports, exports::beschreibung, textOf(parameter, lang ? unsigniertLang : unsigniertKurz));
        set(exports, exports::unterschriftlinie, textOf(parameter, linie));
        return;
    }
    const std::string text = textOf(parameter, lang ? signiertLang : signiertKurz);
    // The document type is read from exports, so it must have been put there before this call for
    // the split into sentences to be chosen.
    if (!beraterAmEnde(textOf(exports, exports::dokumenttyp))) {
        set(exports, exports::beschreibung, text);
        return;
    }
    // One sentence per variable: each up to and including the "." of a ". ", the rest last.
    std::size_t from = 0;
    // "A. B. C" becomes .1 = "A.", .2 = "B." and .3 = "C". A text without ". " lands whole in .1.
    // The variable without a number then gets "-" in place of the text.
    int i = 1;
    for (std::size_t at; (at = text.find(". ", from)) != std::string::npos; from = at + 2)
        set(exports, exports::beschreibung + "." + std::to_string(i++), text.substr(from, at + 1 - from));
    set(exports, exports::beschreibung + "." + std::to_string(i), text.substr(from));
    set(exports, exports::beschreibung, "-");
}

// Joins front part, case id, back part, an optional preview mark and the extension: "E_", "42" and
// "_x" give "E_42_x.pdf", or "E_42_x_Preview.pdf" in a preview. Null options drop the id and the
// mark but still yield a name.
void BaseFixation2::exportAusgabedateiname(const iface::TransferOptions* options, const std::string& vorne,
                                           const std::string& hinten, SimplyTypedMap* exports) {
    const iface::Steuerfall* steuerfall = options ? options->getSteuerfall() : nullptr;
    const bool preview = options && options->getPreview() != 0;
    set(exports, exports::ausgabedateiname,
        vorne + (steuerfall ? steuerfall->getKennung() : std::string()) + hinten +
            (preview ? "_Preview" : "") + ".pdf");
}

// The caller chooses the target variable through name. On a null context or a conversion result
// other than 0 it returns false and writes nothing, so the raw number does not reach the print.
bool BaseFixation2::exportSteuernummer(iface::PrintContext* context, const std::string& steuernummer,
                                       SimplyTypedMap* parameter, SimplyTypedMap* exports,
                                       const std::string& name) {
    std::string anzeige;
    if (!context || context->convertSteuernummer(steuernummer, anzeige) != 0) {
        logError("Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    set(exports, name, textOf(parameter, parameter::prefixSteuernummer) + anzeige);
    return true;
}

// Exports one sender block under the base name plus n. The entries of the four field arrays are
// completed with prefix before the lookup, and art selects which of them form the name. False
// means only that the data service was missing.
bool BaseFixation2::exportAbsender(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* exports,
                                   int n, const std::string& ueberschrift, int art, const std::string& prefix,
                                   AbsenderNamensfelder namen, AbsenderAdressfelder adresse1,
                                   AbsenderAdressfelder adresse2, AbsenderAdressfelder postfach) {
    Service service;
    if (!getDataSetService(state, service)) {
        logError("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
        return false;
    }
    const std::string telefonPrefix = textOf(parameter, parameter::absenderPrefixTelefon);
    const std::string emailPrefix = textOf(parameter, parameter::absenderPrefixEmail);
    const std::string basis = exports::absender + std::to_string(n);
    auto feld = [&](const std::string& entry, std::string& value) {
        return fieldValue(*service, prefix + entry, value);
    };
    auto wert = [&](const std::string& entry) {
        std::string value;
        feld(entry, value);
        return value;
    };
    // Brings its own leading blank, but only if the field exists, so absent parts leave no double
    // blanks behind.
    auto mitBlank = [&](const std::string& entry) {
        std::string value;
        return feld(entry, value) ? " " + value : std::string();
    };
    set(exports, basis + ".ueberschrift", ueberschrift);
    std::string name;
    // Kind 0 joins three name parts, kinds 1 and 3 take one field and kind 2 another. For a
    // different kind the block ends with its heading alone, and the result is still true.
    if (art == 0)
        name = wert(namen[0]) + " " + wert(namen[3]) + mitBlank(namen[4]);
    else if (art == 1 || art == 3)
        name = wert(namen[4]);
    else if (art == 2)
        name = wert(namen[1]);
    else
        return true;
    // Only the single-field kinds can stop here, because the fixed blank in kind 0 keeps the
    // untrimmed name from being empty.
    if (name.empty())
        return true;
    set(exports, basis + ".name", nubo::util::trim(name, kBlanks));
    std::string strasse, ort, value;
    // The first address whose key field exists wins, in the order first address, second address,
    // post box. Presence decides, not content. For the second address, "D", "12345" and "Ort" in
    // entries 6, 4 and 5 give "D 12345 Ort".
    if (feld(adresse1[4], value)) {
        strasse = wert(adresse1[0]) + mitBlank(adresse1[1]) + mitBlank(adresse1[2]);
        ort = value + mitBlank(adresse1[5]);
    } else if (feld(adresse2[4], value)) {
        strasse = wert(adresse2[0]) + mitBlank(adresse2[1]) + mitBlank(adresse2[2]);
        ort = wert(adresse2[6]) + " " + value + mitBlank(adresse2[5]);
    } else if (feld(postfach[7], value)) {
        strasse = "Postfach " + value;
        ort = wert(postfach[4]) + " " + wert(postfach[5]);
    }
    // The street is written only if there is one, while the place variable is written in any case,
    // empty if no address matched.
    if (!strasse.empty())
        set(exports, basis + ".strasseMitHausNr", nubo::util::trim(strasse, kBlanks));
    set(exports, basis + ".plzort", nubo::util::trim(ort, kBlanks));
    exportDataField(state, prefix + namen[7], exports, basis + ".telefonnr", true, telefonPrefix);
    // The entry has to be tested before prefix is added, since prefix plus an empty entry would
    // ask for a field named by the prefix alone.
    if (!namen[8].empty())
        exportDataField(state, prefix + namen[8], exports, basis + ".email", true, emailPrefix);
    return true;
}

// Variant of exportAbsender that takes complete field ids in one list, where the position gives
// each id its role. Unlike there, a sender without field 1 and field 3 gives false and leaves
// exports untouched.
bool BaseFixation2::exportAbsenderFelder(FormatState* state, SimplyTypedMap* parameter,
                                         SimplyTypedMap* exports, int n, const std::string& ueberschrift,
                                         const std::vector<std::string>& f) {
    Service service;
    if (!getDataSetService(state, service)) {
        logError("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
        return false;
    }
    // Positions count from 1, so k must not be 0. A position past the end of the list gives an
    // empty id, which fieldValue treats as a missing field; short lists are therefore allowed.
    auto id = [&](std::size_t k) { return k <= f.size() ? f[k - 1] : std::string(); };
    auto gefunden = [&](std::size_t k, std::string& value) { return fieldValue(*service, id(k), value); };
    auto wert = [&](std::size_t k) { return fieldOr(*service, id(k)); };
    std::string value;
    if (!gefunden(1, value) && !gefunden(3, value))
        return false;
    const std::string basis = exports::absender + std::to_string(n);
    std::string name = wert(1) + " " + wert(2);
    // If only field 3 is present, say "Firma", the text before trimming starts with two blanks
    // left by the missing fields 1 and 2. Trimming reduces it to "Firma".
    if (gefunden(3, value))
        name = nubo::util::trim(name + " " + value, kBlanks);
    set(exports, basis + ".name", name);
    set(exports, basis + ".ueberschrift", ueberschrift);
    std::string strasse = wert(4);
    // Only field 5 goes through the number normalisation; field 6 is appended as it stands.
    if (gefunden(5, value))
        strasse += " " + nubo::util::normalizeNumberText(value);
    if (gefunden(6, value))
        strasse += " " + value;
    std::string ort;
    // Reads into its own v, so an expression like value + plus(8) does not lose the content of
    // value.
    auto plus = [&](std::size_t k) {
        std::string v;
        return gefunden(k, v) ? " " + v : std::string();
    };
    // The first existing field of 7, 10, 14 and 11, in this order, decides how the place is put
    // together, and the later ones are then ignored.
    if (gefunden(7, value)) {
        ort = value + plus(8);
    } else if (gefunden(10, value)) {
        ort = value + plus(8) + plus(9);
    } else if (gefunden(14, value)) {
        ort = value + (gefunden(13, value) ? " " + value : plus(8));
    } else if (gefunden(11, value)) {
        // The post box replaces whatever street was built from fields 4 to 6.
        strasse = "Postfach " + value;
        ort = wert(12) + (gefunden(13, value) ? " " + value : plus(8));
    }
    if (!strasse.empty())
        set(exports, basis + ".strasseMitHausNr", strasse);
    set(exports, basis + ".plzort", ort);
    exportDataField(state, id(15), exports, basis + ".telefonnr", true,
                    textOf(parameter, parameter::absenderPrefixTelefon));
    if (!id(16).empty())
        exportDataField(state, id(16), exports, basis + ".email", true,
                        textOf(parameter, parameter::absenderPrefixEmail));
    return true;
}

// Short form in which each part comes from a single field whose id is passed in. Missing name,
// street or place fields are exported as empty variables, so the block has these entries in any
// case once the service is there.
bool BaseFixation2::exportAbsenderKurz(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* exports,
                                       int n, const std::string& ueberschrift, const std::string& vorname,
                                       const std::string& nachname, const std::string& strasse,
                                       const std::string& ort, const std::string& telefon,
                                       const std::string& email) {
    Service service;
    if (!getDataSetService(state, service)) {
        logError("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
        return false;
    }
    const std::string basis = exports::absender + std::to_string(n);
    // Both parts are kept apart so that the joining blank is added only when neither is empty.
    std::string teil1 = fieldOr(*service, vorname), teil2 = fieldOr(*service, nachname);
    set(exports, basis + ".ueberschrift", ueberschrift);
    set(exports, basis + ".name", teil1.empty() || teil2.empty() ? teil1 + teil2 : teil1 + " " + teil2);
    set(exports, basis + ".strasseMitHausNr", fieldOr(*service, strasse));
    set(exports, basis + ".plzort", fieldOr(*service, ort));
    std::string value;
    // An empty number is skipped, otherwise the prefix would be printed with nothing behind it.
    // The mail address below follows the same rule.
    if (fieldValue(*service, telefon, value) && !value.empty())
        set(exports, basis + ".telefonnr", textOf(parameter, parameter::absenderPrefixTelefon) + value);
    if (fieldValue(*service, email, value) && !value.empty())
        set(exports, basis + ".email", textOf(parameter, parameter::absenderPrefixEmail) + value);
    return true;
}

// Puts the period in words before the year: code "41" with "2024" gives "1. Kalendervierteljahr
// 2024", and an empty code gives "Kalenderjahr 2024".
bool BaseFixation2::exportVeranlagungszeitraum(SimplyTypedMap* exports, const std::string& name,
                                               const std::string& jahr, const std::string& code) {
    static const std::map<int, std::string> zeitraeume{{1, "Januar"},
                                                       {2, "Februar"},
                                                       {3, "März"},
                                                       {4, "April"},
                                                       {5, "Mai"},
                                                       {6, "Juni"},
                                                       {7, "Juli"},
                                                       {8, "August"},
                                                       {9, "September"},
                                                       {10, "Oktober"},
                                                       {11, "November"},
                                                       {12, "Dezember"},
                                                       {19, "Kalenderjahr"},
                                                       {41, "1. Kalendervierteljahr"},
                                                       {42, "2. Kalendervierteljahr"},
                                                       {43, "3. Kalendervierteljahr"},
                                                       {44, "4. Kalendervierteljahr"}};
    std::string label = "Kalenderjahr";
    if (!code.empty()) {
        const auto it = zeitraeume.find(nubo::util::fromString<int>(code));
        if (it != zeitraeume.end()) {
            label = it->second;
        } else {
            // A code outside the table, such as 13, is logged and loses its label, but the year is
            // still exported and the result stays true.
            label.clear();
            logError("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: " + code + " - wird ignoriert");
        }
    }
    set(exports, name, label + " " + jahr);
    return true;
}

}  // namespace nubo::print2::businesslogic
