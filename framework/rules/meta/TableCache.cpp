/*
 * Turns the compressed tables embedded in a form into columns of text cells. The constructor walks
 * the descriptor array, and each table is inflated with zlib, checked against its announced size
 * and split into a header and rows. Any failure on the way leaves the constructor as an exception,
 * so a finished cache has every table it tried to load. Afterwards getTabelle only looks up names.
 */
#include "rules/meta/TableCache.h"

#include "util/StringUtils.h"

#include <zlib.h>

#include <stdexcept>

namespace quarinrules_54_0 {

namespace {
// Contains '\r' because lines are cut at '\n' alone; with CRLF line ends it would otherwise stick
// to the last cell.
const std::string TRIM_SET(" \t\n\v\f\r");

// Pieces between ';', empty ones included.
std::vector<std::string> splitCells(const std::string& line) {
    // There is no quoting, so a ';' always separates. "a;;b" gives three cells, "a;" gives two,
    // and an empty line gives one empty cell.
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        std::size_t semicolon = line.find(';', start);
        if (semicolon == std::string::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, semicolon - start));
        start = semicolon + 1;
    }
}
}  // namespace

ITableCache::ITableCache(const TabellenEintrag* tables) {
    // The end mark is a null daten pointer, not a null name; a table without a name is stored
    // under "".
    for (; tables != nullptr && tables->daten != nullptr; ++tables) {
        const std::string name = tables->name != nullptr ? tables->name : "";
        // Checked before loading, so the first table of a name wins and a repeat is not even
        // inflated.
        if (tabellen.count(name) == 0) {
            tabellen.emplace(name, loadEmbeddedTable(*tables));
        }
    }
}

const TabellenDaten& ITableCache::getTabelle(const std::string& name) const {
    auto it = tabellen.find(name);
    if (it == tabellen.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return it->second;
}

TabellenDaten loadEmbeddedTable(const TabellenEintrag& descriptor) {
    const uLongf expected =
        descriptor.unkomprimiertGroesse > 0 ? static_cast<uLongf>(descriptor.unkomprimiertGroesse) : 0;
    std::string text(expected, '\0');
    // In and out parameter: the room in the buffer before the call, the bytes written after it.
    uLongf length = expected;
    const uLong sourceLength =
        descriptor.komprimiertGroesse > 0 ? static_cast<uLong>(descriptor.komprimiertGroesse) : 0;
    // zlib needs a writable destination even for an announced size of 0.
    Bytef scratch = 0;
    const int rc = uncompress(expected > 0 ? reinterpret_cast<Bytef*>(&text[0]) : &scratch, &length,
                              descriptor.daten, sourceLength);
    // Both tests are needed. If 100 bytes are announced and the stream holds 80, zlib still
    // reports Z_OK and only the length shows the mismatch.
    if (rc != Z_OK || length != expected) {
        throw std::runtime_error(std::to_string(rc) + " != Z_OK || " + std::to_string(length) +
                                 " != static_cast<uLongf>(" +
                                 std::to_string(descriptor.unkomprimiertGroesse) + ")");
    }
    return parseCsvTable(descriptor.name != nullptr ? descriptor.name : "", text);
}

TabellenDaten parseCsvTable(const std::string& tableName, const std::string& text) {
    TabellenDaten table;
    std::size_t position = 0;
    auto nextLine = [&](std::string& line) {
        std::size_t lf = text.find('\n', position);
        // The last line may lack its '\n'; moving position to the end then stops the row loop.
        if (lf == std::string::npos) {
            line = text.substr(position);
            position = text.size();
        } else {
            line = text.substr(position, lf - position);
            position = lf + 1;
        }
    };
    std::string line;
    nextLine(line);
    std::vector<std::string> names = splitCells(line);
    for (std::string& name : names) {
        name = nubo::util::trim(name, TRIM_SET);
    }
    while (position < text.size()) {
        nextLine(line);
        if (line.empty()) {
            continue;
        }
        std::vector<std::string> cells = splitCells(line);
        // Counts raw cells: under the header "A;B" the line "1;2;" has three and is rejected. With
        // distinct header names this keeps all columns equally long.
        if (cells.size() != names.size()) {
            throw std::runtime_error("Erroneous csv-file " + tableName + " values " + line +
                                     " do not correspond to header size " + std::to_string(names.size()));
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // A column comes into being with its first cell, so a text with only a header line
            // yields an empty map.
            table[names[i]].push_back(nubo::util::trim(cells[i], TRIM_SET));
        }
    }
    return table;
}

}  // namespace quarinrules_54_0
