#pragma once

#include "rules/meta/GeneratedMetaTables.h"

#include <map>
#include <string>
#include <vector>

namespace quarinrules_54_0 {

// Column name -> cells in row order.
using TabellenDaten = std::map<std::string, std::vector<std::string>>;

// The embedded tables of a form, inflated and parsed once.
class ITableCache {
public:
    // Loads every table of the descriptor array up to the first descriptor without data.
    explicit ITableCache(const TabellenEintrag* tables);
    virtual ~ITableCache() = default;

    // std::out_of_range "invalid map<K, T> key" for a name the cache lacks.
    const TabellenDaten& getTabelle(const std::string& name) const;

    std::map<std::string, TabellenDaten> tabellen;
};

TabellenDaten loadEmbeddedTable(const TabellenEintrag& descriptor);
TabellenDaten parseCsvTable(const std::string& tableName, const std::string& text);

}  // namespace quarinrules_54_0
