/*
 * Answers a property lookup by handing the key on together with this form's kDatenartKopf.
 */
#include "grundsteueraendaz/FormProperties.h"

#include "grundsteueraendaz/MetaTables.h"
#include "frame/GeneratedValidator.h"

namespace nubo_grundsteueraendaz_2 {

boost::any getFormProperty(const std::string& key) { return nubo::forms::formProperty(kDatenartKopf, key); }

}  // namespace nubo_grundsteueraendaz_2
