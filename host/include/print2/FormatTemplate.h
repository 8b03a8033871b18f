#pragma once

#include "print2/BaseObject.h"

#include <string>

namespace nubo::print2 {

// A template part (a Vordruck) by its name.
class NUBOAPI_EXPORT FormatTemplate : public BaseObject {
public:
    explicit FormatTemplate(std::string name) : name_(std::move(name)) {}
    ~FormatTemplate() override;
    virtual const std::string& getName() const { return name_; }

private:
    std::string name_;
};

// The rendering of one template part.
class NUBOAPI_EXPORT FormatTemplateInstanceAbstract : public BaseObject {
public:
    explicit FormatTemplateInstanceAbstract(BaseIntrusivePtr<FormatTemplate> vorlage)
        : template_(std::move(vorlage)) {}
    ~FormatTemplateInstanceAbstract() override;
    virtual BaseIntrusivePtr<FormatTemplate> getTemplate() const { return template_; }

private:
    BaseIntrusivePtr<FormatTemplate> template_;
};

}  // namespace nubo::print2
