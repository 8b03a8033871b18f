#pragma once

#include "print2/BaseObject.h"

#include <map>
#include <memory>
#include <string>

namespace nubo::print2 {

// Creates instances of one print class for the factory.
class NUBOAPI_EXPORT ObjectAllocatorBase {
public:
    ObjectAllocatorBase() = default;
    ObjectAllocatorBase(const ObjectAllocatorBase&) = delete;
    ObjectAllocatorBase& operator=(const ObjectAllocatorBase&) = delete;
    virtual ~ObjectAllocatorBase();
    // A new instance without holders.
    virtual BaseObject* create() = 0;
    // Called with every new instance before it is handed out; returns it.
    virtual BaseObject* initInstance(BaseObject* instance);
};

template <class T>
class ObjectAllocator final : public ObjectAllocatorBase {
public:
    ~ObjectAllocator() override = default;
    BaseObject* create() override { return new T(); }
};

// The print classes of one print run by the names the template asks for; owns the allocators.
class NUBOAPI_EXPORT ObjectFactory : public BaseObject {
public:
    ObjectFactory();
    ~ObjectFactory() override;
    // A new instance of the class registered under the name (no holders yet), or null for an unknown name.
    virtual BaseObject* createObject(const std::string& name);
    // Takes over the allocator (also when the call fails); a name registered again gets the new allocator.
    virtual bool registerAllocator(const std::string& name, ObjectAllocatorBase* allocator);

    template <class T>
    void registerClass(const std::string& name) {
        registerAllocator(name, new ObjectAllocator<T>());
    }
    bool isRegistered(const std::string& name) const { return allocators_.count(name) != 0; }

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>> allocators_;
};

}  // namespace nubo::print2
