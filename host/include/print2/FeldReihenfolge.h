#pragma once

#include "print2/BaseObject.h"

#include <string>

namespace nubo::print2 {

// Where the fields of a form stand in its field table. A plug-in registers it in the print's object factory
// under getRegisteredName(); the renderer then prints the fields of a block in that order.
class NUBOAPI_EXPORT FeldReihenfolge : public BaseObject {
public:
    ~FeldReihenfolge() override;
    // "FeldReihenfolge".
    static const std::string& getRegisteredName();
    // The field's position in the form's field table (from 0); -1 for a path the form does not know.
    virtual int getPosition(const std::string& pfadName) const = 0;
};

}  // namespace nubo::print2
