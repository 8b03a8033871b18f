/*
 * Creates objects by registered name: createObject finds the allocator, has it create the object
 * and passes the result through its initInstance. An unknown name gives null.
 */
#include "print2/ObjectFactory.h"

namespace nubo::print2 {

ObjectAllocatorBase::~ObjectAllocatorBase() = default;

BaseObject* ObjectAllocatorBase::initInstance(BaseObject* instance) { return instance; }

ObjectFactory::ObjectFactory() = default;

ObjectFactory::~ObjectFactory() = default;

BaseObject* ObjectFactory::createObject(const std::string& name) {
    const auto it = allocators_.find(name);
    if (it == allocators_.end())
        return nullptr;
    return it->second->initInstance(it->second->create());
}

bool ObjectFactory::registerAllocator(const std::string& name, ObjectAllocatorBase* allocator) {
    // Takes ownership at once. Registering a name again destroys its earlier allocator.
    std::unique_ptr<ObjectAllocatorBase> owned(allocator);
    if (!owned)
        return false;
    allocators_[name] = std::move(owned);
    return true;
}

}  // namespace nubo::print2
