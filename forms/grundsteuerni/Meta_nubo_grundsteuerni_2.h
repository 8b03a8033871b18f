#pragma once

#include "rules/meta/MetaDatenartVZApp.h"

namespace nubo_grundsteuerni_2 {

// The meta model of the declaration, built once from its form tables.
class Meta_nubo_grundsteuerni_2 : public quarinrules_54_0::IMetaDatenartVZApp {
public:
    Meta_nubo_grundsteuerni_2();
    Meta_nubo_grundsteuerni_2(const Meta_nubo_grundsteuerni_2&) = delete;
    Meta_nubo_grundsteuerni_2& operator=(const Meta_nubo_grundsteuerni_2&) = delete;

    const std::set<std::string>& getSchluessel() const override { return model_.getSchluessel(); }
    const std::string& getName() const override { return model_.getName(); }
    const boost::any& getWert(const std::string& key) const override { return model_.getWert(key); }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        return model_.getWertParams(key, params);
    }

    const quarinrules_54_0::MetaDatenartVZApp& model() const { return model_; }

private:
    quarinrules_54_0::MetaDatenartVZApp model_;
};

// The single meta model of the process, built on first use; the caller does not own it.
quarinrules_54_0::IMetaDatenartVZApp* getMetaInstance();

}  // namespace nubo_grundsteuerni_2
