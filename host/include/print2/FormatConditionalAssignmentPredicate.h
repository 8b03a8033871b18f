#pragma once

#include "print2/BaseObject.h"

#include <map>
#include <string>

namespace nubo::print2 {
class FormatState;
}

namespace nubo::print2::formatting::finder {

// A condition of a template ("bedingung auswerten"); its parameters are the further attributes of the
// element.
class NUBOAPI_EXPORT FormatConditionalAssignmentPredicate : public BaseObject {
public:
    FormatConditionalAssignmentPredicate() = default;
    ~FormatConditionalAssignmentPredicate() override;
    virtual bool evaluate(FormatState* state) = 0;
    // False when the condition has no such parameter (the value stays as it was).
    virtual bool getParameter(const std::string& name, std::string& value) const;
    virtual void setParameters(const std::map<std::string, std::string>& parameters);

private:
    std::map<std::string, std::string> parameters_;
};

}  // namespace nubo::print2::formatting::finder
