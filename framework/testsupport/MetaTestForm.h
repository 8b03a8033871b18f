/*
 * Provides constant tables and a Form that wires them into a working meta object. Form packs the
 * CSV text into an embedded table, puts a cache on top of it and gives the cache, the header, the
 * fields and the containers to MetaDatenartVZApp; its constructor then adds the XML reader and the
 * character ranges. Most tables are plain arrays ended by a null or empty entry, and rows refer to
 * each other by path, name or pointer, so related rows must be changed together.
 */
#pragma once

// A small hand-written form in the layout of the generated meta tables: header, groups (repeated and keyed),
// text and enumeration fields, a table-backed enumeration over an embedded table, the 16 allowed-character
// ranges.

#include "rules/meta/GeneratedMetaTables.h"
#include "rules/meta/MetaDataValidierungIntern.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/TableCache.h"
#include "rules/payload/JXMLReader.h"
#include "rules/runtime/FormatDefinitionString.h"

#include <zlib.h>

#include <memory>
#include <string>

namespace quarinrules_54_0::metatest {

// Each pair gives the first and last code point of a range, and a single character has equal ends.
// The ranges ascend without overlap; 164 and 166, for instance, fall into gaps.
inline const ZeichenBereich LEGAL_CHARS[] = {
    {10, 10},   {13, 13},   {32, 126},  {161, 163}, {165, 165}, {167, 167}, {170, 172}, {174, 179},
    {181, 181}, {185, 187}, {191, 255}, {338, 339}, {352, 353}, {376, 376}, {381, 382}, {8364, 8364}};

// The entry with a null name ends the list; only the ID field refers to it.
inline const AnnotationEintrag UNFILLABLE[] = {{"Z94_TDG_UNFILLABLE_OK", nullptr}, {nullptr, nullptr}};

// The values are positional, so their order must follow the struct. "Grundsteuerwert" and "E88"
// occur again in the reader setup of Form and have to agree with it.
inline const DatenartKopf HEADER = {"54.0.1",
                                    ',',
                                    "Grundsteuerwert",
                                    0,
                                    2000,
                                    "2",
                                    "nubo",
                                    "53.0",
                                    "",
                                    false,
                                    false,
                                    "E88",
                                    "2.0",
                                    "http://xml.nubo.local/quarin/quarinerklaerung/grundsteuerwert/e88/v2",
                                    "1",
                                    "http://xml.nubo.local/quarin/anhaenge/complex/v1",
                                    true,
                                    nullptr};

// A parent path stands before its children. Where the third value is not empty it names a field
// directly below that path: "Beteiligter" for /GW1/Eigentuemer and "FlurstueckNr" for
// /GW3/Flurstueck, both present in FIELDS. The row with a null path ends the table.
inline const ContainerEintrag CONTAINERS[] = {
    {"/Vorsatz", 1, "", -1, "", nullptr},
    {"/GW1", 1, "", -1, "", nullptr},
    {"/GW1/Eigentuemer", 999, "Beteiligter", -1, "", nullptr},
    {"/GW1/Eigentuemer/Anteil", 9, "", -1, "", nullptr},
    {"/GW2", 1, "", -1, "", nullptr},
    {"/GW3", 1, "", -1, "", nullptr},
    {"/GW3/Flurstueck", 99999, "FlurstueckNr", -1, "", nullptr},
    {nullptr, -1, nullptr, -1, nullptr, nullptr},
};

// The pattern takes exactly four digits, in step with the three 4s before it. The $...$ parts of
// the message are placeholders kept as plain text in the table.
inline const FormatDatenString BUFANR = {
    -1,    4,    4, 4, "[0-9]{4}", "Die Bundesfinanzamtsnummer '$Feld.Wert$' in $Feld$ ist ungueltig.",
    false, false};
inline const FormatDatenString TEXT25 = {-1, 25, 1, 25, "", "", false, false};
// Shared by both key fields, Beteiligter and FlurstueckNr, so a change affects the two groups
// alike.
inline const FormatDatenString ZAHL3 = {-1, 3, 1, 3, "[0-9]{1,3}", "Ungueltige Nummer.", false, false};
// The only one of these string formats whose first value is not -1.
inline const FormatDatenString ANTEIL = {2, 10, 2, 10, "", "", false, false};
inline const FormatDatenString MEHRZEILIG = {-1, 200, 1, 200, "", "", true, false};
// Has -1 in all four number positions and both flags set, while MEHRZEILIG sets only the first
// flag.
inline const FormatDatenString DATEI = {-1, -1, -1, -1, "", "", true, true};

// Codes and labels are parallel arrays: "02" at index 1 belongs to "Herrn" at index 1. A new code
// needs its label at the same index, and both arrays must keep their closing nullptr.
inline const char* const ANREDE_CODES[] = {"01", "02", "03", nullptr};
inline const char* const ANREDE_LABELS[] = {"ohne Anrede", "Herrn", "Frau", nullptr};
inline const FormatDatenEnumeration ANREDE = {"", ANREDE_CODES, ANREDE_LABELS, nullptr, nullptr, ""};

inline const char* const ART_CODES[] = {"1", "2", "3", "4", "5", nullptr};
inline const char* const ART_LABELS[] = {"Hauptfeststellung", "Fortschreibung", "Nachfeststellung",
                                         "Aufhebung",         "Änderung",       nullptr};
// Unlike ANREDE, this one carries its own message and a last value, "1", which is one of its
// codes.
inline const FormatDatenEnumeration ART = {
    "Die Art '$Feld.Wert$' ist unbekannt.", ART_CODES, ART_LABELS, nullptr, nullptr, "1"};

inline const char* const GEMEINDE_KATEGORIEN[] = {"Bundesland", nullptr};
// Holds no codes itself but names the table "gemarkungen", the column "Gemeinde" and the category
// "Bundesland". These names must match the descriptor in EmbeddedTable and the header line of
// GEMARKUNGEN_CSV.
inline const FormatDatenTabellenEnumeration GEMEINDE = {"Unbekannte Gemeinde.", "gemarkungen", "Gemeinde",
                                                        GEMEINDE_KATEGORIEN};

// The first number of a row is its position, 0 to 10. The fifth value goes with the kind of format
// the pointer names: 1 for the string formats, 7 for an enumeration with code arrays, 9 for the
// table-backed one; changing one without the other breaks the row. Each path is a container path
// from CONTAINERS plus the field name. The row with null name and path ends the table.
inline const FeldEintrag FIELDS[] = {
    {0,
     "Bundesfinanzamtsnummer",
     "/Vorsatz/Bundesfinanzamtsnummer",
     1,
     1,
     &BUFANR,
     "",
     "",
     "",
     "",
     false,
     false,
     nullptr,
     false,
     -1,
     0,
     nullptr,
     0,
     nullptr,
     "",
     nullptr},
    {1,     "ID",    "/Vorsatz/ID", 1,  1, &TEXT25, "", "",      "", "",        false,
     false, nullptr, false,         -1, 0, nullptr, 0,  nullptr, "", UNFILLABLE},
    {2,
     "Beteiligter",
     "/GW1/Eigentuemer/Beteiligter",
     1,
     1,
     &ZAHL3,
     "",
     "",
     "",
     "",
     false,
     false,
     nullptr,
     true,
     -1,
     0,
     nullptr,
     0,
     nullptr,
     "",
     nullptr},
    {3,       "E7404510", "/GW1/Eigentuemer/E7404510",
     1,       1,          &TEXT25,
     "",      "",         "",
     "7",     false,      true,
     nullptr, false,      -1,
     0,       nullptr,    0,
     nullptr, "",         nullptr},
    {4,       "E7404511", "/GW1/Eigentuemer/E7404511",
     1,       7,          &ANREDE,
     "",      "",         "",
     "",      false,      false,
     nullptr, false,      -1,
     0,       nullptr,    0,
     nullptr, "",         nullptr},
    {5,       "E7404570", "/GW1/Eigentuemer/Anteil/E7404570",
     1,       1,          &ANTEIL,
     "",      "",         "",
     "",      false,      false,
     nullptr, false,      -1,
     0,       nullptr,    0,
     nullptr, "",         nullptr},
    {6,     "E7401311", "/GW2/E7401311", 1,  7, &ART,    "", "",      "", "",     false,
     false, nullptr,    false,           -1, 0, nullptr, 0,  nullptr, "", nullptr},
    {7,     "E7401350", "/GW2/E7401350", 1,  1, &MEHRZEILIG, "", "",      "", "",     false,
     false, nullptr,    false,           -1, 0, nullptr,     0,  nullptr, "", nullptr},
    {8,     "Datei", "/GW2/Datei", 1,  1, &DATEI,  "", "",      "", "",     true,
     false, nullptr, false,        -1, 0, nullptr, 0,  nullptr, "", nullptr},
    {9,
     "FlurstueckNr",
     "/GW3/Flurstueck/FlurstueckNr",
     1,
     1,
     &ZAHL3,
     "",
     "",
     "",
     "",
     false,
     false,
     nullptr,
     true,
     -1,
     0,
     nullptr,
     0,
     nullptr,
     "",
     nullptr},
    {10,      "E7411002", "/GW3/Flurstueck/E7411002",
     1,       9,          &GEMEINDE,
     "",      "",         "",
     "",      false,      false,
     nullptr, false,      -1,
     0,       nullptr,    0,
     nullptr, "",         nullptr},
    {0,     nullptr, nullptr, 0,  10, nullptr, nullptr, nullptr, nullptr, nullptr, false,
     false, nullptr, false,   -1, 0,  nullptr, 0,       nullptr, nullptr, nullptr},
};
// A list of tables ended by nullptr, here with a single table in it.
inline const FeldEintrag* const FIELD_TABLES[] = {FIELDS, nullptr};

// Lines end in CR LF and fields are separated by semicolons, with the column names first. The two
// NI rows repeat the same Gemeinde with different Gemarkung values, so the column holds a
// duplicate: four rows, three distinct names.
inline const std::string GEMARKUNGEN_CSV =
    "Bundesland;Gemeindeschluessel;Gemeinde;Gemarkung;Gemarkungsnummer\r\n"
    "SH;01061001;Aasbüttel;Aasbüttel;012001\r\n"
    "SH;01061002;Agethorst;Agethorst;012002\r\n"
    "NI;03101000;Braunschweig;Lehndorf;030301\r\n"
    "NI;03101000;Braunschweig;Broitzem;030302\r\n";

// The zlib stream of a text.
inline std::string compressed(const std::string& text) {
    // compressBound gives the largest size the output can need. compress reads size as the room
    // available and writes the real length back, which is why out is cut afterwards.
    uLongf size = compressBound(text.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(text.data()),
             text.size());
    out.resize(size);
    return out;
}

struct EmbeddedTable {
    // Must be declared before descriptors, whose initialisers read its length and address. The
    // descriptor keeps a pointer into this string, so the object has to stay in place and the
    // bytes unchanged while a cache uses them.
    std::string bytes = compressed(GEMARKUNGEN_CSV);
    TabellenEintrag descriptors[2] = {
        {"gemarkungen", static_cast<int32_t>(GEMARKUNGEN_CSV.size()), static_cast<int32_t>(bytes.size()),
         reinterpret_cast<const unsigned char*>(bytes.data())},
        {"", 0, 0, nullptr}};
};

// The form as its generated meta singleton builds it.
struct Form {
    // Declaration order is construction order: the cache takes the descriptors of table, and app
    // takes the address of cache. Destruction runs backwards, so nothing outlives what it points
    // to.
    EmbeddedTable table;
    ITableCache cache{table.descriptors};
    MetaDatenartVZApp app{HEADER, FIELD_TABLES, CONTAINERS, &cache};
    Form() {
        app.setXMLReader(new JXMLReader({.datenart = "Grundsteuerwert", .rootElementName = "E88"}));
        // This array has no closing entry, so its begin and end are passed as a pair.
        app.getValidierung().setLegalCharRanges(std::begin(LEGAL_CHARS), std::end(LEGAL_CHARS));
    }
    MetaDataValidierungIntern& view() { return app.getValidierung(); }
    // any_cast needs the exact stored type, const IXMLReader*, and throws bad_any_cast for any
    // other.
    const IXMLReader& reader() const { return *boost::any_cast<const IXMLReader*>(app.getWert("XMLReader")); }
};

}  // namespace quarinrules_54_0::metatest
