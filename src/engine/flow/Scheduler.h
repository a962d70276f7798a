#pragma once

#include <memory>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/flow/Fiber.h"

namespace gb {

/// Keeps every running routine and task, and resumes them in the order they started.
class Scheduler : public Singleton<Scheduler> {
public:
    ~Scheduler() { StopAll(); }

    /// Takes over the coroutine and runs its first step.
    std::weak_ptr<Fiber> Start(FiberFrame& root);
    void Run(Fiber::Phase phase);
    void StopAll();

private:
    std::vector<std::shared_ptr<Fiber>> fibers;
};

}  // namespace gb
