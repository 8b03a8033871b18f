#pragma once

#include "print2/BaseObject.h"
#include "print2/XMLConfigComponent.h"

#include <string>

namespace nubo::print2 {

class AbstractDataItem;
class DataField;
class DataItemDataField;
class FormatContext;
class FormatState;
class FormatTemplateInstanceAbstract;

// Makes the data fields of data items.
class NUBOAPI_EXPORT DataItemDataFieldFactory : public BaseObject {
public:
    DataItemDataFieldFactory() = default;
    ~DataItemDataFieldFactory() override;
    virtual BaseIntrusivePtr<DataItemDataField> createDataField(
        const BaseIntrusivePtr<AbstractDataItem>& item) const;
};

// A variable of the template handed to the attendants: name and value.
struct VariablenPaar {
    std::string name;
    std::string wert;
};

// A component that the renderer tells about each step of its walk over a block: the events come in begin/end
// pairs; every operation of this base does nothing. The "further" context argument is the block context the
// step belongs to (null outside a block).
class NUBOAPI_EXPORT IteratorAttendant : public XMLConfigComponent {
public:
    IteratorAttendant() = default;
    ~IteratorAttendant() override;
    // The rendering of the document.
    virtual void onStart(FormatState* state, FormatContext* context);
    virtual void onEnd(FormatState* state, FormatContext* context);
    // A block of fields.
    virtual void onBlockBegin(FormatState* state);
    virtual void onBlockEnd(FormatState* state);
    // One field.
    virtual void onFieldBegin(FormatState* state, FormatContext* context, BaseIntrusivePtr<DataField> field);
    virtual void onFieldEnd(FormatState* state, FormatContext* context, BaseIntrusivePtr<DataField> field);
    // A static text line of the template.
    virtual void onTextBegin(FormatState* state, const std::string& text);
    virtual void onTextEnd(FormatState* state, const std::string& text);
    // A condition of the template, with its answer at the end.
    virtual void onConditionBegin(FormatState* state, const std::string& name);
    virtual void onConditionEnd(FormatState* state, const std::string& name, bool answer);
    // A Vordruck (form page group) with its number.
    virtual void onVordruckBegin(FormatState* state, FormatTemplateInstanceAbstract* instance, int nummer);
    virtual void onVordruckEnd(FormatState* state, FormatTemplateInstanceAbstract* instance, int nummer);
    // A sub-office section (Usb) of a block.
    virtual void onUntersachbereichBegin(FormatState* state, FormatContext* context, int usb);
    virtual void onUntersachbereichEnd(FormatState* state, FormatContext* context, int usb);
    // A row index (Mzi) of a block.
    virtual void onMziBegin(FormatState* state, FormatContext* context, int mzi);
    virtual void onMziEnd(FormatState* state, FormatContext* context, int mzi);
    // A global variable set from the template.
    virtual void onVariableBegin(FormatState* state, VariablenPaar variable);
    virtual void onVariableEnd(FormatState* state, VariablenPaar variable);
    // The fixation of the template.
    virtual void onFixationBegin(FormatState* state, const std::string& klassenname);
    virtual void onFixationEnd(FormatState* state, const std::string& klassenname);
    // One printed row of a field.
    virtual void onRowBegin(FormatState* state, const std::string& text);
    virtual void onRowEnd(FormatState* state, const std::string& text);
    // A block context was created (its heading in "block.text").
    virtual void onContextCreated(FormatState* state, BaseIntrusivePtr<FormatContext> context);

private:
    DataItemDataFieldFactory dataFieldFactory_;
};

}  // namespace nubo::print2
