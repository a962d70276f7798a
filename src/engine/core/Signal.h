#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace gb {

/// An event with any number of listeners, called in the order they came. Main thread only.
template <class... Args>
class Signal {
public:
    /// The listener ends with `owner`.
    void Listen(const Tracked* owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners, [](const auto& entry) { return !entry->owner; });
        listeners.push_back(std::make_shared<Listener>(owner, std::move(listener)));
    }

    void Remove(const Tracked* owner) {
        for (auto& entry : listeners) {
            if (entry->owner == owner) entry->owner = nullptr;
        }
    }

    void Clear() {
        for (auto& entry : listeners) entry->owner = nullptr;
    }

    /// A listener may add or remove listeners, throw, or destroy the signal.
    void Emit(Args... args) const {
        for (const auto& entry : std::vector(listeners)) {
            if (entry->owner) Guarded([&] { entry->call(args...); });
        }
    }

private:
    struct Listener {
        Handle<const Tracked> owner;
        std::function<void(Args...)> call;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};

using Action = std::function<void()>;

}  // namespace gb
