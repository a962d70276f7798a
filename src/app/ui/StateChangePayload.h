#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Strings.h"

namespace gb {

/// The values handed to a screen or popup: `{true}`, `{rewards, index}`. Each must have exactly the type that the
/// receiver asks for, so wrap a lambda in Action and a literal text in std::string.
using StateValues = std::vector<std::any>;

struct StateChangePayload {
    /// Throws std::runtime_error when the value is missing or of another type.
    template <class T>
    const T& Get(size_t index) const {
        if (const T* value = index < vals.size() ? std::any_cast<T>(&vals[index]) : nullptr) return *value;
        throw std::runtime_error("value " + std::to_string(index) + " of the payload is no " + TypeName(typeid(T)));
    }

    /// For a value that may be left out.
    template <class T>
    T GetOr(size_t index, const T& fallback) const {
        return index < vals.size() ? Get<T>(index) : fallback;
    }

    StateValues vals;
    bool allowPopupStacking = false;
};

namespace Util {

template <class... Values>
StateValues Args(Values... values) {
    return {std::any(std::move(values))...};
}

}  // namespace Util

}  // namespace gb
