#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace gb {

/// Base of whatever a Handle can point to, and of whatever owns routines, tasks, tweens or listeners.
/// Main thread only.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *alive = false; }

    bool IsAlive() const { return *alive; }

protected:
    /// Empties every handle now, ahead of the destructor.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// A pointer that reads as null once its target is destroyed. Going through an empty one throws.
/// T need only be declared, except where a handle is made from a pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : target(target), alive(target ? static_cast<const Tracked*>(target)->alive : nullptr) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowEmptyHandle(typeid(Handle));
        return *target;
    }

    /// True when it had a target and lost it; false when it never had one.
    bool Expired() const { return alive && !*alive; }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

/// A component's field that a template may leave unbound.
template <class T>
class OptionalHandle : public Handle<T> {
public:
    using Handle<T>::Handle;
};

}  // namespace gb
