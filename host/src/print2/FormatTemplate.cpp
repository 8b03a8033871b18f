/*
 * Defines the destructors of the template and template-instance classes out of line.
 */
#include "print2/FormatTemplate.h"

namespace nubo::print2 {

FormatTemplate::~FormatTemplate() = default;
FormatTemplateInstanceAbstract::~FormatTemplateInstanceAbstract() = default;

}  // namespace nubo::print2
