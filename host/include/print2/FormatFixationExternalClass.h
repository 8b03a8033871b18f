#pragma once

#include "print2/BaseObject.h"
#include "print2/FormatState.h"

#include <string>
#include <vector>

namespace nubo::print2 {

class DataSetServiceNuboDataImpl;
class SimplyTypedMap;

// The fixation class of a template ("fixierungsklasse"): prepares the print variables before a block renders.
class NUBOAPI_EXPORT FormatFixationExternalClass : public BaseObject {
public:
    FormatFixationExternalClass() = default;
    ~FormatFixationExternalClass() override;
    // exportVariablen: the names of the element's "exportvariablen"; parameter: its "variable" elements;
    // exports: what the fixation sets (the renderer makes it readable as global variables).
    virtual void fixate(FormatState* state, std::vector<std::string> exportVariablen,
                        SimplyTypedMap* parameter, SimplyTypedMap* exports) = 0;
    virtual void complete() = 0;
    // Sets the variable in the target map to the prefix and the value of the data field of that id (a path
    // name, or a field name of the form); false, and nothing set, when the block has no such value.
    virtual bool exportDataField(FormatState* state, const std::string& feldId, SimplyTypedMap* ziel,
                                 const std::string& variablenName, bool optional, const std::string& praefix);

    bool getDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceNuboDataImpl>& service) const;
    bool getVariables(FormatState* state, FormatState::variable_scope_t scope,
                      BaseIntrusivePtr<FormatStateVariables>& variables) const;
};

}  // namespace nubo::print2
