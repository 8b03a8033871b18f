#pragma once

#include "nuboapi/Export.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <utility>

namespace nubo::print2 {

// Base of every object of the print framework: a reference count shared by the BaseIntrusivePtrs that hold
// it. The holder that drops the count to zero deletes the object through its virtual destructor.
class NUBOAPI_EXPORT BaseObject {
public:
    BaseObject() noexcept = default;
    // A copy starts without holders.
    BaseObject(const BaseObject&) noexcept {}
    BaseObject& operator=(const BaseObject&) noexcept { return *this; }
    virtual ~BaseObject();
    // Writes a short description (the dynamic type's name) to the stream.
    virtual void dump(std::ostream& out) const;

    void addReference() const noexcept { references_.fetch_add(1, std::memory_order_relaxed); }
    // Deletes the object when this was the last reference.
    void releaseReference() const noexcept {
        if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
    int64_t getReferenceCount() const noexcept { return references_.load(std::memory_order_relaxed); }

private:
    mutable std::atomic<int64_t> references_{0};
};

// A counted pointer to a BaseObject (or a class derived from it); taking a plain pointer adds a reference.
template <class T>
class BaseIntrusivePtr {
public:
    BaseIntrusivePtr() noexcept = default;
    BaseIntrusivePtr(std::nullptr_t) noexcept {}
    BaseIntrusivePtr(T* p) noexcept : p_(p) {
        if (p_)
            p_->addReference();
    }
    BaseIntrusivePtr(const BaseIntrusivePtr& other) noexcept : BaseIntrusivePtr(other.p_) {}
    BaseIntrusivePtr(BaseIntrusivePtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    template <class U>
    BaseIntrusivePtr(const BaseIntrusivePtr<U>& other) noexcept : BaseIntrusivePtr(other.get()) {}
    ~BaseIntrusivePtr() {
        if (p_)
            p_->releaseReference();
    }
    BaseIntrusivePtr& operator=(BaseIntrusivePtr other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }

    T* get() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    T* operator->() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    void reset() noexcept { BaseIntrusivePtr().swap(*this); }
    void swap(BaseIntrusivePtr& other) noexcept { std::swap(p_, other.p_); }

private:
    T* p_ = nullptr;
};

template <class T, class U>
bool operator==(const BaseIntrusivePtr<T>& a, const BaseIntrusivePtr<U>& b) noexcept {
    return a.get() == b.get();
}

template <class T>
bool operator==(const BaseIntrusivePtr<T>& a, std::nullptr_t) noexcept {
    return a.get() == nullptr;
}

// The object as a U when it is one, else null.
template <class U, class T>
BaseIntrusivePtr<U> dynamicPointerCast(const BaseIntrusivePtr<T>& p) noexcept {
    return BaseIntrusivePtr<U>(dynamic_cast<U*>(p.get()));
}

}  // namespace nubo::print2
