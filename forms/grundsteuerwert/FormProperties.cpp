/*
 * Answers a property lookup by key from this form's own kDatenartKopf, through the frame's
 * formProperty.
 */
#include "grundsteuerwert/FormProperties.h"

#include "grundsteuerwert/MetaTables.h"
#include "frame/GeneratedValidator.h"

namespace nubo_grundsteuerwert_2 {

boost::any getFormProperty(const std::string& key) { return nubo::forms::formProperty(kDatenartKopf, key); }

}  // namespace nubo_grundsteuerwert_2
