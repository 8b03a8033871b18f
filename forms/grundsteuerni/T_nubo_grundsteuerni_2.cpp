#include "grundsteuerni/T_nubo_grundsteuerni_2.h"

#include "assets/EmbeddedTable.h"

namespace nubo_grundsteuerni_2 {

namespace {

// The descriptor list of the embedded tables, ending with a descriptor without data.
const quarinrules_54_0::TabellenEintrag* tableList() {
    static const nubo::assets::EmbeddedTable& gemarkungen = nubo::assets::gemarkungenTable();
    static const quarinrules_54_0::TabellenEintrag list[] = {
        {gemarkungen.name, static_cast<int32_t>(gemarkungen.uncompressedSize),
         static_cast<int32_t>(gemarkungen.compressedSize), gemarkungen.data},
        {"", 0, 0, nullptr},
    };
    return list;
}

}  // namespace

T_nubo_grundsteuerni_2::T_nubo_grundsteuerni_2() : ITableCache(tableList()) {}

quarinrules_54_0::ITableCache* getTableCacheInstance() {
    static T_nubo_grundsteuerni_2 instance;
    return &instance;
}

}  // namespace nubo_grundsteuerni_2
