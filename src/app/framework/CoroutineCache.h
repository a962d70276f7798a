#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/framework/PersistentSingletonBehaviour.h"
#include "engine/flow/Task.h"

namespace gb {

/// Work whose result is picked up later by polling, rather than awaited.
template <class T>
class CoroutineWithResult {
public:
    explicit CoroutineWithResult(Task<T> target) : target(std::move(target)) {}

    /// None until it has ended.
    std::optional<T> Result() const { return target.IsDone() ? std::optional(target.Result()) : std::nullopt; }

private:
    Task<T> target;
};

/// Waits that are made once and shared. The engine's own `Seconds` and `EndOfFrame` allocate nothing, so most code
/// awaits those directly.
class CoroutineCache : public PersistentSingletonBehaviour<CoroutineCache> {
public:
    void Init() { yieldInstructions.clear(); }

    const Wait& WaitForSeconds(float seconds) {
        return yieldInstructions.try_emplace(seconds, Seconds(seconds)).first->second;
    }
    const Wait& WaitForEndOfFrame() const { return endOfFrame; }

    template <class T>
    CoroutineWithResult<T> Make(Task<T> target) const {
        return CoroutineWithResult<T>(std::move(target));
    }

private:
    std::map<float, Wait> yieldInstructions;
    Wait endOfFrame = EndOfFrame();
};

}  // namespace gb
