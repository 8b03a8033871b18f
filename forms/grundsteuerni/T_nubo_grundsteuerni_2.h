#pragma once

#include "rules/meta/TableCache.h"

namespace nubo_grundsteuerni_2 {

// The declaration's table cache: the embedded municipality table "gemarkungen", inflated once.
class T_nubo_grundsteuerni_2 : public quarinrules_54_0::ITableCache {
public:
    T_nubo_grundsteuerni_2();
};

// The single table cache of the process, built on first use; the caller does not own it.
quarinrules_54_0::ITableCache* getTableCacheInstance();

}  // namespace nubo_grundsteuerni_2
