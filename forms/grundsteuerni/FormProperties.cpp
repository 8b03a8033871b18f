/*
 * Answers property queries by looking up the key in this form's header table.
 */
#include "grundsteuerni/FormProperties.h"

#include "grundsteuerni/MetaTables.h"
#include "frame/GeneratedValidator.h"

namespace nubo_grundsteuerni_2 {

boost::any getFormProperty(const std::string& key) { return nubo::forms::formProperty(kDatenartKopf, key); }

}  // namespace nubo_grundsteuerni_2
