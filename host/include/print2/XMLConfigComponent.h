#pragma once

#include "print2/BaseObject.h"
#include "print2/EntryMap.h"

#include <cstdint>
#include <string>

namespace nubo::print2 {

// A component that a template configures: its name and the parameters of its "variable" elements.
class NUBOAPI_EXPORT XMLConfigComponent : public BaseObject {
public:
    XMLConfigComponent() = default;
    ~XMLConfigComponent() override;
    virtual std::string getName() const { return name_; }
    virtual int getIntValue() const { return intValue_; }
    virtual void setName(const std::string& name) { name_ = name; }
    // The component takes its own reference to the new map and releases the old one.
    virtual void setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters) {
        parameters_ = parameters;
    }
    // The component's map; an empty one is created and kept when it has none yet.
    virtual void getParameters(BaseIntrusivePtr<SimplyTypedMap>& parameters) {
        if (!parameters_)
            parameters_ = BaseIntrusivePtr<SimplyTypedMap>(new SimplyTypedMap());
        parameters = parameters_;
    }
    virtual void setIntValue(int value) { intValue_ = value; }

private:
    std::string name_;
    BaseIntrusivePtr<SimplyTypedMap> parameters_;
    int32_t intValue_ = 0;
};

}  // namespace nubo::print2
