/*
 * Copies the value of a data field into a variable: exportDataField gets the data service from the
 * format state, asks it for the field and writes the prefix followed by the value into the target
 * map. The two lookup helpers accept a null state and return false for it.
 */
#include "print2/FormatFixationExternalClass.h"

#include "print2/DataSetServiceNuboDataImpl.h"

namespace nubo::print2 {

FormatFixationExternalClass::~FormatFixationExternalClass() = default;

bool FormatFixationExternalClass::exportDataField(FormatState* state, const std::string& feldId,
                                                  SimplyTypedMap* ziel, const std::string& variablenName,
                                                  bool, const std::string& praefix) {
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> service;
    BaseIntrusivePtr<DataField> field;
    // The order matters: the service pointer may be used only after getDataSetService has filled
    // it. If a step fails, the target map stays unchanged.
    if (!ziel || !getDataSetService(state, service) || !service->getDataField(feldId, field))
        return false;
    ziel->setStringVariable(variablenName, praefix + field->getValue());
    return true;
}

bool FormatFixationExternalClass::getDataSetService(
    FormatState* state, BaseIntrusivePtr<DataSetServiceNuboDataImpl>& service) const {
    return state && state->findService(DataSetServiceNuboDataImpl::getDataSetServiceName(), service);
}

bool FormatFixationExternalClass::getVariables(FormatState* state, FormatState::variable_scope_t scope,
                                               BaseIntrusivePtr<FormatStateVariables>& variables) const {
    return state && state->getVariables(variables, scope);
}

}  // namespace nubo::print2
