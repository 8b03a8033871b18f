/*
 * Writes the object's type name, in the implementation's own spelling, as its dump.
 */
#include "print2/BaseObject.h"

#include <ostream>
#include <typeinfo>

namespace nubo::print2 {

BaseObject::~BaseObject() = default;

void BaseObject::dump(std::ostream& out) const { out << typeid(*this).name(); }

}  // namespace nubo::print2
