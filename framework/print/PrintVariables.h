#pragma once

// The print variables that the print classes and the embedded print templates share: the value sets and every
// name, once. Where each lives: global variables (scope 1 of the print state), the export map of a fixation,
// local variables of the element being rendered (scope 2), template parameters and block contexts.

#include <string>

namespace nubo::print2 {

// "export.dokument.typ".
enum class Dokumenttyp {
    Keiner,    // suppressed by the transfer options: the empty text
    FZD,       // an adviser took part
    FZDoMStB,  // signed without adviser
    KE,
    KEeU,  // change notice without adviser
};

// The print mode in the global variable named by getNUBOPRINT2_CONTEXT_PRINT_MODE.
enum class Druckmodus : int {
    Unbekannt = 0,
    Vorschau = 1,
    Live = 2,
    Debug = 3,
};

// "export.nuboprint.betriebsmodus".
enum class Betriebsmodus {
    Client,
    Server,
    Unbekannt,
};

const std::string& text(Dokumenttyp typ);
const std::string& text(Betriebsmodus modus);
// The document type of a text; false for a text outside the set.
bool parseDokumenttyp(const std::string& text, Dokumenttyp& typ);
// "FZD", "FZDoMStB" and "KEeU" print the adviser data at the end of the document (names ending ".ende").
bool beraterAmEnde(const std::string& dokumenttyp);

namespace werte {
inline const std::string ja = "ja";
inline const std::string nein = "nein";
inline const std::string client = "client";
inline const std::string server = "server";
inline const std::string unbekannt = "unbekannt";
// The plug-in version published for the printout.
inline const std::string pluginVersion = "43, 2, 4, 0";
}  // namespace werte

// Global variables.
namespace global {
inline const std::string pluginName = "nubo.print.PluginName";
inline const std::string pluginVersion = "nubo.print.PluginVersion";
inline const std::string nuboPrintVersion = "nubo.print.nuboPrintVersion";
inline const std::string nuboBetriebsmodus = "nubo.betriebsmodus";  // "1" server, "2" client
inline const std::string betriebsmodus = "export.nuboprint.betriebsmodus";
inline const std::string istSigniert = "export.steuerfall.istSigniert";
inline const std::string mivoMarkierung = "k_mivo_markierung";
inline const std::string trueDrucktext = "k_true_drucktext";  // with the placeholder "${wert}"
inline const std::string falseDrucktext = "k_false_drucktext";
inline const std::string trueKennzahltext = "k_true_kennzahltext";
inline const std::string falseKennzahltext = "k_false_kennzahltext";
inline const std::string abstandErstesFeld = "layout.pdf.zeilenabstand.erstesFeldImBlock";
inline const std::string platzhalterWert = "${wert}";
}  // namespace global

// The export map of the fixations.
namespace exports {
inline const std::string testmerker = "datensatz.testmerker";
inline const std::string istTestfall = "export.steuerfall.istTestfall";
inline const std::string fusstext = "export.meta.fusstext";
inline const std::string programmversion = "export.meta.programmversion";
inline const std::string hashcode = "export.hashcode";
inline const std::string uebermittlungsdatum = "export.meta.datenuebermittlung.datum";
inline const std::string uebermittlungszeit = "export.meta.datenuebermittlung.zeit";
inline const std::string druckmodus = "export.druckmodus";
inline const std::string druckmodusHinweis = "export.druckmodus.hinweis";
inline const std::string copyright = "export.meta.copyright";
inline const std::string finanzamtname = "export.meta.finanzamtname";
inline const std::string steuernamen = "export.steuernamen";
inline const std::string unterfallart = "export.meta.unterfallart";
inline const std::string beschreibung = "export.block103031.beschreibung";  // numbered: + "." + i
inline const std::string beschreibungZusatz = "export.block103031.beschreibung.zusatz";
inline const std::string unterschriftlinie = "export.block1030.unterschriftlinie";
inline const std::string ausgabedateiname = "nuboprint.output.filename";
inline const std::string absender = "export.absender.";  // + n + ".ueberschrift", ".name", ...
inline const std::string ausfertigungsdatum = "export.meta.ausfertigungsdatum";
inline const std::string stnrSeite1 = "steuernummer_oder_ordnungsbegriff_seite1";
inline const std::string stnrSeite1Sb = "steuernummer_oder_ordnungsbegriff_seite1_sb";
inline const std::string stnrSeite2ff = "steuernummer_oder_ordnungsbegriff_seite2ff";
inline const std::string telenummer = "export.meta.telenummer";
inline const std::string vorgang = "export.meta.vorgang";
inline const std::string veranlagungszeitraum = "export.meta.veranlagungszeitraum";
inline const std::string veranlagungszeitraumKurz = "export.meta.veranlagungszeitraum.kurzform";
inline const std::string mitwirkungTelefon = "export.mitwirkung.aufbereiteteTelefonNr";
inline const std::string mitwirkungNachname = "export.mitwirkung.nachname";
inline const std::string mitwirkungVorname = "export.mitwirkung.vorname";
inline const std::string mitwirkungStrasse = "export.mitwirkung.strasse";
inline const std::string mitwirkungOrt = "export.mitwirkung.ort";
inline const std::string mitwirkungFreitext = "export.mitwirkung.freitext";
inline const std::string mitwirkungMandantennummer = "export.mitwirkung.mandantennummer";
inline const std::string mitwirkungBearbeiterk = "export.mitwirkung.bearbeiterk";
inline const std::string mitwirkungBerater = "export.mitwirkung.berater";
inline const std::string mitwirkungEnde = "export.mitwirkung.ende";
inline const std::string endung = ".ende";  // the adviser variables at the end of the document
inline const std::string dokumenttyp = "export.dokument.typ";
inline const std::string steuernummer = "export.steuernummer";
}  // namespace exports

// Local variables of the element being rendered.
namespace lokal {
inline const std::string platzDavor = "haru.platzDavor";
inline const std::string abstandVorErstemFeld = "setzeAbstandVorErstemFeld";  // int
inline const std::string vordrucknr = "vordrucknr";
inline const std::string vordruckName = "vordruck.name";
inline const std::string aktuellerUsb = "untersachbereich.aktuellerUSB";
inline const std::string aktuellerMzi = "mzibereich.aktuellerMZI";
inline const std::string sachbereichsschluessel = "99";  // the value of the SBKEY variable
inline const std::string feldKennung = "feld.kennung";
inline const std::string feldKennzahl = "feld.kennzahl";
inline const std::string feldKennzahlIgnoriert = "feld.kennzahlIgnoriert";
inline const std::string feldLfdnrVordruck = "feld.lfdnrvordruck";
inline const std::string feldMzi = "feld.mzi";
inline const std::string feldSachbereich = "feld.sachbereich";
inline const std::string feldSonderdruck = "feld.sonderdruck";
inline const std::string feldUntersachbereich = "feld.untersachbereich";
inline const std::string feldWert = "feld.wert";
inline const std::string feldWertLaenge = "feld.wert.laenge";
inline const std::string feldFormat = "feld.format";
inline const std::string feldNachkommastellen = "feld.anzahlNachkommastellen";
inline const std::string feldIndex = "feld.index.";  // + level
inline const std::string nichtExportiert = "wird.nicht.exportiert";
inline const std::string jaWert = "jaWert";
inline const std::string oberflaechenwertDrucken = "oberflaechenwertDrucken";
inline const std::string hatHilfsspalte = "mehrfachangabe.hat.hilfsspalte";
}  // namespace lokal

// Parameters of components, conditions and fixations.
namespace parameter {
inline const std::string benutzeKomponenten = "benutzeKomponenten";
inline const std::string exportModus = "exportModus";
inline const std::string mapping = "MAPPING";
inline const std::string negiert = "negiert";
inline const std::string feldids = "feldvariablen.feldids";
inline const std::string feldidsOptional = "feldvariablen.feldids.optional";
inline const std::string prefixFeldvariablen = "prefix.feldvariablen";
inline const std::string stpfl1Nachname = "feldid.stpfl1.nachname";
inline const std::string stpfl1Vorname = "feldid.stpfl1.vorname";
inline const std::string stpfl2Nachname = "feldid.stpfl2.nachname";
inline const std::string stpfl2Vorname = "feldid.stpfl2.vorname";
inline const std::string stpflNameOptional = "stpfl.name.optional";
inline const std::string text1031Lang = "1031_lang";
inline const std::string text1031Kurz = "1031_kurz";
inline const std::string text1030Lang = "1030_lang";
inline const std::string text1030Kurz = "1030_kurz";
inline const std::string unterschriftlinie1030 = "1030_unterschriftlinie";
inline const std::string prefixSteuernummer = "prefix.steuernummer";
inline const std::string prefixOrdnungsbegriff = "prefix.ordnungsbegriff";
inline const std::string ordnungsbegriffText = "ordnungsbegriff.text.stb_erste_seite_druck";
inline const std::string telefonFeldid = "mitwirkung.telefon.feldid";
inline const std::string telefonPrefix = "mitwirkung.telefon.prefixWennNumerisch";
inline const std::string berater = "mitwirkung.berater";
inline const std::string beschreibungZusatz = "block103031_beschreibung_zusatz";
inline const std::string absenderPrefixTelefon = "absender.prefix.telefonnr";
inline const std::string absenderPrefixEmail = "absender.prefix.email";
}  // namespace parameter

// Variables of a block context.
namespace kontext {
inline const std::string blockText = "block.text";
inline const std::string kontext = "kontext";
inline const std::string vordrucknr = "vordrucknr";
inline const std::string aktuellerUsb = "untersachbereich.aktuellerUSB";
}  // namespace kontext

// Data fields read by id through the data-set service.
namespace felder {
inline const std::string langtext = "0100076";
inline const std::string debugVariable = "NuboPrintDebugVariable";  // + "." + n
}  // namespace felder

}  // namespace nubo::print2
