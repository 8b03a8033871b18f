#pragma once

#include "nuboapi/Services.h"
#include "plugin/shell/BasePluginService.h"

#include <string>

namespace quarinrules_54_0 {
class IJXValidator;
class IMetaDatenartVZApp;
class IMetaFeld;
}  // namespace quarinrules_54_0

namespace nubo::jux2 {

// Answers the suggestion lists of the form's open enumerations (service type 1).
class SelectListService : public BasePluginService<nubo::plugin2::iface::ISelectListService> {
public:
    SelectListService(const quarinrules_54_0::IJXValidator* validator,
                      nubo::plugin2::iface::HostContext* hostContext);
    // One field's list (by path name) or, for the empty text, every list; appends the document to the output.
    int getSelectList(const std::string& pfadName, std::string& output) override;

private:
    const quarinrules_54_0::IMetaDatenartVZApp* meta_;
};

// The field's "Feldtyp"; empty when it has none.
std::string getFeldtyp(const quarinrules_54_0::IMetaFeld& feld);

// The namespace of the select-list document.
const std::string& getSelectListNamespace();

}  // namespace nubo::jux2
