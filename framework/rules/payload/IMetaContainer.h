#pragma once

#include "rules/runtime/IMetaEntity.h"

namespace quarinrules_54_0 {

// One group of the payload.
class IMetaContainer : public IMetaEntity {
public:
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;
};

}  // namespace quarinrules_54_0
