#pragma once

// The main attendants of the renderer: they publish the field being rendered (formatted value, Kennzahl with
// its column value, Sachbereich, marking), the Vordruck, USB and MZI numbers and the space before the first
// field of a block or MZI group. The value form's attendant also remembers each field's Sachbereich.

#include "print2/DataField.h"
#include "print2/IteratorAttendant.h"

#include <string>

namespace nubo::print2 {

class BasicIteratorAttendant : public IteratorAttendant {
public:
    void onBlockBegin(FormatState* state) override;
    void onFieldBegin(FormatState* state, FormatContext* context, BaseIntrusivePtr<DataField> field) override;
    void onVordruckBegin(FormatState* state, FormatTemplateInstanceAbstract* instance, int nummer) override;
    void onUntersachbereichBegin(FormatState* state, FormatContext* context, int usb) override;
    void onMziBegin(FormatState* state, FormatContext* context, int mzi) override;

    // The field's printed value and its Kennzahl column text, by the formatter of its format.
    virtual void formatFieldValue(FormatState* state, BaseIntrusivePtr<DataField> field, std::string& value,
                                  std::string& kennzahlWert);
    // Display texts of legal-form and denomination keys; no template of these forms prints them.
    virtual std::string getRechtsformText(BaseIntrusivePtr<DataField> field);
    virtual std::string getReligionText(FormatState* state, BaseIntrusivePtr<DataField> field,
                                        int veranlagungszeitraum);
};

class ErklIteratorAttendant : public BasicIteratorAttendant {
public:
    void onFieldEnd(FormatState* state, FormatContext* context, BaseIntrusivePtr<DataField> field) override;
};

}  // namespace nubo::print2
