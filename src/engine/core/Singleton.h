#pragma once

#include <stdexcept>

#include "engine/core/Strings.h"

namespace gb {

/// Base of a system of which one exists at a time. Its owner makes and ends it; others reach it through Instance().
template <class T>
class Singleton {
public:
    // The check takes a deleted constructor for one that builds a Singleton; it builds nothing.
    Singleton(const Singleton&) = delete;  // NOLINT(bugprone-crtp-constructor-accessibility)
    Singleton& operator=(const Singleton&) = delete;

    static bool Exists() { return instance != nullptr; }
    static T& Instance() {
        if (!instance) throw std::logic_error("there is no " + TypeName(typeid(T)));
        return *static_cast<T*>(instance);
    }

private:
    // Only T may derive from Singleton<T>: Instance() casts to it.
    friend T;
    Singleton() {
        if (instance) throw std::logic_error("there is a " + TypeName(typeid(T)) + " already");
        instance = this;
    }
    ~Singleton() { instance = nullptr; }

    static inline Singleton* instance = nullptr;
};

}  // namespace gb
