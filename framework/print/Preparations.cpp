/*
 * Fills the export variables of a print run from the print data of the case and the parameters of
 * the page description. The general preparation checks the data block, leaves the common exports
 * to BaseFixation2 and adds number, period, telephone and file name. The value form preparation
 * first derives document type and adviser data from a table per form and then runs the general
 * one, which reads the document type back from the same export map. The change notice has its own
 * path and reads its values directly from the data. A preparation that stops early leaves the
 * exports written so far in place.
 */
#include "print/Preparations.h"

#include "nuboapi/IPrintDaten.h"
#include "nuboapi/PrintContext.h"
#include "nuboapi/Steuerfall.h"
#include "nuboapi/TransferOptions.h"
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "print/BaseFixation2.h"
#include "print/PrintClock.h"
#include "print/PrintLog.h"
#include "print/PrintVariables.h"
#include "print2/DataSetServiceNuboDataImpl.h"
#include "util/GermanNumberText.h"
#include "util/StringUtils.h"

#include <memory>
#include <stdexcept>

namespace nubo::print2 {

// Weak symbol: a plug-in that defines the same function normally replaces it at link time, and
// this definition serves where none does. A replacement must return a valid C string, never null.
__attribute__((weak)) const char* printPluginName() { return ""; }

namespace {

namespace iface = nubo::plugin2::iface;
using businesslogic::BaseFixation2;
using businesslogic::textOf;

const std::string kKeineSteuerfalldaten =
    "Keine Steuerfalldaten vorhanden. Besteht eine NuboData Anbindung? Klasse nicht funktionsfaehig!";

// A gap anywhere in the chain of print data, options and Steuerfall counts as not signed.
bool signiert(const iface::IPrintDaten* daten) {
    const iface::TransferOptions* options = daten ? daten->getOptions() : nullptr;
    const iface::Steuerfall* steuerfall = options ? options->getSteuerfall() : nullptr;
    return steuerfall && steuerfall->isSigniert();
}

// A null map is ignored, so the export code below can call this without checking its target.
void set(SimplyTypedMap* map, const std::string& name, const std::string& value) {
    if (map)
        map->setStringVariable(name, value);
}

// The value of the first occurrence of a path (index 1 on every level).
std::string firstValue(const iface::IPrintDaten& daten, const std::string& path) {
    return daten.getWert(nubo::jux2::JUXIdentifier(path, true));
}

// Plug-in name and version, published for the version line; without global variables nothing is set.
void publishPlugin(FormatFixationExternalClass& fixation, FormatState* state) {
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!fixation.getVariables(state, FormatState::SCOPE_GLOBAL, global))
        return;
    global->setStringVariable(global::pluginName, printPluginName());
    global->setStringVariable(global::pluginVersion, werte::pluginVersion);
}

}  // namespace

void ErklVorbereitung::complete() {}

// False leaves wert unchanged and means that the service or the field was not found; a field that
// exists with an empty value gives true.
bool ErklVorbereitung::readFeldwert(FormatState* state, const std::string& feldId, std::string& wert) const {
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    BaseIntrusivePtr<DataField> field;
    if (!getDataSetService(state, service) || !service->getDataField(feldId, field))
        return false;
    wert = field->getValue();
    return true;
}

// exports is input as well as output: the transmission date and the document type are read back
// from it, so a caller that supplies them must set them before this call.
void ErklVorbereitung::fixate(FormatState* state, std::vector<std::string> exportVariablen,
                              SimplyTypedMap* parameter, SimplyTypedMap* exports) {
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    if (!getDataSetService(state, service))
        return;
    iface::IPrintDaten* daten = service->getPrintDaten();
    if (!daten) {
        logError(kKeineSteuerfalldaten);
        return;
    }
    // The cast gives null both for a null block and for a block of another type. Either way the
    // method ends before the first export is written.
    const auto* block = dynamic_cast<const nubo::jux2::JUXErklDaten*>(daten->getNutzdatenblock());
    if (!block) {
        logError("Steuerfalldaten liegen in einem unbekannten Format vor");
        return;
    }
    BaseFixation2 base;
    base.fixate(state, exportVariablen, parameter, exports);
    base.exportFinanzamtname(daten, exports);
    base.exportSteuernamen(service, parameter, exports);
    base.exportUnterfallart(block->getUnterfallart(), exports);
    // A transmission date already in the map becomes the issue date; the local clock is only the
    // fallback, written as day, month and four-digit year with points.
    std::string datum = textOf(exports, exports::uebermittlungsdatum);
    if (datum.empty()) {
        nubo::jux2::logLine(2, "Lokale Rechnerzeit ermitteln.");
        datum = printNow().format("%d.%m.%Y");
    }
    set(exports, exports::ausfertigungsdatum, datum);
    std::string langtext;
    // The block's own entry is tested first and accepts "ja" or "1"; the field is read only if
    // that fails, and it counts with "1" alone.
    const bool lang = block->getBescheid() == "ja" || block->getBescheid() == "1" ||
                      (readFeldwert(state, felder::langtext, langtext) && langtext == "1");
    base.exportUnterschriftsblock(signiert(daten), lang, parameter::text1031Lang, parameter::text1031Kurz,
                                  parameter::text1030Lang, parameter::text1030Kurz,
                                  parameter::unterschriftlinie1030, parameter, exports);
    // The result can be ignored: false is returned only for a block of the wrong type, which was
    // ruled out above.
    exportSteuernummerOderOrdnungsbegriff(service, daten, parameter, exports);
    set(exports, exports::telenummer, block->getTeleNummer());
    set(exports, exports::vorgang, block->getVorgang());
    exportZeitraum(block->getZeitraum(), exports);
    exportMitwirkungTelefon(service, parameter, exports);
    set(exports, exports::copyright, block->getCopyright());
    exportDateiname(daten->getOptions(), *block, exports);
}

// Chooses the number line by the block's kind: "S" for a tax number, "O" for an Ordnungsbegriff,
// "A" for a file number. A kind that succeeds sets the variables for page 1 and for the following
// pages together.
bool ErklVorbereitung::exportSteuernummerOderOrdnungsbegriff(
    const BaseIntrusivePtr<DataSetServiceNuboDataImpl>&, iface::IPrintDaten* daten, SimplyTypedMap* parameter,
    SimplyTypedMap* exports) {
    const auto* block =
        daten ? dynamic_cast<const nubo::jux2::JUXErklDaten*>(daten->getNutzdatenblock()) : nullptr;
    if (!block) {
        logError("Steuerfalldaten liegen in einem unbekannten Format vor");
        return false;
    }
    const std::string art = block->getOrdNrArt(), stnr = block->getStNr();
    const iface::PrintContext* context = daten->getPrintContext();
    auto all = [&](const std::string& seite1, const std::string& sb, const std::string& seite2ff) {
        set(exports, exports::stnrSeite1, seite1);
        set(exports, exports::stnrSeite1Sb, sb);
        set(exports, exports::stnrSeite2ff, seite2ff);
    };
    if (art == "S") {
        std::string n;
        // Without a print context n stays empty and the line consists of the prefix alone.
        if (context)
            context->convertSteuernummer(stnr, n);
        // Only the converted number is trimmed, so a blank at the end of the prefix survives as
        // separator.
        const std::string line =
            textOf(parameter, parameter::prefixSteuernummer) + nubo::util::trim(n, " \t\r\n");
        all(line, line, line);
    } else if (art == "O") {
        const std::string q = textOf(parameter, parameter::prefixOrdnungsbegriff);
        const std::string t = textOf(parameter, parameter::ordnungsbegriffText);
        // Page 1 prefers the parameter's text, while the following pages show the number itself.
        // With prefix "OB ", text "siehe Anlage" and number 4711, page 1 gets "OB siehe Anlage"
        // and the others "OB 4711". The middle variable gets a single blank, not an empty text.
        all(q + (t.empty() ? stnr : t), " ", q + stnr);
    } else if (art == "A") {
        std::string c;
        // The file number comes from the data path, not from the block's StNr. A result other than
        // 0 means the conversion failed; then none of the three variables is set.
        if (!context || context->convertToBescheidEWAz(firstValue(*daten, "/Vorsatz/Aktenzeichen"), c) != 0) {
            logError("convertToBescheidEWAz: ");
        } else {
            all("Aktenzeichen: " + c, "Aktenzeichen: " + c, "Aktenzeichen: " + c);
        }
    } else {
        logError("Weder Steuernummer oder Einheitswert-Aktenzeichen noch Ordnungsbegriff sind verfuegbar!");
    }
    // True also when no line could be exported; only an unusable data block gives false.
    return true;
}

void ErklVorbereitung::exportZeitraum(const std::string& zeitraum, SimplyTypedMap* exports) {
    set(exports, exports::veranlagungszeitraum, zeitraum);
    // The short form is the third and fourth character: "2022" gives "22", and a text of exactly
    // two characters gives an empty one. The full period has already been exported when this
    // throws.
    if (zeitraum.size() < 2)
        throw std::out_of_range("invalid string position");
    set(exports, exports::veranlagungszeitraumKurz, zeitraum.substr(2, 2));
}

// Exports the telephone number of the field named by a parameter. The document type must already
// be in exports, because it decides the name of the target variable.
void ErklVorbereitung::exportMitwirkungTelefon(const BaseIntrusivePtr<DataSetServiceNuboDataImpl>& service,
                                               SimplyTypedMap* parameter, SimplyTypedMap* exports) {
    std::string id;
    BaseIntrusivePtr<DataField> field;
    // The order of the tests matters: the parameter lookup fills id, which the field lookup at the
    // end then uses.
    if (!parameter || !parameter->getStringVariable(parameter::telefonFeldid, id) || !service ||
        !service->getDataField(id, field)) {
        logIfEnabled(1, [&] {
            return "Daten für das Feld " + id +
                   " (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.";
        });
        return;
    }
    const std::string prefix = textOf(parameter, parameter::telefonPrefix);
    // If the adviser's data go at the end for this document type, the variable name gets the same
    // suffix that the value form preparation appends to its adviser variables.
    const std::string ziel = beraterAmEnde(textOf(exports, exports::dokumenttyp))
                                 ? exports::mitwirkungTelefon + exports::endung
                                 : exports::mitwirkungTelefon;
    // The prefix goes only before a plain integer: prefix "0" and value "301234" give "0301234",
    // while "030/1234" is exported as entered.
    const std::string& wert = field->getValue();
    set(exports, ziel, !prefix.empty() && nubo::util::isInteger(wert) ? prefix + wert : wert);
}

void ErklVorbereitung::exportDateiname(const iface::TransferOptions* options,
                                       const nubo::jux2::JUXErklDaten& block, SimplyTypedMap* exports) {
    // Joins the number and the identifications with underscores and skips empty ones together with
    // their underscore: "123", "A" and "B" give "123_A_B", without "A" it is "123_B".
    std::string name = block.getStNr();
    if (!block.getID().empty())
        name += "_" + block.getID();
    if (!block.getIDEhefrau().empty())
        name += "_" + block.getIDEhefrau();
    BaseFixation2().exportAusgabedateiname(options, block.getZeitraum(), name, exports);
}

// Exports and returns the document type. Without print data the result is empty and no variable is
// written.
std::string ErklVorbereitung::exportDokumenttyp(FormatState*, const std::string& beraterFeld,
                                                int veranlagungszeitraum,
                                                const BaseIntrusivePtr<DataSetServiceNuboDataImpl>& service,
                                                SimplyTypedMap* parameter, SimplyTypedMap* exports) {
    iface::IPrintDaten* daten = service ? service->getPrintDaten() : nullptr;
    std::string typ;
    if (!daten)
        return typ;
    std::string pfad;
    std::shared_ptr<iface::IPrintDatenIterator> it;
    // Resolves the field name to a path, then to an occurrence, then compares its value. A failure
    // at any step means no adviser, as does a value other than "1".
    const bool berater =
        daten->findPfadName(beraterFeld, pfad) && daten->findIterator(pfad, it) && it && it->getWert() == "1";
    if (berater)
        set(exports, exports::mitwirkungBerater, textOf(parameter, parameter::berater));
    // For earlier years the type is exported as empty text and the additional description is not
    // touched.
    if (veranlagungszeitraum >= 2017) {
        const iface::TransferOptions* options = daten->getOptions();
        // Suppression comes before adviser and signature: the type stays empty, but the
        // description below is still exported.
        if (options && options->isDokumenttypUnterdrueckt()) {
        } else if (berater) {
            // The adviser is tested before the signature, so a signed case with an adviser gets
            // "FZD". The print option is set for this type and for "FZDoMStB", and left alone for
            // "KE".
            typ = "FZD";
            daten->setPrintOption(true);
        } else if (signiert(daten)) {
            typ = "FZDoMStB";
            daten->setPrintOption(true);
        } else {
            typ = "KE";
        }
        set(exports, exports::beschreibungZusatz,
            berater ? std::string() : textOf(parameter, parameter::beschreibungZusatz));
    }
    set(exports, exports::dokumenttyp, typ);
    return typ;
}

}  // namespace nubo::print2

namespace nubo::grundsteuer {

namespace iface = nubo::plugin2::iface;
namespace p2 = nubo::print2;
using p2::BaseIntrusivePtr;

namespace {

// Entry i receives the value of the form's felder[i], so the order here and in the tables below
// must change together. The null entry at index 4 stands for the variable that each form names
// itself.
const char* const kAdviserVariables[7] = {"export.mitwirkung.nachname",
                                          "export.mitwirkung.vorname",
                                          "export.mitwirkung.strasse",
                                          "export.mitwirkung.ort",
                                          nullptr,
                                          "export.mitwirkung.mandantennummer",
                                          "export.mitwirkung.bearbeiterk"};

using p2::set;
using p2::signiert;

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. Its parts are the adviser field, the seven fields in the order of kAdviserVariables, and
// the variable for index 4; here that sends E7416601 to the free text.
const ValueFormPreparation& grundsteuerwertPreparation() {
    static const ValueFormPreparation data{
        "/GW1/Unterschrift/Mitwirkung/E7415801",
        {"/GW1/Unterschrift/Mitwirkung/E7415901", "/GW1/Unterschrift/Mitwirkung/E7416001",
         "/GW1/Unterschrift/Mitwirkung/E7416101", "/GW1/Unterschrift/Mitwirkung/E7416201",
         "/GW1/Unterschrift/Mitwirkung/E7416601", "/GW1/Unterschrift/Mitwirkung/E7416501",
         "/GW1/Unterschrift/Mitwirkung/E7416401"},
        "export.mitwirkung.freitext"};
    return data;
}

// The fields follow the order of the target variables, not that of their numbers: E7411902
// supplies nachname and E7411901 vorname.
const ValueFormPreparation& grundsteuerBWPreparation() {
    static const ValueFormPreparation data{
        "/GW1/Mitwirkung/E7415801",
        {"/GW1/Mitwirkung/E7411902", "/GW1/Mitwirkung/E7411901", "/GW1/Mitwirkung/E7412101",
         "/GW1/Mitwirkung/E7416201", "/GW1/Mitwirkung/E7416301", "/GW1/Mitwirkung/E7416501",
         "/GW1/Mitwirkung/E7416401"},
        "export.mitwirkung.aufbereiteteTelefonNr"};
    return data;
}

// The adviser field lies directly under Unterschrift here, while the seven data fields lie one
// level deeper under Mitwirkung.
const ValueFormPreparation& grundsteuerHEPreparation() {
    static const ValueFormPreparation data{
        "/GW1/Unterschrift/E7415801",
        {"/GW1/Unterschrift/Mitwirkung/E7415901", "/GW1/Unterschrift/Mitwirkung/E7416001",
         "/GW1/Unterschrift/Mitwirkung/E7416101", "/GW1/Unterschrift/Mitwirkung/E7416201",
         "/GW1/Unterschrift/Mitwirkung/E7416301", "/GW1/Unterschrift/Mitwirkung/E7416601",
         "/GW1/Unterschrift/Mitwirkung/E7416401"},
        "export.mitwirkung.aufbereiteteTelefonNr"};
    return data;
}

// The null adviser field switches the adviser logic off: fixate can then only arrive at "KE", or
// at an empty type when the type is suppressed.
const ValueFormPreparation& grundsteuerLandPreparation() {
    static const ValueFormPreparation data{
        nullptr,
        {"/GW1/Unterschrift/E7415901", "/GW1/Unterschrift/E7416001", "/GW1/Unterschrift/E7416101",
         "/GW1/Unterschrift/E7416201", "/GW1/Unterschrift/E7412301", "/GW1/Unterschrift/E7416501",
         "/GW1/Unterschrift/E7416401"},
        "export.mitwirkung.aufbereiteteTelefonNr"};
    return data;
}

void ValueFormVorbereitung::complete() {}

// Works in two stages: document type, adviser data and description first, then the general
// preparation on the same export map.
void ValueFormVorbereitung::fixate(p2::FormatState* state, std::vector<std::string> exportVariablen,
                                   p2::SimplyTypedMap* parameter, p2::SimplyTypedMap* exports) {
    BaseIntrusivePtr<p2::DataSetServiceNuboDataImpl> service;
    if (!getDataSetService(state, service))
        return;
    // Done before the data check, so plug-in name and version are published even if the print data
    // turn out unusable.
    p2::publishPlugin(*this, state);
    iface::IPrintDaten* daten = service->getPrintDaten();
    if (!daten || !dynamic_cast<const nubo::jux2::JUXErklDaten*>(daten->getNutzdatenblock())) {
        p2::logError("Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    p2::ErklVorbereitung erkl;
    const bool mitBerater = data_.beraterFeld != nullptr;
    bool berater = false;
    if (mitBerater) {
        std::shared_ptr<iface::IPrintDatenIterator> it;
        // The table holds complete paths, so no name has to be resolved first, unlike in
        // exportDokumenttyp.
        berater = daten->findIterator(data_.beraterFeld, it) && it && it->getWert() == "1";
        if (berater)
            set(exports, p2::exports::mitwirkungBerater,
                p2::businesslogic::textOf(parameter, p2::parameter::berater));
    }
    std::string typ;
    const iface::TransferOptions* options = daten->getOptions();
    // The empty branch is deliberate control flow: with suppression neither a type nor the print
    // option is set, whatever adviser and signature say.
    if (options && options->isDokumenttypUnterdrueckt()) {
    } else if (berater) {
        typ = "FZD";
        daten->setPrintOption(true);
    } else if (mitBerater && signiert(daten)) {
        // A signature changes the type only on forms that have an adviser field; without one, a
        // signed case still becomes "KE".
        typ = "FZDoMStB";
        daten->setPrintOption(true);
    } else {
        typ = "KE";
    }
    if (mitBerater)
        set(exports, p2::exports::beschreibungZusatz,
            berater ? std::string()
                    : p2::businesslogic::textOf(parameter, p2::parameter::beschreibungZusatz));
    set(exports, p2::exports::dokumenttyp, typ);
    const bool amEnde = p2::beraterAmEnde(typ);
    bool exportiert = false;
    for (int i = 0; i < 7; ++i) {
        // Index 4 is the only null entry and takes the form's own variable name.
        const std::string variable = kAdviserVariables[i] ? kAdviserVariables[i] : data_.fuenfteVariable;
        // The call must stay to the left of the "or": with exportiert first, the fields after the
        // first successful one would no longer be exported.
        exportiert =
            exportDataField(state, data_.felder[i], exports,
                            amEnde ? variable + p2::exports::endung : variable, true, std::string()) ||
            exportiert;
    }
    // With the data at the end, "FZD" sets the mark even if all seven fields are empty; another
    // type needs at least one successful export.
    if (amEnde && (typ == "FZD" || exportiert))
        set(exports, p2::exports::mitwirkungEnde, p2::werte::ja);
    set(exports, p2::exports::steuernamen, std::string());
    // Together with the branch above, this ensures that the description variable is set for each
    // form, with empty text where there is no adviser field.
    if (!mitBerater)
        set(exports, p2::exports::beschreibungZusatz, std::string());
    // Has to come after the document type is exported, since the telephone export in there reads
    // it to choose its variable name.
    erkl.fixate(state, exportVariablen, parameter, exports);
}

void GrundsteuerAendAZVorbereitung::complete() {}

// Does not require a JUXErklDaten block: number, file number and adviser are read by path from the
// print data.
void GrundsteuerAendAZVorbereitung::fixate(p2::FormatState* state, std::vector<std::string> exportVariablen,
                                           p2::SimplyTypedMap* parameter, p2::SimplyTypedMap* exports) {
    BaseIntrusivePtr<p2::DataSetServiceNuboDataImpl> service;
    if (!getDataSetService(state, service))
        return;
    iface::IPrintDaten* daten = service->getPrintDaten();
    if (!daten) {
        p2::logError(
            "Keine Steuerfalldaten vorhanden. Besteht eine NuboData Anbindung? Klasse nicht "
            "funktionsfaehig!");
        return;
    }
    p2::publishPlugin(*this, state);
    p2::businesslogic::BaseFixation2 base;
    base.fixate(state, exportVariablen, parameter, exports);
    base.exportFinanzamtname(daten, exports);
    // A fixed name, as no declaration block is consulted here that could supply one.
    base.exportUnterfallart("GrundsteuerAendAZ", exports);
    const iface::PrintContext* context = daten->getPrintContext();
    std::string zeile;
    // The tax number takes precedence; the file number is read only when this one is empty.
    const std::string stnr = daten->getWert(nubo::jux2::JUXIdentifier("/Aenderungsanzeige/StNr", true));
    if (!stnr.empty()) {
        std::string anzeige;
        // A failed conversion ends the preparation. The base exports above remain, but number
        // line, document type and Steuernamen are not set.
        if (!context || context->convertSteuernummer(stnr, anzeige) != 0) {
            p2::logError("Die Steuernummer laesst sich nicht in das laenderspezifische Format konvertieren");
            return;
        }
        zeile = "Steuernummer " + anzeige;
    } else {
        const std::string az =
            daten->getWert(nubo::jux2::JUXIdentifier("/Aenderungsanzeige/Aktenzeichen", true));
        if (!az.empty()) {
            std::string anzeige;
            // A file number that cannot be converted ends the preparation in the same way as a tax
            // number.
            if (!context || context->convertToBescheidEWAz(az, anzeige) != 0) {
                p2::logError(
                    "Das Aktenzeichen laesst sich nicht in das laenderspezifische Format konvertieren");
                return;
            }
            zeile = "Aktenzeichen " + anzeige;
        }
    }
    // If the notice has neither number, the variable is not set and the preparation goes on
    // without an error.
    if (!zeile.empty())
        set(exports, p2::exports::steuernummer, zeile);
    const std::string name =
        daten->getWert(nubo::jux2::JUXIdentifier("/Aenderungsanzeige/Unterschrift/Mitwirkung/Name", true));
    // The type depends on the adviser entries alone: no name gives "KEeU", a name with "X" under
    // Steuerberatung gives "FZD", and a name with any other value there gives "FZDoMStB".
    // Signature and type suppression are not consulted in this method.
    std::string typ = "KEeU";
    if (!name.empty())
        typ = daten->getWert(nubo::jux2::JUXIdentifier(
                  "/Aenderungsanzeige/Unterschrift/Mitwirkung/Steuerberatung", true)) == "X"
                  ? "FZD"
                  : "FZDoMStB";
    set(exports, p2::exports::dokumenttyp, typ);
    set(exports, p2::exports::steuernamen, std::string());
}

}  // namespace nubo::grundsteuer
