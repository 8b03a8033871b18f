/*
 * Gives the attendant an empty handler for every event, so that a derived class need only supply
 * those it reacts to, and builds data fields from bare data items. The factory reads the id and
 * the value under the same property names that makeDataField writes, so items made there can be
 * turned back into fields.
 */
#include "print2/IteratorAttendant.h"

#include "print2/DataField.h"
#include "print2/FormatState.h"

namespace nubo::print2 {

DataItemDataFieldFactory::~DataItemDataFieldFactory() = default;

// Fills only the id and the value; the other attributes keep the defaults of
// DataFieldEigenschaften, even if the item has properties such as Kennzahl. A null item yields a
// field made of defaults alone.
BaseIntrusivePtr<DataItemDataField> DataItemDataFieldFactory::createDataField(
    const BaseIntrusivePtr<AbstractDataItem>& item) const {
    DataFieldEigenschaften e;
    if (item)
        item->getProperty(DataItemSetNuboData2::getPropertyFeldkennung(), e.id);
    if (item)
        item->getProperty(DataItemSetNuboData2::getPropertyWert(), e.value);
    // -2 is the same Usb that PathIdentifier reports for fields looked up by path.
    return BaseIntrusivePtr<DataItemDataField>(new DataItemDataField(std::move(e), -2, item));
}

IteratorAttendant::~IteratorAttendant() = default;

// The defaults read none of their arguments, so they accept null pointers.
void IteratorAttendant::onStart(FormatState*, FormatContext*) {}
void IteratorAttendant::onEnd(FormatState*, FormatContext*) {}
void IteratorAttendant::onBlockBegin(FormatState*) {}
void IteratorAttendant::onBlockEnd(FormatState*) {}
// The field arrives as a pointer of the handler's own, so it stays alive during the call even if
// the caller lets go of it.
void IteratorAttendant::onFieldBegin(FormatState*, FormatContext*, BaseIntrusivePtr<DataField>) {}
void IteratorAttendant::onFieldEnd(FormatState*, FormatContext*, BaseIntrusivePtr<DataField>) {}
void IteratorAttendant::onTextBegin(FormatState*, const std::string&) {}
void IteratorAttendant::onTextEnd(FormatState*, const std::string&) {}
void IteratorAttendant::onConditionBegin(FormatState*, const std::string&) {}
void IteratorAttendant::onConditionEnd(FormatState*, const std::string&, bool) {}
void IteratorAttendant::onVordruckBegin(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::onVordruckEnd(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::onUntersachbereichBegin(FormatState*, FormatContext*, int) {}
void IteratorAttendant::onUntersachbereichEnd(FormatState*, FormatContext*, int) {}
void IteratorAttendant::onMziBegin(FormatState*, FormatContext*, int) {}
void IteratorAttendant::onMziEnd(FormatState*, FormatContext*, int) {}
void IteratorAttendant::onVariableBegin(FormatState*, VariablenPaar) {}
void IteratorAttendant::onVariableEnd(FormatState*, VariablenPaar) {}
void IteratorAttendant::onFixationBegin(FormatState*, const std::string&) {}
void IteratorAttendant::onFixationEnd(FormatState*, const std::string&) {}
void IteratorAttendant::onRowBegin(FormatState*, const std::string&) {}
void IteratorAttendant::onRowEnd(FormatState*, const std::string&) {}
void IteratorAttendant::onContextCreated(FormatState*, BaseIntrusivePtr<FormatContext>) {}

}  // namespace nubo::print2
