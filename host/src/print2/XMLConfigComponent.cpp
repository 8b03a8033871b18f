/*
 * Defines the destructor of the configuration component out of line.
 */
#include "print2/XMLConfigComponent.h"

namespace nubo::print2 {

XMLConfigComponent::~XMLConfigComponent() = default;

}  // namespace nubo::print2
